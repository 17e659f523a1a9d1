// Shared pieces of the tool tests: a workspace fake that records the undo actions it is given,
// the objects added to the page and the selection reports, over a mat view of one page whose
// document keeps a real undo history (the undo fakes write pages and objects in a small form).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/SelectionTestSupport.h"
#include "document/UndoTestFakes.h"
#include "workspace/MatViewTestSupport.h"

namespace tooltest {

// The actions made are the shared fake's m_undoNames, the flags of the objects added its
// m_placedFlags.
class RecordingOwner : public mattest::FakeOwner
{
public:
  std::vector<std::string> m_vAdded;  // descriptions of AddUndoAction
  int m_nSelectionChanged = 0;
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override
  {
    m_vAdded.push_back(action ? action->GetDescription().GetBuffer() : "");
    return mattest::FakeOwner::AddUndoAction(action);
  }
  void OnSelectionChanged() override { ++m_nSelectionChanged; }
};

// A mat view over a document of one page with an undo history, at zoom 1 without scroll.
struct ToolFixture
{
  vrimtest::ScopedUndoFakes undo;
  RecordingOwner owner;
  mattest::FakePeer peer;
  std::unique_ptr<CDV_VrimDocument> document;
  std::unique_ptr<CDV_VrimControlMat> view;

  ToolFixture()
  {
    document = std::make_unique<CDV_VrimDocument>(nullptr);
    document->AddPage(new CDV_VrimPage(document.get()));
    owner.m_pDocument = document.get();
    view = std::make_unique<CDV_VrimControlMat>(&owner);
    view->SetPeer(&peer);
    view->SetMatSize(0, 12, 12);
    // The mat's top-left corner 40 pixels inside the client area.
    owner.m_nScrollX = view->GetOriginX() - 40;
    owner.m_nScrollY = view->GetOriginY() - 40;
    view->OnScroll();
  }
  ~ToolFixture()
  {
    view.reset();
    document.reset();
  }
  CDV_VrimPage* Page() const { return document->GetCurrentPage(); }
  CDV_VrimSelection* Selection() const { return Page()->GetSelection(); }
  int64_t UndoCount() const { return document->m_pUndoManager ? document->m_pUndoManager->GetPosition() : -1; }
  // A rectangle (inches) added to the page without an undo step.
  CDV_VrimObject* AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObject* object = vrimseltest::NewRect(left, top, w, h);
    Page()->AddObject(object, 0, nullptr);
    return object;
  }
  // The view pixel of a design point (inches).
  void ToView(double x, double y, double& px, double& py) const { view->DocumentToView(px, py, x, y); }
};

}  // namespace tooltest
