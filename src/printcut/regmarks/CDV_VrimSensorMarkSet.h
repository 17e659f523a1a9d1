// What most sensor-cutter mark sets share: the defaults give thickness, size and offset, the
// line thickness is fixed (only the default is accepted) and a thickness stored in the
// preferences never comes back (reading them restores the default).
#pragma once

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"

class CDV_PrefsManager;

template <class Base>
class TDV_VrimSensorMarkSet : public Base
{
public:
  using Base::Base;

  void SetDefaults() override
  {
    this->m_dThick = this->m_dThickDefault;
    this->m_dSize = this->m_dSizeDefault;
    this->m_dOffset = this->m_dOffsetDefault;
  }
  bool SetThick(double mm) override { return AcceptFixedThick(this->m_dThick, mm, this->m_dThickDefault); }
  void ReadPrefs(const char* prefix, CDV_PrefsManager& prefs) override
  {
    CDV_VrimRegMarksBase::ReadPrefs(prefix, prefs);
    this->m_dThick = this->m_dThickDefault;
  }
};

// The values of the sensor sets of four marks the machine scans itself: 1 mm lines, the given
// size and offset as defaults and as the current values.
inline void SetFourMarkSensorValues(CDV_VrimRegMarksBase& marks, double sizeDefault, double offsetDefault)
{
  marks.m_nMarkType = kVrimMarks4;
  marks.m_nScanMode = 2;
  marks.m_bProgramStartsScan = false;
  marks.m_dThickDefault = marks.m_dThickMin = marks.m_dThickMax = marks.m_dThick = 1.0;
  marks.m_dSizeDefault = marks.m_dSize = sizeDefault;
  marks.m_dOffsetDefault = marks.m_dOffset = offsetDefault;
}
