// The sign-in dialog of an online account: user name and password, links to the account pages
// and a sign-up button. The window's controls feed these operations; the sign-in itself runs on
// the session's thread and comes back through the main queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "online/CDV_VrimOnlineAccountErrorHandler.h"
#include "online/CDV_VrimOnlineAccountSession.h"

class CDV_VrimOnlineAccount;

class CDV_VrimPublishLoginDialog : public CDV_VrimOnlineAccountErrorHandler
{
public:
  // The end code of a successful sign-in (the OK button's id).
  static constexpr int64_t kLoginOk = 0x6F6B2020;

  CDV_VrimPublishLoginDialog(void* mainWindow, CDV_VrimOnlineAccount* account);
  ~CDV_VrimPublishLoginDialog() override;

  // Link addresses from the account's server; the waiting bar and text hidden.
  virtual bool InitControls();
  // Pre-fills the user name remembered for the account's kind.
  virtual void DataToControls();
  virtual bool OnInitDialog();
  // "bNew", the OK id, "not!"; false for other ids.
  virtual bool OnCommand(int64_t id);
  // Starts the sign-in with the entered texts; the dialog stays open.
  virtual bool ControlsToData();
  void OnResultOk() override;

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

protected:
  // On the main thread, after a sign-in ended.
  void WaitDoneUpdateUI();
  void ShowLoginError(int64_t code);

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
