// The browser version's budgets, measured in Debian's Chromium headless
// against the built site on a local server (run by hand, figures in
// BENCHMARKS.md):
//
//   node tests/web/bench.js
//
// - bytes the page downloads: to the title, and over a session through the
//   title, the introduction, the first town and the ghost battle, at scale 1
//   and in a larger window (2× pictures);
// - navigation to the first frame drawn, five cold loads;
// - CPU of the whole browser while the second town idles (its 1-ms
//   watchers running), ten seconds, against the same browser on a blank page;
// - an arrow key to the frame that shows the hero on his new cell (the key
//   event's time stamp to the frame drawn on the canvas);
// - on a line throttled to 1.5 Mbit/s and 150 ms, served by ./play.sh
//   --web's own server (web/serve.py, compressed): the loading bar and the
//   title drawn; the bytes to the first frame and to a site kept for
//   offline play; the page idling on a phone (Pixel 7, the CPU slowed 4×).
//
//   node tests/web/bench.js phone    (only the last group)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { spawn } = require('node:child_process');
const h = require('./harness.js');

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// User and system time, in clock ticks, of every process of this browser
// (found by its own profile folder on the command line).
function browserTicks(profileHint) {
  let ticks = 0;
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes('chromium') || !cmd.includes(profileHint)) continue;
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch (e) { /* gone */ }
  }
  return ticks;
}
const TICKS_PER_SECOND = 100;

async function cpuShare(b, seconds) {
  const hint = b.profile;
  const t0 = browserTicks(hint);
  const w0 = Date.now();
  const m0 = await b.cdp.send('Performance.getMetrics');
  await pause(seconds * 1000);
  const t1 = browserTicks(hint);
  const m1 = await b.cdp.send('Performance.getMetrics');
  const wall = (Date.now() - w0) / 1000;
  const task = (m) => m.metrics.find((x) => x.name === 'TaskDuration').value;
  return { browser: (t1 - t0) / TICKS_PER_SECOND / wall, renderer: (task(m1) - task(m0)) / wall };
}

// ./play.sh --web's server on a free port.
async function playServer() {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const child = spawn('/usr/bin/python3', [path.join(h.root, 'web', 'serve.py'), h.site, String(port)],
    { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; i++) {
    try {
      await fetch(url);
      break;
    } catch (e) {
      await pause(50);
    }
  }
  return { url, close: () => child.kill() };
}

// A phone's line: 1.5 Mbit/s down, 750 kbit/s up, 150 ms.
async function throttle(b) {
  const cdp = await b.context.newCDPSession(b.page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 1.5e6 / 8, uploadThroughput: 0.75e6 / 8 });
  return cdp;
}

async function phone(results) {
  const server = await playServer();
  try {
    // Loading bar and title on the slow line, a fresh profile each time.
    const bars = [], titles = [], bytes = [];
    for (let i = 0; i < 3; i++) {
      const b = await h.launch({ width: 412, height: 839, scale: 2.625, phone: true });
      const cdp = await throttle(b);
      let received = 0;
      cdp.on('Network.loadingFinished', (e) => { received += e.encodedDataLength; });
      await b.page.goto(server.url + '?test', { waitUntil: 'commit' });
      await b.page.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0, null, { timeout: 60000 });
      const t = await b.page.evaluate(() => ({
        bar: (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime,
        title: window.zorbland.firstFrameAt(),
      }));
      bars.push(Math.round(t.bar));
      titles.push(Math.round(t.title));
      bytes.push(received);
      await b.close();
    }
    results.slowLine = { loadingBarMs: bars, titleMs: titles, bytesToTitleOnTheWire: bytes };

    // The whole site kept for offline play, and what that cost on the wire.
    {
      const b = await h.launch({ width: 412, height: 839, scale: 2.625, phone: true });
      const cdp = await b.context.newCDPSession(b.page);
      await cdp.send('Network.enable');
      const start = Date.now();
      await b.page.goto(server.url + '?test');
      await b.page.waitForFunction(() => window.zorbland.offlineReady(), null, { timeout: 120000 });
      results.offlineReadyMs = Date.now() - start;
      // The service worker's fetches are its own target's: count them from
      // the cache it filled instead.
      results.offlineCacheBytes = await b.page.evaluate(async () => {
        let n = 0;
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          for (const request of await cache.keys()) n += (await (await cache.match(request)).arrayBuffer()).byteLength;
        }
        return n;
      });
      await b.close();
    }

    // Idle on a phone: the first town filling the screen, the CPU as it is
    // and slowed 4× (a phone's CPU against this machine's).
    for (const rate of [1, 4]) {
      const b = await h.launch({ width: 412, height: 839, scale: 2.625, phone: true });
      b.cdp = await b.context.newCDPSession(b.page);
      await b.cdp.send('Performance.enable');
      await b.cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await b.page.goto(server.url + '?test&start=Form3');
      await h.settle(b.page);
      await pause(2000);
      results['cpuPhoneFirstTownSlowed' + rate] = await cpuShare(b, 10);
      await b.close();
    }
  } finally {
    server.close();
  }
}

async function main() {
  const results = {};
  if (process.argv[2] === 'phone') {
    await phone(results);
    console.log(JSON.stringify(results, null, 2));
    return;
  }
  const server = await h.serve();

  // Downloads.
  {
    const b = await h.launch();
    await b.page.goto(server.url + '?test');
    await h.settle(b.page);
    results.bytesToTitle = server.served.filter((f) => !f.cacheFill).reduce((n, f) => n + f.bytes, 0);
    await b.close();
    server.served.length = 0;
    const s = await h.launch();
    for (const q of ['', 'start=Form3', 'start=Form10']) {
      await s.page.goto(server.url + '?test' + (q ? '&' + q : ''));
      await h.settle(s.page);
      if (!q) {
        await h.waitForEvent(s.page, 'show Form2');
        await h.settle(s.page);
      }
    }
    const files = new Map();
    for (const f of server.served) if (!f.cacheFill) files.set(f.file, f.bytes);
    results.bytesSession = [...files.values()].reduce((a, b) => a + b, 0);
    await s.close();
    // The same session in a larger window: above scale 1 the 2× pictures.
    server.served.length = 0;
    const big = await h.launch({ width: 1280, height: 900 });
    for (const q of ['', 'start=Form3', 'start=Form10']) {
      await big.page.goto(server.url + '?test' + (q ? '&' + q : ''));
      await h.settle(big.page);
      if (!q) {
        await h.waitForEvent(big.page, 'show Form2');
        await h.settle(big.page);
      }
    }
    const bigFiles = new Map();
    for (const f of server.served) if (!f.cacheFill) bigFiles.set(f.file, f.bytes);
    results.bytesSessionAt2x = [...bigFiles.values()].reduce((a, b) => a + b, 0);
    await big.close();
  }

  // First frame after navigation, cold.
  {
    const times = [];
    for (let i = 0; i < 5; i++) {
      const b = await h.launch();
      await b.page.goto(server.url + '?test');
      await b.page.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
      times.push(await b.page.evaluate(() => window.zorbland.firstFrameAt()));
      await b.close();
    }
    results.firstFrameMs = { median: median(times), all: times.map((t) => Math.round(t)) };
  }

  // Idle CPU in the second town, and the same browser with nothing to do.
  {
    const b = await h.launch();
    b.cdp = await b.context.newCDPSession(b.page);
    await b.cdp.send('Performance.enable');
    await b.page.goto('about:blank');
    await pause(2000);
    results.cpuBlank = await cpuShare(b, 10);
    await b.page.goto(server.url + '?test&start=Form13');
    await h.settle(b.page);
    await pause(2000);
    results.cpuSecondTown = await cpuShare(b, 10);
    await b.close();
  }

  // An arrow key to the hero drawn, up and down between two cells.
  {
    const b = await h.launch();
    await b.page.goto(server.url + '?test&start=Form13');
    await h.settle(b.page);
    await b.page.evaluate(() => {
      window.keyAt = 0;
      addEventListener('keydown', (e) => { window.keyAt = e.timeStamp; }, true);
    });
    const latencies = [];
    for (let i = 0; i < 30; i++) {
      const key = i % 2 === 0 ? 'ArrowUp' : 'ArrowDown';
      const expected = i % 2 === 0 ? '2160' : '2880';
      // Down and up together, as a quick tap: a real key's up can come a
      // hundred milliseconds late in headless Chromium, and a held arrow
      // then tries a second step, which is not what is measured here.
      await b.page.evaluate((k) => {
        for (const type of ['keydown', 'keyup']) window.dispatchEvent(new KeyboardEvent(type, { key: k }));
      }, key);
      await pause(300);
      const now = await b.page.evaluate(() => window.zorbland.dump('Form13.Text2'));
      if (now !== expected) throw new Error(`the hero is at ${now}, not ${expected}`);
      // Nothing else changes on this screen: the last frame is the step's.
      latencies.push(await b.page.evaluate(() => window.zorbland.lastFrameAt() - window.keyAt));
    }
    results.stepMs = { median: median(latencies), worst: Math.max(...latencies), best: Math.min(...latencies) };
    await b.close();
  }

  await server.close();
  await phone(results);
  console.log(JSON.stringify(results, null, 2));
}

main().catch((e) => { console.error(e); process.exit(1); });
