#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "printcut/regmarks/CDV_VrimRegMarksBrands.h"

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
