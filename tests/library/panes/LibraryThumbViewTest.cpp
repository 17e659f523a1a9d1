// The native views of the library grids: the designs view runs the one-second hover timer for
// its grid, the projects and fonts views have none; a grid paints through its view.

#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

#include "LibraryGridTestSupport.h"
#include "UiTestSupport.h"
#include "library/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDVNS_VrimMyLibraryThumbNSView_Fonts.h"
#include "library/CDVNS_VrimMyLibraryThumbNSView_MyLib.h"
#include "library/CDVNS_VrimMyLibraryThumbNSView_Projects.h"
#include "ui/native/CDVNS_Native.h"

namespace library_thumb_view_test {

using namespace gridtest;

namespace {

// A grid bound straight to a native view (no scroll view: the visible size is given).
struct BoundGrid
{
  explicit BoundGrid(QWidget* view)
  {
    RegisterLibraryThumbViews();
    grid.SetSelection(&selection);
    grid.WrapNative(AsNativeView(view));
    grid.AttachScrollView(nullptr);
    grid.SetViewSize(520, 300);
    grid.InitThumbView();
    grid.SetZoom(0.5);
    grid.SetFolder(folder.get());
  }
  std::unique_ptr<CDV_VrimFileEntryFolder> folder = MakeFolder(12);
  CDV_VrimFileEntrySelection selection;
  CDV_VrimControlMyLibraryThumbnails grid;
};

}  // namespace

TEST(LibraryThumbViews, OnlyTheDesignsViewRunsTheHoverTimer)
{
  CDVNS_VrimMyLibraryThumbNSView_MyLib designs;
  designs.resize(520, 300);
  BoundGrid bound(&designs);
  auto* peer = dynamic_cast<CDVNS_VrimMyLibraryThumbNSViewControl_Impl*>(bound.grid.GetNativePeer());
  ASSERT_NE(peer, nullptr);
  EXPECT_TRUE(peer->HasHoverTimer());
  EXPECT_FALSE(peer->IsHoverTimerRunning());
  bound.grid.OnViewMouseMoved(75, 25, 0);
  EXPECT_EQ(bound.grid.GetHovered(), bound.grid.GetItem(1));
  EXPECT_TRUE(peer->IsHoverTimerRunning());
  // While the mouse is over the view the ticks change nothing.
  QCursor::setPos(designs.mapToGlobal(QPoint(75, 25)));
  bound.grid.OnHoverTimer();
  EXPECT_EQ(bound.grid.GetHovered(), bound.grid.GetItem(1));
  EXPECT_TRUE(peer->IsHoverTimerRunning());
  // The mouse left: the next tick takes the picture away and stops the timer.
  QCursor::setPos(designs.mapToGlobal(QPoint(900, 700)));
  bound.grid.OnHoverTimer();
  EXPECT_EQ(bound.grid.GetHovered(), nullptr);
  EXPECT_FALSE(peer->IsHoverTimerRunning());

  CDVNS_VrimMyLibraryThumbNSView_Projects projects;
  BoundGrid other(&projects);
  auto* projectsPeer = dynamic_cast<CDVNS_VrimMyLibraryThumbNSViewControl_Impl*>(other.grid.GetNativePeer());
  ASSERT_NE(projectsPeer, nullptr);
  EXPECT_FALSE(projectsPeer->HasHoverTimer());
  other.grid.OnViewMouseMoved(75, 25, 0);
  EXPECT_EQ(other.grid.GetHovered(), other.grid.GetItem(1));
  EXPECT_FALSE(projectsPeer->IsHoverTimerRunning());
  EXPECT_TRUE(projects.IsDragSource());
  CDVNS_VrimMyLibraryThumbNSView_Fonts fonts;
  EXPECT_FALSE(fonts.IsDragSource());
  EXPECT_FALSE(fonts.HasHoverTimer());
}

TEST(LibraryThumbViews, TheViewPaintsTheGridsDisplay)
{
  CDVNS_VrimMyLibraryThumbNSView_Projects view;
  view.resize(520, 300);
  BoundGrid bound(&view);
  bound.selection.Add(2, bound.grid.GetItem(2));
  bound.grid.Update(kDV_UpdateLayout | kDV_UpdateSelection);
  const QImage picture = view.grab().toImage();
  EXPECT_EQ(picture.pixel(27, 27) & 0xFFFFFFu, AsRgb(ItemColour(0)));
  EXPECT_NEAR(qRed(picture.pixel(101, 1)), 0xBB, 1);  // item 2 under the tint
  EXPECT_EQ(picture.pixel(510, 290) & 0xFFFFFFu, 0xDDDDDDu);
}

}  // namespace library_thumb_view_test
