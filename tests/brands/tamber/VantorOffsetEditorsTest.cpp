// The Vantor laser-offset editors in an offscreen layout: the two-thousand-unit range of the laser
// offset, where the accepted values go, and the model's defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffsetEditorTestSupport.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibrateEditDialog.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace vantor_offset_editors_test {

namespace {

using namespace offsettest;

// Both limits are inclusive: 2000 and -2000 pass on either axis, while 2001 and -2001 are the
// first values refused. Each axis has its own message.
TEST_F(OffsetEditors, TheLaserOffsetTakesTwoThousandUnitsEitherWayAndNoMore)
{
  struct Case
  {
    const char* x;
    const char* y;
    bool accepted;
    const char* message;
  };
  const Case cases[] = {
      {"2000", "-2000", true, nullptr},
      {"-2000", "2000", true, nullptr},
      {"2001", "0", false, "10001/3116"},
      {"0", "-2001", false, "10001/3117"},
  };
  for (const Case& c : cases)
  {
    // Every case starts afresh, because an accepted one overwrites the settings and the global
    // offset, which outlives the dialog. 855 matches no typed X, so finding it afterwards proves
    // that a refused value was not stored.
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = 855;
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetY = 0;
    m_Run.m_Workspace.m_vMessages.clear();
    SetCalibrationOffsetX(0);
    CDV_VrimTamberVantor1CalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
    Run(dialog, [&] {
      // The unit is chosen before typing. In this one the number is stored as typed: "2000"
      // becomes 2000.
      SelectUnit(dialog, 2);
      SetField("eOfx", c.x);
      SetField("eOfy", c.y);
      dialog.OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_EQ(dialog.GetEndCode() == kDV_EndOK, c.accepted) << c.x << " " << c.y;
    if (c.accepted)
    {
      EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, std::stoll(c.x));
      EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetY, std::stoll(c.y));
      EXPECT_EQ(g_nLaserOffsetX.load(), std::stoll(c.x));
      EXPECT_TRUE(m_Run.m_Workspace.m_vMessages.empty());
    }
    else
    {
      EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 855);
      EXPECT_EQ(g_nLaserOffsetX.load(), 0);
      // Comparing with a one-element list also proves that the refusal is reported once.
      EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{c.message});
    }
  }
}

TEST_F(OffsetEditors, SetDefaultsShowsTheModelsLaserOffset)
{
  // The defaults differ from the current X of 5, so the field shows which of the two it was filled
  // from.
  m_Run.m_Cutter.m_Settings.m_nDefaultLaserOffsetX = -20;
  m_Run.m_Cutter.m_Settings.m_nDefaultLaserOffsetY = 892;
  m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = 5;
  CDV_VrimTamberVantor2CalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
  std::string before, after;
  Run(dialog, [&] {
    SelectUnit(dialog, 2);
    before = FieldText("eOfx");
    dialog.OnCommand(kVrimTagDefaults, nullptr);
    after = FieldText("eOfx") + " " + FieldText("eOfy");
  });
  EXPECT_EQ(before, "5");
  EXPECT_EQ(after, "-20 892");
  EXPECT_EQ(dialog.GetHintPage(), "intro");
  // Set Defaults fills the fields only. No OK follows, so the stored offset is still 5.
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 5);
}

}  // namespace

}  // namespace vantor_offset_editors_test
