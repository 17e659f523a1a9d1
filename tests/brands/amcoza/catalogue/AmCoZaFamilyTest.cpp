/*
 * Checks the AM.CO.ZA cutter family with no real device: which settings record a model index
 * selects, the defaults in those records, how a two-tool model switches its presets, and what
 * survives saving and loading. The tests build a family on the stack, choose a model with
 * SetSubModelIndex and read GetCurrentSettings, whose answer follows that index. The mark and
 * device classes come from registries shared by the whole process, which the fixture empties after
 * each test so that nothing registered here reaches the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CutterTestSupport.h"
#include "transport/CDV_VrimDevicePort.h"
#include "brands/amcoza/internal/CDV_VrimCutter_AmCoZa.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace am_co_za_family_test {

namespace {

class AmCoZaFamily : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Emptied first, so marks classes left by an earlier test in the same process can't answer in
    // place of the ones registered below.
    ClearRegMarksClasses();
    // The three kinds all get the plain base class, enough for reading settings and the mark type
    // without the brands' own mark code.
    for (EDV_VrimRegMarksClass marksClass : {EDV_VrimRegMarksClass::Terrak, EDV_VrimRegMarksClass::AutoScanGaldor,
                                             EDV_VrimRegMarksClass::AutoScanCircleGaldor})
      RegisterRegMarksClass(marksClass, [](CDV_VrimCutter* cutter) { return new CDV_VrimRegMarksBase(cutter); });
  }
  void TearDown() override
  {
    ClearRegMarksClasses();
    // RangesIdsAndDevice registers a maker that returns null; left in place, it would answer later
    // requests for this device class.
    ClearDeviceClasses();
  }
};

TEST_F(AmCoZaFamily, IdentityAndModelListOrder)
{
  CDV_VrimCutter_AmCoZa family;
  EXPECT_EQ(family.GetCompanyId(), 3);
  EXPECT_STREQ(family.GetKey().GetBuffer(), "amcoza");
  // The 22 records have indexes 0 to 21, in the same order as the drop list.
  EXPECT_EQ(family.GetSettingsCount(), 22u);
  CDV_ControlDropListDummy list;
  family.FillModelDropList(&list);
  ASSERT_EQ(list.GetItems().size(), 22u);
  EXPECT_EQ(list.GetItems()[0], "AM-Generic DMPL");
  EXPECT_EQ(list.GetItems()[1], "AM-Generic HPGL");
  EXPECT_EQ(list.GetItems()[2], "V-Series V-360");
  EXPECT_EQ(list.GetItems()[10], "V-Series V-1700");
  EXPECT_EQ(list.GetItems()[16], "V-Smart+ V3-1360");
  EXPECT_EQ(list.GetItems()[18], "V-Auto V6-900");
  EXPECT_EQ(list.GetItems()[21], "FlatCUT");

  family.SetSubModelIndex(7);
  EXPECT_STREQ(family.GetCurrentSettings()->GetModelName().GetBuffer(), "V-Series V-1330");
  family.SetSubModelIndex(6);
  EXPECT_STREQ(family.GetCurrentSettings()->GetModelName().GetBuffer(), "V-Series V-1130");
  family.SetSubModelIndex(0);
  EXPECT_STREQ(family.GetCurrentSettings()->GetModelName().GetBuffer(), "AM-Generic DMPL");
  // An index past the end falls back to the HPGL record at index 1, not to the first record.
  family.SetSubModelIndex(40);
  EXPECT_STREQ(family.GetCurrentSettings()->GetModelName().GetBuffer(), "AM-Generic HPGL");
}

TEST_F(AmCoZaFamily, RangesIdsAndDevice)
{
  CDV_VrimCutter_AmCoZa family;
  int64_t min = 0, max = 0;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 200);
  family.GetForceRange(min, max);
  EXPECT_EQ(max, 255);
  std::unique_ptr<CDV_VrimUsbIdList> ids(family.CreateUsbIdList());
  ASSERT_EQ(ids->GetCount(), 1u);
  EXPECT_EQ(ids->GetItem(0)->m_nVendorId, 0x0483);
  EXPECT_EQ(ids->GetItem(0)->m_nProductId, 0x5448);
  EXPECT_EQ(family.GetMatLogoKind(), 1);
  // Has to come before the registration below: the null answer holds only while the device class
  // has no maker.
  EXPECT_EQ(family.CreateDevice(), nullptr);
  // Static, so the lambda can write it without a capture.
  static CDV_VrimCutter* made = nullptr;
  RegisterDeviceClass(EDV_VrimDeviceClass::AmCoZa, [](CDV_VrimCutter* cutter) {
    made = cutter;
    // With null returned there is no device to own, so the call below can drop its result.
    return static_cast<CDV_VrimDevice*>(nullptr);
  });
  family.CreateDevice();
  EXPECT_EQ(made, &family);
}

TEST_F(AmCoZaFamily, ModelDefaultsAfterRegistration)
{
  CDV_VrimCutter_AmCoZa family;
  family.SetSubModelIndex(1);  // HPGL
  // This pointer stays with the HPGL record; the checks after the next selection fetch the current
  // settings again.
  CDV_VrimCutterSettings* hpgl = family.GetCurrentSettings();
  EXPECT_EQ(hpgl->m_nUnitsPerInchX, 1000);
  EXPECT_EQ(hpgl->m_nConnectionKinds, 0x63u);
  EXPECT_EQ(hpgl->m_SerialLine.m_nBaudRate, 9600);
  EXPECT_EQ(hpgl->m_SerialLine.m_nFlowControl, 12);
  EXPECT_EQ(hpgl->m_SerialLine.m_nTcpPort, 9100);
  EXPECT_EQ(hpgl->m_Ports[kVrimPortSlotUsb2].m_nType, kVrimPortUsbLocation);
  EXPECT_TRUE(hpgl->m_bUseSoftwareSpeed);
  EXPECT_EQ(hpgl->m_nCommandLanguage, 1);
  EXPECT_EQ(hpgl->GetRegMarkMode(), 1);
  EXPECT_EQ(hpgl->GetCopiesAxisKind(), 4);
  ASSERT_NE(family.GetRegMarks(), nullptr);
  EXPECT_EQ(family.GetRegMarks()->GetMarkType(), 13);

  family.SetSubModelIndex(0);
  // The command language tells the two generic records apart: 2 for DMPL at index 0, 1 for HPGL at
  // index 1.
  EXPECT_EQ(family.GetCurrentSettings()->m_nCommandLanguage, 2);
  family.SetSubModelIndex(2);  // V-360, a printer-port V-Series
  EXPECT_EQ(family.GetCurrentSettings()->m_SerialLine.m_nBaudRate, 38400);
  family.SetSubModelIndex(11);  // V-Smart V3-440
  // 1016 units per inch is 40 per millimetre (1016 / 25.4), against 1000 per inch in the HPGL
  // record.
  EXPECT_EQ(family.GetCurrentSettings()->m_nUnitsPerInchX, 1016);
  EXPECT_EQ(family.GetCurrentSettings()->m_SerialLine.m_nFlowControl, 8);
  family.SetSubModelIndex(16);  // V-Smart+
  EXPECT_EQ(family.GetCurrentSettings()->m_nRegMarkType, 3);
  EXPECT_EQ(family.GetCurrentSettings()->GetRegMarkMode(), 2);
  EXPECT_EQ(family.GetCurrentSettings()->m_nRegMarkScanFlags, 1u);
  EXPECT_EQ(family.GetCurrentSettings()->m_nModelFlags, 8u);
}

TEST_F(AmCoZaFamily, FlatCutHasTwoTools)
{
  CDV_VrimCutter_AmCoZa family;
  family.SetSubModelIndex(21);
  CDV_VrimCutterSettings* flat = family.GetCurrentSettings();
  EXPECT_EQ(flat->m_nToolCount, 2);
  EXPECT_NE(flat->GetCutTool(1), nullptr);
  // Taken before any tool is chosen; it must turn out to be the same object that tool 0 gives back
  // later.
  CDV_VrimCutMaterialPresetManager* own = flat->GetMaterialPresetManager();
  EXPECT_TRUE(flat->SetCurrentTool(1));
  EXPECT_NE(flat->GetMaterialPresetManager(), own);
  EXPECT_EQ(flat->GetMaterialPresetManager(), flat->GetMaterialPresets(1));
  EXPECT_TRUE(flat->SetCurrentTool(0));
  EXPECT_EQ(flat->GetMaterialPresetManager(), own);
  // Tools count from 0, so with two of them index 2 is the first one refused.
  EXPECT_FALSE(flat->SetCurrentTool(2));
  CDV_ControlDropListDummy list;
  family.FillToolHeadDropList(&list);
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1 (L)", "2 (R)"}));
}

TEST_F(AmCoZaFamily, PreferencesFileIsAmCoDat)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_AmCoZa family;
  family.SetSubModelIndex(9);
  // Written to the record at index 9, the selected V-1660, whose name the saved file carries in
  // its m attribute.
  family.m_vecSettings[9]->m_nOriginOffsetX = 77;
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("AM.CO.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"amcoza\" m=\"V-Series V-1660\">\n"), std::string::npos);
  EXPECT_NE(text.find("<conn_tcp><devport t=\"tcp\""), std::string::npos);
  // A second object shares no members with the first, so the index and the offset must travel
  // through the file.
  CDV_VrimCutter_AmCoZa again;
  ASSERT_TRUE(again.LoadPrefs(false));
  EXPECT_EQ(again.GetDeviceModelIndex(), 9);
  EXPECT_EQ(again.m_vecSettings[9]->m_nOriginOffsetX, 77);
  // The folder is a process-wide setting, so it is put back to the empty path for later tests.
  SetCutterPrefsFolder(CDV_Path());
}

}  // namespace

}  // namespace am_co_za_family_test
