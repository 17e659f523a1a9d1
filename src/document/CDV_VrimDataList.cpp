// The document list of a workspace and the process-wide registry of lists.
#include "document/CDV_VrimDataList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace {

const char kUntitledPrefix[] = "Untitled-";

struct DataListRegistry
{
  std::vector<CDV_VrimDataList*> lists;
  ~DataListRegistry()
  {
    // Each list leaves the registry in its destructor.
    while (!lists.empty())
      delete lists.back();
  }
};

DataListRegistry& DataLists()
{
  static DataListRegistry registry;
  return registry;
}

}  // namespace

CDV_VrimDataList* CDV_VrimDataList::Create(const void* key)
{
  if (Find(key))
    return nullptr;
  CDV_VrimDataList* list = new CDV_VrimDataList(key);
  DataLists().lists.push_back(list);
  return list;
}

CDV_VrimDataList* CDV_VrimDataList::Find(const void* key)
{
  for (CDV_VrimDataList* list : DataLists().lists)
    if (list->m_pKey == key)
      return list;
  return nullptr;
}

void CDV_VrimDataList::DestroyAll()
{
  std::vector<CDV_VrimDataList*>& lists = DataLists().lists;
  while (!lists.empty())
    delete lists.back();
}

CDV_VrimDataList::CDV_VrimDataList(const void* key) : m_pKey(key)
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (hooks.newFontList)
    m_pFontList = hooks.newFontList();
  if (hooks.newPrinter)
    m_pPrinter = hooks.newPrinter();
}

CDV_VrimDataList::~CDV_VrimDataList()
{
  m_pCurrentDocument = nullptr;
  std::vector<CDV_VrimDocument*> documents;
  documents.swap(m_vecDocuments);
  for (CDV_VrimDocument* document : documents)
    delete document;
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (m_pPrinter && hooks.deletePrinter)
    hooks.deletePrinter(m_pPrinter);
  m_pPrinter = nullptr;
  if (m_pFontList && hooks.deleteFontList)
    hooks.deleteFontList(m_pFontList);
  m_pFontList = nullptr;
  std::vector<CDV_VrimDataList*>& lists = DataLists().lists;
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

CDV_Printer* CDV_VrimDataList::GetPrinter()
{
  return m_pPrinter;
}

int64_t CDV_VrimDataList::NextUntitledNumber() const
{
  std::vector<unsigned long> numbers;
  for (const CDV_VrimDocument* document : m_vecDocuments)
  {
    const char* name = document->m_strName.GetBuffer();
    const char* at = std::strstr(name, kUntitledPrefix);
    if (at)
      numbers.push_back(std::strtoul(at + std::strlen(kUntitledPrefix), nullptr, 10));
  }
  std::sort(numbers.begin(), numbers.end());
  const int64_t n = static_cast<int64_t>(numbers.size());
  for (int64_t i = 1; i <= n; ++i)
    if (!std::binary_search(numbers.begin(), numbers.end(), static_cast<unsigned long>(i)))
      return i;
  return n + 1;
}

void CDV_VrimDataList::MakeUntitledName(CDV_String& out) const
{
  char name[64];
  std::snprintf(name, sizeof(name), "Untitled-%lld", static_cast<long long>(NextUntitledNumber()));
  out.Assign(name);
}

bool CDV_VrimDataList::IsUntitledName(const char* name)
{
  const size_t prefix = std::strlen(kUntitledPrefix);
  if (!name || std::strncmp(name, kUntitledPrefix, prefix) != 0 || name[prefix] == '\0')
    return false;
  for (const char* c = name + prefix; *c; ++c)
    if (*c < '0' || *c > '9')
      return false;
  return true;
}

bool CDV_VrimDataList::AddDocument(CDV_VrimDocument* document, unsigned flags)
{
  if (!document)
    return false;
  document->m_pOwnerList = this;
  if (flags & kVrimAddDocumentUntitled)
  {
    CDV_String name;
    MakeUntitledName(name);
    document->SetName(name.GetBuffer());
  }
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  CDV_Path folder;
  if (document->m_pUndoManager && hooks.getUndoFolder && hooks.getUndoFolder(document->m_pUndoManager, folder))
    document->SetAutosaveName(folder);
  if (document->m_pUndoManager && hooks.setUndoLimit)
    hooks.setUndoLimit(document->m_pUndoManager, kVrimDocumentUndoLimit);
  m_vecDocuments.push_back(document);
  if (!(flags & kVrimAddDocumentKeepCurrent))
    m_pCurrentDocument = document;
  return true;
}

bool CDV_VrimDataList::CloseDocument(int64_t number)
{
  const auto it = std::find_if(m_vecDocuments.begin(), m_vecDocuments.end(),
                               [number](const CDV_VrimDocument* d) { return d->m_nNumber == number; });
  if (it == m_vecDocuments.end())
    return false;
  CDV_VrimDocument* document = *it;
  const int64_t index = it - m_vecDocuments.begin();
  if (m_pCurrentDocument == document)
    m_pCurrentDocument = nullptr;
  m_vecDocuments.erase(it);
  delete document;
  if (m_vecDocuments.empty())
    m_pCurrentDocument = nullptr;
  else if (index == 0)
    m_pCurrentDocument = m_vecDocuments.front();
  else
    m_pCurrentDocument = m_vecDocuments[static_cast<size_t>(index - 1)];
  return true;
}

CDV_VrimDocument* CDV_VrimDataList::SelectDocumentAt(int64_t index)
{
  if (index < 0 || index >= GetDocumentCount() || !m_vecDocuments[static_cast<size_t>(index)])
    return nullptr;
  m_pCurrentDocument = m_vecDocuments[static_cast<size_t>(index)];
  return m_pCurrentDocument;
}

CDV_VrimDocument* CDV_VrimDataList::SelectDocumentByPath(const CDV_Path& path)
{
  for (CDV_VrimDocument* document : m_vecDocuments)
  {
    if (document->m_pathFile.IsEqual(path))
    {
      m_pCurrentDocument = document;
      return document;
    }
  }
  return nullptr;
}

bool CDV_VrimDataList::MoveDocument(int64_t from, int64_t to)
{
  if (from == to)
    return false;
  from = std::max<int64_t>(from, 0);
  to = std::max<int64_t>(to, 0);
  if (from >= GetDocumentCount())
    return true;
  CDV_VrimDocument* document = m_vecDocuments[static_cast<size_t>(from)];
  m_vecDocuments.erase(m_vecDocuments.begin() + from);
  int64_t at = from < to ? to - 1 : to;
  at = std::min<int64_t>(at, GetDocumentCount());
  m_vecDocuments.insert(m_vecDocuments.begin() + at, document);
  return true;
}

void CDV_VrimDataList::UpdateCutMaterialPreset(const void* presetList, const CDV_VrimCutMaterialPreset* preset)
{
  if (!presetList || !preset)
    return;
  for (CDV_VrimDocument* document : m_vecDocuments)
    document->UpdateCutMaterialPreset(presetList, preset);
}

void CDV_VrimDataList::GetInsertPoint(double* x, double* y) const
{
  if (m_pCurrentDocument)
    m_pCurrentDocument->GetInsertPoint(x, y);
}

void CDV_VrimDataList::SetInsertPoint(double x, double y)
{
  if (m_pCurrentDocument)
    m_pCurrentDocument->SetInsertPoint(x, y);
}
