// The Saga family: "Saga" and "Rido RIVA", HP-GL machines in mm/s whose records the Saga-built
// families of other lines take too.
#pragma once

#include "cutters/CDV_VrimFourPointTransform.h"
#include "cutters/families/CDV_VrimTableCutter.h"

// "Saga" and "Rido RIVA". The Rido RIVA places a cut by the four-mark correction; the Saga takes
// the plain cut placement correction.
class CDV_VrimCutter_Saga : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Saga();

  // "Rido RIVA": the four-point correction (the plain conversion while none is set); "Saga"
  // and any other index: the base transform with the cut placement correction.
  void TransformToDevice(double x, double y, double& dx, double& dy) override;

private:
  CDV_VrimFourPointTransform m_FourPoint;
};

// Registers the Saga family's constructor with the supported families and its traits record
// (its auto-mark calibration, the HP-GL automatic print-and-cut). True once the traits record is
// registered.
bool RegisterSagaCatalogue();
