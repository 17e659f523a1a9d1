#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

CDV_VrimRegMarksHooks& GetRegMarksHooks()
{
    static CDV_VrimRegMarksHooks hooks;
    return hooks;
}

void GetRegMarksCutterUnits(CDV_VrimCutter* cutter, double* x, double* y)
{
    double ux = 1016.0, uy = 1016.0;
    if (GetRegMarksHooks().getCutterUnits)
        GetRegMarksHooks().getCutterUnits(cutter, &ux, &uy);
    if (!(ux > 0.0))
        ux = 1016.0;
    if (!(uy > 0.0))
        uy = 1016.0;
    if (x)
        *x = ux;
    if (y)
        *y = uy;
}

bool RegMarksCutSelectionOnly(CDV_VrimCutter* cutter)
{
    return GetRegMarksHooks().cutsSelectionOnly ? GetRegMarksHooks().cutsSelectionOnly(cutter) : false;
}

CDV_VrimPrinterPageFormat GetRegMarksPrinterPageFormat()
{
    return GetRegMarksHooks().getPrinterPageFormat ? GetRegMarksHooks().getPrinterPageFormat()
                                                   : CDV_VrimPrinterPageFormat();
}

int64_t GetRegMarksCutterFamilyCode(CDV_VrimCutter* cutter)
{
    return GetRegMarksHooks().getCutterFamilyCode ? GetRegMarksHooks().getCutterFamilyCode(cutter) : -1;
}

int64_t GetRegMarksCutterGeneration(CDV_VrimCutter* cutter)
{
    return GetRegMarksHooks().getCutterGeneration ? GetRegMarksHooks().getCutterGeneration(cutter) : -1;
}
