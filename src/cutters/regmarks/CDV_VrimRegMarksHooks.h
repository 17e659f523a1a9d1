// What the mark sets need to know about the cutter and the printer, filled at start-up by the
// libraries that know them (the cutter catalogue sits above this library). Without them a set
// works with 1016 units per inch, cuts everything (not only the selection) and prints on
// letter paper with quarter-inch margins.
#pragma once

#include <cstdint>
#include <functional>

class CDV_VrimCutter;

// The paper of the printer: size and imageable margins in inches.
struct CDV_VrimPrinterPageFormat
{
    double m_dWidth = 8.5;
    double m_dHeight = 11.0;
    double m_dMarginLeft = 0.25;
    double m_dMarginTop = 0.25;
    double m_dMarginRight = 0.25;
    double m_dMarginBottom = 0.25;
};

struct CDV_VrimRegMarksHooks
{
    // Units per inch (x, y) of the cutter's current sub-model.
    std::function<void(CDV_VrimCutter* cutter, double* x, double* y)> getCutterUnits;
    // True when the cutter's current sub-model cuts the selection only.
    std::function<bool(CDV_VrimCutter* cutter)> cutsSelectionOnly;
    // The cutter's family code and machine generation (-1 when unknown).
    std::function<int64_t(CDV_VrimCutter* cutter)> getCutterFamilyCode;
    std::function<int64_t(CDV_VrimCutter* cutter)> getCutterGeneration;
    // The printer's current page format.
    std::function<CDV_VrimPrinterPageFormat()> getPrinterPageFormat;
};

CDV_VrimRegMarksHooks& GetRegMarksHooks();

// The hooks' answers, or their stand-ins.
void GetRegMarksCutterUnits(CDV_VrimCutter* cutter, double* x, double* y);
bool RegMarksCutSelectionOnly(CDV_VrimCutter* cutter);
CDV_VrimPrinterPageFormat GetRegMarksPrinterPageFormat();
int64_t GetRegMarksCutterFamilyCode(CDV_VrimCutter* cutter);
int64_t GetRegMarksCutterGeneration(CDV_VrimCutter* cutter);
