// The share window: publishes the current project to the share service. It shows the project
// notes in three panes, a large preview with four thumbnails, the signed-in user and a hints
// page; Upload checks the notes, writes the project to a temporary file and runs the upload on a
// worker thread behind the progress window (package, sign-in, title check, upload), then reports
// the result, offers to replace a project of the same title or asks for a sign-in and starts
// again.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "foundation/CDV_Path.h"
#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"
#include "online/CDV_VrimOnlineAccountSession.h"
#include "online/internal/CDV_VrimPublishHelpDialog.h"
#include "online/CDV_VrimPublishProgressDialog.h"
#include "online/internal/CDV_VrimShareProjectPanes.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Dialog.h"

class CDV_Image;
class CDV_VrimDocument;
class CDV_VrimOnlineAccount;
class CDV_VrimProjectNotes;
class CDV_VrimPublishWindowHost;
class CDV_VrimShareProjectDialog;

inline constexpr const char* kVrimShareWindowClass = "CDVNS_VrimShareProjectWindowController";

// Failure kinds of a share upload.
enum : int64_t
{
  kShareUploadAnswered = 0,
  kShareUploadNoPackage = 1,
  kShareUploadTitleRefused = 4,
  kShareUploadNotSignedIn = 5,
  kShareUploadCheckNotSent = 7,
  kShareUploadNotSent = 8,
};

// Declares the share window and its panes to the window layer.
bool InstallShareWindows();

// The share form of the progress window: starts the share upload once it is up.
class CDV_VrimShareProjectProgressDialog : public CDV_VrimPublishProgressDialogBase
{
public:
  explicit CDV_VrimShareProjectProgressDialog(CDV_VrimShareProjectDialog* dialog) : m_pDialog(dialog) {}

protected:
  void OnWindowReady() override;

private:
  CDV_VrimShareProjectDialog* m_pDialog;
};

// The share window's help browser (created hidden; nothing in the share flow shows it).
class CDV_VrimShareProjectHelpDialog : public CDV_VrimPublishHelpDialog
{
public:
  explicit CDV_VrimShareProjectHelpDialog(void* workspace) : CDV_VrimPublishHelpDialog(workspace) {}
};

class CDV_VrimShareProjectDialog : public CDV_Dialog, public CDV_VrimOnlineAccountErrorHandler
{
public:
  explicit CDV_VrimShareProjectDialog(CDV_VrimPublishWindowHost* host);
  ~CDV_VrimShareProjectDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void* GetMessageOwner() override { return GetOwner(); }
  void ShowLoginDialog() override;

  // ---- what the panes use ----
  CDV_VrimProjectNotes* GetNotes() const { return m_pNotes; }
  void UpdatePreviewImages();
  void ShowPreviewImage(int64_t index);
  void ShowHtmlPreview(const CDV_Path& file);
  const CDV_Path& GetInstructionsPreviewFolder() const { return m_previewFolder; }
  bool IsHtmlPreviewShown() const { return m_bPreviewShown != 0; }

  // ---- the upload ----
  bool SavePanes(bool report);
  bool StartShareUpload();
  void RunUpload(bool replace);
  void StartUploadThread(CDV_VrimPublishProgress* progress);
  void OnUploadFinished();
  void OnLoginResult(long code);
  void OnTabChanged(CDV_ControlTab& tab);
  // The hints page ("index" of the hints folder, in the interface language when there is one).
  void LoadHintsPage();

  int64_t GetResultCode() const { return m_nResult.load(); }
  int64_t GetFailureKind() const { return m_nFailure.load(); }
  const DV_UPLOAD_RECORD& GetUploadRecord() const { return m_record; }
  CDV_VrimShareProjectProgressDialog* GetProgressWindow() const { return m_pProgress.get(); }

  CDV_ControlWebBrowser m_webHelp;
  CDV_ControlButton m_buttonUpload;
  CDV_ControlButton m_buttonSpare;
  CDV_ControlStaticText m_staticStaging;
  CDV_ControlStaticText m_staticHello;
  CDV_ControlStaticLink m_linkLogin;
  CDV_ControlImage m_imagePreview;
  CDV_ControlImage m_imageThumb[4];
  CDV_ControlTab m_tab;
  CDV_VrimShareProjectInfoPane m_infoPane;
  CDV_VrimShareProjectImagesPane m_imagesPane;
  CDV_VrimShareProjectInstructionsPane m_instructionsPane;

private:
  void UploadThreadMain();
  void SendTitleCheck();
  void SendUpload();
  void Finish();
  void OnStoredLogin(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
  void OnTitleCheck(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
  void OnUpload(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
  void OnLinkClicked(CDV_ControlStaticLink* link);
  // A click on a thumbnail selects its image in the images pane.
  static void OnThumbnailClick(CDV_Dialog* dialog, CDV_ControlImage* thumbnail);
  void JoinWorker();
  void ShowGreeting(bool signedIn);
  CDV_VrimOnlineAccountSession* Session() const;
  void ReportResult(int64_t code);

  CDV_VrimProjectNotes* m_pNotes;
  CDV_VrimPublishWindowHost* m_pHost;
  CDV_VrimShareProjectHelpDialog m_helpWindow;
  CDV_Path m_previewFolder;
  CDV_Path m_helpFolder;
  CDV_Path m_hintsFolder;
  CDV_Path m_previewImage;
  CDV_Path m_projectFile;
  CDV_Image* m_pBitmaps[4] = {nullptr, nullptr, nullptr, nullptr};
  uint8_t m_bPreviewShown = 0;
  std::unique_ptr<CDV_VrimShareProjectProgressDialog> m_pProgress;
  // The upload job.
  CDV_VrimPublishProgress* m_pJobProgress = nullptr;
  CDV_Path m_workFolder;
  CDV_VrimOnlineAccount* m_pAccount = nullptr;
  DV_UPLOAD_RECORD m_record;
  bool m_bReplace = false;
  std::atomic<int64_t> m_nResult{0};
  std::atomic<int64_t> m_nFailure{0};
  std::thread m_worker;
  TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>* m_pLoginHandler = nullptr;
  TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>* m_pCheckHandler = nullptr;
  TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>* m_pUploadHandler = nullptr;
  uint8_t m_bLoginAsked = 0;
};
