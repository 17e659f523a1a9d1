/*
 * Draws a three by three grid of points with the chosen one marked in red, and lets a click choose
 * another. The choice lives in one static integer shared by every instance, numbered row by row
 * from 0 to 8. A click stores the cell there, asks for a redraw and then calls the change
 * callback; painting reads the value back.
 */
#include "ui/CDV_VrimControlPropertiesPosition.h"

#include <algorithm>

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kFrameGrey = 0x00999999;  // grey 0.6
constexpr uint32_t kBlack = 0x00000000;
constexpr uint32_t kRed = 0x000000FF;
constexpr int64_t kSquare = 4;
constexpr int64_t kInset = 2;
constexpr int64_t kShort = 8;
constexpr int64_t kLong = 16;
constexpr int64_t kLine = 2;

}  // namespace

// Hands out a reference, so callers read and write the same value. Writing it redraws nothing by
// itself.
int& PropReferencePoint()
{
  static int point = 0;
  return point;
}

CDV_VrimControlPropertiesPosition::CDV_VrimControlPropertiesPosition() = default;

CDV_VrimControlPropertiesPosition::~CDV_VrimControlPropertiesPosition() = default;

void CDV_VrimControlPropertiesPosition::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassPropPositionView, view);
}

int CDV_VrimControlPropertiesPosition::CellAt(int64_t x, int64_t y, int64_t width, int64_t height)
{
  // At least 1, so a view narrower than three pixels cannot cause a division by zero.
  const int64_t cellWidth = std::max<int64_t>(1, width / 3);
  const int64_t cellHeight = std::max<int64_t>(1, height / 3);
  // The clamp takes in the remainder of the division: at width 100 a cell is 33 wide, and x 99
  // gives 3, which becomes column 2.
  const int64_t column = std::clamp<int64_t>(x / cellWidth, 0, 2);
  const int64_t row = std::clamp<int64_t>(y / cellHeight, 0, 2);
  return static_cast<int>(row * 3 + column);
}

void CDV_VrimControlPropertiesPosition::Render(int64_t width, int64_t height)
{
  width = std::max<int64_t>(1, width);
  height = std::max<int64_t>(1, height);
  if (!m_Canvas.Create(width, height, 7))
    return;
  m_Canvas.FillRect(DV_RECT{0, 0, width, height}, kWhite);
  m_Canvas.FrameRect(DV_RECT{0, 0, width, height}, kFrameGrey);
  // The nine points: 2 in from the edges, at the middles and in the centre.
  const int64_t xs[3] = {kInset, width / 2 - kSquare / 2, width - kInset - kSquare};
  // For a height of 40 the squares start at 2, 18 and 34.
  const int64_t ys[3] = {kInset, height / 2 - kSquare / 2, height - kInset - kSquare};
  for (int64_t row = 0; row < 3; ++row)
    for (int64_t column = 0; column < 3; ++column)
      m_Canvas.FillRect(DV_RECT{xs[column], ys[row], xs[column] + kSquare, ys[row] + kSquare}, kBlack);
  // The chosen point in red: two strokes along the edges at a corner, a long one along the edge
  // and a short one inwards at an edge's middle, a cross in the centre.
  const int point = std::clamp(PropReferencePoint(), 0, 8);
  // Reverses the numbering of CellAt: point 5 is column 2, row 1.
  const int64_t column = point % 3;
  const int64_t row = point / 3;
  const int64_t cx = xs[column] + kSquare / 2;
  const int64_t cy = ys[row] + kSquare / 2;
  // The ends may come in either order, because strokes inwards from the right or bottom run
  // towards smaller coordinates; min and max keep the rectangle upright.
  auto horizontal = [&](int64_t from, int64_t to, int64_t y) {
    m_Canvas.FillRect(DV_RECT{std::min(from, to), y - kLine / 2, std::max(from, to), y + kLine / 2}, kRed);
  };
  auto vertical = [&](int64_t x, int64_t from, int64_t to) {
    m_Canvas.FillRect(DV_RECT{x - kLine / 2, std::min(from, to), x + kLine / 2, std::max(from, to)}, kRed);
  };
  // The middle column also gets -1 here, but no branch uses the inward direction of an axis whose
  // index is 1.
  const int64_t inwardX = column == 0 ? 1 : -1;
  const int64_t inwardY = row == 0 ? 1 : -1;
  if (column != 1 && row != 1)
  {
    // For point 2 in a 40x40 view the centre is 36, 4, so the strokes run left to 28 and down to
    // 12.
    horizontal(cx, cx + inwardX * kShort, cy);
    vertical(cx, cy, cy + inwardY * kShort);
  }
  else if (column == 1 && row == 1)
  {
    horizontal(cx - kLong / 2, cx + kLong / 2, cy);
    vertical(cx, cy - kLong / 2, cy + kLong / 2);
  }
  else if (row != 1)
  {
    horizontal(cx - kLong / 2, cx + kLong / 2, cy);
    vertical(cx, cy, cy + inwardY * kShort);
  }
  else
  {
    vertical(cx, cy - kLong / 2, cy + kLong / 2);
    horizontal(cx, cx + inwardX * kShort, cy);
  }
}

void CDV_VrimControlPropertiesPosition::OnDraw(CDV_NativeGraphicsContext context)
{
  // Rendered anew at each paint, which picks up both a new size and a choice made through another
  // instance.
  Render(GetWidth(), GetHeight());
  if (m_Canvas.IsValid())
    m_Canvas.DrawToCGContextAt(context, 0, 0);
}

void CDV_VrimControlPropertiesPosition::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  if (!IsEnabled())
    return;
  // Stored before the redraw and the callback, so both see the new choice. Clicking the cell
  // already chosen calls the callback again.
  PropReferencePoint() = CellAt(x, y, GetWidth(), GetHeight());
  Redraw();
  if (m_fnChanged)
    m_fnChanged(PropReferencePoint());
}
