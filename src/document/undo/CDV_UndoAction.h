// One step of a document's undo history: one user command with its description.
//
// A page-snapshot action writes the whole current page before and after the change; an
// item-mode action collects typed undo items while the command changes the document and writes
// them, with the selections before and after of every page they touch, to its item file at
// commit. Undo and Redo read the files back and replay them; an action whose items can all
// replay from memory (objects made only of geometry added or deleted, transforms) keeps them
// instead, writes no item file and replays them from memory.
//
// File names are unique among the actions of one manager: the snapshot names carry the time in
// seconds and the action's number, the item file the action's number ("cp_<n>").
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_UndoActionItem_Vrim;
class CDV_UndoElementIO;
class CDV_UndoManager_Vrim;
class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// Snapshot flag bit 0: page-snapshot mode (clear: item mode).
constexpr uint64_t kUndoPageSnapshot = 1;

// The ids of the objects selected on one page, with the text-cursor marker.
struct CDV_UndoSavedSelection
{
  std::vector<int64_t> m_vecIds;
  uint8_t m_bTextCursor = 0;
};

class CDV_UndoAction
{
public:
  explicit CDV_UndoAction(const char* description);
  virtual ~CDV_UndoAction();
  CDV_UndoAction(const CDV_UndoAction&) = delete;
  CDV_UndoAction& operator=(const CDV_UndoAction&) = delete;

  virtual bool Redo() { return false; }
  virtual bool Undo() { return false; }
  virtual void ReleaseItems() {}

  // The recording protocol. Each answers false when an undo file could not be written; the
  // action then remembers the failure (HasWriteFailed) and the manager refuses it.
  bool WriteSnapshotBefore(uint64_t flags);
  void AddItem(CDV_UndoActionItem_Vrim* item);
  bool WriteProvisionalFile();
  bool Commit();
  bool WriteSnapshotAfter(uint64_t flags);
  // Actions that record single items in place of page snapshots: CreateTempFile writes the
  // pages' snapshot into the action's before file; DeleteTempFile drops that snapshot again
  // (the file is deleted and the action replays its items from then on) and commits the items
  // (written to the action's item file and released).
  bool CreateTempFile();
  void DeleteTempFile();

  bool HasWriteFailed() const { return m_bWriteFailed != 0; }
  // True once an add-glyph item was added.
  bool HasAddGlyph() const { return m_bAddGlyph != 0; }
  const CDV_String& GetDescription() const { return m_strDescription; }

  CDV_String m_strDescription;
  uint8_t m_bWriteFailed = 0;
  uint8_t m_bAddGlyph = 0;
};

class CDV_UndoAction_Vrim : public CDV_UndoAction
{
public:
  // An action in the manager's document folder; null without a manager.
  static CDV_UndoAction_Vrim* New(CDV_UndoManager_Vrim* manager, CDV_VrimDocument* document, const char* description,
                                  uint64_t callerFlags);
  // The file names are formed in the folder with the action number (unique per manager).
  CDV_UndoAction_Vrim(CDV_VrimDocument* document, const char* description, const CDV_Path& folder, uint64_t callerFlags,
                      int64_t number);
  // Deletes the item file (the snapshot files stay for the manager) and the items.
  ~CDV_UndoAction_Vrim() override;

  bool Redo() override;
  bool Undo() override;
  void ReleaseItems() override;

  // Writes the page snapshot of the document's current page; false when the file could not
  // be written.
  bool WritePageSnapshot(const CDV_Path& file);
  // Writes the items (last added first) with the selections to the file.
  bool WriteItemFile(const CDV_Path& file);
  // Takes the selection records and each item's state after the change as writing the item
  // file takes them, without the file: the commit of items that all replay from memory.
  bool KeepItems();
  bool ReplayPageSnapshot(const CDV_Path& file);
  bool ReplayItemFile(uint64_t direction);
  // Replays the kept items as ReplayItemFile replays their file.
  bool ReplayKeptItems(uint64_t direction);
  // The items the last commit kept for the replays in place of a file (empty when they cannot
  // all replay from memory; their commit then wrote the item file).
  const std::vector<std::unique_ptr<CDV_UndoActionItem_Vrim>>& GetKeptItems() const { return m_vecKept; }

  // Every page's selection into list 0 or 1.
  void SaveSelections(int list);
  void SaveSelectionIds(CDV_VrimPage* page, int list);
  void RestoreSelectionIds(CDV_VrimPage* page, int list);

  uint64_t GetDirection() const { return m_nDirection; }
  const std::vector<CDV_UndoActionItem_Vrim*>& GetItems() const { return m_vecItems; }
  const CDV_Path& GetBeforeFile() const { return m_pathBefore; }
  const CDV_Path& GetAfterFile() const { return m_pathAfter; }
  const CDV_Path& GetItemFile() const { return m_pathItemFile; }
  const CDV_Path* GetProvisionalFile() const { return m_pProvisional.get(); }
  // Deletes the provisional item file of a preview, once the action is committed or freed.
  void DropProvisionalFile();

  uint64_t m_nCallerFlags = 0;
  std::vector<CDV_UndoActionItem_Vrim*> m_vecItems;                 // owned, in the order added
  std::vector<std::unique_ptr<CDV_UndoActionItem_Vrim>> m_vecKept;  // in the order added
  // The pages of the item file's selection records, in its order.
  std::vector<int64_t> m_vecRecordPages;
  uint64_t m_nDirection = 0;
  CDV_VrimDocument* m_pDocument = nullptr;  // not owned
  CDV_Path m_pathBefore;
  CDV_Path m_pathAfter;
  CDV_Path m_pathItemFile;
  std::unique_ptr<CDV_Path> m_pProvisional;
  // Ids of the pages whose selection a replay took over. Kept as ids: an item of the same
  // replay may delete such a page.
  std::vector<int64_t> m_vecSelectionPages;
  uint64_t m_nSnapshotFlags = 0;
  // Saved selections by page id: list 0 before the change, list 1 after it.
  std::map<int64_t, CDV_UndoSavedSelection> m_mapSaved[2];

private:
  // The pages the items touch (last added first) and their selections after the change.
  void RecordSelections();
  void WriteSelections(CDV_XmlWriter& writer);
  bool ReplayUndoElement(const CDV_XmlNode& element, CDV_UndoElementIO* io);
  // Reads the item of the kind from its element; the undo direction applies it at once, the
  // redo direction keeps it for the replay.
  bool ReadItemElement(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, int32_t kind,
                       CDV_UndoElementIO* io);
  void ReadSelectionRecord(const CDV_XmlNode& element, int list);
  // The page of a selection record becomes the current one, with nothing selected.
  CDV_VrimPage* EnterSelectionRecord(int64_t pageId);
  // The end of a replay: the selections the records name and the pages' bounds.
  void FinishReplay();
};

// Several actions recorded one after the other that the user takes back and forth as one step
// (a run of typed characters): Undo reverts them from the last to the first, Redo re-applies
// them in their order. The run owns them and carries the first one's description.
class CDV_UndoActionRun : public CDV_UndoAction
{
public:
  explicit CDV_UndoActionRun(CDV_UndoAction* first);
  ~CDV_UndoActionRun() override;

  bool Undo() override;
  bool Redo() override;
  void ReleaseItems() override;

  void Append(CDV_UndoAction* action);
  int64_t GetCount() const { return static_cast<int64_t>(m_vecActions.size()); }

private:
  std::vector<CDV_UndoAction*> m_vecActions;  // owned, oldest first
};
