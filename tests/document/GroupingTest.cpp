// Grouping, ungrouping and the object-list helpers.
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <vector>

#include "GroupingTestFakes.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_Matrix3x3.h"
#include "ui/CDV_DrawContext.h"

namespace grouping_test {

using vrimtest::AsGlyph;
using vrimtest::AsText;
using vrimtest::MakeText;
using vrimtest::Rect;
using vrimtest::ScopedTextFakes;
using vrimtest::TextOf;

namespace {

CDV_Color Rgb(double r, double g, double b)
{
  CDV_Color c;
  c.SetRGBComponents(r, g, b);
  return c;
}

}  // namespace

TEST(Grouping, GroupObjectsPutsTheFirstListedOnTopWithTheLastOnesLayerColour)
{
  CDV_VrimObjectGroupFolder layer;
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* b = Rect(2, 0, 1, 1);
  CDV_VrimObject* c = Rect(4, 0, 1, 1);
  CDV_VrimObject* other = Rect(6, 0, 1, 1);
  for (CDV_VrimObject* o : {a, b, c, other})
    layer.AddChild(o);
  // Each member gets its own layer colour, so the loop after grouping can tell whose colour won.
  a->SetLayerColorRecursive(Rgb(1, 0, 0));
  b->SetLayerColorRecursive(Rgb(0, 1, 0));
  c->SetLayerColorRecursive(Rgb(0, 0, 1));

  // The group comes back without having been placed in the layer by this test, which adds it
  // itself on the next lines.
  CDV_VrimObject* group = GroupObjects({a, b, c});
  ASSERT_TRUE(group);
  layer.AddChild(group);
  EXPECT_EQ(group->m_nKind, kVrimKindGroup);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "<group>");
  // The list runs from top to bottom while children run from bottom to top, so {a, b, c} is stored
  // as {c, b, a}.
  EXPECT_EQ(group->m_vecChildren, (std::vector<CDV_VrimObject*>{c, b, a}));
  // Grouping took the three members out of the layer. Had they stayed, the layer would list them
  // beside the group that now holds them.
  EXPECT_EQ(layer.m_vecChildren, (std::vector<CDV_VrimObject*>{other, group}));
  for (CDV_VrimObject* o : {group, a, b, c})
    EXPECT_EQ(o->m_clrLayer, Rgb(0, 0, 1));

  // With no usable object there is nothing to group: an empty list and a list holding just a null
  // both give null, not an empty group.
  EXPECT_EQ(GroupObjects({}), nullptr);
  EXPECT_EQ(GroupObjects({nullptr}), nullptr);
}

TEST(Grouping, UngroupingAGroupInAFolderPutsItsChildrenOnTop)
{
  CDV_VrimObjectGroupFolder folder;
  CDV_VrimObject* first = Rect(0, 0, 1, 1);
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* a = Rect(1, 1, 1, 1);
  CDV_VrimObject* b = Rect(3, 1, 1, 1);
  group->AddChild(a);
  group->AddChild(b);
  CDV_VrimObject* last = Rect(5, 0, 1, 1);
  folder.AddChild(first);
  folder.AddChild(group);
  folder.AddChild(last);
  group->Translate(4, 1.0, 0.0);  // the group's own transform moves its children one unit

  EXPECT_TRUE(UngroupObjects({group}));
  // The group sat between first and last, yet its children go to the end of the folder and not
  // into the group's old slot. They keep their own order.
  EXPECT_EQ(folder.m_vecChildren, (std::vector<CDV_VrimObject*>{first, last, a, b}));
  // The children stay where they were on the page.
  EXPECT_DOUBLE_EQ(a->GetBounds().minX, 2.0 * g_dUnitsPerInch);
  // b started at 3 inches and the group's move added 1, so the move has to pass to the child when
  // the group goes.
  EXPECT_DOUBLE_EQ(b->GetBounds().minX, 4.0 * g_dUnitsPerInch);

  // A container without parent is left alone; leaves are not containers.
  CDV_VrimObjectGroup loose;
  loose.AddChild(Rect(0, 0, 1, 1));
  // The result is true although none of the three entries is taken apart, so it cannot be read as
  // a sign that something changed.
  EXPECT_TRUE(UngroupObjects({&loose, first, nullptr}));
  EXPECT_EQ(loose.GetChildCount(), 1);
}

namespace {

// The box of an object in inches.
std::vector<double> Inches(CDV_VrimObject* o)
{
  // Callers compare the result with exact vector equality, not a tolerance, so they stick to whole
  // and half inches that survive the multiplication and division by the unit factor.
  const CDV_Box2d& b = o->GetBounds();
  const double k = g_dUnitsPerInch;
  return {b.minX / k, b.minY / k, b.maxX / k, b.maxY / k};
}

// A group of the children in order that its last child clips (mode 1) or masks (mode 2).
CDV_VrimObject* ClipGroup(int mode, std::initializer_list<CDV_VrimObject*> children)
{
  auto* group = new CDV_VrimObjectGroup();
  // The name is distinctive so that a test can check that a piece cut by the clip takes over the
  // name of the group it came from.
  group->SetName("<clipped>");
  for (CDV_VrimObject* child : children)
    group->AddChild(child);
  group->SetClip(mode);
  return group;
}

int ClipOf(CDV_VrimObject* o)
{
  // Starting at 0 makes an object read as unclipped if GetClip leaves the argument untouched.
  int clip = 0;
  o->GetClip(clip);
  return clip;
}

}  // namespace

// Ungrouping a clipped or masked group keeps what shows: a member its clip leaves whole comes out
// as it is, one it hides goes, one it cuts comes out clipped by a copy of the clip in a group of
// its own; the clip path never becomes a shape. A group of one member its clip cuts is taken
// apart only when that member is a plain group; a clip that is a cut line, a clip path and a
// clipping group stay as they are.
TEST(Grouping, UngroupingAClippedGroupKeepsWhatShows)
{
  {
    SCOPED_TRACE("a page that clips three squares");
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* inside = Rect(1, 1, 1, 1);
    CDV_VrimObject* across = Rect(3, 1, 2, 1);
    CDV_VrimObject* outside = Rect(6, 1, 1, 1);
    CDV_VrimObject* page = Rect(0, 0, 4, 3);
    CDV_VrimObject* group = ClipGroup(1, {inside, across, outside, page});
    layer.AddChild(group);
    // With the move, inside spans x 1.5 to 2.5, across 3.5 to 5.5, outside 6.5 to 7.5 and the page
    // 0.5 to 4.5. Members and clip shift together, so what the clip cuts does not change.
    group->Translate(4, 0.5, 0.0);  // the group's own move stays with what comes out
    EXPECT_TRUE(UngroupObjects({group}));
    // Four children went in and two come out: outside lies beyond the page and is dropped, and the
    // page is used up as a clip. The pointer outside is not used after this point.
    ASSERT_EQ(layer.GetChildCount(), 2);
    EXPECT_EQ(layer.GetChild(0), inside);
    EXPECT_EQ(Inches(inside), (std::vector<double>{1.5, 1, 2.5, 2}));
    CDV_VrimObject* clipped = layer.GetChild(1);
    EXPECT_EQ(ClipOf(clipped), 1);
    EXPECT_STREQ(clipped->m_strName.GetBuffer(), "<clipped>");
    ASSERT_EQ(clipped->GetChildCount(), 2);
    EXPECT_EQ(clipped->GetChild(0), across);
    // The copied clip must carry the group's move too; left at 0 to 4 it would cut across in the
    // wrong place.
    EXPECT_EQ(Inches(clipped->GetChild(1)), (std::vector<double>{0.5, 0, 4.5, 3}));
    // A clipped group's box is the overlap of member and clip: x 3.5 to 5.5 against 0.5 to 4.5
    // gives 3.5 to 4.5.
    EXPECT_EQ(Inches(clipped), (std::vector<double>{3.5, 1, 4.5, 2}));
  }
  {
    SCOPED_TRACE("one member a circle cuts, and one plain group of two");
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* alone = ClipGroup(1, {Rect(0, 0, 4, 2), Rect(1, 0, 2, 2)});
    layer.AddChild(alone);
    // The call still reports true, though alone stays in the layer with both its children.
    EXPECT_TRUE(UngroupObjects({alone}));
    ASSERT_EQ(layer.GetChildCount(), 1);
    EXPECT_EQ(layer.GetChild(0), alone);
    EXPECT_EQ(alone->GetChildCount(), 2);
    auto* members = new CDV_VrimObjectGroup();
    CDV_VrimObject* inside = Rect(1.5, 0.5, 1, 1);
    CDV_VrimObject* across = Rect(0, 0, 4, 1);
    members->AddChild(inside);
    members->AddChild(across);
    // The single member here is a plain group, so the clip is applied to that group's own children
    // one by one.
    CDV_VrimObject* group = ClipGroup(1, {members, Rect(1, 0, 2, 3)});
    layer.AddChild(group);
    group->Translate(4, 0.5, 0.0);
    members->Translate(4, 0.0, 1.0);
    EXPECT_TRUE(UngroupObjects({group}));
    // Index 0 is still alone from the first half of this block; the two new objects follow it.
    ASSERT_EQ(layer.GetChildCount(), 3);
    EXPECT_EQ(layer.GetChild(1), inside);
    // Both transforms add up: 0.5 across from the outer group and 1 down from the inner one take
    // (1.5, 0.5) to (2, 1.5).
    EXPECT_EQ(Inches(inside), (std::vector<double>{2, 1.5, 3, 2.5}));
    EXPECT_EQ(layer.GetChild(2)->GetChild(0), across);
    // After both moves across spans x 0.5 to 4.5 and y 1 to 2, and the clip x 1.5 to 3.5 and y 0
    // to 3. Their overlap is the expected box.
    EXPECT_EQ(Inches(layer.GetChild(2)), (std::vector<double>{1.5, 1, 3.5, 2}));
  }
  {
    SCOPED_TRACE("a mask: what it may show stays masked");
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* shown = Rect(1, 1, 1, 1);
    CDV_VrimObject* hidden = Rect(6, 1, 1, 1);
    CDV_VrimObject* group = ClipGroup(2, {shown, hidden, Rect(0, 0, 4, 3)});
    layer.AddChild(group);
    EXPECT_TRUE(UngroupObjects({group}));
    // shown lies wholly inside the mask and still comes out wrapped, where mode 1 would have
    // released it bare. hidden starts at x 6, past the mask's edge at 4, and goes.
    ASSERT_EQ(layer.GetChildCount(), 1);
    EXPECT_EQ(ClipOf(layer.GetChild(0)), 2);
    EXPECT_EQ(layer.GetChild(0)->GetChild(0), shown);
  }
  {
    SCOPED_TRACE("a clipping group clips the members after it");
    CDV_VrimObjectGroupFolder layer;
    auto* group = new CDV_VrimObjectGroup();
    // This square is outside the 2 x 2 clip area but comes before the clipping group, so it must
    // survive unclipped.
    CDV_VrimObject* before = Rect(5, 0, 1, 1);
    auto* clipping = new CDV_VrimObjectGroupClipping();
    clipping->AddChild(Rect(0, 0, 2, 2));
    CDV_VrimObject* across = Rect(1, 0, 2, 1);
    CDV_VrimObject* inside = Rect(0.5, 0.5, 1, 1);
    // The cast gives the braced list a single element type; with a derived pointer among base
    // pointers the loop would not compile.
    for (CDV_VrimObject* o : {before, static_cast<CDV_VrimObject*>(clipping), across, inside})
      group->AddChild(o);
    layer.AddChild(group);
    EXPECT_TRUE(UngroupObjects({group}));
    ASSERT_EQ(layer.GetChildCount(), 3);
    EXPECT_EQ(layer.GetChild(0), before);
    EXPECT_EQ(layer.GetChild(2), inside);
    CDV_VrimObject* clipped = layer.GetChild(1);
    EXPECT_EQ(ClipOf(clipped), 1);
    EXPECT_EQ(clipped->GetChild(0), across);
    // The clip travels as an ordinary group, being now the last child of a mode 1 group.
    EXPECT_EQ(clipped->GetChild(1)->m_nKind, kVrimKindGroup);
    EXPECT_EQ(Inches(clipped), (std::vector<double>{1, 0, 2, 1}));
    // No clipping group may land in the layer itself, where it would clip the siblings after it.
    EXPECT_EQ(layer.GetClippingChild(), nullptr);
  }
  {
    SCOPED_TRACE("a cut line, a clip path, a clipping group");
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* tiles = Rect(0, 0, 4, 4);
    tiles->SetCutDrawType(9);
    CDV_VrimObject* shape = Rect(1, 1, 2, 2);
    shape->SetCutDrawType(3);
    CDV_VrimObject* pattern = ClipGroup(1, {tiles, shape});
    layer.AddChild(pattern);
    EXPECT_TRUE(UngroupObjects({pattern}));
    ASSERT_EQ(layer.GetChildCount(), 1);
    EXPECT_EQ(pattern->GetChildCount(), 2);
    auto* path = new CDV_VrimObjectGroup();
    path->AddChild(Rect(0, 0, 1, 1));
    path->AddChild(Rect(1, 0, 1, 1));
    // path is the last child and therefore the clip of this group. It is a plain group with two
    // children, so only its role as a clip keeps it whole below.
    CDV_VrimObject* clipped = ClipGroup(1, {Rect(0, 0, 3, 3), path});
    layer.AddChild(clipped);
    auto* clipping = new CDV_VrimObjectGroupClipping();
    clipping->AddChild(Rect(0, 0, 2, 2));
    clipping->AddChild(Rect(3, 0, 2, 2));
    layer.AddChild(clipping);
    EXPECT_TRUE(UngroupObjects({path, clipping}));
    EXPECT_EQ(path->GetChildCount(), 2);
    EXPECT_EQ(clipping->GetChildCount(), 2);
    EXPECT_EQ(layer.GetChildCount(), 3);
  }
}

// A drawing of 100,000 triangles that reaches past its page, ungrouped: every triangle comes out
// in its place and order, those across the page's right and bottom edges each clipped by a copy
// of the page, none is lost and the page is no shape.
TEST(Grouping, UngroupingTheClipOf100000TrianglesPastThePage)
{
  constexpr int kCount = 100000, kRow = 400;
  CDV_VrimObjectGroupFolder layer;
  auto* group = new CDV_VrimObjectGroup();
  std::vector<CDV_VrimObject*> triangles;
  triangles.reserve(kCount);
  for (int i = 0; i < kCount; ++i)
  {
    CDV_VrimObjectShape* t = CDV_VrimObjectShape::Create();
    // The inner division is on integers and gives the row. Triangle 401 is in column 1, row 1, so
    // its corner is at (10, 10) in document units, not inches.
    const double x = (i % kRow) * 10.0, y = (i / kRow) * 10.0;
    CDV_VrimPathList& list = t->GetOwnPathList();
    list.MoveTo(2, x, y);
    list.LineTo(x + 5, y);
    list.LineTo(x + 2.5, y + 5);
    list.EndSubpath(1);
    t->RecomputeBoundsFromPaths();
    triangles.push_back(t);
  }
  // The list order becomes the child order, which the index comparisons after ungrouping depend
  // on.
  AddChildrenInOrder(group, triangles);
  // The last column and the last row reach past the page's edges.
  auto* page = CDV_VrimObjectShape::Create();
  // The page ends at x 3992 and y 2492. Column 399 spans 3990 to 3995 and row 249 spans 2490 to
  // 2495, so both are cut, while column 398 ends at 3985 and stays whole.
  page->GetOwnPathList().AddRectangle(CDV_Box2d{-2, -2, (kRow - 1) * 10.0 + 2, (kCount / kRow - 1) * 10.0 + 2});
  page->RecomputeBoundsFromPaths();
  group->AddChild(page);
  group->SetClip(1);
  layer.AddChild(group);
  EXPECT_TRUE(UngroupObjects({group}));
  ASSERT_EQ(layer.GetChildCount(), kCount);
  int64_t clipped = 0;
  for (int i = 0; i < kCount; ++i)
  {
    CDV_VrimObject* child = layer.GetChild(i);
    const bool across = i % kRow == kRow - 1 || i / kRow == kCount / kRow - 1;
    if (!across)
    {
      // Comparing pointers shows that the original object came out, not a copy. The assert ends
      // the test at the first mismatch instead of reporting thousands.
      ASSERT_EQ(child, triangles[i]) << i;
      continue;
    }
    ++clipped;
    ASSERT_EQ(ClipOf(child), 1) << i;
    ASSERT_EQ(child->GetChildCount(), 2) << i;
    ASSERT_EQ(child->GetChild(0), triangles[i]) << i;
  }
  // That is 400 + 250 - 1 = 649; the corner triangle belongs to both the last column and the last
  // row and counts once.
  EXPECT_EQ(clipped, kRow + kCount / kRow - 1);
}

TEST(Grouping, UngroupingAStraightTextGivesOneTextPerGlyph)
{
  // The fakes must outlive the ungrouping, which reaches the text mode and the piece setup through
  // the hooks they install. Their destructor puts the earlier hooks back.
  ScopedTextFakes fakes;
  struct Case
  {
    const char* what;
    int mode;
    double dx, dy;  // offset of each piece per glyph
  };
  const Case cases[] = {{"horizontal", 0, 1.0, 0.0}, {"vertical", 1, 0.0, 1.0}};
  for (const Case& c : cases)
  {
    CDV_VrimObjectGroupFolder layer;
    vrimtest::FakeText* text = MakeText("ab c", c.mode);
    // The value differs from the default 0, so finding it on a piece proves that the piece was
    // prepared from this text.
    text->m_nLeading = 42;
    text->SetWeld(1);
    layer.AddChild(text);
    std::vector<CDV_Box2d> places;
    // The boxes are copied now because the text is gone from the layer once it is ungrouped.
    for (CDV_VrimObject* g : text->m_vecChildren)
      places.push_back(g->GetBounds());

    EXPECT_TRUE(UngroupObjects({text}));
    ASSERT_EQ(layer.GetChildCount(), 1) << c.what;
    CDV_VrimObject* folder = layer.GetChild(0);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "<Text Folder>");
    // The space counts as a glyph and gets a piece of its own.
    ASSERT_EQ(folder->GetChildCount(), 4) << c.what;
    const char expected[] = "ab c";
    for (int i = 0; i < 4; ++i)
    {
      vrimtest::FakeText* piece = AsText(folder->GetChild(i));
      ASSERT_TRUE(piece);
      EXPECT_EQ(TextOf(piece), std::string(1, expected[i])) << c.what;
      EXPECT_EQ(piece->m_nMode, c.mode);
      EXPECT_EQ(piece->m_nLeading, 42);
      EXPECT_EQ(piece->m_nEditing, 0);
      EXPECT_EQ(piece->m_bWeld, 1);
      // The piece carries the offset, the glyph shows where it was.
      EXPECT_DOUBLE_EQ(piece->GetMatrix()[6], c.dx * i * g_dUnitsPerInch) << c.what << i;
      EXPECT_DOUBLE_EQ(piece->GetMatrix()[7], c.dy * i * g_dUnitsPerInch) << c.what << i;
      const CDV_Box2d& now = piece->GetChild(0)->GetBounds();
      // The fake glyphs lie side by side in x even in the vertical case. Piece 3 then carries a 3
      // inch downward offset while its glyph must still show at x 3, y 0, so the glyph has to make
      // up for the piece's matrix.
      EXPECT_DOUBLE_EQ(now.minX, places[i].minX) << c.what << i;
      EXPECT_DOUBLE_EQ(now.minY, places[i].minY) << c.what << i;
    }
  }
}

TEST(Grouping, UngroupingAnArchedOrPathTextGivesGlyphOutlinesInItsPlace)
{
  ScopedTextFakes fakes;
  // In these modes the folder receives plain shapes, not one-letter texts as for modes 0 and 1.
  for (int mode : {2, 3})
  {
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* before = Rect(0, 5, 1, 1);
    CDV_VrimObject* text = MakeText("ab c", mode);
    CDV_VrimObject* after = Rect(2, 5, 1, 1);
    layer.AddChild(before);
    layer.AddChild(text);
    layer.AddChild(after);
    EXPECT_TRUE(UngroupObjects({text}));
    ASSERT_EQ(layer.GetChildCount(), 3) << mode;
    // The folder takes the text's own slot between its neighbours, unlike a group's children,
    // which go to the end.
    CDV_VrimObject* folder = layer.GetChild(1);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder) << mode;
    ASSERT_EQ(folder->GetChildCount(), 4) << mode;
    for (CDV_VrimObject* shape : folder->m_vecChildren)
      EXPECT_EQ(shape->m_nKind, kVrimKindShape);
    EXPECT_DOUBLE_EQ(folder->GetChild(3)->GetBounds().minX, 3.0 * g_dUnitsPerInch);
  }
}

TEST(Grouping, GetObjectsPositionAndSize)
{
  std::unique_ptr<CDV_VrimObject> a(Rect(1, 2, 3, 1));
  std::unique_ptr<CDV_VrimObject> b(Rect(5, 1, 1, 4));
  // The -1 values show that an empty list really writes zeros and does not just leave the outputs
  // alone.
  double x = -1, y = -1, w = -1, h = -1;
  GetObjectsPosition({}, &x, &y);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  GetObjectsSize({}, &w, &h);
  EXPECT_EQ(w, 0.0);
  EXPECT_EQ(h, 0.0);

  GetObjectsPosition({a.get()}, &x, &y);
  GetObjectsSize({a.get()}, &w, &h);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_DOUBLE_EQ(w, 3.0);
  EXPECT_DOUBLE_EQ(h, 1.0);

  // a covers x 1 to 4 and y 2 to 3, b covers x 5 to 6 and y 1 to 5. The joint box starts at (1, 1)
  // and measures 5 x 4 inches.
  GetObjectsPosition({a.get(), b.get()}, &x, &y);
  GetObjectsSize({a.get(), b.get()}, &w, &h);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_DOUBLE_EQ(w, 5.0);
  EXPECT_DOUBLE_EQ(h, 4.0);

  std::vector<CDV_VrimObject*> list;
  AppendObjects(list, {a.get(), nullptr, b.get()});
  EXPECT_EQ(list.size(), 2u);
  AppendObjectRange(list, {nullptr, a.get()});
  // The two helpers differ on null: AppendObjects skips it, AppendObjectRange keeps it in its
  // place.
  EXPECT_EQ(list, (std::vector<CDV_VrimObject*>{a.get(), b.get(), nullptr, a.get()}));
}

namespace {

uint32_t PixelAt(CDV_DrawContext& ctx, int x, int y)
{
  // Pending drawing has to reach the surface before its memory is read directly.
  ctx.Flush();
  cairo_surface_t* surface = ctx.GetSurface();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The row step uses the stride in bytes, since cairo may pad rows beyond four bytes per pixel.
  // The pixel is read as one native 32-bit word with alpha in the top byte.
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + x * 4);
}

}  // namespace

TEST(Grouping, DrawObjectsFittedCentresTheObjectsInTheRectangle)
{
  // A 2 x 1 object fitted into a 100 x 100 rectangle at (20, 20): 100 wide, 50 tall, centred.
  std::unique_ptr<CDV_VrimObject> a(Rect(10, 10, 2, 1));
  a->SetFillColor(Rgb(0, 0, 1));
  a->SetStrokeType(0);
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(140, 140, 1));
  ctx.FillAll(0xFFFFFFu);
  DV_RECT rect;
  rect.left = 20;
  rect.top = 20;
  rect.right = 120;
  rect.bottom = 120;
  // The width limits the scale: 100 / 2 = 50 pixels per inch against 100 / 1 for the height. The
  // blue band therefore runs from y 45 to 95.
  DrawObjectsFitted({a.get()}, &ctx, rect);
  const uint32_t white = 0xFFFFFFFFu, blue = 0xFF0000FFu;
  EXPECT_EQ(PixelAt(ctx, 70, 70), blue);
  EXPECT_EQ(PixelAt(ctx, 25, 50), blue);
  EXPECT_EQ(PixelAt(ctx, 70, 40), white);  // above the fitted 50-unit band
  EXPECT_EQ(PixelAt(ctx, 70, 100), white);
  EXPECT_DOUBLE_EQ(ctx.m_fUserFactor, 1.0);

  // A zero-width list is drawn as if one unit wide.
  std::unique_ptr<CDV_VrimObject> line(new CDV_VrimObjectShape());
  line->GetOwnPathList().MoveTo(0, 96.0, 0.0);
  line->GetOwnPathList().LineTo(96.0, 96.0);
  line->GetOwnPathList().EndSubpath(0);
  // This call and the next carry no expectation; they pass by running through with a zero width
  // and with no objects at all.
  DrawObjectsFitted({line.get()}, &ctx, rect);
  DrawObjectsFitted({}, &ctx, rect);
}

TEST(Grouping, DrawTilePreviewClipsToTheWidenedTile)
{
  // The tile (0, 0)-(1, 1) inch widened by 0.5 inch on the left and right: 2 x 1 inches,
  // fitted into 100 x 100 as 100 x 50.
  std::unique_ptr<CDV_VrimObject> big(Rect(-1, -1, 4, 4));
  big->SetFillColor(Rgb(0, 0, 1));
  big->SetStrokeType(0);
  CDV_VrimTileArea tile;
  tile.m_nRight = 96;
  tile.m_nBottom = 96;
  tile.m_dOverlapX = 0.5;
  tile.m_bOverlapX = 1;
  tile.m_dOverlapY = 3.0;  // not enabled
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(100, 100, 1));
  ctx.FillAll(0xFFFFFFu);
  DV_RECT rect;
  rect.right = 100;
  rect.bottom = 100;
  // At 50 pixels per inch the tile fills y 25 to 75. The object reaches 1 inch above and 2 below
  // it, so without the clip it would also paint the pixels at y 10 and 90.
  DrawTilePreview({big.get()}, tile, &ctx, rect);
  EXPECT_EQ(PixelAt(ctx, 50, 50), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(ctx, 50, 10), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(ctx, 50, 90), 0xFFFFFFFFu);
}

}  // namespace grouping_test
