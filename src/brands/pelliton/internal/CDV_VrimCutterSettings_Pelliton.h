// The settings classes of the Pelliton models. The brand record owns the plain mark set and an
// auto-scan set; the sensor models ("UQD720", "UQD720S") use the auto-scan set and read the marks
// before the cut, the "TC" a third set of its own whose defaults every SetDefaults call restores.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

class CDV_VrimCutterSettings_Pelliton : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
  CDV_VrimCutterSettings_Pelliton(CDV_VrimCutter* cutter, const char* modelName);
  ~CDV_VrimCutterSettings_Pelliton() override;

  CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }

protected:
  std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;  // the auto-scan set
};

VRIM_TABLE_MODEL(CDV_VrimCutterSettings_PellitonOqx, CDV_VrimCutterSettings_Pelliton)

// The sensor models: the auto-scan set with its defaults, 800 units per inch.
class CDV_VrimCutterSettings_PellitonUqd720 : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>
{
public:
  CDV_VrimCutterSettings_PellitonUqd720(CDV_VrimCutter* cutter, const char* modelName);
  CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks2.get(); }
};

VRIM_SAME_MODEL(CDV_VrimCutterSettings_PellitonUqd720s, CDV_VrimCutterSettings_PellitonUqd720)

class CDV_VrimCutterSettings_PellitonTc : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>
{
public:
  CDV_VrimCutterSettings_PellitonTc(CDV_VrimCutter* cutter, const char* modelName);
  ~CDV_VrimCutterSettings_PellitonTc() override;

  // The base's defaults and the model's rows, then the third set's defaults on every call.
  void SetDefaults(uint64_t flags) override;
  CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks3.get(); }

private:
  std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks3;
};
