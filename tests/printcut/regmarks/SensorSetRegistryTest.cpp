#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksGaldor.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSensorBrands.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSkyCut.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSumma.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksWestvale.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksZumbra.h"

namespace sensor_set_registry_test {

namespace {

template <typename T>
bool Makes(const char* name)
{
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(name, nullptr));
  return dynamic_cast<T*>(marks.get()) != nullptr;
}

}  // namespace

TEST(SensorSetRegistry, EveryClassIsMadeByItsName)
{
  ClearRegMarksClasses();
  InstallPrintCutRegMarks();
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanWestvaleKWCutter>("CDV_VrimRegMarks_AutoScanWestvaleKWCutter"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanOrvex3>("CDV_VrimRegMarks_AutoScanOrvex3"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanLumaTip3>("CDV_VrimRegMarks_AutoScanLumaTip3"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanSumma>("CDV_VrimRegMarks_AutoScanSumma"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanSummaOposXY>("CDV_VrimRegMarks_AutoScanSummaOposXY"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarksSkyCut>("CDV_VrimRegMarksSkyCut"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarksSkyCutCircle>("CDV_VrimRegMarksSkyCutCircle"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarksSkyCutA3>("CDV_VrimRegMarksSkyCutA3"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarksSkyCutA3Circle>("CDV_VrimRegMarksSkyCutA3Circle"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanMutoh>("CDV_VrimRegMarks_AutoScanMutoh"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanMimaki>("CDV_VrimRegMarks_AutoScanMimaki"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanVevorSmart>("CDV_VrimRegMarks_AutoScanVevorSmart"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_KnkOrbit>("CDV_VrimRegMarks_KnkOrbit"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanKnkForce>("CDV_VrimRegMarks_AutoScanKnkForce"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanGaldor>("CDV_VrimRegMarks_AutoScanGaldor"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanCircleGaldor>("CDV_VrimRegMarks_AutoScanCircleGaldor"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanGaldorSheet>("CDV_VrimRegMarks_AutoScanGaldorSheet"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanCircleGaldorSheet>("CDV_VrimRegMarks_AutoScanCircleGaldorSheet"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanZumbra>("CDV_VrimRegMarks_AutoScanZumbra"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanZumbra4>("CDV_VrimRegMarks_AutoScanZumbra4"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanZumbraiDrell>("CDV_VrimRegMarks_AutoScanZumbraiDrell"));
  EXPECT_TRUE(Makes<CDV_VrimRegMarks_AutoScanLikCut>("CDV_VrimRegMarks_AutoScanLikCut"));
  // The plain auto-scan set is no brand set.
  EXPECT_FALSE(Makes<CDV_VrimRegMarks_AutoScanLikCut>("CDV_VrimRegMarks_AutoScan"));
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
}

TEST(SensorSetRegistry, SummaRecordTakesItsSetsFromTheRegistry)
{
  ClearRegMarksClasses();
  InstallPrintCutRegMarks();
  CDV_VrimCutterSettings_SummaHpgl settings(nullptr, "S Class");
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanSumma*>(settings.GetFirstRegMarks()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanSummaOposXY*>(settings.GetOposRegMarks()), nullptr);
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
}

}  // namespace sensor_set_registry_test
