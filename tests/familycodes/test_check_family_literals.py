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
                     'if (118 == family) return 1;', 'if ((company & ~2) == 64) return 1;',
                     'flags = (GetCompanyId() >> 1) != 32 ? 0 : 1;']:
            with self.subTest(line=line):
                code, out = self.run_check(os.path.join('src', 'cutjob', 'Planted.cpp'), line)
                self.assertEqual(code, 1)
                self.assertEqual(out, 'src/cutjob/Planted.cpp:3: family code compared with a number: ' + line + '\n')

    def test_lists_of_numbers_fail(self):
        for line, what in [('if (InRange(family, 39, 43)) return 1;', 'family code compared with a number'),
                           ('if (IsPreviewFamily(family, {3, 10, 36})) return 1;',
                            'family code compared with a number'),
                           ('if (familyCode == 118) return 1;', 'family code compared with a number'),
                           ('if (company == 118 || company == 119) return 1;', 'family code compared with a number')]:
            with self.subTest(line=line):
                code, out = self.run_check(os.path.join('src', 'cutjob', 'Planted.cpp'), line)
                self.assertEqual(code, 1)
                self.assertEqual(out, 'src/cutjob/Planted.cpp:3: ' + what + ': ' + line + '\n')

    def run_source(self, text):
        with open(os.path.join(self.tree, 'src', 'cutjob', 'Planted.cpp'), 'w', encoding='utf-8') as f:
            f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, '--source', self.tree], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_arrays_of_numbers_searched_for_a_family_fail(self):
        found = 'family code looked up in an array of numbers'
        for text, line in [
                ('static const int32_t kSensorFamilies[] = {3, 8, 11};\n'
                 'bool Has(int32_t family)\n{\n'
                 '  return std::find(std::begin(kSensorFamilies), std::end(kSensorFamilies), family) !=\n'
                 '         std::end(kSensorFamilies);\n}\n',
                 '4: ' + found + ': return std::find(std::begin(kSensorFamilies), std::end(kSensorFamilies), '
                 'family) !='),
                ('bool Has(int32_t family)\n{\n'
                 '  static const int32_t kSingles[] = {2,  6,\n'
                 '                                     19, 23};\n'
                 '  for (int32_t single : kSingles)\n'
                 '    if (family == single)\n'
                 '      return true;\n  return false;\n}\n',
                 '5: ' + found + ': for (int32_t single : kSingles)'),
                ('constexpr int64_t kLayoutA[] = {108, 109};\n'
                 'bool Has(int64_t family)\n{\n'
                 '  for (int64_t code : kLayoutA)\n'
                 '    if (code == family)\n'
                 '      return true;\n  return false;\n}\n',
                 '4: ' + found + ': for (int64_t code : kLayoutA)')]:
            with self.subTest(line=line):
                self.assertEqual(self.run_source(text), (1, 'src/cutjob/Planted.cpp:' + line + '\n'))

    def test_case_numbers_in_a_switch_on_a_family_fail(self):
        text = ('const char* Name(int32_t family, int sub)\n{\n'
                '  switch (sub) {\n    case 1: return "one";\n    default: break;\n  }\n'
                '  switch (m_pCutter ? m_pCutter->GetCompanyId() : 0) {\n'
                '    case kVrimFamilyKnkForce: return "force";\n'
                '    case 66: return "orbit";\n'
                '    default: break;\n  }\n'
                '  switch (sub) {\n    case 2: return "two";\n  }\n'
                '  return "";\n}\n')
        self.assertEqual(self.run_source(text),
                         (1, 'src/cutjob/Planted.cpp:9: family code switched on a number: case 66: return "orbit";\n'))

    def test_copies_hex_sets_named_numbers_and_late_braces_fail(self):
        compared = 'family code compared with a number'
        for text, line in [
                ('int Step(const CDV_VrimCutter* cutter)\n{\n  const int32_t fam = cutter->GetCompanyId();\n'
                 '  if (fam == 65)\n    return 1;\n  return 0;\n}\n', '4: ' + compared + ': if (fam == 65)'),
                ('int Step(int32_t family)\n{\n  return family == 0x41;\n}\n',
                 '3: ' + compared + ': return family == 0x41;'),
                ('#include <set>\nint Step(int32_t family)\n{\n  return std::set<int32_t>{33, 84}.count(family);\n}\n',
                 '4: ' + compared + ': return std::set<int32_t>{33, 84}.count(family);'),
                ('static const std::set<int32_t> kPairs{33, 84};\nint Step(int32_t family)\n{\n'
                 '  return kPairs.count(family) ? 1 : 0;\n}\n',
                 '4: family code looked up in an array of numbers: return kPairs.count(family) ? 1 : 0;'),
                ('constexpr int32_t kMaker = 76;\nint Step(const CDV_VrimCutter* cutter)\n{\n'
                 '  return cutter->GetCompanyId() == kMaker;\n}\n',
                 '4: ' + compared + ': return cutter->GetCompanyId() == kMaker;'),
                ('int Step(int32_t family)\n{\n  switch (family)\n  {\n    case 65:\n      return 1;\n'
                 '    default:\n      return 0;\n  }\n}\n',
                 '5: family code switched on a number: case 65:'),
                ('constexpr int32_t kMaker = 76;\nint Step(int32_t family)\n{\n  switch (family)\n  {\n'
                 '    case kMaker:\n      return 1;\n  }\n  return 0;\n}\n',
                 '6: family code switched on a number: case kMaker:')]:
            with self.subTest(line=line):
                self.assertEqual(self.run_source(text), (1, 'src/cutjob/Planted.cpp:' + line + '\n'))

    def test_a_named_number_of_another_file_fails(self):
        with open(os.path.join(self.tree, 'src', 'cutjob', 'Codes.h'), 'w', encoding='utf-8') as f:
            f.write('#pragma once\ninline constexpr int32_t kVrimLetterMaker = 76;\n')
        self.assertEqual(self.run_source('#include "cutjob/Codes.h"\nint Step(int32_t family)\n{\n'
                                         '  return family != kVrimLetterMaker;\n}\n'),
                         (1, 'src/cutjob/Planted.cpp:4: family code compared with a number: '
                             'return family != kVrimLetterMaker;\n'))

    def test_questions_font_families_and_other_constants_pass(self):
        text = ('constexpr int kDV_SvgBitFontFamily = 12;\nconstexpr int kCorner = 3;\n'
                'int Step(int32_t family, int corner, const Style* s)\n{\n'
                '  const bool turns = VrimFamilyTurnsMat(family);\n'
                '  static const int kSizes[] = {12, 14};\n'
                '  if (turns == 1 && corner == kCorner)\n    return 1;\n'
                '  return Make(s->m_fontFamily, kSizes[0]) + (s->m_nFontFamily == kDV_SvgBitFontFamily);\n}\n')
        self.assertEqual(self.run_source(text), (0, ''))

    def test_numbers_apart_from_a_family_pass(self):
        text = ('static const int kHorizontal[4] = {2, 1, 3, 4};\n'
                'int Pick(int32_t family, int corner)\n{\n'
                '  for (int mark : kHorizontal)\n'
                '    if (mark == corner)\n'
                '      return VrimFamilyTurnsMat(family) ? 1 : 0;\n'
                '  switch (corner) {\n    case 1: return CreateFrame(family, subModel);\n  }\n'
                '  return DropCutActions({1, 2, 3});\n}\n')
        self.assertEqual(self.run_source(text), (0, ''))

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
