#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksBrands.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksGaldor.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSensorBrands.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSkyCut.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSumma.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksWestvale.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksZumbra.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksKnkForce.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksTamberVantor.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarks_AutoScanVzk.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarks_TerrakPrinter.h"

namespace {

template <typename T>
void Register(const char* name)
{
  RegisterRegMarksClass(name, [](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* { return new T(cutter); });
}

}  // namespace

void InstallPrintCutRegMarks()
{
  Register<CDV_VrimRegMarks>("CDV_VrimRegMarks");
  Register<CDV_VrimRegMarks_AutoScan>("CDV_VrimRegMarks_AutoScan");
  Register<CDV_VrimRegMarksSilhouette>("CDV_VrimRegMarksSilhouette");
  Register<CDV_VrimRegMarksRoland>("CDV_VrimRegMarksRoland");
  Register<CDV_VrimRegMarks_Graphtec>("CDV_VrimRegMarks_Graphtec");
  Register<CDV_VrimRegMarksTerrak>("CDV_VrimRegMarksTerrak");
  Register<CDV_VrimRegMarksGazelle>("CDV_VrimRegMarksGazelle");
  // Sensor brands: Westvale, Summa, SkyCut, Mutoh, Mimaki, Vevor Smart, KNK, Galdor, Zumbra, LikCut.
  Register<CDV_VrimRegMarks_AutoScanWestvaleKWCutter>("CDV_VrimRegMarks_AutoScanWestvaleKWCutter");
  Register<CDV_VrimRegMarks_AutoScanOrvex3>("CDV_VrimRegMarks_AutoScanOrvex3");
  Register<CDV_VrimRegMarks_AutoScanLumaTip3>("CDV_VrimRegMarks_AutoScanLumaTip3");
  Register<CDV_VrimRegMarks_AutoScanSumma>("CDV_VrimRegMarks_AutoScanSumma");
  Register<CDV_VrimRegMarks_AutoScanSummaOposXY>("CDV_VrimRegMarks_AutoScanSummaOposXY");
  Register<CDV_VrimRegMarksSkyCut>("CDV_VrimRegMarksSkyCut");
  Register<CDV_VrimRegMarksSkyCutCircle>("CDV_VrimRegMarksSkyCutCircle");
  Register<CDV_VrimRegMarksSkyCutA3>("CDV_VrimRegMarksSkyCutA3");
  Register<CDV_VrimRegMarksSkyCutA3Circle>("CDV_VrimRegMarksSkyCutA3Circle");
  Register<CDV_VrimRegMarks_AutoScanMutoh>("CDV_VrimRegMarks_AutoScanMutoh");
  Register<CDV_VrimRegMarks_AutoScanMimaki>("CDV_VrimRegMarks_AutoScanMimaki");
  Register<CDV_VrimRegMarks_AutoScanVevorSmart>("CDV_VrimRegMarks_AutoScanVevorSmart");
  Register<CDV_VrimRegMarks_KnkOrbit>("CDV_VrimRegMarks_KnkOrbit");
  Register<CDV_VrimRegMarks_AutoScanKnkForce>("CDV_VrimRegMarks_AutoScanKnkForce");
  Register<CDV_VrimRegMarks_AutoScanGaldor>("CDV_VrimRegMarks_AutoScanGaldor");
  Register<CDV_VrimRegMarks_AutoScanCircleGaldor>("CDV_VrimRegMarks_AutoScanCircleGaldor");
  Register<CDV_VrimRegMarks_AutoScanGaldorSheet>("CDV_VrimRegMarks_AutoScanGaldorSheet");
  Register<CDV_VrimRegMarks_AutoScanCircleGaldorSheet>("CDV_VrimRegMarks_AutoScanCircleGaldorSheet");
  Register<CDV_VrimRegMarks_AutoScanZumbra>("CDV_VrimRegMarks_AutoScanZumbra");
  Register<CDV_VrimRegMarks_AutoScanZumbra4>("CDV_VrimRegMarks_AutoScanZumbra4");
  Register<CDV_VrimRegMarks_AutoScanZumbraiDrell>("CDV_VrimRegMarks_AutoScanZumbraiDrell");
  Register<CDV_VrimRegMarks_AutoScanLikCut>("CDV_VrimRegMarks_AutoScanLikCut");
  // Vzk, Terrak printer, Tessun, HefeiKaxing, Tamber Vantor, KNK Force, Pazzles and Vevor circle sets.
  Register<CDV_VrimRegMarks_AutoScanVzk>("CDV_VrimRegMarks_AutoScanVzk");
  Register<CDV_VrimRegMarks_AutoScanVzk2>("CDV_VrimRegMarks_AutoScanVzk2");
  Register<CDV_VrimRegMarks_AutoScanVzkIDrell>("CDV_VrimRegMarks_AutoScanVzkIDrell");
  Register<CDV_VrimRegMarks_Tessun>("CDV_VrimRegMarks_Tessun");
  Register<CDV_VrimRegMarks_TerrakPrinter>("CDV_VrimRegMarks_TerrakPrinter");
  Register<CDV_VrimRegMarks_TerrakPrinter2>("CDV_VrimRegMarks_TerrakPrinter2");
  Register<CDV_VrimRegMarks_AutoScanHefeiKaxing>("CDV_VrimRegMarks_AutoScanHefeiKaxing");
  Register<CDV_VrimRegMarksTamberVantor>("CDV_VrimRegMarksTamberVantor");
  Register<CDV_VrimRegMarksKnkForce>("CDV_VrimRegMarksKnkForce");
  Register<CDV_VrimRegMarks_AutoScanPazzles>("CDV_VrimRegMarks_AutoScanPazzles");
  Register<CDV_VrimRegMarksVevorCircle>("CDV_VrimRegMarksVevorCircle");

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
  // The machine generation of the Silhouette families is the current sub-model's index
  // (0 the first machine, 1 CAMEO, 2 Portrait).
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
