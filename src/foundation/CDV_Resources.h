// The program's resources: the resources folder beside the executable, the resource modules
// that window layouts are looked up in, and the localised strings tables.
//
// Layout of the resources folder:
//   <resources>/ui/<Name>.ui                      window layouts (the default module's folder)
//   <resources>/<lang>.lproj/Localizable.strings  texts of one language ("en" by default)
//   <resources>/Base.lproj/Localizable.strings    base texts, used when the language lacks an id
//
// Every function here may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDV_Path;

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

// Name of the environment variable that names another resources folder (used by tests and by
// runs from an unusual place).
constexpr const char* kDV_ResourcesEnvironmentVariable = "VRIM_RESOURCES";

// The folder that holds the running executable (from /proc/self/exe), without a trailing "/".
// Empty when it cannot be found.
std::string GetExecutableFolderPath();

// Where an installed program's resources are, relative to the folder of its executable (the
// build sets it from the installation's folders: "../share/vrim" for "<prefix>/bin/vrim").
extern const char* const kDV_InstalledResourcesFolder;

// The resources folder of a program whose executable is in `executableFolder`: its
// "resources" folder when that exists (a build tree), else the installed data folder
// (kDV_InstalledResourcesFolder) when that exists, else "<executableFolder>/resources". Empty
// for an empty folder.
std::string GetResourceFolderBeside(const std::string& executableFolder);

// The resources folder, without a trailing "/": the folder set by SetResourceFolderPath when
// one is set, else $VRIM_RESOURCES when that is set and not empty, else the folder that
// GetResourceFolderBeside finds for the executable's folder. Empty when none can be found.
std::string GetResourceFolderPath();

// Makes `folder` the resources folder; an empty text returns to the default rule above. The
// strings tables are read again at their next use.
void SetResourceFolderPath(const std::string& folder);

// ---------------------------------------------------------------------------------------------
// Resource modules (where window layouts are found)
// ---------------------------------------------------------------------------------------------

// A resource module: a folder that window layouts are looked up in. An empty folder means the
// module has none.
struct CDV_ResourceModule
{
  std::string m_folder;
};

// The default module: "<resources folder>/ui".
CDV_ResourceModule GetDefaultResourceModule();

// Installs the override module from a folder (its layouts are preferred to the default
// module's). A null or empty folder removes it. False when the folder does not exist (the
// previous override module is then kept).
bool InstallOverrideResourceModule(const char* folder);
// Removes the override module.
void RemoveOverrideResourceModule();
// Whether an override module is installed, and a copy of it (empty folder when none).
bool HasOverrideResourceModule();
CDV_ResourceModule GetOverrideResourceModule();

// The module in force: the override module when one is installed, else the default module.
CDV_ResourceModule GetResourceModule();

// File-name extension of window layouts, without the dot ("ui" unless changed).
std::string GetNibExtension();
void SetNibExtension(const char* extension);

// Builds "<module folder>/<name>.<extension>" into `pathOut` and answers whether that file
// exists. False (and `pathOut` emptied) when the module has no folder or the name is null,
// empty or not a plain file name (a name with "/" or "..").
bool HasNib(const CDV_ResourceModule& module, const char* nibName, std::string& pathOut);

// Looks a layout up in the override module first, then in the default module. `pathOut` gets
// the file found, or the default module's candidate path when neither has it.
bool HasNib(const char* nibName, std::string& pathOut);

// ---------------------------------------------------------------------------------------------
// Localised strings
// ---------------------------------------------------------------------------------------------

// Name of the strings file inside each ".lproj" folder.
constexpr const char* kDV_StringsFileName = "Localizable.strings";
// The language the program starts with, and the base folder.
constexpr const char* kDV_DefaultLanguage = "en";
constexpr const char* kDV_BaseLocalizationFolder = "Base.lproj";

// Reads the text of a strings file: entries `"key" = "value";` with C-style comments (/* */
// and //), the escapes \" \\ \n \r \t \0 \' and \Uxxxx / \uxxxx (UTF-16 code units, surrogate
// pairs joined), and keys or values written without quotes when they are plain words. The text
// is UTF-8 (a byte-order mark is skipped) or UTF-16 with a byte-order mark. Entries are appended
// to `entries` in file order. Answers false at the first syntax error, keeping the entries read
// before it; `error` (when given) then says what and on which line.
bool ParseStringsText(const char* text, size_t length,
                      std::vector<std::pair<std::string, std::string>>& entries,
                      std::string* error = nullptr);

// Reads a strings file whole (see ParseStringsText); false when it cannot be read or parsed.
bool ParseStringsFile(const std::string& path,
                      std::vector<std::pair<std::string, std::string>>& entries,
                      std::string* error = nullptr);

// The localised text of a key: the language table first, then the base table when the language
// table lacks the key or answers the key itself (compared without regard to case). False (and
// `text` unchanged) when neither has it. The tables are read once, at their first use.
bool LookupLocalizedString(const char* key, std::string& text);
// The same for a numeric string id (the key is the id in decimal).
bool LookupLocalizedString(int stringId, std::string& text);
// The base table's text of a numeric string id, whatever the interface language: for names that
// must not change with the language (file names). False (and `text` unchanged) without one.
bool LookupBaseLocalizedString(int stringId, std::string& text);
// The localised text of a numeric string id (as CDV_String of the id holds it) with each "%s"
// replaced by the next argument, in turn; a "%s" past the last argument stays as it is.
std::string FillLocalizedString(int stringId, const std::vector<std::string>& arguments);

// Makes "<resources>/<language>.lproj" the language folder (null or empty: the default
// language). False, and the previous language kept, when that folder does not exist.
bool SetInterfaceLanguage(const char* language);
// The language code in force ("en" unless changed).
std::string GetInterfaceLanguage();

// Forgets the tables read so far; they are read again at their next use.
void ReloadLocalizedStrings();

// The localisation bundle in which windows look their layouts up first: the folder
// "<resources>/<language>.lproj" of the language in force when it exists, else the base
// "<resources>/en.lproj" when that exists; a module without a folder when neither does.
// SetInterfaceLanguage switches it.
CDV_ResourceModule GetResourceBundle();

// ---------------------------------------------------------------------------------------------
// Resource files
// ---------------------------------------------------------------------------------------------

// A heap byte array and its size, both empty (null, 0) when there is none. The owner frees the
// array with Free (or delete[]).
struct CDV_ByteBuffer
{
  uint8_t* m_pData = nullptr;
  size_t m_nSize = 0;

  // Empties the record without freeing the array.
  void Init()
  {
    m_pData = nullptr;
    m_nSize = 0;
  }
  // Frees the array and empties the record.
  void Free()
  {
    delete[] m_pData;
    Init();
  }
};

// Reads files of the resources folder.
class CDV_ResourceReader
{
public:
  CDV_ResourceReader();
  ~CDV_ResourceReader();
  CDV_ResourceReader(const CDV_ResourceReader&) = delete;
  CDV_ResourceReader& operator=(const CDV_ResourceReader&) = delete;

  // Reads the file `name` of the resources folder (sub-folders allowed; an absolute name or one
  // with a ".." part is refused) whole into a new array that replaces, and frees, the buffer's
  // earlier one. The type word is not used. False, with the buffer unchanged, when the file
  // cannot be read.
  bool ReadFile(const char* type, const char* name, CDV_ByteBuffer& buffer);

private:
  const char* m_pType = nullptr;
  const char* m_pName = nullptr;
  std::unique_ptr<CDV_Path> m_pLocation;
};

// ReadFile of a new CDV_ResourceReader.
bool ReadResourceFile(const char* type, const char* name, CDV_ByteBuffer& buffer);
inline bool LoadResourceFile(const char* type, const char* name, CDV_ByteBuffer& buffer)
{
  return ReadResourceFile(type, name, buffer);
}

// Points `out` at the HTML page `name` of `folder` for a language (null: the language in
// force): "<name>_<language>.html" when that file exists and the language is not English
// ("en", any letter case), else "<name>.html". Answers whether the chosen file exists.
bool ResolveLocalizedHtmlFile(const char* name, const CDV_Path& folder, CDV_Path& out,
                              const char* language = nullptr);
