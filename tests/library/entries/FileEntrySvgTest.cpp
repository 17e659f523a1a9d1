/*
 * Runs SVG library entries against files in a temporary folder and checks what they read, what
 * they write back and how they handle previews. Most tests write a file, hand it to SetFromFile,
 * change the entry's fields and then compare the bytes left by SaveInfo or the fields of a second
 * entry. The second argument of SetFromFile picks how much is read: 0 leaves the metadata alone, 1
 * takes it over, and 2 also brings in the preview. Compressed files go through small zlib helpers,
 * so their content can be built and inspected without the entry's own code.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "support/TestSupport.h"
#include "ui/CDV_DrawContext.h"

namespace file_entry_svg_test {

using namespace vrimtest;

namespace
{
// Carries the parts a careless rewrite would lose: a DOCTYPE, a processing instruction and a
// comment. It has no vrim_meta, so the title must come from the file name.
const char kRose[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "<?shop id=\"7\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"2in\" "
    "viewBox=\"0 0 192 192\">\n"
    "  <!-- petals drawn by hand -->\n"
    "  <rect x=\"0\" y=\"0\" width=\"192\" height=\"192\"/>\n"
    "</svg>\n";

// The title is present but empty, one attribute is unknown, and two of the four kw elements have a
// missing or empty val, leaving "rose" and "red". The metadata stands before the g element, so a
// save that moves it to the end can be seen.
const char kWithMeta[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\">"
    "<vrim_meta title=\"\" artist=\"Ann\" category=\"Flowers\" description=\"Red rose\" "
    "other=\"x\"><keywords><kw val=\"rose\"/><kw/><kw val=\"\"/><kw val=\"red\"/></keywords>"
    "</vrim_meta><g/></svg>";

std::string Gzipped(const std::string& text)
{
  // compressBound assumes the shorter zlib wrapper; the extra 64 bytes leave room for the gzip
  // header and trailer, so one deflate call can finish the stream.
  uLongf size = compressBound(text.size()) + 64;
  std::string out(size, '\0');
  z_stream stream{};
  // Window bits of 15 + 16 ask zlib for a gzip wrapper instead of its own.
  deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = text.size();
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = out.size();
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string Gunzipped(const std::string& packed)
{
  // Room for 1 MiB of text. Anything longer does not reach Z_STREAM_END in the single call below
  // and comes back as an empty string.
  std::string out(1 << 20, '\0');
  z_stream stream{};
  inflateInit2(&stream, 15 + 16);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = packed.size();
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = out.size();
  const int result = inflate(&stream, Z_FINISH);
  // A damaged or cut stream gives an empty string, so a later Count finds 0 and the test fails.
  out.resize(result == Z_STREAM_END ? stream.total_out : 0);
  inflateEnd(&stream);
  return out;
}

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The title holds an ampersand and quotes so that saving has to escape them. The keywords are
// allocated here and handed over; the tests do not delete them.
void Fill(CDV_VrimFileEntrySvg& entry)
{
  entry.m_strTitle.Assign("Rose & \"Co\"");
  entry.m_strArtist.Assign("Ann");
  entry.m_strCategory.Assign("Flowers");
  entry.m_strDescription.Assign("Red");
  entry.AddKeyword(new CDV_String("rose"));
  entry.AddKeyword(new CDV_String("red"));
}
}  // namespace

TEST(FileEntrySvg, TitleIsTheNameWithoutExtension)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("Rose.svg"), kRose));
  CDV_VrimFileEntrySvg entry;
  EXPECT_EQ(entry.m_nKind, 3);
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("Rose.svg")), 1));
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "Rose");
  EXPECT_STREQ(entry.m_strExtension.GetBuffer(), "svg");
  EXPECT_TRUE(entry.m_strArtist.IsEmpty());
  EXPECT_TRUE(entry.m_Keywords.empty());
  EXPECT_FALSE(entry.IsPreviewLoaded());
}

// An empty title attribute still replaces the title "Meta" taken from the name. ReadInfo appends
// keywords without clearing the list, so a second call turns "rose red" into "rose red rose red".
TEST(FileEntrySvg, ReadInfoTakesTextsAsTheyStand)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("Meta.svg"), kWithMeta));
  CDV_VrimFileEntrySvg entry;
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("Meta.svg")), 1));
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "");
  EXPECT_STREQ(entry.m_strArtist.GetBuffer(), "Ann");
  EXPECT_STREQ(entry.m_strCategory.GetBuffer(), "Flowers");
  EXPECT_STREQ(entry.m_strDescription.GetBuffer(), "Red rose");
  CDV_String keywords;
  entry.GetKeywordsString(keywords);
  EXPECT_STREQ(keywords.GetBuffer(), "rose red");
  ASSERT_TRUE(entry.ReadInfo());
  entry.GetKeywordsString(keywords);
  EXPECT_STREQ(keywords.GetBuffer(), "rose red rose red");
}

// A file that does not parse still makes a usable entry, titled by its name. Saving needs the
// parsed source, so it fails before any target file appears.
TEST(FileEntrySvg, MalformedFileKeepsTheNameTitle)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("Bad.svg"), "<svg><g></svg>"));
  CDV_VrimFileEntrySvg entry;
  EXPECT_TRUE(entry.SetFromFile(CDV_Path(dir.File("Bad.svg")), 1));
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "Bad");
  EXPECT_FALSE(entry.ReadInfo());
  EXPECT_FALSE(entry.SaveInfo(CDV_Path(dir.File("Out.svg"))));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Out.svg")));
  EXPECT_EQ(ReadBytes(dir.File("Bad.svg")), "<svg><g></svg>");
}

TEST(FileEntrySvg, SaveInfoLeavesOneMetaAsTheLastChildAndKeepsTheRest)
{
  TempDir dir;
  const std::string path = dir.File("Rose.svg");
  ASSERT_TRUE(WriteBytes(path, kRose));
  CDV_VrimFileEntrySvg entry;
  // With 0 no metadata is read, so the fields hold just what Fill puts there and the keywords are
  // not doubled.
  entry.SetFromFile(CDV_Path(path), 0);
  Fill(entry);
  ASSERT_TRUE(entry.SaveInfo(CDV_Path(path)));
  // The second save reads a file that already has the element, so it must replace that one;
  // appending blindly would give a count of 2.
  ASSERT_TRUE(entry.SaveInfo(CDV_Path(path)));
  const std::string saved = ReadBytes(path);
  EXPECT_EQ(Count(saved, "<vrim_meta"), 1u);
  EXPECT_NE(saved.find("<!-- petals drawn by hand -->"), std::string::npos);
  EXPECT_NE(saved.find("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\""), std::string::npos);
  EXPECT_NE(saved.find("<?shop id=\"7\"?>"), std::string::npos);
  // The closing svg tag is part of the expected text, which proves that the element is the last
  // child with nothing after it.
  EXPECT_NE(saved.find("<vrim_meta title=\"Rose &amp; &quot;Co&quot;\" artist=\"Ann\" "
                       "category=\"Flowers\" description=\"Red\"><keywords><kw val=\"rose\"/>"
                       "<kw val=\"red\"/></keywords></vrim_meta></svg>"),
            std::string::npos)
      << saved;
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);

  // A fresh entry shows that the escaped title comes back as plain characters, independent of the
  // first entry's memory.
  CDV_VrimFileEntrySvg reread;
  reread.SetFromFile(CDV_Path(path), 1);
  EXPECT_STREQ(reread.m_strTitle.GetBuffer(), "Rose & \"Co\"");
  CDV_String keywords;
  reread.GetKeywordsString(keywords);
  EXPECT_STREQ(keywords.GetBuffer(), "rose red");
}

// Loading with 0 leaves artist, category, description and keywords empty although the file has
// them. Saving writes the entry's state, not a merge: the old values vanish and the title is "a",
// from the file name.
TEST(FileEntrySvg, EmptyKeywordListWritesAnEmptyElement)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("a.svg"), kWithMeta));
  CDV_VrimFileEntrySvg entry;
  entry.SetFromFile(CDV_Path(dir.File("a.svg")), 0);
  ASSERT_TRUE(entry.SaveInfo(CDV_Path(dir.File("b.svg"))));
  const std::string saved = ReadBytes(dir.File("b.svg"));
  EXPECT_NE(saved.find("<g/><vrim_meta title=\"a\" artist=\"\" category=\"\" description=\"\">"
                       "<keywords/></vrim_meta></svg>"),
            std::string::npos)
      << saved;
  // Saving to another path must not touch the file the entry was read from.
  EXPECT_EQ(ReadBytes(dir.File("a.svg")), kWithMeta);
}

TEST(FileEntrySvg, CompressedFilesRoundTrip)
{
  TempDir dir;
  const std::string path = dir.File("Rose.svgz");
  ASSERT_TRUE(WriteBytes(path, Gzipped(kWithMeta)));
  CDV_VrimFileEntrySvg entry;
  entry.SetFromFile(CDV_Path(path), 1);
  EXPECT_STREQ(entry.m_strArtist.GetBuffer(), "Ann");
  // Just the artist changes; the empty title must survive the round trip and not fall back to
  // "Rose".
  entry.m_strArtist.Assign("Bea");
  ASSERT_TRUE(entry.SaveInfo(CDV_Path(path)));
  const std::string packed = ReadBytes(path);
  ASSERT_GE(packed.size(), 2u);
  // 0x1F 0x8B are the two bytes that open a gzip stream, so the save kept the file compressed.
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
  EXPECT_EQ(Count(Gunzipped(packed), "<vrim_meta"), 1u);
  CDV_VrimFileEntrySvg reread;
  reread.SetFromFile(CDV_Path(path), 1);
  EXPECT_STREQ(reread.m_strArtist.GetBuffer(), "Bea");
  EXPECT_STREQ(reread.m_strTitle.GetBuffer(), "");
}

// The folder "missing" is not created on demand, so the save fails, and the source keeps its exact
// bytes.
TEST(FileEntrySvg, UnwritableTargetFailsAndLeavesTheSource)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("Rose.svg"), kRose));
  CDV_VrimFileEntrySvg entry;
  entry.SetFromFile(CDV_Path(dir.File("Rose.svg")), 0);
  EXPECT_FALSE(entry.SaveInfo(CDV_Path(dir.File("missing/Rose.svg"))));
  EXPECT_EQ(ReadBytes(dir.File("Rose.svg")), kRose);
}

// The document declares an entity that points at a neighbouring file. After a save the reference
// must still be written as a reference, with none of that file's text in its place.
TEST(FileEntrySvg, ExternalEntitiesAreNotRead)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("secret.txt"), "TOPSECRET"));
  const std::string svg = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY x SYSTEM \"file://" +
                          dir.File("secret.txt") +
                          "\">]><svg><desc>&x;</desc></svg>";
  ASSERT_TRUE(WriteBytes(dir.File("x.svg"), svg));
  CDV_VrimFileEntrySvg entry;
  entry.SetFromFile(CDV_Path(dir.File("x.svg")), 1);
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "x");
  ASSERT_TRUE(entry.SaveInfo(CDV_Path(dir.File("y.svg"))));
  const std::string saved = ReadBytes(dir.File("y.svg"));
  EXPECT_EQ(saved.find("TOPSECRET"), std::string::npos);
  EXPECT_NE(saved.find("<desc>&x;</desc>"), std::string::npos) << saved;
}

TEST(FileEntrySvg, ThumbnailScaleFitsTheBox)
{
  // Two inches are 192 units at 96 per inch. The box allows 200/192 across and 100/192 down, and
  // the smaller ratio wins so that the whole picture fits.
  EXPECT_DOUBLE_EQ(CDV_VrimFileEntrySvg::FitScale(200, 100, 2, 2), 100.0 / 192.0);
  // A width of zero must still give a finite scale, here 1.0.
  EXPECT_DOUBLE_EQ(CDV_VrimFileEntrySvg::FitScale(96, 960, 0, 2), 1.0);
}

TEST(FileEntrySvg, PreviewImportAndUnload)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("Rose.svg"), kRose));
  CDV_VrimFileEntrySvg entry;
  // Passing 2 loads the preview at once, so GetPreviewObject(false) below already has an object to
  // return.
  entry.SetFromFile(CDV_Path(dir.File("Rose.svg")), 2);
  EXPECT_TRUE(entry.IsPreviewLoaded());
  EXPECT_NE(entry.GetPreviewObject(false), nullptr);
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 100, 1));
  EXPECT_TRUE(entry.DrawThumbnail(context, DV_RECT{0, 0, 200, 100}, 0));
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_FALSE(entry.IsPreviewLoaded());
  // The preview was just dropped, so passing true has to load it again from the file.
  EXPECT_NE(entry.GetPreviewObject(true), nullptr);
  EXPECT_EQ(entry.CreateIcon(32), nullptr);
}

}  // namespace file_entry_svg_test
