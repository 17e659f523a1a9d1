/*
 * Lets the user edit the current page's guides in a modal window. Controls hold values in the
 * document's unit while guides hold inches, so values are multiplied by the unit factor on the way
 * out and divided by it on the way in. Picking a row makes its guide the current one, which Modify
 * and Remove act on. Each change goes to the page's set at once, after which the affected list is
 * rebuilt and the mat redrawn. Since the current guide is a bare pointer into that set, it has to
 * be cleared whenever its guide leaves the set.
 */
#include "workspace/CDV_VrimGuidelinesDialog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimMeasureFieldText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr int kHorizontalGuideStringId = 1437;
constexpr int kVerticalGuideStringId = 1438;
constexpr int64_t kGuideColumnWidth = 300;

// A measure unit for the edit boxes and the number of such units in an inch.
struct SGuideUnitRow
{
  int64_t unit;
  double factor;
};
// Indexed by the document's unit number, so the order matters. A guide at 2 inches shows as 2 *
// 25.4 = 50.8 with index 1 and as 5.08 with index 2.
constexpr SGuideUnitRow kGuideUnits[3] = {
    {kDV_MeasureInches, 1.0}, {kDV_MeasureMillimetres, 25.4}, {kDV_MeasureCentimetres, 2.54}};

}  // namespace

bool DeclareGuidelinesWindow()
{
  return DeclareNativeControllerClass(kVrimGuidelinesLayout, CDV_ControllerKind::Window);
}

CDV_VrimGuidelinesDialog::CDV_VrimGuidelinesDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimPage* page)
    : m_pWorkspace(workspace), m_pPage(page)
{
}

CDV_VrimGuidelinesDialog::~CDV_VrimGuidelinesDialog() = default;

// Fetched anew by each method that needs it; null when there is no page or the page has no guide
// settings.
CDV_VrimGuidelineSet* CDV_VrimGuidelinesDialog::GetSet() const
{
  CDV_VrimGuideSettings* guides = m_pPage ? m_pPage->GetGuidelines() : nullptr;
  return guides ? &guides->GetGuidelineSet() : nullptr;
}

// The order matters: controls must be attached before they are given columns and handlers, and the
// lists need both before they are filled.
bool CDV_VrimGuidelinesDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimGuidelinesDialog::AttachControls()
{
  AttachControl(DV_FourCC("mTyp"), &m_listType);
  AttachControl(DV_FourCC("eGlx"), &m_editX);
  AttachControl(DV_FourCC("eGly"), &m_editY);
  AttachControl(DV_FourCC("cLok"), &m_checkLocked);
  AttachControl(DV_FourCC("cVis"), &m_checkVisible);
  AttachControl(DV_FourCC("bCol"), &m_buttonColor);
  AttachControl(DV_FourCC("bAdd"), &m_buttonAdd);
  AttachControl(DV_FourCC("bMod"), &m_buttonModify);
  AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
  AttachControl(DV_FourCC("bRmh"), &m_buttonRemoveH);
  AttachControl(DV_FourCC("bRmv"), &m_buttonRemoveV);
  AttachControl(DV_FourCC("lvLh"), &m_listH);
  AttachControl(DV_FourCC("lvLv"), &m_listV);
  return true;
}

bool CDV_VrimGuidelinesDialog::InitControls()
{
  m_listType.ResetContent();
  // Horizontal must stay at index 0 and vertical at 1, because adding, changing and showing a
  // guide translate the orientation by these positions.
  m_listType.AddStringId(kHorizontalGuideStringId);
  m_listType.AddStringId(kVerticalGuideStringId);
  m_listH.DeleteAllColumns();
  m_listV.DeleteAllColumns();
  m_listH.InsertColumn(0, CDV_String(kHorizontalGuideStringId).GetBuffer(), kGuideColumnWidth, 0);
  m_listV.InsertColumn(0, CDV_String(kVerticalGuideStringId).GetBuffer(), kGuideColumnWidth, 0);
  m_listH.SetSelectionHandler([this] { OnRowPicked(false); });
  m_listV.SetSelectionHandler([this] { OnRowPicked(true); });
  return true;
}

void CDV_VrimGuidelinesDialog::DataToControls()
{
  CDV_VrimDocument* document = m_pPage ? m_pPage->GetDocument() : nullptr;
  if (!document)
    return;
  m_listType.SetCurSel(0);
  // The unit comes before the lists, since FillList multiplies by the factor set here.
  SetUnits(document->m_nMatUnits);
  m_editX.SetDouble(0, 3, 0.0);
  m_editY.SetDouble(0, 3, 0.0);
  FillList(false);
  FillList(true);
  m_checkVisible.SetCheck(true);
  // A temporary guide provides the colour that a new guide starts with.
  m_buttonColor.SetColor(CDV_VrimGuideline().m_clrColor);
  m_pCurrent = nullptr;
  EnableEditButtons();
}

void CDV_VrimGuidelinesDialog::SetUnits(int64_t unitIndex)
{
  if (unitIndex >= 0 && unitIndex <= 2) {
    m_dUnitFactor = kGuideUnits[unitIndex].factor;
    m_editX.SetUnit(kGuideUnits[unitIndex].unit, false);
    m_editY.SetUnit(kGuideUnits[unitIndex].unit, false);
  } else {
    m_editX.SetUnit(kDV_MeasureInches, false);
    m_editY.SetUnit(kDV_MeasureInches, false);
  }
}

// Rebuilds one list in the order of the set's vector, so a row number is also the index
// OnRowPicked uses. It has to run after each change to that vector. The current guide's row is
// selected again if it is in this list; otherwise no row is.
void CDV_VrimGuidelinesDialog::FillList(bool vertical)
{
  CDV_ControlListView& list = vertical ? m_listV : m_listH;
  list.DeleteAllItems();
  CDV_VrimGuidelineSet* set = GetSet();
  if (!set)
    return;
  const std::vector<CDV_VrimGuideline*>& guides = vertical ? set->m_vecVertical : set->m_vecHorizontal;
  int64_t selected = -1;
  for (size_t i = 0; i < guides.size(); ++i) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3f, %.3f", guides[i]->m_dX * m_dUnitFactor, guides[i]->m_dY * m_dUnitFactor);
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText | kDV_ListItemUserValue;
    item.m_nRow = static_cast<int64_t>(i);
    item.m_strText = text;
    item.m_pUserValue = guides[i];
    list.InsertItem(item);
    if (guides[i] == m_pCurrent)
      selected = static_cast<int64_t>(i);
  }
  list.SetSelectedRows(selected >= 0 ? std::vector<int64_t>{selected} : std::vector<int64_t>{});
}

void CDV_VrimGuidelinesDialog::OnRowPicked(bool vertical)
{
  CDV_ControlListView& list = vertical ? m_listV : m_listH;
  CDV_ControlListView& other = vertical ? m_listH : m_listV;
  CDV_VrimGuidelineSet* set = GetSet();
  const std::vector<int64_t>& rows = list.GetSelectedRows();
  // An empty selection returns before the current guide is touched, so clearing the other list
  // below cannot undo the pick, even if that calls its handler.
  if (rows.empty() || !set)
    return;
  other.SetSelectedRows({});
  const std::vector<CDV_VrimGuideline*>& guides = vertical ? set->m_vecVertical : set->m_vecHorizontal;
  const int64_t row = rows.front();
  // A row outside the vector gives no current guide, which turns Modify and Remove off.
  m_pCurrent = row >= 0 && row < static_cast<int64_t>(guides.size()) ? guides[static_cast<size_t>(row)] : nullptr;
  if (m_pCurrent)
    ShowGuide(*m_pCurrent);
  EnableEditButtons();
}

void CDV_VrimGuidelinesDialog::ShowGuide(const CDV_VrimGuideline& guide)
{
  m_listType.SetCurSel(guide.m_nOrientation == kVrimGuideVertical ? 1 : 0);
  m_editX.SetDouble(0, 3, guide.m_dX * m_dUnitFactor);
  m_editY.SetDouble(0, 3, guide.m_dY * m_dUnitFactor);
  m_buttonColor.SetColor(guide.m_clrColor);
  m_checkLocked.SetCheck(guide.m_bLocked != 0);
  m_checkVisible.SetCheck(guide.m_bVisible != 0);
}

void CDV_VrimGuidelinesDialog::EnableEditButtons()
{
  m_buttonModify.Enable(m_pCurrent != nullptr);
  m_buttonRemove.Enable(m_pCurrent != nullptr);
}

void CDV_VrimGuidelinesDialog::Redraw()
{
  if (m_pWorkspace)
    m_pWorkspace->RedrawMat(0);
}

// Copies all but the orientation, which the caller handles. A box that does not read as a number
// leaves that coordinate as it was. With millimetres, 50.8 is stored as 50.8 / 25.4 = 2 inches.
void CDV_VrimGuidelinesDialog::ReadControls(CDV_VrimGuideline& guide)
{
  double value = 0.0;
  if (ReadMeasureField(m_editX, m_dUnitFactor, value))
    guide.m_dX = value / m_dUnitFactor;
  if (ReadMeasureField(m_editY, m_dUnitFactor, value))
    guide.m_dY = value / m_dUnitFactor;
  m_buttonColor.GetColor(guide.m_clrColor);
  guide.m_bLocked = m_checkLocked.GetCheck() != 0 ? 1 : 0;
  guide.m_bVisible = m_checkVisible.GetCheck() != 0 ? 1 : 0;
}

void CDV_VrimGuidelinesDialog::AddGuide()
{
  CDV_VrimGuidelineSet* set = GetSet();
  if (!set)
    return;
  auto* guide = new CDV_VrimGuideline();
  guide->m_nOrientation = m_listType.GetCurSel() == 1 ? kVrimGuideVertical : kVrimGuideHorizontal;
  ReadControls(*guide);
  // Kept in a local because the guide may be deleted before the list is refilled.
  const bool vertical = guide->m_nOrientation == kVrimGuideVertical;
  // The set refuses a guide of the same type at the same place: the list keeps one.
  if (set->Add(guide))
    m_pCurrent = guide;
  else
    delete guide;
  FillList(vertical);
  EnableEditButtons();
  Redraw();
}

// With the type unchanged the guide is edited in place and stays current. With another type it is
// removed and AddGuide makes a new object from the controls.
void CDV_VrimGuidelinesDialog::ModifyGuide()
{
  CDV_VrimGuidelineSet* set = GetSet();
  if (!set || !m_pCurrent)
    return;
  const int32_t type = m_listType.GetCurSel() == 1 ? kVrimGuideVertical : kVrimGuideHorizontal;
  if (type != m_pCurrent->m_nOrientation) {
    // Another type: the guide moves to the other list.
    const bool wasVertical = m_pCurrent->m_nOrientation == kVrimGuideVertical;
    set->Remove(m_pCurrent);
    m_pCurrent = nullptr;
    // AddGuide refills only the list of the new type, so the one the guide left is refreshed here.
    FillList(wasVertical);
    AddGuide();
    return;
  }
  ReadControls(*m_pCurrent);
  FillList(type == kVrimGuideVertical);
  Redraw();
}

// The orientation is read before the removal, as the guide is not touched after it. The current
// guide ends up null and the buttons off even when there was nothing to remove.
void CDV_VrimGuidelinesDialog::RemoveGuide()
{
  CDV_VrimGuidelineSet* set = GetSet();
  if (set && m_pCurrent) {
    const bool vertical = m_pCurrent->m_nOrientation == kVrimGuideVertical;
    set->Remove(m_pCurrent);
    m_pCurrent = nullptr;
    FillList(vertical);
    Redraw();
  }
  m_pCurrent = nullptr;
  EnableEditButtons();
}

void CDV_VrimGuidelinesDialog::RemoveAll(bool vertical)
{
  if (CDV_VrimGuidelineSet* set = GetSet()) {
    // A reference to the set's own vector: the guides are deleted and the emptied vector stays in
    // the page. Locked guides go too.
    std::vector<CDV_VrimGuideline*>& guides = vertical ? set->m_vecVertical : set->m_vecHorizontal;
    for (CDV_VrimGuideline* guide : guides)
      delete guide;
    guides.clear();
  }
  // Cleared even if the current guide is in the other list, so Modify and Remove stay off until a
  // row is picked again.
  m_pCurrent = nullptr;
  FillList(vertical);
  EnableEditButtons();
  Redraw();
}

// Only tidies the box, so 1.23456 becomes 1.235; no guide changes until Add or Modify. Text that
// does not read as a number stays as typed, and the result is still true because the box was
// recognised.
bool CDV_VrimGuidelinesDialog::OnEditEnded(int64_t id)
{
  CDV_ControlEditBoxMeasure* field = id == DV_FourCC("eGlx") ? &m_editX : id == DV_FourCC("eGly") ? &m_editY : nullptr;
  if (!field)
    return false;
  double value = 0.0;
  if (ReadMeasureField(*field, m_dUnitFactor, value))
    field->SetDouble(0, 3, value);
  return true;
}

int64_t CDV_VrimGuidelinesDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  // Without this test a null control would match a box that has no native peer.
  if (edited == nullptr)
    return 0;
  if (edited == m_editX.GetNativePeer())
    return OnEditEnded(DV_FourCC("eGlx")) ? 1 : 0;
  if (edited == m_editY.GetNativePeer())
    return OnEditEnded(DV_FourCC("eGly")) ? 1 : 0;
  return 0;
}

// Returns 1 for the ids it knows, including those that need no action at once, and 0 for others.
// OK and Cancel take the same path and differ only in the id passed to EndDialog.
int64_t CDV_VrimGuidelinesDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("bAdd"))
    AddGuide();
  else if (id == DV_FourCC("bMod"))
    ModifyGuide();
  else if (id == DV_FourCC("bRem"))
    RemoveGuide();
  else if (id == DV_FourCC("bRmh"))
    RemoveAll(false);
  else if (id == DV_FourCC("bRmv"))
    RemoveAll(true);
  else if (id == kDV_EndOK || id == kDV_EndCancel) {
    Redraw();
    EndDialog(id);
  } else if (id == DV_FourCC("bCol") || id == DV_FourCC("cLok") || id == DV_FourCC("cVis") ||
             id == DV_FourCC("mTyp") || id == DV_FourCC("lvLh") || id == DV_FourCC("lvLv")) {
    // Read when a guide is added or changed.
  } else {
    return 0;
  }
  return 1;
}

// ------------------------------------------------------------------ the workspace command

void CDV_VrimWorkspaceUI::OnGuidelinesDialog()
{
  // Without a page the window shows nothing to edit.
  DeclareGuidelinesWindow();
  CDV_VrimGuidelinesDialog dialog(this, GetCurrentPage());
  dialog.DoModal(GetAppInstance(), kVrimGuidelinesLayout, GetOwner(), kVrimGuidelinesDialogId, nullptr);
  // The window is modal, so by now it is closed and the items reflect the guides it left.
  UpdateGuidelineItems();
}
