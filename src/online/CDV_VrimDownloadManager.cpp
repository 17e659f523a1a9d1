#include "online/CDV_VrimDownloadManager.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "online/internal/CDV_VrimOnlineAccountSessionDownload.h"
#include "online/CDV_VrimOnlineNames.h"

namespace {

// Longest length field of an order file, in characters.
constexpr size_t kOrderLengthFieldMax = 15;
constexpr int64_t kOrderKeyIterations = 10;

std::mutex g_orderPasswordMutex;
std::string g_orderPassword;

std::string OrderPassword()
{
  std::lock_guard<std::mutex> lock(g_orderPasswordMutex);
  return g_orderPassword;
}

// The text after the last dot (empty without one).
std::string TextAfterLastDot(const char* name)
{
  if (name == nullptr)
    return std::string();
  const char* dot = std::strrchr(name, '.');
  return dot != nullptr ? std::string(dot + 1) : std::string();
}

bool ReadAttribute(xmlNode* node, const char* name, std::string& out)
{
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr)
    return false;
  out = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return true;
}

bool ParseUnsigned(const std::string& text, uint64_t& out)
{
  if (text.empty() || text[0] == '-')
    return false;
  char* end = nullptr;
  out = std::strtoull(text.c_str(), &end, 10);
  return end != nullptr && *end == '\0';
}

bool IsKind(const CDV_String& kind, std::initializer_list<const char*> words)
{
  const char* text = kind.GetBuffer() != nullptr ? kind.GetBuffer() : "";
  for (const char* word : words)
    if (strcasecmp(text, word) == 0)
      return true;
  return false;
}

// Moves a file into a folder, replacing a file of the same name; the location then names the
// moved file.
bool MoveIntoFolder(CDV_Path& file, const CDV_Path& folder)
{
  namespace fs = std::filesystem;
  if (file.IsEmpty() || folder.IsEmpty())
    return false;
  std::error_code error;
  fs::create_directories(folder.GetPathString(), error);
  const fs::path source = file.GetPathString();
  const fs::path target = fs::path(folder.GetPathString()) / source.filename();
  fs::rename(source, target, error);
  if (error)
  {
    error.clear();
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error)
      return false;
    fs::remove(source, error);
  }
  file.SetPath(target.string());
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item
// ---------------------------------------------------------------------------------------------

CDV_VrimDownloadManagerItem::CDV_VrimDownloadManagerItem(CDV_VrimDownloadManager* manager)
    : m_pManager(manager)
{
}

bool CDV_VrimDownloadManagerItem::ParseRecord(const char* text)
{
  if (text == nullptr || std::strlen(text) < 3)
    return false;
  std::string fields[4];
  const char* p = text;
  for (int i = 0; i < 4; ++i)
  {
    const char* colon = std::strchr(p, ':');
    const size_t length = colon != nullptr ? static_cast<size_t>(colon - p) : std::strlen(p);
    fields[i].assign(p, std::min<size_t>(length, 31));
    if (colon == nullptr)
    {
      p = nullptr;
      break;
    }
    p = colon + 1;
  }
  m_nId = std::strtoull(fields[0].c_str(), nullptr, 10);
  m_nK = std::strtoull(fields[1].c_str(), nullptr, 10);
  m_nSize = std::strtoull(fields[2].c_str(), nullptr, 10);
  SetKind(fields[3].c_str());
  if (p == nullptr)
    return false;
  SetName(p);
  return m_nId > 0;
}

bool CDV_VrimDownloadManagerItem::ReadXml(xmlNode* node)
{
  m_nId = 0;
  m_strGroupName.Assign("");
  if (node == nullptr)
    return false;
  std::string id, k, size, kind, c, name, tag, group;
  if (!ReadAttribute(node, "i", id) || !ReadAttribute(node, "k", k) ||
      !ReadAttribute(node, "s", size) || !ReadAttribute(node, "ft", kind) ||
      !ReadAttribute(node, "c", c) || !ReadAttribute(node, "n", name))
    return false;
  uint64_t idValue = 0, kValue = 0, sizeValue = 0;
  if (!ParseUnsigned(id, idValue) || !ParseUnsigned(k, kValue) || !ParseUnsigned(size, sizeValue) ||
      idValue == 0)
    return false;
  m_nId = idValue;
  m_nK = kValue;
  m_nSize = sizeValue;
  SetKind(kind.c_str());
  SetC(c.c_str());
  SetName(name.c_str());
  if (ReadAttribute(node, "a", tag))
    m_strGroupTag.Assign(tag.c_str());
  if (ReadAttribute(node, "cn", group))
    m_strGroupName.Assign(group.c_str());
  return true;
}

void CDV_VrimDownloadManagerItem::SetName(const char* name)
{
  m_strName.Assign(name != nullptr ? name : "");
  m_strExtension.Assign(TextAfterLastDot(name).c_str());
}

void CDV_VrimDownloadManagerItem::SetSourceName(const char* name)
{
  m_strSourceName.Assign(name != nullptr ? name : "");
  m_strExtension.Assign(TextAfterLastDot(name).c_str());
}

void CDV_VrimDownloadManagerItem::SetPath(const CDV_Path& path)
{
  std::lock_guard<std::mutex> lock(m_pathMutex);
  m_Destination = path;
}

CDV_Path CDV_VrimDownloadManagerItem::GetPath() const
{
  std::lock_guard<std::mutex> lock(m_pathMutex);
  return m_Destination;
}

bool CDV_VrimDownloadManagerItem::FormatGroupFolderName(std::string& out) const
{
  const std::string text = std::string(m_strGroupName.GetBuffer() != nullptr ? m_strGroupName.GetBuffer() : "") +
                           " (" + (m_strGroupTag.GetBuffer() != nullptr ? m_strGroupTag.GetBuffer() : "") + ")";
  // The group texts come from the order: they name one folder, never a path.
  std::string flat = text;
  std::replace(flat.begin(), flat.end(), '/', '-');
  std::replace(flat.begin(), flat.end(), '\\', '-');
  return SanitizeOnlineFileName(flat.c_str(), out);
}

void CDV_VrimDownloadManagerItem::SetProgress(int64_t percent)
{
  const int64_t value = std::min<int64_t>(percent, 100);
  if (m_nProgress.exchange(value) != value && m_pManager != nullptr)
    m_pManager->NotifyItemChanged(this);
}

// ---------------------------------------------------------------------------------------------
// Manager
// ---------------------------------------------------------------------------------------------

class CDV_VrimDownloadManager::BusyScope
{
public:
  explicit BusyScope(CDV_VrimDownloadManager& manager) : m_manager(manager)
  {
    std::lock_guard<std::mutex> lock(m_manager.m_busyMutex);
    ++m_manager.m_nBusy;
    m_manager.m_busyThread = std::this_thread::get_id();
  }
  ~BusyScope()
  {
    std::lock_guard<std::mutex> lock(m_manager.m_busyMutex);
    if (--m_manager.m_nBusy == 0)
      m_manager.m_busyThread = std::thread::id();
    m_manager.m_busyEnded.notify_all();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

private:
  CDV_VrimDownloadManager& m_manager;
};

namespace {

CDV_VrimDownloadManager::DownloadedFileHook& DownloadedFileHookCell()
{
  static CDV_VrimDownloadManager::DownloadedFileHook s_hook;
  return s_hook;
}

}  // namespace

void CDV_VrimDownloadManager::SetDownloadedFileHook(DownloadedFileHook hook)
{
  DownloadedFileHookCell() = std::move(hook);
}

void CDV_VrimDownloadManager::SetOrderPassword(const char* password)
{
  std::lock_guard<std::mutex> lock(g_orderPasswordMutex);
  g_orderPassword = password != nullptr ? password : "";
}

CDV_VrimDownloadManager::CDV_VrimDownloadManager(CDV_VrimOnlineAccountLink* account,
                                                 CDV_VrimOnlineHost* workspace)
    : m_pAccount(account), m_pWorkspace(workspace)
{
}

CDV_VrimDownloadManager::~CDV_VrimDownloadManager()
{
  {
    // A handler of the chain still running on a transfer's thread ends first (unless this is
    // that thread, deleting the manager from an item callback).
    std::unique_lock<std::mutex> lock(m_busyMutex);
    m_busyEnded.wait(lock, [this] {
      return m_nBusy == 0 || m_busyThread == std::this_thread::get_id();
    });
  }
  CDV_VrimOnlineAccountSessionDownload* session = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    session = m_pSession;
    m_pSession = nullptr;
  }
  // A download still under way reports to this manager: it is cancelled and ended first.
  if (session != nullptr)
  {
    session->DownloadEvent.RemoveAllHandlers(true);
    session->StoredLoginEvent.RemoveAllHandlers(true);
    delete session;
  }
  delete m_pPendingRequest;
  m_pPendingRequest = nullptr;
  RemoveAllItems();
  DeleteRetiredItems();
  for (CDV_Path* path : m_vPendingFiles)
    delete path;
}

bool CDV_VrimDownloadManager::HasSession()
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_pSession != nullptr;
}

CDV_VrimDownloadManagerItem* CDV_VrimDownloadManager::FindItemById(uint64_t id)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  for (CDV_VrimDownloadManagerItem* item : m_vItems)
    if (item->GetId() == id && item->GetState() != kDV_DownloadFinished)
      return item;
  return nullptr;
}

bool CDV_VrimDownloadManager::AddItem(CDV_VrimDownloadManagerItem* item)
{
  if (item == nullptr)
    return false;
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_vItems.push_back(item);
  return true;
}

bool CDV_VrimDownloadManager::MergeItems(CDV_VrimDownloadManager* other)
{
  if (other == nullptr || other == this)
    return true;
  std::vector<CDV_VrimDownloadManagerItem*> incoming;
  {
    std::lock_guard<std::recursive_mutex> lock(other->m_mutex);
    incoming.swap(other->m_vItems);
  }
  for (CDV_VrimDownloadManagerItem* item : incoming)
  {
    if (FindItemById(item->GetId()) != nullptr)
    {
      delete item;
      continue;
    }
    item->SetManager(this);
    AddItem(item);
  }
  return true;
}

CDV_VrimDownloadManagerItem* CDV_VrimDownloadManager::GetItemAt(int64_t index)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (index < 0 || index >= static_cast<int64_t>(m_vItems.size()))
    return nullptr;
  return m_vItems[static_cast<size_t>(index)];
}

int64_t CDV_VrimDownloadManager::GetItemIndex(CDV_VrimDownloadManagerItem* item)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  auto it = std::find(m_vItems.begin(), m_vItems.end(), item);
  return item == nullptr || it == m_vItems.end() ? -1 : static_cast<int64_t>(it - m_vItems.begin());
}

bool CDV_VrimDownloadManager::RemoveItem(CDV_VrimDownloadManagerItem* item)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  auto it = std::find(m_vItems.begin(), m_vItems.end(), item);
  if (item == nullptr || it == m_vItems.end())
    return false;
  m_vItems.erase(it);
  // The item of a download under way stays alive until its session has ended.
  if (item == m_pCurrentItem && m_pSession != nullptr)
    m_vRetired.push_back(item);
  else
  {
    if (item == m_pCurrentItem)
      m_pCurrentItem = nullptr;
    delete item;
  }
  return true;
}

void CDV_VrimDownloadManager::RemoveAllItems()
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  const std::vector<CDV_VrimDownloadManagerItem*> items = m_vItems;
  for (CDV_VrimDownloadManagerItem* item : items)
    RemoveItem(item);
}

void CDV_VrimDownloadManager::RemoveFinishedItems()
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  const std::vector<CDV_VrimDownloadManagerItem*> items = m_vItems;
  for (CDV_VrimDownloadManagerItem* item : items)
    if (item->GetState() == kDV_DownloadFinished)
      RemoveItem(item);
}

void CDV_VrimDownloadManager::SetAllMarked(bool marked)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  for (CDV_VrimDownloadManagerItem* item : m_vItems)
    item->SetMarked(marked);
}

void CDV_VrimDownloadManager::RemoveUnmarkedItems()
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  const std::vector<CDV_VrimDownloadManagerItem*> items = m_vItems;
  for (CDV_VrimDownloadManagerItem* item : items)
    if (!item->IsMarked())
      RemoveItem(item);
}

std::vector<CDV_VrimDownloadManagerItem*> CDV_VrimDownloadManager::GetItems()
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_vItems;
}

// The callbacks are called under the mutex: once a window has removed its callback, no call
// into it is under way or can follow.
void CDV_VrimDownloadManager::NotifyItemChanged(CDV_VrimDownloadManagerItem* item)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_pItemChanged != nullptr)
    m_pItemChanged(item, m_pItemChangedData);
}

void CDV_VrimDownloadManager::NotifyItemDone(CDV_VrimDownloadManagerItem* item)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_pItemDone != nullptr)
    m_pItemDone(item, m_pItemDoneData);
}

void CDV_VrimDownloadManager::SetItemChangedHandler(DownloadItemHandler handler, void* data)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_pItemChanged = handler;
  m_pItemChangedData = handler != nullptr ? data : nullptr;
}

void CDV_VrimDownloadManager::SetItemDoneHandler(DownloadItemHandler handler, void* data)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_pItemDone = handler;
  m_pItemDoneData = handler != nullptr ? data : nullptr;
}

bool CDV_VrimDownloadManager::LoadOrderFile(const CDV_Path& location, bool deleteAfterReading)
{
  std::ifstream file(location.GetPathString(), std::ios::binary);
  if (!file)
    return false;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  file.close();
  if (deleteAfterReading)
  {
    std::error_code error;
    std::filesystem::remove(location.GetPathString(), error);
  }
  return LoadOrderData(text.c_str(), text.size());
}

bool CDV_VrimDownloadManager::LoadOrderData(const char* text, size_t length)
{
  if (text == nullptr || length < 1)
    return false;
  const std::string salt = std::to_string(m_pAccount != nullptr ? m_pAccount->GetUserNumber() : 0);
  uint8_t* key = DeriveContentKey(OrderPassword().c_str(), salt.c_str(), kOrderKeyIterations,
                                  kDV_ContentKeySize);
  if (key == nullptr)
    return false;
  const size_t window = std::min(length, kOrderLengthFieldMax);
  const void* semicolon = std::memchr(text, ';', window);
  if (semicolon == nullptr)
  {
    delete[] key;
    return false;
  }
  const size_t fieldLength = static_cast<size_t>(static_cast<const char*>(semicolon) - text);
  const std::string field(text, fieldLength);
  char* end = nullptr;
  const unsigned long long declared = std::strtoull(field.c_str(), &end, 10);
  const size_t present = length - fieldLength - 1;
  // The length field may not reach past the text that is there.
  if (field.empty() || end == nullptr || *end != '\0' || declared > present)
  {
    delete[] key;
    return false;
  }
  size_t plainLength = 0;
  uint8_t* plain = DecryptContentBuffer(text + fieldLength + 1, static_cast<size_t>(declared), key,
                                        true, &plainLength);
  delete[] key;
  if (plain == nullptr)
    return false;
  xmlDoc* document = xmlReadMemory(reinterpret_cast<const char*>(plain), static_cast<int>(plainLength),
                                   nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  delete[] plain;
  if (document == nullptr)
    return false;
  bool found = false;
  if (xmlNode* root = xmlDocGetRootElement(document))
    for (xmlNode* child = root->children; child != nullptr && !found; child = child->next)
      if (child->type == XML_ELEMENT_NODE &&
          xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>("salesorder")) == 0)
      {
        LoadSalesOrder(child);
        found = true;
      }
  xmlFreeDoc(document);
  return found;
}

bool CDV_VrimDownloadManager::LoadSalesOrder(xmlNode* node)
{
  if (node == nullptr)
    return false;
  for (xmlNode* child = node->children; child != nullptr; child = child->next)
  {
    if (child->type != XML_ELEMENT_NODE ||
        (xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>("file")) != 0 &&
         xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>("project")) != 0))
      continue;
    auto* item = new CDV_VrimDownloadManagerItem(this);
    if (item->ReadXml(child))
      AddItem(item);
    else
      delete item;
  }
  return true;
}

CDV_VrimDownloadManagerItem* CDV_VrimDownloadManager::GetNextItem(CDV_VrimDownloadManagerItem* after)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (after != nullptr)
  {
    bool passed = false;
    for (CDV_VrimDownloadManagerItem* item : m_vItems)
    {
      if (passed && item->GetState() == kDV_DownloadWaiting)
        return item;
      if (item == after)
        passed = true;
    }
  }
  for (CDV_VrimDownloadManagerItem* item : m_vItems)
    if (item->GetState() == kDV_DownloadWaiting)
      return item;
  for (CDV_VrimDownloadManagerItem* item : m_vItems)
    if (item->GetState() == kDV_DownloadFailed || item->GetState() == kDV_DownloadCancelled)
      return item;
  return nullptr;
}

bool CDV_VrimDownloadManager::IsRunning()
{
  return m_nStopped.load() == 0;
}

bool CDV_VrimDownloadManager::Stop()
{
  bool hadSession = false;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pSession != nullptr)
    {
      m_pSession->CancelTransfer();
      hadSession = true;
    }
    m_nStopped = 1;
  }
  if (hadSession && m_pAccount != nullptr)
    m_pAccount->SetResultCode(1001);
  return true;
}

bool CDV_VrimDownloadManager::Resume()
{
  bool attached = false;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_nStopped = 0;
    attached = m_pSession != nullptr;
  }
  if (!attached)
    StartDownload(GetNextItem(nullptr));
  return false;
}

bool CDV_VrimDownloadManager::StartDownload(CDV_VrimDownloadManagerItem* item)
{
  CDV_VrimOnlineAccountSessionDownload* session = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_nStopped = 0;
    if (item == nullptr || m_pSession != nullptr)
      return false;
    m_pCurrentItem = item;
    session = new CDV_VrimOnlineAccountSessionDownload(m_pAccount);
    m_pSession = session;
  }
  session->StoredLoginEvent.AddHandler(
      TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>::Bind(
          this, &CDV_VrimDownloadManager::OnLoginFinished));
  auto* request = new CDV_VrimOnlineAccountSession::REQUEST_DATA;
  request->m_nKind = 4;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pPendingRequest = request;
  }
  if (!session->Login(request))
  {
    session->StoredLoginEvent.RemoveAllHandlers(true);
    ReleasePendingRequest(request);
    delete request;
    AbandonSession(item);
  }
  return false;
}

void CDV_VrimDownloadManager::ReleasePendingRequest(CDV_VrimOnlineAccountSession::REQUEST_DATA* request)
{
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_pPendingRequest == request)
    m_pPendingRequest = nullptr;
}

void CDV_VrimDownloadManager::AbandonSession(CDV_VrimDownloadManagerItem* item)
{
  CDV_VrimOnlineAccountSessionDownload* session = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    session = m_pSession;
    m_pSession = nullptr;
    if (item != nullptr)
      item->SetState(kDV_DownloadFailed);
  }
  delete session;
  DeleteRetiredItems();
  if (item != nullptr)
    NotifyItemChanged(item);
}

bool CDV_VrimDownloadManager::OnLoginFinished(CDV_VrimOnlineAccountSession::REQUEST_DATA* request)
{
  BusyScope busy(*this);
  CDV_VrimOnlineAccountSessionDownload* session = nullptr;
  CDV_VrimDownloadManagerItem* item = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    session = m_pSession;
    item = m_pCurrentItem;
  }
  if (session == nullptr)
  {
    ReleasePendingRequest(request);
    delete request;
    return false;
  }
  session->StoredLoginEvent.RemoveAllHandlers(true);
  if (request != nullptr && request->m_nResult == 0)
  {
    session->DownloadEvent.AddHandler(
        TDV_EventHandler<CDV_VrimOnlineAccountSession::REQUEST_DATA*>::Bind(
            this, &CDV_VrimDownloadManager::OnDownloadFinished));
    // The download carries the request on.
    if (session->DownloadItem(item, request))
      return true;
    session->DownloadEvent.RemoveAllHandlers(true);
  }
  ReleasePendingRequest(request);
  delete request;
  // This runs in the login's completion: the session's client may be deleted from there.
  AbandonSession(item);
  return false;
}

bool CDV_VrimDownloadManager::OnDownloadFinished(CDV_VrimOnlineAccountSession::REQUEST_DATA* request)
{
  BusyScope busy(*this);
  CDV_VrimDownloadManagerItem* item = nullptr;
  bool retired = false;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The session deletes itself once this handler has returned.
    m_pSession = nullptr;
    item = m_pCurrentItem;
    retired = std::find(m_vRetired.begin(), m_vRetired.end(), item) != m_vRetired.end();
  }
  const int64_t result = request != nullptr ? request->m_nResult : 100;
  ReleasePendingRequest(request);
  delete request;
  if (retired)
  {
    DeleteRetiredItems();
    return true;
  }
  if (item != nullptr && !item->GetPath().FileExists() && item->GetState() != kDV_DownloadFailed &&
      item->GetState() != kDV_DownloadCancelled)
    item->SetState(kDV_DownloadFailed);
  OnItemFinished(item, result == 0);
  return true;
}

void CDV_VrimDownloadManager::DeleteRetiredItems()
{
  std::vector<CDV_VrimDownloadManagerItem*> retired;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    retired.swap(m_vRetired);
    for (CDV_VrimDownloadManagerItem* item : retired)
      if (item == m_pCurrentItem)
        m_pCurrentItem = nullptr;
  }
  for (CDV_VrimDownloadManagerItem* item : retired)
    delete item;
}

void CDV_VrimDownloadManager::OnItemFinished(CDV_VrimDownloadManagerItem* item, bool startNext)
{
  if (item != nullptr)
  {
    const int32_t state = item->GetState();
    if (state == kDV_DownloadFailed || state == kDV_DownloadCancelled)
    {
      NotifyItemDone(item);
    }
    else if (state == kDV_DownloadFinished)
    {
      CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
      const CDV_String& kind = item->GetKind();
      int folderIndex = -1;
      if (IsKind(kind, {"vrim", "vrim2"}))
        folderIndex = kDV_AppFolderDesignDownloads;
      else if (IsKind(kind, {"jurn3", "jurn4", "jurn5", "jurn6"}))
        folderIndex = kDV_AppFolderProjectDownloads;
      else if (IsKind(kind, {"vrimpat", "vrimpat2"}))
        folderIndex = kDV_AppFolderPatternDownloads;
      else if (IsKind(kind, {"vrimfont", "vrimfont2"}))
        folderIndex = kDV_AppFolderFontDownloads;
      if (folders != nullptr && folderIndex >= 0)
      {
        CDV_Path folder = folders->GetFolder(folderIndex);
        std::string group;
        if (folderIndex == kDV_AppFolderDesignDownloads && item->GetGroupName().GetLength() > 0 &&
            item->FormatGroupFolderName(group))
        {
          CDV_Path sub;
          if (sub.SetChildPath(group.c_str(), folder))
            folder = sub;
        }
        CDV_Path file = item->GetPath();
        if (MoveIntoFolder(file, folder))
        {
          item->SetPath(file);
          if (DownloadedFileHookCell())
            DownloadedFileHookCell()(file, folderIndex);
        }
      }
      bool handled = false;
      {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        handled = m_pItemDone != nullptr;
        if (handled)
          m_pItemDone(item, m_pItemDoneData);
      }
      if (!handled && m_pWorkspace != nullptr)
        m_pWorkspace->OpenDownloadedFile(item->GetPath());
    }
  }
  if (!startNext)
    return;
  CDV_VrimDownloadManagerItem* next = GetNextItem(item);
  if (next == item)
    return;
  NotifyItemChanged(item);
  if (next != nullptr && m_nStopped.load() == 0)
    StartDownload(next);
}
