// The browser build in headless chromium: the same events as a script of
// `orben --script` must give the same screens, typed as real keys and
// clicked with the real mouse, read back from the page's DOM.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { skipReason, shared, openPage, waitIdle, expectSameScreens } = require('./harness.js');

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
  { name: 'the check page: a core, its prompts and the mode list, the result', words: ['check'],
    script: 'screen list\next 80\ntype ft\nscreen found\nenter\nscreen prompt\n' + enters(5) + 'screen result\n' },
  { name: 'the check page with the LCD colours (check&lcd), a core chosen with the mouse', words: ['check', 'lcd'],
    script: 'screen list\nmouse 20 8 1\nmouse 20 8 0\nscreen chosen\nesc\nscreen back\n' },
  { name: 'the mouse wheel scrolls the check list as Ctrl+Down does', words: ['check'],
    script: 'mouse 30 10 0\next 145\nscreen wheel\next 145\next 141\next 145\nscreen keys\n',
    browser: 'mouse 30 10 0\nwheel 30 10 down\nscreen wheel\next 145\next 141\next 145\nscreen keys\n' },
  { name: 'the touch bar and the soft keyboard',
    script: 'type r\ntype 12\nbackspace\nscreen typed\nenter\nscreen next\nesc\nscreen menu\n',
    browser: 'soft r12\nbar backspace\nscreen typed\nbar enter\nscreen next\nbar esc\nscreen menu\n' },
  // A German keyboard has Y and Z the other way round: Ctrl+Y is the letter typed.
  { name: 'Ctrl+Y and Ctrl+S typed on a German keyboard',
    script: 'type r\ntype 1234\nctrl s\nscreen edited\nctrl y\nscreen emptied\ntype 5\nenter\nscreen next\n',
    browser: 'type r\ntype 1234\ngerman ctrl s\nscreen edited\ngerman ctrl y\nscreen emptied\ntype 5\nenter\n' +
             'screen next\n' },
  // A soft keyboard that composes shows the growing word and commits it once.
  { name: 'a composed number goes into the prompt once, when committed',
    script: 'type r\ntype 45\nscreen typed\nenter\nscreen next\n',
    browser: 'soft r\ncompose 4|45|45\nscreen typed\nbar enter\nscreen next\n' },
  { name: 'a composition corrected before its commit, then a soft Backspace',
    script: 'type r\ntype 17\nbackspace\ntype 3\nscreen typed\n',
    browser: 'soft r\ncompose 1|18|1|17|17\nbar backspace\ncompose 3|3\nscreen typed\n' },
  { name: 'paste goes into a prompt, up to the first line break',
    script: 'type r\ntype 12,5\nscreen pasted\nbackspace\nbackspace\nbackspace\nbackspace\ntype 7\nscreen again\n',
    browser: 'type r\npaste 12,5\nscreen pasted\nbackspace\nbackspace\nbackspace\nbackspace\npaste 7\\n8\n' +
             'screen again\n' },
  // The address's words with a value: "=1" (or true, ja) switches a word on, "=0" off.
  { name: 'words with values (check=1&lcd=true&x=0)', words: ['check', 'lcd'], query: 'check=1&lcd=true&x=0',
    script: 'screen list\nmouse 20 8 1\nmouse 20 8 0\nscreen chosen\n' },
  { name: 'a malformed %-escape in the address starts the program all the same', words: ['lcd'],
    query: '%E4&lcd', script: 'screen menu\n' },
];

for (const scenario of SCENARIOS) {
  test(scenario.name, { skip: skipReason ?? false },
       () => expectSameScreens(scenario.script, scenario.words, scenario.browser, scenario.query));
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
    await page.goto(shared.baseUrl, { waitUntil: 'load' });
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
