// The template pages window over its layout: fields applied as they are edited, the spacing in
// the document's unit, the page navigation, the range fields, the preview and the run with the
// page-bar refresh through the host hook.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TemplateWindowTestSupport.h"
#include "UiTestSupport.h"
#include "document/DrawTestPixels.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateHost.h"
#include "online/CDV_VrimTemplateInstall.h"
#include "online/CDV_VrimTemplatePreviewSettingsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreviewScrollable.h"

namespace template_preview_settings_dialog_test {

namespace
{

using template_window_test_support::Choose;
using template_window_test_support::Click;
using template_window_test_support::Enabled;
using template_window_test_support::Find;
using template_window_test_support::Text;

// Drives the template pages window through its real widgets and then compares what the fields, the
// preview and the document's template settings hold. The fixture gives each test a document with
// one page and one rectangle, and swaps global host and document hooks that TearDown puts back. A
// test sets up the document first, then builds the dialog and hands Run an action that works on
// the open window. Widget texts are copied into locals inside that action and checked after the
// window has closed. Settings are read from the document, which outlives the dialog.
class TemplatePagesWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTemplateDataSources();
        DeclareTemplatePreviewWindowController();
        RegisterCutListPeers();
        RegisterObjectPreviewScrollablePeers();
        // The hooks are copied whole before one of them is replaced. The new lambda holds a
        // pointer to this fixture, so the copy has to be back in place before the fixture is gone.
        m_oldHooks = GetTemplateHostHooks();
        GetTemplateHostHooks().refreshPageBar = [this](CDV_VrimWorkspaceUI*) { ++m_pageBarRefreshes; };
        m_oldClone = GetDocumentHooks().cloneObject;
        // Cloning through the document hook goes to the object's own Clone, and a null source
        // gives null instead of a call through it.
        GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int flags, int attributes) {
            return source ? source->Clone(flags, attributes) : nullptr;
        };
        m_document = std::make_unique<CDV_VrimDocument>(nullptr);
        m_page = new CDV_VrimPage(m_document.get());
        m_document->AddPage(m_page);
        m_document->SetCurrentPageIndex(0);
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        const double k = g_dUnitsPerInch;
        // The corners are given in inches and scaled by k: from (1, 1) to (2, 1.5), so the
        // rectangle is 1 inch wide and half an inch high. The zoom and pixel tests count on this
        // size and place.
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{1.0 * k, 1.0 * k, 2.0 * k, 1.5 * k});
        shape->RecomputeBoundsFromPaths();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a page
        // without its rectangle.
        ASSERT_TRUE(m_page->AddObject(shape, 0, nullptr));
    }
    void TearDown() override
    {
        // The document is destroyed while the test's clone hook is still installed; the old hooks
        // come back only after it.
        m_document.reset();
        GetDocumentHooks().cloneObject = m_oldClone;
        GetTemplateHostHooks() = m_oldHooks;
        ForgetNativeControllerClass(kVrimTemplatePreviewController);
        uitest::Flush();
    }
    // Ends the window with Cancel unless the action has already ended it, so that an end code set
    // by a button is not overwritten. A failed ASSERT inside the action only leaves the action:
    // the window still closes, and the checks after Run still execute on whatever the locals hold
    // by then.
    int64_t Run(CDV_VrimTemplatePreviewSettingsDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kVrimTemplatePreviewController, [&] {
            action();
            if (!dialog.IsEnded())
                dialog.EndDialog(kDV_EndCancel);
        });
    }
    // A reference into the document, not a copy. Run usually ends with Cancel and the edited
    // values are still found here, so cancelling does not take them back.
    CDV_VrimTemplateDataSourceSettings& Settings() { return m_document->m_templateSettings; }
    static size_t ShownCount(CDV_VrimTemplatePreviewSettingsDialog& dialog)
    {
        const std::vector<CDV_VrimObject*>* objects = dialog.m_controlPreview.GetObjects();
        return objects ? objects->size() : 0;
    }
    // The visible size of the preview's scroll view.
    static void VisibleSize(CDV_VrimTemplatePreviewSettingsDialog& dialog, double& width, double& height)
    {
        DV_RECT visible{};
        dialog.m_controlPreviewScrollView.GetVisibleRect(visible);
        width = static_cast<double>(visible.right - visible.left);
        height = static_cast<double>(visible.bottom - visible.top);
    }

    CDV_VrimTemplateHostHooks m_oldHooks;
    std::function<CDV_VrimObject*(CDV_VrimObject*, int, int)> m_oldClone;
    int m_pageBarRefreshes = 0;
    std::unique_ptr<CDV_VrimDocument> m_document;
    CDV_VrimPage* m_page = nullptr;
};

// The grid sets the number of copies: 3 columns by 1 row give 3, then 3 by 2 give 6. A typed 10 is
// more than the 6 places and comes back as 6, both in the field and in the settings.
TEST_F(TemplatePagesWindow, CopiesFollowTheGridAndCannotPassIt)
{
    CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
    std::string afterColumns, afterRows, afterCopies;
    Run(dialog, [&] {
        Find<QLineEdit>("eCol")->setText("3");
        // setText does not emit editingFinished, so the end of the edit is reported to the dialog
        // by hand; without this call the typed value would stay in the widget.
        dialog.OnEditEnd(DV_FourCC("eCol"));
        afterColumns = Text("eCop");
        Find<QLineEdit>("eRow")->setText("2");
        dialog.OnEditEnd(DV_FourCC("eRow"));
        afterRows = Text("eCop");
        Find<QLineEdit>("eCop")->setText("10");
        dialog.OnEditEnd(DV_FourCC("eCop"));
        afterCopies = Text("eCop");
    });
    EXPECT_EQ(afterColumns, "3");
    EXPECT_EQ(afterRows, "6");
    EXPECT_EQ(afterCopies, "6");
    EXPECT_EQ(Settings().m_nCopiesPerPage, 6);
}

TEST_F(TemplatePagesWindow, SpacingIsTypedInTheDocumentsUnit)
{
    struct Row
    {
        int32_t units;
        const char* typed;
        double inches;
        const char* loaded;
        const char* shown;
    };
    // The stored spacing is in inches whatever the unit. The starting 0.5 inch loads as 12.70 mm
    // or 1.27 cm with two decimals; a typed 10 mm is stored as 10 / 25.4 = 0.3937 inch and shown
    // again with three decimals, as 10.000.
    for (const Row& row : {Row{kVrimUnitsMillimetres, "10", 10 / 25.4, "12.70", "10.000"},
                           Row{kVrimUnitsCentimetres, "2.54", 1.0, "1.27", "2.540"},
                           Row{kVrimUnitsInches, "0.25", 0.25, "0.50", "0.250"}})
    {
        // Set anew in each round, because the round before left its typed spacing in the same
        // settings. Spacing and unit are both in place before the dialog is built.
        Settings().m_dHorizontalSpacing = 0.5;
        m_document->SetMatUnits(row.units);
        CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
        std::string loaded, shown;
        Run(dialog, [&] {
            loaded = Text("eSpC");
            Find<QLineEdit>("eSpC")->setText(row.typed);
            dialog.OnEditEnd(DV_FourCC("eSpC"));
            shown = Text("eSpC");
        });
        EXPECT_EQ(loaded, row.loaded) << row.units;
        EXPECT_DOUBLE_EQ(Settings().m_dHorizontalSpacing, row.inches) << row.units;
        EXPECT_EQ(shown, row.shown) << row.units;
    }
}

// Each button press is followed by a reading of the page field. Previous on page 1 stays at 1,
// last goes to 5, next stays at 5, previous gives 4 and first returns to 1.
TEST_F(TemplatePagesWindow, NavigationStaysInsideThePagesAndZeroPagesIsRefused)
{
    ASSERT_TRUE(Settings().SetPageCount(5));
    CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
    std::vector<std::string> pages;
    std::string totalAfterZero, countAfterZero;
    Run(dialog, [&] {
        pages.push_back(Text("sPag"));
        ASSERT_TRUE(Click("bPpv"));
        pages.push_back(Text("ePag"));
        ASSERT_TRUE(Click("bPls"));
        pages.push_back(Text("ePag"));
        ASSERT_TRUE(Click("bPnx"));
        pages.push_back(Text("ePag"));
        ASSERT_TRUE(Click("bPpv"));
        pages.push_back(Text("ePag"));
        ASSERT_TRUE(Click("bPfs"));
        pages.push_back(Text("ePag"));
        // A refused count leaves no trace: the field is filled with 5 again, and the label, the
        // dialog's total and the settings keep 5 as well.
        Find<QLineEdit>("eTpg")->setText("0");
        dialog.OnEditEnd(DV_FourCC("eTpg"));
        totalAfterZero = Text("sPag");
        countAfterZero = Text("eTpg");
    });
    EXPECT_EQ(pages, (std::vector<std::string>{"of 5", "1", "5", "5", "4", "1"}));
    EXPECT_EQ(totalAfterZero, "of 5");
    EXPECT_EQ(countAfterZero, "5");
    EXPECT_EQ(dialog.GetPageTotal(), 5);
    EXPECT_EQ(Settings().m_nPageCount, 5);
}

TEST_F(TemplatePagesWindow, TheRangeModeEnablesItsFields)
{
    ASSERT_TRUE(Settings().SetPageCount(4));
    // The setting counts from zero and the field from one, so a range start of 1 is shown as 2.
    ASSERT_TRUE(Settings().SetRangeFrom(1));
    CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
    struct Seen
    {
        bool from, to;
    };
    std::vector<Seen> seen;
    std::string from, to, clamped;
    Run(dialog, [&] {
        from = Text("eMps");
        to = Text("eMpe");
        // Mode 0 comes between the other two to show that a field enabled by mode 1 is disabled
        // again. Mode 2 comes last because the edit below needs the end field enabled, and because
        // it is the mode expected in the settings afterwards.
        for (int mode : {1, 0, 2})
        {
            ASSERT_TRUE(Choose("mMpr", mode));
            seen.push_back({Enabled("eMps"), Enabled("eMpe")});
        }
        Find<QLineEdit>("eMpe")->setText("9");  // past the last page: refused
        dialog.OnEditEnd(DV_FourCC("eMpe"));
        clamped = Text("eMpe");
    });
    EXPECT_EQ(from, "2");
    EXPECT_EQ(to, "2");
    // An ASSERT that fails inside the action leaves this list short, so its size is checked before
    // the entries are indexed.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].from);
    EXPECT_FALSE(seen[0].to);
    EXPECT_FALSE(seen[1].from);
    EXPECT_FALSE(seen[1].to);
    EXPECT_TRUE(seen[2].from);
    EXPECT_TRUE(seen[2].to);
    EXPECT_EQ(clamped, "2");
    EXPECT_EQ(Settings().m_nRangeMode, 2);
}

TEST_F(TemplatePagesWindow, ThePreviewShowsTheCopiesOfAPageAndARefusedFieldStopsIt)
{
    auto* code = new CDV_VrimTemplateDataSourceCode;
    code->SetName("Number");
    code->SetCode("N1");
    ASSERT_TRUE(VrimTemplateSourcesOf(m_document.get())->Add(code, false));
    CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
    size_t shown = 0, afterRefusal = 0;
    std::vector<std::string> row;
    Run(dialog, [&] {
        Find<QLineEdit>("eCol")->setText("3");
        Find<QLineEdit>("eRow")->setText("2");
        Find<QLineEdit>("eCop")->setText("4");
        // No end of edit is reported for the three fields: the update button reads them itself. A
        // 3 by 2 grid has 6 places, but only the 4 copies asked for are shown.
        ASSERT_TRUE(Click("bUpd"));
        shown = ShownCount(dialog);
        Find<QLineEdit>("eStr")->setText("0");
        // The 1 is a probe. Had the update gone on past the refused start record, one copy would
        // be shown and stored; instead the preview and the settings both stay at 4.
        Find<QLineEdit>("eCop")->setText("1");
        ASSERT_TRUE(Click("bUpd"));
        afterRefusal = ShownCount(dialog);
        for (int64_t i = 0; i < dialog.m_lvDataSources.GetColumnCount(); ++i)
            row.push_back(dialog.m_lvDataSources.GetItemText(0, i));
    });
    EXPECT_EQ(shown, 4u);
    EXPECT_EQ(afterRefusal, 4u);  // the start record 0 was refused before the copies were read
    EXPECT_EQ(Settings().m_nCopiesPerPage, 4);
    EXPECT_EQ(row, (std::vector<std::string>{"Number", "Code", "N1"}));
    ASSERT_NE(dialog.GetPreviewPage(), nullptr);
    EXPECT_EQ(m_document->GetPageCount(), 1);  // a preview is never added to the document
}

// Three pages are made beside the template page, which stays in the document, so the count is 1 +
// 3 = 4. The page bar is refreshed once for the whole run, not once per page.
TEST_F(TemplatePagesWindow, MakingPagesAddsThemFromTheTemplateAndRefreshesThePageBar)
{
    CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
    Run(dialog, [&] {
        Find<QLineEdit>("eTpg")->setText("3");
        ASSERT_TRUE(Click("bMak"));
        // The tag has four characters, so the two spaces belong to it. This click ends the dialog,
        // and Run then leaves the OK code alone.
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
    EXPECT_EQ(m_document->GetPageCount(), 4);
    EXPECT_EQ(m_pageBarRefreshes, 1);
    EXPECT_EQ(dialog.GetTemplatePage(), m_page);
    EXPECT_EQ(Settings().m_nPageCount, 3);
}

TEST_F(TemplatePagesWindow, ZoomStepsByATenthFitsTheObjectsOrTheMatAndNeverGoesBelowATenth)
{
    // A 12 x 6 inch mat lying upright: 6 wide, 12 high.
    ASSERT_TRUE(m_document->SetMatSize(12.0, 6.0));
    m_document->m_nOrientation = kVrimOrientationVertical;
    CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
    std::vector<double> zooms;
    double width = 0.0, height = 0.0;
    CDV_Box2d bounds{};
    Run(dialog, [&] {
        ASSERT_TRUE(Click("bUpd"));
        // Measured while the window is open, since the fitted zooms checked below depend on the
        // size its layout gave the scroll view.
        VisibleSize(dialog, width, height);
        bounds = dialog.m_controlPreview.m_rcObjects;
        zooms.push_back(dialog.m_controlPreview.GetZoom());
        ASSERT_TRUE(Click("bZmi"));
        ASSERT_TRUE(Click("bZmi"));
        zooms.push_back(dialog.m_controlPreview.GetZoom());
        // Twenty steps would take off 2.0 in all, so the zoom runs into its floor of 0.1 and the
        // remaining clicks change nothing.
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(Click("bZmo"));
        zooms.push_back(dialog.m_controlPreview.GetZoom());
        ASSERT_TRUE(Click("bZms"));
        zooms.push_back(dialog.m_controlPreview.GetZoom());
        ASSERT_TRUE(Click("bZmp"));
        zooms.push_back(dialog.m_controlPreview.GetZoom());
    });
    ASSERT_GT(width, 0.0);
    ASSERT_GT(height, 0.0);
    // The one copy is the 1 x 0.5 inch rectangle.
    EXPECT_NEAR(bounds.maxX - bounds.minX, 1.0, 1e-9);
    EXPECT_NEAR(bounds.maxY - bounds.minY, 0.5, 1e-9);
    // The mat with a half-inch margin on each side: (96 + 576) x (96 + 1152) pixels at zoom 1.
    const double pageFit = std::min(width / 672.0, height / 1248.0) - 0.02;
    // The objects with the same margin: (1 + 1) x (0.5 + 1) inches.
    const double objectsFit = std::min(width / 192.0, height / 144.0);
    ASSERT_EQ(zooms.size(), 5u);
    // With a visible area of 400 x 400, for example, the mat gives min(400 / 672, 400 / 1248) =
    // 0.321, less 0.02 = 0.301, while the objects give min(400 / 192, 400 / 144) = 2.083 with
    // nothing taken off.
    EXPECT_NEAR(zooms[0], pageFit, 1e-9);
    EXPECT_NEAR(zooms[1], pageFit + 0.2, 1e-9);
    EXPECT_NEAR(zooms[2], 0.1, 1e-9);
    EXPECT_NEAR(zooms[3], objectsFit, 1e-9);
    EXPECT_NEAR(zooms[4], pageFit, 1e-9);
}

// The same 12 x 6 mat is drawn upright and lying, and two mirrored points are sampled. At zoom 1
// the point (634, 336) is 10 pixels right of an upright mat, whose edge is at 48 + 576 = 624, but
// well inside a lying one that reaches to 1200. The point (336, 634) behaves the other way round.
TEST_F(TemplatePagesWindow, ThePreviewDrawsTheMatAsItLies)
{
    struct Case
    {
        int orientation;
        bool shadowRight;  // the 6-inch side across: the shadow right of the mat at 6 inches
    };
    for (const Case& c : {Case{kVrimOrientationVertical, true}, Case{0, false}})
    {
        SCOPED_TRACE(c.orientation);
        ASSERT_TRUE(m_document->SetMatSize(12.0, 6.0));
        m_document->m_nOrientation = c.orientation;
        CDV_VrimTemplatePreviewSettingsDialog dialog(nullptr, m_document.get());
        double zoom = 0.0;
        // Zero is neither of the expected colours, so an action that stops early fails the checks
        // instead of passing them.
        uint32_t right = 0, below = 0, inside = 0;
        Run(dialog, [&] {
            ASSERT_TRUE(Click("bUpd"));
            zoom = dialog.m_controlPreview.GetZoom();
            CDV_DrawContext& layer = dialog.m_controlPreview.GetLayer();
            ASSERT_TRUE(layer.IsValid());
            // 10 pixels (at zoom 1) past the 6-inch edge, 3 inches along it, from the half-inch margin.
            const int across = static_cast<int>((48 + 576 + 10) * zoom);
            const int along = static_cast<int>((48 + 288) * zoom);
            right = vrimtest::PixelAt(layer, across, along);
            below = vrimtest::PixelAt(layer, along, across);
            // Inside the mat, away from the rectangle at (1, 1).
            inside = vrimtest::PixelAt(layer, static_cast<int>((48 + 400) * zoom), static_cast<int>((48 + 400) * zoom));
        });
        // The sample lies only 10 pixels past the edge at zoom 1. Above a zoom of 0.1 that is
        // still more than one pixel, so rounding to whole pixels cannot put it back on the mat.
        EXPECT_GT(zoom, 0.1);
        EXPECT_EQ(right, c.shadowRight ? 0xFF777777u : 0xFFFFFFFFu);
        EXPECT_EQ(below, c.shadowRight ? 0xFFFFFFFFu : 0xFF777777u);
        EXPECT_EQ(inside, 0xFFFFFFFFu);
    }
}

// Both a missing document and a document without pages give -1. No window opens, so the test needs
// neither the fixture nor a modal run.
TEST(TemplatePagesRun, NothingIsShownWithoutACurrentPage)
{
    EXPECT_EQ(RunTemplatePreviewSettingsDialog(nullptr, nullptr, nullptr), -1);
    CDV_VrimDocument empty(nullptr);
    EXPECT_EQ(RunTemplatePreviewSettingsDialog(nullptr, &empty, nullptr), -1);
}

}  // namespace

}  // namespace template_preview_settings_dialog_test
