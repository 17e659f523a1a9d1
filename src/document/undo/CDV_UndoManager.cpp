/*
 * Keeps a document's undo history as a list of actions and a position: actions below the position
 * can be undone, those from it on can be redone. The base manager owns the actions and moves the
 * position; the derived one adds the folders for the undo files and asks for recovery copies as
 * actions come in. Folders nest as undo root, process number, document number. Add takes over the
 * action it is given and may delete it, so a caller may go on using the action only when Add
 * returned true. InstallUndoHooks makes the managers and some item kinds available to the document
 * model as function hooks.
 */
#include "document/undo/CDV_UndoManager.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"

// One counter serves the managers of all documents: additions to one bring the next copy nearer
// for another, and a save for any of them starts the count again.
int64_t g_nUndoRecoveryCounter = 0;

namespace {

// The number of actions added since a recovery save after which the next addition saves.
constexpr int64_t kRecoveryInterval = 15;

std::string DecimalText(int64_t value)
{
  // The longest 64-bit value takes 20 characters with its sign, so 32 leaves room for the
  // terminator.
  char text[32];
  std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
  return text;
}

bool StartsWith(const std::string& text, const char* prefix)
{
  // A text shorter than the prefix is compared as far as it goes and simply differs, so no length
  // check is needed.
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Frees the path objects that GetChildPaths handed out; the files they name are not touched.
void DeletePaths(std::vector<CDV_Path*>& paths)
{
  for (CDV_Path* p : paths)
    delete p;
  paths.clear();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_UndoManager

CDV_UndoManager::~CDV_UndoManager()
{
  // The derived part is already destroyed here, so only the base clearing can run; the undo files
  // are the derived destructor's task.
  CDV_UndoManager::Clear();
}

void CDV_UndoManager::Clear()
{
  for (CDV_UndoAction* action : m_vecActions)
    delete action;
  m_vecActions.clear();
  m_nPosition = 0;
  m_bSaved = 0;
  m_nState = kUndoStateIdle;
}

bool CDV_UndoManager::Add(CDV_UndoAction* action)
{
  if (!action)
    return false;
  if (action->HasWriteFailed())
  {
    // Its files are missing or incomplete: replaying it would change nothing.
    delete action;
    return false;
  }
  // A new action ends the redo branch: with 5 actions and the position at 3, the actions at 4 and
  // 3 are deleted and the new one becomes the fourth.
  const size_t keep = static_cast<size_t>(m_nPosition < 0 ? 0 : m_nPosition);
  while (m_vecActions.size() > keep)
  {
    delete m_vecActions.back();
    m_vecActions.pop_back();
  }
  m_vecActions.push_back(action);
  action->ReleaseItems();
  bool held = true;
  // The oldest actions go first. With a limit of 3 and three actions held, a fourth removes the
  // first and the position stays at 3. With a limit of 0 the new action itself is deleted, and the
  // false result tells the caller that its pointer is dead.
  while (static_cast<int64_t>(m_vecActions.size()) > m_nLimit && !m_vecActions.empty())
  {
    if (m_vecActions.front() == action)
      held = false;
    delete m_vecActions.front();
    m_vecActions.erase(m_vecActions.begin());
  }
  m_nPosition = static_cast<int64_t>(m_vecActions.size());
  m_bSaved = 0;
  m_bRedoAllowed = 0;
  return held;
}

// Makes the last two actions one undo step. It works only while nothing is undone, since the
// position must stand at the end: a list of 3 becomes 2 and the position moves to 2.
bool CDV_UndoManager::JoinLastToPrevious()
{
  const int64_t count = GetCount();
  if (count < 2 || m_nPosition != count)
    return false;
  CDV_UndoAction* last = m_vecActions.back();
  // A reference to the list's slot, so that the run can take the place of the action it wraps.
  // Removing the last element does not invalidate it. If the previous action is already a run, the
  // last one is appended to it without nesting.
  CDV_UndoAction*& previous = m_vecActions[static_cast<size_t>(count - 2)];
  auto* run = dynamic_cast<CDV_UndoActionRun*>(previous);
  if (!run)
  {
    run = new CDV_UndoActionRun(previous);
    previous = run;
  }
  m_vecActions.pop_back();
  run->Append(last);
  m_nPosition = GetCount();
  return true;
}

void CDV_UndoManager::Undo()
{
  if (m_nPosition > 0 && m_nPosition - 1 <= GetCount())
  {
    // The position moves before the replay, so it is the index of the action being undone. Redo
    // does the opposite and moves it only after the replay.
    --m_nPosition;
    m_nState = kUndoStateUndoing;
    if (CDV_UndoAction* action = GetAction(m_nPosition))
      action->Undo();
    m_bRedoAllowed = 1;
  }
  m_nState = kUndoStateIdle;
}

void CDV_UndoManager::Redo()
{
  // Redo needs the flag as well as an action at the position: Undo sets it and Add clears it.
  if (m_nPosition >= 0 && m_nPosition < GetCount() && m_bRedoAllowed == 1)
  {
    m_nState = kUndoStateRedoing;
    m_vecActions[static_cast<size_t>(m_nPosition)]->Redo();
    ++m_nPosition;
  }
  m_nState = kUndoStateIdle;
}

CDV_UndoAction* CDV_UndoManager::GetAction(int64_t index) const
{
  if (index < 0 || index >= GetCount())
    return nullptr;
  return m_vecActions[static_cast<size_t>(index)];
}

CDV_UndoAction* CDV_UndoManager::GetUndoAction() const
{
  // The action that Undo would replay: at position 3 it is index 2. GetRedoAction gives index 3
  // there.
  if (m_nPosition > 0 && m_nPosition - 1 <= GetCount())
    return GetAction(m_nPosition - 1);
  return nullptr;
}

CDV_UndoAction* CDV_UndoManager::GetRedoAction() const
{
  if (m_nPosition >= 0 && m_nPosition < GetCount() && m_bRedoAllowed == 1)
    return GetAction(m_nPosition);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// CDV_UndoManager_Vrim

CDV_UndoManager_Vrim::CDV_UndoManager_Vrim(CDV_VrimDocument* document, int64_t processNumber) : m_pDocument(document)
{
  if (m_pathUndoRoot.SetInTempFolder("ru", 0) && !m_pathUndoRoot.Exists())
    m_pathUndoRoot.CreateFolderIfMissing();
  if (!m_pathUndoRoot.IsEmpty())
    MakeFolders(document, processNumber);
  m_pRecoveryRecord = NewUndoRecoveryRecord();
  if (m_pRecoveryRecord)
    m_pRecoveryRecord->Init(this);
}

CDV_UndoManager_Vrim::~CDV_UndoManager_Vrim()
{
  // The actions themselves are deleted later, by the base destructor, when the files and folders
  // below have already been dealt with.
  delete m_pRecoveryRecord;
  // The document is closed: its undo files and recovery copy go with its folder, and the
  // process folder when nothing else is left in it. Only a run that ends without closing its
  // documents leaves copies behind.
  if (!m_pathDocumentFolder.IsEmpty())
    DeleteUndoFiles(true);
  // The process folder goes with the last manager that leaves it empty (a search-only manager
  // made one too); one that still holds a document's folder stays.
  if (!m_pathProcessFolder.IsEmpty())
    m_pathProcessFolder.DeleteFolder(false);
}

void CDV_UndoManager_Vrim::MakeFolders(CDV_VrimDocument* document, int64_t processNumber)
{
  // Both 0 and -1 stand for the running process, but -1 also keeps the document folder from being
  // made. A null document does the same, and with that path empty DeleteUndoFiles and
  // ScanUndoFiles return at once.
  const int64_t number = processNumber > 0 ? processNumber : static_cast<int64_t>(getpid());
  m_pathProcessFolder.SetChildPath(DecimalText(number).c_str(), m_pathUndoRoot);
  if (!m_pathProcessFolder.FolderExists())
    m_pathProcessFolder.CreateFolderIfMissing();
  if (document && processNumber != -1)
  {
    m_pathDocumentFolder.SetChildPath(DecimalText(document->m_nNumber).c_str(), m_pathProcessFolder);
    if (!m_pathDocumentFolder.Exists())
      m_pathDocumentFolder.CreateFolderIfMissing();
  }
}

void CDV_UndoManager_Vrim::Clear()
{
  // The actions are deleted before their files. The document's folder stays, since later actions
  // still write into it.
  CDV_UndoManager::Clear();
  DeleteUndoFiles(false);
  if (m_pRecoveryRecord)
    m_pRecoveryRecord->ResetPageCount();
  // The action numbers are not reused: an action made before the Clear and still held by its
  // command keeps a name that no later action takes.
}

bool CDV_UndoManager_Vrim::Add(CDV_UndoAction* action)
{
  if (!action)
    return false;
  // An action handed over with its items still in memory commits them now: the manager keeps
  // only what its file or its kept items hold, and Undo and Redo replay that.
  if (auto* vrim = dynamic_cast<CDV_UndoAction_Vrim*>(action); vrim && !vrim->GetItems().empty())
    vrim->Commit();
  // Both answers are taken before the base Add, which may delete the action.
  const bool addGlyph = action->HasAddGlyph();
  const bool failed = action->HasWriteFailed();
  const bool held = CDV_UndoManager::Add(action);
  if (failed)
    return false;
  if (m_pRecoveryRecord)
    m_pRecoveryRecord->MarkChanged();
  // Compared before the increment: after a save resets the counter, the next 15 additions see 0 to
  // 14 and the sixteenth sees 15 and saves. An action that adds a glyph never saves on this count,
  // but it is counted, so the next action of another kind saves. A failed action is not counted.
  const int64_t n = g_nUndoRecoveryCounter++;
  const size_t count = m_vecActions.size();
  bool save = false;
  // A count of 1 is not only a document's first action: it comes back after undoing to the start
  // and adding, and on each addition under a limit of 1.
  if (count == 1 || (m_pRecoveryRecord && m_pRecoveryRecord->IsCopyDue()))
    save = true;
  else if (count >= 2)
    save = n >= kRecoveryInterval && !addGlyph;
  if (save)
  {
    // While copies are held, the request is only noted, and several requests become one until
    // TakeHeldRecoveryCopy collects it. The counter starts again in either case, even when no
    // saver is set and nothing is written.
    if (m_bHoldRecoveryCopy && m_pDocument && GetUndoRecoverySaver())
      m_bRecoveryCopyAsked = true;
    else
      WriteRecoveryCopy();
    g_nUndoRecoveryCounter = 0;
  }
  return held;
}

bool CDV_UndoManager_Vrim::TakeHeldRecoveryCopy()
{
  const bool asked = m_bRecoveryCopyAsked;
  m_bRecoveryCopyAsked = false;
  return asked;
}

bool CDV_UndoManager_Vrim::WriteRecoveryCopy()
{
  const UndoRecoverySaver& saver = GetUndoRecoverySaver();
  if (!m_pDocument || !saver)
    return false;
  saver(m_pDocument, kUndoRecoverySaveFlags);
  return true;
}

void CDV_UndoManager_Vrim::Undo()
{
  CDV_UndoManager::Undo();
  // The copy is marked out of date even when there was nothing to undo.
  if (m_pRecoveryRecord)
    m_pRecoveryRecord->MarkChanged();
}

void CDV_UndoManager_Vrim::Redo()
{
  CDV_UndoManager::Redo();
  if (m_pRecoveryRecord)
    m_pRecoveryRecord->MarkChanged();
}

void CDV_UndoManager_Vrim::DeleteUndoFiles(bool removeFolder)
{
  if (m_pathDocumentFolder.IsEmpty())
    return;
  std::vector<CDV_Path*> children;
  if (m_pathDocumentFolder.GetChildPaths(children))
  {
    // Only names that begin with one of these are deleted; other files in the folder are left, and
    // one match is enough.
    static const char* const prefixes[] = {"_undo", "_redo", "_vrimauto", "_sa_", "cp_"};
    for (CDV_Path* child : children)
    {
      const std::string name = child->GetFileName();
      for (const char* prefix : prefixes)
      {
        if (StartsWith(name, prefix))
        {
          child->DeleteFile();
          break;
        }
      }
    }
  }
  DeletePaths(children);
  if (removeFolder)
    m_pathDocumentFolder.DeleteFolder(false);
}

// The result counts the redo files only. The undo files show in m_pathNewestUndo, which, like
// m_pathNewestRedo, keeps its earlier value when no such file is found.
int64_t CDV_UndoManager_Vrim::ScanUndoFiles()
{
  int64_t redoCount = 0;
  if (m_pathDocumentFolder.IsEmpty())
    return 0;
  std::vector<CDV_Path*> children;
  unsigned long newestUndo = 0, newestRedo = 0;
  bool haveUndo = false, haveRedo = false;
  if (m_pathDocumentFolder.GetChildPaths(children))
  {
    for (CDV_Path* child : children)
    {
      const std::string name = child->GetFileName();
      if (StartsWith(name, "_undo"))
      {
        // The number starts after the five characters of the prefix, and reading stops at the
        // first character that is no digit. Comparing numbers puts "_undo10" after "_undo9", which
        // comparing names would not. The separate flag lets a file numbered 0 count as the first
        // one found.
        const unsigned long v = std::strtoul(name.c_str() + 5, nullptr, 10);
        if (!haveUndo || v > newestUndo)
        {
          newestUndo = v;
          haveUndo = true;
          m_pathNewestUndo = *child;
        }
      }
      else if (StartsWith(name, "_redo"))
      {
        ++redoCount;
        const unsigned long v = std::strtoul(name.c_str() + 5, nullptr, 10);
        if (!haveRedo || v > newestRedo)
        {
          newestRedo = v;
          haveRedo = true;
          m_pathNewestRedo = *child;
        }
      }
    }
  }
  DeletePaths(children);
  return redoCount;
}

void CDV_UndoManager_Vrim::CleanUpUndoFolders()
{
  CDV_Path root;
  if (!root.SetInTempFolder("ru", 0))
    return;
  std::vector<CDV_Path*> entries;
  if (!root.GetChildPaths(entries))
    return;
  for (CDV_Path* entry : entries)
  {
    if (!entry->FolderExists())
      continue;
    const std::string name = entry->GetFileName();
    char* end = nullptr;
    long long v = std::strtoll(name.c_str(), &end, 10);
    // A folder name that is not wholly a number, such as "12x", counts as 0, for which the manager
    // below uses the running process's own number.
    if (!end || *end != '\0')
      v = 0;
    {
      // The inner block ends this manager's life here, so its destructor has finished with the
      // process folder before the entry's contents are deleted.
      CDV_UndoManager_Vrim temporary(nullptr, static_cast<int64_t>(v));
      temporary.DeleteUndoFiles(false);
    }
    entry->DeleteFolderContents(false);
    entry->DeleteFolder(false);
  }
  DeletePaths(entries);
}

// ---------------------------------------------------------------------------------------------
// Document hooks

void InstallUndoHooks()
{
  CDV_VrimDocumentHooks& h = GetDocumentHooks();
  // Process number 0 puts the document's folder under the running process's own number.
  h.newUndoManager = [](CDV_VrimDocument* document) { return new CDV_UndoManager_Vrim(document, 0); };
  h.deleteUndoManager = [](CDV_UndoManager_Vrim* manager) { delete manager; };
  h.getUndoFolder = [](CDV_UndoManager_Vrim* manager, CDV_Path& folder) {
    if (!manager)
      return false;
    // The caller's path is overwritten even when the manager has no document folder; the false
    // result then tells that it is empty.
    folder = manager->GetDocumentFolder();
    return !folder.IsEmpty();
  };
  h.setUndoLimit = [](CDV_UndoManager_Vrim* manager, int64_t limit) {
    if (manager)
      manager->SetUndoLimit(limit);
  };
  h.addUndoItem = [](CDV_UndoAction* action, int kind, CDV_VrimPage* page, CDV_VrimObject* object) {
    if (!action)
      return false;
    // Stays null for an unknown kind or when the page or object that the kind needs is null; the
    // action is then left unchanged and the result is false.
    CDV_UndoActionItem_Vrim* item = nullptr;
    switch (kind)
    {
      case kVrimUndoAddPage:
        if (page)
          item = new CDV_UndoActionItem_Vrim_AddPage(page);
        break;
      case kVrimUndoDeletePage:
        if (page)
        {
          item = new CDV_UndoActionItem_Vrim_DeletePage(page);
        }
        break;
      case kVrimUndoAddLayer:
        if (object)
          item = new CDV_UndoActionItem_Vrim_AddLayer(object);
        break;
      case kVrimUndoDeleteLayer:
        if (object)
        {
          const bool detached = object->GetParent() == nullptr;
          auto* deleted = new CDV_UndoActionItem_Vrim_DeleteLayer(object);
          // The page passed in is used only when the item could not get a page id from the object
          // itself.
          if (deleted->m_nPageId < 0 && page)
            deleted->m_nPageId = page->GetId();
          // An object that was out of any parent when it was deleted comes back on top of
          // the page.
          if (detached)
          {
            deleted->m_nParentId = 0;
            deleted->m_nIndex = std::numeric_limits<int64_t>::max();
          }
          item = deleted;
        }
        break;
      case kVrimUndoAddGlyph:
        if (object)
          item = new CDV_UndoActionItem_Vrim_AddGlyph(object);
        break;
      default: break;
    }
    if (!item)
      return false;
    action->AddItem(item);
    return true;
  };
}
