// The path detail window over its layout: the rows and the chosen segment.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTreeView>

#include <memory>

#include "DrawTestPixels.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimPathDetailDialog.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPathPreview.h"

namespace path_detail_dialog_test {

namespace {

// The comparison is on the whole value, alpha included, so a pixel counts as marked only when it
// is opaque pure red.
constexpr uint32_t kRed = 0xFFFF0000u;  // 0xAARRGGBB as the surface stores it

// The surface pixel under a point of the path.
uint32_t PixelOfPath(CDV_VrimControlObjectPathPreview& preview, double x, double y)
{
    double sx = 0, sy = 0;
    preview.SurfaceFromPath(x, y, sx, sy);
    // The cast drops the fraction, so path point (0, 0), which maps to (10.0, 10.0) on a 200-pixel
    // surface, is read from pixel (10, 10).
    return vrimtest::PixelAt(preview.GetSurface(), static_cast<int>(sx), static_cast<int>(sy));
}

// The rectangle goes straight into the shape's own path list, so the bounds are recomputed
// afterwards to match it. The caller owns the shape and has to keep it alive while a preview or
// dialog works on it.
std::unique_ptr<CDV_VrimObjectShape> NewSquare96()
{
    std::unique_ptr<CDV_VrimObjectShape> square(CDV_VrimObjectShape::Create());
    square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
    square->RecomputeBoundsFromPaths();
    return square;
}

}  // namespace

TEST(PathDetailPreview, DrawsTheObjectsOverTheGridAndMarksOneSegmentAtATime)
{
    std::unique_ptr<CDV_VrimObjectShape> square = NewSquare96();
    // Declared before the preview, so it is destroyed after it and the pointer given to SetObjects
    // stays valid for the preview's whole life.
    std::vector<CDV_VrimObject*> objects{square.get()};
    CDV_VrimControlObjectPathPreview preview;
    ASSERT_TRUE(preview.OnInit());
    preview.SetObjects(&objects);
    ASSERT_EQ(preview.GetSurface().GetWidth(), 200);
    // 200 pixels less 5 % on each side for 96 units; centred.
    double x = 0, y = 0;
    // The margins are 10 pixels each, which leaves 180 pixels for 96 units, a scale of 1.875. Path
    // 0 therefore lands on 10 and path 96 on 10 + 96 * 1.875 = 190.
    preview.SurfaceFromPath(0, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 10.0);
    preview.SurfaceFromPath(96, 96, x, y);
    EXPECT_DOUBLE_EQ(x, 190.0);
    EXPECT_DOUBLE_EQ(y, 190.0);
    // Both pixels lie inside the square: 100 is path 48 and 16 is path 3.2. The two greys
    // therefore come from the background pattern and not from inside versus outside.
    EXPECT_EQ(vrimtest::PixelAt(preview.GetSurface(), 100, 100), 0xFFEEEEEEu);
    EXPECT_EQ(vrimtest::PixelAt(preview.GetSurface(), 16, 100), 0xFFDDDDDDu);

    // These segments are built here and not taken from the square's path list; their ends match
    // its top and bottom edges.
    const CDV_VrimPathCommandLine top(0, 0, 96, 0);
    const CDV_VrimPathCommandLine bottom(96, 96, 0, 96);
    preview.HighlightSegment(&top);
    EXPECT_EQ(PixelOfPath(preview, 0, 0), kRed);
    EXPECT_EQ(PixelOfPath(preview, 96, 0), kRed);
    EXPECT_NE(PixelOfPath(preview, 0, 96), kRed);
    preview.HighlightSegment(&bottom);
    // The old mark has to be gone, not merely joined by the new one. (0, 0) belongs to the top
    // edge alone, (0, 96) to the bottom edge.
    EXPECT_NE(PixelOfPath(preview, 0, 0), kRed);
    EXPECT_EQ(PixelOfPath(preview, 0, 96), kRed);
    EXPECT_EQ(preview.GetHighlightedSegment(), &bottom);
    // Null does not clear the mark: the bottom edge stays red.
    preview.HighlightSegment(nullptr);
    EXPECT_EQ(PixelOfPath(preview, 0, 96), kRed);
    // A redraw keeps the mark; new objects drop it.
    preview.Refresh();
    EXPECT_EQ(PixelOfPath(preview, 0, 96), kRed);
    // Passing the same vector again counts as new objects too, so the mark goes although nothing
    // in the list has changed.
    preview.SetObjects(&objects);
    EXPECT_EQ(preview.GetHighlightedSegment(), nullptr);
    EXPECT_NE(PixelOfPath(preview, 0, 96), kRed);
}

TEST(PathDetailDialog, ChoosingARowMarksItsSegmentInThePreviewAndTheWindowGrowthGoesToThePreview)
{
    DeclarePathDetailWindowController();
    RegisterObjectPathPreviewPeers();
    // The units per inch are a global setting, so the old value is kept and put back once the
    // window has closed.
    const double saved = GetUnitsPerInch();
    SetUnitsPerInch(96.0);
    std::unique_ptr<CDV_VrimObjectShape> square = NewSquare96();
    CDV_VrimPathDetailDialog dialog({square.get()});
    bool attached = false;
    uint32_t first = 0, second = 0, firstAfter = 0;
    // Both start at -1 because 0 is a real result for the list; a callback that stops early then
    // still fails the checks below.
    int previewGrowth = -1, listGrowth = -1;
    uitest::RunDoModal(dialog, kPathDetailWindowController, [&] {
        QWidget* window = uitest::ModalWindow();
        QWidget* view = FindWidgetByTag(window, uitest::TagOf("uPrv"));
        QWidget* list = FindWidgetByTag(window, uitest::TagOf("lvFl"));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(list, nullptr);
        attached = dialog.m_controlPreview.GetSurface().GetWidth() == view->width();
        // Row 0 is the move to the start corner, so row 1 is the first edge, which touches (0, 0).
        // Row 3 is the opposite edge, which touches (0, 96) but not (0, 0).
        dialog.m_lvSegments.OnUserSelection({1});
        first = PixelOfPath(dialog.m_controlPreview, 0, 0);
        dialog.m_lvSegments.OnUserSelection({3});
        second = PixelOfPath(dialog.m_controlPreview, 0, 96);
        firstAfter = PixelOfPath(dialog.m_controlPreview, 0, 0);
        const int viewWidth = view->width(), listWidth = list->width();
        window->resize(window->width() + 200, window->height() + 100);
        uitest::Flush();
        // repaint() paints at once instead of waiting for the event loop, so the surface has its
        // new size before it is measured.
        view->repaint();
        previewGrowth = dialog.m_controlPreview.GetSurface().GetWidth() - viewWidth;
        listGrowth = list->width() - listWidth;
        qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("ok  ")))->click();
    });
    SetUnitsPerInch(saved);
    uitest::Flush();
    EXPECT_TRUE(attached);
    EXPECT_EQ(first, kRed);
    EXPECT_EQ(second, kRed);
    EXPECT_NE(firstAfter, kRed);
    EXPECT_EQ(previewGrowth, 200);
    EXPECT_EQ(listGrowth, 0);
}

TEST(PathDetailDialog, ListsTheSquaresRowsAndMarksTheChosenSegment)
{
    DeclarePathDetailWindowController();
    const double saved = GetUnitsPerInch();
    SetUnitsPerInch(96.0);
    std::unique_ptr<CDV_VrimObjectShape> square(CDV_VrimObjectShape::Create());
    square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
    square->RecomputeBoundsFromPaths();
    CDV_VrimPathDetailDialog dialog({square.get()});
    int shownRows = -1;
    int highlightedKind = 0;
    std::string first;
    const int64_t code = uitest::RunDoModal(dialog, kPathDetailWindowController, [&] {
        auto* view = qobject_cast<QTreeView*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("lvFl")));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->model(), nullptr);
        shownRows = view->model()->rowCount();
        // Row 0 is the move that starts the path; its coordinates are written with four decimals.
        first = dialog.m_lvSegments.GetItemText(0, 0);
        dialog.m_lvSegments.OnUserSelection({2});
        if (dialog.GetHighlightedSegment())
            highlightedKind = dialog.GetHighlightedSegment()->GetKind();
        qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("ok  ")))->click();
    });
    SetUnitsPerInch(saved);
    uitest::Flush();
    EXPECT_EQ(code, kDV_EndOK);
    // One move and four edges; the closing edge is a row of its own.
    EXPECT_EQ(shownRows, 5);
    EXPECT_EQ(first, "M (0.0000, 0.0000)");
    EXPECT_EQ(highlightedKind, CDV_VrimPathCommand::kLine);
    // Read after the window has closed, so the rows must outlive it. Just the last six characters
    // are compared, which leaves the coordinates before them open.
    EXPECT_EQ(dialog.m_lvSegments.GetItemText(4, 0).substr(dialog.m_lvSegments.GetItemText(4, 0).size() - 6), " close");
}

}  // namespace path_detail_dialog_test
