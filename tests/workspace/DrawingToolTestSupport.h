// Shared pieces of the shape and pen tool tests: a mat view over a document of one page with an
// undo history, a recording workspace, a keyboard state the test sets, and pointer gestures
// given in inches (the pointer lands on the nearest whole pixel).
#pragma once

#include <cmath>
#include <memory>

#include "ToolTestSupport.h"

namespace drawtest {

struct Keys : CDV_KeyboardState
{
  bool shift = false;
  bool option = false;
  bool IsShiftDown() const override { return shift; }
  bool IsOptionDown() const override { return option; }
  bool IsSpaceDown() const override { return false; }
};

struct PointerFixture
{
  mattest::ScopedSelection selection;
  vrimtest::ScopedUndoFakes undo;
  tooltest::RecordingOwner owner;
  mattest::FakePeer peer;
  std::unique_ptr<CDV_VrimDocument> document;
  std::unique_ptr<CDV_VrimControlMat> view;
  Keys keys;

  PointerFixture()
  {
    SetKeyboardState(&keys);
    document = std::make_unique<CDV_VrimDocument>(nullptr);
    document->AddPage(new CDV_VrimPage(document.get()));
    owner.m_pDocument = document.get();
    view = std::make_unique<CDV_VrimControlMat>(&owner);
    view->SetPeer(&peer);
    view->SetMatSize(0, 12, 12);
  }
  ~PointerFixture()
  {
    view.reset();
    document.reset();
    SetKeyboardState(nullptr);
  }
  // Makes the tool current; answers it.
  template <class Tool>
  Tool* Use(std::unique_ptr<Tool> made)
  {
    Tool* tool = made.get();
    const int32_t kind = tool->GetKind();
    view->ReplaceTool(kind, std::move(made));
    view->SetTool(kind, false);
    return tool;
  }

  CDV_VrimPage* Page() { return document->GetCurrentPage(); }
  int64_t Count() { return Page()->GetRoot()->GetChildCount(); }
  CDV_VrimObject* Object(int64_t i) { return Page()->GetRoot()->GetChild(i); }

  void Pixel(double x, double y, int64_t& px, int64_t& py)
  {
    double vx = 0, vy = 0;
    view->DesignToView(vx, vy, x, y);
    px = std::llround(vx), py = std::llround(vy);
  }
  void Press(double x, double y)
  {
    int64_t px, py;
    Pixel(x, y, px, py);
    view->OnMouseDown(px, py, 0);
  }
  void Move(double x, double y)
  {
    int64_t px, py;
    Pixel(x, y, px, py);
    view->OnMouseMove(px, py, 0);
  }
  void Release(double x, double y)
  {
    int64_t px, py;
    Pixel(x, y, px, py);
    view->OnMouseUp(px, py, 0);
  }
  // Pointer to (x, y), press and release there.
  void Click(double x, double y)
  {
    Move(x, y);
    Press(x, y);
    Release(x, y);
  }
  void Drag(double x0, double y0, double x1, double y1)
  {
    Press(x0, y0);
    Move((x0 + x1) / 2, (y0 + y1) / 2);
    Move(x1, y1);
    Release(x1, y1);
  }
};

}  // namespace drawtest
