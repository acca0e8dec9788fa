// Keeps the whole site in the browser on the first visit, so that a reload
// or a start without a network plays the whole game. One cache per build
// (site.js names the build and its files); a new build fills a new cache
// and drops the old ones once it is complete.
'use strict';

importScripts('site.js');

const CACHE = 'zorbland-' + self.ZORB_SITE.version;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's own cache: every file exactly as this build made it.
    const files = ['./', 'site.js'].concat(self.ZORB_SITE.files.map(([name]) => name));
    await cache.addAll(files.map((name) => new Request(name, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('zorbland-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A picture at the other pixel ratio than the one asked for, drawn at the
// same size: better than none when the network is gone.
function otherRatio(url) {
  const m = url.pathname.match(/\/assets\/(1x|2x)\/([^/]+)$/);
  if (!m) return null;
  return new URL('assets/' + (m[1] === '1x' ? '2x/' : '1x/') + m[2], self.registration.scope).href;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page, whatever it was asked to start on (?start=…).
    const key = request.mode === 'navigate' ? new URL('./', self.registration.scope).href : request;
    const kept = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    try {
      return await fetch(request);
    } catch (error) {
      const other = otherRatio(url);
      const instead = other && await cache.match(other);
      if (instead) return instead;
      throw error;
    }
  })());
});
