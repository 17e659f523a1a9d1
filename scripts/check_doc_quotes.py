#!/usr/bin/env python3
"""Holds what the user documents quote to what the program says.

A quoted sentence of README.md or docs/user-guide.md (double quotes around a text that begins
with a capital letter and ends with ".", "?", "!" or an ellipsis) is a message of the program: it
must be one of the texts of resources/Base.lproj/Localizable.strings, where the program's
placeholders (%s, %d, %1$s, ...) stand for anything and the document may write an example or a
name in angle brackets ("<name>.plt") in their place. Any other quoted text (a name, a file, a
label) must stand, as it is written, somewhere in the program's sources or resources. An id the
strings table gives twice is reported too: the program would show one text for both.

Usage: check_doc_quotes.py --source <repository> [document ...]
Prints one line per quote the program does not hold ("file:line: ...") and exits with 1 when
there is any.
"""

import argparse
import os
import re
import sys

DOCUMENTS = ('README.md', os.path.join('docs', 'user-guide.md'))
STRINGS = os.path.join('resources', 'Base.lproj', 'Localizable.strings')
PROGRAM_FOLDERS = ('src', 'resources', 'dist')
TEXT_SUFFIXES = ('.h', '.cpp', '.ui', '.menu', '.strings', '.xml', '.html', '.txt', '.conf', '.desktop', '.1')
ENDS = '.?!\u2026'
# A placeholder of a format text.
PLACEHOLDER = re.compile(r'%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z|j|t)?[sdiufFeEgGxXcp@]')
ENTRY = re.compile(r'^"(\d+)"\s*=\s*"((?:[^"\\]|\\.)*)";', re.MULTILINE)
# A placeholder of a document: an example or a name in angle brackets.
DOCUMENT_PLACEHOLDER = re.compile(r'<[^<>"\n]+>')


def quotes(text):
    """(line number, quoted text, is a message) of each quote of a Markdown text, outside code.
    A quote closes at the next quote that is not followed by a letter, a digit or "<"; a message
    that quotes names inside it ("The file "<name>" was written.") runs from a quote before a
    capital letter to the first sentence end before a quote in its paragraph that leaves the
    quotes inside it paired."""
    text = re.sub(r'```.*?```', lambda m: '\n' * m.group().count('\n'), text, flags=re.S)
    text = re.sub(r'`[^`\n]*`', lambda m: ' ' * len(m.group()), text)
    sentence_end = re.compile('[' + re.escape(ENDS) + ']"')
    found = []
    at = 0
    while True:
        start = text.find('"', at)
        if start < 0:
            return found
        line = text.count('\n', 0, start) + 1
        paragraph_end = text.find('\n\n', start)
        paragraph_end = len(text) if paragraph_end < 0 else paragraph_end
        close = text.find('"', start + 1, paragraph_end)
        if close >= 0 and (close + 1 == len(text) or not (text[close + 1].isalnum() or text[close + 1] == '<')):
            # The next quote closes this one (a quote that opens a name inside a message stands
            # before the name).
            quoted = ' '.join(text[start + 1:close].split())
            if quoted:
                message = quoted[0].isupper() and ' ' in quoted and quoted[-1] in ENDS
                found.append((line, quoted, message))
            at = close + 1
            continue
        if start + 1 < len(text) and text[start + 1].isupper():
            end = sentence_end.search(text, start + 1, paragraph_end)
            if end:
                quoted = text[start + 1:end.end() - 1]
                if ' ' in quoted and quoted.count('"') % 2 == 0:
                    found.append((line, ' '.join(quoted.split()), True))
                    at = end.end()
                    continue
        close = text.find('"', start + 1, paragraph_end)
        if close < 0:
            at = start + 1
            continue
        quoted = text[start + 1:close]
        if quoted.strip():
            found.append((line, ' '.join(quoted.split()), False))
        at = close + 1


def program_messages(source):
    with open(os.path.join(source, STRINGS), encoding='utf-8') as f:
        text = f.read()
    messages = []
    for _, value in ENTRY.findall(text):
        value = value.replace('\\"', '"').replace('\\n', ' ').replace('\\\\', '\\')
        pattern = ''
        at = 0
        for match in PLACEHOLDER.finditer(value):
            pattern += re.escape(value[at:match.start()]) + '.+?'
            at = match.end()
        pattern += re.escape(value[at:])
        messages.append(re.compile(pattern.replace('\\ ', r'\s+').replace(' ', r'\s+') + '$'))
    return messages


def program_texts(source):
    texts = []
    for folder in PROGRAM_FOLDERS:
        for root, _, names in os.walk(os.path.join(source, folder)):
            for name in names:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(root, name), encoding='utf-8', errors='replace') as f:
                        texts.append(f.read().replace('\\"', '"'))
    return '\n'.join(texts)


def repeated_ids(source):
    """The string ids the table gives more than once: the program would show only one of the texts."""
    with open(os.path.join(source, STRINGS), encoding='utf-8') as f:
        text = f.read()
    seen, repeated = set(), []
    for number, _ in ENTRY.findall(text):
        if number in seen and number not in repeated:
            repeated.append(number)
        seen.add(number)
    return repeated


def findings(source, documents):
    for number in repeated_ids(source):
        yield '%s: the id "%s" is given more than once' % (STRINGS, number)
    messages = program_messages(source)
    texts = None
    for document in documents:
        with open(os.path.join(source, document), encoding='utf-8') as f:
            text = f.read()
        for line, quoted, message in quotes(text):
            if message:
                filled = DOCUMENT_PLACEHOLDER.sub('\x00', quoted)
                if not any(m.match(filled) for m in messages):
                    yield '%s:%d: a message the program does not give: "%s"' % (document, line, quoted)
            else:
                texts = program_texts(source) if texts is None else texts
                if quoted not in texts:
                    yield '%s:%d: a name the program does not hold: "%s"' % (document, line, quoted)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True)
    parser.add_argument('documents', nargs='*')
    args = parser.parse_args()
    found = list(findings(args.source, args.documents or DOCUMENTS))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
