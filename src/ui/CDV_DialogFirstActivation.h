// A dialog that wants to know when its window first becomes the active window (to start work
// that needs the window on screen) takes this as a second base; the window layer calls it once.
#pragma once

class CDV_DialogFirstActivation
{
public:
  virtual ~CDV_DialogFirstActivation() = default;
  virtual void OnFirstActivation() = 0;
};
