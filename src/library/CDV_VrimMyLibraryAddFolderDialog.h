// The add-folder window of the library trees: asks for the name of a new folder inside a library
// folder and makes it on disk, either as a plain folder or as a shortcut (a symbolic link) to a
// folder the user chooses elsewhere. The trees run it modally for their add-folder command and,
// after OK, read the result location and whether a shortcut was made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_FileDialog;
class CDV_VrimFileEntry;

inline constexpr const char* kDV_AddFolderLayout = "CDVNS_VrimMyLibraryAddFolderWindowController";
constexpr int64_t kDV_AddFolderDialogId = 2950;

constexpr int64_t kDV_AddFolderNameTag = DV_FourCC("eNam");      // name field
constexpr int64_t kDV_AddFolderShortcutTag = DV_FourCC("cLnk");  // shortcut check box
constexpr int64_t kDV_AddFolderChooseTag = DV_FourCC("bLnk");    // choose-folder button
constexpr int64_t kDV_AddFolderLinkTag = DV_FourCC("sLnk");      // path of the chosen folder

// String ids: the window title, the title of its message boxes and its messages.
constexpr int kDV_AddFolderTitleId = 1208;
constexpr int kDV_AddFolderMessageTitleId = 10000;
constexpr int kDV_AddFolderEmptyNameId = 3035;
constexpr int kDV_AddFolderExistsId = 3036;
constexpr int kDV_AddFolderFailedId = 3038;
constexpr int kDV_AddFolderNoTargetId = 3152;

// The longest folder name taken, in bytes (cut at a character boundary).
constexpr size_t kDV_AddFolderMaxNameBytes = 255;

// Whether a typed name can name one entry inside a library folder: not empty, not "." or "..",
// no "/" and no control characters (NUL included), and not only white space.
bool IsPlainLibraryName(const std::string& name);

// Runs the shortcut warning modally over `parent` (the application installs it; without it
// nothing is shown).
using DV_ShortcutWarningRunner = std::function<void(void* parent)>;
void SetShortcutWarningRunner(DV_ShortcutWarningRunner runner);
// Whether the warning is to be shown before a shortcut is made (the application installs the
// reading of its setting; without it the warning is not shown).
void SetShortcutWarningWanted(std::function<bool()> wanted);

class CDV_VrimMyLibraryAddFolderDialog : public CDV_Dialog
{
public:
  // `parent` is the library folder that takes the new folder (not owned); `mode` 0 adds.
  CDV_VrimMyLibraryAddFolderDialog(CDV_VrimFileEntry* parent, int64_t mode);
  ~CDV_VrimMyLibraryAddFolderDialog() override;

  // Binds "eNam", "cLnk", "bLnk" and "sLnk", clears the link line, sets the title (1208) and
  // shows the data. True.
  bool OnInitDialog() override;
  // Empties the name field and disables the choose button.
  void DataToControls() override;
  // Makes the folder or shortcut from the controls; a message and false when it cannot.
  bool ControlsToData() override;
  // "bLnk" chooses the link folder, "cLnk" follows the check box, "not!" cancels, OK ends with
  // OK once the folder is made. Other ids are not handled (0).
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The check box changed: the warning (when wanted) before a shortcut; the choose button is
  // enabled exactly while the box is ticked.
  void OnShortcutToggled();
  // Runs the folder panel; a chosen folder becomes the link target.
  void ChooseLinkFolder();
  // A folder was chosen: stored as the link target and its path shown; its name goes into the
  // name field while the field is empty or still holds the name of a folder chosen before, never
  // over a name the user typed.
  void SetLinkTarget(const CDV_Path& folder);

  const CDV_Path& GetResultPath() const { return m_ResultPath; }
  const CDV_Path& GetLinkTarget() const { return m_LinkTarget; }
  bool IsShortcut() const { return m_bShortcut; }

private:
  void OnLinkFolderChosen(CDV_FileDialog* panel);
  // Makes the folder or shortcut `name` inside the parent folder; 0 on success, else the
  // message id to show.
  int MakeEntry(const std::string& name, bool shortcut);

  CDV_VrimFileEntry* m_pParentEntry;  // not owned
  CDV_String m_strReserved;
  int64_t m_nMode;
  CDV_Path m_ResultPath;   // the folder or shortcut made; empty until OK succeeded
  CDV_Path m_LinkTarget;   // the folder chosen with "bLnk"; empty until one is chosen
  bool m_bShortcut = false;
  std::string m_strFilledName;  // the name the last chosen folder put into the name field

public:
  CDV_ControlEditBox m_editName;
  CDV_ControlCheckBox m_checkShortcut;
  CDV_ControlButton m_buttonChoose;
  CDV_ControlStaticText m_staticLink;
};

// Declares the window's layout as a window controller.
bool DeclareMyLibraryAddFolderWindow();
