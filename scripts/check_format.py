#!/usr/bin/env python3
"""Checks that the C and C++ lines a change touches follow .clang-format, and that no C or C++
file mixes two indent styles.

The change is everything between the merge base of HEAD with the main branch and the working
tree (commits, staged and unstaged edits, and new files git does not ignore). On the main branch
itself, where that merge base is HEAD, the change is the newest commit (against its first parent)
and the working tree, so that a commit made straight on main is checked too. Only the touched
lines are formatted, as clang-format-diff does, so that older code needs no mass reformat.
Without git, without history or without a main branch (a CI checkout of one commit) there is
no change to look at: the check says so and passes.

Formatting only touched lines would leave a file written with 4-space block bodies half in the
2-space layout, so every C and C++ file git tracks (and each new one) is also read whole: a file
whose block bodies are indented by 2 spaces in some places and by 4 in others fails, named with
a line of each. The fix is to format the whole file with clang-format in a commit of its own and
list that commit in .git-blame-ignore-revs. This part needs git but no history and no
clang-format.

Usage: scripts/check_format.py [--source DIR] [--base REF] [--fix | --list-mixed]
  --base REF    the branch to compare with (default: $VRIM_FORMAT_BASE, else "main", else
                "origin/main")
  --fix         rewrites the touched lines in place instead of reporting them
  --list-mixed  prints only the paths of the files that mix two indent styles, one a line
                (clang-format -i $(scripts/check_format.py --list-mixed) formats them whole)
Exit status: 0 when every touched line is formatted and no file mixes indent styles (or there is
nothing to check), 1 when a line is not formatted (the wanted form is printed as a diff) or a
file mixes styles, 2 when a tool is missing or fails. --list-mixed exits with 0 unless it fails.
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


# What is not code: directives, comments and literals. The sources are read with them blanked,
# so that only code is left: a literal becomes the token 0, a directive becomes \x02, its word
# and \x03, and each line a comment or literal reaches into starts with \x01 (its indentation
# says nothing). Digit separators (0x03'2C'01) are no quotes.
_NOT_CODE = re.compile(r'''\#[^\n\\]*(?:\\[\s\S][^\n\\]*)*|/\*[\s\S]*?(?:\*/|\Z)|//[^\n]*'''
                       r'''|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|'''
                       r'''R"([^()\\\s]{0,16})\([\s\S]*?\)\1"'''
                       r'''|[0-9A-Fa-f]'(?=[0-9A-Fa-f])''')
_DIRECTIVE = re.compile(r'#[ \t]*(\w*)[ \t]*(\S*)')


def _blank(match):
    text = match.group(0)
    first = text[0]
    if first == '#':
        word, argument = _DIRECTIVE.match(text).groups()
        return '\x02%s\x03' % ('if0' if word == 'if' and argument == '0' else word) + \
            '\n' * text.count('\n')
    if first == '/':
        return ' ' + '\n\x01' * text.count('\n')
    if first in '"\'R':
        return ' 0 ' + '\n\x01' * text.count('\n')
    return first + ' '  # a digit separator


_CONDITIONAL = re.compile(r'\x02(if|ifdef|ifndef|if0|elif|else|endif)\x03')
# Access specifiers and goto labels stand above a body's first statement, outdented.
_SPECIFIER = (r'(?:(?:public|protected|private)(?:\s+(?:slots|Q_SLOTS))?|signals|Q_SIGNALS|Q_SLOTS'
              r'|(?!default\b)[A-Za-z_]\w*)')
# Where a statement starts, the labels before it (case labels too) are left out.
_LABELS = re.compile(r'(?:[\s\x01]*(?:%s\s*|case\b[^;{}:]*(?:::[^;{}:]*)*|default\s*):(?!:))*'
                     r'[\s\x01]*' % _SPECIFIER)
# The first line of a body, after blank lines, directives and access specifiers.
_BODY = re.compile(r'(?:[ \t\x01]*\n|\x02[^\n]*\n|[ \t\x01]*%s[ \t]*:[ \t]*\n)*([ \t\x01]*)(\S)'
                   % _SPECIFIER)
_BRACE = re.compile(r'[{}]')
_LAST_WORD = re.compile(r'\w+$')
_WORD = re.compile(r'\w+')
_SPACE = re.compile(r'[\s\x01]*')
_ASSIGNMENT = re.compile(r'(?<![=!<>+\-*/%&|^])=(?!=)')
# A brace after one of these opens a block; after a word it opens one in a type's head; after
# anything else it is taken for a braced list.
_BLOCK_AFTER = {')', ']', '}', ';', '{', ':', None, 'else', 'do', 'try', 'const', 'override',
                'final', 'noexcept', 'mutable', 'volatile'}
_TYPE_WORDS = {'class', 'struct', 'union', 'enum', 'template', 'typedef'}
_UNINDENTED_WORDS = {'namespace', 'extern'}


def _without_skipped_branches(code):
    """The code with the lines of all but one branch of each conditional blanked, so that its
    braces pair up: the first branch is kept, or for "#if 0" the next one."""
    if '\x02el' not in code and '\x02if0' not in code:
        return code
    pieces = []
    kept_from = 0
    conditionals = []  # for each open conditional: [its lines are read, a branch was read]
    skipping = False
    for match in _CONDITIONAL.finditer(code):
        word = match.group(1)
        if word in ('if', 'ifdef', 'ifndef', 'if0'):
            conditionals.append([word != 'if0', word != 'if0'])
        elif not conditionals:
            continue
        elif word == 'endif':
            conditionals.pop()
        else:
            conditionals[-1] = [not conditionals[-1][1], True]
        now = not all(reading for reading, _ in conditionals)
        if now and not skipping:
            pieces.append(code[kept_from:match.end()])
            kept_from = match.end()
        elif skipping and not now:
            pieces.append(re.sub(r'[^\n]+', '', code[kept_from:match.start()]))
            kept_from = match.start()
        skipping = now
    rest = code[kept_from:]
    pieces.append(re.sub(r'[^\n]+', '', rest) if skipping else rest)
    return ''.join(pieces)


def _statement_start(code, position):
    """Where the statement holding `position` starts, after the last ; { } or directive outside
    parentheses: (with its labels, after them)."""
    start = position
    while True:
        start = max(code.rfind(';', 0, start), code.rfind('{', 0, start),
                    code.rfind('}', 0, start), code.rfind('\x03', 0, start))
        if start < 0:
            break
        between = code[start + 1:position]
        if between.count('(') + between.count('[') <= between.count(')') + between.count(']'):
            break
    return start + 1, _LABELS.match(code, start + 1).end()


def _token_before(code, position):
    """The last token before `position`, or None at the start of the file."""
    near = code[max(0, position - 400):position].rstrip(' \t\n\x01')
    if not near:
        return None
    word = _LAST_WORD.search(near) if near[-1].isalnum() or near[-1] == '_' else None
    return word.group(0) if word else near[-1]


def indent_steps(text):
    """[(line number, step)]: for each block that opens at the end of a line, the indentation of
    its first line less that of the line it opens on, when that is 2 or 4. Blocks are function,
    control, class, enum and lambda bodies of statements outside parentheses. Braced lists,
    what is given to a call (lambdas among them), namespace and extern blocks, headers that go
    on over more lines, comments, literals, directives and access specifiers give none."""
    code = _without_skipped_branches(_NOT_CODE.sub(_blank, text))
    steps = []
    braces = []  # for each open brace: True for a block
    depth = 0  # of parentheses and brackets
    counted = 0
    for match in _BRACE.finditer(code):
        brace_at = match.start()
        depth += code.count('(', counted, brace_at) + code.count('[', counted, brace_at) - \
            code.count(')', counted, brace_at) - code.count(']', counted, brace_at)
        counted = brace_at
        if code[brace_at] == '}':
            if braces:
                braces.pop()
            continue
        if depth > 0 or (braces and not braces[-1]):
            braces.append(False)
            continue
        before = _token_before(code, brace_at)
        line_start = code.rfind('\n', 0, brace_at) + 1
        line_end = code.find('\n', brace_at)
        if line_end < 0:
            line_end = len(code)
        statement = None
        if before not in _BLOCK_AFTER:
            labelled, statement = _statement_start(code, brace_at)
            first = _WORD.match(code, statement)
            word = first.group(0) if first else ''
            if word in _UNINDENTED_WORDS or before in _UNINDENTED_WORDS:
                braces.append(True)  # a block whose lines are not indented
                continue
            alone = code[line_start:line_end].strip() == '{'
            named = before[0].isalpha() or before[0] == '_'
            if not named or not (word in _TYPE_WORDS or alone) or \
                    _ASSIGNMENT.search(code, statement, brace_at):
                braces.append(False)
                continue
        braces.append(True)
        # Only a brace that ends its line opens a block whose first line tells the indentation.
        if code[brace_at + 1:line_end].strip(' \t') or code[line_start] == '\x01':
            continue
        line = code[line_start:line_end]
        indent = len(line) - len(line.lstrip(' '))
        if statement is None:
            labelled, statement = _statement_start(code, brace_at)
        if line.strip() == '{':
            # A brace of its own goes under the head of its statement.
            head_start = code.rfind('\n', 0, statement) + 1
            head = code[head_start:statement]
            if head.strip(' ') or code[head_start] == '\x01' or len(head) != indent:
                continue
        else:
            # The head starts the line, after closing braces ("} else {"), with or without the
            # labels before it ("case 1: {").
            starts = (_SPACE.match(code, labelled).end(), statement)
            if not any(start >= line_start + indent and
                       not code[line_start + indent:start].strip(' }') for start in starts):
                continue
        body = _BODY.match(code, line_end + 1)
        if body is None or '\x01' in body.group(1) or body.group(2) == '}':
            continue
        step = len(body.group(1)) - indent
        if step in (2, 4):
            steps.append((code.count('\n', 0, body.start(2)) + 1, step))
    return steps


def source_files(source):
    """The C and C++ files git tracks or would add (relative paths); None outside a work tree."""
    if shutil.which("git") is None:
        return None
    status, inside = git(source, "rev-parse", "--is-inside-work-tree")
    if status != 0 or inside.strip() != "true":
        return None
    status, listed = git(source, "ls-files", "--cached", "--others", "--exclude-standard", "--",
                         *PATHSPECS)
    if status != 0:
        raise RuntimeError("git ls-files failed")
    return sorted(path for path in set(listed.splitlines())
                  if os.path.isfile(os.path.join(source, path)))


def mixed_styles(source, paths):
    """[(path, a line indented by 2, a line indented by 4)] of the files that have both."""
    mixed = []
    for path in paths:
        with open(os.path.join(source, path), encoding="utf-8", errors="surrogateescape") as f:
            steps = indent_steps(f.read())
        first = {}
        for line, step in steps:
            first.setdefault(step, line)
        if len(first) == 2:
            mixed.append((path, first[2], first[4]))
    return mixed


def report_mixed(mixed):
    for path, two, four in mixed:
        print("%s: block bodies are indented by 2 spaces (line %d) and by 4 (line %d)" %
              (path, two, four))
    print("\nThese %d files mix two indent styles. Format each whole with clang-format, in a "
          "commit of its own that\nchanges nothing else, and add that commit's full hash to "
          ".git-blame-ignore-revs:\n    clang-format -i $(scripts/check_format.py --list-mixed)"
          % len(mixed))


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
    modes = parser.add_mutually_exclusive_group()
    modes.add_argument("--fix", action="store_true")
    modes.add_argument("--list-mixed", action="store_true")
    args = parser.parse_args(argv)
    source = os.path.abspath(args.source)

    try:
        paths = source_files(source)
        mixed = mixed_styles(source, paths) if paths is not None else []
    except (RuntimeError, OSError) as error:
        print("Format check failed to run: %s" % error, file=sys.stderr)
        return 2
    if args.list_mixed:
        for path, _, _ in mixed:
            print(path)
        return 0
    if mixed:
        report_mixed(mixed)
    elif paths is not None:
        print("Format check: none of the %d C and C++ files mixes two indent styles." % len(paths))

    merge_base, about = find_merge_base(source, args.base)
    if merge_base is None:
        print("Format check skipped: %s, so there is no change to check." % about)
        return 1 if mixed else 0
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
        return 1 if mixed else 0
    if args.fix:
        print("Formatted the touched lines of: %s" % ", ".join(unformatted))
        return 1 if mixed else 0
    print("\nThese files have touched lines that do not follow .clang-format: %s\n"
          "scripts/check_format.py --fix rewrites them." % ", ".join(unformatted))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
