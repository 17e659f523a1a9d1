// Image objects (stored copies, thumbnails, clones, crops, reloads).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <cmath>
#include <filesystem>
#include <string>

#include "DrawTestPixels.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFileRegistry.h"
#include "foundation/CDV_TempFolder.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

namespace image_object_test {

using vrimtest::PixelAt;

namespace {

namespace fs = std::filesystem;

// The importers are a fake: every existing file decodes as a 40 x 30 picture whose pixel (x, y)
// holds (x, y, 7, 255) at 72 dpi, or at the resolution the test sets.
class ImageObjectTest : public ::testing::Test {
protected:
    // Has to stay ahead of m_cache, whose initializer calls m_dir.File. Members are also destroyed
    // in reverse order, so the directory outlives the environment override.
    vrimtest::TempDir m_dir;
    vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
    // Taken when the fixture is constructed, before SetUp installs the fake. TearDown must put it
    // back, because the fake captures this and would otherwise refer to a destroyed fixture.
    CDV_VrimImageHooks m_saved = GetImageHooks();
    // Read at the moment of decoding, not when the hook is installed, so a test can change it
    // after SetUp.
    int64_t m_fakeDpi = 72;

    void SetUp() override
    {
        GetImageHooks().decodeImageFile = [this](const CDV_Path& file, CDV_Image& out) {
            // The contents are never looked at, only whether the file exists. The tests for failed
            // loads and reloads rely on this by naming a file that was not written.
            if (!file.FileExists())
                return false;
            if (!out.Create(40, 30, 32, nullptr, false))
                return false;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    uint8_t* p = out.GetPixelPtr(x, y);
                    // Each pixel records its own position, which lets a crop test tell where its
                    // first pixel came from. Both sides are below 256, so the casts lose nothing.
                    p[0] = uint8_t(x);
                    p[1] = uint8_t(y);
                    p[2] = 7;
                    p[3] = 255;
                }
            out.m_nResolutionX = out.m_nResolutionY = m_fakeDpi;
            return true;
        };
    }
    void TearDown() override { GetImageHooks() = m_saved; }

    // Writes the bytes into the test's directory and returns the full path. The default text is
    // enough because the fake decoder does not parse it.
    std::string File(const std::string& name, const std::string& bytes = "not really a picture")
    {
        const std::string path = m_dir.File(name);
        EXPECT_TRUE(vrimtest::WriteBytes(path, bytes));
        return path;
    }

    // Returns through references because ASSERT_TRUE needs a void function. A failed load leaves
    // only this helper, with w and h unchanged, and the calling test runs on.
    static void PngSize(const CDV_Path& file, int64_t& w, int64_t& h)
    {
        CDV_ImagePng png;
        ASSERT_TRUE(png.LoadFile(file)) << file.GetPathString();
        w = png.m_nWidth;
        h = png.m_nHeight;
    }
};

TEST_F(ImageObjectTest, LargePhotoAt72DpiGetsA1440Thumbnail)
{
    CDV_Image photo;
    ASSERT_TRUE(photo.Create(4000, 3000, 24, nullptr, false));
    std::memset(photo.m_pPixels, 0x80, photo.m_nByteSize);
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.SetFromImage(photo, 1));
    // The longer side is brought down to 1440, a factor of 0.36, and the other follows: 3000 *
    // 0.36 = 1080. The object itself keeps the full width of 4000, as the last check shows.
    EXPECT_EQ(image.m_nThumbWidth, 1440);
    EXPECT_EQ(image.m_nThumbHeight, 1080);
    int64_t w = 0, h = 0;
    PngSize(image.m_pathThumbnail, w, h);
    EXPECT_EQ(w, 1440);
    EXPECT_EQ(h, 1080);
    EXPECT_DOUBLE_EQ(image.m_dImageWidth, 4000);
}

TEST_F(ImageObjectTest, SmallStoredCopyFromABitmap)
{
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(400, 100, 24, nullptr, false));
    std::memset(picture.m_pPixels, 0x40, picture.m_nByteSize);
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.SetFromImage(picture, 1 | 0x10));
    int64_t w = 0, h = 0;
    PngSize(image.m_pathImport, w, h);
    // With 0x10 added to the flags the files are written at a quarter of the size, 400 x 100
    // becoming 100 x 25, and even the import copy is small.
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 25);
    // Stored copy and thumbnail are one file here, which is why two files and not three are
    // counted below.
    EXPECT_EQ(image.m_pathStored.GetPathString(), image.m_pathThumbnail.GetPathString());
    PngSize(image.m_pathStored, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 25);
    EXPECT_DOUBLE_EQ(image.m_dThumbLimit, 2.0);
    // Only the import copy and the thumbnail remain in the assets folder.
    CDV_Path assets;
    ASSERT_TRUE(GetImageAssetsFolder(assets));
    int files = 0;
    // rfind with position 0 matches only at the start of the name, so entries without the img_
    // prefix are not counted.
    for (const auto& entry : fs::directory_iterator(assets.GetPathString()))
        files += entry.path().filename().string().rfind("img_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(files, 2);
}

TEST_F(ImageObjectTest, CloneSharesTheStoredCopyUntilBothAreDeleted)
{
    // Held by raw pointers because the order of the two deletes is what the test is about.
    auto* image = new CDV_VrimObjectImage();
    ASSERT_TRUE(image->LoadFromFile(CDV_Path(File("photo.png")), nullptr));
    const std::string stored = image->m_pathStored.GetPathString();
    const std::string thumb = image->m_pathThumbnail.GetPathString();
    ASSERT_TRUE(fs::exists(stored));
    CDV_VrimObject* clone = image->Clone(1, 0);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(static_cast<CDV_VrimObjectImage*>(clone)->m_pathStored.GetPathString(), stored);
    // Source and clone each hold one reference to the same path in the global registry.
    EXPECT_EQ(CDV_TempFileRegistry::GetGlobal().GetCount(CDV_Path(stored)), 2);
    // The source goes first, to show that the clone does not depend on it: the count drops from 2
    // to 1 and the files stay. The second delete releases the last reference and removes both the
    // stored copy and the thumbnail.
    delete image;
    EXPECT_TRUE(fs::exists(stored));
    EXPECT_TRUE(fs::exists(thumb));
    delete clone;
    EXPECT_FALSE(fs::exists(stored));
    EXPECT_FALSE(fs::exists(thumb));
    EXPECT_TRUE(fs::exists(m_dir.File("photo.png")));   // the source stays
}

TEST_F(ImageObjectTest, JpegKeepsItsBytesUnlessCropped)
{
    // These bytes are no real JPEG. Finding them unchanged in the stored copy proves that the file
    // was copied and not encoded again.
    const std::string jpeg = File("photo.jpg", "JPEG bytes as they are");
    CDV_VrimObjectImage plain;
    ASSERT_TRUE(plain.LoadFromFile(CDV_Path(jpeg), nullptr));
    EXPECT_EQ(plain.m_pathStored.GetExtension(), "jpg");
    EXPECT_EQ(plain.m_nStoredType, 1);
    EXPECT_EQ(vrimtest::ReadBytes(plain.m_pathStored.GetPathString()), "JPEG bytes as they are");

    CDV_VrimObjectImage cropped;
    // Left, top, right, bottom, with the right and bottom edges excluded: 25 - 5 = 20 columns and
    // 14 - 4 = 10 rows. A crop needs new pixels, so the result is stored as PNG with type 2 in
    // place of the JPEG.
    const int64_t crop[4] = {5, 4, 25, 14};
    ASSERT_TRUE(cropped.LoadFromFile(CDV_Path(jpeg), crop));
    EXPECT_EQ(cropped.m_pathStored.GetExtension(), "png");
    EXPECT_EQ(cropped.m_nStoredType, 2);
    CDV_ImagePng png;
    ASSERT_TRUE(png.LoadFile(cropped.m_pathStored));
    EXPECT_EQ(png.m_nWidth, 20);
    EXPECT_EQ(png.m_nHeight, 10);
    EXPECT_EQ(png.GetPixelPtr(0, 0)[0], 5);   // column 5 of the file
    EXPECT_EQ(png.GetPixelPtr(0, 0)[1], 4);
}

TEST_F(ImageObjectTest, CropFromAFileIsClampedToThePicture)
{
    const std::string file = File("photo.png");
    // The first crop is cut at the right and bottom edges, 40 - 30 = 10 by 30 - 20 = 10, and the
    // second at 0, leaving 10 x 10. The third lies wholly outside and the fourth is inverted; with
    // nothing left to cut, both load the whole 40 x 30 picture.
    const struct
    {
        int64_t crop[4];
        int64_t w, h;
    } cases[] = {{{30, 20, 999, 999}, 10, 10}, {{-5, -5, 10, 10}, 10, 10}, {{50, 50, 60, 60}, 40, 30},
                 {{10, 10, 5, 5}, 40, 30}};
    for (const auto& c : cases) {
        CDV_VrimObjectImage image;
        ASSERT_TRUE(image.LoadFromFile(CDV_Path(file), c.crop));
        EXPECT_DOUBLE_EQ(image.m_dImageWidth, double(c.w)) << c.crop[0];
        EXPECT_DOUBLE_EQ(image.m_dImageHeight, double(c.h)) << c.crop[0];
    }
}

TEST_F(ImageObjectTest, CutActionIsAlwaysPrintOnly)
{
    CDV_VrimObjectImage image;
    // The setter takes any request but keeps 4, and SetWeld likewise leaves the weld flag at 0.
    image.SetCutDrawType(0);
    EXPECT_EQ(image.m_nCutDrawType, 4);
    // Starts at a value the getter cannot return here, so a getter that writes nothing fails the
    // check.
    int action = -1;
    image.GetCutDrawType(action);
    EXPECT_EQ(action, 4);
    image.SetWeld(1);
    EXPECT_EQ(image.m_bWeld, 0);
    EXPECT_FALSE(image.CanBeCut());
    EXPECT_EQ(image.m_nKind, 13);
}

TEST_F(ImageObjectTest, FailedReloadKeepsTheOldFiles)
{
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.LoadFromFile(CDV_Path(File("a.png")), nullptr));
    const std::string stored = image.m_pathStored.GetPathString();
    const int64_t number = image.m_nFileNumber;
    // Decoding fails because the file is missing. The object must still hold its path, its number
    // and exactly one reference, neither released nor counted twice.
    EXPECT_FALSE(image.ReloadFromFile(CDV_Path(m_dir.File("missing.png"))));
    EXPECT_EQ(image.m_pathStored.GetPathString(), stored);
    EXPECT_EQ(image.m_nFileNumber, number);
    EXPECT_TRUE(fs::exists(stored));
    EXPECT_EQ(CDV_TempFileRegistry::GetGlobal().GetCount(CDV_Path(stored)), 1);

    ASSERT_TRUE(image.ReloadFromFile(CDV_Path(File("b.png"))));
    EXPECT_NE(image.m_pathStored.GetPathString(), stored);
    // A successful reload moves to a new file and gives up the only reference to the old one,
    // which is therefore deleted.
    EXPECT_FALSE(fs::exists(stored));
    EXPECT_TRUE(image.m_pathStored.FileExists());
    EXPECT_EQ(CDV_TempFileRegistry::GetGlobal().GetCount(image.m_pathStored), 1);
}

TEST_F(ImageObjectTest, ZeroResolutionReadsAs72)
{
    // Has to be set before the load. A resolution of 0 kept as it is would be a divisor of zero in
    // the size, hence the checks for finite values.
    m_fakeDpi = 0;
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.LoadFromFile(CDV_Path(File("a.png")), nullptr));
    EXPECT_EQ(image.m_nDpiX, 72);
    EXPECT_EQ(image.m_nDpiY, 72);
    double w = 0, h = 0;
    image.GetSize(&w, &h);
    EXPECT_TRUE(std::isfinite(w));
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_GT(w, 0);
}

TEST_F(ImageObjectTest, NamedStoredCopyOutsideTheProgramFolderIsRefused)
{
    const std::string victim = File("victim.png");
    CDV_VrimObjectImage image;
    EXPECT_FALSE(image.CopyNamedStoredCopy(CDV_Path(victim)));
    // The location must stay empty after the refusal, since an object deletes its stored file
    // along with the last reference to it.
    EXPECT_TRUE(image.m_pathStored.IsEmpty());
    EXPECT_TRUE(fs::exists(victim));
}

TEST_F(ImageObjectTest, FailedLoadEmptiesTheLocations)
{
    CDV_VrimObjectImage image;
    // A failed first load has no earlier files to fall back on, so all three locations end up
    // empty, unlike a failed reload, which keeps the old ones.
    EXPECT_FALSE(image.LoadFromFile(CDV_Path(m_dir.File("none.png")), nullptr));
    EXPECT_TRUE(image.m_pathStored.IsEmpty());
    EXPECT_TRUE(image.m_pathImport.IsEmpty());
    EXPECT_TRUE(image.m_pathThumbnail.IsEmpty());
}

TEST_F(ImageObjectTest, RecordRoundTripMakesFilesOfItsOwn)
{
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.LoadFromFile(CDV_Path(File("photo.png")), nullptr));
    image.SetName("Photo");
    CDV_BitStreamLittleEndian stream;
    image.WriteRecord(stream, 0x1234);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(stream.GetBuffer(), stream.GetByteSize(), 0));
    CDV_VrimObjectImage back;
    // The reader is given the same second argument as the writer.
    ASSERT_TRUE(back.ReadRecord(reader, 0x1234));
    EXPECT_DOUBLE_EQ(back.m_dImageWidth, 40);
    EXPECT_DOUBLE_EQ(back.m_dImageHeight, 30);
    EXPECT_TRUE(back.m_pathStored.FileExists());
    // The restored object writes its picture to a new path. With a shared file, not counted for
    // both, deleting one object would take the picture from the other.
    EXPECT_NE(back.m_pathStored.GetPathString(), image.m_pathStored.GetPathString());
    EXPECT_NEAR(back.GetBoundsInternal().maxX, image.GetBoundsInternal().maxX, 1e-3);
    EXPECT_NEAR(back.GetBoundsInternal().maxY, image.GetBoundsInternal().maxY, 1e-3);

    // A data length beyond the stream is refused without reading past it.
    std::vector<uint8_t> bytes(stream.GetBuffer(), stream.GetBuffer() + 40);
    // Only the first 40 bytes of the record are kept, in a buffer of exactly that size, so the
    // picture data it announces is not there.
    CDV_BitReaderLittleEndian shortReader;
    ASSERT_TRUE(shortReader.OpenMemory(bytes.data(), bytes.size(), 0));
    CDV_VrimObjectImage refused;
    EXPECT_FALSE(refused.ReadRecord(shortReader, 0x1234));
}

TEST_F(ImageObjectTest, ScreenDrawShowsTheThumbnailAtTheDisplayOpacity)
{
    GetImageHooks().decodeImageFile = nullptr;   // PNG files are read directly
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(10, 10, 24, nullptr, false));
    picture.Fill(0x0000FF);   // red
    // At 96 dpi the 10 pixels measure 10 / 96 and cover 10 view points at zoom 1. Pixel (5, 5)
    // therefore lies inside the picture and (15, 15) outside it.
    picture.m_nResolutionX = picture.m_nResolutionY = 96;
    CDV_VrimObjectImage image;
    ASSERT_TRUE(image.SetFromImage(picture, 1 | 8));
    double w = 0, h = 0;
    image.GetSize(&w, &h);
    EXPECT_NEAR(w, 10 / 96.0, 1e-9);   // the bitmap's physical size
    CDV_DrawContext ctx;
    ASSERT_TRUE(ctx.Create(20, 20, 1));
    // The untouched pixel at (15, 15) is expected to read 0, which needs a cleared surface.
    ctx.Clear();
    EXPECT_EQ(image.Draw(&ctx, 0, nullptr, nullptr), 1);
    // 0.8 * 255 = 204 = 0xCC. The red channel has the same value as alpha because the colour is
    // premultiplied.
    EXPECT_EQ(PixelAt(ctx, 5, 5), 0xCCCC0000u);   // red at 0.8
    EXPECT_EQ(PixelAt(ctx, 15, 15), 0u);

    // A surface of its own, so that nothing from the draw before can show through. The mask
    // ignores both the picture's red and the 0.8 opacity.
    CDV_DrawContext mask;
    ASSERT_TRUE(mask.Create(20, 20, 1));
    mask.Clear();
    image.DrawPictureMask(&mask, 0x80000);
    EXPECT_EQ(PixelAt(mask, 5, 5), 0xFFFFFFFFu);   // a white silhouette at full opacity

    // An invisible image leaves the cleared surface as it was, even where the picture was drawn
    // before.
    image.m_bVisible = 0;
    CDV_DrawContext hidden;
    ASSERT_TRUE(hidden.Create(20, 20, 1));
    hidden.Clear();
    image.Draw(&hidden, 0, nullptr, nullptr);
    EXPECT_EQ(PixelAt(hidden, 5, 5), 0u);
}

TEST_F(ImageObjectTest, NamedStoredCopyInsideTheProgramFolderIsCopiedNotTaken)
{
    // Without the fake, the 6 x 4 PNG written below is really decoded.
    GetImageHooks().decodeImageFile = nullptr;
    std::string program;
    ASSERT_TRUE(GetProgramTempFolder(program));
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(6, 4, 24, nullptr, false));
    picture.Fill(0x00FF00);
    const std::string named = program + "/img_1_1.png";
    ASSERT_TRUE(WritePngFile(6, 4, 24, picture.m_pPixels, CDV_Path(named)));
    {
        // The inner scope destroys the image before the last check, so that its clean-up has run
        // when the named file is looked for.
        CDV_VrimObjectImage image;
        ASSERT_TRUE(image.CopyNamedStoredCopy(CDV_Path(named)));
        EXPECT_NE(image.m_pathStored.GetPathString(), named);
        EXPECT_TRUE(image.m_pathStored.FileExists());
        // A count of 0 shows that the object registered only its own copy and has no claim on the
        // named file.
        EXPECT_EQ(CDV_TempFileRegistry::GetGlobal().GetCount(CDV_Path(named)), 0);
    }
    EXPECT_TRUE(fs::exists(named));
}

TEST_F(ImageObjectTest, AssetsFolderStaysInsideTheProgramFolder)
{
    EXPECT_FALSE(SetImageAssetsFolder(CDV_Path(m_dir.File("elsewhere"))));
    std::string program;
    ASSERT_TRUE(GetProgramTempFolder(program));
    ASSERT_TRUE(SetImageAssetsFolder(CDV_Path(program + "/Doc2")));
    CDV_Path assets;
    ASSERT_TRUE(GetImageAssetsFolder(assets));
    EXPECT_EQ(assets.GetPathString(), program + "/Doc2");
    // An empty path selects the default Assets folder again. Coming last, it also keeps Doc2 from
    // staying in force after this test.
    ASSERT_TRUE(SetImageAssetsFolder(CDV_Path()));
    ASSERT_TRUE(GetImageAssetsFolder(assets));
    EXPECT_EQ(assets.GetPathString(), program + "/Assets");
}

}  // namespace

}  // namespace image_object_test
