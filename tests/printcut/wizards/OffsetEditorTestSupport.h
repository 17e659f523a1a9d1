// The offset editors' fixture: the editor's layout (unit list, the two fields, the defaults
// button) written offscreen, the offsets the devices keep reset, a wizard's recording run, and
// readers and setters of the fields by their tags.
#pragma once

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <string>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace offsettest {

using runnertest::Tagged;

inline std::string FieldText(const char* tag)
{
  auto* field = qobject_cast<QLineEdit*>(Tagged(tag));
  return field ? field->text().toStdString() : "<none>";
}

// The tag must name an existing line edit, because the lookup result is used directly.
inline void SetField(const char* tag, const char* text)
{
  qobject_cast<QLineEdit*>(Tagged(tag))->setText(text);
}

class OffsetEditors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareNativeControllerClass(kVrimAutoMarkCalibrateWindowClass, CDV_ControllerKind::Window);
    // SelectUnit and the tests find the controls by these tags, so a tag changed here must change
    // there too.
    m_Layouts.Write(kVrimAutoMarkCalibrateWindowClass,
                    uitest::MakeLayout("QWidget", "Offsets", 300, 200,
                                       {{"QComboBox", "m_listUnits", "mUni", 90, 0, 100, 24, ""},
                                        {"QLineEdit", "m_editX", "eOfx", 0, 30, 100, 24, ""},
                                        {"QLineEdit", "m_editY", "eOfy", 0, 60, 100, 24, ""},
                                        {"QPushButton", "m_buttonDefaults", "bDef", 0, 90, 100, 24, "Defaults"}}));
    // The offsets outlive a single test, so each one starts from zero whatever ran before.
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void TearDown() override
  {
    // An offset accepted during the test must not leak into later tests of the same process.
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  // Shows the dialog modally and runs the action while it is open, so field access by tag belongs
  // inside the action.
  void Run(CDV_VrimAutoMarkCalibrateEditDialog& dialog, const std::function<void()>& action)
  {
    dialog.SetWorkspace(&m_Run.m_Workspace);
    uitest::RunDoModal(dialog, kVrimAutoMarkCalibrateWindowClass, [&] {
      action();
      // An action that sent OK has already ended the dialog; otherwise it ends here, with a code
      // of its own, so the modal run can return.
      if (!dialog.IsEnded())
        dialog.EndDialog(DV_FourCC("test"));
    });
  }
  void SelectUnit(CDV_VrimAutoMarkCalibrateEditDialog& dialog, int unit)
  {
    qobject_cast<QComboBox*>(Tagged("mUni"))->setCurrentIndex(unit);
    // Sent after the index is set, so the dialog handles the command with the new unit already
    // selected.
    dialog.OnCommand(kVrimTagUnits, nullptr);
  }

  uitest::LayoutFolder m_Layouts;
  wiztest::WizardRun m_Run;
};

}  // namespace offsettest
