#!/usr/bin/env python3
"""Checks that the C and C++ lines a change touches follow .clang-format.

The change is everything between the merge base of HEAD with the main branch and the working
tree (commits, staged and unstaged edits, and new files git does not ignore). On the main branch
itself, where that merge base is HEAD, the change is the newest commit (against its first parent)
and the working tree, so that a commit made straight on main is checked too. Only the touched
lines are formatted, as clang-format-diff does, so that older code needs no mass reformat.
Without git, without history or without a main branch (a CI checkout of one commit) there is
no change to look at: the check says so and passes.

Usage: scripts/check_format.py [--source DIR] [--base REF] [--fix]
  --base REF  the branch to compare with (default: $VRIM_FORMAT_BASE, else "main", else
              "origin/main")
  --fix       rewrites the touched lines in place instead of reporting them
Exit status: 0 when every touched line is formatted (or there is nothing to check), 1 when a
line is not (the wanted form is printed as a diff), 2 when a tool is missing or fails.
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp")
PATHSPECS = ["*" + suffix for suffix in SOURCE_SUFFIXES]


def git(source, *args):
    """Runs git in the source folder; returns (status, output)."""
    result = subprocess.run(["git", "-C", source, *args], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    return result.returncode, result.stdout


def find_merge_base(source, base):
    """The merge base of HEAD with the base branch, or (None, the reason there is none)."""
    if shutil.which("git") is None:
        return None, "git is not installed"
    status, inside = git(source, "rev-parse", "--is-inside-work-tree")
    if status != 0 or inside.strip() != "true":
        return None, "the sources are not a git work tree"
    candidates = [base] if base else ["main", "origin/main"]
    for candidate in candidates:
        status, _ = git(source, "rev-parse", "--verify", "--quiet", candidate + "^{commit}")
        if status != 0:
            continue
        status, merge_base = git(source, "merge-base", "HEAD", candidate)
        if status != 0:
            return None, "HEAD and %s share no history here (a shallow clone?)" % candidate
        merge_base = merge_base.strip()
        status, head = git(source, "rev-parse", "HEAD")
        if status == 0 and head.strip() == merge_base:
            # On the main branch itself (or a branch with nothing of its own yet, such as CI's
            # checkout of main) the merge base is HEAD: the change is then the newest commit,
            # compared with its first parent (for a merge, all that the merge brought in).
            status, parent = git(source, "rev-parse", "--verify", "--quiet", "HEAD^1")
            if status == 0:
                return parent.strip(), "the newest commit's parent on %s" % candidate
        return merge_base, "the merge base with " + candidate
    return None, "no main branch (%s) is known here" % ", ".join(candidates)


def touched_lines(source, merge_base):
    """{path relative to the source folder: [(first, last), ...]} of the change's new lines."""
    # A file moved with git keeps its old lines: only the lines the move changed are touched.
    status, diff = git(source, "diff", "-U0", "--no-color", "--no-ext-diff", "--find-renames",
                       "--diff-filter=AMR", merge_base, "--", *PATHSPECS)
    if status != 0:
        raise RuntimeError("git diff failed")
    ranges = {}
    path = None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            path = line[6:] if line.startswith("+++ b/") else None
            continue
        match = re.match(r"^@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)
        if match and path:
            first = int(match.group(1))
            count = int(match.group(2)) if match.group(2) is not None else 1
            # A hunk that only removes lines formats the line it left behind.
            ranges.setdefault(path, []).append((max(first, 1), max(first, 1) + max(count, 1) - 1))
    status, untracked = git(source, "ls-files", "--others", "--exclude-standard", "--", *PATHSPECS)
    for path in untracked.splitlines():
        with open(os.path.join(source, path), encoding="utf-8", errors="surrogateescape") as f:
            count = len(f.read().splitlines())
        if count:
            ranges[path] = [(1, count)]
    return ranges


def formatted(clang_format, source, path, text, ranges):
    command = [clang_format, "--style=file", "--assume-filename=" + os.path.join(source, path)]
    command += ["--lines=%d:%d" % r for r in ranges]
    result = subprocess.run(command, input=text, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True, errors="surrogateescape", cwd=source)
    if result.returncode != 0:
        raise RuntimeError("clang-format failed on %s: %s" % (path, result.stderr.strip()))
    return result.stdout


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the format of the lines a change touches.")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--base", default=os.environ.get("VRIM_FORMAT_BASE", ""))
    parser.add_argument("--fix", action="store_true")
    args = parser.parse_args(argv)
    source = os.path.abspath(args.source)

    merge_base, about = find_merge_base(source, args.base)
    if merge_base is None:
        print("Format check skipped: %s, so there is no change to check." % about)
        return 0
    clang_format = shutil.which("clang-format")
    if clang_format is None:
        print("clang-format is not installed (scripts/packages.txt lists it).", file=sys.stderr)
        return 2
    try:
        ranges = touched_lines(source, merge_base)
        unformatted = []
        for path in sorted(ranges):
            full = os.path.join(source, path)
            with open(full, encoding="utf-8", errors="surrogateescape", newline="") as f:
                text = f.read()
            wanted = formatted(clang_format, source, path, text, ranges[path])
            if wanted == text:
                continue
            unformatted.append(path)
            if args.fix:
                with open(full, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
                    f.write(wanted)
            else:
                sys.stdout.writelines(difflib.unified_diff(
                    text.splitlines(True), wanted.splitlines(True), "a/" + path, "b/" + path))
    except (RuntimeError, OSError) as error:
        print("Format check failed to run: %s" % error, file=sys.stderr)
        return 2
    lines = sum(last - first + 1 for spans in ranges.values() for first, last in spans)
    if not unformatted:
        print("Format check: the %d touched lines in %d files since %s follow "
              ".clang-format." % (lines, len(ranges), about))
        return 0
    if args.fix:
        print("Formatted the touched lines of: %s" % ", ".join(unformatted))
        return 0
    print("\nThese files have touched lines that do not follow .clang-format: %s\n"
          "scripts/check_format.py --fix rewrites them." % ", ".join(unformatted))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
