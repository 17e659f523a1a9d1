#!/usr/bin/env python3
"""The tidy check over small throw-away git repositories with compile commands of their own:
each case makes a main branch and a change and says whether the check passes and what it
prints."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SCRIPT = os.path.join(ROOT, 'scripts', 'check_tidy.py')
CONFIG = os.path.join(ROOT, '.clang-tidy')

MAIN_SOURCE = '''#include <string>
#include <utility>

std::string Keep(std::string& text);

// An old line that moves from a string and reads it again: not part of any change below.
std::string Old(std::string text) { std::string kept = std::move(text); return kept + text; }
'''
MOVED_THEN_READ = '''
std::string Twice(std::string text)
{
  std::string first = std::move(text);
  return first + text;
}
'''
CLEAN_ADDITION = '''
std::string Thrice(const std::string& text)
{
  return text + text + text;
}
'''
NULL_READ = '''
int Read(int which)
{
  int* value = nullptr;
  if (which > 2)
    return 0;
  return *value;
}
'''


class TidyCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='tidy-check-')
        self.addCleanup(shutil.rmtree, self.folder)
        self.env = dict(os.environ, HOME=self.folder, GIT_CONFIG_NOSYSTEM='1',
                        GIT_AUTHOR_NAME='Test', GIT_AUTHOR_EMAIL='test@example.org',
                        GIT_COMMITTER_NAME='Test', GIT_COMMITTER_EMAIL='test@example.org',
                        GIT_CEILING_DIRECTORIES=os.path.dirname(self.folder))
        self.env.pop('VRIM_FORMAT_BASE', None)
        self.env.pop('VRIM_BUILD_DIR', None)
        shutil.copy(CONFIG, os.path.join(self.folder, '.clang-tidy'))
        self.write('.gitignore', 'build/\n')
        self.write('src/Text.cpp', MAIN_SOURCE)
        self.compiled = []

    def write(self, path, text, append=False):
        full = os.path.join(self.folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'a' if append else 'w') as f:
            f.write(text)

    def compile(self, *paths, unity=None, options=''):
        """Writes build/compile_commands.json: each path compiled on its own, and `unity` (a list
        of paths) compiled through one generated batch file, as a unity build does."""
        entries = []
        for path in paths:
            full = os.path.join(self.folder, path)
            entries.append({'directory': os.path.join(self.folder, 'build'), 'file': full,
                            'command': 'c++ -std=c++20 -Wall -I%s/src %s -c %s -o x.o' %
                                       (self.folder, options, full)})
        if unity:
            batch = os.path.join(self.folder, 'build', 'lib.dir', 'Unity', 'unity_0_cxx.cxx')
            self.write(os.path.relpath(batch, self.folder),
                       '/* generated */\n' + ''.join('#include "%s"\n' % os.path.join(self.folder, p)
                                                     for p in unity))
            entries.append({'directory': os.path.join(self.folder, 'build'), 'file': batch,
                            'command': 'c++ -std=c++20 -Wall -c %s -o unity.o' % batch})
        self.write('build/compile_commands.json', json.dumps(entries))

    def git(self, *args):
        subprocess.run(['git', '-C', self.folder, *args], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def repository(self):
        self.git('init', '-q', '-b', 'main')
        self.git('add', '.')
        self.git('commit', '-q', '-m', 'first')
        self.git('checkout', '-q', '-b', 'topic')

    def commit(self, path, addition):
        self.write(path, addition, append=True)
        self.git('add', '.')
        self.git('commit', '-q', '-m', 'change')

    def check(self, *args):
        result = subprocess.run([sys.executable, SCRIPT, '--source', self.folder, '--jobs', '2', *args],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)
        return result.returncode, result.stdout

    def test_use_after_move_on_a_touched_line_fails_and_the_old_one_is_not_reported(self):
        self.compile('src/Text.cpp')
        self.repository()
        self.commit('src/Text.cpp', MOVED_THEN_READ)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/Text.cpp:12 [bugprone-use-after-move]', output)
        self.assertNotIn('src/Text.cpp:7 ', output)

    def test_clean_change_beside_an_old_warning_passes(self):
        self.compile('src/Text.cpp')
        self.repository()
        self.commit('src/Text.cpp', CLEAN_ADDITION)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('no warning on the 5 touched lines of 1 source files since the merge base with main',
                      output)

    def test_warning_committed_straight_on_main_fails(self):
        self.compile('src/Text.cpp')
        self.repository()
        self.git('checkout', '-q', 'main')
        self.commit('src/Text.cpp', MOVED_THEN_READ)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/Text.cpp:12 [bugprone-use-after-move]', output)

    def test_file_of_a_unity_batch_is_checked_with_the_batch_command(self):
        self.write('src/Other.cpp', 'int One()\n{\n  return 1;\n}\n')
        self.compile(unity=['src/Text.cpp', 'src/Other.cpp'])
        self.repository()
        self.commit('src/Text.cpp', MOVED_THEN_READ)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/Text.cpp:12 [bugprone-use-after-move]', output)

    def test_file_the_build_does_not_compile_is_named_and_skipped(self):
        self.compile()
        self.repository()
        self.commit('src/Text.cpp', MOVED_THEN_READ)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('no touched source file that the build', output)
        self.assertIn('(not compiled: src/Text.cpp)', output)

    def test_null_read_is_found_in_the_program_and_left_to_other_checks_in_tests(self):
        self.write('src/Read.cpp', '')
        self.write('tests/ReadTest.cpp', '')
        self.compile('src/Read.cpp', 'tests/ReadTest.cpp')
        self.repository()
        self.commit('tests/ReadTest.cpp', NULL_READ)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.commit('src/Read.cpp', NULL_READ)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/Read.cpp:7 [clang-analyzer-core.NullDereference]', output)
        self.assertNotIn('tests/ReadTest.cpp', output.split('warns on touched lines')[1])

    def test_file_built_with_gccs_precompiled_header_is_checked(self):
        # As CMake builds with precompiled headers under GCC: the prefix header is forced in with
        # -include, and GCC's .gch, which clang cannot read, lies beside it.
        prefix = os.path.join(self.folder, 'build', 'lib.dir', 'cmake_pch.hxx')
        self.write(os.path.relpath(prefix, self.folder),
                   '/* generated by CMake */\n#pragma GCC system_header\n#include <string>\n')
        gcc = shutil.which('g++')
        if gcc is None:
            self.skipTest('g++ is not installed')
        subprocess.run([gcc, '-std=c++20', '-x', 'c++-header', prefix, '-o', prefix + '.gch'], check=True,
                       stderr=subprocess.DEVNULL)
        # The source relies on the prefix header for <string>.
        self.write('src/Text.cpp', MAIN_SOURCE.replace('#include <string>\n', ''))
        self.compile('src/Text.cpp', options='-Winvalid-pch -include %s' % prefix)
        self.repository()
        self.commit('src/Text.cpp', MOVED_THEN_READ)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/Text.cpp:11 [bugprone-use-after-move]', output)
        self.assertNotIn('not a valid precompiled PCH file', output)

    def test_header_committed_alone_is_checked_through_a_source_that_includes_it(self):
        self.write('src/lib/Twice.h', '#pragma once\n#include <string>\n#include <utility>\n')
        self.write('src/lib/Outer.h', '#pragma once\n#include "lib/Twice.h"\n')
        self.write('src/Text.cpp', '#include "lib/Outer.h"\n' + MAIN_SOURCE)
        self.write('src/Lonely.h', '#pragma once\n')
        self.compile('src/Text.cpp')
        self.repository()
        self.write('src/lib/Twice.h', 'inline' + MOVED_THEN_READ, append=True)
        self.commit('src/Lonely.h', '#include <string>\n')
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/lib/Twice.h:8 [bugprone-use-after-move]', output)
        self.assertIn('Tidy check: src/lib/Twice.h through src/Text.cpp.', output)
        self.assertIn('Tidy check: no compiled source includes src/Lonely.h.', output)

    def test_a_large_change_checks_its_first_files_and_names_the_rest(self):
        self.write('src/Other.cpp', '')
        self.write('tests/OtherTest.cpp', '')
        self.compile('src/Text.cpp', 'src/Other.cpp', 'tests/OtherTest.cpp')
        self.repository()
        self.write('src/Other.cpp', CLEAN_ADDITION)
        self.write('tests/OtherTest.cpp', CLEAN_ADDITION + CLEAN_ADDITION)
        self.commit('src/Text.cpp', MOVED_THEN_READ)
        status, output = self.check('--max-files', '2')
        self.assertEqual(status, 1, output)
        self.assertIn('src/Text.cpp:12 [bugprone-use-after-move]', output)
        self.assertIn('Tidy check: 1 more source files are left to the next commit that touches them '
                      '(at most 2 a run, --max-files): tests/OtherTest.cpp.', output)

    def test_missing_compile_commands_is_an_error(self):
        self.repository()
        self.commit('src/Text.cpp', CLEAN_ADDITION)
        status, output = self.check()
        self.assertEqual(status, 2, output)
        self.assertIn('Tidy check failed to run', output)


if __name__ == '__main__':
    unittest.main()
