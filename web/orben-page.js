// The page around ORBEN's WebAssembly build: draws the 80 x 25 cells the
// program hands out, turns keys, clicks and the touch bar into PC keys and
// mouse changes, and keeps the program's files in the browser (IndexedDB).
(() => {
'use strict';

const COLUMNS = 80;
const ROWS = 25;
const DATA = '/data';

// The cursor block as extended keys: the scan code plain, with Ctrl, with Alt.
const CURSOR = {
  Home: [71, 119, 151], ArrowUp: [72, 141, 152], PageUp: [73, 132, 153], ArrowLeft: [75, 115, 155],
  ArrowRight: [77, 116, 157], End: [79, 117, 159], ArrowDown: [80, 145, 160], PageDown: [81, 118, 161],
  Insert: [82, 146, 162], Delete: [83, 147, 163],
};
// F5, F11 and F12 stay with the browser: reload, full screen, its tools.
const FUNCTION_KEYS = { F1: 59, F2: 60, F3: 61, F4: 62, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68 };
// A turn of the mouse wheel scrolls a list as Ctrl+Up and Ctrl+Down do.
const SCROLL_UP = CURSOR.ArrowUp[1];
const SCROLL_DOWN = CURSOR.ArrowDown[1];
const PLAIN = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };
// Alt with a letter: the letter's scan code as an extended key.
const ALT_LETTERS = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
                     45, 44, 21];

// The program's words from the address: "?check&lcd" gives check, lcd;
// "check" anywhere opens the check page, so it goes first.
// "clock=YYYY-MM-DDTHH:MM:SS" starts the header clock at a fixed moment.
function programArguments(search) {
  let words = [];
  let clock = null;
  for (const part of search.replace(/^\?/, '').split('&')) {
    if (part === '') continue;
    const [name, value] = part.split('=').map(decodeURIComponent);
    if (value === undefined) words.push(name);
    else if (name === 'clock') clock = value;
  }
  const check = words.filter(word => word.toLowerCase() === 'check');
  words = [...check.slice(0, 1), ...words.filter(word => word.toLowerCase() !== 'check')];
  return clock ? ['--clock', clock, ...words] : words;
}

const screen = document.getElementById('screen');
const rows = [];
for (let row = 0; row < ROWS; ++row) rows.push(screen.appendChild(document.createElement('div')));

const shownRows = new Array(ROWS).fill('');
let frames = 0;

function escapeHtml(text) {
  return text.replace(/[&<>]/g, c => (c === '&' ? '&amp;' : c === '<' ? '&lt;' : '&gt;'));
}

// One row as runs of cells with the same look.
function rowHtml(cells, row, cursorColumn, bright) {
  let html = '';
  let runClass = null;
  let runText = '';
  for (let column = 0; column < COLUMNS; ++column) {
    const at = (row * COLUMNS + column) * 2;
    const attribute = cells[at + 1];
    const background = bright ? attribute >> 4 : (attribute >> 4) & 7;
    let look = 'f' + (attribute & 15).toString(16) + ' b' + background.toString(16);
    if (!bright && attribute & 0x80) look += ' blink';
    if (column === cursorColumn) look += ' cursor';
    if (look !== runClass || column === cursorColumn || column === cursorColumn + 1) {
      if (runClass !== null) html += '<span class="' + runClass + '">' + escapeHtml(runText) + '</span>';
      runClass = look;
      runText = '';
    }
    runText += String.fromCharCode(cells[at]);
  }
  return html + '<span class="' + runClass + '">' + escapeHtml(runText) + '</span>';
}

const page = {
  draw(cells, column, row, cursorVisible, bright) {
    for (let r = 0; r < ROWS; ++r) {
      const html = rowHtml(cells, r, cursorVisible && r === row - 1 ? column - 1 : -1, bright);
      if (html !== shownRows[r]) {
        rows[r].innerHTML = html;
        shownRows[r] = html;
      }
    }
    if (frames++ === 0) {
      window.orbenFirstFrame = performance.now();
      fitScreen();
    }
    screen.dataset.frames = String(frames);
  },

  // Writes the files back to IndexedDB when any of them changed.
  saveFiles() {
    const state = filesState();
    if (state === savedState) return;
    savedState = state;
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function done(error) {
      if (error) console.warn('ORBEN: the files could not be stored in the browser', error);
      if (saveAgain) {
        saveAgain = false;
        FS.syncfs(false, done);
        return;
      }
      saving = false;
    });
  },

  // Whether the program waits for input with none pending (the tests wait for it).
  idle(idle) { screen.dataset.idle = idle ? '1' : '0'; },

  ended(code) {
    page.saveFiles();
    if (code !== 0) document.querySelector('#ended p').textContent = 'ORBEN wurde mit Fehler ' + code + ' beendet.';
    document.getElementById('ended').classList.add('shown');
    document.getElementById('restart').focus();  // Enter restarts
    document.body.dataset.exitCode = String(code);
  },
};

let savedState = '';
let saving = false;
let saveAgain = false;
// True once every change of the files is in IndexedDB.
window.orbenFilesSaved = () => !saving && filesState() === savedState;

// The files of a folder and of its folders (the measured cores in orben/).
function filesState(folder = DATA) {
  let state = '';
  for (const name of FS.readdir(folder)) {
    if (name === '.' || name === '..') continue;
    const path = folder + '/' + name;
    const info = FS.stat(path);
    state += path + ':' + info.size + ':' + info.mtime.getTime() + ';';
    if (FS.isDir(info.mode)) state += filesState(path);
  }
  return state;
}

// ------------------------------------------------------------ size

// The largest font at which 80 x 25 cells fit the stage; on a narrow phone
// a readable minimum, and the stage scrolls.
function fitScreen() {
  const stage = document.getElementById('stage');
  const probe = document.createElement('span');
  probe.textContent = '\u2588'.repeat(10);
  probe.style.fontSize = '100px';
  screen.appendChild(probe);
  const cellWidth = probe.getBoundingClientRect().width / 10 / 100;
  probe.remove();
  const size = Math.min(stage.clientWidth / (COLUMNS * cellWidth), stage.clientHeight / ROWS);
  screen.style.fontSize = Math.max(9, Math.floor(size * 4) / 4) + 'px';
}
window.addEventListener('resize', fitScreen);
fitScreen();

// ------------------------------------------------------------ input

function sendKey(code) { if (Module._orben_key) Module._orben_key(code); }
function sendExtended(code) { sendKey(0); sendKey(code); }
function sendText(text) {
  for (const c of text) if (Module._orben_char) Module._orben_char(c.codePointAt(0));
}

document.addEventListener('keydown', event => {
  if (event.isComposing || event.keyCode === 229) return;  // the soft keyboard's text comes as input
  if (!Module._orben_key || document.getElementById('ended').classList.contains('shown')) return;
  let handled = true;
  if (event.key === 'Tab' && event.shiftKey) sendExtended(15);
  else if (event.key in PLAIN) sendKey(PLAIN[event.key]);
  else if (event.key in CURSOR) sendExtended(CURSOR[event.key][event.ctrlKey ? 1 : event.altKey ? 2 : 0]);
  else if (event.key in FUNCTION_KEYS) sendExtended(FUNCTION_KEYS[event.key]);
  else if (event.ctrlKey && !event.altKey && /^Key[A-Z]$/.test(event.code)) sendKey(event.code.charCodeAt(3) - 64);
  else if (event.altKey && !event.ctrlKey && /^Key[A-Z]$/.test(event.code))
    sendExtended(ALT_LETTERS[event.code.charCodeAt(3) - 65]);
  else if (event.key.length === 1 || [...event.key].length === 1) sendText(event.key);
  else handled = false;
  if (handled) event.preventDefault();
});

// The soft keyboard types into a hidden field; its text goes on as keys.
// The field always holds one blank, so that a soft Backspace has something
// to delete and shows up as a shorter text.
const typing = document.getElementById('typing');
const KEEP = ' ';
typing.value = KEEP;
typing.addEventListener('input', () => {
  if (typing.value.length < KEEP.length) sendKey(PLAIN.Backspace);
  else sendText(typing.value.slice(KEEP.length));
  typing.value = KEEP;
});
document.getElementById('keyboard').addEventListener('click', () => typing.focus());
for (const button of document.querySelectorAll('#bar [data-key]')) {
  button.addEventListener('pointerdown', event => event.preventDefault());  // keeps the soft keyboard up
  button.addEventListener('click', () => sendKey(Number(button.dataset.key)));
}

// The cell under a pointer event, 1-based and within the screen.
function cellAt(event) {
  const box = screen.getBoundingClientRect();
  const column = Math.floor((event.clientX - box.left) / (box.width / COLUMNS)) + 1;
  const row = Math.floor((event.clientY - box.top) / (box.height / ROWS)) + 1;
  return [Math.min(Math.max(column, 1), COLUMNS), Math.min(Math.max(row, 1), ROWS)];
}

// Bit 0 the left button (a touch counts as one), bit 1 the right.
function buttonsOf(event) { return (event.buttons & 1) | (event.buttons & 2); }

function sendMouse(event) {
  if (!Module._orben_mouse) return;
  const [column, row] = cellAt(event);
  Module._orben_mouse(column, row, buttonsOf(event));
}
screen.addEventListener('pointerdown', event => {
  event.preventDefault();
  screen.setPointerCapture(event.pointerId);
  sendMouse(event);
});
screen.addEventListener('pointermove', sendMouse);
screen.addEventListener('pointerup', sendMouse);
screen.addEventListener('contextmenu', event => event.preventDefault());
screen.addEventListener('wheel', event => {
  event.preventDefault();
  if (event.deltaY === 0) return;
  sendMouse(event);
  sendExtended(event.deltaY < 0 ? SCROLL_UP : SCROLL_DOWN);
}, { passive: false });

// A restart waits until the files are stored.
function restart() {
  if (saving) setTimeout(restart, 50);
  else location.reload();
}
document.getElementById('restart').addEventListener('click', restart);

// ------------------------------------------------------------ start

const Module = window.Module = {
  orbenPage: page,
  arguments: programArguments(location.search),
  preRun: [() => {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);  // the build's file systems, global names of orben.js
    addRunDependency('orben-files');
    FS.syncfs(true, () => {
      savedState = filesState();
      removeRunDependency('orben-files');
    });
  }],
  onRuntimeInitialized() { Module.callMain(Module.arguments); },
  print: text => console.log(text),
  printErr: text => console.error(text),
};
})();
