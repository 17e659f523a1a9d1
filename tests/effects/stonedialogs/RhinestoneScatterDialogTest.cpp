// The scatter window over its layout and the stone picture chooser: the frame size of the united
// selection, the amount field, a refused field keeping the window open, the "Scatter" folder made
// by OK as one undo step; the chooser's cells.
#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>

#include <cstring>
#include <memory>
#include <string>

#include "UtilityDialogTestSupport.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/internal/CDV_VrimControlRhinestoneStones.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimRhinestoneScatterDialog.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace rhinestone_scatter_dialog_test {

namespace {

// Turns a null buffer into the empty string, since a std::string must not be built from null.
std::string ScatterFieldText(CDV_ControlEditBox& field)
{
    CDV_String text;
    field.GetTextString(text);
    const char* bytes = text.GetBuffer();
    return bytes ? bytes : "";
}

// The side is a parameter so that a test can make pictures of different sizes. The bounds are
// recomputed because the path is added directly.
CDV_VrimObject* ScatterPicture(double side)
{
    auto* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, side, side});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// The colour at (x, y) as 0xRRGGBB; a value no colour has without pixels.
uint32_t ChooserPixel(CDV_DrawContext& surface, int64_t x, int64_t y)
{
    DV_SURFACEPIXELS pixels;
    if (!surface.GetSurfacePixels(pixels) || !pixels.data || x >= pixels.width || y >= pixels.height)
        return 0xFF000000u;
    uint32_t value = 0;
    // Rows are stride bytes apart and each pixel takes four bytes. Copying the bytes avoids
    // reading through a pointer that may not be aligned for a 32-bit value.
    std::memcpy(&value, pixels.data + y * pixels.stride + x * 4, sizeof value);
    // The top byte is cleared so that it plays no part in a comparison. That also keeps the
    // 0xFF000000 returned above distinct from every real result.
    return value & 0x00FFFFFFu;
}

// Prepares the page, one stone picture and the scatter window's controller. The hooks and services
// it changes are global, so they are copied before the Install calls and put back in TearDown.
class ScatterFixture : public utiltest::PageFixture
{
protected:
    void SetUp() override
    {
        utiltest::PageFixture::SetUp();
        m_savedHooks = GetObjectHooks();
        m_savedServices = GetSelectionServices();
        InstallRhinestoneSettingsHooks();
        InstallRhinestoneObjectHooks();
        InstallStyleWindowControllers();
        DeclareStyleWindowControllers();
        DeclareRhinestoneScatterWindowController();
        ClearStoneTemplates();
        AddStoneTemplate(RegisterStoneTemplates(nullptr), new CDV_VrimStoneTemplate(ScatterPicture(96.0)));
        LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
        // The star becomes 2 x 1 inches.
        const double k = g_dUnitsPerInch;
        m_pStar->GetOwnPathList().Clear();
        // The rectangle starts one inch from the origin in both directions. Its right and lower
        // edges are at 3 and 2 inches, so a window that took an edge for the size would show 3.000
        // and not 2.000.
        m_pStar->GetOwnPathList().AddRectangle(CDV_Box2d{1.0 * k, 1.0 * k, 3.0 * k, 2.0 * k});
        m_pStar->RecomputeBoundsFromPaths();
    }
    void TearDown() override
    {
        // The last settings may refer to a stone template after an OK, so they are reset before
        // the templates are cleared.
        LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
        ClearStoneTemplates();
        GetObjectHooks() = m_savedHooks;
        GetSelectionServices() = m_savedServices;
        utiltest::PageFixture::TearDown();
    }
    CDV_VrimSelection* Selection() const { return m_pPage->GetSelection(); }
    CDV_VrimObject* TopObject(int64_t index) const { return m_pPage->GetRoot()->GetChild(index); }

    CDV_VrimObjectHooks m_savedHooks;
    CDV_VrimSelectionServices m_savedServices;
};

// The frame list opens on the outline, which needs no size of its own, so width and height are
// filled but hidden until the ellipse is chosen. The amount field serves two settings, a
// percentage and a step, and the distribution decides which one it edits.
TEST_F(ScatterFixture, TheFrameTakesTheSelectionSizeAndHidesForTheOutline)
{
    m_document.SetMatUnits(0);
    CDV_VrimRhinestoneScatterDialog dialog(&m_workspace, Selection());
    std::string width, height, amountPercent, amountStep, amountClamped;
    bool hiddenForOutline = false, shownForEllipse = false;
    uitest::RunDoModal(dialog, kVrimRhinestoneScatterWindowController, [&] {
        width = ScatterFieldText(dialog.m_editWidth);
        height = ScatterFieldText(dialog.m_editHeight);
        hiddenForOutline = !dialog.m_editWidth.IsVisible() && !dialog.m_editHeight.IsVisible();
        dialog.m_comboFrame.SetCurSel(1);
        dialog.OnCommand(kVrimScatterTagFrame, nullptr);
        shownForEllipse = dialog.m_editWidth.IsVisible() && dialog.m_staticHeight.IsVisible();
        amountPercent = ScatterFieldText(dialog.m_editAmount);
        dialog.m_comboDistribution.SetCurSel(1);
        // Changing the distribution swaps the value in the amount field, from the percentage 50 to
        // the step 2. From here on the field writes the step.
        dialog.OnCommand(kVrimScatterTagDistribution, nullptr);
        amountStep = ScatterFieldText(dialog.m_editAmount);
        dialog.m_editAmount.SetText("150", false);
        dialog.OnEditEnd(kVrimScatterTagAmount);
        amountClamped = ScatterFieldText(dialog.m_editAmount);
        utiltest::Click("not!");
    });
    EXPECT_EQ(width, "2.000");
    EXPECT_EQ(height, "1.000");
    EXPECT_TRUE(hiddenForOutline);
    EXPECT_TRUE(shownForEllipse);
    EXPECT_EQ(amountPercent, "50");
    EXPECT_EQ(amountStep, "2");
    EXPECT_EQ(amountClamped, "100");
    // The typed 150 is limited to 100 and goes to the step alone; the percentage keeps its 50.
    EXPECT_EQ(dialog.GetScatterSettings().m_nOuterStep, 100);
    EXPECT_EQ(dialog.GetScatterSettings().m_nOuterPercent, 50);
    // Cancel leaves the page as it was.
    EXPECT_EQ(TopLevelCount(), 1);
    EXPECT_EQ(Overlay(1), 0u);
}

// Width follows the document unit, 2 inches x 2.54 = 5.080 centimetres, while the stone size stays
// at 3.20 mm. The range and step of the extent field depend on the unit too, and are read while
// the window is open.
TEST_F(ScatterFixture, CentimetresReachFurtherAndSizesStayInMillimetres)
{
    m_document.SetMatUnits(2);
    CDV_VrimRhinestoneScatterDialog dialog(&m_workspace, Selection());
    std::string width, size;
    double maximum = 0.0, step = 0.0;
    uitest::RunDoModal(dialog, kVrimRhinestoneScatterWindowController, [&] {
        width = ScatterFieldText(dialog.m_editWidth);
        size = ScatterFieldText(dialog.m_editFillSize);
        maximum = dialog.m_editExtent.GetMaximum();
        step = dialog.m_editExtent.GetStep();
        utiltest::Click("not!");
    });
    EXPECT_EQ(width, "5.080");
    EXPECT_EQ(size, "3.20");
    EXPECT_DOUBLE_EQ(maximum, 300.0);
    EXPECT_DOUBLE_EQ(step, 1.0);
}

TEST_F(ScatterFixture, OkWithAFieldThatDoesNotParseStaysOpenAndAddsNothing)
{
    CDV_VrimRhinestoneScatterDialog dialog(&m_workspace, Selection());
    bool open = false;
    uitest::RunDoModal(dialog, kVrimRhinestoneScatterWindowController, [&] {
        // An empty field does not parse as a number, so OK must stop with one alert before it adds
        // an object or an undo step.
        dialog.m_editExtent.SetText("", false);
        utiltest::Click("ok  ");
        // Read before Cancel, which would end the window in any case.
        open = !dialog.IsEnded();
        utiltest::Click("not!");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(m_services.GetAlerts().size(), 1u);
    EXPECT_EQ(TopLevelCount(), 1);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

// The preview draws its stones as one overlay and leaves the page's objects alone. OK turns the
// result into objects in a folder, removes the overlay and adds a single undo step.
TEST_F(ScatterFixture, OkBreaksTheRingsIntoAScatterFolderAsOneStep)
{
    CDV_VrimRhinestoneScatterDialog dialog(&m_workspace, Selection());
    size_t overlayDuringPreview = 0;
    uitest::RunDoModal(dialog, kVrimRhinestoneScatterWindowController, [&] {
        utiltest::Click("bPrv");
        overlayDuringPreview = Overlay(1);
        utiltest::Click("ok  ");
    });
    EXPECT_EQ(overlayDuringPreview, 1u);
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
    // The unchanged preview is reused.
    EXPECT_EQ(dialog.GetApplyCount(), 1);
    // The test stops here if the folder was not added, so index 1 below is known to exist; index 0
    // is the star.
    ASSERT_EQ(TopLevelCount(), 2);
    CDV_VrimObject* folder = TopObject(1);
    ASSERT_NE(folder, nullptr);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "Scatter");
    EXPECT_GT(folder->GetChildCount(), 0);
    EXPECT_EQ(Overlay(1), 0u);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    // OK also leaves its choice in the shared last settings: fill mode 7 with the fill on and the
    // outline off.
    EXPECT_EQ(LastRhinestoneSettings().m_nFillMode, 7);
    EXPECT_FALSE(LastRhinestoneSettings().m_bOutline);
    EXPECT_TRUE(LastRhinestoneSettings().m_bFill);
    // The star itself got no stones.
    EXPECT_EQ(m_pStar->GetRhinestoneFill(), nullptr);
}

// ---------------------------------------------------------------------------------- chooser

class StoneChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pictures differ slightly in size, but the tests tell the entries apart by pointer.
        for (int i = 0; i < 3; ++i)
            AddStoneTemplate(&m_list, new CDV_VrimStoneTemplate(ScatterPicture(96.0 + i)));
        m_chooser.SetTemplateList(&m_list);
        // Two cells per row: entries 0 and 1 on the first row, entry 2 alone on the second.
        m_chooser.OnSize(80, 120);
    }
    CDV_VrimStoneTemplate* Entry(size_t i) { return m_list.m_vEntries[i]; }

    // Declared before the chooser on purpose to keep this order: members are destroyed in reverse,
    // so the list outlives the chooser that was given its address.
    CDV_VrimStoneTemplateList m_list;
    CDV_VrimControlRhinestoneStones m_chooser;
};

// Cells are 40 pixels square, so a click maps to row x 2 + column: (50, 10) gives 0 x 2 + 1 =
// entry 1. The cases run in order and share one chooser, so a click that picks nothing must leave
// the selection of the case before it.
TEST_F(StoneChooserTest, ClicksPickTheEntryOfTheirCellOnly)
{
    EXPECT_EQ(m_chooser.GetColumns(), 2);
    // Selecting null falls back to the first entry rather than clearing the selection.
    m_chooser.SelectTemplate(nullptr, false);
    EXPECT_EQ(m_chooser.GetSelected(), Entry(0));
    const struct
    {
        int64_t x, y;
        bool picked;
        size_t entry;  // selected afterwards
    } cases[] = {
        {50, 10, true, 1},    // second cell of the first row
        {10, 45, true, 2},    // first cell of the second row
        {50, 45, false, 2},   // right of the short last row
        {10, 85, false, 2},   // below the last row
        {85, 10, false, 2},   // right of the last column
        {39, 39, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_chooser.SelectAt(c.x, c.y), c.picked) << c.x << "," << c.y;
        EXPECT_EQ(m_chooser.GetSelected(), Entry(c.entry)) << c.x << "," << c.y;
    }
}

// Three entries in two columns need two rows, 2 x 40 = 80 pixels. With twelve more there are 15,
// and the half-filled last row counts as a whole one: 8 rows, 320 pixels.
TEST_F(StoneChooserTest, EveryRowCanBeScrolledToAndTheChosenCellIsFramedBlue)
{
    int64_t width = 0, height = 0;
    m_chooser.GetContentSize(width, height);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 80);
    for (int i = 0; i < 12; ++i)
        AddStoneTemplate(&m_list, new CDV_VrimStoneTemplate(ScatterPicture(10.0)));
    // The chooser is not told about the new entries, so the size has to be worked out from the
    // list as it stands at the time of the call.
    m_chooser.GetContentSize(width, height);
    EXPECT_EQ(height, 8 * 40);

    m_chooser.SelectTemplate(Entry(1), true);
    // Held by reference, so the reading after the resize below sees the chooser's surface as it is
    // then.
    CDV_DrawContext& surface = m_chooser.GetSurface();
    // The frame of cell 1 runs along x = 40..79 at y = 0; the first cell has none.
    EXPECT_EQ(ChooserPixel(surface, 60, 0), 0x0000FFu);
    EXPECT_EQ(ChooserPixel(surface, 20, 0), 0xFFFFFFu);

    // Narrower than a cell: an empty white area.
    m_chooser.OnSize(30, 120);
    // 30 / 40 leaves no whole column. With zero columns a click cannot be turned into an entry, so
    // it has to be refused.
    EXPECT_EQ(m_chooser.GetColumns(), 0);
    EXPECT_EQ(ChooserPixel(surface, 20, 20), 0xFFFFFFu);
    EXPECT_FALSE(m_chooser.SelectAt(10, 10));
}

}  // namespace

}  // namespace rhinestone_scatter_dialog_test
