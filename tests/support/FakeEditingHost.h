// The one fake of the editing services the windows ask of the workspace. A test gives it the
// document and page the window edits; it records the undo steps, placed objects, redraws, panel
// refreshes and messages. A window family's fake derives from it and from the family's host and
// adds only that family's extras. Test programs that use it link the document library.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimEditingHost.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"

namespace vrimtest {

class FakeEditingHost : public virtual CDV_VrimEditingHost
{
public:
  explicit FakeEditingHost(CDV_VrimDocument* document = nullptr, CDV_VrimPage* page = nullptr)
      : m_pDocument(document), m_pPage(page)
  {
  }

  CDV_VrimDocument* GetDocument() const override { return m_pDocument; }
  // The page given, else the document's current page.
  CDV_VrimPage* GetCurrentPage() const override { return m_pPage ? m_pPage : CDV_VrimEditingHost::GetCurrentPage(); }

  // Records the name; m_makeAction (when set) makes the action, else the document's undo
  // manager does.
  CDV_UndoAction_Vrim* NewUndoAction(const char* description, uint64_t flags = 0) override
  {
    m_undoNames.push_back(description ? description : "");
    if (m_makeAction)
      return m_makeAction(description ? description : "", flags);
    return CDV_VrimEditingHost::NewUndoAction(description, flags);
  }
  // With m_keepActions the fake keeps the action itself (m_keptActions); else the document's
  // undo manager takes it.
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override
  {
    ++m_nUndoAdded;
    if (m_keepActions) {
      if (!action)
        return false;
      m_keptActions.emplace_back(action);
      return true;
    }
    return CDV_VrimEditingHost::AddUndoAction(action);
  }

  // Records the flags and puts the object on the page (deleted without one).
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override
  {
    m_placedFlags.push_back(flags);
    CDV_VrimPage* page = GetCurrentPage();
    if (!page || !object) {
      delete object;
      return false;
    }
    m_placed.push_back(object);
    page->AddObject(object, 0, nullptr);
    return true;
  }

  void RedrawMat(int64_t flags = 0) override { m_redraws.push_back(flags); }
  void RefreshPanels(int64_t flags = 0) override
  {
    (void)flags;
    ++m_nPanelRefreshes;
  }
  void ShowMessage(int stringId) override { m_messages.push_back(stringId); }

  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  std::function<CDV_UndoAction_Vrim*(const char*, uint64_t)> m_makeAction;
  bool m_keepActions = false;

  std::vector<std::string> m_undoNames;
  int m_nUndoAdded = 0;
  std::vector<std::unique_ptr<CDV_UndoAction_Vrim>> m_keptActions;
  std::vector<uint32_t> m_placedFlags;
  std::vector<CDV_VrimObject*> m_placed;  // owned by the page
  std::vector<int64_t> m_redraws;
  int m_nPanelRefreshes = 0;
  std::vector<int> m_messages;
};

}  // namespace vrimtest
