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
