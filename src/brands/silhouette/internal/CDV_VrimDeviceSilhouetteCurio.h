// The Silhouette Curio: the Silhouette device's header, jogs, flattened curves and single mark
// search, with tool holders ("J") but no blade depth, no device log of its own and no after-cut
// action.
#pragma once

#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"

class CDV_VrimDeviceSilhouetteCurio : public CDV_VrimDeviceSilhouette
{
public:
  CDV_VrimDeviceSilhouetteCurio();

  // The trailer and the last flush; no feed and no "SO0".
  void FinishJob() override;
};
