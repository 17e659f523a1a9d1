// The Silhouette and Tamber Vantor offset editors in an offscreen layout: the unit names, box and
// boy as integers in device units, the two-thousand-unit range of the laser offset, where the
// accepted values go and the model's defaults.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "printcut/wizards/internal/CDV_VrimAutoMarkCalibrateEditDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace offset_editors_test {

namespace {

using runnertest::Tagged;

std::string FieldText(const char* tag)
{
  auto* field = qobject_cast<QLineEdit*>(Tagged(tag));
  return field ? field->text().toStdString() : "<none>";
}

void SetField(const char* tag, const char* text)
{
  qobject_cast<QLineEdit*>(Tagged(tag))->setText(text);
}

class OffsetEditors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareNativeControllerClass(kVrimAutoMarkCalibrateWindowClass, CDV_ControllerKind::Window);
    m_Layouts.Write(kVrimAutoMarkCalibrateWindowClass,
                    uitest::MakeLayout("QWidget", "Offsets", 300, 200,
                                       {{"QComboBox", "m_listUnits", "mUni", 90, 0, 100, 24, ""},
                                        {"QLineEdit", "m_editX", "eOfx", 0, 30, 100, 24, ""},
                                        {"QLineEdit", "m_editY", "eOfy", 0, 60, 100, 24, ""},
                                        {"QPushButton", "m_buttonDefaults", "bDef", 0, 90, 100, 24, "Defaults"}}));
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void TearDown() override
  {
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void Run(CDV_VrimAutoMarkCalibrateEditDialog& dialog, const std::function<void()>& action)
  {
    dialog.SetWorkspace(&m_Run.m_Workspace);
    uitest::RunDoModal(dialog, kVrimAutoMarkCalibrateWindowClass, [&] {
      action();
      if (!dialog.IsEnded())
        dialog.EndDialog(DV_FourCC("test"));
    });
  }
  void SelectUnit(CDV_VrimAutoMarkCalibrateEditDialog& dialog, int unit)
  {
    qobject_cast<QComboBox*>(Tagged("mUni"))->setCurrentIndex(unit);
    dialog.OnCommand(kVrimTagUnits, nullptr);
  }

  uitest::LayoutFolder m_Layouts;
  wiztest::WizardRun m_Run;
};

TEST_F(OffsetEditors, TheSilhouetteEditorShowsBoxAndBoyAsGpglIntegers)
{
  m_Run.m_Cutter.m_Settings.m_nBoxOffsetX = 123;
  m_Run.m_Cutter.m_Settings.m_nBoxOffsetY = -45;
  CDV_VrimSilhouetteCalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
  std::vector<std::string> units;
  std::string shown;
  Run(dialog, [&] {
    auto* list = qobject_cast<QComboBox*>(Tagged("mUni"));
    for (int i = 0; list != nullptr && i < list->count(); ++i)
      units.push_back(list->itemText(i).toStdString());
    SelectUnit(dialog, 2);
    shown = FieldText("eOfx") + " " + FieldText("eOfy");
    SetField("eOfx", "200");
    SetField("eOfy", "-7");
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(units, (std::vector<std::string>{"inch", "mm", "GP-GL"}));
  EXPECT_EQ(shown, "123 -45");
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nBoxOffsetX, 200);
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nBoxOffsetY, -7);
  EXPECT_EQ(dialog.GetHintPage(), "intro");
}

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
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = 855;
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetY = 0;
    m_Run.m_Workspace.m_vMessages.clear();
    SetCalibrationOffsetX(0);
    CDV_VrimTamberVantor1CalibrateEditDialog dialog(&m_Run.m_Cutter, &m_Run.m_Device);
    Run(dialog, [&] {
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
      EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{c.message});
    }
  }
}

TEST_F(OffsetEditors, SetDefaultsShowsTheModelsLaserOffset)
{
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
  EXPECT_EQ(m_Run.m_Cutter.m_Settings.m_nLaserOffsetX, 5);
}

}  // namespace

}  // namespace offset_editors_test
