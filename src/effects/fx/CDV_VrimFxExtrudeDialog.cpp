#include "effects/fx/CDV_VrimFxExtrudeDialog.h"

#include "effects/fx/CDV_VrimFxDialog.h"

#include <cmath>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_String.h"

namespace {

constexpr int64_t kTagX = DV_FourCC("eAnx");
constexpr int64_t kTagY = DV_FourCC("eAny");
constexpr int64_t kTagZ = DV_FourCC("eAnz");
constexpr int64_t kTagDepth = DV_FourCC("eDep");
constexpr int64_t kTagPerspective = DV_FourCC("cPrs");
constexpr int64_t kTagRemoveForeground = DV_FourCC("cRmf");
constexpr int64_t kTagColor = DV_FourCC("bCol");
constexpr int64_t kTagOutlineOnly = DV_FourCC("cOut");
constexpr int64_t kTagAutoPreview = DV_FourCC("cPrv");
constexpr int64_t kTagUpdatePreview = DV_FourCC("bPrv");
constexpr int64_t kDecimal = 6;

}  // namespace

CDV_VrimFxExtrudeDialog::CDV_VrimFxExtrudeDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page)
    : m_pWorkspace(workspace), m_pPage(page)
{
  if (m_pWorkspace)
    m_pWorkspace->FinishTools();
  ResetObjectChangeCounter();
  if (m_pWorkspace)
  {
    const CDV_String name(kVrimFxExtrudeUndoName);
    m_pUndoAction = m_pWorkspace->NewUndoAction(name.GetBuffer(), 0);
  }
  if (m_pUndoAction)
    m_pUndoAction->WriteSnapshotBefore(0);
}

CDV_VrimFxExtrudeDialog::~CDV_VrimFxExtrudeDialog()
{
  delete m_pUndoAction;
}

bool CDV_VrimFxExtrudeDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimFxExtrudeDialog::AttachControls()
{
  AttachControl(kTagX, &m_editXOffset);
  AttachControl(kTagY, &m_editYOffset);
  AttachControl(kTagZ, &m_editZOffset);
  AttachControl(kTagDepth, &m_editDepth);
  AttachControl(kTagPerspective, &m_checkUsePerspective);
  AttachControl(kTagRemoveForeground, &m_checkRemoveForeground);
  AttachControl(kTagColor, &m_buttonColor);
  AttachControl(kTagOutlineOnly, &m_checkOutlineOnly);
  AttachControl(kTagAutoPreview, &m_checkAutoPreview);
  return true;
}

bool CDV_VrimFxExtrudeDialog::InitControls()
{
  for (CDV_ControlEditBoxMeasure* f : {&m_editXOffset, &m_editYOffset})
  {
    f->SetDisplayOption(kVrimFxFieldDecimalSigned);
    f->AttachSpinArrows(-20.0, 20.0, 0.5);
  }
  m_editDepth.SetDisplayOption(kDecimal);
  m_editDepth.AttachSpinArrows(0.1, 20.0, 0.5);
  return true;
}

void CDV_VrimFxExtrudeDialog::SetUnits(int64_t units)
{
  struct Row
  {
    int64_t unit;
    double factor, range, step;
  };
  static constexpr Row kRows[] = {{kDV_MeasureInches, 1.0, 100.0, 0.2},
                                  {kDV_MeasureMillimetres, 25.4, 1000.0, 1.0},
                                  {kDV_MeasureCentimetres, 2.54, 1000.0, 0.5}};
  if (units < 0 || units > 2)
  {
    for (CDV_ControlEditBoxMeasure* f : {&m_editXOffset, &m_editYOffset, &m_editDepth})
      f->SetUnit(kDV_MeasureInches, true);
    return;
  }
  const Row& r = kRows[units];
  m_dUnitFactor = r.factor;
  for (CDV_ControlEditBoxMeasure* f : {&m_editXOffset, &m_editYOffset, &m_editDepth})
    f->SetUnit(r.unit, true);
  m_editXOffset.SetRange(-r.range, r.range, r.step);
  m_editYOffset.SetRange(-r.range, r.range, r.step);
  m_editDepth.SetRange(0.0, r.range, r.step);
}

void CDV_VrimFxExtrudeDialog::DataToControls()
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  SetUnits(document ? document->m_nMatUnits : 0);
  CDV_Box2d bounds{0.0, 0.0, 0.0, 0.0};
  if (m_pPage && m_pPage->GetSelection() && m_pPage->GetSelection()->GetPathBounds(bounds, 0))
  {
    const double s = g_dUnitsPerInch;
    m_params.m_dBounds[0] = bounds.minX / s;
    m_params.m_dBounds[1] = bounds.minY / s;
    m_params.m_dBounds[2] = bounds.maxX / s;
    m_params.m_dBounds[3] = bounds.maxY / s;
  }
  m_editXOffset.SetDouble(0, 3, m_params.m_dOffsetX * m_dUnitFactor);
  m_editYOffset.SetDouble(0, 3, m_params.m_dOffsetY * m_dUnitFactor);
  m_editDepth.SetDouble(0, 3, m_params.m_dDepth * m_dUnitFactor);
  m_editZOffset.SetDouble(0, 2, false, m_params.m_dOffsetZ);
  m_checkRemoveForeground.SetCheck(m_params.m_bRemoveForeground != 0);
  m_checkUsePerspective.SetCheck(m_params.m_bPerspective != 0);
  m_checkOutlineOnly.SetCheck(m_params.m_bOutlineOnly != 0);
  m_checkAutoPreview.SetCheck(m_bAutoPreview != 0);
  m_buttonColor.SetColor(m_params.m_color);
  if (m_bAutoPreview)
    UpdatePreview();
}

bool CDV_VrimFxExtrudeDialog::ReadParams(bool reformat)
{
  double x = 0.0, y = 0.0, z = 0.0, depth = 0.0;
  if (!m_editXOffset.GetDouble(x) || !m_editYOffset.GetDouble(y) || !m_editZOffset.GetDouble(z) ||
      !m_editDepth.GetDouble(depth))
    return false;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(depth))
    return false;
  m_params.m_dOffsetX = x / m_dUnitFactor;
  m_params.m_dOffsetY = y / m_dUnitFactor;
  m_params.m_dOffsetZ = z;
  m_params.m_dDepth = depth / m_dUnitFactor;
  if (reformat)
  {
    m_editXOffset.SetDouble(0, 3, x);
    m_editYOffset.SetDouble(0, 3, y);
    m_editDepth.SetDouble(0, 3, depth);
  }
  m_params.m_bPerspective = m_checkUsePerspective.GetCheck() != 0 ? 1 : 0;
  m_params.m_bOutlineOnly = m_checkOutlineOnly.GetCheck() != 0 ? 1 : 0;
  m_params.m_color = m_buttonColor.GetColor();
  return true;
}

void CDV_VrimFxExtrudeDialog::UpdatePreview()
{
  if (!ReadParams(true) || !m_pPage || !m_pPage->GetSelection())
    return;
  // The preview never cuts the foreground away.
  CDV_VrimFxExtrudeParams preview = m_params;
  preview.m_bRemoveForeground = 0;
  CDV_VrimFxExtrudeMaker maker;
  CDV_VrimObject* result = maker.Make(m_pPage->GetSelection()->GetObjects(), preview);
  if (!result || !m_pWorkspace)
  {
    delete result;
    return;
  }
  m_pWorkspace->ClearOverlay(true);
  m_pWorkspace->AddOverlayObject(result, 1);
  m_pWorkspace->RedrawMat(2);
}

bool CDV_VrimFxExtrudeDialog::OnOK()
{
  if (m_pWorkspace)
    m_pWorkspace->ClearOverlay(true);
  if (!ReadParams(false))
    return false;
  m_params.m_bRemoveForeground = m_checkRemoveForeground.GetCheck() != 0 ? 1 : 0;
  CDV_VrimSelection* selection = m_pPage ? m_pPage->GetSelection() : nullptr;
  CDV_VrimFxExtrudeMaker maker;
  CDV_VrimObject* result = selection ? maker.Make(selection->GetObjects(), m_params) : nullptr;
  if (result)
  {
    result->SetName("3D Extrude");
    if (!m_pPage->InsertObjectBelow(result, selection->GetFirstLayer(), 0))
    {
      delete result;
      return false;
    }
    if (m_pUndoAction)
    {
      m_pUndoAction->AddItem(new CDV_UndoActionItem_Vrim_AddLayer(result));
      m_bAddedItem = true;
    }
  }
  EndEffect(kDV_EndOK);
  return true;
}

void CDV_VrimFxExtrudeDialog::EndEffect(int64_t code)
{
  if (code == kDV_EndOK && m_bAddedItem && m_pUndoAction && m_pWorkspace)
  {
    m_pUndoAction->DeleteTempFile();
    m_pUndoAction->WriteSnapshotAfter(0);
    m_pWorkspace->AddUndoAction(m_pUndoAction);
  }
  else
  {
    // Nothing was added: no undo step.
    delete m_pUndoAction;
  }
  m_pUndoAction = nullptr;
  if (m_pWorkspace)
  {
    m_pWorkspace->RedrawMat(0);
    m_pWorkspace->RefreshPanels(0);
  }
  EndDialog(code);
  if (m_pWorkspace)
    m_pWorkspace->OnEffectDialogEnd(code);
}

bool CDV_VrimFxExtrudeDialog::OnClose()
{
  OnCommand(kDV_EndCancel, nullptr);
  return true;
}

int64_t CDV_VrimFxExtrudeDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kTagColor || id == kTagOutlineOnly || id == kTagPerspective)
  {
    if (m_bAutoPreview)
      UpdatePreview();
  }
  else if (id == kTagUpdatePreview)
  {
    UpdatePreview();
  }
  else if (id == kTagAutoPreview)
  {
    m_bAutoPreview = m_checkAutoPreview.GetCheck() != 0 ? 1 : 0;
  }
  else if (id == kDV_EndCancel)
  {
    if (m_pWorkspace)
      m_pWorkspace->ClearOverlay(true);
    EndEffect(kDV_EndCancel);
  }
  else if (id == kDV_EndOK)
  {
    OnOK();
  }
  else
  {
    return 0;
  }
  return 1;
}

int64_t CDV_VrimFxExtrudeDialog::OnEditEnd(int64_t id)
{
  if (id != kTagX && id != kTagY && id != kTagDepth)
    return 0;
  if (m_bAutoPreview)
    UpdatePreview();
  return 1;
}

int64_t CDV_VrimFxExtrudeDialog::OnStepper(int64_t id, int64_t step)
{
  for (CDV_Control* control : GetControls())
    if (control->GetId() == id)
      if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control))
      {
        field->Step(step);
        return OnEditEnd(id);
      }
  return 0;
}

int64_t CDV_VrimFxExtrudeDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  if (!edited)
    return 0;
  for (CDV_Control* control : GetControls())
    if (control->GetNativePeer() == edited && dynamic_cast<CDV_ControlEditBox*>(control))
      return OnEditEnd(control->GetId());
  return 0;
}

int64_t ShowFxExtrudeDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page, CDV_AppInstance* instance, void* parent)
{
  if (!page)
    return 0;
  CDV_VrimFxExtrudeDialog dialog(workspace, page);
  return dialog.DoModal(instance, kVrimFxExtrudeController, parent, kVrimFxExtrudeDialogId, nullptr);
}
