#!/usr/bin/env python3
"""The format check over small throw-away git repositories: each case makes a main branch and a
change on a topic branch and says whether the check passes and what it prints. The check also
reads every file whole for a mix of 2- and 4-space block bodies."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SCRIPT = os.path.join(ROOT, 'scripts', 'check_format.py')
STYLE = os.path.join(ROOT, '.clang-format')

# On the main branch: a formatted function and an old line that does not follow the style.
MAIN_SOURCE = '''int Twice(int value)
{
  return 2 * value;
}

int  Old( int value ) { if (value) { return 1; } return 0; }
'''
FORMATTED_ADDITION = '''
int Thrice(int value)
{
  if (value > 10)
  {
    return 30;
  }
  return 3 * value;
}
'''
UNFORMATTED_ADDITION = '''
int Thrice(int value) {
  return 3*value;
}
'''
# Bodies indented by 2 (line 3) and by 4 (lines 8 and 10).
MIXED_SOURCE = '''int Twice(int value)
{
  return 2 * value;
}

int Thrice(int value)
{
    if (value > 10)
    {
        return 30;
    }
    return 3 * value;
}
'''
WHOLLY_FOUR = '''int Thrice(int value)
{
    if (value > 10) {
        return 30;
    }
    return 3 * value;
}
'''
# Files of one style, each with lines indented otherwise that are no block bodies: each would
# read as the other style if it were taken for one.
ONE_STYLE = {
    'src/FourContinuation.cpp': '''int Sum(int a, int b)
{
    int total = Add(a,
      b);
    if (total > 10 &&
      total < 20) {
        return total;
    }
    return 0;
}
''',
    'src/FourBracedList.cpp': '''static const int kTable[] = {
  1, 2, 3,
};
static const Point kPoints[] =
{
  {1, 2},
};

int First()
{
    Point point{
      1, 2};
    return kTable[0] + point.x;
}
''',
    'src/FourLambdaInACall.cpp': '''void Run()
{
    Call(1, [&]() {
      Work();
    });
    std::sort(items.begin(), items.end(), [](int a, int b) {
      return a < b;
    });
}
''',
    'src/FourAccessSpecifiers.h': '''class Shape
{
  public:
    int Area() const
    {
        return 0;
    }

  private:
    int m_nSides = 0;
};
''',
    'src/FourCommentsAndLiterals.cpp': '''int First()
{
    return 1;
}

const char* Text()
{
  // a comment indented by two
    return R"js(run();
{
  two
}
)js";
}

/* Old:
{
  two
}
*/
int Read(char c)
{
    if (c == '{') {
        return 0x00'FF;
    }
    return 1;
}
''',
    'src/FourDirectives.cpp': '''int First()
{
    return 1;
}

#define SQUARE(x) \\
  {               \\
    (x) * (x);    \\
  }

#if 0
int Older()
{
  return 0;
}
#endif

int Read(char c)
{
#ifdef NEW
    return 2;
}
int New()
{
    return 3;
#else
    return 1;
}
int Old()
{
  return 1;
#endif
}
''',
    'src/TwoContinuations.cpp': '''Point::Point(int x, int y)
    : m_x(x),
      m_y(y)
{
  if (x > 10 &&
      y > 10) {
    m_z = Sum(x,
        y);
  }
}
''',
    'src/TwoBracedLists.cpp': '''const int kTable[] = {
    1, 2, 3,
};
const Point kPoints[] = {
    {1, 2},
    {3, 4},
};
Options options = {
    .width = 1,
};

void Draw()
{
  Shape shape{
      1,
  };
  Paint(shape, {
      2, 3});
}
''',
    'src/TwoLambdasInCalls.cpp': '''void Run()
{
  Call(1, [&]() {
        Work();
      });
  Call(2,
       [&] {
         Work();
       });
}
''',
    'src/TwoSwitch.cpp': '''int Pick(int value)
{
  switch (value)
  {
    default:
      return 0;
  }
  switch (value)
  {
    case 1: {
      return 2;
    }
  }
}
''',
}


class FormatCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='format-check-')
        self.addCleanup(shutil.rmtree, self.folder)
        self.env = dict(os.environ, HOME=self.folder, GIT_CONFIG_NOSYSTEM='1',
                        GIT_AUTHOR_NAME='Test', GIT_AUTHOR_EMAIL='test@example.org',
                        GIT_COMMITTER_NAME='Test', GIT_COMMITTER_EMAIL='test@example.org',
                        GIT_CEILING_DIRECTORIES=os.path.dirname(self.folder))
        self.env.pop('VRIM_FORMAT_BASE', None)
        shutil.copy(STYLE, os.path.join(self.folder, '.clang-format'))
        self.write('src/Math.cpp', MAIN_SOURCE)

    def write(self, path, text, append=False):
        full = os.path.join(self.folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'a' if append else 'w') as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.folder, path)) as f:
            return f.read()

    def git(self, *args):
        subprocess.run(['git', '-C', self.folder, *args], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def repository(self, main='main'):
        """Commits the main source on the branch `main` and starts the branch "topic"."""
        self.git('init', '-q', '-b', main)
        self.git('add', '.')
        self.git('commit', '-q', '-m', 'first')
        self.git('checkout', '-q', '-b', 'topic')

    def commit_on_topic(self, addition):
        """A repository whose topic branch adds `addition` to the main source in one commit."""
        self.repository()
        self.write('src/Math.cpp', addition, append=True)
        self.git('commit', '-q', '-am', 'thrice')

    def check(self, *args):
        result = subprocess.run([sys.executable, SCRIPT, '--source', self.folder, *args],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)
        return result.returncode, result.stdout

    def test_formatted_change_passes_beside_an_old_unformatted_line(self):
        self.commit_on_topic(FORMATTED_ADDITION)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('the 9 touched lines in 1 files since the merge base with main follow', output)

    def test_committed_unformatted_line_fails_with_the_wanted_form(self):
        self.commit_on_topic(UNFORMATTED_ADDITION)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('-int Thrice(int value) {\n-  return 3*value;\n+int Thrice(int value)\n+{\n'
                      '+  return 3 * value;\n', output)
        # The old line is not touched, so it is not reported.
        self.assertNotIn('-int  Old(', output)
        self.assertIn('not follow .clang-format: src/Math.cpp', output)

    def test_unformatted_line_committed_straight_on_main_fails(self):
        self.repository()
        self.git('checkout', '-q', 'main')
        self.write('src/Math.cpp', UNFORMATTED_ADDITION, append=True)
        self.git('commit', '-q', '-am', 'thrice on main')
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('-int Thrice(int value) {\n', output)
        self.assertNotIn('-int  Old(', output)
        # A formatted commit on top is checked alone: the one before it was already looked at.
        self.git('reset', '-q', '--hard', 'HEAD~1')
        self.write('src/Math.cpp', FORMATTED_ADDITION, append=True)
        self.git('commit', '-q', '-am', 'thrice, formatted')
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn("the 9 touched lines in 1 files since the newest commit's parent on main follow", output)

    def test_merge_on_main_checks_what_it_brought_in(self):
        self.commit_on_topic(UNFORMATTED_ADDITION)
        self.git('checkout', '-q', 'main')
        self.write('src/Other.cpp', 'int One()\n{\n  return 1;\n}\n')
        self.git('add', '.')
        self.git('commit', '-q', '-m', 'other')
        self.git('merge', '-q', '--no-edit', '--no-ff', 'topic')
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('not follow .clang-format: src/Math.cpp', output)

    def test_uncommitted_and_new_files_count_as_the_change(self):
        self.repository()
        self.write('src/Math.cpp', UNFORMATTED_ADDITION, append=True)  # not committed
        self.assertEqual(self.check()[0], 1)
        self.git('checkout', '-q', '--', 'src/Math.cpp')
        self.assertEqual(self.check()[0], 0)
        self.write('src/New.h', 'struct  Point{int x;};\n')  # a new file git does not know yet
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('+struct Point\n+{\n+  int x;\n+};\n', output)

    def test_moved_file_is_checked_only_where_the_move_changed_it(self):
        self.repository()
        os.makedirs(os.path.join(self.folder, 'src', 'core'))
        self.git('mv', 'src/Math.cpp', 'src/core/Math.cpp')
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertNotIn('-int  Old(', output)
        self.write('src/core/Math.cpp', UNFORMATTED_ADDITION, append=True)
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('-int Thrice(int value) {\n', output)
        self.assertNotIn('-int  Old(', output)
        self.assertIn('not follow .clang-format: src/core/Math.cpp', output)

    def test_fix_formats_only_the_touched_lines(self):
        self.commit_on_topic(UNFORMATTED_ADDITION)
        status, output = self.check('--fix')
        self.assertEqual(status, 0, output)
        self.assertEqual(self.read('src/Math.cpp'),
                         MAIN_SOURCE + '\nint Thrice(int value)\n{\n  return 3 * value;\n}\n')
        self.assertEqual(self.check()[0], 0)

    def test_no_main_branch_passes_with_a_message(self):
        self.repository(main='trunk')
        self.write('src/Math.cpp', UNFORMATTED_ADDITION, append=True)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('Format check skipped: no main branch (main, origin/main) is known here', output)

    def test_named_base_branch_is_used(self):
        self.repository(main='trunk')
        self.write('src/Math.cpp', UNFORMATTED_ADDITION, append=True)
        self.assertEqual(self.check('--base', 'trunk')[0], 1)
        self.env['VRIM_FORMAT_BASE'] = 'trunk'
        self.assertEqual(self.check()[0], 1)

    def test_unrelated_main_passes_with_a_message(self):
        self.repository()
        self.git('checkout', '-q', '--orphan', 'main-new')
        self.git('commit', '-q', '-m', 'unrelated')
        self.git('branch', '-q', '-D', 'main')
        self.git('branch', '-q', '-m', 'main-new', 'main')
        self.git('checkout', '-q', 'topic')
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('HEAD and main share no history here', output)

    def test_sources_without_git_pass_with_a_message(self):
        self.write('src/Math.cpp', UNFORMATTED_ADDITION, append=True)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('Format check skipped: the sources are not a git work tree', output)

    def test_file_mixing_two_indent_styles_fails_with_a_line_of_each(self):
        # Committed before the change, so no touched line is in it; nor is there history to
        # compare with on a branch of its own name.
        self.write('src/Mixed.cpp', MIXED_SOURCE)
        self.repository(main='trunk')
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/Mixed.cpp: block bodies are indented by 2 spaces (line 3) and by 4 '
                      '(line 8)\n', output)
        self.assertIn('These 1 files mix two indent styles. Format each whole with clang-format',
                      output)
        self.assertIn('.git-blame-ignore-revs', output)
        self.assertNotIn('src/Math.cpp:', output)

    def test_new_file_mixing_two_indent_styles_fails(self):
        self.repository()
        self.write('src/core/New.cpp', MIXED_SOURCE)  # not added yet
        status, output = self.check()
        self.assertEqual(status, 1, output)
        self.assertIn('src/core/New.cpp: block bodies are indented by 2 spaces (line 3) and by 4 '
                      '(line 8)\n', output)

    def test_list_mixed_prints_only_the_mixed_files_and_formatting_them_whole_passes(self):
        self.write('src/Mixed.cpp', MIXED_SOURCE)
        self.write('src/b/Mixed.h', MIXED_SOURCE)
        self.write('src/Four.cpp', WHOLLY_FOUR)
        self.repository()
        status, output = self.check('--list-mixed')
        self.assertEqual((status, output), (0, 'src/Mixed.cpp\nsrc/b/Mixed.h\n'))
        subprocess.run(['clang-format', '-i', 'src/Mixed.cpp', 'src/b/Mixed.h'], cwd=self.folder,
                       check=True)
        self.git('commit', '-q', '-am', 'Files that mixed two indent styles are formatted whole')
        self.assertEqual(self.check('--list-mixed'), (0, ''))
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('none of the 4 C and C++ files mixes two indent styles', output)

    def test_files_of_one_indent_style_pass(self):
        # Wholly 2 (the main source), wholly 4, and each style with lines that are no bodies.
        self.write('src/Four.cpp', WHOLLY_FOUR)
        for path, text in ONE_STYLE.items():
            self.write(path, text)
        self.repository()
        self.assertEqual(self.check('--list-mixed'), (0, ''))
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertIn('none of the %d C and C++ files mixes' % (len(ONE_STYLE) + 2), output)


if __name__ == '__main__':
    unittest.main()
