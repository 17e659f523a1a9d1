/*
 * Takes the user from login to download. OnInitDialog prepares the controls and starts a worker
 * that runs LoginStep; LoginDone then fetches the list at once or goes through the account's login
 * dialog first. The reply fills the dialog's own download list, and FillList, posted to the main
 * thread, shows it. On the download command the unticked items are deleted and the rest move to
 * the workspace's list. The rows hold plain pointers to items the download list owns, so a row
 * must be cleared before its item is deleted.
 */
#include "ui/projectdialogs/CDV_VrimMissingDesignsDialog.h"

#include <strings.h>

#include <cstdio>

#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Utf8Text.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"

namespace {
// The download and check-all tags serve twice: they bind the controls in AttachControls and come
// back as the command ids in OnCommand.
constexpr int64_t kDownloadTag = DV_FourCC("bDwn");
constexpr int64_t kCheckAllTag = DV_FourCC("cCka");
constexpr int64_t kListTag = DV_FourCC("lvFl");
constexpr int64_t kProgressTag = DV_FourCC("pLod");
constexpr int64_t kLoadingTag = DV_FourCC("sLod");
// Flags of the download window: refresh the list and start downloading.
constexpr int64_t kDownloadWindowFlags = 3;
// The longest display name a row shows, in bytes.
constexpr size_t kMaxNameBytes = 255;

std::string Localized(int id, const char* fallback)
{
  std::string text;
  return LookupLocalizedString(id, text) ? text : std::string(fallback);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CDV_VrimDownloadList::~CDV_VrimDownloadList()
{
  // The vector holds owning raw pointers. Items handed on by MoveAllInto have already left it, so
  // they outlive this list.
  for (CDV_VrimDownloadItem* item : m_vItems)
    delete item;
}

CDV_VrimDownloadItem* CDV_VrimDownloadList::GetItem(int64_t index) const
{
  // Both ends are tested before the cast, since a negative index would turn into a huge size_t.
  if (index < 0 || index >= GetCount())
    return nullptr;
  return m_vItems[static_cast<size_t>(index)];
}

bool CDV_VrimDownloadList::Contains(int64_t id) const
{
  for (const CDV_VrimDownloadItem* item : m_vItems)
    if (item->m_nId == id)
      return true;
  return false;
}

void CDV_VrimDownloadList::AddItem(CDV_VrimDownloadItem* item)
{
  // Null is dropped here, so the loops that read an item's id need no test of their own.
  if (item)
    m_vItems.push_back(item);
}

bool CDV_VrimDownloadList::RemoveItem(CDV_VrimDownloadItem* item)
{
  // Pointers are only compared until one matches, so an item that is no longer in the list is
  // answered with false and never read.
  for (auto it = m_vItems.begin(); it != m_vItems.end(); ++it) {
    if (*it == item) {
      // The erase invalidates the iterator; the loop must be left straight after it.
      m_vItems.erase(it);
      delete item;
      return true;
    }
  }
  return false;
}

int64_t CDV_VrimDownloadList::MoveAllInto(CDV_VrimDownloadList& target)
{
  int64_t moved = 0;
  std::vector<CDV_VrimDownloadItem*> items;
  // Emptying this list first gives each item a single owner during the loop, so the destructor
  // cannot delete one that was moved or dropped.
  items.swap(m_vItems);
  for (CDV_VrimDownloadItem* item : items) {
    // The target grows during the loop, so repeated ids within this list are caught too. Ids 5, 5,
    // 9 moved into a target that holds 9: the first 5 moves, the second 5 and the 9 are deleted,
    // and the result is 1.
    if (target.Contains(item->m_nId)) {
      delete item;
      continue;
    }
    target.AddItem(item);
    ++moved;
  }
  return moved;
}

// ---------------------------------------------------------------------------------------------

std::string MissingDesignKindText(const std::string& fileName)
{
  // The last dot counts: "a.b.vrim2" gives "vrim2". A name without a dot, or ending in one, gives
  // an empty extension and ends at "NA".
  const size_t dot = fileName.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
  // Letter case is ignored, so "VRIM" is a "Cut" like "vrim".
  auto is = [&](const char* name) { return strcasecmp(extension.c_str(), name) == 0; };
  if (is("vrim") || is("vrim2"))
    return "Cut";
  if (is("jurn5") || is("jurn6"))
    return "Project";
  if (is("vrimfont"))
    return "Font";
  if (is("vrimpat"))
    return "Pattern";
  return "NA";
}

std::string MissingDesignSizeText(uint64_t size)
{
  if (size == 0)
    return "NA";
  char text[64];
  // The limit is 1000 * 1024, so the number restarts at 1 when the unit changes: 1536 bytes give
  // "1.50 kb", 1,024,000 give "1.00 MB" and 2,560,000 give "2.50 MB".
  if (size < 1024000)
    std::snprintf(text, sizeof(text), "%.2f kb", static_cast<double>(size) / 1024.0);
  else
    std::snprintf(text, sizeof(text), "%.2f MB", static_cast<double>(size) / 1024000.0);
  return text;
}

// ---------------------------------------------------------------------------------------------

CDV_VrimMissingDesignsDialog::CDV_VrimMissingDesignsDialog(CDV_VrimMissingDesignsHost* host, uint32_t libraryKinds,
                                                           int64_t accountKind)
    : m_pDownloadManager(std::make_unique<CDV_VrimDownloadList>(accountKind)), m_nLibraryKinds(libraryKinds),
      m_pHost(host), m_nAccountKind(accountKind), m_pAlive(std::make_shared<std::atomic<bool>>(true))
{
}

CDV_VrimMissingDesignsDialog::~CDV_VrimMissingDesignsDialog()
{
  // Callbacks hold their own reference to the flag, so it can still be read after the dialog is
  // gone.
  m_pAlive->store(false);
}

CDV_VrimAccountConnection* CDV_VrimMissingDesignsDialog::GetAccount() const
{
  return m_pHost ? m_pHost->GetAccount(m_nAccountKind) : nullptr;
}

bool CDV_VrimMissingDesignsDialog::OnInitDialog()
{
  // The controls must be bound before columns are added to the list. DataToControls comes last
  // because it starts the login, and the reply to that leads to FillList, which needs the finished
  // columns.
  AttachControls();
  m_lvFiles.SetTickBoxes(true);
  // Column 0 has no title and no text; FillList writes its three texts to columns 1 to 3.
  m_lvFiles.InsertColumn(0, "", 40, 0);
  m_lvFiles.InsertColumn(1, Localized(1216, "Name").c_str(), 280, 0);
  m_lvFiles.InsertColumn(2, Localized(1224, "Kind").c_str(), 150, 0);
  m_lvFiles.InsertColumn(3, Localized(1225, "Size").c_str(), 150, 0);
  m_lvFiles.DeleteAllItems();
  // The list stays hidden behind the loading text and progress bar until FillList swaps them.
  m_lvFiles.Show(false);
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimMissingDesignsDialog::AttachControls()
{
  AttachControl(kDownloadTag, &m_buttonDownload);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kCheckAllTag, &m_checkCheckAll);
  AttachControl(kListTag, &m_lvFiles);
  AttachControl(kProgressTag, &m_progressBar);
  AttachControl(kLoadingTag, &m_staticLoading);
  return true;
}

bool CDV_VrimMissingDesignsDialog::InitControls()
{
  // Starts ticked to agree with the rows, which FillList inserts ticked. This box and the download
  // button stay disabled until there is at least one item.
  m_checkCheckAll.SetCheck(true);
  m_checkCheckAll.Enable(false);
  m_buttonDownload.Enable(false);
  m_progressBar.SetIndeterminate(true);
  return true;
}

void CDV_VrimMissingDesignsDialog::DataToControls()
{
  // The record is a member because the worker uses it after this method has returned. If the
  // worker cannot be started, the login dialog is the direct way on.
  m_WorkerParams.Reset();
  auto* hud = new CDV_ProgressHUDParams;
  hud->m_hParent = GetParentHandle();
  m_WorkerParams.m_pProgress = new CDV_ProgressHUD(hud);
  m_WorkerParams.m_pContext = this;
  m_WorkerParams.m_pWorker = this;
  // The overlay stays while the login runs; the answer then comes back through OnWorkDone.
  if (!StartWorker(&m_WorkerParams))
    ShowLoginDialog();
}

void CDV_VrimMissingDesignsDialog::DoWork(CDV_DialogWorkerThreadParams*)
{
  LoginStep();
}

void CDV_VrimMissingDesignsDialog::OnWorkDone(CDV_DialogWorkerThreadParams*)
{
  LoginDone();
}

void CDV_VrimMissingDesignsDialog::LoginStep()
{
  // Runs on the worker thread, so it touches no control and only leaves a result code for
  // LoginDone.
  CDV_VrimAccountConnection* account = GetAccount();
  const int64_t status = account ? account->LogInAgain() : -1;
  // A missing account and a request that cannot be made both arrive as -1 and become 7, while 0
  // stays 0. LoginDone therefore needs just one test against zero.
  m_WorkerParams.m_nResultCode = status < 0 ? kDV_MissingDesignsErrorKind : status;
}

void CDV_VrimMissingDesignsDialog::LoginDone()
{
  if (m_WorkerParams.m_nResultCode != 0)
    ShowLoginDialog();
  else
    FetchMissing();
}

// Any answer but 0 from the login dialog fetches nothing and leaves this dialog open, with the
// download button still disabled.
void CDV_VrimMissingDesignsDialog::ShowLoginDialog()
{
  // The account's own login dialog asks for the user's details; this dialog never sees them.
  if (m_pHost && m_pHost->RunLoginDialog(m_nAccountKind) == 0)
    FetchMissing();
}

bool CDV_VrimMissingDesignsDialog::FetchMissing()
{
  CDV_VrimAccountConnection* account = GetAccount();
  if (!m_pHost || !account)
    return false;
  std::vector<int64_t> fileIds, projectIds;
  m_pHost->CollectMissingIds(m_nLibraryKinds, fileIds, projectIds);
  // The lambda takes a copy of the shared pointer, not the member, because the member goes away
  // with the dialog.
  std::shared_ptr<std::atomic<bool>> alive = m_pAlive;
  // The reply fills the dialog's own list. The workspace's list is not touched before OnEnd, so
  // cancelling leaves it as it was.
  return account->RequestLibrarySync(m_nLibraryKinds, fileIds, projectIds, m_pDownloadManager.get(),
                                     [this, alive](int64_t status) {
                                       if (alive->load())
                                         OnListReceived(status);
                                     });
}

void CDV_VrimMissingDesignsDialog::OnListReceived(int64_t status)
{
  // Only this status stops the list from being shown; with any other one FillList shows whatever
  // the reply put into the list, which may be nothing.
  if (status == kDV_MissingDesignsStatusRefused) {
    if (m_pHost) {
      // The posted work captures the host alone and uses nothing of the dialog, so it needs no
      // alive test.
      CDV_VrimMissingDesignsHost* host = m_pHost;
      host->PostToMain([host] { host->ShowOnlineError(kDV_MissingDesignsErrorKind); });
    }
    return;
  }
  PostFillList(true);
}

void CDV_VrimMissingDesignsDialog::PostFillList(bool onWorker)
{
  // Without a host there is no way to post, so the list is filled on the calling thread.
  if (!onWorker || !m_pHost) {
    FillList();
    return;
  }
  std::shared_ptr<std::atomic<bool>> alive = m_pAlive;
  // The flag is tested again when the work runs, because the dialog can close between the posting
  // and that moment.
  m_pHost->PostToMain([this, alive] {
    if (alive->load())
      FillList();
  });
}

CDV_VrimDownloadItem* CDV_VrimMissingDesignsDialog::GetDownloadItem(int64_t index) const
{
  return m_pDownloadManager->GetItem(index);
}

void CDV_VrimMissingDesignsDialog::FillList()
{
  m_progressBar.Show(false);
  m_staticLoading.Show(false);
  m_lvFiles.Show(true);
  // Old rows go first, so a second run does not list items twice.
  m_lvFiles.DeleteAllItems();
  const int64_t count = m_pDownloadManager->GetCount();
  if (count > 0) {
    m_buttonDownload.Enable(true);
    m_checkCheckAll.Enable(true);
  }
  for (int64_t i = 0; i < count; ++i) {
    CDV_VrimDownloadItem* item = GetDownloadItem(i);
    CDV_ListViewItem row;
    row.m_nMask = kDV_ListItemText | kDV_ListItemUserValue | kDV_ListItemTick;
    row.m_nRow = i;
    // The row remembers its item by pointer; ControlsToData reads it back to learn which item an
    // unticked row stands for.
    row.m_pUserValue = item;
    row.m_bTick = true;
    m_lvFiles.InsertItem(row);
    // The texts are indexed from 0 but the columns from 1: texts[0], the name, goes to column 1.
    const std::string texts[3] = {DV_Utf8Prefix(item->m_strName, kMaxNameBytes), MissingDesignKindText(item->m_strFileName),
                                  MissingDesignSizeText(item->m_nSize)};
    for (int column = 1; column <= 3; ++column) {
      CDV_ListViewItem cell;
      cell.m_nMask = kDV_ListItemText;
      cell.m_nRow = i;
      cell.m_nColumn = column;
      cell.m_strText = texts[column - 1];
      m_lvFiles.SetItem(cell);
    }
  }
  m_lvFiles.Redraw();
}

void CDV_VrimMissingDesignsDialog::CheckAll()
{
  // The box's new state overwrites the ticks the user set on single rows.
  const bool tick = m_checkCheckAll.GetCheck() != 0;
  for (int64_t i = 0; i < m_lvFiles.GetItemCount(); ++i)
    m_lvFiles.SetTick(i, tick);
  m_lvFiles.Redraw();
}

bool CDV_VrimMissingDesignsDialog::ControlsToData()
{
  // The unticked items are collected first and deleted in a second pass. A row whose pointer was
  // cleared by an earlier call is skipped, so no item is removed twice.
  std::vector<CDV_VrimDownloadItem*> unticked;
  for (int64_t i = 0; i < m_lvFiles.GetItemCount(); ++i) {
    CDV_ListViewItem row;
    row.m_nMask = kDV_ListItemUserValue | kDV_ListItemTick;
    row.m_nRow = i;
    if (m_lvFiles.GetItem(row) && !row.m_bTick && row.m_pUserValue)
      unticked.push_back(static_cast<CDV_VrimDownloadItem*>(row.m_pUserValue));
  }
  for (CDV_VrimDownloadItem* item : unticked) {
    // The row must not point at a deleted item.
    for (int64_t i = 0; i < m_lvFiles.GetItemCount(); ++i) {
      CDV_ListViewItem row;
      row.m_nMask = kDV_ListItemUserValue;
      row.m_nRow = i;
      if (m_lvFiles.GetItem(row) && row.m_pUserValue == item) {
        row.m_pUserValue = nullptr;
        m_lvFiles.SetItem(row);
      }
    }
    // This deletes the item, so it has to follow the loop that clears the rows.
    m_pDownloadManager->RemoveItem(item);
  }
  return true;
}

int64_t CDV_VrimMissingDesignsDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kDownloadTag) {
    // The unticked items must be gone before OnEnd, which moves everything left in the list.
    if (ControlsToData())
      OnEnd(kDV_EndOK);
    return 1;
  }
  if (id == kDV_EndCancel) {
    OnEnd(kDV_EndCancel);
    return 1;
  }
  if (id == kCheckAllTag) {
    CheckAll();
    return 1;
  }
  return 0;
}

void CDV_VrimMissingDesignsDialog::OnEnd(int64_t code)
{
  // Cancelling moves nothing; the items are deleted together with the dialog's list.
  if (code != kDV_EndOK) {
    EndDialog(code);
    return;
  }
  if (m_nAccountKind != 0 && m_nAccountKind != 1)
    return;
  CDV_VrimDownloadList* target = m_pHost ? m_pHost->GetDownloadManager(m_nAccountKind) : nullptr;
  // Without a target the items stay here and go with the dialog. Items the target already holds
  // are deleted by the move.
  if (target)
    m_pDownloadManager->MoveAllInto(*target);
  // The dialog is ended before the download window is asked for, so that window does not open
  // under a running modal dialog.
  EndDialog(kDV_EndOK);
  if (m_pHost)
    m_pHost->ShowDownloadWindow(m_nAccountKind, kDownloadWindowFlags);
}

bool DeclareMissingDesignsWindowController()
{
  return DeclareNativeControllerClass(kDV_MissingDesignsControllerClass, CDV_ControllerKind::Window);
}

int64_t RunMissingDesignsDialog(CDV_VrimMissingDesignsDialog& dialog, void* parent)
{
  // Declared first because DoModal is given the controller class by name.
  DeclareMissingDesignsWindowController();
  return dialog.DoModal(GetAppInstance(), kDV_MissingDesignsControllerClass, parent, kDV_MissingDesignsDialogId,
                        nullptr);
}
