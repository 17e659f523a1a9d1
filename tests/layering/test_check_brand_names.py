#!/usr/bin/env python3
"""The brand name check over small made-up trees."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                      'check_brand_names.py')

BASE = {
    'src/brands/acme/CDV_AcmeBrand.cpp': 'bool RegisterAcmeBrand() { return true; }\n',
    'src/brands/CDV_Brands.cpp': '#include "brands/acme/CDV_AcmeBrand.h"\nbool All() { return RegisterAcmeBrand(); }\n',
    'src/cutters/CDV_VrimFamilyCodes.h': 'inline constexpr int kVrimFamilyAcmeOne = 200;  // "ACME One"\n',
    'src/cutters/families/CDV_Cutter_Acme.cpp': 'const char* kName = "ACME One";\n',
    'src/low/CDV_Keys.h': ('enum class EDV_LowClass : int\n{\n  Plain,\n  AcmeOne,  // its device\n};\n'
                           'int Make() { return Create(EDV_LowClass::AcmeOne, kVrimFamilyAcmeOne); }\n'),
    'src/low/CDV_Summary.cpp': '// A summary of the Acmeless, Macmeter and hacme words.\nint Summary();\n',
}
SUMMARY = '1 brands (acme): %s'


def run(files, *extra):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as f:
                f.write(text)
        result = subprocess.run([sys.executable, SCRIPT, '--source', root, *extra],
                                capture_output=True, text=True, check=False)
        written = None
        listed = os.path.join(root, 'reviewed.txt')
        if os.path.exists(listed):
            with open(listed, encoding='utf-8') as f:
                written = [line for line in f.read().splitlines() if line and not line.startswith('#')]
        return result.returncode, result.stdout.splitlines(), written


class BrandNamesTest(unittest.TestCase):
    def test_cases(self):
        fault = ('src/low/CDV_Low.cpp:2: names the brand acme ("%s") outside src/brands/acme/: ask a '
                 'registry keyed by family code there, or review the file in reviewed.txt')
        for name, files, code, lines in [
            ('the brand in its folder, the catalogue, the brand list and as keys passes', BASE, 0,
             [SUMMARY % 'no brand name faults']),
            ('a class of the brand in a lower library fails',
             dict(BASE, **{'src/low/CDV_Low.cpp': 'int a;\nclass CDV_VrimUsb_AcmeOne;\n'}), 1,
             [fault % 'CDV_VrimUsb_AcmeOne', SUMMARY % '1 brand name faults']),
            ('the name in capitals in a comment fails',
             dict(BASE, **{'src/low/CDV_Low.cpp': 'int a;\n// the ACME One only\n'}), 1,
             [fault % 'ACME', SUMMARY % '1 brand name faults']),
            ('a lower-case key in a string fails',
             dict(BASE, **{'src/low/CDV_Low.cpp': 'int a;\nconst char* k = "acme";\n'}), 1,
             [fault % 'acme', SUMMARY % '1 brand name faults']),
            ('a reviewed file passes',
             dict(BASE, **{'src/low/CDV_Low.cpp': 'int a;\nclass CDV_VrimUsb_AcmeOne;\n',
                           'reviewed.txt': 'src/low/CDV_Low.cpp acme: its device moves later\n'}), 0,
             [SUMMARY % 'no brand name faults']),
            ('a brand with its catalogue in its folder is named in the catalogue folders no more',
             dict(BASE, **{'src/brands/acme/catalogue/CDV_Cutter_AcmeOne.cpp': 'int kCode = 200;\n',
                           'src/cutters/families/CDV_Cutter_Acme.cpp': 'int a;\nconst char* kName = "ACME One";\n'}), 1,
             ['src/cutters/families/CDV_Cutter_Acme.cpp:2: names the brand acme ("ACME") outside '
              'src/brands/acme/: ask a registry keyed by family code there, or review the file in reviewed.txt',
              SUMMARY % '1 brand name faults']),
            ('the code list names a brand with its catalogue in its folder',
             dict(BASE, **{'src/brands/acme/catalogue/CDV_Cutter_AcmeOne.cpp': 'int kCode = 200;\n',
                           'src/cutters/families/CDV_Cutter_Acme.cpp': 'const char* kName = "One";\n'}), 0,
             [SUMMARY % 'no brand name faults']),
            ('a model record of a brand with its catalogue fails in the catalogue folders',
             dict(BASE, **{'src/brands/acme/catalogue/CDV_Cutter_AcmeOne.cpp': 'int kCode = 200;\n',
                           'src/cutters/families/CDV_Cutter_Acme.cpp': 'const char* kName = "One";\n',
                           'src/cutters/internal/models/CDV_Settings_Acme.h': 'int b;\nclass CDV_Settings_AcmeOne;\n'}), 1,
             ['src/cutters/internal/models/CDV_Settings_Acme.h:2: names the brand acme ("CDV_Settings_AcmeOne") '
              'outside src/brands/acme/: ask a registry keyed by family code there, or review the file in '
              'reviewed.txt', SUMMARY % '1 brand name faults']),
            ('a reviewed line whose file no longer names the brand fails',
             dict(BASE, **{'reviewed.txt': '# header\nsrc/low/CDV_Keys.h acme: its keys\n'}), 1,
             ['reviewed.txt:2: src/low/CDV_Keys.h no longer names acme: remove the line',
              SUMMARY % '1 brand name faults']),
        ]:
            with self.subTest(name):
                result = run(files, '--reviewed', 'reviewed.txt')
                self.assertEqual(result[:2], (code, lines))

    def test_glued_names(self):
        fault = ('src/low/CDV_Low.cpp:2: names the brand acme ("%s") outside src/brands/acme/: ask a '
                 'registry keyed by family code there, or review the file in reviewed.txt')
        # The words the tree writes elsewhere, which a brand may be glued to.
        words = dict(BASE, **{'src/low/CDV_Words.h': 'void FlexCut();\nvoid ShowIntroPage();\nint Orbit();\n'})
        for name, line, found in [
            ('a stored name glued after other words', 'const char* k = "flexcutacme";', 'flexcutacme'),
            ('a page name glued before a word', 'const char* k = "intro_acmeorbit";', 'intro_acmeorbit'),
            ('glued between words', 'int flexacmecut = 0;', 'flexacmecut'),
            ('glued in capitals', '#define INTRO_ACMEORBIT 1', 'INTRO_ACMEORBIT'),
            ('a stray letter is no word', '// the hacme and acmex files', None),
            ('an unknown tail is no word', '// acmeish, acmeness', None),
            ('a capitalised word', '// Acmeorbit, Flexacme', None),
            ('inside a capitalised part', '// Macmeorbit', None),
        ]:
            with self.subTest(name):
                files = dict(words, **{'src/low/CDV_Low.cpp': 'int a;\n' + line + '\n'})
                result = run(files, '--reviewed', 'reviewed.txt')
                if found:
                    self.assertEqual(result[:2], (1, [fault % found, SUMMARY % '1 brand name faults']))
                else:
                    self.assertEqual(result[:2], (0, [SUMMARY % 'no brand name faults']))
        with self.subTest('glued in its own folder'):
            files = dict(words, **{'src/brands/acme/CDV_AcmePages.cpp': 'const char* k = "intro_acmeorbit";\n'})
            self.assertEqual(run(files, '--reviewed', 'reviewed.txt')[:2], (0, [SUMMARY % 'no brand name faults']))

    def test_write_lists_each_file_keeping_the_reasons_it_had(self):
        files = dict(BASE, **{'src/low/CDV_Low.cpp': 'int a;\nclass CDV_VrimUsb_AcmeOne;\n',
                              'src/low/CDV_Other.cpp': '// ACME\n',
                              'reviewed.txt': 'src/low/CDV_Other.cpp acme: a comment about its mat\n'})
        code, _, written = run(files, '--reviewed', 'reviewed.txt', '--write')
        self.assertEqual(code, 0)
        self.assertEqual(written, ['src/low/CDV_Low.cpp acme: names CDV_VrimUsb_AcmeOne',
                                   'src/low/CDV_Other.cpp acme: a comment about its mat'])


if __name__ == '__main__':
    unittest.main()
