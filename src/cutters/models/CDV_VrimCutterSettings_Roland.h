// The settings classes of the Roland sub-models (the GS record also serves the Vinyl Express
// "Karvex II"). All follow one pattern: two Roland mark sets, the second with the four-mark
// layout, of which GetRegMarks answers the second while that layout is chosen; the machine reads
// the marks itself; a job steps between copies in the Roland way unless the row says otherwise.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimHpglRecordTable.h"

class CDV_VrimCutterSettings_RolandRecord : public CDV_VrimCutterSettings_HpglRecord
{
public:
  ~CDV_VrimCutterSettings_RolandRecord() override;

  CDV_VrimRegMarksBase* GetRegMarks() override;
  int64_t GetCopiesAxisKind() override { return m_nCopiesAxisKind; }
  CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
  CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }

protected:
  CDV_VrimCutterSettings_RolandRecord(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                                      int64_t copiesAxisKind = 2);

private:
  std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
  int64_t m_nCopiesAxisKind;
};

#define VRIM_ROLAND_CLASS(Name)                           \
  class Name : public CDV_VrimCutterSettings_RolandRecord \
  {                                                       \
  public:                                                 \
    Name(CDV_VrimCutter* cutter, const char* modelName);  \
  };

VRIM_ROLAND_CLASS(CDV_VrimCutterSettings_Roland)
VRIM_ROLAND_CLASS(CDV_VrimCutterSettings_RolandGR)
VRIM_ROLAND_CLASS(CDV_VrimCutterSettings_RolandGR2)
VRIM_ROLAND_CLASS(CDV_VrimCutterSettings_RolandGX)
VRIM_ROLAND_CLASS(CDV_VrimCutterSettings_RolandGX24)
// The STIKA and the CAMMJET CJ-500 share one record; the CJ-500 is sent "!FS" (the STIKA is not),
// so only its window shows the pressure slider.
class CDV_VrimCutterSettings_RolandSV : public CDV_VrimCutterSettings_RolandRecord
{
public:
  CDV_VrimCutterSettings_RolandSV(CDV_VrimCutter* cutter, const char* modelName);
  void SetDefaults(uint64_t flags) override;
};
VRIM_ROLAND_CLASS(CDV_VrimCutterSettings_RolandGS)

#undef VRIM_ROLAND_CLASS
