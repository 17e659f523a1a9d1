/*
 * Checks the raw command line for unknown options and answers help and version requests, without
 * needing an application object. FindUnknownOption and AsksForUsageOrVersion scan the arguments by
 * hand and stop at "--", after which everything is a file name. The answers and the usage text
 * come from a QCommandLineParser built afresh for each call. Nothing here ends the program: the
 * answer functions print and return a status code.
 */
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
  QCommandLineOption import{"import",
                            "Places the next file, a project, on the open project's page instead of "
                            "opening it as a project of its own (other files are imported either way)."};

  SDV_CommandLineOptions()
  {
    parser.setApplicationDescription(
        "Vrim lays out designs on a cutting mat and sends them to craft and sign cutting plotters.\n"
        "A project named on the command line opens as a project; any other file the program reads\n"
        "(the formats of File > Import) is imported onto the page of the open project, or of a new\n"
        "one. When the program already runs, the files are handed to it.");
    // The parser copies each option, while Options() hands out pointers into this object, which
    // are valid only as long as it lives.
    for (QCommandLineOption* option : Options())
      parser.addOption(*option);
    parser.addPositionalArgument("files", "Projects to open and designs to import.", "[[--import] file...]");
  }

  // The program's own options, in the order the usage lists them.
  std::vector<QCommandLineOption*> Options() { return {&help, &version, &import}; }

  bool Parse(const std::vector<std::string>& arguments)
  {
    // The parser skips the first entry as the program's name, so one is put in front of the
    // arguments.
    QStringList list{"vrim"};
    for (const std::string& argument : arguments)
      list << QString::fromStdString(argument);
    // parse() only reports failure; process() would print the error and end the program itself.
    return parser.parse(list);
  }
};

std::string UsageText(QCommandLineParser& parser)
{
  // The parser names the program by the application's first argument; there is no application
  // object yet, so the name is put in its place.
  QString text = parser.helpText();
  // The parser writes this text when no application object exists; if there is one, nothing
  // matches and the help stays as it is.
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

// Returns the first unknown option as it was typed, or an empty string when there is none. For
// "-platform", "offscreen", "--foo=1" it skips the first two as option and value and returns
// "--foo=1".
std::string FindUnknownOption(const std::vector<std::string>& arguments)
{
  for (size_t i = 0; i < arguments.size(); ++i)
  {
    const std::string& argument = arguments[i];
    if (argument == "--")
      break;
    // An empty argument, a lone "-" and anything without a leading dash count as files. The length
    // test also guarantees that argument[1] exists below.
    if (argument.size() < 2 || argument[0] != '-')
      continue;
    // The program's own options take no value.
    if (argument == "--help" || argument == "--version" || argument == "--import" || argument == "-h" ||
        argument == "-v")
      continue;
    const size_t dashes = argument[1] == '-' ? 2 : 1;
    // For "--style=fusion" dashes is 2 and "=" stands at 7, so 5 characters are taken: "style".
    // Without "=" find gives npos, and the huge count simply takes the rest.
    const std::string name = argument.substr(dashes, argument.find('=') - dashes);
    // The rfind at position 0 is a prefix test, so this name also matches with more text after it.
    if (IsOneOf(name, std::begin(kToolkitFlagOptions), std::end(kToolkitFlagOptions)) ||
        name.rfind("qmljsdebugger", 0) == 0)
      continue;
    if (IsOneOf(name, std::begin(kToolkitValueOptions), std::end(kToolkitValueOptions)))
    {
      // With "-title -x" the value is the next argument and must not be judged as an option;
      // "-title=x" carries its own. If the value is missing, the index passes the end and the loop
      // stops.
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
  // Differs from the 1 that AnswerUsageOrVersion returns, so a caller can tell the two failures
  // apart.
  return 2;
}

bool AsksForUsageOrVersion(const std::vector<std::string>& arguments)
{
  for (const std::string& argument : arguments)
  {
    // After "--" even "-h" is a file name, so it asks for nothing.
    if (argument == "--")
      return false;
    if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version")
      return true;
  }
  return false;
}

std::vector<std::vector<std::string>> CommandLineOptionNames()
{
  SDV_CommandLineOptions options;
  std::vector<std::vector<std::string>> names;
  for (const QCommandLineOption* option : options.Options())
  {
    names.emplace_back();
    // One-letter names get one dash and longer ones two, so the help option yields "-h" and
    // "--help" in one inner list.
    for (const QString& name : option->names())
      names.back().push_back((name.size() == 1 ? "-" : "--") + name.toStdString());
  }
  return names;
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
  // Help wins when both options are given. When the parser finds neither, its error and the usage
  // go to stderr and the result is 1.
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
