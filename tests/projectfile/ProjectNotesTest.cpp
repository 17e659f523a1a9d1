/*
 * Exercises project notes from validation through to the help files they put on disk. Each test
 * builds a fresh notes object, and those that touch files work in a temporary folder of their own.
 * Help files travel as one byte block: WriteHelpFiles packs named files into it, and
 * ExtractHelpFiles unpacks them into a folder and records them in helpFiles. The block tests pin
 * that layout byte for byte, so changing a field's width or order breaks them even if packing and
 * unpacking still agree with each other.
 */
#include "projectfile/CDV_VrimProjectNotes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace project_notes_test {

using vrimtest::ReadBytes;
using vrimtest::TempDir;
using vrimtest::WriteBytes;

// PNG's eight signature bytes and four '0' characters, with no real image data behind them. That
// is enough for AddImage to accept the file, so the list tests need no decodable picture.
const std::string kPng("\x89PNG\r\n\x1a\n0000", 12);

// A title may have 30 characters; the 31st gives code 2. With title and category both empty the
// result is 1, so the missing title is reported ahead of the missing category, which alone gives
// 3.
TEST(ProjectNotesTest, ValidationCodes)
{
    struct Case
    {
        std::string title, category;
        int64_t code;
    } cases[] = {
        {std::string(30, 'x'), "Animals", 0}, {std::string(31, 'x'), "Animals", 2},
        {"", "", 1},                          {"Owl", "", 3},
    };
    for (const Case& c : cases)
    {
        CDV_VrimProjectNotes notes;
        notes.SetTitle(c.title);
        notes.SetCategory(c.category);
        EXPECT_EQ(notes.Validate(), c.code == 0);
        EXPECT_EQ(notes.validationCode, c.code);
    }
}

TEST(ProjectNotesTest, ImageListKeepsOneRequiredEntryInPlace)
{
    TempDir dir;
    for (const char* name : {"a.png", "b.png", "c.png"})
        ASSERT_TRUE(WriteBytes(dir.File(name), kPng));
    ASSERT_TRUE(WriteBytes(dir.File("t.txt"), "plain text"));
    CDV_VrimProjectNotes notes;
    EXPECT_TRUE(notes.AddImage(CDV_Path(dir.File("a.png"))));
    EXPECT_FALSE(notes.AddImage(CDV_Path(dir.File("t.txt"))));
    EXPECT_TRUE(notes.SetRequiredImage(CDV_Path(dir.File("b.png"))));
    // The second required image replaces the first in its slot instead of adding one: a.png plus
    // b.png makes two entries, and c.png leaves the count at two.
    EXPECT_TRUE(notes.SetRequiredImage(CDV_Path(dir.File("c.png"))));
    ASSERT_EQ(notes.GetImageCount(), 2);
    EXPECT_EQ(notes.GetImage(0)->m_strListText, "a.png");
    EXPECT_EQ(notes.GetImage(1)->m_strListText, "<Required>");
    EXPECT_EQ(notes.GetImage(1)->GetFileName(), "c.png");
    EXPECT_FALSE(notes.MoveImageUp(0));
    EXPECT_FALSE(notes.MoveImageDown(1));
    // The required entry can be moved but not removed, and clearing the publish info further down
    // keeps it as well, while a.png, the title and the help files go.
    EXPECT_FALSE(notes.RemoveImage(1));
    EXPECT_EQ(notes.GetImage(2), nullptr);
    EXPECT_EQ(notes.GetImage(-1), nullptr);
    EXPECT_TRUE(notes.MoveImageDown(0));
    EXPECT_EQ(notes.GetImage(1)->GetFileName(), "a.png");
    notes.SetTitle("T");
    notes.AddHelpFile(CDV_Path("/x/index.html"));
    notes.ClearPublishInfo();
    ASSERT_EQ(notes.GetImageCount(), 1);
    EXPECT_EQ(notes.GetImage(0)->m_nRequired, 1);
    EXPECT_TRUE(notes.title.empty());
    EXPECT_TRUE(notes.helpFiles.empty());
}

TEST(ProjectNotesTest, HelpFilesBlockRoundTrip)
{
    TempDir dir;
    ASSERT_TRUE(WriteBytes(dir.File("src/index.html"), "<p>hi</p>"));
    ASSERT_TRUE(WriteBytes(dir.File("src/a.css"), "b{}"));
    std::vector<uint8_t> block;
    WriteHelpFiles({dir.File("src/index.html"), dir.File("src/a.css"), dir.File("src/missing.png")}, block);
    // Layout: a two-byte entry count, a four-byte byte total, then per entry a length byte, the
    // name, a four-byte size and the contents, low byte first. The total is 0x35 = 53, from 24 +
    // 13 + 16. The unreadable file still gets its entry, with size 0. Explicit string lengths keep
    // the zero bytes, which would otherwise end the literal.
    const std::string expected =
        std::string("\x03\x00", 2) + std::string("\x35\x00\x00\x00", 4) + "\x0A" "index.html" +
        std::string("\x09\x00\x00\x00", 4) + "<p>hi</p>" + "\x05" "a.css" + std::string("\x03\x00\x00\x00", 4) +
        "b{}" + "\x0B" "missing.png" + std::string("\x00\x00\x00\x00", 4);
    EXPECT_EQ(std::string(block.begin(), block.end()), expected);

    CDV_VrimProjectNotes notes;
    std::filesystem::create_directories(dir.Path() / "out");
    ASSERT_TRUE(notes.ExtractHelpFiles(block, CDV_Path(dir.File("out"))));
    ASSERT_EQ(notes.helpFiles.size(), 3u);
    EXPECT_EQ(ReadBytes(dir.File("out/index.html")), "<p>hi</p>");
    EXPECT_EQ(ReadBytes(dir.File("out/a.css")), "b{}");
    EXPECT_EQ(ReadBytes(dir.File("out/missing.png")), "");
}

TEST(ProjectNotesTest, HostileHelpBlockStaysInsideTheFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "out");
    // "../x" lands as "x"; a count larger than the entries and a size past the end stop early.
    std::string bytes = std::string("\x05\x00", 2) + std::string("\x0B\x00\x00\x00", 4) + "\x04" "../x" +
                        std::string("\x02\x00\x00\x00", 4) + "ok" + "\x01" "y" + std::string("\xFF\xFF\x00\x00", 4);
    std::vector<uint8_t> block(bytes.begin(), bytes.end());
    CDV_VrimProjectNotes notes;
    // A false result does not undo earlier work: the first entry stays on disk and in helpFiles,
    // while "y", claiming 65535 bytes with none left, leaves no file.
    EXPECT_FALSE(notes.ExtractHelpFiles(block, CDV_Path(dir.File("out"))));
    ASSERT_EQ(notes.helpFiles.size(), 1u);
    EXPECT_EQ(ReadBytes(dir.File("out/x")), "ok");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out" / "y"));
}

TEST(ProjectNotesTest, LongHelpFileNamesAreCutAtACharacterBoundary)
{
    TempDir dir;
    // Longer than any file name on the disk: the entry names a file that cannot be read.
    std::string name = std::string(254, 'a') + "\xC3\xA9" + ".html";  // 261 bytes
    std::vector<uint8_t> block;
    WriteHelpFiles({dir.File(name)}, block);
    ASSERT_GT(block.size(), 7u);
    // Byte 6 is the first name's length, after the six header bytes. A plain cut at 255 would keep
    // the first half of the two-byte character, so the name stops at 254.
    EXPECT_EQ(block[6], 254);
    EXPECT_EQ(std::string(block.begin() + 7, block.begin() + 7 + 254), std::string(254, 'a'));
    EXPECT_EQ(block.size(), 6u + 1 + 254 + 4);
}

TEST(ProjectNotesTest, TextHelpPageHasTheHintHeader)
{
    TempDir dir;
    CDV_VrimProjectNotes notes;
    notes.SetTitle("Owl & Co");
    notes.SetHelpKind(1);
    notes.SetHelpText("Line 1\nLine <2>");
    ASSERT_TRUE(notes.WriteHelpPage(CDV_Path(dir.Str())));
    EXPECT_EQ(ReadBytes(dir.File("index.html")),
              "<html><head><style>body,html {color: #000;font-family: Verdana, Arial, Tahoma, sans-serif;"
              "background-color: #dad8c5;font-size:10px;}#hint_header {}#hint_header h3 {margin-bottom:0px}"
              "#hint_header hr {margin-top:2px;margin-bottom:6px;color:#960;}</style></head><body>"
              "<div id=\"hint_header\"><h3>Owl &amp; Co</h3><hr/></div>Line 1<br>Line &lt;2&gt;</body></html>");
    notes.SetHelpKind(0);
    EXPECT_FALSE(notes.WriteHelpPage(CDV_Path(dir.Str())));
}

TEST(ProjectNotesTest, FileNameComponents)
{
    struct Case
    {
        const char* in;
        bool ok;
        // Only the part after the last slash or backslash is kept, and control characters are
        // dropped. The literal "a\x01" "b" is split because the hex escape would otherwise take in
        // the b.
        const char* out;
    } cases[] = {{"../x", true, "x"}, {"a\\b", true, "b"}, {"..", false, ""}, {"a\x01" "b", true, "ab"}};
    for (const Case& c : cases)
    {
        std::string out;
        EXPECT_EQ(SanitizeFileNameComponent(c.in, 255, out), c.ok) << c.in;
        EXPECT_EQ(out, c.out);
    }
}

}  // namespace project_notes_test
