#include "online/internal/CDV_VrimPublishUploadJob.h"

#include <cstdio>
#include <vector>

#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"
#include "online/CDV_VrimPublishProgress.h"

namespace
{
using REQUEST = CDV_VrimOnlineAccountSession::REQUEST_DATA;

struct ErrorText
{
    int64_t code;
    const char* text;
};

const ErrorText kUploadErrors[] = {
    {1, "General Error"},
    {2, "DB Connection failed"},
    {3, "Bad DB Request"},
    {11, "Account not authorized to upload designs"},
    {29, "Account not authorized to upload"},
    {130, "No file set"},
    {132, "Nothing to upload"},
    {133, "Invalid file type"},
    {134, "Error moving file"},
    {135, "Invalid Post Data"},
    {136, "Invalid user"},
    {137, "Preview file not set"},
    {138, "Preview missing"},
    {139, "Error moving preview"},
    {140, "Invalid preview MIME"},
    {141, "Invalid account ID"},
    {142, "File already exists"},
    {146, "Upload failed"},
    {147, "Failed to read upload"},
    {148, "Invalid password"},
    {150, "Found duplicate items"},
    {151, "Invalid title count"},
    {152, "Failed to verify account. Please log in"},
    {154, "Download check failed"},
    {155, "Download failed"},
    {156, "File has not been purchased"},
    {157, "Invalid file count"},
    {158, "Compression failed"},
    {159, "Failed to extract"},
    {160, "Failed to open bundle"},
    {161, "Title belongs to a deleted file"},
    {162, "cartlink error"},
    {163, "Item is part of an existing collection"},
    {164, "Item is already an existing collection"},
    {165, "Item is already an existing individual item"},
    {166, "Number of items does not match the existing collection"},
    {167, "Item names do not match the existing collection items"},
    {168, "Collection Title belongs toa deleted file"},
};

std::string Text(int id)
{
    CDV_String text(id);
    return text.GetBuffer();
}

bool IsPackageFile(const CDV_Path& path)
{
    std::string extension = path.GetExtension();
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    for (char& c : extension)
        c = AsciiToLower(c);
    return extension == "vrim" || extension == "vrim2" || extension == "vrimz" || extension == "zip";
}
}  // namespace

CDV_VrimPublishUploadJob::CDV_VrimPublishUploadJob(CDV_VrimPublishJobHost* host, CDV_VrimPublishData* data,
                                                   CDV_VrimOnlineAccountSession* session)
    : m_pData(data), m_pSession(session), m_pHost(host)
{
}

CDV_VrimPublishUploadJob::~CDV_VrimPublishUploadJob()
{
    JoinWorker();
    if (m_pSession)
    {
        m_pSession->StoredLoginEvent.RemoveHandler(m_pLoginHandler, true);
        m_pSession->UploadCheckEvent.RemoveHandler(m_pCheckHandler, true);
        m_pSession->UploadEvent.RemoveHandler(m_pUploadHandler, true);
    }
}

void CDV_VrimPublishUploadJob::JoinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

const char* CDV_VrimPublishUploadJob::UploadErrorText(int64_t code)
{
    for (const ErrorText& entry : kUploadErrors)
        if (entry.code == code)
            return entry.text;
    return "";
}

void CDV_VrimPublishUploadJob::CleanPackageFolder(const CDV_Path& folder)
{
    std::vector<CDV_Path*> children;
    if (!folder.GetChildPaths(children))
        return;
    for (CDV_Path* child : children)
    {
        if (child->FolderExists())
            CleanPackageFolder(*child);
        else if (IsPackageFile(*child))
            child->DeleteFile();
    }
    DestroyPathVector(children);
    std::vector<CDV_Path*> left;
    bool empty = folder.GetChildPaths(left) && left.empty();
    DestroyPathVector(left);
    if (empty)
        CDV_Path(folder).DeleteFolder(false);
}

bool CDV_VrimPublishUploadJob::ValidateForUpload(const CDV_VrimPublishItemSelection& uploadSet)
{
    if (!m_pData->HasItems() || uploadSet.GetCount() == 0)
    {
        m_pHost->ShowMessage(Text(10000), Text(3115));
        return false;
    }
    if (m_pData->ValidateAll())
        return true;
    ReportValidationError(m_pData->m_nError);
    return false;
}

void CDV_VrimPublishUploadJob::ReportValidationError(int64_t code)
{
    switch (code)
    {
    case 1: m_pHost->ShowMessage(Text(10001), Text(3100)); break;
    case 2: m_pHost->ShowMessage(Text(10001), Text(3158)); break;
    case 3: m_pHost->ShowMessage(Text(10001), Text(3101)); break;
    case 4: m_pHost->ShowMessage(Text(10001), Text(3102)); break;
    case 5: m_pHost->ShowMessage("Invalid Input", "One or more items have the same Title"); break;
    default: m_pHost->ShowMessage(Text(10001), Text(3103)); break;
    }
}

void CDV_VrimPublishUploadJob::StartUpload(CDV_VrimPublishItemSelection* uploadSet, bool replace, bool selectedOnly)
{
    JoinWorker();
    m_bSelectedOnly = selectedOnly;
    m_folder = CDV_VrimPublishData::GetTempFolder();
    if (m_folder.FolderExists())
        CleanPackageFolder(m_folder);
    m_folder.CreateFolderIfMissing();
    if (m_pSession)
        m_pData->SetArtist(m_pSession->GetUserName());
    m_pItems = uploadSet;
    m_nFlags = kPublishJobUploadFlags | (selectedOnly ? kPublishJobSelectedFlag : 0);
    m_vExistingIds.clear();
    m_record.m_bReplace = 0;
    if (replace)
    {
        m_nFlags |= kPublishJobReplaceFlag;
        if (m_pSession)
            m_vExistingIds = m_pSession->GetExistingIds();
    }
    m_nMode = 1;
    m_record.m_strIdentifier.Assign(m_pHost->GetInstallationId().c_str());
    m_pHost->ShowPublishWindow(false);
    m_pHost->RunProgressWindow([this](CDV_VrimPublishProgress* progress) { StartUploadThread(progress); });
    JoinWorker();
    AfterUpload();
}

bool CDV_VrimPublishUploadJob::WriteLocal(CDV_VrimPublishItemSelection* uploadSet, const CDV_Path& folder,
                                          int64_t flags, const CDV_String& artist)
{
    JoinWorker();
    m_pData->SetArtist(artist);
    m_pItems = uploadSet;
    m_folder = folder;
    m_nFlags = flags;
    m_nMode = 0;
    m_pHost->RunProgressWindow([this](CDV_VrimPublishProgress* progress) { StartUploadThread(progress); });
    JoinWorker();
    if (m_nResult.load() != 0 || m_nStage.load() == kPublishStageWriteFailed)
    {
        ReportValidationError(m_nResult.load());
        return false;
    }
    return true;
}

void CDV_VrimPublishUploadJob::StartUploadThread(CDV_VrimPublishProgress* progress)
{
    m_pProgress = progress;
    m_nResult = 0;
    JoinWorker();
    m_worker = std::thread([this] { UploadThreadMain(); });
}

void CDV_VrimPublishUploadJob::Finish()
{
    if (m_pProgress)
        m_pProgress->SetFinished(true);
}

void CDV_VrimPublishUploadJob::UploadThreadMain()
{
    m_nResult = 0;
    m_nStage = kPublishStageDone;
    if (m_nMode == 1)
    {
        if (!m_pSession)
        {
            m_nStage = kPublishStageNotSignedIn;
            Finish();
            return;
        }
        if (m_pSession->CheckLogin(1))
        {
            if (m_nFlags & kPublishJobReplaceFlag)
            {
                m_record.m_bReplace = 1;
                if (BuildUploadPackage())
                    SendUpload();
            }
            else
                SendUploadCheck();
            return;
        }
        m_pLoginHandler = TDV_EventHandler<REQUEST*>::Bind(this, &CDV_VrimPublishUploadJob::OnStoredLogin);
        m_pSession->StoredLoginEvent.AddHandler(m_pLoginHandler);
        auto request = new REQUEST();
        request->m_nKind = 3;
        if (m_pSession->Login(request))
            return;
        m_pSession->StoredLoginEvent.RemoveHandler(m_pLoginHandler, true);
        m_pLoginHandler = nullptr;
        delete request;
        m_nStage = kPublishStageNotSignedIn;
        Finish();
        return;
    }
    if (!m_pData->BuildPackages(m_folder, m_nFlags, m_pItems, m_pProgress))
    {
        m_nStage = kPublishStageWriteFailed;
        m_nResult = m_pData->m_nError;
    }
    Finish();
}

void CDV_VrimPublishUploadJob::OnStoredLogin(REQUEST* request)
{
    m_pSession->StoredLoginEvent.RemoveHandler(m_pLoginHandler, true);
    m_pLoginHandler = nullptr;
    int64_t result = request ? request->m_nResult : -1;
    delete request;
    if (result == 0)
    {
        SendUploadCheck();
        return;
    }
    m_nStage = kPublishStageNotSignedIn;
    Finish();
}

void CDV_VrimPublishUploadJob::SendUploadCheck()
{
    if (m_pProgress)
        m_pProgress->SetStatus(1084);
    m_pCheckHandler = TDV_EventHandler<REQUEST*>::Bind(this, &CDV_VrimPublishUploadJob::OnUploadCheck);
    m_pSession->UploadCheckEvent.AddHandler(m_pCheckHandler);
    std::vector<std::string> titles;
    if (m_pItems)
        for (CDV_VrimPublishItem* item : m_pItems->m_vecItems)
            titles.push_back(item->m_strTitle.GetBuffer());
    // The session answers through its event with a record of its own.
    if (m_pSession->CheckUploadTitles(m_pData->m_nOutputType, titles, false, nullptr))
        return;
    m_pSession->UploadCheckEvent.RemoveHandler(m_pCheckHandler, true);
    m_pCheckHandler = nullptr;
    m_nStage = kPublishStageCheckNotSent;
    Finish();
}

void CDV_VrimPublishUploadJob::OnUploadCheck(REQUEST* request)
{
    m_pSession->UploadCheckEvent.RemoveHandler(m_pCheckHandler, true);
    m_pCheckHandler = nullptr;
    int64_t result = request ? request->m_nResult : -1;
    delete request;
    if (result != 0)
    {
        m_nStage = kPublishStageCheckRefused;
        m_nResult = result;
        Finish();
        return;
    }
    if (BuildUploadPackage())
        SendUpload();
}

bool CDV_VrimPublishUploadJob::BuildUploadPackage()
{
    m_folder = CDV_VrimPublishData::GetTempFolder();
    if (m_folder.FolderExists())
        CleanPackageFolder(m_folder);
    m_folder.CreateFolderIfMissing();
    m_pData->m_uploadZip = CDV_Path();
    if (m_pData->BuildPackages(m_folder, kPublishJobUploadFlags, m_pItems, m_pProgress))
        return true;
    m_nStage = kPublishStageWriteFailed;
    m_nResult = m_pData->m_nError;
    Finish();
    return false;
}

void CDV_VrimPublishUploadJob::SendUpload()
{
    if (m_pProgress)
        m_pProgress->SetStatus(1085);
    m_pUploadHandler = TDV_EventHandler<REQUEST*>::Bind(this, &CDV_VrimPublishUploadJob::OnUpload);
    m_pSession->UploadEvent.AddHandler(m_pUploadHandler);
    if (m_pSession->UploadPackage(m_pData->m_uploadZip, m_record, nullptr, nullptr))
        return;
    m_pSession->UploadEvent.RemoveHandler(m_pUploadHandler, true);
    m_pUploadHandler = nullptr;
    m_nStage = kPublishStageUploadNotSent;
    Finish();
}

void CDV_VrimPublishUploadJob::OnUpload(REQUEST* request)
{
    if (!m_pData->m_uploadZip.IsEmpty())
        m_pData->m_uploadZip.DeleteFile();
    m_pSession->UploadEvent.RemoveHandler(m_pUploadHandler, true);
    m_pUploadHandler = nullptr;
    int64_t result = request ? request->m_nResult : -1;
    // The session reports a store answer n as n + 1000 (1000 to 1002 are its own failures);
    // the result texts are keyed by the store's number.
    if (result > 1002)
        result -= 1000;
    m_nResult = result;
    delete request;
    Finish();
}

void CDV_VrimPublishUploadJob::AfterUpload()
{
    m_pHost->ShowPublishWindow(true);
    int64_t stage = m_nStage.load();
    int64_t result = m_nResult.load();
    if (stage == kPublishStageDone || (stage == kPublishStageCheckRefused && result != kPublishAnswerDuplicates))
        ReportUploadResult(result);
    else if (stage == kPublishStageCheckRefused)
    {
        if (m_pHost->AskReplace(m_pSession ? m_pSession->GetExistingIds() : std::vector<int64_t>()))
            StartUpload(m_pItems, true, m_bSelectedOnly);
    }
    else if (stage == kPublishStageNotSignedIn)
    {
        m_bLoginRetry = true;
        m_pHost->RequestLogin();
    }
    // Said rather than left silent: the package was not made or the request never left.
    else if (stage == kPublishStageCheckNotSent)
        m_pHost->ShowMessage(Text(10000), "Failed to send title check request to server");
    else if (stage == kPublishStageUploadNotSent)
        m_pHost->ShowMessage(Text(10000), "Failed to send upload request to server");
    else if (stage == kPublishStageWriteFailed)
        ReportValidationError(result);
}

void CDV_VrimPublishUploadJob::ReportUploadResult(int64_t code)
{
    if (code == 0)
    {
        m_pHost->ShowMessage(Text(1090), Text(1091));
        return;
    }
    const char* text = UploadErrorText(code);
    if (*text)
    {
        char title[64];
        std::snprintf(title, sizeof title, "Upload Error: %lld", static_cast<long long>(code));
        m_pHost->ShowMessage(title, text);
        return;
    }
    CDV_String message;
    CDV_String format(3119);
    message.Format(format.GetBuffer(), static_cast<int>(code));
    m_pHost->ShowMessage(Text(3056), message.GetBuffer());
}
