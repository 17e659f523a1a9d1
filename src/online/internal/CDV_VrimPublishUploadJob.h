// The publish upload job: validates the items, builds the packages on a worker thread behind
// the progress window and sends them to the share service (or writes them into a folder), then
// reports the answer: success, an error from a fixed table, the replace question or a sign-in.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimOnlineAccountSession.h"

class CDV_VrimPublishData;
class CDV_VrimPublishItemSelection;
class CDV_VrimPublishProgress;

// Where a job ended.
enum : int64_t
{
    kPublishStageDone = 0,
    kPublishStageWriteFailed = 1,
    kPublishStageCheckRefused = 4,
    kPublishStageNotSignedIn = 5,
    kPublishStageCheckNotSent = 7,
    kPublishStageUploadNotSent = 8,
};

// Package flags of the job.
constexpr int64_t kPublishJobUploadFlags = 6;
constexpr int64_t kPublishJobExportFlags = 48;
constexpr int64_t kPublishJobTestFlags = 1;
constexpr int64_t kPublishJobReplaceFlag = 32;
constexpr int64_t kPublishJobSelectedFlag = 64;

// The answer of the title check that means "some items exist already".
constexpr int64_t kPublishAnswerDuplicates = 150;

// What the job asks of the publish window that runs it (tests fill fakes).
class CDV_VrimPublishJobHost
{
public:
    virtual ~CDV_VrimPublishJobHost() = default;
    // A message box with a title and a text.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // Shows the progress window modally; it calls `start` with its progress interface once it
    // is up and ends when the worker has finished.
    virtual void RunProgressWindow(const std::function<void(CDV_VrimPublishProgress*)>& start) = 0;
    // The replace window over the existing items; true when the user chose to replace.
    virtual bool AskReplace(const std::vector<int64_t>& existing) = 0;
    // Asks for the sign-in dialog; the upload starts again after a successful sign-in.
    virtual void RequestLogin() = 0;
    virtual void ShowPublishWindow(bool show) { (void)show; }
    // The installation identifier the upload sends as "vrimid".
    virtual std::string GetInstallationId() { return std::string(); }
};

class CDV_VrimPublishUploadJob
{
public:
    CDV_VrimPublishUploadJob(CDV_VrimPublishJobHost* host, CDV_VrimPublishData* data,
                             CDV_VrimOnlineAccountSession* session);
    ~CDV_VrimPublishUploadJob();
    CDV_VrimPublishUploadJob(const CDV_VrimPublishUploadJob&) = delete;
    CDV_VrimPublishUploadJob& operator=(const CDV_VrimPublishUploadJob&) = delete;

    // Checks the items before a package is made and shows what is wrong; false stops.
    bool ValidateForUpload(const CDV_VrimPublishItemSelection& uploadSet);
    // Runs an upload of the set (main thread): package folder, progress window, worker, result.
    void StartUpload(CDV_VrimPublishItemSelection* uploadSet, bool replace, bool selectedOnly);
    // Writes the set into a folder with the flags (test package, export), behind the progress
    // window; a failure is reported through the validation messages.
    bool WriteLocal(CDV_VrimPublishItemSelection* uploadSet, const CDV_Path& folder, int64_t flags,
                    const CDV_String& artist);
    // The worker's work (also callable directly).
    void UploadThreadMain();
    // Acts on the stage once the progress window has ended (main thread).
    void AfterUpload();
    void ReportUploadResult(int64_t code);
    void ReportValidationError(int64_t code);

    // The message text of a server answer; empty for a code outside the table.
    static const char* UploadErrorText(int64_t code);
    // Deletes content files ("vrim", "vrim2", "vrimz") and zip archives, in sub-folders too, and
    // each folder that became empty.
    static void CleanPackageFolder(const CDV_Path& folder);

    CDV_VrimPublishData* m_pData;
    CDV_VrimPublishItemSelection* m_pItems = nullptr;
    CDV_VrimPublishProgress* m_pProgress = nullptr;
    CDV_Path m_folder;
    CDV_VrimOnlineAccountSession* m_pSession;
    DV_UPLOAD_RECORD m_record;
    int64_t m_nFlags = 0;
    std::atomic<int64_t> m_nResult{0};
    std::atomic<int64_t> m_nStage{0};
    uint8_t m_nMode = 1;
    std::vector<int64_t> m_vExistingIds;
    bool m_bSelectedOnly = false;
    bool m_bLoginRetry = false;

private:
    void StartUploadThread(CDV_VrimPublishProgress* progress);
    void Finish();
    void OnStoredLogin(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
    void OnUploadCheck(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
    void OnUpload(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
    void SendUploadCheck();
    // False (stage 1, the job finished) when the package cannot be built.
    bool BuildUploadPackage();
    void SendUpload();
    void JoinWorker();

    CDV_VrimPublishJobHost* m_pHost;
    std::thread m_worker;
    TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>* m_pLoginHandler = nullptr;
    TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>* m_pCheckHandler = nullptr;
    TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>* m_pUploadHandler = nullptr;
};
