/*
 * Exercises a font record from loading to drawing data: its XML form, names, metrics and glyph
 * maps, and the FreeType face it gets from a shared cache. Records load by file or by system font
 * name. A file record finds its face in the process-wide cache, and GetFace then registers the
 * record with the cache entry. That cache is state common to the tests, so the fixture resets it
 * before and after each one, which lets them check exact counts. Code that uses an FT_Face holds a
 * CDV_VrimFontFaceLock meanwhile, because a load for another file can close the least recently
 * used face.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "TextTestFonts.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontCharList.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimPlatformFont.h"

namespace font_record_test {

namespace {

using vrimtest::TextTestFontFile;

class FontRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on
        // without the fonts. The string returned is the font folder, which the list test loads
        // from.
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        CDV_VrimFontFaceCache::GetInstance().Init();
    }
    // Runs before m_dir is destroyed, so the cache is reset while the copied font files still
    // exist.
    void TearDown() override { CDV_VrimFontFaceCache::GetInstance().Init(); }

    // A copy of DejaVu Sans under another name in the test's folder.
    std::string CopyOfSans(const std::string& name)
    {
        // The copies hold the same font data but have different paths, and the cache tells files
        // apart by path. One source font can therefore fill as many entries as a test needs.
        const std::string path = m_dir.File(name);
        std::filesystem::copy_file(TextTestFontFile("DejaVuSans.ttf"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    static std::string XmlOf(const CDV_VrimFont& font)
    {
        CDV_XmlWriterMemory writer;
        CDV_FileTypeInfo options;
        InitFileTypeInfo(options);
        // Without the header the text starts directly at the font element, so callers can compare
        // the whole string.
        options.m_bHeader = false;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(writer.Open(options));
        font.WriteXml(writer);
        const std::string text = writer.GetText();  // before the closing text
        EXPECT_TRUE(writer.Close());
        return text;
    }

    vrimtest::TempDir m_dir;
};

TEST_F(FontRecordTest, AFileFontWritesItsReferenceElementExactly)
{
    CDV_VrimFont font;
    ASSERT_TRUE(font.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
    EXPECT_STREQ(font.GetName().GetBuffer(), "DejaVu Sans Book");
    // The comparison is exact down to the space before the bracket and the line break inside the
    // empty element. Name and src come from the loaded file.
    EXPECT_EQ(XmlOf(font), "<font src=\"file\" name=\"DejaVu Sans Book\" bold=\"false\" italic=\"false\" >\n</font>\n");
    EXPECT_EQ(font.GetUnitsPerEm(), 2048.0);
    EXPECT_EQ(font.GetAscender(), 1901.0);
    // The descender is signed and lies below the baseline, so the line height in font units is
    // 1901 - (-483) = 2384, the figure the metrics test divides by.
    EXPECT_EQ(font.GetDescender(), -483.0);

    CDV_VrimFont none;
    none.SetNames("A & B");
    none.SetBold(true);
    // A record that never loaded anything still writes its element, with an empty src, and the
    // ampersand in the name is escaped.
    EXPECT_EQ(XmlOf(none), "<font src=\"\" name=\"A &amp; B\" bold=\"true\" italic=\"false\" >\n</font>\n");
}

TEST_F(FontRecordTest, ReadingTheElementResolvesNamesThroughTheCurrentList)
{
    CDV_VrimFontList list;
    list.LoadFolder(CDV_Path(vrimtest::UseTextTestFonts()), nullptr, false);
    // ReadXml gets only a name from the element and needs a current list to turn it into a path,
    // so the list has to be loaded, and stay alive, before the reads below.
    ASSERT_EQ(CDV_VrimFont::GetCurrentFontList(), &list);

    const std::string xml =
        "<r><font src=\"file\" name=\"DejaVu Serif Book\" bold=\"TRUE\" italic=\"false\" >\n</font>"
        "<font src=\"SYS\" name=\"Nowhere\" bold=\"yes\" italic=\"true\" ></font></r>";
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_XmlNodeList children;
    ASSERT_TRUE(root.GetChildren(children));
    ASSERT_EQ(children.GetCount(), 2);
    CDV_XmlNode first, second;
    ASSERT_TRUE(children.GetItem(0, first));
    ASSERT_TRUE(children.GetItem(1, second));

    CDV_VrimFont font;
    EXPECT_TRUE(font.ReadXml(first));
    EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
    EXPECT_STREQ(font.GetName().GetBuffer(), "DejaVu Serif Book");
    EXPECT_EQ(font.GetPath().GetPathString(), TextTestFontFile("DejaVuSerif.ttf"));
    EXPECT_TRUE(font.IsBold());
    EXPECT_FALSE(font.IsItalic());

    // "SYS" is no kind (case-sensitive) and an unknown name leaves the font as it was.
    EXPECT_TRUE(font.ReadXml(second));
    EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
    EXPECT_STREQ(font.GetName().GetBuffer(), "DejaVu Serif Book");
    // The flags are taken even though the name was not found: bold goes from true to false and
    // italic from false to true, while kind and name stay. The true result therefore does not mean
    // that the font was resolved.
    EXPECT_FALSE(font.IsBold());
    EXPECT_TRUE(font.IsItalic());
}

TEST_F(FontRecordTest, TwoRecordsOfOneFileShareOneFace)
{
    CDV_VrimFont a, b;
    ASSERT_TRUE(a.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    ASSERT_TRUE(b.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    CDV_VrimFontFaceCache& cache = CDV_VrimFontFaceCache::GetInstance();
    // Both loads name the same path, so the second finds the entry of the first and the count
    // stays at 1.
    EXPECT_EQ(cache.GetCount(), 1u);
    // Loading fills the cache without registering the record.
    EXPECT_EQ(a.GetHeldEntry(), nullptr);
    CDV_VrimFontFaceLock lock;
    // GetFace, unlike loading, registers the record as a user of the entry. From here on
    // GetHeldEntry is set and the entry can reach the record again when it closes.
    FT_Face face = a.GetFace(nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(b.GetFace(nullptr), face);
    ASSERT_NE(a.GetHeldEntry(), nullptr);
    EXPECT_EQ(a.GetHeldEntry(), b.GetHeldEntry());
    // Two registered records and one further reference make 3. The record c below raises it to 4,
    // and its destructor has to take exactly one off again.
    EXPECT_EQ(a.GetHeldEntry()->GetReferenceCount(), 3);
    EXPECT_EQ(a.GetHeldEntry()->GetUserCount(), 2u);
    {
        CDV_VrimFont c;
        ASSERT_TRUE(c.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
        EXPECT_EQ(c.GetFace(nullptr), face);
        EXPECT_EQ(a.GetHeldEntry()->GetReferenceCount(), 4);
    }
    // The record that went leaves the face open for the others.
    EXPECT_EQ(a.GetHeldEntry()->GetReferenceCount(), 3);
    EXPECT_EQ(cache.GetCount(), 1u);
    EXPECT_EQ(a.GetFace(nullptr), face);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
}

TEST_F(FontRecordTest, TheTwentyFirstFileClosesTheLeastRecentlyUsedFace)
{
    CDV_VrimFont first;
    ASSERT_TRUE(first.LoadFromFile(CDV_Path(CopyOfSans("face00.ttf"))));
    CDV_VrimFontFaceLock lock;
    // Registers the record before the cache fills up. Otherwise there would be no held entry whose
    // clearing could be checked after the face is closed.
    ASSERT_NE(first.GetFace(nullptr), nullptr);
    ASSERT_NE(first.GetHeldEntry(), nullptr);
    std::vector<std::unique_ptr<CDV_VrimFont>> others;
    // face00 and these 19 files make 20, exactly the capacity, so nothing has been closed when the
    // loop ends.
    for (int i = 1; i <= 19; ++i) {
        others.push_back(std::make_unique<CDV_VrimFont>());
        ASSERT_TRUE(others.back()->LoadFromFile(CDV_Path(CopyOfSans("face" + std::to_string(i) + ".ttf"))));
    }
    CDV_VrimFontFaceCache& cache = CDV_VrimFontFaceCache::GetInstance();
    EXPECT_EQ(cache.GetCount(), 20u);
    EXPECT_NE(first.GetHeldEntry(), nullptr);
    others.push_back(std::make_unique<CDV_VrimFont>());
    ASSERT_TRUE(others.back()->LoadFromFile(CDV_Path(CopyOfSans("face20.ttf"))));
    EXPECT_EQ(cache.GetCount(), 20u);
    EXPECT_EQ(cache.GetCapacity(), 20u);
    // The first face was the least recently used one: closed, the record's entry cleared.
    EXPECT_EQ(first.GetHeldEntry(), nullptr);
    // The entries run from the most recently used at the front to the least recently used at the
    // back. With face00 gone, face1 is the next to go.
    EXPECT_EQ(cache.GetEntries().back()->GetPathString(), m_dir.File("face1.ttf"));
    // It comes back, loaded again, on the next request, and now the second file goes.
    FT_Face again = first.GetFace(nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->num_glyphs, 6253);
    EXPECT_EQ(cache.GetCount(), 20u);
    EXPECT_EQ(cache.GetEntries().front()->GetPathString(), m_dir.File("face00.ttf"));
    EXPECT_EQ(cache.GetEntries().back()->GetPathString(), m_dir.File("face2.ttf"));
}

TEST_F(FontRecordTest, FileNamesDecideSingleLineFontsWithoutRegardToCase)
{
    struct Case { const char* name; bool singleLine; };
    // All four files hold the same TrueType data, so only the file name can make the difference.
    // The opf extension decides in either case, and otf does not count.
    for (const Case& c : {Case{"Script.OPF", true}, Case{"script.opf", true}, Case{"Plain.otf", false},
                          Case{"Plain.ttf", false}}) {
        CDV_VrimFont font;
        ASSERT_TRUE(font.LoadFromFile(CDV_Path(CopyOfSans(c.name)))) << c.name;
        EXPECT_EQ(font.IsSingleLine(), c.singleLine) << c.name;
    }
}

TEST_F(FontRecordTest, MissingBrokenAndOversizedFilesCannotBeOpened)
{
    CDV_VrimFont missing;
    // Gives the record a name beforehand, to show that a load from a missing file leaves name and
    // kind alone.
    missing.SetNames("Kept");
    EXPECT_FALSE(missing.LoadFromFile(CDV_Path(m_dir.File("none.ttf"))));
    EXPECT_EQ(missing.GetKind(), kVrimFontKindNone);
    EXPECT_STREQ(missing.GetName().GetBuffer(), "Kept");

    // Not a font: FreeType's error means "cannot open"; the kind stays 2.
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("broken.ttf"), std::string("\0\1\0\0garbage", 11)));
    CDV_VrimFont broken;
    EXPECT_FALSE(broken.LoadFromFile(CDV_Path(m_dir.File("broken.ttf"))));
    // Unlike the missing file, an unreadable one does set the kind. A file kind is thus no proof
    // that there is a face, and callers have to check the result of GetFace.
    EXPECT_EQ(broken.GetKind(), kVrimFontKindFile);
    EXPECT_EQ(broken.GetFace(nullptr), nullptr);
    // A failed open leaves no entry behind, so bad files do not take places from good ones.
    EXPECT_EQ(CDV_VrimFontFaceCache::GetInstance().GetCount(), 0u);

    // A real font padded beyond 64 MiB is refused before it is read.
    const std::string big = CopyOfSans("big.ttf");
    // One byte over the limit is refused and exactly the limit is accepted below, so the limit
    // itself is a valid size. The same record is used for both, which shows that a refusal does
    // not block a later load.
    std::filesystem::resize_file(big, kVrimFontFileMaxSize + 1);
    CDV_VrimFont oversized;
    EXPECT_FALSE(oversized.LoadFromFile(CDV_Path(big)));
    EXPECT_EQ(CDV_VrimFontFaceCache::GetInstance().GetCount(), 0u);
    // At the limit it still opens.
    std::filesystem::resize_file(big, kVrimFontFileMaxSize);
    EXPECT_TRUE(oversized.LoadFromFile(CDV_Path(big)));
}

TEST_F(FontRecordTest, AssignmentLeavesSize96AndAssignWithSizeKeepsSizes)
{
    CDV_VrimFont system;
    ASSERT_TRUE(system.SetSystemFontByName("DejaVuSans"));
    system.SetSize(40);
    system.SetItalic(true);
    EXPECT_EQ(system.GetSize(), 40);

    CDV_VrimFont copy;
    copy = system;
    // Assignment carries over kind, name and italic but not the size: the source has 40, the copy
    // gets 96.
    EXPECT_EQ(copy.GetSize(), 96);
    EXPECT_EQ(copy.GetKind(), kVrimFontKindSystem);
    EXPECT_TRUE(copy.IsItalic());
    EXPECT_STREQ(copy.GetName().GetBuffer(), "DejaVu Sans");

    CDV_VrimFont sized;
    // For a system font, size 0 means the size of the source, here 40, and another value is used
    // as given, here 12.
    sized.AssignWithSize(system, 0);
    EXPECT_EQ(sized.GetSize(), 40);
    sized.AssignWithSize(system, 12);
    EXPECT_EQ(sized.GetSize(), 12);

    CDV_VrimFont file;
    ASSERT_TRUE(file.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    file.SetSize(30);
    CDV_VrimFont fileCopy;
    fileCopy = file;
    EXPECT_EQ(fileCopy.GetSize(), 96);
    EXPECT_EQ(fileCopy.GetKind(), kVrimFontKindFile);
    fileCopy.SetSize(50);
    // For a file font neither the source's 30 nor the 10 passed in is taken; the target keeps its
    // own 50.
    fileCopy.AssignWithSize(file, 10);
    EXPECT_EQ(fileCopy.GetSize(), 50);
}

TEST_F(FontRecordTest, SystemFontsResolveThroughFontconfigToFileAndFace)
{
    CDV_VrimFont bold;
    ASSERT_TRUE(bold.SetSystemFontByName("DejaVuSans-Bold"));
    EXPECT_EQ(bold.GetKind(), kVrimFontKindSystem);
    EXPECT_STREQ(bold.GetName().GetBuffer(), "DejaVu Sans Bold");
    // The record keeps two names: the one it was created with, here the PostScript name, and the
    // display name found for it.
    EXPECT_STREQ(bold.GetCreationName().GetBuffer(), "DejaVuSans-Bold");
    ASSERT_NE(bold.GetPlatformFont(), nullptr);
    EXPECT_EQ(bold.GetPlatformFont()->GetInfo().file, TextTestFontFile("DejaVuSans-Bold.ttf"));
    EXPECT_EQ(bold.GetFace(nullptr), nullptr);  // system fonts have no font-data face

    // The bold trait takes the bold face of the same family; the name stays the plain font's.
    CDV_VrimFont sans;
    // The trait has to be set before the name, since SetSystemFont picks the file by the traits
    // the record has at that moment.
    sans.SetBold(true);
    EXPECT_TRUE(sans.SetSystemFont("DejaVu Sans"));
    ASSERT_NE(sans.GetPlatformFont(), nullptr);
    EXPECT_EQ(sans.GetPlatformFont()->GetInfo().file, TextTestFontFile("DejaVuSans-Bold.ttf"));
    EXPECT_STREQ(sans.GetName().GetBuffer(), "DejaVu Sans");
    // DejaVu Serif has no bold face here: the plain face is kept.
    CDV_VrimFont serif;
    serif.SetBold(true);
    serif.SetSystemFont("DejaVu Serif");
    ASSERT_NE(serif.GetPlatformFont(), nullptr);
    EXPECT_EQ(serif.GetPlatformFont()->GetInfo().file, TextTestFontFile("DejaVuSerif.ttf"));

    // Italic is asked for even where the family has no italic face: the plain face is used.
    CDV_VrimFont italic;
    italic.SetItalic(true);
    EXPECT_TRUE(italic.SetSystemFont("DejaVu Sans"));
    ASSERT_NE(italic.GetPlatformFont(), nullptr);
    EXPECT_EQ(italic.GetPlatformFont()->GetInfo().file, TextTestFontFile("DejaVuSans.ttf"));
    EXPECT_TRUE(italic.IsItalic());

    // Bold and italic are not compared.
    CDV_VrimFont plain;
    plain.SetSystemFont("DejaVu Sans");
    // These two are equal although one uses the plain file and the other the bold one. Equality
    // therefore cannot tell whether a changed trait needs a new face.
    EXPECT_TRUE(plain == sans);
    EXPECT_FALSE(plain != sans);
    EXPECT_FALSE(plain == serif);

    EXPECT_TRUE(IsSystemFontInstalled("DejaVu Sans"));
    // Both the family name and the PostScript name are recognised, but only in their exact case,
    // as the lower-case name below shows.
    EXPECT_TRUE(IsSystemFontInstalled("DejaVuSerif"));
    EXPECT_FALSE(IsSystemFontInstalled("Arial"));
    EXPECT_FALSE(IsSystemFontInstalled("dejavu sans"));
    // A name that is not installed takes fontconfig's substitute, as the platform would.
    CDV_VrimSystemFontInfo info;
    // Starts as true, so a false afterwards can only have come from the call. The return value
    // says that some font was found, the flag whether it is the one asked for.
    bool installed = true;
    ASSERT_TRUE(ResolveSystemFont("Arial", false, false, info, &installed));
    EXPECT_FALSE(installed);
    EXPECT_EQ(GetSystemSansSerifFamily(), "DejaVu Sans");
}

TEST_F(FontRecordTest, MetricsOfFileAndSystemFonts)
{
    CDV_VrimFont file;
    double a = 0, d = 0, l = 0;
    // Without a font the call fails but still writes usable values, an ascent of 96 and a descent
    // of 0.
    EXPECT_FALSE(file.GetMetrics(&a, &d, &l, nullptr));
    EXPECT_EQ(a, 96.0);
    EXPECT_EQ(d, 0.0);
    ASSERT_TRUE(file.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    // The face is in the cache: ascender 1901, descender -483, line height 2384.
    ASSERT_TRUE(file.GetMetrics(&a, &d, &l, nullptr));
    // A file font's 96 units are spread over the whole line height: the ascent is about 76.55 and
    // the descent about -19.45, together 96.
    EXPECT_DOUBLE_EQ(a, 1901.0 * 96.0 / 2384.0);
    EXPECT_DOUBLE_EQ(d, -483.0 * 96.0 / 2384.0);
    EXPECT_DOUBLE_EQ(l, 0.0);

    CDV_VrimFont system;
    ASSERT_TRUE(system.SetSystemFontByName("DejaVuSans"));
    system.SetSize(1024);
    ASSERT_TRUE(system.GetMetrics(&a, &d, &l, nullptr));
    // A system font is scaled by the em of 2048 units instead, giving 950.5 and 241.5 at size
    // 1024. Its descent is positive where the file font's is negative, so code handling both kinds
    // has to mind the sign.
    EXPECT_DOUBLE_EQ(a, 1901.0 * 1024.0 / 2048.0);
    EXPECT_DOUBLE_EQ(d, 483.0 * 1024.0 / 2048.0);
    EXPECT_DOUBLE_EQ(l, 0.0);
}

TEST_F(FontRecordTest, GlyphCodeMapPositionsAndTheCharacterList)
{
    CDV_VrimFont font;
    EXPECT_FALSE(font.HasGlyphCodeMap());
    // Filled out of order on purpose. Positions follow the ascending keys: 10 holds 'a', 20 holds
    // 'c' and 30 holds 'b', which gives 0, 1 and 2.
    font.GetGlyphCodeMap()[30] = 'b';
    font.GetGlyphCodeMap()[10] = 'a';
    font.GetGlyphCodeMap()[20] = 'c';
    EXPECT_TRUE(font.HasGlyphCodeMap());
    EXPECT_EQ(font.GetGlyphCodePosition('a'), 0);
    EXPECT_EQ(font.GetGlyphCodePosition('c'), 1);
    EXPECT_EQ(font.GetGlyphCodePosition('b'), 2);
    // An unknown code also gives 0, the same answer as for the first entry, so the result alone
    // does not show whether the code is in the map.
    EXPECT_EQ(font.GetGlyphCodePosition('z'), 0);

    // Without a face: the codes 0 to 254.
    CDV_VrimFontCharList* none = font.GetCharList();
    // The record hands out the same list each time. Fill sets its contents, and an index outside
    // them reads as 0.
    EXPECT_EQ(none, font.GetCharList());
    EXPECT_EQ(none->Fill(font), 255);
    EXPECT_EQ(none->GetCharAt(254), 254);
    EXPECT_EQ(none->GetCharAt(255), 0);
    EXPECT_EQ(none->GetCharAt(-1), 0);

    CDV_VrimFont file;
    ASSERT_TRUE(file.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    CDV_VrimFontCharList* list = file.GetCharList();
    EXPECT_GT(list->Fill(file), 3000);
    // With a face the list holds the characters the font maps, in ascending order from the space,
    // so an index is no longer the character code itself.
    EXPECT_EQ(list->GetCharAt(0), 0x20);
    EXPECT_EQ(list->GetCharAt(1), 0x21);
}

TEST_F(FontRecordTest, WorkersBuildingFacesAtOnceShareTheCacheSafely)
{
    std::vector<std::string> files;
    // 24 files are more than the 20 places, so faces are closed and loaded again while other
    // workers are using the cache.
    for (int i = 0; i < 24; ++i)
        files.push_back(CopyOfSans("worker" + std::to_string(i) + ".ttf"));
    // One counter for each worker, sized before the threads start, so the increments need no lock.
    std::vector<int> loaded(4, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int round = 0; round < 3; ++round) {
                // Workers 0 and 2 take the even files, 1 and 3 the odd ones. Each file is thus
                // requested by two threads, which tests sharing as well as closing.
                for (size_t i = static_cast<size_t>(w % 2); i < files.size(); i += 2) {
                    CDV_VrimFont font;
                    if (!font.LoadFromFile(CDV_Path(files[i])))
                        continue;
                    // Held from GetFace to the last use of the glyph slot, because another
                    // worker's load could otherwise close the face in between. The load above is
                    // outside the lock, so the face may already be gone again and GetFace has to
                    // be able to bring it back.
                    CDV_VrimFontFaceLock lock;
                    FT_Face face = font.GetFace(nullptr);
                    if (face && FT_Load_Glyph(face, FT_Get_Char_Index(face, 'A'), FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0 &&
                        face->glyph->outline.n_points > 0)
                        ++loaded[static_cast<size_t>(w)];
                }
            }
        });
    }
    for (std::thread& t : workers)
        t.join();
    for (int count : loaded)
        EXPECT_EQ(count, 36);
    EXPECT_LE(CDV_VrimFontFaceCache::GetInstance().GetCount(), 20u);
}

TEST_F(FontRecordTest, TheCacheHoldsTheLibraryWhileItHoldsFaces)
{
    CDV_VrimFontFaceCache& cache = CDV_VrimFontFaceCache::GetInstance();
    // The checks use differences from this value, so users that already exist do not disturb them.
    const int64_t before = cache.GetLibraryUsers();
    {
        CDV_VrimFont font;
        EXPECT_EQ(cache.GetLibraryUsers(), before + 1);
        ASSERT_TRUE(font.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
        // One user is the record itself and the second is the face that loading put into the
        // cache.
        EXPECT_EQ(cache.GetLibraryUsers(), before + 2);
    }
    // The record is gone; the face in the cache still counts on the library.
    EXPECT_EQ(cache.GetCount(), 1u);
    EXPECT_EQ(cache.GetLibraryUsers(), before + 1);
    EXPECT_NE(cache.GetLibrary(), nullptr);
    // Clearing closes the last face, which gives up its hold on the library and brings the count
    // back to the start.
    cache.Clear();
    EXPECT_EQ(cache.GetLibraryUsers(), before);
}

TEST_F(FontRecordTest, ACacheOfItsOwnClosesItsFacesBeforeItsLibrary)
{
    CDV_VrimFontFaceKey key;
    key.kind = kVrimFontKindFile;
    key.path = TextTestFontFile("DejaVuSerif.ttf");
    // Declared outside the block so that it outlives the cache; its held entry can then be checked
    // after the cache is destroyed.
    CDV_VrimPlatformFont holder(CDV_VrimSystemFontInfo{}, 96);
    {
        CDV_VrimFontFaceCache cache;
        // The library is opened by the first load and not by the constructor.
        EXPECT_EQ(cache.GetLibrary(), nullptr);
        CDV_VrimFontFaceEntry* entry = cache.Lookup(key, kVrimFaceLookupLoad, nullptr);
        ASSERT_NE(entry, nullptr);
        // Without the load flag the lookup can still return an entry that is already there.
        EXPECT_EQ(cache.Lookup(key, 0, nullptr), entry);
        key.faceIndex = 1;  // DejaVu Serif holds one face only
        EXPECT_EQ(cache.Lookup(key, kVrimFaceLookupLoad, nullptr), nullptr);
        key.faceIndex = 0;
        EXPECT_NE(cache.GetLibrary(), nullptr);
        // Only the one open face counts; the failed lookup for face 1 has left no user behind.
        EXPECT_EQ(cache.GetLibraryUsers(), 1);
        entry->AddUser(&holder);
        EXPECT_EQ(holder.GetHeldEntry(), entry);
        EXPECT_TRUE(CDV_VrimFontFaceCache::IsAlive());
    }
    // The holder's entry went with the cache; the process-wide cache is untouched.
    EXPECT_EQ(holder.GetHeldEntry(), nullptr);
    EXPECT_TRUE(CDV_VrimFontFaceCache::IsAlive());
}

}  // namespace

}  // namespace font_record_test
