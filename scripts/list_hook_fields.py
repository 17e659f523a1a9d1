#!/usr/bin/env python3
"""Writes the list of every hook field and setter seam the libraries declare, as a C++ source for
the hook test.

A hook record is a struct named *Hooks (or *Hooks<suffix>) under src/ with std::function or
function-pointer fields, reached through an accessor that answers a reference to it
("CDV_VrimJurnObjectHooks& GetJurnObjectHooks();"). Fields of member records whose own type
holds such fields are listed with both names ("JurnObjectHooks.text.readChild").

A setter seam is a function a library header outside src/app declares under the name
Set*Factory, Set*Hook, Set*Hooks or Install* (free, static member, or a member setter of a
factory or hook; the Install* operations of an object are not seams). A seam counts as filled at
start-up when the program reaches it from `main`: the calls are followed from main's body
through every function whose name a reached body names (called, or handed on as a function or
member pointer), in the shell and the libraries alike, and from the initialisers of file-scope
variables. Calls are matched by name, not by overload or class; a seam only tests call, or that
only a function nothing reaches calls, is not filled.

Usage: list_hook_fields.py --source SRC --output FILE
"""
import argparse
import os
import re
import sys

FUNC_FIELD = re.compile(r'std::function<(?:[^<>]|<(?:[^<>]|<[^<>]*>)*>)*>\s+(\w+)\s*(?:=[^;]*)?;', re.S)
PTR_FIELD = re.compile(r'\(\s*\*\s*(\w+)\s*\)\s*\([^;]*\)\s*(?:=[^;]*)?;')
STRUCT = re.compile(r'^(?:struct|class)\s+([A-Z]DV_\w+)\s*(?:final\s*)?\{', re.M)
MEMBER = re.compile(r'^\s*(?:[\w:]+::)?([A-Z]DV_\w+)(?:<[^;>]*>)?\s+(\w+)\s*;', re.M)


def body_of(text, start):
    return text[start:body_end(text, start) - 1]


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


SEAM = r'(?:Set\w*(?:Factory|Hooks?)|Install\w*)'
SEAM_DECL = re.compile(r'(?<![\w.>:])(static\s+)?(?:inline\s+|virtual\s+|\[\[nodiscard\]\]\s+)*(?:const\s+)?'
                       r'[A-Za-z_][\w:<>,*&\s]*?[\w>*&]\s+[*&]?\s*(' + SEAM + r')\s*\(')
CLASS_OPEN = re.compile(r'\b(?:class|struct)\s+\w+[^;{()]*\{')
FUNCTION = re.compile(r'(~?\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?::[^{;]*)?\{')
NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'namespace'}


def without_strings(text):
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)


_CLOSING = {}


def body_end(text, start):
    """The index just past the brace that closes the one just before `start` (the text's end when
    none closes it)."""
    cached = _CLOSING.get(id(text))
    pairs = cached[1] if cached and cached[0] is text else None
    if pairs is None:
        pairs, opened = {}, []
        for brace in re.finditer(r'[{}]', text):
            if brace.group() == '{':
                opened.append(brace.start())
            elif opened:
                pairs[opened.pop()] = brace.end()
        _CLOSING[id(text)] = (text, pairs)
    return pairs.get(start - 1, len(text) + 1)


def function_bodies(text):
    """(name, start, end) of each outermost function body of a source text."""
    bodies, at = [], 0
    while True:
        match = FUNCTION.search(text, at)
        if not match:
            return bodies
        if match.group(1) in NOT_FUNCTIONS:
            at = match.end()
            continue
        end = body_end(text, match.end())
        bodies.append((match.group(1), match.end(), end))
        at = end


def declared_seams(headers):
    """Seam name -> the header (under src) that declares it first."""
    seams = {}
    for path, text in sorted(headers.items()):
        if path.startswith('app' + os.sep):
            continue
        classes = [(m.end(), body_end(text, m.end())) for m in CLASS_OPEN.finditer(text)]
        for match in SEAM_DECL.finditer(text):
            name, at = match.group(2), match.start(2)
            member = any(start <= at < end for start, end in classes)
            if member and not match.group(1) and name.startswith('Install'):
                continue
            seams.setdefault(name, path)
    return seams


IDENTIFIER = re.compile(r'(?<![\w~])~?[A-Za-z_]\w*')
FILE_SCOPE_CALL = re.compile(r'=\s*(?:[\w:]+::)?(\w+)\s*[({]')


def filled_seams(seams, sources):
    """The seams the program reaches from main (see the module's text)."""
    # Each function name's references: the identifiers its bodies name, over every definition
    # of that name; and the calls of file-scope initialisers.
    references = {}
    roots = {'main'}
    for path, text in sources.items():
        bodies = function_bodies(text)
        outside_at = 0
        for name, start, end in bodies:
            references.setdefault(name, set()).update(IDENTIFIER.findall(text, start, end - 1))
            if path.endswith('.cpp'):
                roots.update(FILE_SCOPE_CALL.findall(text, outside_at, start))
            outside_at = end
        if path.endswith('.cpp'):
            roots.update(FILE_SCOPE_CALL.findall(text, outside_at))
    reached = set()
    pending = [name for name in roots if name in references]
    reached.update(pending)
    while pending:
        for name in references.get(pending.pop(), ()):
            if name not in reached and name in references:
                reached.add(name)
                pending.append(name)
    named = set()
    for name in reached:
        named.update(references[name])
    return {seam for seam in seams if seam in named or seam in reached}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True)
    parser.add_argument('--output', required=True)
    args = parser.parse_args()
    headers, sources = {}, {}
    for folder, _, files in os.walk(args.source):
        for name in files:
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as handle:
                    text = strip_comments(handle.read())
                sources[os.path.relpath(path, args.source)] = without_strings(text)
                if name.endswith('.h'):
                    headers[os.path.relpath(path, args.source)] = text
    structs = {}
    for path, text in sorted(headers.items()):
        for match in STRUCT.finditer(text):
            body = body_of(text, match.end())
            # Nested types' bodies are not fields of this one.
            flat = re.sub(r'\{[^{}]*\}', '{}', body)
            while re.search(r'\{[^{}]+\}', flat):
                flat = re.sub(r'\{[^{}]*\}', '{}', flat)
            fields = FUNC_FIELD.findall(flat) + PTR_FIELD.findall(flat)
            members = MEMBER.findall(flat)
            structs.setdefault(match.group(1), (path, fields, members))
    records = [name for name in structs if re.search(r'(?:Hooks|Operations|Services)\w*$', name)]
    order = {name: i for i, name in enumerate(records)}
    accessors = []
    for path, text in sorted(headers.items()):
        found = [(order[m.group(1)], m.start(), m.group(1), m.group(2))
                 for m in re.finditer(r'(\w+)\s*&\s*(\w+)\s*\(\s*\)\s*;', text) if m.group(1) in order]
        accessors += [(name, accessor, path) for _, _, name, accessor in sorted(found)]
    seen = set()
    lines, includes = [], set()

    def walk(type_name, expression, label, depth):
        path, fields, members = structs[type_name]
        for field in fields:
            lines.append('  {"%s.%s", !%s.%s},' % (label, field, expression, field))
        if depth < 2:
            for member_type, member in members:
                if member_type in structs and structs[member_type][1]:
                    includes.add(structs[member_type][0])
                    walk(member_type, expression + '.' + member, label + '.' + member, depth + 1)

    for name, accessor, path in accessors:
        if name in seen or not structs[name][1]:
            continue
        seen.add(name)
        includes.add(path)
        label = re.sub(r'^[A-Z]DV_(?:Vrim)?', '', name)
        walk(name, accessor + '()', label, 0)
    out = ['// Generated by scripts/list_hook_fields.py from the hook records and setter seams the libraries declare.',
           '#include <string>', '#include <utility>', '#include <vector>']
    out += ['#include "%s"' % include for include in sorted(includes)]
    out += ['std::vector<std::pair<std::string, bool>> ListHookFields()', '{', '  return {']
    out += lines
    out += ['  };', '}', '']
    seams = declared_seams({path: without_strings(text) for path, text in headers.items()})
    filled = filled_seams(seams, sources)
    out += ['std::vector<std::pair<std::string, bool>> ListSetterSeams()', '{', '  return {']
    out += ['  {"%s", %s},' % (name, 'true' if name in filled else 'false') for name in sorted(seams)]
    out += ['  };', '}', '']
    text = '\n'.join(out)
    try:
        with open(args.output, encoding='utf-8') as handle:
            if handle.read() == text:
                return 0
    except OSError:
        pass
    with open(args.output, 'w', encoding='utf-8') as handle:
        handle.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
