/*
 * Drives CDV_XmlWriter against real files in temporary folders and compares the bytes on disk with
 * exact expected text. Many tests pass a lambda to WrittenText, which opens a writer, runs the
 * lambda, closes the writer and reads the file back. One table of values runs twice, in the
 * default locale and under a comma-decimal one, and must give the same text both times. The other
 * tests open the writer themselves, because they check what lies on disk between Open and Close,
 * after a refused open or after a failed write.
 */
#include "foundation/CDV_XmlWriter.h"

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace xml_writer_test {

namespace
{

namespace fs = std::filesystem;

CDV_FileTypeInfo DefaultOptions()
{
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  return options;
}

CDV_FileTypeInfo NoHeaderOptions()
{
  CDV_FileTypeInfo options = DefaultOptions();
  options.m_bHeader = false;
  return options;
}

// Writes a file without first line through `write` and answers its text without the final line
// feed that closing adds.
std::string WrittenText(const std::function<void(CDV_XmlWriter&)>& write,
                        const CDV_FileTypeInfo& options = NoHeaderOptions())
{
  // The folder has to outlive the read below, so it is declared first and nothing but the text
  // leaves the function.
  vrimtest::TempDir dir;
  const std::string path = dir.File("out.xml");
  CDV_XmlWriter writer;
  // A failure comes back as a marker text, because ASSERT macros need a function that returns
  // void; the caller's EXPECT_EQ then prints the marker.
  if (!writer.Open(path.c_str(), options, true))
    return "(open failed)";
  write(writer);
  if (!writer.Close())
    return "(close failed)";
  std::string text = vrimtest::ReadBytes(path);
  // Just one line feed is taken off, so a line feed the lambda itself wrote last would stay
  // visible.
  if (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

// Counts direct children only. Tests that expect 1 use it to show that no temporary file stays
// beside the document.
size_t EntryCount(const fs::path& folder)
{
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
    ++count;
  return count;
}

// One row of the value table: a label printed on failure, the calls to run, and the whole text
// they must leave.
struct ValueCase
{
  const char* what;
  std::function<void(CDV_XmlWriter&)> write;
  const char* expected;
};

CDV_Color RgbColour(double r, double g, double b)
{
  CDV_Color c;
  c.SetRGBComponents(r, g, b);
  return c;
}

CDV_Color CmykColour(double c, double m, double y, double k)
{
  CDV_Color colour;
  colour.SetCMYK(c, m, y, k);
  // The model is set apart from the components; the CMYK row below expects the text to start with
  // it.
  colour.SetModel(kDV_ColorModelCMYK);
  return colour;
}

// Floating-point rows expect six significant digits, as "%g" gives: 1234567 becomes 1.23457e+06
// and 1/3 becomes 0.333333. Colours have four fixed decimals instead. The integer rows sit at the
// ends of their ranges, so a detour through a narrower or differently signed type would show.
// WriteBase64 answers the number of characters written: 5 bytes fill two groups of 3, hence 8
// characters with one "=" as padding.
const ValueCase kValueCases[] = {
  {"float 0.05", [](CDV_XmlWriter& w) { w.WriteFloat(0.05f); }, "0.05"},
  {"float 1/3", [](CDV_XmlWriter& w) { w.WriteFloat(1.0f / 3.0f); }, "0.333333"},
  {"float 1e-7", [](CDV_XmlWriter& w) { w.WriteFloat(1e-7f); }, "1e-07"},
  {"float 1234567", [](CDV_XmlWriter& w) { w.WriteFloat(1234567.0f); }, "1.23457e+06"},
  {"double 0.05", [](CDV_XmlWriter& w) { w.WriteDouble(0.05); }, "0.05"},
  {"double 1/3", [](CDV_XmlWriter& w) { w.WriteDouble(1.0 / 3.0); }, "0.333333"},
  {"double 1e-7", [](CDV_XmlWriter& w) { w.WriteDouble(1e-7); }, "1e-07"},
  {"double 1234567", [](CDV_XmlWriter& w) { w.WriteDouble(1234567.0); }, "1.23457e+06"},
  {"int64 -5", [](CDV_XmlWriter& w) { w.WriteInt64(-5); }, "-5"},
  {"int64 min", [](CDV_XmlWriter& w) { w.WriteInt64(INT64_MIN); }, "-9223372036854775808"},
  {"uint64 max", [](CDV_XmlWriter& w) { w.WriteUInt64(UINT64_MAX); }, "18446744073709551615"},
  {"uint32 max", [](CDV_XmlWriter& w) { w.WriteUInt32(0xFFFFFFFFu); }, "4294967295"},
  {"ushort max", [](CDV_XmlWriter& w) { w.WriteUShort(65535); }, "65535"},
  {"bools", [](CDV_XmlWriter& w) { w.WriteBool(true).WriteString(",").WriteBool(false); }, "true,false"},
  {"colour RGB", [](CDV_XmlWriter& w) { w.WriteColor(RgbColour(1, 0.5, 0)); }, "rgb;1.0000;0.5000;0.0000"},
  {"colour CMYK", [](CDV_XmlWriter& w) { w.WriteColor(CmykColour(0.1, 0.25, 0.5, 1)); },
   "cmyk;0.1000;0.2500;0.5000;1.0000"},
  {"Base64", [](CDV_XmlWriter& w) { EXPECT_EQ(w.WriteBase64("Hello", 5), 8u); }, "SGVsbG8="},
  {"Base64 of nothing", [](CDV_XmlWriter& w) { EXPECT_EQ(w.WriteBase64("", 0), 0u); }, ""},
  {"chained", [](CDV_XmlWriter& w) { w.WriteString("<p x=\"").WriteDouble(0.5).WriteString("\"/>"); },
   "<p x=\"0.5\"/>"},
};

// Runs in whatever locale is active at the call, which is how two tests share it.
void ExpectValueCases()
{
  for (const auto& c : kValueCases)
    EXPECT_EQ(WrittenText(c.write), c.expected) << c.what;
}

}  // namespace

// The other tests start from these values. As the header is on by default, tests of bare content
// go through NoHeaderOptions.
TEST(XmlWriter, DefaultOptions)
{
  const CDV_FileTypeInfo o = DefaultOptions();
  EXPECT_EQ(o.m_nFileType, 0x3F3F3F3Fu);   // "????"
  EXPECT_EQ(o.m_nCreator, 0x3F3F3F3Fu);
  EXPECT_EQ(o.m_fScale, 1.0);
  EXPECT_EQ(o.m_nFlags, 0u);
  EXPECT_FALSE(o.m_bRelativePaths);
  EXPECT_FALSE(o.m_bDeclarationForm);
  EXPECT_TRUE(o.m_bHeader);
}

TEST(XmlWriter, ExactBytesWithTheDefaultOptions)
{
  const std::string text = WrittenText(
    [](CDV_XmlWriter& w) {
      w.WriteString("<a b=\"");
      // Covers each kind of character at once: the tab becomes a numeric reference, the five
      // markup characters become named entities, control 0x01 vanishes, and the two bytes of the
      // accented letter pass unchanged.
      w.WriteEscapedString(CDV_String("x\t\"&'<>\x01\xC3\xA9"));
      w.WriteString("\"/>");
    },
    DefaultOptions());
  // The line feed WrittenText removed is put back. The default first line is an opening tag, so
  // closing the writer has to add the matching end tag on its own line.
  EXPECT_EQ(text + "\n",
            "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
            "<a b=\"x&#x09;&quot;&amp;&apos;&lt;&gt;\xC3\xA9\"/>\n"
            "</xml>\n");
}

TEST(XmlWriter, DeclarationFormAndNoFirstLine)
{
  CDV_FileTypeInfo declaration = DefaultOptions();
  // An XML declaration is no element, so in this form closing adds no end tag, only the line feed.
  declaration.m_bDeclarationForm = true;
  EXPECT_EQ(WrittenText([](CDV_XmlWriter& w) { w.WriteString("<r/>"); }, declaration) + "\n",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<r/>\n");
  EXPECT_EQ(WrittenText([](CDV_XmlWriter& w) { w.WriteString("<r/>"); }, NoHeaderOptions()) + "\n",
            "<r/>\n");
}

TEST(XmlWriter, ValuesInTheCLocale)
{
  ExpectValueCases();
}

TEST(XmlWriter, ValuesUnderACommaLocale)
{
  // Must stay alive while the table runs. Under such a locale the printf family writes 0,05 for
  // 0.05, which would break the file's numbers.
  vrimtest::ScopedCommaLocale comma;
  // Fails instead of skipping, since without the locale the table would only repeat the previous
  // test.
  ASSERT_TRUE(comma.Available()) << "a comma-decimal locale (de_DE.UTF-8) must be installed";
  ExpectValueCases();
}

TEST(XmlWriter, Escaping)
{
  struct Case
  {
    const char* text;
    bool keepUtf8;
    const char* expected;
  };
  // With keepUtf8 off, each character above ASCII becomes one reference to its code point: E2 82
  // AC carries the bits of 0x20AC. Broken input is replaced by U+FFFD without losing the valid
  // text after it, so "(" survives the cut-off C3. The overlong form gives one replacement for
  // each of its three bytes.
  const Case cases[] = {
    {"\r\n", true, "&#x0d;&#x0a;"},
    {"a\x02\x1F\x7F", true, "a\x7F"},                            // controls dropped, DEL kept
    {"\xC3\xA9", false, "&#xe9;"},                               // one reference per character
    {"\xE2\x82\xAC", false, "&#x20ac;"},
    {"\xF0\x9F\x98\x80", false, "&#x1f600;"},
    {"\xC4\x80\xC4\x8D", true, "\xC4\x80\xC4\x8D"},              // letters starting with C4 kept
    {"\xC4\x80", false, "&#x100;"},
    {"a\xC3(", true, "a\xEF\xBF\xBD("},                          // invalid UTF-8 repaired
    {"a\xC3(", false, "a&#xfffd;("},
    {"\xEF\xBF\xBE", true, "\xEF\xBF\xBD"},                      // U+FFFE is no XML character
    {"\xE0\x80\xAF", true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},   // overlong "/"
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(WrittenText([&](CDV_XmlWriter& w) { w.WriteEscapedText(c.text, c.keepUtf8); }), c.expected)
      << c.text;
  }
  EXPECT_EQ(WrittenText([](CDV_XmlWriter& w) { w.WriteEscapedString(CDV_String("\xC3\xA9"), 0); }), "&#xe9;");
  // Null text writes nothing and the chain can go on after it.
  EXPECT_EQ(WrittenText([](CDV_XmlWriter& w) { w.WriteEscapedText(nullptr, true).WriteString(nullptr); }), "");
}

TEST(XmlWriter, Paths)
{
  vrimtest::TempDir dir;
  const std::string folder = dir.Str();
  CDV_FileTypeInfo relative = NoHeaderOptions();
  relative.m_bRelativePaths = true;

  struct Case
  {
    bool relative;
    std::string path;
    std::string expected;
  };
  // Relative paths start at the folder of the written file, not at the working directory: out.xml
  // lies in `folder`, so a path in a sibling folder begins with "../". The images are never
  // created, so the result cannot depend on their existence. The "&" shows that paths are escaped
  // too.
  const Case cases[] = {
    {false, folder + "/img/a&b.png", folder + "/img/a&amp;b.png"},
    {true, folder + "/img/a&b.png", "img/a&amp;b.png"},
    {true, folder + "/other.png", "other.png"},
    {true, fs::path(folder).parent_path().string() + "/x/y.png", "../x/y.png"},
  };
  for (const auto& c : cases)
  {
    const std::string out = dir.File("out.xml");
    CDV_XmlWriter writer;
    // Replacing is allowed because each case writes the same out.xml again.
    ASSERT_TRUE(writer.Open(out.c_str(), c.relative ? relative : NoHeaderOptions(), true));
    writer.WritePath(CDV_Path(c.path));
    // The separator lets one comparison check both path methods.
    writer.WriteString("|");
    writer.WriteFilePath(CDV_Path(c.path));
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(vrimtest::ReadBytes(out), c.expected + "|" + c.expected + "\n") << c.path;
  }
}

TEST(XmlWriter, OpenWithAPathObjectAndTheDestructorCloses)
{
  vrimtest::TempDir dir;
  const CDV_Path path(dir.File("d.xml"));
  {
    // The inner scope ends the writer's life without a Close call, and the end tag must still
    // reach the file.
    CDV_XmlWriter writer;
    ASSERT_TRUE(writer.Open(path, DefaultOptions(), false));
    writer.WriteString("<d/>");
  }
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("d.xml")),
            "<xml version=\"1.0\" encoding=\"UTF-8\">\n<d/>\n</xml>\n");
}

TEST(XmlWriter, OpenFailures)
{
  vrimtest::TempDir dir;
  const std::string existing = dir.File("old.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(existing, "old"));

  // One writer goes through all the refusals, so each must leave it closed and ready for another
  // Open.
  CDV_XmlWriter writer;
  EXPECT_FALSE(writer.Open(existing.c_str(), DefaultOptions(), false));   // no replace
  EXPECT_EQ(vrimtest::ReadBytes(existing), "old");

  const std::string missing = dir.File("missing/new.xml");
  EXPECT_FALSE(writer.Open(missing.c_str(), DefaultOptions(), true));     // folders not made
  EXPECT_FALSE(fs::exists(dir.File("missing")));

  EXPECT_FALSE(writer.Open(dir.Str().c_str(), DefaultOptions(), true));   // a folder
  EXPECT_FALSE(writer.Open("", DefaultOptions(), true));
  // The cast picks the overload that takes a character pointer.
  EXPECT_FALSE(writer.Open(static_cast<const char*>(nullptr), DefaultOptions(), true));

  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.Close());   // nothing was open
  // Only old.xml is left: no refused Open may leave a temporary file.
  EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(XmlWriter, TheOldFileStaysUntilCloseAndNothingIsLeftBehind)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("doc.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old"));
  // An unusual mode, narrower than the common 0644 of new files, so that the check at the end can
  // tell a kept mode from a default one.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);

  CDV_XmlWriter writer;
  ASSERT_TRUE(writer.Open(path.c_str(), NoHeaderOptions(), true));
  writer.WriteString(std::string(200000, 'x').c_str());   // more than one block goes out
  EXPECT_EQ(vrimtest::ReadBytes(path), "old");             // a crash now would keep it
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(vrimtest::ReadBytes(path), std::string(200000, 'x') + "\n");
  EXPECT_EQ(EntryCount(dir.Path()), 1u);

  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);   // a replaced file keeps its permissions

  // Writes after Close go nowhere.
  writer.WriteString("more");
  EXPECT_EQ(vrimtest::ReadBytes(path), std::string(200000, 'x') + "\n");
}

TEST(XmlWriter, ASymbolicLinkAtThePathSurvives)
{
  vrimtest::TempDir dir;
  const std::string target = dir.File("real.xml");
  const std::string link = dir.File("link.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(target, "old"));
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);

  CDV_XmlWriter writer;
  // Renaming a finished file onto the link's own path would turn the link into a regular file; the
  // new text has to arrive at the target instead.
  ASSERT_TRUE(writer.Open(link.c_str(), NoHeaderOptions(), true));
  writer.WriteString("new");
  ASSERT_TRUE(writer.Close());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(vrimtest::ReadBytes(target), "new\n");
}

TEST(XmlWriter, AFailedWriteMakesCloseFalseAndKeepsTheOldFile)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("doc.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old"));

  // Both start at the value that fails the checks below, so a refused Open cannot pass unnoticed.
  bool closed = true;
  bool failedBeforeClose = false;
  {
    // A file size limit makes writes fail as a full disk would.
    vrimtest::ScopedFileSizeLimit limit(100000);
    ASSERT_TRUE(limit.Set());
    CDV_XmlWriter writer;
    if (writer.Open(path.c_str(), DefaultOptions(), true))
    {
      // 50 times 10000 bytes is five times the limit, so a write fails well before Close and
      // HasFailed can report it early.
      for (int i = 0; i < 50; ++i)
        writer.WriteString(std::string(10000, 'y').c_str());
      failedBeforeClose = writer.HasFailed();
      closed = writer.Close();
    }
  }

  // Checked after the scope has ended, when the size limit object is gone.
  EXPECT_TRUE(failedBeforeClose);
  EXPECT_FALSE(closed);
  EXPECT_EQ(vrimtest::ReadBytes(path), "old");
  EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

}  // namespace xml_writer_test
