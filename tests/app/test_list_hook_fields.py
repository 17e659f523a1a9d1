#!/usr/bin/env python3
"""The hook list's setter seams over small made-up source trees: each case adds files to a tree
and says which seams the list holds and whether the start-up calls each."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                      'list_hook_fields.py')

# A library that declares two seams, a set-up function that calls one of them, and a shell that
# calls the set-up function.
BASE_FILES = {
    'low/Low.h': '#pragma once\n#include <functional>\n'
                 'using Maker = std::function<int()>;\n'
                 'void SetMakerFactory(Maker maker);\n'
                 'void SetDrawHook(Maker hook);\n'
                 'bool InstallLow();\n',
    'low/Low.cpp': '#include "low/Low.h"\n'
                   'void SetMakerFactory(Maker) {}\n'
                   'void SetDrawHook(Maker) {}\n'
                   'bool InstallLow()\n{\n  SetMakerFactory([] { return 1; });\n  return true;\n}\n',
    'app/Main.cpp': '#include "low/Low.h"\nint main()\n{\n  InstallLow();\n  return 0;\n}\n',
}

CASES = [
    # (name, added or replaced files, expected {seam: called})
    ('a seam the shell reaches through a set-up function is called; one nothing calls is not', {},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': False}),
    ('a seam the shell calls itself is called',
     {'app/Main.cpp': '#include "low/Low.h"\nint main()\n{\n  InstallLow();\n  SetDrawHook({});\n}\n'},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': True}),
    ('a call in a comment or a text of the shell does not count',
     {'app/Main.cpp': '#include "low/Low.h"\nint main()\n{\n  InstallLow();\n  // SetDrawHook(x);\n'
                      '  const char* t = "SetDrawHook(x)";\n}\n'},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': False}),
    ('a seam called only by a library function nothing calls is not called',
     {'low/Other.cpp': '#include "low/Low.h"\nvoid NobodyCallsThis()\n{\n  SetDrawHook({});\n}\n'},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': False}),
    ('a seam called only by a shell function nothing calls is not called',
     {'app/Glue.cpp': '#include "low/Low.h"\nvoid UnusedGlue()\n{\n  SetDrawHook({});\n}\n'},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': False}),
    ('a seam reached through a function handed on as a pointer, or a file-scope initialiser, is called',
     {'app/Glue.cpp': '#include "low/Low.h"\nvoid DrawGlue()\n{\n  SetDrawHook({});\n}\n'
                      'void Later(void (*f)());\nvoid Wire()\n{\n  Later(&DrawGlue);\n}\n'
                      'static const bool s_wired = Wire2();\n',
      'app/Main.cpp': '#include "low/Low.h"\nvoid Wire();\nint main()\n{\n  Wire();\n}\n',
      'low/Other.cpp': 'bool Wire2()\n{\n  InstallLow();\n  return true;\n}\n'},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': True}),
    ('a seam three calls below the shell is called',
     {'low/Other.cpp': '#include "low/Low.h"\nvoid Deepest()\n{\n  SetDrawHook({});\n}\n'
                       'void Middle() { Deepest(); }\nvoid Top() { Middle(); }\n',
      'app/Main.cpp': 'void Top();\nint main()\n{\n  Top();\n}\n'},
     {'InstallLow': False, 'SetMakerFactory': False, 'SetDrawHook': True}),
    ('static and setter members are seams, an object\'s Install operation and the shell\'s own are not',
     {'low/Box.h': '#pragma once\n#include <functional>\nclass CDV_Box\n{\npublic:\n'
                   '  static void SetBoxFactory(std::function<int()> f);\n'
                   '  void SetWaitFactory(std::function<int()> f);\n'
                   '  void InstallCustomDraw();\n};\n',
      'app/Shell.h': '#pragma once\nvoid InstallShellWindows();\n'},
     {'InstallLow': True, 'SetMakerFactory': True, 'SetDrawHook': False, 'SetBoxFactory': False,
      'SetWaitFactory': False}),
]


def seams_of(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, 'src', name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as handle:
                handle.write(text)
        output = os.path.join(root, 'List.cpp')
        subprocess.run([sys.executable, SCRIPT, '--source', os.path.join(root, 'src'), '--output', output],
                       check=True)
        with open(output, encoding='utf-8') as handle:
            text = handle.read()
    listed = text[text.index('ListSetterSeams()'):]
    return {name: called == 'true' for name, called in re.findall(r'\{"(\w+)", (true|false)\}', listed)}


class SetterSeams(unittest.TestCase):
    def test_cases(self):
        for name, changed, expected in CASES:
            with self.subTest(name):
                files = dict(BASE_FILES)
                files.update(changed)
                self.assertEqual(seams_of(files), expected)


if __name__ == '__main__':
    unittest.main()
