/*
 * Creates and holds the online objects of one workspace and passes requests between them and the
 * workspace. Slots 0 and 1 each pair an account with the download manager built on it, and the
 * same index picks that pair's download window. Accounts and managers exist from construction on,
 * while the windows are made on request. For an order file the extension picks the slot, a
 * temporary manager reads the file for the question, and the slot's own window then loads it.
 */
#include "workspace/CDV_VrimWorkspaceOnline.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_Utf8Text.h"
#include "ui/CDV_MessageBox.h"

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
    // The account comes first because the manager of the same slot is handed its raw pointer.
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
  // The managers go before the accounts they point at. The accounts are released after this body,
  // when the members themselves are destroyed.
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
  // Kind 0 means slot 0 and any other value means slot 1, so the index is always in range and the
  // pointer is one the constructor filled.
  CDV_VrimOnlineAccount* account = GetOnlineAccount(accountKind == 0 ? 0 : 1);
  std::unique_ptr<CDV_VrimPublishLoginDialog> dialog(account->CreateLoginDialog(GetMainWindow()));
  const int64_t code = dialog->DoModal(GetAppInstance(), kVrimPublishLoginLayoutName, GetMainWindow(),
                                       kVrimPublishLoginDialogId, nullptr);
  if (code == CDV_VrimPublishLoginDialog::kLoginOk)
    return 0;
  // A result code of 0 here means the account holds no failure to report, so the window was simply
  // closed and 1001 stands for that. Returning the 0 itself would read as signed in.
  const int64_t failure = account->GetResultCode();
  return failure != 0 ? failure : 1001;
}

bool CDV_VrimWorkspaceOnline::ShowDownloadWindow(int accountKind, unsigned flags)
{
  const int index = accountKind == 0 ? 0 : 1;
  std::unique_ptr<CDV_VrimDownloadManagerDialog>& window = m_pDownloadWindows[index];
  if (window == nullptr)
  {
    // The window works on one manager but is given both accounts, whichever slot it belongs to.
    auto made = std::make_unique<CDV_VrimDownloadManagerDialog>(this, m_pManagers[index].get(), m_pAccounts[0].get(),
                                                                m_pAccounts[1].get());
    made->SetShowFlags(flags);
    if (!made->CreateFromNib(GetAppInstance(), kVrimDownloadManagerLayoutName, GetMainWindow(),
                             kVrimDownloadManagerDialogId))
      return false;
    // Stored only once the window could be created. After a failure the slot stays null, so the
    // next call tries again instead of showing a window without controls.
    window = std::move(made);
  }
  else
  {
    // The flags are set before the refill, as they are before the creation above, so that both
    // paths run with the flags of this call.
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

namespace {

// How many of an order's items the question lists by name, and how long a listed name may be.
constexpr size_t kListedOrderItems = 12;
constexpr size_t kOrderNameBytes = 120;

}  // namespace

bool CDV_VrimWorkspaceOnline::IsSecureStoreAddress(const std::string& address)
{
  std::string lower = address;
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // plain char can give for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.rfind("https://", 0) == 0)
    return lower.size() > 8;
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/", "http://[::1]:"})
    if (lower.rfind(loopback, 0) == 0)
      return true;
  return lower == "http://127.0.0.1" || lower == "http://localhost";
}

bool CDV_VrimWorkspaceOnline::OpenOrderFile(const CDV_Path& path)
{
  std::string extension = path.GetExtension();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The comparison is against lower-case text without the dot: "A.VRIMORDER2" gives index 1. Other
  // extensions end here before anything is read or shown.
  const int index = extension == "vrimorder" ? 0 : extension == "vrimorder2" ? 1 : -1;
  if (index < 0)
    return false;
  // The order is read here once, only to show what it asks for.
  CDV_VrimDownloadManager reader(m_pAccounts[index].get(), nullptr);
  // The vector holds plain pointers to the reader's items, so the reader has to stay in scope for
  // as long as the names are used.
  const std::vector<CDV_VrimDownloadManagerItem*> items =
      reader.LoadOrderFile(path, false) ? reader.GetItems() : std::vector<CDV_VrimDownloadManagerItem*>();
  if (items.empty())
  {
    ShowMessageBox(GetMainWindow(), "Download Order", "The order file \"%s\" could not be read.",
                   path.GetFileName().c_str());
    return false;
  }
  std::string listed;
  for (size_t i = 0; i < items.size() && i < kListedOrderItems; ++i)
  {
    const char* name = items[i]->GetName().GetBuffer();
    listed += (listed.empty() ? "" : "\n") + DV_Utf8Prefix(name != nullptr ? name : "", kOrderNameBytes);
  }
  // With 15 items the loop lists 12 names and this adds "... (3 more)"; with exactly 12 nothing is
  // added.
  if (items.size() > kListedOrderItems)
    listed += "\n... (" + std::to_string(items.size() - kListedOrderItems) + " more)";
  CDV_MessageBox question(GetMainWindow(), kDV_MessageBoxOKCancel, nullptr, nullptr);
  // The names come from the file and go in as an argument, not as part of the format, so a percent
  // sign in a name stays plain text.
  question.Show("Download Order", "Download the %zu designs of this order from the store?\n%s", items.size(),
                listed.c_str());
  if (question.m_nAnswer != kDV_EndOK)
    return false;
  // The window must exist before it can take the file. Flags of 0 keep this call from starting
  // downloads that the manager already holds.
  if (!ShowDownloadWindow(index, 0))
    return false;
  CDV_VrimDownloadManagerDialog* window = GetDownloadWindow(index);
  return window != nullptr && window->OpenOrderFile(path);
}

CDV_VrimStoreDialog* CDV_VrimWorkspaceOnline::OpenStore()
{
  // The new window is built before the old one is destroyed, because the argument is evaluated
  // first. A null result still closes the old window and leaves no store window.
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
