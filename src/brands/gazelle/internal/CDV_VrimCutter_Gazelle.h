// The Boss Kut family: the Gazelle, with its origin at the far corner, speeds 1 to 9 and forces 1
// to 6, shown as "Boss Kut Gazelle".
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_BossKut : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_BossKut();
};

// Registers the Boss Kut family's constructor and its code's traits record (`kVrimFamilyGazelle`:
// the brand's preview frame, print-and-cut calibration, wizard and hint pages, no feed shown).
// True once the traits record is registered.
bool RegisterGazelleCatalogue();
