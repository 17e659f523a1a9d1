/*
 * Imports small MTC and WPC cut files built in memory and checks that a picture inside them ends
 * up as a pattern fill on the imported shape. The builders produce the bytes, the test writes them
 * to a temporary folder, and the importer returns an object tree whose shapes are asked for their
 * fill type and pattern fill. Size, rotation, origin and source picture are then compared with the
 * values put in. The last test calls the picture writer directly to pin down its file names and
 * the input it refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MtcTestFile.h"
#include "WpcTestFile.h"
#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "import/cutfiles/internal/CDV_CutFilePatternFill.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "import/cutfiles/CDV_VrimObjectImporterWpc.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "support/TestSupport.h"

namespace cut_file_pattern_fill_test {

namespace {

using mtctest::MtcBytes;
using wpctest::WpcBytes;

// The pattern object hooks are installed before each test, ahead of the imports that create
// pattern fills.
class CutFilePatternFillTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallPatternObjectHooks(); }

    // The bytes of a PNG file of w x h red pixels (no resolution chunk: 72 dots an inch).
    std::string PngBytes(int w, int h)
    {
        // Three bytes a pixel with no padding between rows: 4 x 2 pixels take 24 bytes.
        std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 3), 0);
        for (size_t i = 0; i < pixels.size(); i += 3)
            pixels[i] = 255;
        const std::string file = m_dir.File("source.png");
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(WritePngFile(w, h, 24, pixels.data(), CDV_Path(file)));
        return vrimtest::ReadBytes(file);
    }
    static const CDV_VrimPatternFill* FillOf(CDV_VrimObject* object)
    {
        // Starts as null, so an object that sets no pattern fill gives null.
        const CDV_VrimPatternFill* fill = nullptr;
        object->GetPatternFillInto(fill);
        return fill;
    }
    static int FillType(CDV_VrimObject* object)
    {
        // Starts at -1, which differs from the types expected below (1 for a colour, 2 for a
        // pattern), so a call that sets nothing cannot pass.
        int type = -1;
        object->GetFillType(type);
        return type;
    }

    vrimtest::TempDir m_dir;
};

// Uses a textured and an untextured square in the same layer, to show that the texture stays with
// its own shape.
TEST_F(CutFilePatternFillTest, MtcTextureBecomesAPatternFillScaledRotatedAndPlaced)
{
    MtcBytes b;
    // The plain square has to be added before the texture fields are set, as Square uses the
    // values the builder holds at that moment.
    b.Header(4, 1).Page(1).Layer("L", 2).Square("Plain", 3, 0);
    b.texture = PngBytes(4, 2);
    b.textureRotate = 30;
    b.textureScale = 2;
    b.textureX = 0.25f;
    b.textureY = 0.5f;
    b.Square("Textured", 0, 0);
    const std::string file = m_dir.File("Tex.mtc");
    ASSERT_TRUE(vrimtest::WriteBytes(file, b.bytes));
    CDV_VrimObjectImporterMtc importer;
    std::unique_ptr<CDV_VrimObject> top(importer.ImportFile(CDV_Path(file), 0));
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetChildCount(), 1);
    CDV_VrimObject* layer = top->GetChild(0);
    ASSERT_EQ(layer->GetChildCount(), 2);
    // The children come in the reverse of the file's order: "Textured" was written second and is
    // child 0.
    CDV_VrimObject* textured = layer->GetChild(0);
    CDV_VrimObject* plain = layer->GetChild(1);
    EXPECT_STREQ(textured->m_strName.GetBuffer(), "Textured");
    EXPECT_EQ(FillOf(plain), nullptr);
    EXPECT_EQ(FillType(plain), 1);
    const CDV_VrimPatternFill* fill = FillOf(textured);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(FillType(textured), 2);
    EXPECT_EQ(fill->m_dImageWidth, 4.0);
    EXPECT_EQ(fill->m_dImageHeight, 2.0);
    // 4 pixels at 72 an inch, times the scale 2, give about 0.111 inch.
    EXPECT_DOUBLE_EQ(fill->m_dWidth, 4.0 / 72.0 * 2.0);
    EXPECT_DOUBLE_EQ(fill->m_dHeight, 2.0 / 72.0 * 2.0);
    EXPECT_EQ(fill->m_dRotate, 30.0);
    // The offsets are doubled along with the size: 0.25 becomes 0.5 and 0.5 becomes 1.0. These
    // values are exact in binary, so EXPECT_EQ is enough.
    EXPECT_EQ(fill->m_dOriginX, 0.5);
    EXPECT_EQ(fill->m_dOriginY, 1.0);
    // The texture was written into this import's own folder, not beside the design.
    const std::string source = fill->m_pathSource.GetPathString();
    EXPECT_EQ(CDV_Path(source).GetFileName(), "texture1.png");
    EXPECT_NE(std::filesystem::path(source).parent_path(), m_dir.Path());
}

// A texture that cannot be decoded must not cost the shape: the import still gives it, with fill
// type 1 like an untextured one.
TEST_F(CutFilePatternFillTest, MtcTextureThatIsNoPictureLeavesTheColourFill)
{
    MtcBytes b;
    b.Header(4, 1).Page(1).Layer("L", 1);
    b.texture = "not a picture";
    b.Square("A", 0, 0);
    const std::string file = m_dir.File("Bad.mtc");
    ASSERT_TRUE(vrimtest::WriteBytes(file, b.bytes));
    CDV_VrimObjectImporterMtc importer;
    std::unique_ptr<CDV_VrimObject> top(importer.ImportFile(CDV_Path(file), 0));
    ASSERT_NE(top, nullptr);
    CDV_VrimObject* shape = top->GetChild(0)->GetChild(0);
    EXPECT_EQ(FillOf(shape), nullptr);
    EXPECT_EQ(FillType(shape), 1);
}

TEST_F(CutFilePatternFillTest, WpcBitmapFillBecomesAPatternFillOfItsNaturalSize)
{
    WpcBytes b;
    b.Headers(1).NewClass("EPath");
    // The bitmap is one row of two pixels, three bytes each, which makes the six values.
    b.Frame(0, 0, 1, 1).I32(0).StyleFields(5, 0x0000FF, true).BitmapFill(2, 1, {1, 2, 3, 4, 5, 6}).Ints(23);
    b.I32(2).I32(0).I32(1).I32(2).F64(0).F64(0).F64(1).F64(1).Trailer();
    const std::string path = m_dir.File("design.wpc");
    ASSERT_TRUE(vrimtest::WriteBytes(path, b.bytes));
    CDV_VrimObjectImporterWpc importer;
    std::unique_ptr<CDV_VrimObject> top(importer.ImportFile(CDV_Path(path), 0));
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetChildCount(), 1);
    CDV_VrimObject* shape = top->GetChild(0);
    EXPECT_EQ(FillType(shape), 2);
    const CDV_VrimPatternFill* fill = FillOf(shape);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->m_dImageWidth, 2.0);
    EXPECT_EQ(fill->m_dImageHeight, 1.0);
    // No scale is involved here, so the width is simply 2 pixels / 72.
    EXPECT_DOUBLE_EQ(fill->m_dWidth, 2.0 / 72.0);
    EXPECT_DOUBLE_EQ(fill->m_dHeight, 1.0 / 72.0);
    // The name is made of the design's base name and the number of the picture.
    EXPECT_EQ(CDV_Path(fill->m_pathSource.GetPathString()).GetFileName(), "design_grad1.png");
    // The written picture holds the bitmap red first.
    CDV_ImagePng png;
    ASSERT_TRUE(png.LoadFile(fill->m_pathSource));
    ASSERT_EQ(png.GetWidth(), 2);
    const uint8_t* p = png.GetPixelPtr(0, 0);
    // The first pixel went in as 1, 2, 3 and comes out as 3, 2, 1: the outer two channels are
    // swapped on the way to the PNG.
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 1);
}

TEST_F(CutFilePatternFillTest, PicturesAreWrittenOnlyIntoTheImportFolderUnderTheirOwnNames)
{
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(1, 1, 24, nullptr, false));
    picture.GetPixelPtr(0, 0)[0] = 9;
    // Outside an import nothing is written.
    EXPECT_EQ(WriteCutFileFillPicture(picture, "a", 1), "");
    // While this object lives the writer has a folder to write to; the call before it returned an
    // empty path for lack of one.
    CDV_ImportPictureFolder folder;
    ASSERT_TRUE(folder.IsValid());
    // Just the last part of the name is used, so "../../evil" becomes "evil" and the file stays in
    // the folder.
    const std::string first = WriteCutFileFillPicture(picture, "../../evil", 1);
    // The same name and number again get the suffix _1, so the first picture, which a fill may
    // already refer to, is not overwritten.
    const std::string second = WriteCutFileFillPicture(picture, "../../evil", 1);
    EXPECT_EQ(first, folder.GetPath() + "/evil_grad1.png");
    EXPECT_EQ(second, folder.GetPath() + "/evil_grad1_1.png");
    // Nothing usable remains of "..", so the name falls back to "picture".
    EXPECT_EQ(WriteCutFileFillPicture(picture, "..", 2), folder.GetPath() + "/picture_grad2.png");
    CDV_Image grey;
    ASSERT_TRUE(grey.Create(1, 1, 8, nullptr, false));
    // A picture of 8 bits a pixel is refused with an empty path, although the folder is there.
    EXPECT_EQ(WriteCutFileFillPicture(grey, "g", 3), "");
    EXPECT_FALSE(SetCutFilePictureFill(nullptr, first));
}

}  // namespace

}  // namespace cut_file_pattern_fill_test
