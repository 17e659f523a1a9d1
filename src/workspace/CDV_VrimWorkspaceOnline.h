// The workspace's online side: its two accounts (the design store's and the edition's), their
// download managers and download windows, the sign-in window and the store window. The online
// windows reach the workspace through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "online/CDV_VrimOnlineHost.h"

class CDV_Path;
class CDV_VrimDownloadManagerDialog;
class CDV_VrimStoreDialog;
class CDV_VrimMissingDesignsOnline;
class CDV_VrimWorkspaceUI;

class CDV_VrimWorkspaceOnline : public CDV_VrimOnlineHost
{
public:
  explicit CDV_VrimWorkspaceOnline(CDV_VrimWorkspaceUI& workspace);
  ~CDV_VrimWorkspaceOnline() override;
  CDV_VrimWorkspaceOnline(const CDV_VrimWorkspaceOnline&) = delete;
  CDV_VrimWorkspaceOnline& operator=(const CDV_VrimWorkspaceOnline&) = delete;

  // The sign-in window of the account of that kind, modal: 0 signed in, 1001 cancelled,
  // otherwise the code of the last failed attempt.
  int64_t RunLoginDialog(int accountKind) override;
  // The download window of the account's manager, made on first use and refilled when shown
  // again; with flag 1 a running manager's downloads start. False when the window cannot be made.
  bool ShowDownloadWindow(int accountKind, unsigned flags) override;
  bool OpenDownloadedFile(const CDV_Path& path) override;
  bool OpenDownloadedProject(const CDV_Path& path) override;
  void OnStoreAdvert() override { OpenStore(); }
  CDV_VrimOnlineAccount* GetOnlineAccount(int index) override;
  CDV_VrimDownloadManager* GetDownloadManager(int index) override;
  void* GetMainWindow() override;

  // A new store window becomes the workspace's store window (the older one is closed); null when
  // the store opened in the system's browser instead.
  CDV_VrimStoreDialog* OpenStore();
  CDV_VrimStoreDialog* GetStoreWindow() const { return m_pStore.get(); }
  CDV_VrimDownloadManagerDialog* GetDownloadWindow(int index) const;
  // The missing designs window's side of the workspace, made on first use.
  CDV_VrimMissingDesignsOnline& GetMissingDesigns();
  // An order file of the store (".vrimorder" for the first account, ".vrimorder2" for the
  // second): its items are listed to the user, and only after the user agrees does the download
  // window of that account take the file. False when it cannot be read, lists nothing or the user
  // declines.
  bool OpenOrderFile(const CDV_Path& path);
  // Whether a store address may be opened: HTTPS, or plain HTTP to this computer only.
  static bool IsSecureStoreAddress(const std::string& address);
  // Runs the missing designs window of the edition's account for the library kinds; its end code.
  int64_t ShowMissingDesigns(uint32_t libraryKinds);

private:
  CDV_VrimWorkspaceUI& m_Workspace;
  std::unique_ptr<CDV_VrimOnlineAccount> m_pAccounts[2];
  std::unique_ptr<CDV_VrimDownloadManager> m_pManagers[2];
  std::unique_ptr<CDV_VrimDownloadManagerDialog> m_pDownloadWindows[2];
  std::unique_ptr<CDV_VrimStoreDialog> m_pStore;
  std::unique_ptr<CDV_VrimMissingDesignsOnline> m_pMissingDesigns;
};
