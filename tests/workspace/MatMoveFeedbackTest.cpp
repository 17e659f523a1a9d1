// Move drags of many objects: the objects end exactly where a plain translation puts them, the
// containers' bounds follow, and the copied highlight matches one drawn afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "MatViewTestSupport.h"

namespace mat_move_feedback_test {

using namespace mattest;

// With selected false the rectangle joins the page alone; the drag must leave such objects where
// they are.
CDV_VrimObject* AddRect(MatFixture& f, double left, double top, double w, double h, bool selected)
{
  CDV_VrimObject* object = vrimseltest::NewRect(left, top, w, h);
  object->RecomputeBoundsFromPaths();
  f.document->GetCurrentPage()->GetRoot()->AddChild(object);
  if (selected)
    f.document->GetCurrentPage()->GetSelection()->AddObject(object, false, true);
  return object;
}

TEST(MatMoveFeedback, SeededDragsTranslateExactlyTheSelectedObjects)
{
  // Snapping and the stay-on-mat rule would both change where a drag lands. They are off so that
  // the expected shift is simply target minus start.
  ScopedSettings saved({"snap_obj", "snap_grid", "snap_guide", "snapto", "keep_drag_objects_on_mat"});
  for (const char* key : {"snap_obj", "snap_grid", "snap_guide", "keep_drag_objects_on_mat"})
    ApplicationSettings().SetBool(key, false);
  ApplicationSettings().SetDouble("snapto", 0);
  MatFixture f(true, 24, 24);
  // The fixed seed makes a run repeatable with one standard library. uniform_real_distribution may
  // give other numbers with another library, so nothing below expects particular positions.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> place(0.0, 20.0), size(0.05, 2.0), target(-3.0, 15.0);
  std::vector<CDV_VrimObject*> objects;
  std::vector<CDV_Box2d> before;
  for (int i = 0; i < 300; ++i) {
    // C++ leaves the order of evaluating arguments open, so the random draws may land in different
    // parameters. The bounds are read back for that reason. One object in three is selected, 100
    // of the 300.
    objects.push_back(AddRect(f, place(random), place(random), size(random), size(random), i % 3 == 0));
    before.push_back(objects.back()->GetBounds());
  }
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  double startX = 0, startY = 0;
  selection->GetPosition(startX, startY);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  f.view->BeginDrag();
  double x = 0, y = 0;
  for (int step = 0; step < 25; ++step) {
    // A step names the absolute place for the selection's top-left corner, not a distance. The 25
    // steps therefore must not add up: just the last x and y count, and they are used again after
    // the loop.
    x = target(random), y = target(random);
    f.view->DragMoveSelection(3, x, y);
  }
  f.view->EndDrag();
  // Positions are in inches and bounds in 1/96 inch: a drag from 0.5 to 3.5 inches shifts the
  // bounds by 288.
  const double dx = (x - startX) * 96, dy = (y - startY) * 96;
  CDV_Box2d all = objects.front()->GetBounds();
  for (size_t i = 0; i < objects.size(); ++i) {
    const CDV_Box2d& b = objects[i]->GetBounds();
    const double mx = i % 3 == 0 ? dx : 0, my = i % 3 == 0 ? dy : 0;
    EXPECT_NEAR(b.minX, before[i].minX + mx, 1e-7) << i;
    EXPECT_NEAR(b.minY, before[i].minY + my, 1e-7) << i;
    EXPECT_NEAR(b.maxX, before[i].maxX + mx, 1e-7) << i;
    EXPECT_NEAR(b.maxY, before[i].maxY + my, 1e-7) << i;
    // Collects the union of the bounds to compare with the page's own, which must have followed
    // the drag without being recomputed here.
    all.minX = std::min(all.minX, b.minX), all.minY = std::min(all.minY, b.minY);
    all.maxX = std::max(all.maxX, b.maxX), all.maxY = std::max(all.maxY, b.maxY);
  }
  // The page's bounds follow the moved objects.
  const CDV_Box2d& page = f.document->GetCurrentPage()->GetRoot()->GetBounds();
  EXPECT_NEAR(page.minX, all.minX, 1e-7);
  EXPECT_NEAR(page.minY, all.minY, 1e-7);
  EXPECT_NEAR(page.maxX, all.maxX, 1e-7);
  EXPECT_NEAR(page.maxY, all.maxY, 1e-7);
}

// The channels of a pixel of a buffer's pixels.
struct Pixels
{
  // Flushing first brings pending drawing into the pixels. The check is an EXPECT because an
  // ASSERT returns from the function, which gtest does not allow in a constructor.
  explicit Pixels(CDV_DrawContext& context)
  {
    context.Flush();
    EXPECT_TRUE(context.GetSurfacePixels(p));
  }
  // Copies whole rows including any padding, stride times height bytes. A copy is needed to keep
  // an earlier picture, because p.data points into the live surface.
  std::vector<uint8_t> Copy() const { return std::vector<uint8_t>(p.data, p.data + p.stride * p.height); }
  DV_SURFACEPIXELS p;
};

TEST(MatMoveFeedback, TheCopiedHighlightMatchesOneDrawnAfreshAndTheOldPlaceIsRestored)
{
  ScopedSettings saved({"snap_obj", "snap_grid", "snap_guide", "snapto", "keep_drag_objects_on_mat"});
  for (const char* key : {"snap_obj", "snap_grid", "snap_guide", "keep_drag_objects_on_mat"})
    ApplicationSettings().SetBool(key, false);
  ApplicationSettings().SetDouble("snapto", 0);
  MatFixture f;
  // The drag ends with a box whose right edge is at 9 inches, 864 pixels from the mat's origin.
  // The fixture's usual client of 800 by 600 would cut it off.
  f.peer.m_nWidth = 1400, f.peer.m_nHeight = 900;
  f.view->OnSize();
  AddRect(f, 2, 2, 1, 1, true);
  AddRect(f, 4, 3, 1, 0.5, true);
  AddRect(f, 3, 5, 0.5, 0.5, true);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  const std::vector<uint8_t> before = Pixels(screen).Copy();
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  // Two steps by whole pixels: four inches to the right in all.
  f.view->BeginDrag();
  // The selection starts at (2, 2), so the steps shift it by 96 and then by 384 pixels in all.
  // Whole pixels matter: a copied highlight has the same edge smoothing as a fresh one only then.
  f.view->DragMoveSelection(3, 3.0, 2.0);
  f.view->DragMoveSelection(3, 6.0, 2.0);
  // The same picture drawn directly over the screen as it was before the drag.
  CDV_DrawContext reference;
  ASSERT_TRUE(reference.Create(screen.GetWidth(), screen.GetHeight(), 2));
  {
    Pixels target(reference);
    std::copy(before.begin(), before.end(), target.p.data);
    // The pixels were written behind the context's back; it has to be told before it draws on top
    // of them.
    reference.MarkDirty();
  }
  reference.Save();
  f.view->ApplyViewTransform(reference);
  selection->DrawSelectedObjects(&reference, 0x605);
  reference.Restore();
  Pixels got(screen), want(reference), original(scene);
  int compared = 0, different = 0;
  for (CDV_VrimObject* object : selection->GetObjects()) {
    const CDV_Box2d& b = object->GetBounds();
    double l = 0, t = 0, r = 0, bt = 0;
    f.view->DesignToView(l, t, b.minX / 96, b.minY / 96);
    f.view->DesignToView(r, bt, b.maxX / 96, b.maxY / 96);
    // Four extra pixels on each side take in the highlight's outline, which reaches past the
    // bounds. A box of 96 by 48 pixels is thus compared over 104 by 56.
    for (int64_t py = static_cast<int64_t>(t) - 4; py < static_cast<int64_t>(bt) + 4; ++py)
      for (int64_t px = static_cast<int64_t>(l) - 4; px < static_cast<int64_t>(r) + 4; ++px) {
        const uint8_t* a = got.p.data + py * got.p.stride + px * 4;
        const uint8_t* e = want.p.data + py * want.p.stride + px * 4;
        ++compared;
        // Differences of up to 2 per channel pass as rounding. The fourth byte of a pixel is not
        // compared.
        for (int c = 0; c < 3; ++c)
          different += std::abs(int(a[c]) - int(e[c])) > 2;
      }
  }
  // Guards the comparison itself: had the loops skipped a box, zero differences would prove
  // nothing.
  EXPECT_EQ(compared, 104 * 104 + 104 * 56 + 56 * 56);  // the three boxes and 4 pixels around
  EXPECT_TRUE(f.view->IsMoveFeedbackCopied());
  EXPECT_EQ(different, 0);
  // The first place of the objects shows the scene again.
  double ox = 0, oy = 0;
  // (2.5, 2.5) is the middle of the first square before the drag. All three objects now lie at 6
  // inches or further right, so no highlight should remain here.
  f.view->DesignToView(ox, oy, 2.5, 2.5);
  const int64_t offset = static_cast<int64_t>(oy) * got.p.stride + static_cast<int64_t>(ox) * 4;
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(got.p.data[offset + c], original.p.data[offset + c]) << c;
  // The drag ends after the comparisons, because the copied highlight is looked at while the drag
  // is still running.
  f.view->EndDrag();
}

}  // namespace mat_move_feedback_test
