// One download of a bought item: sends the download request and writes the answer's body
// straight into a file in the program's temporary folder. It destroys itself once its download
// has ended and its DownloadEvent has been delivered.
#pragma once

#include <cstdio>

#include "online/CDV_VrimOnlineAccountSession.h"

class CDV_VrimOnlineAccountSessionDownload : public CDV_VrimOnlineAccountSession
{
public:
  // Copies the credentials of the account's own session.
  explicit CDV_VrimOnlineAccountSessionDownload(CDV_VrimOnlineAccountLink* account);
  ~CDV_VrimOnlineAccountSessionDownload() override;

  bool DownloadItem(CDV_VrimDownloadManagerItem* item, REQUEST_DATA* request) override;
  bool CancelTransfer() override;
  size_t OnData(const void* bytes, size_t size, size_t count) override;
  void OnRequestDone(int64_t requestCode, REQUEST_DATA* request) override;
  bool OnDownloadDone(REQUEST_DATA* request) override;
  int OnProgress(double downloadTotal, double downloaded, double uploadTotal, double uploaded);

  int64_t GetReceived() const { return m_nReceived; }

private:
  void CloseFile();

  CDV_VrimDownloadManagerItem* m_pItem = nullptr;
  int64_t m_nReceived = 0;
  CDV_String m_strFileName;
  std::FILE* m_pFile = nullptr;
  CDV_Path m_Destination;
  std::atomic<uint8_t> m_bDownloading{0};
  // Set while the owner deletes the session: the ending transfer then leaves it alone.
  std::atomic<uint8_t> m_bDestroying{0};
};
