// The outline walk shared by the plotter-style writers: what is skipped (hidden objects,
// pictures, leading control points, a curve without its points) and the order of the calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "export/internal/CDV_VrimExportOutlineWalker.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace export_outline_walker_test {

namespace {

// Turns each call of the walk into a letter and its coordinates in one string, so a single
// comparison checks which calls came, with which points and in which order.
class Recorder : public CDV_VrimExportOutlineSink
{
public:
  void StartSubpath(const CDV_VrimPathPoint& p) override { Add("S", p); }
  void LineToAnchor(const CDV_VrimPathPoint& p) override { Add("L", p); }
  void CurveToAnchor(const CDV_VrimPathPoint& c1, const CDV_VrimPathPoint& c2, const CDV_VrimPathPoint& e) override
  {
    // Only the first control point carries the letter; the other two points follow bare, so one
    // curve reads "C5,6 7,8 9,10 ".
    Add("C", c1);
    Add("", c2);
    Add("", e);
  }
  void CloseSubpath(const CDV_VrimPathPoint& p) override { Add("Z", p); }

  void Add(const char* what, const CDV_VrimPathPoint& p)
  {
    m_text += what;
    // The cast cuts off fractions, so the tests use whole coordinates to keep the text exact.
    m_text += std::to_string(static_cast<int>(p.m_dX)) + "," + std::to_string(static_cast<int>(p.m_dY)) + " ";
  }
  std::string m_text;
};

CDV_VrimObjectShape* Shape()
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.MoveTo(0, 1, 2);
  list.LineTo(3, 4);
  list.CurveTo(5, 6, 7, 8, 9, 10);
  // Ending with 0 leaves the subpath open, which is why no "Z" appears in the text expected of
  // this shape.
  list.EndSubpath(0);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

}  // namespace

TEST(ExportOutlineWalker, WalksAnchorsAndCurvesInOrder)
{
  std::unique_ptr<CDV_VrimObjectShape> shape(Shape());
  Recorder recorder;
  WalkExportOutlines(shape.get(), recorder);
  EXPECT_EQ(recorder.m_text, "S1,2 L3,4 C5,6 7,8 9,10 ");
}

TEST(ExportOutlineWalker, SkipsHiddenObjectsPicturesAndNull)
{
  std::unique_ptr<CDV_VrimObjectShape> hidden(Shape()), picture(Shape());
  hidden->SetVisible(false);
  // Only the kind is changed and the outline stays in place, so the kind alone makes the walk skip
  // the object.
  picture->m_nKind = kVrimKindImage;
  Recorder recorder;
  WalkExportOutlines(nullptr, recorder);
  WalkExportOutlines(hidden.get(), recorder);
  WalkExportOutlines(picture.get(), recorder);
  EXPECT_EQ(recorder.m_text, "");
}

// The walk passes over the control point at 40,40, starts at 1,1 and draws the line to 2,2. The
// control point at 60,60 is followed by an anchor instead of a second control point, so no curve
// can be made: the subpath ends there and 3,3 is not visited. Being closed, it still gets its
// closing call, with the start point 1,1.
TEST(ExportOutlineWalker, LeadingControlPointsAreSkippedAndAShortCurveEndsTheSubpath)
{
  std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
  auto* subpath = new CDV_VrimSubpath();
  subpath->AppendPoint(new CDV_VrimPathPoint(50, 50, CDV_VrimPathPoint::kControl));
  subpath->AppendPoint(new CDV_VrimPathPoint(1, 1));
  subpath->AppendPoint(new CDV_VrimPathPoint(2, 2));
  subpath->AppendPoint(new CDV_VrimPathPoint(60, 60, CDV_VrimPathPoint::kControl));
  subpath->AppendPoint(new CDV_VrimPathPoint(3, 3));
  subpath->m_bClosed = true;
  // AddSubpath drops leading control points itself: put the subpath in directly.
  shape->GetOwnPathList().AddSubpath(subpath);
  subpath->m_vecPoints.insert(subpath->m_vecPoints.begin(), new CDV_VrimPathPoint(40, 40, CDV_VrimPathPoint::kControl));
  Recorder recorder;
  WalkExportOutlines(shape.get(), recorder);
  EXPECT_EQ(recorder.m_text, "S1,1 L2,2 Z1,1 ");
}

TEST(ExportOutlineWalker, ContainersWriteTheirChildrenOnly)
{
  CDV_VrimObjectGroup group;
  group.AddChild(Shape());
  CDV_VrimObjectShape* second = CDV_VrimObjectShape::Create();
  second->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 1, 1});
  second->RecomputeBoundsFromPaths();
  group.AddChild(second);
  // The group gets an outline of its own, at coordinates no child uses, so that any trace of "99"
  // in the text would show the walk had taken it.
  group.GetOwnPathList().MoveTo(0, 99, 99);
  group.GetOwnPathList().LineTo(98, 98);
  group.GetOwnPathList().EndSubpath(0);
  Recorder recorder;
  WalkExportOutlines(&group, recorder);
  // The first 25 characters hold the whole first child plus the "S" that begins the second one, so
  // the children come one after the other in the order they were added.
  EXPECT_EQ(recorder.m_text.substr(0, 25), "S1,2 L3,4 C5,6 7,8 9,10 S");
  EXPECT_EQ(recorder.m_text.find("99"), std::string::npos);
  EXPECT_EQ(recorder.m_text.back(), ' ');
  // A rectangle is a closed subpath, unlike the first child, and the closing call repeats its
  // start corner 0,0.
  EXPECT_NE(recorder.m_text.find("Z0,0 "), std::string::npos) << recorder.m_text;
}

}  // namespace export_outline_walker_test
