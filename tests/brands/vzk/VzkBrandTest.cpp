// What the Vzk brand registers: the mark sets its records (and its kin's) ask for by constant, and
// the sheet-scan window for the Vzk cutters' code only, in its layout and with its dialog id, made
// over the workspace and the document it is given.
#include <gtest/gtest.h>

#include <memory>

#include "brands/vzk/CDV_VrimRegMarks_AutoScanVzk.h"
#include "brands/vzk/CDV_VrimVzkIScanDialog.h"
#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkIDrell.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "support/FakeEditingHost.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"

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

}  // namespace vzk_brand_test
