/*
 * Renames a library entry's file on disk from a small modal window and keeps the entry in step
 * with it. OK leads through OnCommand to CheckNewName, which hands the typed name to
 * RenameFileInFolder and changes the entry's path and name only after the disk rename has
 * succeeded. RenameFileInFolder shows no messages; it returns a result that CheckNewName turns
 * into a message box or a closed window. The entry is borrowed, so it must outlive the window.
 */
#include "import/library/CDV_VrimSvgRenameFileDialog.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/CDV_String.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Closes a descriptor when it goes.
class ScopedFd
{
public:
  explicit ScopedFd(int fd) : m_nFd(fd) {}
  ~ScopedFd()
  {
    if (m_nFd >= 0)
      close(m_nFd);
  }
  // Two copies would close the same descriptor twice, so copying is ruled out.
  ScopedFd(const ScopedFd&) = delete;
  ScopedFd& operator=(const ScopedFd&) = delete;
  int Get() const { return m_nFd; }

private:
  int m_nFd;
};

// Whether two names of one folder are the same file.
bool SameFile(int folder, const char* first, const char* second)
{
  struct stat a = {}, b = {};
  // Links are not followed, so a symbolic link and its target count as two different files.
  if (fstatat(folder, first, &a, AT_SYMLINK_NOFOLLOW) != 0 || fstatat(folder, second, &b, AT_SYMLINK_NOFOLLOW) != 0)
    return false;
  // Inode numbers are unique only within one device, so both values must match.
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether two names differ only in the letter case of ASCII letters.
bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
  // Equal lengths also keep b[i] in range below. Bytes outside A to Z must match exactly:
  // "Logo.SVG" equals "logo.svg", but accented letters in different case do not.
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z')
      x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

// One name inside a folder: not empty, no "/" or NUL, not "." or "..".
bool IsSingleName(const std::string& name)
{
  // The explicit length 2 makes the NUL part of the searched set; as a plain C string the set
  // would end at "/".
  return !name.empty() && name.find_first_of(std::string("/\0", 2)) == std::string::npos && name != "." &&
         name != "..";
}

}  // namespace

EDV_FileRenameResult RenameFileInFolder(const std::string& from, const std::string& name)
{
  if (!IsSingleName(name))
    return EDV_FileRenameResult::Refused;
  const size_t slash = from.find_last_of('/');
  // "a.svg" gives ".", "/a.svg" gives "/" and "/x/a.svg" gives "/x".
  const std::string folder = slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : from.substr(0, slash));
  const std::string oldName = slash == std::string::npos ? from : from.substr(slash + 1);
  if (!IsSingleName(oldName))
    return EDV_FileRenameResult::Failed;
  if (oldName == name)
    return EDV_FileRenameResult::Renamed;

  // Both names are resolved against this one descriptor, so the file stays in the same folder even
  // if the folder's path changes meanwhile.
  ScopedFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0)
    return EDV_FileRenameResult::Failed;
  if (renameat2(dir.Get(), oldName.c_str(), dir.Get(), name.c_str(), RENAME_NOREPLACE) == 0)
    return EDV_FileRenameResult::Renamed;
  int error = errno;
  if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
    // A file system without the no-replace rename: a hard link is made only when the name is
    // free, then the old name goes.
    if (linkat(dir.Get(), oldName.c_str(), dir.Get(), name.c_str(), 0) == 0) {
      unlinkat(dir.Get(), oldName.c_str(), 0);
      return EDV_FileRenameResult::Renamed;
    }
    // A taken name makes linkat fail with EEXIST, which then goes through the same check as the
    // direct rename.
    error = errno;
  }
  if (error == EEXIST) {
    // Where letter case is ignored the new spelling names the file itself: a plain rename then
    // replaces nothing but the spelling.
    if (EqualIgnoringCase(oldName, name) && SameFile(dir.Get(), oldName.c_str(), name.c_str()))
      return renameat(dir.Get(), oldName.c_str(), dir.Get(), name.c_str()) == 0 ? EDV_FileRenameResult::Renamed
                                                                                  : EDV_FileRenameResult::Failed;
    return EDV_FileRenameResult::Taken;
  }
  return EDV_FileRenameResult::Failed;
}

CDV_VrimSvgRenameFileDialog::CDV_VrimSvgRenameFileDialog(CDV_VrimFileEntry* entry) : m_pEntry(entry) {}

CDV_VrimSvgRenameFileDialog::~CDV_VrimSvgRenameFileDialog() = default;

bool CDV_VrimSvgRenameFileDialog::OnInitDialog()
{
  AttachControls();
  DataToControls();
  return true;
}

bool CDV_VrimSvgRenameFileDialog::AttachControls()
{
  AttachControl(kDV_SvgRenameFileNameTag, &m_NameEdit);
  return true;
}

void CDV_VrimSvgRenameFileDialog::DataToControls()
{
  m_NameEdit.SetText(GetEntryName().c_str(), false);
}

std::string CDV_VrimSvgRenameFileDialog::GetEntryName() const
{
  if (!m_pEntry)
    return std::string();
  // The stored name wins; the path's last part serves only when that is empty.
  if (m_pEntry->m_strFileName.GetLength() > 0)
    return m_pEntry->m_strFileName.GetBuffer();
  return m_pEntry->m_Path.GetFileName(0);
}

int64_t CDV_VrimSvgRenameFileDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_EndCancel) {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == kDV_EndOK) {
    // A failed check leaves the window open for another try, yet the command still counts as
    // handled.
    if (CheckNewName())
      EndDialog(kDV_EndOK);
    return 1;
  }
  return 0;
}

bool CDV_VrimSvgRenameFileDialog::CheckNewName()
{
  if (!m_pEntry)
    return false;
  char text[kDV_SvgRenameMaxNameBytes + 1];
  const std::string name(text, m_NameEdit.GetText(text, sizeof text));
  // An unchanged name closes the window with OK without touching the disk.
  if (name == GetEntryName())
    return true;
  const std::string from = m_pEntry->m_Path.GetPathString();
  switch (RenameFileInFolder(from, name)) {
  case EDV_FileRenameResult::Renamed: {
    const size_t slash = from.find_last_of('/');
    // Keeping the slash in the prefix turns "/x/a.svg" and "b.svg" into "/x/b.svg".
    const std::string to = slash == std::string::npos ? name : from.substr(0, slash + 1) + name;
    m_pEntry->m_Path.SetPath(to);
    m_pEntry->m_strFileName.Assign(name.c_str());
    return true;
  }
  case EDV_FileRenameResult::Taken:
    ShowMessageBoxId(GetParentHandle(), kDV_SvgRenameTitleId, kDV_SvgRenameTakenId);
    return false;
  case EDV_FileRenameResult::Refused:
  case EDV_FileRenameResult::Failed:
    break;
  }
  ShowMessageBoxId(GetParentHandle(), kDV_SvgRenameTitleId, kDV_SvgRenameFailedId);
  return false;
}

bool DeclareSvgRenameFileWindow()
{
  return DeclareNativeControllerClass(kDV_SvgRenameFileLayout, CDV_ControllerKind::Window);
}

int64_t RunSvgRenameFileDialog(CDV_VrimFileEntry* entry, void* parent)
{
  DeclareSvgRenameFileWindow();
  CDV_VrimSvgRenameFileDialog dialog(entry);
  return dialog.DoModal(GetAppInstance(), kDV_SvgRenameFileLayout, parent, kDV_SvgRenameFileDialogId, nullptr);
}
