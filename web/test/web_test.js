// The browser build in headless chromium: the same events as a script of
// `orben --script` must give the same screens, typed as real keys and
// clicked with the real mouse, read back from the page's DOM.
//
// Environment: ORBEN_BINARY (the Linux program, for the script runs),
// ORBEN_SERVE (scripts/serve-web, which serves ORBEN_WEB_SITE),
// CHROMIUM (the browser; default: chromium on PATH).
'use strict';

const { test, before, after } = require('node:test');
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
let baseUrl = null;
let browser = null;
let profile = null;

// Serves the site on a free port; the server's PID is kept to stop it.
function startServer() {
  return new Promise((resolve, reject) => {
    server = spawn(path.resolve(process.env.ORBEN_SERVE), ['0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    server.stdout.on('data', chunk => {
      output += chunk;
      const line = output.match(/^(http:\/\/127\.0\.0\.1:\d+\/)\n/);
      if (line) resolve(line[1]);
    });
    server.on('exit', code => reject(new Error('serve-web ended with ' + code)));
  });
}

before(async () => {
  if (skipReason) return;
  const puppeteer = require('puppeteer-core');
  baseUrl = await startServer();
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orben-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
});

after(async () => {
  if (browser) await browser.close();
  if (server) {
    server.removeAllListeners('exit');
    process.kill(server.pid, 'SIGTERM');
  }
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
async function openPage(query, context) {
  const owner = context ?? (await browser.createBrowserContext());
  const page = await owner.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  await page.goto(baseUrl + query, { waitUntil: 'load' });
  return { page, context: owner, errors };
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

// Carries out the script's events as real input; captures the screens.
// Besides the script's own events: "wheel COL ROW up|down" turns the mouse
// wheel there, "soft TEXT" types on the soft keyboard, "bar esc|enter|backspace"
// presses a button of the touch bar.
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

// `browser`: the same in the page's own input, where it has other means.
async function expectSameScreens(script, words = [], browser = script) {
  const expected = scriptScreens(script, words);
  const query = '?' + ['clock=' + CLOCK, ...words].join('&');
  const { page, context, errors } = await openPage(query);
  try {
    const shown = await browserScreens(page, browser);
    for (const name of screenNames(script)) {
      assert.ok(expected[name], 'the script run wrote no screen ' + name);
      assert.deepEqual(masked(shown[name]), masked(expected[name]), 'screen ' + name);
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
}

// ------------------------------------------------------------ the cases

const enters = count => 'enter\n'.repeat(count);

const SCENARIOS = [
  { name: 'the main menu, and the exit screen', script: 'screen menu\nesc\nscreen exit\n' },
  // Every calculation with its defaults, to its result and on to its bars.
  ...[['n', 4], ['u', 3], ['r', 2], ['a', 2], ['k', 2], ['m', 4]].map(([hotkey, prompts]) => ({
    name: 'calculation ' + hotkey + ' with its defaults',
    script: 'type ' + hotkey + '\nscreen first\n' + enters(prompts) + 'screen result\ntype l\nscreen next\n',
  })),
  { name: 'Esc in a first and in a later prompt returns to the menu',
    script: 'type n\nesc\nscreen menu\ntype m\nenter\ntype 12\nesc\nscreen again\n' },
  { name: 'editing keys in a prompt: Backspace, Ctrl+S, Ctrl+Y',
    script: 'type r\ntype 1234\nbackspace\nctrl s\ntype 9\nscreen edited\nctrl y\nscreen emptied\ntype 77\nenter\nscreen next\n' },
  { name: 'the arrow keys move through the menu', script: 'ext 77\next 80\nscreen moved\nenter\nscreen chosen\n' },
  { name: 'a mouse press on a menu button chooses it',
    script: 'mouse 40 8 1\nmouse 40 8 0\nscreen chosen\n' },
  { name: 'the colour dialog first (cfg)', words: ['cfg'], script: 'screen dialog\ntype g\nscreen menu\n' },
  { name: 'the LCD colours and no mouse (lcd, x)', words: ['lcd', 'x'], script: 'screen menu\ntype r\nscreen page\n' },
  { name: 'the check page: a core, its four prompts, the result', words: ['check'],
    script: 'screen list\next 80\ntype ft\nscreen found\nenter\nscreen prompt\n' + enters(4) + 'screen result\n' },
  { name: 'the check page with the LCD colours (check&lcd), a core chosen with the mouse', words: ['check', 'lcd'],
    script: 'screen list\nmouse 20 8 1\nmouse 20 8 0\nscreen chosen\nesc\nscreen back\n' },
  { name: 'the mouse wheel scrolls the check list as Ctrl+Down does', words: ['check'],
    script: 'mouse 30 10 0\next 145\nscreen wheel\next 145\next 141\next 145\nscreen keys\n',
    browser: 'mouse 30 10 0\nwheel 30 10 down\nscreen wheel\next 145\next 141\next 145\nscreen keys\n' },
  { name: 'the touch bar and the soft keyboard',
    script: 'type r\ntype 12\nbackspace\nscreen typed\nenter\nscreen next\nesc\nscreen menu\n',
    browser: 'soft r12\nbar backspace\nscreen typed\nbar enter\nscreen next\nbar esc\nscreen menu\n' },
];

for (const scenario of SCENARIOS) {
  test(scenario.name, { skip: skipReason ?? false },
       () => expectSameScreens(scenario.script, scenario.words, scenario.browser));
}

// The look of the cell at column, row: its span's classes.
async function cellLook(page, column, row) {
  return page.$eval(`#screen > div:nth-child(${row})`, (line, column) => {
    let start = 0;
    for (const span of line.children) {
      start += span.textContent.length;
      if (start >= column) return span.className;
    }
    return null;
  }, column);
}

test('a colour chosen in the colour dialog is still there after a reload', { skip: skipReason ?? false }, async () => {
  const { page, context } = await openPage('?cfg');
  try {
    await waitIdle(page);
    await page.keyboard.press('g');  // green background
    await page.waitForFunction(() => /Torvalin ORBEN/.test(document.getElementById('screen').textContent));
    await waitIdle(page);
    await page.waitForFunction(() => window.orbenFilesSaved());
    await page.goto(baseUrl, { waitUntil: 'load' });
    await page.waitForFunction(() => /Torvalin ORBEN/.test(document.getElementById('screen').textContent));
    await waitIdle(page);
    assert.match(await cellLook(page, 40, 12), /\bb2\b/);
  } finally {
    await context.close();
  }
});

test('the end of the program is shown, with a restart', { skip: skipReason ?? false }, async () => {
  const { page, context } = await openPage('');
  try {
    await waitIdle(page);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#ended.shown');
    await page.click('#restart');
    await page.waitForFunction(() => /Torvalin ORBEN/.test(document.getElementById('screen').textContent));
    assert.equal(await page.$eval('#ended', ended => ended.classList.contains('shown')), false);
  } finally {
    await context.close();
  }
});
