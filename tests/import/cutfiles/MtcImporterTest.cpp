/*
 * Tests the MTC importer on files built in memory and written to a temporary directory: the tree
 * of layers and shapes, dash styles, limits on pages, and the choice of a page. Some tests call
 * the importer directly, the others go through the page chooser or the registry. The line style
 * list and the page chooser are shared by the whole process, so tests either compare against the
 * state they found or put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MtcTestFile.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "import/cutfiles/CDV_CutFileImporters.h"
#include "import/cutfiles/internal/CDV_VrimMtcPageChooser.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "support/TestSupport.h"

namespace mtc_importer_test {

namespace {

using mtctest::MtcBytes;

class MtcImporterTest : public ::testing::Test
{
protected:
    std::string Write(const std::string& bytes, const std::string& name = "Sample.mtc")
    {
        const std::string file = m_dir.File(name);
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        return file;
    }
    // Imports one page, the first unless told otherwise, from a file named "Sample.mtc". Tests on
    // names and paths rely on that name.
    std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes, int64_t page = 0)
    {
        CDV_VrimObjectImporterMtc importer;
        return std::unique_ptr<CDV_VrimObject>(importer.ImportPage(CDV_Path(Write(bytes)), page, 0));
    }
    vrimtest::TempDir m_dir;
};

// Answers page 2 without asking anyone and notes what it was shown. The notes go through pointers
// to the test's own variables, because the chooser object is handed over and the test can no
// longer reach it.
struct FakeChooser : CDV_VrimMtcPageChooser
{
    bool ChoosePage(const CDV_Path& path, int64_t pageCount, const char* title, int64_t& page) override
    {
        ++*calls;
        *seenTitle = title;
        *seenCount = pageCount;
        page = 2;
        return true;
    }
    int* calls;
    std::string* seenTitle;
    int64_t* seenCount;
};

TEST_F(MtcImporterTest, LayerChildrenComeInReverseOrderAndTheGroupIsNamedAfterTheFile)
{
    MtcBytes b;
    b.Header(4, 1).Page(2).Layer("First", 2).Square("A", 0, 0).Square("B", 2, 0).Layer("Hidden", 1, false).Square("C", 0, 2);
    std::unique_ptr<CDV_VrimObject> top = Import(b.bytes);
    ASSERT_NE(top, nullptr);
    // The extension is left off, so "Sample.mtc" gives "Sample".
    EXPECT_STREQ(top->m_strName.GetBuffer(), "Sample");
    EXPECT_EQ(top->m_pathSource->GetPathString(), m_dir.File("Sample.mtc"));
    ASSERT_EQ(top->GetChildCount(), 2);
    // The layer written last comes first, and within a layer the shape written last does too: B
    // before A.
    CDV_VrimObject* hidden = top->GetChild(0);
    CDV_VrimObject* first = top->GetChild(1);
    EXPECT_STREQ(hidden->m_strName.GetBuffer(), "Hidden");
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(first->IsVisible());
    ASSERT_EQ(first->GetChildCount(), 2);
    EXPECT_STREQ(first->GetChild(0)->m_strName.GetBuffer(), "B");
    EXPECT_STREQ(first->GetChild(1)->m_strName.GetBuffer(), "A");
    // Hiding sits on the layer alone; the shape in it still counts as visible itself.
    EXPECT_TRUE(hidden->GetChild(0)->IsVisible());
    const CDV_Box2d box = first->GetChild(0)->GetBounds();
    // Square B was placed at 2, which is inches, and its side is one inch.
    EXPECT_NEAR(box.minX, 2 * g_dUnitsPerInch, 1e-6);
    EXPECT_NEAR(box.maxX - box.minX, g_dUnitsPerInch, 1e-6);
}

TEST_F(MtcImporterTest, DashesAreAtLeastOneUnitAndRegisteredOnce)
{
    // Another test in the same process may have created the list already, so it is made only when
    // absent, and the count before the import is the base for the check.
    CDV_VrimLineStyleList* list = FindLineStyleList(nullptr);
    if (!list)
        list = CreateLineStyleList(nullptr);
    ASSERT_NE(list, nullptr);
    const int64_t before = list->GetCount();
    MtcBytes b;
    // Shapes of a layer called "Default Layer" go straight into the top group, which is why its
    // two children below are the squares.
    b.Header(6, 1).Page(1).Layer("Default Layer", 2).Square("A", 0, 0, {0.001f, 0.5f}).Square("B", 2, 0, {0.001f, 0.5f});
    std::unique_ptr<CDV_VrimObject> top = Import(b.bytes);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetChildCount(), 2);
    // Both squares have the same dashes, so only one style is added, and both point to that same
    // object.
    EXPECT_EQ(list->GetCount(), before + 1);
    CDV_VrimLineStyle* style = top->GetChild(0)->GetCustomStroke();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style, top->GetChild(1)->GetCustomStroke());
    EXPECT_EQ(style->m_nCount, 2);
    // 0.001 inch comes out shorter than one unit and is raised to 1.0; the half inch after it is
    // kept.
    EXPECT_EQ(style->m_dLengths[0], 1.0);
    EXPECT_NEAR(style->m_dLengths[1], 0.5 * g_dUnitsPerInch, 1e-4);
}

TEST_F(MtcImporterTest, TooManyPagesGiveAnEmptyGroupAndAMissingFileNull)
{
    MtcBytes b;
    // 101 pages are declared, although one follows. The declared number alone is enough to leave
    // the group empty; only a file that cannot be opened gives null.
    b.Header(4, 101).Page(1).Layer("L", 1).Square("A", 0, 0);
    std::unique_ptr<CDV_VrimObject> top = Import(b.bytes);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetChildCount(), 0);
    CDV_VrimObjectImporterMtc importer;
    EXPECT_EQ(importer.ImportFile(CDV_Path(m_dir.File("none.mtc")), 0), nullptr);
    EXPECT_EQ(importer.GetError(), kDV_MtcErrorCannotOpen);
    EXPECT_EQ(importer.GetPageCount(CDV_Path(m_dir.File("none.mtc"))), 0);
}

TEST_F(MtcImporterTest, PageChooserOnlyForTwoPagesOrMore)
{
    int calls = 0;
    std::string title;
    int64_t count = 0;
    auto chooser = std::make_unique<FakeChooser>();
    chooser->calls = &calls;
    chooser->seenTitle = &title;
    chooser->seenCount = &count;
    // Ownership passes on here, so from now on the test watches only its own variables.
    SetMtcPageChooser(std::move(chooser));

    MtcBytes one;
    one.Header(4, 1).Page(0);
    // Starts at -1 so that the 0 below shows the page was really set, though the chooser was not
    // asked.
    int64_t page = -1;
    EXPECT_TRUE(ChooseMtcPage(CDV_Path(Write(one.bytes, "one.mtc")), page));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(calls, 0);

    MtcBytes three;
    three.Header(4, 3).Page(0).Page(0).Page(0);
    EXPECT_TRUE(ChooseMtcPage(CDV_Path(Write(three.bytes, "three.mtc")), page));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(title, "Import MTC");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(page, 2);
    // The installed chooser points to variables of this test, so it has to be removed before they
    // go out of scope.
    SetMtcPageChooser(nullptr);
}

TEST_F(MtcImporterTest, RegisteredForThePageEntry)
{
    ASSERT_TRUE(InstallCutFileImporters());
    MtcBytes b;
    b.Header(4, 2).Page(1).Layer("P0", 1).Square("A", 0, 0).Page(1).Layer("P1", 1).Square("B", 0, 0);
    // Starts at -1 so that a 0 afterwards proves the call has set it.
    int64_t error = -1;
    std::unique_ptr<CDV_VrimObject> top(RunObjectImporter("mtc", CDV_Path(Write(b.bytes)), 0, 1, error));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(top->GetChildCount(), 2);
    // Page 1 wanted: the layer of page 1 holds the shape, the one of page 0 is empty.
    EXPECT_EQ(top->GetChild(0)->GetChildCount(), 1);
    // Layers of the page that was not wanted are still made, but without their shapes. The reverse
    // order puts the layer of page 0 second.
    EXPECT_EQ(top->GetChild(1)->GetChildCount(), 0);
}

}  // namespace

}  // namespace mtc_importer_test
