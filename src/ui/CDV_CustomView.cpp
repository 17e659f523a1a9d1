/*
 * Gives the mouse events empty default bodies, so a control overrides just the ones it handles;
 * the void casts only keep unused parameters from raising warnings.
 */
#include "ui/CDV_CustomView.h"

void CDV_CustomViewEvents::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
}

void CDV_CustomViewEvents::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
}

void CDV_CustomViewEvents::OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
}

void CDV_CustomViewEvents::OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
}

void CDV_CustomViewEvents::OnViewPressed() {}
