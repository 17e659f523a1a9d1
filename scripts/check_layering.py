#!/usr/bin/env python3
"""Checks that every library includes only headers of the libraries it builds on.

Each library owns its folder under src/ and the further folders its record names (less the
sub-folders that are libraries of their own). A source or header of a library may include a header of another library only when that
library is reached through the includer's DEPS, followed transitively. Test programs,
benchmarks and fuzz targets are held to the libraries their own targets link, the same way.
The DEPS of the libraries must form no cycle. A header in the internal/ folder of a library's
folder is private to the library: only the library's own files and its tests (the folder under
tests/ that matches the library's folder under src/ most closely) may include it.

The libraries and programs come from the layering records that the build writes at generate
time (<build>/layering/<target>.txt, see cmake/Layering.cmake). The benchmarks and fuzz targets
are normally configured in builds of their own; when the given build has no records for them,
their CMakeLists.txt files are read instead (their two helper functions, vrim_benchmark and
vrim_fuzz_target, are mirrored here).

Usage: check_layering.py --source <repository> --build <build folder> [--map ARCHITECTURE.md]
Prints one line per finding ("file:line: ...") and exits with 1 when there is any. With --map,
the map of the libraries must name each library, and its table must give each library's layer
and the libraries it builds on as the build has them, and where the table has a column of
public headers, each library's count of headers outside its internal/ folder. Where the map has
a table of tiers (| Tier | Layers | Holds | Libraries |), each library is in one tier, each tier
is a band of layers (the first begins at layer 0, each next one just above the one below, the
last ends at the top layer), each library's layer lies in its tier's band, and no library builds
on a library of a higher tier. With --layers
it prints the libraries in layer order (the table of ARCHITECTURE.md) instead. With --thin-edges it prints each direct DEPS edge
that the library uses through at most two headers of the library it builds on; with --reviewed
<list> each such edge must be recorded in the list with the reason it stays. With
--subfolder-edges <list>, each include from one sub-folder of a library the list covers into
another (the top of the library's folder is one of them) must be in the list with its reason,
and each edge in the list must be one the tree has. With --class-strings <list>, a library's
file may write the name of a class another library's header defines (a CDV_, CDVNS_, TDV_ or
SDV_ name) as a string only when the list records that pair of libraries with its reason: the
other library's classes are reached through a constant or a factory of their own library, not
by their names written out again; each pair in the list must be one the tree has.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.hh', '.c', '.cc', '.cpp', '.cxx', '.inc', '.ipp')
HEADER_SUFFIXES = ('.h', '.hpp', '.hh')
# The folder of a library's private headers, directly in the library's folder: its headers may
# be included only by the library's own files and by the library's tests.
INTERNAL = 'internal'
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Folders of programs that may be configured in builds of their own.
SEPARATELY_CONFIGURED = ('bench', 'fuzz')
# A direct DEPS edge whose library includes at most this many headers of the library it builds
# on is thin: it may lift the library far up the layers for little, so it is cut or reviewed.
THIN_EDGE_HEADERS = 2


class Target:
    def __init__(self, name, kind, folder, links, includes, sources, folders=()):
        self.name = name
        self.kind = kind  # 'library' (owns a folder under src/) or 'program'
        self.folder = folder
        # Every folder the library owns: its own and the further ones of vrim_library's FOLDERS.
        self.folders = [folder] + [f for f in folders if f != folder]
        self.links = links
        self.includes = includes
        self.sources = sources


def is_below(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def rel(path, root):
    return os.path.relpath(path, root)


# ---------------------------------------------------------------------------------------------
# Reading the targets


def split_list(value):
    return [item for item in value.split(';') if item]


def read_records(source, build):
    """The targets of the build's layering records, or None when there are none."""
    records_dir = os.path.join(build, 'layering')
    if not os.path.isdir(records_dir):
        return None
    src_root = os.path.join(source, 'src')
    targets = {}
    for entry in sorted(os.listdir(records_dir)):
        if not entry.endswith('.txt'):
            continue
        fields = {}
        with open(os.path.join(records_dir, entry), encoding='utf-8') as f:
            for line in f:
                key, sep, value = line.rstrip('\n').partition('=')
                if sep:
                    fields[key] = value
        name = fields.get('target', entry[:-4])
        folder = os.path.normpath(os.path.join(source, fields.get('folder', '')))
        kind = ('library' if fields.get('type') in ('STATIC_LIBRARY', 'SHARED_LIBRARY') and is_below(folder, src_root)
                else 'program')
        sources = [os.path.normpath(os.path.join(folder, s))
                   for s in split_list(fields.get('sources', ''))]
        includes = [os.path.normpath(os.path.join(folder, i))
                    for i in split_list(fields.get('includes', ''))]
        folders = [os.path.normpath(os.path.join(folder, f))
                   for f in split_list(fields.get('folders', ''))]
        targets[name] = Target(name, kind, folder, split_list(fields.get('links', '')), includes,
                               sources, folders)
    return targets


def cmake_commands(text):
    """The top-level commands of a CMakeLists.txt as (name, arguments), function bodies
    left out. Arguments keep generator expressions whole; quotes are removed."""
    commands = []
    pos = 0
    depth = 0
    call_re = re.compile(r'([A-Za-z_][A-Za-z0-9_]*)\s*\(')
    while pos < len(text):
        ch = text[pos]
        if ch == '#':
            end = text.find('\n', pos)
            pos = len(text) if end < 0 else end
            continue
        m = call_re.match(text, pos)
        if not m:
            pos += 1
            continue
        name = m.group(1).lower()
        pos = m.end()
        args, current, nesting, quoted = [], '', 0, False
        while pos < len(text):
            ch = text[pos]
            if quoted:
                if ch == '"':
                    quoted = False
                else:
                    current += ch
            elif ch == '"':
                quoted = True
            elif ch == '#' and not current:  # a comment starts only where an argument would
                end = text.find('\n', pos)
                pos = len(text) - 1 if end < 0 else end - 1
            elif ch == '(':
                nesting += 1
                current += ch
            elif ch == ')':
                if nesting == 0:
                    pos += 1
                    break
                nesting -= 1
                current += ch
            elif ch.isspace():
                if current:
                    args.append(current)
                    current = ''
            else:
                current += ch
            pos += 1
        if current:
            args.append(current)
        if name in ('function', 'macro'):
            depth += 1
        elif name in ('endfunction', 'endmacro'):
            depth -= 1
        elif depth == 0:
            commands.append((name, args))
    return commands


def link_items(args):
    """Target names among link arguments; generator expressions give the names inside them."""
    items = []
    for arg in args:
        if arg in ('PRIVATE', 'PUBLIC', 'INTERFACE'):
            continue
        if arg.startswith('$<'):
            inner = arg[2:].rstrip('>')
            inner = inner.split(':', 1)[1] if ':' in inner else inner
            items.extend(part for part in re.split(r'[,;]', inner) if part)
        else:
            items.append(arg)
    return items


def read_cmake_programs(source, folder_name):
    """The benchmark or fuzz programs that <source>/<folder_name>/CMakeLists.txt makes."""
    folder = os.path.join(source, folder_name)
    lists = os.path.join(folder, 'CMakeLists.txt')
    if not os.path.isfile(lists):
        return {}
    with open(lists, encoding='utf-8') as f:
        text = f.read()
    variables = {'CMAKE_CURRENT_SOURCE_DIR': folder, 'PROJECT_SOURCE_DIR': source,
                 'CMAKE_SOURCE_DIR': source}

    def expand(value):
        return re.sub(r'\$\{([A-Za-z0-9_]+)\}', lambda m: variables.get(m.group(1), ''), value)

    def path(value):
        return os.path.normpath(os.path.join(folder, expand(value)))

    src_root = os.path.join(source, 'src')
    programs = {}
    for name, args in cmake_commands(text):
        if name == 'set' and args:
            variables[args[0]] = ';'.join(expand(a) for a in args[1:])
        elif name == 'vrim_benchmark' and len(args) >= 2:
            deps = args[args.index('DEPS') + 1:] if 'DEPS' in args else []
            sources = [path(args[1])] + [path(s) for s in split_list(variables.get(
                'VRIM_BENCH_SUPPORT', ''))]
            target = 'bench_' + args[0]
            programs[target] = Target(target, 'program', folder, link_items(deps),
                                      [folder, src_root], sources)
        elif name == 'vrim_fuzz_target' and len(args) >= 2:
            programs[args[0]] = Target(args[0], 'program', folder, link_items(args[2:]),
                                       [src_root], [path(args[1])])
        elif name in ('target_link_libraries', 'target_sources', 'target_include_directories') \
                and args and args[0] in programs:
            target = programs[args[0]]
            if name == 'target_link_libraries':
                target.links.extend(link_items(args[1:]))
            elif name == 'target_sources':
                target.sources.extend(path(a) for a in args[1:]
                                      if a not in ('PRIVATE', 'PUBLIC', 'INTERFACE'))
            else:
                target.includes.extend(path(a) for a in args[1:]
                                       if a not in ('PRIVATE', 'PUBLIC', 'INTERFACE', 'SYSTEM'))
    return programs


# ---------------------------------------------------------------------------------------------
# The check


def find_cycles(targets, libraries):
    """Each cycle among the libraries' DEPS once, as a list of names that starts and ends with
    the same library."""
    cycles = []
    state = {}
    stack = []

    def visit(name):
        state[name] = 'open'
        stack.append(name)
        for dep in targets[name].links:
            if dep not in libraries:
                continue
            if state.get(dep) == 'open':
                cycles.append(stack[stack.index(dep):] + [dep])
            elif dep not in state:
                visit(dep)
        stack.pop()
        state[name] = 'done'

    for name in sorted(libraries):
        if name not in state:
            visit(name)
    return cycles


def layers_of(targets, libraries):
    """Each library's layer: 0 for one that builds on no library, else one more than the highest
    layer among its DEPS (the DEPS must form no cycle)."""
    layer = {}

    def visit(name):
        if name not in layer:
            layer[name] = -1  # a cycle, reported on its own, ends here
            deps = [visit(d) for d in targets[name].links if d in libraries]
            layer[name] = 1 + max(deps) if deps else 0
        return layer[name]

    for name in libraries:
        visit(name)
    return layer


def reach_of(targets):
    """Each target with the targets it reaches through its links, itself included."""
    reach = {}
    for name in targets:
        seen = {name}
        pending = [name]
        while pending:
            for dep in targets[pending.pop()].links:
                if dep in targets and dep not in seen:
                    seen.add(dep)
                    pending.append(dep)
        reach[name] = seen
    return reach


class Checker:
    def __init__(self, source, build, targets):
        self.source = os.path.normpath(os.path.abspath(source))
        self.build = os.path.normpath(os.path.abspath(build))
        self.src_root = os.path.join(self.source, 'src')
        self.targets = targets
        self.libraries = {n for n, t in targets.items() if t.kind == 'library'}
        self.findings = []
        self.files_checked = 0
        self.folder_owner = {}
        for name in sorted(self.libraries):
            for folder in targets[name].folders:
                if folder in self.folder_owner:
                    self.findings.append('%s: both %s and %s are built from this folder'
                                         % (rel(folder, self.source), self.folder_owner[folder],
                                            name))
                self.folder_owner[folder] = name
        self.reach = reach_of(targets)
        # (library, other library) -> the headers of the other that the library's files include.
        self.used = {}

    def owner(self, path):
        """The library whose folder holds path most closely, or None."""
        folder = os.path.dirname(path)
        while is_below(folder, self.src_root):
            if folder in self.folder_owner:
                return self.folder_owner[folder]
            folder = os.path.dirname(folder)
        return None

    def test_owner(self, path):
        """The library whose tests hold path: the one whose folder under src/ matches path's
        folder under tests/ most closely (tests/cutters/ for src/cutters), or None."""
        tests_root = os.path.join(self.source, 'tests')
        folder = os.path.dirname(path)
        while is_below(folder, tests_root) and folder != tests_root:
            owner = self.folder_owner.get(os.path.join(self.src_root, rel(folder, tests_root)))
            if owner is not None:
                return owner
            folder = os.path.dirname(folder)
        return None

    def side(self, path):
        """The library a file belongs to as an includer: its own files and its tests."""
        if is_below(path, self.src_root):
            return self.owner(path)
        return self.test_owner(path)

    def owned_folder(self, name, path):
        """The folder of the library's folders that holds path most closely, or None."""
        holding = [f for f in self.targets[name].folders if is_below(path, f)]
        return max(holding, key=len) if holding else None

    def is_internal(self, name, path):
        """Whether path lies in the internal/ folder of one of the library's folders."""
        return any(is_below(path, os.path.join(f, INTERNAL)) for f in self.targets[name].folders)

    def internal_owner(self, path):
        """The library whose internal/ folder holds path, or None."""
        owner = self.owner(path)
        if owner is not None and self.is_internal(owner, path):
            return owner
        return None

    def library_files(self, name):
        """Every source and header in the folders of the library, less the sub-folders that
        are libraries of their own."""
        for owned in self.targets[name].folders:
            for folder, subdirs, files in os.walk(owned):
                subdirs[:] = sorted(d for d in subdirs
                                    if os.path.join(folder, d) not in self.folder_owner
                                    and not is_below(os.path.join(folder, d), self.build))
                for file in sorted(files):
                    if file.endswith(SOURCE_SUFFIXES):
                        yield os.path.join(folder, file)

    def public_headers(self, name):
        """The library's headers outside the internal/ folders of its folders."""
        return [p for p in self.library_files(name)
                if p.endswith(HEADER_SUFFIXES) and not self.is_internal(name, p)]

    def in_tree(self, path):
        return is_below(path, self.source) and not is_below(path, self.build)

    def resolve(self, includer, kind, name, search):
        dirs = ([os.path.dirname(includer)] if kind == '"' else []) + search
        for folder in dirs:
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                return candidate
        return None

    def search_of(self, target):
        """The include folders in the tree that target's files are compiled with."""
        search = [d for d in target.includes if self.in_tree(d)]
        if self.src_root not in search:
            search.append(self.src_root)
        return search

    def includes_of(self, path, search):
        """The includes of one file that name a file of the tree, as (line number, the
        written include as "name" or <name>, the file it names); raises OSError."""
        with open(path, encoding='utf-8', errors='replace') as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE_RE.match(line)
            if not m:
                continue
            found = self.resolve(path, m.group(1), m.group(2), search)
            if found is None or not self.in_tree(found):
                continue  # a system header
            yield number, '%s%s%s' % (m.group(1), m.group(2), '>' if m.group(1) == '<' else '"'), \
                found

    def check_file(self, path, target):
        """Checks the includes of one file of target; answers the files outside src/ that it
        includes (a program's own headers, checked for the same program)."""
        self.files_checked += 1
        followed = []
        try:
            includes = list(self.includes_of(path, self.search_of(target)))
        except OSError as error:
            self.findings.append('%s: cannot be read: %s' % (rel(path, self.source), error))
            return followed
        for number, written, found in includes:
            where = '%s:%d: includes %s' % (rel(path, self.source), number, written)
            if is_below(found, self.src_root):
                owner = self.owner(found)
                internal = self.internal_owner(found)
                if internal is not None and self.side(path) != internal:
                    self.findings.append('%s, an internal header of %s' % (where, internal))
                if owner is not None and target.kind == 'library' and owner != target.name:
                    self.used.setdefault((target.name, owner), set()).add(found)
                if owner is None:
                    self.findings.append('%s, which is in the folder of no library' % where)
                elif owner not in self.reach[target.name]:
                    self.findings.append('%s of %s, which %s does not reach through its DEPS'
                                         % (where, owner, target.name))
            elif target.kind == 'library':
                self.findings.append('%s from outside the libraries into %s'
                                     % (where, target.name))
            else:
                followed.append(found)
        return followed

    def run(self):
        for cycle in find_cycles(self.targets, self.libraries):
            self.findings.append('cycle in the libraries\' DEPS: %s' % ' -> '.join(cycle))
        # Every source and header in each library's folders.
        for name in sorted(self.libraries):
            for path in self.library_files(name):
                self.check_file(path, self.targets[name])
        # Each program's sources and the headers of its own that they include.
        for name in sorted(n for n, t in self.targets.items() if t.kind == 'program'):
            target = self.targets[name]
            pending = [s for s in target.sources
                       if self.in_tree(s) and s.endswith(SOURCE_SUFFIXES) and os.path.isfile(s)]
            seen = set(pending)
            while pending:
                for found in self.check_file(pending.pop(0), target):
                    if found not in seen:
                        seen.add(found)
                        pending.append(found)
        return self.findings


def direct_deps(checker, name):
    """The libraries among name's DEPS less those another of its DEPS already brings."""
    targets, libraries, reach = checker.targets, checker.libraries, checker.reach
    deps = [d for d in dict.fromkeys(targets[name].links) if d in libraries and d != name]
    return [d for d in deps if not any(o != d and d in reach[o] for o in deps)]


def read_edge_list(path, shown, form, keys=()):
    """A list of reviewed edges: lines "a -> b: reason" and, for each of keys, lines "key: value"
    ('#' starts a comment). Answers {(a, b): line number}, {key: {value: line number}} and the
    findings of malformed lines, which name the form of a line."""
    edges, values, findings = {}, {key: {} for key in keys}, []
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.readlines()
    except OSError as error:
        return edges, values, ['%s: cannot be read: %s' % (shown, error)]
    edge_re = re.compile(r'^(\S+)\s*->\s*(\S+?)\s*:\s*(\S.*)$')
    key_re = re.compile(r'^(%s):\s*(\S+)$' % '|'.join(re.escape(k) for k in keys)) if keys else None
    for number, line in enumerate(lines, 1):
        text = line.split('#', 1)[0].strip()
        if not text:
            continue
        m = key_re and key_re.match(text)
        if m:
            values[m.group(1)][m.group(2)] = number
            continue
        m = edge_re.match(text)
        if not m:
            findings.append('%s:%d: not %s' % (shown, number, form))
            continue
        edges[(m.group(1), m.group(2))] = number
    return edges, values, findings


def read_reviewed(path, shown):
    """The reviewed thin edges: lines "vrim_a -> vrim_b: reason". Answers {(a, b): line number}
    and the findings of malformed lines."""
    reviewed, _, findings = read_edge_list(path, shown, '"library -> library: reason"')
    return reviewed, findings


def lines_of(path):
    """The lines of a file, none when it cannot be read."""
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            return f.readlines()
    except OSError:
        return []


def needed_layer(checker, layer, dep, headers):
    """The lowest layer the headers of dep could sit at: one above the highest library that they,
    their sources of the same name and the files of dep these include, include themselves."""
    target = checker.targets[dep]
    search = [d for d in target.includes if checker.in_tree(d)] + [checker.src_root]
    pending, seen, owners = [], set(), set()
    for header in headers:
        pending.append(header)
        stem = os.path.splitext(header)[0]
        pending.extend(stem + s for s in ('.cpp', '.cc', '.c') if os.path.isfile(stem + s))
    while pending:
        path = pending.pop()
        if path in seen:
            continue
        seen.add(path)
        for line in lines_of(path):
            m = INCLUDE_RE.match(line)
            found = m and checker.resolve(path, m.group(1), m.group(2), search)
            if not found or not is_below(found, checker.src_root):
                continue
            owner = checker.owner(found)
            if owner == dep:
                pending.append(found)
            elif owner is not None:
                owners.add(owner)
    return 1 + max(layer[o] for o in owners) if owners else 0


def thin_edges(checker, limit):
    """Each direct DEPS edge that holds its library up for at most limit headers, as (library,
    dependency, headers), in layer order: the dependency sets the library's layer, the library
    includes at most limit of its headers, and those headers need so little that, were they
    lower, the library would fall at least one layer."""
    layer = layers_of(checker.targets, checker.libraries)
    edges = []
    for name in sorted(checker.libraries, key=lambda n: (layer[n], n)):
        for dep in direct_deps(checker, name):
            used = checker.used.get((name, dep), set())
            if len(used) > limit or layer[dep] + 1 != layer[name]:
                continue
            if needed_layer(checker, layer, dep, used) + 1 < layer[name]:
                edges.append((name, dep, sorted(rel(h, checker.source) for h in used)))
    return edges


def check_thin_edges(checker, reviewed_path, limit):
    """A direct DEPS edge used through at most limit headers either is recorded as reviewed in
    reviewed_path, or is a finding; so is a reviewed edge that is no longer thin."""
    reviewed, findings = read_reviewed(os.path.join(checker.source, reviewed_path), reviewed_path)
    seen = set()
    for name, dep, headers in thin_edges(checker, limit):
        seen.add((name, dep))
        if (name, dep) not in reviewed:
            findings.append('%s -> %s is used through %s: cut it or review it in %s'
                            % (name, dep, ', '.join(headers) if headers else 'no header',
                               reviewed_path))
    for (name, dep), number in sorted(reviewed.items(), key=lambda item: item[1]):
        if (name, dep) not in seen:
            findings.append('%s:%d: %s -> %s is no longer a thin edge of the DEPS'
                            % (reviewed_path, number, name, dep))
    return findings


def subfolder_of(checker, name, path):
    """The sub-folder of library name that holds path, from src/: the library's folder itself
    for a file at its top, else the folder one level below it; a file in internal/<folder>/
    counts as one of <folder>/, and one at the top of internal/ as one of the top."""
    folder = checker.owned_folder(name, path) or checker.targets[name].folder
    parts = rel(path, folder).split(os.sep)
    if parts[0] == INTERNAL:
        parts = parts[1:]
    top = rel(folder, checker.src_root)
    return top if len(parts) < 2 else top + '/' + parts[0]


def subfolder_edges(checker, name):
    """{(sub-folder, sub-folder): the headers} of each include from a file of one sub-folder of
    library name into a header of another."""
    edges = {}
    search = checker.search_of(checker.targets[name])
    for path in checker.library_files(name):
        try:
            includes = list(checker.includes_of(path, search))
        except OSError:
            continue  # reported by the check of the includes
        for _, _, found in includes:
            if checker.owner(found) != name:
                continue
            edge = (subfolder_of(checker, name, path), subfolder_of(checker, name, found))
            if edge[0] != edge[1]:
                edges.setdefault(edge, set()).add(rel(found, checker.source))
    return edges


def read_subfolder_edges(path, shown):
    """The reviewed sub-folder edges: lines "covers: vrim_lib" naming the libraries the list
    covers, and "lib/a -> lib/b: reason". Answers {library: line number}, {(a, b): line number}
    and the findings of malformed lines."""
    edges, values, findings = read_edge_list(
        path, shown, '"covers: library" or "folder -> folder: reason"', keys=('covers',))
    return values['covers'], edges, findings


def check_subfolder_edges(checker, list_path):
    """Each include edge between two sub-folders of a library the list covers is in the list
    with its reason, and each edge in the list is one the tree has."""
    shown = list_path
    covers, reviewed, findings = read_subfolder_edges(os.path.join(checker.source, list_path),
                                                      shown)
    seen = set()
    for name, number in sorted(covers.items(), key=lambda item: item[1]):
        if name not in checker.libraries:
            findings.append('%s:%d: %s is no library of the build' % (shown, number, name))
            continue
        for (a, b), headers in sorted(subfolder_edges(checker, name).items()):
            seen.add((a, b))
            if (a, b) not in reviewed:
                listed = sorted(headers)
                findings.append('%s: %s -> %s (through %s) is not in %s: review it there or cut it'
                                % (name, a, b, ', '.join(listed[:3])
                                   + (' and %d more' % (len(listed) - 3) if len(listed) > 3 else ''),
                                   shown))
    for (a, b), number in sorted(reviewed.items(), key=lambda item: item[1]):
        if (a, b) not in seen:
            findings.append('%s:%d: %s -> %s is no include edge between sub-folders of the '
                            'libraries the list covers' % (shown, number, a, b))
    return findings


# A class of the program's own, as a header defines it (not a forward declaration).
CLASS_DEFINITION_RE = re.compile(r'^\s*(?:class|struct)\s+((?:CDV|CDVNS|TDV|SDV)_\w+)\b(?!\s*;)')
STRING_RE = re.compile(r'"((?:[^"\\]|\\.)*)"')


def code_of(line):
    """The line without a // comment (one outside a string)."""
    quoted = False
    index = 0
    while index < len(line):
        char = line[index]
        if char == '\\' and quoted:
            index += 2
            continue
        if char == '"':
            quoted = not quoted
        elif not quoted and line.startswith('//', index):
            return line[:index]
        index += 1
    return line


def defined_classes(checker):
    """{class name: the libraries whose public or internal headers define it}."""
    owners = {}
    for name in sorted(checker.libraries):
        for path in checker.library_files(name):
            if not path.endswith(HEADER_SUFFIXES):
                continue
            for line in lines_of(path):
                m = CLASS_DEFINITION_RE.match(line)
                if m:
                    owners.setdefault(m.group(1), set()).add(name)
    return owners


def written_strings(checker):
    """(library, file, line, string) of each string literal a library's file writes outside a
    comment."""
    for name in sorted(checker.libraries):
        for path in checker.library_files(name):
            # A file that cannot be read is reported by the check of the includes.
            for number, line in enumerate(lines_of(path), 1):
                stripped = line.lstrip()
                if stripped.startswith(('//', '*', '/*')):
                    continue
                for m in STRING_RE.finditer(code_of(line)):
                    yield name, path, number, m.group(1)


def class_strings(checker):
    """{(library, library of the class): [(file, line, class)]} of each string a library's file
    writes that is exactly the name of a class another library defines."""
    owners = defined_classes(checker)
    written = {}
    for name, path, number, text in written_strings(checker):
        libraries = owners.get(text, set())
        if not libraries or name in libraries:
            continue
        for owner in sorted(libraries):
            written.setdefault((name, owner), []).append((rel(path, checker.source), number, text))
    return written


def check_class_strings(checker, list_path):
    """A library writes the name of another library's class as a string only along an edge
    reviewed in the list with its reason; each edge in the list is one the tree has."""
    shown = list_path
    reviewed, _, findings = read_edge_list(os.path.join(checker.source, list_path), shown,
                                           '"library -> library of the classes: reason"')
    written = class_strings(checker)
    for (name, owner), places in sorted(written.items()):
        if (name, owner) in reviewed:
            continue
        for path, number, written_name in places:
            findings.append('%s:%d: writes "%s", a class of %s, as a string: reach it through '
                            'a constant or a factory of %s, or review %s -> %s in %s'
                            % (path, number, written_name, owner, owner, name, owner, shown))
    for (name, owner), number in sorted(reviewed.items(), key=lambda item: item[1]):
        if (name, owner) not in written:
            findings.append('%s:%d: %s writes no class name of %s as a string'
                            % (shown, number, name, owner))
    return findings


# A window controller's name: the layout a window or pane is shown in, named like its controller
# class ("CDVNS_VrimCutterSettingsWindowController_Vzk" too), not a peer class ("..._Impl").
WINDOW_NAME_RE = re.compile(r'^CDVNS_\w*Controller\w*$(?<!_Impl)')


def window_names(checker):
    """{window controller name: {library: [(file, line)]}} of each string a library's file writes
    that is a window controller's name."""
    written = {}
    for name, path, number, text in written_strings(checker):
        if WINDOW_NAME_RE.match(text):
            written.setdefault(text, {}).setdefault(name, []).append((rel(path, checker.source), number))
    return written


def check_window_names(checker):
    """Each window controller's name is written by one library, the one that owns the window;
    the others reach it through that library's constant or its registration."""
    findings = []
    for window, libraries in sorted(window_names(checker).items()):
        if len(libraries) < 2:
            continue
        owners = sorted(libraries)
        for name in owners:
            for path, number in libraries[name]:
                findings.append('%s:%d: writes "%s", which %s write too: declare the name once, in '
                                'the library that owns the window, and reach it through its '
                                'constant' % (path, number, window, ' and '.join(
                                    o for o in owners if o != name)))
    return findings


def print_thin_edges(checker, limit):
    for name, dep, headers in thin_edges(checker, limit):
        print('%s -> %s: %s' % (name, dep, ', '.join(headers) if headers else '(no header)'))


def print_layers(checker):
    """The libraries in layer order, lowest first, each with its folder and the libraries it
    builds on directly (a DEPS entry that another entry already brings is left out)."""
    targets, libraries = checker.targets, checker.libraries
    layer = layers_of(targets, libraries)
    for name in sorted(libraries, key=lambda n: (layer[n], n)):
        direct = direct_deps(checker, name)
        print(('%2d  %-26s %-26s %s' % (layer[name], name, rel(targets[name].folder, checker.source),
                                       ', '.join(direct))).rstrip())


def short_name(name):
    return name[len('vrim_'):] if name.startswith('vrim_') else name


MAP_ROW_RE = re.compile(r'^\|\s*(\d+)\s*\|\s*`([A-Za-z0-9_]+)`[^|]*\|[^|]*\|[^|]*\|([^|]*)\|'
                        r'(?:\s*([^|]*?)\s*\|)?\s*$')


def map_rows(text):
    """The rows of the map's table of libraries: {short name: (line, layer, builds on, public
    headers)}; the count of public headers is None in a row without that column."""
    rows = {}
    for number, line in enumerate(text.splitlines(), 1):
        m = MAP_ROW_RE.match(line)
        if m:
            builds_on = [item.strip() for item in m.group(3).split(',')]
            rows[m.group(2)] = (number, int(m.group(1)),
                                sorted(item for item in builds_on if item and item != '—'),
                                m.group(4))
    return rows


def check_map(checker, path):
    """Each library must be named in the map of the libraries, as `name` without the vrim_
    prefix. Where the map has a table of libraries (| Layer | `name` | Folder | Holds | Builds
    on |), each library has one row whose layer and builds-on list are the build's, and each
    row is a library of the build. Where a row has a sixth column, every row has it, and it
    gives the count of the library's public headers (those outside its internal/ folder)."""
    try:
        with open(path, encoding='utf-8') as f:
            text = f.read()
    except OSError as error:
        return ['%s: cannot be read: %s' % (path, error)]
    shown = rel(path, checker.source)
    findings = []
    for name in sorted(checker.libraries):
        if '`%s`' % short_name(name) not in text:
            findings.append('%s does not name the library %s (%s)'
                            % (shown, name, rel(checker.targets[name].folder, checker.source)))
    rows = map_rows(text)
    if not rows:
        return findings + check_tiers(checker, text, shown)
    layer = layers_of(checker.targets, checker.libraries)
    by_short = {short_name(n): n for n in checker.libraries}
    counted = any(row[3] is not None for row in rows.values())
    for short, (number, mapped_layer, mapped_deps, mapped_count) in sorted(rows.items(),
                                                                         key=lambda r: r[1][0]):
        name = by_short.get(short)
        if name is None:
            findings.append('%s:%d: `%s` is no library of the build' % (shown, number, short))
            continue
        if counted:
            count = len(checker.public_headers(name))
            if mapped_count is None:
                findings.append('%s:%d: `%s` has no count of public headers (the build has %d)'
                                % (shown, number, short, count))
            elif mapped_count != str(count):
                findings.append('%s:%d: `%s` has %d public headers in the tree, the map says %s'
                                % (shown, number, short, count, mapped_count))
        if mapped_layer != layer[name]:
            findings.append('%s:%d: `%s` sits at layer %d in the build, the map says %d'
                            % (shown, number, short, layer[name], mapped_layer))
        deps = sorted(short_name(d) for d in direct_deps(checker, name))
        if mapped_deps != deps:
            findings.append('%s:%d: `%s` builds on %s in the build, the map says %s'
                            % (shown, number, short, ', '.join(deps) or '—',
                               ', '.join(mapped_deps) or '—'))
    for short in sorted(set(by_short) - set(rows)):
        findings.append('%s has no row for the library %s' % (shown, by_short[short]))
    return findings + check_tiers(checker, text, shown)


TIER_HEADER_RE = re.compile(r'^\|\s*Tier\s*\|\s*Layers\s*\|')
TIER_ROW_RE = re.compile(r'^\|\s*\**([^|*]+?)\**\s*\|\s*(\d+)(?:\s*-\s*(\d+))?\s*\|[^|]*\|([^|]*)\|\s*$')


def tier_rows(text):
    """The rows of the map's table of tiers, lowest first: [(line, tier, first layer, last
    layer, [short names of its libraries])]; a row whose layers cannot be read has None for
    both."""
    rows = []
    lines = text.splitlines()
    for start, line in enumerate(lines):
        if TIER_HEADER_RE.match(line):
            break
    else:
        return rows
    for number, line in enumerate(lines[start + 2:], start + 3):
        if not line.startswith('|'):
            break
        m = TIER_ROW_RE.match(line)
        if not m:
            cell = line.strip('|').split('|')[0].strip().strip('*')
            rows.append((number, cell, None, None, re.findall(r'`([A-Za-z0-9_]+)`', line)))
            continue
        first = int(m.group(2))
        last = int(m.group(3)) if m.group(3) else first
        rows.append((number, m.group(1), first, last, re.findall(r'`([A-Za-z0-9_]+)`',
                                                                  m.group(4))))
    return rows


def check_tiers(checker, text, shown):
    """The tiers of the map's table of tiers as bands of the build's layers: see the module's
    description. Nothing to check where the map has no table of tiers."""
    rows = tier_rows(text)
    if not rows:
        return []
    findings = []
    layer = layers_of(checker.targets, checker.libraries)
    top = max(layer.values()) if layer else 0
    by_short = {short_name(n): n for n in checker.libraries}
    tier_of = {}  # library -> (index of its tier, line)
    expected_first = 0
    for index, (number, tier, first, last, members) in enumerate(rows):
        if first is None:
            findings.append('%s:%d: the tier %s has no band of layers ("0-3" or "16")'
                            % (shown, number, tier))
            continue
        if first > last:
            findings.append('%s:%d: the tier %s ends at layer %d below its first layer %d'
                            % (shown, number, tier, last, first))
        if first != expected_first:
            findings.append('%s:%d: the tier %s begins at layer %d; %s, so it must begin at %d'
                            % (shown, number, tier, first,
                               'the tier below it ends at layer %d' % (expected_first - 1)
                               if index else 'the lowest tier holds layer 0', expected_first))
        expected_first = last + 1
        for short in members:
            name = by_short.get(short)
            if name is None:
                findings.append('%s:%d: `%s` of the tier %s is no library of the build'
                                % (shown, number, short, tier))
                continue
            if name in tier_of:
                findings.append('%s:%d: `%s` is in the tier %s and in the tier %s'
                                % (shown, number, short, rows[tier_of[name][0]][1], tier))
                continue
            tier_of[name] = (index, number)
            if not first <= layer[name] <= last:
                findings.append('%s:%d: `%s` sits at layer %d, outside the layers %s of its tier %s'
                                % (shown, number, short, layer[name],
                                   '%d-%d' % (first, last) if last != first else str(first), tier))
    if rows[-1][3] is not None and rows[-1][3] != top:
        findings.append('%s:%d: the tier %s ends at layer %d, but the top layer is %d'
                        % (shown, rows[-1][0], rows[-1][1], rows[-1][3], top))
    for name in sorted(checker.libraries):
        if name not in tier_of:
            findings.append('%s: the library %s is in no tier' % (shown, name))
            continue
        index, number = tier_of[name]
        for dep in checker.targets[name].links:
            if dep in tier_of and tier_of[dep][0] > index:
                findings.append('%s:%d: `%s` of the tier %s builds on `%s` of the higher tier %s'
                                % (shown, number, short_name(name), rows[index][1],
                                   short_name(dep), rows[tier_of[dep][0]][1]))
    return findings


def load_targets(source, build):
    """The libraries and programs of the build's layering records, with the benchmarks and
    fuzz targets read from their CMakeLists.txt where the build has no records for them; None
    when the build has no records."""
    targets = read_records(source, build)
    if not targets:
        return None
    for folder_name in SEPARATELY_CONFIGURED:
        folder = os.path.join(source, folder_name)
        if not any(is_below(t.folder, folder) for t in targets.values()):
            for name, target in read_cmake_programs(source, folder_name).items():
                targets.setdefault(name, target)
    return targets


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--source', required=True, help='the repository')
    parser.add_argument('--build', required=True, help='a configured build folder')
    parser.add_argument('--map', help='the map of the libraries, which must name every library')
    parser.add_argument('--layers', action='store_true',
                        help='print the libraries in layer order instead of checking')
    parser.add_argument('--thin-edges', action='store_true',
                        help='print the direct DEPS edges used through at most %d headers '
                             'instead of checking' % THIN_EDGE_HEADERS)
    parser.add_argument('--reviewed',
                        help='the list of reviewed thin edges: every thin edge must be in it')
    parser.add_argument('--class-strings',
                        help='the list of reviewed edges along which a library writes the name '
                             'of another library\'s class as a string: every such edge must be '
                             'in it')
    parser.add_argument('--window-names', action='store_true',
                        help='check that each window controller\'s name ("CDVNS_...Controller") '
                             'is written as a string by one library alone')
    parser.add_argument('--subfolder-edges',
                        help='the list of reviewed include edges between the sub-folders of the '
                             'libraries it covers: every such edge must be in it')
    options = parser.parse_args(argv)
    source = os.path.normpath(os.path.abspath(options.source))
    targets = load_targets(source, options.build)
    if not targets:
        print('%s has no layering records: configure it with CMake first'
              % os.path.join(options.build, 'layering'))
        return 1
    checker = Checker(source, options.build, targets)
    if options.layers:
        print_layers(checker)
        return 0
    findings = checker.run()
    if options.thin_edges:
        print_thin_edges(checker, THIN_EDGE_HEADERS)
        return 0
    if options.reviewed:
        findings += check_thin_edges(checker, options.reviewed, THIN_EDGE_HEADERS)
    if options.map:
        findings += check_map(checker, os.path.join(source, options.map))
    if options.subfolder_edges:
        findings += check_subfolder_edges(checker, options.subfolder_edges)
    if options.class_strings:
        findings += check_class_strings(checker, options.class_strings)
    if options.window_names:
        findings += check_window_names(checker)
    # One line per finding, in a stable order, each reported once.
    unique = list(dict.fromkeys(findings))
    for finding in unique:
        print(finding)
    libraries = len(checker.libraries)
    print('%d libraries, %d programs, %d files checked: %s'
          % (libraries, len(targets) - libraries, checker.files_checked,
             '%d layering faults' % len(unique) if unique else 'no layering faults'))
    return 1 if unique else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
