// The project-file base: header probe, partial readers, old-header repair, reading context and
// the pattern image registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "image/CDV_ImagePng.h"
#include "support/TestSupport.h"

namespace jurn_frame_test {

namespace
{
CDV_Path P(const std::string& text)
{
    CDV_Path path;
    path.SetPath(text);
    return path;
}

// An opening part that leaves both elements open. "<xml" has no question mark here, so it is an
// ordinary element and "quorvane" is its child. Tests that need a well-formed file append
// "</quorvane>" and "</xml>" themselves.
const char kHead[] = "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                     "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n";
}  // namespace

TEST(JurnFrame, ProbeHeader)
{
    vrimtest::TempDir dir;
    struct Row
    {
        std::string bytes;
        bool expected;
    };
    // The padding pushes what follows out of the first 256 bytes. kHead is 105 bytes long, so with
    // the 22 bytes of the cut-off body tag the second row is a file of 127 bytes, all in one
    // chunk, while the first row has its cut near byte 2127.
    std::string longTail(2000, ' ');
    // The probe answers as soon as it has seen the root element, so a fault matters when it falls
    // into the same chunk as the root or before it. Damage in a later chunk goes unnoticed, which
    // is why a true result doesn't promise that the file can be read.
    const Row rows[] = {
        {std::string(kHead) + longTail + "<vrim5_data mat_wu=\"12", true},  // cut off after 256 bytes
        {std::string(kHead) + "<vrim5_data mat_wu=\"12", false},            // cut off within the first chunk
        {std::string(kHead) + longTail + "<broken <<", true},              // the fault lies beyond
        {"<xml version=\"1.0\">\n<other/>\n</xml>\n", false},
        {"not xml", false},
        {"<xml><!-- " + longTail + " --><quorvane/></xml>", true},       // root after 256 bytes
        {"", false},
    };
    for (const Row& row : rows)
    {
        const std::string file = dir.File("p.jurn6");
        vrimtest::WriteBytes(file, row.bytes);
        CDV_VrimJurn jurn;
        EXPECT_EQ(jurn.ProbeHeader(P(file)), row.expected) << row.bytes.substr(0, 60);
    }
    CDV_VrimJurn jurn;
    // A file that can't be opened counts as a failed probe, the same answer as for an empty file.
    EXPECT_FALSE(jurn.ProbeHeader(P(dir.File("missing.jurn6"))));
}

// The result says whether an "app" was given, not whether the record was filled. A caller that
// gets false must not assume that the record is untouched.
TEST(JurnFrame, SpoolDataWithoutAppCopiesTheNamesAndFails)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("s.jurn6");
    vrimtest::WriteBytes(file, std::string(kHead) +
                                   "<spool_data name=\"Page 1\" cutter=\"Maker\" model=\"M1\" regmark=\"true\" />\n"
                                   "</quorvane>\n</xml>\n");
    CDV_VrimJurn jurn;
    CDV_VrimSpoolRecord spool;
    EXPECT_FALSE(jurn.ReadSpoolData(P(file), spool));
    EXPECT_EQ(spool.name, "Page 1");
    EXPECT_EQ(spool.cutter, "Maker");
    EXPECT_EQ(spool.model, "M1");
    EXPECT_TRUE(spool.regMark);

    // With "app" present the read succeeds, even with an empty cutter and model. "TRUE" in
    // capitals still counts as true for the selection.
    vrimtest::WriteBytes(file, std::string(kHead) +
                                   "<spool_data name=\"N\" app=\"a\" selection=\"TRUE\" directcut=\"true\" "
                                   "directcut_regmark_l=\"0.5\" directcut_regmark_t=\"1\" directcut_regmark_r=\"11\" "
                                   "directcut_regmark_b=\"10.25\" directcut_regmark_barcode_num=\"42\" "
                                   "cutter=\"\" model=\"\" />\n</quorvane>\n</xml>\n");
    CDV_VrimSpoolRecord full;
    EXPECT_TRUE(jurn.ReadSpoolData(P(file), full));
    EXPECT_TRUE(full.selection);
    EXPECT_TRUE(full.markedAreaValid);
    // The marked area holds left, top, right and bottom in the order of the attributes l, t, r, b,
    // so index 3 is the bottom edge, 10.25.
    EXPECT_FLOAT_EQ(full.markedArea[3], 10.25f);
    EXPECT_EQ(full.barcodeNumber, 42u);
}

TEST(JurnFrame, PreviewAndHelpReaders)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("h.jurn6");
    // The later "project_help" is typed and has text, but the reader stops at the first one and
    // doesn't fall back to it. Otherwise helpKind would become 1 and an index.html would appear.
    vrimtest::WriteBytes(file, std::string(kHead) + "<preview />\n<project_help />\n"
                                                    "<project_help type=\"text\" txt=\"second\" />\n"
                                                    "</quorvane>\n</xml>\n");
    CDV_VrimJurn jurn;
    CDV_ImagePng picture;
    // A "preview" element without "data" yields false.
    EXPECT_FALSE(jurn.ReadPreview(P(file), picture));
    CDV_VrimProjectNotes notes;
    // The first "project_help" has no type: true, nothing changes.
    EXPECT_TRUE(jurn.ReadProjectHelp(P(file), P(dir.Str()), notes));
    EXPECT_EQ(notes.helpKind, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("index.html")));

    vrimtest::WriteBytes(file, std::string(kHead) + "<project_help type=\"text\" txt=\"Fold &amp; cut\" />\n"
                                                    "</quorvane>\n</xml>\n");
    // The title has to be set before the call, because the reader puts it into the help page that
    // it generates.
    notes.title = "Box";
    EXPECT_TRUE(jurn.ReadProjectHelp(P(file), P(dir.Str()), notes));
    EXPECT_EQ(notes.helpKind, 1);
    EXPECT_EQ(notes.helpText, "Fold & cut");
    // The page goes into the folder passed as the second argument. The text is unescaped into the
    // notes and escaped again for the page, so "&amp;" in the file becomes "&" in helpText and
    // "&amp;" in index.html.
    const std::string page = vrimtest::ReadBytes(dir.File("index.html"));
    EXPECT_NE(page.find("Box"), std::string::npos);
    EXPECT_NE(page.find("Fold &amp; cut"), std::string::npos);
}

TEST(JurnFrame, RepairOldHeaderReplacesTheFileWhole)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("old.jurn");
    // The repair rewrites the first two lines: both get version attributes, the product stays
    // "qvam" and the empty x attribute is dropped. From the third line on the bytes stay as they
    // were, and no closing "</xml>" is added.
    vrimtest::WriteBytes(file, "<xml>\n<quorvane product=\"qvam\" x=\"\">\n<body/>\n</quorvane>\n");
    CDV_VrimJurn jurn;
    EXPECT_TRUE(jurn.RepairOldHeader(P(file)));
    EXPECT_EQ(vrimtest::ReadBytes(file), "<xml version=\"1.0\">\n"
                                         "<quorvane version_major=\"1\" version_minor=\"0\" product=\"qvam\">\n"
                                         "<body/>\n</quorvane>\n");
    // No temporary file is left beside it.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        entries += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);

    // With the product "tarvelmax6" the header isn't an old one, although its first line also
    // lacks a version. False here means that the bytes on disk stay the same.
    const std::string plain = dir.File("plain.jurn");
    const std::string text = "<xml>\n<quorvane product=\"tarvelmax6\">\n</quorvane>\n";
    vrimtest::WriteBytes(plain, text);
    EXPECT_FALSE(jurn.RepairOldHeader(P(plain)));
    EXPECT_EQ(vrimtest::ReadBytes(plain), text);
    // The header takes two lines, so a file with a single line is refused.
    vrimtest::WriteBytes(plain, "one line only");
    EXPECT_FALSE(jurn.RepairOldHeader(P(plain)));
}

TEST(JurnFrame, PendingSelectionMatchesObjectsAsTheyAreRead)
{
    CDV_VrimJurnContext context;
    // The slots keep the order in which the ids were queued, not the order in which the objects
    // arrive. The ids 7 and 9 are queued and the objects come as 9, 3, 7, so slot 0 ends up with c
    // and slot 1 with a, and the object with id 3 leaves no trace.
    context.AddPendingSelection(7);
    context.AddPendingSelection(9);
    // The context stores the addresses of these objects, so they have to live as long as it uses
    // them.
    CDV_VrimObjectShape a, b, c;
    a.m_nId = 9;
    b.m_nId = 3;
    c.m_nId = 7;
    context.MatchPendingSelection(&a);
    context.MatchPendingSelection(&b);
    context.MatchPendingSelection(&c);
    ASSERT_EQ(context.m_vecPendingSelection.size(), 2u);
    EXPECT_EQ(context.m_vecPendingSelection[0].object, &c);
    EXPECT_EQ(context.m_vecPendingSelection[1].object, &a);
    EXPECT_TRUE(context.m_mapPendingIds.empty());
    // Without a page nothing can be selected, but the pending list is emptied all the same.
    context.ApplyPendingSelection(nullptr);
    EXPECT_TRUE(context.m_vecPendingSelection.empty());

    EXPECT_TRUE(context.AddFontName("Sans"));
    EXPECT_FALSE(context.AddFontName("Sans"));
    // Two objects that miss the same image share one entry under its name, which lists both.
    context.AddMissingImage("a.png", &a);
    context.AddMissingImage("a.png", &b);
    EXPECT_EQ(context.m_mapMissingImages["a.png"].objects.size(), 2u);
}

TEST(JurnFrame, PatternImageRegistryCountsUses)
{
    std::string root;
    ASSERT_TRUE(GetProgramTempFolder(root));
    // Both files must lie in the program's temporary folder, or the registry would leave them on
    // disk after the last release.
    const std::string image = root + "/pat_frame_1.png";
    const std::string thumb = root + "/pat_frame_1_th.png";
    vrimtest::WriteBytes(image, "i");
    vrimtest::WriteBytes(thumb, "t");
    // There is one registry for the whole process, so the test releases as often as it registers
    // and leaves no count behind for others.
    auto& registry = CDV_VrimPatternImageRegistry::Get();
    registry.Register(P(image), P(thumb));
    registry.Register(P(image), P(thumb));
    EXPECT_EQ(registry.GetUseCount(P(image)), 2);
    // The count goes from 2 to 1 and both files stay. The second release brings it to 0 and
    // removes the image together with its thumbnail.
    registry.Release(P(image));
    EXPECT_TRUE(std::filesystem::exists(image));
    EXPECT_TRUE(std::filesystem::exists(thumb));
    registry.Release(P(image));
    EXPECT_FALSE(std::filesystem::exists(image));
    EXPECT_FALSE(std::filesystem::exists(thumb));
    EXPECT_EQ(registry.GetUseCount(P(image)), 0);

    // Files outside the program's temporary folder are never deleted by the registry.
    vrimtest::TempDir dir;
    const std::string outside = dir.File("pat_outside.png");
    vrimtest::WriteBytes(outside, "o");
    registry.Register(P(outside), P(""));
    registry.Release(P(outside));
    EXPECT_TRUE(std::filesystem::exists(outside));
}

namespace
{
// The preview maker is a plain function pointer and can't carry state, so the fake leaves its
// arguments in these globals for the test to look at.
bool g_previewFromPage = false;
std::string g_previewPath;

// Stands in for the real renderer. The odd size of 3 by 2 lets the test recognise this very
// picture when it is read back from the project file.
bool FakePreview(CDV_VrimDocument*, bool fromFirstPage, const CDV_Path& png)
{
    g_previewFromPage = fromFirstPage;
    g_previewPath = png.GetPathString();
    CDV_ImagePng image;
    if (!image.Create(3, 2, 32, nullptr, false))
        return false;
    image.Fill(0xFF0000FF);
    return image.SaveFile(png);
}
}  // namespace

TEST(JurnFrame, PreviewIsWrittenThroughAUniqueFileAndReadBack)
{
    vrimtest::TempDir dir;
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    SetJurnPreviewMaker(&FakePreview);
    const std::string file = dir.File("pv.jurn6");
    CDV_VrimJurnV6 writer;
    EXPECT_TRUE(writer.Write(P(file), &d, kVrimJurnWritePreviewFromPage));
    // The hook is taken out right after the write, before the first ASSERT that could leave the
    // test early and keep the fake installed for later tests.
    SetJurnPreviewMaker(nullptr);
    EXPECT_TRUE(g_previewFromPage);
    std::string folder;
    ASSERT_TRUE(GetProgramTempFolder(folder));
    // rfind with position 0 can match at the start alone, so this checks that the path begins with
    // the temporary folder.
    EXPECT_EQ(g_previewPath.rfind(folder, 0), 0u);
    EXPECT_NE(g_previewPath.find("jurnpreview"), std::string::npos);
    // The PNG is a go-between: its content ends up in the "data" attribute and the file itself is
    // gone once Write returns.
    EXPECT_FALSE(std::filesystem::exists(g_previewPath));
    EXPECT_NE(vrimtest::ReadBytes(file).find("<preview data=\""), std::string::npos);
    CDV_ImagePng picture;
    ASSERT_TRUE(CDV_VrimJurn().ReadPreview(P(file), picture));
    EXPECT_EQ(picture.m_nWidth, 3);
    EXPECT_EQ(picture.m_nHeight, 2);
}

TEST(JurnFrame, SpoolDataWrittenUnderFlag64ReadsBack)
{
    vrimtest::TempDir dir;
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    // The quotes in the page name check the escaping, as the spool record takes its name from the
    // page.
    page->SetName("Sheet \"A\"");
    d.m_strApp.Assign("printer");
    d.m_bSpoolSelection = true;
    const std::string file = dir.File("spool.jurn6");
    CDV_VrimJurnV6 writer;
    ASSERT_TRUE(writer.Write(P(file), &d, kVrimJurnWriteNoPreview | kVrimJurnWriteSpool));
    const std::string text = vrimtest::ReadBytes(file);
    // The expected text begins with the end of the root tag, which pins "spool_data" as the first
    // element after it.
    EXPECT_NE(text.find("product=\"tarvelmax6\">\n<spool_data name=\"Sheet &quot;A&quot;\" app=\"printer\" "
                        "selection=\"true\" directcut=\"false\" regmark=\"false\""),
              std::string::npos);
    CDV_VrimSpoolRecord spool;
    EXPECT_TRUE(CDV_VrimJurn().ReadSpoolData(P(file), spool));
    EXPECT_EQ(spool.name, "Sheet \"A\"");
    EXPECT_EQ(spool.app, "printer");
    EXPECT_TRUE(spool.selection);
    EXPECT_FALSE(spool.directCut);
    EXPECT_FALSE(spool.markedAreaValid);

    // Without the flag there is no "spool_data".
    ASSERT_TRUE(writer.Write(P(file), &d, kVrimJurnWriteNoPreview));
    EXPECT_EQ(vrimtest::ReadBytes(file).find("spool_data"), std::string::npos);
}

}  // namespace jurn_frame_test
