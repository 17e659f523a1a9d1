#include "effects/CDV_VrimPathOffsetDialog.h"

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

const char* const kSettingPathOffsetInch = "path_offset_inch";
const char* const kSettingPathOffsetMiter = "path_offset_miter";
const char* const kSettingPathOffsetInset = "path_offset_inset";
const char* const kSettingPathOffsetType = "path_offset_type";

namespace {

constexpr int64_t kDisplayDecimal = 6;
constexpr double kDefaultDistance = 0.1;
constexpr double kInsetDistance = 0.05;
constexpr double kDefaultMiter = 1.0;
constexpr int64_t kDefaultTypeCode = 2;
constexpr int kOverlayLayer = 0;
// The distance field as its messages name it, and their title.
constexpr int kOffsetDistanceName = 3807;
constexpr int kMessageTitle = 10000;

}  // namespace

CDV_VrimDistanceRange OffsetDistanceRange(int64_t unit)
{
  switch (unit)
  {
    case 1: return {0.001, 200.0, 5.0};
    case 2: return {0.001, 20.0, 0.2};
    default: return {0.001, 10.0, 0.1};
  }
}

double ApplyDistanceUnits(CDV_ControlEditBoxMeasure& field, int64_t unit, double factor)
{
  static constexpr double kFactors[] = {1.0, 25.4, 2.54};
  if (unit >= 0 && unit <= 2)
  {
    field.SetUnit(unit + 1, false);
    return kFactors[unit];
  }
  field.SetUnit(1, false);
  return factor;
}

void DeclarePathOffsetWindowController()
{
  DeclareNativeControllerClass(kPathOffsetWindowController, CDV_ControllerKind::Window);
}

CDV_VrimPathOffsetDialog::CDV_VrimPathOffsetDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                                                   CDV_VrimPathOffsetSettings* settings)
    : m_pSelection(selection), m_pWorkspace(workspace), m_pSettings(settings)
{
  if (!m_pWorkspace)
    return;
  m_pWorkspace->FinishTools();
  m_pPage = m_pWorkspace->GetCurrentPage();
  std::string name;
  if (!LookupLocalizedString(kPathOffsetUndoStringId, name))
    name = std::to_string(kPathOffsetUndoStringId);
  m_pUndoAction = m_pWorkspace->NewUndoAction(name.c_str(), 0);
  if (m_pUndoAction)
    m_pUndoAction->WriteSnapshotBefore(kUndoPageSnapshot);
  if (m_pPage)
    m_pPage->RenumberObjects();
}

CDV_VrimPathOffsetDialog::~CDV_VrimPathOffsetDialog()
{
  if (m_pWorkspace)
    m_pWorkspace->ClearOverlay(false);
  delete m_pUndoAction;
}

double CDV_VrimPathOffsetDialog::Scale() const
{
  return GetUnitsPerInch();
}

bool CDV_VrimPathOffsetDialog::AttachControls()
{
  AttachControl(kPathOffsetTagSlider, &m_sliderOffset);
  AttachControl(kPathOffsetTagDistance, &m_editOffset);
  AttachControl(kPathOffsetTagInset, &m_checkInset);
  AttachControl(kPathOffsetTagType, &m_comboType);
  AttachControl(kPathOffsetTagMiterCaption, &m_staticMiter);
  AttachControl(kPathOffsetTagMiter, &m_editMiter);
  AttachControl(kPathOffsetTagDistanceUnit, &m_staticDistanceUnit);
  return true;
}

bool CDV_VrimPathOffsetDialog::InitControls()
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  const int64_t unit = document ? document->m_nMatUnits : 0;
  const CDV_VrimDistanceRange range = OffsetDistanceRange(unit);
  m_editOffset.SetDisplayOption(kDisplayDecimal);
  m_editOffset.SetNumberName(CDV_String(kOffsetDistanceName).GetBuffer());
  m_editOffset.SetRange(range.minimum, range.maximum, range.step);
  m_editOffset.AttachSpinArrows(range.minimum, range.maximum, range.step);
  if (unit >= 0 && unit <= 2)
    m_sliderOffset.SetRange(static_cast<int64_t>(0), static_cast<int64_t>(3.0 * Scale()), false);
  else
    m_sliderOffset.SetRange(static_cast<int64_t>(0), static_cast<int64_t>(20), false);
  m_editMiter.SetDisplayOption(kDisplayDecimal);
  m_editMiter.SetRange(0.0, 10.0, 1.0);
  m_editMiter.AttachSpinArrows(0.0, 10.0, 1.0);
  m_comboType.ResetContent();
  for (int i = 0; i < 3; ++i)
    m_comboType.AddStringId(kPathOffsetStringMiter + i);
  return true;
}

void CDV_VrimPathOffsetDialog::SetUnits(int64_t unit)
{
  m_dUnitFactor = ApplyDistanceUnits(m_editOffset, unit, m_dUnitFactor);
  m_staticDistanceUnit.SetText(CDV_ControlEditBoxMeasure::UnitName(m_editOffset.GetUnit()), false);
}

void CDV_VrimPathOffsetDialog::ShowDistance()
{
  m_sliderOffset.SetPos(static_cast<int64_t>(m_dDistance * Scale()), true);
  m_editOffset.SetDouble(0, 3, m_dDistance * m_dUnitFactor);
}

void CDV_VrimPathOffsetDialog::ShowMiterControls()
{
  m_staticMiter.Show(m_nTypeIndex == 0);
  m_editMiter.Show(m_nTypeIndex == 0);
}

void CDV_VrimPathOffsetDialog::DataToControls()
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  if (!document)
    return;
  SetUnits(document->m_nMatUnits);
  if (m_pSelection)
  {
    std::vector<CDV_VrimObject*> topLevel;
    m_Offset.CollectTopLevelObjects(m_pSelection->GetObjects(), topLevel);
    m_Offset.AddInputs(topLevel, 0);
  }
  const bool stored = m_pSettings != nullptr;
  m_dDistance = stored && m_pSettings->HasKey(kSettingPathOffsetInch) ? m_pSettings->GetDouble(kSettingPathOffsetInch)
                                                                      : kDefaultDistance;
  m_dMiter = stored && m_pSettings->HasKey(kSettingPathOffsetMiter) ? m_pSettings->GetDouble(kSettingPathOffsetMiter)
                                                                    : kDefaultMiter;
  const bool inset =
      stored && m_pSettings->HasKey(kSettingPathOffsetInset) && m_pSettings->GetBool(kSettingPathOffsetInset);
  const int64_t code = stored && m_pSettings->HasKey(kSettingPathOffsetType)
                           ? m_pSettings->GetInteger(kSettingPathOffsetType)
                           : kDefaultTypeCode;
  m_nTypeIndex = code >= 0 && code <= 2 ? 2 - code : 0;
  ShowDistance();
  m_checkInset.SetCheck(inset);
  m_comboType.SetCurSel(m_nTypeIndex);
  m_editMiter.SetDouble(0, 2, false, m_dMiter);
  ShowMiterControls();
  BuildPreview(false);
}

bool CDV_VrimPathOffsetDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

void CDV_VrimPathOffsetDialog::BuildPreview(bool smooth)
{
  PathOffsetParams params;
  InitPathOffsetParams(params);
  params.m_nCornerStyle = static_cast<int32_t>(2 - m_nTypeIndex);
  params.m_dMiterLimit = std::max(0.0, m_dMiter);
  params.m_dDistance = m_dDistance * Scale() * (m_checkInset.GetCheck() ? -1.0 : 1.0);
  params.m_bSmooth = smooth ? 1 : 0;
  params.m_bUnlockedOnly = 1;
  params.m_bVisibleOnly = 1;
  m_Offset.BuildPreview(params);
  if (!m_pWorkspace)
    return;
  m_pWorkspace->ClearOverlay(false);
  if (m_pPage)
    for (OffsetPreviewEntry* entry : m_Offset.m_PreviewOrder)
      if (entry->m_pResult)
        m_pPage->AddOverlayObject(entry->m_pResult, kOverlayLayer, false);  // the utility keeps them
  m_pWorkspace->RedrawMat(0);
}

int64_t CDV_VrimPathOffsetDialog::OnEditEnd(int64_t id)
{
  double value = 0.0;
  if (id == kPathOffsetTagDistance)
  {
    if (!(m_dUnitFactor > 0.0))
      return 1;
    if (!ReadDistance(value))
    {
      // The distance stays what it was, and the field shows it again.
      ShowDistance();
      return 1;
    }
    const double distance = value / m_dUnitFactor;
    const bool changed = distance != m_dDistance;
    m_dDistance = distance;
    ShowDistance();
    if (changed)
      BuildPreview(false);
    return 1;
  }
  if (id == kPathOffsetTagMiter)
  {
    if (!m_editMiter.GetDouble(value))
      return 1;
    const bool changed = value != m_dMiter;
    m_dMiter = value;
    if (changed)
      BuildPreview(false);
    return 1;
  }
  return 0;
}

int64_t CDV_VrimPathOffsetDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  if (!edited)
    return 0;
  if (m_editOffset.GetNativePeer() == edited)
    return OnEditEnd(kPathOffsetTagDistance);
  if (m_editMiter.GetNativePeer() == edited)
    return OnEditEnd(kPathOffsetTagMiter);
  return 0;
}

int64_t CDV_VrimPathOffsetDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
  if (id == kPathOffsetTagInset)
  {
    m_dDistance = m_checkInset.GetCheck() ? kInsetDistance : kDefaultDistance;
    ShowDistance();
    BuildPreview(false);
    return 1;
  }
  if (id == kPathOffsetTagType)
  {
    const int64_t index = m_comboType.GetCurSel();
    const bool changed = index != m_nTypeIndex && index >= 0;
    if (index >= 0)
      m_nTypeIndex = index;
    ShowMiterControls();
    if (changed)
      BuildPreview(false);
    return 1;
  }
  if (id == kPathOffsetTagSlider)
  {
    const double distance = static_cast<double>(m_sliderOffset.GetPos()) / Scale();
    const bool changed = distance != m_dDistance;
    m_dDistance = distance;
    m_editOffset.SetDouble(0, 3, m_dDistance * m_dUnitFactor);
    if (changed)
      BuildPreview(false);
    return 1;
  }
  if (id == kDV_EndOK)
  {
    if (OnOK())
      Finish(kDV_EndOK);
    return 1;
  }
  if (id == kDV_EndCancel)
  {
    Finish(kDV_EndCancel);
    return 1;
  }
  return 0;
}

bool CDV_VrimPathOffsetDialog::ReadDistance(double& value)
{
  CDV_String text;
  m_editOffset.GetTextString(text);
  const std::string refused =
      m_editOffset.RefuseTyped(text.GetBuffer() ? text.GetBuffer() : "", m_editOffset.GetNumberName(), &value);
  if (refused.empty())
    return true;
  ShowMessageBox(GetParentHandle(), CDV_String(kMessageTitle).GetBuffer(), "%s", refused.c_str());
  return false;
}

bool CDV_VrimPathOffsetDialog::OnOK()
{
  double distance = 0.0, miter = 0.0;
  if (!(m_dUnitFactor > 0.0) || !ReadDistance(distance) || !m_editMiter.GetDouble(miter))
    return false;
  m_dDistance = distance / m_dUnitFactor;
  m_dMiter = miter;
  BuildPreview(true);
  if (m_pWorkspace)
    m_pWorkspace->ClearOverlay(false);
  // The objects offset stay selected: those that took their outline in place, and the groups
  // that took a text's place (the objects on the page that are new).
  CDV_VrimPage* page = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
  CDV_VrimObject* root = page ? page->GetRoot() : nullptr;
  const std::vector<CDV_VrimObject*> before = root ? root->m_vecChildren : std::vector<CDV_VrimObject*>();
  std::vector<CDV_VrimObject*> offset;
  if (m_pSelection)
  {
    m_Offset.CollectTopLevelObjects(m_pSelection->GetObjects(), offset);
    CollectSelectedGroups(m_pSelection, 2);
    m_pSelection->DeselectAll();
  }
  m_Offset.ApplyPreview();
  if (m_pSelection && root)
  {
    std::vector<CDV_VrimObject*> select;
    for (CDV_VrimObject* child : root->m_vecChildren)
      if (std::find(offset.begin(), offset.end(), child) != offset.end() ||
          std::find(before.begin(), before.end(), child) == before.end())
        select.push_back(child);
    m_pSelection->AddObjects(select, true);
  }
  if (m_pSettings)
  {
    m_pSettings->SetDouble(kSettingPathOffsetInch, m_dDistance);
    m_pSettings->SetDouble(kSettingPathOffsetMiter, m_dMiter);
    m_pSettings->SetBool(kSettingPathOffsetInset, m_checkInset.GetCheck() != 0);
    if (m_nTypeIndex >= 0 && m_nTypeIndex <= 2)
      m_pSettings->SetInteger(kSettingPathOffsetType, 2 - m_nTypeIndex);
  }
  return true;
}

void CDV_VrimPathOffsetDialog::Finish(int64_t code)
{
  if (m_pWorkspace)
    m_pWorkspace->ClearOverlay(false);
  if (code == kDV_EndOK && m_pUndoAction && m_pWorkspace)
  {
    m_pUndoAction->WriteSnapshotAfter(kUndoPageSnapshot);
    m_pWorkspace->AddUndoAction(m_pUndoAction);
  }
  else
  {
    delete m_pUndoAction;
  }
  m_pUndoAction = nullptr;
  if (m_pWorkspace)
    m_pWorkspace->RedrawMat(0);
  EndDialog(code);
}

bool CDV_VrimPathOffsetDialog::OnClose()
{
  Finish(kDV_EndCancel);
  return true;
}
