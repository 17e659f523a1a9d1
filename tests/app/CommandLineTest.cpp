// The program's command line as a user types it, run as the real program: the usage and the
// version print without a display, and an option the program does not know is named with the
// usage and ends the program with status 2, with a display or without one.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>

#include <string>

#include "foundation/CDV_Build.h"
#include "support/TestSupport.h"

namespace command_line_test {

namespace {

struct SDV_Run
{
  int status = -1;
  std::string out;
  std::string err;
};

// The program run with the arguments, without a display (no X, no Wayland, no platform named)
// or on the offscreen platform.
SDV_Run RunProgram(const QStringList& arguments, bool display, const std::string& home)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (display)
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", QString::fromStdString(home));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/config"));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(home));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QCoreApplication::applicationDirPath() + "/vrim", arguments);
  SDV_Run run;
  // A program that waited for a window would be stopped here, and the status tells so.
  if (!program.waitForFinished(60000))
  {
    program.kill();
    program.waitForFinished(5000);
    return run;
  }
  run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
  run.out = program.readAllStandardOutput().toStdString();
  run.err = program.readAllStandardError().toStdString();
  return run;
}

}  // namespace

TEST(CommandLine, UnknownOptionsAreNamedWithTheUsageAndEndWithStatusTwo)
{
  vrimtest::TempDir home;
  const std::string version = std::string("vrim ") + GetVrimVersionString() + "\n";
  const struct
  {
    QStringList arguments;
    int status;
    std::string out;  // exactly, when `err` is empty
    std::string err;  // how standard error begins
  } cases[] = {
      {{"--bogus"}, 2, "", "vrim: unknown option \"--bogus\".\n\nUsage: vrim [options] [[--import] file...]"},
      {{"-x", "poster.jurn6"}, 2, "", "vrim: unknown option \"-x\".\n\nUsage: vrim"},
      {{"--import=yes"}, 2, "", "vrim: unknown option \"--import=yes\".\n\nUsage: vrim"},
      {{"-style", "fusion", "--bogus"}, 2, "", "vrim: unknown option \"--bogus\".\n\nUsage: vrim"},
      {{"--version"}, 0, version, ""},
      {{"-platform", "offscreen", "-v"}, 0, version, ""},
  };
  for (const bool display : {false, true})
  {
    for (const auto& c : cases)
    {
      SCOPED_TRACE(c.arguments.join(' ').toStdString() + (display ? " (offscreen)" : " (no display)"));
      const SDV_Run run = RunProgram(c.arguments, display, home.Str());
      EXPECT_EQ(run.status, c.status);
      if (c.err.empty())
      {
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        continue;
      }
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << run.err;
      EXPECT_NE(run.err.find("--import"), std::string::npos);
    }
  }
}

}  // namespace command_line_test
