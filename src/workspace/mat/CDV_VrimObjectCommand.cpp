#include "workspace/mat/CDV_VrimObjectCommand.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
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
  if (options & kDV_CommandCommitEdit)
    host.CommitPendingEdit();
  ResetObjectChangeCounter();
  if (record)
    m_pAction = host.NewUndoAction(description, actionFlags);
  if (!m_pAction)
    return;
  m_pAction->WriteSnapshotBefore(mode);
  if (mode & kDV_CommandPageMode)
    return;
  if (selection && (options & kDV_CommandTransforms))
    selection->SnapshotTransforms();
  if (selection && (options & kDV_CommandAppearance))
    selection->AddAppearanceUndoItems(m_pAction);
}

CDV_VrimObjectCommand::~CDV_VrimObjectCommand()
{
  if (!m_bFinished)
    Discard();
}

void CDV_VrimObjectCommand::Discard()
{
  delete m_pAction;
  m_pAction = nullptr;
  m_bFinished = true;
}

bool CDV_VrimObjectCommand::ReadChanged()
{
  m_bChanged = ReadObjectChangeCounter(true) != 0 || m_bChanged;
  return m_bChanged;
}

bool CDV_VrimObjectCommand::Finish()
{
  if (m_bFinished)
    return false;
  m_bFinished = true;
  bool recorded = false;
  const bool changed = ReadChanged();
  if (m_pAction) {
    if (changed) {
      const bool itemMode = !(m_nMode & kDV_CommandPageMode);
      if (itemMode && m_pSelection && (m_nOptions & kDV_CommandTransforms))
        m_pSelection->AddTransformUndoItems(m_pAction);
      if (itemMode)
        m_pAction->Commit();
      m_pAction->WriteSnapshotAfter(m_nMode);
      recorded = m_Host.AddUndoAction(m_pAction);
    } else {
      delete m_pAction;
    }
    m_pAction = nullptr;
    if (m_pSelection && (m_nOptions & kDV_CommandTransforms))
      m_pSelection->ClearSnapshotFlag();
  }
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
