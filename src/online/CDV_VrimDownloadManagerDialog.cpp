#include "online/CDV_VrimDownloadManagerDialog.h"

#include <strings.h>

#include <cstdio>

#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Runs on the thread that advanced the item: the list refill is posted to the main queue.
void DialogItemChanged(CDV_VrimDownloadManagerItem* item, void* data)
{
  static_cast<CDV_VrimDownloadManagerDialog*>(data)->RefreshItemLater(item);
}

void DialogItemDone(CDV_VrimDownloadManagerItem* item, void* data)
{
  static_cast<CDV_VrimDownloadManagerDialog*>(data)->OnItemDone(item);
  static_cast<CDV_VrimDownloadManagerDialog*>(data)->RefreshItemLater(item);
}

// The localised text of a string id ("" when it has none).
std::string DownloadStringText(int stringId)
{
  std::string text;
  LoadMessageFormat(stringId, text);
  return text;
}

bool KindIs(const char* kind, std::initializer_list<const char*> words)
{
  for (const char* word : words)
    if (kind != nullptr && strcasecmp(kind, word) == 0)
      return true;
  return false;
}

}  // namespace

void DeclareDownloadManagerWindowController()
{
  DeclareNativeControllerClass(kVrimDownloadManagerLayoutName, CDV_ControllerKind::Window);
}

CDV_VrimDownloadManagerDialog::CDV_VrimDownloadManagerDialog(CDV_VrimOnlineHost* workspace,
                                                             CDV_VrimDownloadManager* manager,
                                                             CDV_VrimOnlineAccount* firstAccount,
                                                             CDV_VrimOnlineAccount* secondAccount)
    : CDV_VrimOnlineAccountErrorHandler(workspace),
      m_pManager(manager),
      m_pWorkspace(workspace),
      m_pFirstAccount(firstAccount),
      m_pSecondAccount(secondAccount),
      m_pWindowAlive(std::make_shared<int>(0))
{
  if (m_pManager != nullptr)
  {
    m_pManager->SetItemChangedHandler(&DialogItemChanged, this);
    m_pManager->SetItemDoneHandler(&DialogItemDone, this);
  }
}

CDV_VrimDownloadManagerDialog::~CDV_VrimDownloadManagerDialog()
{
  m_pWindowAlive.reset();
  if (m_pManager != nullptr)
  {
    m_pManager->SetItemChangedHandler(nullptr, nullptr);
    m_pManager->SetItemDoneHandler(nullptr, nullptr);
  }
}

std::string CDV_VrimDownloadManagerDialog::KindText(const char* kind)
{
  if (kind == nullptr)
    return "NA";
  const std::string word = kind;
  if (word == "vrim" || word == "vrim2")
    return "Cut";
  if (word == "vrimfont")
    return "Font";
  if (word == "vrimpat")
    return "Pattern";
  if (word == "jurn3" || word == "jurn4" || word == "jurn5" || word == "jurn6")
    return "Project";
  return "NA";
}

std::string CDV_VrimDownloadManagerDialog::SizeText(uint64_t size)
{
  if (size == 0)
    return "NA";
  char text[64];
  // Shown to the user: the C locale keeps the decimal point stable in tests and files alike.
  if (size < 1024000)
    std::snprintf(text, sizeof text, "%.2f kb", static_cast<double>(size) / 1024.0);
  else
    std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(size) / 1024000.0);
  return text;
}

std::string CDV_VrimDownloadManagerDialog::StatusText(int32_t state)
{
  switch (state)
  {
    case kDV_DownloadWaiting: return "Waiting";
    case kDV_DownloadDownloading: return "Downloading";
    case kDV_DownloadFinished: return "Finished";
    case kDV_DownloadFailed: return "Failed";
    case kDV_DownloadCancelled: return "Cancelled";
    default: return "n/a";
  }
}

bool CDV_VrimDownloadManagerDialog::DownloadErrorIds(int64_t code, int& titleId, int& textId)
{
  titleId = 10000;
  switch (code)
  {
    case 0: return false;
    case 5: textId = 3118; return true;
    case 6: textId = 3120; return true;
    case 9: textId = 3139; return true;
    case 1001: titleId = 3147; textId = 3146; return true;
    case 1002: textId = 3172; return true;
    default: textId = 3148; return true;
  }
}

void CDV_VrimDownloadManagerDialog::ShowDownloadError(int64_t code, bool quiet)
{
  int titleId = 0;
  int textId = 0;
  if (quiet || !DownloadErrorIds(code, titleId, textId))
    return;
  if (textId == 3148)
    ShowMessageBoxId(GetMessageOwner(), titleId, textId, static_cast<long long>(code));
  else
    ShowMessageBoxId(GetMessageOwner(), titleId, textId);
}

CDV_VrimOnlineAccount* CDV_VrimDownloadManagerDialog::GetAccount()
{
  return m_pFirstAccount;
}

CDV_VrimOnlineAccount* CDV_VrimDownloadManagerDialog::AccountOfOrder(const CDV_Path& location)
{
  return location.GetExtension() == "vrimorder" ? m_pFirstAccount : m_pSecondAccount;
}

void CDV_VrimDownloadManagerDialog::OnItemDone(CDV_VrimDownloadManagerItem* item)
{
  if (item == nullptr || item->GetState() != kDV_DownloadFinished || m_pWorkspace == nullptr)
    return;
  const char* kind = item->GetKind().GetBuffer();
  const CDV_Path path = item->GetPath();
  CDV_VrimOnlineHost* workspace = m_pWorkspace;
  std::weak_ptr<int> alive = m_pWindowAlive;
  std::function<void()> call;
  if (KindIs(kind, {"jurn4", "jurn5", "jurn6"}))
    call = [workspace, path] { workspace->OpenDownloadedProject(path); };
  else if (KindIs(kind, {"vrimpat"}))
    call = [workspace, path] { workspace->AddDownloadedPattern(path); };
  else if (KindIs(kind, {"vrimfont"}))
    call = [workspace, path] { workspace->InstallDownloadedFont(path); };
  if (call)
    GetMainQueue().PostAsync([alive, call] {
      if (alive.lock())
        call();
    });
}

bool CDV_VrimDownloadManagerDialog::LoadOrderFile(const CDV_Path& location)
{
  CDV_VrimDownloadManager reader(AccountOfOrder(location), nullptr);
  const bool loaded = reader.LoadOrderFile(location, false);
  if (loaded)
  {
    m_pManager->MergeItems(&reader);
    StartDownloads();
  }
  else
  {
    ShowDownloadError(1002, true);
  }
  return loaded;
}

bool CDV_VrimDownloadManagerDialog::OpenOrderFile(const CDV_Path& location)
{
  CDV_VrimOnlineAccount* account = AccountOfOrder(location);
  if (account == nullptr)
    return false;
  CDV_VrimOnlineAccountSession* session = account->GetSession();
  if (session->CheckLogin(2))
    return LoadOrderFile(location);
  session->StoredLoginEvent.AddHandler(
      TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>::Bind(
          this, &CDV_VrimDownloadManagerDialog::OnLoginFinished));
  auto* request = new CDV_VrimOnlineAccountSession::REQUEST_DATA;
  request->m_nKind = 1;
  request->m_pLocation = new CDV_Path(location);
  if (!session->Login(request))
  {
    session->StoredLoginEvent.RemoveAllHandlers(true);
    delete request;
    m_pPendingOrder = std::make_unique<CDV_Path>(location);
    ShowLoginDialog();
  }
  return false;
}

bool CDV_VrimDownloadManagerDialog::StartDownloads()
{
  CDV_VrimOnlineAccount* account = GetAccount();
  CDV_VrimOnlineAccountSession* session = account != nullptr ? account->GetSession() : nullptr;
  if (session == nullptr)
    return false;
  if (session->CheckLogin(2))
  {
    ResumeDownloads();
    return true;
  }
  session->StoredLoginEvent.AddHandler(
      TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>::Bind(
          this, &CDV_VrimDownloadManagerDialog::OnLoginFinished));
  auto* request = new CDV_VrimOnlineAccountSession::REQUEST_DATA;
  request->m_nKind = 1;
  if (!session->Login(request))
  {
    session->StoredLoginEvent.RemoveAllHandlers(true);
    delete request;
    ShowLoginDialog();
  }
  return false;
}

bool CDV_VrimDownloadManagerDialog::OnLoginFinished(CDV_VrimOnlineAccountSession::REQUEST_DATA* request)
{
  // Runs on the session's thread: the window's work moves to the main thread, and only while
  // the window lives.
  std::weak_ptr<int> alive = m_pWindowAlive;
  const int64_t result = request != nullptr ? request->m_nResult : 100;
  std::unique_ptr<CDV_Path> location(
      request != nullptr && request->m_pLocation != nullptr ? new CDV_Path(*request->m_pLocation) : nullptr);
  delete request;
  // The event is firing on this thread: its handlers go from here.
  CDV_VrimOnlineAccount* account = location ? AccountOfOrder(*location) : GetAccount();
  if (account != nullptr)
    account->GetSession()->StoredLoginEvent.RemoveAllHandlers(true);
  CDV_Path* moved = location.release();
  GetMainQueue().PostAsync([this, alive, result, moved] {
    std::unique_ptr<CDV_Path> path(moved);
    if (!alive.lock())
      return;
    if (result != 0)
    {
      if (path)
        m_pPendingOrder = std::move(path);
      RequestLoginDialog(0);
      return;
    }
    if (path)
      LoadOrderFile(*path);
    else
      ResumeDownloads();
  });
  return true;
}

void CDV_VrimDownloadManagerDialog::ShowLoginDialog()
{
  const int kind = GetAccount() != nullptr ? GetAccount()->GetKind() : 0;
  const int64_t code = m_pWorkspace != nullptr ? m_pWorkspace->RunLoginDialog(kind) : 1001;
  OnLoginDialogClosed(static_cast<long>(code));
}

void CDV_VrimDownloadManagerDialog::OnLoginDialogClosed(long code)
{
  if (GetAccount() != nullptr)
    GetAccount()->GetSession()->LoginEvent.RemoveAllHandlers(true);
  if (code == 1001)
  {
    m_pPendingOrder.reset();
    EndWithCode("not!");
    return;
  }
  if (code == 0)
  {
    if (m_pPendingOrder)
    {
      std::unique_ptr<CDV_Path> pending = std::move(m_pPendingOrder);
      LoadOrderFile(*pending);
    }
    else
    {
      ResumeDownloads();
    }
    return;
  }
  m_pPendingOrder.reset();
}

void CDV_VrimDownloadManagerDialog::EndWithCode(const char* code)
{
  if (m_pManager != nullptr)
  {
    m_pManager->SetItemChangedHandler(nullptr, nullptr);
    m_pManager->SetItemDoneHandler(nullptr, nullptr);
  }
  m_endCode = code != nullptr ? code : "";
  if (GetNativeController() != nullptr)
    EndDialog(CDV_VrimPublishLoginDialog::ControlId(m_endCode.c_str()));
}

void CDV_VrimDownloadManagerDialog::ResumeDownloads()
{
  m_pManager->Resume();
}

void CDV_VrimDownloadManagerDialog::StopDownloads()
{
  m_pManager->Stop();
}

int CDV_VrimDownloadManagerDialog::OnStartStop(CDV_VrimDownloadManagerItem* selected)
{
  if (m_pManager->IsRunning())
  {
    SetStartStopLabel(1096);
    m_pManager->Stop();
  }
  else
  {
    SetStartStopLabel(1097);
    m_pManager->StartDownload(selected != nullptr ? selected : m_pManager->GetNextItem(nullptr));
  }
  return m_nStartStopLabel;
}

// ---- the window

void CDV_VrimDownloadManagerDialog::SetStartStopLabel(int stringId)
{
  m_nStartStopLabel = stringId;
  if (m_buttonStopDownload.GetNativePeer() != nullptr)
    m_buttonStopDownload.SetTextFromStringId(stringId);
}

bool CDV_VrimDownloadManagerDialog::AttachControls()
{
  AttachControl(DV_FourCC("lvFl"), &m_lvFiles);
  AttachControl(DV_FourCC("bClr"), &m_buttonClear);
  AttachControl(DV_FourCC("cClr"), &m_checkAutoClear);
  AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
  AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
  AttachControl(DV_FourCC("bStp"), &m_buttonStopDownload);
  if (m_lvFiles.GetColumnCount() == 0)
  {
    m_lvFiles.InsertColumn(0, DownloadStringText(1217).c_str(), 250, 0);
    m_lvFiles.InsertColumn(1, DownloadStringText(1224).c_str(), 160, 0);
    m_lvFiles.InsertColumn(2, DownloadStringText(1225).c_str(), 160, 0);
    m_lvFiles.InsertColumn(3, "", 200, kDV_ListColumnProgressBar);
    m_lvFiles.InsertColumn(4, DownloadStringText(1226).c_str(), 200, 0);
  }
  m_lvFiles.DeleteAllItems();
  m_lvFiles.SetSelectionHandler([this] { OnSelectionChanged(); });
  return true;
}

bool CDV_VrimDownloadManagerDialog::InitControls()
{
  m_checkAutoClear.SetCheck(false);
  SetStartStopLabel(1097);
  m_buttonRemove.Enable(false);
  return true;
}

void CDV_VrimDownloadManagerDialog::DataToControls()
{
  RefreshList(nullptr, true);
  if ((m_nShowFlags & 1) != 0 && m_pManager != nullptr && m_pManager->IsRunning())
    StartDownloads();
}

bool CDV_VrimDownloadManagerDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimDownloadManagerDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == DV_FourCC("bClr"))
    OnClear();
  else if (id == DV_FourCC("bRem"))
    OnRemove();
  else if (id == DV_FourCC("bRma"))
    OnRemoveAll();
  else if (id == DV_FourCC("bStp"))
    OnStartStop(GetSelectedItem());
  else if (id == DV_FourCC("lvFl"))
    OnSelectionChanged();
  else if (id != DV_FourCC("cClr") && id != DV_FourCC("not!"))
    return 0;
  return 1;
}

bool CDV_VrimDownloadManagerDialog::OnClose()
{
  Hide();
  return true;
}

void CDV_VrimDownloadManagerDialog::FillRow(int64_t row, CDV_VrimDownloadManagerItem* item,
                                           bool statusOnly)
{
  const int64_t progress = item->GetProgress();
  std::vector<std::pair<int64_t, std::string>> cells;
  if (!statusOnly)
  {
    const char* name = item->GetName().GetBuffer();
    cells.emplace_back(0, name != nullptr ? name : "");
    cells.emplace_back(1, KindText(item->GetKind().GetBuffer()));
    cells.emplace_back(2, SizeText(item->GetSize()));
  }
  cells.emplace_back(3, std::to_string(progress < 0 ? 0 : progress > 100 ? 100 : progress) + "%");
  cells.emplace_back(4, StatusText(item->GetState()));
  for (const auto& cell : cells)
  {
    CDV_ListViewItem entry;
    entry.m_nMask = kDV_ListItemText;
    entry.m_nRow = row;
    entry.m_nColumn = cell.first;
    entry.m_strText = cell.second;
    m_lvFiles.SetItem(entry);
  }
}

void CDV_VrimDownloadManagerDialog::RefreshList(CDV_VrimDownloadManagerItem* item, bool later)
{
  if (later)
  {
    std::weak_ptr<int> alive = m_pWindowAlive;
    GetMainQueue().PostAsync([this, alive, item] {
      if (alive.lock())
        RefreshList(item, false);
    });
    return;
  }
  if (m_pManager == nullptr)
    return;
  if (item == nullptr)
  {
    m_lvFiles.DeleteAllItems();
    for (CDV_VrimDownloadManagerItem* each : m_pManager->GetItems())
    {
      CDV_ListViewItem row;
      row.m_nMask = kDV_ListItemText | kDV_ListItemUserValue;
      row.m_nRow = m_lvFiles.GetItemCount();
      row.m_pUserValue = each;
      const int64_t index = m_lvFiles.InsertItem(row);
      FillRow(index, each, false);
    }
  }
  else
  {
    // The item may have left the queue since the refill was posted.
    const int64_t index = m_pManager->GetItemIndex(item);
    if (index < 0 || index >= m_lvFiles.GetItemCount())
      return;
    FillRow(index, item, true);
  }
}

void CDV_VrimDownloadManagerDialog::RefreshItemLater(CDV_VrimDownloadManagerItem* item)
{
  RefreshList(item, true);
}

CDV_VrimDownloadManagerItem* CDV_VrimDownloadManagerDialog::GetSelectedItem()
{
  const std::vector<int64_t>& rows = m_lvFiles.GetSelectedRows();
  if (rows.empty() || m_pManager == nullptr)
    return nullptr;
  return m_pManager->GetItemAt(rows.front());
}

void CDV_VrimDownloadManagerDialog::OnSelectionChanged()
{
  m_buttonRemove.Enable(GetSelectedItem() != nullptr);
}

void CDV_VrimDownloadManagerDialog::OnClear()
{
  m_pManager->RemoveFinishedItems();
  RefreshList(nullptr, false);
}

int64_t CDV_VrimDownloadManagerDialog::AskRemoveDownloading()
{
  CDV_MessageBox box(GetOwner(), kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.ShowId(1094, 1095);
  return box.m_nAnswer;
}

void CDV_VrimDownloadManagerDialog::OnRemove()
{
  CDV_VrimDownloadManagerItem* item = GetSelectedItem();
  if (item == nullptr)
    return;
  if (item->GetState() == kDV_DownloadDownloading)
  {
    OnRemoveConfirmed(AskRemoveDownloading(), item);
    return;
  }
  m_pManager->RemoveItem(item);
  RefreshList(nullptr, false);
  OnSelectionChanged();
}

void CDV_VrimDownloadManagerDialog::OnRemoveConfirmed(int64_t answer, CDV_VrimDownloadManagerItem* item)
{
  if (answer != kDV_EndOK)
    return;
  m_pManager->Stop();
  SetStartStopLabel(1096);
  m_pManager->RemoveItem(item);
  RefreshList(nullptr, false);
  OnSelectionChanged();
}

void CDV_VrimDownloadManagerDialog::OnRemoveAll()
{
  for (CDV_VrimDownloadManagerItem* item : m_pManager->GetItems())
  {
    if (item->GetState() == kDV_DownloadDownloading)
    {
      OnRemoveAllConfirmed(AskRemoveDownloading());
      return;
    }
  }
  m_pManager->RemoveAllItems();
  RefreshList(nullptr, false);
  OnSelectionChanged();
}

void CDV_VrimDownloadManagerDialog::OnRemoveAllConfirmed(int64_t answer)
{
  if (answer != kDV_EndOK)
    return;
  m_pManager->Stop();
  SetStartStopLabel(1096);
  m_pManager->RemoveAllItems();
  RefreshList(nullptr, false);
  OnSelectionChanged();
}
