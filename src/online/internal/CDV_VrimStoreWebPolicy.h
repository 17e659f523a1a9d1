// What the store window's web view does with the store's pages: which answers are saved instead
// of shown, where "_blank" links go, the start address, and the files the view downloads into
// "_Downloads". Plain logic; the window's web view asks it at each decision.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/CDV_Path.h"
#include "online/CDV_VrimDownloadManager.h"

class CDV_VrimOnlineAccountSession;

class CDV_VrimStoreWebPolicy
{
public:
  // One download of the web view, known by the view's own key.
  struct DOWNLOAD_RECORD
  {
    std::unique_ptr<CDV_VrimDownloadManagerItem> m_pItem;
    CDV_Path m_Target;
    CDV_Path m_Created;
  };

  CDV_VrimStoreWebPolicy() = default;
  CDV_VrimStoreWebPolicy(const CDV_VrimStoreWebPolicy&) = delete;
  CDV_VrimStoreWebPolicy& operator=(const CDV_VrimStoreWebPolicy&) = delete;

  // Answers of these types are saved, all others shown.
  static bool ShouldDownloadMimeType(const char* mimeType);
  // A link for the window "_blank" goes to the system browser (http and https only); true when
  // the view must not load it itself.
  static bool HandleNewWindow(const char* frameName, const char* url);
  // "<store>/store2.php?v2=2"; the sign-in text is added ("&" and the text) only when the store
  // base may carry credentials and is the account server of the signed-in account.
  static std::string StartAddress(const std::string& storeBase, const std::string& accountBase,
                                  const std::string& credentialText);
  // The start address for the store base and the first account's session.
  static std::string StartAddressFor(const std::string& storeBase, const std::string& accountBase,
                                     CDV_VrimOnlineAccountSession& session);

  // "_Downloads" in the program's temporary folder, made when missing.
  bool UseTemporaryDownloadsFolder();
  void SetDownloadsFolder(const CDV_Path& folder) { m_DownloadsFolder = folder; }
  const CDV_Path& GetDownloadsFolder() const { return m_DownloadsFolder; }

  // The view wants to save a download: answers its target (the suggested name, cleaned, in the
  // downloads folder). False, and nothing saved, for a name that cleans to nothing.
  bool DownloadStarted(const void* download, const char* suggestedName, CDV_Path& target);
  void DestinationCreated(const void* download, const CDV_Path& path);
  // Moves a file created elsewhere to its target (replacing an older file of that name).
  void DownloadFinished(const void* download);
  void DownloadFailed(const void* download);
  size_t GetDownloadCount() const { return m_Downloads.size(); }

private:
  CDV_Path m_DownloadsFolder;
  std::map<const void*, DOWNLOAD_RECORD> m_Downloads;
};
