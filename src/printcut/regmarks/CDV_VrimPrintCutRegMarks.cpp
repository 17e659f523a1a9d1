#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "printcut/regmarks/CDV_VrimRegMarksBrands.h"
#include "printcut/regmarks/CDV_VrimRegMarksKnkForce.h"
#include "printcut/regmarks/CDV_VrimRegMarksTamberVantor.h"
#include "printcut/regmarks/CDV_VrimRegMarks_AutoScanVzk.h"
#include "printcut/regmarks/CDV_VrimRegMarks_TerrakPrinter.h"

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
}
