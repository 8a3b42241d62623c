"""Shows which lines of the driver no test notices: makes small changes to a file one at a time, rebuilds what links
it, runs the tests, and names each change that no test failed on. `./dev mutate` runs it; docs/mutation.md says how to
read what it prints.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import dataclasses
import fcntl
import os
import random
import re
import shlex
import signal
import subprocess
import sys
import threading
import time

import changes as changes_module

HELP = """\
usage: ./dev mutate FILE[:A-B]... [--count N] [--seed S] [--lines A-B] [--list] [FOLDER...] [DOCTEST-OPTION...]

Makes N small changes to each file, one at a time, each of a fixed kind: a comparison turned (< to <=, == to !=), a
condition negated, && and || swapped, an integer constant moved by one, a call statement removed, true and false
swapped, an early return of the function's default. For each it rebuilds what links the file, runs the tests and says
killed (a test failed), survived or not built. Survivors are printed one a line, `file:line: change`, and the totals
come last. The same seed and the same file give the same changes.

  FILE[:A-B]      a source of src/; A-B (or --lines A-B for every file) keeps to those lines, such as one function
  --count N       changes to make in each file (10); a file with fewer places takes them all
  --seed S        picks the places (1)
  --list          lists the places that would be changed, and changes nothing
  FOLDER          a folder of tests/ whose program runs (or `fuzz`); without one, every folder whose program links
                  the file, and `system`, which drives the built DLL, where the DLL holds it
  DOCTEST-OPTION  narrows the cases that run, such as -sf='*InsertedSheet*' (the test files) or -tc='name*'

Files that only tests use (tests/, fuzz/, bench/, tools/), generated files and tables of data are not changed: a
change there alters what is checked or what is looked up, not the logic. Inside a file, only code in function bodies
is changed, never a table's rows.

To find the tests that exercise a file, look for its functions in tests/: `git grep -l NAME tests/` gives the test
files, which -sf='*FileTest*' then runs alone. A change should cost a minute or two: name the folder and the files.

It works in worktrees of its own under build/mutate/, each with its build folder and Wine prefix, made once and kept
up to date with this tree (uncommitted changes too), so the tree and its build folder are never touched. Several files
run side by side, one worktree each, up to QTRX_JOBS / 3 of them. docs/mutation.md says how to read a survivor.
"""

ROOT = os.environ.get("QTRX_ROOT") or os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
JOBS = int(os.environ.get("QTRX_JOBS") or os.cpu_count() or 4)
TEST_ONLY = ("tests/", "fuzz/", "bench/", "tools/", "build/")
output_lock = threading.Lock()
stopping = threading.Event()


def say(text: str, to=sys.stdout) -> None:
    with output_lock:
        print(text, file=to, flush=True)


def note(text: str) -> None:
    say(text, sys.stderr)


@dataclasses.dataclass
class Target:
    path: str  # relative to the root
    ranges: list[tuple[int, int]]


def parse_arguments(argv: list[str]):
    if not argv or argv[0] in ("-h", "--help"):
        print(HELP, end="")
        sys.exit(2)
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--count", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--lines", action="append", default=[])
    parser.add_argument("--list", action="store_true")
    known, rest = parser.parse_known_args(argv)
    files, folders, options = [], [], []
    test_folders = {name for name in os.listdir(os.path.join(ROOT, "tests"))
                    if os.path.isdir(os.path.join(ROOT, "tests", name)) and name not in ("support", "modules")}
    for word in rest:
        if word.startswith("-"):
            options.append(word)
        elif word in test_folders or word == "fuzz":
            folders.append(word)
        else:
            files.append(word)
    if not files:
        sys.exit("Name a source file of src/ to change.")
    if known.count < 1:
        sys.exit("--count takes a number of changes, 1 or more.")
    targets = []
    for word in files:
        path, ranges = word, [parse_range(r) for r in known.lines]
        m = re.fullmatch(r"(.*?):(\d+-\d+(?:,\d+-\d+)*)", word)
        if m:
            path = m.group(1)
            ranges += [parse_range(r) for r in m.group(2).split(",")]
        absolute = os.path.abspath(path)
        relative = os.path.relpath(absolute, ROOT)
        if not os.path.isfile(absolute):
            sys.exit(f"{path}: no such file.")
        if relative.startswith(TEST_ONLY) or not relative.startswith("src/"):
            sys.exit(f"{relative}: only the driver's own sources, under src/, are changed; tests and tools are not.")
        if not relative.endswith((".cpp", ".h")):
            sys.exit(f"{relative}: not a C++ source.")
        if is_generated(absolute):
            sys.exit(f"{relative}: a generated file; change its source instead.")
        targets.append(Target(relative, ranges))
    return known, targets, folders, options


def parse_range(text: str) -> tuple[int, int]:
    m = re.fullmatch(r"(\d+)-(\d+)", text)
    if not m or int(m.group(1)) > int(m.group(2)):
        sys.exit(f"{text}: lines are given as FIRST-LAST, such as 120-160.")
    return int(m.group(1)), int(m.group(2))


def is_generated(path: str) -> bool:
    with open(path, encoding="utf-8", errors="replace") as f:
        head = f.read(600).lower()
    return "generated" in head and ("do not edit" in head or "generated by" in head or "generated from" in head)


def pick_changes(target: Target, seed: int, count: int) -> tuple[list[changes_module.Change], int]:
    with open(os.path.join(ROOT, target.path), encoding="utf-8") as f:
        text = f.read()
    directions = lambda tok: random.Random(f"{seed}:{target.path}:{tok.start}").choice([1, -1])  # noqa: E731
    found = changes_module.list_changes(text, directions)
    if target.ranges:
        found = [c for c in found if any(a <= c.line <= b for a, b in target.ranges)]
    chosen = random.Random(f"{seed}:{target.path}").sample(found, min(count, len(found)))
    chosen.sort(key=lambda c: (c.line, c.start))
    return chosen, len(found)


def worktree_environment(jobs: int) -> dict:
    # The worktrees share one copy of the precompiled platform headers, and with it their compiler cache entries.
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return {"QTRX_JOBS": str(jobs), "QTRX_CACHE_DIR": os.environ.get("QTRX_CACHE_DIR") or os.path.join(cache, "qtrx90ui")}


class Worktree:
    """A checkout of this tree of its own, with its own build folder and prefix, kept in step with the tree."""

    def __init__(self, jobs: int):
        self.jobs = jobs
        self.process: subprocess.Popen | None = None
        self.restore: tuple[str, bytes] | None = None
        # The first worktree that no other run of this tree holds.
        folder = os.path.join(ROOT, "build", "mutate")
        os.makedirs(folder, exist_ok=True)
        number = 1
        while True:
            self.lock = open(os.path.join(folder, f"worktree-{number}.lock"), "w")
            try:
                fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                self.lock.close()
                number += 1
        self.path = os.path.join(folder, f"worktree-{number}")

    def run(self, command: list[str], log: str, env: dict | None = None, timeout: float | None = None) -> str:
        """Runs a command in the worktree; 'ok', 'failed' or 'timeout'."""
        with open(log, "wb") as out:
            self.process = subprocess.Popen(command, cwd=self.path, stdout=out, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, start_new_session=True,
                                            env={**os.environ, **worktree_environment(self.jobs), **(env or {})})
            try:
                status = self.process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                self.stop()
                return "timeout"
            finally:
                self.process = None
        return "ok" if status == 0 else "failed"

    def stop(self) -> None:
        process = self.process
        if process and process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=30)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        self.stop_wine()

    def stop_wine(self) -> None:
        build = os.path.join(self.path, "build")
        if not os.path.isdir(build):
            return
        for name in os.listdir(build):
            prefix = os.path.join(build, name)
            if name.startswith("prefix") and os.path.isdir(prefix):
                subprocess.run(["wineserver", "-k"], env={**os.environ, "WINEPREFIX": prefix},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def prepare(self) -> None:
        """Makes the worktree, or brings it to the tree's commit and its uncommitted files."""
        git = lambda *a, **k: subprocess.run(["git", "-C", ROOT, *a], check=True, capture_output=True, **k)  # noqa
        head = git("rev-parse", "HEAD").stdout.decode().strip()
        git("worktree", "prune")
        if not os.path.isdir(os.path.join(self.path, ".git")) and not os.path.isfile(os.path.join(self.path, ".git")):
            os.makedirs(os.path.dirname(self.path), exist_ok=True)
            git("worktree", "add", "--detach", self.path, head)
        else:
            subprocess.run(["git", "-C", self.path, "checkout", "--quiet", "--force", "--detach", head], check=True,
                           capture_output=True)
            subprocess.run(["git", "-C", self.path, "clean", "-fdq"], check=True, capture_output=True)
        # The files that differ from the commit, as they stand in the tree.
        listed = git("ls-files", "-z", "--modified", "--others", "--exclude-standard").stdout.decode().split("\0")
        for name in filter(None, listed):
            source, copy = os.path.join(ROOT, name), os.path.join(self.path, name)
            if not os.path.exists(source):
                if os.path.exists(copy):
                    os.remove(copy)
                continue
            with open(source, "rb") as f:
                data = f.read()
            mode = os.stat(source).st_mode
            if os.path.exists(copy):
                with open(copy, "rb") as f:
                    if f.read() == data and os.stat(copy).st_mode == mode:
                        continue
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            with open(copy, "wb") as f:
                f.write(data)
            os.chmod(copy, mode)
        self.configure()

    def configure(self) -> None:
        """The checked build, with a compiler launcher that lets a changed file build despite a new warning."""
        build = os.path.join(self.path, "build", "checked")
        launcher = os.path.join(self.path, "tools", "mutate", "compile")
        if os.path.isfile(os.path.join(build, "build.ninja")):
            return
        os.makedirs(build, exist_ok=True)
        subprocess.run(["cmake", "-S", self.path, "--preset", "checked", f"-DCMAKE_CXX_COMPILER_LAUNCHER={launcher}"],
                       cwd=self.path, check=True, capture_output=True,
                       env={**os.environ, **worktree_environment(self.jobs)})

    def write(self, relative: str, data: bytes) -> None:
        path = os.path.join(self.path, relative)
        with open(path, "rb") as f:
            original = f.read()
        if self.restore is None:
            self.restore = (path, original)
        with open(path, "wb") as f:
            f.write(data)

    def put_back(self) -> None:
        if self.restore:
            path, original = self.restore
            with open(path, "wb") as f:
                f.write(original)
            self.restore = None


def programs_linking(worktree: Worktree, relative: str) -> tuple[list[str], bool]:
    """The test folders whose programs link the object of the file (or of each file that includes a header), and
    whether the DLL holds it. Each program is linked once more with a map of what went into it."""
    build = os.path.join(worktree.path, "build", "checked")
    objects = object_names(build, relative)
    folders, in_dll = [], False
    programs = sorted(f for f in os.listdir(os.path.join(build, "programs")) if re.fullmatch(r"test-.*\.exe", f))
    for program in programs + ["fuzz.exe", "Qtrx90ui.dll"]:
        output = f"driver/{program}" if program.endswith(".dll") else f"programs/{program}"
        linked = linked_objects(build, output)
        if linked & objects:
            if program.endswith(".dll"):
                in_dll = True
            else:
                folders.append(program.removesuffix(".exe").removeprefix("test-"))
    return folders, in_dll


def object_names(build: str, relative: str) -> set[str]:
    """The names under which a map lists the objects that the file goes into: `Name.cpp.obj`."""
    if relative.endswith(".cpp"):
        return {os.path.basename(relative) + ".obj"}
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True).stdout
    names, current = set(), None
    header = os.path.join(ROOT, relative)
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
        elif current and current.endswith(".cpp.obj") and line.strip().endswith(relative):
            names.add(os.path.basename(current))
    return names or {os.path.basename(header)}


def linked_objects(build: str, output: str) -> set[str]:
    cache = os.path.join(build, "..", "mutate-links", output.replace("/", "_") + ".objects")
    target = os.path.join(build, output)
    if not os.path.exists(target):
        return set()
    if os.path.exists(cache) and os.path.getmtime(cache) >= os.path.getmtime(target):
        with open(cache) as f:
            return set(f.read().split())
    command = subprocess.run(["ninja", "-C", build, "-t", "commands", output], capture_output=True,
                             text=True).stdout.strip().splitlines()[-1]
    command = command.removeprefix(": && ").removesuffix(" && :")
    # Linked again into a scratch file, with a map.
    scratch = os.path.join(build, "..", "mutate-links", "scratch")
    os.makedirs(scratch, exist_ok=True)
    image = os.path.join(scratch, os.path.basename(output))
    words = shlex.split(command)
    for i, word in enumerate(words):
        if word == "-o":
            words[i + 1] = image
        elif word.startswith("-Wl,--out-implib,"):
            words[i] = f"-Wl,--out-implib,{image}.a"
    map_file = image + ".map"
    result = subprocess.run([*words, f"-Wl,-Map={map_file}"], cwd=build, capture_output=True)
    names = set()
    if result.returncode == 0:
        with open(map_file, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = re.search(r"\s([^\s/]+\.cpp\.obj):\(", line)
                if m:
                    names.add(m.group(1))
    for leftover in (image, map_file, image + ".a"):
        if os.path.exists(leftover):
            os.remove(leftover)
    with open(cache, "w") as f:
        f.write("\n".join(sorted(names)))
    return names


@dataclasses.dataclass
class Outcome:
    killed: int = 0
    survived: int = 0
    not_built: int = 0
    survivors: list[str] = dataclasses.field(default_factory=list)
    trouble: str | None = None


def mutate_file(worktree: Worktree, target: Target, chosen, folders: list[str], options: list[str]) -> Outcome:
    outcome = Outcome()
    name = target.path
    note(f"{name}: preparing the worktree {os.path.relpath(worktree.path, ROOT)}")
    try:
        worktree.prepare()
    except subprocess.CalledProcessError as error:
        outcome.trouble = f"the worktree cannot be made ready: {' '.join(error.cmd)}: {error.stderr.decode().strip()}"
        return outcome
    logs = os.path.join(worktree.path, "build", "mutate-logs")
    os.makedirs(logs, exist_ok=True)
    dev = ["./dev"]
    if worktree.run(dev + ["compile"], os.path.join(logs, "build.log")) != "ok":
        outcome.trouble = f"the worktree does not build; see {os.path.join(logs, 'build.log')}"
        return outcome
    chosen_folders = folders
    if not chosen_folders:
        linking, in_dll = programs_linking(worktree, name)
        chosen_folders = [f for f in linking if f != "fuzz"]
        if in_dll and "system" not in chosen_folders:
            chosen_folders.append("system")
    if not chosen_folders:
        outcome.trouble = "no test program links it, nor does the DLL"
        return outcome
    note(f"{name}: tests of {' '.join(chosen_folders)}{' ' + ' '.join(options) if options else ''}")
    test = dev + ["test", *chosen_folders, *options]
    compile_targets = dev + ["compile", *[("fuzz" if f == "fuzz" else f"test-{f}") for f in chosen_folders], "runtime"]
    started = time.monotonic()
    if worktree.run(test, os.path.join(logs, "unchanged.log")) != "ok":
        outcome.trouble = f"the tests fail before any change; see {os.path.join(logs, 'unchanged.log')}"
        return outcome
    took = time.monotonic() - started
    limit = max(120.0, 3 * took + 60)
    note(f"{name}: the tests pass unchanged in {took:.0f} s; a change whose tests take over {limit:.0f} s counts as "
         "killed")
    with open(os.path.join(worktree.path, name), "rb") as f:
        original = f.read()
    text = original.decode("utf-8")
    for number, change in enumerate(chosen, 1):
        if stopping.is_set():
            break
        place = f"{name}:{change.line}: {change.description}"
        try:
            worktree.write(name, change.apply(text).encode("utf-8"))
            build = worktree.run(compile_targets, os.path.join(logs, f"change-{number}-build.log"),
                                 env={"QTRX_MUTANT": "1"})
            if stopping.is_set():
                break
            if build != "ok":
                outcome.not_built += 1
                verdict = "not built"
            else:
                result = worktree.run(test, os.path.join(logs, f"change-{number}-test.log"), timeout=limit)
                if stopping.is_set():
                    break
                if result == "ok":
                    outcome.survived += 1
                    outcome.survivors.append(place)
                    verdict = "survived"
                    say(place)
                else:
                    outcome.killed += 1
                    verdict = "killed" if result == "failed" else "killed (the tests ran over their time)"
        finally:
            worktree.put_back()
        note(f"  [{number}/{len(chosen)}] {verdict}: {place}")
    return outcome


def main(argv: list[str]) -> int:
    known, targets, folders, options = parse_arguments(argv)
    picks = []
    for target in targets:
        chosen, found = pick_changes(target, known.seed, known.count)
        picks.append((target, chosen, found))
        if known.list:
            for change in chosen:
                say(f"{target.path}:{change.line}: {change.description}")
        if len(chosen) < known.count:
            note(f"{target.path}: {found} places to change{' in those lines' if target.ranges else ''}, all taken")
    if known.list:
        return 0

    side_by_side = max(1, min(len(targets), JOBS // 3))
    worktrees = [Worktree(max(1, JOBS // side_by_side)) for _ in range(side_by_side)]
    free = list(worktrees)
    free_lock = threading.Lock()

    def run_one(pick):
        target, chosen, _ = pick
        with free_lock:
            worktree = free.pop()
        try:
            return target, mutate_file(worktree, target, chosen, folders, options)
        finally:
            worktree.put_back()
            with free_lock:
                free.append(worktree)

    def interrupt(signum, frame):
        stopping.set()
        for worktree in worktrees:
            worktree.stop()
            worktree.put_back()
        note("Stopped; every changed file is back as it was.")
        os._exit(130)

    signal.signal(signal.SIGINT, interrupt)
    signal.signal(signal.SIGTERM, interrupt)
    signal.signal(signal.SIGHUP, interrupt)
    results = []
    with concurrent.futures.ThreadPoolExecutor(side_by_side) as pool:
        for target, outcome in pool.map(run_one, picks):
            results.append((target, outcome))
    say("")
    total = Outcome()
    trouble = False
    for target, outcome in results:
        if outcome.trouble:
            trouble = True
            say(f"{target.path}: not run: {outcome.trouble}")
            continue
        say(f"{target.path}: {outcome.killed} killed, {outcome.survived} survived, {outcome.not_built} not built")
        total.killed += outcome.killed
        total.survived += outcome.survived
        total.not_built += outcome.not_built
    say(f"{total.killed} killed, {total.survived} survived, {total.not_built} not built")
    return 1 if trouble else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
