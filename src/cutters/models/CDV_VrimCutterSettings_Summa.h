// The settings classes of the Summa models (also used by the Houston Instrument and HP families).
// Every Summa record offers the FlexCut line style besides the usual ones; the models read their
// marks with the machine's sensor and keep a second set for the OPOS XY layout, which they answer
// while that layout (12) is chosen.
#pragma once

#include <memory>
#include <optional>

#include "cutters/models/CDV_VrimHpglRecordTable.h"

class CDV_VrimRegMarksBase;

// The mark layout of the OPOS XY marks.
constexpr int32_t kVrimSummaOposXYLayout = 12;

// What the Summa records share.
class CDV_VrimCutterSettings_SummaLine : public CDV_VrimCutterSettings_HpglRecord
{
public:
  // `oposMarks`: the class of the OPOS XY set, or none.
  CDV_VrimCutterSettings_SummaLine(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                                   std::optional<EDV_VrimRegMarksClass> oposMarks);
  ~CDV_VrimCutterSettings_SummaLine() override;

  // The OPOS XY set while its layout is chosen, else the record's first set.
  CDV_VrimRegMarksBase* GetRegMarks() override;
  // The base list followed by 6 (FlexCut).
  void GetLineStyles(std::vector<int64_t>& styles) override;

  CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
  CDV_VrimRegMarksBase* GetOposRegMarks() const { return m_pOposMarks.get(); }

private:
  std::unique_ptr<CDV_VrimRegMarksBase> m_pOposMarks;
};

// The family's unregistered record: no mark set.
class CDV_VrimCutterSettings_Summa : public CDV_VrimCutterSettings_SummaLine
{
public:
  CDV_VrimCutterSettings_Summa(CDV_VrimCutter* cutter, const char* modelName);

protected:
  CDV_VrimCutterSettings_Summa(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                               std::optional<EDV_VrimRegMarksClass> oposMarks)
      : CDV_VrimCutterSettings_SummaLine(cutter, modelName, table, oposMarks)
  {
  }
};

class CDV_VrimCutterSettings_SummaHpgl : public CDV_VrimCutterSettings_SummaLine
{
public:
  CDV_VrimCutterSettings_SummaHpgl(CDV_VrimCutter* cutter, const char* modelName);
};

class CDV_VrimCutterSettings_SummaDmpl : public CDV_VrimCutterSettings_SummaLine
{
public:
  CDV_VrimCutterSettings_SummaDmpl(CDV_VrimCutter* cutter, const char* modelName);
};

class CDV_VrimCutterSettings_SummaD60 : public CDV_VrimCutterSettings_Summa
{
public:
  CDV_VrimCutterSettings_SummaD60(CDV_VrimCutter* cutter, const char* modelName);
};
