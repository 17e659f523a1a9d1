// The queue of bought items: reads the store's encrypted order files, downloads the queued items
// one after another through a download session and moves each finished file into the library's
// download folder for its kind.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimOnlineAccountSession.h"
#include "online/CDV_VrimOnlineHost.h"

class CDV_VrimDownloadManager;
class CDV_VrimOnlineAccountSessionDownload;
typedef struct _xmlNode xmlNode;

// Item states.
enum : int32_t
{
  kDV_DownloadWaiting = 0,
  kDV_DownloadDownloading = 1,
  kDV_DownloadFinished = 2,
  kDV_DownloadFailed = 3,
  kDV_DownloadCancelled = 4
};

class CDV_VrimDownloadManagerItem
{
public:
  explicit CDV_VrimDownloadManagerItem(CDV_VrimDownloadManager* manager = nullptr);
  virtual ~CDV_VrimDownloadManagerItem() = default;

  virtual bool IsValid() { return true; }
  // "id:k:size:kind:name" (the name may hold ":").
  virtual bool ParseRecord(const char* text);
  // A "file" or "project" element of an order.
  virtual bool ReadXml(xmlNode* node);
  virtual uint64_t GetId() const { return m_nId; }
  virtual void SetId(uint64_t id) { m_nId = id; }
  virtual uint64_t GetK() const { return m_nK; }
  virtual void SetK(uint64_t k) { m_nK = k; }
  virtual uint64_t GetSize() const { return m_nSize; }
  virtual void SetSize(uint64_t size) { m_nSize = size; }
  virtual const CDV_String& GetName() const { return m_strName; }
  virtual void SetName(const char* name);
  virtual void SetPath(const CDV_Path& path);
  virtual CDV_Path GetPath() const;
  virtual void SetSourceName(const char* name);
  virtual const CDV_String& GetExtension() const { return m_strExtension; }
  virtual const CDV_String& GetKind() const { return m_strKind; }
  virtual const CDV_String& GetC() const { return m_strC; }
  virtual void SetC(const char* c) { m_strC.Assign(c != nullptr ? c : ""); }
  // "<group name> (<group tag>)", reduced to one safe folder name; false when nothing is left.
  virtual bool FormatGroupFolderName(std::string& out) const;
  virtual const CDV_String& GetGroupName() const { return m_strGroupName; }
  virtual void SetGroupName(const char* name) { m_strGroupName.Assign(name != nullptr ? name : ""); }
  virtual const CDV_String& GetGroupTag() const { return m_strGroupTag; }
  virtual int64_t GetProgress() const { return m_nProgress.load(); }
  // Clamps to 100; notifies the manager only when the value changes.
  virtual void SetProgress(int64_t percent);
  virtual bool GetFlagA() const { return m_bFlagA; }
  virtual bool GetFlagB() const { return m_bFlagB; }
  virtual void SetFlagB(bool flag) { m_bFlagB = flag; }
  virtual void SetState(int32_t state) { m_nState = state; }
  virtual void SetManager(CDV_VrimDownloadManager* manager) { m_pManager = manager; }
  virtual bool IsMarked() const { return m_bMarked; }
  virtual void SetMarked(bool marked) { m_bMarked = marked; }

  int32_t GetState() const { return m_nState.load(); }
  void SetKind(const char* kind) { m_strKind.Assign(kind != nullptr ? kind : ""); }

  std::atomic<int32_t> m_nState{kDV_DownloadWaiting};

private:
  uint64_t m_nId = 0;
  uint64_t m_nK = 0;
  uint64_t m_nSize = 0;
  CDV_String m_strName;
  CDV_String m_strExtension;
  CDV_String m_strKind;
  CDV_String m_strC;
  CDV_String m_strGroupName;
  CDV_String m_strGroupTag;
  CDV_String m_strSourceName;
  CDV_Path m_Destination;
  mutable std::mutex m_pathMutex;
  std::atomic<int64_t> m_nProgress{0};
  CDV_VrimDownloadManager* m_pManager = nullptr;
  bool m_bMarked = true;
  bool m_bFlagA = false;
  bool m_bFlagB = false;
};

// Called with (item, user data).
using DownloadItemHandler = void (*)(CDV_VrimDownloadManagerItem* item, void* data);

class CDV_VrimDownloadManager : public CDV_VrimSyncCheckListener
{
public:
  // `workspace` opens finished files when no item-done callback is set (may be null).
  CDV_VrimDownloadManager(CDV_VrimOnlineAccountLink* account, CDV_VrimOnlineHost* workspace);
  virtual ~CDV_VrimDownloadManager();
  CDV_VrimDownloadManager(const CDV_VrimDownloadManager&) = delete;
  CDV_VrimDownloadManager& operator=(const CDV_VrimDownloadManager&) = delete;

  virtual CDV_VrimOnlineAccountLink* GetAccount() { return m_pAccount; }
  virtual CDV_VrimDownloadManagerItem* FindItemById(uint64_t id);
  virtual bool AddItem(CDV_VrimDownloadManagerItem* item);
  virtual bool MergeItems(CDV_VrimDownloadManager* other);
  virtual CDV_VrimDownloadManagerItem* GetItemAt(int64_t index);
  virtual int64_t GetItemIndex(CDV_VrimDownloadManagerItem* item);
  virtual bool RemoveItem(CDV_VrimDownloadManagerItem* item);
  virtual void RemoveAllItems();
  virtual void RemoveFinishedItems();
  virtual void SetAllMarked(bool marked);
  virtual void RemoveUnmarkedItems();
  // A copy of the item list (the list itself is guarded by the manager's mutex).
  virtual std::vector<CDV_VrimDownloadManagerItem*> GetItems();
  virtual void NotifyItemChanged(CDV_VrimDownloadManagerItem* item);
  virtual void OnItemFinished(CDV_VrimDownloadManagerItem* item, bool startNext);
  bool LoadOrderData(const char* text, size_t length) override;
  virtual bool LoadOrderFile(const CDV_Path& location, bool deleteAfterReading);
  virtual bool OnLoginFinished(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
  virtual bool OnDownloadFinished(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
  virtual bool Resume();
  virtual bool Stop();
  virtual bool StartDownload(CDV_VrimDownloadManagerItem* item);
  virtual bool IsRunning();
  virtual CDV_VrimDownloadManagerItem* GetNextItem(CDV_VrimDownloadManagerItem* after);
  virtual void SetItemChangedHandler(DownloadItemHandler handler, void* data);
  virtual void SetItemDoneHandler(DownloadItemHandler handler, void* data);
  virtual bool HasPendingFiles() { return !m_vPendingFiles.empty(); }
  virtual void Idle() {}
  virtual bool LoadSalesOrder(xmlNode* node);

  // The password the order-file key is derived from (a deployment setting).
  static void SetOrderPassword(const char* password);
  // Told of every finished download that went into one of the program's download folders: the
  // file's final location and the member of the folder set it went into. The program's start
  // sets it (the file then joins its library's recent downloads).
  using DownloadedFileHook = std::function<void(const CDV_Path& file, int folder)>;
  static void SetDownloadedFileHook(DownloadedFileHook hook);
  // Whether a download session is attached.
  bool HasSession();

private:
  void NotifyItemDone(CDV_VrimDownloadManagerItem* item);
  // Detaches a session whose login or download did not go on, and marks the item Failed.
  void AbandonSession(CDV_VrimDownloadManagerItem* item);
  // Marks a handler of the download chain running on a transfer's thread; the destructor waits
  // for it.
  class BusyScope;
  // Deletes items removed while their download was under way, once it has ended.
  void DeleteRetiredItems();

  // Forgets the request of the session's sign-in and download once a handler has it.
  void ReleasePendingRequest(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);

  std::atomic<int32_t> m_nStopped{0};
  CDV_VrimOnlineAccountSessionDownload* m_pSession = nullptr;
  // The request the session's sign-in and then its download carry (owned): a session deleted
  // before its answer came hands it to no handler.
  CDV_VrimOnlineAccountSession::REQUEST_DATA* m_pPendingRequest = nullptr;
  std::recursive_mutex m_mutex;
  DownloadItemHandler m_pItemChanged = nullptr;
  void* m_pItemChangedData = nullptr;
  DownloadItemHandler m_pItemDone = nullptr;
  void* m_pItemDoneData = nullptr;
  std::vector<CDV_VrimDownloadManagerItem*> m_vItems;
  CDV_VrimOnlineAccountLink* m_pAccount;
  CDV_VrimDownloadManagerItem* m_pCurrentItem = nullptr;
  std::vector<CDV_Path*> m_vPendingFiles;
  std::vector<CDV_VrimDownloadManagerItem*> m_vRetired;
  CDV_VrimOnlineHost* m_pWorkspace;
  std::mutex m_busyMutex;
  std::condition_variable m_busyEnded;
  int m_nBusy = 0;
  std::thread::id m_busyThread;
};
