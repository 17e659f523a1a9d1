// The rhinestones pane: rows per colour and stone size with the count and swatch, the total, the
// all-pages entry merging equal colours and sizes, and counts kept once made.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "foundation/CDV_Color.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimProjectInfoPane_Rhinestones.h"

namespace project_info_rhinestones_pane_test {

namespace {

// Counts rhinestones on a three-page document and reads the result from the pane's list, total
// label and page choice. A test puts stones on some pages, opens the pane, which loads its view
// and fills the controls, and then switches pages the way a user would. GetCountRuns tells how
// often a page was really counted, which separates fresh counts from kept ones. The object hooks
// and selection services are shared outside the fixture, so they are saved before the rhinestone
// hooks go in and restored at the end.
class StoneInfoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedHooks = GetObjectHooks();
        m_savedServices = GetSelectionServices();
        InstallRhinestoneSettingsHooks();
        InstallRhinestoneObjectHooks();
        DeclareProjectInfoRhinestonesPane();
        for (int i = 0; i < 3; ++i) {
            auto* page = new CDV_VrimPage(&m_document);
            page->SetName(("Page " + std::to_string(i + 1)).c_str());
            m_document.AddPage(page);
            m_pages.push_back(page);
        }
        // The pane opens on the current page, so this index decides which entry the tests find
        // selected at the start.
        m_document.SetCurrentPageIndex(0);
    }
    void TearDown() override
    {
        GetObjectHooks() = m_savedHooks;
        GetSelectionServices() = m_savedServices;
    }

    // A 200 x 200 unit square with red stones of the diameter along its outline.
    CDV_VrimObject* AddStones(CDV_VrimPage* page, double diameter)
    {
        auto* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 200.0, 200.0});
        // The rectangle is put straight into the path list, so the bounds are worked out by a
        // separate call.
        shape->RecomputeBoundsFromPaths();
        const CDV_Color red(1.0, 0.0, 0.0);
        shape->SetStrokeColor(red);
        shape->SetFillColor(red);
        // A non-fatal check, since GoogleTest's ASSERT macros can be used only in functions
        // returning void and this one returns the shape.
        EXPECT_TRUE(page->AddObject(shape, 0, nullptr));
        CDV_VrimRhinestoneSettings settings;
        // Outline and fill stones get the same diameter, so a shape adds stones of a single size
        // to the list.
        settings.m_dStoneSize = diameter;
        settings.m_dFillStoneSize = diameter;
        shape->SetRhinestoneFill(&settings, true);
        return shape;
    }
    std::vector<std::string> Row(CDV_VrimProjectInfoPane_Rhinestones& pane, int64_t row)
    {
        return {pane.m_listStones.GetItemText(row, 0), pane.m_listStones.GetItemText(row, 1),
                pane.m_listStones.GetItemText(row, 2)};
    }
    static std::string TotalText(CDV_VrimProjectInfoPane_Rhinestones& pane)
    {
        auto* label = qobject_cast<QLabel*>(AsWidget(pane.m_staticTotal.GetNativeView()));
        // Without a label the text is one that no count can match, so the comparison fails with a
        // readable message instead of a null pointer being read.
        return label ? label->text().toStdString() : "<none>";
    }
    void Open(CDV_VrimProjectInfoPane_Rhinestones& pane)
    {
        ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), kVrimProjectInfoRhinestonesView, 0, nullptr, nullptr, 0,
                                            false));
        // The pane's controls are attached once its view is loaded.
        ASSERT_NE(pane.GetNativeController()->GetRootView(), nullptr);
        // Filling comes last because it writes to the controls, and they are attached only when
        // the view is loaded.
        pane.DataToControls();
    }
    void Choose(CDV_VrimProjectInfoPane_Rhinestones& pane, int64_t entry)
    {
        pane.m_comboPages.SetCurSel(entry);
        // The command is sent by hand after the selection changes, standing in for the notice a
        // user's choice would send.
        pane.OnCommand(kVrimStoneInfoTagPages, nullptr);
    }

    CDV_VrimObjectHooks m_savedHooks;
    CDV_VrimSelectionServices m_savedServices;
    CDV_VrimDocument m_document{nullptr};
    std::vector<CDV_VrimPage*> m_pages;
};

TEST_F(StoneInfoFixture, APageWithoutStonesShowsNothingAndZero)
{
    CDV_VrimProjectInfoPane_Rhinestones pane(&m_document);
    Open(pane);
    // Three pages and the all-pages entry make 4. All pages is entry 0 and page n is entry n, so
    // the first page shows as selection 1.
    EXPECT_EQ(pane.m_comboPages.GetCount(), 4);
    EXPECT_EQ(pane.m_comboPages.GetCurSel(), 1);
    EXPECT_EQ(pane.m_listStones.GetColumnCount(), 3);
    EXPECT_EQ(pane.m_listStones.GetItemCount(), 0);
    EXPECT_EQ(TotalText(pane), "0");
}

TEST_F(StoneInfoFixture, RedStonesListByColourAndSize)
{
    AddStones(m_pages[0], 3.2);
    CDV_VrimProjectInfoPane_Rhinestones pane(&m_document);
    Open(pane);
    // 800 units at a pitch of 19.65: 40 stones.
    ASSERT_EQ(pane.m_listStones.GetItemCount(), 1);
    // The pitch fits 40.7 times into the outline and only whole stones count. The colour is
    // written as its red, green and blue bytes in hexadecimal, the size with two decimals.
    EXPECT_EQ(Row(pane, 0), (std::vector<std::string>{"FF 00 00", "3.20 mm", "40"}));
    ASSERT_EQ(pane.GetRowImages().size(), 1u);
    EXPECT_EQ(pane.GetRowImageIndexes(), std::vector<int64_t>{0});
    // The row shows the red swatch.
    EXPECT_EQ(pane.m_listStones.GetRowImage(0), pane.GetRowImages()[0].get());
    EXPECT_EQ(TotalText(pane), "40");
}

TEST_F(StoneInfoFixture, AllPagesMergeEqualColoursAndSizesAndCountsAreKept)
{
    AddStones(m_pages[0], 3.2);
    AddStones(m_pages[1], 3.2);
    AddStones(m_pages[1], 4.0);
    CDV_VrimProjectInfoPane_Rhinestones pane(&m_document);
    Open(pane);
    // Opening has counted the first page only; the other pages wait until they are chosen or
    // needed for the total.
    EXPECT_EQ(pane.GetCountRuns(), 1);
    Choose(pane, 2);
    ASSERT_EQ(pane.m_listStones.GetItemCount(), 2);
    EXPECT_EQ(Row(pane, 0)[1], "3.20 mm");
    EXPECT_EQ(Row(pane, 1)[1], "4.00 mm");
    EXPECT_EQ(pane.GetCountRuns(), 2);
    Choose(pane, 0);
    ASSERT_EQ(pane.m_listStones.GetItemCount(), 2);
    // The 3.20 mm stones of pages one and two share colour and size, so their 40 and 40 become one
    // row of 80. The 4.00 mm stones have the same red but keep a row of their own.
    EXPECT_EQ(Row(pane, 0), (std::vector<std::string>{"FF 00 00", "3.20 mm", "80"}));
    EXPECT_EQ(Row(pane, 1)[0], "FF 00 00");
    EXPECT_EQ(Row(pane, 1)[1], "4.00 mm");
    // The third page was counted for the total; pages already counted were not counted again.
    EXPECT_EQ(pane.GetCountRuns(), 3);
    Choose(pane, 1);
    Choose(pane, 0);
    EXPECT_EQ(pane.GetCountRuns(), 3);
    ASSERT_EQ(pane.m_listStones.GetItemCount(), 2);
    // Still 80 after building the all-pages list a second time. Merging must not add into the kept
    // page counts, or the number would grow with every visit.
    EXPECT_EQ(Row(pane, 0)[2], "80");
}

}  // namespace

}  // namespace project_info_rhinestones_pane_test
