// The online store window: the store's pages in a web view with home, back, forward and reload
// buttons. Answers of the store's download types are saved into "_Downloads" of the program's
// temporary folder; links that ask for a new window open in the system's browser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CDV_Path.h"
#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"
#include "online/internal/CDV_VrimStoreWebPolicy.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimOnlineHost;
class CDV_VrimStoreDialog;

// The layout (and controller class) of the store window, and its dialog id.
inline constexpr const char* kVrimStoreLayoutName = "CDVNS_VrimStoreWindowController";
inline constexpr int64_t kVrimStoreDialogId = 2172;

// Declares the store window's controller class to the window layer.
void DeclareStoreWindowController();

// The store's page view: its decisions and downloads go through the store's web policy.
class CDV_VrimStoreWebBrowserControl : public CDV_ControlWebBrowser
{
public:
  CDV_VrimStoreWebBrowserControl() = default;
  ~CDV_VrimStoreWebBrowserControl() override = default;

  bool ShouldDownloadMimeType(const char* mimeType) override;
  bool OpenNewWindow(const char* frameName, const char* url) override;
  bool DownloadStarted(const void* download, const char* suggestedName, CDV_Path& target) override;
  void DestinationCreated(const void* download, const CDV_Path& path) override;
  void DownloadFinished(const void* download) override;
  void DownloadFailed(const void* download) override;

  void SetDialog(CDV_VrimStoreDialog* dialog) { m_pDialog = dialog; }
  CDV_VrimStoreWebPolicy& GetPolicy() { return m_Policy; }

  CDV_Path m_DesignsFolder;
  CDV_Path m_ProjectDownloadsFolder;

private:
  CDV_VrimStoreWebPolicy m_Policy;
  CDV_VrimStoreDialog* m_pDialog = nullptr;
};

class CDV_VrimStoreDialog : public CDV_Dialog, public CDV_VrimOnlineAccountErrorHandler
{
public:
  explicit CDV_VrimStoreDialog(CDV_VrimOnlineHost* workspace);
  ~CDV_VrimStoreDialog() override;

  // "bHom", "bBak", "bFor", "bRel", "uHlp", "sMsg" and "pbDw".
  bool AttachControls() override;
  // Button images, message and progress hidden, the downloads folder made and handed to the
  // page view with the designs and project downloads folders, the title "Store".
  bool InitControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Closing only hides the window.
  bool OnClose() override;

  void SetHomeAddress(const char* address) { m_strHomeAddress = address != nullptr ? address : ""; }
  const std::string& GetHomeAddress() const { return m_strHomeAddress; }
  bool GoHome();
  // Loads an address (posting `postData` when given) into the page view.
  bool LoadAddress(const char* address, const char* postData = nullptr);
  // The sign-in window; after a successful sign-in a held order file is imported.
  void ShowLoginDialog() override;
  // Reads an order file through a temporary download manager of the first account; on success
  // the workspace's first download manager takes its items and its window starts them.
  // Answers the result of reading the file.
  virtual bool ImportOrderFile(const CDV_Path& location);
  // An order file kept until the user has signed in.
  void SetPendingOrderFile(const CDV_Path& location) { m_pPendingOrder = std::make_unique<CDV_Path>(location); }
  bool HasPendingOrderFile() const { return m_pPendingOrder != nullptr; }

  // Hooks for the page view's downloads (nothing happens in them).
  virtual void OnWebDownloadStarted() {}
  virtual void OnWebDownloadEnded() {}

  // The start page of the store, with the first account's sign-in text when one is stored.
  static std::string StartAddress(CDV_VrimOnlineHost* workspace);

  CDV_ControlButton m_buttonHome;
  CDV_ControlButton m_buttonBack;
  CDV_ControlButton m_buttonForward;
  CDV_ControlButton m_buttonReload;
  CDV_VrimStoreWebBrowserControl m_WebView;
  CDV_ControlProgressBar m_progressBar;
  CDV_ControlStaticText m_staticMessage;

  CDV_VrimOnlineHost* GetWorkspace() const { return m_pWorkspace; }

private:
  CDV_VrimOnlineHost* m_pWorkspace;
  std::string m_strHomeAddress;
  std::unique_ptr<CDV_Path> m_pPendingOrder;
};

// The workspace's store command: a new store window sized 950 by 600, shown, at the start page
// (signed in with the first account when one is stored). Without a web view in this program the
// start page opens in the system's browser instead and the answer is null. The caller owns the
// window.
CDV_VrimStoreDialog* OpenStoreWindow(CDV_VrimOnlineHost* workspace);
