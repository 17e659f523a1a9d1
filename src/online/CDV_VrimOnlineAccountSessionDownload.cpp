#include "online/internal/CDV_VrimOnlineAccountSessionDownload.h"

#include <filesystem>

#include "foundation/CDV_InternetHttp.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimOnlineNames.h"

namespace {

size_t DownloadWrite(const void* bytes, size_t length, void* data)
{
  return static_cast<CDV_VrimOnlineAccountSessionDownload*>(data)->OnData(bytes, 1, length);
}

void DownloadDone(int64_t requestCode, void* request, void* data)
{
  static_cast<CDV_VrimOnlineAccountSessionDownload*>(data)->OnRequestDone(
      requestCode, static_cast<CDV_VrimOnlineAccountSession::REQUEST_DATA*>(request));
}

int DownloadProgress(double downloadTotal, double downloaded, double uploadTotal, double uploaded,
                     void* data)
{
  return static_cast<CDV_VrimOnlineAccountSessionDownload*>(data)->OnProgress(
      downloadTotal, downloaded, uploadTotal, uploaded);
}

}  // namespace

CDV_VrimOnlineAccountSessionDownload::CDV_VrimOnlineAccountSessionDownload(
    CDV_VrimOnlineAccountLink* account)
    : CDV_VrimOnlineAccountSession(account)
{
  CDV_VrimOnlineAccountSession* own = account != nullptr ? account->GetSession() : nullptr;
  if (own != nullptr)
    SetCredentials(own->GetUserName().GetBuffer(), own->GetPassword().GetBuffer(),
                   own->GetIdentityText().GetBuffer());
}

CDV_VrimOnlineAccountSessionDownload::~CDV_VrimOnlineAccountSessionDownload()
{
  m_bDestroying = 1;
  Logout();
  CloseFile();
}

void CDV_VrimOnlineAccountSessionDownload::CloseFile()
{
  if (m_pFile != nullptr)
  {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
}

bool CDV_VrimOnlineAccountSessionDownload::DownloadItem(CDV_VrimDownloadManagerItem* item,
                                                        REQUEST_DATA* request)
{
  m_nReceived = 0;
  m_pItem = item;
  if (item == nullptr)
  {
    m_nLastResult = 1000;
    return false;
  }
  if (!CheckLogin(2))
  {
    m_nLastResult = 152;
    item->SetState(kDV_DownloadFailed);
    return false;
  }
  m_nLastResult = 1000;
  ClearAnswer();
  const std::string body = "v1=" + UserNumberField() +
                           "&v2=" + std::to_string(static_cast<int32_t>(item->GetId())) +
                           "&v3=" + std::to_string(static_cast<int32_t>(item->GetK())) +
                           "&v4=" + (item->GetKind().GetBuffer() != nullptr ? item->GetKind().GetBuffer() : "");
  CDV_InternetHttp_Curl* http = GetHttpClient();
  http->SetTimeouts(kConnectTimeout, 0, kStallTimeout);
  http->SetWriteHandler(&DownloadWrite, this);
  http->SetCompletionHandler(&DownloadDone, this);
  http->SetUrl(m_pAccount->GetServerBase().c_str(), "/account/share/share_download.php");
  http->SetPostFields(body.c_str(), 0);
  http->SetProgressHandler(&DownloadProgress, this);
  CloseFile();
  m_strFileName.Assign("");
  m_bDownloading = 1;
  item->SetState(kDV_DownloadDownloading);
  if (!http->Perform(kRequestDownload,
                     CDV_InternetHttp::kAsynchronous | CDV_InternetHttp::kParseHeaders |
                         CDV_InternetHttp::kReportProgress,
                     request))
  {
    m_bDownloading = 0;
    item->SetState(kDV_DownloadFailed);
    return false;
  }
  return true;
}

bool CDV_VrimOnlineAccountSessionDownload::CancelTransfer()
{
  return m_pHttp && m_pHttp->Cancel();
}

size_t CDV_VrimOnlineAccountSessionDownload::OnData(const void* bytes, size_t size, size_t count)
{
  const size_t length = size * count;
  if (m_bDownloading.load() == 0)
    return CDV_VrimOnlineAccountSession::OnData(bytes, size, count);
  if (m_pFile == nullptr && m_strFileName.GetLength() == 0 && m_pHttp)
  {
    CDV_String name;
    std::string safe;
    // Only the last component of the server's name is used, and never "." or "..".
    if (GetHeaderFileName(m_pHttp->GetHeaders(), name) &&
        SanitizeOnlineFileName(name.GetBuffer(), safe) && m_Destination.SetInTempFolder(safe.c_str(), 1))
    {
      m_strFileName.Assign(safe.c_str());
      if (m_pItem != nullptr)
        m_pItem->SetPath(m_Destination);
      m_pFile = std::fopen(m_Destination.GetPathString().c_str(), "wb");
    }
  }
  if (m_pFile != nullptr && length > 0)
  {
    if (std::fwrite(bytes, 1, length, m_pFile) != length)
      return 0;  // a full disk ends the transfer
    m_nReceived += static_cast<int64_t>(length);
  }
  return length;
}

int CDV_VrimOnlineAccountSessionDownload::OnProgress(double downloadTotal, double downloaded,
                                                     double uploadTotal, double uploaded)
{
  (void)uploadTotal;
  (void)uploaded;
  if (m_pItem != nullptr)
    m_pItem->SetProgress(downloaded > 0 && downloadTotal > 0
                             ? static_cast<int64_t>(downloaded / downloadTotal * 100.0)
                             : 0);
  return 0;
}

void CDV_VrimOnlineAccountSessionDownload::OnRequestDone(int64_t requestCode,
                                                         REQUEST_DATA* request)
{
  if (requestCode != kRequestDownload)
  {
    CDV_VrimOnlineAccountSession::OnRequestDone(requestCode, request);
    return;
  }
  OnDownloadDone(request);
  // The download has ended: the session goes (unless its owner is deleting it already). The
  // HTTP client allows being deleted from its completion callback.
  if (m_bDestroying.load() == 0)
    delete this;
}

bool CDV_VrimOnlineAccountSessionDownload::OnDownloadDone(REQUEST_DATA* request)
{
  CloseFile();
  m_bDownloading = 0;
  const bool cancelled = m_pHttp && m_pHttp->IsCancelled();
  // An error page or a broken transfer is not the file.
  const bool failed = m_pHttp && (m_pHttp->GetLastHttpStatus() >= 400 || m_pHttp->GetLastCurlCode() != 0);
  int64_t expected = 0;
  const bool hasLength = m_pHttp && GetHeaderContentLength(m_pHttp->GetHeaders(), expected);
  int32_t state = kDV_DownloadFinished;
  int64_t result = 0;
  if (cancelled)
  {
    state = kDV_DownloadCancelled;
    result = 1001;
  }
  else if (failed || (hasLength && (m_nReceived < 1 || m_nReceived < expected)))
  {
    state = kDV_DownloadFailed;
    result = 100;
  }
  if (state != kDV_DownloadFinished && !m_Destination.IsEmpty())
  {
    std::error_code error;
    std::filesystem::remove(m_Destination.GetPathString(), error);
  }
  if (m_pItem != nullptr)
    m_pItem->SetState(state);
  m_nLastResult = result;
  if (request != nullptr)
    request->m_nResult = result;
  DownloadEvent.Fire(request);
  DownloadEvent.RemoveAllHandlers(true);
  return true;
}
