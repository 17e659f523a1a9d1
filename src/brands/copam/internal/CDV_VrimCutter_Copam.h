// The Copam family: the "Copam" and "CP" machines. A cut point takes the four-mark perspective
// correction only; without one it is the plain unit conversion, whatever placement correction
// (offset, scale, turn) is stored.
#pragma once

#include "cutters/CDV_VrimFourPointTransform.h"
#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Copam : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Copam();

  void TransformToDevice(double x, double y, double& dx, double& dy) override;

private:
  CDV_VrimFourPointTransform m_FourPoint;
};

// Registers the Copam family's constructor and its code's traits record (code 21, the plain
// record). True once the traits record is registered.
bool RegisterCopamCatalogue();
