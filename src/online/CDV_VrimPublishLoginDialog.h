// The sign-in dialog of an online account: user name and password, links to the account pages
// and a sign-up button. The window's controls feed these operations; the sign-in itself runs on
// the session's thread and comes back through the main queue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"
#include "online/CDV_VrimOnlineAccountSession.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimOnlineAccount;

// The layout of the sign-in window and its dialog id.
inline constexpr const char* kVrimPublishLoginLayoutName = "CDVNS_VrimPublishLoginWindowController";
inline constexpr int64_t kVrimPublishLoginDialogId = 2174;

// Declares the sign-in window's controller class to the window layer.
void DeclarePublishLoginWindowController();

class CDV_VrimPublishLoginDialog : public CDV_Dialog, public CDV_VrimOnlineAccountErrorHandler
{
public:
  // The end code of a successful sign-in (the OK button's id).
  static constexpr int64_t kLoginOk = 0x6F6B2020;

  CDV_VrimPublishLoginDialog(void* mainWindow, CDV_VrimOnlineAccount* account);
  ~CDV_VrimPublishLoginDialog() override;

  // The nine controls of the window, by tag.
  bool AttachControls() override;
  // Link addresses from the account's server; the waiting bar and text hidden.
  bool InitControls() override;
  // Pre-fills the user name remembered for the account's kind.
  void DataToControls() override;
  bool OnInitDialog() override;
  // "bNew", the OK id, "not!"; false for other ids.
  using CDV_Dialog::OnCommand;
  virtual bool OnCommand(int64_t id);
  // The window's commands go to the operation above.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Starts the sign-in with the entered texts (the window's edit boxes when it has them); the
  // dialog stays open.
  bool ControlsToData() override;
  void OnResultOk() override;
  void* GetMessageOwner() override { return GetOwner(); }

  // The entered texts (the window's edit boxes).
  void SetUserName(const std::string& name) { m_userName = name.substr(0, 512); }
  void SetPassword(const std::string& password) { m_password = password; }
  const std::string& GetUserNameText() const { return m_userName; }
  const std::string& GetForgotNameLink() const { return m_forgotNameLink; }
  const std::string& GetForgotPasswordLink() const { return m_forgotPasswordLink; }
  std::string GetSignUpAddress() const;
  bool IsOkEnabled() const { return m_bOkEnabled; }
  bool IsWaiting() const { return m_bWaiting; }
  // 0 while open; kLoginOk or the id of "not!" once ended.
  int64_t GetEndCode() const { return m_nEndCode; }
  // The identity text sent with the sign-in.
  void SetIdentityText(const std::string& text) { m_identity = text; }

  // The four-character id of a text such as "not!".
  static int64_t ControlId(const char* text);

  // The window's controls (without a window they keep no peer).
  CDV_ControlEditBox m_editUsername;
  CDV_ControlEditBox m_editPassword;
  CDV_ControlStaticLink m_buttonForgotUsername;
  CDV_ControlStaticLink m_buttonForgotPassword;
  CDV_ControlButton m_buttonCreateAccount;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlProgressBar m_progressLoggingIn;
  CDV_ControlStaticText m_staticLoggingIn;

protected:
  // Ends the window with the code, or only records it when there is no window.
  void EndWith(int64_t code);
  // Shows the state of the sign-in (OK button, waiting bar and text) in the window.
  void ShowWaitState();

public:
  // May be called from any thread: posts the matching Do... operation to the main thread
  // without waiting (nothing happens once the dialog is gone).
  void WaitDoneUpdateUI();
  void ShowLoginError(int64_t code);

protected:
  // On the main thread: OK enabled again, the waiting bar and text hidden.
  void DoWaitDoneUpdateUI();
  // On the main thread: the error handler reports the sign-in's result code.
  void DoShowLoginError(int64_t code);

  CDV_VrimOnlineAccount* m_pAccount;
  std::string m_userName;
  std::string m_password;
  std::string m_identity;
  std::string m_forgotNameLink;
  std::string m_forgotPasswordLink;
  bool m_bOkEnabled = true;
  bool m_bWaiting = false;
  int64_t m_nEndCode = 0;
  std::shared_ptr<int> m_pDialogAlive;

private:
  class Completion;
  // Runs the work on the main thread, later, when the dialog still lives then.
  static void PostToDialog(std::weak_ptr<int> alive, std::function<void()> work);
};

// The edition form, on the main window's second account.
class CDV_VrimPublishLoginDialogVrim : public CDV_VrimPublishLoginDialog
{
public:
  CDV_VrimPublishLoginDialogVrim(void* mainWindow, CDV_VrimOnlineAccount* secondAccount)
      : CDV_VrimPublishLoginDialog(mainWindow, secondAccount)
  {
  }
};
