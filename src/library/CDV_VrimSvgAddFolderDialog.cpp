/*
 * Asks for a folder name and then either renames the given folder (mode not 0) or creates a new
 * one inside it (mode 0). OnInitDialog attaches the edit field before it is filled, and
 * ControlsToData passes the typed text to ApplyName. ApplyName checks the name, changes the disk
 * and shows a message whenever it returns false.
 */
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"

#include <strings.h>

#include "foundation/CDV_Utf8Text.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

// The name is cut to the byte limit first and the remaining tests look at the cut name, so a slash
// beyond the limit does not matter. A slash or a dot name would lead to some place other than a
// direct child of the parent.
EDV_FolderNameCheck CheckLibraryFolderName(const std::string& typed, std::string& name)
{
  // An embedded zero byte is refused because the name is later passed on through c_str(), which
  // would end at that byte.
  const size_t end = typed.find('\0');
  if (end != std::string::npos) {
    name.clear();
    return EDV_FolderNameCheck::Refused;
  }
  name = DV_Utf8Prefix(typed, kVrimFolderNameMaxBytes);
  if (name.empty())
    return EDV_FolderNameCheck::Empty;
  if (name.find('/') != std::string::npos || name == "." || name == "..")
    return EDV_FolderNameCheck::Refused;
  return EDV_FolderNameCheck::Usable;
}

bool DeclareLibraryFolderNameWindows()
{
  return DeclareNativeControllerClass(kVrimRenameFolderLayout, CDV_ControllerKind::Window) &&
         DeclareNativeControllerClass(kVrimSvgAddFolderLayout, CDV_ControllerKind::Window);
}

CDV_VrimSvgAddFolderDialog::CDV_VrimSvgAddFolderDialog(CDV_VrimFileEntry* folder, int64_t mode)
    : m_pFolder(folder), m_nMode(mode)
{
}

CDV_VrimSvgAddFolderDialog::~CDV_VrimSvgAddFolderDialog() = default;

bool CDV_VrimSvgAddFolderDialog::AttachControls()
{
  AttachControl(DV_FourCC("eNam"), &m_editName);
  return true;
}

bool CDV_VrimSvgAddFolderDialog::OnInitDialog()
{
  AttachControls();
  SetTitle(m_nMode != 0 ? "Rename Folder" : "Add Folder");
  DataToControls();
  return true;
}

void CDV_VrimSvgAddFolderDialog::DataToControls()
{
  if (m_nMode != 0 && m_pFolder != nullptr)
    m_editName.SetText(m_pFolder->m_Path.GetFileName().c_str(), false);
  else
    m_editName.SetText("", false);
}

bool CDV_VrimSvgAddFolderDialog::ControlsToData()
{
  CDV_String text;
  m_editName.GetTextString(text);
  return ApplyName(text.GetBuffer() != nullptr ? text.GetBuffer() : "");
}

int64_t CDV_VrimSvgAddFolderDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return HandleOkCancel(id);
}

bool CDV_VrimSvgAddFolderDialog::Refuse(int messageId)
{
  ShowMessageBoxId(this, kVrimLibraryMessageTitle, messageId);
  return false;
}

// An empty name is reported before the missing folder, and a refused name gets the failure message
// of the current mode.
bool CDV_VrimSvgAddFolderDialog::ApplyName(const std::string& typed)
{
  std::string name;
  const EDV_FolderNameCheck check = CheckLibraryFolderName(typed, name);
  if (check == EDV_FolderNameCheck::Empty)
    return Refuse(kVrimFolderNameEmpty);
  if (m_pFolder == nullptr)
    return Refuse(m_nMode != 0 ? kVrimFolderRenameFailed : kVrimFolderCreateFailed);
  if (m_nMode != 0) {
    const std::string current = m_pFolder->m_Path.GetFileName();
    // Typing the present name, in any letter case, succeeds without touching the disk. It must
    // come before the FolderExists test, which would otherwise find the folder itself.
    if (check == EDV_FolderNameCheck::Usable && strcasecmp(name.c_str(), current.c_str()) == 0)
      return true;
    if (check == EDV_FolderNameCheck::Refused)
      return Refuse(kVrimFolderRenameFailed);
    CDV_Path parent;
    m_pFolder->m_Path.GetFolder(parent);
    CDV_Path target;
    target.SetChildPath(name.c_str(), parent);
    if (target.FolderExists())
      return Refuse(kVrimFolderNameExists);
    // The rename works on a copy, so the entry keeps its old path when it fails.
    CDV_Path renamed(m_pFolder->m_Path);
    if (!renamed.Rename(name.c_str()))
      return Refuse(kVrimFolderRenameFailed);
    m_pFolder->SetFromFile(renamed, kDV_EntryReadTexts);
    m_pFolder->m_Path = renamed;
    return true;
  }
  if (check == EDV_FolderNameCheck::Refused)
    return Refuse(kVrimFolderCreateFailed);
  CDV_Path target;
  target.SetChildPath(name.c_str(), m_pFolder->m_Path);
  if (target.FolderExists())
    return Refuse(kVrimFolderNameExists);
  // Something other than a folder at the target would count as made: only a folder does.
  if (!target.CreateFolderIfMissing() || !target.FolderExists())
    return Refuse(kVrimFolderCreateFailed);
  // Set only after a folder was created; a rename leaves it unchanged.
  m_ResultPath = target;
  return true;
}
