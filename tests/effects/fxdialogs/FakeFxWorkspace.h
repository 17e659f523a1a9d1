// The shape-effect windows' workspace in the tests: the shared editing fake (document, page,
// undo steps, redraws, panel refreshes) with the effect family's extras: the end codes, the
// tools finished, the current page's overlays and the settings store given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Path.h"
#include "support/FakeEditingHost.h"

namespace fxtest {

class FakeFxWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimFxWorkspace
{
public:
  using vrimtest::FakeEditingHost::FakeEditingHost;

  void OnEffectDialogEnd(int64_t code) override { m_endCodes.push_back(code); }
  void FinishTools() override { ++m_nFinished; }
  // Into the current page's overlay (deleted without a page).
  void AddOverlayObject(CDV_VrimObject* object, int layer) override
  {
    if (CDV_VrimPage* page = GetCurrentPage())
      page->AddOverlayObject(object, layer, true);
    else
      delete object;
  }
  void ClearOverlay(bool deleteObjects) override
  {
    if (CDV_VrimPage* page = GetCurrentPage())
      page->ClearOverlayObjects(deleteObjects);
  }
  CDV_VrimFxSettingsStore* GetFxSettings() override { return m_pSettings; }

  CDV_VrimFxSettingsStore* m_pSettings = nullptr;  // not owned
  std::vector<int64_t> m_endCodes;
  int m_nFinished = 0;
};

// A workspace without a document that keeps the undo actions added; it makes them in
// m_undoFolder (the current folder while it is empty; no action at all while it is empty when
// m_bNeedFolder).
class KeepingFxWorkspace : public FakeFxWorkspace
{
public:
  explicit KeepingFxWorkspace(CDV_VrimPage* page = nullptr) : FakeFxWorkspace(nullptr, page)
  {
    m_keepActions = true;
    m_makeAction = [this](const char* description, uint64_t) -> CDV_UndoAction_Vrim* {
      if (m_bNeedFolder && m_undoFolder.empty())
        return nullptr;
      return new CDV_UndoAction_Vrim(nullptr, description, CDV_Path(m_undoFolder), 0, 1);
    };
  }
  // The last action added, or null.
  CDV_UndoAction_Vrim* LastAdded() const { return m_keptActions.empty() ? nullptr : m_keptActions.back().get(); }

  std::string m_undoFolder;
  bool m_bNeedFolder = false;
};

// Over one page: undo actions only once given a folder, where they write their snapshot files.
class PageOnlyFxWorkspace : public KeepingFxWorkspace
{
public:
  explicit PageOnlyFxWorkspace(CDV_VrimPage* page) : KeepingFxWorkspace(page) { m_bNeedFolder = true; }
};

// Over a page of a document, recording no undo step.
class NoUndoFxWorkspace : public FakeFxWorkspace
{
public:
  NoUndoFxWorkspace(CDV_VrimPage* page, CDV_VrimDocument* document) : FakeFxWorkspace(document, page)
  {
    m_makeAction = [](const char*, uint64_t) -> CDV_UndoAction_Vrim* { return nullptr; };
  }
};

}  // namespace fxtest
