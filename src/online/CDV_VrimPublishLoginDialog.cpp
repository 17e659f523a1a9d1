#include "online/CDV_VrimPublishLoginDialog.h"

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_SecretStore.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "ui/CDV_MessageBox.h"

namespace {

constexpr int kLoginTitleId = 10000;

}  // namespace

// The handler on the session's LoginEvent. It holds the dialog only weakly: a dialog that has
// ended meanwhile is left alone, and the handler never has to be removed by the dialog while the
// session may be firing it.
class CDV_VrimPublishLoginDialog::Completion
    : public TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>
{
public:
  Completion(CDV_VrimPublishLoginDialog* dialog, CDV_VrimOnlineAccountSession* session)
      : m_pDialog(dialog), m_pSession(session), m_alive(dialog->m_pDialogAlive)
  {
  }

  void Invoke(CDV_VrimOnlineAccountSession::REQUEST_DATA* request) override
  {
    CDV_VrimPublishLoginDialog* dialog = m_pDialog;
    std::weak_ptr<int> alive = m_alive;
    const int64_t code = request != nullptr ? request->m_nResult : 100;
    // Removing the handlers deletes this object once the walk has ended.
    m_pSession->LoginEvent.RemoveAllHandlers(true);
    delete request;
    GetMainQueue().PostAsync([dialog, alive, code] {
      if (!alive.lock())
        return;
      if (code != 0)
        dialog->WaitDoneUpdateUI();
      dialog->ShowLoginError(code);
    });
  }

private:
  CDV_VrimPublishLoginDialog* m_pDialog;
  CDV_VrimOnlineAccountSession* m_pSession;
  std::weak_ptr<int> m_alive;
};

int64_t CDV_VrimPublishLoginDialog::ControlId(const char* text)
{
  int64_t id = 0;
  for (int i = 0; i < 4 && text != nullptr && text[i] != '\0'; ++i)
    id = (id << 8) | static_cast<unsigned char>(text[i]);
  return id;
}

CDV_VrimPublishLoginDialog::CDV_VrimPublishLoginDialog(void* mainWindow,
                                                       CDV_VrimOnlineAccount* account)
    : CDV_VrimOnlineAccountErrorHandler(mainWindow),
      m_pAccount(account),
      m_pDialogAlive(std::make_shared<int>(0))
{
  if (m_pAccount != nullptr)
    m_identity = m_pAccount->GetInstallationId();
}

CDV_VrimPublishLoginDialog::~CDV_VrimPublishLoginDialog()
{
  m_pDialogAlive.reset();
}

bool CDV_VrimPublishLoginDialog::InitControls()
{
  const std::string base = m_pAccount != nullptr ? m_pAccount->GetServerBase() : std::string();
  m_forgotNameLink = base + "/account/forgotname.php";
  m_forgotPasswordLink = base + "/account/forgotpass.php";
  m_bWaiting = false;
  return true;
}

std::string CDV_VrimPublishLoginDialog::GetSignUpAddress() const
{
  const std::string base = m_pAccount != nullptr ? m_pAccount->GetServerBase() : std::string();
  return base + "/account/signup/signup.php";
}

void CDV_VrimPublishLoginDialog::DataToControls()
{
  if (m_pAccount == nullptr)
    return;
  std::string remembered;
  if (CDV_SecretStore::Lookup(m_pAccount->SlotUserKey(), remembered) && !remembered.empty())
    m_userName = remembered;
}

bool CDV_VrimPublishLoginDialog::OnInitDialog()
{
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimPublishLoginDialog::OnCommand(int64_t id)
{
  if (id == ControlId("bNew"))
  {
    if (!GetDesktopServices().OpenUrl(GetSignUpAddress().c_str()))
      ShowMessageBoxId(GetMessageOwner(), kLoginTitleId, 3031);
    return true;
  }
  if (id == kLoginOk)
  {
    ControlsToData();
    return true;
  }
  if (id == ControlId("not!"))
  {
    ResultEvent.Fire(1001);
    m_nEndCode = ControlId("not!");
    return true;
  }
  return false;
}

bool CDV_VrimPublishLoginDialog::ControlsToData()
{
  if (m_userName.empty())
  {
    ShowMessageBoxId(GetMessageOwner(), kLoginTitleId, 3040);
    return false;
  }
  if (m_password.empty())
  {
    ShowMessageBoxId(GetMessageOwner(), kLoginTitleId, 3041);
    return false;
  }
  if (m_pAccount == nullptr)
    return false;
  CDV_VrimOnlineAccountSession* session = m_pAccount->GetSession();
  session->LoginEvent.AddHandler(new Completion(this, session));
  auto* request = new CDV_VrimOnlineAccountSession::REQUEST_DATA;
  request->m_nKind = 2;
  request->m_nRemember = 1;
  if (session->LoginWithCredentials(m_userName.c_str(), m_password.c_str(), m_identity.c_str(),
                                    request))
  {
    m_bOkEnabled = false;
    m_bWaiting = true;
    return true;
  }
  session->LoginEvent.RemoveAllHandlers(true);
  delete request;
  ReportResult(session->GetLastResult(), 0);
  return false;
}

void CDV_VrimPublishLoginDialog::WaitDoneUpdateUI()
{
  m_bOkEnabled = true;
  m_bWaiting = false;
}

void CDV_VrimPublishLoginDialog::ShowLoginError(int64_t code)
{
  ReportResult(code, 0);
}

void CDV_VrimPublishLoginDialog::OnResultOk()
{
  m_bWaiting = false;
  m_nEndCode = kLoginOk;
}
