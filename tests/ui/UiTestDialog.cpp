/*
 * Writes a small window layout and drives a dialog over it that keeps a record of what it
 * receives. The layout has to be installed before the dialog runs, and initialising then ties the
 * members to its controls by tag. Each handler records its event before it does anything else, so
 * a test can compare the record once the run is over.
 */
#include "UiTestDialog.h"

#include <QtWidgets/QWidget>

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace uitest {

void InstallTestWindowLayout(LayoutFolder& folder, const std::string& labelText)
{
  DeclareNativeControllerClass(kTestWindowClass, CDV_ControllerKind::Window);
  folder.Write(kTestWindowClass, MakeLayout("QWidget", "Test window", 320, 160,
                                            {
                                                {"QLabel", "label", "lblA", 10, 10, 300, 24, labelText},
                                                {"QLineEdit", "field", "edtA", 10, 44, 120, 24, "12"},
                                                {"CDVNS_NSStepper", "stepper", "stpA", 140, 44, 15, 24, ""},
                                                {"QPushButton", "cancel", "not!", 120, 120, 90, 28, "Cancel"},
                                                {"QPushButton", "ok", "ok  ", 220, 120, 90, 28, "OK"},
                                            }));
}

bool TestDialog::AttachControls()
{
  // The layout's stepper gets no member here; its steps reach the dialog through OnStepper.
  AttachControl(TagOf("lblA"), &m_Label);
  AttachControl(TagOf("edtA"), &m_Edit);
  AttachControl(kDV_EndOK, &m_Ok);
  AttachControl(kDV_EndCancel, &m_Cancel);
  return true;
}

bool TestDialog::OnInitDialog()
{
  ++m_nInitCount;
  AttachControls();
  InitControls();
  DataToControls();
  // The hook comes after attaching and filling, so it may already use the member controls.
  if (m_OnInit)
    m_OnInit(*this);
  return true;
}

int64_t TestDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // Recorded before the hook can claim it, so the list holds both handled ids and those passed on
  // to HandleOkCancel.
  m_Commands.push_back(id);
  if (m_OnCommand && m_OnCommand(*this, id))
    return 1;
  return HandleOkCancel(id);
}

int64_t TestDialog::OnStepper(int64_t id, int64_t step)
{
  m_Steps.emplace_back(id, step);
  return 1;
}

bool TestDialog::OnClose()
{
  ++m_nCloseCount;
  return CDV_Dialog::OnClose();
}

int64_t TestDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  m_Edited.push_back(edited);
  return 1;
}

}  // namespace uitest
