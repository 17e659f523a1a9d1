// The jog pad of the HP-GL family devices ("blackcatpad" pictures): each press of an arrow sends
// one jog step in the step mode of the modifier keys and reports the head position after it.
// The device's travel limits are honoured for clicks and keys alike: at a limit the arrow lights
// but nothing is sent. In centre mode 3 the arrows report directions to the owner instead. A
// press filter set by the owner may swallow a mouse press (for instance to connect first).
#pragma once

#include "cutjob/jogpad/CDV_VrimControlBladeMover.h"

class CDV_VrimControlBladeMoverHpgl : public CDV_VrimControlBladeMoverImagePad
{
public:
  CDV_VrimControlBladeMoverHpgl(CDV_Dialog* owner, CDV_VrimDevice* device, int64_t side);
  ~CDV_VrimControlBladeMoverHpgl() override;

  // With the centre mode not 0: the device's head position with code 1.
  void ConfirmCentre() override;

protected:
  bool AcceptsMousePress(int64_t x, int64_t y) override;
  bool CentreCounts() override;
  void PressArrow(int64_t part, bool key, uint64_t flags) override;
  void ReleaseArrow(bool key) override;
  void PressCentre() override;
  // Whether the device says the head may not move further toward the part.
  bool IsAtLimit(int64_t part);
};
