#!/usr/bin/env python3
"""Fails on a cutter family code compared with a bare number anywhere under src/.

Family codes are compared with the names of src/cutters/CDV_VrimFamilyCodes.h (or asked through
its group questions); that header is the one place that holds the numbers.

The check reads each file as C++ tokens (comments, strings and preprocessor lines left out) and
follows values by what they are assigned from, through each function body in order:

- A family value is a call of a getter named for the family (`GetFamily()`, `GetCompanyId()`,
  `getCutterFamilyCode()`), a variable, member or parameter named for it (`family`, `m_nFamily`,
  `companyId`, `nCompanyId`, `family_code`; not a font's or a socket's family), and every local
  assigned from a family value: at its declaration (`const int32_t fam = c->GetCompanyId();`,
  `int32_t g(c->GetCompanyId())`), later (`g = c->GetCompanyId();`) or inside a condition
  (`if ((g = c->GetCompanyId()) == 65)`, `if (int32_t g = ...; g == 65)`). A cast, a conditional
  and arithmetic or bits with numbers keep it a family value (`(company & ~2)`, `family - 65`,
  `static_cast<int>(family)`, `c ? c->GetCompanyId() : 0`); a function of it (`VrimFamilyTurnsMat(
  family)`) is not. A local assigned something else is no family value from there on, unless its
  name says it is one, and a local set from a function of another kind of family (`PixelFamily`)
  is none whatever its name.
  A struct's member set from one (`pick.code = c->GetCompanyId()`, `Pick pick{c->GetCompanyId()}`,
  a structured binding `auto [code, sub] = std::pair{c->GetCompanyId(), 0}`), a value a family
  code is added to (`g += c->GetCompanyId()`), a call of a function that returns one (a wrapper
  `int32_t Code(const CDV_VrimCutter* c) { return c->GetCompanyId(); }`, anywhere under src/) and a
  member set from one in any function of the file (a constructor's list included) are family
  values too.
- A number is a literal of any form (`65`, `65u`, `0x41`, `-1`, `(65)`, a character `'A'`, and in
  a comparison `65.0`), a named constant of a number (`constexpr int32_t kMaker = 76;`, `#define
  KNK_CODE 65`, an enumerator with a number `enum { kKnkCode = 65 }`, anywhere under src/ but in
  the family header) and arithmetic of numbers. A constant a brand's folder declares
  (src/brands/<brand>/) is the brand's own named code in that folder (`VrimFamilyRow(
  kVrimShamcoFamilyCode, ...)`, `family == kVrimShamcoFamilyCode`) and a number everywhere else.

A finding is a family value compared with a number (`==`, `!=`, `<`, `<=`, `>`, `>=`, whatever
the lines the comparison spans), asked of a list of numbers (a brace list or bare numbers passed
with it: `IsOneOf(family, {33, 84})`, `InRange(family, 39, 43)`, or a set of numbers asked for it:
`std::set<int>{33, 84}.count(family)`), looked up in an array of numbers (`std::find` over the
array, a set of numbers by name, or a range-for over the array whose element is compared with it),
looked up in a table keyed by numbers (`std::map<int32_t, const char*> kNames{{65, "a"}}` asked
`kNames.at(family)`, `kNames[family]`, `kNames.find(family)`, or a range-for over it whose key is
compared with it) and `case 65:` in a switch on it. Outside src/brands/ and src/cutters/ a family
value compared with a family's name of the family header (`family == kVrimFamilyVzk`, `case
kVrimFamilyVzk:`) is a finding too: there a question about a family is a field of its record.

Usage: check_family_literals.py --source <repository>
Prints one line per finding ("file:line: ...") and exits with 1 when there is any.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.cxx', '.inc')
TABLE = os.path.join('src', 'cutters', 'CDV_VrimFamilyCodes.h')

COMPARED = 'family code compared with a number'
SWITCHED = 'family code switched on a number'
LOOKED_UP = 'family code looked up in an array of numbers'
MAPPED = 'family code looked up in a table keyed by numbers'
NAMED = "family code compared with a family's name outside src/brands and src/cutters"
# One finding a line: the first of these kinds.
ORDER = {COMPARED: 0, SWITCHED: 1, LOOKED_UP: 2, MAPPED: 3, NAMED: 4}
# The folders whose files may ask for one family by its name.
CATALOGUE_FOLDERS = (os.path.join('src', 'brands') + os.sep, os.path.join('src', 'cutters') + os.sep)

# ---------------------------------------------------------------------------------------- tokens

TOKEN = re.compile(r'''
    (?P<space>[ \t\r\f\v]+)
  | (?P<newline>\n)
  | (?P<linecomment>//[^\n]*)
  | (?P<blockcomment>/\*.*?\*/)
  | (?P<rawstring>(?:u8|[uUL])?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|[uUL])?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?\d(?:[eEpP][+-]|'(?=[0-9A-Fa-f])|[\w.])*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<op>>>=|<<=|<=>|->\*|\.\.\.|::|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||[-+*/%&|^!=]=|\.\*|\#\#|[^\s])
''', re.VERBOSE | re.DOTALL)


INTEGER = re.compile(r"(?:0[xX][0-9A-Fa-f']+|0[bB][01']+|\d[\d']*)(?:[uU](?:ll|LL|[lLzZ])?|(?:ll|LL|[lLzZ])[uU]?)?$")


class Tok:
    __slots__ = ('kind', 'text', 'line')

    def __init__(self, kind, text, line):
        self.kind = kind
        self.text = text
        self.line = line

    def __repr__(self):
        return '%s@%d' % (self.text, self.line)


def tokenize(text):
    """The tokens of a C++ file, without comments and preprocessor lines; strings stand as "str"."""
    tokens = []
    line = 1
    at_line_start = True
    pos = 0
    size = len(text)
    while pos < size:
        if at_line_start:
            # a preprocessor line, with its continuations
            match = re.compile(r'[ \t]*#').match(text, pos)
            if match:
                end = pos
                while True:
                    newline = text.find('\n', end)
                    if newline < 0:
                        end = size
                        break
                    if text[newline - 1:newline] == '\\' or text[newline - 2:newline] == '\\\r':
                        line += 1
                        end = newline + 1
                        continue
                    end = newline
                    break
                # a block comment may run on past the line; what follows it is left out too
                pos = end
                at_line_start = False
                continue
        match = TOKEN.match(text, pos)
        if not match:
            pos += 1
            continue
        kind = match.lastgroup if match.lastgroup != 'delim' else 'rawstring'
        value = match.group(0)
        if kind == 'newline':
            line += 1
            at_line_start = True
        elif kind in ('space', 'linecomment'):
            pass
        elif kind == 'blockcomment':
            line += value.count('\n')
        else:
            at_line_start = False
            if kind in ('rawstring', 'string'):
                tokens.append(Tok('str', '"', line))
                line += value.count('\n')
            elif kind == 'char':
                tokens.append(Tok('num', value, line))  # a character is a number
            elif kind == 'number':
                # family codes are whole numbers: another number is no code
                tokens.append(Tok('num' if INTEGER.match(value) else 'float', value, line))
            else:
                tokens.append(Tok(kind, value, line))
        pos = match.end()
    return tokens


# Names that may stand in a template's argument list.
TEMPLATE_OPS = {'::', ',', '*', '&', '&&', '...', '(', ')', '[', ']'}


def collapse_templates(tokens, family_named):
    """Joins each template argument list (`set<int32_t>`, `static_cast<int>`) into one token "<>",
    so that its angle brackets are not read as comparisons."""
    out = []
    index = 0
    count = len(tokens)
    while index < count:
        token = tokens[index]
        out.append(token)
        if (token.kind == 'id' and index + 1 < count and tokens[index + 1].text == '<'
                and not family_named(token.text) and (index == 0 or tokens[index - 1].text != 'operator')):
            depth = 1
            scan = index + 2
            while scan < count and depth > 0:
                text = tokens[scan].text
                if text == '<':
                    depth += 1
                elif text == '>':
                    depth -= 1
                elif text == '>>' and depth >= 2:
                    depth -= 2
                elif tokens[scan].kind not in ('id', 'num') and text not in TEMPLATE_OPS:
                    break
                scan += 1
            if depth == 0:
                out.append(Tok('targs', '<>', tokens[index + 1].line))
                index = scan
                continue
        index += 1
    return out


# --------------------------------------------------------------------------------------- names

FAMILY_WORDS = {'family', 'company'}
# Words that may follow the family in a name of a family code.
CODE_WORDS = {'code', 'id', 'no', 'nr', 'number'}
# Families of other kinds: of fonts, of pixels, of socket addresses.
OTHER_FAMILY_WORDS = {'font', 'fonts', 'fc', 'pixel', 'sin', 'sin6', 'sa', 'ss', 'ai', 'addr', 'address', 'sans',
                      'serif', 'pdf'}
# Functions of other kinds of family: a local set from one is no family code, whatever its name.
OTHER_FAMILY_SOURCES = {'PixelFamily'}
WORD = re.compile(r'[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+')


def words(name):
    return [w.lower() for part in name.split('_') for w in WORD.findall(part)]


def family_named(name):
    """Whether a name says it holds a family code: its last words are the family's or the company's
    (with "code", "id" or a number after them), and it is no font's, pixel's or socket's family."""
    parts = words(name)
    if not parts or any(p in OTHER_FAMILY_WORDS for p in parts):
        return False
    last = max((i for i, p in enumerate(parts) if p in FAMILY_WORDS), default=-1)
    return last >= 0 and all(p in CODE_WORDS or p.isdigit() for p in parts[last + 1:])


def family_getter(name):
    """Whether a function's name says it answers a family code (`GetFamily`, `GetCompanyId`)."""
    parts = words(name)
    return len(parts) >= 2 and parts[0] == 'get' and family_named('_'.join(parts[1:]))


INTEGER_TYPES = {'int', 'long', 'short', 'unsigned', 'signed', 'char', 'auto', 'size_t', 'ptrdiff_t', 'int8_t',
                 'int16_t', 'int32_t', 'int64_t', 'uint8_t', 'uint16_t', 'uint32_t', 'uint64_t', 'intptr_t',
                 'uintptr_t', 'const', 'volatile'}
FLOAT_TYPES = {'float', 'double'}
CASTS = {'static_cast', 'reinterpret_cast', 'const_cast', 'dynamic_cast', 'bit_cast'}
KEYWORDS = {'return', 'co_return', 'co_yield', 'co_await', 'if', 'else', 'while', 'for', 'do', 'switch', 'case',
            'default', 'break', 'continue', 'goto', 'try', 'catch', 'throw', 'new', 'delete', 'sizeof',
            'alignof', 'typeid', 'decltype', 'noexcept', 'this', 'true', 'false', 'nullptr', 'operator',
            'using', 'typedef', 'namespace', 'template', 'typename', 'public', 'private', 'protected',
            'static_assert', 'requires'}
CLASS_KEYS = {'namespace', 'class', 'struct', 'union', 'enum', 'extern'}
ARRAY_ACCESS = {'begin', 'end', 'cbegin', 'cend', 'rbegin', 'rend', 'data'}
SET_QUESTIONS = {'count', 'contains', 'find'}

# ---------------------------------------------------------------------------------------- values

FAMILY, NUMBER, OTHER, ARRAY, ELEMENT, LIST = 'family', 'number', 'other', 'array', 'element', 'list'
# A number with a fraction (compared, it is a number); a table keyed by numbers, an element of one
# and its key; a family's name of the family header.
FLOAT, MAP, ROW, KEY, NAME = 'float', 'map', 'row', 'key', 'name'
# The questions a table keyed by numbers answers for a key.
MAP_QUESTIONS = {'count', 'contains', 'find', 'at', 'equal_range', 'lower_bound', 'upper_bound'}
# The makers of a pair or tuple a structured binding takes apart.
PAIR_MAKERS = {'pair', 'tuple', 'make_pair', 'make_tuple', 'tie', 'forward_as_tuple'}


class Value:
    __slots__ = ('kind', 'at', 'name', 'line', 'numbers', 'assignable', 'names', 'only_numbers')

    def __init__(self, kind, at, name=None, line=None, numbers=False, assignable=None, names=False,
                 only_numbers=False):
        self.kind = kind
        self.at = at            # the line where the value's expression begins
        self.name = name        # a call's function, or an identifier
        self.line = line        # an element's: the line of the loop over the array
        self.numbers = numbers  # a list's: it holds a number
        self.assignable = assignable  # the local or member (or "local.member") an assignment to it sets
        self.names = names      # a list's: it holds a family's name
        self.only_numbers = only_numbers  # a list's: it holds numbers alone (a list of codes)


BINARY = {
    ',': 1, '=': 2, '+=': 2, '-=': 2, '*=': 2, '/=': 2, '%=': 2, '&=': 2, '|=': 2, '^=': 2, '<<=': 2, '>>=': 2,
    '?': 3, '||': 4, '&&': 5, '|': 6, '^': 7, '&': 8, '==': 9, '!=': 9, '<': 10, '>': 10, '<=': 10,
    '>=': 10, '<=>': 10, '<<': 11, '>>': 11, '+': 12, '-': 12, '*': 13, '/': 13, '%': 13, '.*': 14, '->*': 14,
}
ASSIGNMENTS = {op for op, prec in BINARY.items() if prec == 2}
COMPARISONS = {'==', '!=', '<', '>', '<=', '>=', '<=>'}
ARITHMETIC = {'|', '^', '&', '<<', '>>', '+', '-', '*', '/', '%'}
OPENERS = {'(': ')', '[': ']', '{': '}'}


class FileCheck:
    """The findings of one file's tokens."""

    def __init__(self, tokens, constants, own=frozenset(), names=frozenset(), functions=frozenset(),
                 members=frozenset(), outside=False, enumerated=frozenset()):
        self.t = collapse_templates(tokens, family_named)
        self.constants = constants
        self.enumerated = enumerated  # the constants that are enumerators or macros (a kind, a state)
        self.own = own              # the constants of the brand whose folder holds the file
        self.names = names          # the families' names of the family header
        self.outside = outside      # the file is outside src/brands and src/cutters
        self.functions = functions  # the functions under src/ that return a family code
        self.arrays, self.maps = self.number_arrays()
        self.structs = self.struct_members()
        self.match = self.matching()
        # The members the file sets from a family value somewhere: family values in every function.
        self.scopes = [{name: (FAMILY, None) for name in members}]
        self.returns = set()          # the functions of the file that return a family value
        self.member_families = set()  # the members the file sets from a family value
        self.function_name = None     # the function whose body runs
        self.function_scope = 0  # the scope of the function whose body runs
        self.switches = []  # for each open switch body: [its brace depth, whether it is on a family]
        self.pending_switch = None
        self.depth = 0
        self.found = {}

    # ---- the file's structure

    def matching(self):
        """The index of the closing bracket of each opening one (and of the opening of each closing)."""
        match = {}
        stack = []
        for index, token in enumerate(self.t):
            if token.kind != 'op':
                continue
            if token.text in OPENERS:
                stack.append(index)
            elif token.text in (')', ']', '}'):
                # a stray bracket (of a macro) closes what it can
                while stack and OPENERS[self.t[stack[-1]].text] != token.text:
                    stack.pop()
                if stack:
                    opening = stack.pop()
                    match[opening] = index
                    match[index] = opening
        return match

    def close(self, index):
        """The closing bracket of the opening one at index (the end of the tokens when none)."""
        return self.match.get(index, len(self.t))

    def number_arrays(self):
        """The names of the arrays and sets of numbers of the file (`kSizes[] = {3, 8}`, `kPairs{33, 84}`)
        and of its tables keyed by numbers (`kNames{{65, "a"}, {66, "b"}}`, an array of rows whose first
        field is a number)."""
        names, maps = set(), set()
        t = self.t
        for index, token in enumerate(t):
            if token.kind != 'id':
                continue
            scan = index + 1
            if scan < len(t) and t[scan].text == '[':
                while scan < len(t) and t[scan].text != ']':
                    scan += 1
                scan += 1
            if scan < len(t) and t[scan].text == '=':
                scan += 1
            if (scan + 2 < len(t) and t[scan].text == '{' and self.is_number_token(t[scan + 1])
                    and t[scan + 2].text == ','):
                names.add(token.text)
            elif (scan + 3 < len(t) and t[scan].text == '{' and t[scan + 1].text == '{'
                  and self.is_number_token(t[scan + 2]) and t[scan + 3].text == ','):
                maps.add(token.text)
        return names, maps

    def struct_members(self):
        """{struct name: its data members in order} of the structs and classes the file defines."""
        structs = {}
        t = self.t
        for index, token in enumerate(t):
            if token.text not in ('struct', 'class') or index + 1 >= len(t) or t[index + 1].kind != 'id':
                continue
            scan = index + 2
            while scan < len(t) and t[scan].text not in ('{', ';', '(', ')', '='):
                scan += 1
            if scan >= len(t) or t[scan].text != '{':
                continue
            members = []
            # the declarations of the body at its own depth: "type name;", "type name = ...;"
            pos = scan + 1
            start = pos
            depth = 0
            while pos < len(t):
                text = t[pos].text
                if text in ('(', '[', '{'):
                    if text == '{' and depth == 0 and pos > start and t[pos - 1].text == ')':
                        start = None  # a function's body
                    depth += 1
                elif text in (')', ']', '}'):
                    if depth == 0:
                        break
                    depth -= 1
                    if depth == 0 and text == '}' and start is None:
                        start = pos + 1
                elif text == ';' and depth == 0:
                    if start is not None and pos > start:
                        members.append(self.member_of(start, pos))
                    start = pos + 1
                elif text == ':' and depth == 0 and pos > 0 and t[pos - 1].text in ('public', 'private', 'protected'):
                    start = pos + 1
                pos += 1
            structs[t[index + 1].text] = [m for m in members if m]
        return structs

    def member_of(self, start, end):
        """The name a data member's declaration at tokens [start, end) declares, or None."""
        t = self.t
        if any(x.text in ('(', 'using', 'typedef', 'friend', 'static', 'enum', 'struct', 'class') for x in t[start:end]):
            return None
        stop = end
        for index in range(start, end):
            if t[index].text in ('=', '{', ':', '['):
                stop = index
                break
        if stop - start < 2 or t[stop - 1].kind != 'id':
            return None
        return t[stop - 1].text

    def is_number_token(self, token):
        return token.kind == 'num' or (token.kind == 'id' and token.text in self.constants)

    # ---- findings and names

    def report(self, line, what):
        if line not in self.found or ORDER[what] < ORDER[self.found[line]]:
            self.found[line] = what

    def lookup(self, name):
        for scope in reversed(self.scopes):
            if name in scope:
                return scope[name]
        return None

    def kind_of_name(self, name, at):
        known = self.lookup(name)
        if known is not None:
            kind, line = known
            if kind in (ELEMENT, ROW, KEY):
                return Value(kind, at, name, line=line)
            if kind == 'other-family':
                return Value(OTHER, at, name)
            if kind in (FAMILY, ARRAY, MAP):
                return Value(kind, at, name)
        if '.' in name:
            return Value(OTHER, at, name)
        if name in self.own:
            return Value(OTHER, at, name)  # the brand's own named code, in its own folder
        if name in self.constants:
            return Value(NUMBER, at, name)  # a named number, even one named for a family
        if name in self.names:
            return Value(NAME if self.outside else OTHER, at, name)
        if family_named(name):
            return Value(FAMILY, at, name)
        if name in self.arrays:
            return Value(ARRAY, at, name)
        if name in self.maps:
            return Value(MAP, at, name)
        return Value(OTHER, at, name)

    def declare(self, name, value):
        self.scopes[-1][name] = self.stored(name, value)

    def assign(self, name, value):
        stored = self.stored(name, value)
        root = name.split('.', 1)[0]
        for scope in reversed(self.scopes[self.function_scope:]):
            if name in scope or root in scope:
                scope[name] = stored
                return
        # a member or a name of an outer scope: known until the function's end, and a family value
        # in the file's other functions too once a family value is stored in it
        self.scopes[self.function_scope][name] = stored
        if stored[0] == FAMILY and self.function_scope > 0:
            self.member_families.add(name)

    @staticmethod
    def stored(name, value):
        if value is None:
            return ('unknown', None)
        if value.kind == FAMILY:
            return (FAMILY, None)
        if value.kind in (ELEMENT, ROW, KEY):
            return (value.kind, value.line)
        if value.kind == ARRAY or (value.kind == LIST and value.numbers):
            return (ARRAY, None)
        if value.kind == MAP:
            return (MAP, None)
        if value.kind == OTHER and value.name in OTHER_FAMILY_SOURCES:
            return ('other-family', None)
        return ('unknown', None)

    # ---- expressions

    def expression(self, start, end, min_prec=1):
        """The value of the expression at tokens [start, end) and the index after it."""
        left, pos = self.unary(start, end)
        while pos < end:
            token = self.t[pos]
            op = token.text if token.kind == 'op' else None
            prec = BINARY.get(op)
            if prec is None or prec < min_prec:
                break
            if op == '?':
                middle, after = self.expression(pos + 1, end, 1)
                while after < end and self.t[after].text != ':':
                    after += 1
                right, pos = self.expression(after + 1, end, 2)
                left = self.conditional(left, middle, right)
                continue
            if op in ASSIGNMENTS:
                right, pos = self.expression(pos + 1, end, 2)
                if op == '=':
                    if left.assignable:
                        self.assign(left.assignable, right)
                    left = Value(right.kind, left.at, right.name, right.line, right.numbers)
                elif right.kind == FAMILY:
                    # `g += c->GetCompanyId()`: what a family code is added to holds one
                    if left.assignable:
                        self.assign(left.assignable, right)
                    left = Value(FAMILY, left.at)
                continue
            if op == ',':
                right, pos = self.expression(pos + 1, end, 2)
                left = right
                continue
            right, pos = self.expression(pos + 1, end, prec + 1)
            left = self.binary(op, left, right)
        return left, pos

    def conditional(self, condition, yes, no):
        kinds = {yes.kind, no.kind}
        if FAMILY in kinds and kinds <= {FAMILY, NUMBER}:
            return Value(FAMILY, condition.at)
        if kinds == {NUMBER}:
            return Value(NUMBER, condition.at)
        return Value(OTHER, condition.at)

    def binary(self, op, left, right):
        kinds = {left.kind, right.kind}
        if op in COMPARISONS:
            if kinds in ({FAMILY, NUMBER}, {FAMILY, FLOAT}):
                self.report(left.at, COMPARED)
            elif kinds == {FAMILY, ELEMENT}:
                self.report(left.line if left.kind == ELEMENT else right.line, LOOKED_UP)
            elif kinds == {FAMILY, KEY}:
                self.report(left.line if left.kind == KEY else right.line, MAPPED)
            elif kinds == {FAMILY, NAME}:
                self.report(left.at, NAMED)
            return Value(OTHER, left.at)
        if op in ARITHMETIC:
            if FAMILY in kinds and kinds <= {FAMILY, NUMBER, FLOAT}:
                return Value(FAMILY, left.at)
            if kinds == {NUMBER}:
                return Value(NUMBER, left.at)
            if kinds <= {NUMBER, FLOAT}:
                return Value(FLOAT, left.at)
            if left.kind == ARRAY and right.kind == NUMBER and op in ('+', '-'):
                return Value(ARRAY, left.at, left.name)
        return Value(OTHER, left.at)

    def unary(self, start, end):
        if start >= end:
            return Value(OTHER, self.t[min(start, len(self.t) - 1)].line if self.t else 0), end
        token = self.t[start]
        text = token.text
        if token.kind == 'op' and text in ('-', '+', '~', '++', '--'):
            value, pos = self.unary(start + 1, end)
            keep = value.kind if value.kind in (FAMILY, NUMBER, FLOAT) else OTHER
            return Value(keep, token.line, assignable=value.assignable if text in ('++', '--') else None), pos
        if token.kind == 'op' and text in ('!', '*', '&', '&&'):
            value, pos = self.unary(start + 1, end)
            return Value(OTHER, token.line), pos
        if token.kind == 'id' and text in ('sizeof', 'alignof', 'new', 'delete', 'throw', 'co_await', 'typeid',
                                           'noexcept', 'decltype'):
            value, pos = self.unary(start + 1, end)
            return Value(OTHER, token.line), pos
        if token.kind == 'op' and text == '(':
            # a cast to an integer type: `(int32_t)family`
            closing = self.close(start)
            inner = self.t[start + 1:closing]
            if (inner and all(t.kind == 'id' and t.text in INTEGER_TYPES | FLOAT_TYPES for t in inner)
                    and closing + 1 < end):
                value, pos = self.unary(closing + 1, end)
                return Value(value.kind if value.kind in (FAMILY, NUMBER, FLOAT) else OTHER, token.line), pos
        return self.postfix(start, end)

    def arguments(self, opening):
        """The values of the comma-separated expressions between the bracket at `opening` and its match."""
        closing = self.close(opening)
        values = []
        pos = opening + 1
        while pos < closing:
            if self.t[pos].text == '.' and pos + 2 < closing and self.t[pos + 2].text == '=':
                pos += 3  # a designated initializer's name
            value, after = self.expression(pos, closing, 2)
            values.append(value)
            if after < closing and self.t[after].text == ',':
                after += 1
            elif after < closing:
                after = self.skip_to_comma(after, closing)
            pos = max(after, pos + 1)
        return values, closing + 1

    def skip_to_comma(self, pos, end):
        while pos < end and self.t[pos].text != ',':
            pos = self.close(pos) + 1 if self.t[pos].text in OPENERS else pos + 1
        return pos + 1 if pos < end else end

    def brace_list(self, opening):
        values, after = self.arguments(opening)
        numbers = any(v.kind == NUMBER or (v.kind == LIST and v.numbers) for v in values)
        names = any(v.kind == NAME or (v.kind == LIST and v.names) for v in values)
        only = bool(values) and all(v.kind == NUMBER or (v.kind == LIST and v.only_numbers) for v in values)
        return Value(LIST, self.t[opening].line, numbers=numbers, names=names, only_numbers=only), after, values

    def lambda_body(self, start, end):
        """A lambda at `start` ("["): its body is run as a function's; the index after it."""
        pos = self.close(start) + 1
        if pos < end and self.t[pos].text == '(':
            pos = self.close(pos) + 1
        while pos < end and self.t[pos].text != '{' and self.t[pos].text not in (';', ',', ')'):
            pos = self.close(pos) + 1 if self.t[pos].text in ('(', '[') else pos + 1
        if pos < end and self.t[pos].text == '{':
            closing = self.close(pos)
            self.function_body(pos + 1, closing)
            return closing + 1
        return pos

    def postfix(self, start, end):
        t = self.t
        token = t[start]
        pos = start + 1
        value = Value(OTHER, token.line)
        if token.kind == 'num':
            value = Value(NUMBER, token.line)
        elif token.kind == 'float':
            value = Value(FLOAT, token.line)
        elif token.kind == 'str':
            while pos < end and t[pos].kind == 'str':
                pos += 1
        elif token.text == '(':
            closing = self.close(start)
            inner, _ = self.expression(start + 1, closing, 1)
            value = Value(inner.kind, token.line, inner.name, inner.line, inner.numbers, inner.assignable,
                          inner.names)
            pos = closing + 1
        elif token.text == '{':
            value, pos, _ = self.brace_list(start)
        elif token.text == '[':
            pos = self.lambda_body(start, end)
        elif token.kind == 'id' and token.text in CASTS:
            if pos < end and t[pos].kind == 'targs':
                pos += 1
            if pos < end and t[pos].text == '(':
                closing = self.close(pos)
                inner, _ = self.expression(pos + 1, closing, 1)
                value = Value(inner.kind if inner.kind in (FAMILY, NUMBER, FLOAT) else OTHER, token.line)
                pos = closing + 1
        elif token.kind == 'id' and token.text == 'operator':
            pos = min(pos + 1, end)
        elif token.kind == 'id' or token.text == '::':
            name = token.text
            if name == '::' and pos < end and t[pos].kind == 'id':
                name = t[pos].text
                pos += 1
            while pos + 1 < end and t[pos].text == '::' and t[pos + 1].kind == 'id':
                name = t[pos + 1].text
                pos += 2
            if pos < end and t[pos].kind == 'targs':
                pos += 1
            if name in ('this', 'true', 'false', 'nullptr'):
                value = Value(OTHER, token.line, name)
            elif pos < end and t[pos].text == '{' and name not in KEYWORDS:
                # a value of a type made from a brace list: `std::set<int>{33, 84}`, `int32_t{65}`
                value, pos, items = self.brace_list(pos)
                if name in INTEGER_TYPES and len(items) == 1:
                    value = Value(items[0].kind if items[0].kind in (FAMILY, NUMBER) else OTHER, token.line)
            else:
                value = self.kind_of_name(name, token.line)
                value.assignable = name
        # the postfix operators
        receiver = None
        while pos < end:
            text = t[pos].text
            if text == '(':
                args, after = self.arguments(pos)
                value = self.call(value, receiver, args, token.line)
                receiver = None
                pos = after
            elif text == '[':
                args, after = self.arguments(pos)
                if value.kind == MAP and any(a.kind == FAMILY for a in args):
                    self.report(value.at, MAPPED)  # `kNames[family]`
                value = Value(NUMBER if value.kind == ARRAY else OTHER, value.at)
                pos = after
            elif text in ('.', '->') and pos + 1 < end:
                pos += 1
                if t[pos].text == 'template':
                    pos += 1
                if pos >= end or t[pos].kind != 'id':
                    break
                member = t[pos].text
                pos += 1
                if pos < end and t[pos].kind == 'targs':
                    pos += 1
                receiver = value
                if value.name == 'this':
                    value = self.kind_of_name(member, value.at)
                    value.assignable = member
                elif value.kind == ROW and not (pos < end and t[pos].text == '('):
                    value = Value(KEY, value.at, member, line=value.line)  # a field of a row of numbers
                else:
                    path = receiver.assignable + '.' + member if receiver.assignable else None
                    known = self.lookup(path) if path else None
                    if known is not None and known[0] == FAMILY:
                        value = Value(FAMILY, value.at, member)
                    else:
                        value = Value(FAMILY if family_named(member) else OTHER, value.at, member)
                    value.assignable = path
            elif text in ('++', '--'):
                pos += 1
            else:
                break
        return value, pos

    def call(self, callee, receiver, args, line):
        name = callee.name
        kinds = [a.kind for a in args]
        # questions asked of a list or set of numbers: `{33, 84}.count(family)`, `kPairs.count(family)`
        if receiver is not None and name in SET_QUESTIONS and FAMILY in kinds:
            if receiver.kind == LIST and receiver.numbers:
                self.report(receiver.at, COMPARED)
            elif receiver.kind == ARRAY:
                self.report(receiver.at, LOOKED_UP)
        if receiver is not None and receiver.kind == MAP and name in MAP_QUESTIONS and FAMILY in kinds:
            self.report(receiver.at, MAPPED)
        if FAMILY in kinds:
            if ARRAY in kinds:
                self.report(line, LOOKED_UP)
            elif MAP in kinds:
                self.report(line, MAPPED)
            elif args and args[0].kind == FAMILY and len(args) > 1:
                rest = args[1:]
                # numbers passed with it, but an enumeration's value (a status) beside a family
                # a list of numbers (not a record that holds one among its other fields)
                if any(a.kind == LIST and a.only_numbers for a in rest) or all(
                        a.kind == NUMBER and a.name not in self.enumerated for a in rest):
                    self.report(line, COMPARED)
                elif any(a.kind == LIST and a.names for a in rest) or all(a.kind == NAME for a in rest):
                    self.report(line, NAMED)
        if name and not args and family_getter(name):
            return Value(FAMILY, callee.at, name)
        if name in self.functions and (receiver is None or not args):
            return Value(FAMILY, callee.at, name)  # a wrapper that returns a family code
        if name in ARRAY_ACCESS:
            if receiver is not None and receiver.kind == ARRAY:
                return Value(ARRAY, callee.at, receiver.name)
            if args and args[0].kind == ARRAY:
                return Value(ARRAY, callee.at, args[0].name)
        if name in INTEGER_TYPES and len(args) == 1 and args[0].kind in (FAMILY, NUMBER):
            return Value(args[0].kind, callee.at)
        return Value(OTHER, callee.at, name)

    # ---- statements

    def function_named(self, chunk, at):
        """The name of the function whose head is the tokens [chunk, at): the name before its first
        parameter list."""
        t = self.t
        for index in range(chunk, at):
            if t[index].text == '(' and index > chunk and t[index - 1].kind == 'id':
                return t[index - 1].text
            if t[index].text == '(':
                index = self.close(index)
        return None

    def parameters_end(self, chunk, at):
        """The end of a function head's tokens [chunk, at) before a constructor's list (its ':')."""
        t = self.t
        pos = chunk
        while pos < at:
            if t[pos].text == '(':
                pos = self.close(pos) + 1
                while pos < at and t[pos].kind == 'id' and t[pos].text in ('const', 'noexcept', 'override',
                                                                           'final', 'volatile', 'mutable'):
                    pos += 1
                if pos < at and t[pos].text == ':':
                    return pos
                continue
            pos += 1
        return at

    def initializers(self, chunk, at):
        """The (member, first token, end) of each item of a constructor's list in the head [chunk, at)."""
        t = self.t
        colon = self.parameters_end(chunk, at)
        items = []
        pos = colon + 1
        while pos < at:
            if t[pos].kind == 'id' and pos + 1 < at and t[pos + 1].text in ('(', '{'):
                closing = self.close(pos + 1)
                items.append((t[pos].text, pos + 2, closing))
                pos = closing + 1
            else:
                pos += 1
        return items if colon < at else []

    def function_body(self, start, end, initializers=()):
        self.scopes.append({})
        outer = self.function_scope
        self.function_scope = len(self.scopes) - 1
        for member, first, last in initializers:
            value, _ = self.expression(first, last, 1)
            if value.kind == FAMILY:
                self.assign(member, value)
        switches = len(self.switches)
        pending = self.pending_switch
        self.pending_switch = None
        self.statements(start, end, 'function')
        del self.switches[switches:]
        self.pending_switch = pending
        self.function_scope = outer
        self.scopes.pop()

    def statements(self, start, end, level):
        """Runs the statements of tokens [start, end): a function's body, or a file's, a namespace's or
        a class's declarations."""
        t = self.t
        pos = start
        chunk = pos
        while pos < end:
            text = t[pos].text if t[pos].kind == 'op' else None
            if text == ';':
                self.chunk(chunk, pos)
                self.pending_switch = None
                pos += 1
                chunk = pos
            elif text == '{':
                kind = self.brace_kind(chunk, pos, level)
                if kind == 'part':
                    pos = self.close(pos) + 1
                    continue
                if kind == 'function':
                    self.chunk(chunk, self.parameters_end(chunk, pos))
                else:
                    self.chunk(chunk, pos)
                closing = min(self.close(pos), end)
                if kind == 'function':
                    outer_name = self.function_name
                    self.function_name = self.function_named(chunk, pos)
                    self.function_body(pos + 1, closing, self.initializers(chunk, pos))
                    self.function_name = outer_name
                else:
                    self.scopes.append({})
                    self.depth += 1
                    if self.pending_switch is not None:
                        self.switches.append([self.depth, self.pending_switch])
                        self.pending_switch = None
                    self.statements(pos + 1, closing, 'function' if kind == 'block' else 'scope')
                    while self.switches and self.switches[-1][0] >= self.depth:
                        self.switches.pop()
                    self.depth -= 1
                    self.scopes.pop()
                pos = closing + 1
                chunk = pos
            elif text in ('(', '['):
                pos = self.close(pos) + 1
            elif text == '}':
                pos += 1
                chunk = pos
            else:
                pos += 1
        if chunk < end:
            self.chunk(chunk, end)

    def brace_kind(self, chunk, at, level):
        """What the brace at `at` opens, after the tokens [chunk, at) of its statement: a "function"
        body, a "block" of statements, the "scope" of a namespace or class, or a "part" of the statement
        (a brace list or a lambda's body)."""
        t = self.t
        if level == 'function':
            head = self.label_end(chunk, at)
            while head < at and t[head].text in ('else', 'do', 'try'):
                head += 1
            if head == at or t[head].text in CLASS_KEYS:
                return 'block'
            if t[head].text in ('if', 'for', 'while', 'switch', 'catch'):
                scan = head + 1
                if scan < at and t[scan].text == 'constexpr':
                    scan += 1
                if scan < at and t[scan].text == '(' and self.close(scan) == at - 1:
                    return 'block'
            # a macro's block: `FOR_EACH(item, list) {`
            if (t[at - 1].text == ')' and t[head].kind == 'id' and t[head].text not in KEYWORDS
                    and '=' not in [x.text for x in t[head:at]]):
                return 'block'
            return 'part'
        # the declarations of a file, a namespace or a class
        depth0 = []
        scan = chunk
        while scan < at:
            depth0.append(t[scan])
            scan = self.close(scan) + 1 if t[scan].text in ('(', '[') else scan + 1
        texts = [tok.text for tok in depth0]
        if '=' in texts:
            return 'part'
        keys = [i for i, x in enumerate(texts) if x in CLASS_KEYS]
        parens = [i for i, x in enumerate(texts) if x == '(']
        if keys and (not parens or keys[-1] > parens[-1]):
            return 'scope'
        if parens:
            # a member's brace initializer in a constructor's list: `Foo() : m_a{1}`
            if depth0[-1].kind == 'id' and ':' in texts[parens[-1]:] and depth0[-1].text not in (
                    'const', 'override', 'final', 'noexcept', 'mutable', 'volatile', 'try'):
                return 'part'
            return 'function'
        return 'part'

    def label_end(self, start, end):
        """The first token after the labels at `start` (`case 65:`, `default:`, `public:`)."""
        t = self.t
        pos = start
        while pos < end:
            text = t[pos].text
            if text == 'case':
                pos = self.case_colon(pos, end) + 1
            elif (t[pos].kind == 'id' and (text not in KEYWORDS or text in ('default', 'public', 'private', 'protected'))
                  and pos + 1 < end and t[pos + 1].text == ':'):
                pos += 2
            else:
                break
        return pos

    def case_colon(self, pos, end):
        t = self.t
        colon = pos + 1
        while colon < end and t[colon].text != ':':
            colon = self.close(colon) + 1 if t[colon].text in OPENERS else colon + 1
        return colon

    def skip_labels(self, start, end):
        """The first token after the labels at `start` (`case 65:`, `default:`, `public:`), each case
        checked against the switch it belongs to."""
        t = self.t
        pos = start
        while pos < end:
            text = t[pos].text
            if text == 'case':
                colon = self.case_colon(pos, end)
                value, _ = self.expression(pos + 1, colon, 3)
                if self.switches and self.switches[-1][1] and value.kind == NUMBER:
                    self.report(t[pos].line, SWITCHED)
                elif self.switches and self.switches[-1][1] and value.kind == NAME:
                    self.report(t[pos].line, NAMED)
                pos = colon + 1
            elif pos < self.label_end(pos, pos + 2):
                pos += 2  # default:, public:, a label
            else:
                break
        return pos

    def chunk(self, start, end):
        """Runs one statement (or a statement's head, before its block)."""
        t = self.t
        pos = self.skip_labels(start, end)
        while pos < end:
            text = t[pos].text
            if text in ('return', 'co_return') and pos + 1 < end:
                value, _ = self.expression(pos + 1, end, 1)
                if value.kind == FAMILY and self.function_name:
                    self.returns.add(self.function_name)
                return
            if text in ('return', 'co_return', 'else', 'do', 'try', 'co_yield', 'inline', 'static', 'constexpr',
                        'extern', 'friend', 'virtual', 'explicit', 'mutable', 'thread_local'):
                pos += 1
                continue
            if text in ('using', 'typedef', 'template', 'namespace', 'static_assert', 'goto', 'break', 'continue',
                        'public', 'private', 'protected'):
                if text in ('template',) and pos + 1 < end and t[pos + 1].kind == 'targs':
                    pos += 2
                    continue
                if text == 'static_assert':
                    self.expression(pos + 1, end)
                return
            if text in ('if', 'while', 'switch', 'for', 'catch'):
                head = pos + 1
                if head < end and t[head].text == 'constexpr':
                    head += 1
                if head >= end or t[head].text != '(':
                    return
                closing = self.close(head)
                value = self.condition(head + 1, closing, text, t[pos].line)
                if text == 'switch':
                    self.pending_switch = value is not None and value.kind == FAMILY
                pos = closing + 1
                continue
            break
        if pos < end:
            if not self.declaration(pos, end):
                self.expressions(pos, end)

    def expressions(self, start, end):
        pos = start
        while pos < end:
            _, after = self.expression(pos, end, 1)
            pos = max(after, pos + 1)

    def condition(self, start, end, keyword, line):
        """Runs the head of an if, while, switch, for or catch (its init-statements, its range); the
        value of its condition."""
        t = self.t
        parts = []
        part = start
        scan = start
        colon = None
        while scan < end:
            if t[scan].text == ';':
                parts.append((part, scan))
                part = scan + 1
            elif t[scan].text == ':' and keyword == 'for' and colon is None:
                colon = scan
            scan = self.close(scan) + 1 if t[scan].text in OPENERS else scan + 1
        parts.append((part, end))
        if keyword == 'for' and len(parts) == 1 and colon is not None:
            # a range-for: its element is a number of the array or list it runs over, or a row of a
            # table keyed by numbers (its key the first of a structured binding's names)
            rng, _ = self.expression(colon + 1, end, 1)
            bound = self.binding_names(start, colon)
            if bound:
                for index, name in enumerate(bound):
                    self.declare(name, Value(KEY, line, line=line) if rng.kind == MAP and index == 0 else None)
                return None
            name = self.declared_name(start, colon)
            if name:
                if rng.kind == ARRAY or (rng.kind == LIST and rng.numbers):
                    self.declare(name, Value(ELEMENT, line, line=line))
                elif rng.kind == MAP:
                    self.declare(name, Value(ROW, line, line=line))
                else:
                    self.declare(name, None)
            return None
        value = None
        for first, last in parts:
            if first >= last:
                continue
            if keyword == 'catch':
                return None
            declared = self.declaration(first, last)
            if declared:
                value = self.kind_of_name(declared, t[first].line)
            else:
                value, _ = self.expression(first, last, 1)
        return value

    def binding_names(self, start, end):
        """The names of a structured binding at tokens [start, end) (`const auto& [code, name]`), or []."""
        t = self.t
        pos = start
        while pos < end and t[pos].text in ('const', 'volatile', 'static', 'constexpr', 'auto', '&', '&&'):
            pos += 1
        if pos == start or pos >= end or t[pos].text != '[' or t[pos - 1].text not in ('auto', '&', '&&'):
            return []
        closing = self.close(pos)
        return [x.text for x in t[pos + 1:closing] if x.kind == 'id']

    def declared_name(self, start, end):
        """The name a declaration without an initializer (`const int32_t& code`) declares at tokens
        [start, end): its last name."""
        for index in range(end - 1, start - 1, -1):
            if self.t[index].kind == 'id':
                return self.t[index].text
        return None

    def binding(self, start, end):
        """Runs a structured binding's declaration at tokens [start, end) (`auto [code, sub] = ...`) and
        answers its last name; None when the tokens are none."""
        t = self.t
        names = self.binding_names(start, end)
        if not names:
            return None
        pos = start
        while t[pos].text != '[':
            pos += 1
        pos = self.close(pos) + 1
        items = []
        if pos < end and t[pos].text == '=':
            pos += 1
        if pos < end and t[pos].text in ('{', '('):
            items, pos = self.arguments(pos)
            if len(items) == 1 and items[0].kind == LIST:
                items = []
        elif pos < end:
            # a pair or tuple made here: `std::pair{...}`, `std::make_pair(...)`, `Pick{...}`
            scan = pos
            while scan + 1 < end and (t[scan].kind == 'id' or t[scan].text == '::' or t[scan].kind == 'targs'):
                if t[scan + 1].text in ('(', '{') and t[scan].kind in ('id', 'targs'):
                    break
                scan += 1
            maker = t[scan - 1].text if t[scan].kind == 'targs' and scan > start else t[scan].text
            if scan + 1 < end and t[scan + 1].text in ('(', '{') and (maker in PAIR_MAKERS or maker in self.structs):
                items, pos = self.arguments(scan + 1)
            else:
                _, pos = self.expression(pos, end, 2)
        for index, name in enumerate(names):
            self.declare(name, items[index] if index < len(items) else None)
        if pos < end:
            self.expressions(pos, end)
        return names[-1]

    def members_from(self, name, struct, items):
        """Stores the family values of a struct's aggregate initializer in its members' paths."""
        for index, item in enumerate(items):
            if index < len(struct) and item.kind == FAMILY:
                self.declare('%s.%s' % (name, struct[index]), item)

    def declaration(self, start, end):
        """Runs a declaration of variables at tokens [start, end) and answers the last name it declares;
        None when the tokens are no declaration."""
        t = self.t
        bound = self.binding(start, end)
        if bound:
            return bound
        pos = start
        types = 0
        while pos < end:
            token = t[pos]
            if token.kind == 'id' and token.text not in KEYWORDS or token.text in ('typename',):
                types += 1
                pos += 1
                while pos + 1 < end and t[pos].text == '::' and t[pos + 1].kind == 'id':
                    pos += 2
                if pos < end and t[pos].kind == 'targs':
                    pos += 1
                continue
            if token.text in ('*', '&', '&&') and types:
                pos += 1
                continue
            break
        # the last name read is the declared one, with a type before it
        if types < 2 or pos == start:
            return None
        name_at = pos - 1
        while name_at > start and t[name_at].kind != 'id':
            name_at -= 1
        if t[name_at].kind != 'id' or (name_at > start and t[name_at - 1].text in ('::', '.', '->')):
            return None
        if pos < end and t[pos].text not in ('=', '(', '{', '[', ',', ':'):
            return None
        last = None
        struct = self.structs.get(next((x.text for x in t[start:name_at] if x.text in self.structs), None))
        while True:
            name = t[name_at].text
            if pos < end and t[pos].text == '[':
                pos = self.close(pos) + 1
            value = None
            if pos < end and t[pos].text == '=':
                if struct is not None and pos + 1 < end and t[pos + 1].text == '{':
                    items, pos = self.arguments(pos + 1)
                    self.members_from(name, struct, items)
                else:
                    value, pos = self.expression(pos + 1, end, 2)
                    if struct is not None and value.assignable:
                        # a copy of a struct: its members' family values too
                        for scope in self.scopes:
                            for path, stored in list(scope.items()):
                                if path.startswith(value.assignable + '.') and stored[0] == FAMILY:
                                    self.declare(name + path[len(value.assignable):], Value(FAMILY, value.at))
            elif pos < end and t[pos].text in ('(', '{'):
                brace = t[pos].text == '{'
                items, pos = self.arguments(pos)
                if struct is not None and brace:
                    self.members_from(name, struct, items)
                elif len(items) == 1:
                    value = items[0]
                elif items and t[pos - 1].text == '}':
                    value = Value(LIST, t[name_at].line, numbers=all(v.kind == NUMBER for v in items))
            elif pos < end and t[pos].text == ':':
                self.expression(pos + 1, end, 2)  # a bit-field's width
                return name
            if name in self.maps:
                self.declare(name, Value(MAP, t[name_at].line))
            elif value is not None and value.kind == OTHER and value.name in OTHER_FAMILY_SOURCES:
                self.declare(name, value)
            elif value is not None and value.kind == LIST and name in self.arrays:
                self.declare(name, Value(ARRAY, value.at))
            else:
                self.declare(name, value)
            last = name
            if pos < end and t[pos].text == ',':
                pos += 1
                while pos < end and t[pos].text in ('*', '&', '&&'):
                    pos += 1
                if pos < end and t[pos].kind == 'id':
                    name_at = pos
                    pos += 1
                    continue
            break
        if pos < end:
            self.expressions(pos, end)
        return last

    def run(self):
        self.statements(0, len(self.t), 'scope')
        return sorted(self.found.items())


# ----------------------------------------------------------------------------------------- files

NUMBER_CONSTANT = re.compile(r'\b(?:constexpr|const)\s+(?:static\s+)?(?:unsigned\s+)?[\w:]+\s+(k\w+)\s*(?:=\s*|\{\s*)'
                             r"-?(?:0[xX][0-9A-Fa-f]+|\d+|'[^'\\]')[uUlL]*\s*[;}]")
# `#define KNK_CODE 65`, `#define KNK_CODE (65)`, `#define KNK_CODE 'A'`
DEFINED_CONSTANT = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+\(?[ \t]*-?(?:0[xX][0-9A-Fa-f]+|\d+|'[^'\\]')[uUlL]*"
                              r"[ \t]*\)?[ \t]*(?://.*)?$", re.M)
# The enumerators with a number of an enumeration that is not scoped: `enum { kKnkCode = 65 }`.
PLAIN_ENUM = re.compile(r'\benum\s+(?!class\b|struct\b)(?:\w+\s*)?(?::\s*[\w:]+\s*)?\{([^{}]*)\}', re.S)
ENUMERATOR = re.compile(r"(\w+)\s*=\s*-?(?:0[xX][0-9A-Fa-f]+|\d+|'[^'\\]')[uUlL]*\s*(?:,|$)")
# The families' names of the family header: its kVrimFamily constants but the bounds of the range.
FAMILY_NAME = re.compile(r'\b(kVrimFamily\w+)\s*=')
RANGE_BOUNDS = re.compile(r'^kVrimFamily(?:First|Last)\w*Code$')

FAMILY_MENTION = re.compile(r'family|company', re.IGNORECASE)


def strip_comments(text):
    return re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text, flags=re.S)


def constants_of(text):
    """The names of the constants of numbers one file declares, and those of them that are an
    enumeration's enumerators or macros. A constant named for a family of another kind (a PDF
    colour space's) is none."""
    text = strip_comments(text)
    names = {m.group(1) for line in text.split('\n') for m in NUMBER_CONSTANT.finditer(line.split('//', 1)[0])}
    enumerated = {m.group(1) for m in DEFINED_CONSTANT.finditer(text)}
    for body in PLAIN_ENUM.finditer(text):
        code = '\n'.join(line.split('//', 1)[0] for line in body.group(1).split('\n'))
        enumerated.update(m.group(1) for m in ENUMERATOR.finditer(code))
    other = {name for name in names | enumerated if any(w in OTHER_FAMILY_WORDS for w in words(name))}
    return (names | enumerated) - other, enumerated - other


def brand_of(relpath):
    """The brand whose folder holds a file (src/brands/<brand>/...), or None."""
    parts = relpath.replace(os.sep, '/').split('/')
    return parts[2] if len(parts) > 3 and parts[0] == 'src' and parts[1] == 'brands' else None


def file_findings(text, constants, own=frozenset(), names=frozenset(), functions=frozenset(), outside=False,
                  enumerated=frozenset()):
    """(line number, what) for each finding of one file's text; `constants` are the names of the
    constants of numbers under src/, `own` those of the brand whose folder holds the file, `names`
    the families' names, `functions` the functions under src/ that return a family code and
    `outside` whether the file lies outside src/brands and src/cutters. The file is read twice: the
    members it sets from a family value anywhere are family values in each of its functions."""
    tokens = tokenize(text)
    first = FileCheck(tokens, constants, own, names, functions, outside=outside, enumerated=enumerated)
    found = first.run()
    if not first.member_families:
        return found
    return FileCheck(tokens, constants, own, names, functions, first.member_families, outside, enumerated).run()


def family_returns(text, constants, own=frozenset(), enumerated=frozenset()):
    """The functions of one file's text that return a family code."""
    check = FileCheck(tokenize(text), constants, own, enumerated=enumerated)
    check.run()
    return check.returns


def findings(source):
    src = os.path.join(source, 'src')
    files = {}
    for folder, _, file_names in os.walk(src):
        for name in sorted(file_names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relpath = os.path.relpath(path, source)
            with open(path, encoding='utf-8', errors='replace') as f:
                files[relpath] = f.read()
    table = files.pop(TABLE, '')
    names = {m.group(1) for m in FAMILY_NAME.finditer(table) if not RANGE_BOUNDS.match(m.group(1))}
    declared = {relpath: constants_of(text) for relpath, text in files.items()}
    constants = set().union(*(found for found, _ in declared.values()))
    enumerated = set().union(*(found for _, found in declared.values()))
    own = {}
    for relpath, (found, _) in declared.items():
        if brand_of(relpath):
            own.setdefault(brand_of(relpath), set()).update(found)
    owns = {relpath: frozenset(own.get(brand_of(relpath), ())) for relpath in files}
    # The wrappers that return a family code, asked for by name in any file.
    functions = set()
    for relpath in sorted(files):
        if FAMILY_MENTION.search(files[relpath]):
            functions |= family_returns(files[relpath], constants, owns[relpath], enumerated)
    mention = re.compile(r'family|company' + ''.join(r'|\b%s\b' % re.escape(f) for f in sorted(functions)),
                         re.IGNORECASE)
    for relpath in sorted(files):
        if not mention.search(files[relpath]):
            continue  # no family value can stand in it
        lines = files[relpath].split('\n')
        outside = not relpath.startswith(CATALOGUE_FOLDERS)
        for number, what in file_findings(files[relpath], constants, owns[relpath], names, functions, outside,
                                          enumerated):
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
