#!/usr/bin/env python3
"""Runs clang-tidy over the C and C++ source files a change touches and reports what it finds on
the touched lines.

The change is the one the format check looks at (scripts/check_format.py): everything since the
merge base of HEAD with the main branch, or on main itself the newest commit and the working tree.
The checks are those of .clang-tidy at the top of the sources (bug-finding checks: use after
move, dangling handles, suspicious memory calls, null dereferences, freed memory used, ...);
every warning they give on a touched line fails the check. Older lines of a touched file are
not reported, so older code needs no mass rework.

Each file is compiled as the build compiles it: the compile commands come from the build
folder's compile_commands.json; a file that a unity batch includes takes its batch's command.
A touched file the build does not compile (a test program or tool that is not configured) is
listed and skipped. A touched header is checked through the touched source files that include
it. The static analyser's checks run on the program's sources, not on the tests'.

Usage: scripts/check_tidy.py [--source DIR] [--build DIR] [--base REF] [--jobs N]
Exit status: 0 when no check warns on a touched line (or there is nothing to check), 1 when
one does, 2 when a tool or the compile commands are missing or clang-tidy cannot run.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_format import find_merge_base, touched_lines  # noqa: E402

SOURCE_SUFFIXES = (".c", ".cc", ".cpp")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
WARNING = re.compile(r"^(?P<path>[^:\n]+):(?P<line>\d+):\d+: (?:warning|error): .*\[(?P<check>[\w.,-]+)\]$",
                     re.MULTILINE)


def compile_commands(build):
    """{absolute source path: compile command entry}, unity batches spread over their files."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    commands = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if "/Unity/unity_" not in path:
            commands[path] = entry
            continue
        try:
            with open(path, encoding="utf-8") as f:
                included = UNITY_INCLUDE.findall(f.read())
        except OSError:
            continue
        for source in included:
            source = os.path.normpath(source)
            single = dict(entry, file=source)
            if "command" in entry:
                single["command"] = entry["command"].replace(entry["file"], source)
            else:
                single["arguments"] = [source if a == entry["file"] else a for a in entry["arguments"]]
            commands.setdefault(source, single)
    return commands


def run_tidy(clang_tidy, database, path, line_filter, analyse):
    command = [clang_tidy, "-p", database, "--quiet", "--line-filter=" + line_filter,
               "--header-filter=.*", "--extra-arg=-Wno-unknown-warning-option", path]
    if not analyse:
        # The static analyser takes up to a minute on a test program's source (the test
        # framework's macros), against seconds on the program's own: tests get the other checks.
        command.insert(1, "--checks=-clang-analyzer-*")
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace")
    return path, result.returncode, result.stdout


def main(argv):
    parser = argparse.ArgumentParser(description="Runs clang-tidy over the lines a change touches.")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--build", default=os.environ.get("VRIM_BUILD_DIR", "build"))
    parser.add_argument("--base", default=os.environ.get("VRIM_FORMAT_BASE", ""))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args(argv)
    source = os.path.abspath(args.source)
    build = os.path.abspath(os.path.join(source, args.build))

    merge_base, about = find_merge_base(source, args.base)
    if merge_base is None:
        print("Tidy check skipped: %s, so there is no change to check." % about)
        return 0
    clang_tidy = shutil.which("clang-tidy")
    if clang_tidy is None:
        print("clang-tidy is not installed (scripts/packages.txt lists it).", file=sys.stderr)
        return 2
    try:
        ranges = touched_lines(source, merge_base)
        commands = compile_commands(build)
    except (RuntimeError, OSError, ValueError) as error:
        print("Tidy check failed to run: %s" % error, file=sys.stderr)
        return 2

    sources = sorted(p for p in ranges if p.endswith(SOURCE_SUFFIXES))
    checked = [p for p in sources if os.path.join(source, p) in commands]
    skipped = [p for p in sources if os.path.join(source, p) not in commands]
    if not checked:
        print("Tidy check: no touched source file that the build in %s compiles, since %s%s." %
              (build, about, (" (not compiled: %s)" % ", ".join(skipped)) if skipped else ""))
        return 0
    line_filter = json.dumps([{"name": os.path.join(source, p), "lines": [list(r) for r in spans]}
                              for p, spans in sorted(ranges.items())])
    with tempfile.TemporaryDirectory(prefix="vrim-tidy-") as database:
        with open(os.path.join(database, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([commands[os.path.join(source, p)] for p in checked], f)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            results = list(pool.map(lambda p: run_tidy(clang_tidy, database, os.path.join(source, p),
                                                       line_filter, not p.startswith("tests/")),
                                    checked))

    warnings = []
    broken = []
    for path, status, output in results:
        found = [m for m in WARNING.finditer(output)]
        warnings.extend(found)
        if found or (status != 0 and "error:" in output):
            sys.stdout.write(output)
        if status != 0 and not found:
            broken.append(os.path.relpath(path, source))
    if broken:
        print("clang-tidy could not check: %s" % ", ".join(broken), file=sys.stderr)
        return 2
    lines = sum(last - first + 1 for spans in ranges.values() for first, last in spans)
    note = (" (not compiled by this build: %s)" % ", ".join(skipped)) if skipped else ""
    if not warnings:
        print("Tidy check: no warning on the %d touched lines of %d source files since %s%s." %
              (lines, len(checked), about, note))
        return 0
    places = sorted({"%s:%s [%s]" % (os.path.relpath(m.group("path"), source), m.group("line"),
                                     m.group("check")) for m in warnings})
    print("\nclang-tidy warns on touched lines:\n  %s" % "\n  ".join(places))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
