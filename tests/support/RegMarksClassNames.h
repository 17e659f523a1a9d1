// The class name of the mark set each constant of `EDV_VrimRegMarksClass` stands for, for tests
// that record which mark sets a record asked for or check the class of the set a registration made.
#pragma once

#include <string>
#include <utility>

#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "support/EnumNameTable.h"

namespace vrimtest {

inline constexpr EnumNameTable<EDV_VrimRegMarksClass, kVrimRegMarksClassCount> kRegMarksClassNames{{
    {EDV_VrimRegMarksClass::Standard, "CDV_VrimRegMarks"},
    {EDV_VrimRegMarksClass::Silhouette, "CDV_VrimRegMarksSilhouette"},
    {EDV_VrimRegMarksClass::Roland, "CDV_VrimRegMarksRoland"},
    {EDV_VrimRegMarksClass::Terrak, "CDV_VrimRegMarksTerrak"},
    {EDV_VrimRegMarksClass::Gazelle, "CDV_VrimRegMarksGazelle"},
    {EDV_VrimRegMarksClass::SkyCut, "CDV_VrimRegMarksSkyCut"},
    {EDV_VrimRegMarksClass::SkyCutCircle, "CDV_VrimRegMarksSkyCutCircle"},
    {EDV_VrimRegMarksClass::SkyCutA3, "CDV_VrimRegMarksSkyCutA3"},
    {EDV_VrimRegMarksClass::SkyCutA3Circle, "CDV_VrimRegMarksSkyCutA3Circle"},
    {EDV_VrimRegMarksClass::TamberVantor, "CDV_VrimRegMarksTamberVantor"},
    {EDV_VrimRegMarksClass::KnkForce, "CDV_VrimRegMarksKnkForce"},
    {EDV_VrimRegMarksClass::VevorCircle, "CDV_VrimRegMarksVevorCircle"},
    {EDV_VrimRegMarksClass::AutoScan, "CDV_VrimRegMarks_AutoScan"},
    {EDV_VrimRegMarksClass::Graphtec, "CDV_VrimRegMarks_Graphtec"},
    {EDV_VrimRegMarksClass::AutoScanWestvaleKWCutter, "CDV_VrimRegMarks_AutoScanWestvaleKWCutter"},
    {EDV_VrimRegMarksClass::AutoScanOrvex3, "CDV_VrimRegMarks_AutoScanOrvex3"},
    {EDV_VrimRegMarksClass::AutoScanLumaTip3, "CDV_VrimRegMarks_AutoScanLumaTip3"},
    {EDV_VrimRegMarksClass::AutoScanSumma, "CDV_VrimRegMarks_AutoScanSumma"},
    {EDV_VrimRegMarksClass::AutoScanSummaOposXY, "CDV_VrimRegMarks_AutoScanSummaOposXY"},
    {EDV_VrimRegMarksClass::AutoScanMutoh, "CDV_VrimRegMarks_AutoScanMutoh"},
    {EDV_VrimRegMarksClass::AutoScanMimaki, "CDV_VrimRegMarks_AutoScanMimaki"},
    {EDV_VrimRegMarksClass::AutoScanVevorSmart, "CDV_VrimRegMarks_AutoScanVevorSmart"},
    {EDV_VrimRegMarksClass::KnkOrbit, "CDV_VrimRegMarks_KnkOrbit"},
    {EDV_VrimRegMarksClass::AutoScanKnkForce, "CDV_VrimRegMarks_AutoScanKnkForce"},
    {EDV_VrimRegMarksClass::AutoScanGaldor, "CDV_VrimRegMarks_AutoScanGaldor"},
    {EDV_VrimRegMarksClass::AutoScanCircleGaldor, "CDV_VrimRegMarks_AutoScanCircleGaldor"},
    {EDV_VrimRegMarksClass::AutoScanGaldorSheet, "CDV_VrimRegMarks_AutoScanGaldorSheet"},
    {EDV_VrimRegMarksClass::AutoScanCircleGaldorSheet, "CDV_VrimRegMarks_AutoScanCircleGaldorSheet"},
    {EDV_VrimRegMarksClass::AutoScanZumbra, "CDV_VrimRegMarks_AutoScanZumbra"},
    {EDV_VrimRegMarksClass::AutoScanZumbra4, "CDV_VrimRegMarks_AutoScanZumbra4"},
    {EDV_VrimRegMarksClass::AutoScanZumbraiDrell, "CDV_VrimRegMarks_AutoScanZumbraiDrell"},
    {EDV_VrimRegMarksClass::AutoScanLikCut, "CDV_VrimRegMarks_AutoScanLikCut"},
    {EDV_VrimRegMarksClass::AutoScanVzk, "CDV_VrimRegMarks_AutoScanVzk"},
    {EDV_VrimRegMarksClass::AutoScanVzk2, "CDV_VrimRegMarks_AutoScanVzk2"},
    {EDV_VrimRegMarksClass::AutoScanVzkIDrell, "CDV_VrimRegMarks_AutoScanVzkIDrell"},
    {EDV_VrimRegMarksClass::Tessun, "CDV_VrimRegMarks_Tessun"},
    {EDV_VrimRegMarksClass::TerrakPrinter, "CDV_VrimRegMarks_TerrakPrinter"},
    {EDV_VrimRegMarksClass::TerrakPrinter2, "CDV_VrimRegMarks_TerrakPrinter2"},
    {EDV_VrimRegMarksClass::AutoScanHefeiKaxing, "CDV_VrimRegMarks_AutoScanHefeiKaxing"},
    {EDV_VrimRegMarksClass::AutoScanPazzles, "CDV_VrimRegMarks_AutoScanPazzles"},
}};

static_assert(EnumNamesInOrder(kRegMarksClassNames));

// "CDV_VrimRegMarksTerrak" for EDV_VrimRegMarksClass::Terrak.
inline const char* RegMarksClassName(EDV_VrimRegMarksClass marksClass)
{
  return EnumName(kRegMarksClassNames, marksClass, "");
}

// A new set of the class a name names, through its registration; null when no constant names it
// or its registration is empty.
inline CDV_VrimRegMarksBase* CreateRegMarksNamed(const std::string& className, CDV_VrimCutter* cutter)
{
  return WithEnumNamed(kRegMarksClassNames, className, static_cast<CDV_VrimRegMarksBase*>(nullptr),
                       [cutter](EDV_VrimRegMarksClass marksClass) { return CreateRegMarks(marksClass, cutter); });
}

// Fills the registration of the class a name names; false when no constant names it.
inline bool RegisterRegMarksClassNamed(const std::string& className, CDV_VrimRegMarksFactory factory)
{
  return WithEnumNamed(kRegMarksClassNames, className, false, [&factory](EDV_VrimRegMarksClass marksClass) {
    RegisterRegMarksClass(marksClass, std::move(factory));
    return true;
  });
}

}  // namespace vrimtest
