// The Croc-Cut family: one machine on the Croc-Cut record, with its origin at the far corner; its
// speed is shown in millimetres per second as it stands.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_CrocCut : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_CrocCut();
};

// Registers the Croc-Cut family's constructor and its code's traits record (code 24: the sensor
// offset edited by the auto-mark calibration, print and cut through the HP-GL wizard). True once
// the traits record is registered.
bool RegisterCrocCutCatalogue();
