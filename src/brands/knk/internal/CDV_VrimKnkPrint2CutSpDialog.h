// The KNK cutters' manual print-and-cut wizard: the Terrak wizard's laser place, with the
// keep-alive bit as the settings' keep-alive flag sets it.
#pragma once

#include "brands/terrak/windows/CDV_VrimTerrakPrintCutWindows.h"

class CDV_VrimKnkPrint2CutSpDialog : public CDV_VrimTerrakPrint2CutSpDialog
{
public:
  CDV_VrimKnkPrint2CutSpDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                               CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
};
