/*
 * Runs the pierce spacing window from the first undo snapshot to the closing of the dialog. The
 * constructor records the state before any change, DataToControls shows the spacing in the
 * document's unit, and Preview and OK both go through ApplySpacing, which reads the field back and
 * changes the selection. Finish then either hands the undo step to the host or rolls it back.
 * Spacing is held in inches throughout; the unit factor is applied only at the edit field.
 */
#include "cutcommands/pierce/CDV_VrimPierceDialog.h"

#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

struct UnitRow
{
  // Shown units per inch: a spacing of 0.5 inch appears as 12.7 with the factor 25.4.
  double factor;
  const char* name;
};

// By the document's unit setting: 0 inches, 1 millimetres, 2 centimetres.
const UnitRow kUnits[] = {{1.0, "in"}, {25.4, "mm"}, {2.54, "cm"}};

}  // namespace

bool DeclarePierceWindowController()
{
  return DeclareNativeControllerClass(kVrimPierceControllerClass, CDV_ControllerKind::Window);
}

CDV_VrimPierceDialog::CDV_VrimPierceDialog(CDV_VrimPierceHost* host, CDV_VrimSelection* selection)
    : m_pSelection(selection), m_pHost(host)
{
  if (!m_pHost)
    return;
  m_pHost->ResetInteractions();
  ResetObjectChangeCounter();
  std::string title = "Pierce";
  LookupLocalizedString(kVrimPierceUndoStringId, title);
  m_pUndoAction = m_pHost->NewUndoAction(title.c_str());
  if (m_pUndoAction) {
    // The state has to be recorded before the first preview, since Cancel restores the objects
    // from it.
    m_pUndoAction->WriteSnapshotBefore(0);
    if (m_pSelection)
      m_pSelection->AddAppearanceUndoItems(m_pUndoAction);
    m_pUndoAction->WriteProvisionalFile();
  }
}

CDV_VrimPierceDialog::~CDV_VrimPierceDialog()
{
  // Finish sets the pointer to null on both of its ways out, so this deletes something only when
  // the dialog goes away without Finish.
  delete m_pUndoAction;
}

bool CDV_VrimPierceDialog::AttachControls()
{
  AttachControl(kVrimPierceSpacingTag, &m_editSpacing);
  AttachControl(kVrimPierceUnitTag, &m_textUnit);
  AttachControl(kVrimPiercePreviewTag, &m_buttonPreview);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  return true;
}

bool CDV_VrimPierceDialog::InitControls()
{
  // Digits and the decimal point only.
  m_editSpacing.SetDisplayOption(6);
  m_editSpacing.AttachSpinArrows(0.001, 99.0, 0.1);
  return true;
}

void CDV_VrimPierceDialog::DataToControls()
{
  const char* unit = kUnits[0].name;
  if (CDV_VrimDocument* document = m_pHost ? m_pHost->GetDocument() : nullptr) {
    const int32_t units = document->m_nMatUnits;
    // Any other unit value keeps inches and the factor 1, and also keeps the index inside the
    // table.
    if (units >= 0 && units <= 2) {
      m_dUnitFactor = kUnits[units].factor;
      unit = kUnits[units].name;
    }
  }
  CDV_VrimPierceSettings shown;
  if (m_pSelection) {
    bool differs = false;
    m_pSelection->GetPierceValue(shown, differs);
  }
  // Inches to shown units: 0.1 inch with millimetres set gives 2.540.
  m_editSpacing.SetText(FormatCLocale("%.3f", shown.m_dSpacing * m_dUnitFactor).c_str(), false);
  m_textUnit.SetText(unit, false);
}

bool CDV_VrimPierceDialog::ControlsToData()
{
  CDV_String text;
  if (m_editSpacing.GetTextString(text) == 0)
    return true;
  double value = 0.0;
  // A refused number leaves m_Spacing as it was, and ApplySpacing then stops before it touches the
  // selection.
  if (!m_editSpacing.GetDouble(value) || value <= 0.0)
    return false;
  // Back to inches: 2.54 typed in millimetres is stored as 0.1.
  m_Spacing.m_dSpacing = value / m_dUnitFactor;
  return true;
}

bool CDV_VrimPierceDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimPierceDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kDV_EndOK) {
    // A refused number keeps the window open so that it can be corrected; the command still counts
    // as handled.
    if (Apply())
      Finish(kDV_EndOK);
    return 1;
  }
  if (id == kDV_EndCancel) {
    Finish(kDV_EndCancel);
    return 1;
  }
  if (id == kVrimPiercePreviewTag) {
    Preview();
    return 1;
  }
  return 0;
}

int64_t CDV_VrimPierceDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  OnEditEnd(edited);
  return 0;
}

void CDV_VrimPierceDialog::OnEditEnd(CDVNS_Control_Impl* field)
{
  // Other fields report the end of editing here too and are left alone.
  if (!field || field != m_editSpacing.GetNativePeer())
    return;
  double value = 0.0;
  // Text that does not read as a number stays as typed.
  if (m_editSpacing.GetDouble(value))
    m_editSpacing.SetText(FormatCLocale("%.3f", value).c_str(), false);
}

bool CDV_VrimPierceDialog::ApplySpacing(bool& redrawn)
{
  redrawn = false;
  if (!ControlsToData())
    return false;
  if (m_pSelection)
    m_pSelection->SetPierceAll(m_Spacing);
  if (m_pHost)
  {
    m_pHost->RedrawMat();
    redrawn = true;
  }
  return true;
}

bool CDV_VrimPierceDialog::Apply()
{
  bool redrawn = false;
  return ApplySpacing(redrawn);
}

bool CDV_VrimPierceDialog::Preview()
{
  bool redrawn = false;
  return ApplySpacing(redrawn) && redrawn;
}

void CDV_VrimPierceDialog::Finish(int64_t code)
{
  if (m_pUndoAction) {
    if (code == kDV_EndOK) {
      m_pUndoAction->Commit();
      m_pUndoAction->WriteSnapshotAfter(0);
      CDV_UndoAction_Vrim* action = m_pUndoAction;
      // Cleared before the handover, so that the destructor cannot delete a step the host now
      // holds.
      m_pUndoAction = nullptr;
      if (m_pHost)
        m_pHost->AddUndoAction(action);
      else
        delete action;
    } else {
      // The objects are restored first and the mat is redrawn afterwards, so that it no longer
      // shows the previews.
      m_pUndoAction->Undo();
      delete m_pUndoAction;
      m_pUndoAction = nullptr;
      if (m_pHost)
        m_pHost->RedrawMat();
    }
  }
  if (m_pHost)
    m_pHost->RefreshPanels();
  EndDialog(code);
}
