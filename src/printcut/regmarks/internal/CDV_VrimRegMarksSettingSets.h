// Auto-scan mark sets that change only settings: Tessun (names and arrow).
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

class CDV_VrimRegMarks_Tessun : public CDV_VrimRegMarks_AutoScan
{
public:
  explicit CDV_VrimRegMarks_Tessun(CDV_VrimCutter* cutter = nullptr);
};
