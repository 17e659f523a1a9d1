// The jog pad of the Tamber Vantor device ("tamberpad" pictures): pressing an arrow starts a
// movement ("!ASP150,0;" fast or "!ASP0,0;", then the move command) that the release stops
// ("!MST;"); the pad's up arrow runs the machine's "down" movement and its down arrow the "up"
// one. Shift or Command makes a key's movement fast, the stored Control bit or the live Shift key
// a click's; the second click of a double click repeats the last arrow fast. The centre reports
// the head position read back from the machine when it is released over the centre; Return and
// Enter confirm it. As on the pads of the image family, a movement whose release can no longer come is
// stopped (focus lost, hidden, switched off, destroyed, window deactivated, press replaced).
#pragma once

#include "cutjob/jogpad/CDV_VrimControlBladeMover.h"

class CDV_VrimDeviceTamberVantor;

class CDV_VrimControlBladeMoverTamberVantor : public CDV_VrimControlBladeMoverImagePad
{
public:
  CDV_VrimControlBladeMoverTamberVantor(CDV_Dialog* owner, CDV_VrimDevice* device, int64_t side);
  ~CDV_VrimControlBladeMoverTamberVantor() override;

  void OnDoubleClick(int64_t x, int64_t y) override;
  // While active and with the centre mode not 0: the head position read from the machine, code
  // 1 (nothing when it cannot be read).
  void ConfirmCentre() override;

protected:
  void PressArrow(int64_t part, bool key, uint64_t flags) override;
  void ReleaseArrow(bool key) override;
  void PressCentre() override {}
  void ReleaseCentre(int64_t x, int64_t y) override;
  // Starts the movement of the pad's arrow.
  void Move(int64_t part, bool fast);

  CDV_VrimDeviceTamberVantor* m_pVantor;  // the device as a Tamber Vantor device, or null
};
