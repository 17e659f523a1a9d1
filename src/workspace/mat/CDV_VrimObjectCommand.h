// The frame around every edit of objects: one edit becomes one undo step, and an edit that
// changes nothing leaves none. The workspace's commands, the tools and the footer sections all
// record their changes through it.
//
// The order: the mat view commits its pending edit; the object change counter is reset; a new
// undo action is made with the edit's description; its "before" state is written (page mode
// writes the pages, item mode relies on per-object items: transform snapshots or appearance
// items); the edit runs; the counter is read and cleared. When it shows a change the transform
// items are added (item mode), the items are written out, the "after" state is written and the
// action is pushed; otherwise the action is destroyed. Last the mat is redrawn and the layers
// rebuilt.
#pragma once

#include <cstdint>
#include <functional>

#include "document/CDV_VrimEditingHost.h"

class CDV_UndoAction;
class CDV_UndoAction_Vrim;
class CDV_VrimDocument;
class CDV_VrimSelection;

// What the frame needs of the workspace beyond the editing services (the document whose undo
// history records the edits, the undo step on it, the redraw): the pending edit committed, the
// layers rebuilt, the object and path menus and the properties panel. The workspace, the mat
// view's owner and the test fakes implement it.
class CDV_VrimUndoHost : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimUndoHost() override = default;

  // The mat view commits the edit a tool still holds (the tools' EndEdit).
  virtual void CommitPendingEdit() {}
  virtual void RefreshLayers(int64_t flags) { (void)flags; }
  // After a change of the object structure.
  virtual void UpdateObjectMenu() {}
  virtual void UpdatePathMenu(bool enable, CDV_VrimSelection* selection) { (void)enable, (void)selection; }
  virtual void RefreshPropertiesPanel() {}

  // The other name the tools use.
  void RefreshLayersPanel(int64_t flags = 0) { RefreshLayers(flags); }
};

// How a frame records its edit.
constexpr uint64_t kDV_CommandItemMode = 0;   // per-object undo items
constexpr uint64_t kDV_CommandPageMode = 1;   // the pages before and after
// Options of a frame.
constexpr uint32_t kDV_CommandTransforms = 0x1;   // item mode: transform snapshot and items
constexpr uint32_t kDV_CommandAppearance = 0x2;   // item mode: appearance items before the edit
constexpr uint32_t kDV_CommandStructure = 0x4;    // the object and path menus and the panel follow
constexpr uint32_t kDV_CommandCommitEdit = 0x8;   // the mat view commits its pending edit first
constexpr uint32_t kDV_CommandNoRefresh = 0x10;   // the caller redraws itself
// The "before" state is written by WriteBefore, not by the constructor: the frame opens on the
// main thread, and the document's part (WriteBefore, the edit, Record) runs as a background job.
constexpr uint32_t kDV_CommandStateLater = 0x20;

class CDV_VrimObjectCommand
{
public:
  // Steps 1 to 5: opens the frame. `selection` is the one whose transforms or appearance an
  // item-mode edit records (may be null otherwise).
  CDV_VrimObjectCommand(CDV_VrimUndoHost& host, const char* description, uint64_t mode, uint32_t options,
                        CDV_VrimSelection* selection = nullptr);
  // The same with the action's own flags; `record` false opens no action (the edit still runs
  // and the change counter is still read).
  CDV_VrimObjectCommand(CDV_VrimUndoHost& host, const char* description, uint64_t mode, uint32_t options,
                        CDV_VrimSelection* selection, uint64_t actionFlags, bool record);
  // A frame not finished destroys its action: nothing is recorded.
  ~CDV_VrimObjectCommand();
  CDV_VrimObjectCommand(const CDV_VrimObjectCommand&) = delete;
  CDV_VrimObjectCommand& operator=(const CDV_VrimObjectCommand&) = delete;

  // Whether an action could be made (false without a document: the command does nothing).
  bool IsOpen() const { return m_pAction != nullptr; }
  CDV_UndoAction_Vrim* GetAction() const { return m_pAction; }
  // Whether anything changed since the frame opened (reading clears the counter; the changes
  // seen are kept for Finish).
  bool ReadChanged();
  // With kDV_CommandStateLater: step 5, the "before" state (the document's side only).
  void WriteBefore();
  // The document's side of step 7 (the change read, the items and the "after" state written),
  // which Finish otherwise does itself; answers whether anything changed.
  bool Record();
  // After Record: the change is taken back (the step's Undo, the selection as it was before), so
  // that the document is as it was when the frame opened; Finish then records nothing.
  void PutBack();
  // Steps 7 and 8; answers whether an undo step was recorded.
  bool Finish();
  // Destroys the action without recording (the edit was cancelled and put back).
  void Discard();

private:
  CDV_VrimUndoHost& m_Host;
  CDV_UndoAction_Vrim* m_pAction = nullptr;  // owned until pushed
  CDV_VrimSelection* m_pSelection;
  uint64_t m_nMode;
  uint32_t m_nOptions;
  bool m_bFinished = false;
  bool m_bChanged = false;
  bool m_bRecorded = false;  // Record ran
  bool m_bPutBack = false;
};

// The whole frame around one operation (which may use the action for its own items); answers
// whether an undo step was recorded. Without a document the operation does not run.
bool RunObjectCommand(CDV_VrimUndoHost& host, const char* description, uint64_t mode, uint32_t options,
                      CDV_VrimSelection* selection, const std::function<void(CDV_UndoAction*)>& operation);
