/*
 * Checks how file patterns such as "*.jpg" turn into extension lists, descriptions and type
 * identifiers, how extension lists compare, and how a registry picks the loader for a path. The
 * registry tests work with a fake loader that writes its name to a shared log whenever it is asked
 * about a file, so a test can assert both who was chosen and in which order loaders were asked.
 * Loaders have to be registered before a lookup, and the fixture's lookup helper empties the log
 * first. A counter of live fakes shows when loaders are created and destroyed.
 */
#include "foundation/internal/CDV_FileExtensionList.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_FileTypes.h"
#include "foundation/CDV_Path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace file_types_test {

namespace {

// ---------------------------------------------------------------------------------------------
// Patterns
// ---------------------------------------------------------------------------------------------

TEST(FileTypePatterns, ExpandTable)
{
  struct Case
  {
    // The second column is expected when the last argument is false, the third when it is true.
    const char* pattern;
    const char* plain;
    const char* patternForm;
  };
  // Known groups are matched without regard to case and come back in lower case, so "*.JPG" gives
  // "jpg;jpeg". An extension outside the groups keeps its spelling, as "*.SVG" does. The order
  // within a group is fixed and does not start with the one asked for: "*.html" gives "htm;html".
  const Case cases[] = {
      {"*.aiff", "aiff;aif", "*.aiff;*.aif"},
      {"*.html", "htm;html", "*.htm;*.html"},
      {"*.jpg", "jpg;jpeg", "*.jpg;*.jpeg"},
      {"*.mpg", "mpg;mpeg;mp3", "*.mpg;*.mpeg;*.mp3"},
      {"*.pct", "pct;pict", "*.pct;*.pict"},
      {"*.tiff", "tif;tiff", "*.tif;*.tiff"},
      {"*.tga", "tga;targa", "*.tga;*.targa"},
      {"*.JPG", "jpg;jpeg", "*.jpg;*.jpeg"},
      {"*.Tiff", "tif;tiff", "*.tif;*.tiff"},
      {"*.png", "png", "*.png"},
      {"*.SVG", "SVG", "*.SVG"},
      {"svg", "svg", "*.svg"},
  };
  for (const Case& c : cases)
  {
    // The leftover text shows that the call replaces the output instead of appending to it. The
    // second call then starts from the plain result of the first.
    std::string out = "junk";
    EXPECT_TRUE(ExpandFileTypePattern(c.pattern, out, false)) << c.pattern;
    EXPECT_EQ(out, c.plain) << c.pattern;
    EXPECT_TRUE(ExpandFileTypePattern(c.pattern, out, true)) << c.pattern;
    EXPECT_EQ(out, c.patternForm) << c.pattern;

    // The buffer form has to give the same text as the string form whenever the result fits.
    char buffer[256];
    EXPECT_TRUE(ExpandFileTypePattern(c.pattern, buffer, sizeof(buffer), true)) << c.pattern;
    EXPECT_STREQ(buffer, c.patternForm) << c.pattern;
  }
}

TEST(FileTypePatterns, PatternToExtension)
{
  struct Case
  {
    const char* pattern;
    const char* plain;
    const char* patternForm;
  };
  // A leading "*." or "." is dropped before the extension is used. An empty pattern is accepted
  // too: its extension is empty, so the pattern form is just the prefix "*.".
  const Case cases[] = {
      {"*.svg", "svg", "*.svg"}, {".svg", "svg", "*.svg"}, {"svg", "svg", "*.svg"},
      {"*.*", "*", "*.*"},       {"", "", "*."},
  };
  for (const Case& c : cases)
  {
    std::string out;
    EXPECT_TRUE(FileTypePatternToExtension(c.pattern, out, false));
    EXPECT_EQ(out, c.plain) << c.pattern;
    EXPECT_TRUE(FileTypePatternToExtension(c.pattern, out, true));
    EXPECT_EQ(out, c.patternForm) << c.pattern;
  }
  // Null, unlike the empty pattern, is a failure, and the output is emptied rather than left as it
  // was.
  std::string out = "junk";
  EXPECT_FALSE(FileTypePatternToExtension(nullptr, out, false));
  EXPECT_EQ(out, "");
}

TEST(FileTypePatterns, LongPatternDoesNotOverflow)
{
  // 302 characters in all, too long for the 256 bytes offered below.
  const std::string pattern = "*." + std::string(300, 'x');
  // The buffer form stops at its size: guard bytes behind a 256-byte buffer stay untouched.
  char buffer[260];
  std::memset(buffer, '#', sizeof(buffer));
  EXPECT_FALSE(ExpandFileTypePattern(pattern.c_str(), buffer, 256, true));
  // On failure the buffer holds an empty string, not a cut-off pattern.
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(std::string(buffer + 256, 4), "####");
  EXPECT_FALSE(FileTypePatternToExtension(pattern.c_str(), buffer, 256, false));
  EXPECT_EQ(std::string(buffer + 256, 4), "####");
  // Exactly fitting: 255 characters and the terminator.
  const std::string fits = "*." + std::string(255, 'y');
  EXPECT_TRUE(FileTypePatternToExtension(fits.c_str(), buffer, 256, false));
  EXPECT_EQ(std::strlen(buffer), 255u);
  // The prefix brings the text to 257 characters, 258 with the terminator, so the extension that
  // just fitted above no longer does.
  EXPECT_FALSE(FileTypePatternToExtension(fits.c_str(), buffer, 256, true));  // "*." + 255

  // The string form takes any length.
  std::string out;
  // The run of x belongs to no group, so it comes back unchanged.
  EXPECT_TRUE(ExpandFileTypePattern(pattern.c_str(), out, true));
  EXPECT_EQ(out, pattern);
}

TEST(FileTypePatterns, DescriptionsAndIdentifiers)
{
  std::string text;
  EXPECT_TRUE(GetFileTypeDescription("*.*", text));
  EXPECT_EQ(text, "All Files (*.*)");
  EXPECT_TRUE(GetFileTypeDescription("*.png", text));
  EXPECT_EQ(text, "PNG Files (*.png)");

  // A failed description lookup leaves the caller's text alone, whereas the pattern functions
  // above empty their output. Callers can therefore preset a fallback here.
  text = "keep";
  EXPECT_FALSE(GetFileTypeDescription("*.xyz", text));
  EXPECT_EQ(text, "keep");
  EXPECT_FALSE(GetFileTypeDescription(nullptr, text));
  EXPECT_EQ(text, "keep");

  char buffer[32] = "keep";
  EXPECT_FALSE(GetFileTypeDescription("*.xyz", buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "keep");
  // "All Files (*.*)" has 15 characters and needs 16 bytes with its terminator, so 10 are refused
  // outright and nothing is cut short.
  EXPECT_FALSE(GetFileTypeDescription("*.*", buffer, 10));  // too small: untouched
  EXPECT_STREQ(buffer, "keep");
  EXPECT_TRUE(GetFileTypeDescription("*.*", buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "All Files (*.*)");

  struct Case
  {
    const char* pattern;
    const char* uti;
  };
  // A null identifier in a row means that none is expected. The "*.PDF" row shows that letter case
  // does not matter here either.
  const Case cases[] = {
      {"*.*", "public.item"},   {"*.png", "public.png"},    {"*.pdf", "com.adobe.pdf"},
      {"*.jpg", "public.jpeg"}, {"*.PDF", "com.adobe.pdf"}, {"*.xyz", nullptr},
      {nullptr, nullptr},
  };
  for (const Case& c : cases)
  {
    const char* uti = GetFileTypeUTI(c.pattern);
    if (c.uti)
    {
      // Stops the test before a null result is compared as text.
      ASSERT_NE(uti, nullptr) << c.pattern;
      EXPECT_STREQ(uti, c.uti) << c.pattern;
    }
    else
    {
      EXPECT_EQ(uti, nullptr) << (c.pattern ? c.pattern : "null");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Extension lists
// ---------------------------------------------------------------------------------------------

TEST(FileExtensionList, Building)
{
  CDV_FileExtensionList list;
  // The return value is 0 for ignored input as well, so it does not tell whether an entry was
  // added; only the count does. Of these four calls two add something.
  EXPECT_EQ(list.AddExtension("jpg"), 0);
  EXPECT_EQ(list.AddExtension(""), 0);
  EXPECT_EQ(list.AddExtension(nullptr), 0);
  EXPECT_EQ(list.AddExtension("jpeg"), 0);
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_STREQ(list.GetExtension(0), "jpg");
  EXPECT_STREQ(list.GetExtension(1), "jpeg");
  // An index equal to the count is past the end and gives null.
  EXPECT_EQ(list.GetExtension(2), nullptr);

  // Clearing the source after the copy proves that the copy holds its own entries.
  CDV_FileExtensionList copy(list);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_EQ(copy.GetCount(), 2u);
  // The extra entry must be gone after the copy: copying replaces the content, it does not append.
  list.AddExtension("x");
  list.CopyFrom(copy);
  EXPECT_EQ(list.GetCount(), 2u);
  EXPECT_STREQ(list.GetExtension(0), "jpg");

  // The dot in the directory "a.d" must not count as the start of an extension, and the spelling
  // "JPEG" is kept as found.
  EXPECT_TRUE(list.SetFromPath(CDV_Path("/a.d/photo.JPEG")));
  ASSERT_EQ(list.GetCount(), 1u);
  EXPECT_STREQ(list.GetExtension(0), "JPEG");
  // A path without an extension is still a success; the result is an empty list, with the previous
  // entry removed.
  EXPECT_TRUE(list.SetFromPath(CDV_Path("/a.d/README")));
  EXPECT_EQ(list.GetCount(), 0u);
}

TEST(FileExtensionList, Matching)
{
  CDV_FileExtensionList key;
  key.AddExtension("jpg");
  key.AddExtension("jpeg");
  EXPECT_TRUE(key.Contains("JPG"));
  EXPECT_TRUE(key.Contains("jpeg"));
  // Whole extensions are compared, so a prefix of an entry is no match.
  EXPECT_FALSE(key.Contains("jp"));
  EXPECT_FALSE(key.Contains(nullptr));
  // The two byte pairs are the UTF-8 forms of small and capital e with acute accent. They differ
  // only in case, yet stay different here.
  CDV_FileExtensionList accented;
  accented.AddExtension("\xC3\xA9");
  EXPECT_FALSE(accented.Contains("\xC3\x89"));  // only A to Z fold

  CDV_FileExtensionList file;
  // An empty list matches nothing, whichever side it stands on.
  EXPECT_FALSE(key.ContainsAny(file));
  EXPECT_FALSE(file.ContainsAny(key));
  file.SetFromPath(CDV_Path("x.JPeg"));
  EXPECT_TRUE(file.ContainsAny(key));
  EXPECT_TRUE(key.ContainsAny(file));
  file.SetFromPath(CDV_Path("x.png"));
  EXPECT_FALSE(file.ContainsAny(key));
}

// ---------------------------------------------------------------------------------------------
// The registry
// ---------------------------------------------------------------------------------------------

// A loader that accepts the files named in `accepts`, logs every check, and counts the
// instances that are alive.
class FakeImporter : public CDV_FileImporter
{
public:
  // The log is borrowed and may be null, in which case checks are not recorded. It has to outlive
  // the loader's last check.
  FakeImporter(std::string name, std::set<std::string> accepts, std::vector<std::string>* log,
               bool fresh = false)
      : m_name(std::move(name)), m_accepts(std::move(accepts)), m_log(log), m_fresh(fresh)
  {
    ++s_alive;
  }
  ~FakeImporter() override { --s_alive; }

  bool CanLoadFile(const CDV_Path& path) override
  {
    if (m_log)
      m_log->push_back(m_name);
    // Compares the name without its directory, and exactly, including letter case. A test that
    // looks up "X.BBB" must therefore list it in that spelling.
    return m_accepts.count(path.GetFileName(0)) != 0;
  }
  CDV_FileImporter* NewInstance() const override
  {
    // The new object carries the mark "fresh" and no log, so questions put to it do not show up in
    // a test's log. The caller owns it.
    return new FakeImporter(m_name, m_accepts, nullptr, true);
  }
  bool LoadFile(const CDV_Path& path) override
  {
    // Reads no file: remembering a non-empty path counts as loaded.
    m_loaded = path.GetPathString();
    return !m_loaded.empty();
  }
  bool CopyToImage(CDV_Image* image, const CDV_PixelRect* rect, int bitsPerPixel) override
  {
    // Packs the arguments into one number so that a test can compare whole calls: 32 bits with a
    // rectangle and no image is 32 + 1000 = 1032. The call is recorded even when it fails because
    // nothing is loaded.
    m_copies.push_back(bitsPerPixel + (rect ? 1000 : 0) + (image ? 10000 : 0));
    return !m_loaded.empty();
  }

  std::string m_name;
  std::set<std::string> m_accepts;
  std::vector<std::string>* m_log;
  bool m_fresh;
  std::string m_loaded;
  std::vector<int> m_copies;
  static int s_alive;
};

int FakeImporter::s_alive = 0;

// Gives null when the loader is null or of another type, so tests check the result or rely on an
// earlier check.
FakeImporter* Fake(CDV_FileImporter* importer)
{
  return dynamic_cast<FakeImporter*>(importer);
}

// Three loaders registered under "aaa", "bbb" and "ccc", each accepting the given file names.
class RegistryTest : public ::testing::Test
{
protected:
  // Uses the three ways to register: one extension, two extensions, and a list. The raw pointers
  // kept in the fixture only observe; the registration owns the loaders.
  void Register(std::set<std::string> a, std::set<std::string> b, std::set<std::string> c)
  {
    m_a = new FakeImporter("A", std::move(a), &m_log);
    m_b = new FakeImporter("B", std::move(b), &m_log);
    m_c = new FakeImporter("C", std::move(c), &m_log);
    ASSERT_TRUE(m_registration.RegisterImporter(m_a, "aaa"));
    ASSERT_TRUE(m_registration.RegisterImporter(m_b, "bbb", "bb"));
    CDV_FileExtensionList list;
    list.AddExtension("ccc");
    ASSERT_TRUE(m_registration.RegisterImporter(m_c, list));
  }

  // Asks for the registered object itself, so the result can be compared with m_a, m_b or m_c and
  // must not be deleted.
  CDV_FileImporter* Find(const char* path)
  {
    m_log.clear();
    return m_registration.FindImporterForFile(CDV_Path(path), CDV_ImportMode::Mode1,
                                              CDV_ImporterInstance::Registered);
  }

  std::vector<std::string> m_log;
  CDV_FileTypeRegistration m_registration{nullptr};
  FakeImporter* m_a = nullptr;
  FakeImporter* m_b = nullptr;
  FakeImporter* m_c = nullptr;
};

// True when a lookup with these two flag types compiles, which lets the assertions below test the
// overloads without running anything.
template <class A, class B>
concept CanFind = requires(const CDV_FileTypeRegistration& r, const CDV_Path& p, A a, B b)
{
  r.FindImporterForFile(p, a, b);
};

// The two flags cannot be swapped or given as plain numbers.
static_assert(CanFind<CDV_ImportMode, CDV_ImporterInstance>);
// Both orders compile because the flags have distinct types, so the call can tell them apart
// wherever they stand.
static_assert(CanFind<CDV_ImporterInstance, CDV_ImportMode>);
static_assert(!CanFind<int, int>);
static_assert(!CanFind<bool, int>);
static_assert(!CanFind<CDV_ImportMode, int>);
static_assert(!CanFind<CDV_ImportMode, CDV_ImportMode>);

TEST_F(RegistryTest, ExtensionMatchIsAccepted)
{
  // Loader A would accept "x.bbb" as well and was registered first, but the extension leads to B,
  // and once B accepts nobody else is asked.
  Register({"x.aaa", "x.bbb"}, {"x.bbb"}, {"x.bbb"});
  EXPECT_EQ(Find("/f/x.bbb"), m_b);
  EXPECT_EQ(m_log, std::vector<std::string>{"B"});
  // Letter case of the file's extension does not matter; the second extension counts too.
  m_b->m_accepts = {"X.BBB", "y.bb"};
  EXPECT_EQ(Find("/f/X.BBB"), m_b);
  EXPECT_EQ(Find("/f/y.bb"), m_b);
}

TEST_F(RegistryTest, RefusedMatchAsksTheMapsOtherEntriesInOrder)
{
  // B is asked first because of its extension. After its refusal the others follow, and B is not
  // asked a second time.
  Register({}, {}, {"x.bbb"});
  EXPECT_EQ(Find("/f/x.bbb"), m_c);
  EXPECT_EQ(m_log, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(RegistryTest, NothingInTheMapAsksEveryLoaderOfTheList)
{
  // No loader is registered for "zzz", so they are asked in the order of registration until one
  // accepts.
  Register({}, {}, {"x.zzz"});
  EXPECT_EQ(Find("/f/x.zzz"), m_c);
  EXPECT_EQ(m_log, (std::vector<std::string>{"A", "B", "C"}));
  // A file without an extension takes the same path, and null comes back only after each loader
  // has refused.
  EXPECT_EQ(Find("/f/README"), nullptr);
  EXPECT_EQ(m_log, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RegistryTest, FreshInstanceAndModes)
{
  Register({"x.aaa"}, {}, {});
  // The baseline covers the three registered fakes, so the later counts show only what the lookup
  // creates.
  const int alive = FakeImporter::s_alive;
  CDV_Path path("/f/x.aaa");
  std::unique_ptr<CDV_FileImporter> fresh(
      m_registration.FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh.get(), m_a);
  ASSERT_NE(Fake(fresh.get()), nullptr);
  EXPECT_TRUE(Fake(fresh.get())->m_fresh);
  EXPECT_EQ(Fake(fresh.get())->m_name, "A");
  EXPECT_EQ(FakeImporter::s_alive, alive + 1);
  fresh.reset();
  EXPECT_EQ(FakeImporter::s_alive, alive);

  // The defaults: mode 1, a fresh instance; the flags in the other order.
  std::unique_ptr<CDV_FileImporter> byDefault(m_registration.FindImporterForFile(path));
  ASSERT_NE(byDefault, nullptr);
  EXPECT_TRUE(Fake(byDefault.get())->m_fresh);
  EXPECT_EQ(m_registration.FindImporterForFile(path, CDV_ImporterInstance::Registered,
                                               CDV_ImportMode::Mode0),
            m_a);

  // Loader A would accept this file, so null can only come from the mode, for which values other
  // than 0 and 1 are refused.
  EXPECT_EQ(m_registration.FindImporterForFile(path, static_cast<CDV_ImportMode>(2),
                                               CDV_ImporterInstance::Fresh),
            nullptr);
  EXPECT_EQ(m_registration.FindImporterForFile(path, static_cast<CDV_ImportMode>(-1),
                                               CDV_ImporterInstance::Registered),
            nullptr);
}

TEST_F(RegistryTest, ImporterSteps)
{
  Register({"x.aaa"}, {}, {});
  std::unique_ptr<CDV_FileImporter> importer(
      m_registration.FindImporterForFile(CDV_Path("/f/x.aaa")));
  ASSERT_NE(importer, nullptr);
  // The call does reach the copy step, which fails and leaves the first 24 in the record checked
  // at the end.
  EXPECT_FALSE(importer->LoadImage(0, nullptr, 24));  // nothing loaded yet
  // Opening checks the file and loads it in one step, as the remembered path shows.
  EXPECT_TRUE(importer->CanOpen(CDV_Path("/f/x.aaa")));
  EXPECT_EQ(Fake(importer.get())->m_loaded, "/f/x.aaa");
  EXPECT_TRUE(importer->LoadImage(0, nullptr, 24));
  // Index 1 fails before the copy step, which is why the record below has only two entries of 24.
  EXPECT_FALSE(importer->LoadImage(1, nullptr, 24));
  CDV_PixelRect rect{0, 0, 2, 2};
  EXPECT_TRUE(importer->CopyToImage(nullptr, &rect, 32));
  EXPECT_EQ(Fake(importer.get())->m_copies, (std::vector<int>{24, 24, 1032}));
}

TEST_F(RegistryTest, OneImporterUnderTwoKeysIsListedOnce)
{
  Register({}, {}, {});
  EXPECT_EQ(m_registration.GetImporterCount(), 3u);
  // A further extension for a known loader adds a way to find it, not another entry in the list.
  EXPECT_TRUE(m_registration.RegisterImporter(m_a, "aa2"));
  EXPECT_EQ(m_registration.GetImporterCount(), 3u);
  m_a->m_accepts = {"x.aa2"};
  EXPECT_EQ(Find("/f/x.aa2"), m_a);
  EXPECT_EQ(m_log, std::vector<std::string>{"A"});
  EXPECT_FALSE(m_registration.RegisterImporter(nullptr, "none"));
}

TEST(FileTypeRegistry, RegistrationsByOwner)
{
  // These registrations are shared by the whole process, so the test starts by removing what
  // others may have left.
  DeleteFileTypeRegistrations();
  const int alive = FakeImporter::s_alive;
  // Only the address of this variable is used, as the key of a second owner.
  int owner = 0;
  EXPECT_EQ(FindFileTypeRegistration(nullptr), nullptr);
  CDV_FileTypeRegistration* own = FindOrCreateFileTypeRegistration(nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetOwner(), nullptr);
  EXPECT_EQ(FindOrCreateFileTypeRegistration(nullptr), own);
  EXPECT_EQ(FindFileTypeRegistration(nullptr), own);
  // A plain find does not create anything; only the find-or-create call does.
  EXPECT_EQ(FindFileTypeRegistration(&owner), nullptr);
  CDV_FileTypeRegistration* other = FindOrCreateFileTypeRegistration(&owner);
  EXPECT_NE(other, own);
  EXPECT_EQ(FindFileTypeRegistration(&owner), other);

  own->RegisterImporter(new FakeImporter("A", {}, nullptr), "png");
  EXPECT_EQ(FakeImporter::s_alive, alive + 1);
  // Deleting the registrations also deletes the loaders they hold, and the pointers own and other
  // must not be used from here on.
  DeleteFileTypeRegistrations();
  EXPECT_EQ(FakeImporter::s_alive, alive);
  EXPECT_EQ(FindFileTypeRegistration(nullptr), nullptr);
  EXPECT_EQ(FindFileTypeRegistration(&owner), nullptr);
}

}  // namespace

}  // namespace file_types_test
