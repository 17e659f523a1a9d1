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
- A number is a literal of any form (`65`, `65u`, `0x41`, `-1`, `(65)`), a named constant of a
  number (`constexpr int32_t kMaker = 76;`, anywhere under src/ but in the family header) and
  arithmetic of numbers.

A finding is a family value compared with a number (`==`, `!=`, `<`, `<=`, `>`, `>=`, whatever
the lines the comparison spans), asked of a list of numbers (a brace list or bare numbers passed
with it: `IsOneOf(family, {33, 84})`, `InRange(family, 39, 43)`, or a set of numbers asked for it:
`std::set<int>{33, 84}.count(family)`), looked up in an array of numbers (`std::find` over the
array, a set of numbers by name, or a range-for over the array whose element is compared with it)
and `case 65:` in a switch on it.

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
# One finding a line: the first of these kinds.
ORDER = {COMPARED: 0, SWITCHED: 1, LOOKED_UP: 2}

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
            if kind in ('rawstring', 'string', 'char'):
                tokens.append(Tok('str', '"', line))
                line += value.count('\n')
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
                      'serif'}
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


class Value:
    __slots__ = ('kind', 'at', 'name', 'line', 'numbers', 'assignable')

    def __init__(self, kind, at, name=None, line=None, numbers=False, assignable=None):
        self.kind = kind
        self.at = at            # the line where the value's expression begins
        self.name = name        # a call's function, or an identifier
        self.line = line        # an element's: the line of the loop over the array
        self.numbers = numbers  # a list's: it holds a number
        self.assignable = assignable  # the local or member an assignment to it sets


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

    def __init__(self, tokens, constants):
        self.t = collapse_templates(tokens, family_named)
        self.constants = constants
        self.arrays = self.number_arrays()
        self.match = self.matching()
        self.scopes = [{}]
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
        """The names of the arrays and sets of numbers of the file: `kSizes[] = {3, 8}`, `kPairs{33, 84}`."""
        names = set()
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
        return names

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
            if kind == ELEMENT:
                return Value(ELEMENT, at, name, line=line)
            if kind == 'other-family':
                return Value(OTHER, at, name)
            if kind in (FAMILY, ARRAY):
                return Value(kind, at, name)
        if family_named(name):
            return Value(FAMILY, at, name)
        if name in self.constants:
            return Value(NUMBER, at, name)
        if name in self.arrays:
            return Value(ARRAY, at, name)
        return Value(OTHER, at, name)

    def declare(self, name, value):
        self.scopes[-1][name] = self.stored(name, value)

    def assign(self, name, value):
        stored = self.stored(name, value)
        for scope in reversed(self.scopes):
            if name in scope:
                scope[name] = stored
                return
        # a member or a name of an outer scope: known until the function's end
        self.scopes[self.function_scope][name] = stored

    @staticmethod
    def stored(name, value):
        if value is None:
            return ('unknown', None)
        if value.kind == FAMILY:
            return (FAMILY, None)
        if value.kind == ELEMENT:
            return (ELEMENT, value.line)
        if value.kind == ARRAY or (value.kind == LIST and value.numbers):
            return (ARRAY, None)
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
            if kinds == {FAMILY, NUMBER}:
                self.report(left.at, COMPARED)
            elif kinds == {FAMILY, ELEMENT}:
                self.report(left.line if left.kind == ELEMENT else right.line, LOOKED_UP)
            return Value(OTHER, left.at)
        if op in ARITHMETIC:
            if FAMILY in kinds and kinds <= {FAMILY, NUMBER}:
                return Value(FAMILY, left.at)
            if kinds == {NUMBER}:
                return Value(NUMBER, left.at)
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
            keep = value.kind if value.kind in (FAMILY, NUMBER) else OTHER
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
            if inner and all(t.kind == 'id' and t.text in INTEGER_TYPES for t in inner) and closing + 1 < end:
                value, pos = self.unary(closing + 1, end)
                return Value(value.kind if value.kind in (FAMILY, NUMBER) else OTHER, token.line), pos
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
        return Value(LIST, self.t[opening].line, numbers=numbers), after, values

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
        elif token.kind == 'str':
            while pos < end and t[pos].kind == 'str':
                pos += 1
        elif token.text == '(':
            closing = self.close(start)
            inner, _ = self.expression(start + 1, closing, 1)
            value = Value(inner.kind, token.line, inner.name, inner.line, inner.numbers, inner.assignable)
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
                value = Value(inner.kind if inner.kind in (FAMILY, NUMBER) else OTHER, token.line)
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
                else:
                    value = Value(FAMILY if family_named(member) else OTHER, value.at, member)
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
        if FAMILY in kinds:
            if ARRAY in kinds:
                self.report(line, LOOKED_UP)
            elif args and args[0].kind == FAMILY and len(args) > 1:
                rest = args[1:]
                if any(a.kind == LIST and a.numbers for a in rest) or all(a.kind == NUMBER for a in rest):
                    self.report(line, COMPARED)
        if name and not args and family_getter(name):
            return Value(FAMILY, callee.at, name)
        if name in ARRAY_ACCESS:
            if receiver is not None and receiver.kind == ARRAY:
                return Value(ARRAY, callee.at, receiver.name)
            if args and args[0].kind == ARRAY:
                return Value(ARRAY, callee.at, args[0].name)
        if name in INTEGER_TYPES and len(args) == 1 and args[0].kind in (FAMILY, NUMBER):
            return Value(args[0].kind, callee.at)
        return Value(OTHER, callee.at, name)

    # ---- statements

    def function_body(self, start, end):
        self.scopes.append({})
        outer = self.function_scope
        self.function_scope = len(self.scopes) - 1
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
                self.chunk(chunk, pos)
                closing = min(self.close(pos), end)
                if kind == 'function':
                    self.function_body(pos + 1, closing)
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
            # a range-for: its element is a number of the array or list it runs over
            name = self.declared_name(start, colon)
            if name:
                rng, _ = self.expression(colon + 1, end, 1)
                if rng.kind == ARRAY or (rng.kind == LIST and rng.numbers):
                    self.declare(name, Value(ELEMENT, line, line=line))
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

    def declared_name(self, start, end):
        """The name a declaration without an initializer (`const int32_t& code`) declares at tokens
        [start, end): its last name."""
        for index in range(end - 1, start - 1, -1):
            if self.t[index].kind == 'id':
                return self.t[index].text
        return None

    def declaration(self, start, end):
        """Runs a declaration of variables at tokens [start, end) and answers the last name it declares;
        None when the tokens are no declaration."""
        t = self.t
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
        while True:
            name = t[name_at].text
            if pos < end and t[pos].text == '[':
                pos = self.close(pos) + 1
            value = None
            if pos < end and t[pos].text == '=':
                value, pos = self.expression(pos + 1, end, 2)
            elif pos < end and t[pos].text in ('(', '{'):
                items, pos = self.arguments(pos)
                if len(items) == 1:
                    value = items[0]
                elif items and t[pos - 1].text == '}':
                    value = Value(LIST, t[name_at].line, numbers=all(v.kind == NUMBER for v in items))
            elif pos < end and t[pos].text == ':':
                self.expression(pos + 1, end, 2)  # a bit-field's width
                return name
            if value is not None and value.kind == OTHER and value.name in OTHER_FAMILY_SOURCES:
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
                             r'-?(?:0[xX][0-9A-Fa-f]+|\d+)[uUlL]*\s*[;}]')


FAMILY_MENTION = re.compile(r'family|company', re.IGNORECASE)


def file_findings(text, constants):
    """(line number, what) for each finding of one file's text; `constants` are the names of the
    constants of numbers under src/."""
    return FileCheck(tokenize(text), constants).run()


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
                files[relpath] = f.read()
    constants = {m.group(1) for text in files.values() for line in text.split('\n')
                 for m in NUMBER_CONSTANT.finditer(line.split('//', 1)[0])}
    for relpath in sorted(files):
        if not FAMILY_MENTION.search(files[relpath]):
            continue  # no family value can stand in it
        lines = files[relpath].split('\n')
        for number, what in file_findings(files[relpath], constants):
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
