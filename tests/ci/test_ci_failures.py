#!/usr/bin/env python3
"""CI's summary of what failed (.ci/failures) over throw-away logs: a build's output in the folder
that .ci/run keeps it in, and a CTest log with a failed GoogleTest check."""

import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SCRIPT = os.path.join(ROOT, '.ci', 'failures')

CLEAN_BUILD = ('[1/2] Building CXX object src/a/CMakeFiles/vrim_a.dir/CDV_A.cpp.o\n'
               '[2/2] Linking CXX executable bin/test_a\n')
BROKEN_BUILD = ('[1/2] Building CXX object src/a/CMakeFiles/vrim_a.dir/CDV_A.cpp.o\n'
                'FAILED: src/a/CMakeFiles/vrim_a.dir/CDV_A.cpp.o\n'
                '/src/a/CDV_A.cpp:12:3: error: expected \';\' before \'}\' token\n'
                'ninja: build stopped: subcommand failed.\n')
# A test's part of CTest's LastTest.log, as CTest writes it.
FAILED_TEST_LOG = ('10307/10447 Testing: Families/Motion.HowFar/Hpgl\n'
                   '10307/10447 Test: Families/Motion.HowFar/Hpgl\n'
                   'Command: "/b/bin/test_app" "--gtest_filter=Families/Motion.HowFar/Hpgl"\n'
                   'Output:\n'
                   '----------------------------------------------------------\n'
                   '[ RUN      ] Families/Motion.HowFar/Hpgl\n'
                   '/src/tests/app/MotionTest.cpp:1667: Failure\n'
                   'Expected: (question.find(distance)) != (std::string::npos), actual: 1 vs 1\n'
                   '[  FAILED  ] Families/Motion.HowFar/Hpgl (494 ms)\n'
                   '<end of output>\n')


class CiFailures(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.builds = os.path.join(self.tree, 'logs')
        os.makedirs(self.builds)
        self.test_log = os.path.join(self.tree, 'build', 'Testing', 'Temporary', 'LastTest.log')
        os.makedirs(os.path.dirname(self.test_log))

    def tearDown(self):
        shutil.rmtree(self.tree)

    def summary(self, build_output, test_log=None):
        with open(os.path.join(self.builds, 'build.txt'), 'w') as f:
            f.write(build_output)
        logs = []
        if test_log is not None:
            with open(self.test_log, 'w') as f:
                f.write(test_log)
            logs.append(self.test_log)
        # As .ci/run calls it, from a shell that stops at the first command that fails.
        done = subprocess.run(['bash', '-euo', 'pipefail', '-c', '"$0" "$@"', SCRIPT, '--builds', self.builds] + logs,
                              capture_output=True, text=True, cwd=self.tree)
        return done.returncode, done.stdout.splitlines()

    def test_a_failed_test_after_a_clean_build_is_named(self):
        code, lines = self.summary(CLEAN_BUILD, FAILED_TEST_LOG)
        self.assertEqual(code, 0)
        self.assertEqual(lines, ['build: Families/Motion.HowFar/Hpgl: MotionTest.cpp:1667: Failure | Expected: '
                                 '(question.find(distance)) != (std::string::npos), actual: 1 vs 1'])

    def test_a_build_that_stopped_names_its_step_and_the_compiler_s_reason(self):
        code, lines = self.summary(BROKEN_BUILD)
        self.assertEqual(code, 0)
        self.assertEqual(lines, ['build: FAILED: src/a/CMakeFiles/vrim_a.dir/CDV_A.cpp.o',
                                 'build: /src/a/CDV_A.cpp:12:3: error: expected \';\' before \'}\' token'])

    def test_a_test_that_crashed_or_ran_out_of_time_is_named(self):
        # CTest's end of a run: no GoogleTest failure in the log for either.
        run = ('11456/11457 Test #10804: Families/EveryFamily.Cuts/Singer ...***Exception: SegFault  1.20 sec\n'
               '99% tests passed, 2 tests failed out of 11457\n'
               '\n'
               'The following tests FAILED:\n'
               '\t10804 - Families/EveryFamily.Cuts/Singer (SEGFAULT)\n'
               '\t11457 - whole.test_app (Timeout)\n'
               'Errors while running CTest\n')
        code, lines = self.summary(CLEAN_BUILD + run, '1/1 Test: A.B\n[       OK ] A.B (1 ms)\n')
        self.assertEqual(code, 0)
        self.assertEqual(lines, ['build: 10804 - Families/EveryFamily.Cuts/Singer (SEGFAULT)',
                                 'build: 11457 - whole.test_app (Timeout)'])

    def test_a_check_that_failed_without_a_googletest_failure_shows_the_end_of_its_output(self):
        check = ('18/11782 Testing: home.check\n'
                 '18/11782 Test: home.check\n'
                 'Command: "/usr/bin/python3" "/src/scripts/check_test_homes.py" "--build" "/b"\n'
                 'Output:\n'
                 '----------------------------------------------------------\n'
                 'home.check: 11763 tests of the build\'s programs each have a home inside /b\n'
                 '\n'
                 'home.check: test_foundation ended and left no folder behind\n'
                 'home.check: fuzz_project_file ended and left no folder behind\n'
                 'home.check: fuzz_svg_import ended and left no folder behind\n'
                 'home.check: bench_projectfile left in its home\'s temporary folder: ru/7f3a\n'
                 '<end of output>\n'
                 'Test time =   6.61 sec\n'
                 '----------------------------------------------------------\n'
                 'Test Failed.\n'
                 '"home.check" end time: Jan 03 23:02 UTC\n')
        # A failed GoogleTest check of the same log is named by its place alone, as before.
        failed = FAILED_TEST_LOG + 'Test time =   0.50 sec\n' + '-' * 58 + '\nTest Failed.\n'
        code, lines = self.summary(CLEAN_BUILD, check + failed)
        self.assertEqual(code, 0)
        self.assertEqual(lines, ['build: home.check: failed, its output ending: '
                                 'home.check: test_foundation ended and left no folder behind | '
                                 'home.check: fuzz_project_file ended and left no folder behind | '
                                 'home.check: fuzz_svg_import ended and left no folder behind | '
                                 'home.check: bench_projectfile left in its home\'s temporary folder: ru/7f3a',
                                 'build: Families/Motion.HowFar/Hpgl: MotionTest.cpp:1667: Failure | Expected: '
                                 '(question.find(distance)) != (std::string::npos), actual: 1 vs 1'])

    def test_nothing_failed_prints_nothing(self):
        code, lines = self.summary(CLEAN_BUILD, '1/1 Test: A.B\n[       OK ] A.B (1 ms)\n')
        self.assertEqual((code, lines), (0, []))


if __name__ == '__main__':
    unittest.main()
