#!/usr/bin/env python3
"""Checks that a brand with a folder of its own is named only in its folder.

Each folder under src/brands/ is a brand: its folder name is the brand's name. A file of src/
outside src/brands/<brand>/ must not name the brand: the name, in any letter case, as a part of a
word ("Knk" in CDV_VrimUsb_KnkForce, "KNK" in "KNK Force", "knk" in a key; not the letters inside
another word, as "Summa" in "Summary"), or glued into a word written in one letter case with other
words ("flexcutvzk", "intro_knkorbit", "KNKFORCE": what is glued to it splits into words the tree
writes elsewhere, such as "flex", "cut" and "orbit"; not "hacme", whose "h" is no word), in code,
strings or comments. It may stay where the program names every brand by design:
- the catalogue: the family code list (src/cutters/CDV_VrimFamilyCodes.h) and, for a brand whose
  folder has no catalogue/ folder yet, the families' rows and sub-model records that still stand
  in src/cutters (src/cutters/families/, src/cutters/models/, src/cutters/settings/ and their
  internal/ folders); a brand whose folder holds its catalogue (src/brands/<brand>/catalogue/) is
  named there no more than anywhere else, but in the code list;
- the list of the brands (the files directly in src/brands/: their libraries and the one call of
  each brand's Register function);
- the registries' keys: a family code constant (kVrimFamilyKnkForce), an enumerator of an EDV_
  enumeration where the enumeration lists it and where it is named with its enumeration
  (EDV_VrimDeviceClass::KnkForce);
- the files of the reviewed list (--reviewed), each line "<path> <brand>: <why it still names the
  brand>"; each line must still be needed.

Usage: check_brand_names.py --source <repository> [--reviewed scripts/brand_names_reviewed.txt]
Prints one line per finding ("file:line: ...") and exits with 1 when there is any. With --write
it writes the reviewed list from the tree instead (keeping the reasons of the paths it already
lists; a new path gets the words it names, for a reviewer to replace with the reason).
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.c', '.cc', '.cpp', '.mm', '.inc', '.txt', '.cmake', '.ui')
BRANDS = 'src/brands'
# The code list, which names every brand's codes.
CODE_LIST = 'src/cutters/CDV_VrimFamilyCodes.h'
# The catalogue folders of src/cutters, where a brand whose catalogue is not in its folder yet may
# stand.
CATALOGUE = ('src/cutters/families/', 'src/cutters/internal/families/', 'src/cutters/models/',
             'src/cutters/internal/models/', 'src/cutters/settings/', 'src/cutters/internal/settings/')
# The folder of a brand's own catalogue.
OWN_CATALOGUE = 'catalogue'
# A registry key: a family code constant, or an enumerator named with its enumeration.
KEY_RE = re.compile(r'\bkVrimFamily\w+|\bEDV_\w+::\w+')
# An EDV_ enumeration's body, whose enumerators are keys.
ENUM_RE = re.compile(r'\benum\s+(?:class\s+)?EDV_\w+[^{;]*\{([^}]*)\}', re.S)
WORD_RE = re.compile(r'[A-Za-z0-9_]+')
# The runs of a word in one letter case that a brand may be glued into: lower-case or capital
# letters and digits, not the tail of a capitalised part ("ummary" of "Summary").
GLUED_RUN_RE = re.compile(r'(?<![A-Za-z])(?:[a-z][a-z0-9]*|[A-Z][A-Z0-9]*(?![a-z]))')
# The shortest word that counts as one when a brand is glued to it.
GLUED_WORD_LENGTH = 3


def rel(path, root):
    return os.path.relpath(path, root).replace(os.sep, '/')


def brands_of(source):
    folder = os.path.join(source, BRANDS)
    if not os.path.isdir(folder):
        return []
    return sorted(name for name in os.listdir(folder) if os.path.isdir(os.path.join(folder, name)))


def word_parts(word):
    """The parts of an identifier or word, split at underscores, digits and changes of case
    ("CDV_VrimUsb_KNKForce" -> CDV, Vrim, Usb, KNK, Force)."""
    return re.findall(r'[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+', word)


def names_brand(word, brand):
    """Whether a word names the brand: the brand is a run of its parts (in any case)."""
    parts = [p.lower() for p in word_parts(word)]
    target = brand.lower()
    for start in range(len(parts)):
        joined = ''
        for part in parts[start:]:
            joined += part
            if joined == target:
                return True
            if not target.startswith(joined):
                break
    return False


def glued_brand(word, brand, vocabulary):
    """Whether a word holds the brand glued to other words in a run of one letter case
    ("flexcutvzk", "intro_knkorbit"): the letters before and after the brand in the run are each
    empty or words of the vocabulary, one after another, and not both empty."""
    target = brand.lower()
    for run in GLUED_RUN_RE.findall(word):
        run = run.lower()
        at = run.find(target)
        while at >= 0:
            before, after = run[:at], run[at + len(target):]
            if (before or after) and splits_into_words(before, vocabulary) and splits_into_words(after, vocabulary):
                return True
            at = run.find(target, at + 1)
    return False


def splits_into_words(text, vocabulary):
    """Whether the text is empty or words of the vocabulary one after another."""
    reach = [True] + [False] * len(text)
    for end in range(GLUED_WORD_LENGTH, len(text) + 1):
        reach[end] = any(reach[start] and text[start:end] in vocabulary
                         for start in range(0, end - GLUED_WORD_LENGTH + 1))
    return reach[len(text)]


def vocabulary_of(texts, brands):
    """The words the tree writes (the parts of its identifiers and words, in lower case, of three
    letters or more), but those that hold a brand's name."""
    words = set()
    for text in texts:
        for word in set(WORD_RE.findall(text)):
            for part in word_parts(word):
                if len(part) >= GLUED_WORD_LENGTH and not part.isdigit():
                    words.add(part.lower())
    return {w for w in words if not any(b.lower() in w for b in brands)}


def blank_keys(text):
    """The text with the registries' keys blanked (the same length and lines)."""
    def blank(m):
        return re.sub(r'[^\n]', ' ', m.group(0))
    text = KEY_RE.sub(blank, text)
    return ENUM_RE.sub(lambda m: m.group(0)[:m.start(1) - m.start(0)] + blank_comments_kept(m.group(1))
                       + m.group(0)[m.end(1) - m.start(0):], text)


def blank_comments_kept(body):
    """An enumeration's body with its enumerators blanked and its comments kept."""
    out = []
    for line in body.split('\n'):
        code, sep, comment = line.partition('//')
        out.append(re.sub(r'[^\s,=]', ' ', code) + sep + comment)
    return '\n'.join(out)


def exempt(path):
    return path == CODE_LIST or os.path.dirname(path) == BRANDS


def catalogued_brands(source, brands):
    """The brands whose folder holds their catalogue."""
    return {b for b in brands if os.path.isdir(os.path.join(source, BRANDS, b, OWN_CATALOGUE))}


def findings_of(source, brands):
    """{path: [(line, brand, word)]} of each word of src/ that names a brand outside its folder."""
    texts = {}
    for root, dirs, files in os.walk(os.path.join(source, 'src')):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(root, name)
            try:
                with open(full, encoding='utf-8', errors='replace') as f:
                    texts[rel(full, source)] = f.read()
            except OSError:
                continue
    vocabulary = vocabulary_of(texts.values(), brands)
    catalogued = catalogued_brands(source, brands)
    found = {}
    for path in sorted(texts):
        if exempt(path):
            continue
        own = [b for b in brands if path.startswith('%s/%s/' % (BRANDS, b))]
        in_catalogue = path.startswith(CATALOGUE)
        others = [b for b in brands if b not in own and (not in_catalogue or b in catalogued)]
        if not others:
            continue
        text = blank_keys(texts[path])
        for number, line in enumerate(text.split('\n'), 1):
            lowered = line.lower()
            for brand in others:
                if brand.lower() not in lowered:
                    continue
                # The first word of the line that names the brand.
                word = next((m.group(0) for m in WORD_RE.finditer(line)
                             if names_brand(m.group(0), brand) or glued_brand(m.group(0), brand, vocabulary)), None)
                if word:
                    found.setdefault(path, []).append((number, brand, word))
    return found


def read_reviewed(path):
    """{(path, brand): (line number, reason)} and the findings of malformed lines."""
    reviewed, findings = {}, []
    if not path or not os.path.exists(path):
        return reviewed, findings
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith('#'):
                continue
            m = re.match(r'^(\S+)\s+(\w+):\s*(\S.*)$', text)
            if not m:
                findings.append('%s:%d: "<path> <brand>: <why>" expected' % (path, number))
                continue
            reviewed[(m.group(1), m.group(2).lower())] = (number, m.group(3))
    return reviewed, findings


HEADER = """# The files of src/ that still name a brand with a folder of its own outside that folder, each
# with its reason (scripts/check_brand_names.py, ctest layering.brand_names). A line goes when its
# file stops naming the brand; a new file that names a brand moves the name into the brand's
# folder (a registry keyed by family code) rather than coming in here.
"""


def write_reviewed(source, list_path, found, reviewed):
    lines = [HEADER]
    for path in sorted(found):
        for brand in sorted({b for _, b, _ in found[path]}):
            old = reviewed.get((path, brand))
            if old:
                reason = old[1]
            else:
                words = list(dict.fromkeys(w for _, b, w in found[path] if b == brand))
                reason = 'names %s' % ', '.join(words[:4])
            lines.append('%s %s: %s\n' % (path, brand, reason))
    with open(os.path.join(source, list_path), 'w', encoding='utf-8') as f:
        f.writelines(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--source', required=True, help='the repository')
    parser.add_argument('--reviewed', help='the reviewed list, relative to the repository')
    parser.add_argument('--write', action='store_true', help='write the reviewed list from the tree')
    options = parser.parse_args(argv)
    source = os.path.normpath(os.path.abspath(options.source))
    brands = brands_of(source)
    found = findings_of(source, brands)
    list_full = os.path.join(source, options.reviewed) if options.reviewed else None
    reviewed, findings = read_reviewed(list_full)
    if options.write:
        if not options.reviewed:
            print('--write needs --reviewed')
            return 1
        write_reviewed(source, options.reviewed, found, reviewed)
        return 0
    for path in sorted(found):
        for number, brand, word in found[path]:
            if (path, brand) in reviewed:
                continue
            findings.append('%s:%d: names the brand %s ("%s") outside src/brands/%s/: ask a registry '
                            'keyed by family code there, or review the file in %s'
                            % (path, number, brand, word, brand, options.reviewed or 'a reviewed list'))
    for (path, brand), (number, _) in sorted(reviewed.items(), key=lambda item: item[1][0]):
        if not any(b == brand for _, b, _ in found.get(path, [])):
            findings.append('%s:%d: %s no longer names %s: remove the line'
                            % (options.reviewed, number, path, brand))
    for finding in findings:
        print(finding)
    print('%d brands (%s): %s' % (len(brands), ', '.join(brands) or 'none',
                                   '%d brand name faults' % len(findings) if findings
                                   else 'no brand name faults'))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
