// The cut colours and cut layers lists: rows, ticks, drag and drop, scrolling by rows and the
// pixels of the painted rows.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <cstring>
#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutByColor.h"
#include "cutjob/settings/internal/CDV_VrimControlCutColors.h"
#include "cutjob/settings/internal/CDV_VrimControlCutLayers.h"
#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/ObjectTestShapes.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_ScrollViews.h"
#include "ui/native/CDVNS_VrimCutLists.h"

namespace cut_lists_test {

namespace {

struct Rgb
{
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Pixel(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
  DV_SURFACEPIXELS pixels;
  if (!ctx.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return {-1, -1, -1};
  uint32_t value = 0;
  std::memcpy(&value, pixels.data + y * pixels.stride + x * 4, 4);
  return {int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

// Counts the window's preview refreshes.
class CountingDialog : public CDV_VrimCutSettings2Dialog
{
public:
  CountingDialog() : CDV_VrimCutSettings2Dialog(nullptr, nullptr, nullptr, nullptr) {}
  void RefreshCutPreview(int64_t flags) override
  {
    ++m_nRefreshes;
    m_nLastFlags = flags;
  }
  int m_nRefreshes = 0;
  int64_t m_nLastFlags = 0;
};

CDV_Color Color(uint32_t rgb)
{
  // 0xRRGGBB into the packed 0x00BBGGRR form.
  CDV_Color c;
  c.SetFromRgbValue(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  return c;
}

// Colour groups of kind 1, one per colour given (0xRRGGBB).
void AddColorGroups(CDV_VrimCutByColor::CUT_COLOR_GROUPS& groups, const std::vector<uint32_t>& colors)
{
  for (uint32_t rgb : colors) {
    auto* group = new CDV_VrimCutByColor::CUT_COLOR_GROUP;
    group->m_nKind = CDV_VrimCutByColor::kGroupColor;
    group->m_Color = Color(rgb);
    groups.m_vGroups.push_back(group);
  }
}

class CutColorsList : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_Scroll.SetDetachedVisibleSize(400, 320);
    m_List.AttachScrollView(&m_Scroll);
    ASSERT_TRUE(m_List.OnInit());
  }

  const CDV_VrimCutByColor::CUT_COLOR_GROUP* At(int64_t i) const { return m_Groups.GetGroup(i); }

  CountingDialog m_Dialog;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS m_Groups;
  CDV_ControlScrollView m_Scroll;
  CDV_VrimControlCutColors m_List{&m_Dialog};
};

TEST_F(CutColorsList, AClickInTheTickBoxTogglesAndNeverDrags)
{
  AddColorGroups(m_Groups, {0xFF0000, 0x00FF00, 0x0000FF});
  m_List.SetGroups(&m_Groups);
  const auto* second = At(1);
  m_List.OnMouseDown(10, 40, 0);
  EXPECT_EQ(second->m_bEnabled, 0);
  EXPECT_EQ(m_List.GetDragState(), 0);
  EXPECT_EQ(m_Dialog.m_nRefreshes, 1);
  EXPECT_EQ(m_Dialog.m_nLastFlags, 1);
  m_List.OnMouseDragged(10, 200, 0);
  EXPECT_EQ(m_List.GetDragState(), 0);
  m_List.OnMouseUp(10, 200, 0);
  EXPECT_EQ(At(1), second);
  EXPECT_EQ(m_Dialog.m_nRefreshes, 1);
  // A second click ticks it again.
  m_List.OnMouseDown(4, 33, 0);
  EXPECT_EQ(second->m_bEnabled, 1);
}

TEST_F(CutColorsList, AMoveOfFivePixelsIsStillAClick)
{
  AddColorGroups(m_Groups, {0xFF0000, 0x00FF00, 0x0000FF});
  m_List.SetGroups(&m_Groups);
  const auto* first = At(0);
  m_List.OnMouseDown(100, 10, 0);
  EXPECT_EQ(m_List.GetDragState(), 1);
  EXPECT_EQ(m_List.GetPressedGroup(), first);
  m_List.OnMouseDragged(105, 15, 0);
  EXPECT_EQ(m_List.GetDragState(), 1);
  m_List.OnMouseUp(105, 15, 0);
  EXPECT_EQ(m_List.GetDragState(), 0);
  EXPECT_EQ(At(0), first);
  EXPECT_EQ(m_Dialog.m_nRefreshes, 0);
}

TEST_F(CutColorsList, DropsMoveGroups)
{
  struct Case
  {
    int64_t pressY, dropY;
    std::vector<int> order;  // the groups' first colours' red parts after the drop
  };
  // Groups 0..3; a drop below the last row moves to the end; a drop next to itself changes
  // nothing; lower half of a row drops after it, upper half before it.
  const Case cases[] = {
      {10, 300, {1, 2, 3, 0}},
      {10, 20, {0, 1, 2, 3}},
      {10, 40, {0, 1, 2, 3}},
      {40, 60, {0, 1, 2, 3}},
      {40, 10, {1, 0, 2, 3}},
      {10, 60, {1, 0, 2, 3}},
      {100, 5, {3, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    AddColorGroups(groups, {0x000000, 0x010000, 0x020000, 0x030000});
    m_List.SetGroups(&groups);
    m_List.OnMouseDown(200, c.pressY, 0);
    m_List.OnMouseDragged(200, c.pressY + 20, 0);
    ASSERT_EQ(m_List.GetDragState(), 2);
    m_List.OnMouseDragged(200, c.dropY, 0);
    EXPECT_TRUE(m_List.IsDragPictureShown());
    m_List.OnMouseUp(200, c.dropY, 0);
    EXPECT_FALSE(m_List.IsDragPictureShown());
    EXPECT_EQ(m_List.GetDragState(), 0);
    std::vector<int> order;
    for (int64_t i = 0; i < groups.GetGroupCount(); ++i)
      order.push_back(int(groups.GetGroup(i)->m_Color.fRed * 255.0 + 0.5));
    EXPECT_EQ(order, c.order) << "press " << c.pressY << " drop " << c.dropY;
    m_List.SetGroups(nullptr);
  }
}

TEST_F(CutColorsList, FortyGroupsPaintTenRowsAndScrollByRows)
{
  std::vector<uint32_t> colors;
  for (uint32_t i = 0; i < 40; ++i)
    colors.push_back(0x100000 * (i % 8) + 0x000400 * i + 0x11);
  AddColorGroups(m_Groups, colors);
  m_List.SetGroups(&m_Groups);
  int64_t w = 0, h = 0;
  m_List.GetContentSize(w, h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 40);
  m_Scroll.GetContentSize(w, h);
  EXPECT_EQ(h, 40 * 32);
  m_List.Paint();
  EXPECT_EQ(m_List.GetPaintedRowCount(), 10);
  // The swatch of the second row shows the second group's colour.
  CDV_DrawContext& ctx = m_List.GetContentContext();
  const CDV_Color& c1 = At(1)->m_Color;
  const Rgb second{int(c1.fRed * 255 + 0.5), int(c1.fGreen * 255 + 0.5), int(c1.fBlue * 255 + 0.5)};
  EXPECT_EQ(Pixel(ctx, 38, 32 + 16), second);
  // One step scrolls one row: the second group's swatch moves to the top row.
  m_List.ScrollTo(0, 1);
  int64_t x = 0, row = 0;
  m_Scroll.GetScrollOffset(x, row);
  EXPECT_EQ(row, 1);
  m_List.Paint();
  EXPECT_EQ(m_List.GetFirstVisibleRow(), 1);
  EXPECT_EQ(Pixel(ctx, 38, 16), second);
  // The range ends where the last ten rows fill the view.
  m_List.ScrollTo(0, 1000);
  m_Scroll.GetScrollOffset(x, row);
  EXPECT_EQ(row, 30);
  m_List.Paint();
  EXPECT_EQ(m_List.GetPaintedRowCount(), 10);
}

TEST_F(CutColorsList, RowPixels)
{
  AddColorGroups(m_Groups, {0x3366CC});
  auto* none = new CDV_VrimCutByColor::CUT_COLOR_GROUP;
  none->m_nKind = CDV_VrimCutByColor::kGroupNoColor;
  none->m_bEnabled = 0;
  m_Groups.m_vGroups.push_back(none);
  m_List.SetGroups(&m_Groups);
  m_List.Paint();
  CDV_DrawContext& ctx = m_List.GetContentContext();
  const Rgb rowGrey{200, 200, 200};
  EXPECT_EQ(Pixel(ctx, 200, 10), rowGrey);
  EXPECT_EQ(Pixel(ctx, 200, 31), (Rgb{128, 128, 128}));  // bottom line
  EXPECT_EQ(Pixel(ctx, 0, 10), (Rgb{255, 255, 255}));     // left bevel
  EXPECT_EQ(Pixel(ctx, 30, 0), (Rgb{255, 255, 255}));     // top bevel of the left column
  EXPECT_EQ(Pixel(ctx, 55, 10), (Rgb{80, 80, 80}));       // shade at the divider
  EXPECT_EQ(Pixel(ctx, 56, 10), (Rgb{0, 0, 0}));          // divider
  EXPECT_EQ(Pixel(ctx, 38, 16), (Rgb{0x33, 0x66, 0xCC})); // swatch
  EXPECT_EQ(Pixel(ctx, 28, 16), (Rgb{0, 0, 0}));          // swatch frame
  EXPECT_EQ(Pixel(ctx, 70, 16), (Rgb{255, 255, 255}));    // picture box
  EXPECT_EQ(Pixel(ctx, 60, 16), (Rgb{0, 0, 0}));          // its frame
  // The enabled group shows the tick icon; the other only the small cross.
  EXPECT_EQ(Pixel(ctx, 10, 19), (Rgb{200, 30, 30}));
  EXPECT_EQ(Pixel(ctx, 10, 32 + 19), rowGrey);
  EXPECT_EQ(Pixel(ctx, 12, 32 + 16), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(ctx, 11, 32 + 16), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(ctx, 12, 32 + 15), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(ctx, 11, 32 + 15), rowGrey);
  // No colour: a white swatch with a red diagonal.
  EXPECT_EQ(Pixel(ctx, 44, 32 + 8), (Rgb{255, 255, 255}));
  const Rgb diagonal = Pixel(ctx, 38, 32 + 16);
  EXPECT_GT(diagonal.r, 200);
  EXPECT_LT(diagonal.g, 160);
  // Below the rows the list is dark grey.
  EXPECT_EQ(Pixel(ctx, 200, 100), (Rgb{50, 50, 50}));
  // Gradients and images: an empty frame.
  for (int32_t kind : {CDV_VrimCutByColor::kGroupGradient, CDV_VrimCutByColor::kGroupImages}) {
    none->m_nKind = kind;
    m_List.Paint();
    EXPECT_EQ(Pixel(ctx, 38, 32 + 16), rowGrey) << kind;
    EXPECT_EQ(Pixel(ctx, 28, 32 + 16), (Rgb{0, 0, 0})) << kind;
  }
  none->m_nKind = CDV_VrimCutByColor::kGroupNoColor;
  // A pressed row turns light blue.
  m_List.OnMouseDown(200, 10, 0);
  m_List.OnMouseUp(200, 10, 0);
  m_List.Paint();
  EXPECT_EQ(Pixel(ctx, 200, 10), (Rgb{181, 213, 255}));
  EXPECT_EQ(Pixel(ctx, 200, 32 + 10), rowGrey);
}

TEST_F(CutColorsList, TheDragPictureShowsTheDropLine)
{
  AddColorGroups(m_Groups, {0x111111, 0x222222, 0x333333});
  m_List.SetGroups(&m_Groups);
  m_List.Paint();
  m_List.OnMouseDown(200, 10, 0);
  m_List.OnMouseDragged(200, 30, 0);
  m_List.OnMouseDragged(200, 80, 0);  // the middle of row 2 still counts as its upper half
  EXPECT_EQ(m_List.GetTargetGap(), 2);
  m_List.OnMouseDragged(200, 90, 0);  // lower half of row 2: the gap after it
  EXPECT_EQ(m_List.GetTargetGap(), 3);
  CDV_DrawContext& drag = m_List.GetDragContext();
  EXPECT_EQ(Pixel(drag, 200, 96), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(drag, 399, 96), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(drag, 200, 80), (Rgb{200, 200, 200}));
  EXPECT_EQ(Pixel(m_List.GetContentContext(), 200, 96), (Rgb{50, 50, 50}));
}

TEST_F(CutColorsList, SetAllEnabledTicksEveryGroupAndTellsTheWindow)
{
  AddColorGroups(m_Groups, {0x111111, 0x222222});
  m_List.SetGroups(&m_Groups);
  m_List.SetAllEnabled(false);
  EXPECT_EQ(At(0)->m_bEnabled, 0);
  EXPECT_EQ(At(1)->m_bEnabled, 0);
  EXPECT_EQ(m_Dialog.m_nRefreshes, 1);
  m_List.SetAllEnabled(true);
  EXPECT_EQ(At(0)->m_bEnabled, 1);
}

TEST_F(CutColorsList, RefillingTheGroupsAddsNoRows)
{
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> objects;
  const uint32_t colors[] = {0xFF0000, 0x00FF00, 0xFF0000};
  for (uint32_t rgb : colors) {
    CDV_VrimObject* o = vrimtest::NewRect(double(owned.size()), 0, 1, 1);
    o->m_nFillType = 1;
    o->m_clrFill = Color(rgb);
    owned.emplace_back(o);
    objects.push_back(o);
  }
  ASSERT_TRUE(m_Groups.SetObjects(objects));
  m_List.SetGroups(&m_Groups);
  m_List.Paint();
  EXPECT_EQ(m_List.GetPaintedRowCount(), 2);
  ASSERT_TRUE(m_Groups.SetObjects(objects));
  m_List.Paint();
  EXPECT_EQ(m_List.GetPaintedRowCount(), 2);
  int64_t w = 0, h = 0;
  m_List.GetContentSize(w, h);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(At(0)->m_vObjects.size(), 2u);
  // The thumbnails hold the objects: some pixel inside the first picture box is not white.
  CDV_DrawContext& ctx = m_List.GetContentContext();
  bool drawn = false;
  for (int64_t y = 6; y < 26 && !drawn; ++y)
    for (int64_t x = 63; x < 84 && !drawn; ++x)
      drawn = !(Pixel(ctx, x, y) == Rgb{255, 255, 255});
  EXPECT_TRUE(drawn);
}

// ---------------------------------------------------------------------------------------------
// The native scroll view
// ---------------------------------------------------------------------------------------------

TEST(CutListsNative, TheScrollAreaStepsByRows)
{
  auto* area = new CDVNS_NSScrollView;
  std::unique_ptr<QWidget> holder(area);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->resize(400, 320);
  area->show();
  QApplication::processEvents();
  auto* content = new CDVNS_VrimCutColorsNSView(area);
  CDV_ControlScrollView scroll;
  scroll.WrapNative(AsNativeView(area));
  ASSERT_NE(scroll.GetNativePeer(), nullptr);
  CountingDialog dialog;
  struct ResizeCountingList : CDV_VrimControlCutColors
  {
    using CDV_VrimControlCutColors::CDV_VrimControlCutColors;
    void OnViewResized() override { ++m_nResized; }
    int m_nResized = 0;
  } list(&dialog);
  list.WrapNative(AsNativeView(content));
  ASSERT_NE(list.GetNativePeer(), nullptr);
  list.AttachScrollView(&scroll);
  ASSERT_TRUE(list.OnInit());
  EXPECT_EQ(area->verticalScrollBar()->singleStep(), 32);
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  std::vector<uint32_t> colors(40, 0x808080);
  AddColorGroups(groups, colors);
  list.SetGroups(&groups);
  DV_RECT visible;
  scroll.GetVisibleRect(visible);
  EXPECT_EQ(visible.Height(), 320);
  list.Paint();
  EXPECT_EQ(list.GetPaintedRowCount(), 10);
  list.ScrollTo(0, 2);
  EXPECT_EQ(area->verticalScrollBar()->value(), 64);
  int64_t x = 0, row = 0;
  scroll.GetScrollOffset(x, row);
  EXPECT_EQ(row, 2);
  // The view shows the rows from the scroll position: the third group's swatch at the top.
  groups.GetGroup(2)->m_Color = Color(0x3366CC);
  const QImage shown = area->viewport()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(38, 16), QColor(0x33, 0x66, 0xCC));
  EXPECT_EQ(shown.pixelColor(200, 10), QColor(200, 200, 200));
  EXPECT_EQ(shown.pixelColor(38, 32 + 16), QColor(0x80, 0x80, 0x80));
  // Dragging the scroller stops on whole rows.
  area->verticalScrollBar()->setValue(100);
  EXPECT_EQ(area->verticalScrollBar()->value(), 96);
  area->verticalScrollBar()->setValue(111);
  EXPECT_EQ(area->verticalScrollBar()->value(), 96);
  scroll.GetScrollOffset(x, row);
  EXPECT_EQ(row, 3);
  // A lower view shows fewer rows.
  const int resized = list.m_nResized;
  area->resize(400, 160);
  QApplication::processEvents();
  EXPECT_GT(list.m_nResized, resized);
  scroll.GetVisibleRect(visible);
  EXPECT_EQ(visible.Height(), 160);
  list.Paint();
  EXPECT_EQ(list.GetPaintedRowCount(), 5);
  EXPECT_GE(content->height(), 40 * 32);
  list.SetGroups(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Cut layers
// ---------------------------------------------------------------------------------------------

class CutLayersList : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_Scroll.SetDetachedVisibleSize(400, 320);
    m_List.AttachScrollView(&m_Scroll);
    ASSERT_TRUE(m_List.OnInit());
  }

  // Groups named by `names`, each with `layers` layer rows of objects of their own.
  void Build(const std::vector<const char*>& names, int layers)
  {
    for (const char* name : names) {
      auto* group = new CDV_VrimCutMaterialPresetGroup(nullptr);
      group->m_Preset.m_strName = name;
      for (int i = 0; i < layers; ++i) {
        auto* member = new CDV_VrimCutMaterialPresetGroup(group);
        CDV_VrimObject* o = vrimtest::NewRect(double(m_Objects.size()), 0, 1, 1);
        m_Objects.emplace_back(o);
        member->m_pObject = o;
        group->m_vecChildren.push_back(member);
      }
      m_Groups.m_vecGroups.push_back(group);
    }
    m_List.SetGroups(&m_Groups);
  }

  std::vector<std::string> Names() const
  {
    std::vector<std::string> out;
    for (const auto* group : m_Groups.m_vecGroups)
      out.push_back(group->m_Preset.GetName());
    return out;
  }

  std::vector<std::unique_ptr<CDV_VrimObject>> m_Objects;
  CountingDialog m_Dialog;
  CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS m_Groups;
  CDV_ControlScrollView m_Scroll;
  CDV_VrimControlCutLayers m_List{&m_Dialog};
};

TEST_F(CutLayersList, ThreeGroupsOfTwoLayersGiveNineRows)
{
  Build({"A", "B", "C"}, 2);
  EXPECT_EQ(m_List.GetRowCount(), 9);
  EXPECT_EQ(m_List.GetTotalHeight(), 9 * 32);
  int64_t w = 0, h = 0;
  m_List.GetContentSize(w, h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 9);
  m_List.Paint();
  EXPECT_EQ(m_List.GetPaintedRowCount(), 9);
  EXPECT_EQ(m_List.GetRowsBelow(0), 9);
  EXPECT_EQ(m_List.GetRowsBelow(280), 1);
  EXPECT_EQ(m_List.GetRowsBelow(288), 0);
  int64_t index = 0;
  EXPECT_EQ(m_List.RowAt(0, 100, index), m_Groups.m_vecGroups[1]);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(m_List.RowAt(0, 300, index), nullptr);
}

TEST_F(CutLayersList, Labels)
{
  struct Case
  {
    const char* name;
    int64_t tool;
    const char* label;
  };
  const Case cases[] = {
      {"", 0, "< Default >"},
      {"Vinyl", 0, "Vinyl"},
      {"Vinyl", 1, "Vinyl (Tool 2)"},
      {"", 1, "< Default > (Tool 2)"},
  };
  for (const Case& c : cases) {
    CDV_VrimCutMaterialPresetGroup row(nullptr);
    row.m_Preset.m_strName = c.name;
    row.m_nTool = c.tool;
    EXPECT_STREQ(CDV_VrimControlCutLayers::RowLabel(row).GetBuffer(), c.label);
  }
}

TEST_F(CutLayersList, TheCutIconTogglesAGroupWithItsLayers)
{
  Build({"A", "B"}, 2);
  CDV_VrimCutMaterialPresetGroup* a = m_Groups.m_vecGroups[0];
  m_List.OnMouseDown(10, 10);  // group A's icon
  EXPECT_EQ(a->m_bIncluded, 0);
  EXPECT_EQ(a->m_vecChildren[0]->m_bIncluded, 0);
  EXPECT_EQ(a->m_vecChildren[1]->m_bIncluded, 0);
  EXPECT_EQ(m_Groups.m_vecGroups[1]->m_bIncluded, 1);
  EXPECT_EQ(m_List.GetDragState(), 0);
  EXPECT_EQ(m_Dialog.m_nRefreshes, 1);
  m_List.OnMouseDown(10, 40);  // A's first layer only
  EXPECT_EQ(a->m_vecChildren[0]->m_bIncluded, 1);
  EXPECT_EQ(a->m_vecChildren[1]->m_bIncluded, 0);
  EXPECT_EQ(a->m_bIncluded, 0);
  EXPECT_EQ(m_List.GetSelectedRow(), a->m_vecChildren[0]);
  m_List.OnMouseDown(10, 300);  // below the last row: nothing selected
  EXPECT_EQ(m_List.GetSelectedRow(), nullptr);
  EXPECT_EQ(m_List.GetDragState(), 0);
  m_List.SetAllCut(true);
  for (auto* row : m_List.GetRows())
    EXPECT_EQ(row->m_bIncluded, 1);
}

TEST_F(CutLayersList, DropsMoveGroups)
{
  struct Case
  {
    int64_t pressY, dropY, dropIndex;
    std::vector<std::string> names;
  };
  // Rows: A a a B b b C c c.
  const Case cases[] = {
      {10, 116, 4, {"B", "A", "C"}},   // lower half of B's row: after it
      {10, 106, 3, {"A", "B", "C"}},   // upper half of B's row: before it, where A is
      {10, 400, 9, {"B", "C", "A"}},   // below the last row: to the end
      {200, 10, 0, {"C", "A", "B"}},   // C's row up to the top
      {40, 250, 8, {"B", "C", "A"}},   // a layer row carries its group
  };
  for (const Case& c : cases) {
    m_Groups.Clear();
    Build({"A", "B", "C"}, 2);
    m_List.OnMouseDown(200, c.pressY);
    m_List.OnMouseDragged(200, c.pressY + 10);
    ASSERT_EQ(m_List.GetDragState(), 2);
    m_List.OnMouseDragged(200, c.dropY);
    EXPECT_EQ(m_List.GetDropIndex(), c.dropIndex) << c.dropY;
    EXPECT_TRUE(m_List.IsOverlayShown());
    m_List.OnMouseUp(200, c.dropY);
    EXPECT_FALSE(m_List.IsOverlayShown());
    EXPECT_EQ(Names(), c.names) << c.pressY << " -> " << c.dropY;
  }
}

TEST_F(CutLayersList, RowPixels)
{
  Build({"A"}, 1);
  m_List.Paint();
  CDV_DrawContext& ctx = m_List.GetMainContext();
  // The divider of this list stands at x 28.
  EXPECT_EQ(Pixel(ctx, 28, 10), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(ctx, 27, 10), (Rgb{80, 80, 80}));
  // The cut icon of an included row.
  EXPECT_EQ(Pixel(ctx, 10, 19), (Rgb{200, 30, 30}));
  // The group's picture box spans 32..58, a layer's 56..82.
  EXPECT_EQ(Pixel(ctx, 40, 4), (Rgb{255, 255, 255}));
  EXPECT_EQ(Pixel(ctx, 62, 10), (Rgb{200, 200, 200}));
  EXPECT_EQ(Pixel(ctx, 62, 32 + 4), (Rgb{255, 255, 255}));
  EXPECT_EQ(Pixel(ctx, 40, 32 + 10), (Rgb{200, 200, 200}));
  // The label is drawn in black right of the box.
  int dark = 0;
  for (int64_t y = 8; y < 24; ++y)
    for (int64_t x = 70; x < 120; ++x)
      if (Pixel(ctx, x, y).r < 100)
        ++dark;
  EXPECT_GT(dark, 5);
  // An excluded row has no icon.
  m_List.OnMouseDown(10, 10);
  m_List.Paint();
  EXPECT_EQ(Pixel(ctx, 10, 19), (Rgb{181, 213, 255}));  // selected row, no icon
}

TEST_F(CutLayersList, AShrunkListScrollsBack)
{
  Build({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, 2);  // 30 rows
  m_List.Paint();
  m_List.ScrollTo(0, 20);
  int64_t x = 0, row = 0;
  m_Scroll.GetScrollOffset(x, row);
  EXPECT_EQ(row, 20);
  // The collection shrinks under the list to 4 groups (12 rows).
  while (m_Groups.m_vecGroups.size() > 4) {
    delete m_Groups.m_vecGroups.back();
    m_Groups.m_vecGroups.pop_back();
  }
  m_List.Paint();
  // One page back (20 - 10), clamped to the new range (12 - 10).
  EXPECT_EQ(m_List.GetFirstVisibleRow(), 2);
  EXPECT_EQ(m_List.GetPaintedRowCount(), 10);
  // The count changed: back to the top.
  m_Scroll.GetScrollOffset(x, row);
  EXPECT_EQ(row, 0);
}

// ---------------------------------------------------------------------------------------------
// The cut order button
// ---------------------------------------------------------------------------------------------

class CutOrderOpener : public CDV_VrimCutSettings2Dialog
{
public:
  explicit CutOrderOpener(CDV_VrimCutJobList* jobs) : CDV_VrimCutSettings2Dialog(nullptr, nullptr, jobs, nullptr) {}
  int64_t RunCutOrderWindow(CDV_Dialog& window) override
  {
    ++m_nRuns;
    m_bSorterWindow = dynamic_cast<CDV_VrimCutPathSorterDialog*>(&window) != nullptr;
    return kDV_EndOK;
  }
  int m_nRuns = 0;
  bool m_bSorterWindow = false;
};

TEST(CutOrderButton, OpensTheWindowOnlyWithAFirstJob)
{
  CDV_VrimCutJobList jobs;
  CutOrderOpener opener(&jobs);
  EXPECT_EQ(opener.OnCommand(kVrimCutOrderTag, nullptr), 1);
  EXPECT_EQ(opener.m_nRuns, 0);
  jobs.AddJob(new CDV_VrimCutJob);
  EXPECT_EQ(opener.OnCutOrder(), kDV_EndOK);
  EXPECT_EQ(opener.m_nRuns, 1);
  EXPECT_TRUE(opener.m_bSorterWindow);
}

}  // namespace

}  // namespace cut_lists_test
