// The missing designs window's side of the workspace's online services: a connection per online
// account (a new sign-in with what the account remembers, and the question which of the
// library's missing files the account can deliver), the lists the window hands its chosen files
// to, which pass them on to the workspace's download managers, and the window's messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"
#include "ui/projectdialogs/CDV_VrimMissingDesignsServices.h"

class CDV_VrimDownloadManager;
class CDV_VrimOnlineAccount;
class CDV_VrimOnlineHost;

// The connection of one online account for the missing designs window.
class CDV_VrimMissingDesignsConnection : public CDV_VrimAccountConnection
{
public:
  explicit CDV_VrimMissingDesignsConnection(CDV_VrimOnlineAccount* account);
  ~CDV_VrimMissingDesignsConnection() override;
  CDV_VrimMissingDesignsConnection(const CDV_VrimMissingDesignsConnection&) = delete;
  CDV_VrimMissingDesignsConnection& operator=(const CDV_VrimMissingDesignsConnection&) = delete;

  // Signs in again with the session's remembered user name, password and identity and waits for
  // the answer (at most kLoginWait seconds): the answer's result, -1 when nothing can be sent or
  // no answer came.
  int64_t LogInAgain() override;
  // Sends the account's sync check; the answer's files become items of `into` (id, name, file
  // name, size) and `done` is told the answer's status on the transfer's thread.
  bool RequestLibrarySync(uint32_t kinds, const std::vector<int64_t>& fileIds, const std::vector<int64_t>& projectIds,
                          CDV_VrimDownloadList* into, std::function<void(int64_t status)> done) override;

  // Answers that come after this call fill no list and tell nobody (the window has gone).
  void ForgetRequests();
  // Moves the answered files whose ids are in `ids` into `target` (one it holds already is
  // dropped) and forgets every other answered file; the number moved.
  int64_t HandOver(const std::vector<int64_t>& ids, CDV_VrimDownloadManager& target);
  // Forgets every answered file.
  void DropAnswers();
  // The number of answered files kept for a hand-over.
  int64_t GetAnsweredCount();

  static constexpr int kLoginWait = 60;

  // What the answers share with the handlers on the transfers' threads.
  struct State;

private:
  CDV_VrimOnlineAccount* m_pAccount;  // not owned
  std::shared_ptr<State> m_pState;
};

// The missing designs window's host over the workspace's online services.
class CDV_VrimMissingDesignsOnline : public CDV_VrimMissingDesignsHost
{
public:
  // Fills the ids of the library files of the kinds whose files are missing on disk, and of such
  // projects.
  using MissingIdsSource = std::function<void(uint32_t kinds, std::vector<int64_t>& fileIds,
                                              std::vector<int64_t>& projectIds)>;

  explicit CDV_VrimMissingDesignsOnline(CDV_VrimOnlineHost& online);
  ~CDV_VrimMissingDesignsOnline() override;
  CDV_VrimMissingDesignsOnline(const CDV_VrimMissingDesignsOnline&) = delete;
  CDV_VrimMissingDesignsOnline& operator=(const CDV_VrimMissingDesignsOnline&) = delete;

  CDV_VrimAccountConnection* GetAccount(int64_t kind) override;
  void CollectMissingIds(uint32_t kinds, std::vector<int64_t>& fileIds, std::vector<int64_t>& projectIds) override;
  // The list the window hands the chosen files of that account to.
  CDV_VrimDownloadList* GetDownloadManager(int64_t kind) override;
  // Passes the files handed over to the account's download manager, then shows its window.
  void ShowDownloadWindow(int64_t kind, int64_t flags) override;
  int64_t RunLoginDialog(int64_t kind) override;
  void ShowOnlineError(int64_t kind) override;
  void PostToMain(std::function<void()> work) override;

  void SetMissingIdsSource(MissingIdsSource source) { m_fnMissingIds = std::move(source); }
  // Passes the files handed over for that account to its download manager; the number queued.
  int64_t PassHandedOver(int64_t kind);
  // Ends the requests of a window that has gone: late answers do nothing, unchosen files go.
  void EndWindow();
  // Runs the missing designs window of the account kind (0, or 1 for the edition's) for the
  // library kinds modally, and deletes it; its end code.
  int64_t RunWindow(uint32_t libraryKinds, int64_t accountKind);

private:
  class ErrorHandler : public CDV_VrimOnlineAccountErrorHandler
  {
  public:
    explicit ErrorHandler(CDV_VrimOnlineHost& online) : CDV_VrimOnlineAccountErrorHandler(nullptr), m_Online(online) {}
    // The main window as it is when the message shows.
    void* GetMessageOwner() override;

  private:
    CDV_VrimOnlineHost& m_Online;
  };

  CDV_VrimMissingDesignsConnection* Connection(int64_t kind);

  CDV_VrimOnlineHost& m_Online;
  std::unique_ptr<CDV_VrimMissingDesignsConnection> m_pConnections[2];
  std::unique_ptr<CDV_VrimDownloadList> m_pHandedOver[2];
  std::unique_ptr<ErrorHandler> m_pErrors;
  MissingIdsSource m_fnMissingIds;
};
