// The folder name window of the library trees: asks for a name and either makes a new folder
// inside a folder entry (add mode) or renames the folder entry on disk (rename mode).
//
// A name is at most 255 bytes, cut on a character boundary. Names that would leave the folder
// ("/" inside, NUL, "." and "..") are refused, and a new folder counts as made only when a folder
// stands at the target afterwards. Every refusal shows its message and keeps the window open.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimFileEntry;

// The layouts of the window: the rename window of the projects and designs panes, and the
// window the fonts pane and the pattern and canvas libraries use for both modes.
inline constexpr const char* kVrimRenameFolderLayout = "CDVNS_VrimMyLibraryRenameFolderWindowController";
inline constexpr const char* kVrimSvgAddFolderLayout = "IDD_SVG_ADD_FOLDER";
inline constexpr int64_t kVrimSvgAddFolderDialogId = 2124;

// Messages (title 10000).
inline constexpr int kVrimLibraryMessageTitle = 10000;
inline constexpr int kVrimFolderNameEmpty = 3035;
inline constexpr int kVrimFolderNameExists = 3036;
inline constexpr int kVrimFolderRenameFailed = 3037;
inline constexpr int kVrimFolderCreateFailed = 3038;

// The longest folder name, in bytes.
inline constexpr size_t kVrimFolderNameMaxBytes = 255;

enum class EDV_FolderNameCheck
{
  Usable,
  Empty,
  Refused,  // "/", NUL, "." or ".."
};

// Cuts `typed` to 255 bytes on a character boundary into `name` and says whether it can name a
// folder inside another.
EDV_FolderNameCheck CheckLibraryFolderName(const std::string& typed, std::string& name);

class CDV_VrimSvgAddFolderDialog : public CDV_Dialog
{
public:
  // Mode 0 adds a folder inside `folder`, any other mode renames `folder`.
  CDV_VrimSvgAddFolderDialog(CDV_VrimFileEntry* folder, int64_t mode);
  ~CDV_VrimSvgAddFolderDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  // Rename mode shows the folder's name; add mode an empty field.
  void DataToControls() override;
  // Checks the name and makes or renames the folder (see the header comment).
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The same work on a name given directly (what ControlsToData does with the field's text).
  bool ApplyName(const std::string& typed);

  // The new folder after a successful add.
  const CDV_Path& GetResultPath() const { return m_ResultPath; }
  int64_t GetMode() const { return m_nMode; }

  CDV_ControlEditBox m_editName;  // "eNam"

private:
  bool Refuse(int messageId);

  CDV_VrimFileEntry* m_pFolder;
  CDV_String m_strUnused;
  int64_t m_nMode;
  CDV_Path m_ResultPath;
};

// Declares the window's two layouts with the window layer.
bool DeclareLibraryFolderNameWindows();
