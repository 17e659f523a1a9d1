#include "ui/CDV_LayoutItems.h"

#include <algorithm>

#include "ui/CDV_Control.h"

bool AddLayoutItem(std::vector<CDV_LayoutItem>& layout, CDV_Control* control, int moveX, int moveY, int growX,
                   int growY)
{
  CDV_LayoutItem item;
  if (control == nullptr || !control->GetFrame(item.frame))
    return false;
  item.control = control;
  item.moveX = moveX != 0 ? 1 : 0;
  item.moveY = moveY != 0 ? 1 : 0;
  item.growX = growX != 0 ? 1 : 0;
  item.growY = growY != 0 ? 1 : 0;
  layout.push_back(item);
  return true;
}

void ArrangeLayoutItems(std::vector<CDV_LayoutItem>& layout, int64_t growX, int64_t growY)
{
  const int64_t dx = std::max<int64_t>(0, growX);
  const int64_t dy = std::max<int64_t>(0, growY);
  for (const CDV_LayoutItem& item : layout)
  {
    const int64_t left = item.frame.left + (item.moveX ? dx : 0);
    const int64_t top = item.frame.top + (item.moveY ? dy : 0);
    const int64_t width = item.frame.Width() + (item.growX ? dx : 0);
    const int64_t height = item.frame.Height() + (item.growY ? dy : 0);
    item.control->SetFrame(DV_RECT{left, top, left + width, top + height});
  }
}

void DestroyLayoutItems(std::vector<CDV_LayoutItem>& layout)
{
  layout.clear();
}
