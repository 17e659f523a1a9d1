#include "online/CDV_VrimStoreDialog.h"

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineHost.h"
#include "ui/CDV_UiPeerRegistry.h"

void DeclareStoreWindowController()
{
  DeclareNativeControllerClass(kVrimStoreLayoutName, CDV_ControllerKind::Window);
}

// ---- the page view

bool CDV_VrimStoreWebBrowserControl::ShouldDownloadMimeType(const char* mimeType)
{
  return CDV_VrimStoreWebPolicy::ShouldDownloadMimeType(mimeType);
}

bool CDV_VrimStoreWebBrowserControl::OpenNewWindow(const char* frameName, const char* url)
{
  return CDV_VrimStoreWebPolicy::HandleNewWindow(frameName, url);
}

bool CDV_VrimStoreWebBrowserControl::DownloadStarted(const void* download, const char* suggestedName,
                                                     CDV_Path& target)
{
  if (!m_Policy.DownloadStarted(download, suggestedName, target))
    return false;
  if (m_pDialog != nullptr)
    m_pDialog->OnWebDownloadStarted();
  return true;
}

void CDV_VrimStoreWebBrowserControl::DestinationCreated(const void* download, const CDV_Path& path)
{
  m_Policy.DestinationCreated(download, path);
}

void CDV_VrimStoreWebBrowserControl::DownloadFinished(const void* download)
{
  m_Policy.DownloadFinished(download);
  if (m_pDialog != nullptr)
    m_pDialog->OnWebDownloadEnded();
}

void CDV_VrimStoreWebBrowserControl::DownloadFailed(const void* download)
{
  m_Policy.DownloadFailed(download);
  if (m_pDialog != nullptr)
    m_pDialog->OnWebDownloadEnded();
}

// ---- the window

CDV_VrimStoreDialog::CDV_VrimStoreDialog(CDV_VrimOnlineHost* workspace)
    : CDV_VrimOnlineAccountErrorHandler(workspace != nullptr ? workspace->GetMainWindow() : nullptr),
      m_pWorkspace(workspace)
{
  m_WebView.SetDialog(this);
}

CDV_VrimStoreDialog::~CDV_VrimStoreDialog() = default;

bool CDV_VrimStoreDialog::AttachControls()
{
  AttachControl(DV_FourCC("bHom"), &m_buttonHome);
  AttachControl(DV_FourCC("bBak"), &m_buttonBack);
  AttachControl(DV_FourCC("bFor"), &m_buttonForward);
  AttachControl(DV_FourCC("bRel"), &m_buttonReload);
  AttachControl(DV_FourCC("uHlp"), &m_WebView);
  AttachControl(DV_FourCC("sMsg"), &m_staticMessage);
  AttachControl(DV_FourCC("pbDw"), &m_progressBar);
  return true;
}

bool CDV_VrimStoreDialog::InitControls()
{
  m_buttonHome.SetImageName("browser_home.icns");
  m_buttonBack.SetImageName("browser_back.icns");
  m_buttonForward.SetImageName("browser_forward.icns");
  m_buttonReload.SetImageName("browser_reload.icns");
  m_staticMessage.SetText("", false);
  m_staticMessage.Show(false);
  m_progressBar.Show(false);
  m_WebView.GetPolicy().UseTemporaryDownloadsFolder();
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr))
  {
    m_WebView.m_DesignsFolder = folders->GetFolder(kDV_AppFolderMyDesigns);
    m_WebView.m_ProjectDownloadsFolder = folders->GetFolder(kDV_AppFolderProjectDownloads);
  }
  SetTitle("Store");
  return true;
}

bool CDV_VrimStoreDialog::OnInitDialog()
{
  // The page view follows the window's size through the layout itself.
  AttachControls();
  InitControls();
  return true;
}

int64_t CDV_VrimStoreDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == DV_FourCC("bBak"))
    m_WebView.GoBack();
  else if (id == DV_FourCC("bFor"))
    m_WebView.GoForward();
  else if (id == DV_FourCC("bHom"))
    GoHome();
  else if (id == DV_FourCC("bRel"))
    m_WebView.Reload();
  else
    return 0;
  return 1;
}

bool CDV_VrimStoreDialog::OnClose()
{
  Hide();
  return true;
}

bool CDV_VrimStoreDialog::GoHome()
{
  return LoadAddress(m_strHomeAddress.c_str());
}

bool CDV_VrimStoreDialog::LoadAddress(const char* address, const char* postData)
{
  return m_WebView.LoadAddress(address, postData);
}

void CDV_VrimStoreDialog::ShowLoginDialog()
{
  if (m_pWorkspace == nullptr)
    return;
  CDV_VrimOnlineAccount* account = m_pWorkspace->GetOnlineAccount(0);
  const int64_t answer = m_pWorkspace->RunLoginDialog(account != nullptr ? account->GetKind() : 0);
  if (answer == 0 && m_pPendingOrder != nullptr)
  {
    const CDV_Path order = *m_pPendingOrder;
    m_pPendingOrder.reset();
    ImportOrderFile(order);
  }
}

bool CDV_VrimStoreDialog::ImportOrderFile(const CDV_Path& location)
{
  if (m_pWorkspace == nullptr)
    return false;
  CDV_VrimOnlineAccount* account = m_pWorkspace->GetOnlineAccount(0);
  CDV_VrimDownloadManager reader(account, nullptr);
  if (!reader.LoadOrderFile(location, true))
    return false;
  if (CDV_VrimDownloadManager* manager = m_pWorkspace->GetDownloadManager(0))
  {
    manager->MergeItems(&reader);
    m_pWorkspace->ShowDownloadWindow(account != nullptr ? account->GetKind() : 0, 7);
  }
  return true;
}

std::string CDV_VrimStoreDialog::StartAddress(CDV_VrimOnlineHost* workspace)
{
  const std::string storeBase = CDV_VrimOnlineAccount::GetServerBaseOfKind(1);
  CDV_VrimOnlineAccount* account = workspace != nullptr ? workspace->GetOnlineAccount(0) : nullptr;
  if (account == nullptr || account->GetSession() == nullptr)
    return CDV_VrimStoreWebPolicy::StartAddress(storeBase, std::string(), std::string());
  return CDV_VrimStoreWebPolicy::StartAddressFor(storeBase, account->GetServerBase(), *account->GetSession());
}

CDV_VrimStoreDialog* OpenStoreWindow(CDV_VrimOnlineHost* workspace)
{
  const std::string home = CDV_VrimOnlineAccount::GetServerBaseOfKind(1) + "/store2.php?v2=2";
  if (!CDV_ControlWebBrowser::CanShowWebPages())
  {
    // Only the plain start page goes to the browser: the sign-in text never leaves the program
    // in an address another program keeps.
    GetDesktopServices().OpenUrl(home.c_str());
    return nullptr;
  }
  auto* store = new CDV_VrimStoreDialog(workspace);
  if (!store->CreateFromNib(GetAppInstance(), kVrimStoreLayoutName, workspace != nullptr ? workspace->GetMainWindow() : nullptr,
                            kVrimStoreDialogId))
  {
    delete store;
    GetDesktopServices().OpenUrl(home.c_str());
    return nullptr;
  }
  store->SetSize(950, 600);
  store->ShowWindow(true);
  store->SetHomeAddress(home.c_str());
  store->LoadAddress(CDV_VrimStoreDialog::StartAddress(workspace).c_str());
  return store;
}
