// A record whose machine reads the marks with its sensor: beside the mark set of its base it owns
// an auto-scan set, which every SetDefaults resets after the base's defaults and which GetRegMarks
// answers.
#pragma once

#include <memory>

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

template <typename Base>
class TDV_VrimAutoScanSettings : public Base
{
public:
  TDV_VrimAutoScanSettings(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                           EDV_VrimRegMarksClass scanMarks)
      : Base(cutter, modelName, table), m_pScanMarks(CreateRegMarks(scanMarks, cutter))
  {
  }

  // The auto-scan set goes before the base's.
  ~TDV_VrimAutoScanSettings() override { m_pScanMarks.reset(); }

  void SetDefaults(uint64_t flags) override
  {
    Base::SetDefaults(flags);
    if (m_pScanMarks)
      m_pScanMarks->SetDefaults();
  }

  CDV_VrimRegMarksBase* GetRegMarks() override { return m_pScanMarks.get(); }
  // The set the base owns.
  CDV_VrimRegMarksBase* GetBaseRegMarks() { return Base::GetRegMarks(); }

protected:
  std::unique_ptr<CDV_VrimRegMarksBase> m_pScanMarks;
};
