/*
 * Default answers of an editing host, all derived from the one thing a subclass must supply,
 * GetDocument. The page is asked of the document, the selection of the page and the undo manager
 * of the document, and a missing link comes back as null or false.
 */
#include "document/CDV_VrimEditingHost.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"

CDV_VrimEditingHost::~CDV_VrimEditingHost() = default;

CDV_VrimPage* CDV_VrimEditingHost::GetCurrentPage() const
{
  CDV_VrimDocument* document = GetDocument();
  return document ? document->GetCurrentPage() : nullptr;
}

CDV_VrimSelection* CDV_VrimEditingHost::GetSelection() const
{
  CDV_VrimPage* page = GetCurrentPage();
  return page ? page->GetSelection() : nullptr;
}

CDV_UndoAction_Vrim* CDV_VrimEditingHost::NewUndoAction(const char* description, uint64_t flags)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document || !document->m_pUndoManager)
    return nullptr;
  return CDV_UndoAction_Vrim::New(document->m_pUndoManager, document, description ? description : "", flags);
}

bool CDV_VrimEditingHost::AddUndoAction(CDV_UndoAction_Vrim* action)
{
  if (!action)
    return false;
  CDV_VrimDocument* document = GetDocument();
  // Ownership came in with the call, so a refusal has to free the action here or it leaks.
  if (!document || !document->m_pUndoManager) {
    delete action;
    return false;
  }
  const bool kept = document->m_pUndoManager->Add(action);
  // Runs even when the action was not kept, so the menu reflects the history after the attempt.
  UpdateUndoMenu();
  return kept;
}

bool CDV_VrimEditingHost::AddObjectToPage(CDV_VrimObject* object, uint32_t flags)
{
  (void)flags;
  delete object;
  return false;
}
