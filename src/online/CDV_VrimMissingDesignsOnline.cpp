#include "online/CDV_VrimMissingDesignsOnline.h"

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <string>

#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineHost.h"
#include "ui/projectdialogs/CDV_VrimMissingDesignsDialog.h"

using SessionRequest = CDV_VrimOnlineAccountSession::REQUEST_DATA;

namespace {

// A session event handler that calls a function once for its own request, then removes itself.
class MissingDesignsRequestHandler final : public TDV_EventHandler<SessionRequest*>
{
public:
  MissingDesignsRequestHandler(TDV_Event<SessionRequest*>& event, SessionRequest* request,
                                 std::function<void(SessionRequest*)> call)
      : m_Event(event), m_pRequest(request), m_fnCall(std::move(call))
  {
  }

  void Invoke(SessionRequest* request) override
  {
    if (request != m_pRequest)
      return;
    // Deleted once the event's walk is over: the members stay usable here.
    m_Event.RemoveHandler(this, true);
    m_fnCall(request);
  }

private:
  TDV_Event<SessionRequest*>& m_Event;
  SessionRequest* m_pRequest;
  std::function<void(SessionRequest*)> m_fnCall;
};

// The file name the missing designs window judges the kind by: the name, ending in the kind the
// order gives when it ends otherwise.
std::string MissingDesignsOrderFileName(const std::string& name, const std::string& kind)
{
  if (kind.empty())
    return name;
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && strcasecmp(name.c_str() + dot + 1, kind.c_str()) == 0)
    return name;
  return name + "." + kind;
}

std::string MissingDesignsStringOf(const CDV_String& text)
{
  return text.GetBuffer() != nullptr ? std::string(text.GetBuffer()) : std::string();
}

}  // namespace

// One sync check under way.
struct MissingDesignsPendingSync
{
  CDV_VrimDownloadList* into = nullptr;
  std::function<void(int64_t)> done;
  std::unique_ptr<CDV_VrimDownloadManager> answer;
};

struct CDV_VrimMissingDesignsConnection::State
{
  std::mutex mutex;
  std::vector<std::shared_ptr<MissingDesignsPendingSync>> pending;
  // The answered files, kept until they are handed over or the window has gone.
  std::vector<std::unique_ptr<CDV_VrimDownloadManager>> answered;
};

CDV_VrimMissingDesignsConnection::CDV_VrimMissingDesignsConnection(CDV_VrimOnlineAccount* account)
    : m_pAccount(account), m_pState(std::make_shared<State>())
{
}

CDV_VrimMissingDesignsConnection::~CDV_VrimMissingDesignsConnection()
{
  ForgetRequests();
}

int64_t CDV_VrimMissingDesignsConnection::LogInAgain()
{
  CDV_VrimOnlineAccountSession* session = m_pAccount != nullptr ? m_pAccount->GetSession() : nullptr;
  if (session == nullptr)
    return -1;
  struct Waiter
  {
    std::mutex mutex;
    std::condition_variable changed;
    bool answered = false;
    int64_t result = -1;
  };
  auto waiter = std::make_shared<Waiter>();
  auto* request = new SessionRequest;
  auto* handler = new MissingDesignsRequestHandler(session->StoredLoginEvent, request, [waiter](SessionRequest* r) {
    const int64_t result = r->m_nResult;
    delete r;
    std::lock_guard<std::mutex> lock(waiter->mutex);
    waiter->result = result;
    waiter->answered = true;
    waiter->changed.notify_all();
  });
  session->StoredLoginEvent.AddHandler(handler);
  if (!session->Login(request))
  {
    session->StoredLoginEvent.RemoveHandler(handler, true);
    delete request;
    return -1;
  }
  std::unique_lock<std::mutex> lock(waiter->mutex);
  // The transfer's own timeouts end it well before this.
  if (!waiter->changed.wait_for(lock, std::chrono::seconds(kLoginWait), [&] { return waiter->answered; }))
    return -1;
  return waiter->result;
}

bool CDV_VrimMissingDesignsConnection::RequestLibrarySync(uint32_t kinds, const std::vector<int64_t>& fileIds,
                                                            const std::vector<int64_t>& projectIds,
                                                            CDV_VrimDownloadList* into,
                                                            std::function<void(int64_t status)> done)
{
  CDV_VrimOnlineAccountSession* session = m_pAccount != nullptr ? m_pAccount->GetSession() : nullptr;
  if (session == nullptr)
    return false;
  auto narrow = [](const std::vector<int64_t>& ids) {
    std::vector<int32_t> out;
    for (int64_t id : ids)
      if (id > 0 && id <= std::numeric_limits<int32_t>::max())
        out.push_back(static_cast<int32_t>(id));
    return out;
  };
  auto pending = std::make_shared<MissingDesignsPendingSync>();
  pending->into = into;
  pending->done = std::move(done);
  pending->answer = std::make_unique<CDV_VrimDownloadManager>(m_pAccount, nullptr);
  CDV_VrimDownloadManager* listener = pending->answer.get();
  {
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->pending.push_back(pending);
  }
  std::shared_ptr<State> state = m_pState;
  auto* request = new SessionRequest;
  auto* handler = new MissingDesignsRequestHandler(
      session->SyncCheckEvent, request, [state, pending](SessionRequest* r) {
        const int64_t status = r->m_nResult;
        delete r;
        std::lock_guard<std::mutex> lock(state->mutex);
        auto it = std::find(state->pending.begin(), state->pending.end(), pending);
        if (it == state->pending.end())
          return;  // forgotten: the window has gone
        state->pending.erase(it);
        if (pending->into != nullptr)
        {
          for (CDV_VrimDownloadManagerItem* item : pending->answer->GetItems())
          {
            auto* row = new CDV_VrimDownloadItem;
            row->m_nId = static_cast<int64_t>(item->GetId());
            row->m_strName = MissingDesignsStringOf(item->GetName());
            row->m_strFileName = MissingDesignsOrderFileName(row->m_strName, MissingDesignsStringOf(item->GetKind()));
            row->m_nSize = item->GetSize();
            pending->into->AddItem(row);
          }
        }
        state->answered.push_back(std::move(pending->answer));
        if (pending->done)
          pending->done(status);
      });
  session->SyncCheckEvent.AddHandler(handler);
  if (!session->SyncCheck(kinds, narrow(fileIds), narrow(projectIds), listener, request))
  {
    session->SyncCheckEvent.RemoveHandler(handler, true);
    delete request;
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->pending.erase(std::find(m_pState->pending.begin(), m_pState->pending.end(), pending));
    return false;
  }
  return true;
}

void CDV_VrimMissingDesignsConnection::ForgetRequests()
{
  std::lock_guard<std::mutex> lock(m_pState->mutex);
  // The answers' handlers keep their own reference; they find themselves gone and do nothing.
  m_pState->pending.clear();
}

int64_t CDV_VrimMissingDesignsConnection::HandOver(const std::vector<int64_t>& ids, CDV_VrimDownloadManager& target)
{
  std::vector<std::unique_ptr<CDV_VrimDownloadManager>> answered;
  {
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    answered.swap(m_pState->answered);
  }
  int64_t moved = 0;
  for (const std::unique_ptr<CDV_VrimDownloadManager>& answer : answered)
  {
    for (CDV_VrimDownloadManagerItem* item : answer->GetItems())
    {
      const bool wanted = std::find(ids.begin(), ids.end(), static_cast<int64_t>(item->GetId())) != ids.end();
      item->SetMarked(wanted && target.FindItemById(item->GetId()) == nullptr);
    }
    answer->RemoveUnmarkedItems();
    moved += static_cast<int64_t>(answer->GetItems().size());
    target.MergeItems(answer.get());
  }
  return moved;
}

void CDV_VrimMissingDesignsConnection::DropAnswers()
{
  std::vector<std::unique_ptr<CDV_VrimDownloadManager>> answered;
  {
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    answered.swap(m_pState->answered);
  }
}

int64_t CDV_VrimMissingDesignsConnection::GetAnsweredCount()
{
  std::lock_guard<std::mutex> lock(m_pState->mutex);
  int64_t count = 0;
  for (const std::unique_ptr<CDV_VrimDownloadManager>& answer : m_pState->answered)
    count += static_cast<int64_t>(answer->GetItems().size());
  return count;
}

// ---------------------------------------------------------------------------------------------

CDV_VrimMissingDesignsOnline::CDV_VrimMissingDesignsOnline(CDV_VrimOnlineHost& online)
    : m_Online(online), m_pErrors(std::make_unique<ErrorHandler>(online))
{
  for (int kind = 0; kind < 2; ++kind)
    m_pHandedOver[kind] = std::make_unique<CDV_VrimDownloadList>(kind);
}

CDV_VrimMissingDesignsOnline::~CDV_VrimMissingDesignsOnline()
{
  EndWindow();
}

void* CDV_VrimMissingDesignsOnline::ErrorHandler::GetMessageOwner()
{
  return m_Online.GetMainWindow();
}

CDV_VrimMissingDesignsConnection* CDV_VrimMissingDesignsOnline::Connection(int64_t kind)
{
  if (kind != 0 && kind != 1)
    return nullptr;
  std::unique_ptr<CDV_VrimMissingDesignsConnection>& connection = m_pConnections[kind];
  if (connection == nullptr)
  {
    CDV_VrimOnlineAccount* account = m_Online.GetOnlineAccount(static_cast<int>(kind));
    if (account == nullptr)
      return nullptr;
    connection = std::make_unique<CDV_VrimMissingDesignsConnection>(account);
  }
  return connection.get();
}

CDV_VrimAccountConnection* CDV_VrimMissingDesignsOnline::GetAccount(int64_t kind)
{
  return Connection(kind);
}

void CDV_VrimMissingDesignsOnline::CollectMissingIds(uint32_t kinds, std::vector<int64_t>& fileIds,
                                                        std::vector<int64_t>& projectIds)
{
  fileIds.clear();
  projectIds.clear();
  if (m_fnMissingIds)
    m_fnMissingIds(kinds, fileIds, projectIds);
}

CDV_VrimDownloadList* CDV_VrimMissingDesignsOnline::GetDownloadManager(int64_t kind)
{
  return kind == 0 || kind == 1 ? m_pHandedOver[kind].get() : nullptr;
}

int64_t CDV_VrimMissingDesignsOnline::PassHandedOver(int64_t kind)
{
  CDV_VrimDownloadList* handed = GetDownloadManager(kind);
  if (handed == nullptr)
    return 0;
  std::vector<int64_t> ids;
  while (CDV_VrimDownloadItem* item = handed->GetItem(0))
  {
    ids.push_back(item->m_nId);
    handed->RemoveItem(item);
  }
  CDV_VrimMissingDesignsConnection* connection = Connection(kind);
  CDV_VrimDownloadManager* manager = m_Online.GetDownloadManager(static_cast<int>(kind));
  if (connection == nullptr || manager == nullptr || ids.empty())
    return 0;
  return connection->HandOver(ids, *manager);
}

void CDV_VrimMissingDesignsOnline::ShowDownloadWindow(int64_t kind, int64_t flags)
{
  if (kind != 0 && kind != 1)
    return;
  PassHandedOver(kind);
  m_Online.ShowDownloadWindow(static_cast<int>(kind), static_cast<unsigned>(flags));
}

int64_t CDV_VrimMissingDesignsOnline::RunLoginDialog(int64_t kind)
{
  return m_Online.RunLoginDialog(kind == 0 ? 0 : 1);
}

void CDV_VrimMissingDesignsOnline::ShowOnlineError(int64_t kind)
{
  m_pErrors->ShowResult(kind);
}

void CDV_VrimMissingDesignsOnline::PostToMain(std::function<void()> work)
{
  if (!work)
    return;
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
    work();
  else
    queue.PostAsync(std::move(work));
}

void CDV_VrimMissingDesignsOnline::EndWindow()
{
  for (int kind = 0; kind < 2; ++kind)
  {
    PassHandedOver(kind);
    if (m_pConnections[kind] != nullptr)
    {
      m_pConnections[kind]->ForgetRequests();
      m_pConnections[kind]->DropAnswers();
    }
  }
}

int64_t CDV_VrimMissingDesignsOnline::RunWindow(uint32_t libraryKinds, int64_t accountKind)
{
  std::unique_ptr<CDV_VrimMissingDesignsDialog> window;
  if (accountKind == 1)
    window = std::make_unique<CDV_VrimMissingDesignsDialogVrim>(this, libraryKinds);
  else
    window = std::make_unique<CDV_VrimMissingDesignsDialog>(this, libraryKinds);
  const int64_t code = RunMissingDesignsDialog(*window, m_Online.GetMainWindow());
  // Before the window goes: a late answer must not fill its list.
  EndWindow();
  window.reset();
  return code;
}
