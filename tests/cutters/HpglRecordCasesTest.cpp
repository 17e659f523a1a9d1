// Single cases of the HP-GL sub-model records of the Creation PCut to Refine and the Rheinstern
// to Blacksail brands: sub-models against their brand records, SetDefaults with single group
// bits, the Roland choice of mark set and the mark-server connection of the ARMS models (the
// two-tool Momento record is tested beside its brand).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"
#include "support/RegMarksClassNames.h"

namespace hpgl_record_cases_test {

namespace {

// A mark set that remembers the class it was asked under and counts its resets.
class CountingMarks : public CDV_VrimRegMarksBase
{
public:
  explicit CountingMarks(const char* className) : m_strClass(className) {}
  // The base version still runs, so the set holds real default values and the tests can read its
  // mark type; the counter only records that the call arrived.
  void SetDefaults() override
  {
    CDV_VrimRegMarksBase::SetDefaults();
    ++m_nResets;
  }
  std::string m_strClass;
  int m_nResets = 0;
};

class HpglRecordCases : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The registry is shared between tests, so it is emptied before the counting sets go in under
    // the class names the records ask for.
    ClearRegMarksClasses();
    for (const char* name : {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScanLumaTip3",
                             "CDV_VrimRegMarksRoland", "CDV_VrimRegMarks_AutoScanOrvex3", "CDV_VrimRegMarksSkyCut"})
      EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [this, name](CDV_VrimCutter*) {
        // The lambda keeps a pointer to the fixture and writes to its list on every request. It
        // must not stay registered once the fixture is gone, which is why TearDown clears the
        // registry.
        m_asked.push_back(name);
        return new CountingMarks(name);
      })) << name;
  }
  void TearDown() override { ClearRegMarksClasses(); }

  // Constructed and registered as a family does.
  template <typename T>
  std::unique_ptr<T> Registered(const char* model)
  {
    auto record = std::make_unique<T>(nullptr, model);
    // Called on the finished object, so the override of the sub-model runs; 0xfffff sets all
    // twenty group bits. Tests that count resets have to allow for this one call.
    record->SetDefaults(0xfffff);
    record->RebuildToolData();
    return record;
  }

  // Gives null for a null pointer and for a set that is not a counting one, so check the result
  // before use.
  static CountingMarks* Marks(CDV_VrimRegMarksBase* marks) { return dynamic_cast<CountingMarks*>(marks); }

  // Class names in the order of the requests, with repeats kept: a record that creates two sets of
  // one class leaves two entries.
  std::vector<std::string> m_asked;
};

TEST_F(HpglRecordCases, PCutCbAgainstTheUnregisteredPCut)
{
  // The zero laser offsets are values of this sub-model; the PCut record below ends up with 445
  // after the same SetDefaults call.
  auto cb = Registered<CDV_VrimCutterSettings_PCutCB>("CB");
  EXPECT_EQ(cb->m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(cb->m_nDefaultLaserOffsetY, 0);
  EXPECT_EQ(cb->m_nLaserOffsetX, 0);
  EXPECT_EQ(cb->m_nLaserOffsetY, 0);
  EXPECT_EQ(cb->m_nCutMode, 1);
  EXPECT_EQ(cb->m_nRegMarkType, 1);
  EXPECT_EQ(cb->m_nCurveResolution, 1);
  EXPECT_EQ(cb->m_nConnectionKinds, 0x1u);
  EXPECT_EQ(cb->m_SerialLine.m_nBaudRate, 38400);
  EXPECT_STREQ(cb->m_strMaterialPresetFile.GetBuffer(), "Cut_CB.xml");

  // The family's unregistered record gets only the defaults the base constructor applied...
  CDV_VrimCutterSettings_PCut pcut(nullptr, "PCut");
  EXPECT_EQ(pcut.m_nLaserOffsetX, 0);
  // ...and its own once SetDefaults runs.
  pcut.SetDefaults(0xfffff);
  EXPECT_EQ(pcut.m_nLaserOffsetX, 445);
  EXPECT_EQ(pcut.m_nLaserOffsetY, 445);
  EXPECT_EQ(pcut.m_nDefaultLaserOffsetX, 445);
}

TEST_F(HpglRecordCases, RefineSubModelsAlsoOfferThePrinter)
{
  // 0x41 is 0x40 plus the 0x1 that the brand record has alone, so the sub-model adds a connection
  // and drops none.
  EXPECT_EQ(Registered<CDV_VrimCutterSettings_RefineEH>("EH")->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(Registered<CDV_VrimCutterSettings_Refine>("Refine")->m_nConnectionKinds, 0x1u);
  // The model name keeps its slash, but the preset file has an underscore in that place, since a
  // slash would be read as a directory separator.
  auto kw = Registered<CDV_VrimCutterSettings_RefineKW>("721/1351");
  EXPECT_STREQ(kw->GetModelName().GetBuffer(), "721/1351");
  EXPECT_STREQ(kw->m_strBladePresetFile.GetBuffer(), "Blade_721_1351.xml");
}

TEST_F(HpglRecordCases, StrandelLineAndCommandLanguageBySingleBits)
{
  auto vkq = Registered<CDV_VrimCutterSettings_StrandelVkq>("VKQ");
  // All three fields are moved off their defaults first, so each later check can tell a restored
  // value from an untouched one.
  vkq->m_SerialLine.m_nBaudRate = 1200;
  vkq->m_SerialLine.m_nFlowControl = 3;
  vkq->m_nCommandLanguage = 0;
  vkq->SetDefaults(0x80);
  EXPECT_EQ(vkq->m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(vkq->m_SerialLine.m_nFlowControl, 8);
  EXPECT_EQ(vkq->m_nCommandLanguage, 0);  // not under 0x80
  vkq->SetDefaults(0x2000);
  EXPECT_EQ(vkq->m_nCommandLanguage, 1);

  auto bt = Registered<CDV_VrimCutterSettings_Strandel830Bt>("830BT");
  bt->m_nCommandLanguage = 0;
  // The same bit restores a different value here, 2 instead of the 1 of the VKQ, so the language
  // belongs to each record.
  bt->SetDefaults(0x2000);
  EXPECT_EQ(bt->m_nCommandLanguage, 2);
}

TEST_F(HpglRecordCases, StrandelDfAnswersItsScanningSet)
{
  // Built directly and not through Registered, because the reset counts must be read before the
  // first outside call of SetDefaults.
  CDV_VrimCutterSettings_StrandelDf df(nullptr, "DF");
  EXPECT_EQ(m_asked, (std::vector<std::string>{"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanLumaTip3"}));
  CountingMarks* scan = Marks(df.GetRegMarks());
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->m_strClass, "CDV_VrimRegMarks_AutoScanLumaTip3");
  EXPECT_EQ(scan->m_nResets, 0);  // not reset by the constructor
  EXPECT_EQ(Marks(df.GetFirstRegMarks())->m_nResets, 1);
  df.SetDefaults(0xfffff);
  EXPECT_EQ(scan->m_nResets, 1);
  // With no group bit set the scanning set is still reset, so its reset does not depend on the
  // flags.
  df.SetDefaults(0);
  EXPECT_EQ(scan->m_nResets, 2);
  EXPECT_EQ(df.GetRegMarkMode(), 2);
  EXPECT_EQ(df.m_nModelFlags, 8u);
}

TEST_F(HpglRecordCases, PolarisUnitsAndMarkLayoutAgree)
{
  auto polaris = Registered<CDV_VrimCutterSettings_Polaris>("PL");
  EXPECT_EQ(polaris->m_nUnitsPerInchX, 1000);
  // The layout is held twice, in the record and in its mark set. Both must say 13, or the two
  // would disagree about the marks.
  EXPECT_EQ(polaris->m_nRegMarkType, 13);
  ASSERT_NE(polaris->GetRegMarks(), nullptr);
  EXPECT_EQ(polaris->GetRegMarks()->GetMarkType(), 13);
}

TEST_F(HpglRecordCases, RamtinHasNoMarkSet)
{
  auto ramtin = Registered<CDV_VrimCutterSettings_Ramtin>("Ramtin");
  EXPECT_EQ(ramtin->GetRegMarks(), nullptr);
  EXPECT_EQ(ramtin->GetRegMarkMode(), 0);
  // The empty list shows that no set was ever requested, so the null pointer above does not come
  // from a lookup that failed.
  EXPECT_TRUE(m_asked.empty());
  EXPECT_EQ(ramtin->m_nModelFlags, 0u);
}

TEST_F(HpglRecordCases, LaserDefaultIsWrittenOnEveryCallOffsetsOnlyWithTheirBit)
{
  auto ciii = Registered<CDV_VrimCutterSettings_SecaboCIII>("CIII");
  // Values that differ from the defaults, so a write shows. After 0x1 the defaults are back at
  // 1080 and -730 while the offsets stay at 5 and 6; only 0x10 brings the offsets to the defaults.
  ciii->m_nDefaultLaserOffsetX = ciii->m_nDefaultLaserOffsetY = 0;
  ciii->m_nLaserOffsetX = 5;
  ciii->m_nLaserOffsetY = 6;
  ciii->SetDefaults(0x1);
  EXPECT_EQ(ciii->m_nDefaultLaserOffsetX, 1080);
  EXPECT_EQ(ciii->m_nDefaultLaserOffsetY, -730);
  EXPECT_EQ(ciii->m_nLaserOffsetX, 5);
  EXPECT_EQ(ciii->m_nLaserOffsetY, 6);
  ciii->SetDefaults(0x10);
  EXPECT_EQ(ciii->m_nLaserOffsetX, 1080);
  EXPECT_EQ(ciii->m_nLaserOffsetY, -730);
}

TEST_F(HpglRecordCases, SecaboCiiiAgainstItsBrandRecord)
{
  auto ciii = Registered<CDV_VrimCutterSettings_SecaboCIII>("CIII");
  EXPECT_EQ(ciii->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(ciii->m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(ciii->m_SerialLine.m_nFlowControl, 1);
  auto secabo = Registered<CDV_VrimCutterSettings_Secabo>("Secabo");
  EXPECT_EQ(secabo->m_nConnectionKinds, 0x1u);
  EXPECT_EQ(secabo->m_SerialLine.m_nBaudRate, 57600);
  EXPECT_EQ(secabo->m_nLaserOffsetX, 445);
  // The T models are not Secabo records.
  CDV_VrimCutterSettings_SecaboTI ti(nullptr, "TII");
  // The object is first seen as the common record type, so the cast asks for its real type at run
  // time; null means that Secabo is not among its bases.
  EXPECT_EQ(dynamic_cast<CDV_VrimCutterSettings_Secabo*>(static_cast<CDV_VrimCutterSettings*>(&ti)), nullptr);
}

TEST_F(HpglRecordCases, RolandAnswersTheSecondSetForTheFourMarkLayout)
{
  auto roland = Registered<CDV_VrimCutterSettings_Roland>("CM");
  // The same class is requested twice, so the two sets differ as objects and by their mark type,
  // not by class name.
  EXPECT_EQ(m_asked, (std::vector<std::string>{"CDV_VrimRegMarksRoland", "CDV_VrimRegMarksRoland"}));
  CountingMarks* first = Marks(roland->GetFirstRegMarks());
  CountingMarks* second = Marks(roland->GetSecondRegMarks());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->m_nResets, 1);
  EXPECT_EQ(second->m_nResets, 1);
  EXPECT_EQ(second->GetMarkType(), 3);

  // Writing the field is enough: the set is chosen when GetRegMarks is called, with no rebuild in
  // between.
  roland->m_nRegMarkType = 3;
  EXPECT_EQ(roland->GetRegMarks(), second);
  // A reset keeps the layout the user chose.
  roland->SetDefaults(0xfffff);
  EXPECT_EQ(roland->m_nRegMarkType, 3);
  EXPECT_EQ(roland->GetRegMarks(), second);
  // Every other layout tried goes to the first set, also 13, so only 3 selects the second.
  for (int32_t layout : {0, 1, 2, 13})
  {
    roland->m_nRegMarkType = layout;
    EXPECT_EQ(roland->GetRegMarks(), first) << layout;
  }
  EXPECT_TRUE(roland->m_bNoToolSelect);
  EXPECT_EQ(roland->GetCopiesAxisKind(), 2);
}

TEST_F(HpglRecordCases, RolandPresetDefaultsReachTheBuiltInPresets)
{
  auto gr = Registered<CDV_VrimCutterSettings_RolandGR>("GR");
  // The presets are created after Registered has applied the defaults, so the values checked below
  // are those of the Roland record.
  gr->CreateDefaultBladePresets();
  gr->CreateDefaultMaterialPresets();
  gr->GetMaterialPresetManager()->SetListKind(0);
  CDV_VrimCutMaterialPreset* cut = gr->GetMaterialPresetManager()->FindBuiltInByName("Cut", nullptr);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->m_nSpeed, 50);
  EXPECT_EQ(cut->m_nPressure, 140);
  CDV_VrimCutMaterialPreset* pen = gr->GetMaterialPresetManager()->FindBuiltInByName("Pen", nullptr);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->m_nSpeed, 50);
  // Cut and Pen share the speed of 50 but not the pressure, 140 against 120, so a mix-up of the
  // two would show here.
  EXPECT_EQ(pen->m_nPressure, 120);
  CDV_VrimBladePreset* blade = gr->GetBladePresetManager()->GetBuiltInPreset(0);
  ASSERT_NE(blade, nullptr);
  EXPECT_STREQ(blade->GetName(), "Blade");
  EXPECT_EQ(blade->m_nBladeOffset, 10);
  EXPECT_EQ(blade->m_nOvercut, 40);
}

TEST_F(HpglRecordCases, RidoRivaReachesTheMarkServerOnLoopback)
{
  auto riva = Registered<CDV_VrimCutterSettings_SagaArms>("Rido RIVA");
  EXPECT_EQ(riva->m_nConnectionKinds & kVrimConnMarkServer, kVrimConnMarkServer);
  // A reference to the slot itself, so the later comparison of addresses proves that the lookup by
  // last connection returns this very slot and not an equal one.
  const CDV_VrimDevicePort& server = riva->m_Ports[kVrimPortSlotMarkServer];
  EXPECT_EQ(server.m_nType, 10u);
  EXPECT_EQ(server.m_nPort, 9101);
  EXPECT_STREQ(server.m_Path.GetBuffer(), "127.0.0.1");
  // Address and port are stored a second time in the line settings, and both places must name the
  // same server.
  EXPECT_STREQ(riva->m_SerialLine.m_strAddress.GetBuffer(), "127.0.0.1");
  EXPECT_EQ(riva->m_SerialLine.m_nTcpPort, 9101);
  EXPECT_EQ(riva->GetRegMarkMode(), 2);
  EXPECT_EQ(&riva->GetPortForLastConnection(kVrimLastMarkServer), &server);

  // The scanning set is reset with every SetDefaults, whatever the flags.
  CountingMarks* marks = Marks(riva->GetRegMarks());
  ASSERT_NE(marks, nullptr);
  // Compared with the count so far, because construction and Registered may already have reset the
  // set.
  const int resets = marks->m_nResets;
  riva->SetDefaults(0);
  EXPECT_EQ(marks->m_nResets, resets + 1);
  // Without the port and line bits the server's values stay as the user set them.
  riva->m_Ports[kVrimPortSlotMarkServer].m_nPort = 7000;
  riva->SetDefaults(0);
  EXPECT_EQ(riva->m_Ports[kVrimPortSlotMarkServer].m_nPort, 7000);

  auto saga = Registered<CDV_VrimCutterSettings_Saga>("Saga");
  EXPECT_EQ(saga->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(saga->GetRegMarkMode(), 1);
}

}  // namespace

}  // namespace hpgl_record_cases_test
