/*
 * Turns the window's controls into one new directory or symbolic link on disk. OnCommand routes
 * the check box and the choose button, and a chosen folder is kept in m_LinkTarget until OK.
 * ControlsToData then checks the name and target and lets MakeEntry create the entry and fill
 * m_ResultPath. The warning for shortcuts comes from two callbacks shared by the whole process.
 */
#include "library/CDV_VrimMyLibraryAddFolderDialog.h"

#include <cerrno>
#include <sys/stat.h>

#include <utility>

#include "foundation/CDV_Utf8Text.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A function-local static is built on first use, so a runner can be installed during static
// initialisation whatever the order of the source files.
DV_ShortcutWarningRunner& WarningRunner()
{
  static DV_ShortcutWarningRunner runner;
  return runner;
}

std::function<bool()>& WarningWanted()
{
  static std::function<bool()> wanted;
  return wanted;
}

}  // namespace

bool IsPlainLibraryName(const std::string& name)
{
  if (name.empty() || name == "." || name == "..")
    return false;
  bool visible = false;
  for (const char c : name) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and rejected as below 0x20;
    // the cast keeps a name such as "é" (0xC3 0xA9) valid.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte == '/' || byte < 0x20 || byte == 0x7f)
      return false;
    if (byte != ' ')
      visible = true;
  }
  return visible;
}

void SetShortcutWarningRunner(DV_ShortcutWarningRunner runner)
{
  WarningRunner() = std::move(runner);
}

void SetShortcutWarningWanted(std::function<bool()> wanted)
{
  WarningWanted() = std::move(wanted);
}

CDV_VrimMyLibraryAddFolderDialog::CDV_VrimMyLibraryAddFolderDialog(CDV_VrimFileEntry* parent, int64_t mode)
    : m_pParentEntry(parent), m_nMode(mode)
{
}

CDV_VrimMyLibraryAddFolderDialog::~CDV_VrimMyLibraryAddFolderDialog() = default;

bool CDV_VrimMyLibraryAddFolderDialog::OnInitDialog()
{
  AttachControl(kDV_AddFolderNameTag, &m_editName);
  AttachControl(kDV_AddFolderShortcutTag, &m_checkShortcut);
  AttachControl(kDV_AddFolderChooseTag, &m_buttonChoose);
  AttachControl(kDV_AddFolderLinkTag, &m_staticLink);
  m_staticLink.SetTextString(CDV_String(""));
  SetTitleId(kDV_AddFolderTitleId);
  DataToControls();
  return true;
}

void CDV_VrimMyLibraryAddFolderDialog::DataToControls()
{
  m_editName.SetText("", false);
  m_buttonChoose.Enable(false);
}

int64_t CDV_VrimMyLibraryAddFolderDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kDV_AddFolderChooseTag) {
    ChooseLinkFolder();
    return 1;
  }
  if (id == kDV_AddFolderShortcutTag) {
    OnShortcutToggled();
    return 1;
  }
  return HandleOkCancel(id);
}

void CDV_VrimMyLibraryAddFolderDialog::OnShortcutToggled()
{
  const bool ticked = m_checkShortcut.GetCheck() != 0;
  // Calling an empty std::function throws, so each callback is tested before it is called.
  if (ticked && WarningWanted() && WarningWanted()() && WarningRunner())
    WarningRunner()(GetOwner());
  m_buttonChoose.Enable(ticked);
}

void CDV_VrimMyLibraryAddFolderDialog::ChooseLinkFolder()
{
  auto* panel = new CDV_FolderChooseDialog();
  auto* params = new CDV_FileDialogParams();
  panel->Show(params, GetParentHandle(),
              CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimMyLibraryAddFolderDialog::OnLinkFolderChosen));
  panel->Destroy();
}

void CDV_VrimMyLibraryAddFolderDialog::OnLinkFolderChosen(CDV_FileDialog* panel)
{
  const CDV_FileDialogResult* result = panel ? panel->GetResult() : nullptr;
  // A cancelled panel leaves an earlier link target in place.
  if (result == nullptr || !result->m_bAccepted || result->m_FirstPath.IsEmpty())
    return;
  SetLinkTarget(result->m_FirstPath);
}

void CDV_VrimMyLibraryAddFolderDialog::SetLinkTarget(const CDV_Path& folder)
{
  m_LinkTarget = folder;
  m_staticLink.SetTextString(CDV_String(folder.GetPathString().c_str()));
  CDV_String typed;
  m_editName.GetTextString(typed);
  const std::string shown = typed.GetBuffer() ? typed.GetBuffer() : "";
  // Example: choosing "Cats" fills in "Cats", and choosing "Dogs" next replaces it; once the user
  // has typed "Pets", the name stays and only the target changes.
  if (!shown.empty() && shown != m_strFilledName)
    return;
  m_strFilledName = folder.GetFileName();
  m_editName.SetText(m_strFilledName.c_str(), false);
}

bool CDV_VrimMyLibraryAddFolderDialog::ControlsToData()
{
  CDV_String typed;
  m_editName.GetTextString(typed);
  const std::string name = DV_Utf8Prefix(typed.GetBuffer() ? typed.GetBuffer() : "", kDV_AddFolderMaxNameBytes);
  int message = 0;
  if (name.empty())
    message = kDV_AddFolderEmptyNameId;
  else {
    m_bShortcut = m_checkShortcut.GetCheck() != 0;
    // The target is tested at OK, so a folder deleted since it was chosen gives the no-target
    // message.
    if (m_bShortcut && !m_LinkTarget.FolderExists())
      message = kDV_AddFolderNoTargetId;
    else
      message = MakeEntry(name, m_bShortcut);
  }
  if (message == 0)
    return true;
  ShowMessageBoxId(GetParentHandle(), kDV_AddFolderMessageTitleId, message);
  return false;
}

int CDV_VrimMyLibraryAddFolderDialog::MakeEntry(const std::string& name, bool shortcut)
{
  if (m_pParentEntry == nullptr || m_pParentEntry->m_Path.IsEmpty() || !IsPlainLibraryName(name))
    return kDV_AddFolderFailedId;
  // The name holds no separator, so the new entry lies directly inside the parent folder.
  CDV_Path location;
  location.SetChildPath(name.c_str(), m_pParentEntry->m_Path);
  struct stat info = {};
  // lstat looks at the link itself, so a dangling link also counts as existing; stat would report
  // its name as free.
  if (lstat(location.GetPathString().c_str(), &info) == 0)
    return kDV_AddFolderExistsId;
  // Something may still appear at this path after the lstat; EEXIST then gives the same message as
  // above. errno must be read directly after the failing call, before anything else can change it.
  if (shortcut) {
    // The link is made only where nothing is (never replacing an entry).
    if (!CDV_Path::CreateShortcut(m_LinkTarget, location))
      return errno == EEXIST ? kDV_AddFolderExistsId : kDV_AddFolderFailedId;
  }
  else if (mkdir(location.GetPathString().c_str(), 0777) != 0)
    return errno == EEXIST ? kDV_AddFolderExistsId : kDV_AddFolderFailedId;
  // Set only after creation succeeded, so a failed attempt leaves the path unchanged.
  m_ResultPath = location;
  return 0;
}

bool DeclareMyLibraryAddFolderWindow()
{
  return DeclareNativeControllerClass(kDV_AddFolderLayout, CDV_ControllerKind::Window);
}
