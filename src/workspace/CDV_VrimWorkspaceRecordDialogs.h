// Saved workspaces and small option windows: the defaults and copy of a workspace record, the
// hundredths conversion of its mat size, the windows that name a new record, rename one and
// manage the list, and the shortcut warning of the design library's add-folder window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimWorkspaceRecord;

inline constexpr const char* kVrimSaveWorkspaceLayout = "CDVNS_VrimSaveWorkspaceWindowController";
inline constexpr const char* kVrimRenameWorkspaceLayout = "CDVNS_VrimRenameWorkspaceWindowController";
inline constexpr const char* kVrimManageWorkspaceLayout = "CDVNS_VrimManageWorkspaceWindowController";
inline constexpr const char* kVrimShortcutWarningLayout = "CDVNS_VrimShortcutWarningWindowController";
inline constexpr int64_t kVrimSaveWorkspaceDialogId = 2111;
inline constexpr int64_t kVrimManageWorkspaceDialogId = 2112;
inline constexpr int64_t kVrimRenameWorkspaceDialogId = 2113;
inline constexpr int64_t kVrimShortcutWarningDialogId = 2238;
// The longest workspace name a list row shows, in bytes (cut at a character boundary).
inline constexpr size_t kVrimWorkspaceRowBytes = 255;

// Hundredths of a unit and back: 1234 is 12.34, -1234 is -12.34; 12.345 gives 1234 (truncated
// toward zero).
double HundredthsToUnits(int64_t hundredths);
int64_t UnitsToHundredths(double units);

// A new record's values: vertical, a 12 x 12 inch mat, the library window at (150, 100) 400 x 300,
// the main window at (50, 50) 400 x 400, nothing maximised or popped out (pop-up windows at
// (0, 0) 100 x 100), the default name, not to be written.
void InitWorkspaceRecord(CDV_VrimWorkspaceRecord& record);
// Every field of `from`, name and needs-writing flag included; nothing for null.
void CopyWorkspaceRecord(CDV_VrimWorkspaceRecord& to, const CDV_VrimWorkspaceRecord* from);

// Names a record: shows its name in "eNam" and takes the typed one on OK.
class CDV_VrimWorkspaceNameDialog : public CDV_Dialog
{
public:
  explicit CDV_VrimWorkspaceNameDialog(CDV_VrimWorkspaceRecord* record);
  ~CDV_VrimWorkspaceNameDialog() override;

  bool OnInitDialog() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlEditBox m_editName;  // "eNam"

protected:
  // The typed name; empty without a field.
  std::string TypedName();

  CDV_VrimWorkspaceRecord* m_pRecord;  // not owned
};

// Names a new record. An empty name is refused (3024); the name of a saved record (letter case
// ignored) is taken only after a question (3025), and the record then replaces that one.
class CDV_VrimSaveWorkspaceDialog : public CDV_VrimWorkspaceNameDialog
{
public:
  using CDV_VrimWorkspaceNameDialog::CDV_VrimWorkspaceNameDialog;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
};

// Renames a record. An empty name (3024) and the name of any saved record, this one included and
// letter case ignored (3025), are refused.
class CDV_VrimRenameWorkspaceDialog : public CDV_VrimWorkspaceNameDialog
{
public:
  using CDV_VrimWorkspaceNameDialog::CDV_VrimWorkspaceNameDialog;
  bool ControlsToData() override;
};

// The saved workspaces: rename or delete the selected one.
class CDV_VrimManageWorkspaceDialog : public CDV_Dialog
{
public:
  CDV_VrimManageWorkspaceDialog();
  ~CDV_VrimManageWorkspaceDialog() override;

  bool OnInitDialog() override;
  void DataToControls() override { FillList(); }
  bool ControlsToData() override { return true; }
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // One row per saved record, in settings order.
  void FillList();
  // Rename and delete are on exactly while a row designates a record.
  void OnSelectionChanged();
  void OnRename();
  void OnDelete();
  void OnDeleteAnswer(int64_t answer);
  CDV_VrimWorkspaceRecord* GetSelectedRecord();

  CDV_ControlListView m_listWorkspaces;  // "lvWn"
  CDV_ControlButton m_buttonRename;      // "bWrn"
  CDV_ControlButton m_buttonDelete;      // "bWdl"

private:
  CDV_VrimWorkspaceRecord* m_pPendingDelete = nullptr;
};

// The warning before a design-library folder is added as a shortcut; "cDon" ticked on OK turns
// the setting "shortcut_warn" off.
class CDV_VrimShortcutWarningDialog : public CDV_Dialog
{
public:
  CDV_VrimShortcutWarningDialog();
  ~CDV_VrimShortcutWarningDialog() override;

  bool OnInitDialog() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlCheckBox m_checkDontShow;  // "cDon"
};

// Declares the controller classes of these windows with the window layer.
bool DeclareWorkspaceRecordWindows();
