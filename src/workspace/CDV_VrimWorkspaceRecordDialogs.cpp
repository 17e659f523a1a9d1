/*
 * Fills, copies, names and manages workspace records, which live in the application settings. The
 * naming windows share a base that shows and reads the name field; each derived class decides in
 * ControlsToData whether the typed name is acceptable, then writes it to the record and tells the
 * settings. The managing window works directly on the settings' list: its row numbers are
 * positions in that list, so it has to be refilled after each change. Records are reached through
 * raw pointers that the windows do not own.
 */
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"

#include <cmath>
#include <strings.h>

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_Utf8Text.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kDefaultNameId = 1152;
constexpr int kErrorTitle = 10000;
constexpr int kNameEmpty = 3024;
constexpr int kNameTaken = 3025;
constexpr int kListTitle = 1217;
constexpr int kDeleteTitle = 1153;
constexpr int kDeleteQuestion = 3176;
constexpr size_t kNameBytes = 512;

// Compares with every saved record, including one that is being renamed, so "Mat" counts as taken
// while "mat" is saved.
bool NameTaken(const std::string& name)
{
  for (const auto& record : ApplicationSettings().m_vWorkspaces)
    if (record && strcasecmp(record->m_sName.c_str(), name.c_str()) == 0)
      return true;
  return false;
}

}  // namespace

double HundredthsToUnits(int64_t hundredths)
{
  // Whole units and remainder are converted apart. 1234 gives 12 + 34 / 100.0; for -1234 both the
  // quotient and the remainder are negative, so -12 and -0.34 add up to -12.34.
  return static_cast<double>(hundredths / 100) + static_cast<double>(hundredths % 100) / 100.0;
}

int64_t UnitsToHundredths(double units)
{
  return static_cast<int64_t>(units * 100.0);
}

void InitWorkspaceRecord(CDV_VrimWorkspaceRecord& record)
{
  record.m_nMatUnits = 0;
  record.m_nMatOrientation = 1;
  // Mat sizes are kept in hundredths, so 1200 is 12.00 units.
  record.m_nMatWidth = 1200;
  record.m_nMatHeight = 1200;
  record.m_Shapes = {150, 100, 400, 300};
  record.m_Main = {50, 50, 400, 400};
  record.m_bShapesVisible = false;
  record.m_bMainMaximised = false;
  const CDV_String name(kDefaultNameId);
  record.m_sName = name.GetBuffer() != nullptr ? name.GetBuffer() : "";
  record.m_bChanged = false;
  // The record may have been used before, so the lists and maps are emptied first. Otherwise
  // entries from its earlier contents would survive next to the defaults.
  record.m_vPropIndices.clear();
  record.m_vPropHeights.clear();
  record.m_PopUp.clear();
  record.m_PopUpRect.clear();
  // Each known section gets an entry in both maps, so a fresh record has a state and a rectangle
  // for every one of them.
  for (const std::string& section : GetWorkspaceRecordSectionNames())
  {
    record.m_PopUp[section] = false;
    record.m_PopUpRect[section] = {0, 0, 100, 100};
  }
}

void CopyWorkspaceRecord(CDV_VrimWorkspaceRecord& to, const CDV_VrimWorkspaceRecord* from)
{
  // A null source leaves the target as it was, and copying a record onto itself is skipped.
  if (from == nullptr || from == &to)
    return;
  // The fields are copied one by one, so a field added to the record needs its own line here;
  // without it the target would keep its old value.
  to.m_sName = from->m_sName;
  to.m_nMatUnits = from->m_nMatUnits;
  to.m_nMatOrientation = from->m_nMatOrientation;
  to.m_nMatWidth = from->m_nMatWidth;
  to.m_nMatHeight = from->m_nMatHeight;
  to.m_Shapes = from->m_Shapes;
  to.m_bShapesVisible = from->m_bShapesVisible;
  to.m_Main = from->m_Main;
  to.m_bMainMaximised = from->m_bMainMaximised;
  to.m_vPropIndices = from->m_vPropIndices;
  to.m_vPropHeights = from->m_vPropHeights;
  to.m_PopUp = from->m_PopUp;
  to.m_PopUpRect = from->m_PopUpRect;
  to.m_bChanged = from->m_bChanged;
}

// ---------------------------------------------------------------------------------------------
// Naming a record
// ---------------------------------------------------------------------------------------------

CDV_VrimWorkspaceNameDialog::CDV_VrimWorkspaceNameDialog(CDV_VrimWorkspaceRecord* record) : m_pRecord(record) {}

CDV_VrimWorkspaceNameDialog::~CDV_VrimWorkspaceNameDialog() = default;

bool CDV_VrimWorkspaceNameDialog::OnInitDialog()
{
  // The field has to be attached before DataToControls writes the record's name into it.
  AttachControl(DV_FourCC("eNam"), &m_editName);
  DataToControls();
  return true;
}

void CDV_VrimWorkspaceNameDialog::DataToControls()
{
  if (m_pRecord != nullptr)
    m_editName.SetText(m_pRecord->m_sName.c_str(), true);
}

std::string CDV_VrimWorkspaceNameDialog::TypedName()
{
  CDV_String text;
  m_editName.GetTextString(text);
  // The cut to 512 bytes comes before the checks for an empty or taken name, so the text that is
  // checked is exactly the text that is stored.
  return DV_Utf8Prefix(text.GetBuffer() != nullptr ? text.GetBuffer() : "", kNameBytes);
}

int64_t CDV_VrimWorkspaceNameDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return HandleOkCancel(id);
}

bool CDV_VrimSaveWorkspaceDialog::ControlsToData()
{
  const std::string name = TypedName();
  if (name.empty())
  {
    ShowMessageBoxId(this, kErrorTitle, kNameEmpty);
    return false;
  }
  if (NameTaken(name))
  {
    CDV_MessageBox box(this, kDV_MessageBoxOKCancel, nullptr, nullptr);
    box.ShowId(kErrorTitle, kNameTaken);
    // Any answer but OK returns false and keeps the window open with the typed name. On OK only
    // the new record is written below; the saved record of the same name is not touched here.
    if (box.m_nAnswer != kDV_EndOK)
      return false;
  }
  if (m_pRecord != nullptr)
  {
    m_pRecord->m_sName = name;
    // The flag marks this one record as needing to be written, and NoteChanged tells the settings
    // as a whole. Both naming windows do the two together.
    m_pRecord->m_bChanged = true;
    ApplicationSettings().NoteChanged();
  }
  return true;
}

int64_t CDV_VrimSaveWorkspaceDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // OK is handled here so that the window ends only when the name was accepted. It returns 1
  // either way, since a refused name has been dealt with too.
  if (id == kDV_EndOK)
  {
    if (ControlsToData())
      EndDialog(kDV_EndOK);
    return 1;
  }
  return HandleOkCancel(id);
}

bool CDV_VrimRenameWorkspaceDialog::ControlsToData()
{
  const std::string name = TypedName();
  if (name.empty())
  {
    ShowMessageBoxId(this, kErrorTitle, kNameEmpty);
    return false;
  }
  // Unlike saving, renaming offers no way past a taken name. Confirming the unchanged name is
  // refused as well, because the record finds itself in the list.
  if (NameTaken(name))
  {
    ShowMessageBoxId(this, kErrorTitle, kNameTaken);
    return false;
  }
  if (m_pRecord != nullptr)
  {
    m_pRecord->m_sName = name;
    m_pRecord->m_bChanged = true;
    ApplicationSettings().NoteChanged();
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Managing the records
// ---------------------------------------------------------------------------------------------

CDV_VrimManageWorkspaceDialog::CDV_VrimManageWorkspaceDialog() = default;

CDV_VrimManageWorkspaceDialog::~CDV_VrimManageWorkspaceDialog() = default;

bool CDV_VrimManageWorkspaceDialog::OnInitDialog()
{
  AttachControl(DV_FourCC("lvWn"), &m_listWorkspaces);
  AttachControl(DV_FourCC("bWrn"), &m_buttonRename);
  AttachControl(DV_FourCC("bWdl"), &m_buttonDelete);
  // No row is selected yet, so both buttons start off; OnSelectionChanged turns them on.
  m_buttonRename.Enable(false);
  m_buttonDelete.Enable(false);
  const CDV_String title(kListTitle);
  m_listWorkspaces.InsertColumn(0, title.GetBuffer(), 410, 48);
  m_listWorkspaces.SetSelectionHandler([this] { OnSelectionChanged(); });
  FillList();
  return true;
}

// Rebuilds all rows from the settings. Row n shows entry n of the list, which GetSelectedRecord
// relies on when it turns a row number back into a record.
void CDV_VrimManageWorkspaceDialog::FillList()
{
  m_listWorkspaces.DeleteAllItems();
  int64_t row = 0;
  for (const auto& record : ApplicationSettings().m_vWorkspaces)
  {
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText | kDV_ListItemUserValue;
    item.m_nRow = row++;
    item.m_strText = DV_Utf8Prefix(record->m_sName, kVrimWorkspaceRowBytes);
    // A plain pointer into the settings' list. It is good only while the record stays there, so
    // the rows must be rebuilt after a removal.
    item.m_pUserValue = record.get();
    m_listWorkspaces.InsertItem(item);
  }
}

CDV_VrimWorkspaceRecord* CDV_VrimManageWorkspaceDialog::GetSelectedRecord()
{
  const std::vector<int64_t>& rows = m_listWorkspaces.GetSelectedRows();
  if (rows.empty())
    return nullptr;
  // Only the first selected row counts. The record is looked up by its position rather than
  // through the row's user value.
  return ApplicationSettings().GetWorkspaceLayout(rows.front());
}

void CDV_VrimManageWorkspaceDialog::OnSelectionChanged()
{
  const bool on = GetSelectedRecord() != nullptr;
  m_buttonRename.Enable(on);
  m_buttonDelete.Enable(on);
}

void CDV_VrimManageWorkspaceDialog::OnRename()
{
  CDV_VrimWorkspaceRecord* record = GetSelectedRecord();
  if (record == nullptr)
    return;
  // A copy, not a reference, because FillList deletes the rows and the selection with them.
  // Renaming leaves the order of the list alone, so the same row numbers still point at the same
  // records afterwards.
  const std::vector<int64_t> rows = m_listWorkspaces.GetSelectedRows();
  CDV_VrimRenameWorkspaceDialog rename(record);
  if (rename.DoModal(GetAppInstance(), kVrimRenameWorkspaceLayout, this, kVrimRenameWorkspaceDialogId, nullptr) !=
      kDV_EndOK)
    return;
  FillList();
  m_listWorkspaces.SetSelectedRows(rows);
}

void CDV_VrimManageWorkspaceDialog::OnDelete()
{
  CDV_VrimWorkspaceRecord* record = GetSelectedRecord();
  if (record == nullptr)
    return;
  // Kept in a member so that OnDeleteAnswer, which gets only the answer, knows which record was
  // asked about.
  m_pPendingDelete = record;
  CDV_MessageBox box(this, kDV_MessageBoxOKCancel, nullptr, nullptr);
  box.ShowId(kDeleteTitle, kDeleteQuestion, record->m_sName.c_str());
  OnDeleteAnswer(box.m_nAnswer);
}

void CDV_VrimManageWorkspaceDialog::OnDeleteAnswer(int64_t answer)
{
  CDV_VrimWorkspaceRecord* record = m_pPendingDelete;
  // Cleared before the answer is looked at, so a refusal also forgets the record and a second
  // answer finds nothing to delete.
  m_pPendingDelete = nullptr;
  if (answer != kDV_EndOK || record == nullptr)
    return;
  ApplicationSettings().RemoveWorkspaceLayout(record);
  // The pointer must not be used once the record is removed. The refill drops the row that still
  // carried it, and the buttons go off until a row is selected again.
  FillList();
  m_buttonRename.Enable(false);
  m_buttonDelete.Enable(false);
}

int64_t CDV_VrimManageWorkspaceDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // The list's command and its selection handler both lead to OnSelectionChanged. It works from
  // the current selection alone, so running it twice gives the same result.
  if (id == DV_FourCC("lvWn"))
    OnSelectionChanged();
  else if (id == DV_FourCC("bWrn"))
    OnRename();
  else if (id == DV_FourCC("bWdl"))
    OnDelete();
  else
    return HandleOkCancel(id);
  return 1;
}

// ---------------------------------------------------------------------------------------------
// The shortcut warning
// ---------------------------------------------------------------------------------------------

CDV_VrimShortcutWarningDialog::CDV_VrimShortcutWarningDialog() = default;

CDV_VrimShortcutWarningDialog::~CDV_VrimShortcutWarningDialog() = default;

bool CDV_VrimShortcutWarningDialog::OnInitDialog()
{
  AttachControl(DV_FourCC("cDon"), &m_checkDontShow);
  return true;
}

bool CDV_VrimShortcutWarningDialog::ControlsToData()
{
  // The box is the inverse of the setting: ticked stores false, unticked stores true.
  ApplicationSettings().SetBool("shortcut_warn", m_checkDontShow.GetCheck() == 0);
  return true;
}

int64_t CDV_VrimShortcutWarningDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // Only OK stores the choice and ends the window here; other commands return 0 and leave the
  // setting alone.
  if (id != kDV_EndOK)
    return 0;
  ControlsToData();
  EndDialog(kDV_EndOK);
  return 1;
}

bool DeclareWorkspaceRecordWindows()
{
  bool all = true;
  // The call stands to the left of && all, so it still runs for the remaining layouts after one
  // has failed. With the operands swapped, the first failure would skip the rest.
  for (const char* layout : {kVrimSaveWorkspaceLayout, kVrimRenameWorkspaceLayout, kVrimManageWorkspaceLayout,
                             kVrimShortcutWarningLayout})
    all = DeclareNativeControllerClass(layout, CDV_ControllerKind::Window) && all;
  return all;
}
