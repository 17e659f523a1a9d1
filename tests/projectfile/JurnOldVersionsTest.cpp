// Project files of versions 2, 3 and 4: the frame, the body, pages, layers, objects and their
// attributes, read from small files written here and written through the front ends.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"

// The selection hooks of the document library (pages then have a selection).
void InstallSelectionHooks();

namespace jurn_old_versions_test {

namespace {

using namespace vrimtest;

// The outer "xml" is an ordinary element here, not an XML declaration: it has no question marks
// and is closed in kTail. RootWithoutXmlElementIsNoProject shows what happens when it is left out.
const char* const kHead = "<xml version=\"1.0\" encoding=\"UTF-8\">\n<quorvane version_major=\"6\" version_minor=\"1\">\n";
const char* const kTail = "</quorvane>\n</xml>\n";

// Registers versions 2 to 4 before each test and takes them away afterwards. The object hooks are
// shared by the whole process, so a copy is saved first and put back at the end; a test may change
// them freely.
class OldVersions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallJurnVersions2To4();
        InstallSelectionHooks();
        m_savedHooks = GetJurnObjectHooks();
    }
    void TearDown() override
    {
        GetJurnObjectHooks() = m_savedHooks;
        // Registering a null pointer clears the entry for that version, so a test of another suite
        // in the same program does not find these versions by chance.
        for (int v = 2; v <= 4; ++v)
            RegisterJurnVersion(v, nullptr);
    }

    // The name matters as much as the bytes: the front-end reader and writer go by the extension,
    // so "x.jurn3" is handled by version 3 even if its body is called vrim2_data.
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.File(name);
        WriteBytes(path, bytes);
        return path;
    }

    // A project file holding the body element text.
    std::string Project(const std::string& name, const std::string& body)
    {
        return File(name, std::string(kHead) + body + kTail);
    }

    // The page index is not checked here. Call it once the document is known to have that page,
    // usually after a successful read.
    static CDV_VrimObject* Root(CDV_VrimDocument& d, int64_t page = 0)
    {
        return d.m_vecPages[static_cast<size_t>(page)]->GetRoot();
    }

    TempDir m_dir;
    CDV_VrimJurnObjectHooks m_savedHooks;
};

// Builds one page with id 1 and name "P". Extra attributes are put straight after the name and so
// must begin with a space. SelectionOfTopLevelObjects inserts text at a position computed from
// this exact beginning, so a change of spacing here has to be made there too.
std::string PageWithObjects(const std::string& objects, const char* extra = "")
{
    return std::string("<pages current=\"0\">\n<page id=\"1\" name=\"P\"") + extra + " >\n<objects>" + objects +
           "</objects>\n</page>\n</pages>\n";
}

// ---- Checksums ----

TEST(OldVersionChecksums, StandardCrc32)
{
    // 7 is a marker that none of the expected checksums equals, which shows that the call stores
    // its result. 0xCBF43926 is the well-known check value of CRC-32 for "123456789", and an empty
    // string gives 0.
    uint32_t value = 7;
    EXPECT_TRUE(CRC32OfString("123456789", &value));
    EXPECT_EQ(value, 0xCBF43926u);
    EXPECT_TRUE(CRC32OfString("", &value));
    EXPECT_EQ(value, 0u);
    const unsigned char bytes[] = {'a', 'b', 'c'};
    EXPECT_TRUE(CRC32OfBlock(bytes, 3, &value));
    EXPECT_EQ(value, 0x352441C2u);
    // Set back to the marker before the null inputs: a refused call returns false and must leave
    // the caller's value alone.
    value = 7;
    EXPECT_FALSE(CRC32OfString(nullptr, &value));
    EXPECT_FALSE(CRC32OfBlock(nullptr, 3, &value));
    EXPECT_EQ(value, 7u);
}

// ---- Frame ----

TEST_F(OldVersions, ModeValues)
{
    // A negative mode is replaced by 1, which is also what a version 2 object has without an
    // argument, while an explicit 0 is kept. BodiesSelectTheElementSet relies on 0 being accepted.
    EXPECT_EQ(CDV_VrimJurnV3(-1).GetMode(), 1);
    EXPECT_EQ(CDV_VrimJurnV3(0).GetMode(), 0);
    EXPECT_EQ(CDV_VrimJurnV2().GetMode(), 1);
    EXPECT_EQ(CDV_VrimJurnV4(-5).GetMode(), 1);
}

// Writes an otherwise empty document under three extensions. The frame around the body is the
// same, and only the name of the body element changes with the version.
TEST_F(OldVersions, EveryWriterWritesTheSameFrame)
{
    const char* const names[] = {"a.jurn2", "a.jurn3", "a.jurn4"};
    const char* const bodies[] = {"<vrim2_data ", "<vrim3_data ", "<vrim4_data "};
    for (int i = 0; i < 3; ++i) {
        CDV_VrimDocument d(nullptr);
        d.AddPage(new CDV_VrimPage(&d));
        CDV_VrimJurnWriter writer;
        const std::string path = m_dir.File(names[i]);
        // With flag 4 alone the project notes are written but no preview. Adding flag 2 below
        // leaves out the notes as well.
        ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 4)) << names[i];
        const std::string text = ReadBytes(path);
        EXPECT_EQ(text.rfind("<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                             "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n<project_notes",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(bodies[i]), std::string::npos) << text;
        EXPECT_EQ(text.find("<preview"), std::string::npos);
        EXPECT_NE(text.find("</quorvane>\n\n</xml>\n"), std::string::npos) << text;
        // Flags 2 and 4: only the body.
        ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 2 | 4));
        const std::string bare = ReadBytes(path);
        // Looks for the end of the quorvane tag directly followed by the body, so anything written
        // between the two would make the search fail.
        EXPECT_NE(bare.find(std::string("tarvelmax6\">\n") + bodies[i]), std::string::npos) << bare;
        EXPECT_EQ(bare.find("project_notes"), std::string::npos);
    }
}

// The notes element is shorter in version 2: it ends after five attributes, so the help kind set
// here is lost. Version 4 goes on with description, cut type and help, where kind 2 is written as
// "html".
TEST_F(OldVersions, VersionTwoWritesNoHelpAndShortNotes)
{
    CDV_VrimJurnV2 v2;
    CDV_VrimJurnV4 v4;
    CDV_VrimProjectNotes notes;
    notes.title = "T";
    notes.helpKind = 2;
    const std::string path = m_dir.File("notes.xml");
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    {
        // The writer lives in its own block and is closed before the file is read. The second
        // block opens the same path again, so the later check sees the version 4 text and not a
        // mixture.
        CDV_XmlWriter w;
        ASSERT_TRUE(w.Open(path.c_str(), info, true));
        v2.WriteProjectNotes(notes, w);
        ASSERT_TRUE(w.Close());
    }
    EXPECT_NE(ReadBytes(path).find("<project_notes title=\"T\" author=\"\" email=\"\" website=\"\" notes=\"\" />\n"),
              std::string::npos)
        << ReadBytes(path);
    {
        CDV_XmlWriter w;
        ASSERT_TRUE(w.Open(path.c_str(), info, true));
        v4.WriteProjectNotes(notes, w);
        ASSERT_TRUE(w.Close());
    }
    EXPECT_NE(ReadBytes(path).find(" description=\"\" cut_type=\"cut\" help=\"html\" />\n"), std::string::npos)
        << ReadBytes(path);
}

// The body is a normal one, but the outermost element is not "xml". Read returns false with error
// 0, so callers can tell a file that is no project from a damaged one, for which
// BrokenFilesLeaveTheDocumentAlone expects error 1.
TEST_F(OldVersions, RootWithoutXmlElementIsNoProject)
{
    const std::string path =
        File("bare.jurn4", "<quorvane version_major=\"6\"><vrim4_data mat_wu=\"24000\" /></quorvane>\n");
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnV4 jurn;
    EXPECT_FALSE(jurn.Read(CDV_Path(path.c_str()), &d, 0));
    EXPECT_EQ(jurn.GetLastError(), 0);
}

// A malformed or cut-off file is refused with error 1 and the open document keeps its content.
TEST_F(OldVersions, BrokenFilesLeaveTheDocumentAlone)
{
    const std::string whole = std::string(kHead) +
                              "<vrim4_data mat_wu=\"24000\" mat_hu=\"12000\" >\n" +
                              PageWithObjects("<shape  id=\"4\" name=\"s\" />") + "</vrim4_data>\n" + kTail;
    // Half of the text is enough to include the body's opening tag with its mat of 24000, but none
    // of the closing tags. A reader that stored values while still parsing would therefore have
    // changed the mat by then.
    const std::string cut = whole.substr(0, whole.size() / 2);
    const std::string names[] = {"cut.jurn4", "cut.jurn3", "cut.jurn2", "junk.jurn3"};
    // The junk string is given its length of 5 explicitly: two control characters and three
    // opening brackets.
    const std::string bytes[] = {cut, cut, cut, std::string("\x01\x02<<<", 5)};
    for (int i = 0; i < 4; ++i) {
        CDV_VrimDocument d(nullptr);
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        // One shape on the page is the content that has to survive. A failed read that had already
        // reset the document would show as a missing page or shape.
        page->GetRoot()->AddChild(new CDV_VrimObjectShape());
        CDV_VrimJurnReader reader;
        EXPECT_FALSE(reader.Read(CDV_Path(File(names[i], bytes[i]).c_str()), &d, 0)) << names[i];
        EXPECT_EQ(reader.GetJurn()->GetLastError(), 1) << names[i];
        ASSERT_EQ(d.GetPageCount(), 1);
        EXPECT_EQ(Root(d)->GetChildCount(), 1);
        // 12000 is the width a new document starts with, while the cut file says 24000, so this
        // shows that nothing of the file was stored.
        EXPECT_EQ(d.m_nMatWidth, 12000);
    }
}

// Elements are handled in file order and reading of the notes ends with the body, so the position
// decides. The same attributes before the body do arrive in the document.
TEST_F(OldVersions, NotesAfterTheBodyAreNotRead)
{
    const std::string path = Project("late.jurn4", "<vrim4_data />\n<project_notes title=\"Late\" />\n");
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnV4 jurn;
    ASSERT_TRUE(jurn.Read(CDV_Path(path.c_str()), &d, 0));
    EXPECT_EQ(d.m_publishInfo.m_strTitle.GetLength(), 0);
    const std::string early = Project("early.jurn4", "<project_notes title=\"Early\" id=\"0x10\" />\n<vrim4_data />\n");
    ASSERT_TRUE(jurn.Read(CDV_Path(early.c_str()), &d, 0));
    EXPECT_STREQ(d.m_publishInfo.m_strTitle.GetBuffer(), "Early");
    // The id is written in hexadecimal, 0x10, and must come out as 16. It is kept by the reader
    // object, not by the document.
    EXPECT_EQ(jurn.GetProjectId(), 16u);
}

// The body table: each version's own body selects its element set.
TEST_F(OldVersions, BodiesSelectTheElementSet)
{
    // Every reader below is built with mode 0, so a mode of 1 after reading was set by the body's
    // name. Version 3 has mode 1 for vrim3_data and 0 for vrim2_data; version 2 has 1 for
    // vrim2_data and 0 for vrim_data.
    struct Row
    {
        const char* body;
        int version;
        int64_t mode;
        // The page check below combines this flag with two exclusions, so a page is expected in
        // just two rows: vrim3_data read by version 3 and vrim4_data read by version 4.
        bool read;
    } rows[] = {
        {"vrim3_data", 3, 1, true}, {"vrim2_data", 3, 0, true}, {"vrim2_data", 2, 1, true},
        {"vrim_data", 2, 0, true},  {"vrim4_data", 4, 1, true}, {"vrim4_data", 3, 0, false},
    };
    for (const Row& row : rows) {
        const std::string path = Project("b.xml", std::string("<") + row.body + " />\n");
        std::unique_ptr<CDV_VrimJurnOld> jurn;
        if (row.version == 2)
            jurn.reset(new CDV_VrimJurnV2(0));
        else if (row.version == 3)
            jurn.reset(new CDV_VrimJurnV3(0));
        else
            jurn.reset(new CDV_VrimJurnV4(0));
        CDV_VrimDocument d(nullptr);
        // Read succeeds even for a body that the version does not own. Success alone therefore
        // does not tell that anything was loaded.
        EXPECT_TRUE(jurn->Read(CDV_Path(path.c_str()), &d, 0));
        EXPECT_EQ(jurn->GetMode(), row.mode) << row.body << " " << row.version;
        // A body another version owns is skipped: the document is not reset and gets no page.
        EXPECT_EQ(d.GetPageCount() > 0, row.read && row.version != 2 && std::string(row.body) != "vrim2_data")
            << row.body << " " << row.version;
    }
}

// ---- Body ----

TEST_F(OldVersions, BodyMatValues)
{
    // Mat sizes are kept in thousandths of an inch-style unit value: mat_w="8.5" becomes 8500,
    // while mat_wu and mat_hu are taken as they are. The material size expected equals the mat
    // size in every row, even in the first, where the file gives 10000 for it.
    struct Row
    {
        const char* file;
        const char* body;
        int64_t matW, matH, materialW, materialH;
    } rows[] = {
        {"a.jurn4", "<vrim4_data mat_wu=\"24000\" mat_hu=\"12000\" material_wu=\"10000\" material_hu=\"10000\" />",
         24000, 12000, 24000, 12000},
        {"b.jurn3", "<vrim3_data mat_w=\"8.5\" mat_hu=\"11000\" />", 8500, 11000, 8500, 11000},
        // Values outside the limits are not stored (a mat of 500 or 0 would later divide by zero).
        {"c.jurn4", "<vrim4_data mat_wu=\"500\" mat_hu=\"0\" material_wu=\"0\" />", 12000, 12000, 12000, 12000},
        {"d.jurn3", "<vrim2_data mat_wu=\"24000\" mat_hu=\"12000\" />", 24000, 12000, 24000, 12000},
        // Version 2's own body: mat_wu and mat_hu without mat_size, 12 x 6 without both.
        {"e.jurn2", "<vrim2_data mat_wu=\"24000\" mat_hu=\"12000\" />", 24000, 12000, 24000, 12000},
        {"f.jurn2", "<vrim2_data mat_orientation=\"horizontal\" />", 12000, 6000, 12000, 6000},
        {"g.jurn2", "<vrim2_data mat_size=\"24x12\" mat_wu=\"1\" />", 24000, 12000, 24000, 12000},
        {"h.jurn2", "<vrim2_data mat_size=\"12x12\" mat_h=\"7.25\" />", 12000, 7250, 12000, 7250},
        {"i.jurn2", "<vrim_data mat_wu=\"2.4e4\" mat_hu=\"0x1770\" />", 24000, 6000, 24000, 6000},
        {"j.jurn2", "<vrim2_data mat_wu=\"500\" mat_hu=\"6000\" />", 12000, 12000, 12000, 12000},
        {"k.jurn2", "<vrim2_data mat_w=\"-3\" />", 12000, 12000, 12000, 12000},
    };
    for (const Row& row : rows) {
        // A new document for each row, because a refused value leaves what was there before. The
        // 12000 x 12000 expected for out-of-range input is the starting size, not something the
        // reader computes.
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(Project(row.file, row.body).c_str()), &d, 0)) << row.file;
        EXPECT_EQ(d.m_nMatWidth, row.matW) << row.file;
        EXPECT_EQ(d.m_nMatHeight, row.matH) << row.file;
        EXPECT_EQ(d.m_nMaterialWidth, row.materialW) << row.file;
        EXPECT_EQ(d.m_nMaterialHeight, row.materialH) << row.file;
    }
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(Project("p.jurn2", "<vrim2_data mat_size=\"24x12\" />").c_str()), &d, 0));
    // A named size sets the preset number in addition to the measurements; "24x12" is preset 2.
    EXPECT_EQ(d.m_nMatSizePreset, 2);
}

TEST_F(OldVersions, BodyZoomUnitsAndTools)
{
    // Tool names differ by version: "text_circle" is tool 5 in version 3 and unknown, so 0, in
    // version 4. Units are case-sensitive: "mm" is 1 and "cm" is 2, but "MM" falls to 0.
    // mat_zoom="3" has no effect in version 4, while version 2 takes 2.5 and refuses 0 and 1e6.
    struct Row
    {
        const char* file;
        const char* body;
        int tool;
        int units;
        double zoom;
    } rows[] = {
        {"a.jurn4", "<vrim4_data tool_type=\"text_circle\" mat_units=\"cm\" mat_zoom=\"3\" />", 0, 2, 1.0},
        {"b.jurn3", "<vrim3_data tool_type=\"text_circle\" mat_units=\"MM\" />", 5, 0, 1.0},
        {"c.jurn4", "<vrim4_data tool_type=\"shape_spiral\" mat_units=\"mm\" />", 30, 1, 1.0},
        {"d.jurn2", "<vrim2_data tool_type=\"draw_bezier\" mat_zoom=\"2.5\" />", 9, 0, 2.5},
        // The zoom is range-checked before it is stored.
        {"e.jurn2", "<vrim2_data mat_zoom=\"1e6\" />", 0, 0, 1.0},
        {"f.jurn2", "<vrim2_data mat_zoom=\"0\" />", 0, 0, 1.0},
    };
    for (const Row& row : rows) {
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(Project(row.file, row.body).c_str()), &d, 0)) << row.file;
        EXPECT_EQ(d.m_toolData.GetKind(), row.tool) << row.file;
        EXPECT_EQ(d.m_nMatUnits, row.units) << row.file;
        EXPECT_DOUBLE_EQ(d.m_dZoom, row.zoom) << row.file;
    }
}

// Compares the whole body text for versions 3 and 4, so attribute order and spacing are fixed here
// as well. The document has no pages, which gives an empty pages element.
TEST_F(OldVersions, BodyWriters)
{
    CDV_VrimDocument d(nullptr);
    d.SetMatSizeRaw(24000, 12000);
    d.SetToolKind(5);
    d.SetMatUnits(1);
    d.m_nOrientation = 0;
    // Has more digits than are written: the files hold 1234.57, six significant digits.
    d.m_dZoom = 1234.5678;
    const char* const files[] = {"w.jurn3", "w.jurn4"};
    // The two texts differ in more than the element name. Tool 5 is "text_circle" in version 3,
    // but version 4 has no word for it and writes an empty tool_type, in line with what it makes
    // of that word on reading.
    const char* const expected[] = {
        "<vrim3_data mat_wu=\"24000\" mat_hu=\"12000\" material_wu=\"24000\" material_hu=\"12000\" "
        "mat_orientation=\"horizontal\" mat_units=\"mm\" mat_zoom=\"1234.57\" tool_type=\"text_circle\" >\n"
        "<pages >\n</pages>\n</vrim3_data>\n",
        "<vrim4_data mat_wu=\"24000\" mat_hu=\"12000\" material_wu=\"24000\" material_hu=\"12000\" "
        "mat_orientation=\"horizontal\" mat_units=\"mm\" mat_zoom=\"1234.57\" tool_type=\"\" >\n"
        "<pages >\n</pages>\n</vrim4_data>\n",
    };
    for (int i = 0; i < 2; ++i) {
        CDV_VrimJurnWriter writer;
        const std::string path = m_dir.File(files[i]);
        ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 2 | 4));
        EXPECT_NE(ReadBytes(path).find(expected[i]), std::string::npos) << ReadBytes(path);
    }
    // With a current cutter its names come before the tool.
    SetJurnCutterNames([](std::string& maker, std::string& model) {
        maker = "Maker & Co";
        model = "M1";
        return true;
    });
    CDV_VrimJurnWriter writer;
    const std::string path = m_dir.File("named.jurn2");
    ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 2 | 4));
    // The names are set for the whole process, so the callback is removed as soon as the file is
    // written, or later tests would find cut_machine in their files.
    SetJurnCutterNames(nullptr);
    EXPECT_NE(ReadBytes(path).find("mat_zoom=\"1234.57\" cut_machine=\"Maker &amp; Co\" cut_model=\"M1\" "
                                   "tool_type=\"text_circle\" >\n"),
              std::string::npos)
        << ReadBytes(path);
}

// ---- Pages ----

TEST_F(OldVersions, PagesCurrentAndIds)
{
    // The list has three pages but names page 5 as current. One page has no id, and one has a
    // colour.
    const std::string pages = "<pages current=\"5\">\n<page id=\"3\" name=\"A\" />\n<page id=\"7\" name=\"B\" />\n"
                              "<page name=\"C\" color=\"4278190335\" />\n</pages>\n";
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(Project("p.jurn4", "<vrim4_data >" + pages + "</vrim4_data>").c_str()), &d, 0));
    ASSERT_EQ(d.GetPageCount(), 3);
    // An index beyond the end selects the last page instead of none, so 5 becomes page index 2.
    EXPECT_EQ(d.GetCurrentPage(), d.m_vecPages[2]);
    EXPECT_EQ(d.m_vecPages[0]->GetId(), 3);
    EXPECT_EQ(d.m_vecPages[1]->GetId(), 7);
    // The next free id follows the highest one read: 7 + 1 = 8. A new page added later then cannot
    // share an id with a page from the file.
    EXPECT_EQ(d.m_nNextPageId, 8);
    EXPECT_STREQ(d.m_vecPages[1]->m_strName.GetBuffer(), "B");
    EXPECT_DOUBLE_EQ(d.m_vecPages[2]->m_clrPage.fRed, 1.0);
    EXPECT_DOUBLE_EQ(d.m_vecPages[2]->m_clrPage.fBlue, 0.0);
}

// Flag 1 adds the file to an open document. The single page there has no objects, so it is
// replaced and does not remain as an empty first page.
TEST_F(OldVersions, ImportingReplacesOneEmptyPage)
{
    const std::string path = Project(
        "Imp.jurn3", "<vrim3_data >" + PageWithObjects("<shape  id=\"40\" name=\"s\" />") + "</vrim3_data>");
    CDV_VrimDocument d(nullptr);
    // Differs from the 12000 x 12000 of a new document, so the width check at the end can tell a
    // kept mat from a reset one.
    d.SetMatSizeRaw(24000, 12000);
    d.AddPage(new CDV_VrimPage(&d));
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &d, 1));
    ASSERT_EQ(d.GetPageCount(), 1);
    // An imported page gets the file's name without its extension added in brackets: page "P" from
    // "Imp.jurn3" becomes "P (Imp)".
    EXPECT_STREQ(d.m_vecPages[0]->m_strName.GetBuffer(), "P (Imp)");
    EXPECT_EQ(d.GetCurrentPage(), d.m_vecPages[0]);
    EXPECT_EQ(Root(d)->GetChildCount(), 1);
    EXPECT_EQ(d.m_nMatWidth, 24000);  // importing keeps the open document's mat
}

// Here the open page has an object, so it cannot simply be replaced. Version 4 puts the objects of
// the first imported page on it, and flag 8 turns this merging off.
TEST_F(OldVersions, VersionFourImportMergesTheFirstPage)
{
    std::string pages = "<pages>\n";
    for (int i = 1; i <= 3; ++i)
        pages += "<page id=\"" + std::to_string(i) + "\" name=\"N" + std::to_string(i) +
                 "\" >\n<objects><shape  id=\"" + std::to_string(100 + i) + "\" /></objects></page>\n";
    pages += "</pages>\n";
    const std::string path = Project("three.jurn4", "<vrim4_data >" + pages + "</vrim4_data>");
    // With flag 1, one page plus three gives 3 pages, and the first holds its own shape and the
    // imported one, 2 in all. With 1 | 8 all three are added, giving 4 pages, and the first keeps
    // its single shape.
    struct Row
    {
        uint64_t flags;
        int64_t pages;
        int64_t firstPageObjects;
    } rows[] = {{1, 3, 2}, {1 | 8, 4, 1}};
    for (const Row& row : rows) {
        CDV_VrimDocument d(nullptr);
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        page->GetRoot()->AddChild(new CDV_VrimObjectShape());
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &d, row.flags));
        ASSERT_EQ(d.GetPageCount(), row.pages) << row.flags;
        EXPECT_EQ(Root(d)->GetChildCount(), row.firstPageObjects) << row.flags;
        // After the import the last page is current in both cases, not the page that was open
        // before.
        EXPECT_EQ(d.GetCurrentPage(), d.m_vecPages.back()) << row.flags;
    }
}

// Writes marks of type 2, reads them back, then reads two hand-written pages for the other form
// and for an unknown one.
TEST_F(OldVersions, RegistrationMarksOfVersionFour)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    page->SetRegMarkType(2);
    // Eight different numbers, so a mix-up of x and y or of two corners would show. The file lists
    // the corners in the order top left, top right, bottom left, bottom right.
    page->m_ptRegTL = {1, 2};
    page->m_ptRegTR = {3, 4};
    page->m_ptRegBL = {5, 6};
    page->m_ptRegBR = {7, 8};
    const std::string path = m_dir.File("reg.jurn4");
    CDV_VrimJurnWriter writer;
    // 6 is flag 2 plus flag 4, so the file holds the body without notes and preview.
    ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 6));
    const std::string text = ReadBytes(path);
    EXPECT_NE(text.find("regmark=\"a\" areg_tlx=\"1\" areg_tly=\"2\" areg_trx=\"3\" areg_try=\"4\" areg_blx=\"5\" "
                        "areg_bly=\"6\" areg_brx=\"7\" areg_bry=\"8\" >\n"),
              std::string::npos)
        << text;
    // An empty page still gets its selection and objects elements, on one line with the closing
    // page tag.
    EXPECT_NE(text.find("<selection></selection><objects></objects></page>"), std::string::npos) << text;
    CDV_VrimDocument back(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &back, 0));
    ASSERT_EQ(back.GetPageCount(), 1);
    EXPECT_EQ(back.m_vecPages[0]->m_nRegMarkType, 2);
    EXPECT_DOUBLE_EQ(back.m_vecPages[0]->m_ptRegBL.x, 5);
    EXPECT_DOUBLE_EQ(back.m_vecPages[0]->m_ptRegBR.y, 8);

    // "r" with only the left value: the others 0; an unknown form changes nothing.
    const std::string rect = Project(
        "r.jurn4", "<vrim4_data ><pages><page regmark=\"r\" rreg_l=\"2.5\" /><page regmark=\"x\" /></pages></vrim4_data>");
    CDV_VrimDocument r(nullptr);
    ASSERT_TRUE(reader.Read(CDV_Path(rect.c_str()), &r, 0));
    ASSERT_EQ(r.GetPageCount(), 2);
    // The word "r" gives type 1, as "a" gives type 2. The left value is at index 0 of the
    // rectangle, and the entries the element does not name read as 0.
    EXPECT_EQ(r.m_vecPages[0]->m_nRegMarkType, 1);
    EXPECT_DOUBLE_EQ(r.m_vecPages[0]->m_rcReg[0], 2.5);
    EXPECT_DOUBLE_EQ(r.m_vecPages[0]->m_rcReg[3], 0.0);
    EXPECT_EQ(r.m_vecPages[1]->m_nRegMarkType, 0);
}

// A selection is stored as a list of ids, and the objects they name come later in the same page,
// so the ids can be resolved only after the objects have been read.
TEST_F(OldVersions, SelectionOfTopLevelObjects)
{
    const std::string objects = "<shape  id=\"4\" /><group  id=\"5\"><objects>\n<shape  id=\"6\" />\n</objects></group>";
    // The selection is inserted right after the opening page tag. The position is the length of a
    // text that must equal the start made by PageWithObjects, character by character, or the
    // insert would land inside a tag.
    const std::string path = Project(
        "sel.jurn4",
        "<vrim4_data >" +
            PageWithObjects(objects).insert(std::string("<pages current=\"0\">\n<page id=\"1\" name=\"P\" >\n").size(),
                                            "<selection><select id=\"5\" /><select id=\"6\" /><select /></selection>") +
            "</vrim4_data>");
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &d, 0));
    CDV_VrimSelection* selection = d.m_vecPages[0]->GetSelection();
    // Of three entries one counts. Id 5 is a top-level group, id 6 is inside that group and cannot
    // be selected on the page, and the entry without an id is ignored.
    ASSERT_EQ(selection->GetCount(), 1);
    EXPECT_EQ(selection->GetObject(0)->m_nId, 5);
}

// ---- Objects ----

TEST_F(OldVersions, ObjectListsChooseClassesByName)
{
    // Stands in for the hook that makes objects of classes this library does not know. It always
    // returns a shape, so the kind says nothing about who made it; the name does. TearDown
    // restores the former hooks.
    GetJurnObjectHooks().newObjectForElement = [](const char* element) -> CDV_VrimObject* {
        auto* object = new CDV_VrimObjectShape();
        object->SetName(element);  // marks what the hook made
        return object;
    };
    // Covers four ways through the choice of class: a text element, an unknown name, a folder, and
    // an old-style object_group with a member.
    const std::string objects = "<group_text_arch  id=\"2\" /><mystery  id=\"3\" /><group_folder  id=\"4\" />"
                                "<object_group  id=\"5\" ><object  id=\"6\" /></object_group>";
    for (const char* file : {"o.jurn3", "o.jurn4"}) {
        const bool v4 = std::string(file) == "o.jurn4";
        const std::string body = v4 ? "vrim4_data" : "vrim3_data";
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(
            CDV_Path(Project(file, "<" + body + " >" + PageWithObjects(objects) + "</" + body + ">").c_str()), &d, 0));
        CDV_VrimObject* root = Root(d);
        // The unknown "mystery" must not be dropped and must not stop the list: all four elements
        // give an object in both versions.
        ASSERT_EQ(root->GetChildCount(), 4) << file;
        // Version 4 asks the hooks for an arched text; version 3 makes a plain shape of it.
        EXPECT_EQ(std::string(root->GetChild(0)->m_strName.GetBuffer() ? root->GetChild(0)->m_strName.GetBuffer() : ""),
                  v4 ? "group_text_arch" : "")
            << file;
        EXPECT_EQ(root->GetChild(1)->m_nKind, kVrimKindShape);
        EXPECT_EQ(root->GetChild(2)->m_nKind, kVrimKindFolder);
        EXPECT_EQ(root->GetChild(3)->m_nKind, kVrimKindShape);
        // The object_group becomes a plain shape and the object inside it is not read, so nothing
        // hangs below it.
        EXPECT_EQ(root->GetChild(3)->GetChildCount(), 0);
    }
}

// Version 3 in mode 0 writes groups in the older style, where the group element need not contain
// its members. A flag in the context decides whether they are written inside.
TEST_F(OldVersions, VersionTwoStyleGroupsWriteMembersOnlyWhenAsked)
{
    CDV_VrimJurnV3 jurn(0);
    CDV_VrimObjectGroup group;
    for (int i = 0; i < 3; ++i)
        group.AddChild(new CDV_VrimObjectShape());
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    const std::string path = m_dir.File("g.xml");
    for (uint64_t flags : {uint64_t{0}, kVrimJurnWriteGroupMembers}) {
        // The writer object is used twice, so the flags are set anew in each round, and before
        // WriteObject, which reads them.
        jurn.GetContext().m_nWriteFlags = flags;
        CDV_XmlWriter w;
        ASSERT_TRUE(w.Open(path.c_str(), info, true));
        jurn.WriteObject(&group, w);
        ASSERT_TRUE(w.Close());
        const std::string text = ReadBytes(path);
        size_t shapes = 0;
        // The trailing space in the searched text keeps longer element names that begin with
        // "shape" out of the count. The expected counts are 0 without the flag and 3 with it, one
        // for each member.
        for (size_t at = text.find("<shape "); at != std::string::npos; at = text.find("<shape ", at + 1))
            ++shapes;
        EXPECT_EQ(shapes, flags ? 3u : 0u) << text;
        EXPECT_NE(text.find("<group  id=\""), std::string::npos) << text;
        // The transform is written in both rounds, right after the group's opening tag, so leaving
        // out the members does not leave out the group's position.
        EXPECT_NE(text.find("\" >\n<transform a=\"1\""), std::string::npos) << text;
    }
}

// ---- Attributes ----

TEST_F(OldVersions, AttributeConversions)
{
    // One set of attributes is read by three versions. Shadow 72 becomes 1.0 for a version 2
    // object, 3.6 for version 3 and stays 72 for version 4. The last row gives version 2 an
    // unknown element name and expects the same values as for "shape".
    struct Row
    {
        const char* file;
        const char* element;
        double shadow;
        double red;
        int action;
    } rows[] = {
        {"a.jurn2", "shape", 1.0, 1.0, 0},  {"b.jurn3", "shape", 3.6, 1.0, 2},
        {"c.jurn4", "shape", 72.0, 1.0, 2}, {"d.jurn2", "mystery", 1.0, 1.0, 0},
    };
    for (const Row& row : rows) {
        // The file names have the form "a.jurn2", so the character at index 6 is the version
        // digit. A longer name in the table would break this.
        const std::string v = std::string(row.file).substr(6);
        const std::string attrs = std::string(" id=\"1.23457e+06\" shadow_size=\"72\" fill_color=\"255\" "
                                              "stroke_color=\"4278190335\" cutdraw_type=\"score\"");
        std::string body;
        if (v == "2")
            body = "<vrim2_data ><pages><page><layers><layer name=\"L\"><objects><" + std::string(row.element) + attrs +
                   " /></objects></layer></layers></page></pages></vrim2_data>";
        else
            body = "<vrim" + v + "_data >" + PageWithObjects("<shape " + attrs + " />") + "</vrim" + v + "_data>";
        // Version 2 needs its layer list around the object, while versions 3 and 4 have the
        // objects directly in the page. The element column is used for version 2 alone; the other
        // bodies always contain a shape.
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(Project(row.file, body).c_str()), &d, 0)) << row.file;
        ASSERT_EQ(Root(d)->GetChildCount(), 1) << row.file;
        CDV_VrimObject* o = Root(d)->GetChild(0);
        // Ids may come in exponent form, because numbers are written with six digits: 1.23457e+06
        // must read as 1234570.
        EXPECT_EQ(o->m_nId, 1234570) << row.file;
        EXPECT_NEAR(o->m_dShadowSize, row.shadow, 1e-12) << row.file;
        // Fill 255 and stroke 4278190335 differ only in the top byte, and both must come out as
        // red without green or blue.
        EXPECT_DOUBLE_EQ(o->m_clrFill->fRed, row.red);
        EXPECT_DOUBLE_EQ(o->m_clrFill->fGreen, 0.0);
        EXPECT_DOUBLE_EQ(o->m_clrStroke->fRed, 1.0);
        EXPECT_DOUBLE_EQ(o->m_clrStroke->fBlue, 0.0);
        // Version 2 turns score lines into dashed cut lines; versions 3 and 4 keep them.
        EXPECT_EQ(o->m_nCutDrawType, row.action) << row.file;
    }
}

// Version 4 keeps score lines by default. With the score option they are turned into cut lines
// that use a line style, the same kind of change that version 2 makes on its own.
TEST_F(OldVersions, ScoreOptionAndDash)
{
    // Creating the list can yield null, in which case the existing list is used. The variable made
    // remembers which case applies: default styles are added only to a list made here, and only
    // that one is destroyed at the end.
    CDV_VrimLineStyleList* made = CreateLineStyleList(nullptr);
    CDV_VrimLineStyleList* registry = made ? made : FindLineStyleList(nullptr);
    ASSERT_NE(registry, nullptr);
    if (made)
        registry->AddDefaults();
    const std::string path =
        Project("s.jurn4", "<vrim4_data >" + PageWithObjects("<shape  cutdraw_type=\"score\" />") + "</vrim4_data>");
    for (int option : {0, 1}) {
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnV4 jurn;
        // The option belongs to the reader object and must be set before Read, so each round
        // builds a new reader.
        jurn.SetScoreOption(option);
        ASSERT_TRUE(jurn.Read(CDV_Path(path.c_str()), &d, 0));
        CDV_VrimObject* o = Root(d)->GetChild(0);
        // Option 0 keeps draw type 2 with no custom stroke. Option 1 gives type 0 and a pointer to
        // style 1, which belongs to the list and not to the object.
        EXPECT_EQ(o->m_nCutDrawType, option ? 0 : 2);
        EXPECT_EQ(o->Rare().m_pCustomStroke, option ? registry->GetStyle(1) : nullptr);
    }
    if (made)
        DestroyLineStyleList(nullptr);
}

// Versions 2 and 3 scale the shadow when reading, so their writers have to apply the opposite
// scale. A change to one side alone makes shadows grow or shrink with each save.
TEST_F(OldVersions, ShadowSizeSurvivesEveryVersion)
{
    for (const char* file : {"s.jurn2", "s.jurn3", "s.jurn4"}) {
        CDV_VrimDocument d(nullptr);
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        auto* shape = new CDV_VrimObjectShape();
        // 0.125 is exact in binary and short in decimal, so neither the six written digits nor
        // rounding blurs the comparison.
        shape->m_dShadowSize = 0.125;
        page->GetRoot()->AddChild(shape);
        const std::string path = m_dir.File(file);
        CDV_VrimJurnWriter writer;
        ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 6));
        CDV_VrimDocument back(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &back, 0)) << file;
        ASSERT_EQ(Root(back)->GetChildCount(), 1) << file;
        EXPECT_DOUBLE_EQ(Root(back)->GetChild(0)->m_dShadowSize, 0.125) << file;
    }
}

// Two special cases of a transform: a matrix in which all nine values are -1 stands for none and
// gives the identity, and missing entries are taken from the identity.
TEST_F(OldVersions, Transforms)
{
    const std::string objects =
        "<shape  id=\"1\"><transform a=\"-1\" b=\"-1\" c=\"-1\" d=\"-1\" e=\"-1\" f=\"-1\" g=\"-1\" h=\"-1\" i=\"-1\" "
        "/></shape><shape  id=\"2\"><transform g=\"2.5\" h=\"-3\" /></shape>";
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(
        CDV_Path(Project("t.jurn4", "<vrim4_data >" + PageWithObjects(objects) + "</vrim4_data>").c_str()), &d, 0));
    const double* identity = Root(d)->GetChild(0)->GetMatrix();
    const double* moved = Root(d)->GetChild(1)->GetMatrix();
    const double expectIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Only g and h are in the file, so the result is the identity moved by 2.5 and -3. The
    // negative offset is an ordinary value here, unlike the matrix filled with -1.
    const double expectMoved[9] = {1, 0, 0, 0, 1, 0, 2.5, -3, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(identity[i], expectIdentity[i]) << i;
        EXPECT_DOUBLE_EQ(moved[i], expectMoved[i]) << i;
    }
}

// ---- Layers and references ----

TEST_F(OldVersions, VersionTwoLayers)
{
    // A layer holds objects 3, 5 and 9 with a group_path before the last one, and a page group
    // names 5, 3 and the unknown id 77.
    const std::string body =
        "<vrim_data ><pages><page><layers current=\"0\">"
        "<layer name=\"Roses\" color=\"255\" visible=\"false\"><objects><shape  id=\"3\" /><shape  id=\"5\" />"
        "<group_path /><shape  id=\"9\" /></objects></layer>"
        "</layers><groups><group id=\"20\"><obj id=\"5\" /><obj id=\"3\" /><obj id=\"77\" /></group></groups>"
        "</page></pages></vrim_data>";
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(Project("l.jurn2", body).c_str()), &d, 0));
    CDV_VrimObject* root = Root(d);
    // The list stops at "group_path"; the page group gathers 5 and 3 in its order.
    ASSERT_EQ(root->GetChildCount(), 1);
    // Of the ids in the group, 77 matches nothing and is left out without failing the read.
    // Objects 5 and 3 move from the page into the group, so the group is all that remains at the
    // top, and object 9 was never read.
    CDV_VrimObject* group = root->GetChild(0);
    EXPECT_EQ(group->m_nId, 20);
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(group->GetChild(0)->m_nId, 5);
    EXPECT_EQ(group->GetChild(1)->m_nId, 3);
    // The members took name and visibility from their layer when they were read, and they keep
    // both after moving into the group.
    EXPECT_STREQ(group->GetChild(0)->m_strName.GetBuffer(), "Roses");
    EXPECT_FALSE(group->GetChild(0)->m_bVisible);
}

// Layers do not become objects. Their contents go straight to the page, and what the layer said is
// copied to each object, so the page has two children and no layer in between.
TEST_F(OldVersions, LayerListWithoutGroups)
{
    const std::string body = "<vrim2_data ><pages><page><layers>"
                             "<layer name=\"Roses\" color=\"255\" visible=\"false\" locked=\"TRUE\"><objects>"
                             "<shape  id=\"3\" /><shape_svg  id=\"4\" /></objects></layer>"
                             "</layers></page></pages></vrim2_data>";
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(Project("l.jurn2", body).c_str()), &d, 0));
    CDV_VrimObject* root = Root(d);
    ASSERT_EQ(root->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CDV_VrimObject* o = root->GetChild(i);
        EXPECT_STREQ(o->m_strName.GetBuffer(), "Roses");
        EXPECT_FALSE(o->m_bVisible);
        // The file says locked="TRUE", so this flag is read without regard to case, unlike the
        // units and tool words of the body.
        EXPECT_TRUE(o->m_bLocked);
        // The layer's colour 255 is kept in a field of its own and does not replace the object's
        // fill or stroke.
        EXPECT_DOUBLE_EQ(o->m_clrLayer->fRed, 1.0);
        // A shape_svg element ends up as the same kind of object as a shape.
        EXPECT_EQ(o->m_nKind, kVrimKindShape);
    }
}

// One folder is read under two extensions and gives two different trees: folder, group 30 and
// object 9 in version 2, but group and object 9 without the folder in version 3.
TEST_F(OldVersions, ReferenceGroupsOfLayerFolders)
{
    // Version 2: the member map puts object 9 into the group; version 3 reads the group as the
    // folder's container and appends the object to it directly.
    const std::string folder = "<layer_folder name=\"F\" locked=\"true\"><objects><group id=\"30\"><obj id=\"9\" /></group>"
                               "</objects><layers><layer name=\"In\"><objects><shape  id=\"9\" /></objects></layer>"
                               "</layers></layer_folder>";
    {
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        const std::string body = "<vrim2_data ><pages><page><layers>" + folder + "</layers></page></pages></vrim2_data>";
        ASSERT_TRUE(reader.Read(CDV_Path(Project("f.jurn2", body).c_str()), &d, 0));
        CDV_VrimObject* root = Root(d);
        ASSERT_EQ(root->GetChildCount(), 1);
        CDV_VrimObject* held = root->GetChild(0);
        EXPECT_EQ(held->m_nKind, kVrimKindFolder);
        EXPECT_STREQ(held->m_strName.GetBuffer(), "F");
        ASSERT_EQ(held->GetChildCount(), 1);
        // The group stands in the file before the layer that holds object 9. Its member ids have
        // to be remembered until that object is read.
        CDV_VrimObject* group = held->GetChild(0);
        EXPECT_EQ(group->m_nId, 30);
        ASSERT_EQ(group->GetChildCount(), 1);
        EXPECT_EQ(group->GetChild(0)->m_nId, 9);
        // The folder is locked and the inner layer says nothing about it, so the object gets the
        // lock from the folder around it.
        EXPECT_TRUE(group->GetChild(0)->m_bLocked);
    }
    {
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        const std::string body = "<vrim2_data ><pages><page><layers>" + folder + "</layers></page></pages></vrim2_data>";
        // The body is vrim2_data and the extension jurn3, which selects version 3 in its older set
        // with layers.
        ASSERT_TRUE(reader.Read(CDV_Path(Project("f.jurn3", body).c_str()), &d, 0));
        CDV_VrimObject* root = Root(d);
        ASSERT_EQ(root->GetChildCount(), 1);
        CDV_VrimObject* group = root->GetChild(0);
        EXPECT_EQ(group->m_nKind, kVrimKindGroup);
        ASSERT_EQ(group->GetChildCount(), 1);
        EXPECT_EQ(group->GetChild(0)->m_nId, 9);
    }
}

// A group that names its own id, or the folder that holds it, never ends up under itself.
TEST_F(OldVersions, ClaimsNeverMakeCycles)
{
    // Group 9 in the first folder names itself, so does group 12 in the second, and page group 50
    // names itself and group 9. The second folder also has several layers elements, before and
    // after its objects.
    const std::string body =
        "<vrim_data ><pages><page><layers>"
        "<layer_folder name=\"F\"><objects><group id=\"9\"><obj id=\"9\" /></group></objects><layers /></layer_folder>"
        "<layer_folder><layers /><objects><group id=\"12\"><obj_group id=\"12\" /></group></objects>"
        "<layers /><layers /></layer_folder>"
        "</layers><groups><group id=\"50\"><obj_group id=\"50\" /><obj id=\"9\" /></group></groups>"
        "</page></pages></vrim_data>";
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(Project("cycle.jurn2", body).c_str()), &d, 0));
    CDV_VrimObject* root = Root(d);
    ASSERT_EQ(root->GetChildCount(), 3);
    for (int64_t i = 0; i < root->GetChildCount(); ++i) {
        CDV_VrimObject* child = root->GetChild(i);
        // On a tree no object is its own ancestor. An object that had been placed below itself
        // would be found here, and a walk over such a tree would never end.
        EXPECT_FALSE(child->IsAncestorOf(child));
        for (int64_t j = 0; j < child->GetChildCount(); ++j)
            EXPECT_NE(child->GetChild(j), child);
    }
    // The page group took the group of id 9 out of its folder.
    EXPECT_EQ(root->GetChild(2)->m_nId, 50);
    // Group 50 holds one member: its reference to itself was dropped, and the valid one to group 9
    // was still followed.
    ASSERT_EQ(root->GetChild(2)->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(2)->GetChild(0)->m_nId, 9);
    // Taking group 9 away leaves its folder empty but in place. The second folder keeps group 12
    // exactly once, although it has more than one layers element at which the group could have
    // been added.
    EXPECT_EQ(root->GetChild(0)->GetChildCount(), 0);
    EXPECT_EQ(root->GetChild(1)->GetChildCount(), 1);
}

// A reference group that found no place (its folder has no "layers") is forgotten with the
// folder: an object with the id it waited for is read into the layer as usual.
TEST_F(OldVersions, DroppedGroupsWaitForNothing)
{
    // The folder's group waits for object 9, but the folder has no layers element, so neither
    // folder nor group reaches the page. Object 9 follows in an ordinary layer.
    const std::string body =
        "<vrim2_data ><pages><page><layers>"
        "<layer_folder><objects><group id=\"30\"><obj id=\"9\" /></group></objects></layer_folder>"
        "<layer name=\"L\"><objects><shape  id=\"9\" /></objects></layer>"
        "</layers></page></pages></vrim2_data>";
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(Project("drop.jurn2", body).c_str()), &d, 0));
    CDV_VrimObject* root = Root(d);
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0)->m_nId, 9);
    // No entry may remain waiting. One left over could point at the dropped group and would claim
    // a later object for it. The cast is needed because the context belongs to the base class of
    // the old versions.
    EXPECT_EQ(static_cast<CDV_VrimJurnOld*>(reader.GetJurn())->GetContext().m_mapPendingActions.size(), 0u);
}

// ---- Fonts and help ----

TEST_F(OldVersions, FontLookupByVersion)
{
    // Static, because the hooks below capture nothing and can still reach them. setFont copies
    // what the reader decided into these two, and the checks compare them.
    static std::string s_name;
    static int s_source = 0;
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    // Says that the object already has font "Own" with source 2. Where a row expects "Own" or 2,
    // the reader has left that part as it was.
    h.getFont = [](CDV_VrimObject*, CDV_VrimJurnFontValues& v) {
        v.name = "Own";
        v.source = 2;
    };
    h.setFont = [](CDV_VrimObject*, const CDV_VrimJurnFontValues& v) {
        s_name = v.name;
        s_source = v.source;
    };
    // For a missing font version 4 tries Arial, then Helvetica, then the default name, while
    // versions 2 and 3 keep the object's own. "sys" gives source 1 and "digi" 3, but "SYS" is not
    // recognised and leaves 2. The result is true in the last row alone, whose element has no name
    // attribute.
    struct Row
    {
        int version;
        std::vector<std::string> installed;
        const char* element;
        const char* name;
        int source;
        bool result;
    } rows[] = {
        {4, {"Helvetica", "Arial"}, "<font src=\"sys\" name=\"Gone\" />", "Arial", 1, false},
        {4, {"Helvetica"}, "<font src=\"SYS\" name=\"Gone\" />", "Helvetica", 2, false},
        {4, {}, "<font name=\"Gone\" />", "Sans Default", 2, false},
        {3, {"Arial"}, "<font name=\"Gone\" />", "Own", 2, false},
        {3, {"Own"}, "<font name=\"\" src=\"digi\" />", "Own", 3, false},
        {2, {"Arial", "Real"}, "<font name=\"Real\" src=\"file\" />", "Real", 2, false},
        {2, {}, "<font src=\"sys\" />", "Own", 1, true},
    };
    for (const Row& row : rows) {
        // Copied, and captured by value below, so the hook holds its own list and does not depend
        // on the table row.
        const std::vector<std::string> installed = row.installed;
        h.isFontInstalled = [installed](const std::string& name) {
            for (const std::string& one : installed)
                if (one == name)
                    return true;
            return false;
        };
        h.defaultFontName = [] { return std::string("Sans Default"); };
        const std::string path = File("font.xml", std::string("<xml>") + row.element + "</xml>");
        CDV_XmlReader xml;
        ASSERT_TRUE(xml.OpenFile(path.c_str()));
        CDV_XmlNode top, font;
        xml.GetRootElement(top);
        CDV_XmlNodeList list;
        top.GetChildren(list);
        ASSERT_TRUE(list.GetItem(0, font));
        std::unique_ptr<CDV_VrimJurn> jurn(MakeJurnVersion(row.version));
        // Cleared so that a reader that never calls setFont cannot pass with the name from the row
        // before.
        s_name.clear();
        EXPECT_EQ(jurn->ReadFont(nullptr, font), row.result) << row.element;
        EXPECT_EQ(s_name, row.name) << row.version << " " << row.element;
        EXPECT_EQ(s_source, row.source) << row.element;
    }
}

// Reads three elements directly, without a project file around them, and then writes help of three
// kinds. The same notes object is used throughout, so each step also shows what the step before
// left.
TEST_F(OldVersions, ProjectNotesAndHelp)
{
    const std::string path = File("n.xml", "<xml><project_notes title=\"T\" cut_type=\"Cut\" help=\"TEXT\" category=\"C\" />"
                                           "<project_notes cut_type=\"print2cut\" help=\"html\" />"
                                           "<project_help type=\"text\" txt=\"Read me\" /></xml>");
    CDV_XmlReader xml;
    ASSERT_TRUE(xml.OpenFile(path.c_str()));
    CDV_XmlNode top, first, second, help;
    xml.GetRootElement(top);
    CDV_XmlNodeList list;
    top.GetChildren(list);
    list.GetItem(0, first);
    list.GetItem(1, second);
    list.GetItem(2, help);
    CDV_VrimJurnV3 v3;
    CDV_VrimJurnV2 v2;
    CDV_VrimProjectNotes notes;
    // Preset values show which fields a version leaves alone: version 2 changes neither category
    // nor cut type, although the element has both attributes.
    notes.category = "kept";
    notes.cutType = 3;
    EXPECT_TRUE(v2.ReadProjectNotes(notes, first));
    EXPECT_EQ(notes.title, "T");
    EXPECT_EQ(notes.category, "kept");  // version 2 has no category
    EXPECT_EQ(notes.cutType, 3);
    EXPECT_TRUE(v3.ReadProjectNotes(notes, first));
    EXPECT_EQ(notes.category, "C");
    EXPECT_EQ(notes.cutType, 0);
    // "TEXT" in capitals is not taken as the text kind, so the help kind stays 0; the second
    // element's "html" in small letters gives 2.
    EXPECT_EQ(notes.helpKind, 0);
    EXPECT_TRUE(v3.ReadProjectNotes(notes, second));
    // The second element has no title, and version 3 then empties the title "T" from the first one
    // instead of keeping it. Reading notes replaces the fields and does not merge them.
    EXPECT_EQ(notes.title, "");
    EXPECT_EQ(notes.cutType, 1);
    EXPECT_EQ(notes.helpKind, 2);
    // No document is passed; the help text is kept in the reader and fetched with GetReadHelp.
    EXPECT_TRUE(v3.ReadProjectHelpElement(nullptr, help));
    EXPECT_EQ(v3.GetReadHelp().helpText, "Read me");

    // Help of kind 2 without files: the package of no files, six bytes of 0.
    CDV_VrimProjectNotes html;
    html.helpKind = 2;
    CDV_VrimProjectNotes text;
    text.helpKind = 1;
    // A quotation mark would end the attribute early, so it has to be written as &quot;.
    text.helpText = "a\"b";
    const std::string out = m_dir.File("help.xml");
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    {
        CDV_XmlWriter w;
        ASSERT_TRUE(w.Open(out.c_str(), info, true));
        v3.WriteProjectHelp(html, w);
        v3.WriteProjectHelp(text, w);
        // Notes without help write nothing: the expected text goes from the second element
        // straight to the end of the file.
        v3.WriteProjectHelp(CDV_VrimProjectNotes(), w);
        ASSERT_TRUE(w.Close());
    }
    EXPECT_NE(ReadBytes(out).find("<project_help type=\"html\" data=\"AAAAAAAA\" />\n"
                                  "<project_help type=\"text\" txt=\"a&quot;b\" />\n\n</xml>"),
              std::string::npos)
        << ReadBytes(out);
}

// ---- Round trips through the front ends ----

TEST_F(OldVersions, DocumentsSurviveVersionsTwoToFour)
{
    // Builds the same document for each version: a shape and a group with a nested group on the
    // first page, and an empty second page that must not be lost.
    for (const char* file : {"rt.jurn2", "rt.jurn3", "rt.jurn4"}) {
        const bool v2 = std::string(file) == "rt.jurn2";
        CDV_VrimDocument d(nullptr);
        d.SetMatSizeRaw(24000, 12000);
        d.SetMatUnits(2);
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        page->SetName("First");
        auto* shape = new CDV_VrimObjectShape();
        shape->SetName("Shape");
        shape->m_nCutDrawType = 1;
        page->GetRoot()->AddChild(shape);
        auto* group = new CDV_VrimObjectGroup();
        group->SetName("Group");
        group->AddChild(new CDV_VrimObjectShape());
        auto* inner = new CDV_VrimObjectGroup();
        inner->AddChild(new CDV_VrimObjectShape());
        group->AddChild(inner);
        page->GetRoot()->AddChild(group);
        auto* second = new CDV_VrimPage(&d);
        d.AddPage(second);
        // Ids are noted before writing and compared after reading, because selections and
        // reference groups in these files name objects by id.
        const int64_t shapeId = shape->m_nId;
        const int64_t groupId = group->m_nId;

        const std::string path = m_dir.File(file);
        CDV_VrimJurnWriter writer;
        ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 4)) << file;
        CDV_VrimDocument back(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &back, 0)) << file;
        EXPECT_EQ(back.m_nMatWidth, 24000) << file;
        EXPECT_EQ(back.m_nMatHeight, 12000) << file;
        EXPECT_EQ(back.m_nMatUnits, 2) << file;
        ASSERT_EQ(back.GetPageCount(), 2) << file;
        EXPECT_STREQ(back.m_vecPages[0]->m_strName.GetBuffer(), "First");
        CDV_VrimObject* root = Root(back);
        ASSERT_EQ(root->GetChildCount(), 2) << file;
        EXPECT_EQ(root->GetChild(0)->m_nId, shapeId) << file;
        EXPECT_EQ(root->GetChild(0)->m_nKind, kVrimKindShape) << file;
        EXPECT_STREQ(root->GetChild(0)->m_strName.GetBuffer(), "Shape");
        EXPECT_EQ(root->GetChild(0)->m_nCutDrawType, 1) << file;
        CDV_VrimObject* g = root->GetChild(1);
        EXPECT_EQ(g->m_nId, groupId) << file;
        // Version 2 keeps a top-level group as the plain container its layer list makes.
        EXPECT_EQ(g->m_nKind, v2 ? 0 : kVrimKindGroup) << file;
        ASSERT_EQ(g->GetChildCount(), 2) << file;
        EXPECT_EQ(g->GetChild(0)->m_nKind, kVrimKindShape) << file;
        // The nested group keeps its kind in version 2 as well; the change to a plain container
        // concerns the top level alone.
        EXPECT_EQ(g->GetChild(1)->m_nKind, kVrimKindGroup) << file;
        EXPECT_EQ(g->GetChild(1)->GetChildCount(), 1) << file;
    }
}

// Hand-written files of each version (version 3 in both of its sets) read through the front end.
TEST_F(OldVersions, HandWrittenFixtures)
{
    // Covers each body name with its own structure: layers in vrim_data and vrim2_data, a plain
    // object list in vrim3_data and vrim4_data. The object count is for the top level, so a group
    // or folder counts as one whatever it holds.
    struct Row
    {
        const char* file;
        std::string body;
        int64_t objects;
    } rows[] = {
        {"h.jurn2", "<vrim_data mat_wu=\"12000\" mat_hu=\"24000\"><pages current=\"0\"><page id=\"2\" name=\"A\">"
                    "<selection><select id=\"7\" /></selection><layers><layer name=\"L\"><objects>"
                    "<shape  id=\"7\" /><object  id=\"8\" /></objects></layer></layers></page></pages></vrim_data>",
         2},
        {"h2.jurn2", "<vrim2_data mat_size=\"12x12\"><pages><page id=\"2\"><layers><layer><objects><shape  id=\"7\" />"
                     "</objects></layer></layers></page></pages></vrim2_data>",
         1},
        {"h.jurn3", "<vrim2_data mat_wu=\"12000\" mat_hu=\"24000\"><pages><page id=\"2\"><layers><layer><objects>"
                    "<shape  id=\"7\" /><object_group  id=\"9\"><object  id=\"10\" /></object_group></objects>"
                    "</layer></layers><tiles /></page></pages></vrim2_data>",
         2},
        {"h3.jurn3", "<vrim3_data mat_wu=\"12000\" mat_hu=\"24000\">" +
                         PageWithObjects("<shape  id=\"7\" /><group  id=\"8\"><objects>\n<shape  id=\"9\" />\n"
                                         "</objects></group>") +
                         "</vrim3_data>",
         2},
        {"h.jurn4", "<vrim4_data mat_wu=\"12000\" mat_hu=\"24000\">" +
                        PageWithObjects("<shape  id=\"7\" /><group_folder  id=\"8\"><objects>\n<shape  id=\"9\" />\n"
                                        "</objects></group_folder>") +
                        "</vrim4_data>",
         2},
    };
    // The version 3 file with vrim2_data also has a "tiles" element after its layers, which must
    // not disturb the page.
    for (const Row& row : rows) {
        CDV_VrimDocument d(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(Project(row.file, row.body).c_str()), &d, 0)) << row.file;
        ASSERT_EQ(d.GetPageCount(), 1) << row.file;
        EXPECT_EQ(Root(d)->GetChildCount(), row.objects) << row.file;
        // In every file the first object has id 7, which also shows that the order of the objects
        // is kept.
        EXPECT_EQ(Root(d)->GetChild(0)->m_nId, 7) << row.file;
    }
}

}  // namespace

}  // namespace jurn_old_versions_test
