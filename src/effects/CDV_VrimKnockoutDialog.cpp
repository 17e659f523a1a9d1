#include "effects/CDV_VrimKnockoutDialog.h"

#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/CDV_VrimUtilityDialog.h"
#include "effects/internal/CDV_VrimObjectUtilsKnockout.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kSignedDecimal = 5;
constexpr int kPreviewLayer = 2;

struct GapRange
{
  double minimum, maximum, step;
};

GapRange RangeForUnit(int64_t unit)
{
  if (unit == 2)
    return {-20.0, 20.0, 0.1};
  if (unit == 1)
    return {-20.0, 200.0, 1.0};
  return {-10.0, 99.0, 0.05};
}

}  // namespace

void DeclareKnockoutWindowController()
{
  DeclareNativeControllerClass(kKnockoutWindowController, CDV_ControllerKind::Window);
}

CDV_VrimKnockoutDialog::CDV_VrimKnockoutDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimUtilityDialog(workspace, selection)
{
}

CDV_VrimKnockoutDialog::~CDV_VrimKnockoutDialog() = default;

bool CDV_VrimKnockoutDialog::AttachControls()
{
  AttachControl(kKnockoutTagGap, &m_editGap);
  AttachControl(kKnockoutTagGapUnit, &m_staticGapUnit);
  return true;
}

bool CDV_VrimKnockoutDialog::InitControls()
{
  const int64_t unit = m_pWorkspace && m_pWorkspace->GetDocument() ? m_pWorkspace->GetDocument()->m_nMatUnits : 0;
  const GapRange range = RangeForUnit(unit);
  m_editGap.SetDisplayOption(kSignedDecimal);
  m_editGap.SetRange(range.minimum, range.maximum, range.step);
  m_editGap.AttachSpinArrows(range.minimum, range.maximum, range.step);
  return true;
}

void CDV_VrimKnockoutDialog::SortSelection()
{
  // The page's tree order, numbered afresh, tells the front object from the ones behind it:
  // numbers left from an earlier numbering (or none, 0 for every new shape) would let the
  // back object be taken for the front one.
  if (m_pSelection)
    m_pSelection->SortByPageOrder();
}

void CDV_VrimKnockoutDialog::DataToControls()
{
  SortSelection();
  const int64_t unit = m_pWorkspace && m_pWorkspace->GetDocument() ? m_pWorkspace->GetDocument()->m_nMatUnits : 0;
  static constexpr double kFactors[] = {1.0, 25.4, 2.54};
  if (unit >= 0 && unit <= 2)
  {
    m_dUnitFactor = kFactors[unit];
    m_editGap.SetUnit(unit + 1, false);
  }
  else
  {
    m_editGap.SetUnit(1, false);
  }
  m_staticGapUnit.SetText(CDV_ControlEditBoxMeasure::UnitName(m_editGap.GetUnit()), false);
  m_editGap.SetDouble(0, 2, m_dGap * m_dUnitFactor);
}

bool CDV_VrimKnockoutDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimKnockoutDialog::ReadGap()
{
  double value = 0.0;
  if (!m_editGap.GetDouble(value) || !(m_dUnitFactor > 0.0))
    return false;
  m_dGap = value / m_dUnitFactor;
  return true;
}

int64_t CDV_VrimKnockoutDialog::OnEditEnd(int64_t id)
{
  if (id != kKnockoutTagGap)
    return 0;
  double value = 0.0;
  if (m_editGap.GetDouble(value))
    m_editGap.SetDouble(0, 3, value);
  return 1;
}

int64_t CDV_VrimKnockoutDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  return edited && m_editGap.GetNativePeer() == edited ? OnEditEnd(kKnockoutTagGap) : 0;
}

void CDV_VrimKnockoutDialog::UpdatePreview()
{
  ReadGap();
  ClearPreview();
  if (!m_pSelection)
    return;
  SortSelection();
  CDV_VrimObjectUtilsKnockout knockout;
  knockout.AddInputs(m_pSelection->GetObjects(), 0);
  CDV_VrimKnockoutSettings settings;
  settings.m_dGap = m_dGap;
  m_pPreview = knockout.Knockout(settings);
  if (m_pPreview && m_pWorkspace)
  {
    // The overlay only shows the preview; the dialog keeps it.
    if (CDV_VrimPage* page = m_pWorkspace->GetCurrentPage())
      page->AddOverlayObject(m_pPreview, kPreviewLayer, false);
    m_pWorkspace->RedrawMat(0);
  }
}

bool CDV_VrimKnockoutDialog::Apply()
{
  const double before = m_dGap;
  ReadGap();
  if (m_dGap != before || !m_pPreview)
    UpdatePreview();
  CDV_VrimPage* page = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
  if (!m_pPreview || !page || !m_pSelection)
    return false;
  m_pWorkspace->ClearOverlay(false);
  const std::vector<CDV_VrimObject*> objects = m_pSelection->GetObjects();
  m_pSelection->DeselectAll();
  CDV_VrimObject* result = m_pPreview;
  m_pPreview = nullptr;
  PutUtilityResult(m_pWorkspace, page, objects, std::vector<bool>(objects.size(), true), result, m_pUndoAction);
  return true;
}

int64_t CDV_VrimKnockoutDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
  if (id == kDV_EndOK)
  {
    if (Apply())
      Finish(kDV_EndOK);
    return 1;
  }
  if (id == kDV_EndCancel)
  {
    Finish(kDV_EndCancel);
    return 1;
  }
  if (id == kKnockoutTagUpdatePreview)
  {
    UpdatePreview();
    return 1;
  }
  return 0;
}
