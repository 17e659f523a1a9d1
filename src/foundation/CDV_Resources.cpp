/*
 * Finds the folder that holds the program's resources and serves what lies in it: interface files,
 * localised strings and raw files. One mutex-guarded state keeps the chosen folder, the override
 * folder, the interface file extension, the language and the parsed strings tables. A string
 * lookup settles the folder, reads the tables again when folder or language differ from those they
 * were read for, then tries the language's table before the base one. The mutex is not recursive:
 * helpers ending in `Locked` expect it held, while functions that take it themselves must be
 * called without it.
 */
#include "foundation/CDV_Resources.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <unordered_map>

#ifndef VRIM_INSTALLED_RESOURCES
// The build may define this to suit its install layout; the default leads from a `bin` folder to
// `share/vrim` next to it.
#define VRIM_INSTALLED_RESOURCES "../share/vrim"
#endif

const char* const kDV_InstalledResourcesFolder = VRIM_INSTALLED_RESOURCES;

namespace {

namespace fs = std::filesystem;

using StringsTable = std::unordered_map<std::string, std::string>;

// Everything this file keeps between calls, behind one mutex.
struct ResourceState
{
  std::mutex mutex;

  std::string explicitFolder;  // set by SetResourceFolderPath; empty: the default rule
  std::string overrideFolder;  // the override module's folder; empty: none installed
  std::string nibExtension = "ui";
  std::string language = kDV_DefaultLanguage;

  // The strings tables and what they were read for.
  bool tablesLoaded = false;
  // Comparing these two with the current folder and language is how a change is noticed, even one
  // made through the environment variable, which no setter reports.
  std::string tablesFolder;
  std::string tablesLanguage;
  StringsTable languageTable;
  StringsTable baseTable;
};

ResourceState& State()
{
  // Built on the first call, and only once even when several threads arrive together, so code that
  // runs during static initialisation can use it too.
  static ResourceState state;
  return state;
}

std::string StripTrailingSlashes(std::string path)
{
  // The size test spares the root: "/opt/res//" becomes "/opt/res", but "/" stays "/" instead of
  // turning into the empty text that means no folder.
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

bool IsDirectory(const std::string& path)
{
  // With an error code the test answers false where the other overload could throw, for example
  // below a folder that may not be entered.
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool IsRegularFile(const std::string& path)
{
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// The resources folder; the caller holds the state's mutex.
std::string ResourceFolderLocked(const ResourceState& state)
{
  // A folder set by the program beats the environment variable, which beats the folder found from
  // the executable. Neither of the first two is checked for existence. The variable is read at
  // each call, so a new value counts from the next lookup on.
  if (!state.explicitFolder.empty())
    return state.explicitFolder;
  const char* env = std::getenv(kDV_ResourcesEnvironmentVariable);
  if (env != nullptr && env[0] != 0)
    return StripTrailingSlashes(env);
  return GetResourceFolderBeside(GetExecutableFolderPath());
}


// ---------------------------------------------------------------------------------------------
// Strings file reader
// ---------------------------------------------------------------------------------------------

void AppendCodePoint(std::string& out, uint32_t cp)
{
  // Surrogate halves and values beyond the last code point have no UTF-8 form, so U+FFFD takes
  // their place and the output stays valid.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    cp = 0xFFFD;
  if (cp < 0x80)
  {
    out.push_back(static_cast<char>(cp));
  }
  else if (cp < 0x800)
  {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  else if (cp < 0x10000)
  {
    // Four bits, then six, then six: U+20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, the bytes E2
    // 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  else
  {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 text (after its byte-order mark) to UTF-8; lone surrogates become U+FFFD, an odd last
// byte is dropped.
std::string Utf16ToUtf8(const unsigned char* bytes, size_t length, bool bigEndian)
{
  std::string out;
  out.reserve(length);
  size_t count = length / 2;
  auto unitAt = [&](size_t i) -> uint32_t {
    return bigEndian ? (uint32_t(bytes[2 * i]) << 8) | bytes[2 * i + 1]
                     : (uint32_t(bytes[2 * i + 1]) << 8) | bytes[2 * i];
  };
  for (size_t i = 0; i < count; ++i)
  {
    uint32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count)
    {
      uint32_t next = unitAt(i + 1);
      if (next >= 0xDC00 && next <= 0xDFFF)
      {
        // Each half carries ten bits, counted from 0x10000. D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = U+1F600. The extra step of `i` passes the low half just used.
        AppendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendCodePoint(out, unit);  // lone surrogates become U+FFFD there
  }
  return out;
}

// Reads `key = value;` entries in one pass, straight from the characters. A step that fails sets
// `m_message` and answers false, and `Parse` hands that to `Fail`, which adds the line. The parser
// only refers to the text, so the text must outlive it. The position is not reset, so one object
// serves one `Parse`.
class StringsParser
{
public:
  explicit StringsParser(const std::string& text) : m_text(text) {}

  // Entries are appended, and those read before an error stay there, which `LoadTable` relies on.
  // An entry is added only after its semicolon, so the last one in the file needs its semicolon
  // too.
  bool Parse(std::vector<std::pair<std::string, std::string>>& entries, std::string* error)
  {
    for (;;)
    {
      if (!SkipSpaceAndComments())
        return Fail(error);
      // The text may end only here, between two entries; inside an entry the step that meets the
      // end fails.
      if (AtEnd())
        return true;
      std::string key;
      std::string value;
      if (!ReadToken(key, "a key"))
        return Fail(error);
      if (!SkipSpaceAndComments())
        return Fail(error);
      if (!Expect('='))
        return Fail(error);
      if (!SkipSpaceAndComments())
        return Fail(error);
      if (!ReadToken(value, "a value"))
        return Fail(error);
      if (!SkipSpaceAndComments())
        return Fail(error);
      if (!Expect(';'))
        return Fail(error);
      entries.emplace_back(std::move(key), std::move(value));
    }
  }

private:
  bool AtEnd() const { return m_pos >= m_text.size(); }
  char Peek(size_t ahead = 0) const
  {
    // Past the end this gives NUL, so tests of two characters need no bounds check. A NUL within
    // the text looks the same, which is why loops ask `AtEnd` for the end.
    return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
  }
  // Counts the newlines it passes, so the text has to be walked one character at a time for error
  // lines to be right. The caller makes sure that a character is left.
  void Advance()
  {
    if (m_text[m_pos] == '\n')
      ++m_line;
    ++m_pos;
  }

  bool Fail(std::string* error) const
  {
    if (error != nullptr)
    {
      std::ostringstream message;
      message << "line " << m_line << ": " << m_message;
      *error = message.str();
    }
    return false;
  }

  bool SkipSpaceAndComments()
  {
    while (!AtEnd())
    {
      char c = Peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
      {
        Advance();
      }
      else if (c == '/' && Peek(1) == '*')
      {
        int startLine = m_line;
        Advance();
        Advance();
        for (;;)
        {
          if (AtEnd())
          {
            // By now the scan has reached the end of the text; the line where the comment opened
            // is the useful one to report.
            m_line = startLine;
            m_message = "comment not closed";
            return false;
          }
          // The first closing mark ends the comment, so comments do not nest.
          if (Peek() == '*' && Peek(1) == '/')
          {
            Advance();
            Advance();
            break;
          }
          Advance();
        }
      }
      else if (c == '/' && Peek(1) == '/')
      {
        // The newline is left for the outer loop, which passes it as space.
        while (!AtEnd() && Peek() != '\n')
          Advance();
      }
      else
      {
        break;
      }
    }
    return true;
  }

  bool Expect(char c)
  {
    if (AtEnd() || Peek() != c)
    {
      m_message = std::string("expected '") + c + "'";
      return false;
    }
    Advance();
    return true;
  }

  // The characters of a word written without quotes. The slash is one of them, so `name//x` is a
  // single word and a comment after a bare word needs a space before it. At the start of a token
  // "//" is still a comment, because comments are skipped before the token is read.
  static bool IsWordChar(char c)
  {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
           c == '_' || c == '$' || c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
  }


  // Four hexadecimal digits after "\U"; -1 when they are not there.
  long ReadHex4()
  {
    long value = 0;
    for (int i = 0; i < 4; ++i)
    {
      int digit = HexDigitValue(Peek());
      if (digit < 0)
        return -1;
      // "00e9" runs through 0, 0, 14 and 14 * 16 + 9 = 233. Digits read before a wrong character
      // stay consumed, so a caller that wants to try again must put the position back itself.
      value = value * 16 + digit;
      Advance();
    }
    return value;
  }

  // Appends to `out`, which `Parse` passes empty. A bare word has at least one character and knows
  // no escapes; a quoted text may be empty and may run over several lines. `what` only serves the
  // error message.
  bool ReadToken(std::string& out, const char* what)
  {
    if (AtEnd())
    {
      m_message = std::string("expected ") + what + " at the end of the file";
      return false;
    }
    if (Peek() != '"')
    {
      if (!IsWordChar(Peek()))
      {
        m_message = std::string("expected ") + what;
        return false;
      }
      while (!AtEnd() && IsWordChar(Peek()))
      {
        out.push_back(Peek());
        Advance();
      }
      return true;
    }

    int startLine = m_line;
    Advance();  // opening quote
    for (;;)
    {
      if (AtEnd())
      {
        // A forgotten quote swallows everything up to the end or to the next quote, so the error
        // names the line where the text opened.
        m_line = startLine;
        m_message = "quoted text not closed";
        return false;
      }
      char c = Peek();
      if (c == '"')
      {
        Advance();
        return true;
      }
      if (c != '\\')
      {
        out.push_back(c);
        Advance();
        continue;
      }
      Advance();  // backslash
      if (AtEnd())
        continue;  // reported as an unclosed text above
      char e = Peek();
      Advance();
      switch (e)
      {
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'U':
        case 'u':
        {
          long unit = ReadHex4();
          if (unit < 0)
          {
            m_message = "\\U needs four hexadecimal digits";
            return false;
          }
          uint32_t cp = static_cast<uint32_t>(unit);
          // A high surrogate followed by an escaped low surrogate is one character.
          if (cp >= 0xD800 && cp <= 0xDBFF && Peek() == '\\' && (Peek(1) == 'U' || Peek(1) == 'u'))
          {
            // `\Ud834\Udd1e` gives 0x10000 + (0x34 << 10) + 0x11E = U+1D11E. Otherwise the
            // position returns to the second backslash, and the first half goes alone to
            // `AppendCodePoint`, which writes U+FFFD. Only a backslash, a letter and hexadecimal
            // digits were passed, so the line count needs no such return.
            size_t savedPos = m_pos;
            Advance();
            Advance();
            long low = ReadHex4();
            if (low >= 0xDC00 && low <= 0xDFFF)
              cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
            else
              m_pos = savedPos;  // not a pair: the second escape is read on its own
          }
          if (cp == 0)
            break;  // a NUL would end the text early: dropped
          AppendCodePoint(out, cp);
          break;
        }
        default:
          // \" \\ \' and any other escaped character stand for themselves.
          out.push_back(e);
          break;
      }
    }
  }

  const std::string& m_text;
  size_t m_pos = 0;
  int m_line = 1;
  std::string m_message;
};

void LoadTable(const std::string& path, StringsTable& table)
{
  // Cleared before reading, so a file that cannot be opened leaves an empty table and not the
  // texts of the previous folder or language.
  table.clear();
  std::vector<std::pair<std::string, std::string>> entries;
  // A damaged file still gives the entries before the damage.
  ParseStringsFile(path, entries, nullptr);
  for (auto& entry : entries)
    table[entry.first] = std::move(entry.second);  // a later entry of the same key wins
}

// Reads the tables when they are missing or were read for another folder or language; the
// caller holds the state's mutex.
void EnsureTablesLocked(ResourceState& state)
{
  std::string folder = ResourceFolderLocked(state);
  if (state.tablesLoaded && state.tablesFolder == folder && state.tablesLanguage == state.language)
    return;
  // Without a folder both tables stay empty. They are still marked as loaded below, also when a
  // file was missing or damaged, so lookups do not go back to the disk each time; a change of
  // folder or language, or a reload, makes them read again.
  state.languageTable.clear();
  state.baseTable.clear();
  if (!folder.empty())
  {
    LoadTable(folder + "/" + state.language + ".lproj/" + kDV_StringsFileName, state.languageTable);
    LoadTable(folder + "/" + kDV_BaseLocalizationFolder + "/" + kDV_StringsFileName, state.baseTable);
  }
  state.tablesLoaded = true;
  state.tablesFolder = folder;
  state.tablesLanguage = state.language;
}

// A text of a table that stands for the key: present and not the key itself.
bool FindUsable(const StringsTable& table, const std::string& key, std::string& text)
{
  auto it = table.find(key);
  // A text equal to its key, apart from ASCII case, counts as not translated: `"42" = "42";` in
  // the language's table lets the base table answer. `text` is untouched on failure, so a second
  // lookup can use the same variable.
  if (it == table.end() || AsciiEqualNoCase(it->second, key))
    return false;
  text = it->second;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

std::string GetExecutableFolderPath()
{
  static std::once_flag once;
  static std::string folder;
  // The link leads to the running program whatever the working directory is. It is read once; if
  // that fails, the folder stays empty for the rest of the process.
  std::call_once(once, [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path())
      folder = StripTrailingSlashes(exe.parent_path().string());
  });
  return folder;
}

std::string GetResourceFolderBeside(const std::string& executableFolder)
{
  if (executableFolder.empty())
    return std::string();
  std::string beside = executableFolder + "/resources";
  if (IsDirectory(beside))
    return beside;
  // "/opt/app/bin" joined with "../share/vrim" is normalised to "/opt/app/share/vrim". An absolute
  // installed folder replaces the executable's folder in the join instead of being added to it.
  const std::string installed =
      StripTrailingSlashes((fs::path(executableFolder) / kDV_InstalledResourcesFolder).lexically_normal().string());
  // When neither folder exists the answer is still the one beside the executable, so an empty
  // result means only that the executable's folder is not known.
  return IsDirectory(installed) ? installed : beside;
}

std::string GetResourceFolderPath()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return ResourceFolderLocked(state);
}

void SetResourceFolderPath(const std::string& folder)
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.explicitFolder = folder.empty() ? std::string() : StripTrailingSlashes(folder);
  // Makes the next lookup read the files again, even when the same folder was set.
  state.tablesLoaded = false;
}

// ---------------------------------------------------------------------------------------------
// Resource modules
// ---------------------------------------------------------------------------------------------

CDV_ResourceModule GetDefaultResourceModule()
{
  CDV_ResourceModule module;
  std::string folder = GetResourceFolderPath();
  if (!folder.empty())
    module.m_folder = folder + "/ui";
  return module;
}

bool InstallOverrideResourceModule(const char* folder)
{
  if (folder == nullptr || folder[0] == 0)
  {
    RemoveOverrideResourceModule();
    return true;
  }
  std::string path = StripTrailingSlashes(folder);
  // Tested before the mutex is taken, so nobody waits on the disk here. A path that is not a
  // folder leaves the present override in place.
  if (!IsDirectory(path))
    return false;
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.overrideFolder = path;
  return true;
}

void RemoveOverrideResourceModule()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.overrideFolder.clear();
}

bool HasOverrideResourceModule()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return !state.overrideFolder.empty();
}

CDV_ResourceModule GetOverrideResourceModule()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  CDV_ResourceModule module;
  module.m_folder = state.overrideFolder;
  return module;
}

CDV_ResourceModule GetResourceModule()
{
  // One call fetches a copy and the copy is tested. Asking `HasOverrideResourceModule` first would
  // leave a gap in which another thread could remove the override.
  CDV_ResourceModule module = GetOverrideResourceModule();
  if (!module.m_folder.empty())
    return module;
  return GetDefaultResourceModule();
}

std::string GetNibExtension()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.nibExtension;
}

void SetNibExtension(const char* extension)
{
  std::string ext = extension != nullptr ? extension : "";
  // `HasNib` puts the dot back, so ".ui" and "ui" mean the same. An empty or null extension makes
  // it look for the bare name.
  while (!ext.empty() && ext.front() == '.')
    ext.erase(ext.begin());
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.nibExtension = ext;
}

bool HasNib(const CDV_ResourceModule& module, const char* nibName, std::string& pathOut)
{
  // Empty after a refused module or name; when only the file is missing it keeps the path that was
  // tried.
  pathOut.clear();
  if (module.m_folder.empty() || !IsPlainFileName(nibName))
    return false;
  std::string extension = GetNibExtension();
  pathOut = module.m_folder + "/" + nibName;
  if (!extension.empty())
    pathOut += "." + extension;
  return IsRegularFile(pathOut);
}

bool HasNib(const char* nibName, std::string& pathOut)
{
  // The fallback works file by file, so an override folder needs to hold only the files it
  // replaces.
  CDV_ResourceModule overrideModule = GetOverrideResourceModule();
  if (!overrideModule.m_folder.empty() && HasNib(overrideModule, nibName, pathOut))
    return true;
  return HasNib(GetDefaultResourceModule(), nibName, pathOut);
}

// ---------------------------------------------------------------------------------------------
// Localised strings
// ---------------------------------------------------------------------------------------------

bool ParseStringsText(const char* text, size_t length,
                      std::vector<std::pair<std::string, std::string>>& entries, std::string* error)
{
  if (text == nullptr)
  {
    if (error != nullptr)
      *error = "no text";
    // A null text is accepted only as an empty one; with a length it is an error.
    return length == 0;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  std::string utf8;
  // The byte-order mark decides: FF FE 41 00 is little-endian UTF-16 for "A", and text without a
  // mark is taken as UTF-8. The parser then sees UTF-8 alone, where the bytes of longer characters
  // are all 0x80 or above and cannot pass for a quote or a backslash.
  if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    utf8 = Utf16ToUtf8(bytes + 2, length - 2, false);
  else if (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
    utf8 = Utf16ToUtf8(bytes + 2, length - 2, true);
  else if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    utf8 = MakeValidUtf8(text + 3, length - 3);
  else
    utf8 = MakeValidUtf8(text, length);

  StringsParser parser(utf8);
  return parser.Parse(entries, error);
}

bool ParseStringsFile(const std::string& path,
                      std::vector<std::pair<std::string, std::string>>& entries, std::string* error)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
  {
    if (error != nullptr)
      *error = "cannot open " + path;
    return false;
  }
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
  {
    if (error != nullptr)
      *error = "cannot read " + path;
    return false;
  }
  return ParseStringsText(data.data(), data.size(), entries, error);
}

bool LookupLocalizedString(const char* key, std::string& text)
{
  if (key == nullptr || key[0] == 0)
    return false;
  std::string keyText(key);
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // After a change this reads two files with the mutex held, so other threads that need the state
  // wait for it.
  EnsureTablesLocked(state);
  if (FindUsable(state.languageTable, keyText, text))
    return true;
  return FindUsable(state.baseTable, keyText, text);
}

bool LookupLocalizedString(int stringId, std::string& text)
{
  // Numbered texts are stored under their decimal digits: id 42 is looked up as "42".
  return LookupLocalizedString(std::to_string(stringId).c_str(), text);
}

bool LookupBaseLocalizedString(int stringId, std::string& text)
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  EnsureTablesLocked(state);
  return FindUsable(state.baseTable, std::to_string(stringId), text);
}

std::string FillLocalizedString(int stringId, const std::vector<std::string>& arguments)
{
  // The text is copied within this statement, before the temporary string is destroyed.
  const std::string pattern = CDV_String(stringId).GetBuffer();
  std::string text;
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i)
  {
    // Arguments are used in order and are not searched for "%s" themselves. "%s of %s" with the
    // one argument "3" gives "3 of %s"; arguments left over are ignored, and other forms such as
    // "%d" are copied as they stand.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < arguments.size())
    {
      text += arguments[next++];
      ++i;
    }
    else
    {
      text += pattern[i];
    }
  }
  return text;
}

bool SetInterfaceLanguage(const char* language)
{
  std::string code = (language != nullptr && language[0] != 0) ? language : kDV_DefaultLanguage;
  // The code becomes part of a folder name, so it has to be a plain file name.
  if (!IsPlainFileName(code.c_str()))
    return false;
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  std::string folder = ResourceFolderLocked(state);
  // The default language needs no folder of its own. A refused language leaves the current one in
  // force.
  if (code != kDV_DefaultLanguage && !IsDirectory(folder + "/" + code + ".lproj"))
    return false;
  // The tables are not marked as out of date here: `EnsureTablesLocked` sees the new name at the
  // next lookup.
  state.language = code;
  return true;
}

std::string GetInterfaceLanguage()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.language;
}

void ReloadLocalizedStrings()
{
  ResourceState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Needed when the files were edited in place, since folder and language are then unchanged. The
  // reading itself waits for the next lookup.
  state.tablesLoaded = false;
}

CDV_ResourceModule GetResourceBundle()
{
  CDV_ResourceModule bundle;
  std::string folder = GetResourceFolderPath();
  if (folder.empty())
    return bundle;
  std::string language = GetInterfaceLanguage();
  // The first folder that exists wins, the current language's before the default one's; with
  // neither, the bundle's folder stays empty.
  for (const std::string& code : {language, std::string(kDV_DefaultLanguage)})
  {
    std::string candidate = folder + "/" + code + ".lproj";
    if (IsDirectory(candidate))
    {
      bundle.m_folder = candidate;
      break;
    }
  }
  return bundle;
}

// ---------------------------------------------------------------------------------------------
// Resource files
// ---------------------------------------------------------------------------------------------

namespace {

// A relative name that stays inside its folder: not empty, not absolute, no ".." part.
bool IsContainedRelativeName(const char* name)
{
  if (name == nullptr || name[0] == 0 || name[0] == '/')
    return false;
  std::string text = name;
  size_t start = 0;
  while (start <= text.size())
  {
    size_t end = text.find('/', start);
    if (end == std::string::npos)
      end = text.size();
    // Whole parts are compared: "a/../b" is refused at its second part, while "a..b" passes
    // because its only part is longer than two characters.
    if (text.compare(start, end - start, "..") == 0 && end - start == 2)
      return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

CDV_ResourceReader::CDV_ResourceReader() = default;
CDV_ResourceReader::~CDV_ResourceReader() = default;

bool CDV_ResourceReader::ReadFile(const char* type, const char* name, CDV_ByteBuffer& buffer)
{
  // The reader borrows both pointers for this call only; they are cleared again before it returns,
  // so it keeps nothing that the caller may free.
  m_pType = type;
  m_pName = name;
  m_pLocation.reset();
  bool ok = false;
  std::string folder = GetResourceFolderPath();
  if (!folder.empty() && IsContainedRelativeName(name))
  {
    m_pLocation = std::make_unique<CDV_Path>(folder + "/" + name);
    size_t size = 0;
    // A null result can mean a failed read or an empty file, so the size on disk is asked below to
    // tell the two apart.
    unsigned char* data = m_pLocation->FileExists() ? m_pLocation->ReadFile(&size) : nullptr;
    std::error_code ec;
    // An empty file reads as no array and size 0.
    ok = data != nullptr ||
         (m_pLocation->FileExists() && std::filesystem::file_size(folder + "/" + name, ec) == 0 && !ec);
    if (ok)
    {
      // The buffer gives up its old array and takes over the new one, which must therefore suit
      // `delete[]`. On failure it keeps what it had.
      delete[] buffer.m_pData;
      buffer.m_pData = data;
      buffer.m_nSize = data != nullptr ? size : 0;
    }
  }
  m_pLocation.reset();
  m_pType = nullptr;
  m_pName = nullptr;
  return ok;
}

bool ReadResourceFile(const char* type, const char* name, CDV_ByteBuffer& buffer)
{
  CDV_ResourceReader reader;
  return reader.ReadFile(type, name, buffer);
}

bool ResolveLocalizedHtmlFile(const char* name, const CDV_Path& folder, CDV_Path& out,
                              const char* language)
{
  std::string code = language != nullptr ? language : GetInterfaceLanguage();
  std::string base = name != nullptr ? name : "";
  // English has no suffix: "help" with "de" tries "help_de.html" before "help.html", and with "en"
  // goes straight to the plain name, as it does for an empty or unusable code.
  if (!code.empty() && !AsciiEqualNoCase(code, "en") && IsPlainFileName(code.c_str()))
  {
    CDV_Path localized;
    localized.SetChildPath((base + "_" + code + ".html").c_str(), folder);
    if (localized.FileExists())
    {
      out = localized;
      return true;
    }
  }
  // `out` is set even when this file is missing, so after a false answer it holds the plain path
  // that was tried.
  out.SetChildPath((base + ".html").c_str(), folder);
  return out.FileExists();
}
