// The Silhouette offset editor in an offscreen layout: the unit names, box and boy as integers in
// device units, and where the accepted values go; and the brand's registration, through which the
// cut runner's calibrate step opens it.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "OffsetEditorTestSupport.h"
#include "RunnerTestSupport.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "brands/silhouette/internal/CDV_VrimSilhouetteCalibrateEditDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"

namespace silhouette_offset_editor_test {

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

// The brand's registration gives the kind the editor, in the offsets editors' layout under their
// dialog id, run by the runner that asked. (It registers here: another test of the program may
// have cleared the cut windows the program's start registered.)
TEST_F(OffsetEditors, TheRunnerOpensTheBrandsEditorForItsKind)
{
  RegisterSilhouetteBrand();
  const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::CalibrateEdit, 107);
  ASSERT_TRUE(window.m_Factory);
  ASSERT_NE(window.m_pszLayout, nullptr);
  EXPECT_STREQ(window.m_pszLayout, "CDVNS_VrimHpglCalibrateEditWindowController");
  EXPECT_EQ(window.m_nDialogId, 2175);
  CDV_VrimCutUI runner(&m_Run.m_Workspace);
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = 107;
  request.m_pRunner = &runner;
  request.m_pWorkspace = &m_Run.m_Workspace;
  request.m_pCutter = &m_Run.m_Cutter;
  request.m_pDevice = &m_Run.m_Device;
  std::unique_ptr<CDV_Dialog> made(window.m_Factory(request));
  auto* editor = dynamic_cast<CDV_VrimSilhouetteCalibrateEditDialog*>(made.get());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->m_pCutUI, &runner);
}

}  // namespace

}  // namespace silhouette_offset_editor_test
