#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksBrands.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingSets.h"

void InstallPrintCutRegMarks()
{
  RegisterRegMarksClassOf<CDV_VrimRegMarks>(EDV_VrimRegMarksClass::Standard);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScan>(EDV_VrimRegMarksClass::AutoScan);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_Graphtec>(EDV_VrimRegMarksClass::Graphtec);
  RegisterRegMarksClassOf<CDV_VrimRegMarksTerrak>(EDV_VrimRegMarksClass::Terrak);
  // The Tessun set (a brand folder registers its own sets).
  RegisterRegMarksClassOf<CDV_VrimRegMarks_Tessun>(EDV_VrimRegMarksClass::Tessun);

  CDV_VrimRegMarksHooks& hooks = GetRegMarksHooks();
  hooks.getCutterUnits = [](CDV_VrimCutter* cutter, double* x, double* y) {
    CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
    *x = settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
    *y = settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
  };
  hooks.cutsSelectionOnly = [](CDV_VrimCutter* cutter) {
    CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
    return settings && settings->m_bSelectionOnly;
  };
  hooks.getCutterFamilyCode = [](CDV_VrimCutter* cutter) -> int64_t { return cutter ? cutter->GetCompanyId() : -1; };
  // The machine generation a mark set asks for is the current sub-model's index (0 the first
  // machine of a family, then the later ones).
  hooks.getCutterGeneration = [](CDV_VrimCutter* cutter) -> int64_t {
    return cutter ? cutter->GetCurrentSubModel() : -1;
  };

  // The project's "regmark" element: written from the current cutter's set; a read element
  // goes to that set, whose base keeps nothing of it (a project never changes cutter settings).
  CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
  jurn.hasRegMarkSet = [] { return GetCurrentRegMarkSettings() != nullptr; };
  jurn.writeRegMarkAttributes = [](CDV_XmlWriter& writer) {
    if (CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings())
      marks->WriteProjectAttributes(writer);
  };
  jurn.readRegMarkElement = [](const CDV_XmlNode& element) {
    if (CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings())
      marks->ReadProjectAttributes(element);
  };
}
