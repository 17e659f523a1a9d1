#!/usr/bin/env python3
"""Fails on a cutter family code compared with a bare number anywhere under src/.

Family codes are compared with the names of src/cutters/CDV_VrimFamilyCodes.h (or asked through
its group questions); that header is the one place that holds the numbers. A finding is a family
value compared with a number (`family == 65`, `GetFamily() != 39`, `m_nFamily == 7`, also once
masked or shifted: `(family & ~2) == 64`), or asked of
a list of numbers: a brace list or bare numbers passed with it (`IsOneOf(family, {33, 84})`,
`InRange(family, 39, 43)`), an array of numbers searched for it (`std::find(..., family)` over
the array, or a range-for over the array whose element is compared with it, or a set of numbers
asked for it: `std::set<int>{33, 84}.count(family)`) and `case 65:` in a switch on it. Numbers
are decimal or hexadecimal; a named constant of a number (`constexpr int32_t kMaker = 76;`,
anywhere under src/ but in the family header) counts as a number. A local copy of a family value
(`const int32_t fam = cutter->GetCompanyId();`) is a family value too.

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
FAMILY = (r'(?:\b(?!\w*[Ff]ont[Ff]amily)\w*[Ff]amily(?:Code|Id)?\b|\b(?:m_n)?[Cc]ompany(?:Code|Id)?\b|\bGetFamily\(\)'
          r'|\bGetCompanyId\(\))')
NUMBER = r'-?(?:0[xX][0-9A-Fa-f]+|\d+)\b'
# A constant of a number: its name.
NUMBER_CONSTANT = re.compile(r'\b(?:constexpr|const)\s+(?:static\s+)?(?:unsigned\s+)?[\w:]+\s+(k\w+)\s*(?:=\s*|\{\s*)'
                             + NUMBER + r'\s*[;}]')
# A local copy of a family value: `const int32_t fam = cutter->GetCompanyId();`.
LOCAL_COPY = re.compile(r'\b(?:const\s+)?(?:auto|int|long|unsigned|u?int(?:8|16|32|64)_t|int\w*)\s+(\w+)\s*=\s*([^;]*);')
FAMILY_CALL = re.compile(r'\b(?:GetFamily|GetCompanyId)\(\)')


def patterns(family, number):
    return [
        re.compile(family + r'\s*(?:[!=]=|[<>]=?)\s*' + number),
        re.compile(r'(?<![\w.])' + number + r'\s*(?:[!=]=|[<>]=?)\s*' + family),
        # the family masked or shifted first: `(company & ~2) == 64` asks for 64 and 66
        re.compile(r'\(\s*' + family + r'\s*(?:<<|>>|[-+*/%&|^])[^()]*\)\s*(?:[!=]=|[<>]=?)\s*' + number),
        # a brace list of numbers passed with the family
        re.compile(r'\b\w+\(\s*' + family + r'\s*,\s*\{[^}]*\d'),
        # bare numbers passed with the family, as in a range question
        re.compile(r'\b\w+\(\s*' + family + r'(?:\s*,\s*' + number + r')+\s*\)'),
        # a set of numbers asked for the family
        re.compile(r'\{[^{}]*\d[^{}]*\}\s*\)?\s*\.\s*(?:count|contains|find)\s*\(\s*' + family),
    ]


# The drawing layer's pixel families are no cutter families.
EXEMPT = [re.compile(r'\bPixelFamily\(')]
# An array initialised with numbers: its name.
NUMBER_ARRAY = re.compile(r'\b([a-z]\w*|k[A-Z]\w*|s_\w+)\s*(?:\[\s*\w*\s*\]\s*)?(?:=\s*)?\{\s*' + NUMBER + r'\s*,')
RANGE_FOR = re.compile(r'\bfor\s*\(\s*[\w:]+\s+(\w+)\s*:\s*(\w+)\s*\)')
SWITCH = re.compile(r'\bswitch\s*\((.*)\)')
CASE_NUMBER = re.compile(r'\bcase\s+(' + NUMBER + r'|k\w+)\s*:')
# How many lines after a range-for its element's comparison with the family is looked for.
RANGE_FOR_REACH = 3


def compared_with_family(name, code, family):
    return re.search(r'\b' + name + r'\s*==\s*' + family, code) or re.search(family + r'\s*==\s*\b' + name + r'\b', code)


def local_copies(codes):
    """The names of the local variables a file sets to a family value and nothing else."""
    names = set()
    for code in codes:
        for match in LOCAL_COPY.finditer(code):
            value = FAMILY_CALL.sub('GetFamily', match.group(2))
            # a question asked of the family is no copy of it
            if re.search(r'\w+\s*\(', value) or not re.search(FAMILY, match.group(2)):
                continue
            names.add(match.group(1))
    return names


def file_findings(lines, constants):
    """(line number, what) for each finding in the lines of one file; `constants` are the names of
    the constants of numbers under src/."""
    codes = [line.split('//', 1)[0] for line in lines]
    copies = local_copies(codes)
    family = FAMILY if not copies else r'(?:' + FAMILY + r'|\b(?:' + '|'.join(sorted(copies)) + r')\b)'
    number = NUMBER if not constants else r'(?:' + NUMBER + r'|\b(?:' + '|'.join(sorted(constants)) + r')\b)'
    compiled = patterns(family, number)
    arrays = {m.group(1) for code in codes for m in NUMBER_ARRAY.finditer(code)}
    switches = []  # for each open switch on a family: the brace depth inside its body
    pending = False  # a switch on a family whose brace is still to come
    depth = 0
    for index, code in enumerate(codes):
        number_ = index + 1
        if any(p.search(code) for p in EXEMPT):
            depth += code.count('{') - code.count('}')
            continue
        case = CASE_NUMBER.search(code)
        if any(p.search(code) for p in compiled):
            yield number_, 'family code compared with a number'
        elif switches and case and (not case.group(1).startswith('k') or case.group(1) in constants):
            yield number_, 'family code switched on a number'
        else:
            for array in arrays:
                if not re.search(r'\b' + array + r'\b', code):
                    continue
                loop = RANGE_FOR.search(code)
                if re.search(family, code) or (loop and loop.group(2) == array and any(
                        compared_with_family(loop.group(1), later, family)
                        for later in codes[index + 1:index + 1 + RANGE_FOR_REACH])):
                    yield number_, 'family code looked up in an array of numbers'
                    break
        switch = SWITCH.search(code)
        if switch and re.search(family, switch.group(1)):
            pending = True
        if pending and '{' in code[switch.end() if switch else 0:]:
            switches.append(depth + 1)
            pending = False
        depth += code.count('{') - code.count('}')
        while switches and depth < switches[-1]:
            switches.pop()


def findings(source):
    src = os.path.join(source, 'src')
    files = {}
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relpath = os.path.relpath(path, source)
            if relpath == TABLE:
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                files[relpath] = f.read().split('\n')
    constants = {m.group(1) for lines in files.values() for line in lines
                 for m in NUMBER_CONSTANT.finditer(line.split('//', 1)[0])}
    for relpath in sorted(files):
        lines = files[relpath]
        for number, what in file_findings(lines, constants):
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
