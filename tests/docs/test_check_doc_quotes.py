#!/usr/bin/env python3
"""The documents' quote check over throw-away trees: a program that says one message and holds
one name, and a README that quotes it rightly or wrongly."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SCRIPT = os.path.join(ROOT, 'scripts', 'check_doc_quotes.py')

STRINGS = ('"10612" = "The plotter file \\"%s\\" was written in the folder \\"%s\\".";\n'
           '"10613" = "The plotter files were written.";\n'
           '"200" = "Saved %1$d of %2$d objects.";\n')


class CheckDocQuotes(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.tree, 'resources', 'Base.lproj'))
        os.makedirs(os.path.join(self.tree, 'src', 'ui'))
        with open(os.path.join(self.tree, 'resources', 'Base.lproj', 'Localizable.strings'), 'w') as f:
            f.write(STRINGS)
        with open(os.path.join(self.tree, 'src', 'ui', 'Menu.menu'), 'w') as f:
            f.write('<item title="Save to File" tag="mStf"/>\n')

    def tearDown(self):
        shutil.rmtree(self.tree)

    def run_check(self, readme):
        with open(os.path.join(self.tree, 'README.md'), 'w', encoding='utf-8') as f:
            f.write(readme)
        done = subprocess.run([sys.executable, SCRIPT, '--source', self.tree, 'README.md'], capture_output=True,
                              text=True)
        return done.returncode, done.stdout

    def test_quotes_the_program_holds_pass(self):
        for readme in ['Choose "Save to File". It says "The plotter file "<name>.plt" was written in the folder\n'
                       '"<folder>"." and the file is there.\n',
                       'A message with numbers: "Saved 3 of 4 objects."\n',
                       'Code is not a quote: `"Anything goes."` and\n\n```\n"Nor this."\n```\n',
                       'Several files: "The plotter files were written."\n']:
            with self.subTest(readme=readme):
                self.assertEqual(self.run_check(readme), (0, ''))

    def test_quotes_the_program_does_not_hold_fail(self):
        for readme, out in [
                ('Step 6\nIt says "The plotter files were saved."\n',
                 'README.md:2: a message the program does not give: "The plotter files were saved."\n'),
                ('It says "The plotter file "a.plt" was written."\n',
                 'README.md:1: a message the program does not give: "The plotter file "a.plt" was written."\n'),
                ('Choose "Save to Disk".\n', 'README.md:1: a name the program does not hold: "Save to Disk"\n')]:
            with self.subTest(readme=readme):
                self.assertEqual(self.run_check(readme), (1, out))

    def test_an_id_given_twice_fails(self):
        with open(os.path.join(self.tree, 'resources', 'Base.lproj', 'Localizable.strings'), 'a') as f:
            f.write('"10613" = "Saving %s\u2026";\n')
        self.assertEqual(self.run_check('Nothing quoted.\n'),
                         (1, 'resources/Base.lproj/Localizable.strings: the id "10613" is given more than once\n'))


if __name__ == '__main__':
    unittest.main()
