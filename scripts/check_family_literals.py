#!/usr/bin/env python3
"""Fails on a cutter family code compared with a bare number anywhere under src/.

Family codes are compared with the names of src/cutters/CDV_VrimFamilyCodes.h (or asked through
its group questions); that header is the one place that holds the numbers. A finding is a family
value compared with a number (`family == 65`, `GetFamily() != 39`, `m_nFamily == 7`), or asked of
a list of numbers: a brace list or bare numbers passed with it (`IsOneOf(family, {33, 84})`,
`InRange(family, 39, 43)`), an array of numbers searched for it (`std::find(..., family)` over
the array, or a range-for over the array whose element is compared with it) and `case 65:` in a
switch on it.

Usage: check_family_literals.py --source <repository>
Prints one line per finding ("file:line: ...") and exits with 1 when there is any.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.cxx', '.inc')
TABLE = os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h')
# A family value: a variable or member whose name ends in "family" (or "familyCode", "company",
# "companyId"), or a GetFamily/GetCompanyId call.
FAMILY = (r'(?:\b\w*[Ff]amily(?:Code|Id)?\b|\b(?:m_n)?[Cc]ompany(?:Code|Id)?\b|\bGetFamily\(\)'
          r'|\bGetCompanyId\(\))')
NUMBER = r'-?\d+\b'
PATTERNS = [
    re.compile(FAMILY + r'\s*(?:[!=]=|[<>]=?)\s*' + NUMBER),
    re.compile(r'(?<![\w.])' + NUMBER + r'\s*(?:[!=]=|[<>]=?)\s*' + FAMILY),
    # a brace list of numbers passed with the family
    re.compile(r'\b\w+\(\s*' + FAMILY + r'\s*,\s*\{[^}]*\d'),
    # bare numbers passed with the family, as in a range question
    re.compile(r'\b\w+\(\s*' + FAMILY + r'(?:\s*,\s*' + NUMBER + r')+\s*\)'),
]
# The drawing layer's pixel families are no cutter families.
EXEMPT = [re.compile(r'\bPixelFamily\(')]
# An array initialised with numbers: its name.
NUMBER_ARRAY = re.compile(r'\b(\w+)\s*\[\s*\w*\s*\]\s*=\s*\{\s*' + NUMBER + r'\s*,')
RANGE_FOR = re.compile(r'\bfor\s*\(\s*[\w:]+\s+(\w+)\s*:\s*(\w+)\s*\)')
SWITCH = re.compile(r'\bswitch\s*\((.*)\)')
CASE_NUMBER = re.compile(r'\bcase\s+' + NUMBER + r'\s*:')
# How many lines after a range-for its element's comparison with the family is looked for.
RANGE_FOR_REACH = 3


def compared_with_family(name, code):
    return re.search(r'\b' + name + r'\s*==\s*' + FAMILY, code) or re.search(FAMILY + r'\s*==\s*\b' + name + r'\b', code)


def file_findings(lines):
    """(line number, what) for each finding in the lines of one file."""
    codes = [line.split('//', 1)[0] for line in lines]
    arrays = {m.group(1) for code in codes for m in NUMBER_ARRAY.finditer(code)}
    switches = []  # for each open switch on a family: the brace depth inside its body
    depth = 0
    for index, code in enumerate(codes):
        number = index + 1
        if any(p.search(code) for p in EXEMPT):
            depth += code.count('{') - code.count('}')
            continue
        if any(p.search(code) for p in PATTERNS):
            yield number, 'family code compared with a number'
        elif switches and CASE_NUMBER.search(code):
            yield number, 'family code switched on a number'
        else:
            for array in arrays:
                if not re.search(r'\b' + array + r'\b', code):
                    continue
                loop = RANGE_FOR.search(code)
                if re.search(FAMILY, code) or (loop and loop.group(2) == array and any(
                        compared_with_family(loop.group(1), later)
                        for later in codes[index + 1:index + 1 + RANGE_FOR_REACH])):
                    yield number, 'family code looked up in an array of numbers'
                    break
        switch = SWITCH.search(code)
        if switch and re.search(FAMILY, switch.group(1)):
            switches.append(depth + 1)
        depth += code.count('{') - code.count('}')
        while switches and depth < switches[-1]:
            switches.pop()


def findings(source):
    src = os.path.join(source, 'src')
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relpath = os.path.relpath(path, source)
            if relpath == TABLE:
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                lines = f.read().split('\n')
            for number, what in file_findings(lines):
                yield '%s:%d: %s: %s' % (relpath, number, what, lines[number - 1].strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True)
    args = parser.parse_args()
    found = list(findings(args.source))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
