#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectRoot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/internal/objects/CDV_VrimChildRemovalRun.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

using namespace vrim_undoxml;

namespace {

// Seconds between 1 January 1970 and 1 January 2001 (GMT).
constexpr int64_t kSecondsTo2001 = 978307200;

uint32_t SecondsSince2001()
{
  return static_cast<uint32_t>(static_cast<int64_t>(std::time(nullptr)) - kSecondsTo2001);
}

// The first child element of the node with the name.
bool FindChild(const CDV_XmlNode& parent, const char* name, CDV_XmlNode& out)
{
  std::vector<CDV_XmlNode> children;
  GetChildElements(parent, children);
  for (const CDV_XmlNode& child : children)
  {
    if (NodeName(child) == name)
    {
      out = child;
      return true;
    }
  }
  return false;
}

// Opens the writer on an undo file with the element writer of the document; false when the
// file has no name, there is no element writer or the file cannot be opened.
bool OpenUndoFileForWriting(const CDV_Path& file, CDV_VrimDocument* document, CDV_XmlWriter& writer,
                            std::unique_ptr<CDV_UndoElementIO>& io)
{
  if (file.IsEmpty())
    return false;
  io.reset(NewUndoElementIO(document, true));
  if (!io)
    return false;
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  if (!writer.Open(file, options, true))
    return false;
  // An undo step lives as long as the session: it is renamed into place whole, but not waited
  // for on the disk (the recovery copy is what survives a crash of the machine).
  writer.SetFlushToDisk(false);
  return true;
}

// Reads an undo file and finds its top element with the name, with the element reader of the
// document; false when any of them is missing. With `streamed` the file is parsed as far as it is
// read (CDV_XmlReader::OpenFileStreaming), without a check of the whole file first: the caller
// asks the stream whether it failed.
bool OpenUndoFileForReading(const CDV_Path& file, CDV_VrimDocument* document, const char* name, CDV_XmlReader& reader,
                            CDV_XmlNode& element, std::unique_ptr<CDV_UndoElementIO>& io, bool streamed = false)
{
  if (!(streamed ? reader.OpenFileStreaming(file, false) : reader.OpenFile(file)))
    return false;
  CDV_XmlNode root;
  if (!reader.GetRootElement(root))
    return false;
  io.reset(NewUndoElementIO(document, false));
  if (!io)
    return false;
  return FindChild(root, name, element);
}

void DeselectPage(CDV_VrimPage* page)
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (page->GetSelection() && hooks.deselectAll)
    hooks.deselectAll(page->GetSelection());
}

// The kind of an item element: false without one, or with one beyond 32 bits (never cut down
// into a kind).
bool ItemKindOf(const CDV_XmlAttributeList& attributes, int32_t& kind)
{
  CDV_XmlNode t;
  if (!attributes.GetAttribute("t", t))
    return false;
  const int64_t value = t.GetIntValue(0);
  if (value < INT32_MIN || value > INT32_MAX)
    return false;
  kind = static_cast<int32_t>(value);
  return true;
}

// What a run of items that only move objects or put them into and out of their containers
// (transforms, added and deleted objects) shares: the containers' bounds follow once, when the
// run ends, instead of after every item; while the items are transforms, which leave the pages'
// trees as they are, their objects are found in one table per page rather than by a walk of the
// tree each. An item of another kind ends the run first, and sees every bound up to date.
class ItemRun
{
public:
  explicit ItemRun(CDV_VrimDocument* document) : m_pDocument(document) {}
  ~ItemRun() { End(); }
  ItemRun(const ItemRun&) = delete;
  ItemRun& operator=(const ItemRun&) = delete;

  void Before(int32_t kind)
  {
    const bool keepsTrees = kind == kUndoItemEditObjectTransform;
    const bool batched = keepsTrees || kind == kUndoItemAddLayer || kind == kUndoItemDeleteLayer;
    if (!keepsTrees)
      m_vecScopes.clear();
    if (!batched)
      m_pBatch.reset();
    if (batched && !m_pBatch)
      m_pBatch = std::make_unique<CDV_VrimParentBoundsBatch>();
    if (keepsTrees && m_vecScopes.empty() && m_pDocument)
      for (CDV_VrimPage* page : m_pDocument->m_vecPages)
        m_vecScopes.push_back(std::make_unique<CDV_VrimPageIdLookup>(page));
  }
  void End()
  {
    m_vecScopes.clear();
    m_pBatch.reset();
  }

private:
  CDV_VrimDocument* m_pDocument;  // not owned
  std::vector<std::unique_ptr<CDV_VrimPageIdLookup>> m_vecScopes;
  std::unique_ptr<CDV_VrimParentBoundsBatch> m_pBatch;
};

// What a run of items that take objects out of their pages shares (the redo of a deletion, the
// undo of an addition): each object is found in one table per page instead of by a walk of the
// tree, and each container's list loses its objects in one pass when the run ends.
class RemovalRun
{
public:
  explicit RemovalRun(CDV_VrimDocument* document)
  {
    if (document)
      for (CDV_VrimPage* page : document->m_vecPages)
        m_vecScopes.push_back(std::make_unique<CDV_VrimPageIdLookup>(page));
  }
  RemovalRun(const RemovalRun&) = delete;
  RemovalRun& operator=(const RemovalRun&) = delete;

private:
  std::vector<std::unique_ptr<CDV_VrimPageIdLookup>> m_vecScopes;
  CDV_VrimChildRemovalRun m_removals;  // ends first
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_UndoAction

CDV_UndoAction::CDV_UndoAction(const char* description)
{
  m_strDescription.Assign(description ? description : "");
}

CDV_UndoAction::~CDV_UndoAction() = default;

bool CDV_UndoAction::WriteSnapshotBefore(uint64_t flags)
{
  auto* self = dynamic_cast<CDV_UndoAction_Vrim*>(this);
  if (!self)
    return false;
  self->m_nSnapshotFlags = flags;
  bool ok = true;
  if (flags & kUndoPageSnapshot)
    ok = self->WritePageSnapshot(self->m_pathBefore);
  self->SaveSelections(0);
  if (!ok)
    m_bWriteFailed = 1;
  return ok;
}

void CDV_UndoAction::AddItem(CDV_UndoActionItem_Vrim* item)
{
  auto* self = dynamic_cast<CDV_UndoAction_Vrim*>(this);
  if (!item)
    return;
  if (!self)
  {
    delete item;
    return;
  }
  self->m_vecItems.push_back(item);
  if (item->GetKind() == kUndoItemAddGlyph)
    m_bAddGlyph = 1;
}

bool CDV_UndoAction::WriteProvisionalFile()
{
  auto* self = dynamic_cast<CDV_UndoAction_Vrim*>(this);
  if (!self)
    return false;
  auto path = std::make_unique<CDV_Path>();
  CDV_Path folder;
  self->m_pathItemFile.GetParentFolder(folder);
  path->SetChildPath("tmp_cp", folder);
  // The earlier path object is freed by the replacement.
  self->m_pProvisional = std::move(path);
  const bool ok = self->WriteItemFile(*self->m_pProvisional);
  if (!ok)
    m_bWriteFailed = 1;
  return ok;
}

bool CDV_UndoAction::Commit()
{
  auto* self = dynamic_cast<CDV_UndoAction_Vrim*>(this);
  if (!self)
    return false;
  self->DropProvisionalFile();
  // A second commit with nothing new keeps what the first one wrote or kept.
  if (self->m_vecItems.empty() && (self->m_pathItemFile.FileExists() || !self->m_vecKept.empty()))
    return true;
  // The items replay from memory when every one of them can: nothing ever reads their file
  // then, so none is written (at 100,000 imported objects the file cost a third of the step).
  const bool keep = !self->m_vecItems.empty() &&
                    std::all_of(self->m_vecItems.begin(), self->m_vecItems.end(),
                                [](const CDV_UndoActionItem_Vrim* item) { return item->CanReplayFromMemory(); });
  if (keep)
    for (CDV_UndoActionItem_Vrim* item : self->m_vecItems)
      item->MarkKept();
  const bool ok = keep ? self->KeepItems() : self->WriteItemFile(self->m_pathItemFile);
  // A failure leaves the earlier state of the flag: a later successful write does not clear a
  // failure of this action.
  m_bWriteFailed = ok ? m_bWriteFailed : 1;
  self->m_vecKept.clear();
  if (keep && ok)
  {
    for (CDV_UndoActionItem_Vrim* item : self->m_vecItems)
      self->m_vecKept.emplace_back(item);
    self->m_vecItems.clear();
  }
  self->ReleaseItems();
  return ok;
}

bool CDV_UndoAction::WriteSnapshotAfter(uint64_t flags)
{
  auto* self = dynamic_cast<CDV_UndoAction_Vrim*>(this);
  if (!self)
    return false;
  self->m_nSnapshotFlags = flags;
  if (!(flags & kUndoPageSnapshot))
    return true;
  const bool ok = self->WritePageSnapshot(self->m_pathAfter);
  if (!ok)
    m_bWriteFailed = 1;
  return ok;
}

bool CDV_UndoAction::CreateTempFile()
{
  return WriteSnapshotBefore(kUndoPageSnapshot);
}

void CDV_UndoAction::DeleteTempFile()
{
  auto* self = dynamic_cast<CDV_UndoAction_Vrim*>(this);
  if (!self)
    return;
  self->m_pathBefore.DeleteFile();
  self->m_nSnapshotFlags &= ~kUndoPageSnapshot;
  Commit();
}

// ---------------------------------------------------------------------------------------------
// CDV_UndoAction_Vrim

CDV_UndoAction_Vrim* CDV_UndoAction_Vrim::New(CDV_UndoManager_Vrim* manager, CDV_VrimDocument* document,
                                              const char* description, uint64_t callerFlags)
{
  if (!manager)
    return nullptr;
  return new CDV_UndoAction_Vrim(document, description, manager->GetDocumentFolder(), callerFlags,
                                 manager->TakeActionNumber());
}

CDV_UndoAction_Vrim::CDV_UndoAction_Vrim(CDV_VrimDocument* document, const char* description, const CDV_Path& folder,
                                         uint64_t callerFlags, int64_t number)
    : CDV_UndoAction(description), m_nCallerFlags(callerFlags), m_pDocument(document)
{
  // The time keeps the names of older runs apart; the action number keeps apart the names of
  // actions made within the same second.
  char name[64];
  std::snprintf(name, sizeof(name), "_undo%u_%lld", SecondsSince2001(), static_cast<long long>(number));
  m_pathBefore.SetChildPath(name, folder);
  std::snprintf(name, sizeof(name), "_redo%u_%lld", SecondsSince2001(), static_cast<long long>(number));
  m_pathAfter.SetChildPath(name, folder);
  std::snprintf(name, sizeof(name), "cp_%lld", static_cast<long long>(number));
  m_pathItemFile.SetChildPath(name, folder);
}

void CDV_UndoAction_Vrim::DropProvisionalFile()
{
  // The preview's file is this action's own: it goes with the preview, so that a closed document
  // leaves no folder behind.
  if (m_pProvisional && m_pProvisional->FileExists())
    m_pProvisional->DeleteFile();
  m_pProvisional.reset();
}

CDV_UndoAction_Vrim::~CDV_UndoAction_Vrim()
{
  DropProvisionalFile();
  if (!m_pathItemFile.IsEmpty())
    m_pathItemFile.DeleteFile();
  ReleaseItems();
}

void CDV_UndoAction_Vrim::ReleaseItems()
{
  for (CDV_UndoActionItem_Vrim* item : m_vecItems)
    delete item;
  m_vecItems.clear();
}

bool CDV_UndoAction_Vrim::Undo()
{
  if (m_nSnapshotFlags & kUndoPageSnapshot)
    return ReplayPageSnapshot(m_pathBefore);
  if (!m_pProvisional && !m_vecKept.empty())
    return ReplayKeptItems(0);
  return ReplayItemFile(0);
}

bool CDV_UndoAction_Vrim::Redo()
{
  if (m_nSnapshotFlags & kUndoPageSnapshot)
    return ReplayPageSnapshot(m_pathAfter);
  if (!m_pProvisional && !m_vecKept.empty())
    return ReplayKeptItems(1);
  return ReplayItemFile(1);
}

// ---- Selections ----

void CDV_UndoAction_Vrim::SaveSelections(int list)
{
  if (!m_pDocument)
    return;
  for (CDV_VrimPage* page : m_pDocument->m_vecPages)
    SaveSelectionIds(page, list);
}

void CDV_UndoAction_Vrim::SaveSelectionIds(CDV_VrimPage* page, int list)
{
  if (!page || list < 0 || list > 1)
    return;
  CDV_UndoSavedSelection& saved = m_mapSaved[list][page->GetId()];
  saved.m_vecIds.clear();
  CDV_VrimSelection* selection = page->GetSelection();
  if (!selection)
    return;
  // The selection records its ids; the action keeps its own copy for its file.
  selection->SaveSelectionIds(list);
  saved.m_vecIds = list == 0 ? selection->m_vecSavedIds0 : selection->m_vecSavedIds1;
}

void CDV_UndoAction_Vrim::RestoreSelectionIds(CDV_VrimPage* page, int list)
{
  if (!page || list < 0 || list > 1)
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  if (!selection)
    return;
  selection->DeselectAll();
  selection->ClearPendingIds();
  std::vector<int64_t>& ids = list == 0 ? selection->m_vecSavedIds0 : selection->m_vecSavedIds1;
  const auto it = m_mapSaved[list].find(page->GetId());
  if (it == m_mapSaved[list].end())
  {
    ids.clear();
    return;
  }
  ids = it->second.m_vecIds;
  selection->RestoreSelectionIds(list);
}

void CDV_UndoAction_Vrim::RecordSelections()
{
  m_vecRecordPages.clear();
  if (!m_pDocument)
    return;
  std::vector<int64_t> ids;
  for (auto it = m_vecItems.rbegin(); it != m_vecItems.rend(); ++it)
  {
    if ((*it)->GetKind() == kUndoItemAddGlyph)
      continue;
    const int64_t id = (*it)->GetPageId();
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
      ids.push_back(id);
  }
  for (int64_t id : ids)
  {
    CDV_VrimPage* page = m_pDocument->FindPageById(id);
    if (!page)
      continue;
    m_vecRecordPages.push_back(id);
    SaveSelectionIds(page, 1);
  }
}

void CDV_UndoAction_Vrim::WriteSelections(CDV_XmlWriter& writer)
{
  RecordSelections();
  for (int64_t id : m_vecRecordPages)
  {
    static const char* const names[2] = {"select0", "select1"};
    for (int list = 0; list < 2; ++list)
    {
      const CDV_UndoSavedSelection& saved = m_mapSaved[list][id];
      writer.WriteString("<").WriteString(names[list]);
      WriteIntAttr(writer, "pg", id);
      writer.WriteString(" txt_cursor=\"").WriteBool(saved.m_bTextCursor != 0).WriteString("\">\n");
      for (int64_t objectId : saved.m_vecIds)
      {
        writer.WriteString("<select");
        WriteIntAttr(writer, "id", objectId);
        writer.WriteString(" />\n");
      }
      writer.WriteString("</").WriteString(names[list]).WriteString(">\n");
    }
  }
}

// ---- Writing ----

bool CDV_UndoAction_Vrim::WritePageSnapshot(const CDV_Path& file)
{
  std::unique_ptr<CDV_UndoElementIO> io;
  CDV_XmlWriter writer;
  if (!OpenUndoFileForWriting(file, m_pDocument, writer, io))
    return false;
  bool ok = true;
  CDV_VrimPage* page = m_pDocument ? m_pDocument->GetCurrentPage() : nullptr;
  if (page)
  {
    writer.WriteString("<vrim_undo_page");
    WriteIntAttr(writer, "pg", page->GetId());
    writer.WriteString(" >\n");
    ok = io->WritePage(writer, page);
    writer.WriteString("</vrim_undo_page>\n");
  }
  ok = writer.Close() && ok;
  return ok;
}

bool CDV_UndoAction_Vrim::WriteItemFile(const CDV_Path& file)
{
  std::unique_ptr<CDV_UndoElementIO> io;
  CDV_XmlWriter writer;
  if (!OpenUndoFileForWriting(file, m_pDocument, writer, io))
    return false;
  writer.WriteString("<vrim_undo>\n");
  WriteSelections(writer);
  bool ok = true;
  for (auto it = m_vecItems.rbegin(); it != m_vecItems.rend(); ++it)
    ok = (*it)->WriteXml(writer, io.get()) && ok;
  writer.WriteString("</vrim_undo>\n");
  ok = writer.Close() && ok;
  return ok;
}

bool CDV_UndoAction_Vrim::KeepItems()
{
  RecordSelections();
  for (CDV_UndoActionItem_Vrim* item : m_vecItems)
    item->Keep(m_pDocument);
  return true;
}

// ---- Replaying ----

bool CDV_UndoAction_Vrim::ReplayPageSnapshot(const CDV_Path& file)
{
  if (!m_pDocument)
    return false;
  CDV_XmlReader reader;
  CDV_XmlNode snapshot;
  std::unique_ptr<CDV_UndoElementIO> io;
  if (!OpenUndoFileForReading(file, m_pDocument, "vrim_undo_page", reader, snapshot, io, true))
    return false;
  CDV_XmlAttributeList attributes;
  CDV_XmlNode pg;
  if (!snapshot.GetAttributes(attributes) || !attributes.GetAttribute("pg", pg))
    return false;
  CDV_VrimPage* page = m_pDocument->FindPageById(pg.GetIntValue(-1));
  if (!page)
    return false;
  CDV_XmlNode pageElement;
  if (!FindChild(snapshot, "page", pageElement))
    return false;
  DeselectPage(page);
  // The page's objects are held aside while the snapshot's are read, and go only once the whole
  // file has been read: a snapshot damaged on the disk (its stream fails where the fault is)
  // leaves the page as it was. The snapshot is this action's own file, parsed as it is read and
  // each object's elements freed once read (a check of the whole file before would cost the
  // step a third again).
  CDV_VrimObject* root = page->GetRoot();
  std::vector<CDV_VrimObject*> held;
  held.swap(root->m_vecChildren);
  const bool read = io->ReadPage(pageElement, page) && reader.FinishStream();
  if (!read)
  {
    root->RemoveAllChildren(true);
    root->m_vecChildren.swap(held);
    root->RefreshBounds();
    return false;
  }
  for (CDV_VrimObject* object : held)
  {
    object->SetParent(nullptr);
    delete object;
  }
  return true;
}

bool CDV_UndoAction_Vrim::ReplayItemFile(uint64_t direction)
{
  ReleaseItems();
  m_nDirection = direction;
  const CDV_Path& file = m_pProvisional ? *m_pProvisional : m_pathItemFile;
  CDV_XmlReader reader;
  CDV_XmlNode element;
  std::unique_ptr<CDV_UndoElementIO> io;
  if (!OpenUndoFileForReading(file, m_pDocument, "vrim_undo", reader, element, io))
    return false;
  io->m_pUndoAction = this;
  return ReplayUndoElement(element, io.get());
}

bool CDV_UndoAction_Vrim::ReplayUndoElement(const CDV_XmlNode& element, CDV_UndoElementIO* io)
{
  m_vecSelectionPages.clear();
  std::vector<CDV_XmlNode> children;
  GetChildElements(element, children);
  {
    ItemRun run(m_pDocument);
    for (const CDV_XmlNode& child : children)
    {
      const std::string name = NodeName(child);
      if (name == "item")
      {
        CDV_XmlAttributeList attributes;
        int32_t kind = 0;
        if (!child.GetAttributes(attributes) || !ItemKindOf(attributes, kind))
          return false;
        run.Before(kind);
        if (!ReadItemElement(child, attributes, kind, io))
          return false;
      }
      else if (const int list = SideOfName(name, "select"); list >= 0)
      {
        if (m_nDirection == static_cast<uint64_t>(list))
          ReadSelectionRecord(child, list);
      }
    }
    if (m_nDirection == 1)
    {
      for (auto it = m_vecItems.rbegin(); it != m_vecItems.rend(); ++it)
      {
        run.Before((*it)->GetKind());
        (*it)->Redo(m_pDocument, io);
        delete *it;
      }
      m_vecItems.clear();
    }
  }
  FinishReplay();
  return true;
}

bool CDV_UndoAction_Vrim::ReplayKeptItems(uint64_t direction)
{
  m_nDirection = direction;
  m_vecSelectionPages.clear();
  // The selection records come first in the file: their pages in the file's order, each made
  // current and emptied, the last one staying current.
  for (int64_t id : m_vecRecordPages)
    EnterSelectionRecord(id);
  {
    // The file holds the items last first; undo replays them in the file's order, redo in the
    // order they were added.
    ItemRun run(m_pDocument);
    // Objects put back one after the other take their places in their containers together;
    // objects taken out one after the other leave them together.
    std::unique_ptr<CDV_UndoPutBackRun> putBack;
    std::unique_ptr<RemovalRun> takeOut;
    const int32_t putsBack = direction == 1 ? kUndoItemAddLayer : kUndoItemDeleteLayer;
    const int32_t takesOut = direction == 1 ? kUndoItemDeleteLayer : kUndoItemAddLayer;
    const auto replay = [&](CDV_UndoActionItem_Vrim& item) {
      if (item.GetKind() != putsBack)
        putBack.reset();
      else if (!putBack)
        putBack = std::make_unique<CDV_UndoPutBackRun>();
      if (item.GetKind() != takesOut)
        takeOut.reset();
      else if (!takeOut)
        takeOut = std::make_unique<RemovalRun>(m_pDocument);
      run.Before(item.GetKind());
      if (direction == 1)
        item.Redo(m_pDocument, nullptr);
      else
        item.Undo(m_pDocument, nullptr);
    };
    if (direction == 1)
      for (const std::unique_ptr<CDV_UndoActionItem_Vrim>& item : m_vecKept)
        replay(*item);
    else
      for (auto it = m_vecKept.rbegin(); it != m_vecKept.rend(); ++it)
        replay(**it);
  }
  FinishReplay();
  return true;
}

void CDV_UndoAction_Vrim::FinishReplay()
{
  for (int64_t id : m_vecSelectionPages)
    RestoreSelectionIds(m_pDocument ? m_pDocument->FindPageById(id) : nullptr, m_nDirection == 1 ? 1 : 0);
  // The pages' boxes follow the objects the items put back.
  if (m_pDocument)
    for (CDV_VrimPage* page : m_pDocument->m_vecPages)
      if (CDV_VrimObjectRoot* root = page->GetRoot())
        root->RefreshBounds();
}

CDV_VrimPage* CDV_UndoAction_Vrim::EnterSelectionRecord(int64_t pageId)
{
  CDV_VrimPage* page = m_pDocument ? m_pDocument->FindPageById(pageId) : nullptr;
  if (!page)
    return nullptr;
  m_pDocument->m_pCurrentPage = page;
  m_vecSelectionPages.push_back(page->GetId());
  DeselectPage(page);
  return page;
}

bool CDV_UndoAction_Vrim::ReadItemElement(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                          int32_t kind, CDV_UndoElementIO* io)
{
  CDV_UndoActionItem_Vrim* item = CreateUndoActionItem(kind);
  if (!item)
    return false;
  if (!item->ReadXml(element, attributes, io))
  {
    delete item;
    return false;
  }
  if (m_nDirection == 1)
  {
    m_vecItems.push_back(item);
  }
  else
  {
    item->Undo(m_pDocument, io);
    delete item;
  }
  return true;
}

void CDV_UndoAction_Vrim::ReadSelectionRecord(const CDV_XmlNode& element, int list)
{
  if (!m_pDocument)
    return;
  CDV_XmlAttributeList attributes;
  CDV_XmlNode pg;
  if (!element.GetAttributes(attributes) || !attributes.GetAttribute("pg", pg))
    return;
  CDV_VrimPage* page = EnterSelectionRecord(pg.GetIntValue(-1));
  if (!page)
    return;
  CDV_UndoSavedSelection& saved = m_mapSaved[list][page->GetId()];
  saved.m_vecIds.clear();
  CDV_XmlNode marker;
  if (attributes.GetAttribute("txt_cursor", marker))
    saved.m_bTextCursor = marker.GetBoolValue(false) ? 1 : 0;
  std::vector<CDV_XmlNode> children;
  GetChildElements(element, children);
  for (const CDV_XmlNode& child : children)
  {
    CDV_XmlAttributeList childAttributes;
    CDV_XmlNode id;
    if (NodeName(child) == "select" && child.GetAttributes(childAttributes) && childAttributes.GetAttribute("id", id))
      saved.m_vecIds.push_back(id.GetIntValue(0));
  }
}

// ---------------------------------------------------------------------------------------------
// CDV_UndoActionRun

CDV_UndoActionRun::CDV_UndoActionRun(CDV_UndoAction* first)
    : CDV_UndoAction(first ? first->GetDescription().GetBuffer() : "")
{
  Append(first);
}

CDV_UndoActionRun::~CDV_UndoActionRun()
{
  for (auto it = m_vecActions.rbegin(); it != m_vecActions.rend(); ++it)
    delete *it;
}

bool CDV_UndoActionRun::Undo()
{
  bool all = true;
  for (auto it = m_vecActions.rbegin(); it != m_vecActions.rend(); ++it)
    all = (*it)->Undo() && all;
  return all;
}

bool CDV_UndoActionRun::Redo()
{
  bool all = true;
  for (CDV_UndoAction* action : m_vecActions)
    all = action->Redo() && all;
  return all;
}

void CDV_UndoActionRun::ReleaseItems()
{
  for (CDV_UndoAction* action : m_vecActions)
    action->ReleaseItems();
}

void CDV_UndoActionRun::Append(CDV_UndoAction* action)
{
  if (!action)
    return;
  m_vecActions.push_back(action);
  m_bAddGlyph = m_bAddGlyph || action->HasAddGlyph();
  m_bWriteFailed = m_bWriteFailed || action->HasWriteFailed();
}
