// The program's command line as a user types it, run as the real program: the usage and the
// version print without a display, and an option the program does not know is named with the
// usage and ends the program with status 2, with a display or without one. The usage and the
// manual page name the parser's options, and say what the files named do.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/internal/CDV_VrimCommandLine.h"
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

namespace {

// The options the manual page's OPTIONS section describes, as typed ("--import", "-h"), and the
// text of its synopsis.
struct SDV_ManualPage
{
  std::set<std::string> options;
  std::string synopsis;
  std::string importText;  // what it says of --import
};

std::string Typed(std::string roff)
{
  for (size_t at = roff.find("\\-"); at != std::string::npos; at = roff.find("\\-"))
    roff.replace(at, 2, "-");
  return roff;
}

SDV_ManualPage ReadManualPage()
{
  std::ifstream file(std::string(VRIM_DOCS_DIR) + "/../dist/vrim.1");
  SDV_ManualPage page;
  std::string line, section, tag;
  bool tagLine = false;
  while (std::getline(file, line))
  {
    if (line.rfind(".SH ", 0) == 0)
    {
      section = line.substr(4);
      continue;
    }
    if (section == "SYNOPSIS")
      page.synopsis += Typed(line) + "\n";
    if (section != "OPTIONS")
      continue;
    if (line == ".TP")
    {
      tagLine = true;
      continue;
    }
    if (tagLine)
    {
      tagLine = false;
      std::istringstream words(Typed(line));
      tag.clear();
      for (std::string word; words >> word;)
      {
        const size_t start = word.find_first_of('-');
        if (start == std::string::npos)
          continue;
        std::string name = word.substr(start);
        while (!name.empty() && (name.back() == '"' || name.back() == ','))
          name.pop_back();
        page.options.insert(name);
        tag = name;
      }
      continue;
    }
    if (tag == "--import")
      page.importText += line + " ";
  }
  return page;
}

}  // namespace

TEST(CommandLine, TheUsageAndTheManualPageNameTheParsersOptionsAndSayWhatTheFilesDo)
{
  const std::vector<std::vector<std::string>> parsed = CommandLineOptionNames();
  ASSERT_EQ(parsed.size(), 3u);
  std::set<std::string> names;
  for (const auto& option : parsed)
    names.insert(option.begin(), option.end());
  EXPECT_EQ(names, (std::set<std::string>{"-h", "--help", "-v", "--version", "--import"}));

  // "vrim --help" as the program prints it: each option on its line, and what the files do.
  vrimtest::TempDir home;
  const SDV_Run run = RunProgram({"--help"}, false, home.Str());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Usage: vrim [options] [[--import] file...]\n"
            "Vrim lays out designs on a cutting mat and sends them to craft and sign cutting plotters.\n"
            "A project named on the command line opens as a project; any other file the program reads\n"
            "(the formats of File > Import) is imported onto the page of the open project, or of a new\n"
            "one. When the program already runs, the files are handed to it.\n"
            "\n"
            "Options:\n"
            "  -h, --help     Shows this help and exits.\n"
            "  -v, --version  Shows the program's version and exits.\n"
            "  --import       Places the next file, a project, on the open project's page\n"
            "                 instead of opening it as a project of its own (other files are\n"
            "                 imported either way).\n"
            "\n"
            "Arguments:\n"
            "  files          Projects to open and designs to import.\n");
  for (const auto& option : parsed)
  {
    std::string listed = "  ";
    for (size_t i = 0; i < option.size(); ++i)
      listed += (i ? ", " : "") + option[i];
    EXPECT_NE(run.out.find("\n" + listed + " "), std::string::npos) << listed;
  }

  // The manual page describes exactly the parser's options, each in its synopsis, and says of
  // --import what the program does: only a project's opening changes.
  const SDV_ManualPage page = ReadManualPage();
  EXPECT_EQ(page.options, names);
  for (const std::string& name : names)
  {
    if (name.rfind("--", 0) == 0)
    {
      EXPECT_NE(page.synopsis.find(name), std::string::npos) << name;
    }
  }
  EXPECT_NE(page.importText.find("when it is a project"), std::string::npos) << page.importText;
  EXPECT_NE(page.importText.find("with or without it"), std::string::npos) << page.importText;
}

}  // namespace command_line_test
