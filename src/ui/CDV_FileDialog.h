// File dialogs: ask the user for files or a folder through the system's open, save and
// choose-folder panels.
//
// A caller creates a file dialog on the heap, fills a parameter record (title, default name,
// file-type list, flags) and calls Show with a result handler. The panel runs modally; when it
// closes, the dialog fires its result event synchronously, and the handler reads the result
// record (accepted flag, chosen paths, chosen format) and deletes the dialog with Destroy. The
// handler may do so from inside the event: Show touches nothing of the dialog afterwards.
//
// The subclasses only fix the mode: CDV_FileSaveDialog (0), CDV_FileOpenDialog (1),
// CDV_FileChooseDialog (2) and CDV_FolderChooseDialog (3). Modes 2 and 3 run the folder panel.
// The panels themselves are in CDV_FileDialogPanels.h. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/internal/CDV_FileTypeList.h"

class CDV_CloudDriveBase;
class CDV_DrawContext;
class CDV_FileDialog;

// Flags of the parameter record.
inline constexpr uint64_t kDV_FileDialogDefaultName = 0x04;  // the default name is given
inline constexpr uint64_t kDV_FileDialogTitle = 0x08;        // the title is given
inline constexpr uint64_t kDV_FileDialogPrompt = 0x10;       // the prompt is given (folder panel only)
inline constexpr uint64_t kDV_FileDialogFileTypes = 0x80;    // the file-type list is given
inline constexpr uint64_t kDV_FileDialogMultiple = 0x100;    // several files (open panel only)

// Modes of CDV_FileDialog.
inline constexpr int32_t kDV_FileDialogModeSave = 0;
inline constexpr int32_t kDV_FileDialogModeOpen = 1;
inline constexpr int32_t kDV_FileDialogModeChooseFile = 2;
inline constexpr int32_t kDV_FileDialogModeChooseFolder = 3;

// The peer class of file dialogs: a window peer with no behaviour of its own.
inline constexpr const char* kDV_PeerClassFileDialog = "CDVNS_FileDialog_Impl";

// The request of one Show: created by the caller, owned by the dialog from Show on.
class CDV_FileDialogParams
{
public:
  CDV_FileDialogParams();
  ~CDV_FileDialogParams();
  CDV_FileDialogParams(const CDV_FileDialogParams&) = delete;
  CDV_FileDialogParams& operator=(const CDV_FileDialogParams&) = delete;

  uint64_t m_nFlags;               // kDV_FileDialog... flags
  CDV_String m_strReserved1;       // not read by the file dialogs
  CDV_FileTypeList m_FileTypes;    // the formats of the panel's format pop-up
  int64_t m_nReserved;             // 0
  CDV_String m_strReserved2;       // not read by the file dialogs
  CDV_Path m_pathFolder;           // the folder the panel starts in, when it exists
  CDV_Path m_pathLastFolder;       // the folder last used for this kind of file (see
                                   // ChooseFilePanelFolder)
  char m_szMask[8];                // eight "*" characters, no terminator; not read
  CDV_String m_strDefaultName;     // a path; its last component fills the name field
  CDV_String m_strTitle;           // the panel's title
  CDV_String m_strPrompt;          // the folder panel's button text
  CDV_String m_strReserved3;       // not read by the file dialogs
  CDV_String m_strReserved4;       // not read by the file dialogs
  int64_t m_nUserValue;            // copied into the result record
  uint8_t m_Reserved[32];          // zero
};

// The answer of one Show: created by Show, owned by the dialog.
class CDV_FileDialogResult
{
public:
  CDV_FileDialogResult();
  ~CDV_FileDialogResult();
  CDV_FileDialogResult(const CDV_FileDialogResult&) = delete;
  CDV_FileDialogResult& operator=(const CDV_FileDialogResult&) = delete;

  // Deletes the vector's paths and empties it; when the result is accepted, appends a new copy
  // of the first path and of each further path.
  void GetPaths(std::vector<CDV_Path*>& paths) const;
  // Appends a chosen path: the first one becomes the first path, later ones further paths; the
  // count grows by one.
  void AddPath(const CDV_Path& path);

  int64_t m_nFormatIndex;              // the format picked in the pop-up; 0 when not changed
  void* m_pFormat;                     // save mode: the dialog's format object of that index
  int64_t m_nReserved;                 // 0
  int64_t m_nUserValue;                // from the parameter record
  int64_t m_nPathCount;                // number of chosen paths
  CDV_Path m_FirstPath;                // the first chosen file or folder
  std::vector<CDV_Path> m_vFurtherPaths;  // the other chosen files, in the panel's order
  uint8_t m_bAccepted;                 // 1 when the user confirmed the panel
};

// The prompt that asks whether an existing file is to be replaced (the design-file layer
// installs it): answers its end code, or -1 when its window cannot be made.
using CDV_FileReplacePrompt = int64_t (*)(const CDV_Path& path, int64_t value, void* parent);
// Installs the prompt (null removes it; without one the answer is -1).
void SetFileReplacePrompt(CDV_FileReplacePrompt prompt);

class CDV_FileDialog : public CDV_Dialog
{
public:
  using ResultEvent = TDV_Event<CDV_FileDialog*>;
  using ResultHandler = TDV_EventHandler<CDV_FileDialog*>;

  // A dialog of the mode with a file-dialog peer in place of the window peer.
  explicit CDV_FileDialog(int32_t mode);
  // Detaches the handlers it gave the cloud-drive services, then frees the records, the
  // name field, the format-object list and the result event, then the dialog base.
  ~CDV_FileDialog() override;

  // Both answer true without attaching anything.
  bool AttachControls() override;
  bool InitControls() override;

  // ---- added virtual operations, in order

  // EndDialog of the dialog base.
  virtual void EndWith(int64_t code);
  // Frees the parameter record, if any.
  virtual void DeleteParams();
  // Frees the result record, if any.
  virtual void DeleteResult();
  // DeleteParams, DeleteResult, then deletes the dialog itself.
  virtual void Destroy();
  // Runs the panel: replaces the result event's handlers by `handler` (owned; may be null),
  // makes a zeroed result record carrying the parameters' user value, runs the panel of the
  // mode (save mode then stores the format object of the picked index, when there is one), and
  // fires the result event with the dialog, whatever the panel's answer. Takes the parameter
  // record over (null runs the panel with empty parameters). The parent handle is not used:
  // the panels are application-modal. True.
  virtual bool Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler);
  // Fires the result event with the dialog.
  virtual void NotifyResult();
  // Draws a preview of an image file into the context (see the .cpp); whether the path was
  // non-null.
  virtual bool DrawPreview(const CDV_Path* path, CDV_DrawContext* context);
  // A non-null path: marks the result accepted, copies the path into its first path and fires
  // the result event; a null path marks it not accepted. Whether the path was non-null.
  virtual bool SetResultPath(const CDV_Path* path);
  virtual void ReservedHook1();
  // Sign-in completion handlers bound by OpenGoogleDrive and OpenOneDrive; they do nothing.
  virtual void OnGoogleDriveSignIn(void* value);
  virtual void OnOneDriveSignIn(void* value);
  virtual int64_t ReservedHook2();
  // Connect the dialog to the Google Drive or OneDrive service of the first cloud record.
  virtual int64_t OpenGoogleDrive();
  virtual bool OpenOneDrive();
  // The seven cloud event hooks; they do nothing.
  virtual void OnCloudEvent1(void* value);
  virtual void OnCloudEvent2(void* value);
  virtual void OnCloudEvent3(void* value);
  virtual void OnCloudEvent4(void* value);
  virtual void OnCloudEvent5(void* value);
  virtual void OnCloudEvent6(void* value);
  virtual void OnCloudEvent7(void* value);
  virtual bool ReservedHook3();

  // ---- further facilities

  // -1 when the path names no existing file; otherwise the replace prompt's answer.
  int64_t AskReplaceIfExists(const CDV_Path& path, int64_t value);
  // True when no file exists at the path.
  static bool IsFreeName(const CDV_Path& path);
  // The selection of the dialog's own type list; that list is never bound to a native control,
  // so the answer is always -1.
  int64_t GetSelectedTypeIndex() const;
  // EntryMatches of the entry at the index of the parameter record's type list; false when
  // there is no such entry.
  bool TypeMatches(int64_t index, const char* extension) const;
  // GetFirstExtension of that entry; false when there is no such entry.
  bool GetTypeExtension(int64_t index, CDV_String& out) const;
  // A warning box (style 0x208) owned by the dialog's owner, titled with string 1088 and
  // formatted with string 1089 and the path's file name; its answer is not used.
  void AskAboutFile(const CDV_Path& path);
  // The service of the first cloud record for the path's cloud-drive kind (1 Dropbox,
  // 2 Google Drive, 4 OneDrive); null for any other kind or a null path.
  static CDV_CloudDriveBase* GetCloudServiceForPath(const CDV_Path* path);
  static CDV_CloudDriveBase* GetDropboxService();
  static CDV_CloudDriveBase* GetGoogleDriveService();
  static CDV_CloudDriveBase* GetOneDriveService();

  // ---- state
  ResultEvent& GetResultEvent() { return m_ResultEvent; }
  int32_t GetMode() const { return m_nMode; }
  CDV_FileDialogParams* GetParams() const { return m_pParams.get(); }
  CDV_FileDialogResult* GetResult() const { return m_pResult.get(); }
  // One object per format of the save pop-up (filled by subclasses); not owned.
  std::vector<void*>& GetFormatObjects() { return m_vFormatObjects; }

protected:
  // Removes every handler of the first cloud record's services and registers the hooks on the
  // service's seven events; whether the service exists.
  bool ConnectCloudService(CDV_CloudDriveBase* service);

  ResultEvent m_ResultEvent;
  int64_t m_nReserved;
  int32_t m_nMode;
  std::unique_ptr<CDV_FileDialogParams> m_pParams;
  std::unique_ptr<CDV_FileDialogResult> m_pResult;
  std::vector<void*> m_vFormatObjects;
  CDV_ControlEditBox m_NameField;  // not used by the operations here
  bool m_bCloudConnected;          // hooks were registered on a cloud service
  CDV_CloudDriveBase* m_pSignInService;  // the service last asked to sign in, not owned
};

class CDV_FileSaveDialog : public CDV_FileDialog
{
public:
  CDV_FileSaveDialog() : CDV_FileDialog(kDV_FileDialogModeSave) {}
};

class CDV_FileOpenDialog : public CDV_FileDialog
{
public:
  CDV_FileOpenDialog() : CDV_FileDialog(kDV_FileDialogModeOpen) {}
};

class CDV_FileChooseDialog : public CDV_FileDialog
{
public:
  CDV_FileChooseDialog() : CDV_FileDialog(kDV_FileDialogModeChooseFile) {}
};

class CDV_FolderChooseDialog : public CDV_FileDialog
{
public:
  CDV_FolderChooseDialog() : CDV_FileDialog(kDV_FileDialogModeChooseFolder) {}
};
