// The colour picker's swatch controls: grid layout, clicks and drawing, the pen list, the custom
// colour boxes, and a picture of them in real views.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"
#include "ui/internal/CDV_ColorPickerSwatches.h"
#include "ui/native/CDVNS_CustomView.h"

namespace swatch_test {

namespace {

// A pen set shaped like the document model's, read through the adapter.
struct FakePen
{
  CDV_String m_strName;
  CDV_Color m_clrPen;
  // Id 0 doubles as "no pen" in this file's logs and as the list's state with nothing selected, so
  // MakePens numbers from 1.
  int64_t m_nPenId = 0;
};

// Owns the pens and hands out raw pointers, which stay valid as long as the set does. An index out
// of range, negative ones included, yields null.
struct FakePenSet
{
  std::vector<std::unique_ptr<FakePen>> pens;
  int64_t GetPenCount() const { return static_cast<int64_t>(pens.size()); }
  FakePen* GetPen(int64_t index) const
  {
    return index >= 0 && index < GetPenCount() ? pens[static_cast<size_t>(index)].get() : nullptr;
  }
};

// Pen i has the colour 0x00BBGGRR = (10 + 20 i, 200 - 15 i, 40 + 10 i) and id i + 1.
uint32_t PenRgb(int i)
{
  // Pen 5 is (110, 125, 90). The formula holds for i from 0 to 12; at 13 red would be 270 and
  // spill into green.
  return static_cast<uint32_t>((10 + 20 * i) | ((200 - 15 * i) << 8) | ((40 + 10 * i) << 16));
}

std::unique_ptr<FakePenSet> MakePens(int count)
{
  auto set = std::make_unique<FakePenSet>();
  for (int i = 0; i < count; ++i) {
    auto pen = std::make_unique<FakePen>();
    pen->m_strName = ("Pen " + std::to_string(i)).c_str();
    pen->m_clrPen.SetFromRgbValue(PenRgb(i));
    pen->m_nPenId = i + 1;
    set->pens.push_back(std::move(pen));
  }
  return set;
}

// A canvas pixel as 0x00BBGGRR (the packing the controls take colours in).
uint32_t PixelAt(CDV_DrawContext& canvas, int x, int y)
{
  // Reads a 32-bit pixel with red in bits 16 to 23 and swaps red and blue, dropping the top byte.
  // Pen 0 is stored as 0x0AC828 in its low 24 bits and comes back as 0x28C80A, the value PenRgb(0)
  // gives.
  DV_SURFACEPIXELS pixels;
  if (!canvas.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return 0xDEADBEEF;
  // The stride is in bytes and data is addressed in bytes, hence the factor 4 for x.
  const uint32_t value = *reinterpret_cast<const uint32_t*>(pixels.data + y * pixels.stride + x * 4);
  const uint32_t red = (value >> 16) & 0xFF;
  const uint32_t green = (value >> 8) & 0xFF;
  const uint32_t blue = value & 0xFF;
  return red | (green << 8) | (blue << 16);
}

constexpr uint32_t kWhite = 0xFFFFFF;

// Records pen ids in call order. A hover over no pen arrives as null and is logged as 0, which
// cannot be mistaken for a pen from MakePens.
struct PaneLog : CDV_ColorPickerSwatchPaneHost
{
  void SelectPen(const CDV_SwatchPen& pen) override { selected.push_back(pen.m_nId); }
  void ShowHoveredPen(const CDV_SwatchPen* pen) override { hovered.push_back(pen != nullptr ? pen->m_nId : 0); }
  std::vector<int64_t> selected;
  std::vector<int64_t> hovered;
};

struct FakeScrollView : CDV_SwatchScrollView
{
  void SetVerticalLineStep(int64_t step) override { lineStep = step; }
  // The visible rectangle stays at the origin whatever the scroll position; just its size matters
  // to the tests.
  void GetVisibleRect(DV_RECT& rect) override { rect = DV_RECT{0, 0, width, height}; }
  void GetScrollPosition(int64_t& x, int64_t& y) override
  {
    x = 0;
    // The vertical position counts rows, not pixels: a position of 1 moves the content by one cell
    // of 24.
    y = row;
  }
  void ScrollToClamped(int64_t x, int64_t y) override
  {
    (void)x;
    // Clamps at the top alone, so a test can scroll past the last row if it asks to.
    row = y < 0 ? 0 : y;
    ++scrolls;
    // Redraws the content after the position has changed, so the canvas shows the new rows. The
    // pointer is null until a test links the content, which is a separate step from
    // AttachScrollView.
    if (content != nullptr)
      content->Refresh(false);
  }
  // Starts at a value other than 24, so the tests can tell that OnInit set it.
  int64_t lineStep = 1;
  int64_t width = 0;
  int64_t height = 0;
  int64_t row = 0;
  int scrolls = 0;
  CDV_SwatchScrollContent* content = nullptr;
};

// The controls with a client size of the test's choosing (no view needed).
template <class Base>
class Sized : public Base
{
public:
  // The first two arguments are the client size and the rest go to the base constructor:
  // CustomBox(40, 30, 3, &dialog) passes on 3 and &dialog.
  template <class... Args>
  explicit Sized(int64_t width, int64_t height, Args... args) : Base(args...), m_width(width), m_height(height)
  {
  }
  // Layout and drawing ask for the client size through this override, so changing m_width takes
  // effect at the next Render.
  void GetClientRect(DV_RECT& rect) override { rect = DV_RECT{0, 0, m_width, m_height}; }
  int64_t m_width;
  int64_t m_height;
};

using Grid = Sized<CDV_ControlColorPickerPaletteColors>;
using List = Sized<CDV_ControlColorPickerPaletteColorList>;
using CustomBox = Sized<CDV_ControlColorPickerColorBoxCustom>;

// Both callbacks write into one list, so a test can check their order as well as their arguments.
struct DialogLog : CDV_ColorPickerDialogHost
{
  void SetCurrentColor(const CDV_Color& color) override
  {
    CDV_Color copy(color);
    // The mask drops the top byte. What remains has the same packing that SetFromRgbValue takes,
    // so a colour set as 0x336699 is logged as that number.
    calls.push_back("colour " + std::to_string(copy.ToARGB() & 0xFFFFFF));
  }
  void SelectCustomBox(CDV_ControlColorPickerColorBoxCustom* box) override
  {
    calls.push_back("select " + std::to_string(box->GetIndex()));
  }
  std::vector<std::string> calls;
};

}  // namespace

TEST(SwatchGrid, LayoutRowsAndContentSize)
{
  auto pens = MakePens(10);
  TDV_SwatchPenSet<FakePenSet> set(pens.get());
  Grid grid(100, 200);
  int64_t width = 0;
  int64_t rows = 0;
  grid.GetContentSize(width, rows);
  EXPECT_EQ(width, 400);  // before the first layout
  EXPECT_EQ(rows, 500);

  FakeScrollView scroll;
  scroll.width = 100;
  scroll.height = 200;
  // The link is needed in both directions: the grid reads position and size from the scroll view,
  // and the scroll view refreshes the grid through content.
  grid.AttachScrollView(&scroll);
  scroll.content = &grid;
  ASSERT_TRUE(grid.OnInit());
  EXPECT_EQ(scroll.lineStep, 24);
  // 100 / 24 gives 4 whole columns, known before there is a pen set.
  EXPECT_EQ(grid.GetColumns(), 4);
  grid.SetPenSet(&set);
  EXPECT_EQ(scroll.scrolls, 1);
  // Ten pens in four columns need three rows, and 3 * 24 = 72. GetContentSize reports the height
  // in rows, so it gives 3 where this gives 72.
  EXPECT_EQ(grid.GetContentHeight(), 72);
  grid.GetContentSize(width, rows);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(rows, 3);

  // Each cell shows its pen; the last row holds two swatches, then white.
  CDV_DrawContext& canvas = grid.GetCanvas();
  EXPECT_EQ(canvas.GetWidth(), 100);
  EXPECT_EQ(PixelAt(canvas, 12, 12), PenRgb(0));
  // Column 3 of row 1 is pen 1 * 4 + 3 = 7; adding 12 samples the middle of the cell, away from
  // the frame.
  EXPECT_EQ(PixelAt(canvas, 3 * 24 + 12, 24 + 12), PenRgb(7));
  EXPECT_EQ(PixelAt(canvas, 12, 48 + 12), PenRgb(8));
  EXPECT_EQ(PixelAt(canvas, 24 + 12, 48 + 12), PenRgb(9));
  EXPECT_EQ(PixelAt(canvas, 48 + 12, 48 + 12), kWhite);
  EXPECT_EQ(PixelAt(canvas, 12, 72 + 12), kWhite);
  EXPECT_EQ(PixelAt(canvas, 98, 12), kWhite);  // right of the fourth column
  // The grey frame shows on the cell border.
  EXPECT_NE(PixelAt(canvas, 0, 12), PenRgb(0));
  EXPECT_NE(PixelAt(canvas, 24, 12), PenRgb(1));

  // A client narrower than one cell has no rows.
  Grid narrow(20, 100);
  // 20 / 24 gives no whole column, so there is no layout to divide the pens into, and the row
  // count is 0 even with ten pens.
  narrow.OnInit();
  narrow.SetPenSet(&set);
  narrow.GetContentSize(width, rows);
  EXPECT_EQ(rows, 0);
}

TEST(SwatchGrid, ClicksSelectThePenUnderThePoint)
{
  auto pens = MakePens(10);
  TDV_SwatchPenSet<FakePenSet> set(pens.get());
  struct Case
  {
    int64_t x;
    int64_t y;
    int64_t index;  // -1: nothing
  };
  // The index is y / 24 * 4 + x / 24: (30, 60) gives 2 * 4 + 1 = 9, and (50, 60) gives 10, past
  // the last pen. Negative points need their own check, because -3 / 24 is 0 in integer division
  // and would otherwise hit pen 0.
  const Case cases[] = {
      {30, 30, 5}, {99, 5, 4}, {30, 60, 9}, {0, 0, 0}, {50, 60, -1}, {-3, 5, -1}, {5, -1, -1},
  };
  for (const Case& c : cases) {
    PaneLog pane;
    Grid grid(100, 200, &pane);
    grid.OnInit();
    grid.OnClick(c.x, c.y);  // without a pen set nothing happens
    EXPECT_TRUE(pane.selected.empty());
    grid.SetPenSet(&set);
    grid.OnMouseDown(c.x, c.y, 0);
    if (c.index < 0) {
      EXPECT_TRUE(pane.selected.empty()) << c.x << "," << c.y;
      EXPECT_EQ(grid.GetSelectedPen(), nullptr);
    } else {
      EXPECT_EQ(pane.selected, std::vector<int64_t>{c.index + 1}) << c.x << "," << c.y;
      // The selection is the set's own pen object, not a copy, so the pen set has to outlive the
      // grid's use of it.
      EXPECT_EQ(grid.GetSelectedPen(), pens->pens[static_cast<size_t>(c.index)].get());
    }
  }
}

TEST(SwatchGrid, HoverAndScrolledRows)
{
  auto pens = MakePens(10);
  TDV_SwatchPenSet<FakePenSet> set(pens.get());
  PaneLog pane;
  FakeScrollView scroll;
  scroll.width = 100;
  scroll.height = 48;
  Grid grid(100, 48, &pane);
  grid.AttachScrollView(&scroll);
  scroll.content = &grid;
  grid.OnInit();
  grid.SetPenSet(&set);
  // (30, 5) is column 1 of row 0, pen index 1 with id 2. (70, 60) works out to index 10, so the
  // pane is told null and logs 0.
  grid.OnHover(30, 5);
  grid.OnHover(70, 60);  // pen 10 does not exist
  EXPECT_EQ(pane.hovered, (std::vector<int64_t>{2, 0}));

  // Scrolled down one row: the first visible row shows pens 4 to 7, the next pens 8 and 9.
  grid.ScrollTo(0, 1);
  CDV_DrawContext& canvas = grid.GetCanvas();
  EXPECT_EQ(PixelAt(canvas, 12, 12), PenRgb(4));
  // The scrolled row is added before the index is formed: (1 + 1) * 4 + 1 = 9. Clicks use the same
  // sum, so (30, 30) selects id 10 below.
  EXPECT_EQ(PixelAt(canvas, 24 + 12, 24 + 12), PenRgb(9));
  EXPECT_EQ(PixelAt(canvas, 48 + 12, 24 + 12), kWhite);
  grid.OnClick(30, 30);  // row 1 of the view is row 2 of the grid
  EXPECT_EQ(pane.selected, std::vector<int64_t>{10});
}

TEST(SwatchList, ScrolledListDrawsTheRemainingRows)
{
  auto pens = MakePens(5);
  TDV_SwatchPenSet<FakePenSet> set(pens.get());
  FakeScrollView scroll;
  scroll.width = 200;
  scroll.height = 300;
  List list(200, 300);
  list.AttachScrollView(&scroll);
  scroll.content = &list;
  ASSERT_TRUE(list.OnInit());
  EXPECT_EQ(scroll.lineStep, 24);
  list.SetPenSet(&set);
  // Called on the scroll view itself, so the redraw comes through its content link.
  scroll.ScrollToClamped(0, 2);

  CDV_DrawContext& canvas = list.GetCanvas();
  EXPECT_EQ(PixelAt(canvas, 12, 12), PenRgb(2));       // the swatch of the first row: pen 2
  EXPECT_EQ(PixelAt(canvas, 12, 48 + 12), PenRgb(4));  // third row: pen 4
  EXPECT_EQ(PixelAt(canvas, 12, 72 + 12), kWhite);     // no fourth row
  EXPECT_EQ(PixelAt(canvas, 100, 74), kWhite);
  EXPECT_NE(PixelAt(canvas, 100, 71), kWhite);         // the frame of the third row
  // The name is drawn in black from x 32.
  int dark = 0;
  // Counts pixels with a low red value in the name's area. A loose minimum is used because the
  // glyph shapes depend on the font.
  for (int y = 6; y < 20; ++y)
    for (int x = 32; x < 80; ++x)
      dark += (PixelAt(canvas, x, y) & 0xFF) < 100 ? 1 : 0;
  EXPECT_GT(dark, 10);
  int64_t width = 0;
  int64_t rows = 0;
  list.GetContentSize(width, rows);
  EXPECT_EQ(width, 200);
  // The total of all pens, unaffected by being scrolled two rows down.
  EXPECT_EQ(rows, 5);
}

TEST(SwatchList, HighlightFollowsTheSelectedPenId)
{
  auto pens = MakePens(4);
  pens->pens[1]->m_nPenId = 0;  // rows of pen id 0 are highlighted while nothing is selected
  TDV_SwatchPenSet<FakePenSet> set(pens.get());
  PaneLog pane;
  List list(150, 200, &pane);
  list.OnInit();
  list.SetPenSet(&set);
  // Packed like PixelAt's result, red in the low byte: (181, 213, 255).
  const uint32_t highlight = 181 | (213 << 8) | (255u << 16);
  CDV_DrawContext& canvas = list.GetCanvas();
  EXPECT_EQ(PixelAt(canvas, 140, 12), kWhite);
  EXPECT_EQ(PixelAt(canvas, 140, 24 + 12), highlight);

  // y = 51 falls in row 51 / 24 = 2, which is the pen with id 3. The highlight then leaves the row
  // with id 0, since the selected id is no longer 0.
  list.OnClick(77, 2 * 24 + 3);  // x is not used
  EXPECT_EQ(pane.selected, std::vector<int64_t>{3});
  EXPECT_EQ(PixelAt(canvas, 140, 24 + 12), kWhite);
  EXPECT_EQ(PixelAt(canvas, 140, 48 + 12), highlight);
  list.OnClick(10, 24 * 9);  // below the pens
  EXPECT_EQ(pane.selected.size(), 1u);
}

TEST(SwatchBoxes, CustomBoxSelectedLookAndClicks)
{
  DialogLog dialog;
  CustomBox box(40, 30, 3, &dialog);
  CDV_Color colour;
  colour.SetFromRgbValue(0x336699);
  box.SetColor(colour);
  // Blue sits in the high byte of this packing, so 0xFF0000 is blue here and not red.
  const uint32_t blue = 0xFF0000;
  const uint32_t grey = 0x888888;

  box.Render();
  CDV_DrawContext& canvas = box.GetCanvas();
  ASSERT_EQ(canvas.GetWidth(), 40);
  EXPECT_EQ(PixelAt(canvas, 20, 15), 0x336699u);
  EXPECT_EQ(PixelAt(canvas, 20, 0), kWhite);  // top edge light
  EXPECT_EQ(PixelAt(canvas, 0, 15), grey);    // left edge shaded

  box.SetSelected(true);
  // No view is attached, so the test has to call Render itself to bring the canvas up to date with
  // the new state.
  box.Render();
  EXPECT_TRUE(box.IsSelected());
  EXPECT_EQ(PixelAt(canvas, 20, 0), blue);
  EXPECT_EQ(PixelAt(canvas, 0, 15), blue);
  EXPECT_EQ(PixelAt(canvas, 39, 15), blue);
  // The wide grey top shows inside the blue frame.
  EXPECT_NE(PixelAt(canvas, 20, 2), 0x336699u);
  EXPECT_NE(PixelAt(canvas, 20, 2), blue);
  EXPECT_EQ(PixelAt(canvas, 20, 15), 0x336699u);

  box.SetSelected(false);
  box.Render();
  EXPECT_EQ(PixelAt(canvas, 20, 0), kWhite);
  EXPECT_EQ(PixelAt(canvas, 0, 15), grey);

  // The canvas follows the client size.
  box.m_width = 24;
  box.Render();
  // The reference taken earlier remains good: the box resizes its canvas in place.
  EXPECT_EQ(canvas.GetWidth(), 24);

  box.OnMouseDown(1, 1, 0);
  // The colour is reported before the box asks to be selected, and the call carries the box's own
  // index.
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"colour " + std::to_string(0x336699), "select 3"}));

  DialogLog plainDialog;
  CDV_ControlColorPickerColorBox plain(&plainDialog);
  plain.SetColor(colour);
  plain.OnViewMouseDown(0, 0, 0);
  // A plain box has no selection step, so the dialog hears just the colour.
  EXPECT_EQ(plainDialog.calls, std::vector<std::string>{"colour " + std::to_string(0x336699)});
}

// ---------------------------------------------------------------------------------------------
// In real views
// ---------------------------------------------------------------------------------------------

TEST(SwatchViews, PictureOfTheSwatchControls)
{
  auto pens = MakePens(10);
  TDV_SwatchPenSet<FakePenSet> set(pens.get());
  // Parent of the views below, which it deletes with itself. The controls are declared later and
  // therefore go first, while their views still exist.
  QWidget window;
  window.resize(340, 160);
  window.setAutoFillBackground(true);
  auto* gridView = new CDVNS_ColorPickerPaletteNSView(&window);
  gridView->setGeometry(10, 10, 100, 96);
  auto* listView = new CDVNS_ColorPickerPaletteNSView(&window);
  listView->setGeometry(120, 10, 200, 96);
  std::vector<QWidget*> boxViews;
  for (int i = 0; i < 4; ++i) {
    auto* view = new CDVNS_ColorPickerColorBoxNSView(&window);
    view->setGeometry(10 + i * 44, 116, 36, 30);
    boxViews.push_back(view);
  }
  window.show();

  PaneLog pane;
  DialogLog dialog;
  CDV_ControlColorPickerPaletteColors grid(&pane);
  grid.WrapNative(AsNativeView(gridView));
  ASSERT_NE(grid.GetNativePeer(), nullptr);
  ASSERT_TRUE(grid.Init(0, nullptr, 0));
  grid.SetPenSet(&set);
  CDV_ControlColorPickerPaletteColorList list(&pane);
  list.WrapNative(AsNativeView(listView));
  ASSERT_TRUE(list.Init(0, nullptr, 0));
  list.SetPenSet(&set);
  // 30 / 24 is row 1, so the second row is drawn highlighted in the picture.
  list.OnClick(0, 30);
  std::vector<std::unique_ptr<CDV_ControlColorPickerColorBoxCustom>> boxes;
  for (int i = 0; i < 4; ++i) {
    auto box = std::make_unique<CDV_ControlColorPickerColorBoxCustom>(i + 1, &dialog);
    box->WrapNative(AsNativeView(boxViews[static_cast<size_t>(i)]));
    CDV_Color colour;
    colour.SetFromRgbValue(PenRgb(2 * i + 1));
    box->SetColor(colour);
    box->SetSelected(i == 1);
    boxes.push_back(std::move(box));
  }
  const QImage picture = window.grab().toImage();
  ASSERT_FALSE(picture.isNull());
  // View offset 10, one cell of 24 and half a cell of 12 give (46, 46), the middle of column 1 in
  // row 1, hence pen 1 * 4 + 1 = 5.
  const QColor cell = picture.pixelColor(10 + 24 + 12, 10 + 24 + 12);  // pen 5
  EXPECT_EQ(cell.red(), 10 + 20 * 5);
  EXPECT_EQ(cell.green(), 200 - 15 * 5);
  EXPECT_EQ(cell.blue(), 40 + 10 * 5);
  // The second box starts at x = 10 + 44; 18 is half its width and 116 its top line, so this
  // samples the blue frame that marks it as selected.
  const QColor selectedFrame = picture.pixelColor(10 + 44 + 18, 116);
  EXPECT_EQ(selectedFrame, QColor(0, 0, 255));

  vrimtest::TempDir fallback;
  const std::string target = uitest::PictureFolder(fallback);
  EXPECT_TRUE(picture.save(QString::fromStdString(target + "/swatches.png")));
}

}  // namespace swatch_test
