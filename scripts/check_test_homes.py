#!/usr/bin/env python3
"""The tests write nothing into the user's own home, and a program of the libraries leaves nothing
behind in the home it was given.

1. Every CTest test that runs a program of the build folder (a test program, a fuzz target's corpus
   replay) is given a home inside the build folder: HOME and the XDG configuration, data, cache
   and runtime folders, read from CTest's own list of the tests (`ctest --show-only=json-v1`, the
   ENVIRONMENT and ENVIRONMENT_MODIFICATION properties, and the variables an env launcher sets
   before the program).
2. Each program named after a "--" runs to its end in a fresh home of its own; afterwards the
   private temporary root of that home ($XDG_CACHE_HOME/vrim/tmp) holds no folder of a run (a
   "run-<process id>-<random>" or numbered folder, nor one in the recovery copies' folder "ru").

Usage: check_test_homes.py --build <build folder> -- <program> [arguments...] [-- <program> ...]
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HOME_VARIABLES = ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")


def parse_arguments(argv):
    if len(argv) < 2 or argv[0] != "--build":
        raise SystemExit(__doc__)
    build = os.path.realpath(argv[1])
    programs = []
    for word in argv[2:]:
        if word == "--":
            programs.append([])
        elif programs:
            programs[-1].append(word)
        else:
            raise SystemExit(__doc__)
    return build, [p for p in programs if p]


def inside(path, folder):
    path = os.path.realpath(path)
    return path == folder or path.startswith(folder + os.sep)


def test_environment(test):
    """The variables a test is given: ENVIRONMENT, then ENVIRONMENT_MODIFICATION's set: and reset:."""
    environment = {}
    properties = {p.get("name"): p.get("value") for p in test.get("properties", [])}
    for entry in properties.get("ENVIRONMENT") or []:
        name, _, value = entry.partition("=")
        environment[name] = value
    for entry in properties.get("ENVIRONMENT_MODIFICATION") or []:
        name, _, rest = entry.partition("=")
        operation, _, value = rest.partition(":")
        if operation == "set":
            environment[name] = value
        elif operation in ("reset", "unset"):
            environment.pop(name, None)
    return environment


def launched(command, environment):
    """The program a test's command runs and the variables it is given: a command that starts with
    env names the variables before the program (the launcher of a discovered program's tests)."""
    if command and os.path.basename(command[0]) == "env":
        rest = command[1:]
        while rest and "=" in rest[0] and not rest[0].startswith("-"):
            name, _, value = rest[0].partition("=")
            environment[name] = value
            rest = rest[1:]
        return rest, environment
    return command, environment


def check_ctest_homes(build):
    try:
        listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True,
                                 text=True, timeout=900)
    except subprocess.TimeoutExpired:
        return ["ctest could not list the tests in 900 s"]
    if listing.returncode != 0:
        return ["ctest could not list the tests: " + listing.stderr.strip()]
    tests = json.loads(listing.stdout).get("tests", [])
    programs = os.path.join(build, "bin")
    failures = []
    checked = 0
    for test in tests:
        command, environment = launched(test.get("command") or [], test_environment(test))
        if not command or not inside(command[0], programs):
            continue
        checked += 1
        wrong = [name for name in HOME_VARIABLES if not environment.get(name) or not inside(environment[name], build)]
        if wrong:
            failures.append("%s: %s not inside the build folder" % (test.get("name"), ", ".join(wrong)))
    if checked == 0:
        failures.append("no test of the build folder's programs was listed")
    print("home.check: %d tests of the build's programs each have a home inside %s" % (checked - len(failures), build),
          flush=True)
    return failures


def leftovers(home):
    root = os.path.join(home, ".cache", "vrim", "tmp")
    found = []
    if not os.path.isdir(root):
        return found
    for name in sorted(os.listdir(root)):
        if name == "ru":
            found += ["ru/" + inner for inner in sorted(os.listdir(os.path.join(root, name)))]
        else:
            found.append(name)
    return found


def ended_how(output):
    """What a program that failed said of it, on one line: GoogleTest's failed tests and the first
    lines of each failure, then the end of its output."""
    lines = output.splitlines()
    said = []
    for index, line in enumerate(lines):
        if line.endswith(": Failure"):
            said.append(" ".join(part.strip() for part in lines[index:index + 4]))
        elif line.startswith("[  FAILED  ] ") and line.endswith(")"):
            said.append(line)
    tail = " ".join(line.strip() for line in lines[-6:] if line.strip())
    return " | ".join(said[:6] + [tail])[:2000]


def check_programs(build, programs):
    failures = []
    scratch = os.path.join(build, "test-home")
    os.makedirs(scratch, exist_ok=True)
    for command in programs:
        home = tempfile.mkdtemp(prefix="home.check-", dir=scratch)
        try:
            os.mkdir(os.path.join(home, ".runtime"), 0o700)
            environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home,
                               XDG_CONFIG_HOME=os.path.join(home, ".config"),
                               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                               XDG_CACHE_HOME=os.path.join(home, ".cache"),
                               XDG_STATE_HOME=os.path.join(home, ".local", "state"),
                               XDG_RUNTIME_DIR=os.path.join(home, ".runtime"))
            name = os.path.basename(command[0])
            if not os.path.exists(command[0]):
                failures.append("%s is not built" % command[0])
                continue
            try:
                run = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=600)
            except subprocess.TimeoutExpired:
                failures.append("%s ran past its 600 s" % name)
                continue
            if run.returncode != 0:
                failures.append("%s ended with %d: %s" % (name, run.returncode, ended_how(run.stdout + run.stderr)))
                continue
            left = leftovers(home)
            if left:
                failures.append("%s left in its home's temporary folder: %s" % (name, ", ".join(left)))
            else:
                print("home.check: %s ended and left no folder behind" % name, flush=True)
        finally:
            shutil.rmtree(home, ignore_errors=True)
    return failures


def main(argv):
    build, programs = parse_arguments(argv)
    failures = check_ctest_homes(build) + check_programs(build, programs)
    # On standard output after what went well, so that a log's end (CI's summary) shows them.
    for failure in failures[:40]:
        print("home.check: " + failure, flush=True)
    if len(failures) > 40:
        print("home.check: and %d more" % (len(failures) - 40), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
