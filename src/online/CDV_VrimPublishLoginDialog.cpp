/*
 * Runs the sign-in window: reads name and password, starts the sign-in on the account's session
 * and shows a waiting state until the result arrives. ControlsToData hangs a Completion on the
 * session's LoginEvent and hands over a request. When the event fires, the Completion removes the
 * handlers, frees the request and posts the result to the main queue, where the dialog goes back
 * to input or reports the result. A shared token, m_pDialogAlive, is held weakly by posted work,
 * so work that arrives after the dialog's end is dropped.
 */
#include "online/CDV_VrimPublishLoginDialog.h"

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_SecretStore.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kLoginTitleId = 10000;

// The text of an edit box of the window.
std::string LoginFieldText(CDV_ControlEditBox& field)
{
  // A null buffer is turned into an empty string, since building a std::string from a null pointer
  // is undefined.
  CDV_String text;
  field.GetTextString(text);
  return text.GetBuffer() != nullptr ? std::string(text.GetBuffer()) : std::string();
}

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

  // Runs when the session fires LoginEvent and must not touch the dialog directly, so it only
  // copies the pointer and the token into a task. The request ends its life here: its result is
  // read first, then it is deleted. A null request is reported as code 100.
  void Invoke(CDV_VrimOnlineAccountSession::REQUEST_DATA* request) override
  {
    // The dialog may have ended meanwhile: it is touched only on the main thread, and only
    // while it lives.
    CDV_VrimPublishLoginDialog* dialog = m_pDialog;
    // Copied to locals because the members are out of reach once this handler has been deleted,
    // while the posted task still needs the values.
    const std::weak_ptr<int> alive = m_alive;
    const int64_t code = request != nullptr ? request->m_nResult : 100;
    // Removing the handlers deletes this object once the walk has ended.
    m_pSession->LoginEvent.RemoveAllHandlers(true);
    delete request;
    // One task, so that the window is restored and the result reported in the same turn.
    PostToDialog(alive, [dialog, code] {
      // On success the window is left in its waiting state, since OnResultOk is about to end it.
      // On failure OK is enabled again before the error is reported, so the user can retry.
      if (code != 0)
        dialog->DoWaitDoneUpdateUI();
      dialog->DoShowLoginError(code);
    });
  }

private:
  CDV_VrimPublishLoginDialog* m_pDialog;
  CDV_VrimOnlineAccountSession* m_pSession;
  std::weak_ptr<int> m_alive;
};

void DeclarePublishLoginWindowController()
{
  DeclareNativeControllerClass(kVrimPublishLoginLayoutName, CDV_ControllerKind::Window);
}

int64_t CDV_VrimPublishLoginDialog::ControlId(const char* text)
{
  // Packs up to four characters, the first in the highest byte: "not!" gives 0x6E6F7421. A shorter
  // text is not padded, so "ab" gives 0x6162, and null or an empty text gives 0.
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
  // The installation id is the default identity sent with the sign-in; SetIdentityText may replace
  // it before ControlsToData runs. Without an account it stays empty.
  if (m_pAccount != nullptr)
    m_identity = m_pAccount->GetInstallationId();
}

CDV_VrimPublishLoginDialog::~CDV_VrimPublishLoginDialog()
{
  // Expires the weak copies held by queued tasks and by a pending Completion before the rest of
  // the dialog is torn down.
  m_pDialogAlive.reset();
}

bool CDV_VrimPublishLoginDialog::AttachControls()
{
  AttachControl(ControlId("eNam"), &m_editUsername);
  AttachControl(ControlId("ePas"), &m_editPassword);
  AttachControl(ControlId("sFnm"), &m_buttonForgotUsername);
  AttachControl(ControlId("sFps"), &m_buttonForgotPassword);
  AttachControl(ControlId("bNew"), &m_buttonCreateAccount);
  AttachControl(kLoginOk, &m_buttonOk);
  AttachControl(ControlId("not!"), &m_buttonCancel);
  AttachControl(ControlId("pWat"), &m_progressLoggingIn);
  AttachControl(ControlId("sWat"), &m_staticLoggingIn);
  return true;
}

bool CDV_VrimPublishLoginDialog::InitControls()
{
  const std::string base = m_pAccount != nullptr ? m_pAccount->GetServerBase() : std::string();
  m_forgotNameLink = base + "/account/forgotname.php";
  m_forgotPasswordLink = base + "/account/forgotpass.php";
  m_buttonForgotUsername.SetUrl(m_forgotNameLink.c_str());
  m_buttonForgotPassword.SetUrl(m_forgotPasswordLink.c_str());
  m_progressLoggingIn.SetIndeterminate(true);
  m_bWaiting = false;
  ShowWaitState();
  return true;
}

void CDV_VrimPublishLoginDialog::ShowWaitState()
{
  // A control without a native peer is skipped, so the same state changes also work when the
  // dialog has no window.
  if (m_buttonOk.GetNativePeer() != nullptr)
    m_buttonOk.Enable(m_bOkEnabled);
  if (m_progressLoggingIn.GetNativePeer() != nullptr)
    m_progressLoggingIn.Show(m_bWaiting);
  if (m_staticLoggingIn.GetNativePeer() != nullptr)
    m_staticLoggingIn.Show(m_bWaiting);
}

void CDV_VrimPublishLoginDialog::EndWith(int64_t code)
{
  m_nEndCode = code;
  if (GetNativeController() != nullptr)
    EndDialog(code);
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
  // A remembered name replaces one set earlier and is cut to 512 bytes, the same limit as in
  // SetUserName. If nothing is remembered, the earlier name stays and is shown.
  if (CDV_SecretStore::Lookup(m_pAccount->SlotUserKey(), remembered) && !remembered.empty())
    m_userName = remembered.substr(0, 512);
  if (!m_userName.empty() && m_editUsername.GetNativePeer() != nullptr)
    m_editUsername.SetText(m_userName.c_str(), false);
}

bool CDV_VrimPublishLoginDialog::OnInitDialog()
{
  // Attaching comes first: InitControls hides the waiting bar and text through ShowWaitState,
  // which passes over controls that have no peer yet.
  AttachControls();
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
    // The result is ignored on purpose of the return value: true means that the command was
    // handled, not that a sign-in has started.
    ControlsToData();
    return true;
  }
  if (id == ControlId("not!"))
  {
    // Listeners hear of the cancel before the window ends.
    ResultEvent.Fire(1001);
    EndWith(ControlId("not!"));
    return true;
  }
  return false;
}

int64_t CDV_VrimPublishLoginDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return OnCommand(id) ? 1 : 0;
}

bool CDV_VrimPublishLoginDialog::ControlsToData()
{
  // The edit boxes are read only when they have a peer; otherwise the texts given through
  // SetUserName and SetPassword are used.
  if (m_editUsername.GetNativePeer() != nullptr)
    SetUserName(LoginFieldText(m_editUsername));
  if (m_editPassword.GetNativePeer() != nullptr)
    SetPassword(LoginFieldText(m_editPassword));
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
  // The handler must be in place before the sign-in starts, because the session works on its own
  // thread and could finish before a handler added later is there.
  session->LoginEvent.AddHandler(new Completion(this, session));
  auto* request = new CDV_VrimOnlineAccountSession::REQUEST_DATA;
  request->m_nKind = 2;
  request->m_nRemember = 1;
  if (session->LoginWithCredentials(m_userName.c_str(), m_password.c_str(), m_identity.c_str(),
                                    request))
  {
    // Setting the waiting state after the start is in time: the result reaches the dialog as a
    // later task of the main queue, so on the main thread it cannot run before these lines.
    m_bOkEnabled = false;
    m_bWaiting = true;
    ShowWaitState();
    return true;
  }
  // The sign-in did not start, so no Completion will do the cleaning up: the handlers and the
  // request are released here, and the session's last result is reported at once.
  session->LoginEvent.RemoveAllHandlers(true);
  delete request;
  ReportResult(session->GetLastResult(), 0);
  return false;
}

void CDV_VrimPublishLoginDialog::PostToDialog(std::weak_ptr<int> alive, std::function<void()> work)
{
  GetMainQueue().PostAsync([alive = std::move(alive), work = std::move(work)] {
    // Test and work run in one task on the main thread, so a dialog destroyed on that thread
    // cannot disappear between them.
    if (alive.lock())
      work();
  });
}

void CDV_VrimPublishLoginDialog::WaitDoneUpdateUI()
{
  PostToDialog(m_pDialogAlive, [this] { DoWaitDoneUpdateUI(); });
}

void CDV_VrimPublishLoginDialog::ShowLoginError(int64_t code)
{
  PostToDialog(m_pDialogAlive, [this, code] { DoShowLoginError(code); });
}

void CDV_VrimPublishLoginDialog::DoWaitDoneUpdateUI()
{
  m_bOkEnabled = true;
  m_bWaiting = false;
  ShowWaitState();
}

void CDV_VrimPublishLoginDialog::DoShowLoginError(int64_t code)
{
  ReportResult(code, 0);
}

void CDV_VrimPublishLoginDialog::OnResultOk()
{
  // OK is not enabled again, as the window ends right after this.
  m_bWaiting = false;
  EndWith(kLoginOk);
}
