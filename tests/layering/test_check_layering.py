#!/usr/bin/env python3
"""The layering check over small made-up trees: each case changes a tree that passes and says
exactly what the check prints and whether it fails."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                      'check_layering.py')

# A tree that passes: vrim_top builds on vrim_mid, which builds on vrim_low; vrim_top_inner lives
# in a sub-folder of vrim_top's folder but builds on vrim_low alone; test_top links vrim_top.
BASE_FILES = {
    'src/low/Low.h': '#pragma once\n#include <vector>\n',
    'src/low/Low.cpp': '#include "low/Low.h"\n#include "Low.h"\n',
    'src/mid/Mid.h': '#pragma once\n#include "low/Low.h"\n',
    'src/mid/Mid.cpp': '#include "mid/Mid.h"\n#include "potracelib.h"\n',
    'src/top/Top.h': '#pragma once\n#include "mid/Mid.h"\n',
    'src/top/Top.cpp': '#include "top/Top.h"\n#include "low/Low.h"\n',
    'src/top/inner/Inner.h': '#pragma once\n#include "low/Low.h"\n',
    'tests/top/TopTest.cpp': '#include "TopTestSupport.h"\n',
    'tests/top/TopTestSupport.h': '#pragma once\n#include "top/Top.h"\n',
}
BASE_TARGETS = {
    # name: (type, folder, links, sources[, further folders the library owns])
    'vrim_low': ('STATIC_LIBRARY', 'src/low', [], ['Low.cpp']),
    'vrim_mid': ('STATIC_LIBRARY', 'src/mid', ['vrim_low'], ['Mid.cpp']),
    'vrim_top': ('STATIC_LIBRARY', 'src/top', ['vrim_mid'], ['Top.cpp']),
    'vrim_top_inner': ('STATIC_LIBRARY', 'src/top/inner', ['vrim_low'], []),
    'test_top': ('EXECUTABLE', 'tests/top', ['vrim_top', 'GTest::gtest'], ['TopTest.cpp']),
}

BENCH_LISTS = '''# Benchmarks.
set(VRIM_BENCH_SUPPORT ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchSupport.cpp)
function(vrim_benchmark name source)
  add_executable(bench_${name} ${source})
endfunction()
vrim_benchmark(low BenchLow.cpp DEPS vrim_low)
'''
FUZZ_LISTS = '''vrim_fuzz_target(fuzz_top FuzzTop.cpp
                 "$<LINK_GROUP:RESCAN,vrim_top,vrim_low>")  # the toolkit in one group
'''
BENCH_FILES = {
    'bench/CMakeLists.txt': BENCH_LISTS,
    'bench/BenchLow.cpp': '#include "support/BenchSupport.h"\n#include "mid/Mid.h"\n',
    'bench/support/BenchSupport.h': '#pragma once\n',
    'bench/support/BenchSupport.cpp': '#include "BenchSupport.h"\n#include "low/Low.h"\n',
    'fuzz/CMakeLists.txt': FUZZ_LISTS,
    'fuzz/FuzzTop.cpp': '#include "top/Top.h"\n#include "low/Low.h"\n',
}

# vrim_top_inner also owns a further folder beside its own, src/top/side (vrim_library's
# FOLDERS), as the mat library owns the workspace's tools/ beside its mat/.
SIDE_TARGETS = {'vrim_top_inner': ('STATIC_LIBRARY', 'src/top/inner', ['vrim_low'], [],
                                   ['src/top/side'])}

UPWARD = ('src/low/Low.cpp:3: includes "mid/Mid.h" of vrim_mid, which vrim_low does not reach '
          'through its DEPS')

CASES = [
    # (name, changed files, changed targets, exit code, printed lines)
    ('a tree whose includes follow the DEPS passes', {}, {}, 0,
     ['4 libraries, 1 programs, 9 files checked: no layering faults']),
    ('an include of a higher library fails with file, line and both libraries',
     {'src/low/Low.cpp': BASE_FILES['src/low/Low.cpp'] + '#include "mid/Mid.h"\n'}, {}, 1,
     [UPWARD, '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
    ('a header of a sub-folder that is a library of its own belongs to that library',
     {'src/top/Top.cpp': '#include "inner/Inner.h"\n'}, {}, 1,
     ['src/top/Top.cpp:1: includes "inner/Inner.h" of vrim_top_inner, which vrim_top does not '
      'reach through its DEPS',
      '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
    ('a further folder of a library follows its DEPS like its own folder',
     {'src/top/side/Side.cpp': '#include "low/Low.h"\n#include "top/inner/Inner.h"\n'}, SIDE_TARGETS,
     0, ['4 libraries, 1 programs, 10 files checked: no layering faults']),
    ('an include from a further folder of a lower library up into the library around it fails',
     {'src/top/side/Side.cpp': '#include "low/Low.h"\n#include "top/Top.h"\n'}, SIDE_TARGETS, 1,
     ['src/top/side/Side.cpp:2: includes "top/Top.h" of vrim_top, which vrim_top_inner does not '
      'reach through its DEPS',
      '4 libraries, 1 programs, 10 files checked: 1 layering faults']),
    ('a header of a further folder belongs to the library that owns the folder',
     {'src/top/side/Side.h': '#pragma once\n',
      'src/top/Top.cpp': '#include "top/side/Side.h"\n'}, SIDE_TARGETS, 1,
     ['src/top/Top.cpp:1: includes "top/side/Side.h" of vrim_top_inner, which vrim_top does not '
      'reach through its DEPS',
      '4 libraries, 1 programs, 10 files checked: 1 layering faults']),
    ('a DEPS entry makes the same include pass',
     {'src/top/Top.cpp': '#include "inner/Inner.h"\n'},
     {'vrim_top': ('STATIC_LIBRARY', 'src/top', ['vrim_mid', 'vrim_top_inner'], ['Top.cpp'])},
     0, ['4 libraries, 1 programs, 9 files checked: no layering faults']),
    ('a test program\'s own header is held to the program\'s links',
     {'tests/top/TopTestSupport.h': '#pragma once\n#include "top/inner/Inner.h"\n'}, {}, 1,
     ['tests/top/TopTestSupport.h:2: includes "top/inner/Inner.h" of vrim_top_inner, which '
      'test_top does not reach through its DEPS',
      '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
    ('a cycle in the DEPS fails even where the includes pass', {},
     {'vrim_low': ('STATIC_LIBRARY', 'src/low', ['vrim_mid'], ['Low.cpp'])}, 1,
     ['cycle in the libraries\' DEPS: vrim_low -> vrim_mid -> vrim_low',
      '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
    ('a header in the folder of no library fails',
     {'src/loose/Loose.h': '#pragma once\n',
      'src/mid/Mid.cpp': '#include "mid/Mid.h"\n#include "loose/Loose.h"\n'}, {}, 1,
     ['src/mid/Mid.cpp:2: includes "loose/Loose.h", which is in the folder of no library',
      '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
    ('a library including a file of the tests fails',
     {'src/top/Top.cpp': '#include "../../tests/top/TopTestSupport.h"\n'}, {}, 1,
     ['src/top/Top.cpp:1: includes "../../tests/top/TopTestSupport.h" from outside the '
      'libraries into vrim_top',
      '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
    ('benchmarks and fuzz targets are read from their CMakeLists.txt and checked', BENCH_FILES,
     {}, 1,
     ['bench/BenchLow.cpp:2: includes "mid/Mid.h" of vrim_mid, which bench_low does not reach '
      'through its DEPS',
      '4 libraries, 3 programs, 13 files checked: 1 layering faults']),
    ('a later target_link_libraries of a benchmark counts',
     dict(BENCH_FILES, **{'bench/CMakeLists.txt': BENCH_LISTS + '# The middle layer.\n'
                          'target_link_libraries(bench_low PRIVATE vrim_mid)\n'}), {}, 0,
     ['4 libraries, 3 programs, 13 files checked: no layering faults']),
]


# Headers in a library's internal/ folder: vrim_low's own files and its tests may include them,
# no other library and no other library's tests; test_mid tests vrim_mid.
PRIVATE = '#pragma once\n'
INTERNAL_FILES = {
    'src/low/internal/LowPrivate.h': PRIVATE,
    'src/low/Low.cpp': BASE_FILES['src/low/Low.cpp'] + '#include "low/internal/LowPrivate.h"\n',
    'tests/low/LowTest.cpp': '#include "low/internal/LowPrivate.h"\n',
    'tests/mid/MidTest.cpp': '#include "mid/Mid.h"\n',
}
INTERNAL_TARGETS = {
    'test_low': ('EXECUTABLE', 'tests/low', ['vrim_low'], ['LowTest.cpp']),
    'test_mid': ('EXECUTABLE', 'tests/mid', ['vrim_mid'], ['MidTest.cpp']),
}
INTERNAL_SUMMARY = '4 libraries, 3 programs, 12 files checked: '

CASES += [
    ('an internal header included by its library and the library\'s tests passes',
     INTERNAL_FILES, INTERNAL_TARGETS, 0, [INTERNAL_SUMMARY + 'no layering faults']),
    ('an internal header included by another library fails',
     dict(INTERNAL_FILES, **{'src/mid/Mid.h': '#pragma once\n#include "low/internal/LowPrivate.h"\n'}),
     INTERNAL_TARGETS, 1,
     ['src/mid/Mid.h:2: includes "low/internal/LowPrivate.h", an internal header of vrim_low',
      INTERNAL_SUMMARY + '1 layering faults']),
    ('an internal header included by another library\'s tests fails',
     dict(INTERNAL_FILES, **{'tests/mid/MidTest.cpp': '#include "low/internal/LowPrivate.h"\n'}),
     INTERNAL_TARGETS, 1,
     ['tests/mid/MidTest.cpp:1: includes "low/internal/LowPrivate.h", an internal header of '
      'vrim_low', INTERNAL_SUMMARY + '1 layering faults']),
    ('a library in a sub-folder may not include the internal headers of the folder\'s library',
     {'src/top/internal/TopPrivate.h': PRIVATE,
      'src/top/inner/Inner.h': '#pragma once\n#include "top/internal/TopPrivate.h"\n'},
     {'vrim_top_inner': ('STATIC_LIBRARY', 'src/top/inner', ['vrim_top'], [])}, 1,
     ['src/top/inner/Inner.h:2: includes "top/internal/TopPrivate.h", an internal header of '
      'vrim_top', '4 libraries, 1 programs, 10 files checked: 1 layering faults']),
    ('an internal header in a further folder of a library is the library\'s own',
     {'src/top/side/internal/SidePrivate.h': PRIVATE,
      'src/top/side/Side.cpp': '#include "top/side/internal/SidePrivate.h"\n',
      'src/top/inner/Inner.cpp': '#include "top/side/internal/SidePrivate.h"\n'}, SIDE_TARGETS, 0,
     ['4 libraries, 1 programs, 12 files checked: no layering faults']),
    ('an internal header in a further folder of a library is refused to the library around it',
     {'src/top/side/internal/SidePrivate.h': PRIVATE,
      'src/top/Top.cpp': '#include "top/side/internal/SidePrivate.h"\n'},
     {'vrim_top': ('STATIC_LIBRARY', 'src/top', ['vrim_mid', 'vrim_top_inner'], ['Top.cpp']),
      **SIDE_TARGETS}, 1,
     ['src/top/Top.cpp:1: includes "top/side/internal/SidePrivate.h", an internal header of '
      'vrim_top_inner', '4 libraries, 1 programs, 10 files checked: 1 layering faults']),
]


def write_tree(root, files, targets):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)
    records = os.path.join(root, 'build', 'layering')
    os.makedirs(records, exist_ok=True)
    for name, (kind, folder, links, sources, *further) in targets.items():
        folders = further[0] if further else []
        with open(os.path.join(records, name + '.txt'), 'w', encoding='utf-8') as f:
            f.write('target=%s\ntype=%s\nfolder=%s\nfolders=%s\nlinks=%s\nincludes=%s\n'
                    'sources=%s\n'
                    % (name, kind, os.path.join(root, folder),
                       ';'.join(os.path.join(root, d) for d in folders), ';'.join(links),
                       os.path.join(root, 'src'), ';'.join(sources)))


def run_check(root, *extra):
    result = subprocess.run([sys.executable, SCRIPT, '--source', root, '--build',
                             os.path.join(root, 'build'), *extra],
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stdout.splitlines()


class LayeringCheckTest(unittest.TestCase):
    def test_cases(self):
        for name, files, targets, code, lines in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(BASE_FILES, **files), dict(BASE_TARGETS, **targets))
                self.assertEqual(run_check(root), (code, lines))

    def test_the_map_must_name_every_library(self):
        full = '`low` `mid` `top` `top_inner`\n'
        for map_text, code, lines in [
            (full, 0, ['4 libraries, 1 programs, 9 files checked: no layering faults']),
            ('`low` `mid` top `top_inner`\n', 1,
             ['ARCHITECTURE.md does not name the library vrim_top (src/top)',
              '4 libraries, 1 programs, 9 files checked: 1 layering faults']),
        ]:
            with self.subTest(map_text), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(BASE_FILES, **{'ARCHITECTURE.md': map_text}), BASE_TARGETS)
                self.assertEqual(run_check(root, '--map', 'ARCHITECTURE.md'), (code, lines))

    def test_the_map_table_gives_each_library_its_layer_and_what_it_builds_on(self):
        header = '| Layer | Library | Folder | Holds | Builds on |\n|---|---|---|---|---|\n'
        rows = {
            'low': '| 0 | `low` | src/low | the lowest | — |\n',
            'mid': '| 1 | `mid` | src/mid | the middle | low |\n',
            'top': '| 2 | `top` | src/top | the top | mid |\n',
            'top_inner': '| 1 | `top_inner` ▼ | src/top/inner | inside | low |\n',
        }
        passes = '4 libraries, 1 programs, 9 files checked: no layering faults'
        for name, changed, code, lines in [
            ('a table as the build has it passes', {}, 0, [passes]),
            ('a wrong layer fails with the row and both layers',
             {'top': '| 3 | `top` | src/top | the top | mid |\n'}, 1,
             ['ARCHITECTURE.md:5: `top` sits at layer 2 in the build, the map says 3']),
            ('a wrong builds-on list fails with both lists',
             {'top': '| 2 | `top` | src/top | the top | mid, low |\n'}, 1,
             ['ARCHITECTURE.md:5: `top` builds on mid in the build, the map says low, mid']),
            ('a library without a row fails', {'top_inner': '`top_inner`\n'}, 1,
             ['ARCHITECTURE.md has no row for the library vrim_top_inner']),
            ('a row of no library fails',
             {'top_inner': rows['top_inner'] + '| 1 | `gone` | src/gone | old | low |\n'}, 1,
             ['ARCHITECTURE.md:7: `gone` is no library of the build']),
        ]:
            table = header + ''.join(dict(rows, **changed)[n] for n in rows)
            if code:
                lines = lines + ['4 libraries, 1 programs, 9 files checked: 1 layering faults']
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(BASE_FILES, **{'ARCHITECTURE.md': table}), BASE_TARGETS)
                self.assertEqual(run_check(root, '--map', 'ARCHITECTURE.md'), (code, lines))

    def test_the_map_table_counts_each_library_s_public_headers(self):
        header = ('| Layer | Library | Folder | Holds | Builds on | Public headers |\n'
                  '|---|---|---|---|---|---|\n')
        rows = {
            'low': '| 0 | `low` | src/low | the lowest | — | 1 |\n',
            'mid': '| 1 | `mid` | src/mid | the middle | low | 1 |\n',
            'top': '| 2 | `top` | src/top | the top | mid | 2 |\n',
            'top_inner': '| 1 | `top_inner` ▼ | src/top/inner | inside | low | 1 |\n',
        }
        # vrim_top has Top.h and Extra.h in its folder and TopPrivate.h in its internal/ folder.
        files = dict(BASE_FILES, **{'src/top/Extra.h': PRIVATE,
                                    'src/top/internal/TopPrivate.h': PRIVATE})
        summary = '4 libraries, 1 programs, 11 files checked: '
        for name, changed, lines in [
            ('counts as the tree has them pass', {}, []),
            ('a wrong count fails with the row and both counts',
             {'top': '| 2 | `top` | src/top | the top | mid | 1 |\n'},
             ['ARCHITECTURE.md:5: `top` has 2 public headers in the tree, the map says 1']),
            ('a count that takes in the internal headers fails',
             {'top': '| 2 | `top` | src/top | the top | mid | 3 |\n'},
             ['ARCHITECTURE.md:5: `top` has 2 public headers in the tree, the map says 3']),
            ('a row without the count fails where the others have it',
             {'mid': '| 1 | `mid` | src/mid | the middle | low |\n'},
             ['ARCHITECTURE.md:4: `mid` has no count of public headers (the build has 1)']),
        ]:
            table = header + ''.join(dict(rows, **changed)[n] for n in rows)
            code = 1 if lines else 0
            lines = lines + [summary + ('%d layering faults' % len(lines) if lines
                                        else 'no layering faults')]
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(files, **{'ARCHITECTURE.md': table}), BASE_TARGETS)
                self.assertEqual(run_check(root, '--map', 'ARCHITECTURE.md'), (code, lines))

    def test_the_map_s_tiers_are_bands_of_layers_that_build_only_downward(self):
        header = '| Tier | Layers | Holds | Libraries |\n|---|---|---|---|\n'
        rows = {
            'Base': '| **Base** | 0 | the lowest | `low` |\n',
            'Middle': '| **Middle** | 1 | the middle | `mid`, `top_inner` |\n',
            'Top': '| **Top** | 2 | the top | `top` |\n',
        }
        summary = '4 libraries, 1 programs, 9 files checked: '
        for name, changed, lines in [
            ('tiers as the build\'s layers band them pass', {}, []),
            ('a library in no tier fails', {'Middle': '| Middle | 1 | the middle | `mid` |\n'},
             ['ARCHITECTURE.md does not name the library vrim_top_inner (src/top/inner)',
              'ARCHITECTURE.md: the library vrim_top_inner is in no tier']),
            ('a library in two tiers fails', {'Top': '| Top | 2 | the top | `top`, `top_inner` |\n'},
             ['ARCHITECTURE.md:5: `top_inner` is in the tier Middle and in the tier Top']),
            ('a library outside its tier\'s band fails',
             {'Base': '| Base | 0 | the lowest | `low`, `top_inner` |\n',
              'Middle': '| Middle | 1 | the middle | `mid` |\n'},
             ['ARCHITECTURE.md:3: `top_inner` sits at layer 1, outside the layers 0 of its tier '
              'Base']),
            ('bands that overlap fail', {'Middle': '| Middle | 0-1 | the middle | `mid`, `top_inner` |\n'},
             ['ARCHITECTURE.md:4: the tier Middle begins at layer 0; the tier below it ends at '
              'layer 0, so it must begin at 1']),
            ('a last band that stops below the top layer fails',
             {'Middle': '| Middle | 1 | the middle | `mid`, `top_inner`, `top` |\n', 'Top': ''},
             ['ARCHITECTURE.md:4: `top` sits at layer 2, outside the layers 1 of its tier Middle',
              'ARCHITECTURE.md:4: the tier Middle ends at layer 1, but the top layer is 2']),
            ('a library below what builds on it, in a higher tier, fails both ways',
             {'Base': '| Base | 0 | the lowest | |\n', 'Top': '| Top | 2 | the top | `top`, `low` |\n'},
             ['ARCHITECTURE.md:5: `low` sits at layer 0, outside the layers 2 of its tier Top',
              'ARCHITECTURE.md:4: `mid` of the tier Middle builds on `low` of the higher tier Top',
              'ARCHITECTURE.md:4: `top_inner` of the tier Middle builds on `low` of the higher '
              'tier Top']),
            ('a library of no build fails', {'Top': '| Top | 2 | the top | `top`, `gone` |\n'},
             ['ARCHITECTURE.md:5: `gone` of the tier Top is no library of the build']),
            ('a tier without a band of layers fails', {'Top': '| Top | top | the top | `top` |\n'},
             ['ARCHITECTURE.md:5: the tier Top has no band of layers ("0-3" or "16")',
              'ARCHITECTURE.md: the library vrim_top is in no tier']),
        ]:
            table = header + ''.join(dict(rows, **changed)[n] for n in rows)
            code = 1 if lines else 0
            lines = lines + [summary + ('%d layering faults' % len(lines) if lines
                                        else 'no layering faults')]
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(BASE_FILES, **{'ARCHITECTURE.md': table}), BASE_TARGETS)
                self.assertEqual(run_check(root, '--map', 'ARCHITECTURE.md'), (code, lines))

    def test_layers_lists_the_libraries_lowest_first_with_what_they_build_on(self):
        with tempfile.TemporaryDirectory() as root:
            targets = dict(BASE_TARGETS, vrim_top=('STATIC_LIBRARY', 'src/top',
                                                  ['vrim_mid', 'vrim_low', 'vrim_top_inner'], []))
            write_tree(root, BASE_FILES, targets)
            self.assertEqual(run_check(root, '--layers'), (0, [
                ' 0  vrim_low                   src/low',
                ' 1  vrim_mid                   src/mid                    vrim_low',
                ' 1  vrim_top_inner             src/top/inner              vrim_low',
                ' 2  vrim_top                   src/top                    vrim_mid, vrim_top_inner',
            ]))

    # vrim_high builds on vrim_mid, vrim_top on vrim_high (layer 3) for one small header that
    # needs only vrim_low: were it lower, vrim_top would fall to layer 2.
    THIN_FILES = dict(BASE_FILES, **{
        'src/high/High.h': '#pragma once\n#include "mid/Mid.h"\n',
        'src/high/Small.h': '#pragma once\n#include "low/Low.h"\n',
        'src/high/Small.cpp': '#include "high/Small.h"\n',
        'src/top/Top.h': '#pragma once\n#include "high/Small.h"\n',
    })
    THIN_TARGETS = dict(BASE_TARGETS,
                        vrim_high=('STATIC_LIBRARY', 'src/high', ['vrim_mid'], ['Small.cpp']),
                        vrim_top=('STATIC_LIBRARY', 'src/top', ['vrim_high'], ['Top.cpp']))
    THIN = ('vrim_top -> vrim_high is used through src/high/Small.h: cut it or review it in '
            'reviewed.txt')

    def test_thin_edges_are_reported_until_reviewed(self):
        summary = '5 libraries, 1 programs, 12 files checked: %s'
        for name, files, reviewed, code, lines in [
            ('an edge held up by one small header fails without a review', self.THIN_FILES,
             '# none yet\n', 1, [self.THIN, summary % '1 layering faults']),
            ('a reviewed edge passes', self.THIN_FILES,
             'vrim_top -> vrim_high: the small header belongs there\n', 0,
             [summary % 'no layering faults']),
            ('a header that needs the whole library is no thin edge',
             dict(self.THIN_FILES, **{'src/high/Small.h': '#pragma once\n#include "high/High.h"\n'}),
             '', 0, [summary % 'no layering faults']),
            ('a review of an edge that is no longer thin fails',
             dict(self.THIN_FILES, **{'src/high/Small.h': '#pragma once\n#include "high/High.h"\n'}),
             '\nvrim_top -> vrim_high: kept\n', 1,
             ['reviewed.txt:2: vrim_top -> vrim_high is no longer a thin edge of the DEPS',
              summary % '1 layering faults']),
            ('a review without a reason fails', self.THIN_FILES, 'vrim_top -> vrim_high\n', 1,
             ['reviewed.txt:1: not "library -> library: reason"', self.THIN, summary % '2 layering faults']),
        ]:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(files, **{'reviewed.txt': reviewed}), self.THIN_TARGETS)
                self.assertEqual(run_check(root, '--reviewed', 'reviewed.txt'), (code, lines))

    def test_thin_edges_lists_each_with_its_headers(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, self.THIN_FILES, self.THIN_TARGETS)
            self.assertEqual(run_check(root, '--thin-edges'),
                             (0, ['vrim_top -> vrim_high: src/high/Small.h']))

    # vrim_low's top includes its part/ sub-folder; part/ includes a header of internal/part/,
    # which counts as part/ itself.
    SUBFOLDER_FILES = dict(BASE_FILES, **{
        'src/low/part/Part.h': '#pragma once\n#include "low/internal/part/Deep.h"\n',
        'src/low/internal/part/Deep.h': '#pragma once\n',
        'src/low/Low.cpp': BASE_FILES['src/low/Low.cpp'] + '#include "low/part/Part.h"\n',
    })
    UNLISTED = ('vrim_low: low -> low/part (through src/low/part/Part.h) is not in edges.txt: '
                'review it there or cut it')

    def test_subfolder_edges_are_reported_until_listed_and_listed_ones_must_exist(self):
        summary = '4 libraries, 1 programs, 11 files checked: %s'
        listed = 'covers: vrim_low\nlow -> low/part: the top uses the part\n'
        for name, files, edges, code, lines in [
            ('a listed edge passes', self.SUBFOLDER_FILES, listed, 0,
             [summary % 'no layering faults']),
            ('an edge that is not listed fails', self.SUBFOLDER_FILES, 'covers: vrim_low\n', 1,
             [self.UNLISTED, summary % '1 layering faults']),
            ('a listed edge that the tree does not have fails', self.SUBFOLDER_FILES,
             listed + 'low/part -> low: the part uses the top\n', 1,
             ['edges.txt:3: low/part -> low is no include edge between sub-folders of the '
              'libraries the list covers', summary % '1 layering faults']),
            ('an edge of a library the list does not cover is not checked', self.SUBFOLDER_FILES,
             'covers: vrim_mid\n', 0, [summary % 'no layering faults']),
            ('a line without a reason fails', self.SUBFOLDER_FILES,
             'covers: vrim_low\nlow -> low/part\n', 1,
             ['edges.txt:2: not "covers: library" or "folder -> folder: reason"', self.UNLISTED,
              summary % '2 layering faults']),
        ]:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(files, **{'edges.txt': edges}), BASE_TARGETS)
                self.assertEqual(run_check(root, '--subfolder-edges', 'edges.txt'), (code, lines))

    # vrim_low defines CDV_LowThing (and only declares CDV_Declared); vrim_top writes its name.
    CLASS_FILES = dict(BASE_FILES, **{
        'src/low/LowThing.h': '#pragma once\nclass CDV_Declared;\nclass CDV_LowThing : public CDV_Base\n{\n};\n',
        'src/low/LowThing.cpp': 'const char* kOwn = "CDV_LowThing";\n',
        'src/top/Names.cpp': ('// "CDV_LowThing" in a comment\n'
                              'const char* kDeclared = "CDV_Declared";  // "CDV_LowThing"\n'
                              'const char* kName = "CDV_LowThing";\n'),
    })
    WRITTEN = ('src/top/Names.cpp:3: writes "CDV_LowThing", a class of vrim_low, as a string: reach '
               'it through a constant or a factory of vrim_low, or review vrim_top -> vrim_low in '
               'strings.txt')

    def test_class_names_written_as_strings_are_reported_until_reviewed(self):
        summary = '4 libraries, 1 programs, 12 files checked: %s'
        reviewed = 'vrim_top -> vrim_low: the top makes the low thing by name\n'
        for name, files, strings, code, lines in [
            ('a class of another library written as a string fails', self.CLASS_FILES, '', 1,
             [self.WRITTEN, summary % '1 layering faults']),
            ('a reviewed edge passes', self.CLASS_FILES, reviewed, 0,
             [summary % 'no layering faults']),
            ('a reviewed edge the tree does not have fails',
             dict(self.CLASS_FILES, **{'src/top/Names.cpp': 'const char* kName = "LowThing";\n'}),
             reviewed, 1,
             ['strings.txt:1: vrim_top writes no class name of vrim_low as a string',
              summary % '1 layering faults']),
            ('a line without a reason fails', self.CLASS_FILES, 'vrim_top -> vrim_low\n', 1,
             ['strings.txt:1: not "library -> library of the classes: reason"', self.WRITTEN,
              summary % '2 layering faults']),
        ]:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(files, **{'strings.txt': strings}), BASE_TARGETS)
                self.assertEqual(run_check(root, '--class-strings', 'strings.txt'), (code, lines))

    WINDOW_FILES = dict(BASE_FILES, **{
        'src/low/LowWindow.h': ('#pragma once\n'
                                'inline constexpr const char* kLowWindow = "CDVNS_LowWindowController";\n'
                                'inline constexpr const char* kLowPeer = "CDVNS_LowWindowController_Impl";\n'),
        'src/top/TopWindow.cpp': ('#include "low/Low.h"\n'
                                  '// "CDVNS_LowWindowController" in a comment is no copy\n'
                                  'const char* kPeer = "CDVNS_LowWindowController_Impl";\n'),
    })
    COPY = ('const char* kCopy = "CDVNS_LowWindowController";  // shown in the low window\'s layout\n')

    def test_a_window_name_written_in_two_libraries_fails_at_each_place(self):
        summary = '4 libraries, 1 programs, 11 files checked: %s'
        for name, files, code, lines in [
            ('a window name written by its owner alone passes (comments and peer classes aside)',
             self.WINDOW_FILES, 0, [summary % 'no layering faults']),
            ('a second copy in another library fails, named at both places',
             dict(self.WINDOW_FILES, **{'src/top/TopWindow.cpp': self.WINDOW_FILES['src/top/TopWindow.cpp']
                                        + self.COPY}), 1,
             ['src/low/LowWindow.h:2: writes "CDVNS_LowWindowController", which vrim_top write too: '
              'declare the name once, in the library that owns the window, and reach it through its '
              'constant',
              'src/top/TopWindow.cpp:4: writes "CDVNS_LowWindowController", which vrim_low write too: '
              'declare the name once, in the library that owns the window, and reach it through its '
              'constant',
              summary % '2 layering faults']),
            ('a second copy inside the same library passes',
             dict(self.WINDOW_FILES, **{'src/low/Low.cpp': BASE_FILES['src/low/Low.cpp'] + self.COPY}), 0,
             [summary % 'no layering faults']),
        ]:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, files, BASE_TARGETS)
                self.assertEqual(run_check(root, '--window-names'), (code, lines))

    def test_a_build_without_records_fails_and_says_so(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, BASE_FILES, {})
            os.rmdir(os.path.join(root, 'build', 'layering'))
            self.assertEqual(run_check(root),
                             (1, ['%s has no layering records: configure it with CMake first'
                                  % os.path.join(root, 'build', 'layering')]))


if __name__ == '__main__':
    unittest.main()
