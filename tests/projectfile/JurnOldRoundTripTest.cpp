// Whole projects of versions 2 to 4 holding texts, texts on a path and images: written through
// the front ends and read back, a hand-written version-3 file of the older element set, and the
// mat picture every writer embeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JurnOldFakes.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_TempFolder.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimThumbnailFrame.h"
#include "support/TestSupport.h"

namespace jurn_old_round_trip_test {

namespace {

using namespace jurnold;

// Builds small documents from fake texts, glyphs and images, writes them to disk through the
// writer front end, reads them into a new document and compares the objects. The file extension
// selects the version. The base fixture supplies the fakes' hooks; this one adds the version
// registry, an object factory for the text elements and a real PNG in the program's temporary
// folder, which must exist while a document is written because its bytes are embedded. The last
// test turns to the preview picture instead.
class JurnOldRoundTrips : public JurnOldTexts
{
protected:
    void SetUp() override
    {
        // The base setup runs first so that the factory saved below is the one it leaves in place.
        JurnOldTexts::SetUp();
        InstallJurnVersions2To4();
        InstallSelectionHooks();
        CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
        // Captured by value and asked for all other element names, so the override adds two names
        // without losing the existing ones. The result is null when there was no earlier factory.
        auto before = h.newObjectForElement;
        h.newObjectForElement = [before](const char* element) -> CDV_VrimObject* {
            const std::string name(element);
            // The numbers 0 and 2 match those Fill uses for a plain text and a text on a path, so
            // the objects read back are of the same sort as those written.
            if (name == "group_text")
                return new FakeText(0);
            if (name == "group_text_path")
                return new FakeText(2);
            return before ? before(element) : nullptr;
        };
        std::string folder;
        // The working copy has to be in this folder, as the readers do not accept temporary
        // picture paths from elsewhere.
        ASSERT_TRUE(GetProgramTempFolder(folder));
        m_working = folder + "/jurnold-roundtrip.png";
        // The picture is 4 by 2 pixels, unlike the 400 by 300 given to the image object, so the
        // two sizes cannot be mixed up unnoticed.
        m_png = PngBytes(4, 2);
        ASSERT_TRUE(vrimtest::WriteBytes(m_working, std::string(m_png.begin(), m_png.end())));
    }
    void TearDown() override
    {
        // Cleans up in the reverse order of SetUp, with the base fixture last.
        std::filesystem::remove(m_working);
        for (int v = 2; v <= 4; ++v)
            RegisterJurnVersion(v, nullptr);
        JurnOldTexts::TearDown();
    }

    // The glyph is allocated here and has to be handed to a parent with AddChild. Its size of 24
    // is checked again after reading.
    static FakeGlyph* Glyph(uint16_t character)
    {
        auto* glyph = new FakeGlyph();
        glyph->values.character = character;
        glyph->values.fontSize = 24;
        return glyph;
    }

    // A page with a two-letter text, an image whose working copy is in the temporary folder and,
    // unless left out, a text on a path.
    void Fill(CDV_VrimDocument& d, bool withPathGroup = true)
    {
        // The tests find objects by index, so the order is fixed: text 0, image 1 and, when
        // wanted, path group 2.
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        CDV_VrimObject* root = page->GetRoot();
        auto* text = new FakeText(0);
        text->AddChild(Glyph('H'));
        text->AddChild(Glyph('i'));
        root->AddChild(text);
        auto* image = new FakeImage();
        image->values.source = "/pictures/cat.png";
        // The embedded bytes come from this file; the source path names no real file.
        image->values.workingCopy = m_working;
        image->values.width = 400;
        image->values.height = 300;
        root->AddChild(image);
        if (!withPathGroup)
            return;
        // The path goes in before the text that follows it. The round trip expects the same order
        // back, the shape as child 0 and the text as child 1.
        auto* group = new CDV_VrimObjectGroupPath();
        auto* path = new CDV_VrimObjectShape();
        path->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 50, 20});
        auto* onPath = new FakeText(2);
        onPath->AddChild(Glyph('O'));
        group->AddChild(path);
        group->AddChild(onPath);
        root->AddChild(group);
    }

    // The path and its bytes are kept side by side so that a test can compare the embedded picture
    // with what was put on disk.
    std::string m_working;
    std::vector<uint8_t> m_png;
    vrimtest::TempDir m_dir;
};

TEST_F(JurnOldRoundTrips, TextsImagesAndPathGroupsSurviveVersionsThreeAndFour)
{
    for (const char* name : {"r.jurn3", "r.jurn4"})
    {
        CDV_VrimDocument d(nullptr);
        Fill(d);
        const std::string file = m_dir.File(name);
        CDV_VrimJurnWriter writer;
        ASSERT_TRUE(writer.Write(P(file), &d, kVrimJurnWriteNoPreview)) << name;
        const std::string bytes = vrimtest::ReadBytes(file);
        // Checked in the raw file as well, so that a failure can be placed on the writing or the
        // reading side.
        EXPECT_NE(bytes.find("img_data=\"" + Base64(m_png) + "\""), std::string::npos) << name;

        CDV_VrimDocument back(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(P(file), &back, 0)) << name;
        ASSERT_EQ(back.GetPageCount(), 1) << name;
        CDV_VrimObject* root = back.m_vecPages[0]->GetRoot();
        // Stops here on a wrong count because the lines below index the children. The file text
        // goes into the message.
        ASSERT_EQ(root->GetChildCount(), 3) << name << "\n" << bytes;

        // The checked cast shows that the factory hook made the object; another type would give
        // null.
        auto* text = dynamic_cast<FakeText*>(root->GetChild(0));
        ASSERT_NE(text, nullptr) << name;
        ASSERT_EQ(text->GetChildCount(), 2) << name;
        EXPECT_EQ(static_cast<FakeGlyph*>(text->GetChild(0))->values.character, 'H') << name;
        EXPECT_EQ(static_cast<FakeGlyph*>(text->GetChild(1))->values.character, 'i') << name;
        EXPECT_DOUBLE_EQ(static_cast<FakeGlyph*>(text->GetChild(1))->values.fontSize, 24.0) << name;

        auto* image = dynamic_cast<FakeImage*>(root->GetChild(1));
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->place, 1) << name;
        // The bytes come from the embedded data and must equal the PNG in the temporary folder.
        EXPECT_EQ(image->bytes, std::string(m_png.begin(), m_png.end())) << name;
        EXPECT_DOUBLE_EQ(image->values.width, 400.0) << name;
        // Fill does not set a data type; a PNG picture has to come back as type 2.
        EXPECT_EQ(image->values.dataType, 2) << name;

        CDV_VrimObject* group = root->GetChild(2);
        ASSERT_EQ(group->m_nKind, kVrimKindTextOnPath) << name;
        ASSERT_EQ(group->GetChildCount(), 2) << name;
        // The first child must be the path itself, not a second text.
        EXPECT_NE(group->GetChild(0)->m_nKind, kVrimKindText) << name;
        auto* onPath = dynamic_cast<FakeText*>(group->GetChild(1));
        ASSERT_NE(onPath, nullptr) << name;
        // The waiting glyph joined the text when the group bound it.
        ASSERT_EQ(onPath->GetChildCount(), 1) << name;
        EXPECT_EQ(static_cast<FakeGlyph*>(onPath->GetChild(0))->values.character, 'O') << name;
        // Nothing may be left waiting, or the glyph would be held in two places.
        EXPECT_TRUE(onPath->staged.empty()) << name;
    }
}

TEST_F(JurnOldRoundTrips, VersionTwoWritesTheFormsItReads)
{
    // Version 2 has no element for a text on a path.
    CDV_VrimDocument d(nullptr);
    // Without the group the document has two root objects, which is the count expected after
    // reading.
    Fill(d, false);
    const std::string file = m_dir.File("r.jurn2");
    CDV_VrimJurnWriter writer;
    ASSERT_TRUE(writer.Write(P(file), &d, kVrimJurnWriteNoPreview));
    const std::string bytes = vrimtest::ReadBytes(file);
    // The space after the name keeps this from also matching "group_text_path".
    EXPECT_NE(bytes.find("<group_text "), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<glyph "), std::string::npos);
    // Line numbers belong to the later glyph form, so version 2 must not write them. The leading
    // space limits the match to an attribute with exactly this name.
    EXPECT_EQ(bytes.find(" line=\""), std::string::npos);
    EXPECT_NE(bytes.find("<image img_src2=\"/pictures/cat.png\""), std::string::npos);
    // Read back, the text keeps its glyphs and the image its picture.
    CDV_VrimDocument back(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(P(file), &back, 0));
    CDV_VrimObject* root = back.m_vecPages[0]->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 2) << bytes;
    auto* text = dynamic_cast<FakeText*>(root->GetChild(0));
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetChildCount(), 2);
    EXPECT_EQ(static_cast<FakeGlyph*>(text->GetChild(1))->values.character, 'i');
    auto* image = dynamic_cast<FakeImage*>(root->GetChild(1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bytes, std::string(m_png.begin(), m_png.end()));
}

TEST_F(JurnOldRoundTrips, HandWrittenVersionTwoStyleFileInVersionThree)
{
    // Uses the older attributes img_src and img_d and a glyph that carries a line number. The
    // picture data is the four bytes 1, 2, 3 and 4, which is one pixel at 32 bits.
    const std::string text =
        "<xml version=\"1.0\" encoding=\"UTF-8\">\n<quorvane version_major=\"3\" version_minor=\"0\">\n"
        "<vrim2_data mat_size=\"12x12\">\n<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n<layers current=\"0\" >\n"
        "<layer name=\"Words\" color=\"255\" visible=\"true\" locked=\"false\" >\n<objects>\n"
        "<group_text  id=\"3\"><glyph  id=\"4\" glyph_id=\"72\" line=\"9\" glyph_type=\"v\" /><glyph  id=\"5\" "
        "glyph_id=\"10\" /></group_text>\n"
        "<image img_src=\"/old/raw.bmp\" img_w=\"1\" img_h=\"1\" img_d=\"32\" img_data=\"AQIDBA==\" />\n"
        "</objects>\n</layer>\n</layers>\n</page>\n</pages>\n</vrim2_data>\n</quorvane>\n</xml>\n";
    const std::string file = m_dir.File("old.jurn3");
    ASSERT_TRUE(vrimtest::WriteBytes(file, text));
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(P(file), &d, 0));
    ASSERT_EQ(d.GetPageCount(), 1);
    CDV_VrimObject* root = d.m_vecPages[0]->GetRoot();
    // The objects of the layer are expected as direct children of what GetRoot returns: the text
    // first, then the image.
    ASSERT_EQ(root->GetChildCount(), 2);
    auto* t = dynamic_cast<FakeText*>(root->GetChild(0));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->GetChildCount(), 2);
    auto* first = static_cast<FakeGlyph*>(t->GetChild(0));
    // The value of glyph_id is taken as the character, so 72 is the letter H.
    EXPECT_EQ(first->values.character, 72);
    // The letter "v" in glyph_type stands for type 1.
    EXPECT_EQ(first->values.glyphType, 1);
    EXPECT_EQ(first->values.line, 0);  // the older form has no line numbers
    // The element gives no em size, so 1024 is what the reader leaves for this form.
    EXPECT_DOUBLE_EQ(first->values.em, 1024.0);
    auto* image = dynamic_cast<FakeImage*>(root->GetChild(1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->place, 1);
    EXPECT_EQ(image->values.source, "/old/raw.bmp");
}

TEST_F(JurnOldRoundTrips, EveryWriterEmbedsTheMatPicture)
{
    // Registers the maker that draws the picture. It is process-wide, so it is cleared again at
    // the end of the test.
    InstallVrimProjectPreview();
    for (const char* name : {"p.jurn2", "p.jurn3", "p.jurn4", "p.jurn6"})
    {
        CDV_VrimDocument d(nullptr);
        d.AddPage(new CDV_VrimPage(&d));
        const std::string file = m_dir.File(name);
        CDV_VrimJurnWriter writer;
        // Flags of 0 leave the preview on, unlike the other tests here, which pass
        // kVrimJurnWriteNoPreview.
        ASSERT_TRUE(writer.Write(P(file), &d, 0)) << name;
        CDV_VrimJurnReader reader;
        CDV_ImagePng picture;
        ASSERT_TRUE(reader.ReadPreview(P(file), picture)) << name;
        // The page is empty, so the picture must be made even without objects, at the same 240 by
        // 240 for each version.
        EXPECT_EQ(picture.m_nWidth, 240) << name;
        EXPECT_EQ(picture.m_nHeight, 240) << name;
    }
    SetJurnPreviewMaker(nullptr);
}

}  // namespace

}  // namespace jurn_old_round_trip_test
