// The Terrak protocol's auto-mark offset editor in an offscreen layout: it shows and stores the
// laser offsets of the settings record (with the Zumbra hint page for the families whose traits
// name it), and the cut runner's calibration entry of a Terrak-keyed sensor cutter opens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffsetEditorTestSupport.h"
#include "brands/terrak/windows/CDV_VrimTerrakAutoMarkCalibrateEditDialog.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"
#include "support/ScopedFamilyTraits.h"

namespace terrak_auto_mark_editor_test {

namespace {

using namespace offsettest;

class TerrakAutoMarkEditor : public OffsetEditors
{
protected:
  void SetUp() override
  {
    OffsetEditors::SetUp();
    ASSERT_TRUE(RegisterTerrakBrand());
  }
};

// A family whose traits name the Terrak editor and the Zumbra hint pages, as the ZUMBrA's do.
TEST_F(TerrakAutoMarkEditor, ShowsAndStoresTheLaserOffsets)
{
  const int32_t code = vrimtest::kTestFamilyCode;
  const vrimtest::ScopedFamilyTraits traits(
      code, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak, .m_bHpglAutoPrintCut = true, .m_HintPages = "zumbra"});
  m_Run.m_Cutter.m_nFamily = code;
  m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = 254;
  m_Run.m_Cutter.m_Settings.m_nLaserOffsetY = -508;
  std::unique_ptr<CDV_VrimAutoMarkCalibrateEditDialog> dialog(
      CreateAutoMarkCalibrateDialog(code, &m_Run.m_Cutter, &m_Run.m_Device));
  ASSERT_NE(dynamic_cast<CDV_VrimTerrakAutoMarkCalibrateEditDialog*>(dialog.get()), nullptr);
  std::string shown;
  Run(*dialog, [&] {
    shown = FieldText("eOfx") + " " + FieldText("eOfy");
    SetField("eOfx", "0.125");
    dialog->OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(shown, "0.250 -0.500");
  EXPECT_EQ(dialog->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 127);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetY, -508);
  EXPECT_EQ(dialog->GetHintPage(), "intro_zumbra");
  EXPECT_NE(dialog->GetHintFile().GetPathString().find("/Hints/hpgl/AutoMarkCalibrateEdit/"), std::string::npos);
}

// The calibration entry of a Terrak machine that reads the marks itself opens the Terrak editor
// in the laser offset editor's layout.
TEST(TerrakAutoMarkRunner, CalibrateOfASensorCutterOpensTheTerrakEditor)
{
  ClearCutWindows();
  ASSERT_TRUE(InstallPrintCutWizards());
  ASSERT_TRUE(RegisterTerrakBrand());
  const auto name = [](CDV_Dialog* dialog) -> std::string {
    return dynamic_cast<CDV_VrimTerrakAutoMarkCalibrateEditDialog*>(dialog) != nullptr ? "terrak" : "other";
  };
  EXPECT_EQ(wiztest::OpenAutoMarkWindows(kVrimFamilyTerrak, name),
            std::vector<std::string>{"terrak CDVNS_VrimHpglCalibrateEditWindowController 2175"});
  ClearCutWindows();
}

}  // namespace

}  // namespace terrak_auto_mark_editor_test
