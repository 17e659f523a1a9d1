// Snapping of the select tool's live moves: the candidate place meets the nearest object edge
// first; the mat's bounds and the diagonal constraint apply to the snapped place.
#include <gtest/gtest.h>

#include "MatViewTestSupport.h"

namespace mat_drag_snap_test {

using namespace mattest;

CDV_VrimObject* AddRect(MatFixture& f, double left, double top, double w, double h, bool selected)
{
  CDV_VrimObject* object = vrimseltest::NewRect(left, top, w, h);
  object->RecomputeBoundsFromPaths();
  f.document->GetCurrentPage()->GetRoot()->AddChild(object);
  if (selected)
    f.document->GetCurrentPage()->GetSelection()->AddObject(object, false, true);
  return object;
}

class MatDragSnap : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (const char* key : {"snap_grid", "snap_guide", "snap_objc", "snap_objl", "keep_drag_objects_on_mat"})
      ApplicationSettings().SetBool(key, false);
    ApplicationSettings().SetBool("snap_obj", true);
    ApplicationSettings().SetDouble("snapto", 0);
  }
  ScopedSettings m_saved{{"snap_obj", "snap_grid", "snap_guide", "snap_objc", "snap_objl", "snapto",
                          "keep_drag_objects_on_mat"}};
};

TEST_F(MatDragSnap, TheDiagonalConstraintTakesTheSnappedPlace)
{
  MatFixture f;
  AddRect(f, 1, 1, 1, 1, true);
  AddRect(f, 5, 10, 1, 1, false);  // its left edge at 5 in, far below
  f.view->BeginDrag();
  f.view->RebuildSnapIndex(true);
  // The right edge 0.02 in short of 5 snaps onto it (x = 4); the move (3, 3) is then diagonal.
  f.view->DragMoveSelection(3 | 0x400, 4.02, 4.0);
  ASSERT_TRUE(f.view->GetLastSnap().HasMatch());
  double x = 0, y = 0;
  f.document->GetCurrentPage()->GetSelection()->GetPosition(x, y);
  EXPECT_NEAR(x, 4.0, 1e-9);
  EXPECT_NEAR(y, 4.0, 1e-9);
  f.view->EndDrag();
}

TEST_F(MatDragSnap, ASnappedPlaceOffTheMatIsStillKeptOnIt)
{
  ApplicationSettings().SetBool("keep_drag_objects_on_mat", true);
  MatFixture f;
  AddRect(f, 1, 1, 2, 1, true);
  AddRect(f, -6, 8, 0.5, 1, false);  // edges at -6 and -5.5
  f.view->BeginDrag();
  f.view->RebuildSnapIndex(true);
  f.view->DragMoveSelection(1, -6.03, 1);
  double x = 0, y = 0;
  f.document->GetCurrentPage()->GetSelection()->GetPosition(x, y);
  EXPECT_NEAR(x, -2.0, 1e-9);  // at least a sliver of the 2-inch selection stays on the mat
  EXPECT_NEAR(y, 1.0, 1e-9);
  f.view->EndDrag();
}

}  // namespace mat_drag_snap_test
