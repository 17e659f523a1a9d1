#!/usr/bin/env python3
"""The family-literal check over throw-away source trees: each case plants one line or one small
file and says what the check finds. The table of planted forms holds every form a family code
takes on its way to a number (each once missed by a check that read names and lines); the table
of innocent forms holds what must pass, among them a local that held a family code in one function
and holds something else in another."""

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
                     '// family == 65 in a comment']:
            with self.subTest(line=line):
                self.assertEqual(self.run_check(os.path.join('src', 'cutjob', 'Planted.cpp'), line), (0, ''))

    def test_every_planted_form_is_found(self):
        compared = 'family code compared with a number'
        switched = 'family code switched on a number'
        looked_up = 'family code looked up in an array of numbers'
        # (what the form is, the source, the line found, what it is found as)
        forms = [
            ('a name compared with a number', 'int Step(int32_t family)\n{\n  return family == 65;\n}\n', 3,
             compared),
            ('the number first', 'int Step(int32_t family)\n{\n  return 118 == family;\n}\n', 3, compared),
            ('the getter', 'int Step()\n{\n  return GetFamily() != 39;\n}\n', 3, compared),
            ('a member, as a range', 'int Step(const Request& r)\n{\n'
             '  return r.m_nFamily >= 108 && r.m_nFamily <= 115;\n}\n', 3, compared),
            ('masked', 'int Step(int32_t company)\n{\n  return (company & ~2) == 64;\n}\n', 3, compared),
            ('a local copy', 'int Step(const CDV_VrimCutter* c)\n{\n  const int32_t fam = c->GetCompanyId();\n'
             '  return fam == 65;\n}\n', 4, compared),
            ('a brace list', 'int Step(int32_t family)\n{\n  return IsOneOf(family, {33, 84, 85});\n}\n', 3,
             compared),
            ('bare numbers', 'int Step(int32_t family)\n{\n  return InRange(family, 39, 43);\n}\n', 3, compared),
            ('a case', 'int Step(int32_t family)\n{\n  switch (family)\n  {\n    case 65:\n      return 1;\n'
             '  }\n  return 0;\n}\n', 5, switched),
            ('an array searched', 'static const int32_t kSensors[] = {3, 8, 11};\n'
             'bool Has(int32_t family)\n{\n'
             '  return std::find(std::begin(kSensors), std::end(kSensors), family) != std::end(kSensors);\n}\n',
             4, looked_up),
            ('a suffixed number', 'int Step(const CDV_VrimCutter* c)\n{\n  return c->GetCompanyId() == 65u;\n}\n',
             3, compared),
            ('a number in brackets', 'int Step(int32_t family)\n{\n  return family == (65);\n}\n', 3, compared),
            ('over two lines', 'int Step(const CDV_VrimCutter* c)\n{\n  if (c->GetCompanyId()\n'
             '      == 65)\n    return 1;\n  return 0;\n}\n', 3, compared),
            ('assigned after its declaration', 'int Step(const CDV_VrimCutter* c)\n{\n  int32_t g = 0;\n'
             '  Log(g);\n  g = c->GetCompanyId();\n  return g == 65;\n}\n', 6, compared),
            ('arithmetic', 'int Step(int32_t family)\n{\n  return family - 65 == 0;\n}\n', 3, compared),
            ('assigned inside a condition', 'int Step(const CDV_VrimCutter* c)\n{\n  int32_t g;\n'
             '  if ((g = c->GetCompanyId()) == 65)\n    return 1;\n  return 0;\n}\n', 4, compared),
            ('a parameter named for the family', 'int Step(int32_t nCompanyId)\n{\n  return nCompanyId == 65;\n}\n',
             3, compared),
            # and more ways of the same
            ('declared in a condition', 'int Step(const CDV_VrimCutter* c)\n{\n'
             '  if (const int32_t g = c->GetCompanyId(); g == 65)\n    return 1;\n  return 0;\n}\n', 3, compared),
            ('initialised in brackets', 'int Step(const CDV_VrimCutter* c)\n{\n  const int32_t g(c->GetCompanyId());\n'
             '  const int32_t h{g};\n  return h != 65;\n}\n', 5, compared),
            ('cast', 'int Step(int32_t family)\n{\n  return static_cast<int>(family) == 65 || (int)family == 66;\n}\n',
             3, compared),
            ('a parameter of another spelling', 'int Step(int32_t family_code, int32_t companyID)\n{\n'
             '  return family_code == 65 || companyID == 66;\n}\n', 3, compared),
            ('the second of two lines', 'int Step(int32_t family_code, int32_t companyID)\n{\n'
             '  return family_code == kVrimFamilyKnkForce ||\n         companyID == 66;\n}\n', 4, compared),
            ('a switch on a conditional', 'int Step(const CDV_VrimCutter* c)\n{\n'
             '  switch (c ? c->GetCompanyId() : 0)\n  {\n    case 0x41:\n      return 1;\n  }\n  return 0;\n}\n',
             5, switched),
            ('in a lambda', 'int Step(const CDV_VrimCutter* c)\n{\n  const int32_t g = c->GetCompanyId();\n'
             '  return Run([&] { return g == 65; });\n}\n', 4, compared),
            ('a negative number', 'int Step(int32_t family)\n{\n  return family != -1;\n}\n', 3, compared),
            ('a range-for over an array', 'bool Has(int32_t family)\n{\n  static const int32_t kOnes[] = {2, 6};\n'
             '  for (int32_t one : kOnes)\n    if (one == family)\n      return true;\n  return false;\n}\n', 4,
             looked_up),
        ]
        for what, text, line, kind in forms:
            with self.subTest(form=what):
                shown = text.split('\n')[line - 1].strip()
                self.assertEqual(self.run_source(text),
                                 (1, 'src/cutjob/Planted.cpp:%d: %s: %s\n' % (line, kind, shown)))

    def test_innocent_forms_pass(self):
        forms = [
            ('a local of the same name in another function',
             'int First(const CDV_VrimCutter* c)\n{\n  const int32_t code = c->GetCompanyId();\n'
             '  return code == kVrimFamilyRoland;\n}\n'
             'int Second(const char* text)\n{\n  const int code = Parse(text);\n  return code == -1 ? 0 : code;\n}\n'),
            ('a local assigned something else', 'int Step(const CDV_VrimCutter* c, const char* text)\n{\n'
             '  int32_t code = c->GetCompanyId();\n  Use(code);\n  code = Parse(text);\n  return code == -1;\n}\n'),
            ('a local of another block', 'int Step(const CDV_VrimCutter* c, const char* text)\n{\n'
             '  {\n    const int32_t code = c->GetCompanyId();\n    Use(code);\n  }\n'
             '  const int code = Parse(text);\n  return code == -1;\n}\n'),
            ('a pixel family', 'int Step(uint32_t kind)\n{\n  const int family = PixelFamily(kind);\n'
             '  return family == 0 || family == PixelFamily(kind + 1);\n}\n'),
            ('a font family and a socket family', 'int Step(const Style* s, const sockaddr_in& a)\n{\n'
             '  return s->m_nFontFamily == 12 || a.sin_family == 2 || FcFamily(FC_FAMILY, 0);\n}\n'),
            ('a question asked of the family', 'int Step(int32_t family)\n{\n'
             '  return VrimFamilyTurnsMat(family) == 1 && GetCutterFamilyTraits(family).m_nNotFoundMessageId == 3107;\n'
             '}\n'),
            ('angle brackets of templates', 'int Step(int32_t family, int a, int b)\n{\n'
             '  std::vector<std::pair<int, int>> rows;\n  return static_cast<int32_t>(family) == kVrimFamilyVzk && a < b '
             '&& b > 3;\n}\n'),
            ('a family beside numbers of something else', 'int Step(int32_t family, double x)\n{\n'
             '  const double scale[2] = {1.0, 2.5};\n  return Draw(family, scale, x > 2.0 ? 1 : 0);\n}\n'),
        ]
        for what, text in forms:
            with self.subTest(form=what):
                self.assertEqual(self.run_source(text), (0, ''))

    def write(self, path, text):
        full = os.path.join(self.tree, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)

    def run_tree(self):
        done = subprocess.run([sys.executable, SCRIPT, '--source', self.tree], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_every_further_form_is_found(self):
        compared = 'family code compared with a number'
        switched = 'family code switched on a number'
        mapped = 'family code looked up in a table keyed by numbers'
        named = "family code compared with a family's name outside src/brands and src/cutters"
        # (what the form is, the source, the line found, what it is found as)
        forms = [
            ('a character', "int Step(int32_t family)\n{\n  return family == 'A';\n}\n", 3, compared),
            ('a character case', "int Step(int32_t family)\n{\n  switch (family)\n  {\n    case 'A':\n"
             '      return 1;\n  }\n  return 0;\n}\n', 5, switched),
            ('a macro', '#define KNK_CODE 65\nint Step(const CDV_VrimCutter* c)\n{\n'
             '  return c->GetCompanyId() == KNK_CODE;\n}\n', 4, compared),
            ('a macro in brackets', '#define KNK_CODE (65)\nint Step(int32_t family)\n{\n'
             '  return family != KNK_CODE;\n}\n', 4, compared),
            ('an enumerator', 'enum { kKnkCode = 65 };\nint Step(int32_t family)\n{\n'
             '  return family == kKnkCode;\n}\n', 4, compared),
            ('an enumerator of a named enumeration', 'enum Codes : int32_t\n{\n  kOne = 1,\n  kKnk = 0x41,\n};\n'
             'int Step(int32_t family)\n{\n  return family == kKnk;\n}\n', 8, compared),
            ('a struct member set', 'struct Pick\n{\n  int32_t code;\n  int sub;\n};\n'
             'int Step(const CDV_VrimCutter* c)\n{\n  Pick pick;\n  pick.code = c->GetCompanyId();\n'
             '  return pick.code == 65;\n}\n', 10, compared),
            ('a struct made from it', 'struct Pick\n{\n  int32_t code;\n  int sub;\n};\n'
             'int Step(const CDV_VrimCutter* c)\n{\n  const Pick pick{c->GetCompanyId(), 2};\n'
             '  return pick.code == 65;\n}\n', 9, compared),
            ('a copy of such a struct', 'struct Pick\n{\n  int32_t code;\n  int sub;\n};\n'
             'int Step(const CDV_VrimCutter* c)\n{\n  const Pick pick = {c->GetCompanyId(), 2};\n'
             '  const Pick kept = pick;\n  return kept.code == 65;\n}\n', 10, compared),
            ('added to', 'int Step(const CDV_VrimCutter* c)\n{\n  int32_t g = 0;\n  g += c->GetCompanyId();\n'
             '  return g == 65;\n}\n', 5, compared),
            ('a wrapper getter', 'int32_t Code(const CDV_VrimCutter* c)\n{\n  return c->GetCompanyId();\n}\n'
             'int Step(const CDV_VrimCutter* c)\n{\n  return Code(c) == 65;\n}\n', 7, compared),
            ('a member wrapper', 'class Run\n{\npublic:\n  int32_t Code() const { return m_pCutter->GetCompanyId(); }\n'
             '  bool Own() const { return Code() == 65; }\n};\n', 5, compared),
            ('a map keyed by codes, asked', 'static const std::map<int32_t, const char*> kPages{{65, "a"}, {66, "b"}};\n'
             'const char* Page(int32_t family)\n{\n  return kPages.at(family);\n}\n', 4, mapped),
            ('a map keyed by codes, found', 'static const std::map<int32_t, int> kSides = {{65, 1}, {66, 2}};\n'
             'bool Has(int32_t family)\n{\n  return kSides.find(family) != kSides.end();\n}\n', 4, mapped),
            ('a map keyed by codes, indexed', 'static std::map<int32_t, int> kSides{{65, 1}};\n'
             'int Side(int32_t family)\n{\n  return kSides[family];\n}\n', 4, mapped),
            ('a table of rows run over', 'struct Row\n{\n  int32_t code;\n  const char* page;\n};\n'
             'static const Row kRows[] = {{65, "a"}, {66, "b"}};\nconst char* Page(int32_t family)\n{\n'
             '  for (const Row& row : kRows)\n    if (row.code == family)\n      return row.page;\n'
             '  return "";\n}\n', 9, mapped),
            ('a table run over with a binding', 'static const std::map<int32_t, const char*> kPages{{65, "a"}};\n'
             'const char* Page(int32_t family)\n{\n  for (const auto& [code, page] : kPages)\n'
             '    if (code == family)\n      return page;\n  return "";\n}\n', 4, mapped),
            ('a number with a fraction', 'int Step(int32_t family)\n{\n  return family == 65.0;\n}\n', 3,
             compared),
            ('a cast to a fraction', 'int Step(const CDV_VrimCutter* c)\n{\n'
             '  return static_cast<double>(c->GetCompanyId()) >= 64.5;\n}\n', 3, compared),
            ('a member set in one method, compared in another',
             'void Run::Take(const CDV_VrimCutter* c)\n{\n  m_nCode = c->GetCompanyId();\n}\n'
             'bool Run::Own() const\n{\n  return m_nCode == 65;\n}\n', 7, compared),
            ("a member set in a constructor's list",
             'Run::Run(const CDV_VrimCutter* c) : m_pOwner(nullptr), m_nCode(c->GetCompanyId())\n{\n}\n'
             'bool Run::Own() const\n{\n  return m_nCode != 65;\n}\n', 6, compared),
            ('a structured binding', 'int Step(const CDV_VrimCutter* c)\n{\n'
             '  const auto [code, sub] = std::pair{c->GetCompanyId(), 2};\n  return code == 65 && sub == 2;\n}\n',
             4, compared),
            ('a structured binding of a pair made', 'int Step(const CDV_VrimCutter* c)\n{\n'
             '  auto [sub, code] = std::make_pair(2, c->GetCompanyId());\n  return code == 65;\n}\n', 4,
             compared),
            ("a family's name in a lower library", 'int Step(int32_t family)\n{\n'
             '  return family == kVrimFamilyKnkForce;\n}\n', 3, named),
            ("a family's name as a case", 'int Step(const CDV_VrimCutter* c)\n{\n  switch (c->GetCompanyId())\n'
             '  {\n    case kVrimFamilyKnkForce:\n      return 1;\n  }\n  return 0;\n}\n', 5, named),
            ("a list of families' names", 'int Step(int32_t family)\n{\n'
             '  return IsOneOf(family, {kVrimFamilyKnkForce, kVrimFamilyVzk});\n}\n', 3, named),
        ]
        self.write(os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h'),
                   'inline constexpr int32_t kVrimFamilyKnkForce = 65;\ninline constexpr int32_t kVrimFamilyVzk = 39;\n'
                   'inline constexpr int32_t kVrimFamilyLastCode = 147;\n')
        for what, text, line, kind in forms:
            with self.subTest(form=what):
                shown = text.split('\n')[line - 1].strip()
                self.assertEqual(self.run_source(text),
                                 (1, 'src/cutjob/Planted.cpp:%d: %s: %s\n' % (line, kind, shown)))

    def test_further_innocent_forms_pass(self):
        self.write(os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h'),
                   'inline constexpr int32_t kVrimFamilyKnkForce = 65;\ninline constexpr int32_t kVrimFamilyLastCode = 147;\n')
        forms = [
            ('a character apart from a family', "int Step(int32_t family, char c)\n{\n"
             "  return c == 'A' ? VrimFamilyTurnsMat(family) : 0;\n}\n"),
            ('a macro and an enumerator apart from a family', '#define KNK_PAGE 3\nenum { kCorner = 2 };\n'
             'int Step(int32_t family, int page)\n{\n  return page == KNK_PAGE || page == kCorner;\n}\n'),
            ("an enumeration's value passed beside a family", 'enum : uint64_t\n{\n  kNotFound = 19,\n};\n'
             'void Step(const CDV_VrimCutter* c)\n{\n  ShowCutStatus(c ? c->GetCompanyId() : 0, kNotFound);\n}\n'),
            ('a struct member of something else', 'struct Pick\n{\n  int32_t code;\n  int sub;\n};\n'
             'int Step(const CDV_VrimCutter* c)\n{\n  const Pick pick{c->GetCompanyId(), 2};\n'
             '  return pick.sub == 2;\n}\n'),
            ('a wrapper of a question', 'bool Turns(int32_t family)\n{\n  return VrimFamilyTurnsMat(family);\n}\n'
             'int Step(int32_t family)\n{\n  return Turns(family) == 1;\n}\n'),
            ('a map keyed by names', 'static const std::map<std::string, int> kSides{{"a", 1}};\n'
             'int Side(int32_t family, const std::string& key)\n{\n  return kSides.at(key) + Turn(family);\n}\n'),
            ('a map keyed by numbers asked for another', 'static const std::map<int, int> kSides{{1, 2}};\n'
             'int Side(int32_t family, int corner)\n{\n  return kSides.at(corner) + Turn(family);\n}\n'),
            ('a fraction apart from a family', 'int Step(int32_t family, double x)\n{\n'
             '  return x == 65.0 || Turn(family, 2.5);\n}\n'),
            ('a member set from something else', 'void Run::Take(const char* text)\n{\n  m_nCode = Parse(text);\n}\n'
             'bool Run::Own() const\n{\n  return m_nCode == 65;\n}\n'),
            ('a structured binding of something else', 'int Step(const CDV_VrimCutter* c)\n{\n'
             '  const auto [code, sub] = std::pair{c->GetCompanyId(), 2};\n  return sub == 2 && Turn(code);\n}\n'),
            ("a PDF colour space's family", 'enum : int64_t\n{\n  kPdfFamilyDevice = 1,\n};\n'
             'bool Device(const Space& s)\n{\n  return s.m_nFamily == kPdfFamilyDevice;\n}\n'),
            ("the range's bounds", 'bool Known(int32_t family)\n{\n'
             '  return family >= kVrimFamilyFirstCode && family <= kVrimFamilyLastCode;\n}\n'),
            ("a record holding a number passed with the family", 'constexpr int64_t kDialogId = 160;\n'
             'void Register(int32_t family)\n{\n'
             '  RegisterFamilyCutWindow(family, Kind::Cut, {MakeWindow, "CDVNS_Window", kDialogId});\n}\n'),
        ]
        for what, text in forms:
            with self.subTest(form=what):
                self.assertEqual(self.run_source(text), (0, ''))

    def test_a_brand_names_its_own_codes_in_its_folder_alone(self):
        self.write(os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h'),
                   'inline constexpr int32_t kVrimFamilyKnkForce = 65;\n')
        self.write(os.path.join('src', 'brands', 'shamco', 'CDV_VrimShamcoBrand.h'),
                   '#pragma once\ninline constexpr int32_t kVrimShamcoFamilyCode = 148;\n')
        # its row, its record and a question of its own in its folder
        self.write(os.path.join('src', 'brands', 'shamco', 'CDV_VrimCutter_Shamco.cpp'),
                   'const TDV_VrimFamilyRow& ShamcoRow()\n{\n'
                   '  static const TDV_VrimFamilyRow row = VrimFamilyRow(kVrimShamcoFamilyCode, "Shamco", "shamco");\n'
                   '  return row;\n}\n'
                   'bool Own(const CDV_VrimCutter* c)\n{\n  return c->GetCompanyId() == kVrimShamcoFamilyCode &&\n'
                   '         c->GetCompanyId() != kVrimFamilyKnkForce;\n}\n')
        self.assertEqual(self.run_tree(), (0, ''))
        # the same code asked for in a lower library, or in another brand's folder, is a number there
        self.write(os.path.join('src', 'cutjob', 'Planted.cpp'),
                   'int Step(int32_t family)\n{\n  return family == kVrimShamcoFamilyCode;\n}\n')
        self.write(os.path.join('src', 'brands', 'other', 'CDV_VrimOther.cpp'),
                   'int Step(int32_t family)\n{\n  return family != kVrimShamcoFamilyCode;\n}\n')
        self.assertEqual(self.run_tree(), (1, 'src/brands/other/CDV_VrimOther.cpp:3: family code compared with a '
                                              'number: return family != kVrimShamcoFamilyCode;\n'
                                              'src/cutjob/Planted.cpp:3: family code compared with a number: '
                                              'return family == kVrimShamcoFamilyCode;\n'))

    def test_the_table_holds_the_numbers(self):
        path = os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h')
        self.assertEqual(self.run_check(path, 'if (family == 65) return 1;'), (0, ''))


if __name__ == '__main__':
    unittest.main()
