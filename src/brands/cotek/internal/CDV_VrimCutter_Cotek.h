// The Cotek family: one HP-GL machine, the "CTK-C", with its origin at the far corner.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Cotek : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Cotek();
};

// Registers the Cotek family's constructor and its code's traits record (code 22, the plain
// record). True once the traits record is registered.
bool RegisterCotekCatalogue();
