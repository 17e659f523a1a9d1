// What the Vzk brand registers: the devices and the mark sets its rows and records (and its kin's)
// ask for by constant, the media measuring of the cutters with its device, and
// the sheet-scan window for the Vzk cutters' code only, in its layout and with its dialog id, made
// over the workspace and the document it is given.
#include <gtest/gtest.h>

#include <memory>

#include "brands/vzk/machine/CDV_VrimDeviceVzk.h"
#include "brands/vzk/internal/CDV_VrimDeviceVzkIDrell.h"
#include "brands/vzk/internal/CDV_VrimRegMarks_AutoScanVzk.h"
#include "brands/vzk/windows/CDV_VrimVzkIScanDialog.h"
#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkIDrell.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "support/FakeEditingHost.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/TestCutter.h"
#include "devices/hpgl/CDV_VrimDeviceHpglGeneric.h"
#include "workspace/CDV_VrimCustomMatSizeDialog.h"
#include "support/EditionAnswers.h"

namespace vzk_brand_test {

namespace {

class ScanHost : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
};

// The Vzk record with its model traits reachable.
struct VzkRecord : CDV_VrimCutterSettings_Vzk
{
  using CDV_VrimCutterSettings_Vzk::CDV_VrimCutterSettings_Vzk;
  using CDV_VrimCutterSettings_Vzk::SetModelTraits;
};

// A cutter whose device is made by the registry's class of a constant, or a plain HP-GL device.
class ClassCutter : public devtest::TestCutter
{
public:
  explicit ClassCutter(EDV_VrimDeviceClass deviceClass, bool plain = false) : m_Class(deviceClass), m_bPlain(plain) {}
  CDV_VrimDevice* CreateDevice() override
  {
    return m_bPlain ? new CDV_VrimDeviceHpglGeneric : CreateDeviceOfClass(m_Class, this);
  }
  EDV_VrimDeviceClass m_Class;
  bool m_bPlain;
};

TEST(VzkBrand, TheDeviceClassesAreTheBrandsAndTheyMeasureTheMedia)
{
  ClassCutter vzk(EDV_VrimDeviceClass::Vzk), idrell(EDV_VrimDeviceClass::VzkIDrell);
  std::unique_ptr<CDV_VrimDevice> made(vzk.CreateDevice());
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceVzk*>(made.get()), nullptr);
  made.reset(idrell.CreateDevice());
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceVzkIDrell*>(made.get()), nullptr);
  // The custom mat size window reads the media from the Vzk dialect's device only; the i-Drell
  // speaks it over another base and answers no media size.
  EXPECT_TRUE(CanCutterMeasureMedia(&vzk));
  EXPECT_FALSE(CanCutterMeasureMedia(&idrell));
  ClassCutter plain(EDV_VrimDeviceClass::Vzk, true);
  EXPECT_FALSE(CanCutterMeasureMedia(&plain));
  EXPECT_FALSE(CanCutterMeasureMedia(nullptr));
}

TEST(VzkBrand, TheRecordsGetTheBrandsSetsFromTheRegistry)
{
  {
    VzkRecord vzk(nullptr, "KM24");
    EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanVzk*>(vzk.GetRegMarks()), nullptr);
    vzk.SetModelTraits(1, false, true);
    EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanVzk2*>(vzk.GetRegMarks()), nullptr);
    // Its defaults were restored: X segments on.
    EXPECT_TRUE(vzk.GetRegMarks()->m_bUseSegmentsX);
  }
  CDV_VrimCutterSettings_VzkIDrell idrell(nullptr, "i-Drell");
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanVzkIDrell*>(idrell.GetRegMarks()), nullptr);
}

TEST(VzkBrand, TheSheetScanWindowIsTheVzkCuttersOwn)
{
  const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::SheetScan, 39);
  ASSERT_TRUE(window.m_Factory);
  ASSERT_NE(window.m_pszLayout, nullptr);
  EXPECT_STREQ(window.m_pszLayout, "CDVNS_VrimVzkIScanWindowController");
  EXPECT_EQ(window.m_nDialogId, 2998);
  ScanHost host;
  CDV_VrimDocument document{nullptr};
  document.AddPage(new CDV_VrimPage(&document));
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = 39;
  request.m_pWorkspace = &host;
  request.m_pDocument = &document;
  std::unique_ptr<CDV_Dialog> made(window.m_Factory(request));
  EXPECT_NE(dynamic_cast<CDV_VrimVzkIScanDialog*>(made.get()), nullptr);
  // No other family has a sheet scanner: the Vinyl Express, the Bren and an unknown code.
  for (int32_t family : {17, 138, 999})
  {
    const SDV_VrimCutWindow other = FindCutWindow(CDV_VrimCutDialogKind::SheetScan, family);
    EXPECT_FALSE(other.m_Factory) << family;
    EXPECT_EQ(other.m_pszLayout, nullptr) << family;
  }
}

}  // namespace

// An installation for the brand (install descriptor "vzk") is brand 1: its supported list builds
// the four Vzk families, and its lists keep the Vzk code alone (not the other brand's family of it).
// (The program's main registers the brand, as start-up does.)
TEST(VzkBrand, RegistersItsEdition)
{
  EXPECT_EQ(vrimtest::EditionAnswers("vzk"), "brand 1, builds vzk vzkidrell vzkrxii vzkrxiicr, keeps 39");
}

}  // namespace vzk_brand_test
