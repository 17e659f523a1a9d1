// Single cases of the HP-GL sub-model records of the Creation PCut to Refine and the Rheinstern
// to Blacksail brands: sub-models against their brand records, SetDefaults with single group
// bits, the Roland choice of mark set, the mark-server connection of the ARMS models and the
// two-tool Singer record with its built-in presets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Singer.h"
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
    ClearRegMarksClasses();
    for (const char* name : {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScanLumaTip3",
                             "CDV_VrimRegMarksRoland", "CDV_VrimRegMarks_AutoScanOrvex3", "CDV_VrimRegMarksSkyCut"})
      EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [this, name](CDV_VrimCutter*) {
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
    record->SetDefaults(0xfffff);
    record->RebuildToolData();
    return record;
  }

  static CountingMarks* Marks(CDV_VrimRegMarksBase* marks) { return dynamic_cast<CountingMarks*>(marks); }

  std::vector<std::string> m_asked;
};

TEST_F(HpglRecordCases, PCutCbAgainstTheUnregisteredPCut)
{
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
  EXPECT_EQ(Registered<CDV_VrimCutterSettings_RefineEH>("EH")->m_nConnectionKinds, 0x41u);
  EXPECT_EQ(Registered<CDV_VrimCutterSettings_Refine>("Refine")->m_nConnectionKinds, 0x1u);
  auto kw = Registered<CDV_VrimCutterSettings_RefineKW>("721/1351");
  EXPECT_STREQ(kw->GetModelName().GetBuffer(), "721/1351");
  EXPECT_STREQ(kw->m_strBladePresetFile.GetBuffer(), "Blade_721_1351.xml");
}

TEST_F(HpglRecordCases, StrandelLineAndCommandLanguageBySingleBits)
{
  auto vkq = Registered<CDV_VrimCutterSettings_StrandelVkq>("VKQ");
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
  bt->SetDefaults(0x2000);
  EXPECT_EQ(bt->m_nCommandLanguage, 2);
}

TEST_F(HpglRecordCases, StrandelDfAnswersItsScanningSet)
{
  CDV_VrimCutterSettings_StrandelDf df(nullptr, "DF");
  EXPECT_EQ(m_asked, (std::vector<std::string>{"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanLumaTip3"}));
  CountingMarks* scan = Marks(df.GetRegMarks());
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->m_strClass, "CDV_VrimRegMarks_AutoScanLumaTip3");
  EXPECT_EQ(scan->m_nResets, 0);  // not reset by the constructor
  EXPECT_EQ(Marks(df.GetFirstRegMarks())->m_nResets, 1);
  df.SetDefaults(0xfffff);
  EXPECT_EQ(scan->m_nResets, 1);
  df.SetDefaults(0);
  EXPECT_EQ(scan->m_nResets, 2);
  EXPECT_EQ(df.GetRegMarkMode(), 2);
  EXPECT_EQ(df.m_nModelFlags, 8u);
}

TEST_F(HpglRecordCases, PolarisUnitsAndMarkLayoutAgree)
{
  auto polaris = Registered<CDV_VrimCutterSettings_Polaris>("PL");
  EXPECT_EQ(polaris->m_nUnitsPerInchX, 1000);
  EXPECT_EQ(polaris->m_nRegMarkType, 13);
  ASSERT_NE(polaris->GetRegMarks(), nullptr);
  EXPECT_EQ(polaris->GetRegMarks()->GetMarkType(), 13);
}

TEST_F(HpglRecordCases, RamtinHasNoMarkSet)
{
  auto ramtin = Registered<CDV_VrimCutterSettings_Ramtin>("Ramtin");
  EXPECT_EQ(ramtin->GetRegMarks(), nullptr);
  EXPECT_EQ(ramtin->GetRegMarkMode(), 0);
  EXPECT_TRUE(m_asked.empty());
  EXPECT_EQ(ramtin->m_nModelFlags, 0u);
}

TEST_F(HpglRecordCases, LaserDefaultIsWrittenOnEveryCallOffsetsOnlyWithTheirBit)
{
  auto ciii = Registered<CDV_VrimCutterSettings_SecaboCIII>("CIII");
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
  EXPECT_EQ(dynamic_cast<CDV_VrimCutterSettings_Secabo*>(static_cast<CDV_VrimCutterSettings*>(&ti)), nullptr);
}

TEST_F(HpglRecordCases, RolandAnswersTheSecondSetForTheFourMarkLayout)
{
  auto roland = Registered<CDV_VrimCutterSettings_Roland>("CM");
  EXPECT_EQ(m_asked, (std::vector<std::string>{"CDV_VrimRegMarksRoland", "CDV_VrimRegMarksRoland"}));
  CountingMarks* first = Marks(roland->GetFirstRegMarks());
  CountingMarks* second = Marks(roland->GetSecondRegMarks());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->m_nResets, 1);
  EXPECT_EQ(second->m_nResets, 1);
  EXPECT_EQ(second->GetMarkType(), 3);

  roland->m_nRegMarkType = 3;
  EXPECT_EQ(roland->GetRegMarks(), second);
  // A reset keeps the layout the user chose.
  roland->SetDefaults(0xfffff);
  EXPECT_EQ(roland->m_nRegMarkType, 3);
  EXPECT_EQ(roland->GetRegMarks(), second);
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
  const CDV_VrimDevicePort& server = riva->m_Ports[kVrimPortSlotMarkServer];
  EXPECT_EQ(server.m_nType, 10u);
  EXPECT_EQ(server.m_nPort, 9101);
  EXPECT_STREQ(server.m_Path.GetBuffer(), "127.0.0.1");
  EXPECT_STREQ(riva->m_SerialLine.m_strAddress.GetBuffer(), "127.0.0.1");
  EXPECT_EQ(riva->m_SerialLine.m_nTcpPort, 9101);
  EXPECT_EQ(riva->GetRegMarkMode(), 2);
  EXPECT_EQ(&riva->GetPortForLastConnection(kVrimLastMarkServer), &server);

  // The scanning set is reset with every SetDefaults, whatever the flags.
  CountingMarks* marks = Marks(riva->GetRegMarks());
  ASSERT_NE(marks, nullptr);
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

TEST_F(HpglRecordCases, SingerToolsSwitchThePresetManagers)
{
  auto singer = Registered<CDV_VrimCutterSettings_Singer>("Momento");
  EXPECT_EQ(m_asked, (std::vector<std::string>{"CDV_VrimRegMarksSkyCut"}));
  EXPECT_EQ(Marks(singer->GetRegMarks())->m_strClass, "CDV_VrimRegMarksSkyCut");
  EXPECT_EQ(singer->m_nToolCount, 2);
  EXPECT_TRUE(singer->m_bOneJobPerTool);
  EXPECT_TRUE(singer->m_bAllowNegativeCoords);
  EXPECT_EQ(singer->m_nDefaultCutSpeed, 400);
  EXPECT_EQ(singer->m_nDefaultCutForce, 500);
  EXPECT_EQ(singer->m_nDefaultScorePressure, 300);
  EXPECT_EQ(singer->m_nDefaultPenSpeed, 300);
  EXPECT_EQ(singer->m_nDefaultPenForce, 400);
  EXPECT_NE(singer->GetCutTool(1), nullptr);

  CDV_VrimCutMaterialPresetManager* first = singer->GetMaterialPresetManager();
  CDV_VrimBladePresetManager* firstBlades = singer->GetBladePresetManager();
  EXPECT_FALSE(singer->SetCurrentTool(2));
  EXPECT_EQ(singer->GetMaterialPresetManager(), first);
  EXPECT_EQ(singer->GetBladePresetManager(), firstBlades);
  EXPECT_TRUE(singer->SetCurrentTool(1));
  EXPECT_EQ(singer->GetMaterialPresetManager(), singer->GetMaterialPresetManagerForTool(1));
  EXPECT_EQ(singer->GetBladePresetManager(), singer->GetBladePresetManagerForTool(1));
  EXPECT_NE(singer->GetMaterialPresetManager(), first);
  EXPECT_TRUE(singer->SetCurrentTool(0));
  EXPECT_EQ(singer->GetMaterialPresetManager(), first);
  EXPECT_EQ(singer->GetBladePresetManager(), firstBlades);

  CDV_ControlDropListDummy list;
  singer->FillToolHeadDropList(&list);
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1 (R)", "2 (L)"}));
}

TEST_F(HpglRecordCases, SingerDefaultsByGroup)
{
  auto singer = Registered<CDV_VrimCutterSettings_Singer>("Momento");
  singer->m_nAfterCut = 3;
  singer->m_dAfterCutAdvance = 4.0;
  singer->m_bMirrorH = true;
  singer->m_nPositionShiftX = 5;
  singer->m_nOriginOffsetX = 7;
  singer->m_nRegMarkType = 4;
  singer->SetDefaults(0x8);
  EXPECT_EQ(singer->m_nPositionShiftX, 0);
  EXPECT_EQ(singer->m_nOriginOffsetX, 0);
  EXPECT_EQ(singer->m_nAfterCut, 3);
  singer->SetDefaults(0x1000);
  EXPECT_EQ(singer->m_nAfterCut, 1);
  EXPECT_DOUBLE_EQ(singer->m_dAfterCutAdvance, 1.0);
  EXPECT_FALSE(singer->m_bMirrorH);
  EXPECT_EQ(singer->m_nRegMarkType, 4);  // never written
}

TEST_F(HpglRecordCases, SingerBuiltInPresets)
{
  auto singer = Registered<CDV_VrimCutterSettings_Singer>("Momento");
  singer->CreateDefaultBladePresets();
  singer->CreateDefaultMaterialPresets();

  struct Material
  {
    const char* name;
    int64_t speed, pressure, prssc;
    int32_t number;
  };
  const Material expected[] = {
      {"Acetate Sheets", 400, 280, 140, 11},
      {"Acrylic 2 mm", 250, 600, 300, 11},
      {"Aluminum < 2 mm", 250, 200, 100, 11},
      {"Brass < 2 mm", 250, 600, 300, 11},
      {"Bronze < 2 mm", 250, 200, 100, 11},
      {"Cardstock", 400, 340, 170, 11},
      {"Cardstock Light 65lb (175 gsm)", 400, 280, 140, 11},
      {"Cardstock Medium 80lb (220 gsm)", 400, 320, 160, 11},
      {"Cardstock Heavy 110lb (300 gsm)", 400, 460, 230, 11},
      {"Copper < 2 mm", 250, 200, 100, 11},
      {"Copy Paper", 400, 160, 80, 11},
      {"Fabrics (Extra Light)", 400, 1020, 510, 3},
      {"Fabrics (Light)", 400, 1040, 520, 3},
      {"Fabrics (Medium)", 400, 1080, 540, 3},
      {"Fabrics (Heavy)", 400, 1150, 500, 3},
      {"Fabrics (Extra Heavy)", 400, 1200, 600, 3},
      {"Foam", 300, 300, 150, 4},
      {"Freezer Paper", 400, 160, 80, 11},
      {"Leather < 2 mm", 300, 500, 250, 11},
      {"Magnetic Sheet", 300, 560, 280, 5},
      {"Mylar 4 mil", 400, 360, 180, 9},
      {"Mylar 7 mil", 400, 580, 290, 11},
      {"Quilting Cotton", 400, 1080, 540, 2},
      {"Parchment Paper", 400, 140, 80, 11},
      {"Stainless Steel < 2 mm", 250, 600, 300, 11},
      {"Stencil Material", 400, 540, 270, 11},
      {"Sterling Silver < 2 mm", 250, 200, 100, 11},
      {"Sticker Paper", 400, 160, 80, 11},
      {"Transparency Sheets", 400, 260, 130, 11},
      {"Vellum", 400, 280, 140, 11},
      {"Vinyl", 400, 160, 80, 11},
      {"Vinyl (Heat Transfer Glitter)", 400, 160, 80, 11},
      {"Vinyl (Heat Transfer)", 400, 140, 70, 11},
      {"Vinyl (Glitter)", 400, 180, 90, 11},
  };
  for (CDV_VrimCutMaterialPresetManager* manager :
       {singer->GetMaterialPresetManagerForTool(0), singer->GetMaterialPresetManagerForTool(1)})
  {
    ASSERT_EQ(manager->GetBuiltInCount(), 35);
    manager->SetListKind(0);
    ASSERT_EQ(manager->GetBuiltInViewCount(), 35);
    for (int i = 0; i < 34; ++i)
    {
      const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      ASSERT_NE(preset, nullptr) << i;
      EXPECT_STREQ(preset->GetName(), expected[i].name) << i;
      EXPECT_EQ(preset->m_nType, kVrimToolCut) << i;
      EXPECT_EQ(preset->m_nSpeed, expected[i].speed) << i;
      EXPECT_EQ(preset->m_nPressure, expected[i].pressure) << i;
      EXPECT_EQ(preset->m_nSecondPressure, expected[i].prssc) << i;
      EXPECT_EQ(preset->m_nNumber, expected[i].number) << i;
    }
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(34);
    ASSERT_NE(pen, nullptr);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, kVrimToolDraw);
    EXPECT_EQ(pen->m_nSpeed, 400);
    EXPECT_EQ(pen->m_nPressure, 300);
    EXPECT_EQ(pen->m_nNumber, 0);
    EXPECT_EQ(manager->GetDefaultDrawPreset(), pen);
    ASSERT_NE(manager->GetDefaultCutPreset(), nullptr);
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Quilting Cotton");
  }
  // The custom cut preset starts from the record's defaults with the score pressure default.
  CDV_VrimCutMaterialPreset* custom = singer->GetMaterialPresetManager()->GetCutCustomPreset();
  EXPECT_EQ(custom->m_nSpeed, 400);
  EXPECT_EQ(custom->m_nPressure, 500);
  EXPECT_EQ(custom->m_nSecondPressure, 300);

  struct Blade
  {
    const char* name;
    int64_t offset, overcut;
    uint64_t flags;
    int32_t type;
  };
  const Blade blades[] = {{"Blade", 12, 40, 0x3, kVrimToolCut},
                          {"Rotary Blade", 0, 40, 0x83, kVrimToolCut},
                          {"Debossing", 0, 40, 0x103, kVrimToolCut},
                          {"Engraving", 0, 40, 0x203, kVrimToolCut},
                          {"Pen", 0, 0, 0x3, kVrimToolDraw}};
  CDV_VrimBladePresetManager* bladeManager = singer->GetBladePresetManagerForTool(0);
  ASSERT_EQ(bladeManager->GetBuiltInCount(), 5);
  for (int i = 0; i < 5; ++i)
  {
    const CDV_VrimBladePreset* preset = bladeManager->GetBuiltInPreset(i);
    ASSERT_NE(preset, nullptr) << i;
    EXPECT_STREQ(preset->GetName(), blades[i].name) << i;
    EXPECT_EQ(preset->m_nBladeOffset, blades[i].offset) << i;
    EXPECT_EQ(preset->m_nOvercut, blades[i].overcut) << i;
    EXPECT_EQ(preset->m_nFlags, blades[i].flags) << i;
    EXPECT_EQ(preset->m_nType, blades[i].type) << i;
  }
  // The second tool's mirror lists the same five and starts on "Blade".
  CDV_VrimBladePresetManager* mirror = singer->GetBladePresetManagerForTool(1);
  EXPECT_EQ(mirror->GetBuiltInCount(), 5);
  EXPECT_EQ(mirror->GetCurrentPreset(), bladeManager->GetBuiltInPreset(0));
  EXPECT_EQ(bladeManager->GetCurrentPreset(), bladeManager->GetBuiltInPreset(0));
}

}  // namespace

}  // namespace hpgl_record_cases_test
