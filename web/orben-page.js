// The page around ORBEN's WebAssembly build: draws the 80 x 25 cells the
// program hands out, turns keys, clicks, taps and the touch bar into PC keys
// and mouse changes, keeps the program's files in the browser (IndexedDB),
// gives the screen's text to assistive technology and the clipboard, and
// says what went wrong when the program cannot start.
(() => {
'use strict';

const COLUMNS = 80;
const ROWS = 25;
const DATA = '/data';

// The cursor block as extended keys: the scan code plain and with Ctrl.
const CURSOR = {
  Home: [71, 119], ArrowUp: [72, 141], PageUp: [73, 132], ArrowLeft: [75, 115], ArrowRight: [77, 116],
  End: [79, 117], ArrowDown: [80, 145], PageDown: [81, 118], Insert: [82, 146], Delete: [83, 147],
};
// F5, F11 and F12 stay with the browser: reload, full screen, its tools.
const FUNCTION_KEYS = { F1: 59, F2: 60, F3: 61, F4: 62, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68 };
// A turn of the mouse wheel scrolls a list as Ctrl+Up and Ctrl+Down do.
const SCROLL_UP = CURSOR.ArrowUp[1];
const SCROLL_DOWN = CURSOR.ArrowDown[1];
const PLAIN = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };
const SHIFT_TAB = 15;
// The Ctrl letters ORBEN acts on: Ctrl+S (one to the left), Ctrl+Y (the field cleared).
const CONTROL_LETTERS = 'SY';

const $ = id => document.getElementById(id);
const screen = $('screen');
const stage = $('stage');

// ------------------------------------------------------------ the address

// The value of a word that switches it on ("?lcd", "?lcd=1") or off ("?lcd=0").
const WORD_ON = ['', '1', 'true', 'on', 'yes', 'ja'];
const WORD_OFF = ['0', 'false', 'off', 'no', 'nein'];

// A %-escape that does not decode stays as it is; ORBEN then names the word.
function decodeLeniently(text) {
  try {
    return decodeURIComponent(text.replace(/\+/g, ' '));
  } catch {
    return text;
  }
}

// The program's words from the address: "?check&lcd" gives check, lcd;
// "check" anywhere opens the check page, so it goes first.
// "clock=YYYY-MM-DDTHH:MM:SS" starts the header clock at a fixed moment.
// "lang=en" or "lang=de" chooses the language, as the word "en" or "de"
// does; without them the browser's language does (English for one
// beginning with "en", else German), which the program takes as a locale.
function programArguments(search, browserLanguage) {
  let words = [];
  let clock = null;
  let lang = null;
  for (const part of search.replace(/^\?/, '').split('&')) {
    if (part === '') continue;
    const equals = part.indexOf('=');
    const name = decodeLeniently(equals < 0 ? part : part.slice(0, equals));
    const value = equals < 0 ? '' : decodeLeniently(part.slice(equals + 1));
    if (name === 'clock') clock = value;
    else if (name === 'lang') lang = value;
    else if (WORD_ON.includes(value.toLowerCase())) words.push(name);
    else if (!WORD_OFF.includes(value.toLowerCase())) words.push(name + '=' + value);
  }
  const check = words.filter(word => word.toLowerCase() === 'check');
  words = [...check.slice(0, 1), ...words.filter(word => word.toLowerCase() !== 'check')];
  const browser = (browserLanguage ?? '').toLowerCase().startsWith('en') ? 'en' : 'de';
  return [...(clock ? ['--clock', clock] : []), '--browser-lang', browser, ...(lang !== null ? ['--lang', lang] : []),
          ...words];
}

// ------------------------------------------------------------ drawing

const rows = [];
for (let row = 0; row < ROWS; ++row) rows.push(screen.appendChild(document.createElement('div')));

const shownRows = new Array(ROWS).fill('');
let frames = 0;
// The last frame: each cell's character and attribute, the cursor.
let lastCells = null;
let lastCursor = { column: 0, row: 0, visible: false };

// The frame and block characters, drawn as rectangles instead of the font's
// glyphs, so that lines join from cell to cell and row to row whatever font
// the browser picks. A frame character is its four arms, up, right, down,
// left: 0 none, 1 single, 2 double.
const BOX_ARMS = {
  '─': '0101', '│': '1010', '┌': '0110', '┐': '0011', '└': '1100', '┘': '1001', '├': '1110', '┤': '1011',
  '┬': '0111', '┴': '1101', '┼': '1111', '═': '0202', '║': '2020', '╒': '0210', '╓': '0120', '╔': '0220',
  '╕': '0012', '╖': '0021', '╗': '0022', '╘': '1200', '╙': '2100', '╚': '2200', '╛': '1002', '╜': '2001',
  '╝': '2002', '╞': '1210', '╟': '2120', '╠': '2220', '╡': '1012', '╢': '2021', '╣': '2022', '╤': '0212',
  '╥': '0121', '╦': '0222', '╧': '1202', '╨': '2101', '╩': '2202', '╪': '1212', '╫': '2121', '╬': '2222',
};
const BLOCKS = { '█': 'full', '▀': 'top', '▄': 'bottom', '▌': 'left', '▐': 'right', '■': 'square' };
const SHADES = { '░': 25, '▒': 50, '▓': 75 };
const DRAWN = new Map([...Object.keys(BOX_ARMS), ...Object.keys(BLOCKS), ...Object.keys(SHADES)]
  .map(c => [c.codePointAt(0), 'g g' + c.codePointAt(0).toString(16)]));

// The rectangles [x, y, width, height] of a frame character in a cell of
// w x h device pixels, with lines t thick and double lines s apart.
function boxRectangles(arms, w, h, t) {
  const [up, right, down, left] = [...arms].map(Number);
  const s = t;
  const cx = Math.floor((w - t) / 2);
  const cy = Math.floor((h - t) / 2);
  const rects = [];
  // Where a line of an arm starts (forward: towards the cell's far edge) or
  // ends against the two arms across it (`before`, `after`: up and down for
  // a horizontal line, left and right for a vertical one); `near` on the
  // side of the line's own offset.
  const lineEdge = (weight, offset, forward, centre, before, after) => {
    if (Math.max(before, after) === 2) {
      const near = weight === 1 ? before === 2 && after === 2 : (offset < 0 ? before : after) === 2;
      const inner = forward ? centre + s : centre - s + t;
      const outer = forward ? centre - s : centre + s + t;
      return near ? inner : outer;
    }
    return forward ? centre : centre + t;
  };
  const offsets = weight => [[], [0], [-s, s]][weight];
  for (const offset of offsets(right)) {
    const x = lineEdge(right, offset, true, cx, up, down);
    rects.push([x, cy + offset, w - x, t]);
  }
  for (const offset of offsets(left)) rects.push([0, cy + offset, lineEdge(left, offset, false, cx, up, down), t]);
  for (const offset of offsets(down)) {
    const y = lineEdge(down, offset, true, cy, left, right);
    rects.push([cx + offset, y, t, h - y]);
  }
  for (const offset of offsets(up)) rects.push([cx + offset, 0, t, lineEdge(up, offset, false, cy, left, right)]);
  return rects;
}

function blockRectangles(kind, w, h) {
  const halfW = Math.floor(w / 2);
  const halfH = Math.floor(h / 2);
  const side = Math.max(1, Math.round(w * 0.625));
  return {
    full: [[0, 0, w, h]], top: [[0, 0, w, halfH]], bottom: [[0, halfH, w, h - halfH]], left: [[0, 0, halfW, h]],
    right: [[halfW, 0, w - halfW, h]],
    square: [[Math.floor((w - side) / 2), Math.floor((h - side) / 2), side, side]],
  }[kind];
}

// The style sheet of the drawn characters for cells of w x h device pixels.
function glyphStyle(w, h, ratio) {
  const t = Math.max(1, Math.round(w / 8));
  const px = value => value / ratio + 'px';
  // A rectangle that reaches an edge of the cell runs a pixel past it (the
  // cell cuts it off), so that rounding never leaves a seam between cells.
  const past = ([x, y, rw, rh]) => {
    const [left, top] = [x === 0 ? -1 : x, y === 0 ? -1 : y];
    return [left, top, (x + rw >= w ? w + 1 : x + rw) - left, (y + rh >= h ? h + 1 : y + rh) - top];
  };
  const rule = (character, shape, colour = 'currentColor') => {
    const rects = shape.map(past);
    const layer = `linear-gradient(${colour},${colour})`;
    return `#screen span.g${character.codePointAt(0).toString(16)}{` +
      `background-image:${rects.map(() => layer).join(',')};` +
      `background-position:${rects.map(([x, y]) => px(x) + ' ' + px(y)).join(',')};` +
      `background-size:${rects.map(([, , rw, rh]) => px(rw) + ' ' + px(rh)).join(',')}}`;
  };
  const rules = [];
  for (const [character, arms] of Object.entries(BOX_ARMS)) rules.push(rule(character, boxRectangles(arms, w, h, t)));
  for (const [character, kind] of Object.entries(BLOCKS)) rules.push(rule(character, blockRectangles(kind, w, h)));
  for (const [character, share] of Object.entries(SHADES))
    rules.push(rule(character, [[0, 0, w, h]], `color-mix(in srgb,currentColor ${share}%,transparent)`));
  return rules.join('\n');
}

function escapeHtml(text) {
  return text.replace(/[&<>]/g, c => (c === '&' ? '&amp;' : c === '<' ? '&lt;' : '&gt;'));
}

// One row, each cell a box of its own.
function rowHtml(cells, row, cursorColumn, bright) {
  let html = '';
  for (let column = 0; column < COLUMNS; ++column) {
    const at = (row * COLUMNS + column) * 2;
    const attribute = cells[at + 1];
    const background = bright ? attribute >> 4 : (attribute >> 4) & 7;
    let look = 'f' + (attribute & 15).toString(16) + ' b' + background.toString(16);
    if (!bright && attribute & 0x80) look += ' blink';
    if (column === cursorColumn) look += ' cursor';
    const drawn = DRAWN.get(cells[at]);
    if (drawn) look += ' ' + drawn;
    html += '<span class="' + look + '">' + escapeHtml(String.fromCharCode(cells[at])) + '</span>';
  }
  return html;
}

// ------------------------------------------------------------ the screen as text

const FRAME_CHARACTERS = new Set([...Object.keys(BOX_ARMS), ...Object.keys(BLOCKS), ...Object.keys(SHADES)]);

function cellText(cells, column, row) { return String.fromCharCode(cells[(row * COLUMNS + column) * 2]); }
function cellAttribute(cells, column, row) { return cells[(row * COLUMNS + column) * 2 + 1]; }

// The screen as it shows, one line a row, blanks at the ends cut.
function screenLines(cells) {
  const lines = [];
  for (let row = 0; row < ROWS; ++row) {
    let line = '';
    for (let column = 0; column < COLUMNS; ++column) line += cellText(cells, column, row);
    lines.push(line.replace(/\s+$/, ''));
  }
  return lines;
}

// The words of a stretch of cells, without frames and blanks around them.
function plainText(text) {
  return [...text].map(c => (FRAME_CHARACTERS.has(c) ? ' ' : c)).join('').replace(/\[\s*\]/g, ' ')
    .replace(/\s+/g, ' ').trim();
}

// The buttons on the screen: small framed boxes (at most three lines inside)
// whose text has one letter in a colour of its own, the hotkey.
function screenButtons(cells) {
  const corners = { '╔': ['╗', '╚'], '┌': ['┐', '└'] };
  const buttons = [];
  for (let row = 0; row < ROWS; ++row) {
    for (let column = 0; column < COLUMNS; ++column) {
      const pair = corners[cellText(cells, column, row)];
      if (!pair) continue;
      let right = column + 1;
      while (right < COLUMNS && cellText(cells, right, row) !== pair[0]) ++right;
      let bottom = row + 1;
      while (bottom < ROWS && bottom - row <= 4 && cellText(cells, column, bottom) !== pair[1]) ++bottom;
      if (right >= COLUMNS || bottom >= ROWS || bottom - row > 4) continue;
      const foregrounds = new Map();
      const lines = [];
      for (let r = row + 1; r < bottom; ++r) {
        let line = '';
        for (let c = column + 1; c < right; ++c) {
          const text = cellText(cells, c, r);
          line += text;
          if (text.trim() === '') continue;
          const foreground = cellAttribute(cells, c, r) & 15;
          if (!foregrounds.has(foreground)) foregrounds.set(foreground, []);
          foregrounds.get(foreground).push(text);
        }
        lines.push(line);
      }
      const odd = [...foregrounds.values()].filter(letters => letters.length === 1);
      if (foregrounds.size !== 2 || odd.length !== 1) continue;
      buttons.push({ name: plainText(lines.join(' ')), hotkey: odd[0][0].toUpperCase(), top: row, bottom,
                     left: column, right });
    }
  }
  return buttons;
}

// The prompt being typed into: the cells around the cursor in the field's
// colour, and the words in front of them.
function promptField(cells, cursor) {
  const row = cursor.row - 1;
  const at = cursor.column - 1;
  if (!cursor.visible || row < 0 || row >= ROWS || at < 0 || at >= COLUMNS) return null;
  const background = column => cellAttribute(cells, column, row) >> 4;
  let start = at;
  while (start > 0 && background(start - 1) === background(at)) --start;
  let end = at;
  while (end < COLUMNS - 1 && background(end + 1) === background(at)) ++end;
  let value = '';
  let label = '';
  for (let column = 0; column < COLUMNS; ++column) {
    if (column >= start && column <= end) value += cellText(cells, column, row);
    else if (column < start) label += cellText(cells, column, row);
  }
  return { row, label: plainText(label), value: plainText(value) };
}

// What a screen reader hears of a frame: its lines (the header's clock
// left out, so that a new second is no news), its buttons, its prompt.
function describeScreen(cells, cursor) {
  const buttons = screenButtons(cells);
  const field = promptField(cells, cursor);
  const inButton = (column, row) => buttons.some(b => row >= b.top && row <= b.bottom && column >= b.left &&
                                                      column <= b.right);
  const lines = [];
  for (let row = 0; row < ROWS; ++row) {
    if (row === 2 || (field && row === field.row)) continue;
    let line = '';
    for (let column = 0; column < COLUMNS; ++column)
      line += inButton(column, row) ? ' ' : cellText(cells, column, row);
    const text = plainText(line);
    if (/[\p{L}\p{N}]/u.test(text)) lines.push(text);
  }
  const buttonText = buttons.map(b => 'Schaltfläche ' + b.name + ' (Taste ' + b.hotkey + ')');
  const fieldText = field ? 'Eingabefeld ' + field.label + ': ' + (field.value || 'leer') : '';
  return { page: [...lines, ...buttonText].join('\n'), field: fieldText };
}

const reader = $('reader');
const live = $('live');
let spokenPage = null;
let spokenField = null;

// The text for assistive technology: the whole screen in the reader, and
// what changed said through the live region (a new page whole; while a
// prompt waits, only its field).
function tellScreen(cells, cursor) {
  reader.textContent = screenLines(cells).map(plainText).filter(line => line !== '').join('\n');
  const { page, field } = describeScreen(cells, cursor);
  if (page !== spokenPage) live.textContent = field ? page + '\n' + field : page;
  else if (field && field !== spokenField) live.textContent = field;
  spokenPage = page;
  spokenField = field;
}

// ------------------------------------------------------------ the page object

const typing = $('typing');

const page = {
  draw(cells, column, row, cursorVisible, bright) {
    for (let r = 0; r < ROWS; ++r) {
      const html = rowHtml(cells, r, cursorVisible && r === row - 1 ? column - 1 : -1, bright);
      if (html !== shownRows[r]) {
        rows[r].innerHTML = html;
        shownRows[r] = html;
      }
    }
    lastCells = cells.slice();
    lastCursor = { column, row, visible: cursorVisible };
    tellScreen(lastCells, lastCursor);
    // A prompt takes numbers: the soft keyboard offers digits then.
    typing.inputMode = cursorVisible ? 'decimal' : 'text';
    if (frames++ === 0) {
      window.orbenFirstFrame = performance.now();
      $('status').hidden = true;
      fitScreen();
    }
    screen.dataset.frames = String(frames);
  },

  // Writes the files back to IndexedDB when any of them changed.
  saveFiles() {
    if (!filesKept) return;
    const state = filesState();
    if (state === savedState) return;
    savedState = state;
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function done(error) {
      if (error) {
        console.warn('ORBEN: the files could not be stored in the browser', error);
        showNotice('Die Einstellungen konnten im Browser nicht gespeichert werden; sie gelten nur, bis die Seite ' +
                   'geschlossen wird.');
      }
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
    if (code !== 0) {
      $('ended-text').textContent = 'ORBEN wurde mit Fehler ' + code + ' beendet.';
      if (errorLines.length > 0) {
        $('ended-reason').textContent = errorLines.join('\n');
        $('ended-reason').hidden = false;
      }
      // Words in the address that ORBEN refused: a start without them.
      $('plain-start').hidden = location.search === '';
    }
    $('ended').classList.add('shown');
    $('restart').focus();  // Enter restarts
    document.body.dataset.exitCode = String(code);
  },
};

let savedState = '';
let saving = false;
let saveAgain = false;
// False where the browser keeps no files: the program runs on the built-in values.
let filesKept = true;
// True once every change of the files is in IndexedDB.
window.orbenFilesSaved = () => !filesKept || (!saving && filesState() === savedState);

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

function showNotice(text) {
  $('notice').textContent = text;
  $('notice').hidden = false;
  fitScreen();
}

// ------------------------------------------------------------ size

// Cells twice as high as wide, a whole number of device pixels each, as
// large as the stage allows; below the smallest the stage scrolls. The
// screen sits on whole device pixels too, so that lines drawn in one cell
// meet those of the next without a seam.
const SMALLEST_CELL = 4;
let cellStyle = null;
let styledFor = '';
const probe = document.createElement('span');
probe.className = 'probe';
probe.textContent = 'ÄÜgjM';

// The font size at which the font's letters fit a cell: as wide as the
// cell at most, and the font's whole height within the row.
function fittingFontSize(cellWidth, cellHeight) {
  let size = cellWidth / 0.6;
  screen.appendChild(probe);
  for (let tries = 0; tries < 3; ++tries) {
    probe.style.fontSize = size + 'px';
    const range = document.createRange();
    range.selectNodeContents(probe);
    const box = range.getBoundingClientRect();
    const scale = Math.min(1, cellWidth * 5 / box.width || 1, cellHeight / box.height || 1);
    if (scale >= 1) break;
    size = Math.floor(size * scale * 4) / 4;
  }
  probe.remove();
  return size;
}

function fitScreen() {
  const ratio = window.devicePixelRatio || 1;
  const fit = Math.min(stage.clientWidth / COLUMNS, stage.clientHeight / (ROWS * 2));
  const w = Math.max(Math.floor(fit * ratio), Math.ceil(SMALLEST_CELL * ratio), 1);
  const h = 2 * w;
  screen.style.setProperty('--cw', w / ratio + 'px');
  screen.style.setProperty('--ch', h / ratio + 'px');
  const spare = (room, used) => Math.max(0, Math.floor((room - used) * ratio / 2)) / ratio;
  screen.style.margin = spare(stage.clientHeight, ROWS * h / ratio) + 'px 0 0 ' +
                        spare(stage.clientWidth, COLUMNS * w / ratio) + 'px';
  screen.style.fontSize = fittingFontSize(w / ratio, h / ratio) + 'px';
  const key = w + 'x' + ratio;
  if (key === styledFor) return;
  styledFor = key;
  if (!cellStyle) cellStyle = document.head.appendChild(document.createElement('style'));
  cellStyle.textContent = glyphStyle(w, h, ratio);
}
window.addEventListener('resize', fitScreen);
document.fonts?.addEventListener('loadingdone', fitScreen);
fitScreen();

// ------------------------------------------------------------ keys

function sendKey(code) { if (Module._orben_key) Module._orben_key(code); }
function sendExtended(code) { sendKey(0); sendKey(code); }
function sendText(text) {
  for (const c of text) if (Module._orben_char) Module._orben_char(c.codePointAt(0));
}
function sendAlt(character) { if (Module._orben_alt) Module._orben_alt(character.codePointAt(0)); }

// The letter of a key with Ctrl: the one typed, on any layout; where the
// layout has no Latin letters, the key's place.
function typedLetter(event) {
  if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
  const place = /^Key([A-Z])$/.exec(event.code);
  return place && [...event.key].length === 1 && !/^[\x20-\x7e]$/.test(event.key) ? place[1] : null;
}

// The character of a key with Alt: the one typed where it is a letter or
// digit; where Alt composes another character (a Mac's Option), the key's place.
function altCharacter(event) {
  if (/^[a-z0-9=-]$/i.test(event.key)) return event.key.toLowerCase();
  const place = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code);
  if (place) return (place[1] ?? place[2]).toLowerCase();
  return { Minus: '-', Equal: '=' }[event.code] ?? null;
}

// What a key press is to ORBEN: `send` hands it on as the PC keyboard
// would; `taken` keeps it from the browser, which only the keys ORBEN acts
// on are. Null: the browser's alone (its shortcuts: Cmd, Ctrl with any
// other key, Alt with the cursor keys, F5, F11, F12).
function orbenKey(event) {
  if (event.metaKey) return null;
  const ctrl = event.ctrlKey;
  const alt = event.altKey;
  const altGraph = event.getModifierState?.('AltGraph') ?? false;
  const character = [...event.key].length === 1 ? event.key : null;
  const taken = send => ({ send, taken: true });
  if (character !== null && (altGraph || (!ctrl && !alt))) return taken(() => sendText(character));
  if (!ctrl && !alt) {
    if (event.key === 'Tab' && event.shiftKey) return taken(() => sendExtended(SHIFT_TAB));
    if (event.key in PLAIN) return taken(() => sendKey(PLAIN[event.key]));
    if (event.key in CURSOR) return taken(() => sendExtended(CURSOR[event.key][0]));
    if (event.key in FUNCTION_KEYS) return { send: () => sendExtended(FUNCTION_KEYS[event.key]), taken: false };
    return null;
  }
  if (ctrl && !alt) {
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') return taken(() => sendExtended(CURSOR[event.key][1]));
    const letter = typedLetter(event);
    if (letter !== null && CONTROL_LETTERS.includes(letter)) return taken(() => sendKey(letter.charCodeAt(0) - 64));
    return null;
  }
  if (alt && !ctrl) {
    const typed = altCharacter(event);
    if (typed !== null) return { send: () => sendAlt(typed), taken: false };
  }
  return null;
}

const ended = () => $('ended').classList.contains('shown');

document.addEventListener('keydown', event => {
  if (event.isComposing || event.keyCode === 229) return;  // the soft keyboard's text comes as input
  if (!Module._orben_key || ended() || !$('problem').hidden) return;
  const key = orbenKey(event);
  if (key === null) return;
  key.send();
  if (key.taken) event.preventDefault();
});

// The soft keyboard types into a hidden field; its text goes on as keys.
// The field always holds one blank, so that a soft Backspace has something
// to delete and shows up as a shorter text. A keyboard that composes words
// shows them in the field while they grow; they go on once, when committed.
const KEEP = ' ';
typing.value = KEEP;
let composing = false;

function takeTyping() {
  if (typing.value.length < KEEP.length) sendKey(PLAIN.Backspace);
  else sendText(typing.value.slice(KEEP.length));
  typing.value = KEEP;
}
typing.addEventListener('compositionstart', () => { composing = true; });
typing.addEventListener('compositionend', () => {
  composing = false;
  takeTyping();
});
typing.addEventListener('input', event => {
  if (composing || event.isComposing) return;
  takeTyping();
});
$('keyboard').addEventListener('click', () => typing.focus());
for (const button of document.querySelectorAll('#bar [data-key]')) {
  button.addEventListener('pointerdown', event => event.preventDefault());  // keeps the soft keyboard up
  button.addEventListener('click', () => sendKey(Number(button.dataset.key)));
}

// Paste goes into a prompt as typed text, up to the first line break.
document.addEventListener('paste', event => {
  if (ended() || !event.clipboardData) return;
  event.preventDefault();
  sendText(event.clipboardData.getData('text/plain').split(/\r?\n/)[0]);
});

// ------------------------------------------------------------ copying

function copiedText() { return lastCells ? screenLines(lastCells).join('\n') + '\n' : ''; }

// Copy with nothing selected (Ctrl+C, the browser's menu) takes the screen as text.
document.addEventListener('copy', event => {
  if (!lastCells || !event.clipboardData || String(window.getSelection?.() ?? '') !== '') return;
  event.clipboardData.setData('text/plain', copiedText());
  event.preventDefault();
  live.textContent = 'Bildschirm als Text kopiert';
});
$('copy').addEventListener('pointerdown', event => event.preventDefault());
$('copy').addEventListener('click', () => {
  const fallback = () => document.execCommand('copy');
  if (navigator.clipboard?.writeText) {
    navigator.clipboard.writeText(copiedText()).then(() => { live.textContent = 'Bildschirm als Text kopiert'; },
                                                     fallback);
  } else {
    fallback();
  }
});

// ------------------------------------------------------------ pointer

// The cell under a pointer event, 1-based and within the screen.
function cellAt(event) {
  const box = screen.getBoundingClientRect();
  const column = Math.floor((event.clientX - box.left) / (box.width / COLUMNS)) + 1;
  const row = Math.floor((event.clientY - box.top) / (box.height / ROWS)) + 1;
  return [Math.min(Math.max(column, 1), COLUMNS), Math.min(Math.max(row, 1), ROWS)];
}

// Bit 0 the left button, bit 1 the right.
function buttonsOf(event) { return (event.buttons & 1) | (event.buttons & 2); }

function sendMouse(column, row, buttons) {
  if (Module._orben_mouse) Module._orben_mouse(column, row, buttons);
}

// A touch is a press only as a tap: let go where it began. A finger that
// moves is a swipe (the page scrolls, or nothing happens), a second finger
// a pinch. On the top frame line a tap counts only on the close marker
// [■] (columns 3 to 5, with a cell to spare on either side), so that a tap
// meant for the page's top does not end the program.
const TAP_SLOP = 10;
const MARKER_COLUMNS = [2, 6];
let touch = null;

function tapCounts(column, row) { return row !== 1 || (column >= MARKER_COLUMNS[0] && column <= MARKER_COLUMNS[1]); }

screen.addEventListener('pointerdown', event => {
  if (event.pointerType === 'touch') {
    touch = event.isPrimary ? { id: event.pointerId, x: event.clientX, y: event.clientY, cell: cellAt(event) } : null;
    return;
  }
  event.preventDefault();
  screen.setPointerCapture(event.pointerId);
  sendMouse(...cellAt(event), buttonsOf(event));
});
screen.addEventListener('pointermove', event => {
  if (event.pointerType !== 'touch') {
    sendMouse(...cellAt(event), buttonsOf(event));
    return;
  }
  if (touch && event.pointerId === touch.id &&
      Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > Math.max(TAP_SLOP, screen.clientWidth / COLUMNS))
    touch = null;
});
screen.addEventListener('pointerup', event => {
  if (event.pointerType !== 'touch') {
    sendMouse(...cellAt(event), buttonsOf(event));
    return;
  }
  if (!touch || event.pointerId !== touch.id) return;
  const [column, row] = touch.cell;
  touch = null;
  if (!tapCounts(column, row)) return;
  sendMouse(column, row, 1);
  sendMouse(column, row, 0);
});
screen.addEventListener('pointercancel', () => { touch = null; });
screen.addEventListener('contextmenu', event => event.preventDefault());
screen.addEventListener('wheel', event => {
  if (event.ctrlKey) return;  // the browser's zoom
  event.preventDefault();
  if (event.deltaY === 0) return;
  sendMouse(...cellAt(event), buttonsOf(event));
  sendExtended(event.deltaY < 0 ? SCROLL_UP : SCROLL_DOWN);
}, { passive: false });

// A restart waits until the files are stored.
function restart() {
  if (saving) setTimeout(restart, 50);
  else location.reload();
}
$('restart').addEventListener('click', restart);
$('reload').addEventListener('click', () => location.reload());

// ------------------------------------------------------------ start

// What went wrong on the way to the first frame, and what to do.
function showProblem(title, text, help) {
  $('status').hidden = true;
  $('problem-title').textContent = title;
  $('problem-text').textContent = text;
  $('problem-help').textContent = help;
  $('problem').hidden = false;
  document.body.dataset.problem = title;
  $('reload').focus();
}

const RELOAD_HELP = 'Prüfen Sie die Verbindung und laden Sie die Seite neu; hilft das nicht, fehlt die Datei ' +
                    'auf dem Server: dort gehören index.html, orben-page.js, orben.js und orben.wasm zusammen hin ' +
                    '(scripts/build-web legt sie in build-web/site/ an).';

function showStatus(text) {
  if (frames === 0) $('status').textContent = text;
}

// The wasm, fetched with its progress shown (a slow connection takes its time).
async function loadWasm(imports) {
  let response;
  try {
    response = await fetch('orben.wasm', { credentials: 'same-origin' });
  } catch (error) {
    throw { title: 'ORBEN konnte nicht geladen werden',
            text: 'orben.wasm ist nicht erreichbar (' + error.message + ').' };
  }
  if (!response.ok) {
    throw { title: 'ORBEN konnte nicht geladen werden',
            text: 'Der Server liefert orben.wasm nicht (HTTP ' + response.status + ').' };
  }
  const total = Number(response.headers.get('Content-Length')) || 0;
  let loaded = 0;
  const kilobytes = bytes => Math.round(bytes / 1024);
  const progress = new TransformStream({
    transform(chunk, controller) {
      loaded += chunk.length;
      showStatus('ORBEN wird geladen … ' + kilobytes(loaded) + (total ? ' von ' + kilobytes(total) : '') + ' KB');
      controller.enqueue(chunk);
    },
  });
  const counted = new Response(response.body.pipeThrough(progress),
                               { headers: { 'Content-Type': 'application/wasm' } });
  try {
    if (WebAssembly.instantiateStreaming) return await WebAssembly.instantiateStreaming(counted, imports);
    return await WebAssembly.instantiate(await counted.arrayBuffer(), imports);
  } catch (error) {
    throw { title: 'ORBEN konnte nicht gestartet werden',
            text: 'orben.wasm ist unvollständig oder gehört nicht zu orben.js (' + error.message + ').' };
  }
}

// The files from IndexedDB; without it (switched off, a private window that
// refuses it) the program runs on its built-in values, and the page says so.
function mountFiles() {
  FS.mkdir(DATA);
  const withoutStore = () => {
    filesKept = false;
    showNotice('Dieser Browser lässt die Seite nichts speichern (IndexedDB fehlt oder ist gesperrt): ORBEN ' +
               'läuft mit den eingebauten Werten, und geänderte Einstellungen gelten nur, bis die Seite ' +
               'geschlossen wird.');
  };
  if (!window.indexedDB) {
    withoutStore();
    return;
  }
  FS.mount(IDBFS, {}, DATA);  // the build's file systems, global names of orben.js
  addRunDependency('orben-files');
  try {
    FS.syncfs(true, error => {
      if (error) withoutStore();
      else savedState = filesState();
      removeRunDependency('orben-files');
    });
  } catch {
    withoutStore();
    removeRunDependency('orben-files');
  }
}

const errorLines = [];

const Module = window.Module = {
  orbenPage: page,
  arguments: programArguments(location.search, navigator.language),
  preRun: [mountFiles],
  instantiateWasm(imports, receive) {
    loadWasm(imports).then(result => receive(result.instance, result.module),
                           problem => showProblem(problem.title, problem.text, RELOAD_HELP));
    return {};
  },
  onRuntimeInitialized() {
    showStatus('ORBEN startet …');
    Module.callMain(Module.arguments);
  },
  onAbort(what) {
    showProblem('ORBEN ist mit einem Fehler abgebrochen', String(what),
                'Laden Sie die Seite neu. Die gespeicherten Einstellungen bleiben erhalten.');
  },
  print: text => console.log(text),
  printErr: text => {
    errorLines.push(text);
    console.error(text);
  },
};

// An error before the first frame would leave the page black: it is said instead.
window.addEventListener('error', event => {
  if (frames === 0 && $('problem').hidden && event.message)
    showProblem('ORBEN konnte nicht gestartet werden', event.message, RELOAD_HELP);
});

stage.focus({ preventScroll: true });

if (location.protocol === 'file:') {
  showProblem('Diese Seite muss über http geöffnet werden',
              'Als Datei geöffnet, lädt der Browser den Programmteil orben.wasm nicht.',
              'Legen Sie die Dateien auf einen Webserver, oder starten Sie im ORBEN-Verzeichnis scripts/serve-web ' +
              'und öffnen Sie die Adresse, die es nennt (http://127.0.0.1:8437/).');
} else {
  const program = document.createElement('script');
  program.src = 'orben.js';
  program.async = true;
  program.onerror = () => showProblem('ORBEN konnte nicht geladen werden', 'Der Server liefert orben.js nicht.',
                                      RELOAD_HELP);
  document.body.appendChild(program);
  if ('serviceWorker' in navigator) {
    // Keeps the site for a start without a network, and makes it installable.
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('ORBEN: no offline copy', error));
  }
}
})();
