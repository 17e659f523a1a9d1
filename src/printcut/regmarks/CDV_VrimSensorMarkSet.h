// What most sensor-cutter mark sets share: the defaults give thickness, size and offset, the
// line thickness is fixed (only the default is accepted) and a thickness stored in the
// preferences never comes back (reading them restores the default).
#pragma once

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"

class CDV_PrefsManager;

// The values of the sets the machine scans on its own sheet: the mark type, scan mode 4 (the
// machine starts the scan), one fixed thickness, and the size and offset defaults.
inline void SetSensorSheetValues(CDV_VrimRegMarksBase& marks, int32_t markType, double thickDefault, double sizeDefault,
                                 double offsetDefault)
{
  marks.m_nMarkType = markType;
  marks.m_nScanMode = 4;
  marks.m_bProgramStartsScan = false;
  marks.m_dThickDefault = marks.m_dThickMin = marks.m_dThickMax = marks.m_dThick = thickDefault;
  marks.m_dSizeDefault = marks.m_dSize = sizeDefault;
  marks.m_dOffsetDefault = marks.m_dOffset = offsetDefault;
}

// Thickness, size and offset back to their defaults, and of the older settings window's rows (the
// low byte of the visibility word: size bit 1, thickness bit 2, placement and offset bit 3) only
// those of `rows` left shown.
inline void ResetSheetDefaults(CDV_VrimRegMarksBase& marks, int64_t rows)
{
  marks.m_dThick = marks.m_dThickDefault;
  marks.m_dSize = marks.m_dSizeDefault;
  marks.m_dOffset = marks.m_dOffsetDefault;
  int64_t& word = marks.m_nFieldVisibility;
  word = (word & ~int64_t{0xFF}) | (word & 0xFF & rows);
}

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
