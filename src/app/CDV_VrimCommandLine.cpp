#include "app/internal/CDV_VrimCommandLine.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QStringList>

#include <cstdio>

#include "foundation/CDV_Build.h"

namespace {

struct SDV_CommandLineOptions
{
  QCommandLineParser parser;
  QCommandLineOption help{{"h", "help"}, "Shows this help and exits."};
  QCommandLineOption version{{"v", "version"}, "Shows the program's version and exits."};
  QCommandLineOption import{"import", "Places the next file on the open project's page instead of opening it."};

  SDV_CommandLineOptions()
  {
    parser.setApplicationDescription(
        "Vrim lays out designs on a cutting mat and sends them to craft and sign cutting plotters.\n"
        "Files named on the command line open as projects (or, after --import, are imported); when\n"
        "the program already runs, they are handed to it.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(import);
    parser.addPositionalArgument("files", "Projects to open, or designs to import after --import.",
                                 "[[--import] file...]");
  }

  bool Parse(const std::vector<std::string>& arguments)
  {
    QStringList list{"vrim"};
    for (const std::string& argument : arguments)
      list << QString::fromStdString(argument);
    return parser.parse(list);
  }
};

std::string UsageText(QCommandLineParser& parser)
{
  // The parser names the program by the application's first argument; there is no application
  // object yet, so the name is put in its place.
  QString text = parser.helpText();
  const QString placeholder = "<executable_name>";
  text.replace(placeholder, "vrim");
  return text.toStdString();
}

}  // namespace

bool AsksForUsageOrVersion(const std::vector<std::string>& arguments)
{
  for (const std::string& argument : arguments)
  {
    if (argument == "--")
      return false;
    if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version")
      return true;
  }
  return false;
}

std::string CommandLineUsage()
{
  SDV_CommandLineOptions options;
  return UsageText(options.parser);
}

std::string CommandLineVersion()
{
  return std::string("vrim ") + GetVrimVersionString() + "\n";
}

int AnswerUsageOrVersion(const std::vector<std::string>& arguments)
{
  SDV_CommandLineOptions options;
  // Options of the toolkit's own (-platform, -style, ...) are no error beside these two.
  options.Parse(arguments);
  const bool help = options.parser.isSet(options.help);
  if (!help && !options.parser.isSet(options.version))
  {
    std::fprintf(stderr, "vrim: %s\n\n%s", options.parser.errorText().toUtf8().constData(),
                 UsageText(options.parser).c_str());
    return 1;
  }
  const std::string text = help ? UsageText(options.parser) : CommandLineVersion();
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
  return 0;
}
