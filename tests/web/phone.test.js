// The browser version as a phone plays it, and as anyone plays it who
// leaves, comes back, opens a second tab or loses the network: the front
// window fills a small screen, a finger hits what it means, the game is
// kept when the page goes away and offered again on the next visit, and a
// visited site plays offline.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawn } = require('node:child_process');
const h = require('./harness.js');
const { dump, until } = h;

let server;
before(async () => { server = await h.serve(); });
after(async () => { await server.close(); });

// A Pixel 7, held either way.
const PORTRAIT = { width: 412, height: 839, scale: 2.625, phone: true };
const LANDSCAPE = { width: 863, height: 360, scale: 2.625, phone: true };

async function open(b, query) {
  await b.page.goto(server.url + '?test' + (query ? '&' + query : ''));
  await b.page.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
}

// Where a window or a control stands on the page, in CSS pixels.
async function onPage(page, name) {
  const [x, y, w, hgt] = (await dump(page, name + '@screen')).split(' ').map(Number);
  const ratio = await page.evaluate(() => devicePixelRatio);
  return { x: x / ratio, y: y / ratio, w: w / ratio, h: hgt / ratio };
}

// Where a window or control stands once the view stops moving (it pans to
// a window that came to the front).
async function steady(page, name) {
  let last = '';
  for (;;) {
    const now = JSON.stringify(await onPage(page, name));
    if (now === last) return JSON.parse(now);
    last = now;
    await page.waitForTimeout(120);
  }
}

// The canvas's share of the page and the front window's extent across the
// screen's shorter side.
async function frontShare(page, scene) {
  const frame = await steady(page, scene);
  const { cw, ch } = await page.evaluate(() => {
    const c = document.getElementById('screen');
    return { cw: c.clientWidth, ch: c.clientHeight };
  });
  const viewport = page.viewportSize();
  const shorter = Math.min(viewport.width, viewport.height);
  const across = viewport.width < viewport.height ? Math.min(frame.w, cw) : Math.min(frame.h, ch);
  return across / shorter;
}

// A map's arrow pressed and let go once the map takes arrows again.
async function step(page, map, key) {
  await until(page, `${map}.Command1`, '↑ True');
  await page.evaluate((k) => {
    for (const type of ['keydown', 'keyup']) window.dispatchEvent(new KeyboardEvent(type, { key: k }));
  }, key);
  // Taken in by the game (its step begun, the arrows hidden) before the
  // next step looks for them: else a quick next step could find them still
  // shown from before and be pressed while the first one runs.
  await h.settle(page);
}

async function tapOn(page, selector) {
  const box = await page.locator(selector).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

test('on a phone the front window fills the screen held either way, and turning it lays out at once', async () => {
  const b = await h.launch(PORTRAIT);
  try {
    await open(b, 'start=Form3');
    await h.settle(b.page);
    const cases = [['portrait', PORTRAIT], ['landscape', LANDSCAPE], ['portrait again', PORTRAIT]];
    for (const [name, size] of cases) {
      await b.page.setViewportSize({ width: size.width, height: size.height });
      await b.page.waitForFunction(([w, hgt]) => {
        const c = document.getElementById('screen');
        return innerWidth === w && innerHeight === hgt && Math.abs(c.width - c.clientWidth * devicePixelRatio) < 2;
      }, [size.width, size.height]);
      await h.settle(b.page);
      const share = await frontShare(b.page, 'Form3');
      assert.ok(share >= 0.7, `${name}: the town fills ${(share * 100).toFixed(0)} % of the shorter side`);
    }
    // The page's buttons are a finger's size.
    for (const id of ['#save', '#load', '#back']) {
      const box = await b.page.locator(id).boundingBox();
      assert.ok(box.height >= 44 && box.width >= 44, `${id} is ${box.width} × ${box.height}`);
    }
    assert.deepEqual(b.problems, []);
  } finally {
    await b.close();
  }
});

test('a large screen keeps the whole desktop', async () => {
  const b = await h.launch({ width: 1280, height: 800 });
  try {
    await open(b, 'start=Form3');
    await h.settle(b.page);
    const frame = await onPage(b.page, 'Form3');
    // Centred on the whole 800 × 680 desktop at the scale that fits it.
    const scale = (800 - 28) / 680;
    assert.ok(Math.abs(frame.w - (7230 / 15 + 6) * scale) < 2, `the town is ${frame.w} wide`);
  } finally {
    await b.close();
  }
});

test('a tap 10 CSS pixels beside ▼ turns the page; the same click with a mouse does not', async () => {
  const b = await h.launch(PORTRAIT);
  try {
    await open(b, 'start=Form2');
    await h.settle(b.page);
    const next = await steady(b.page, 'Form2.Command1');
    assert.ok(next.w >= 10, `▼ is ${next.w} CSS pixels wide on the phone`);
    const beside = { x: next.x + next.w + 10, y: next.y + next.h / 2 };
    await b.page.mouse.click(beside.x, beside.y);
    await b.page.waitForTimeout(300);
    assert.equal(await dump(b.page, 'Form2.Text1'), '1');
    await b.page.touchscreen.tap(beside.x, beside.y);
    await until(b.page, 'Form2.Text1', '2');
    assert.deepEqual(b.problems, []);
  } finally {
    await b.close();
  }
});

test('the save button keeps the game, and the next visit offers to continue it', async () => {
  const b = await h.launch(PORTRAIT);
  try {
    await open(b, 'start=Form3');
    await h.settle(b.page);
    await step(b.page, 'Form3', 'ArrowUp');
    await until(b.page, 'Form3.Text2', '2160');
    await tapOn(b.page, '#save');
    await b.page.locator('#note').filter({ hasText: /^saved$|セーブしました/ }).waitFor();

    // The next visit, at the game's own address.
    await b.page.goto(server.url + '?test');
    const resume = b.page.locator('#resume');
    await resume.waitFor({ state: 'visible' });
    // Enter takes the offer (the button has the focus).
    await b.page.keyboard.press('Enter');
    await b.page.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
    await until(b.page, 'Form3.Text2', '2160');
    assert.ok(await resume.isHidden());
    // The title was never shown: the game went straight on.
    assert.ok(!(await h.transcript(b.page)).some((l) => l.endsWith('show Form2')));

    // Starting anew is one tap too.
    await b.page.goto(server.url + '?test');
    await resume.waitFor({ state: 'visible' });
    await tapOn(b.page, '#anew');
    await h.waitForEvent(b.page, 'show Form1');
    assert.equal(await dump(b.page, 'Form3'), 'not loaded');
    assert.deepEqual(b.problems, []);
  } finally {
    await b.close();
  }
});

test('the game keeps itself when the page is hidden, and warns on closing only what it could not keep', async () => {
  const b = await h.launch({ width: 800, height: 708 });
  try {
    await open(b, 'start=Form3');
    await h.settle(b.page);
    await step(b.page, 'Form3', 'ArrowUp');
    await until(b.page, 'Form3.Text2', '2160');
    const kept = () => b.page.evaluate(() => localStorage.getItem('zorbland.auto') || '');
    const before = await kept();
    await b.page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.visibilityState;
    });
    const after = await kept();
    assert.notEqual(after, before, 'hiding the page kept the game');
    assert.match(after, /Form3/);

    // Nothing unkept: the tab closes without a word. A message box open: the
    // game cannot be kept half-run, and closing asks first.
    const dialogs = [];
    b.page.on('dialog', (d) => { dialogs.push(d.type()); d.accept(); });
    await step(b.page, 'Form3', 'ArrowDown');
    await step(b.page, 'Form3', 'ArrowLeft');
    await h.waitForEvent(b.page, 'msgbox ここはマサラリーマンタウン。');
    await b.page.close({ runBeforeUnload: true });
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(dialogs, ['beforeunload']);

    const again = await b.context.newPage();
    await again.goto(server.url + '?test&start=Form3');
    await again.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
    const quiet = [];
    again.on('dialog', (d) => { quiet.push(d.type()); d.accept(); });
    await again.mouse.click(5, 5);  // the page has been touched, so it may ask
    await again.close({ runBeforeUnload: true });
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(quiet, []);
  } finally {
    await b.close();
  }
});

test('a second tab is told another tab is playing, and can take the game over', async () => {
  const b = await h.launch({ width: 800, height: 708 });
  try {
    await open(b, 'start=Form3');
    await h.settle(b.page);
    await step(b.page, 'Form3', 'ArrowUp');
    await until(b.page, 'Form3.Text2', '2160');

    const second = await b.context.newPage();
    await second.goto(server.url + '?test');
    const told = second.locator('#elsewhere');
    await told.waitFor({ state: 'visible' });
    assert.match(await told.textContent(), /別のタブで遊んでいます/);
    await second.locator('#play-here').click();
    // The first tab kept the game and stepped aside; the second offers it.
    await b.page.locator('#message').waitFor({ state: 'visible' });
    await second.locator('#continue').click();
    await second.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
    await until(second, 'Form3.Text2', '2160');
    // The first tab keeps nothing more over it.
    assert.equal(await b.page.evaluate(() => window.ZorbPage.store('quick', 'x')), '別のタブで遊んでいます');
  } finally {
    await b.close();
  }
});

test('storage blocked or full: the game says not saved, never saved', async () => {
  const refusals = [
    { name: 'SecurityError', says: /ブラウザが保存を許していません/ },
    { name: 'QuotaExceededError', says: /ブラウザの保存領域がいっぱいです/ },
  ];
  for (const refusal of refusals) {
    const b = await h.launch({ width: 800, height: 708 });
    try {
      await b.context.addInitScript((name) => {
        Storage.prototype.setItem = function () { throw new DOMException('refused', name); };
      }, refusal.name);
      await open(b, 'start=Form3');
      await h.settle(b.page);
      await b.page.keyboard.press('F5');
      const note = b.page.locator('#note');
      await note.filter({ hasText: refusal.says }).waitFor();
      const text = await note.textContent();
      assert.doesNotMatch(text, /^saved$|^セーブしました$/, refusal.name);
      assert.match(text, /not saved|セーブできませんでした/, refusal.name);
    } finally {
      await b.close();
    }
  }
});

test('after one visit the game plays offline: into the first town and to its vending machine', async () => {
  const b = await h.launch(LANDSCAPE);
  try {
    await open(b);
    await b.page.waitForFunction(() => window.zorbland.offlineReady(), null, { timeout: 120000 });
    await b.context.setOffline(true);
    await b.page.reload();
    await b.page.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
    await h.waitForEvent(b.page, 'show Form2');
    for (let i = 1; i <= 7; i++) {
      if (i < 7) await until(b.page, 'Form2.Text1', String(i));
      const next = await steady(b.page, 'Form2.Command1');
      await b.page.touchscreen.tap(next.x + next.w / 2, next.y + next.h / 2);
    }
    await h.waitForEvent(b.page, 'show Form3');
    for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowLeft', 'ArrowLeft']) await step(b.page, 'Form3', key);
    await h.waitForEvent(b.page, 'show Form6');
    await h.settle(b.page);
    // The machine is drawn whole (no picture missing) and the game still runs.
    assert.equal(await b.page.locator('#message').isHidden(), true);
    const share = await frontShare(b.page, 'Form6');
    assert.ok(share >= 0.7, `the machine fills ${(share * 100).toFixed(0)} % of the shorter side`);
    await b.page.screenshot({ path: process.env.ZORB_SHOTS ? process.env.ZORB_SHOTS + '/offline-vending.png' : undefined });
    assert.deepEqual(b.problems, []);
  } finally {
    await b.close();
  }
});

test('a picture that cannot be had never ends the game: the screen is drawn without it and play goes on', async () => {
  const hide = ['tile_vending_pale_yellow.png'];
  const broken = await h.serve({ hide });
  const b = await h.launch({ width: 800, height: 708 });
  try {
    await b.page.goto(broken.url + '?test&start=Form3');
    await b.page.waitForFunction(() => window.zorbland && window.zorbland.frames() > 0);
    await h.settle(b.page);
    await step(b.page, 'Form3', 'ArrowUp');
    await until(b.page, 'Form3.Text2', '2160');
    assert.ok(await b.page.locator('#message').isHidden());
    // It is asked for again, and arrives once it can be had.
    hide.length = 0;
    const arrived = () => broken.served.some((f) => f.file.endsWith('tile_vending_pale_yellow.png') && f.dest === 'image');
    for (let i = 0; i < 100 && !arrived(); i++) await b.page.waitForTimeout(100);
    assert.ok(arrived(), 'the picture was fetched again');
  } finally {
    await b.close();
    await broken.close();
  }
});

test('the site installs: a manifest with the icons browsers ask for', async () => {
  const b = await h.launch({ width: 800, height: 708 });
  try {
    await open(b, 'start=Form3');
    const manifest = await b.page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const m = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of m.icons) {
        const image = new Image();
        image.src = new URL(icon.src, link.href).href;
        await image.decode();
        icons.push([icon.sizes, image.width + 'x' + image.height, icon.purpose || 'any']);
      }
      return { name: m.name, display: m.display, orientation: m.orientation, theme: m.theme_color, icons };
    });
    assert.equal(manifest.name, 'ZORBLAND');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
    assert.equal(manifest.orientation, 'landscape');
    assert.match(manifest.theme, /^#[0-9a-f]{6}$/);
    for (const [sizes, drawn] of manifest.icons) assert.equal(drawn, sizes);
    for (const size of ['192x192', '512x512']) assert.ok(manifest.icons.some(([s, , p]) => s === size && p === 'any'), size);
    assert.ok(manifest.icons.some(([, , p]) => p === 'maskable'));
  } finally {
    await b.close();
  }
});

test("./play.sh --web's server sends the site compressed, typed and revalidated", async () => {
  const port = 20000 + Math.floor(Math.random() * 20000);
  const child = spawn('/usr/bin/python3', [path.join(h.root, 'web', 'serve.py'), h.site, String(port)], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  try {
    for (let i = 0; ; i++) {
      try { await fetch(url); break; } catch (e) { if (i > 100) throw e; await new Promise((r) => setTimeout(r, 50)); }
    }
    const cases = [
      { file: '', type: 'text/html; charset=utf-8', gzip: true },
      { file: 'zorbland.wasm', type: 'application/wasm', gzip: true },
      { file: 'zorbland.js', type: 'text/javascript; charset=utf-8', gzip: true },
      { file: 'manifest.webmanifest', type: 'application/manifest+json', gzip: true },
      { file: 'IPAPGothic.woff', type: 'font/woff', gzip: false },
      { file: 'assets/1x/icon.png', type: 'image/png', gzip: false },
    ];
    for (const c of cases) {
      const r = await fetch(url + c.file, { headers: { 'Accept-Encoding': 'gzip' } });
      assert.equal(r.status, 200, c.file);
      assert.equal(r.headers.get('content-type'), c.type, c.file);
      assert.equal(r.headers.get('content-encoding') === 'gzip', c.gzip, c.file);
      assert.equal(r.headers.get('cache-control'), 'no-cache', c.file);
      await r.arrayBuffer();
      const again = await fetch(url + c.file, { headers: { 'Accept-Encoding': 'gzip', 'If-None-Match': r.headers.get('etag') } });
      assert.equal(again.status, 304, c.file);
    }
    // Without gzip in the request, the file as it is.
    const plain = await fetch(url + 'zorbland.wasm', { headers: { 'Accept-Encoding': 'identity' } });
    assert.equal(plain.headers.get('content-encoding'), null);
    assert.equal((await plain.arrayBuffer()).byteLength, require('node:fs').statSync(path.join(h.site, 'zorbland.wasm')).size);
    assert.equal((await fetch(url + 'no-such-file')).status, 404);
  } finally {
    child.kill();
  }
});
