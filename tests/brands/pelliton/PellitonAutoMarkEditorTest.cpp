// The Pelliton protocol's auto-mark offset editor in an offscreen layout: OK sends the offsets to
// the machine and stores them only when the machine took them; the cut runner's calibration
// entry of a Pelliton-keyed sensor cutter opens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffsetEditorTestSupport.h"
#include "brands/pelliton/internal/CDV_VrimPellitonAutoMarkCalibrateEditDialog.h"
#include "brands/pelliton/CDV_VrimPellitonBrand.h"
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"

namespace pelliton_auto_mark_editor_test {

namespace {

using namespace offsettest;

// The Pelliton family's traits, which the brand registers with its catalogue, name the Pelliton
// editor.
constexpr int32_t kPellitonKeyedCode = 54;

class PellitonDevice : public wiztest::RecordingDevice
{
public:
  using RecordingDevice::RecordingDevice;
  bool SendCalibrationValues(int64_t x, int64_t y) override
  {
    m_vCalls.push_back("send " + std::to_string(x) + "," + std::to_string(y));
    return true;
  }
};

class PellitonAutoMarkEditor : public OffsetEditors
{
protected:
  void SetUp() override
  {
    OffsetEditors::SetUp();
    ASSERT_TRUE(RegisterPellitonBrand());
  }
};

TEST_F(PellitonAutoMarkEditor, SendsToTheMachineAndStoresOnlyWhenItOpened)
{
  m_Run.m_Cutter.m_nFamily = kPellitonKeyedCode;
  for (bool opens : {true, false})
  {
    PellitonDevice device(&m_Run.m_Cutter);
    device.m_bOpens = opens;
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = 0;
    m_Run.m_Workspace.m_vMessages.clear();
    std::unique_ptr<CDV_VrimAutoMarkCalibrateEditDialog> dialog(
        CreateAutoMarkCalibrateDialog(kPellitonKeyedCode, &m_Run.m_Cutter, &device));
    ASSERT_NE(dynamic_cast<CDV_VrimPellitonAutoMarkCalibrateEditDialog*>(dialog.get()), nullptr);
    Run(*dialog, [&] {
      SelectUnit(*dialog, 2);
      SetField("eOfx", "100");
      SetField("eOfy", "-50");
      dialog->OnCommand(kDV_EndOK, nullptr);
    });
    if (opens)
    {
      EXPECT_EQ(dialog->GetEndCode(), kDV_EndOK);
      EXPECT_EQ(device.m_vCalls, (std::vector<std::string>{"open", "send 100,-50", "close"}));
      EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 100);
    }
    else
    {
      EXPECT_EQ(dialog->GetEndCode(), DV_FourCC("test"));
      EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"3086/3087"});
      EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 0);
    }
  }
}

TEST(PellitonAutoMarkRunner, CalibrateOfASensorCutterOpensThePellitonEditor)
{
  ClearCutWindows();
  ASSERT_TRUE(InstallPrintCutWizards());
  ASSERT_TRUE(RegisterPellitonBrand());
  const auto name = [](CDV_Dialog* dialog) -> std::string {
    return dynamic_cast<CDV_VrimPellitonAutoMarkCalibrateEditDialog*>(dialog) != nullptr ? "pelliton" : "other";
  };
  EXPECT_EQ(wiztest::OpenAutoMarkWindows(kPellitonKeyedCode, name),
            std::vector<std::string>{"pelliton CDVNS_VrimHpglCalibrateEditWindowController 2175"});
  ClearCutWindows();
}

}  // namespace

}  // namespace pelliton_auto_mark_editor_test
