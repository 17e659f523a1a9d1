// Import entries by file type and the placement of new groups on the current page.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimImportTypes.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace {

// Undo description of a placed group.
constexpr int kUndoAddGroup = 4009;
// Undo-action flags of a placement.
constexpr uint64_t kPlacementActionFlags = 2;
// Cut action that 0x800 sets on a group and its children.
constexpr int kCutActionOfFlag = 3;
// Every attribute group of a clone.
constexpr int kCloneAllAttributes = 0xFFFF;

void SetCutActionDeep(CDV_VrimObject* object)
{
  object->SetCutDrawType(kCutActionOfFlag);
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* child = object->GetChild(i))
      SetCutActionDeep(child);
}

// A paged import: one page goes to the filter import at once, more open the page window.
int64_t ImportPaged(CDV_VrimWorkspaceUI& workspace, const CDV_Path& path, int kind, const char* filter)
{
  if (!workspace.GetCurrentPage())
    return 0;
  CDV_VrimWorkspaceImportHooks& hooks = GetWorkspaceImportHooks();
  int64_t pages = hooks.getPageCount ? hooks.getPageCount(path, kind) : 1;
  if (pages < 2)
    workspace.ImportWithFilter(path, filter);
  else if (hooks.runPageWindow)
    hooks.runPageWindow(path, pages, kind);
  return 0;
}

}  // namespace

int64_t LibraryDropPlacement(size_t index, size_t count)
{
  if (count <= 1)
    return kDV_PlaceCopy | kDV_PlaceNewBatch;
  if (index == 0)
    return kDV_PlaceCopy | kDV_PlaceNewBatch | kDV_PlaceNoRedraw;
  if (index + 1 < count)
    return kDV_PlaceCopy | kDV_PlaceInBatch | kDV_PlaceNoRedraw;
  return kDV_PlaceCopy | kDV_PlaceInBatch;
}

bool CDV_VrimWorkspaceUI::AddObjectsAtPoint(const std::vector<SDV_LibraryDropItem>& items, int64_t viewX,
                                            int64_t viewY)
{
  if (items.empty())
    return false;
  double x = 0.0, y = 0.0;
  if (CDV_VrimControlMatUI* view = GetMatView())
    view->ViewToDesign(x, y, static_cast<double>(viewX), static_cast<double>(viewY));
  x *= g_dUnitsPerInch;
  y *= g_dUnitsPerInch;
  CDV_VrimWorkspaceImportHooks& hooks = GetWorkspaceImportHooks();
  for (size_t i = 0; i < items.size(); ++i)
  {
    const SDV_LibraryDropItem& item = items[i];
    if (item.kind == kDV_LibraryItemProject)
    {
      OpenProject(CDV_Path(item.path), 0);
      continue;
    }
    if (item.kind != kDV_LibraryItemDesign && item.kind != kDV_LibraryItemShape)
      continue;
    const CDV_Path path(item.path);
    CDV_VrimObject* loaded =
        hooks.loadDesignGroup ? hooks.loadDesignGroup(path, item.memberOffset, item.memberLength) : nullptr;
    if (!loaded)
    {
      // A design that went or was damaged since the library listed it.
      ReportFileNotOpened(path);
      continue;
    }
    // Placed as a copy: the loaded design stays here.
    AddGroupToPage(loaded, LibraryDropPlacement(i, items.size()), x, y);
    delete loaded;
  }
  return true;
}

CDV_VrimWorkspaceImportHooks& GetWorkspaceImportHooks()
{
  static CDV_VrimWorkspaceImportHooks hooks;
  return hooks;
}

bool CDV_VrimWorkspaceUI::ImportByExtension(const CDV_Path& path)
{
  const SDV_ImportType* type = FindImportType(path.GetExtension());
  if (!type)
    return false;
  switch (type->route)
  {
    case kDV_ImportRoutePaged: return ImportPaged(*this, path, type->pagedKind, type->filter), true;
    case kDV_ImportRouteSvg: return ImportSvgFile(path, 0), true;
    case kDV_ImportRouteDxf: return ImportDxf(path), true;
    case kDV_ImportRoutePlot: return ImportPlt(path), true;
    case kDV_ImportRouteDesign: return ImportDesignFile(path), true;
    case kDV_ImportRoutePackage: return ImportDesignPackage(path), true;
    case kDV_ImportRouteTraced: return ImportTracedPng(path, true), true;
    case kDV_ImportRouteOrder: return GetOnline().OpenOrderFile(path), true;
    case kDV_ImportRouteFilter:
    case kDV_ImportRouteNoImporter: return ImportWithFilter(path, type->filter), true;
    case kDV_ImportRouteImage: return StartImageJob(path), true;
    case kDV_ImportRouteProject:
    case kDV_ImportRouteSpool: break;  // opened before here
  }
  return false;
}

int64_t CDV_VrimWorkspaceUI::ImportDxf(const CDV_Path& path)
{
  CDV_VrimWorkspaceImportHooks& hooks = GetWorkspaceImportHooks();
  if (hooks.runDxfWindow)
    hooks.runDxfWindow(path);
  return 0;
}

CDV_VrimObject* CDV_VrimWorkspaceUI::ImportDesignFile(const CDV_Path& path)
{
  CDV_VrimWorkspaceImportHooks& hooks = GetWorkspaceImportHooks();
  if (!GetCurrentPage())
    return nullptr;
  CDV_VrimObject* group = hooks.loadDesignGroup ? hooks.loadDesignGroup(path, 0, 0) : nullptr;
  if (!group)
  {
    ReportFileNotOpened(path);
    return nullptr;
  }
  if (AddGroupToPage(group, kDV_PlaceAtPlacementPoint))
    return group;
  delete group;
  return nullptr;
}

void CDV_VrimWorkspaceUI::GetPlacementRecord(double record[4]) const
{
  std::copy(m_rcPlacement, m_rcPlacement + 4, record);
}

namespace {

// The step between objects placed at the same point: a quarter inch (object units).
constexpr double kCascadeStep = 24.0;
// Corners closer than this count as the same place (object units).
constexpr double kCascadeTolerance = 0.5;

// Moves (left, top) a step right and down for as long as a top-level object of the page has
// its corner there.
void CascadeFromPlacedObjects(CDV_VrimPage* page, double& left, double& top)
{
  CDV_VrimObject* root = page ? page->GetRoot() : nullptr;
  if (!root)
    return;
  std::vector<std::pair<double, double>> corners;
  corners.reserve(static_cast<size_t>(root->GetChildCount()));
  for (int64_t i = 0; i < root->GetChildCount(); ++i)
    if (CDV_VrimObject* child = root->GetChild(i))
    {
      const CDV_Box2d box = child->GetBounds();
      corners.emplace_back(box.minX, box.minY);
    }
  // At most one step per object on the page, so that the walk ends.
  for (size_t steps = 0; steps <= corners.size(); ++steps)
  {
    const bool taken = std::any_of(corners.begin(), corners.end(), [&](const std::pair<double, double>& corner) {
      return std::fabs(corner.first - left) < kCascadeTolerance && std::fabs(corner.second - top) < kCascadeTolerance;
    });
    if (!taken)
      return;
    left += kCascadeStep;
    top += kCascadeStep;
  }
}

// The start of a group of the size along one axis placed at `at`, moved back so that it ends
// within the part in sight (lo to hi) when it fits there, else within the mat (0 to mat).
double FitOnMat(double at, double size, double lo, double hi, double mat)
{
  if (at + size <= hi)
    return at;
  if (size <= hi - lo)
    return hi - size;
  return std::max(0.0, std::min(at, mat - size));
}

}  // namespace

bool CDV_VrimWorkspaceUI::AddGroupToPage(CDV_VrimObject* group, int64_t flags, double x, double y)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !group)
    return false;
  CDV_VrimObject* placed = group;
  if (flags & kDV_PlaceCopy)
  {
    placed = group->Clone(kVrimCloneGeometry, kCloneAllAttributes);
    if (!placed)
      return false;
  }
  if (flags & kDV_PlaceCutActionNone)
    SetCutActionDeep(placed);

  // Object units (1/96 inch) throughout; the mat view's placement point is in inches.
  const double k = g_dUnitsPerInch;
  const CDV_Box2d bounds = placed->GetBounds();
  const double width = bounds.maxX - bounds.minX;
  const double height = bounds.maxY - bounds.minY;
  double pointX = 0.0, pointY = 0.0;
  // The part of the mat in sight and the whole mat (object units), for a group placed at the
  // placement point.
  double seen[4] = {0.0, 0.0, 0.0, 0.0};
  double matW = 0.0, matH = 0.0;
  CDV_VrimControlMatUI* view = GetMatView();
  if (view)
  {
    view->GetPlacementPoint(pointX, pointY);
    pointX *= k;
    pointY *= k;
    view->GetVisibleMatArea(seen[0], seen[1], seen[2], seen[3]);
    for (double& edge : seen)
      edge *= k;
    view->GetOrientedMatSize(matW, matH);
    matW *= k;
    matH *= k;
  }
  bool move = true;
  double left = 0.0, top = 0.0;
  if (flags & kDV_PlaceAtOrigin)
  {
    left = 0.0, top = 0.0;
  }
  else if (flags & kDV_PlaceAtPlacementPoint)
  {
    left = pointX, top = pointY;
    // What was placed there before stays in sight: each further object goes a step right and
    // down from the one whose corner already stands there.
    CascadeFromPlacedObjects(page, left, top);
    // A large group does not hang over the mat: back into the part in sight when it fits there,
    // else onto the mat as far as it fits (one larger than the mat starts at its corner).
    if (view && matW > 0.0 && matH > 0.0)
    {
      left = FitOnMat(left, width, seen[0], seen[2], matW);
      top = FitOnMat(top, height, seen[1], seen[3], matH);
    }
  }
  else if (flags & kDV_PlaceNewBatch)
  {
    left = x, top = y;
    m_rcPlacement[0] = x;
    m_rcPlacement[1] = y;
    m_rcPlacement[2] = x + width;
    m_rcPlacement[3] = y + height;
  }
  else if (flags & kDV_PlaceInBatch)
  {
    left = m_rcPlacement[2], top = m_rcPlacement[1];
    m_rcPlacement[0] = std::min(m_rcPlacement[0], left);
    m_rcPlacement[1] = std::min(m_rcPlacement[1], top);
    m_rcPlacement[2] = std::max(m_rcPlacement[2], left + width);
    m_rcPlacement[3] = std::max(m_rcPlacement[3], top + height);
  }
  else
  {
    move = false;
  }
  if (move)
    placed->SetPosition(left / k, top / k);

  CDV_VrimWorkspaceUndoStep step(*this, kUndoAddGroup, 0, kPlacementActionFlags, (flags & kDV_PlaceNoUndo) == 0);
  // A glyph moved here starts its text here too.
  const int addMode = ((flags & kDV_PlaceAddMode2) ? kVrimAddIntoTargetFolder : 0) | (move ? kVrimAddAtItsPlace : 0);
  const bool added = page->AddObject(placed, addMode, step.GetAction());
  if (added)
  {
    if (CDV_VrimSelection* selection = page->GetSelection())
    {
      selection->DeselectAll();
      selection->AddObject(placed, false, false);
    }
  }
  else if (placed != group)
  {
    delete placed;
  }
  step.Close();
  if ((flags & kDV_PlaceNoRedraw) == 0)
  {
    RedrawMat(0);
    OnSelectionChanged(page->GetSelection(), 0);
  }
  // A refused object stays the caller's (a copy made here is gone already).
  return added;
}

bool CDV_VrimWorkspaceUI::AddObjectToPage(CDV_VrimObject* object, uint32_t flags)
{
  // The page takes this object itself over, never a copy of it.
  if (object && AddGroupToPage(object, static_cast<int64_t>(flags & ~kDV_PlaceCopy)))
    return true;
  delete object;
  return false;
}
