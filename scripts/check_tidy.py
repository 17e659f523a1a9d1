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
GCC's precompiled headers mean nothing to clang (it refuses the .gch beside the prefix header),
so the prefix header is included as plain text from a copy and the options that only serve the
precompiled header are dropped. A touched file the build does not compile (a test program or
tool that is not configured) is listed and skipped. A touched header is checked through the
touched source files that include it, or, when none does, through one compiled source that
includes it (directly or through other headers); a header no compiled source includes is
listed. The static analyser's checks run on the program's sources, not on the tests'.

The files are checked in parallel, at most --max-files of them (the program's sources first,
then by the number of touched lines): a larger change has the rest named and left to the next
commit that touches them, so that the check's time stays bounded on any machine.

Usage: scripts/check_tidy.py [--source DIR] [--build DIR] [--base REF] [--jobs N] [--max-files N]
Exit status: 0 when no check warns on a touched line (or there is nothing to check), 1 when
one does, 2 when a tool or the compile commands are missing or clang-tidy cannot run.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_format import find_merge_base, touched_lines  # noqa: E402

SOURCE_SUFFIXES = (".c", ".cc", ".cpp")
HEADER_SUFFIXES = (".h", ".hh", ".hpp", ".hxx")
# Options that only serve GCC's precompiled headers; clang-tidy gets the prefix header as text.
PCH_ONLY_OPTIONS = ("-Winvalid-pch", "-fpch-preprocess", "-fpch-deps", "-fpch-instantiate-templates")
PREFIX_HEADER = re.compile(r"cmake_pch(?:_arm64|_x86_64)?\.(?:hxx|h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Files a large change may have checked by one run; the rest are left to the next commit.
DEFAULT_MAX_FILES = 60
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


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def without_precompiled_header(entry, copies):
    """The entry with GCC's precompiled-header options taken out: the prefix header that
    `-include` names is replaced by a copy of it in `copies` (a folder without the .gch beside
    it, so clang reads it as text), and the options that serve only the .gch are dropped."""
    args = arguments_of(entry)
    cleaned = []
    index = 0
    while index < len(args):
        arg = args[index]
        if arg in PCH_ONLY_OPTIONS:
            index += 1
            continue
        if arg == "-Xclang" and index + 1 < len(args) and args[index + 1] in ("-include-pch", "-emit-pch"):
            index += 4 if index + 3 < len(args) and args[index + 2] == "-Xclang" else 2
            continue
        included = None
        if arg == "-include" and index + 1 < len(args):
            included, step = args[index + 1], 2
        elif arg.startswith("-include") and len(arg) > len("-include") and not arg.startswith("-include-"):
            included, step = arg[len("-include"):], 1
        if included is not None and PREFIX_HEADER.search(included):
            prefix = os.path.normpath(os.path.join(entry["directory"], included))
            copy = copies.get(prefix)
            if copy is None:
                copy = os.path.join(copies["folder"], "%d" % len(copies), os.path.basename(prefix))
                os.makedirs(os.path.dirname(copy))
                shutil.copyfile(prefix, copy)
                copies[prefix] = copy
            cleaned += ["-include", copy]
            index += step
            continue
        cleaned.append(arg)
        index += 1
    result = {k: v for k, v in entry.items() if k != "command"}
    result["arguments"] = cleaned
    return result


def include_folders(entry):
    """The folders of the entry's -I and -isystem options, absolute."""
    args = arguments_of(entry)
    folders = []
    for index, arg in enumerate(args):
        for option in ("-I", "-isystem", "-iquote"):
            if arg == option and index + 1 < len(args):
                folders.append(args[index + 1])
            elif arg.startswith(option) and len(arg) > len(option) and option != "-isystem":
                folders.append(arg[len(option):])
    return [os.path.normpath(os.path.join(entry["directory"], f)) for f in folders]


def includers(source, commands):
    """{header path relative to source: set of absolute paths of the files that include it},
    over the compiled sources of the tree and the headers they reach."""
    graph = {}
    pending = [p for p in commands if p.startswith(source + os.sep)]
    seen = set(pending)
    folders_of = {p: include_folders(commands[p]) for p in pending}
    while pending:
        path = pending.pop()
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                names = INCLUDE.findall(f.read())
        except OSError:
            continue
        folders = folders_of.get(path, [])
        for name in names:
            for folder in [os.path.dirname(path)] + folders:
                target = os.path.normpath(os.path.join(folder, name))
                if target.startswith(source + os.sep) and os.path.isfile(target):
                    graph.setdefault(target, set()).add(path)
                    if target not in seen:
                        seen.add(target)
                        folders_of[target] = folders
                        pending.append(target)
                    break
    return graph


def source_through(header, graph, commands):
    """A compiled source that includes the header, directly or through other headers: the one of
    the same name first, then a program source, then the nearest; None when nothing includes it."""
    frontier = [header]
    seen = {header}
    stem = os.path.splitext(os.path.basename(header))[0]
    while frontier:
        found = []
        following = []
        for path in frontier:
            for includer in sorted(graph.get(path, ())):
                if includer in seen:
                    continue
                seen.add(includer)
                if includer in commands:
                    found.append(includer)
                else:
                    following.append(includer)
        if found:
            found.sort(key=lambda p: (os.path.splitext(os.path.basename(p))[0] != stem,
                                      os.sep + "tests" + os.sep in p, len(p), p))
            return found[0]
        frontier = following
    return None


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
    parser.add_argument("--max-files", type=int,
                        default=int(os.environ.get("VRIM_TIDY_MAX_FILES", DEFAULT_MAX_FILES)))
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

    # A touched header that no touched source includes is checked through a source that does.
    headers = sorted(p for p in ranges if p.endswith(HEADER_SUFFIXES))
    through = {}
    unchecked_headers = []
    if headers:
        graph = includers(source, commands)
        touched_sources = {os.path.join(source, p) for p in checked}
        for header in headers:
            full = os.path.join(source, header)
            reached = set()
            pending = [full]
            while pending:
                for includer in graph.get(pending.pop(), ()):
                    if includer not in reached:
                        reached.add(includer)
                        pending.append(includer)
            if reached & touched_sources:
                continue
            found = source_through(full, graph, commands)
            if found is None:
                unchecked_headers.append(header)
            else:
                through.setdefault(os.path.relpath(found, source), []).append(header)
    checked += [p for p in sorted(through) if p not in checked]

    def touched_count(path):
        return sum(last - first + 1 for first, last in ranges.get(path, ()))

    checked.sort(key=lambda p: (p.startswith("tests/"), -touched_count(p), p))
    left = checked[max(0, args.max_files):]
    checked = checked[:max(0, args.max_files)]
    notes = []
    for includer in sorted(through):
        if includer in checked:
            notes.append("%s through %s" % (", ".join(through[includer]), includer))
    if unchecked_headers:
        notes.append("no compiled source includes %s" % ", ".join(unchecked_headers))
    if skipped:
        notes.append("not compiled by this build: %s" % ", ".join(skipped))
    if left:
        named = ", ".join(left[:20]) + (" and %d more" % (len(left) - 20) if len(left) > 20 else "")
        notes.append("%d more source files are left to the next commit that touches them (at most %d "
                     "a run, --max-files): %s" % (len(left), args.max_files, named))
    for note in notes:
        print("Tidy check: %s." % note)
    if not checked:
        print("Tidy check: no touched source file that the build in %s compiles, since %s%s." %
              (build, about, (" (not compiled: %s)" % ", ".join(skipped)) if skipped else ""))
        return 0
    line_filter = json.dumps([{"name": os.path.join(source, p), "lines": [list(r) for r in spans]}
                              for p, spans in sorted(ranges.items())])
    with tempfile.TemporaryDirectory(prefix="vrim-tidy-") as database:
        copies = {"folder": os.path.join(database, "prefix")}
        with open(os.path.join(database, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([without_precompiled_header(commands[os.path.join(source, p)], copies) for p in checked], f)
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
    lines = sum(touched_count(p) for p in checked + [h for hs in through.values() for h in hs])
    if not warnings:
        print("Tidy check: no warning on the %d touched lines of %d source files since %s." %
              (lines, len(checked), about))
        return 0
    places = sorted({"%s:%s [%s]" % (os.path.relpath(m.group("path"), source), m.group("line"),
                                     m.group("check")) for m in warnings})
    print("\nclang-tidy warns on touched lines:\n  %s" % "\n  ".join(places))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
