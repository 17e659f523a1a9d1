/*
 * Checks how the resource folder is found, how strings files are parsed, how texts are looked up
 * by language with a base fallback, and how layout files are found in resource modules. Parsing is
 * tested first on text in memory. The lookup tests then write small tables to a temporary folder
 * and read them through the string classes and the lookup functions. Folder, language, layout
 * extension and override module are process-wide settings, so the tests that change them put them
 * back at the end.
 */
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace resources_test {

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A resources folder written by the test, in force for the fixture's lifetime.
class LocalizedStrings : public ::testing::Test
{
protected:
  // The three tables overlap on purpose. Key 1 is in all of them, 2 only in the base and 6 only in
  // English. For 3 and "title" the English table merely repeats the key, and for 5 and "word" the
  // base does so, which the lookups treat as no text. The folder is put in force only after its
  // files are written.
  void SetUp() override
  {
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("en.lproj/Localizable.strings"),
                                     "/* English */\n"
                                     "\"1\" = \"Language one\";\n"
                                     "\"3\" = \"3\";          // the id itself: missing here\n"
                                     "\"6\" = \"Language six\";\n"
                                     "\"title\" = \"TITLE\";  // the key in other letter case\n"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("Base.lproj/Localizable.strings"),
                                     "\"1\" = \"Base one\";\n"
                                     "\"2\" = \"Base two\";\n"
                                     "\"3\" = \"Base three\";\n"
                                     "\"5\" = \"5\";\n"
                                     "\"title\" = \"Heading\";\n"
                                     "\"word\" = \"WORD\";\n"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("de.lproj/Localizable.strings"),
                                     "\"1\" = \"Sprache eins\";\n"));
    SetResourceFolderPath(m_dir.Str());
  }

  // Runs before m_dir is destroyed, so neither the language nor the folder setting still refers to
  // the temporary files when the next test starts.
  void TearDown() override
  {
    SetInterfaceLanguage(nullptr);
    SetResourceFolderPath("");
  }

  // Each test gets a new folder, so a test may rewrite its tables without affecting the others.
  vrimtest::TempDir m_dir;
};

// One id to look up in the fixture's tables. For an id that is not found, text holds the earlier
// content that must survive the failed load.
struct LoadCase
{
  int id;
  bool found;
  const char* text;  // the text afterwards
};

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

TEST(Resources, FolderBesideTheExecutableHoldsTheStringsTables)
{
  // An empty variable has to count as no override. Setting it here also keeps a value from the
  // caller's environment out of the result.
  vrimtest::ScopedEnv noOverride(kDV_ResourcesEnvironmentVariable, "");
  SetResourceFolderPath("");
  std::string exeFolder = GetExecutableFolderPath();
  ASSERT_FALSE(exeFolder.empty());
  // Ties the test to the program's file name: it passes only in an executable called
  // test_foundation.
  EXPECT_TRUE(std::filesystem::exists(exeFolder + "/test_foundation"));
  std::string folder = GetResourceFolderPath();
  EXPECT_EQ(folder, exeFolder + "/resources");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/Base.lproj/Localizable.strings"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/en.lproj/Localizable.strings"));

  // The program's own tables parse without error and give the message box texts.
  for (const char* file : {"/Base.lproj/Localizable.strings", "/en.lproj/Localizable.strings"})
  {
    Entries entries;
    std::string error;
    EXPECT_TRUE(ParseStringsFile(folder + file, entries, &error)) << file << ": " << error;
  }
  // Drops tables that may have been read from another folder, so the texts below come from the
  // files just parsed.
  ReloadLocalizedStrings();
  const std::pair<int, const char*> buttons[] = {{10024, "Yes"}, {10025, "No"}, {10026, "OK"},
                                                 {10027, "Cancel"}};
  for (const auto& button : buttons)
    EXPECT_STREQ(CDV_String(button.first).GetBuffer(), button.second);
}

// A program run from its build folder finds the resources beside it; an installed one finds them
// in the installation's data folder ("<prefix>/share/vrim" for "<prefix>/bin/vrim").
TEST(Resources, InstalledProgramFindsTheDataFolder)
{
  // The cases below spell out share/vrim themselves, so a changed constant is reported here first.
  EXPECT_STREQ(kDV_InstalledResourcesFolder, "../share/vrim");
  struct Case
  {
    const char* name;
    std::vector<const char*> folders;  // made under the case's root
    const char* expected;              // relative to the root
  };
  // In the last case neither folder exists and the answer is still bin/resources, so a returned
  // path is no proof that the folder is there.
  const Case cases[] = {
      {"build tree", {"bin/resources"}, "bin/resources"},
      {"installed", {"bin", "share/vrim"}, "share/vrim"},
      {"both: the folder beside wins", {"bin/resources", "share/vrim"}, "bin/resources"},
      {"neither", {"bin"}, "bin/resources"},
  };
  for (const Case& c : cases)
  {
    // A new root for each case keeps the folders made for one case from deciding the next.
    vrimtest::TempDir root;
    for (const char* folder : c.folders)
      std::filesystem::create_directories(root.Path() / folder);
    EXPECT_EQ(GetResourceFolderBeside(root.File("bin")), root.File(c.expected)) << c.name;
  }
  // Without a program folder there is nothing to build on, and the answer is empty instead of a
  // relative path.
  EXPECT_EQ(GetResourceFolderBeside(""), "");
}

// The order of precedence is the explicit folder, then the environment variable, then the folder
// beside the program. A trailing slash is dropped from the first two, so "/some/where/" is
// reported as "/some/where".
TEST(Resources, EnvironmentAndExplicitFolder)
{
  vrimtest::TempDir dir;
  {
    vrimtest::ScopedEnv env(kDV_ResourcesEnvironmentVariable, dir.Str() + "/");
    SetResourceFolderPath("");
    EXPECT_EQ(GetResourceFolderPath(), dir.Str());
    // This path need not exist: it is reported as given apart from the slash.
    SetResourceFolderPath("/some/where/");
    EXPECT_EQ(GetResourceFolderPath(), "/some/where");  // the explicit folder wins
    // Withdraws the explicit folder, which would otherwise outlast the test, as only the variable
    // is restored by its scope.
    SetResourceFolderPath("");
  }
}

// ---------------------------------------------------------------------------------------------
// Strings file reader
// ---------------------------------------------------------------------------------------------

struct ParseCase
{
  const char* name;
  std::string text;
  Entries entries;
};

// Every text here must parse without error, including the empty one and the one with only
// comments, which give no entries. The entries are compared as a vector, so their order in the
// file counts as well.
TEST(Resources, ParseStringsText)
{
  const ParseCase cases[] = {
      {"plain", "\"a\" = \"b\";", {{"a", "b"}}},
      {"spacing and several entries",
       "\"1\"=\"one\";\n\n  \"2\"   =   \"two\"  ;\r\n\"3\" =\n\"three\";",
       {{"1", "one"}, {"2", "two"}, {"3", "three"}}},
      {"comments everywhere",
       "/* head\n comment */ \"a\" /* in */ = // to the end\n \"b\" /* x */ ; // tail",
       {{"a", "b"}}},
      {"comment markers inside quotes", "\"a\" = \"x /* y */ // z\";", {{"a", "x /* y */ // z"}}},
      {"escapes", "\"k\" = \"q\\\"b\\\\s\\nn\\tt\\rr\\'\";", {{"k", "q\"b\\s\nn\tt\rr'"}}},
      {"unicode escapes", "\"k\" = \"\\U00E9\\u20AC\";", {{"k", "\xC3\xA9\xE2\x82\xAC"}}},
      {"surrogate pair", "\"k\" = \"\\UD83D\\UDE00\";", {{"k", "\xF0\x9F\x98\x80"}}},
      {"lone surrogate", "\"k\" = \"\\UD83Dx\";", {{"k", "\xEF\xBF\xBDx"}}},
      {"raw UTF-8 and line breaks", "\"k\" = \"gr\xC3\xBC\xC3\x9F\nzwei\";",
       {{"k", "gr\xC3\xBC\xC3\x9F\nzwei"}}},
      {"invalid UTF-8 repaired", "\"k\" = \"a\xC3(\";", {{"k", "a\xEF\xBF\xBD("}}},
      {"unquoted words", "key_1 = value.x;\n2 = \"two\";", {{"key_1", "value.x"}, {"2", "two"}}},
      {"byte-order mark", "\xEF\xBB\xBF\"a\" = \"b\";", {{"a", "b"}}},
      {"empty value", "\"a\" = \"\";", {{"a", ""}}},
      {"only comments", "/* nothing */\n// here\n", {}},
      {"empty", "", {}},
  };
  for (const ParseCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    Entries entries;
    std::string error;
    EXPECT_TRUE(ParseStringsText(c.text.data(), c.text.size(), entries, &error)) << error;
    EXPECT_EQ(entries, c.entries);
  }
}

// Builds the same text twice, once for each byte order, and expects the same UTF-8 entry from
// both.
TEST(Resources, ParseStringsTextUtf16)
{
  // "a" = "é€"; in UTF-16, both byte orders.
  const char16_t units[] = u"\"a\" = \"\u00E9\u20AC\";";
  // The byte-order mark is what tells the parser which order follows: FF FE means low byte first,
  // FE FF high byte first.
  std::string little("\xFF\xFE", 2);
  std::string big("\xFE\xFF", 2);
  for (char16_t u : units)
  {
    // The array includes the literal's terminating zero, which must not become part of the text.
    if (u == 0)
      break;
    // For U+20AC the little-endian text gets AC 20 and the big-endian one 20 AC.
    little += static_cast<char>(u & 0xFF);
    little += static_cast<char>(u >> 8);
    big += static_cast<char>(u >> 8);
    big += static_cast<char>(u & 0xFF);
  }
  for (const std::string& text : {little, big})
  {
    Entries entries;
    EXPECT_TRUE(ParseStringsText(text.data(), text.size(), entries));
    EXPECT_EQ(entries, (Entries{{"a", "\xC3\xA9\xE2\x82\xAC"}}));
  }
}

// A text that must fail to parse, with the number of entries read before the fault and the line
// the message has to name.
struct BadCase
{
  const char* name;
  std::string text;
  size_t keptEntries;
  const char* lineText;  // expected in the message
};

TEST(Resources, ParseStringsTextErrors)
{
  const BadCase cases[] = {
      {"missing semicolon", "\"a\" = \"b\";\n\"c\" = \"d\"\n\"e\" = \"f\";", 1, "line 3"},
      {"missing equals", "\"a\" \"b\";", 0, "line 1"},
      {"missing value", "\"a\" = ;", 0, "line 1"},
      {"quote not closed", "\"a\" = \"b\";\n\"c\" = \"d;\n", 1, "line 2"},
      {"comment not closed", "\"a\" = \"b\";\n/* open\n\n", 1, "line 2"},
      {"bad unicode escape", "\"a\" = \"\\U12\";", 0, "line 1"},
      {"stray text", "\"a\" = \"b\"; ?", 1, "line 1"},
  };
  for (const BadCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    Entries entries;
    std::string error;
    // A failed parse still hands over the complete entries read before the fault. Callers that
    // want all or nothing must check the result.
    EXPECT_FALSE(ParseStringsText(c.text.data(), c.text.size(), entries, &error));
    EXPECT_EQ(entries.size(), c.keptEntries);
    EXPECT_NE(error.find(c.lineText), std::string::npos) << error;
  }
}

TEST(Resources, ParseStringsFileThatIsMissing)
{
  Entries entries;
  std::string error;
  // A file that cannot be read is reported like a parse error: false with a message, and no
  // entries.
  EXPECT_FALSE(ParseStringsFile("/nonexistent/Localizable.strings", entries, &error));
  EXPECT_TRUE(entries.empty());
  EXPECT_FALSE(error.empty());
}

// ---------------------------------------------------------------------------------------------
// Localised strings
// ---------------------------------------------------------------------------------------------

TEST_F(LocalizedStrings, LoadString)
{
  // An entry whose text equals its own key counts as missing. Id 3 therefore passes over the
  // English "3" to reach the base text, while id 5 has no further table to try and fails.
  const LoadCase cases[] = {
      {1, true, "Language one"},   // in the language file
      {2, true, "Base two"},       // only in the base file
      {3, true, "Base three"},     // the language file answers the key itself
      {6, true, "Language six"},   // only in the language file
      {5, false, "old text"},      // the base file answers the key itself
      {99, false, "old text"},     // nowhere
      {-1, false, "old text"},
  };
  for (const LoadCase& c : cases)
  {
    SCOPED_TRACE(c.id);
    // Starts with text so that a failed load can be seen to leave it alone.
    CDV_String s("old text");
    EXPECT_EQ(s.LoadString(c.id), c.found);
    EXPECT_STREQ(s.GetBuffer(), c.text);

    // A string built from an id has no earlier text to keep, so an unknown id gives an empty
    // string.
    CDV_String fromId(c.id);
    EXPECT_STREQ(fromId.GetBuffer(), c.found ? c.text : "");

    // Unlike CDV_String, this holder gives up its previous text when the load fails and then holds
    // no string at all.
    CDV_CFString holder("previous");
    EXPECT_EQ(holder.LoadString(c.id, 0), c.found);
    EXPECT_EQ(holder.HoldsString(), c.found);
    EXPECT_EQ(holder.GetUtf8(), c.found ? c.text : "");
  }
}

// The comparison of key and text ignores letter case. "TITLE" is passed over for the base's
// "Heading", while "word" finds only "WORD" and fails. A failed lookup, also for an empty or null
// key, leaves the output as it was.
TEST_F(LocalizedStrings, KeyEqualToTextIgnoresCase)
{
  std::string text = "unchanged";
  EXPECT_TRUE(LookupLocalizedString("title", text));
  EXPECT_EQ(text, "Heading");  // "TITLE" counts as the key itself
  text = "unchanged";
  EXPECT_FALSE(LookupLocalizedString("word", text));  // base answers "WORD"
  EXPECT_EQ(text, "unchanged");
  EXPECT_FALSE(LookupLocalizedString("", text));
  EXPECT_FALSE(LookupLocalizedString(static_cast<const char*>(nullptr), text));
  EXPECT_EQ(text, "unchanged");
}

// The base lookup skips the language table even where that table has a text: id 1 gives "Base one"
// under both English and German.
TEST_F(LocalizedStrings, BaseTextWhateverTheLanguage)
{
  const std::pair<int, const char*> cases[] = {{1, "Base one"}, {2, "Base two"}, {3, "Base three"}};
  for (const char* language : {"en", "de"})
  {
    ASSERT_TRUE(SetInterfaceLanguage(language));
    for (const auto& [id, base] : cases)
    {
      std::string text = "unchanged";
      EXPECT_TRUE(LookupBaseLocalizedString(id, text)) << language << " " << id;
      EXPECT_EQ(text, base) << language << " " << id;
    }
    std::string text = "unchanged";
    // There is no fallback in the other direction, so an id known only to a language table is not
    // found.
    EXPECT_FALSE(LookupBaseLocalizedString(6, text));  // in a language file only
    EXPECT_FALSE(LookupBaseLocalizedString(5, text));  // the base answers the key itself
    EXPECT_EQ(text, "unchanged");
  }
  SetInterfaceLanguage(nullptr);
}

// Looks the same id up before and after its file is rewritten. The text from the first reading
// stays in use until ReloadLocalizedStrings is called, so a changed file alone has no effect.
TEST_F(LocalizedStrings, TablesAreReadOnceUntilReloaded)
{
  EXPECT_STREQ(CDV_String(1).GetBuffer(), "Language one");
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("en.lproj/Localizable.strings"),
                                   "\"1\" = \"Rewritten\";\n"));
  EXPECT_STREQ(CDV_String(1).GetBuffer(), "Language one");
  ReloadLocalizedStrings();
  EXPECT_STREQ(CDV_String(1).GetBuffer(), "Rewritten");
}

// The quote of entry 6 is never closed, so parsing fails there. Entry 1, read before it, is still
// used. Id 6 has no base text and comes out empty, while id 2 still falls back to the base table.
TEST_F(LocalizedStrings, DamagedLanguageFileKeepsEntriesBeforeTheDamage)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("en.lproj/Localizable.strings"),
                                   "\"1\" = \"Good\";\n\"6\" = \"never closed\n"));
  ReloadLocalizedStrings();
  EXPECT_STREQ(CDV_String(1).GetBuffer(), "Good");
  EXPECT_STREQ(CDV_String(6).GetBuffer(), "");
  EXPECT_STREQ(CDV_String(2).GetBuffer(), "Base two");
}

// Switching the language changes the lookups at once, with no explicit reload. A refused switch
// keeps the language in force, and null goes back to the default, which is English here.
TEST_F(LocalizedStrings, InterfaceLanguage)
{
  EXPECT_EQ(GetInterfaceLanguage(), "en");
  ASSERT_TRUE(SetInterfaceLanguage("de"));
  EXPECT_EQ(GetInterfaceLanguage(), "de");
  EXPECT_STREQ(CDV_String(1).GetBuffer(), "Sprache eins");
  EXPECT_STREQ(CDV_String(2).GetBuffer(), "Base two");  // base fallback
  EXPECT_STREQ(CDV_String(6).GetBuffer(), "");          // English only: not used for German

  EXPECT_FALSE(SetInterfaceLanguage("xx"));     // no such folder: German stays
  EXPECT_FALSE(SetInterfaceLanguage("../de"));  // not a plain name
  EXPECT_EQ(GetInterfaceLanguage(), "de");

  ASSERT_TRUE(SetInterfaceLanguage(nullptr));
  EXPECT_EQ(GetInterfaceLanguage(), "en");
  EXPECT_STREQ(CDV_String(1).GetBuffer(), "Language one");
}

TEST_F(LocalizedStrings, MissingFolderGivesNoTexts)
{
  // A folder that does not exist can be set without an error. The lookups then simply find nothing
  // and the string keeps its text.
  SetResourceFolderPath(m_dir.File("nothing-here"));
  CDV_String s("kept");
  EXPECT_FALSE(s.LoadString(1));
  EXPECT_STREQ(s.GetBuffer(), "kept");
}

// Eight threads look up one English text and one base text 200 times each, and every lookup must
// give the right text.
TEST_F(LocalizedStrings, ConcurrentLookups)
{
  // Drops the tables first, so the threads also compete for the first reading and not just for
  // tables already in memory.
  ReloadLocalizedStrings();
  std::vector<std::thread> threads;
  // Sized before the threads start and never resized, so each thread writes only its own counter
  // and needs no lock.
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t)
  {
    // The index is captured by value because the loop changes t while the threads run.
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < 200; ++i)
      {
        if (!CDV_String(1).IsEqualCString("Language one", 1) ||
            !CDV_String(2).IsEqualCString("Base two", 1))
          ++failures[t];
      }
    });
  }
  // All threads must have ended before their counters are read.
  for (std::thread& thread : threads)
    thread.join();
  for (int count : failures)
    EXPECT_EQ(count, 0);
}

// ---------------------------------------------------------------------------------------------
// Resource modules and layouts
// ---------------------------------------------------------------------------------------------

class ResourceModules : public ::testing::Test
{
protected:
  // "Both" exists in the two folders, so the path tells which one was searched first.
  // "DefaultOnly" tests the fallback, Other.xml tests another extension, and Folder.ui is a
  // directory with the name of a layout.
  void SetUp() override
  {
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("ui/Both.ui"), "<ui/>"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("ui/DefaultOnly.ui"), "<ui/>"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("ui/Other.xml"), "<ui/>"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_override.File("Both.ui"), "<ui/>"));
    std::filesystem::create_directories(m_resources.File("ui/Folder.ui"));
    SetResourceFolderPath(m_resources.Str());
  }

  // The override module, the extension and the folder apply to the whole process and would
  // otherwise carry over into the next test.
  void TearDown() override
  {
    RemoveOverrideResourceModule();
    SetNibExtension("ui");
    SetResourceFolderPath("");
  }

  vrimtest::TempDir m_resources;
  vrimtest::TempDir m_override;
};

TEST_F(ResourceModules, HasNibInOneModule)
{
  CDV_ResourceModule module = GetDefaultResourceModule();
  // The default module is the "ui" folder inside the resource folder, not the resource folder
  // itself.
  EXPECT_EQ(module.m_folder, m_resources.File("ui"));

  struct Case
  {
    const char* name;
    bool found;
    std::string path;
  };
  // A plain name gives a full path even when no such layout exists, so only the return value says
  // whether it was found. A name that is empty or steps out of the folder gives an empty path.
  const Case cases[] = {
      {"Both", true, m_resources.File("ui/Both.ui")},
      {"DefaultOnly", true, m_resources.File("ui/DefaultOnly.ui")},
      {"Missing", false, m_resources.File("ui/Missing.ui")},  // path built all the same
      {"Other", false, m_resources.File("ui/Other.ui")},
      {"Folder", false, m_resources.File("ui/Folder.ui")},    // a folder is not a layout
      {"../ui/Both", false, ""},
      {"..", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts with other content to show that the path is overwritten on failure too.
    std::string path = "stale";
    EXPECT_EQ(HasNib(module, c.name, path), c.found);
    EXPECT_EQ(path, c.path);
  }

  std::string path = "stale";
  EXPECT_FALSE(HasNib(module, nullptr, path));
  EXPECT_EQ(path, "");
  // A newly made module has no folder, and the lookup must not search anywhere else in its place.
  CDV_ResourceModule none;
  EXPECT_FALSE(HasNib(none, "Both", path));  // a module without a folder
  EXPECT_EQ(path, "");
}

// The leading dot is optional: ".xml" is stored as "xml". The setting replaces the extension
// instead of adding one, so "Both", which exists only as Both.ui, is no longer found.
TEST_F(ResourceModules, ExtensionIsASetting)
{
  EXPECT_EQ(GetNibExtension(), "ui");
  SetNibExtension(".xml");
  EXPECT_EQ(GetNibExtension(), "xml");
  std::string path;
  EXPECT_TRUE(HasNib(GetDefaultResourceModule(), "Other", path));
  EXPECT_EQ(path, m_resources.File("ui/Other.xml"));
  EXPECT_FALSE(HasNib(GetDefaultResourceModule(), "Both", path));
}

// HasNib without a module argument tries the override folder first and the default folder second.
// With the override in place "Both" comes from there, and after its removal from the default
// folder.
TEST_F(ResourceModules, OverrideModuleIsSearchedFirst)
{
  EXPECT_FALSE(HasOverrideResourceModule());
  EXPECT_EQ(GetResourceModule().m_folder, m_resources.File("ui"));

  ASSERT_TRUE(InstallOverrideResourceModule(m_override.Str().c_str()));
  EXPECT_TRUE(HasOverrideResourceModule());
  EXPECT_EQ(GetOverrideResourceModule().m_folder, m_override.Str());
  EXPECT_EQ(GetResourceModule().m_folder, m_override.Str());

  std::string path;
  EXPECT_TRUE(HasNib("Both", path));
  EXPECT_EQ(path, m_override.File("Both.ui"));
  // The override need not be complete: a layout it lacks is taken from the default module.
  EXPECT_TRUE(HasNib("DefaultOnly", path));
  EXPECT_EQ(path, m_resources.File("ui/DefaultOnly.ui"));
  EXPECT_FALSE(HasNib("Missing", path));

  // A folder that does not exist is refused and the installed module kept.
  EXPECT_FALSE(InstallOverrideResourceModule(m_override.File("missing").c_str()));
  EXPECT_EQ(GetOverrideResourceModule().m_folder, m_override.Str());

  // Null removes it.
  EXPECT_TRUE(InstallOverrideResourceModule(nullptr));
  EXPECT_FALSE(HasOverrideResourceModule());
  EXPECT_TRUE(HasNib("Both", path));
  EXPECT_EQ(path, m_resources.File("ui/Both.ui"));
}

}  // namespace

}  // namespace resources_test
