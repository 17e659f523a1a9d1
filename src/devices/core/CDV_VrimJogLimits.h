// The travel limits a device may report to the jog pads: true when the head may not move
// further that way. A device without this interface has no limits.
#pragma once

class CDV_VrimJogLimits
{
public:
  virtual ~CDV_VrimJogLimits() = default;
  virtual bool IsAtLeftLimit() { return false; }
  virtual bool IsAtRightLimit() { return false; }
  virtual bool IsAtTopLimit() { return false; }
  virtual bool IsAtBottomLimit() { return false; }
};
