/*
 * Records each control's frame and anchors, then moves and stretches the controls as their
 * container changes size. ArrangeLayoutItems computes from the recorded frames and leaves them
 * untouched, while ArrangeLayoutItemsCumulative changes the present frames and needs a reference
 * size set before its first call. The list owns its items, but only the controls it made itself.
 */
#include "ui/CDV_LayoutItems.h"

#include <algorithm>
#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A plain control over any native view: it only moves and sizes the view.
class CDV_LayoutViewControl : public CDV_Control
{
public:
  void WrapNative(CDV_NativeView view) override { WrapNativeView(kDV_PeerClassView, view); }
};

uint8_t ClampAnchor(int value)
{
  // Clamping comes before narrowing: a plain cast would turn 256 into 0, whereas this gives 255.
  // Negative values become 0.
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

CDV_LayoutItem* AddItem(CDV_LayoutList& list, CDV_Control* control, int followRight, int followBottom,
                        int stretchWidth, int stretchHeight)
{
  DV_RECT frame;
  if (control == nullptr || !control->GetFrame(frame))
    return nullptr;
  auto* item = new CDV_LayoutItem;
  item->control = control;
  item->x = frame.left;
  item->y = frame.top;
  int64_t width = 0, height = 0;
  control->GetClientSize(width, height);
  item->width = width;
  item->height = height;
  item->followRight = ClampAnchor(followRight);
  item->followBottom = ClampAnchor(followBottom);
  item->stretchWidth = ClampAnchor(stretchWidth);
  item->stretchHeight = ClampAnchor(stretchHeight);
  list.m_vItems.push_back(item);
  return item;
}

int64_t Share(const CDV_LayoutItem& item, double factor, int64_t delta)
{
  // Rounds to the nearest pixel, halves away from zero: factor 0.5 of 15 gives 8, and of -15 gives
  // -8. Items that are not proportional take the whole change.
  return item.proportional ? static_cast<int64_t>(std::lround(factor * static_cast<double>(delta))) : delta;
}

}  // namespace

CDV_LayoutList::~CDV_LayoutList()
{
  DestroyLayoutItems(*this);
}

CDV_LayoutItem* AddLayoutItem(CDV_LayoutList& list, CDV_Control* control, int followRight, int followBottom,
                              int stretchWidth, int stretchHeight)
{
  return AddItem(list, control, followRight, followBottom, stretchWidth, stretchHeight);
}

CDV_LayoutItem* AddLayoutItemProportional(CDV_LayoutList& list, CDV_Control* control, int followRight,
                                          int followBottom, int stretchWidth, int stretchHeight, double factorX,
                                          double factorY)
{
  CDV_LayoutItem* item = AddItem(list, control, followRight, followBottom, stretchWidth, stretchHeight);
  if (item != nullptr)
  {
    item->proportional = true;
    item->factorX = factorX;
    item->factorY = factorY;
  }
  return item;
}

CDV_LayoutItem* AddLayoutItemForView(CDV_LayoutList& list, CDV_NativeView view, int followRight, int followBottom,
                                     int stretchWidth, int stretchHeight)
{
  if (view == nullptr)
    return nullptr;
  auto* control = new CDV_LayoutViewControl;
  control->WrapNative(view);
  CDV_LayoutItem* item = AddItem(list, control, followRight, followBottom, stretchWidth, stretchHeight);
  // The list did not take the control, so it must be deleted here.
  if (item == nullptr)
  {
    delete control;
    return nullptr;
  }
  // Marks the control for deletion by DestroyLayoutItems; nobody else holds it.
  item->owned = true;
  return item;
}

void SetLayoutReferenceSize(CDV_LayoutList& list, int64_t width, int64_t height)
{
  list.m_nWidth = width;
  list.m_nHeight = height;
}

void ArrangeLayoutItems(CDV_LayoutList& list, int64_t dx, int64_t dy)
{
  for (const CDV_LayoutItem* item : list.m_vItems)
  {
    const int64_t shareX = Share(*item, item->factorX, dx);
    const int64_t shareY = Share(*item, item->factorY, dy);
    // Starting from the recorded frame keeps rounding from adding up over repeated calls, and a
    // change of 0 brings back the recorded place.
    DV_RECT frame{item->x, item->y, item->x + item->width, item->y + item->height};
    if (item->followRight == 1)
      frame.left += shareX, frame.right += shareX;
    if (item->followBottom == 1)
      frame.top += shareY, frame.bottom += shareY;
    // Must follow the move, as it builds on the new left edge. With x 10, width 100 and a share of
    // 20, stretching alone gives 10 to 130; with followRight as well it gives 30 to 150.
    if (item->stretchWidth != 0)
      frame.right = frame.left + item->width + shareX;
    if (item->stretchHeight == 1)
      frame.bottom = frame.top + item->height + shareY;
    item->control->SetFrame(frame);
  }
}

void ArrangeLayoutItemsCumulative(CDV_LayoutList& list, int64_t width, int64_t height)
{
  const int64_t dW = width - list.m_nWidth;
  const int64_t dH = height - list.m_nHeight;
  for (const CDV_LayoutItem* item : list.m_vItems)
  {
    DV_RECT frame;
    // A control that gives no frame misses this change for good, since the reference size still
    // moves on below.
    if (!item->control->GetFrame(frame))
      continue;
    if (item->followRight == 1)
      frame.left += dW, frame.right += dW;
    if (item->followBottom == 1)
      frame.top += dH, frame.bottom += dH;
    if (item->stretchWidth == 1)
      frame.right += dW;
    if (item->stretchHeight == 1)
      frame.bottom += dH;
    item->control->SetFrame(frame);
  }
  // Set after the loop so that the next call sees only the further change; a second call with the
  // same size moves nothing.
  SetLayoutReferenceSize(list, width, height);
}

void DestroyLayoutItems(CDV_LayoutList& list)
{
  for (CDV_LayoutItem* item : list.m_vItems)
  {
    // The control goes first, because its pointer is stored in the item.
    if (item->owned)
      delete item->control;
    delete item;
  }
  // Emptying the list lets the destructor run this again without deleting anything twice.
  list.m_vItems.clear();
}
