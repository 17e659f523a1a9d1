// The Silhouette offset editor in an offscreen layout: the unit names, box and boy as integers in
// device units, and where the accepted values go.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include "OffsetEditorTestSupport.h"
#include "RunnerTestSupport.h"
#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"

namespace offset_editors_test {

namespace {

using runnertest::Tagged;
using namespace offsettest;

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

}  // namespace

}  // namespace offset_editors_test
