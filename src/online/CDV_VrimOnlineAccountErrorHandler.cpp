#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"

#include "foundation/CDV_Platform.h"
#include "ui/CDV_MessageBox.h"

namespace {

constexpr int kOnlineMessageTitleId = 10000;

}  // namespace

CDV_VrimOnlineAccountErrorHandler::CDV_VrimOnlineAccountErrorHandler(void* mainWindow)
    : m_pMainWindow(mainWindow), m_pAlive(std::make_shared<int>(0))
{
}

CDV_VrimOnlineAccountErrorHandler::~CDV_VrimOnlineAccountErrorHandler()
{
  m_pAlive.reset();
  ResultEvent.RemoveAllHandlers(true);
}

int CDV_VrimOnlineAccountErrorHandler::MessageIdOfResult(int64_t code)
{
  switch (code)
  {
    case 0: return 0;
    case 1: return 3065;
    case 5: return 3118;
    case 6: return 3120;
    case 7: return 3178;
    case 9: return 3139;
    default: return 3177;
  }
}

void CDV_VrimOnlineAccountErrorHandler::ReportResult(int64_t code, int later)
{
  if (later == 0)
  {
    ShowResult(code);
    return;
  }
  std::weak_ptr<int> alive = m_pAlive;
  GetMainQueue().PostAsync([this, alive, code] {
    if (alive.lock())
      ShowResult(code);
  });
}

void CDV_VrimOnlineAccountErrorHandler::ShowResult(int64_t code)
{
  const int messageId = MessageIdOfResult(code);
  if (messageId == 3177)
    ShowMessageBoxId(GetMessageOwner(), kOnlineMessageTitleId, messageId, static_cast<long long>(code));
  else if (messageId != 0)
    ShowMessageBoxId(GetMessageOwner(), kOnlineMessageTitleId, messageId);
  std::weak_ptr<int> alive = m_pAlive;
  ResultEvent.Fire(static_cast<long>(code));
  // A handler may have closed the window.
  if (code == 0 && alive.lock())
    OnResultOk();
}

void CDV_VrimOnlineAccountErrorHandler::RequestLoginDialog(int later)
{
  if (later == 0 && GetMainQueue().IsMainThread())
  {
    ShowLoginDialog();
    return;
  }
  std::weak_ptr<int> alive = m_pAlive;
  GetMainQueue().PostAsync([this, alive] {
    if (alive.lock())
      ShowLoginDialog();
  });
}
