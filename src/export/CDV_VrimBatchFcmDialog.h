// The batch FCM window: SVG files, folders and zip archives dropped on it are converted into
// FCM cut files in an output folder (by CDV_VrimBatchFcmConverter), optionally repeating the
// folder structure of the input.
//
// Dropped archives are unpacked into a fresh private working folder of their own, which is
// removed once the batch has run; their members never land outside it. Folder walks do not
// follow linked folders.
#pragma once

#include <cstdint>
#include <vector>

#include "export/internal/CDV_VrimBatchFcmConverter.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

inline constexpr const char* kVrimBatchFcmControllerClass = "CDVNS_VrimBatchFcmWindowController";
inline constexpr const char* kVrimBatchFcmViewPeerClass = "CDVNS_VrimBatchFcmNSView_Impl";

// Control tags of the window.
inline constexpr int64_t kVrimBatchFcmSubfoldersTag = DV_FourCC("cSub");
inline constexpr int64_t kVrimBatchFcmOutputButtonTag = DV_FourCC("bOut");
inline constexpr int64_t kVrimBatchFcmOutputTextTag = DV_FourCC("sOut");
inline constexpr int64_t kVrimBatchFcmStructureTag = DV_FourCC("cStr");
inline constexpr int64_t kVrimBatchFcmProgressTag = DV_FourCC("pbEx");
inline constexpr int64_t kVrimBatchFcmNumberTag = DV_FourCC("sNum");
inline constexpr int64_t kVrimBatchFcmStatusTag = DV_FourCC("sSta");
inline constexpr int64_t kVrimBatchFcmDropViewTag = DV_FourCC("vDrp");

// Strings: the finished text, and the list of files that could not be converted.
inline constexpr int kVrimStringBatchFcmFinished = 1052;
inline constexpr int kVrimStringBatchFcmFailed = 10460;

// Limits on what one dropped archive may unpack.
inline constexpr uint64_t kVrimBatchFcmMaxZipMembers = 10000;
inline constexpr uint64_t kVrimBatchFcmMaxZipBytes = 512ull * 1024 * 1024;

// Declares the window's controller class with the window layer (called at start-up).
bool DeclareBatchFcmWindowController();

class CDV_VrimBatchFcmDialog;

// The drop area of the window: its native view hands every dropped local file to the dialog.
class CDV_VrimControlBatchFcmDrop : public CDV_Control
{
public:
  CDV_VrimControlBatchFcmDrop() = default;
  ~CDV_VrimControlBatchFcmDrop() override;
  void WrapNative(CDV_NativeView view) override;
};

class CDV_VrimBatchFcmDialog : public CDV_Dialog
{
public:
  // `onClosed` (may be null) tells the owner that the window closed.
  CDV_VrimBatchFcmDialog(void (*onClosed)(CDV_VrimBatchFcmDialog* dialog, void* owner), void* owner);
  ~CDV_VrimBatchFcmDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  bool OnClose() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void OnDropFile(const CDV_Path& path) override;

  // One dropped item: a folder, an SVG file or an archive, converted as one batch.
  void OnFilesDropped(const CDV_Path& path);
  void AddInputFolder(const CDV_Path& folder, bool recursive);
  void AddInputFile(const CDV_Path& path);
  // Converts the input list; false when it is empty or there is no output folder.
  bool RunBatch();
  // Asks for the output folder; true when one was chosen.
  bool ChooseOutputFolder();
  void OnOutputFolderChosen(const CDV_Path& folder);
  // Remembers the check boxes, ends the window and tells the owner.
  void Close(int64_t code);

  void OnBatchBegin(int64_t fileCount);
  void OnBatchFile(int64_t index, const CDV_Path& path);
  void OnBatchFileDone(const CDV_Path& path, bool converted);
  void OnBatchEnd();

  const std::vector<CDV_Path*>& GetInputs() const { return m_vInputs; }
  const CDV_Path& GetBaseFolder() const { return m_BaseFolder; }
  const CDV_Path& GetOutputFolder() const { return m_OutputFolder; }
  void SetOutputFolder(const CDV_Path& folder) { m_OutputFolder = folder; }
  bool GetIncludeSubfolders() const { return m_bIncludeSubfolders; }
  void SetIncludeSubfolders(bool value);
  bool GetPreserveStructure() const { return m_bPreserveStructure; }
  void SetPreserveStructure(bool value);
  // The status line's text as last set.
  const CDV_String& GetStatusText() const { return m_strStatus; }
  // The files of the last batch that could not be converted.
  const std::vector<CDV_Path>& GetFailedFiles() const { return m_Converter.GetFailedFiles(); }

  // The values the check boxes start with; kept while the program runs.
  static bool s_bRememberedSubfolders;
  static bool s_bRememberedStructure;

private:
  void SetStatus(const CDV_String& text);
  // Removes the archives' working folders of the last drop.
  void RemoveUnpackedFolders();

  CDV_ControlCheckBox m_checkIncludeSubfolders;
  CDV_Control m_buttonOutput;
  CDV_ControlStaticText m_staticOutput;
  CDV_ControlCheckBox m_checkPreserveFolderStructure;
  CDV_ControlProgressBar m_progressBar;
  CDV_ControlStaticText m_staticStatusNumber;
  CDV_ControlStaticText m_staticStatusMessage;
  CDV_VrimControlBatchFcmDrop m_dropView;

  CDV_Path m_OutputFolder;
  std::vector<CDV_Path*> m_vInputs;       // owned, in the order found
  std::vector<CDV_Path> m_vInputBases;    // the base folder of each input
  CDV_Path m_BaseFolder;
  std::vector<CDV_Path> m_vUnpacked;      // working folders of archives, removed after a drop
  bool m_bIncludeSubfolders = false;
  bool m_bPreserveStructure = false;
  bool m_bAttached = false;
  int64_t m_nFileCount = 0;
  CDV_String m_strStatus;
  CDV_VrimBatchFcmConverter m_Converter;
  void (*m_pfnClosed)(CDV_VrimBatchFcmDialog*, void*);
  void* m_pOwner;
};
