#include "text/CDV_VrimTextJustificationDialog.h"

#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Resources.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kDisplayDecimal = 6;

const char* const kModeTitles[] = {"Char and word", "word", "char width", "char size"};
const char* const kWidthModeTitles[] = {"Custom", "Longest line"};
const char* const kLastLineTitles[] = {"Full", "left", "center", "right"};

struct WidthRange
{
  double minimum, maximum, step;
};

WidthRange RangeOfUnits(int64_t units)
{
  switch (units)
  {
    case 1: return {0.001, 200.0, 5.0};
    case 2: return {0.001, 20.0, 0.2};
    default: return {0.001, 10.0, 0.1};
  }
}

void Fill(CDV_ControlDropList& list, const char* const* titles, int count)
{
  list.ResetContent();
  for (int i = 0; i < count; ++i)
    list.AddString(titles[i]);
}

}  // namespace

void DeclareTextJustificationWindowController()
{
  DeclareNativeControllerClass(kVrimTextJustifyWindowController, CDV_ControllerKind::Window);
}

CDV_VrimTextJustificationDialog::CDV_VrimTextJustificationDialog(CDV_VrimTextWorkspace* workspace,
                                                                 CDV_VrimSelection* selection)
    : m_pWorkspace(workspace), m_pSelection(selection)
{
  if (!m_pWorkspace)
    return;
  m_pWorkspace->CommitTextEditing();
  g_nChangeCount = 0;
  std::string name;
  if (!LookupLocalizedString(kVrimJustifyUndoStringId, name))
    name = std::to_string(kVrimJustifyUndoStringId);
  m_pUndoAction = m_pWorkspace->NewUndoAction(name.c_str(), 0);
  if (m_pUndoAction)
    m_pUndoAction->WriteSnapshotBefore(0);
}

CDV_VrimTextJustificationDialog::~CDV_VrimTextJustificationDialog()
{
  delete m_pUndoAction;
}

bool CDV_VrimTextJustificationDialog::AttachControls()
{
  AttachControl(kVrimJustifyTagMode, &m_comboAdjust);
  AttachControl(kVrimJustifyTagWidthMode, &m_comboWidth);
  AttachControl(kVrimJustifyTagWidth, &m_editWidth);
  AttachControl(kVrimJustifyTagLastLine, &m_comboLastLine);
  AttachControl(kVrimJustifyTagAutoPreview, &m_checkAutoPreview);
  return true;
}

bool CDV_VrimTextJustificationDialog::InitControls()
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  const WidthRange range = RangeOfUnits(document ? document->m_nMatUnits : 0);
  m_editWidth.SetDisplayOption(kDisplayDecimal);
  m_editWidth.SetRange(range.minimum, range.maximum, range.step);
  m_editWidth.AttachSpinArrows(0.001, 10.0, 1.0);
  Fill(m_comboAdjust, kModeTitles, 4);
  Fill(m_comboWidth, kWidthModeTitles, 2);
  Fill(m_comboLastLine, kLastLineTitles, 4);
  return true;
}

void CDV_VrimTextJustificationDialog::SetUnits(int64_t units)
{
  m_editWidth.SetUnit(VrimTextUnitFactor(units, m_dUnitFactor), false);
}

void CDV_VrimTextJustificationDialog::ShowWidthField()
{
  const bool custom = m_Justification.m_nWidthMode == 0;
  // Shown again, the field holds the width last applied.
  if (custom && !m_editWidth.IsVisible())
    m_editWidth.SetDouble(0, 3, m_Justification.m_dWidth * m_dUnitFactor);
  m_editWidth.Show(custom);
}

void CDV_VrimTextJustificationDialog::DataToControls()
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  SetUnits(document ? document->m_nMatUnits : 0);
  if (m_pSelection)
    m_pSelection->GetCommonJustification(m_Justification);
  m_comboAdjust.SetCurSel(m_Justification.m_nMode);
  m_comboWidth.SetCurSel(m_Justification.m_nWidthMode);
  m_comboLastLine.SetCurSel(m_Justification.m_nLastLine);
  m_editWidth.SetDouble(0, 3, m_Justification.m_dWidth * m_dUnitFactor);
  ShowWidthField();
}

bool CDV_VrimTextJustificationDialog::ControlsToData()
{
  m_Justification.m_nMode = static_cast<int32_t>(m_comboAdjust.GetCurSel());
  m_Justification.m_nWidthMode = static_cast<int32_t>(m_comboWidth.GetCurSel());
  if (m_Justification.m_nWidthMode == 0)
  {
    double value = 0.0;
    if (!m_editWidth.GetDouble(value))
      return false;
    m_Justification.m_dWidth = value / m_dUnitFactor;
  }
  m_Justification.m_nLastLine = static_cast<int32_t>(m_comboLastLine.GetCurSel());
  return true;
}

bool CDV_VrimTextJustificationDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_VrimTextJustificationDialog::ApplyToSelection()
{
  if (!ControlsToData())
    return;
  if (m_pSelection)
    m_pSelection->SetJustification(m_Justification);
  if (m_pWorkspace)
    m_pWorkspace->RedrawMat(0);
}

void CDV_VrimTextJustificationDialog::EndDialog(int64_t code)
{
  if (code == kDV_EndOK)
  {
    if (m_pUndoAction && m_pWorkspace)
    {
      m_pUndoAction->WriteSnapshotAfter(0);
      if (m_pWorkspace->AddUndoAction(m_pUndoAction))
        m_pUndoAction = nullptr;
    }
  }
  delete m_pUndoAction;
  m_pUndoAction = nullptr;
  if (m_pWorkspace)
  {
    m_pWorkspace->RedrawMat(0);
    m_pWorkspace->RefreshPanels(0);
  }
  CDV_Dialog::EndDialog(code);
}

int64_t CDV_VrimTextJustificationDialog::OnCommand(int64_t id, int64_t*)
{
  switch (id)
  {
    case kVrimJustifyTagAutoPreview:
    case kVrimJustifyTagMode:
    case kVrimJustifyTagLastLine:
      if (m_checkAutoPreview.GetCheck())
        ApplyToSelection();
      return 1;
    case kVrimJustifyTagPreview: ApplyToSelection(); return 1;
    case kVrimJustifyTagWidthMode:
      m_Justification.m_nWidthMode = static_cast<int32_t>(m_comboWidth.GetCurSel());
      ShowWidthField();
      if (m_checkAutoPreview.GetCheck())
        ApplyToSelection();
      return 1;
    case kDV_EndCancel: EndDialog(kDV_EndCancel); return 1;
    case kDV_EndOK:
      if (ControlsToData())
        EndDialog(kDV_EndOK);
      return 1;
    default: return 0;
  }
}

int64_t CDV_VrimTextJustificationDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  if (edited && m_editWidth.GetNativePeer() == edited)
    return OnEditEnd(kVrimJustifyTagWidth);
  return 0;
}

int64_t CDV_VrimTextJustificationDialog::OnEditEnd(int64_t id)
{
  if (id == kVrimJustifyTagWidth && m_checkAutoPreview.GetCheck())
    ApplyToSelection();
  return 1;
}
