#include "workspace/mat/CDV_VrimMatOwner.h"

#include <cstdio>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"

void CDV_VrimMatOwner::ShowStatusCoordinates(double x, double y)
{
  char text[64];
  std::snprintf(text, sizeof text, " %.2f, %.2f", x, y);
  SetStatusText(text);
}

bool CDV_VrimMatOwner::SelectObjectsBy(int direction)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return false;
  // With nothing selected nothing is chosen.
  if (page->GetSelection() != nullptr && !page->GetSelection()->IsEmpty() &&
      page->SelectNextObject(direction, 0) != nullptr)
  {
    OnSelectionChanged();
    RedrawMat(0);
    RefreshLayers(0);
  }
  return true;
}

void CDV_VrimMatOwner::DeleteSelectedAndRefresh()
{
  DeleteSelectedObjects();
  OnSelectionChanged();
  RedrawMat(0);
  RefreshLayers(0);
}

bool CDV_VrimMatOwner::DeleteSelectedObjects()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->IsEmpty())
    return false;
  const CDV_String description(4010);
  bool deleted = false;
  RunObjectCommand(*this, description.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure | kDV_CommandNoRefresh,
                   selection, [&](CDV_UndoAction* action) { deleted = page->DeleteSelected(nullptr, action); });
  return deleted;
}

bool CDV_VrimMatOwner::AddObjectToPage(CDV_VrimObject* object, uint32_t flags)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !object)
  {
    // Nowhere to put it: taken over all the same, unless only a copy was to be added.
    if (!(flags & kDV_PlaceCopy))
      delete object;
    return false;
  }
  CDV_VrimObject* added = object;
  if (flags & kDV_PlaceCopy)
  {
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    added = hooks.cloneObject ? hooks.cloneObject(object, 0, 0) : nullptr;
    if (!added)
      return false;
  }
  bool ok = false;
  auto add = [&](CDV_UndoAction* action) {
    ok = page->AddObject(added, 0, action);
    if (!ok)
      return;
    if (CDV_VrimSelection* selection = page->GetSelection())
    {
      selection->DeselectAll();
      selection->AddObject(added, false, true);
    }
  };
  if (flags & kDV_PlaceNoUndo)
  {
    add(nullptr);
  }
  else
  {
    const CDV_String description(4009);
    RunObjectCommand(*this, description.GetBuffer(), kDV_CommandItemMode, kDV_CommandStructure, nullptr, add);
  }
  if (!ok)
  {
    if (added != object || !(flags & kDV_PlaceCopy))
      delete added;
    return false;
  }
  OnSelectionChanged();
  return true;
}
