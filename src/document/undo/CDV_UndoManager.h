// The undo history of a document: a bounded stack of undo actions with a current position.
//
// `CDV_UndoManager` knows nothing of documents or files; `CDV_UndoManager_Vrim`, the document's
// manager, adds the temporary folders of the document's undo files, their clean-up and the
// recovery trigger (a recovery copy of the document on the first action and then once fifteen
// actions were added since the last one, written at once or, while the caller holds it, by the
// caller as soon as its command has ended; every action, undo and redo marks the copy out of
// date for the workspace's recovery timer).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_UndoAction;
class CDV_UndoRecoveryRecord;
class CDV_VrimDocument;

// States of the manager.
constexpr int32_t kUndoStateIdle = 0;
constexpr int32_t kUndoStateUndoRequested = 1;
constexpr int32_t kUndoStateRedoRequested = 2;
constexpr int32_t kUndoStateUndoing = 3;
constexpr int32_t kUndoStateRedoing = 4;

// The level limit of a new manager.
constexpr int64_t kUndoDefaultLimit = 5;
// Autosave flags of the recovery save the trigger asks for (the copy holds the whole document).
constexpr int kUndoRecoverySaveFlags = 2;

class CDV_UndoManager
{
public:
  CDV_UndoManager() = default;
  // Deletes the actions (and with them their item files).
  virtual ~CDV_UndoManager();
  CDV_UndoManager(const CDV_UndoManager&) = delete;
  CDV_UndoManager& operator=(const CDV_UndoManager&) = delete;

  // Deletes every action; position 0, saved flag 0, state idle.
  virtual void Clear();
  // Takes the action over: the redo tail goes, the action is appended and its in-memory items
  // released, the oldest actions go beyond the limit. A null action is ignored; an action
  // whose undo file could not be written is deleted and refused. Answers whether the action
  // is now held (a limit of 0 holds none).
  virtual bool Add(CDV_UndoAction* action);
  // The last action joins the one before it (both done, nothing to redo), so that Undo and
  // Redo take the two as one step under the earlier one's description. False, with nothing
  // changed, when there are not two such actions.
  bool JoinLastToPrevious();
  // Reverts the action before the position.
  virtual void Undo();
  // Re-applies the action at the position when a redo is allowed.
  virtual void Redo();
  virtual void Reserved() {}

  void SetUndoLimit(int64_t limit) { m_nLimit = limit; }
  int64_t GetUndoLimit() const { return m_nLimit; }
  void MarkSaved() { m_bSaved = 1; }
  // The document was opened from a recovery copy and not saved since (its file on disk is older).
  void SetFromRecoveryCopy(uint8_t value) { m_bFromRecoveryCopy = value; }
  bool IsFromRecoveryCopy() const { return m_bFromRecoveryCopy != 0; }
  CDV_UndoAction* GetUndoAction() const;
  bool CanUndo() const { return GetUndoAction() != nullptr; }
  CDV_UndoAction* GetRedoAction() const;
  bool CanRedo() const { return GetRedoAction() != nullptr; }
  int64_t GetPosition() const { return m_nPosition; }
  int64_t GetCount() const { return static_cast<int64_t>(m_vecActions.size()); }
  CDV_UndoAction* GetAction(int64_t index) const;

  int32_t m_nState = kUndoStateIdle;
  std::vector<CDV_UndoAction*> m_vecActions;  // owned, oldest first
  int64_t m_nLimit = kUndoDefaultLimit;
  int64_t m_nPosition = 0;
  uint8_t m_bSaved = 0;
  uint8_t m_bRedoAllowed = 0;
  uint8_t m_bFromRecoveryCopy = 0;
};

// Actions added to any document's manager since the last recovery save.
extern int64_t g_nUndoRecoveryCounter;

class CDV_UndoManager_Vrim : public CDV_UndoManager
{
public:
  // Names and makes the folders: "ru" directly in the private temporary root (so that the
  // copies outlive a crashed run's own folder), in it the process folder (the given number
  // when positive, otherwise the program's process id) and, with a document and a process
  // number other than -1, the document's folder (its serial number). Then makes and
  // initialises the recovery-copy record.
  CDV_UndoManager_Vrim(CDV_VrimDocument* document, int64_t processNumber);
  ~CDV_UndoManager_Vrim() override;

  // Base Clear, then the undo and recovery files of the document folder go and the recovery
  // record's page count is reset.
  void Clear() override;
  // Base Add, then the recovery trigger.
  bool Add(CDV_UndoAction* action) override;
  // Base Undo and Redo; the recovery copy is then out of date.
  void Undo() override;
  void Redo() override;

  // Deletes the files of the document folder whose names begin with "_undo", "_redo",
  // "_vrimauto", "_sa_" or "cp_"; with the flag the folder goes too when it is then empty.
  void DeleteUndoFiles(bool removeFolder);
  // Finds the newest "_undo" and "_redo" files; answers the number of "_redo" files.
  int64_t ScanUndoFiles();
  // Empties and removes the process folders under the undo root (a folder that still holds a
  // document folder stays).
  static void CleanUpUndoFolders();

  // While held, a recovery copy the trigger asks for (with a saver in force) is not written by
  // Add: the caller writes it (WriteRecoveryCopy) once the command that added the action has
  // ended, as a job of its own, and asks TakeHeldRecoveryCopy whether one is due.
  void HoldRecoveryCopy(bool hold) { m_bHoldRecoveryCopy = hold; }
  // Whether a copy was asked for while held; clears the request.
  bool TakeHeldRecoveryCopy();
  // Writes the document's recovery copy through the saver in force; false without one.
  bool WriteRecoveryCopy();

  // A number unique among the actions of this manager, used in their file names.
  int64_t TakeActionNumber() { return m_nNextActionNumber++; }

  const CDV_Path& GetDocumentFolder() const { return m_pathDocumentFolder; }
  const CDV_Path& GetProcessFolder() const { return m_pathProcessFolder; }
  const CDV_Path& GetUndoRoot() const { return m_pathUndoRoot; }
  CDV_VrimDocument* GetDocument() const { return m_pDocument; }
  CDV_UndoRecoveryRecord* GetRecoveryRecord() const { return m_pRecoveryRecord; }

  CDV_Path m_pathDocumentFolder;
  CDV_Path m_pathProcessFolder;
  CDV_Path m_pathUndoRoot;
  CDV_Path m_pathNewestUndo;
  CDV_Path m_pathNewestRedo;
  CDV_VrimDocument* m_pDocument = nullptr;              // not owned
  CDV_UndoRecoveryRecord* m_pRecoveryRecord = nullptr;  // owned
  int64_t m_nNextActionNumber = 1;
  bool m_bHoldRecoveryCopy = false;
  bool m_bRecoveryCopyAsked = false;

private:
  void MakeFolders(CDV_VrimDocument* document, int64_t processNumber);
};

// Fills the undo entries of the document hooks (the document's manager, its folder and limit,
// and the page and layer items that pages and documents record).
void InstallUndoHooks();
