#include "workspace/tools/CDV_VrimToolUI.h"

#include <cstdio>
#include <map>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI_Arrow.h"

// ------------------------------------------------------------------ the base

bool CDV_VrimToolUI::OnMouseDown(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnMouseUp(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnMouseMove(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnContextClick(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnRightMouseUp(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnDoubleClick(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnModifiersChanged(uint64_t) { return false; }
bool CDV_VrimToolUI::OnPointerEvent(int64_t, int64_t, uint64_t, double, double) { return false; }
bool CDV_VrimToolUI::OnAltClick(int64_t, int64_t, uint64_t, double, double) { return false; }

bool CDV_VrimToolUI::OnClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  OnMouseDown(x, y, modifiers, fx, fy);
  return OnMouseUp(x, y, modifiers, fx, fy);
}

bool CDV_VrimToolUI::OnSimulatedPress(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  OnMouseMove(x, y, modifiers, fx, fy);
  return OnMouseDown(x, y, modifiers, fx, fy);
}

bool CDV_VrimToolUI::OnSimulatedMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  return OnMouseMove(x, y, modifiers, fx, fy);
}

bool CDV_VrimToolUI::OnSimulatedRelease(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  return OnMouseUp(x, y, modifiers, fx, fy);
}

bool CDV_VrimToolUI::OnGestureBegin(int64_t, int64_t, uint64_t) { return false; }
bool CDV_VrimToolUI::OnGestureEnd(int64_t, int64_t, uint64_t) { return false; }
bool CDV_VrimToolUI::OnMagnify(int64_t, int64_t, uint64_t, double) { return false; }
bool CDV_VrimToolUI::OnMagnifyEnd(int64_t, int64_t, uint64_t) { return false; }
bool CDV_VrimToolUI::OnRotateBegin(int64_t, int64_t, uint64_t) { return false; }
bool CDV_VrimToolUI::OnRotateEnd(int64_t, int64_t, uint64_t) { return false; }
bool CDV_VrimToolUI::OnRotate(int64_t, int64_t, uint64_t, double) { return false; }
bool CDV_VrimToolUI::OnRotateFinish(int64_t, int64_t, uint64_t) { return false; }
bool CDV_VrimToolUI::OnCharacter(const CDV_KeyEvent&) { return false; }
bool CDV_VrimToolUI::OnTabKey(uint64_t) { return false; }

bool CDV_VrimToolUI::OnForwardDeleteKey()
{
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!workspace)
    return true;
  workspace->DeleteSelectedAndRefresh();
  return true;
}

void CDV_VrimToolUI::Release()
{
  if (m_nRefCount == 1) {
    m_nRefCount = 0;
    OnLastRelease();
  } else if (m_nRefCount < 1) {
    m_nRefCount = 0;
  } else {
    --m_nRefCount;
  }
}

CDV_VrimMatOwner* CDV_VrimToolUI::GetWorkspace() const
{
  return m_pMatView ? m_pMatView->GetOwner() : nullptr;
}

CDV_VrimDocument* CDV_VrimToolUI::GetDocument() const
{
  return m_pMatView ? m_pMatView->GetDocument() : nullptr;
}

CDV_VrimPage* CDV_VrimToolUI::GetCurrentPage() const
{
  return m_pMatView ? m_pMatView->GetCurrentPage() : nullptr;
}

CDV_VrimSelection* CDV_VrimToolUI::GetSelection() const
{
  CDV_VrimPage* page = GetCurrentPage();
  return page ? page->GetSelection() : nullptr;
}

CDV_VrimToolData* CDV_VrimToolUI::GetToolData() const
{
  CDV_VrimDocument* document = GetDocument();
  return document ? &document->m_toolData : nullptr;
}

void CDV_VrimToolUI::ToDocument(double fx, double fy, double& x, double& y) const
{
  x = y = 0;
  if (m_pMatView)
    m_pMatView->ViewToDocument(x, y, fx, fy);
}

// ------------------------------------------------------------------ tool classes

namespace {

std::map<int32_t, FDV_ToolMaker>& ToolMakers()
{
  static std::map<int32_t, FDV_ToolMaker> s_makers;
  return s_makers;
}

}  // namespace

void RegisterToolClass(int32_t kind, FDV_ToolMaker maker)
{
  if (kind < 0 || kind >= kDV_ToolKindCount)
    return;
  if (maker)
    ToolMakers()[kind] = std::move(maker);
  else
    ToolMakers().erase(kind);
}

bool IsToolKindBuilt(int32_t kind)
{
  return kind == kDV_ToolArrow || ToolMakers().count(kind) != 0;
}

std::unique_ptr<CDV_VrimToolUI> MakeToolOfKind(CDV_VrimControlMatUI* matView, int32_t kind)
{
  if (kind < 0 || kind >= kDV_ToolKindCount || kind == kDV_ToolKeep || kind == kDV_ToolOverlayOnly)
    return nullptr;
  auto found = ToolMakers().find(kind);
  if (found != ToolMakers().end()) {
    if (std::unique_ptr<CDV_VrimToolUI> tool = found->second(matView, kind))
      return tool;
  }
  if (kind == kDV_ToolArrow)
    return std::make_unique<CDV_VrimToolUI_Arrow>(matView);
  return std::make_unique<CDV_VrimToolUI>(matView, kind);
}

void InstallToolHooks()
{
  GetDocumentHooks().setToolZoom = [](double zoom) { SetViewZoom(zoom); };
}
