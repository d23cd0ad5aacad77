#!/usr/bin/env python3
"""Measures ORBEN on its terminal device through a pseudo-terminal of
80 x 25 cells, side by side with dialog and whiptail drawing comparable
screens on the same terminal, and against the physical limit of each
update (bench/vt.py). Prints the figures as Markdown.

A burst of output ends when the program has written nothing for QUIET
seconds. Times are taken from just before the fork (or the keystroke) to
the last byte of a burst, so the quiet period itself is never counted.
"""
import argparse
import fcntl
import json
import math
import os
import platform
import pty
import select
import signal
import struct
import shutil
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vt  # noqa: E402

COLUMNS, ROWS = 80, 25
TERM = "xterm-256color"
QUIET = 0.15         # seconds without output that end a burst
KEY_QUIET = 0.05     # the same after a keystroke echo
IDLE_SECONDS = 10.0
LATENCY_KEYS = 10    # digit and backspace pairs typed per run for the latency
STARTS_PER_RUN = 5   # starts of each program per run for the time to the first frame


class Session:
    """One program on its own pseudo-terminal, followed by a model terminal."""

    def __init__(self, argv, cwd, env):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.screen = vt.Screen(COLUMNS, ROWS)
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
        self.status = None
        self.last_byte = None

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
        writing something. Returns (bytes, time of the last byte)."""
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
        self.screen.feed(data)
        if last is not None:
            self.last_byte = last
        return data, last

    def update(self, keys, quiet=QUIET, first_timeout=10.0):
        """Sends keys; gives (bytes, limit, seconds to the last byte)."""
        before = self.screen.snapshot()
        sent = time.monotonic()
        if keys:
            os.write(self.master, keys)
        data, last = self.burst(first_timeout=first_timeout, quiet=quiet)
        limit = vt.limit_bytes(CAPS, before, self.screen.snapshot(), COLUMNS, ROWS)
        return len(data), limit, (last - sent) if last else float("nan")

    def drain(self, seconds):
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
        self.screen.feed(data)
        return data

    def wakeups(self):
        """Context switches so far: every return from a wait is one."""
        count = 0
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    count += int(line.split()[1])
        return count

    def peak_kb(self):
        """VmHWM: the high-water mark of resident memory since exec."""
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return -1

    def finish(self, keys=b"", timeout=5.0):
        if keys:
            os.write(self.master, keys)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.drain(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = status
                break
        else:
            os.kill(self.pid, signal.SIGKILL)
            _, self.status = os.waitpid(self.pid, 0)
        os.close(self.master)


def first_update(s):
    """The first burst after start: (bytes, limit, ms from the fork)."""
    before = s.screen.snapshot()
    data, last = s.burst()
    return len(data), vt.limit_bytes(CAPS, before, s.screen.snapshot(), COLUMNS, ROWS), (last - s.started) * 1000


def type_latencies(s, digit=b"3", erase=b"\x7f"):
    samples = []
    for _ in range(LATENCY_KEYS):
        for key in (digit, erase):
            _, _, seconds = s.update(key, quiet=KEY_QUIET)
            samples.append(seconds * 1000)
    return samples


def bench_orben(binary, workdir, env):
    r = {}
    s = Session([binary], workdir, env)
    r["first_bytes"], r["first_limit"], r["first_ms"] = first_update(s)
    woken = s.wakeups()
    # The menu follows after the title's two seconds.
    r["menu_bytes"], r["menu_limit"], _ = s.update(b"", quiet=0.3, first_timeout=8)
    r["usable_menu_ms"] = (s.last_byte - s.started) * 1000
    r["title_wakeups"] = s.wakeups() - woken
    woken = s.wakeups()
    idle = s.drain(IDLE_SECONDS)
    r["idle_wakeups"] = s.wakeups() - woken
    r["idle_bytes"] = len(idle)
    # The first prompt of the toroid page: a first digit (it clears the
    # default), a further one, a backspace, then many for the latency.
    s.update(b"r", quiet=0.3)
    r["digit_bytes"], r["digit_limit"], _ = s.update(b"1")
    r["second_bytes"], r["second_limit"], _ = s.update(b"2")
    r["echo_bytes"], r["echo_limit"], _ = s.update(b"3")
    r["backspace_bytes"], r["backspace_limit"], _ = s.update(b"\x7f")
    r["latency"] = type_latencies(s)
    s.update(b"\x1b", quiet=0.3)
    # The whole toroid page up to its result box and command bar.
    r["result_bytes"] = r["result_limit"] = 0
    for keys in (b"r", b"\r", b"\r"):
        got, limit, _ = s.update(keys, quiet=0.3)
        r["result_bytes"] += got
        r["result_limit"] += limit
    s.update(b"e", quiet=0.3)
    r["peak_kb"] = s.peak_kb()
    s.finish(b"\x1b")
    r["exit"] = os.waitstatus_to_exitcode(s.status)
    return r


MENU_ITEMS = ["N", "UNUN für best. Z", "U", "UNUN für alle Z", "R", "Ringkern Windung",
              "A", "Reaktanz in L", "K", "Reaktanz aus L", "M", "Magnetisch UNUN"]


def dialog_like(program):
    if program == "dialog":
        menu = ["dialog", "--backtitle", "Torvalin ORBEN, Version 1.0", "--title", " Hauptmenü ", "--menu",
                "Berechnung wählen", "0", "0", "6"] + MENU_ITEMS
        prompt = ["dialog", "--inputbox", "Ringkern: AL in nH", "8", "40"]
    else:
        menu = ["whiptail", "--backtitle", "Torvalin ORBEN, Version 1.0", "--title", " Hauptmenü ", "--menu",
                "Berechnung wählen", "16", "50", "6"] + MENU_ITEMS
        prompt = ["whiptail", "--inputbox", "Ringkern: AL in nH", "8", "40", ""]
    return menu, prompt


def bench_other(program, workdir, env):
    menu, prompt = dialog_like(program)
    r = {}
    s = Session(menu, workdir, env)
    r["first_bytes"], r["first_limit"], r["first_ms"] = first_update(s)
    s.drain(0.5)
    r["peak_kb"] = s.peak_kb()
    s.finish(b"\x1b\x1b")
    s = Session(prompt, workdir, env)
    s.burst()
    r["digit_bytes"], r["digit_limit"], _ = s.update(b"1")
    r["second_bytes"], r["second_limit"], _ = s.update(b"2")
    r["echo_bytes"], r["echo_limit"], _ = s.update(b"3")
    r["backspace_bytes"], r["backspace_limit"], _ = s.update(b"\x7f")
    r["latency"] = type_latencies(s)
    s.finish(b"\x1b\x1b")
    return r


def first_frame_ms(argv, workdir, env):
    s = Session(argv, workdir, env)
    _, end = s.burst()
    elapsed = (end - s.started) * 1000
    os.kill(s.pid, signal.SIGKILL)
    os.waitpid(s.pid, 0)
    os.close(s.master)
    return elapsed


def machine(versions):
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

    def package(name):
        try:
            return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True,
                                  text=True).stdout or "unknown"
        except OSError:
            return "unknown"

    return [
        f"CPU: {model}, {os.cpu_count()} logical cores",
        f"System: {platform.system()} {platform.release()} {platform.machine()}",
        f"Compiler: {compiler}",
        f"ncursesw: {package('libncursesw6')}, dialog: {versions or package('dialog')}, "
        f"whiptail: {package('whiptail')}",
    ]


def spread(values, digits=0):
    values = sorted(v for v in values if v is not None and v == v)
    if not values:
        return "–"
    form = f"{{:.{digits}f}}"
    low, mid, high = values[0], values[len(values) // 2], values[-1]
    if low == high:
        return form.format(mid)
    return f"{form.format(mid)} ({form.format(low)}–{form.format(high)})"


def median(values):
    values = sorted(v for v in values if v is not None and v == v)
    return values[len(values) // 2] if values else float("nan")


def percentile(values, fraction):
    values = sorted(values)
    return values[min(len(values) - 1, int(fraction * len(values)))] if values else float("nan")


# The command-line core check and catalogue: whole runs, process start
# included, from just before the spawn to the reaped exit.
COMMAND_RUNS = 300
CORE_COMMANDS = [
    ("`orben calc check` (the eleven bands, text)", ["calc", "check"], 2.0),
    ("`orben calc check --json`", ["calc", "check", "--json"], 2.0),
    ("`orben calc check --core FT240-43 --turns 11 --srf 13` (C_s from a self-resonance)",
     ["calc", "check", "--core", "FT240-43", "--turns", "11", "--srf", "13"], 2.0),
    ("`orben cores --json` (the whole catalogue)", ["cores", "--json"], 2.0),
    ("`orben calc transformer --np choose` (eleven bands, 190 nH: N_p 1 to 20, a capacitor for each)",
     ["calc", "transformer", "--np", "choose", "--bands", "160-6", "--leakage", "190"], 3.0),
    ("`orben calc choke` (a sweep of 600 frequencies and the eleven bands, text)", ["calc", "choke"], 3.0),
    ("`orben calc choke --json`", ["calc", "choke", "--json"], 3.0),
    ("`orben calc choke --turns choose --ucm 400 --mode ft8`", ["calc", "choke", "--turns", "choose", "--ucm", "400",
                                                                "--mode", "ft8"], 3.0),
    ("`orben calc choke --core T200-2 --icm 1` (iron powder: µ″ follows the current)",
     ["calc", "choke", "--core", "T200-2", "--icm", "1"], 3.0),
    ("`orben --version` (process start alone, for comparison)", ["--version"], None),
]


def runs_in_turns(binary, commands, env, runs):
    """Median and 90th percentile in ms of each command (label, arguments, target), `runs` runs,
    taken in turns so that every command sees the same machine."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]
    times = {label: [] for label, _, _ in commands}
    cpu = {label: [] for label, _, _ in commands}
    try:
        for _ in range(runs + 10):
            for label, arguments, _ in commands:
                start = time.perf_counter()
                pid = os.posix_spawn(binary, [binary] + arguments, env, file_actions=actions)
                _, status, usage = os.wait4(pid, 0)
                times[label].append((time.perf_counter() - start) * 1000)
                cpu[label].append((usage.ru_utime + usage.ru_stime) * 1000)
                if os.waitstatus_to_exitcode(status) != 0:
                    raise RuntimeError(f"orben {' '.join(arguments)} failed")
    finally:
        os.close(devnull)
    # The first runs warm the caches.
    return [(label, median(times[label][10:]), percentile(times[label][10:], 0.9), limit, median(cpu[label][10:]))
            for label, _, limit in commands]


def bench_core_commands(binary, env):
    return runs_in_turns(binary, CORE_COMMANDS, env, COMMAND_RUNS)


def timed_runs(argv, env):
    """Median and 90th percentile in ms of COMMAND_RUNS whole runs of a command."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]
    times = []
    try:
        for _ in range(COMMAND_RUNS + 10):
            start = time.perf_counter()
            pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
            _, status = os.waitpid(pid, 0)
            times.append((time.perf_counter() - start) * 1000)
            if os.waitstatus_to_exitcode(status) != 0:
                raise RuntimeError(f"{' '.join(argv)} failed")
    finally:
        os.close(devnull)
    times = times[10:]  # the first runs warm the caches
    return median(times), percentile(times, 0.9)


# `orben measure` on a sweep of 10,001 two-port points, beside a reference
# reader that only splits the same file into numbers (bench/touchstone_reference.c).
SWEEP_POINTS = 10_001
MEASURE_TARGET_MS = 30.0


def write_sweep(path):
    """A nanovna-saver style two-port sweep of one turn on FT240-43, 0.05 to 100 MHz, S21 in series."""
    l0 = 4e-7 * math.pi * 158e-6 / 0.145
    lines = ["! a test winding through a series fixture", "# HZ S RI R 50"]
    for i in range(SWEEP_POINTS):
        f = 5e4 * (2000 ** (i / (SWEEP_POINTS - 1)))
        mu = complex(900 / (1 + f / 3e6), -(40 + 30 * f / 1e6))
        z = 1j * 2 * math.pi * f * l0 * mu
        s21 = 100 / (z + 100)
        s11 = z / (z + 100)
        lines.append(f"{f:.0f} {s11.real:.9f} {s11.imag:.9f} {s21.real:.9f} {s21.imag:.9f} "
                     f"{s21.real:.9f} {s21.imag:.9f} {s11.real:.9f} {s11.imag:.9f}")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def bench_measure(binary, reference, workdir, env):
    sweep = os.path.join(workdir, "sweep.s2p")
    write_sweep(sweep)
    measure = [binary, "measure", sweep, "--core", "FT240-43", "--turns", "1", "--fixture", "series"]
    commands = [
        (f"`orben measure` ({SWEEP_POINTS:,} two-port points, text)", measure, MEASURE_TARGET_MS),
        ("`orben measure --json` (nine figures a point in their shortest digits)", measure + ["--json"], None),
    ]
    if reference:
        commands.append(("reference reader (bench/touchstone_reference.c: splits the numbers)",
                         [reference, sweep], None))
    figures = [(label, *timed_runs(argv, env), limit) for label, argv, limit in commands]
    os.unlink(sweep)
    return figures


def command_table(introduction, figures):
    """The lines of a table of whole runs: median, 90th percentile and the target met or missed; where the
    runs were timed in turns, the median CPU time (user and system) of the process as well, which a busy
    machine stretches less than the time that passes, and the machine's load while they ran."""
    with_cpu = all(len(f) > 4 for f in figures)
    head = "| Command | median | 90th percentile | CPU, median | Target |" if with_cpu else \
        "| Command | median | 90th percentile | Target |"
    lines = [introduction, "", head, "|---|---:|---:|---:|---|" if with_cpu else "|---|---:|---:|---|"]
    for label, middle, p90, limit, *rest in figures:
        target = "" if limit is None else f"median ≤ {limit:g} ms: {'met' if middle <= limit else 'MISSED'}"
        cpu = f" {rest[0]:.2f} ms |" if with_cpu else ""
        lines.append(f"| {label} | {middle:.2f} ms | {p90:.2f} ms |{cpu} {target} |")
    if with_cpu:
        lines += ["", "Load average (1 minute) when the runs ended: " + f"{os.getloadavg()[0]:.1f} on "
                  f"{os.cpu_count()} logical cores."]
    return lines


def measure_lines(figures):
    return command_table(
        f"`orben measure`: {COMMAND_RUNS} runs each on one file of {SWEEP_POINTS:,} two-port points (about 1 MB, "
        "S21 of one turn on FT240-43 through a series fixture), output to /dev/null; a run is the time from just "
        "before posix_spawn to its reaped exit, so the process start is included.", figures)


# The ranking of the whole catalogue beside one transformer's choice of its
# primary turns, taken in turns: the ranking tries every core and stack and
# chooses each one's turns, the choice does it for one core.
RANK_TARGET_MS = 20.0
RANK_PER_TEN_CORES = 3.0  # the ranking against the choice, per 10 cores
RANK_JOB = ["--ratio", "49", "--mode", "ft8", "--bands", "160-6"]
RANK_COMMANDS = [
    ("`orben calc rank --ratio 49 --mode ft8 --bands 160-6` (every core and stack, N_p chosen per core, 11 bands)",
     ["calc", "rank"] + RANK_JOB, RANK_TARGET_MS),
    ("`orben calc transformer --core FT240-43 --np choose` (the same job on one core)",
     ["calc", "transformer", "--core", "FT240-43", "--np", "choose"] + RANK_JOB, None),
    ("`orben calc rank --job winding` (a winding across 50 Ω on every core, 11 bands)",
     ["calc", "rank", "--job", "winding"], RANK_TARGET_MS),
    ("`orben calc rank --job choke --bands 40-10 --icm 0.1` (a choke of 1 kΩ on every core)",
     ["calc", "rank", "--job", "choke", "--bands", "40-10", "--icm", "0.1"], RANK_TARGET_MS),
    ("`orben calc rank --leakage 190` (every core's capacitor chosen too, 9 bands)",
     ["calc", "rank", "--ratio", "49", "--mode", "ft8", "--leakage", "190"], None),
    ("`orben --version` (process start alone, for comparison)", ["--version"], None),
]


def bench_rank(binary, env):
    """The ranking's commands, taken in turns, and the number of cores the ranking tries."""
    figures = runs_in_turns(binary, RANK_COMMANDS, env, COMMAND_RUNS // 3)
    tried = json.loads(subprocess.run([binary, "calc", "rank", "--json"] + RANK_JOB, env=env, check=True,
                                      capture_output=True, text=True).stdout)["tried"]
    return figures, tried


def rank_lines(figures, tried):
    lines = command_table(
        f"The ranking: {COMMAND_RUNS // 3} runs of each, taken in turns, output to /dev/null; a run is the time from "
        "just before posix_spawn to its reaped exit, so the process start is included.", figures)
    rank, choose = figures[0][1], figures[1][1]
    allowed = RANK_PER_TEN_CORES * choose * tried / 10
    lines += ["", f"The ranking of {tried} cores against one choice: {rank:.2f} ms, "
              f"{rank / (choose * tried / 10):.2f} × the choice per 10 cores "
              f"(target ≤ {RANK_PER_TEN_CORES:g} ×, that is ≤ {allowed:.1f} ms): "
              f"{'met' if rank <= allowed else 'MISSED'}."]
    return lines


def core_command_lines(figures):
    return command_table(
        f"Core check and choke commands: {COMMAND_RUNS} runs each, taken in turns, output to /dev/null; a run is the "
        "time from just before posix_spawn to its reaped exit.", figures)


def main():
    global CAPS
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--dialog-version", default="")
    parser.add_argument("--reference", default="", help="the compiled bench/touchstone_reference.c")
    parser.add_argument("--only-measure", action="store_true",
                        help="only the figures of `orben measure` and the reference reader")
    parser.add_argument("--only-rank", action="store_true",
                        help="only the figures of the ranking beside one transformer's choice")
    parser.add_argument("--only-commands", action="store_true",
                        help="only the figures of the core check, transformer and choke commands")
    args = parser.parse_args()

    CAPS = vt.Caps(TERM)
    workdir = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"orben-bench-{os.getpid()}")
    os.makedirs(workdir, exist_ok=True)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": TERM, "LANG": "C.UTF-8",
           "LC_ALL": "C.UTF-8", "HOME": workdir}
    binary = os.path.abspath(args.binary)
    if args.only_commands:
        print("\n".join(core_command_lines(bench_core_commands(binary, env))))
        os.rmdir(workdir)
        return 0
    if args.only_rank:
        print("\n".join(rank_lines(*bench_rank(binary, env))))
        os.rmdir(workdir)
        return 0
    if args.only_measure:
        print("\n".join(measure_lines(bench_measure(binary, args.reference, workdir, env))))
        os.rmdir(workdir)
        return 0
    programs = ["orben", "dialog", "whiptail"]
    # A first run of each, not counted: ORBEN creates its four files, and
    # the programs and their libraries come into the page cache.
    bench_orben(binary, workdir, env)
    for other in programs[1:]:
        bench_other(other, workdir, env)
    runs = {p: [] for p in programs}
    starts = {p: [] for p in programs}
    fresh_starts = {p: [] for p in programs}  # each in a new, empty folder
    for _ in range(args.runs):
        # In turns, so that all three see the same machine.
        runs["orben"].append(bench_orben(binary, workdir, env))
        for other in programs[1:]:
            runs[other].append(bench_other(other, workdir, env))
        # Start-up times vary by milliseconds from start to start: several
        # starts per run.
        for _ in range(STARTS_PER_RUN):
            starts["orben"].append(first_frame_ms([binary], workdir, env))
            for other in programs[1:]:
                starts[other].append(first_frame_ms(dialog_like(other)[0], workdir, env))
            # A first start: ORBEN finds none of its four files and creates them.
            for program in programs:
                fresh = tempfile.mkdtemp(prefix="orben-bench-new-", dir=os.path.dirname(workdir))
                argv = [binary] if program == "orben" else dialog_like(program)[0]
                fresh_starts[program].append(first_frame_ms(argv, fresh, env))
                shutil.rmtree(fresh)
    for name in os.listdir(workdir):
        os.unlink(os.path.join(workdir, name))
    os.rmdir(workdir)

    def values(program, key):
        return [run.get(key) for run in runs[program]]

    def ratio_to_limit(program, key):
        return [run[key + "_bytes"] / run[key + "_limit"] if run.get(key + "_limit") else None
                for run in runs[program]]

    def verdict(ok):
        return "met" if ok else "MISSED"

    o = {key: median(values("orben", key)) for key in runs["orben"][0] if key != "latency"}
    d_first = median(starts["dialog"])
    d_peak = median(values("dialog", "peak_kb"))
    latency = {p: percentile([x for run in runs[p] for x in run["latency"]], 0.99) for p in programs}
    typical = {p: percentile([x for run in runs[p] for x in run["latency"]], 0.5) for p in programs}
    first_ms = {p: median(starts[p]) for p in programs}
    fresh_ms = {p: median(fresh_starts[p]) for p in programs}

    def byte_row(label, key, target_ratio=None, target_bytes=None):
        cells = []
        for p in programs:
            if key + "_bytes" not in runs[p][0]:
                cells.append("")
                continue
            cells.append(f"{spread(values(p, key + '_bytes'))} / {spread(values(p, key + '_limit'))}")
        ratio = median(ratio_to_limit("orben", key))
        if target_ratio is not None:
            target = f"ORBEN ≤ {target_ratio} × limit: {ratio:.2f}, {verdict(ratio <= target_ratio)}"
        else:
            target = f"ORBEN ≤ {target_bytes} bytes: {verdict(o[key + '_bytes'] <= target_bytes)}"
        return f"| {label} | " + " | ".join(cells) + f" | {target} |"

    lines = [
        f"Terminal: pseudo-terminal {COLUMNS} x {ROWS}, TERM={TERM}, LANG=C.UTF-8. "
        f"{args.runs} runs of each program, taken in turns; each figure is the median with the range "
        f"(min–max) in brackets. Bytes are shown as sent / physical limit of the same update.",
        "",
        "Machine:",
        "",
    ] + [f"- {line}" for line in machine(args.dialog_version)] + [
        "",
        "| Figure | ORBEN | dialog | whiptail | Target |",
        "|---|---:|---:|---:|---|",
        byte_row("bytes of the first frame (ORBEN: title; others: menu)", "first", target_ratio=1.15),
        byte_row("bytes of the main menu (after the title)", "menu", target_ratio=1.15),
        byte_row("bytes of a result page (toroid, from its hotkey to the command bar)", "result",
                 target_ratio=1.15),
        byte_row("bytes of the first digit in a prompt (clears the default)", "digit", target_ratio=1.2),
        byte_row("bytes of the second digit (its colour follows the blank field's)", "second",
                 target_ratio=1.2),
        byte_row("bytes of a further digit echoed in a prompt (the third)", "echo", target_bytes=2),
        byte_row("bytes of a backspace in a prompt", "backspace", target_ratio=1.2),
        f"| wake-ups during the 2 s title | {spread(values('orben', 'title_wakeups'))} | | | ≤ 10: "
        f"{verdict(o['title_wakeups'] <= 10)} |",
        f"| wake-ups in {IDLE_SECONDS:.0f} s idle at the menu | {spread(values('orben', 'idle_wakeups'))} "
        f"| | | ≤ 1: {verdict(o['idle_wakeups'] <= 1)} |",
        f"| time from exec to the first frame, its files there ({STARTS_PER_RUN * args.runs} starts) | {spread(starts['orben'], 1)} ms | {spread(starts['dialog'], 1)} ms "
        f"| {spread(starts['whiptail'], 1)} ms | ≤ 0.85 × dialog: {first_ms['orben'] / d_first:.2f}, "
        f"{verdict(first_ms['orben'] <= 0.85 * d_first)} |",
        f"| time from exec to the first frame in a new folder, where ORBEN creates its four files "
        f"({STARTS_PER_RUN * args.runs} starts) | {spread(fresh_starts['orben'], 1)} ms "
        f"| {spread(fresh_starts['dialog'], 1)} ms | {spread(fresh_starts['whiptail'], 1)} ms "
        f"| ≤ 0.85 × dialog: {fresh_ms['orben'] / fresh_ms['dialog']:.2f}, "
        f"{verdict(fresh_ms['orben'] <= 0.85 * fresh_ms['dialog'])} |",
        f"| peak resident memory | {spread(values('orben', 'peak_kb'))} kB | {spread(values('dialog', 'peak_kb'))} kB "
        f"| {spread(values('whiptail', 'peak_kb'))} kB | ≤ 0.85 × dialog: {o['peak_kb'] / d_peak:.2f}, "
        f"{verdict(o['peak_kb'] <= 0.85 * d_peak)} |",
        f"| keystroke latency, 99th percentile of {2 * LATENCY_KEYS * args.runs} keys | {latency['orben']:.2f} ms "
        f"| {latency['dialog']:.2f} ms | {latency['whiptail']:.2f} ms | ≤ dialog: "
        f"{verdict(latency['orben'] <= latency['dialog'])} |",
        f"| keystroke latency, median | {typical['orben']:.2f} ms | {typical['dialog']:.2f} ms "
        f"| {typical['whiptail']:.2f} ms | reported |",
        f"| time to a usable menu (the title stays 2 s) | {spread(values('orben', 'usable_menu_ms'))} ms | | | "
        f"reported |",
        "",
        f"Bytes written while idle at the menu: {spread(values('orben', 'idle_bytes'))}; "
        f"ORBEN's exit code: {o['exit']}.",
    ]
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
