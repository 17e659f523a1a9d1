// The workspace's editing services as a part of each window family's host: a host of the
// workspace derives from its family's interface and from this, and every editing service goes to
// the workspace's one implementation (CDV_VrimWorkspaceUI). A host whose workspace changes (the
// one current main window) answers Editing() instead; while it has none, the services answer as
// without a document.
#pragma once

#include "document/CDV_VrimEditingHost.h"

class CDV_VrimWorkspaceEditing : public virtual CDV_VrimEditingHost
{
public:
  explicit CDV_VrimWorkspaceEditing(CDV_VrimEditingHost& workspace) : m_pEditing(&workspace) {}

  CDV_VrimDocument* GetDocument() const override;
  CDV_VrimPage* GetCurrentPage() const override;
  CDV_VrimSelection* GetSelection() const override;
  CDV_UndoAction_Vrim* NewUndoAction(const char* description, uint64_t flags = 0) override;
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override;
  void UpdateUndoMenu() override;
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override;
  void RedrawMat(int64_t flags = 0) override;
  void RefreshPanels(int64_t flags = 0) override;
  void ShowMessage(int stringId) override;

protected:
  CDV_VrimWorkspaceEditing() = default;
  // The workspace the services go to (null: none).
  virtual CDV_VrimEditingHost* Editing() const { return m_pEditing; }

private:
  CDV_VrimEditingHost* m_pEditing = nullptr;
};
