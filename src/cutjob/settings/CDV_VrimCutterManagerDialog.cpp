/*
 * Edits the user's cutter list in place while the window is open and writes it out when the window
 * ends. `Refresh` rebuilds the rows from the list and stores each cutter's pointer in its row, and
 * `GetSelectedCutter` reads that pointer back for choosing and removing. The handlers that change
 * the list set `m_bChanged`, which `ControlsToData` tests before it saves and tells the host.
 * `m_pAddedLast` carries the last added cutter to that same point, where it can set the mat size.
 */
#include "cutjob/settings/CDV_VrimCutterManagerDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_String.h"

namespace {

// The mat of the family that cuts on a 15 by 15 inch mat, in thousandths.
constexpr int64_t kFifteenInchMat = 15000;

std::string Limited(std::string text)
{
  if (text.size() > 255)
    text.resize(255);
  return text;
}

std::string DisplayName(CDV_VrimCutter* cutter)
{
  CDV_String name;
  cutter->GetDisplayName(name);
  return Limited(name.GetBuffer() ? name.GetBuffer() : "");
}

}  // namespace

std::string CutterManagerRowText(CDV_VrimCutter* cutter)
{
  // The row names the model the cutter is set to, read from its file when it was not read yet,
  // so that two models of one brand are told apart.
  if (!cutter->IsPrefsLoaded())
    cutter->LoadPrefs(false);
  std::string text = DisplayName(cutter);
  CDV_String model;
  cutter->GetModelName(model);
  // The dash is added only with a model name behind it, so a cutter without one shows the brand
  // alone.
  if (model.GetBuffer() && *model.GetBuffer())
    text += std::string(" \u2014 ") + model.GetBuffer();
  // Limited again, because a brand within 255 bytes can pass that length once the model is joined
  // to it.
  return Limited(text);
}

namespace {

}  // namespace

// Turns a selection in the list into a command with the list's tag, which `OnCommand` routes to
// `OnRowChosen` like any other control's.
void CDV_VrimCutterManagerDialog::CutterList::OnItemSelected(DV_HTREEITEM item)
{
  (void)item;
  int64_t result = 0;
  m_pOwner->OnCommand(kVrimManagerListTag, &result);
}

CDV_VrimCutterManagerDialog::CDV_VrimCutterManagerDialog(CDV_VrimCutterManagerHost* host)
    : m_listCutters(this), m_pHost(host)
{
}

// `host` is empty after the move, so `m_pHost` is taken from `m_pOwnedHost`. This relies on
// `m_pOwnedHost` being declared before `m_pHost` in the class.
CDV_VrimCutterManagerDialog::CDV_VrimCutterManagerDialog(std::unique_ptr<CDV_VrimCutterManagerHost> host)
    : m_listCutters(this), m_pOwnedHost(std::move(host)), m_pHost(m_pOwnedHost.get())
{
}

CDV_VrimCutterManagerDialog::~CDV_VrimCutterManagerDialog() = default;

CDV_VrimCutterList* CDV_VrimCutterManagerDialog::UserList() const
{
  return GetCutterSelection(kVrimUserCutterList);
}

CDV_VrimCutterList* CDV_VrimCutterManagerDialog::SupportedList() const
{
  return GetCutterSelection(kVrimSupportedCutterList);
}

bool CDV_VrimCutterManagerDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

bool CDV_VrimCutterManagerDialog::AttachControls()
{
  AttachControl(kVrimManagerListTag, &m_listCutters);
  AttachControl(kVrimManagerCompanyTag, &m_dropCompany);
  AttachControl(kVrimManagerModelTag, &m_dropModel);
  AttachControl(kVrimManagerAddTag, &m_buttonAdd);
  AttachControl(kVrimManagerRemoveTag, &m_buttonRemove);
  AttachControl(kVrimManagerRemoveAllTag, &m_buttonRemoveAll);
  return true;
}

bool CDV_VrimCutterManagerDialog::InitControls()
{
  m_dropCompany.ResetContent();
  // The prompt takes entry 0, so a brand's entry is its index in the supported list plus one:
  // entry 3 is `m_vecCutters[2]`. `OnCompanyChosen` and `OnAdd` subtract that one, so brands must
  // be added in list order with none left out.
  m_dropCompany.AddStringId(kVrimStringChooseCompany);
  if (CDV_VrimCutterList* supported = SupportedList())
    for (CDV_VrimCutter* cutter : supported->m_vecCutters)
      m_dropCompany.AddString(DisplayName(cutter).c_str());
  m_dropCompany.SetCurSel(0);
  // Add stays off until `OnCompanyChosen` finds a real brand behind the entry.
  m_buttonAdd.Enable(false);
  m_dropModel.ResetContent();
  Refresh();
  return true;
}

void CDV_VrimCutterManagerDialog::Refresh()
{
  m_listCutters.DeleteAllItems();
  CDV_VrimCutterList* list = UserList();
  const size_t count = list ? list->m_vecCutters.size() : 0;
  DV_HTREEITEM current = nullptr;
  for (size_t i = 0; i < count; ++i)
  {
    CDV_VrimCutter* cutter = list->m_vecCutters[i];
    // The cutter pointer goes in as the row's user value. Rows must therefore be rebuilt after a
    // cutter is removed, or they would still refer to it.
    DV_HTREEITEM item = m_listCutters.InsertItemSimple(CutterManagerRowText(cutter).c_str(), nullptr, cutter, 0, 0);
    if (cutter == list->m_pCurrent)
      current = item;
  }
  m_listCutters.Refresh();
  // The selected row is the chosen cutter.
  if (current != nullptr)
    m_listCutters.SelectItem(current);
  m_buttonRemove.Enable(current != nullptr);
  m_buttonRemoveAll.Enable(count > 0);
}

void CDV_VrimCutterManagerDialog::OnRowChosen()
{
  CDV_VrimCutter* cutter = GetSelectedCutter();
  m_buttonRemove.Enable(cutter != nullptr);
  CDV_VrimCutterList* list = UserList();
  // Picking the current cutter again ends here, so it does not count as a change. The row that
  // `Refresh` selects is the current cutter's and has no effect either.
  if (cutter == nullptr || list == nullptr || cutter == list->m_pCurrent)
    return;
  // The row the user picks becomes the chosen cutter, as the Cut menu's cutter items choose.
  if (!cutter->IsPrefsLoaded())
    cutter->LoadPrefs(false);
  if (SelectCutter(list, cutter))
    m_bChanged = true;
}

CDV_VrimCutter* CDV_VrimCutterManagerDialog::GetSelectedCutter()
{
  DV_HTREEITEM item = m_listCutters.GetSelectedItem();
  if (item == nullptr)
    return nullptr;
  DV_TVITEM record;
  record.hItem = item;
  // Only the user value is asked for, as `lParam` is the one field read below.
  record.mask = kDV_TVIF_PARAM;
  if (!m_listCutters.GetItem(record))
    return nullptr;
  return static_cast<CDV_VrimCutter*>(record.lParam);
}

void CDV_VrimCutterManagerDialog::OnCompanyChosen()
{
  const int64_t entry = m_dropCompany.GetCurSel();
  m_dropModel.ResetContent();
  CDV_VrimCutterList* supported = SupportedList();
  // Entry 0 is the prompt and a negative entry is no selection; both leave the model list empty
  // and Add off.
  if (entry <= 0 || supported == nullptr || entry - 1 >= static_cast<int64_t>(supported->m_vecCutters.size()))
  {
    m_buttonAdd.Enable(false);
    return;
  }
  CDV_VrimCutter* model = supported->m_vecCutters[entry - 1];
  model->FillModelDropList(&m_dropModel);
  // The first model is preselected, so Add has a sub-model to apply without a further choice.
  m_dropModel.SetCurSel(0);
  m_buttonAdd.Enable(true);
}

void CDV_VrimCutterManagerDialog::OnAdd()
{
  const int64_t entry = m_dropCompany.GetCurSel();
  CDV_VrimCutterList* supported = SupportedList();
  CDV_VrimCutterList* list = UserList();
  if (entry <= 0 || supported == nullptr || list == nullptr ||
      entry - 1 >= static_cast<int64_t>(supported->m_vecCutters.size()))
    return;
  CDV_VrimCutter* model = supported->m_vecCutters[entry - 1];
  const int64_t subModel = m_dropModel.GetCurSel();
  m_pAddedLast = model;
  const int32_t company = model->GetCompanyId();
  const EDV_VrimAddedCutterNotice notice = GetCutterFamilyTraits(company).m_AddedNotice;
  if (m_pHost && notice == EDV_VrimAddedCutterNotice::Unlisted23)
    m_pHost->ShowMessage(kVrimStringCutterNoticeTitle, kVrimStringCutterNotice23, kVrimStyleNotice);
  else if (m_pHost && notice == EDV_VrimAddedCutterNotice::Brother)
    m_pHost->ShowMessage(kVrimStringCutterNoticeTitle, kVrimStringCutterNotice19, kVrimStyleNotice);
  // The lists are compared by pointer: the user's list holds the same cutter objects as the
  // supported list. Setting the sub-model below therefore changes the listed entry itself, and no
  // second row is needed.
  const bool listed =
      std::find(list->m_vecCutters.begin(), list->m_vecCutters.end(), model) != list->m_vecCutters.end();
  if (!listed)
    InsertCutterSorted(list, model);
  // The family's stored preferences are read before the choice is applied: read later (when it
  // becomes the current cutter), they would put back the model they were saved with.
  if (!model->IsPrefsLoaded())
    model->LoadPrefs(false);
  // The list keeps one entry per brand: another model of a listed brand takes the entry's place,
  // and the user is told so.
  if (listed && subModel >= 0 && subModel != model->m_nSubModelIndex && m_pHost)
    m_pHost->ShowMessage(kVrimStringCutterNoticeTitle, kVrimStringCutterModelReplaced, kVrimStyleNotice);
  // With no model selected the index is negative, and the cutter keeps the sub-model it has.
  if (subModel >= 0)
    model->SetSubModelIndex(subModel);
  SelectCutter(list, model);
  // Set whatever `SelectCutter` returns, since the insertion or the new sub-model already needs
  // saving.
  m_bChanged = true;
  Refresh();
}

void CDV_VrimCutterManagerDialog::OnRemove()
{
  CDV_VrimCutter* cutter = GetSelectedCutter();
  CDV_VrimCutterList* list = UserList();
  if (cutter == nullptr || list == nullptr)
    return;
  // Forgotten before the removal, so that a cutter no longer listed cannot set the mat size in
  // `ControlsToData`.
  if (cutter == m_pAddedLast)
    m_pAddedLast = nullptr;
  if (RemoveCutter(list, cutter, false))
  {
    m_bChanged = true;
    Refresh();
  }
}

void CDV_VrimCutterManagerDialog::OnRemoveAll()
{
  m_pAddedLast = nullptr;
  CDV_VrimCutterList* list = UserList();
  if (list == nullptr || list->m_vecCutters.empty())
    return;
  ClearCutterList(list, false);
  m_bChanged = true;
  Refresh();
}

bool CDV_VrimCutterManagerDialog::ControlsToData()
{
  // An unchanged list is neither written nor announced. Without preferences nothing is stored, but
  // the host is still told of the change.
  if (m_bChanged && m_pHost)
  {
    if (CDV_PrefsManager* prefs = m_pHost->GetPreferences())
    {
      if (CDV_VrimCutterList* list = UserList())
        SaveUserCutters(list, *prefs);
      prefs->Synchronize();
    }
    m_pHost->OnCutterListChanged();
  }
  // Depends on the last cutter added, not on the one now selected. The size is in thousandths of
  // an inch, so 15000 by 15000 gives 15 by 15 inches.
  if (m_pAddedLast != nullptr && GetCutterFamilyTraits(m_pAddedLast->GetCompanyId()).m_bFifteenInchMat && m_pHost)
    m_pHost->SetMaterialSize(kFifteenInchMat, kFifteenInchMat);
  // Both are cleared so that a second call neither saves again nor sets the mat size again.
  m_bChanged = false;
  m_pAddedLast = nullptr;
  return true;
}

int64_t CDV_VrimCutterManagerDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id)
  {
    case kVrimManagerAddTag:
      OnAdd();
      return 1;
    case kVrimManagerRemoveTag:
      OnRemove();
      return 1;
    case kVrimManagerRemoveAllTag:
      OnRemoveAll();
      return 1;
    case kVrimManagerCompanyTag:
      OnCompanyChosen();
      return 1;
    case kVrimManagerListTag:
      OnRowChosen();
      return 1;
    case kDV_EndOK:
    case kDV_EndCancel:
      // Every way out keeps what the list shows.
      ControlsToData();
      // Cancel also ends with the OK code, because the changes are already in the list and have
      // just been saved.
      EndDialog(kDV_EndOK);
      return 1;
    default:
      return 0;
  }
}

bool CDV_VrimCutterManagerDialog::OnClose()
{
  // A window that has already ended went through `OnCommand`, so it is not saved or ended a second
  // time.
  if (!IsEnded())
  {
    ControlsToData();
    EndDialog(kDV_EndOK);
  }
  return true;
}

// The dialog does not own `host`, which must stay alive until `DoModal` returns.
int64_t RunCutterManager(CDV_VrimCutterManagerHost* host, void* parent)
{
  CDV_VrimCutterManagerDialog dialog(host);
  return dialog.DoModal(GetAppInstance(), kVrimManagerWindowClass, parent, kVrimManagerDialogId, nullptr);
}
