// The window that renames one file of the user's libraries (designs, patterns, canvases). The
// thumbnail views open it modally for the entry under the pointer and refresh themselves when it
// ends with OK.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFileEntry;

inline constexpr const char* kDV_SvgRenameFileLayout = "IDD_SVG_RENAME_FILE";
constexpr int64_t kDV_SvgRenameFileDialogId = 2125;
constexpr int64_t kDV_SvgRenameFileNameTag = DV_FourCC("eNam");  // the new name (m_NameEdit)

// Message ids of the window: the title of its boxes, a name taken in the folder, a rename that
// did not happen.
constexpr int kDV_SvgRenameTitleId = 10000;
constexpr int kDV_SvgRenameTakenId = 3045;
constexpr int kDV_SvgRenameFailedId = 3046;

// The longest name the window takes, in bytes.
constexpr size_t kDV_SvgRenameMaxNameBytes = 255;

// What renaming a file inside its folder came to.
enum class EDV_FileRenameResult
{
  Renamed,   // the file has the new name
  Taken,     // another file of the folder has that name; nothing changed
  Refused,   // the name is not one plain file name (empty, "/", NUL, "." or ".."); nothing changed
  Failed,    // the system refused the rename; nothing changed
};

// Gives the file `from` the name `name` inside the same folder. The existence check and the
// rename are one step (an existing file is never replaced); a name that differs from the old one
// only in letter case is renamed as well, also where the file system ignores case.
EDV_FileRenameResult RenameFileInFolder(const std::string& from, const std::string& name);

class CDV_VrimSvgRenameFileDialog : public CDV_Dialog
{
public:
  // The entry is not owned; its location is updated after a rename.
  explicit CDV_VrimSvgRenameFileDialog(CDV_VrimFileEntry* entry);
  ~CDV_VrimSvgRenameFileDialog() override;

  // Binds "eNam" and shows the entry's name in it.
  bool OnInitDialog() override;
  bool AttachControls() override;
  void DataToControls() override;
  // "not!" ends with "not!"; OK ends with OK only when CheckNewName passes.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The check on OK: the typed name (at most 255 bytes) equal to the entry's name passes as it
  // is; otherwise the file is renamed inside its folder. A name taken there shows 10000 / 3045,
  // a refused name or a failed rename 10000 / 3046; those fail and keep the window open.
  virtual bool CheckNewName();

  // The entry's name: its file name, else the last part of its location.
  std::string GetEntryName() const;

  CDV_VrimFileEntry* m_pEntry;  // not owned
  CDV_ControlEditBox m_NameEdit;
};

// Declares the window's layout as a window controller.
bool DeclareSvgRenameFileWindow();
// Runs the window for the entry; its end code (0x6F6B2020 after a rename).
int64_t RunSvgRenameFileDialog(CDV_VrimFileEntry* entry, void* parent);
