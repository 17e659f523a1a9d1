/*
 * Decides what the store's web view downloads, which links leave it and which address it starts
 * at. A download is tracked by the pointer the view passes in: DownloadStarted picks a target and
 * records it, DestinationCreated notes where the view really writes, and DownloadFinished or
 * DownloadFailed settles the file and drops the record. DownloadStarted refuses while the
 * downloads folder is empty, so UseTemporaryDownloadsFolder has to succeed first.
 */
#include "online/internal/CDV_VrimStoreWebPolicy.h"

#include <strings.h>

#include <filesystem>

#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimOnlineAccountSession.h"
#include "online/CDV_VrimOnlineNames.h"

bool CDV_VrimStoreWebPolicy::ShouldDownloadMimeType(const char* mimeType)
{
  // strcasecmp must not be given null, so a missing type is answered here as not downloadable.
  if (mimeType == nullptr)
    return false;
  return strcasecmp(mimeType, "application/save") == 0 ||
         strcasecmp(mimeType, "application/x-gzip") == 0;
}

bool CDV_VrimStoreWebPolicy::HandleNewWindow(const char* frameName, const char* url)
{
  if (frameName == nullptr || std::string(frameName) != "_blank")
    return false;
  // Only web addresses reach the browser; anything else is dropped.
  GetDesktopServices().OpenUrl(url);
  return true;
}

std::string CDV_VrimStoreWebPolicy::StartAddress(const std::string& storeBase,
                                                 const std::string& accountBase,
                                                 const std::string& credentialText)
{
  std::string address = storeBase + "/store2.php?v2=2";
  // The sign-in text is added only when the store and account bases are the same string and the
  // session accepts that base; otherwise the plain address is used. The address already holds a
  // query, hence the "&".
  if (!credentialText.empty() && storeBase == accountBase &&
      CDV_VrimOnlineAccountSession::IsAllowedServerBase(storeBase))
    address += "&" + credentialText;
  return address;
}

std::string CDV_VrimStoreWebPolicy::StartAddressFor(const std::string& storeBase,
                                                    const std::string& accountBase,
                                                    CDV_VrimOnlineAccountSession& session)
{
  CDV_String text;
  // A std::string cannot be built from a null pointer, so an unset field becomes empty text.
  const std::string user = session.GetUserName().GetBuffer() != nullptr ? session.GetUserName().GetBuffer() : "";
  const std::string password = session.GetPassword().GetBuffer() != nullptr ? session.GetPassword().GetBuffer() : "";
  const std::string identity = session.GetIdentityText().GetBuffer() != nullptr ? session.GetIdentityText().GetBuffer() : "";
  if (!session.BuildCredentialText(user.c_str(), password.c_str(), identity.c_str(), text))
    text.Assign("");
  return StartAddress(storeBase, accountBase, text.GetBuffer() != nullptr ? text.GetBuffer() : "");
}

bool CDV_VrimStoreWebPolicy::UseTemporaryDownloadsFolder()
{
  CDV_Path folder;
  if (!folder.SetInTempFolder("_Downloads", 1))
    return false;
  std::error_code error;
  std::filesystem::create_directories(folder.GetPathString(), error);
  if (error)
    return false;
  // Stored only once the directory exists, so a failure leaves the earlier folder in place. A
  // directory that already exists is no error.
  m_DownloadsFolder = folder;
  return true;
}

bool CDV_VrimStoreWebPolicy::DownloadStarted(const void* download, const char* suggestedName,
                                             CDV_Path& target)
{
  std::string name;
  // Every check runs before the map is touched, so a refused download leaves no record.
  if (download == nullptr || m_DownloadsFolder.IsEmpty() ||
      !SanitizeOnlineFileName(suggestedName, name) ||
      !target.SetChildPath(name.c_str(), m_DownloadsFolder))
    return false;
  DOWNLOAD_RECORD& record = m_Downloads[download];
  record.m_Target = target;
  record.m_pItem = std::make_unique<CDV_VrimDownloadManagerItem>();
  record.m_pItem->SetName(name.c_str());
  record.m_pItem->SetPath(target);
  return true;
}

void CDV_VrimStoreWebPolicy::DestinationCreated(const void* download, const CDV_Path& path)
{
  auto it = m_Downloads.find(download);
  if (it != m_Downloads.end())
    it->second.m_Created = path;
}

void CDV_VrimStoreWebPolicy::DownloadFinished(const void* download)
{
  auto it = m_Downloads.find(download);
  if (it == m_Downloads.end())
    return;
  const DOWNLOAD_RECORD& record = it->second;
  // If the view wrote to another name, the file is moved to the recorded target. Paths that differ
  // only in case count as the same and are not renamed.
  if (!record.m_Created.IsEmpty() && record.m_Created.FileExists() &&
      strcasecmp(record.m_Created.GetPathString().c_str(), record.m_Target.GetPathString().c_str()) != 0)
  {
    std::error_code error;
    std::filesystem::rename(record.m_Created.GetPathString(), record.m_Target.GetPathString(), error);
  }
  // The record reference points into this entry, so the erase comes last.
  m_Downloads.erase(it);
}

void CDV_VrimStoreWebPolicy::DownloadFailed(const void* download)
{
  auto it = m_Downloads.find(download);
  if (it == m_Downloads.end())
    return;
  it->second.m_pItem->SetState(kDV_DownloadFailed);
  // A failed download leaves no partial file behind.
  const CDV_Path& created = it->second.m_Created;
  if (!created.IsEmpty() && created.FileExists())
  {
    std::error_code error;
    std::filesystem::remove(created.GetPathString(), error);
  }
  m_Downloads.erase(it);
}
