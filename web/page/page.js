// The page around the game: it loads the face and the program, draws what
// the program asks on the canvas, and queues the pointer and the keys for it.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const testing = params.has('test');
  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d');
  const message = document.getElementById('message');
  const noteLine = document.getElementById('note');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  // What the build put in the site (site.js): its version and every file
  // with its size. A page served without it still plays, with no cache.
  const site = window.ZORB_SITE || { version: '', files: [] };

  // The game's face; its measures are those the program lays text out with.
  // English is set in a Latin face of its own.
  const FACE = 'IPAPGothic';
  const LATIN_FACE = 'LiberationSans';
  const FACE_UNITS = 2048;
  const FACE_ASCENDER = 1802;

  // The language: ?lang=, else the one chosen last (F2 or the button), else
  // the browser's first: Japanese for ja*, English for anything else.
  function storedLanguage() {
    try { return localStorage.getItem('zorbland.lang'); } catch (e) { return null; }
  }
  let lang = params.get('lang') || storedLanguage() ||
    ((navigator.languages && navigator.languages[0]) || navigator.language || 'en');
  lang = lang.startsWith('ja') ? 'ja' : 'en';
  // The page's own words, in Japanese like the game's, and their English
  // from the catalogue (texts.js, made from po/en.po when the site is built).
  const T = (text, detail) => {
    const said = (lang === 'en' && window.ZORB_TEXTS && window.ZORB_TEXTS[text]) || text;
    return detail === undefined ? said : said.replace('%s', detail);
  };

  let stopped = false;
  function showLine(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
    loading.hidden = true;
    bar.hidden = true;
    for (const choice of document.querySelectorAll('.choice')) choice.hidden = true;
  }
  function fail(text) {
    if (stopped) return;
    stopped = true;
    showLine(T('ZORBLAND を始められませんでした: %s', text));
  }
  const REBUILD = '%s を読み込めませんでした。サイトを作り直してください (./play.sh --web)。';

  // --- the queue of what the player does --------------------------------------
  const queue = [];
  let waiter = null;
  let waitTimer = 0;
  function wake() {
    if (!waiter) return;
    clearTimeout(waitTimer);
    const resume = waiter;
    waiter = null;
    resume();
  }
  function push(event) {
    if (stopped) return;
    queue.push(event);
    wake();
  }

  // --- the canvas: drawn into a back buffer, shown whole ----------------------
  const back = document.createElement('canvas');
  const ctx = back.getContext('2d');
  let missing = false;
  let frames = 0;
  let lastFrameAt = 0;
  let firstFrameAt = 0;

  function css(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); }
  function font(px, bold, latin) { return (bold ? 'bold ' : '') + px + 'px ' + (latin ? LATIN_FACE : FACE); }
  function ascent(px) { return Math.ceil(FACE_ASCENDER * px / FACE_UNITS); }

  // A picture is fetched when a frame first needs it. One that cannot be
  // had (the network dropped) is tried again, at 1× when the 2× one
  // failed and the other way round, with growing pauses; meanwhile the game
  // goes on and frames are shown without it. It never ends the game.
  const pictures = new Map();
  let picturesLoading = 0;
  function entry(name, hi, english) {
    const key = (english ? 'en/' : '') + (hi ? '2x/' : '1x/') + name;
    let p = pictures.get(key);
    if (!p) {
      p = { image: new Image(), ready: false, failed: false, tries: 0 };
      pictures.set(key, p);
      picturesLoading++;
      const other = 'assets/' + (english ? 'en/' : '') + (hi ? '1x/' : '2x/') + name + '.png';
      p.image.onload = () => {
        if (!p.failed) picturesLoading--;
        p.ready = true;
        p.failed = false;
        push({ type: 7 });
      };
      p.image.onerror = () => {
        if (!p.failed) {
          picturesLoading--;
          p.failed = true;
          push({ type: 7 });  // drawn without it for now
        }
        p.tries++;
        const src = p.tries % 2 === 1 ? other : 'assets/' + key + '.png';
        setTimeout(() => { p.image.src = src; }, Math.min(15000, 500 * 2 ** Math.min(p.tries, 5)));
      };
      p.image.src = 'assets/' + key + '.png';
    }
    return p;
  }

  const widths = new Map();
  const questions = new Map();
  let questionCount = 0;

  const page = {
    canvas,
    wait(timeout) {
      if (queue.length > 0 || stopped) return stopped ? new Promise(() => {}) : Promise.resolve();
      return new Promise((resolve) => {
        waiter = resolve;
        if (timeout >= 0) waitTimer = setTimeout(wake, timeout);
      });
    },
    next() { return queue.shift(); },

    beginFrame(rgb) {
      if (back.width !== canvas.width || back.height !== canvas.height) {
        back.width = canvas.width;
        back.height = canvas.height;
      }
      missing = false;
      ctx.save();
      ctx.fillStyle = css(rgb);
      ctx.fillRect(0, 0, back.width, back.height);
      ctx.save();
    },
    endFrame() {
      ctx.restore();
      ctx.restore();
      if (missing) return;  // shown once its pictures are in
      screen.drawImage(back, 0, 0);
      frames++;
      lastFrameAt = performance.now();
      if (frames === 1) {
        firstFrameAt = lastFrameAt;
        firstFrame();
      }
    },
    fill(x, y, w, h, rgb) { ctx.fillStyle = css(rgb); ctx.fillRect(x, y, w, h); },
    shade(x, y, w, h, alpha) { ctx.fillStyle = 'rgba(0,0,0,' + alpha / 255 + ')'; ctx.fillRect(x, y, w, h); },
    gradient(x, y, w, h, left, right) {
      const g = ctx.createLinearGradient(x, 0, x + w, 0);
      g.addColorStop(0, css(left));
      g.addColorStop(1, css(right));
      ctx.fillStyle = g;
      ctx.fillRect(x, y, w, h);
    },
    clip(x, y, w, h) {
      ctx.restore();
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    unclip() { ctx.restore(); ctx.save(); },
    pictureReady(name, hi, english) {
      const p = entry(name, hi, english);
      if (p.ready) return true;
      if (!p.failed) missing = true;
      return false;
    },
    picture(name, hi, english, x, y, w, h) {
      const p = entry(name, hi, english);
      if (!p.ready) return;
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(p.image, x, y, w, h);
    },
    dots(x, y, w, h, rgb) {
      ctx.fillStyle = css(rgb);
      for (let i = x; i < x + w; i += 2) { ctx.fillRect(i, y, 1, 1); ctx.fillRect(i, y + h - 1, 1, 1); }
      for (let j = y; j < y + h; j += 2) { ctx.fillRect(x, j, 1, 1); ctx.fillRect(x + w - 1, j, 1, 1); }
    },
    line(x0, y0, x1, y1, t, rgb) {
      // Whole pixels, as the window steps along a line.
      ctx.fillStyle = css(rgb);
      for (let i = 0; i < t; i++) {
        for (let j = 0; j < t; j++) {
          let ax = Math.floor(x0 + i), ay = Math.floor(y0 + j);
          const bx = Math.floor(x1 + i), by = Math.floor(y1 + j);
          const dx = Math.abs(bx - ax), sx = ax < bx ? 1 : -1;
          const dy = -Math.abs(by - ay), sy = ay < by ? 1 : -1;
          let err = dx + dy;
          for (;;) {
            ctx.fillRect(ax, ay, 1, 1);
            if (ax === bx && ay === by) break;
            const e2 = 2 * err;
            if (e2 >= dy) { err += dy; ax += sx; }
            if (e2 <= dx) { err += dx; ay += sy; }
          }
        }
      }
    },
    textWidth(text, px, bold, condense, latin) {
      const key = font(px, bold, latin) + '\u001f' + text;
      let w = widths.get(key);
      if (w === undefined) {
        ctx.font = font(px, bold, latin);
        w = ctx.measureText(text).width;
        widths.set(key, w);
      }
      return Math.round(w * condense);
    },
    // `lower` sets the face lower than it is (a box too low for its ink).
    textInk(text, px, bold, condense, lower, latin) {
      ctx.font = font(px, bold, latin);
      const m = ctx.measureText(text);
      const a = lower === 1 ? ascent(px) : Math.max(1, Math.round(ascent(px) * lower));
      return [Math.max(0, a - Math.ceil(m.actualBoundingBoxAscent * lower)),
              a + Math.ceil(m.actualBoundingBoxDescent * lower)];
    },
    text(text, x, baseline, px, bold, rgb, condense, lower, latin) {
      ctx.font = font(px, bold, latin);
      ctx.fillStyle = css(rgb);
      ctx.setTransform(condense, 0, 0, lower, x, baseline);
      ctx.fillText(text, 0, 0);
      // The window's text library emboldens a face that has no bold of its
      // own more strongly than the browser does: a second pass, a
      // twenty-fourth of the size to the right, makes up the weight.
      if (bold) ctx.fillText(text, px / 24 / condense, 0);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
    },

    log(time, event) {
      transcript.push(time + ' ' + event);
      loggedAt.push(performance.now());
    },
    beep,
    ended() {
      stopped = true;
      showLine(T('ZORBLAND は終わりました。もう一度遊ぶにはページを読み込み直してください。'));
      offerLastMap();
    },
    failed(reason) { fail(reason); },
    // Keeps a save; says why not, in the player's words, when the browser
    // refuses (storage blocked or full), and nothing when it is kept. A
    // tab that gave the game to another keeps nothing more.
    store(slot, text) {
      if (handedOver) return T(SAY.otherTab);
      try {
        localStorage.setItem('zorbland.' + slot, text);
        return '';
      } catch (e) {
        const full = e && (e.name === 'QuotaExceededError' || e.code === 22 || e.code === 1014);
        return full ? T(SAY.storageFull) : T(SAY.storageBlocked);
      }
    },
    stored(slot) {
      try {
        return localStorage.getItem('zorbland.' + slot);
      } catch (e) {
        return null;
      }
    },
    note(text) { noteLine.textContent = text; },
    canvasLog(text) { lastCanvasLog = text; },
    // The player switched the language (F2 or the button): kept for the next
    // visit, and the page's own words follow.
    languageChosen(code) {
      lang = code;
      try { localStorage.setItem('zorbland.lang', code); } catch (e) { /* not kept: still switched */ }
      showLanguage();
    },
    question(id) { return questions.get(id).name; },
    answer(id, text) {
      const q = questions.get(id);
      questions.delete(id);
      q.resolve(text);
    },
  };
  window.ZorbPage = page;

  // The page's own words: Japanese, the game's language.
  const SAY = {
    storageFull: 'ブラウザの保存領域がいっぱいです',
    storageBlocked: 'ブラウザが保存を許していません',
    otherTab: '別のタブで遊んでいます',
    noWebAssembly: 'このブラウザでは ZORBLAND を遊べません (WebAssembly がありません)。新しいブラウザで開いてください。',
    handedOver: 'ZORBLAND は別のタブで続いています。',
  };
  const transcript = [];
  let lastCanvasLog = '';
  const loggedAt = [];  // the page's clock at each line

  // --- sound: a short 880 Hz tone, once the player has touched the page -------
  let audio = null;
  let beeps = 0;  // tones played
  let audioDue = false;
  function startAudio() {
    if (audio) {
      if (audio.state === 'suspended') audio.resume();
      return;
    }
    // Bringing up the sound takes Chromium tens of milliseconds: not in the
    // middle of the step or click that woke it, a moment later (the page
    // may start sound any time after the player has touched it).
    if (audioDue) return;
    audioDue = true;
    setTimeout(() => {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (Context) audio = new Context();
    }, 300);
  }
  function beep() {
    if (!audio || audio.state !== 'running') return;
    const t = audio.currentTime;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.frequency.value = 880;
    gain.gain.setValueAtTime(0, t);
    gain.gain.linearRampToValueAtTime(0.22, t + 0.008);
    gain.gain.setTargetAtTime(0, t + 0.008, 1 / 18);
    tone.connect(gain).connect(audio.destination);
    tone.start(t);
    tone.stop(t + 0.13);
    beeps++;
  }

  // --- the canvas's size: device pixels, so everything is drawn crisp ---------
  // A phone or a small tablet: the game may show its front window filling
  // the screen rather than the whole desktop (the game decides when).
  const coarse = window.matchMedia ? window.matchMedia('(pointer: coarse)') : null;
  function smallScreen() {
    return (coarse && coarse.matches) || Math.min(innerWidth, innerHeight) < 500;
  }
  let small = smallScreen();
  function resize(width, height) {
    width = Math.max(1, Math.round(width));
    height = Math.max(1, Math.round(height));
    const nowSmall = smallScreen();
    if (canvas.width === width && canvas.height === height && nowSmall === small) return;
    canvas.width = width;
    canvas.height = height;
    small = nowSmall;
    push({ type: 6, key: small ? 1 : 0 });
  }
  const sized = new ResizeObserver((entries) => {
    const e = entries[entries.length - 1];
    const w = e.contentRect.width * devicePixelRatio, h = e.contentRect.height * devicePixelRatio;
    // The browser's own count of device pixels is exact where the CSS size
    // times the ratio falls between two; an emulated ratio leaves it at the
    // CSS size, and then the product is right.
    const exact = e.devicePixelContentBoxSize && e.devicePixelContentBoxSize[0];
    if (exact && Math.abs(exact.inlineSize - w) < 2 && Math.abs(exact.blockSize - h) < 2) {
      resize(exact.inlineSize, exact.blockSize);
    } else {
      resize(w, h);
    }
  });
  try {
    sized.observe(canvas, { box: 'device-pixel-content-box' });
  } catch (e) {
    sized.observe(canvas);
  }
  const box = canvas.getBoundingClientRect();
  resize(box.width * devicePixelRatio, box.height * devicePixelRatio);

  // --- the pointer ---------------------------------------------------------------
  const FINGER = 24;  // CSS pixels around a tap that still hit a control
  function at(e) {
    const r = canvas.getBoundingClientRect();
    return { x: (e.clientX - r.left) * canvas.width / r.width, y: (e.clientY - r.top) * canvas.height / r.height };
  }
  canvas.addEventListener('pointerdown', (e) => {
    startAudio();
    canvas.focus();
    if (e.button !== 0) return;
    canvas.setPointerCapture(e.pointerId);
    // A finger or a pen hits the nearest control within its reach.
    const reach = e.pointerType === 'mouse' ? 0 : Math.round(FINGER * devicePixelRatio);
    push(Object.assign({ type: 1, key: reach }, at(e)));
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', (e) => {
    if ((e.buttons & 1) === 0) return;  // only a held button drags or presses
    push(Object.assign({ type: 2 }, at(e)));
  });
  canvas.addEventListener('pointerup', (e) => {
    if (e.button !== 0) return;
    push(Object.assign({ type: 3 }, at(e)));
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // --- the keys ------------------------------------------------------------------
  const KEYS = { ArrowUp: 1, ArrowRight: 2, ArrowDown: 3, ArrowLeft: 4, Enter: 5, ' ': 6, Escape: 7, Tab: 8, F2: 9, F5: 10, F9: 11 };
  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }
  window.addEventListener('keydown', (e) => {
    startAudio();
    if (e.key === 'F11' || (e.key === 'Enter' && e.altKey)) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    const key = KEYS[e.key];
    if (!key || e.ctrlKey || e.metaKey) return;
    // A button of the page (save, continue…) takes its own Enter, Space and Tab.
    if (e.target instanceof HTMLButtonElement && (key === 5 || key === 6 || key === 8)) return;
    e.preventDefault();
    // A held key repeats by walking (the arrows) or not at all.
    if (e.repeat) return;
    push({ type: 4, key, modifiers: (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) });
  });
  window.addEventListener('keyup', (e) => {
    const key = KEYS[e.key];
    if (key) push({ type: 5, key, modifiers: 0 });
  });
  // A key let go while the page was not looking never comes up: a walk
  // started before would go on by itself.
  window.addEventListener('blur', () => {
    for (const key of [1, 2, 3, 4]) push({ type: 5, key, modifiers: 0 });
  });
  // The language button names the language it switches to, in that language.
  const languageButton = document.getElementById('language');
  function showLanguage() {
    document.documentElement.lang = lang;
    languageButton.textContent = T('English');
    languageButton.title = T('言語を切り替える (F2)');
    // Every button of the bar, its words and its tip, in the language chosen.
    for (const [id, words, tip] of [['fullscreen', '全画面', '全画面 (F11)'], ['save', 'セーブ', 'セーブ (F5)'],
      ['load', 'ロード', 'ロード (F9)'], ['back', 'マップに戻る', '最後のマップに戻る (Shift+F9)']]) {
      const button = document.getElementById(id);
      if (!button) continue;
      button.textContent = T(words);
      button.title = T(tip);
    }
  }
  showLanguage();
  languageButton.addEventListener('click', (e) => {
    startAudio();
    push({ type: 4, key: 9, modifiers: 0 });
    push({ type: 5, key: 9, modifiers: 0 });
    e.currentTarget.blur();
  });
  document.getElementById('fullscreen').addEventListener('click', (e) => {
    startAudio();
    toggleFullscreen();
    e.currentTarget.blur();
  });

  // --- gamepads: the same keys, as in the window -------------------------------
  // The D-pad and the left stick are the arrows; A presses (OK in a box),
  // B is OK, the shoulders move the focus. Polled once a frame, and only
  // while a pad is connected.
  const PAD_BUTTONS = { 12: 1, 15: 2, 13: 3, 14: 4, 0: 5, 1: 7, 4: 8, 5: 8 };
  const padHeld = new Map();
  let padPolling = false;
  function padKey(id, key, down, modifiers) {
    if (down === !!padHeld.get(id)) return;
    padHeld.set(id, down);
    push({ type: down ? 4 : 5, key, modifiers });
  }
  function pollPads() {
    const pads = [...(navigator.getGamepads ? navigator.getGamepads() : [])].filter((p) => p && p.connected);
    if (pads.length === 0) {
      padPolling = false;
      return;
    }
    for (const pad of pads) {
      for (const [index, key] of Object.entries(PAD_BUTTONS)) {
        const b = pad.buttons[index];
        padKey(pad.index + '/' + index, key, !!(b && b.pressed), index === '4' ? 1 : 0);
      }
      const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
      let arrow = 0;
      if (Math.abs(x) >= Math.abs(y) && Math.abs(x) > 0.5) arrow = x > 0 ? 2 : 4;
      else if (Math.abs(y) > 0.5) arrow = y > 0 ? 3 : 1;
      for (const key of [1, 2, 3, 4]) padKey(pad.index + '/stick' + key, key, arrow === key, 0);
    }
    requestAnimationFrame(pollPads);
  }
  window.addEventListener('gamepadconnected', () => {
    if (padPolling) return;
    padPolling = true;
    requestAnimationFrame(pollPads);
  });

  // --- what tests and benchmarks look at (?test) ----------------------------------
  if (testing) {
    window.zorbland = {
      transcript,
      loggedAt,
      fixDraw(outcome) { push({ type: 8, key: outcome }); },
      // A control's value, answered by the game between two events.
      dump(name) {
        const id = ++questionCount;
        return new Promise((resolve) => {
          questions.set(id, { name, resolve });
          push({ type: 9, key: id });
        });
      },
      frames: () => frames,
      // The canvas commands of the last frame drawn (?test&log), as the
      // window's `shot FILE.canvas` writes them.
      canvasLog: () => lastCanvasLog,
      lastFrameAt: () => lastFrameAt,
      firstFrameAt: () => firstFrameAt,
      beeps: () => beeps,
      audioState: () => (audio ? audio.state : 'none'),
      picturesLoading: () => picturesLoading,
      waiting: () => waiter !== null && queue.length === 0,
      offlineReady: () => offlineReady,
    };
  }


  // --- saves on the page: the same as F5, F9 and Shift+F9 ---------------------------
  const F5 = 10, F9 = 11, SHIFT = 1;
  for (const [id, key, modifiers] of [['save', F5, 0], ['load', F9, 0], ['back', F9, SHIFT]]) {
    document.getElementById(id).addEventListener('click', () => {
      startAudio();
      push({ type: 4, key, modifiers });
      push({ type: 5, key, modifiers: 0 });
    });
  }

  // Leaving (the page hidden, closed or reloaded; phones throw background
  // tabs away): the game keeps itself where the next visit continues from.
  // Closing warns only when that could not be done (a message box waits
  // for its OK, or the browser refused to store it).
  let playingHere = false;
  function leaving() {
    if (!playingHere || stopped || handedOver || typeof Module === 'undefined' || !Module._zorb_leaving) return false;
    try {
      return Module._zorb_leaving() !== 0;
    } catch (e) {
      return false;
    }
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') leaving();
  });
  window.addEventListener('pagehide', () => { leaving(); });
  window.addEventListener('beforeunload', (e) => {
    if (!leaving()) return;
    e.preventDefault();
    e.returnValue = '';
  });

  // --- one tab plays: a second one says so, and can take the game over ---------------
  const tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const channel = 'BroadcastChannel' in window ? new BroadcastChannel('zorbland') : null;
  let handedOver = false;
  let answered = null;  // what this tab hears while it asks whether another plays
  if (channel) {
    channel.onmessage = (e) => {
      const m = e.data || {};
      if (m.from === tabId) return;
      if (m.type === 'hello' && playingHere && !handedOver) {
        channel.postMessage({ type: 'playing', from: tabId, to: m.from });
      } else if (m.type === 'take' && playingHere && !handedOver) {
        // Kept first, so the other tab continues exactly from here.
        leaving();
        handedOver = true;
        stopped = true;
        showLine(T(SAY.handedOver));
        channel.postMessage({ type: 'gone', from: tabId, to: m.from });
      } else if (m.to === tabId && answered) {
        answered(m.type);
      }
    };
  }
  function hear(type, ms) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => { answered = null; resolve(false); }, ms);
      answered = (t) => {
        if (t !== type) return;
        clearTimeout(timer);
        answered = null;
        resolve(true);
      };
    });
  }

  // --- before the game starts: another tab, and where the player left off ------------

  // After the game ended, the way back: the page starts again on the last
  // map's checkpoint (F9 and Shift+F9 no longer reach a game that ended).
  function offerLastMap() {
    let kept = null;
    try {
      kept = localStorage.getItem('zorbland.checkpoint');
    } catch (e) {
      kept = null;
    }
    if (!kept) return;
    const back = document.createElement('button');
    back.id = 'last-map';
    back.type = 'button';
    back.textContent = T('最後のマップに戻る');
    back.addEventListener('click', () => {
      const again = new URLSearchParams(location.search);
      again.delete('start');
      again.set('checkpoint', '');
      location.search = again.toString();
    });
    message.appendChild(document.createElement('br'));
    message.appendChild(back);
    back.focus();
  }

  const start = params.get('start');
  let chose;
  const chosen = new Promise((resolve) => { chose = resolve; });
  function begin(resume) {
    for (const choice of document.querySelectorAll('.choice')) choice.hidden = true;
    if (resume) push({ type: 10 });
    playingHere = true;
    chose();
    canvas.focus();
  }
  function offer() {
    // A page asked for one scene (?start=) is a link into the game, not a visit.
    if (start || !page.stored('auto')) {
      begin(false);
      return;
    }
    const resume = document.getElementById('resume');
    resume.hidden = false;
    document.getElementById('continue').onclick = () => begin(true);
    document.getElementById('anew').onclick = () => begin(false);
    document.getElementById('continue').focus();
  }
  async function arrive() {
    if (channel) {
      const reply = hear('playing', 150);
      channel.postMessage({ type: 'hello', from: tabId });
      if (await reply) {
        const elsewhere = document.getElementById('elsewhere');
        elsewhere.hidden = false;
        const here = document.getElementById('play-here');
        here.focus();
        await new Promise((resolve) => { here.onclick = resolve; });
        const gone = hear('gone', 1000);
        channel.postMessage({ type: 'take', from: tabId });
        await gone;
        elsewhere.hidden = true;
      }
    }
    offer();
  }

  // --- the loading bar: the program and the face, by the bytes come in ---------------
  const sizes = new Map(site.files);
  const progressBar = document.querySelector('#progress div');
  const arrived = new Map();
  function progress(name, bytes) {
    arrived.set(name, bytes);
    let total = 0, done = 0;
    for (const file of ['zorbland.js', 'zorbland.wasm', 'IPAPGothic.woff', 'LiberationSans.woff']) {
      const size = sizes.get(file) || 0;
      total += size;
      done += Math.min(size, arrived.get(file) || 0);
    }
    if (total > 0) progressBar.style.width = Math.max(3, Math.round(100 * done / total)) + '%';
  }
  // A file of the site, counted into the bar as it arrives.
  async function fetchCounting(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name);
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      progress(name, whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      progress(name, length);
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return whole.buffer;
  }

  // --- offline: a service worker keeps the whole site once the game shows ---------------
  let offlineReady = false;
  function firstFrame() {
    loading.hidden = true;
    bar.hidden = false;
    if (!('serviceWorker' in navigator) || !site.version) return;
    navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready)
      .then(() => { offlineReady = true; }, () => {});
  }

  // --- start: the face and the program load side by side ------------------------
  if (typeof WebAssembly !== 'object' || !window.Promise || !window.fetch) {
    stopped = true;
    showLine(T(SAY.noWebAssembly));
    return;
  }
  arrive();
  // The Japanese face, and the Latin one English is set in.
  const faceLoaded = Promise.all([[FACE, 'IPAPGothic.woff'], [LATIN_FACE, 'LiberationSans.woff']].map(
    ([name, file]) => fetchCounting(file).then((data) => new FontFace(name, data).load())
      .then((f) => { document.fonts.add(f); }, () => { throw new Error(file); })));
  faceLoaded.catch((e) => fail(T(REBUILD, e.message)));
  window.Module = {
    // The scene to start on, then what a test asks for: the canvas
    // commands of every frame (&log), the game clock held at 0 (&still).
    // The scene to start on and the language; after the game ended, back at
    // the last map's checkpoint (&checkpoint); then what a test asks for: the
    // canvas commands of every frame (&log), the game clock held at 0 (&still).
    arguments: [start || '', '--lang=' + lang].concat(params.has('checkpoint') ? ['--checkpoint'] : [],
                                                      testing && params.has('log') ? ['--canvas-log'] : [],
                                                      testing && params.has('still') ? ['--still'] : []),
    preRun: [() => {
      Module.addRunDependency('face');
      faceLoaded.then(() => Module.removeRunDependency('face'), () => {});
      Module.addRunDependency('choice');
      chosen.then(() => Module.removeRunDependency('choice'));
    }],
    // The program, counted into the loading bar as it arrives.
    instantiateWasm(imports, receive) {
      fetchCounting('zorbland.wasm').then((data) => WebAssembly.instantiate(data, imports))
        .then((result) => receive(result.instance, result.module))
        .catch(() => fail(T('%s を読み込めなかったか、途中で止まりました。サイトを作り直してください (./play.sh --web)。', 'zorbland.wasm')));
      return {};
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => fail(T('%s を読み込めなかったか、途中で止まりました。サイトを作り直してください (./play.sh --web)。', 'zorbland.wasm')),
  };
  const program = document.createElement('script');
  program.src = 'zorbland.js';
  program.onload = () => progress('zorbland.js', sizes.get('zorbland.js') || 0);
  program.onerror = () => fail(T(REBUILD, 'zorbland.js'));
  document.body.appendChild(program);
})();
