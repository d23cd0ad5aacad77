// The page as its users meet it, in headless chromium: it sleeps while it
// waits, leaves the browser its shortcuts, fits a phone, draws its frames
// whatever the font, tells a tap from a swipe, says what went wrong at
// start-up, gives its text to screen readers and the clipboard, and starts
// again without a network.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const zlib = require('node:zlib');
const { CLOCK, skipReason, shared, startServer, stopServer, openPage, withPage, waitIdle, screenText, cellCentre,
        scriptScreens, masked } = require('./harness.js');
const { countTimers } = require('./timer_count.js');

const skip = skipReason ?? false;
const PHONES = [
  { name: '360 px wide', viewport: { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: '390 px wide', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
];
const clocked = query => '?' + ['clock=' + CLOCK, query].filter(part => part !== '').join('&');
const pause = milliseconds => new Promise(resolve => setTimeout(resolve, milliseconds));

async function waitForText(page, pattern) {
  await page.waitForFunction(source => new RegExp(source).test(document.getElementById('screen').textContent),
                             { timeout: 15000 }, pattern.source);
  await waitIdle(page);
}

// ------------------------------------------------------------ sleeping

const WAITING_SCREENS = [
  { name: 'the main menu', query: '', keys: [] },
  { name: 'a result page', query: '', keys: ['r', 'Enter', 'Enter'] },
  { name: 'the check list', query: 'check', keys: [] },
  { name: 'the colour dialog', query: 'cfg', keys: [] },
];

for (const screen of WAITING_SCREENS) {
  test('a page waiting on ' + screen.name + ' does not wake', { skip }, () =>
    withPage(clocked(screen.query), { prepare: page => page.evaluateOnNewDocument(countTimers) },
             async ({ page }) => {
      await waitForText(page, /Torvalin ORBEN|Farb|Kern/);
      for (const key of screen.keys) {
        await page.keyboard.press(key);
        await waitIdle(page);
      }
      await pause(300);
      const before = await page.evaluate(() => window.orbenTimerFires);
      await pause(2000);
      const woken = (await page.evaluate(() => window.orbenTimerFires)) - before;
      assert.ok(woken <= 1, `${woken} timer callbacks in 2 s of waiting`);
    }));
}

// ------------------------------------------------------------ language

// The address's lang=, else the browser's language; the command word EN
// as everywhere. The harness's browser is a German one.
const LANGUAGES = [
  { name: 'lang=en', query: 'lang=en', locale: null, english: true },
  { name: 'an English browser', query: '', locale: 'en-GB', english: true },
  { name: 'lang=de in an English browser', query: 'lang=de', locale: 'en-GB', english: false },
  { name: 'the command word en', query: 'en', locale: null, english: true },
  { name: 'a German browser', query: '', locale: null, english: false },
];

for (const c of LANGUAGES) {
  const prepare = c.locale === null ? undefined : page => page.evaluateOnNewDocument(locale => {
    Object.defineProperty(navigator, 'language', { get: () => locale });
  }, c.locale);
  test('the language from ' + c.name, { skip }, () =>
    withPage(clocked(c.query), { prepare }, async ({ page }) => {
      await waitForText(page, /Torvalin ORBEN/);
      assert.equal(/UNUN for/.test(await screenText(page)), c.english, await screenText(page));
    }));
}

// ------------------------------------------------------------ keys

// Each press as the browser hands it to the page; what ORBEN got of it and
// whether the browser's own action was kept from it.
const SHORTCUTS = [
  // [what, the event's key, code, modifiers, taken from the browser, what ORBEN gets]
  ['Ctrl+R reloads', 'r', 'KeyR', { ctrlKey: true }, false, []],
  ['Ctrl+L goes to the address', 'l', 'KeyL', { ctrlKey: true }, false, []],
  ['Ctrl+F finds', 'f', 'KeyF', { ctrlKey: true }, false, []],
  ['Ctrl+P prints', 'p', 'KeyP', { ctrlKey: true }, false, []],
  ['Ctrl+0 zooms', '0', 'Digit0', { ctrlKey: true }, false, []],
  ['Ctrl+- zooms', '-', 'Minus', { ctrlKey: true }, false, []],
  ['Ctrl++ zooms', '+', 'Equal', { ctrlKey: true, shiftKey: true }, false, []],
  ['Alt+Left goes back', 'ArrowLeft', 'ArrowLeft', { altKey: true }, false, []],
  ['Cmd+R reloads on a Mac', 'r', 'KeyR', { metaKey: true }, false, []],
  ['F5 reloads', 'F5', 'F5', {}, false, []],
  ['F12 opens the tools', 'F12', 'F12', {}, false, []],
  ['Ctrl+Z undoes (German keyboard, the key at Y)', 'z', 'KeyY', { ctrlKey: true }, false, []],
  ['a letter', 'r', 'KeyR', {}, true, [['char', 'r']]],
  ['an umlaut (German keyboard)', 'ü', 'BracketLeft', {}, true, [['char', 'ü']]],
  ['AltGr+Q is @ (German keyboard)', '@', 'KeyQ', { ctrlKey: true, altKey: true, modifierAltGraph: true }, true,
   [['char', '@']]],
  ['Ctrl+S', 's', 'KeyS', { ctrlKey: true }, true, [['key', 19]]],
  ['Ctrl+Y (US keyboard)', 'y', 'KeyY', { ctrlKey: true }, true, [['key', 25]]],
  ['Ctrl+Y (German keyboard, the key at Z)', 'y', 'KeyZ', { ctrlKey: true }, true, [['key', 25]]],
  ['Ctrl+Y (Russian keyboard: the key\'s place)', 'н', 'KeyY', { ctrlKey: true }, true, [['key', 25]]],
  ['Ctrl+Down scrolls a list', 'ArrowDown', 'ArrowDown', { ctrlKey: true }, true, [['key', 0], ['key', 145]]],
  ['Esc', 'Escape', 'Escape', {}, true, [['key', 27]]],
  ['Alt+Y (US keyboard)', 'y', 'KeyY', { altKey: true }, false, [['alt', 'y']]],
  ['Alt+Y (German keyboard, the key at Z)', 'y', 'KeyZ', { altKey: true }, false, [['alt', 'y']]],
  ['Alt+Z (German keyboard, the key at Y)', 'z', 'KeyY', { altKey: true }, false, [['alt', 'z']]],
  ['Alt+1', '1', 'Digit1', { altKey: true }, false, [['alt', '1']]],
  ['Option+Y on a Mac composes ¥: the key\'s place', '¥', 'KeyY', { altKey: true }, false, [['alt', 'y']]],
];

test('only the keys ORBEN acts on are kept from the browser; Ctrl and Alt follow the character typed', { skip },
     () => withPage(clocked(''), {}, async ({ page }) => {
       await waitIdle(page);
       // What the page hands ORBEN is recorded instead of sent.
       await page.evaluate(() => {
         window.handedOn = [];
         Module._orben_key = code => handedOn.push(['key', code]);
         Module._orben_char = code => handedOn.push(['char', String.fromCodePoint(code)]);
         Module._orben_alt = code => handedOn.push(['alt', String.fromCodePoint(code)]);
       });
       for (const [what, key, code, modifiers, taken, handed] of SHORTCUTS) {
         const result = await page.evaluate((key, code, modifiers) => {
           handedOn = [];
           const event = new KeyboardEvent('keydown', { key, code, ...modifiers, bubbles: true, cancelable: true });
           document.body.dispatchEvent(event);
           return { taken: event.defaultPrevented, handed: handedOn };
         }, key, code, modifiers);
         assert.deepEqual(result, { taken, handed }, what);
       }
     }));

test('Ctrl with the mouse wheel zooms the page and scrolls nothing', { skip }, () =>
  withPage(clocked('check'), {}, async ({ page }) => {
    await waitIdle(page);
    const result = await page.evaluate(() => {
      const handed = [];
      Module._orben_key = code => handed.push(code);
      const box = document.getElementById('screen').getBoundingClientRect();
      const wheel = new WheelEvent('wheel', { deltaY: 100, ctrlKey: true, clientX: box.left + 50, clientY: box.top + 50,
                                              bubbles: true, cancelable: true });
      document.getElementById('screen').dispatchEvent(wheel);
      return { taken: wheel.defaultPrevented, handed };
    });
    assert.deepEqual(result, { taken: false, handed: [] });
  }));

// ------------------------------------------------------------ size and fonts

for (const phone of PHONES) {
  test('at ' + phone.name + ' every column is on the screen', { skip }, () =>
    withPage(clocked(''), { viewport: phone.viewport }, async ({ page }) => {
      await waitIdle(page);
      const box = await page.evaluate(() => {
        const cells = document.querySelectorAll('#screen > div:first-child > span');
        const first = cells[0].getBoundingClientRect();
        const last = cells[cells.length - 1].getBoundingClientRect();
        return { left: first.left, right: last.right, width: window.innerWidth, scrollX: window.scrollX,
                 stageScroll: document.getElementById('stage').scrollLeft, cells: cells.length };
      });
      assert.equal(box.cells, 80);
      assert.ok(box.left >= 0 && box.right <= box.width, JSON.stringify(box));
      assert.equal(box.scrollX + box.stageScroll, 0);
    }));
}

// The centre of every character of every row, in page coordinates.
async function characterCentres(page) {
  return page.evaluate(() => [...document.querySelectorAll('#screen > div')].map(row => {
    const centres = [];
    const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (let i = 0; i < node.length; ++i) {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const box = range.getBoundingClientRect();
        // A blank shows no glyph to place.
        centres.push(node.data[i].trim() === '' ? null
                                                : { x: box.left + box.width / 2, top: box.top, bottom: box.bottom });
      }
    }
    const rowBox = row.getBoundingClientRect();
    return { centres, top: rowBox.top, bottom: rowBox.bottom };
  }));
}

async function forceFont(page, family) {
  await page.addStyleTag({ content: `#screen { font-family: ${family} !important; }` });
  // As when a font arrives late: the page fits the screen to it again.
  await page.evaluate(async () => {
    await document.fonts.ready;
    window.dispatchEvent(new Event('resize'));
  });
}

for (const family of ['serif', 'sans-serif', 'monospace', 'cursive']) {
  test('with the font ' + family + ' the columns line up from row to row', { skip }, () =>
    withPage(clocked(''), {}, async ({ page }) => {
      await waitForText(page, /Torvalin ORBEN/);
      await forceFont(page, family);
      const box = await page.$eval('#screen', screen => screen.getBoundingClientRect().toJSON());
      const cell = box.width / 80;
      for (const [row, { centres }] of (await characterCentres(page)).entries()) {
        assert.equal(centres.length, 80, 'row ' + (row + 1));
        centres.forEach((centre, column) =>
          centre === null || assert.ok(Math.abs(centre.x - (box.left + (column + 0.5) * cell)) < 1,
                    `row ${row + 1}, column ${column + 1}: ${centre.x} against ${box.left + (column + 0.5) * cell}`));
      }
    }));
}

for (const family of ['default', 'serif']) {
  test('at the smallest size no character reaches beyond its row (umlauts, descenders), font ' + family, { skip }, () =>
  withPage(clocked(''), { viewport: PHONES[0].viewport }, async ({ page }) => {
    await waitForText(page, /Torvalin ORBEN/);
    if (family !== 'default') await forceFont(page, family);
    for (const [row, line] of (await characterCentres(page)).entries()) {
      for (const [column, centre] of line.centres.entries()) {
        if (centre === null) continue;
        const { top, bottom } = centre;
        assert.ok(top >= line.top - 0.01 && bottom <= line.bottom + 0.01,
                  `row ${row + 1}, column ${column + 1}: ${top}..${bottom} in ${line.top}..${line.bottom}`);
      }
    }
  }));
}

// A PNG as Chromium writes a screenshot: 8 bits, RGB or RGBA, not interlaced.
function decodePng(buffer) {
  const width = buffer.readUInt32BE(16);
  const height = buffer.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[buffer[25]];
  const chunks = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    if (buffer.toString('ascii', at + 4, at + 8) === 'IDAT') chunks.push(buffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        return a <= b && a <= c ? left : b <= c ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
      pixels[y * stride + x] = (value + predicted) & 255;
    }
  }
  return { width, height, at: (x, y) => pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3) };
}

test('the frame lines join from row to row and cell to cell at the smallest size, whatever the font', { skip }, () =>
  withPage(clocked(''), { viewport: PHONES[0].viewport }, async ({ page }) => {
    await waitForText(page, /Torvalin ORBEN/);
    await forceFont(page, 'serif');
    const box = await page.$eval('#screen', screen => screen.getBoundingClientRect().toJSON());
    const ratio = PHONES[0].viewport.deviceScaleFactor;
    const image = decodePng(await page.screenshot({ clip: box, captureBeyondViewport: false }));
    const cellWidth = image.width / 80;
    const cellHeight = image.height / 25;
    const white = ([r, g, b]) => r > 200 && g > 200 && b > 200;
    // The page frame's left side (column 1, rows 2 to 24): a white pixel
    // in every line of pixels; its top (row 1, columns 7 to 79) likewise.
    for (let y = Math.round(cellHeight * 1.5); y < Math.round(cellHeight * 23.5); ++y) {
      let lit = false;
      for (let x = 0; x < Math.round(cellWidth); ++x) lit ||= white(image.at(x, y));
      assert.ok(lit, `the frame's left side breaks at pixel line ${y} (${ratio} pixels a CSS pixel)`);
    }
    for (let x = Math.round(cellWidth * 6.5); x < Math.round(cellWidth * 78.5); ++x) {
      let lit = false;
      for (let y = 0; y < Math.round(cellHeight); ++y) lit ||= white(image.at(x, y));
      assert.ok(lit, `the frame's top breaks at pixel column ${x}`);
    }
  }));

// ------------------------------------------------------------ touch

// Taps and swipes on a phone, against what the script device shows after
// the same as presses (or nothing).
const GESTURES = [
  { name: 'a tap on a menu button chooses it', moves: [[0, 0]], at: [40, 8], script: 'type r\n' },
  { name: 'a swipe across a menu button chooses nothing', moves: [[40, 0], [80, 0], [150, 0]], at: [40, 8],
    script: '' },
  { name: 'a swipe down from a menu button chooses nothing', moves: [[0, 40], [0, 120]], at: [40, 8], script: '' },
  { name: 'a tap on the top frame line away from the close marker ends nothing', moves: [[0, 0]], at: [40, 1],
    script: '' },
  { name: 'a tap on the close marker [■] is Esc', moves: [[0, 0]], at: [4, 1], script: 'esc\n' },
];

for (const gesture of GESTURES) {
  test(gesture.name, { skip }, () =>
    withPage(clocked(''), { viewport: PHONES[1].viewport }, async ({ page }) => {
      await waitForText(page, /Torvalin ORBEN/);
      const { x, y } = await cellCentre(page, ...gesture.at);
      await page.touchscreen.touchStart(x, y);
      for (const [dx, dy] of gesture.moves) {
        await pause(30);
        await page.touchscreen.touchMove(x + dx, y + dy);
      }
      await page.touchscreen.touchEnd();
      await pause(300);
      await waitIdle(page);
      const expected = scriptScreens(gesture.script + 'screen after\n', []).after;
      assert.deepEqual(masked(await screenText(page)), masked(expected));
    }));
}

// ------------------------------------------------------------ start-up

async function problemShown(page) {
  await page.waitForSelector('#problem:not([hidden])', { timeout: 15000 });
  return page.$eval('#problem', problem => problem.textContent.replace(/\s+/g, ' '));
}

// The site as served, but without one of its files.
const without = name => async page => {
  await page.setRequestInterception(true);
  page.on('request', request => {
    if (new URL(request.url()).pathname.endsWith('/' + name)) request.respond({ status: 404, body: 'not found' });
    else request.continue();
  });
};

const START_FAULTS = [
  { name: 'orben.wasm missing', options: { prepare: without('orben.wasm') }, says: /orben\.wasm.*HTTP 404.*neu/ },
  { name: 'orben.js missing', options: { prepare: without('orben.js') }, says: /orben\.js.*neu/ },
  { name: 'the page opened as a file',
    options: { url: 'file://' + path.resolve(process.env.ORBEN_WEB_SITE ?? '.', 'index.html') },
    says: /über http.*scripts\/serve-web/ },
];

for (const fault of START_FAULTS) {
  test('start-up fails, and the page says why and what to do: ' + fault.name, { skip }, () =>
    withPage('', fault.options, async ({ page }) => {
      assert.match(await problemShown(page), fault.says);
    }));
}

test('on a slow network the page shows that it is loading, and how far', { skip }, () =>
  withPage('', {
    prepare: async page => {
      // Every text the loading line shows, as it shows it.
      await page.evaluateOnNewDocument(() => {
        window.statusTexts = [];
        document.addEventListener('DOMContentLoaded', () => {
          const status = document.getElementById('status');
          const note = () => { if (!status.hidden) statusTexts.push(status.textContent); };
          note();
          new MutationObserver(note).observe(status, { childList: true, characterData: true, subtree: true,
                                                       attributes: true });
        });
      });
      await page.emulateNetworkConditions({ download: 120 * 1024, upload: 120 * 1024, latency: 200 });
    },
  }, async ({ page }) => {
    await waitForText(page, /Torvalin ORBEN/);
    const texts = await page.evaluate(() => window.statusTexts);
    assert.ok(texts.some(text => /ORBEN wird geladen/.test(text)), JSON.stringify(texts));
    assert.ok(texts.some(text => /geladen … \d+ von \d+ KB/.test(text)), JSON.stringify(texts));
    assert.equal(await page.$eval('#status', status => status.hidden), true);
  }));

const WITHOUT_STORE = [
  { name: 'no IndexedDB at all', prepare: () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); } },
  { name: 'IndexedDB refused', prepare: () => {
    IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
  } },
];

for (const store of WITHOUT_STORE) {
  test('with ' + store.name + ' the program runs on its built-in values and says they are not kept', { skip }, () =>
    withPage(clocked('cfg'), { prepare: page => page.evaluateOnNewDocument(store.prepare) },
             async ({ page, errors }) => {
      await waitIdle(page);
      await page.keyboard.press('g');
      await waitForText(page, /Torvalin ORBEN/);
      const notice = await page.$eval('#notice', notice => (notice.hidden ? '' : notice.textContent));
      assert.match(notice, /eingebauten Werten.*nur, bis die Seite geschlossen wird/);
      assert.deepEqual(errors, []);
    }));
}

// ------------------------------------------------------------ screen readers and copying

// Every name and text in the page's accessibility tree, as assistive technology gets them.
async function accessibleText(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter(node => !node.ignored).map(node => node.name?.value ?? '').join('\n');
}

async function liveRegion(page) {
  return page.$eval('#live', live => ({ text: live.textContent, live: live.getAttribute('aria-live') }));
}

test('a screen reader hears the page, the focused field and the buttons', { skip }, () =>
  withPage(clocked(''), {}, async ({ page }) => {
    await waitForText(page, /Torvalin ORBEN/);
    const steps = [
      { keys: [], says: ['Torvalin ORBEN, Version 1.0', 'Schaltfläche Ringkern Windung (Taste R)',
                         'Schaltfläche Magnetisch UNUN (Taste M)'] },
      { keys: ['r'], says: ['Berechnung der Windungszahl bei Ringkernen', 'AL-Wert des Ringkerns (Amidon Tabelle)',
                            'Eingabefeld Eingabe AL-Wert in nH/N^2: 2150'] },
      { keys: ['1', '2'], says: ['Eingabefeld Eingabe AL-Wert in nH/N^2: 12'] },
      { keys: ['Enter', 'Enter'], says: ['Die Windungszahl beträgt', 'Schaltfläche Ende (Taste E)'] },
    ];
    for (const step of steps) {
      for (const key of step.keys) await page.keyboard.press(key);
      await waitIdle(page);
      const live = await liveRegion(page);
      const tree = await accessibleText(page);
      assert.equal(live.live, 'polite');
      for (const phrase of step.says) {
        assert.ok(live.text.includes(phrase), `the live region lacks "${phrase}": ${live.text}`);
        assert.ok(tree.includes(phrase), `the accessibility tree lacks "${phrase}"`);
      }
    }
  }));

test('a result page is copied as text, by the browser\'s copy and by the bar\'s button', { skip }, () => {
  const expected = scriptScreens('type r\nenter\nenter\nscreen result\n', []).result
    .map(row => row.replace(/\s+$/, '')).join('\n') + '\n';
  return withPage(clocked(''), { viewport: PHONES[1].viewport }, async ({ page, context }) => {
    await context.overridePermissions(shared.baseUrl.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write',
                                                                          'clipboard-sanitized-write']);
    await waitForText(page, /Torvalin ORBEN/);
    for (const key of ['r', 'Enter', 'Enter']) await page.keyboard.press(key);
    await waitForText(page, /Die Windungszahl/);
    const copied = await page.evaluate(() => {
      const data = new DataTransfer();
      document.body.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true, cancelable: true }));
      return data.getData('text/plain');
    });
    assert.equal(masked([copied])[0], masked([expected])[0]);
    await page.tap('#copy');
    const clipboard = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(masked([clipboard])[0], masked([expected])[0]);
  });
});

// ------------------------------------------------------------ the address, offline, installable

// The look of every cell of the frame's top row and of the middle of the screen.
async function looks(page) {
  return page.$$eval('#screen > div:nth-child(1) > span, #screen > div:nth-child(12) > span',
                     cells => cells.map(cell => cell.className));
}

const WORD_VALUES = [['lcd=1', 'lcd'], ['lcd=ja', 'lcd'], ['lcd=true', 'lcd'], ['lcd=0', ''], ['lcd=nein', '']];

test('the address\'s words take a value: =1 (true, ja) switches a word on, =0 (false, nein) off', { skip },
     async () => {
  for (const [written, meant] of WORD_VALUES) {
    const [shown, expected] = await Promise.all([written, meant].map(query => withPage(clocked(query), {},
      async ({ page }) => {
        await waitForText(page, /Torvalin ORBEN/);
        return looks(page);
      })));
    assert.deepEqual(shown, expected, written);
  }
});

async function serviceWorkerReady(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (;;) {
      for (const name of await caches.keys())
        if (await (await caches.open(name)).match('orben.wasm')) return;
      await new Promise(resolve => setTimeout(resolve, 100));
    }
  });
}

test('the page can be installed as an app', { skip }, () =>
  withPage(clocked(''), {}, async ({ page }) => {
    await waitForText(page, /Torvalin ORBEN/);
    await serviceWorkerReady(page);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    await session.detach();
    // The tests' browser contexts are private windows, where nothing installs.
    assert.deepEqual(installabilityErrors.filter(error => error.errorId !== 'in-incognito'), []);
  }));

test('once loaded, the page starts again without a network', { skip }, async () => {
  const own = await startServer();
  let stopped = false;
  try {
    const { page, context } = await openPage(clocked(''), { url: own.url });
    try {
      await waitForText(page, /Torvalin ORBEN/);
      await serviceWorkerReady(page);
      await stopServer(own.process);
      stopped = true;
      await page.goto(own.url + clocked('lcd=1'), { waitUntil: 'load' });
      await waitForText(page, /Torvalin ORBEN/);
    } finally {
      await context.close();
    }
  } finally {
    if (!stopped) await stopServer(own.process);
  }
});
