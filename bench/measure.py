#!/usr/bin/env python3
"""Measures ORBEN on the terminal device through a pseudo-terminal of
80 x 25 cells, and the ncurses program dialog drawing a comparable
full-screen menu on the same terminal. Prints the figures as Markdown.

A "frame" is a burst of output: it ends when the program has written
nothing for QUIET seconds. Times are taken from just before the fork to
the last byte of a burst, so the quiet period itself is never counted.
"""
import argparse
import fcntl
import os
import platform
import pty
import select
import signal
import struct
import subprocess
import sys
import termios
import time

COLUMNS, ROWS = 80, 25
QUIET = 0.3          # seconds without output that end a burst
TITLE_SECONDS = 2.0  # ORBEN shows its title at least this long
IDLE_SECONDS = 5.0


class Session:
    """One program on its own pseudo-terminal."""

    def __init__(self, argv, cwd, env):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.started = time.monotonic()
        pid = os.fork()
        if pid == 0:
            os.close(master)
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            if slave > 2:
                os.close(slave)
            os.chdir(cwd)
            try:
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(slave)
        self.pid, self.master = pid, master
        self.total = 0
        self.rusage = None
        self.status = None

    def read_some(self, timeout):
        """One read within `timeout`: the bytes, b"" when nothing came, None
        once the program's output has ended."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return b""
        try:
            return os.read(self.master, 65536) or None
        except OSError:
            return None

    def burst(self, first_timeout=10.0, quiet=QUIET):
        """Reads until the program has been quiet for `quiet` seconds after
        writing something. Returns (bytes, time of its last byte)."""
        data = b""
        last = None
        deadline = time.monotonic() + first_timeout
        while True:
            timeout = quiet if last is not None else max(0.0, deadline - time.monotonic())
            chunk = self.read_some(timeout)
            if chunk is None:
                break
            if not chunk:
                if last is not None or time.monotonic() >= deadline:
                    break
                continue
            data += chunk
            last = time.monotonic()
        self.total += len(data)
        return data, last

    def drain(self, seconds):
        """Reads whatever comes within `seconds`; returns the bytes."""
        data = b""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                break
            chunk = self.read_some(left)
            if chunk is None:
                break
            data += chunk
        self.total += len(data)
        return data

    def send(self, keys):
        os.write(self.master, keys)

    def full_repaint(self):
        """The bytes of a whole new frame of the current page: the terminal
        grows by one row and column and shrinks back, and the device draws
        everything afresh for the size it returns to."""
        for rows, columns in ((ROWS + 1, COLUMNS + 1), (ROWS, COLUMNS)):
            fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
            os.kill(self.pid, signal.SIGWINCH)
            data, _ = self.burst(quiet=0.5)
        return data

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_kb(self):
        """VmHWM: the high-water mark of resident memory since exec (the
        rusage figure would include the forked Python before exec)."""
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return -1

    def finish(self, keys=b"", timeout=5.0):
        if keys:
            self.send(keys)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.drain(0.05)
            pid, status, rusage = os.wait4(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status, self.rusage = status, rusage
                break
        else:
            os.kill(self.pid, signal.SIGKILL)
            _, self.status, self.rusage = os.wait4(self.pid, 0)
        os.close(self.master)


def bench_orben(binary, workdir, env):
    s = Session([binary], workdir, env)
    title, title_end = s.burst()
    first_frame = title_end - s.started
    # The menu follows after the title's two seconds.
    menu, _ = s.burst(first_timeout=TITLE_SECONDS + 5, quiet=0.5)
    menu_repaint = s.full_repaint()
    cpu_before = s.cpu_seconds()
    idle_bytes = s.drain(IDLE_SECONDS)
    idle_cpu = (s.cpu_seconds() - cpu_before) / IDLE_SECONDS
    # One keystroke echoed in the first prompt of the toroid page, then Esc.
    s.send(b"r")
    s.burst()
    s.send(b"1")
    first_echo, _ = s.burst()
    s.send(b"2")
    echo, _ = s.burst()
    s.send(b"\x1b")
    s.burst(first_timeout=3, quiet=0.5)
    # The whole toroid page up to its result box and command bar.
    result = b""
    for keys in (b"r", b"\r", b"\r"):
        s.send(keys)
        part, _ = s.burst(quiet=0.5)
        result += part
    result_repaint = s.full_repaint()
    s.send(b"e")
    s.burst(quiet=0.5)
    peak = s.peak_kb()
    s.finish(b"\x1b")
    return {
        "first_frame_ms": first_frame * 1000,
        "title_bytes": len(title),
        "menu_bytes": len(menu),
        "result_bytes": len(result),
        "menu_repaint_bytes": len(menu_repaint),
        "result_repaint_bytes": len(result_repaint),
        "first_echo_bytes": len(first_echo),
        "echo_bytes": len(echo),
        "idle_cpu_percent": idle_cpu * 100,
        "idle_bytes": len(idle_bytes),
        "peak_kb": peak,
        "exit": os.waitstatus_to_exitcode(s.status),
    }


# A full-screen menu of the same six choices.
DIALOG_MENU = ["dialog", "--backtitle", "Torvalin ORBEN, Version 1.0", "--title", " Hauptmenü ",
               "--menu", "Berechnung wählen", "0", "0", "6",
               "N", "UNUN für best. Z", "U", "UNUN für alle Z", "R", "Ringkern Windung",
               "A", "Reaktanz in L", "K", "Reaktanz aus L", "M", "Magnetisch UNUN"]


def bench_dialog(workdir, env):
    s = Session(DIALOG_MENU, workdir, env)
    frame, end = s.burst()
    first_frame = end - s.started
    peak = s.peak_kb()
    # dialog takes Esc as the start of a key sequence and waits a moment.
    s.finish(b"\x1b\x1b", timeout=5)
    return {"first_frame_ms": first_frame * 1000, "frame_bytes": len(frame), "peak_kb": peak}


def first_frame_ms(argv, workdir, env):
    """Time from just before the fork to the last byte of the first frame."""
    s = Session(argv, workdir, env)
    _, end = s.burst()
    elapsed = (end - s.started) * 1000
    os.kill(s.pid, signal.SIGKILL)
    os.waitpid(s.pid, 0)
    os.close(s.master)
    return elapsed


# The command-line core check and catalogue: whole runs, process start
# included, from just before the spawn to the reaped exit.
COMMAND_RUNS = 300
CORE_COMMANDS = [
    ("`orben calc check` (the eleven bands, text)", ["calc", "check"], 2.0),
    ("`orben calc check --json`", ["calc", "check", "--json"], 2.0),
    ("`orben cores --json` (the whole catalogue)", ["cores", "--json"], 2.0),
    ("`orben --version` (process start alone, for comparison)", ["--version"], None),
]


def bench_core_commands(binary, workdir, env):
    """Median and 90th percentile in ms of each command, COMMAND_RUNS runs."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]
    figures = []
    try:
        for label, arguments, limit in CORE_COMMANDS:
            times = []
            for _ in range(COMMAND_RUNS + 10):
                start = time.perf_counter()
                pid = os.posix_spawn(binary, [binary] + arguments, env, file_actions=actions)
                _, status = os.waitpid(pid, 0)
                times.append((time.perf_counter() - start) * 1000)
                if os.waitstatus_to_exitcode(status) != 0:
                    raise RuntimeError(f"orben {' '.join(arguments)} failed")
            times = sorted(times[10:])  # the first runs warm the caches
            figures.append((label, median(times), times[len(times) * 9 // 10], limit))
    finally:
        os.close(devnull)
    return figures


def core_command_lines(figures):
    lines = [
        "",
        f"Core check commands: {COMMAND_RUNS} runs each, output to /dev/null; a run is the time from just "
        "before posix_spawn to its reaped exit.",
        "",
        "| Command | median | 90th percentile | Target |",
        "|---|---:|---:|---|",
    ]
    for label, middle, p90, limit in figures:
        target = "" if limit is None else f"median ≤ {limit:g} ms: {'met' if middle <= limit else 'MISSED'}"
        lines.append(f"| {label} | {middle:.2f} ms | {p90:.2f} ms | {target} |")
    return lines


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def machine():
    model = "unknown"
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    try:
        compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    except (OSError, IndexError):
        compiler = "unknown"
    try:
        ncurses = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libncursesw6"], capture_output=True,
                                 text=True).stdout or "unknown"
    except OSError:
        ncurses = "unknown"
    return [
        f"CPU: {model}, {os.cpu_count()} logical cores",
        f"System: {platform.system()} {platform.release()} {platform.machine()}",
        f"Compiler: {compiler}",
        f"ncursesw: {ncurses}",
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--starts", type=int, default=15)
    parser.add_argument("--dialog-version", default="")
    args = parser.parse_args()

    workdir = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"orben-bench-{os.getpid()}")
    os.makedirs(workdir, exist_ok=True)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm-256color", "LANG": "C.UTF-8",
           "LC_ALL": "C.UTF-8", "HOME": workdir}
    binary = os.path.abspath(args.binary)
    # A first run of each, not counted: ORBEN creates its four files, and
    # both programs and their libraries come into the page cache.
    bench_orben(binary, workdir, env)
    bench_dialog(workdir, env)
    orben_runs = [bench_orben(binary, workdir, env) for _ in range(args.runs)]
    dialog_runs = [bench_dialog(workdir, env) for _ in range(args.runs)]
    o = {key: median([run[key] for run in orben_runs]) for key in orben_runs[0]}
    d = {key: median([run[key] for run in dialog_runs]) for key in dialog_runs[0]}
    # Start-up times vary by a few milliseconds from start to start: many
    # starts, taken in turns so that both see the same machine.
    orben_starts, dialog_starts = [], []
    for _ in range(args.starts):
        orben_starts.append(first_frame_ms([binary], workdir, env))
        dialog_starts.append(first_frame_ms(DIALOG_MENU, workdir, env))
    o["first_frame_ms"] = median(orben_starts)
    d["first_frame_ms"] = median(dialog_starts)
    core_commands = bench_core_commands(binary, workdir, env)
    for name in os.listdir(workdir):
        os.unlink(os.path.join(workdir, name))
    os.rmdir(workdir)

    def verdict(value, limit):
        return "met" if value <= limit else "MISSED"

    ratio_time = o["first_frame_ms"] / d["first_frame_ms"]
    ratio_bytes = o["title_bytes"] / d["frame_bytes"]
    ratio_memory = o["peak_kb"] / d["peak_kb"]
    full_page = max(o["title_bytes"], o["menu_bytes"], o["result_bytes"], o["menu_repaint_bytes"],
                    o["result_repaint_bytes"])
    lines = [
        f"Terminal: pseudo-terminal {COLUMNS} x {ROWS}, TERM=xterm-256color, LANG=C.UTF-8. "
        f"Medians of {args.runs} runs (first frame: of {args.starts} starts each); "
        f"a frame ends after {int(QUIET * 1000)} ms without output.",
        "",
        "Machine:",
        "",
    ] + [f"- {line}" for line in machine()] + [
        f"- dialog: {args.dialog_version or 'unknown'}",
        "",
        "| Figure | ORBEN | dialog | ORBEN ÷ dialog | Target |",
        "|---|---:|---:|---:|---|",
        f"| time from exec to the first frame | {o['first_frame_ms']:.1f} ms | {d['first_frame_ms']:.1f} ms "
        f"| {ratio_time:.2f} | ratio ≤ 1.0: {verdict(ratio_time, 1.0)} |",
        f"| bytes of the first full frame (ORBEN: title) | {o['title_bytes']} | {d['frame_bytes']} "
        f"| {ratio_bytes:.2f} | ratio ≤ 1.0: {verdict(ratio_bytes, 1.0)} |",
        f"| peak resident memory | {o['peak_kb']} kB | {d['peak_kb']} kB | {ratio_memory:.2f} "
        f"| ratio ≤ 1.0: {verdict(ratio_memory, 1.0)} |",
        f"| bytes for the main menu page | {o['menu_bytes']} | | | ≤ 8192: {verdict(o['menu_bytes'], 8192)} |",
        f"| bytes for one result page (toroid, from its hotkey to the command bar) | {o['result_bytes']} | | "
        f"| ≤ 8192: {verdict(o['result_bytes'], 8192)} |",
        f"| bytes for a full repaint of the main menu page | {o['menu_repaint_bytes']} | | "
        f"| ≤ 8192: {verdict(o['menu_repaint_bytes'], 8192)} |",
        f"| bytes for a full repaint of that result page | {o['result_repaint_bytes']} | | "
        f"| ≤ 8192: {verdict(o['result_repaint_bytes'], 8192)} |",
        f"| bytes for one keystroke echoed in a prompt (a second digit) | {o['echo_bytes']} | | "
        f"| ≤ 40: {verdict(o['echo_bytes'], 40)} |",
        f"| bytes for the first keystroke in a prompt (it also blanks the default shown) "
        f"| {o['first_echo_bytes']} | | | ≤ 40: {verdict(o['first_echo_bytes'], 40)} |",
        f"| CPU while waiting {IDLE_SECONDS:.0f} s at the main menu | {o['idle_cpu_percent']:.2f} % of one core "
        f"({o['idle_bytes']} bytes written) | | | ≤ 0.5 %: {verdict(o['idle_cpu_percent'], 0.5)} |",
        "",
        f"Largest full page: {full_page} bytes; ORBEN's exit code: {o['exit']}.",
    ]
    lines += core_command_lines(core_commands)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
