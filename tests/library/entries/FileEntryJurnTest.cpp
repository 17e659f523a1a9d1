/*
 * Writes small XML project files and checks what the entry reads from them: title, help flag, id,
 * preview picture and help pages. Each test goes from Project through WriteBytes to SetFromFile,
 * whose second argument decides whether a preview is made (0) or left out (1). Help is a second
 * step, because ReadHelp works from the project loaded last and needs its notes to announce help.
 * Package unpacking goes through a replaceable global reader, so the tests can supply any list of
 * files.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "library/entries/CDV_VrimFileEntryJurn.h"
#include "EntryTestPixels.h"
#include "support/TestSupport.h"

namespace file_entry_jurn_test {

using namespace vrimtest;
using entrytest::PixelAt;
using entrytest::RedPngBytes;

namespace
{
// Places the notes and any further elements directly under the project root; the text is inserted
// as it stands, so callers must pass well-formed XML.
std::string Project(const std::string& notes, const std::string& rest = "")
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vrim_project version=\"6\">" + notes +
         rest + "</vrim_project>\n";
}

}  // namespace

TEST(FileEntryJurn, NotesGiveTitleHelpAndId)
{
  struct Case
  {
    const char* notes;
    const char* title;
    bool help;
    uint64_t id;
  };
  // Ids are read up to the first character that does not fit, and the prefix sets the base:
  // "1234abc" gives 1234, "0x10" gives 16, "010" is octal 8 and "abc" gives 0. Attribute names are
  // case-sensitive, so in the last row Title and HELP are ignored and the title falls back to the
  // file name.
  const Case cases[] = {
      {"<project_notes title=\"Garden\" help=\"html\" id=\"1234abc\"/>", "Garden", true, 1234},
      {"<project_notes title=\"\" help=\"none\" id=\"0x10\"/>", "p.jurn", false, 16},
      {"<project_notes id=\"abc\"/>", "p.jurn", false, 0},
      {"<project_notes Title=\"x\" HELP=\"text\" id=\"010\"/>", "p.jurn", false, 8},
  };
  for (const Case& c : cases)
  {
    TempDir dir;
    // The page element comes first to show that the notes need not be the first child.
    ASSERT_TRUE(WriteBytes(dir.File("p.jurn"), Project(std::string("<page/>") + c.notes)));
    CDV_VrimFileEntryJurn entry;
    EXPECT_EQ(entry.m_nKind, 4);
    ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("p.jurn")), 1)) << c.notes;
    EXPECT_STREQ(entry.m_strTitle.GetBuffer(), c.title);
    EXPECT_EQ(entry.HasHelp(), c.help) << c.notes;
    EXPECT_EQ(entry.GetFileId(), static_cast<int64_t>(c.id)) << c.notes;
    EXPECT_FALSE(entry.m_Preview.IsValid());
  }
}

TEST(FileEntryJurn, MissingNotesOrFileFail)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("p.jurn"), Project("")));
  CDV_VrimFileEntryJurn entry;
  EXPECT_FALSE(entry.SetFromFile(CDV_Path(dir.File("p.jurn")), 1));
  EXPECT_FALSE(entry.SetFromFile(CDV_Path(dir.File("none.jurn")), 1));
  // The same file without notes is refused with 1 but accepted with 0, where a preview is made
  // instead.
  EXPECT_TRUE(entry.SetFromFile(CDV_Path(dir.File("p.jurn")), 0));
  // No preview: a blank 32 x 32 surface.
  ASSERT_TRUE(entry.m_Preview.IsValid());
  EXPECT_EQ(entry.m_Preview.GetWidth(), 32);
  EXPECT_EQ(entry.m_Preview.GetHeight(), 32);
}

TEST(FileEntryJurn, PreviewIsScaledFromTheTopLeftCorner)
{
  TempDir dir;
  const std::string png = RedPngBytes(240, 240);
  // The picture travels inside the XML as base64 text in the data attribute.
  const std::string preview =
      "<preview data=\"" + Base64EncodeToString(png.data(), png.size()) + "\"/>";
  ASSERT_TRUE(WriteBytes(dir.File("p.jurn"), Project("<project_notes title=\"A\"/>", preview)));
  CDV_VrimFileEntryJurn entry;
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("p.jurn")), 0));
  EXPECT_EQ(entry.m_Preview.GetWidth(), 240);
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_FALSE(entry.m_Preview.IsValid());

  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(100, 50, 1));
  // The preview was unloaded, so drawing has to make it again. The tighter scale wins: 240 x 240
  // into 100 x 50 gives 50 / 240, hence 50 x 50, and x = 60 stays untouched.
  ASSERT_TRUE(entry.DrawThumbnail(context, DV_RECT{0, 0, 100, 50}, 0));
  // Remade shrunk to the rectangle: 50 x 50, anchored at the left.
  EXPECT_EQ(entry.m_Preview.GetWidth(), 50);
  EXPECT_EQ(PixelAt(context, 10, 10), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(context, 48, 48), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(context, 60, 10), 0u);

  CDV_VrimFileEntryJurn copy;
  ASSERT_TRUE(copy.CopyFrom(&entry));
  // The copy has a full-size preview although the source now holds the 50-pixel one.
  EXPECT_EQ(copy.m_Preview.GetWidth(), 240);
}

TEST(FileEntryJurn, ReadHelpNeedsHelp)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("p.jurn"),
                         Project("<project_notes title=\"Garden\" help=\"none\"/>",
                                 "<project_help type=\"text\" txt=\"Cut slowly\"/>")));
  CDV_VrimFileEntryJurn entry;
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("p.jurn")), 1));
  // The help element is present, but the notes say "none", so nothing is read and no page is
  // written.
  EXPECT_FALSE(entry.ReadHelp(CDV_Path(dir.Str())));
  EXPECT_FALSE(std::filesystem::exists(dir.File("index.html")));

  ASSERT_TRUE(WriteBytes(dir.File("q.jurn"),
                         Project("<project_notes title=\"Garden\" help=\"text\"/>",
                                 "<project_help type=\"text\" txt=\"Cut slowly\"/>")));
  // Reusing the entry replaces the state from p.jurn, including its refusal of help.
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("q.jurn")), 1));
  std::filesystem::create_directories(dir.Path() / "help");
  EXPECT_TRUE(entry.ReadHelp(CDV_Path(dir.File("help"))));
  EXPECT_NE(ReadBytes(dir.File("help/index.html")).find("Cut slowly"), std::string::npos);
}

TEST(FileEntryJurn, HelpPackagesWriteOnlyBaseNamesIntoTheFolder)
{
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "help");
  ASSERT_TRUE(WriteBytes(dir.File("p.jurn"),
                         Project("<project_notes help=\"html\"/>",
                                 "<project_help type=\"html\" data=\"UEsDBA==\"/>")));
  std::vector<uint8_t> seen;
  // Stands in for the unpacker: it records the bytes it is given and returns names with parent
  // steps, an absolute path and names with no usable last part.
  SetHelpPackageReader([&](const std::vector<uint8_t>& package, std::vector<CDV_VrimHelpFile>& files) {
    seen = package;
    files = {{"../evil.html", {'e'}}, {"/tmp/abs.html", {'a'}}, {"", {'x'}},  {".", {'x'}},
             {"..", {'x'}},           {"sub/..", {'x'}},       {"ok.html", {'o', 'k'}}};
    return true;
  });
  CDV_VrimFileEntryJurn entry;
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("p.jurn")), 1));
  EXPECT_TRUE(entry.ReadHelp(CDV_Path(dir.File("help"))));
  // Removes the lambda, which refers to the local vector and would otherwise outlive it.
  SetHelpPackageReader(nullptr);
  // The reader gets the data attribute already decoded from base64.
  EXPECT_EQ(seen, (std::vector<uint8_t>{'P', 'K', 3, 4}));
  // Only the last path component is kept, so "../evil.html" lands in the help folder as evil.html.
  // "sub/.." reduces to ".." and is skipped like the other unusable names, leaving three files out
  // of seven.
  EXPECT_EQ(ReadBytes(dir.File("help/ok.html")), "ok");
  EXPECT_EQ(ReadBytes(dir.File("help/evil.html")), "e");
  EXPECT_EQ(ReadBytes(dir.File("help/abs.html")), "a");
  EXPECT_FALSE(std::filesystem::exists(dir.File("evil.html")));
  size_t count = 0;
  for ([[maybe_unused]] auto& item : std::filesystem::directory_iterator(dir.Path() / "help"))
    ++count;
  EXPECT_EQ(count, 3u);
}

TEST(FileEntryJurn, HelpPackageLimits)
{
  TempDir dir;
  std::vector<CDV_VrimHelpFile> many(kDV_HelpMaxFiles + 1, {"a.txt", {'a'}});
  EXPECT_FALSE(WriteHelpFiles(CDV_Path(dir.Str()), many));
  // Each file fits by itself; it is the sum that counts. With an even limit the two halves plus
  // one byte come to exactly one byte too many.
  std::vector<CDV_VrimHelpFile> big = {{"a.bin", std::vector<uint8_t>(kDV_HelpMaxBytes / 2 + 1)},
                                       {"b.bin", std::vector<uint8_t>(kDV_HelpMaxBytes / 2)}};
  EXPECT_FALSE(WriteHelpFiles(CDV_Path(dir.Str()), big));
  // A refused package leaves nothing behind, so the limits are checked before the first write.
  EXPECT_FALSE(std::filesystem::exists(dir.File("a.txt")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("a.bin")));
  std::vector<std::string> written;
  // Exactly the maximum is allowed. All entries share the name a.txt, so the list counts writes,
  // not distinct files.
  many.resize(kDV_HelpMaxFiles);
  EXPECT_TRUE(WriteHelpFiles(CDV_Path(dir.Str()), many, &written));
  EXPECT_EQ(written.size(), kDV_HelpMaxFiles);
}

}  // namespace file_entry_jurn_test
