#!/usr/bin/env python3
"""Fails on a cutter family code compared with a bare number anywhere under src/.

Family codes are compared with the names of src/cutters/CDV_VrimFamilyCodes.h (or asked through
its group questions); that header is the one place that holds the numbers. A line such as
`family == 65`, `GetFamily() != 39`, `m_nFamily == 7` or `IsOneOf(family, {33, 84})` is a
finding.

Usage: check_family_literals.py --source <repository>
Prints one line per finding ("file:line: ...") and exits with 1 when there is any.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.cxx', '.inc')
TABLE = os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h')
# A family value: a variable or member whose name ends in "family", or a GetFamily/GetCompanyId call.
FAMILY = r'(?:\b\w*[Ff]amily\b|\bGetFamily\(\)|\bGetCompanyId\(\))'
NUMBER = r'-?\d+\b'
PATTERNS = [
    re.compile(FAMILY + r'\s*(?:[!=]=|[<>]=?)\s*' + NUMBER),
    re.compile(r'(?<![\w.])' + NUMBER + r'\s*(?:[!=]=|[<>]=?)\s*' + FAMILY),
    re.compile(r'\b\w*IsOneOf\(\s*' + FAMILY + r'\s*,\s*\{[^}]*\d'),
]
# The drawing layer's pixel families are no cutter families.
EXEMPT = [re.compile(r'\bPixelFamily\(')]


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
                for number, line in enumerate(f, 1):
                    code = line.split('//', 1)[0]
                    if any(p.search(code) for p in EXEMPT):
                        continue
                    if any(p.search(code) for p in PATTERNS):
                        yield '%s:%d: family code compared with a number: %s' % (relpath, number, line.strip())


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
