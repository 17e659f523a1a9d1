// The Galdor families: the five Galdor models (with two generic records that are built but
// never listed or answered) and the Galdor craft machine.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Galdor : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Galdor();
};

class CDV_VrimCutter_GaldorCraft : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_GaldorCraft();
};

// Registers the Galdro and Galdro-DIY families' constructors with the supported families and
// their traits records (both feed the HP-GL automatic print-and-cut; the Galdro feeds from the far
// side). True once both traits records are registered.
bool RegisterGaldorCatalogue();
