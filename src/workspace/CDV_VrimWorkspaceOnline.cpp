#include "workspace/CDV_VrimWorkspaceOnline.h"

#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimDownloadManagerDialog.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimStoreDialog.h"
#include "online/CDV_VrimMissingDesignsOnline.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

CDV_VrimWorkspaceOnline::CDV_VrimWorkspaceOnline(CDV_VrimWorkspaceUI& workspace) : m_Workspace(workspace)
{
  for (int index = 0; index < 2; ++index)
  {
    m_pAccounts[index] = std::make_unique<CDV_VrimOnlineAccount>(index);
    m_pManagers[index] = std::make_unique<CDV_VrimDownloadManager>(m_pAccounts[index].get(), this);
  }
}

CDV_VrimWorkspaceOnline::~CDV_VrimWorkspaceOnline()
{
  // Windows first: they point at the managers and accounts.
  m_pMissingDesigns.reset();
  m_pStore.reset();
  for (auto& window : m_pDownloadWindows)
    window.reset();
  for (auto& manager : m_pManagers)
    manager.reset();
}

CDV_VrimOnlineAccount* CDV_VrimWorkspaceOnline::GetOnlineAccount(int index)
{
  return index == 0 || index == 1 ? m_pAccounts[index].get() : nullptr;
}

CDV_VrimDownloadManager* CDV_VrimWorkspaceOnline::GetDownloadManager(int index)
{
  return index == 0 || index == 1 ? m_pManagers[index].get() : nullptr;
}

CDV_VrimDownloadManagerDialog* CDV_VrimWorkspaceOnline::GetDownloadWindow(int index) const
{
  return index == 0 || index == 1 ? m_pDownloadWindows[index].get() : nullptr;
}

void* CDV_VrimWorkspaceOnline::GetMainWindow()
{
  return m_Workspace.GetOwner();
}

int64_t CDV_VrimWorkspaceOnline::RunLoginDialog(int accountKind)
{
  CDV_VrimOnlineAccount* account = GetOnlineAccount(accountKind == 0 ? 0 : 1);
  std::unique_ptr<CDV_VrimPublishLoginDialog> dialog(account->CreateLoginDialog(GetMainWindow()));
  const int64_t code = dialog->DoModal(GetAppInstance(), kVrimPublishLoginLayoutName, GetMainWindow(),
                                       kVrimPublishLoginDialogId, nullptr);
  if (code == CDV_VrimPublishLoginDialog::kLoginOk)
    return 0;
  const int64_t failure = account->GetResultCode();
  return failure != 0 ? failure : 1001;
}

bool CDV_VrimWorkspaceOnline::ShowDownloadWindow(int accountKind, unsigned flags)
{
  const int index = accountKind == 0 ? 0 : 1;
  std::unique_ptr<CDV_VrimDownloadManagerDialog>& window = m_pDownloadWindows[index];
  if (window == nullptr)
  {
    auto made = std::make_unique<CDV_VrimDownloadManagerDialog>(this, m_pManagers[index].get(), m_pAccounts[0].get(),
                                                                m_pAccounts[1].get());
    made->SetShowFlags(flags);
    if (!made->CreateFromNib(GetAppInstance(), kVrimDownloadManagerLayoutName, GetMainWindow(),
                             kVrimDownloadManagerDialogId))
      return false;
    window = std::move(made);
  }
  else
  {
    window->SetShowFlags(flags);
    window->DataToControls();
  }
  window->ShowWindow(true);
  return true;
}

bool CDV_VrimWorkspaceOnline::OpenDownloadedFile(const CDV_Path& path)
{
  return m_Workspace.ImportByExtension(path);
}

bool CDV_VrimWorkspaceOnline::OpenDownloadedProject(const CDV_Path& path)
{
  return m_Workspace.OpenProjectPath(path, 0);
}

CDV_VrimStoreDialog* CDV_VrimWorkspaceOnline::OpenStore()
{
  m_pStore.reset(OpenStoreWindow(this));
  return m_pStore.get();
}

CDV_VrimMissingDesignsOnline& CDV_VrimWorkspaceOnline::GetMissingDesigns()
{
  if (m_pMissingDesigns == nullptr)
    m_pMissingDesigns = std::make_unique<CDV_VrimMissingDesignsOnline>(*this);
  return *m_pMissingDesigns;
}

int64_t CDV_VrimWorkspaceOnline::ShowMissingDesigns(uint32_t libraryKinds)
{
  return GetMissingDesigns().RunWindow(libraryKinds, 1);
}
