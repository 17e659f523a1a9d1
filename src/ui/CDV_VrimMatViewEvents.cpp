/*
 * Holds the installed keyboard state and the arithmetic between content pixels, the screen buffer
 * and client pixels. The keyboard state is one global pointer that falls back to an object
 * answering false, so readers need no null check.
 */
#include "ui/CDV_VrimMatViewEvents.h"

#include <algorithm>

namespace {

class CDV_NoKeyboardState : public CDV_KeyboardState
{
public:
  bool IsShiftDown() const override { return false; }
  bool IsOptionDown() const override { return false; }
  bool IsSpaceDown() const override { return false; }
};

CDV_NoKeyboardState g_NoKeys;
CDV_KeyboardState* g_pKeyboardState = &g_NoKeys;

// One axis of the copy.
void CopyAxis(int64_t low, int64_t high, int64_t scroll, int64_t size, int64_t& src, int64_t& dst,
              int64_t& length)
{
  // With low 30, high 200, scroll 50 and size 120, src is 0, dst 50 and length 150, then cut to
  // 120. A source starting past the buffer's end gives a negative length, which counts as empty.
  src = std::max<int64_t>(0, low - scroll);
  dst = std::max(low, scroll);
  length = high - dst;
  if (src + length > size)
    length = size - src;
}

}  // namespace

CDV_KeyboardState& GetKeyboardState()
{
  return *g_pKeyboardState;
}

void SetKeyboardState(CDV_KeyboardState* state)
{
  // Only the pointer is kept, so the installed object must outlive its use here.
  g_pKeyboardState = state ? state : &g_NoKeys;
}

DV_MATPAINTCOPY ComputeMatPaintCopy(const DV_RECT& dirty, int64_t scrollX, int64_t scrollY,
                                    int64_t bufferWidth, int64_t bufferHeight)
{
  DV_MATPAINTCOPY copy;
  CopyAxis(dirty.left, dirty.right, scrollX, bufferWidth, copy.srcX, copy.dstX, copy.width);
  CopyAxis(dirty.top, dirty.bottom, scrollY, bufferHeight, copy.srcY, copy.dstY, copy.height);
  return copy;
}

void ContentPointToClient(double x, double y, int64_t scrollX, int64_t scrollY, int64_t& outX,
                          int64_t& outY)
{
  outX = static_cast<int64_t>(x - static_cast<double>(scrollX));
  outY = static_cast<int64_t>(y - static_cast<double>(scrollY));
}
