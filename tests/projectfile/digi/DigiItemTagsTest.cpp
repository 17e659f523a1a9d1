// The pattern, font and embedded-project tags: what they write, what reads back, the name
// checksum and where an embedded project may be copied out.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <strings.h>

#include "DigiTestBytes.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_TempFolder.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentJurn.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

namespace digi_item_tags_test {

using digitest::Bytes;
using digitest::U16At;
using digitest::U32At;

namespace {

// A picture importer over the real PNG and JPEG decoders; a ".bmp" file is taken as a 10 x 6
// picture whatever it holds. Resolution 150 x 200.
class FakeImporter
{
public:
    FakeImporter()
    {
        // Saved before the hook is replaced, so the destructor can restore the table for the tests
        // that follow.
        m_saved = GetDigiHooks();
        GetDigiHooks().loadPatternPicture = [](const CDV_Path& path, CDV_Image& image, int bits, int* rx, int* ry) {
            const std::string ext = path.GetExtension();
            std::unique_ptr<CDV_Image> decoded;
            // The comparison ignores case, so "PHOTO.JPG" is handled like a lower-case name.
            if (strcasecmp(ext.c_str(), "bmp") == 0) {
                decoded = std::make_unique<CDV_Image>();
                std::vector<uint8_t> px(10 * 6 * 3, 0x40);
                decoded->Create(10, 6, 24, px.data(), true);
            } else {
                size_t size = 0;
                std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
                if (!bytes)
                    return false;
                // The numbers 3 for PNG and 2 for JPEG are the same ones the pattern payload
                // stores as its image type. Any extension other than "png" is tried as JPEG.
                decoded.reset(DigiDecodeImageBytes(bytes.get(), size, strcasecmp(ext.c_str(), "png") == 0 ? 3 : 2));
                if (!decoded)
                    return false;
            }
            // Converted to the asked depth.
            std::vector<uint8_t> px(static_cast<size_t>(decoded->GetWidth() * decoded->GetHeight() * (bits / 8)), 0x80);
            // Only the size comes from the decoded file; the pixels are a flat 0x80 at the asked
            // depth. Tests using this importer can therefore check sizes and stored file bytes,
            // but not colours.
            image.Create(decoded->GetWidth(), decoded->GetHeight(), static_cast<uint16_t>(bits), px.data(), true);
            // Either resolution pointer may be null, in which case that value is not reported.
            if (rx)
                *rx = 150;
            if (ry)
                *ry = 200;
            return true;
        };
    }
    ~FakeImporter() { GetDigiHooks() = m_saved; }

private:
    CDV_VrimDigiHooks m_saved;
};

std::string WritePng(const vrimtest::TempDir& dir, const std::string& name, int w, int h)
{
    CDV_ImagePng png;
    // Three bytes per pixel without row padding, so 800 x 400 takes 960000 bytes.
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 3), 0x33);
    png.Create(w, h, 24, px.data(), true);
    const std::string path = dir.File(name);
    EXPECT_TRUE(png.SaveFile(CDV_Path(path)));
    return path;
}

std::string WriteJpeg(const vrimtest::TempDir& dir, const std::string& name, int w, int h)
{
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 3), 0x66);
    CDV_JpegSaveOptions options;
    // Fills in the save options before they are used.
    options.Init();
    const std::string path = dir.File(name);
    EXPECT_TRUE(WriteJpegFile(options, w, h, 24, px.data(), CDV_Path(path)));
    return path;
}

// Writes the tag's body alone with a new context, without a file around it, so offsets in the
// result count from the tag's own first byte.
std::vector<uint8_t> Payload(CDV_VrimDigiFile_Tag& tag)
{
    CDV_BitStreamLittleEndian s;
    CDV_VrimDigiContext ctx;
    tag.Write(s, ctx);
    return std::vector<uint8_t>(s.GetBuffer(), s.GetBuffer() + s.GetByteSize());
}

// Reads a bare payload back. With readObjects at 0 the tag notes where its bulk data lies; with 1
// it loads the data as well. The source path is only a label in the context and need not exist.
bool ReadPayload(CDV_VrimDigiFile_Tag& tag, const std::vector<uint8_t>& bytes, uint8_t readObjects)
{
    CDV_BitReaderLittleEndian reader;
    CDV_VrimDigiContext ctx;
    ctx.m_nReadObjects = readObjects;
    ctx.m_sourcePath = CDV_Path("/content/fonts/a.vrimfnt");
    return reader.OpenMemory(bytes.data(), bytes.size(), 0) && tag.Read(reader, ctx);
}

// Where the fields after the thumbnail block of a pattern payload start.
size_t AfterThumbnail(const std::vector<uint8_t>& p) { return 4 + 1 + 2 + 2 + 4 + U32At(p, 9); }

}  // namespace

TEST(DigiPatternTag, SmallPictureHasNoThumbnailButItsData)
{
    FakeImporter importer;
    vrimtest::TempDir dir;
    const std::string path = WritePng(dir, "dots.png", 60, 60);
    CDV_VrimDigiFile_TagContentPattern tag;
    ASSERT_TRUE(tag.SetImageFile(CDV_Path(path)));
    const std::vector<uint8_t> p = Payload(tag);
    EXPECT_EQ(p[4], 0);            // thumbnail type
    EXPECT_EQ(U16At(p, 5), 0);
    EXPECT_EQ(U16At(p, 7), 0);
    EXPECT_EQ(U32At(p, 9), 0u);    // no thumbnail bytes
    // With no thumbnail bytes this is 4 + 1 + 2 + 2 + 4 = 13. The picture fields follow: width,
    // height, depth, the two resolutions, the image type and the data length, which puts the data
    // at a + 14.
    const size_t a = AfterThumbnail(p);
    EXPECT_EQ(U16At(p, a), 60);
    EXPECT_EQ(U16At(p, a + 2), 60);
    EXPECT_EQ(p[a + 4], 32);
    EXPECT_EQ(U16At(p, a + 5), 150);
    EXPECT_EQ(U16At(p, a + 7), 200);
    EXPECT_EQ(p[a + 9], 3);        // PNG: the file's own bytes
    const std::string own = vrimtest::ReadBytes(path);
    // The padding is added even when the size is already a multiple of 32: 100 bytes are stored as
    // 128 + 48 = 176, and 96 bytes take the same 176.
    const uint32_t d = U32At(p, a + 10);
    // Padded to the next multiple of 32, then 48 random bytes.
    EXPECT_EQ(d, (own.size() / 32 + 1) * 32 + 48);
    EXPECT_EQ(std::string(p.begin() + a + 14, p.begin() + a + 14 + own.size()), own);
    // The data block is the last thing in the payload.
    EXPECT_EQ(p.size(), a + 14 + d);
}

// Both sides of 800 x 400 are divided by ten, which keeps the proportions. The small picture of 60
// x 60 in the test before got no thumbnail at all.
TEST(DigiPatternTag, WidePictureGetsAn80By40JpegThumbnail)
{
    FakeImporter importer;
    vrimtest::TempDir dir;
    const std::string path = WritePng(dir, "wide.png", 800, 400);
    // Handed to the file by SetPattern, so it is not deleted here.
    auto* tag = new CDV_VrimDigiFile_TagContentPattern();
    ASSERT_TRUE(tag->SetImageFile(CDV_Path(path)));
    CDV_VrimDigiPattern file;
    file.SetPattern(tag);
    const std::string content = dir.File("wide.vrimpat");
    ASSERT_TRUE(file.SaveToFile(CDV_Path(content), 0, nullptr));

    CDV_VrimDigiPattern back;
    ASSERT_TRUE(back.LoadFile(CDV_Path(content), 0));
    auto* read = dynamic_cast<CDV_VrimDigiFile_TagContentPattern*>(back.GetPattern());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nThumbnailType, 2);
    EXPECT_EQ(read->m_nThumbnailWidth, 80);
    EXPECT_EQ(read->m_nThumbnailHeight, 40);
    EXPECT_TRUE(read->m_imageData.empty());  // no data without the objects option
    // Loading the file kept just the thumbnail's measures in view; its picture is fetched from the
    // content file, so the path is passed again.
    std::unique_ptr<CDV_Image> thumb(read->LoadThumbnail(CDV_Path(content)));
    ASSERT_NE(thumb, nullptr);
    EXPECT_NE(dynamic_cast<CDV_ImageJpg*>(thumb.get()), nullptr);
    EXPECT_EQ(thumb->GetWidth(), 80);
    EXPECT_EQ(thumb->GetHeight(), 40);

    // Opens the content file by itself and returns the full picture, as the 800 x 400 size shows,
    // not the thumbnail. The caller owns the result.
    std::unique_ptr<CDV_Image> picture(CDV_VrimDigiPattern::LoadPatternImage(CDV_Path(content)));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 800);
    EXPECT_EQ(picture->GetHeight(), 400);
}

TEST(DigiPatternTag, BmpIsStoredAsPngAndCapitalJpgKeepsItsBytes)
{
    FakeImporter importer;
    vrimtest::TempDir dir;
    // The contents do not matter, because the fake importer takes any ".bmp" file as a 10 x 6
    // picture.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("tiles.bmp"), "BM-not-really"));
    CDV_VrimDigiFile_TagContentPattern bmp;
    ASSERT_TRUE(bmp.SetImageFile(CDV_Path(dir.File("tiles.bmp"))));
    std::vector<uint8_t> p = Payload(bmp);
    size_t a = AfterThumbnail(p);
    EXPECT_EQ(p[a + 9], 3);
    CDV_VrimDigiFile_TagContentPattern readBmp;
    // The data has to be loaded with the payload here, since DecodeImageData works on what the tag
    // holds in memory.
    ASSERT_TRUE(ReadPayload(readBmp, p, 1));
    std::unique_ptr<CDV_Image> decoded(readBmp.DecodeImageData());
    ASSERT_NE(decoded, nullptr);
    // The source was no PNG, so the tag encoded the imported pixels itself; the 10 x 6 size is the
    // importer's.
    EXPECT_NE(dynamic_cast<CDV_ImagePng*>(decoded.get()), nullptr);
    EXPECT_EQ(decoded->GetWidth(), 10);
    EXPECT_EQ(decoded->GetHeight(), 6);

    const std::string jpg = WriteJpeg(dir, "PHOTO.JPG", 20, 10);
    CDV_VrimDigiFile_TagContentPattern photo;
    ASSERT_TRUE(photo.SetImageFile(CDV_Path(jpg)));
    p = Payload(photo);
    a = AfterThumbnail(p);
    EXPECT_EQ(p[a + 9], 2);
    const std::string own = vrimtest::ReadBytes(jpg);
    // Comparing the bytes rules out a second round of JPEG compression, which would be unlikely to
    // give the same file.
    EXPECT_EQ(std::string(p.begin() + a + 14, p.begin() + a + 14 + own.size()), own);
}

TEST(DigiPatternTag, PictureNoImporterTakesWritesTheEmptyForm)
{
    // Saved by hand because FakeImporter would install an importer, and this case needs none. The
    // table is restored before the last check.
    CDV_VrimDigiHooks saved = GetDigiHooks();
    GetDigiHooks().loadPatternPicture = nullptr;
    CDV_VrimDigiFile_TagContentPattern tag;
    EXPECT_FALSE(tag.SetImageFile(CDV_Path("/nowhere/a.png")));
    // A refused picture leaves no source behind, so writing the tag later does not try the file
    // again.
    EXPECT_TRUE(tag.m_source.IsEmpty());
    const std::vector<uint8_t> p = Payload(tag);
    GetDigiHooks() = saved;
    // value, empty thumbnail block, zero picture fields, image type 0, length 0.
    EXPECT_EQ(p, std::vector<uint8_t>(4 + 9 + 9 + 1 + 4, 0));
}

TEST(DigiPatternTag, DataShorterThanItsLengthFailsOnlyWhenAskedFor)
{
    Bytes b;
    b.u32(0).u8(0).u16(0).u16(0).u32(0);
    // The length says 100 while ten bytes follow.
    b.u16(4).u16(4).u8(32).u16(72).u16(72).u8(3).u32(100).fill(10, 0xEE);
    CDV_VrimDigiFile_TagContentPattern tag;
    EXPECT_FALSE(ReadPayload(tag, b.b, 1));
    CDV_VrimDigiFile_TagContentPattern lazy;
    // Without the objects option the data is not touched, so the short file is accepted. Length
    // and position are still noted; the position is 13 + 9 + 1 + 4 = 27.
    EXPECT_TRUE(ReadPayload(lazy, b.b, 0));
    EXPECT_EQ(lazy.m_nImageDataLength, 100u);
    EXPECT_EQ(lazy.m_nImageDataPosition, 27);
}

// ---------------------------------------------------------------------------------------------

TEST(DigiFontTag, NameChecksumIsZlibsCrc32)
{
    EXPECT_EQ(DigiNameChecksum(CDV_String("")), 0u);
    EXPECT_EQ(DigiNameChecksum(CDV_String("abc")), 0x352441C2u);
    // This is the customary check value for CRC-32 over these nine digits, so a different
    // polynomial or bit order would be noticed.
    EXPECT_EQ(DigiNameChecksum(CDV_String("123456789")), 0xCBF43926u);
}

namespace {

// Fills the tag's fields directly, because SetFontFile refuses bytes that do not load as a font.
// That allows a short text as font data, whose stored size can be worked out by hand.
std::string WriteFontContent(const vrimtest::TempDir& dir, const std::string& fontBytes)
{
    const std::string fontPath = dir.File("Sans.ttf");
    EXPECT_TRUE(vrimtest::WriteBytes(fontPath, fontBytes));
    auto* tag = new CDV_VrimDigiFile_TagContentFont();
    tag->m_strFontName = CDV_String("Sans Bold");
    tag->m_strFileName = CDV_String("Sans.ttf");
    tag->m_source = CDV_Path(fontPath);
    CDV_VrimDigiFont file;
    // The id travels in the file's context, while artist and category are in the header. All three
    // return on the font that TakeFont gives out.
    file.GetContext().m_nContentId = 4242;
    auto* header = new CDV_VrimDigiFile_TagHeader();
    header->SetArtist("Mia");
    header->SetCategory("Script");
    file.SetHeader(header);
    file.SetFont(tag);
    const std::string content = dir.File("sans.vrimfnt");
    EXPECT_TRUE(file.SaveToFile(CDV_Path(content), 0, nullptr));
    return content;
}

}  // namespace

TEST(DigiFontTag, RoundTripNamesTheRecordAndKeepsDataOnlyWhenAsked)
{
    vrimtest::TempDir dir;
    const std::string content = WriteFontContent(dir, "FONTBYTES");
    CDV_VrimDigiFont lazy;
    ASSERT_TRUE(lazy.LoadFile(CDV_Path(content), 1));
    auto* tag = dynamic_cast<CDV_VrimDigiFile_TagContentFont*>(lazy.GetFont());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_nChecksum, DigiNameChecksum(CDV_String("Sans Bold")));
    EXPECT_EQ(tag->m_nFontDataLength, 32u + 48u);  // nine bytes padded to 32, then 48
    EXPECT_TRUE(tag->TakeFontData(false).empty());
    // The pointer is not deleted here, unlike the font from TakeFont below, which goes into a
    // unique_ptr.
    CDV_VrimFont* record = tag->TakeFontRecord(false);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->GetName().GetBuffer(), "Sans Bold");
    EXPECT_EQ(record->GetKind(), 3u);
    // The record names the content file as its path, since that is where the font data lies.
    EXPECT_EQ(record->GetPath().GetPathString(), content);

    CDV_VrimDigiFont full;
    ASSERT_TRUE(full.LoadFile(CDV_Path(content), kDigiLoadObjects));
    auto* fullTag = dynamic_cast<CDV_VrimDigiFile_TagContentFont*>(full.GetFont());
    ASSERT_NE(fullTag, nullptr);
    // Passing true moves the data out of the tag, so the next call finds it empty.
    const std::vector<uint8_t> data = fullTag->TakeFontData(true);
    ASSERT_EQ(data.size(), 80u);
    EXPECT_EQ(std::string(data.begin(), data.begin() + 9), "FONTBYTES");
    EXPECT_TRUE(fullTag->TakeFontData(false).empty());
    std::unique_ptr<CDV_VrimFont> font(full.TakeFont());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetContentId(), 4242u);
    EXPECT_STREQ(font->GetContentLabel1().GetBuffer(), "Mia");
    EXPECT_STREQ(font->GetContentLabel2().GetBuffer(), "Script");
    // The font has been handed over, so a second call has nothing to give and the caller's copy
    // stays the sole one.
    EXPECT_EQ(full.TakeFont(), nullptr);
}

TEST(DigiFontTag, AlteredNameFailsTheLoad)
{
    vrimtest::TempDir dir;
    const std::string content = WriteFontContent(dir, "FONTBYTES");
    std::string bytes = vrimtest::ReadBytes(content);
    const size_t at = bytes.find("Sans Bold");
    ASSERT_NE(at, std::string::npos);
    // Turns "Sans Bold" into "Sans Cold". The length is unchanged, so all fields stay in place and
    // only the name checksum no longer matches.
    bytes[at + 5] = 'C';
    ASSERT_TRUE(vrimtest::WriteBytes(content, bytes));
    CDV_VrimDigiFont file;
    EXPECT_FALSE(file.LoadFile(CDV_Path(content), 0));
}

TEST(DigiFontTag, UnreadableFontFileWritesNoData)
{
    CDV_VrimDigiFile_TagContentFont tag;
    tag.m_source = CDV_Path("/nowhere/x.ttf");
    const std::vector<uint8_t> p = Payload(tag);
    // value, two empty names, checksum 0, flag, thumbnail type 2 of 1 x 1 with no bytes, length 0.
    Bytes expect;
    // An unreadable source does not stop the tag from being written: each field is there, 24 bytes
    // in all, with the data length at 0.
    expect.u32(0).u8(0).u8(0).u32(0).u8(0).u8(2).u16(1).u16(1).u32(0).u32(0);
    EXPECT_EQ(p, expect.b);
}

TEST(DigiFontTag, FontFileThatDoesNotLoadIsRefused)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("bad.ttf"), "not a font"));
    CDV_VrimDigiFile_TagContentFont tag;
    EXPECT_FALSE(tag.SetFontFile(CDV_Path(dir.File("bad.ttf"))));
    // The source stays empty after a refusal, so the bad file is not embedded when the tag is
    // written.
    EXPECT_TRUE(tag.m_source.IsEmpty());
}

// ---------------------------------------------------------------------------------------------

TEST(DigiProjectTag, FileThatIsNotAProjectGivesTheEmptyTag)
{
    vrimtest::TempDir dir;
    // The extension is a project's but the contents are not, so the refusal depends on what the
    // file holds.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("notes.jurn6"), "hello, not xml"));
    CDV_VrimDigiFile_TagContentJurn tag;
    EXPECT_FALSE(tag.SetProjectFile(CDV_Path(dir.File("notes.jurn6"))));
    EXPECT_TRUE(tag.m_source.IsEmpty());
    Bytes expect;
    // An empty extension, no ids and a project length of 0, seven bytes together.
    expect.u8(0).u16(0).u32(0);
    EXPECT_EQ(Payload(tag), expect.b);
}

TEST(DigiProjectTag, ReadKeepsExtensionIdsAndPlace)
{
    Bytes b;
    b.str8("jurn6").u16(2).u32(7).u32(0x01020304).u32(5).raw(std::string("<xml>"));
    CDV_VrimDigiFile_TagContentJurn tag;
    ASSERT_TRUE(ReadPayload(tag, b.b, 0));
    EXPECT_STREQ(tag.m_strExtension.GetBuffer(), "jurn6");
    EXPECT_EQ(tag.m_vecIds, (std::vector<uint32_t>{7, 0x01020304}));
    EXPECT_EQ(tag.m_nProjectLength, 5u);
    // The extension with its length byte takes 6, the id count 2, the two ids 8 and the length
    // field 4, so the project starts at 20. Its bytes are located, not loaded.
    EXPECT_EQ(tag.m_nProjectPosition, 6 + 2 + 8 + 4);
}

TEST(DigiProjectTag, ExtractionUsesItsOwnNameAndKnownExtensionsOnly)
{
    vrimtest::TempDir dir;
    // Sends the user's cache folder into the test's own directory, and has to be set before the
    // first extraction.
    vrimtest::ScopedEnv cache("XDG_CACHE_HOME", dir.File("cache"));
    const std::string content = dir.File("design.vrim");
    // Eight bytes of something before the project bytes.
    ASSERT_TRUE(vrimtest::WriteBytes(content, std::string("prefix..") + "<project/>"));
    CDV_VrimDigiFile_TagContentJurn tag;
    // Set by hand in place of a Read: "prefix.." is 8 bytes long and "<project/>" is 10.
    tag.m_nProjectPosition = 8;
    tag.m_nProjectLength = 10;
    CDV_Path out;
    // The extension must match as a whole: "jurn6/.." starts with a known one and is still
    // refused. A harmless one such as "png" is refused as well, because it belongs to no project.
    const char* refused[] = {"", "sh", "../../x", "jurn6/..", "png"};
    for (const char* ext : refused) {
        tag.m_strExtension = CDV_String(ext);
        EXPECT_FALSE(tag.ExtractProject(CDV_Path(content), 0, out)) << ext;
    }
    // Nothing but the extension changes, so the refusals above were due to it and not to the
    // position or length.
    tag.m_strExtension = CDV_String("wvo6");
    ASSERT_TRUE(tag.ExtractProject(CDV_Path(content), 0, out));
    EXPECT_EQ(out.GetExtension(), "wvo6");
    // The copy is placed under the private temporary root, and its location is reported through
    // the last argument. The caller does not choose it.
    EXPECT_TRUE(IsInsidePrivateTempRoot(out.GetPathString()));
    EXPECT_EQ(vrimtest::ReadBytes(out.GetPathString()), "<project/>");
    // The copy outlives the call, so the test removes it itself.
    out.DeleteFile();
}

}  // namespace digi_item_tags_test
