#!/usr/bin/env python3
"""The family-literal check over throw-away source trees: each case plants one line and says
whether the check passes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SCRIPT = os.path.join(ROOT, 'scripts', 'check_family_literals.py')


class CheckFamilyLiterals(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.tree, 'src', 'cutters'))
        os.makedirs(os.path.join(self.tree, 'src', 'cutjob'))

    def tearDown(self):
        shutil.rmtree(self.tree)

    def run_check(self, path, line):
        with open(os.path.join(self.tree, path), 'w', encoding='utf-8') as f:
            f.write('int Step(int family)\n{\n  ' + line + '\n  return 0;\n}\n')
        done = subprocess.run([sys.executable, SCRIPT, '--source', self.tree], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_literal_comparisons_fail(self):
        for line in ['if (family == 65) return 1;', 'if (GetFamily() != 39) return 1;',
                     'if (request.m_nFamily == 39) return 1;', 'if (cutter->GetCompanyId() == 119) return 1;',
                     'if (IsOneOf(family, {33, 84, 85})) return 1;', 'if (family >= 108 && family <= 115) return 1;',
                     'if (118 == family) return 1;']:
            with self.subTest(line=line):
                code, out = self.run_check(os.path.join('src', 'cutjob', 'Planted.cpp'), line)
                self.assertEqual(code, 1)
                self.assertEqual(out, 'src/cutjob/Planted.cpp:3: family code compared with a number: ' + line + '\n')

    def test_named_comparisons_pass(self):
        for line in ['if (family == kVrimFamilyKnkForce) return 1;', 'if (VrimFamilyTurnsMat(family)) return 1;',
                     'if (family == 0 || family == PixelFamily(kind)) return 1;', '// family == 65 in a comment']:
            with self.subTest(line=line):
                self.assertEqual(self.run_check(os.path.join('src', 'cutjob', 'Planted.cpp'), line), (0, ''))

    def test_the_table_holds_the_numbers(self):
        path = os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h')
        self.assertEqual(self.run_check(path, 'if (family == 65) return 1;'), (0, ''))


if __name__ == '__main__':
    unittest.main()
