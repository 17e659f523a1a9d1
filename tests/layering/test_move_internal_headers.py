#!/usr/bin/env python3
"""The move of the libraries' private headers over a small made-up tree in a git repository:
which headers move, how the includes read afterwards, what --exclude and --dry-run leave, and
that a second run changes nothing."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_check_layering import write_tree  # noqa: E402

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                      'move_internal_headers.py')

# vrim_low's Low.h is included by vrim_mid, Used.h by test_mid, Bench.h and Mid.h by a benchmark; Own.h by
# vrim_low's files alone, Tested.h by vrim_low and its tests, Nested/Deep.h (which includes Own.h
# beside it) by vrim_low, and Widget.h, a Qt meta-object, by vrim_low alone.
FILES = {
    'src/low/Low.h': '#pragma once\n#include "Own.h"\n',
    'src/low/Own.h': '#pragma once\n',
    'src/low/Tested.h': '#pragma once\n',
    'src/low/Used.h': '#pragma once\n',
    'src/low/Bench.h': '#pragma once\n',
    'src/low/Widget.h': '#pragma once\nclass W\n{\n  Q_OBJECT\n};\n',
    'src/low/nested/Deep.h': '#pragma once\n#include "../Own.h"\n',
    'src/low/Low.cpp': ('#include "low/Low.h"\n#include "Tested.h"\n#include "low/nested/Deep.h"\n'
                        '#include "low/Widget.h"\n'),
    'src/mid/Mid.h': '#pragma once\n#include "low/Low.h"\n',
    'src/mid/Mid.cpp': '#include "mid/Mid.h"\n',
    'tests/low/LowTest.cpp': '#include "low/Tested.h"\n',
    'tests/mid/MidTest.cpp': '#include "low/Used.h"\n',
    'bench/BenchLow.cpp': '#include "low/Bench.h"\n#include "mid/Mid.h"\n',
    'NOTES.md': 'Own headers: src/low/Own.h, not src/low/Own.hpp.\n',
}
TARGETS = {
    'vrim_low': ('STATIC_LIBRARY', 'src/low', [], ['Low.cpp']),
    'vrim_mid': ('STATIC_LIBRARY', 'src/mid', ['vrim_low'], ['Mid.cpp']),
    'test_low': ('EXECUTABLE', 'tests/low', ['vrim_low'], ['LowTest.cpp']),
    'test_mid': ('EXECUTABLE', 'tests/mid', ['vrim_mid'], ['MidTest.cpp']),
}


def git(root, *args):
    return subprocess.run(['git', *args], cwd=root, capture_output=True, text=True,
                          check=True).stdout


def make_repository(root):
    write_tree(root, FILES, TARGETS)
    git(root, 'init', '-q')
    git(root, 'add', '-A', 'src', 'tests', 'bench', 'NOTES.md')
    git(root, '-c', 'user.name=t', '-c', 'user.email=t@t', 'commit', '-qm', 'tree')


def run_move(root, *extra):
    result = subprocess.run([sys.executable, SCRIPT, '--source', root, '--build', 'build',
                             *extra], capture_output=True, text=True, check=False)
    return result.returncode, result.stdout.splitlines()


def read(root, path):
    with open(os.path.join(root, path), encoding='utf-8') as f:
        return f.read()


COUNTS = ['vrim_low                      7 public headers,   3 move,    4 stay public (1 for moc)',
          '2 libraries, 8 public headers, 3 move, 5 stay public']


class MoveInternalHeadersTest(unittest.TestCase):
    def test_headers_only_their_library_and_its_tests_include_move_with_their_includes(self):
        with tempfile.TemporaryDirectory() as root:
            make_repository(root)
            self.assertEqual(run_move(root), (0, COUNTS + ['5 files rewritten']))
            git(root, 'add', '-A', 'src', 'tests', 'bench', 'NOTES.md')
            self.assertEqual(git(root, 'diff', '--cached', '--name-status', '--no-renames',
                                 '--', 'src').splitlines(),
                             ['M\tsrc/low/Low.cpp', 'M\tsrc/low/Low.h', 'D\tsrc/low/Own.h',
                              'D\tsrc/low/Tested.h', 'A\tsrc/low/internal/Own.h',
                              'A\tsrc/low/internal/Tested.h', 'A\tsrc/low/internal/nested/Deep.h',
                              'D\tsrc/low/nested/Deep.h'])
            self.assertEqual(read(root, 'src/low/Low.cpp'),
                             '#include "low/Low.h"\n#include "low/internal/Tested.h"\n'
                             '#include "low/internal/nested/Deep.h"\n#include "low/Widget.h"\n')
            self.assertEqual(read(root, 'src/low/Low.h'),
                             '#pragma once\n#include "low/internal/Own.h"\n')
            self.assertEqual(read(root, 'src/low/internal/nested/Deep.h'),
                             '#pragma once\n#include "low/internal/Own.h"\n')
            self.assertEqual(read(root, 'tests/low/LowTest.cpp'),
                             '#include "low/internal/Tested.h"\n')
            self.assertEqual(read(root, 'tests/mid/MidTest.cpp'), '#include "low/Used.h"\n')
            self.assertEqual(read(root, 'NOTES.md'),
                             'Own headers: src/low/internal/Own.h, not src/low/Own.hpp.\n')
            # A second run finds nothing more to move.
            status = git(root, 'status', '--short')
            self.assertEqual(run_move(root), (0, [
                'vrim_low                      4 public headers,   0 move,    4 stay public (1 for moc)',
                '2 libraries, 5 public headers, 0 move, 5 stay public']))
            self.assertEqual(git(root, 'status', '--short'), status)

    def test_a_dry_run_and_an_excluded_folder_change_nothing(self):
        for extra, lines in [(['--dry-run'], COUNTS),
                             (['--exclude', 'src/low'],
                              ['1 libraries, 1 public headers, 0 move, 1 stay public'])]:
            with self.subTest(extra), tempfile.TemporaryDirectory() as root:
                make_repository(root)
                self.assertEqual(run_move(root, *extra), (0, lines))
                self.assertEqual(git(root, 'status', '--short', '--untracked-files=no'), '')


if __name__ == '__main__':
    unittest.main()
