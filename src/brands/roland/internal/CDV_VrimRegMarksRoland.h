// The Roland cutters' printed mark set: circles of 10 mm at the marked area's corners, three
// (top-left, bottom-left and bottom-right) or four, over the margin-keeping base of the printed
// sets; the machine reads them itself during the cut.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarksWithMargins.h"

class CDV_VrimRegMarksRoland : public CDV_VrimRegMarksWithMargins
{
public:
  explicit CDV_VrimRegMarksRoland(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  // The size is always 10 mm here, whatever was set.
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;
};
