// What the missing designs dialog needs of the online account and the libraries: the
// download manager's item list, the account connection (log in again, library-sync request) and
// the workspace side (missing ids, the workspace's download managers and windows, the login
// dialog, online error messages). The online and library code fills them; tests use fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One downloadable file.
struct CDV_VrimDownloadItem
{
  int64_t m_nId = 0;
  std::string m_strName;       // display name
  std::string m_strFileName;   // the file's name with its extension
  uint64_t m_nSize = 0;        // bytes
};

// A list of downloadable files; owns its items.
class CDV_VrimDownloadList
{
public:
  explicit CDV_VrimDownloadList(int64_t accountKind) : m_nAccountKind(accountKind) {}
  virtual ~CDV_VrimDownloadList();
  CDV_VrimDownloadList(const CDV_VrimDownloadList&) = delete;
  CDV_VrimDownloadList& operator=(const CDV_VrimDownloadList&) = delete;

  int64_t GetAccountKind() const { return m_nAccountKind; }
  int64_t GetCount() const { return static_cast<int64_t>(m_vItems.size()); }
  CDV_VrimDownloadItem* GetItem(int64_t index) const;
  bool Contains(int64_t id) const;
  // Takes the item over.
  void AddItem(CDV_VrimDownloadItem* item);
  // Removes and deletes the item; false when it is not in the list.
  bool RemoveItem(CDV_VrimDownloadItem* item);
  // Moves every item into `target`; an item `target` holds already (same id) is deleted instead.
  // The number of items moved.
  int64_t MoveAllInto(CDV_VrimDownloadList& target);

private:
  int64_t m_nAccountKind;
  std::vector<CDV_VrimDownloadItem*> m_vItems;
};

// The connection of one online account.
class CDV_VrimAccountConnection
{
public:
  virtual ~CDV_VrimAccountConnection() = default;
  // Logs in again with what the account keeps (the dialog never sees user names, passwords or
  // tokens); the reply's status (0 logged in), or -1 when the request cannot be made. Runs on
  // the caller's thread.
  virtual int64_t LogInAgain() = 0;
  // Asks the account service which of the files it can deliver; the reply fills `into` and
  // `done` is told the reply's status (on any thread). False when the request cannot be sent.
  virtual bool RequestLibrarySync(uint32_t kinds, const std::vector<int64_t>& fileIds,
                                  const std::vector<int64_t>& projectIds, CDV_VrimDownloadList* into,
                                  std::function<void(int64_t status)> done) = 0;
};

// The workspace side of the dialog.
class CDV_VrimMissingDesignsHost
{
public:
  virtual ~CDV_VrimMissingDesignsHost() = default;
  // The connection of the account of the kind (0 or 1), or null.
  virtual CDV_VrimAccountConnection* GetAccount(int64_t kind) = 0;
  // The ids of the library files of the kinds that are missing on disk, and of such projects.
  virtual void CollectMissingIds(uint32_t kinds, std::vector<int64_t>& fileIds, std::vector<int64_t>& projectIds) = 0;
  // The workspace's download manager of the account kind, or null.
  virtual CDV_VrimDownloadList* GetDownloadManager(int64_t kind) = 0;
  // Shows that download manager's window (flags 3: refresh and start downloading).
  virtual void ShowDownloadWindow(int64_t kind, int64_t flags) = 0;
  // Runs the account's login dialog; 0 when the user is logged in afterwards.
  virtual int64_t RunLoginDialog(int64_t kind) = 0;
  // The online error message of the kind (kind 7: title string 10000, text string 3178).
  virtual void ShowOnlineError(int64_t kind) = 0;
  // Runs `work` on the main thread (queued when called on another thread).
  virtual void PostToMain(std::function<void()> work) = 0;
};
