/*
 * Carries one edit of objects from its "before" state to an entry in the undo history, owning the
 * action until it is handed over. State flags let recording, putting back and finishing each take
 * effect once, so Record may run early and Finish then reuses its answer. Changes are detected
 * through a counter that lives outside the frame, and opening a frame resets it, so changes of an
 * outer frame not yet read are lost to it.
 */
#include "workspace/mat/CDV_VrimObjectCommand.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"

CDV_VrimObjectCommand::CDV_VrimObjectCommand(CDV_VrimUndoHost& host, const char* description, uint64_t mode,
                                             uint32_t options, CDV_VrimSelection* selection)
    : CDV_VrimObjectCommand(host, description, mode, options, selection, 0, true)
{
}

CDV_VrimObjectCommand::CDV_VrimObjectCommand(CDV_VrimUndoHost& host, const char* description, uint64_t mode,
                                             uint32_t options, CDV_VrimSelection* selection, uint64_t actionFlags,
                                             bool record)
    : m_Host(host), m_pSelection(selection), m_nMode(mode), m_nOptions(options)
{
  // Must come before the counter is reset, or the pending edit's changes would count as changes of
  // this frame.
  if (options & kDV_CommandCommitEdit)
    host.CommitPendingEdit();
  ResetObjectChangeCounter();
  if (record)
    m_pAction = host.NewUndoAction(description, actionFlags);
  if (!m_pAction)
    return;
  if (!(options & kDV_CommandStateLater))
    WriteBefore();
}

// Page mode stops after the snapshot; the selection options matter in item mode only.
void CDV_VrimObjectCommand::WriteBefore()
{
  if (!m_pAction)
    return;
  m_pAction->WriteSnapshotBefore(m_nMode);
  if (m_nMode & kDV_CommandPageMode)
    return;
  if (m_pSelection && (m_nOptions & kDV_CommandTransforms))
    m_pSelection->SnapshotTransforms();
  if (m_pSelection && (m_nOptions & kDV_CommandAppearance))
    m_pSelection->AddAppearanceUndoItems(m_pAction);
}

CDV_VrimObjectCommand::~CDV_VrimObjectCommand()
{
  if (!m_bFinished)
    Discard();
}

// Marks the frame finished, so a later Finish does nothing, not even the redraw.
void CDV_VrimObjectCommand::Discard()
{
  delete m_pAction;
  m_pAction = nullptr;
  m_bFinished = true;
}

bool CDV_VrimObjectCommand::ReadChanged()
{
  // The counter is read on the left of || on purpose: with m_bChanged first, a second call would
  // skip the read and leave the counter uncleared.
  m_bChanged = ReadObjectChangeCounter(true) != 0 || m_bChanged;
  return m_bChanged;
}

bool CDV_VrimObjectCommand::Record()
{
  if (m_bRecorded || m_bFinished)
    return m_bChanged;
  m_bRecorded = true;
  const bool changed = ReadChanged();
  if (m_pAction && changed)
  {
    const bool itemMode = !(m_nMode & kDV_CommandPageMode);
    // The transform items have to be on the action before Commit writes the items out.
    if (itemMode && m_pSelection && (m_nOptions & kDV_CommandTransforms))
      m_pSelection->AddTransformUndoItems(m_pAction);
    if (itemMode)
      m_pAction->Commit();
    m_pAction->WriteSnapshotAfter(m_nMode);
  }
  return changed;
}

void CDV_VrimObjectCommand::PutBack()
{
  if (!m_bRecorded || m_bPutBack || !m_pAction)
    return;
  // Set even when nothing changed. m_bChanged keeps its value, and it is this flag that makes
  // Finish drop the action.
  m_bPutBack = true;
  if (!m_bChanged)
    return;
  m_pAction->Undo();
  if (m_pAction->m_pDocument)
    if (CDV_VrimPage* page = m_pAction->m_pDocument->GetCurrentPage())
      m_pAction->RestoreSelectionIds(page, 0);
}

bool CDV_VrimObjectCommand::Finish()
{
  if (m_bFinished)
    return false;
  const bool changed = Record() && !m_bPutBack;
  m_bFinished = true;
  bool recorded = false;
  if (m_pAction) {
    // A pushed action belongs to the host from here on; otherwise it is destroyed. Either way the
    // pointer is cleared.
    if (changed)
      recorded = m_Host.AddUndoAction(m_pAction);
    else
      delete m_pAction;
    m_pAction = nullptr;
    if (m_pSelection && (m_nOptions & kDV_CommandTransforms))
      m_pSelection->ClearSnapshotFlag();
  }
  // Runs whether or not anything changed, and also for a frame without an action.
  if (!(m_nOptions & kDV_CommandNoRefresh)) {
    m_Host.RedrawMat(0);
    m_Host.RefreshLayers(0);
    if (m_nOptions & kDV_CommandStructure) {
      m_Host.UpdateObjectMenu();
      m_Host.UpdatePathMenu(true, m_pSelection);
      m_Host.RefreshPropertiesPanel();
    }
  }
  return recorded;
}

bool RunObjectCommand(CDV_VrimUndoHost& host, const char* description, uint64_t mode, uint32_t options,
                      CDV_VrimSelection* selection, const std::function<void(CDV_UndoAction*)>& operation)
{
  CDV_VrimObjectCommand frame(host, description, mode, options, selection);
  if (!frame.IsOpen())
    return false;
  if (operation)
    operation(frame.GetAction());
  return frame.Finish();
}
