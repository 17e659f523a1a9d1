// The Silhouette cutters' printed mark set: a 5 mm square and two L marks, or three L marks on the
// first machine generation, over the margin-keeping base of the printed sets; the machine's
// sensor reads them.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarksWithMargins.h"

class CDV_VrimRegMarksSilhouette : public CDV_VrimRegMarksWithMargins
{
public:
  explicit CDV_VrimRegMarksSilhouette(CDV_VrimCutter* cutter = nullptr);

  void SetDefaults() override;
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override;

  // 'A' (square and two L), 'B' (three L) or 0 (nothing) for the cutter.
  static char ChooseLayout(CDV_VrimCutter* cutter);
};
