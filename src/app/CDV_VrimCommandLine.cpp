#include "app/internal/CDV_VrimCommandLine.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>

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

// The toolkit's own options, which the application object takes from the command line (with one
// dash or two): those that take the next argument as their value, and those that stand alone.
const char* const kToolkitValueOptions[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "geometry",
                                            "qwindowicon",
                                            "icon",
                                            "qwindowtitle",
                                            "title",
                                            "session",
                                            "style",
                                            "stylesheet",
                                            "display",
                                            "name",
                                            "visual",
                                            "ncols",
                                            "qwindowscreen"};
const char* const kToolkitFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "cmap"};

bool IsOneOf(const std::string& name, const char* const* begin, const char* const* end)
{
  return std::find_if(begin, end, [&name](const char* known) { return name == known; }) != end;
}

}  // namespace

std::string FindUnknownOption(const std::vector<std::string>& arguments)
{
  for (size_t i = 0; i < arguments.size(); ++i)
  {
    const std::string& argument = arguments[i];
    if (argument == "--")
      break;
    if (argument.size() < 2 || argument[0] != '-')
      continue;
    // The program's own options take no value.
    if (argument == "--help" || argument == "--version" || argument == "--import" || argument == "-h" ||
        argument == "-v")
      continue;
    const size_t dashes = argument[1] == '-' ? 2 : 1;
    const std::string name = argument.substr(dashes, argument.find('=') - dashes);
    if (IsOneOf(name, std::begin(kToolkitFlagOptions), std::end(kToolkitFlagOptions)) ||
        name.rfind("qmljsdebugger", 0) == 0)
      continue;
    if (IsOneOf(name, std::begin(kToolkitValueOptions), std::end(kToolkitValueOptions)))
    {
      if (argument.find('=') == std::string::npos)
        ++i;  // its value
      continue;
    }
    return argument;
  }
  return std::string();
}

int AnswerUnknownOption(const std::string& option)
{
  std::fprintf(stderr, "vrim: unknown option \"%s\".\n\n%s", option.c_str(), CommandLineUsage().c_str());
  return 2;
}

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
