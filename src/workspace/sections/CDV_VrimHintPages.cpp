/*
 * Turns a topic number and a language code into a hint page name and finds that page on disk.
 * BuildHintMaps prepares the names for one language, FindHintTopicFile tries the localised name
 * before the plain one, and FindHintFile tests each name against the folder, which GetHintsFolder
 * can supply. No state is kept between calls, so the maps must be rebuilt when the language
 * changes.
 */
#include "workspace/sections/CDV_VrimHintPages.h"

#include <cctype>

#include "foundation/CDV_Path.h"

namespace {

// The position is the topic number: "import" must stay at position 10 to match kVrimHintImport. A
// missing entry would leave a null pointer at the end, from which BuildHintMaps cannot make a
// string.
constexpr const char* kHintStems[kVrimHintTopicCount] = {
    "index",       "select_objects", "edit_shapes",   "drawing",    "add_text",      "zoom_in",
    "zoom_out",    "hand_tool",      "transform_objects", "weld",   "import",        "trace_image",
    "toolbar",     "tools_panel",    "tool_settings", "prop_bar",   "prop_panel",    "mat",
    "page_bar",    "project_bar",    "status_bar",    "menubar"};

bool IsLetters(const std::string& text, size_t from, size_t count)
{
  for (size_t i = from; i < from + count; ++i)
    if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i])))
      return false;
  return true;
}

// A page name stays a plain file name of the folder.
bool IsPlainFileName(const std::string& name)
{
  // The zero byte is refused because the name is later passed on as a C string, which would end
  // there.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

const char* HintPageStem(int64_t topic)
{
  if (topic < 0 || topic >= kVrimHintTopicCount)
    return nullptr;
  return kHintStems[topic];
}

std::string HintLanguageSuffix(const std::string& languageCode)
{
  std::string code;
  for (char c : languageCode)
    code += static_cast<char>(c == '-' ? '_' : std::toupper(static_cast<unsigned char>(c)));
  // "pt-br" has become "PT_BR" here, so letters is 2 and the full size of 5 equals letters + 3.
  // "zh-hans" has size 7 and yields no suffix.
  const size_t letters = code.find('_') == std::string::npos ? code.size() : code.find('_');
  if (letters < 2 || letters > 3 || !IsLetters(code, 0, letters))
    return std::string();
  if (letters != code.size() && (code.size() != letters + 3 || !IsLetters(code, letters + 1, 2)))
    return std::string();
  // Only the bare code is dropped; "en-gb" keeps its suffix "EN_GB".
  return code == "EN" ? std::string() : code;
}

std::string MakeLocalizedHintName(const char* stem, const std::string& languageCode)
{
  std::string name = stem != nullptr ? stem : "";
  const std::string suffix = HintLanguageSuffix(languageCode);
  if (!suffix.empty())
    name += "_" + suffix;
  return name + ".html";
}

void BuildHintMaps(const std::string& languageCode, std::map<int64_t, std::string>& localized,
                   std::map<int64_t, std::string>& plain)
{
  localized.clear();
  plain.clear();
  for (int64_t topic = 0; topic < kVrimHintTopicCount; ++topic) {
    localized[topic] = MakeLocalizedHintName(kHintStems[topic], languageCode);
    plain[topic] = std::string(kHintStems[topic]) + ".html";
  }
}

bool FindHintFile(const CDV_Path& folder, const std::string& name, const char* anchor, CDV_Path& file,
                  std::string& fragment)
{
  std::string fileName = name;
  std::string passed;
  // The variant goes before the last dot, so "drawing_DE.html" with "_pen" becomes
  // "drawing_DE_pen.html".
  if (anchor != nullptr && anchor[0] == '_') {
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    fileName = stem + anchor + extension;
  } else if (anchor != nullptr) {
    passed = anchor;
  }
  // Tested after the anchor is joined in, because the anchor can bring a slash too.
  if (!IsPlainFileName(fileName))
    return false;
  CDV_Path candidate;
  if (!candidate.SetChildPath(fileName.c_str(), folder) || !candidate.FileExists())
    return false;
  // The outputs are written only after every test has passed, so a failed localised try leaves
  // them untouched for the English one.
  file = candidate;
  fragment = passed;
  return true;
}

bool FindHintTopicFile(const CDV_Path& folder, const std::map<int64_t, std::string>& localized,
                       const std::map<int64_t, std::string>& plain, int64_t topic, const char* anchor,
                       CDV_Path& file, std::string& fragment)
{
  const auto local = localized.find(topic);
  if (local == localized.end())
    return false;
  if (FindHintFile(folder, local->second, anchor, file, fragment))
    return true;
  const auto english = plain.find(topic);
  return english != plain.end() && FindHintFile(folder, english->second, anchor, file, fragment);
}

bool GetHintsFolder(CDV_Path& folder)
{
  CDV_Path resource;
  const bool found = resource.SetToBundleResource("Hints");
  CDV_Path child;
  child.SetChildPath("Hints", resource);
  // The folder is set even on failure; only the return value tells whether it can be used.
  folder = child;
  return found && folder.FolderExists();
}
