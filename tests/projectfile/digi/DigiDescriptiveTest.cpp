// Descriptive tags: the header read once, the preview pictures, and the instruction files with
// the names they may be extracted under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "DigiTestBytes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

namespace digi_descriptive_test {

using digitest::Bytes;

namespace {

// Fills the picture hooks for one test: "W x H" file names load as grey pictures of that size;
// the brightness calls are recorded.
class FakePictures
{
public:
    // The hook table is shared by everything in the process, so the replacement would leak into
    // later tests. The object therefore has to stay alive for the length of the test that needs
    // it, and its destructor puts the former hooks back.
    FakePictures()
    {
        // The copy has to be taken before the next statement overwrites loadPicture; otherwise the
        // destructor would restore the fake.
        m_saved = GetDigiHooks();
        // Nothing is opened on disk. Only the file name is parsed, so "/pictures/1000x500.png"
        // gives w = 1000 and h = 500, while "unreadable.png" yields no numbers and makes the hook
        // report failure. Tests use the second form to get a picture that cannot be loaded.
        GetDigiHooks().loadPicture = [](const CDV_Path& path, CDV_Image& image) {
            long w = 0, h = 0;
            if (std::sscanf(path.GetFileName().c_str(), "%ldx%ld", &w, &h) != 2)
                return false;
            if (!image.Create(w, h, 24, nullptr, false))
                return false;
            // One value for all bytes gives a grey of 128 in each channel, so scaling leaves the
            // colour as it is and neither channel order nor row order affects a check.
            std::memset(image.GetPixels(), 0x80, static_cast<size_t>(image.GetByteSize()));
            return true;
        };
    }
    ~FakePictures() { GetDigiHooks() = m_saved; }

private:
    CDV_VrimDigiHooks m_saved;
};

// The colour bytes of the top-left pixel.
std::vector<int> FirstPixel(const CDV_Image& image)
{
    // An image without pixels gives an empty list, which differs from any expected triple, so the
    // test fails with a message and does not read through a null pointer.
    const uint8_t* p = image.GetPixels();
    if (!p)
        return {};
    return {p[0], p[1], p[2]};
}

// Copies the written bytes out, so they can be examined on their own without regard to the
// stream's buffer.
std::vector<uint8_t> StreamBytes(const CDV_BitStream& s)
{
    return std::vector<uint8_t>(s.GetBuffer(), s.GetBuffer() + s.GetByteSize());
}

}  // namespace

// A header tag that has been read once accepts a second call but takes nothing from it. The same
// context is passed both times, so an overwritten seed would show up as 22.
TEST(DigiHeaderTag, ReadTwiceKeepsTheFirstContents)
{
    Bytes first;
    first.raw(digitest::HeaderPayload("One", "A", 11));
    Bytes second;
    second.raw(digitest::HeaderPayload("Two", "B", 22));
    CDV_VrimDigiFile_TagHeader tag;
    CDV_VrimDigiContext ctx;
    CDV_BitReaderLittleEndian r1;
    ASSERT_TRUE(r1.OpenMemory(first.b.data(), first.size(), 0));
    EXPECT_TRUE(tag.Read(r1, ctx));
    CDV_BitReaderLittleEndian r2;
    ASSERT_TRUE(r2.OpenMemory(second.b.data(), second.size(), 0));
    EXPECT_TRUE(tag.Read(r2, ctx));
    EXPECT_STREQ(tag.m_strTitle.GetBuffer(), "One");
    EXPECT_EQ(ctx.m_nSeed, 11u);
    // The second reader has not moved: the repeated call returns true without consuming the
    // payload, so a caller must not count on the position advancing.
    EXPECT_EQ(r2.GetPosition(), 0);
}

// A header holds at most 255 keywords. The valid indexes are then 0 to 254, and both 255 and -1
// give null.
TEST(DigiHeaderTag, KeywordsStopAtTheirLimit)
{
    CDV_VrimDigiFile_TagHeader tag;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(tag.AddKeyword(new CDV_String("k")));
    // A refused keyword stays with the caller, which is why this one is deleted here while the
    // accepted ones are left to the tag.
    auto* extra = new CDV_String("over");
    EXPECT_FALSE(tag.AddKeyword(extra));
    delete extra;
    EXPECT_FALSE(tag.AddKeyword(nullptr));
    EXPECT_EQ(tag.GetKeywordCount(), 255);
    EXPECT_EQ(tag.GetKeyword(255), nullptr);
    EXPECT_EQ(tag.GetKeyword(-1), nullptr);
}

// The name does double duty: it labels the case and, through FakePictures, sets the size of the
// source picture. The width and height are those expected after rendering.
struct PictureCase
{
    const char* name;
    int64_t width;
    int64_t height;
};

// GoogleTest finds this function through the argument's namespace and uses it to print a failing
// case by name, where it would otherwise dump the bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class DigiPreviewSize : public ::testing::TestWithParam<PictureCase>
{
};

// The item is written and its picture decoded again from the raw bytes. The layout is a two-byte
// count, two single bytes and a four-byte field, so the picture's size stands at offset 8 and its
// data at offset 12.
TEST_P(DigiPreviewSize, PicturesFitIn480)
{
    FakePictures fake;
    const PictureCase& c = GetParam();
    CDV_VrimDigiFile_TagPreview tag;
    auto* item = new CDV_VrimDigiPreviewItem();
    item->m_source = CDV_Path(std::string("/pictures/") + c.name);
    ASSERT_TRUE(tag.AddItem(item));
    CDV_BitStreamLittleEndian out;
    tag.WriteStandalone(out);
    const std::vector<uint8_t> b = StreamBytes(out);
    EXPECT_EQ(digitest::U16At(b, 0), 1);
    const uint32_t size = digitest::U32At(b, 8);
    // Equality, not just a lower bound, shows that nothing follows the picture of a single plain
    // item.
    ASSERT_EQ(b.size(), 12u + size);
    CDV_ImagePng png;
    // The data decodes as PNG for the ".jpg" case too, so the stored format does not depend on the
    // source's name.
    ASSERT_TRUE(png.LoadFromMemory(b.data() + 12, size));
    EXPECT_EQ(png.GetWidth(), c.width);
    EXPECT_EQ(png.GetHeight(), c.height);
    // A picture that is no video keeps its pixels.
    EXPECT_EQ(FirstPixel(png), (std::vector<int>{0x80, 0x80, 0x80}));
}

// The longer side is brought down to 480 and the other follows: 1000 x 500 is scaled by 0.48 to
// 480 x 240. A picture of 300 x 200 is not enlarged, and 480 x 480 sits exactly on the limit.
INSTANTIATE_TEST_SUITE_P(Table, DigiPreviewSize,
                         ::testing::Values(PictureCase{"1000x500.png", 480, 240}, PictureCase{"300x200.png", 300, 200},
                                           PictureCase{"500x1000.jpg", 240, 480}, PictureCase{"480x480.png", 480, 480}));

TEST(DigiPreviewTag, VideoItemIsDarkenedAndItsFieldsRoundTrip)
{
    FakePictures fake;
    CDV_VrimDigiFile_TagPreview tag;
    // The pointer is used again after AddItem, for rendering, so the tag keeps this very object
    // and the test does not delete it.
    auto* video = new CDV_VrimDigiPreviewItem();
    video->m_source = CDV_Path("/v/640x360.png");
    video->m_nKind = 1;
    video->m_nFlags = 3;
    video->m_strLink = "https://example.invalid/v";
    video->m_nVideoWidth = 640;
    video->m_nVideoHeight = 360;
    tag.AddItem(video);
    auto* missing = new CDV_VrimDigiPreviewItem();
    // The name holds no size, so the fake hook fails for it. The item is still written, without a
    // picture, and comes back with its index.
    missing->m_source = CDV_Path("/v/unreadable.png");
    missing->m_nIndex = 4;
    tag.AddItem(missing);
    EXPECT_FALSE(tag.AddItem(nullptr));
    CDV_BitStreamLittleEndian out;
    tag.WriteStandalone(out);
    // The still is dimmed with brightness -90 and contrast -20: a grey of 128 becomes
    // floor((128 - 115 - 127) x 0.8) + 127 = 35 outside the play button.
    std::vector<uint8_t> still;
    // Step by step, 128 - 115 - 127 is -114, times 0.8 is -91.2, and the floor of that is -92,
    // which plus 127 gives 35. Truncating towards zero would give 36.
    ASSERT_TRUE(tag.RenderPreviewPng(*video, still));
    CDV_ImagePng picture;
    ASSERT_TRUE(picture.LoadFromMemory(still.data(), still.size()));
    EXPECT_EQ(FirstPixel(picture), (std::vector<int>{35, 35, 35}));

    const std::vector<uint8_t> b = StreamBytes(out);
    // The unreadable picture is written with size 0: the payload ends with it.
    EXPECT_EQ(digitest::U32At(b, b.size() - 4), 0u);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(b.data(), b.size(), 0));
    CDV_VrimDigiContext ctx;
    CDV_VrimDigiFile_TagPreview back;
    ASSERT_TRUE(back.Read(reader, ctx));
    // Nothing is left over, so reading stepped over the video's picture data by its recorded size
    // and found the second item right behind it.
    EXPECT_EQ(reader.GetRemaining(), 0);
    // Two items, not three: the null passed to AddItem was refused without leaving an empty place.
    ASSERT_EQ(back.GetItemCount(), 2);
    EXPECT_EQ(back.GetItem(0)->m_nKind, 1);
    EXPECT_EQ(back.GetItem(0)->m_nFlags, 3u);
    EXPECT_STREQ(back.GetItem(0)->m_strLink.GetBuffer(), "https://example.invalid/v");
    EXPECT_EQ(back.GetItem(0)->m_nVideoWidth, 640);
    EXPECT_EQ(back.GetItem(0)->m_nVideoHeight, 360);
    EXPECT_EQ(back.GetItem(1)->m_nIndex, 4);
}

TEST(DigiPreviewTag, RenderPreviewPictureWritesAPngFile)
{
    FakePictures fake;
    vrimtest::TempDir dir;
    CDV_VrimDigiFile_TagPreview tag;
    // The item can live on the stack because it is passed directly to the render call and not
    // added to the tag.
    CDV_VrimDigiPreviewItem item;
    item.m_source = CDV_Path("/x/20x10.png");
    ASSERT_TRUE(tag.RenderPreviewPicture(item, CDV_Path(dir.File("p.png"))));
    CDV_ImagePng png;
    ASSERT_TRUE(png.LoadFile(CDV_Path(dir.File("p.png"))));
    EXPECT_EQ(png.GetWidth(), 20);
    item.m_source = CDV_Path("/x/none.png");
    // A different target name is used for the failing call, so the file left by the successful one
    // cannot hide whether something was written.
    EXPECT_FALSE(tag.RenderPreviewPicture(item, CDV_Path(dir.File("q.png"))));
    EXPECT_FALSE(std::filesystem::exists(dir.File("q.png")));
}

TEST(DigiPreviewTag, CountBeyondTheDataIsRefused)
{
    Bytes b;
    // The count claims 5000 items, but the bytes behind it make up just one plain item of 1 + 1 +
    // 4 + 4 = 10 bytes.
    b.u16(5000).u8(0).u8(0).u32(0).u32(0);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(b.b.data(), b.size(), 0));
    CDV_VrimDigiContext ctx;
    CDV_VrimDigiFile_TagPreview tag;
    EXPECT_FALSE(tag.Read(reader, ctx));
}

TEST(DigiInstructionsTag, FilesRoundTripThroughAContentFile)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("src/index.html"), "<p>Fold here</p>"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("src/steps.txt"), "1. cut"));
    // SetInstructions takes this pointer over below, so the test does not delete it.
    auto* tag = new CDV_VrimDigiFile_TagInstructions();
    EXPECT_TRUE(tag->AddFile(CDV_Path(dir.File("src/index.html"))));
    EXPECT_TRUE(tag->AddFile(CDV_Path(dir.File("src/steps.txt"))));
    // A file that does not exist is refused when it is added, and the stored count checked later
    // stays at 2.
    EXPECT_FALSE(tag->AddFile(CDV_Path(dir.File("src/none.txt"))));
    CDV_VrimDigiFile file;
    file.SetInstructions(tag);
    const CDV_Path path(dir.File("i.vrim"));
    ASSERT_TRUE(file.SaveToFile(path, 0, nullptr));

    CDV_VrimDigiFile back;
    ASSERT_TRUE(back.LoadFile(path, 3));
    ASSERT_NE(back.GetInstructions(), nullptr);
    EXPECT_EQ(back.GetInstructions()->m_nStoredFileCount, 2);
    // Each record is a length byte, the name, a four-byte size and the data. The names take 10 and
    // 9 bytes and the contents 16 and 6, so the block is 10 + 19 + 22 = 51 bytes. The "src/"
    // folder is not part of the stored name.
    EXPECT_EQ(back.GetInstructions()->m_nBlockLength, 2u * (1 + 4) + 10 + 9 + 16 + 6);
    std::filesystem::create_directories(dir.File("out"));
    // The content file's path is given again because the data is fetched from it at this point;
    // the call with "gone.vrim" below fails for that reason.
    EXPECT_TRUE(back.GetInstructions()->ExtractFiles(path, 0, CDV_Path(dir.File("out"))));
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("out/index.html")), "<p>Fold here</p>");
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("out/steps.txt")), "1. cut");
    EXPECT_FALSE(back.GetInstructions()->ExtractFiles(CDV_Path(dir.File("gone.vrim")), 0, CDV_Path(dir.File("out"))));
}

TEST(DigiInstructionsTag, StoredNamesNeverLeaveTheFolder)
{
    vrimtest::TempDir dir;
    Bytes block;
    // Climbing, absolute, dot, empty, nested and backslash names. The count of 8 written into the
    // payload below must match this list.
    const char* names[] = {"../evil.txt", "/tmp/abs.txt", ".", "..", "", "sub/ok.html", "plain.txt", "a\\b.txt"};
    for (const char* name : names)
        block.str8(name).u32(2).raw("hi");
    digitest::FileSpec f;
    Bytes payload;
    payload.u32(0).u16(8).u32(static_cast<uint32_t>(block.size())).raw(block.b);
    f.tags.push_back({4, payload.b});
    const std::vector<uint8_t> bytes = digitest::BuildFile(f);
    const std::string content = dir.File("c.vrim");
    ASSERT_TRUE(vrimtest::WriteBytes(content, std::string(bytes.begin(), bytes.end())));
    // The target lies two levels deep, so a file that "../evil.txt" placed one level up would
    // still be inside the temporary folder and appear in the listing.
    std::filesystem::create_directories(dir.File("out/deeper"));

    CDV_VrimDigiFile file;
    ASSERT_TRUE(file.LoadFile(CDV_Path(content), 0));
    ASSERT_TRUE(file.GetInstructions()->ExtractFiles(CDV_Path(content), 0, CDV_Path(dir.File("out/deeper"))));
    std::vector<std::string> written;
    // The walk starts at the temporary folder, not at the target, in order to catch files written
    // beside it. Its order is unspecified, hence the sort before comparing.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path()))
        if (e.is_regular_file())
            written.push_back(std::filesystem::relative(e.path(), dir.Path()).string());
    std::sort(written.begin(), written.end());
    // Just the last part of a name is used, with both kinds of slash as separators: "a\b.txt"
    // becomes "b.txt" and "/tmp/abs.txt" becomes "abs.txt". The names ".", ".." and "" produce no
    // file.
    EXPECT_EQ(written, (std::vector<std::string>{"c.vrim", "out/deeper/abs.txt", "out/deeper/b.txt",
                                                 "out/deeper/evil.txt", "out/deeper/ok.html",
                                                 "out/deeper/plain.txt"}));
    // This is the seventh record, so the right contents also show that the data of the skipped
    // names was stepped over.
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("out/deeper/plain.txt")), "hi");
}

namespace {

// Extracts a hand-made instructions block into a new folder "out" and lists what it holds.
std::vector<std::string> ExtractBlock(const vrimtest::TempDir& dir, const Bytes& block, uint32_t count)
{
    Bytes payload;
    payload.u32(0).u16(count).u32(static_cast<uint32_t>(block.size())).raw(block.b);
    digitest::FileSpec f;
    f.tags.push_back({4, payload.b});
    const std::vector<uint8_t> bytes = digitest::BuildFile(f);
    const std::string content = dir.File("c.vrim");
    // EXPECT is used throughout because the ASSERT macros of GoogleTest need a function that
    // returns void.
    EXPECT_TRUE(vrimtest::WriteBytes(content, std::string(bytes.begin(), bytes.end())));
    std::filesystem::create_directories(dir.File("out"));
    CDV_VrimDigiFile file;
    EXPECT_TRUE(file.LoadFile(CDV_Path(content), 0));
    // Extraction is expected to report success even when it stops early at a bad record or at the
    // cap; the callers judge it by the files it leaves.
    EXPECT_TRUE(file.GetInstructions()->ExtractFiles(CDV_Path(content), 0, CDV_Path(dir.File("out"))));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.File("out")))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DigiInstructionsTag, FileCountIsCapped)
{
    vrimtest::TempDir dir;
    Bytes block;
    // Ten more records than the cap, each complete and with its own name, so that only the cap can
    // explain a lower number of files.
    const int stored = static_cast<int>(kDigiMaxInstructionFiles) + 10;
    for (int i = 0; i < stored; ++i)
        block.str8("f" + std::to_string(i)).u32(1).raw("x");
    EXPECT_EQ(static_cast<int64_t>(ExtractBlock(dir, block, static_cast<uint32_t>(stored)).size()),
              kDigiMaxInstructionFiles);
}

TEST(DigiInstructionsTag, SizeBeyondTheDataEndsTheExtraction)
{
    vrimtest::TempDir dir;
    Bytes block;
    block.str8("first").u32(2).raw("ok");
    // The claimed size is over two billion bytes while only a few follow. No file is left for this
    // record, and "after" is not reached because its start depends on that size.
    block.str8("huge").u32(0x7FFFFFFF).raw("tail");
    block.str8("after").u32(1).raw("z");
    EXPECT_EQ(ExtractBlock(dir, block, 3), (std::vector<std::string>{"first"}));
}

}  // namespace digi_descriptive_test
