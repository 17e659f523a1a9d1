// The Gazelle machines' mark set: the standard three marks under the machines' own class name.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

class CDV_VrimRegMarksGazelle : public CDV_VrimRegMarks
{
public:
  explicit CDV_VrimRegMarksGazelle(CDV_VrimCutter* cutter = nullptr) : CDV_VrimRegMarks(cutter) {}
};
