#!/usr/bin/env python3
"""Moves each library's private headers into the internal/ folder of the library's folder (of
the one of its folders that holds the header, for a library built from several).

A header of a library is private when nothing but the library's own files (its folder less the
sub-folders that are libraries of their own) and the library's tests (tests/<the library's
folder under src>/, less the tests of a sub-folder library) includes it: no other library, no
other tests, no benchmark or fuzz target. Each such header moves with `git mv` from
src/<lib>/<path> to src/<lib>/internal/<path>, and every include of it under src/, tests/,
bench/ and fuzz/ is rewritten to the new path from src/ ("cutters/CDV_Foo.h" becomes
"cutters/internal/CDV_Foo.h"); an include that a moved header made relative to its old folder
is written from src/ too. Mentions of the old path from the top of the tree ("src/cutters/
CDV_Foo.h") in the tree's other text files follow. Sources stay where they are, so the
libraries' globs of *.cpp are unchanged.

A header that declares a Qt meta-object (Q_OBJECT, Q_GADGET, Q_NAMESPACE) stays: AUTOMOC finds
such a header only beside its source.

The libraries come from the build's layering records, read as scripts/check_layering.py reads
them. Running the script again changes nothing.

Usage: move_internal_headers.py [--source .] [--build build] [--dry-run] [--exclude <folder>]...
"""

import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering as layering  # noqa: E402

# The folders whose files may include a library's headers.
INCLUDER_ROOTS = ('src', 'tests', 'bench', 'fuzz')
META_OBJECT_RE = re.compile(r'^\s*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)\b', re.MULTILINE)
# Text files whose mentions of a moved header's path from the top of the tree follow the move.
TEXT_SUFFIXES = layering.SOURCE_SUFFIXES + ('.md', '.py', '.txt', '.cmake', '.sh')


def tree_files(checker, roots, suffixes):
    """The files under the given top folders of the tree with one of suffixes, build folder
    and hidden folders left out."""
    for root in roots:
        top = os.path.join(checker.source, root)
        if layering.is_below(top, checker.build):
            continue
        for folder, subdirs, files in os.walk(top):
            subdirs[:] = sorted(d for d in subdirs if not d.startswith('.')
                                and not layering.is_below(os.path.join(folder, d), checker.build))
            for file in sorted(files):
                if file.endswith(suffixes):
                    yield os.path.join(folder, file)


def scan_includes(checker):
    """{includer: [(line number, written include, included file under src/)]} over every
    source and header under src/, tests/, bench/ and fuzz/. Quoted includes resolve beside the
    includer first, then in src/ and tests/."""
    search = [checker.src_root, os.path.join(checker.source, 'tests')]
    includes = {}
    for path in tree_files(checker, INCLUDER_ROOTS, layering.SOURCE_SUFFIXES):
        includes[path] = [(number, written, found)
                          for number, written, found in checker.includes_of(path, search)
                          if layering.is_below(found, checker.src_root)]
    return includes


def excluded(path, excludes):
    return any(layering.is_below(path, folder) for folder in excludes)


def plan_moves(checker, includes, excludes):
    """The moves {old path: new path} of every public header that only its library and the
    library's tests include, and {library: (public headers before, moved, kept for moc)}."""
    outside = set()
    for includer, found_list in includes.items():
        side = checker.side(includer)
        for _, _, found in found_list:
            if checker.owner(found) != side:
                outside.add(found)
    moves, counts = {}, {}
    for name in sorted(checker.libraries):
        folder = checker.targets[name].folder
        if excluded(folder, excludes):
            continue
        public = checker.public_headers(name)
        moved, meta = 0, 0
        for header in public:
            if header in outside:
                continue
            with open(header, encoding='utf-8', errors='replace') as f:
                if META_OBJECT_RE.search(f.read()):
                    meta += 1
                    continue
            owned = checker.owned_folder(name, header)
            moves[header] = os.path.join(owned, layering.INTERNAL, layering.rel(header, owned))
            moved += 1
        counts[name] = (len(public), moved, meta)
    return moves, counts


def rewrite_includes(checker, includes, moves):
    """{file (as it is before the moves): new text} for every file with an include to change:
    each include of a moved header, and each include in a moved header, is written as the
    included file's path from src/ after the moves."""
    changed = {}
    for includer, found_list in includes.items():
        edits = {}
        for number, written, found in found_list:
            if found not in moves and includer not in moves:
                continue
            wanted = layering.rel(moves.get(found, found), checker.src_root)
            if written != '"%s"' % wanted and written != '<%s>' % wanted:
                edits[number] = '"%s"' % wanted if written.startswith('"') else '<%s>' % wanted
        if not edits:
            continue
        with open(includer, encoding='utf-8') as f:
            lines = f.readlines()
        for number, wanted in edits.items():
            lines[number - 1] = re.sub(r'([<"])[^>"]+[>"]', lambda _m: wanted,
                                       lines[number - 1], count=1)
        changed[includer] = ''.join(lines)
    return changed


def rewrite_mentions(checker, moves, changed):
    """Adds to changed every text file of the tree that names a moved header by its path from
    the top of the tree, with the new path."""
    if not moves:
        return
    by_old = {layering.rel(old, checker.source): layering.rel(new, checker.source)
              for old, new in moves.items()}
    mention_re = re.compile(r'(?<![\w/.])(%s)(?![\w.])'
                            % '|'.join(re.escape(p) for p in sorted(by_old, key=len,
                                                                     reverse=True)))
    entries = [e for e in sorted(os.listdir(checker.source)) if not e.startswith('.')]
    top_files = [os.path.join(checker.source, e) for e in entries if e.endswith(TEXT_SUFFIXES)
                 and os.path.isfile(os.path.join(checker.source, e))]
    for path in top_files + list(tree_files(checker, entries, TEXT_SUFFIXES)):
        text = changed.get(path)
        if text is None:
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
        new_text = mention_re.sub(lambda m: by_old[m.group(1)], text)
        if new_text != text:
            changed[path] = new_text


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--source', default='.', help='the repository')
    parser.add_argument('--build', default='build', help='a configured build folder')
    parser.add_argument('--dry-run', action='store_true',
                        help='print the counts per library and change nothing')
    parser.add_argument('--exclude', action='append', default=[], metavar='FOLDER',
                        help='move no header of a library in this folder (may repeat)')
    options = parser.parse_args(argv)
    source = os.path.normpath(os.path.abspath(options.source))
    build = os.path.normpath(os.path.join(source, options.build))
    targets = layering.load_targets(source, build)
    if not targets:
        print('%s has no layering records: configure it with CMake first'
              % os.path.join(build, 'layering'))
        return 1
    checker = layering.Checker(source, build, targets)
    excludes = [os.path.normpath(os.path.join(source, e)) for e in options.exclude]
    includes = scan_includes(checker)
    moves, counts = plan_moves(checker, includes, excludes)
    total_before = total_moved = 0
    for name, (before, moved, meta) in counts.items():
        total_before += before
        total_moved += moved
        if moved or meta:
            print('%-26s %4d public headers, %3d move, %4d stay public%s'
                  % (name, before, moved, before - moved,
                     ' (%d for moc)' % meta if meta else ''))
    print('%d libraries, %d public headers, %d move, %d stay public'
          % (len(counts), total_before, total_moved, total_before - total_moved))
    if options.dry_run or not moves:
        return 0
    changed = rewrite_includes(checker, includes, moves)
    rewrite_mentions(checker, moves, changed)
    for path, text in changed.items():
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    for old, new in sorted(moves.items()):
        os.makedirs(os.path.dirname(new), exist_ok=True)
        subprocess.run(['git', 'mv', layering.rel(old, source), layering.rel(new, source)],
                       cwd=source, check=True)
    print('%d files rewritten' % len(changed))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
