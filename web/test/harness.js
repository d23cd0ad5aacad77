// What the browser tests share: the site served on a free port, one
// headless chromium, a page per test in a fresh browser context, the
// script device's screens to compare with, and the page's own input (keys,
// mouse, touch, the soft keyboard) carried out from script lines.
//
// Environment: ORBEN_BINARY (the Linux program, for the script runs),
// ORBEN_SERVE (scripts/serve-web, which serves ORBEN_WEB_SITE),
// CHROMIUM (the browser; default: chromium on PATH).
'use strict';

const { before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const CLOCK = '2024-03-05T10:20:30';
const ROWS = 25;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  return null;
}

const chromium = findChromium();
const skipReason = !chromium ? 'no chromium on PATH' : !process.env.ORBEN_BINARY ? 'ORBEN_BINARY not set' : null;

let server = null;
let browser = null;
let profile = null;
// Where the site is served: shared.baseUrl once the tests run.
const shared = { baseUrl: null, browser: null };

// Serves the site on a free port; resolves to { url, process } (stop it with stopServer).
function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(path.resolve(process.env.ORBEN_SERVE), ['0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    child.stdout.on('data', chunk => {
      output += chunk;
      const line = output.match(/^(http:\/\/127\.0\.0\.1:\d+\/)\n/);
      if (line) resolve({ url: line[1], process: child });
    });
    child.on('exit', code => reject(new Error('serve-web ended with ' + code)));
  });
}

function stopServer(child) {
  child.removeAllListeners('exit');
  return new Promise(resolve => {
    child.on('exit', () => resolve());
    process.kill(child.pid, 'SIGTERM');
  });
}

before(async () => {
  if (skipReason) return;
  const puppeteer = require('puppeteer-core');
  server = await startServer();
  shared.baseUrl = server.url;
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orben-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  shared.browser = browser;
});

after(async () => {
  if (browser) await browser.close();
  if (server) await stopServer(server.process);
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

// ------------------------------------------------------------ script side

// Runs the script in a fresh directory; the screens it wrote, by name.
function scriptScreens(script, words) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orben-web-script-'));
  try {
    fs.writeFileSync(path.join(dir, 'events.txt'), script);
    // The check page's word comes first on the command line; the page takes it anywhere.
    const page = words.filter(word => word === 'check');
    const others = words.filter(word => word !== 'check');
    const run = spawnSync(path.resolve(process.env.ORBEN_BINARY),
                          [...page, '--script', 'events.txt', '--clock', CLOCK, ...others], { cwd: dir, encoding: 'utf8' });
    if (run.error) throw run.error;
    const screens = {};
    for (const name of screenNames(script)) {
      const file = path.join(dir, name);
      screens[name] = fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n').slice(0, ROWS) : null;
    }
    return screens;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function screenNames(script) {
  return script.split('\n').filter(line => line.startsWith('screen ')).map(line => line.slice(7));
}

// ------------------------------------------------------------ browser side

// The page's own browser context: a fresh IndexedDB, so no files from before.
// `options`: viewport (1280 x 800 by default), prepare(page) before it loads,
// url instead of the served site.
async function openPage(query, options = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(options.viewport ?? { width: 1280, height: 800 });
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  // A German browser, so the page speaks German unless its address or the
  // test's own preparation says otherwise.
  await page.evaluateOnNewDocument(() =>
    Object.defineProperty(navigator, 'language', { get: () => 'de-DE', configurable: true }));
  if (options.prepare) await options.prepare(page);
  await page.goto((options.url ?? shared.baseUrl) + query, { waitUntil: 'load' });
  return { page, context, errors };
}

// Runs body({ page, context, errors }) on a page that is closed afterwards.
async function withPage(query, options, body) {
  const opened = await openPage(query, options);
  try {
    return await body(opened);
  } finally {
    await opened.context.close();
  }
}

// Until the program waits for input with none pending, or has ended.
async function waitIdle(page) {
  await page.waitForFunction(() => document.getElementById('screen').dataset.idle === '1' ||
                                   document.getElementById('ended').classList.contains('shown'), { timeout: 10000 });
}

async function screenText(page) {
  return page.$$eval('#screen > div', rows => rows.map(row => row.textContent));
}

// The centre of a cell in page coordinates.
async function cellCentre(page, column, row) {
  return page.$eval('#screen', (screen, column, row) => {
    const box = screen.getBoundingClientRect();
    return { x: box.left + (column - 0.5) * (box.width / 80), y: box.top + (row - 0.5) * (box.height / 25) };
  }, column, row);
}

const EXTENDED_KEYS = { 71: 'Home', 72: 'ArrowUp', 73: 'PageUp', 75: 'ArrowLeft', 77: 'ArrowRight', 79: 'End',
                        80: 'ArrowDown', 81: 'PageDown', 82: 'Insert', 83: 'Delete' };
const CTRL_EXTENDED_KEYS = { 141: 'ArrowUp', 145: 'ArrowDown' };
const PLAIN_KEYS = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Escape' };

async function withControl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

// A key pressed as the browser gets it from a layout of its own: the
// character typed (`key`) on the key at that place (`code`), with
// modifiers (CDP: 1 Alt, 2 Ctrl, 4 Meta, 8 Shift).
async function pressOnLayout(page, key, code, modifiers) {
  const session = await page.createCDPSession();
  const virtualKey = key.toUpperCase().charCodeAt(0);
  await session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code, modifiers,
                                                 windowsVirtualKeyCode: virtualKey });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, modifiers, windowsVirtualKeyCode: virtualKey });
  await session.detach();
}

// A soft keyboard that composes: each text but the last is shown while
// composing, the last is committed.
async function compose(page, texts) {
  await page.$eval('#keyboard', button => button.click());
  const session = await page.createCDPSession();
  for (const text of texts.slice(0, -1))
    await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  await session.send('Input.insertText', { text: texts[texts.length - 1] });
  await session.detach();
}

// Paste as the browser hands it to the page.
async function paste(page, text) {
  await page.evaluate(text => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text.replace(/\\n/g, '\n'));
}

// Carries out the script's events as real input; captures the screens.
// Besides the script's own events: "wheel COL ROW up|down" turns the mouse
// wheel there, "soft TEXT" types on the soft keyboard, "bar esc|enter|backspace"
// presses a button of the touch bar, "compose A|AB|AB" composes on the soft
// keyboard (the last text committed), "paste TEXT" pastes (\n a line break),
// "german ctrl|alt LETTER" presses a letter key of a German keyboard with Ctrl or Alt.
async function browserScreens(page, script) {
  const screens = {};
  let buttons = 0;
  await waitIdle(page);
  for (const line of script.split('\n')) {
    const [verb, ...rest] = line.split(' ');
    if (verb === '') continue;
    if (verb === 'type') {
      for (const c of line.slice(5)) await page.keyboard.press(c);
    } else if (verb === 'enter' || verb === 'esc' || verb === 'backspace') {
      await page.keyboard.press({ enter: 'Enter', esc: 'Escape', backspace: 'Backspace' }[verb]);
    } else if (verb === 'ctrl') {
      await withControl(page, 'Key' + rest[0].toUpperCase());
    } else if (verb === 'ext' && rest[0] in CTRL_EXTENDED_KEYS) {
      await withControl(page, CTRL_EXTENDED_KEYS[rest[0]]);
    } else if (verb === 'ext') {
      await page.keyboard.press(EXTENDED_KEYS[rest[0]]);
    } else if (verb === 'wheel') {
      const { x, y } = await cellCentre(page, Number(rest[0]), Number(rest[1]));
      await page.mouse.move(x, y);
      await page.mouse.wheel({ deltaY: rest[2] === 'up' ? -100 : 100 });
    } else if (verb === 'soft') {
      await page.$eval('#keyboard', button => button.click());
      for (const c of line.slice(5)) await page.keyboard.sendCharacter(c);
    } else if (verb === 'compose') {
      await compose(page, line.slice(8).split('|'));
    } else if (verb === 'paste') {
      await paste(page, line.slice(6));
    } else if (verb === 'german') {
      // Y and Z change places on a German keyboard.
      const code = 'Key' + ({ y: 'Z', z: 'Y' }[rest[1]] ?? rest[1].toUpperCase());
      await pressOnLayout(page, rest[1], code, rest[0] === 'ctrl' ? 2 : 1);
    } else if (verb === 'bar') {
      await page.$eval(`#bar [data-key="${{ esc: 27, enter: 13, backspace: 8 }[rest[0]]}"]`, button => button.click());
    } else if (verb === 'key') {
      await page.keyboard.press(PLAIN_KEYS[rest[0]] ?? String.fromCharCode(Number(rest[0])));
    } else if (verb === 'mouse') {
      const [column, row, mask] = rest.map(Number);
      const { x, y } = await cellCentre(page, column, row);
      await page.mouse.move(x, y);
      if ((mask & 1) && !(buttons & 1)) await page.mouse.down();
      if (!(mask & 1) && (buttons & 1)) await page.mouse.up();
      buttons = mask;
    } else if (verb === 'screen') {
      await waitIdle(page);
      screens[rest.join(' ')] = await screenText(page);
      continue;
    } else {
      throw new Error('the browser test does not carry out "' + line + '"');
    }
    await waitIdle(page);
  }
  return screens;
}

// The header clock runs in real time in the page: its time of day is masked.
function masked(rows) {
  return rows && rows.map(row => row.replace(/\d\d:\d\d:\d\d/g, '##:##:##'));
}

// `browser`: the same in the page's own input, where it has other means;
// `query`: the address's words, where they are written otherwise than `words`.
async function expectSameScreens(script, words = [], browser = script, query = words.join('&'), options = {}) {
  const expected = scriptScreens(script, words);
  await withPage('?' + ['clock=' + CLOCK, query].filter(part => part !== '').join('&'), options,
                 async ({ page, errors }) => {
    const shown = await browserScreens(page, browser);
    for (const name of screenNames(script)) {
      assert.ok(expected[name], 'the script run wrote no screen ' + name);
      assert.deepEqual(masked(shown[name]), masked(expected[name]), 'screen ' + name);
    }
    assert.deepEqual(errors, []);
  });
}

module.exports = {
  CLOCK, ROWS, skipReason, shared, startServer, stopServer, openPage, withPage, waitIdle, screenText, cellCentre,
  browserScreens, scriptScreens, expectSameScreens, masked, pressOnLayout,
};

