// A window's resizing layout: each item remembers one control's frame as it was laid out and
// four values that say how the control follows the window's edges (0 stays, anything else
// follows): its left edge moves with the window's width, its top edge with the height, its width
// grows with the width, its height with the height. Arranging places every item for the growth
// of the window over the size the frames were taken at.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_Control;

struct CDV_LayoutItem
{
  CDV_Control* control = nullptr;  // not owned
  DV_RECT frame;                   // the frame when the item was added
  uint8_t moveX = 0;
  uint8_t moveY = 0;
  uint8_t growX = 0;
  uint8_t growY = 0;
};

// Appends an item for the control with its present frame; false (nothing added) for a null
// control or one without a view.
bool AddLayoutItem(std::vector<CDV_LayoutItem>& layout, CDV_Control* control, int moveX, int moveY, int growX,
                   int growY);
// Places every item for the window's growth in width and height (each counted as 0 when it is
// negative): the remembered frame moved and grown by its flags.
void ArrangeLayoutItems(std::vector<CDV_LayoutItem>& layout, int64_t growX, int64_t growY);
// Forgets every item (the controls stay where they are).
void DestroyLayoutItems(std::vector<CDV_LayoutItem>& layout);
