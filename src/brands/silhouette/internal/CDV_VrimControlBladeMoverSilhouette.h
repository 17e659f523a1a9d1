// The jog pad of the Silhouette devices ("blackcatpad" pictures): pressing an arrow (mouse or
// key) starts a movement that the release stops. A movement also stops when its release can no
// longer come: the pad loses the focus, is hidden, switched off or destroyed, its window is
// deactivated, or another press replaces it.
#pragma once

#include "cutjob/jogpad/CDV_VrimControlBladeMover.h"

class CDV_VrimDeviceSilhouette;

class CDV_VrimControlBladeMoverSilhouette : public CDV_VrimControlBladeMoverImagePad
{
public:
  CDV_VrimControlBladeMoverSilhouette(CDV_Dialog* owner, CDV_VrimDevice* device, int64_t side);
  ~CDV_VrimControlBladeMoverSilhouette() override;

  // With the centre mode not 0: the device's head position with code 1.
  void ConfirmCentre() override;

protected:
  void PressArrow(int64_t part, bool key, uint64_t flags) override;
  void ReleaseArrow(bool key) override;
  void PressCentre() override;
  // Return and Enter do nothing on this pad.
  bool ReturnConfirms() override { return false; }

  CDV_VrimDeviceSilhouette* m_pSilhouette;  // the device as a Silhouette device, or null
};
