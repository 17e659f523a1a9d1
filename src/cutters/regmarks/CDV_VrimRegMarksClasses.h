// The mark-set classes of the sub-models, and the registry that makes them.
//
// A sub-model's record owns the registration-mark sets of its print-and-cut. The classes of the
// sets live in the print-and-cut library above the catalogue, so the catalogue names each by a
// constant of `EDV_VrimRegMarksClass` and asks the registry for a new set of it
// (`CreateRegMarks(EDV_VrimRegMarksClass::Standard, cutter)`). The print-and-cut library fills one
// registration per constant at start-up
// (`RegisterRegMarksClassOf<CDV_VrimRegMarks>(EDV_VrimRegMarksClass::Standard)` in
// `InstallPrintCutRegMarks`); until then a record holds no set of that class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

class CDV_VrimCutter;
class CDV_VrimRegMarksBase;

// One constant per mark-set class. Standard is CDV_VrimRegMarks itself; the class of another
// constant is CDV_VrimRegMarks followed by the constant's name, with an underscore between them
// in the second group.
enum class EDV_VrimRegMarksClass : uint8_t
{
  Standard,
  // CDV_VrimRegMarks<name>
  Silhouette,
  Roland,
  Terrak,
  Gazelle,
  SkyCut,
  SkyCutCircle,
  SkyCutA3,
  SkyCutA3Circle,
  TamberVantor,
  KnkForce,
  VevorCircle,
  // CDV_VrimRegMarks_<name>
  AutoScan,
  Graphtec,
  AutoScanWestvaleKWCutter,
  AutoScanOrvex3,
  AutoScanLumaTip3,
  AutoScanSumma,
  AutoScanSummaOposXY,
  AutoScanMutoh,
  AutoScanMimaki,
  AutoScanVevorSmart,
  KnkOrbit,
  AutoScanKnkForce,
  AutoScanGaldor,
  AutoScanCircleGaldor,
  AutoScanGaldorSheet,
  AutoScanCircleGaldorSheet,
  AutoScanZumbra,
  AutoScanZumbra4,
  AutoScanZumbraiDrell,
  AutoScanLikCut,
  AutoScanVzk,
  AutoScanVzk2,
  AutoScanVzkIDrell,
  Tessun,
  TerrakPrinter,
  TerrakPrinter2,
  AutoScanHefeiKaxing,
  AutoScanPazzles,
  Count  // the number of classes, not a class
};

constexpr size_t kVrimRegMarksClassCount = static_cast<size_t>(EDV_VrimRegMarksClass::Count);

// Makes a new mark set of one class for a cutter; the caller owns it.
using CDV_VrimRegMarksFactory = std::function<CDV_VrimRegMarksBase*(CDV_VrimCutter* cutter)>;

// Fills (replaces; an empty factory empties) the registration of a mark-set class.
void RegisterRegMarksClass(EDV_VrimRegMarksClass marksClass, CDV_VrimRegMarksFactory factory);
// A new set of the class for the cutter, or null when its registration is empty.
CDV_VrimRegMarksBase* CreateRegMarks(EDV_VrimRegMarksClass marksClass, CDV_VrimCutter* cutter);
// Whether the registration of the class is filled.
bool HasRegMarksClass(EDV_VrimRegMarksClass marksClass);
// Empties every registration (tests).
void ClearRegMarksClasses();

// Fills the registration of a class with a factory of `Marks`, made with the cutter.
template <class Marks>
void RegisterRegMarksClassOf(EDV_VrimRegMarksClass marksClass)
{
  RegisterRegMarksClass(marksClass, [](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* { return new Marks(cutter); });
}
