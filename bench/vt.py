"""A model terminal and the bench's own encoder of screen changes.

Screen follows what a program writes to an xterm-256color terminal of
80 x 25 cells (the subset of ECMA-48 and DEC sequences that curses, newt
and ORBEN send), so that the bench knows the picture before and after each
burst of output, the SGR state and the cursor.

limit_bytes() is the physical limit of one update: the bytes that bring the
terminal from what it shows to the next picture when only the changed cells
are sent, the SGR from the terminal's actual state is the shortest one, the
cursor takes the shortest move, and blank runs go by ECH (or EL) and equal
runs by REP where the terminal has them.
"""
import curses

# DEC special graphics, as xterm draws them.
DEC_GRAPHICS = dict(zip("`abcdefghijklmnopqrstuvwxyz{|}~",
                        "◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))
DEFAULT_LOOK = (None, None, False, False, False, False)  # fg, bg, bold, blink, reverse, underline


class Caps:
    """What the terminal advertises, from terminfo."""

    def __init__(self, term):
        curses.setupterm(term, 1)

        def s(name):
            value = curses.tigetstr(name)
            return value.decode("latin-1") if value else ""

        def fmt(name, *args):
            value = curses.tigetstr(name)
            return curses.tparm(value, *args).decode("latin-1") if value else ""

        self.bce = curses.tigetflag("bce") > 0
        self.ech = fmt("ech", 5) == "\x1b[5X"
        self.el = s("el") == "\x1b[K"
        self.rep = bool(s("rep"))
        self.hpa = fmt("hpa", 4) == "\x1b[5G"
        self.vpa = fmt("vpa", 4) == "\x1b[5d"
        self.clear = s("clear")
        self.civis = s("civis")
        self.cnorm = s("cnorm")


def number(n):
    return "" if n == 1 else str(n)


class Screen:
    def __init__(self, columns=80, rows=25):
        self.columns, self.rows = columns, rows
        self.cells = [[(" ", DEFAULT_LOOK)] * columns for _ in range(rows)]
        self.x = self.y = 0
        self.wrap = False
        self.look = DEFAULT_LOOK
        self.g = ["B", "B"]
        self.shift = 0
        self.visible = True
        self.top, self.bottom = 0, rows - 1
        self.saved = (0, 0)
        self.last = " "
        self.pending = b""

    def copy_cells(self):
        return [row[:] for row in self.cells]

    # --- output ---
    def put(self, ch):
        if self.g[self.shift] == "0":
            ch = DEC_GRAPHICS.get(ch, ch)
        if self.wrap:
            self.x = 0
            self.linefeed()
            self.wrap = False
        self.cells[self.y][self.x] = (ch, self.look)
        self.last = ch
        if self.x == self.columns - 1:
            self.wrap = True
        else:
            self.x += 1

    def linefeed(self):
        if self.y == self.bottom:
            del self.cells[self.top]
            self.cells.insert(self.bottom, [(" ", self.erased())] * self.columns)
        elif self.y < self.rows - 1:
            self.y += 1

    def erased(self):
        return (None, self.look[1], False, False, False, False)

    def erase(self, y, x0, x1):
        for x in range(max(0, x0), min(self.columns, x1)):
            self.cells[y][x] = (" ", self.erased())

    def sgr(self, params):
        fg, bg, bold, blink, rev, ul = self.look
        values = [int(p) if p else 0 for p in params.split(";")] if params else [0]
        i = 0
        while i < len(values):
            v = values[i]
            if v == 0:
                fg, bg, bold, blink, rev, ul = DEFAULT_LOOK
            elif v == 1:
                bold = True
            elif v == 4:
                ul = True
            elif v == 5:
                blink = True
            elif v == 7:
                rev = True
            elif v == 22:
                bold = False
            elif v == 24:
                ul = False
            elif v == 25:
                blink = False
            elif v == 27:
                rev = False
            elif 30 <= v <= 37:
                fg = v - 30
            elif 90 <= v <= 97:
                fg = v - 90 + 8
            elif v == 39:
                fg = None
            elif 40 <= v <= 47:
                bg = v - 40
            elif 100 <= v <= 107:
                bg = v - 100 + 8
            elif v == 49:
                bg = None
            elif v in (38, 48) and i + 2 < len(values) and values[i + 1] == 5:
                if v == 38:
                    fg = values[i + 2]
                else:
                    bg = values[i + 2]
                i += 2
            i += 1
        self.look = (fg, bg, bold, blink, rev, ul)

    def csi(self, private, params, final):
        p = [int(v) if v else 0 for v in params.split(";")] if params else [0]
        n = max(1, p[0])
        if final == "m":
            self.sgr(params)
            return
        if final in "hl":
            if private == "?":
                for v in p:
                    if v == 25:
                        self.visible = final == "h"
                    elif v in (47, 1047, 1049) and final == "h":
                        self.cells = [[(" ", DEFAULT_LOOK)] * self.columns for _ in range(self.rows)]
            return
        if final == "b":
            for _ in range(n):
                self.put(self.last)
            return
        self.wrap = False
        if final in "Hf":
            self.y = min(self.rows, max(1, p[0])) - 1
            self.x = min(self.columns, max(1, p[1] if len(p) > 1 else 1)) - 1
        elif final == "A":
            self.y = max(0, self.y - n)
        elif final == "B":
            self.y = min(self.rows - 1, self.y + n)
        elif final == "C":
            self.x = min(self.columns - 1, self.x + n)
        elif final == "D":
            self.x = max(0, self.x - n)
        elif final == "E":
            self.y, self.x = min(self.rows - 1, self.y + n), 0
        elif final == "F":
            self.y, self.x = max(0, self.y - n), 0
        elif final == "G" or final == "`":
            self.x = min(self.columns, n) - 1
        elif final == "d":
            self.y = min(self.rows, n) - 1
        elif final == "X":
            self.erase(self.y, self.x, self.x + n)
        elif final == "K":
            mode = p[0]
            if mode == 0:
                self.erase(self.y, self.x, self.columns)
            elif mode == 1:
                self.erase(self.y, 0, self.x + 1)
            else:
                self.erase(self.y, 0, self.columns)
        elif final == "J":
            mode = p[0]
            rows = {0: range(self.y + 1, self.rows), 1: range(0, self.y), 2: range(self.rows), 3: range(0)}[mode]
            for y in rows:
                self.erase(y, 0, self.columns)
            if mode == 0:
                self.erase(self.y, self.x, self.columns)
            elif mode == 1:
                self.erase(self.y, 0, self.x + 1)
        elif final == "r":
            self.top = max(1, p[0]) - 1
            self.bottom = (p[1] if len(p) > 1 and p[1] else self.rows) - 1
            self.x = self.y = 0
        elif final == "@":
            row = self.cells[self.y]
            self.cells[self.y] = (row[:self.x] + [(" ", self.erased())] * n + row[self.x:])[:self.columns]
        elif final == "P":
            row = self.cells[self.y]
            self.cells[self.y] = row[:self.x] + row[self.x + n:] + [(" ", self.erased())] * n
        elif final in "LM":
            if self.top <= self.y <= self.bottom:
                for _ in range(n):
                    if final == "L":
                        del self.cells[self.bottom]
                        self.cells.insert(self.y, [(" ", self.erased())] * self.columns)
                    else:
                        del self.cells[self.y]
                        self.cells.insert(self.bottom, [(" ", self.erased())] * self.columns)

    def feed(self, data):
        text = (self.pending + data).decode("utf-8", errors="surrogateescape")
        self.pending = b""
        i = 0
        length = len(text)
        while i < length:
            c = text[i]
            if c == "\x1b":
                if i + 1 >= length:
                    self.pending = text[i:].encode("utf-8", errors="surrogateescape")
                    return
                d = text[i + 1]
                if d == "[":
                    j = i + 2
                    while j < length and not ("\x40" <= text[j] <= "\x7e"):
                        j += 1
                    if j >= length:
                        self.pending = text[i:].encode("utf-8", errors="surrogateescape")
                        return
                    body = text[i + 2:j]
                    private = body[:1] if body[:1] in "?>=<" else ""
                    self.csi(private, body[len(private):].rstrip(" $\"'"), text[j])
                    i = j + 1
                elif d == "]" or d == "P":
                    j = i + 2
                    while j < length and text[j] != "\x07" and text[j:j + 2] != "\x1b\\":
                        j += 1
                    if j >= length:
                        self.pending = text[i:].encode("utf-8", errors="surrogateescape")
                        return
                    i = j + (1 if text[j] == "\x07" else 2)
                elif d in "()":
                    if i + 2 >= length:
                        self.pending = text[i:].encode("utf-8", errors="surrogateescape")
                        return
                    self.g[0 if d == "(" else 1] = text[i + 2]
                    i += 3
                elif d == "7":
                    self.saved = (self.x, self.y)
                    i += 2
                elif d == "8":
                    self.x, self.y = self.saved
                    i += 2
                elif d == "M":
                    if self.y == self.top:
                        del self.cells[self.bottom]
                        self.cells.insert(self.top, [(" ", self.erased())] * self.columns)
                    else:
                        self.y = max(0, self.y - 1)
                    i += 2
                else:
                    i += 2
            elif c == "\r":
                self.x, self.wrap = 0, False
                i += 1
            elif c == "\n":
                self.linefeed()
                self.wrap = False
                i += 1
            elif c == "\b":
                self.x, self.wrap = max(0, self.x - 1), False
                i += 1
            elif c == "\t":
                self.x = min(self.columns - 1, (self.x // 8 + 1) * 8)
                i += 1
            elif c == "\x0e":
                self.shift = 1
                i += 1
            elif c == "\x0f":
                self.shift = 0
                i += 1
            elif c < " " or c == "\x7f":
                i += 1
            else:
                self.put(c)
                i += 1

    def snapshot(self):
        return {"cells": self.copy_cells(), "x": self.x, "y": self.y, "wrap": self.wrap, "look": self.look,
                "visible": self.visible}


# --- the encoder ---

def blank(cell):
    ch, look = cell
    return ch == " " and not look[4] and not look[5]


def alike(a, b):
    if blank(a) and blank(b):
        return a[1][1] == b[1][1]
    return a == b


def colour_code(value, base):
    if value is None:
        return str(base + 9)
    if value < 8:
        return str(base + value)
    if value < 16:
        return str(base + 60 + value - 8)
    return f"{base + 8};5;{value}"


def sgr_bytes(frm, to):
    """The shortest SGR from look `frm` (None: unknown) to `to`."""
    if frm == to:
        return 0
    parts = []
    fg, bg, bold, blink, rev, ul = to
    for flag, code in ((bold, "1"), (blink, "5"), (rev, "7"), (ul, "4")):
        if flag:
            parts.append(code)
    if fg is not None:
        parts.append(colour_code(fg, 30))
    if bg is not None:
        parts.append(colour_code(bg, 40))
    full = 3 if not parts else len("\x1b[0;" + ";".join(parts) + "m")
    if frm is None:
        return full
    parts = []
    for i, (on, off) in enumerate((("1", "22"), ("5", "25"), ("7", "27"), ("4", "24")), start=2):
        if frm[i] != to[i]:
            parts.append(on if to[i] else off)
    if frm[0] != fg:
        parts.append(colour_code(fg, 30))
    if frm[1] != bg:
        parts.append(colour_code(bg, 40))
    return min(full, len("\x1b[" + ";".join(parts) + "m"))


def move_bytes(caps, x0, y0, x1, y1, columns):
    """The shortest cursor move; (x0, y0) None when unknown."""
    cup = len(f"\x1b[{y1 + 1};{x1 + 1}H") if (x1, y1) != (0, 0) else 3
    if x0 is None:
        return cup
    if (x0, y0) == (x1, y1):
        return 0
    vertical = 0
    if y1 != y0:
        vertical = len(f"\x1b[{number(abs(y1 - y0))}A")
        if caps.vpa:
            vertical = min(vertical, len(f"\x1b[{y1 + 1}d"))
    horizontal = 0
    if x1 != x0:
        options = [len(f"\x1b[{number(abs(x1 - x0))}C"), 1 + (len(f"\x1b[{number(x1)}C") if x1 else 0)]
        if caps.hpa:
            options.append(len(f"\x1b[{x1 + 1}G"))
        if x1 < x0 and x0 - x1 <= 4:
            options.append(x0 - x1)
        horizontal = min(options)
    return min(cup, vertical + horizontal)


def glyph_bytes(ch):
    return len(ch.encode("utf-8"))


def diff_bytes(caps, before, after, x, y, look, columns, rows):
    """Bytes to bring `before` to `after` from cursor (x, y) and SGR `look`;
    returns (bytes, x, y, look) at the end."""
    total = 0
    for row in range(rows):
        changed = [c for c in range(columns) if not alike(before[row][c], after[row][c])]
        k = 0
        while k < len(changed):
            c = changed[k]
            cell = after[row][c]
            total += move_bytes(caps, x, y, c, row, columns)
            x, y = c, row
            if blank(cell):
                end = k
                while end + 1 < len(changed) and changed[end + 1] == changed[end] + 1 and \
                        blank(after[row][changed[end + 1]]) and after[row][changed[end + 1]][1][1] == cell[1][1]:
                    end += 1
                count = end - k + 1
                kept = (look[0] if look else None, cell[1][1], look[2] if look else False,
                        look[3] if look else False, False, False)
                cost_kept, cost_own = sgr_bytes(look, kept), sgr_bytes(look, cell[1])
                target = kept if cost_kept <= cost_own else cell[1]
                total += min(cost_kept, cost_own)
                look = target
                write = count
                if caps.rep and count > 1:
                    write = min(write, 1 + len(f"\x1b[{number(count - 1)}b"))
                erase = None
                if caps.bce or (target[0] is None and target[1] is None):
                    last = changed[end]
                    rest_blank = all(blank(after[row][i]) and after[row][i][1][1] == cell[1][1]
                                     for i in range(last, columns))
                    if caps.el and end == len(changed) - 1 and rest_blank:
                        erase = 3
                    elif caps.ech:
                        erase = len(f"\x1b[{number(count)}X")
                nxt = changed[end + 1] if end + 1 < len(changed) else None
                after_write = c + count
                cost_write = write + (move_bytes(caps, after_write if after_write < columns else None, row, nxt, row,
                                                 columns) if nxt is not None else 0)
                cost_erase = None
                if erase is not None:
                    cost_erase = erase + (move_bytes(caps, c, row, nxt, row, columns) if nxt is not None else 0)
                if cost_erase is not None and cost_erase <= cost_write:
                    total += erase
                else:
                    total += write
                    x = after_write if after_write < columns else None
                k = end + 1
            else:
                total += sgr_bytes(look, cell[1])
                look = cell[1]
                end = k
                while end + 1 < len(changed) and changed[end + 1] == changed[end] + 1 and \
                        after[row][changed[end + 1]] == cell:
                    end += 1
                count = end - k + 1
                literal = glyph_bytes(cell[0]) * count
                if caps.rep and count > 1:
                    literal = min(literal, glyph_bytes(cell[0]) + len(f"\x1b[{number(count - 1)}b"))
                total += literal
                x = c + count if c + count < columns else None
                k = end + 1
            if x is None:
                y = None
    return total, x, y, look


def limit_bytes(caps, before, after, columns=80, rows=25):
    """The physical limit of the update from snapshot `before` to `after`."""
    x, y = (None, None) if before["wrap"] else (before["x"], before["y"])
    direct, x1, y1, _ = diff_bytes(caps, before["cells"], after["cells"], x, y, before["look"], columns, rows)
    best = direct + (move_bytes(caps, x1, y1, after["x"], after["y"], columns) if after["visible"] else 0)
    # Or: clear the screen in the most frequent background and draw the rest.
    counts = {}
    for row in after["cells"]:
        for cell in row:
            if blank(cell):
                counts[cell[1][1]] = counts.get(cell[1][1], 0) + 1
    if counts and caps.clear:
        ground = max(counts, key=counts.get)
        look = (None, ground, False, False, False, False) if caps.bce else DEFAULT_LOOK
        cleared = [[(" ", look)] * columns for _ in range(rows)]
        cost = sgr_bytes(before["look"], look) + len(caps.clear)
        drawn, x1, y1, _ = diff_bytes(caps, cleared, after["cells"], 0, 0, look, columns, rows)
        cost += drawn + (move_bytes(caps, x1, y1, after["x"], after["y"], columns) if after["visible"] else 0)
        best = min(best, cost)
    if after["visible"] != before["visible"]:
        best += len(caps.cnorm if after["visible"] else caps.civis)
    return best
