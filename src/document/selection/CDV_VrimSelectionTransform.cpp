// Resizing and rotating the selection, its transform snapshots, its undo-item collectors and the
// saved id lists of undo actions.
#include <cstdint>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionScan.h"

namespace {

// Sizes of 0.0001 inch or less do not take part in a resize.
constexpr double kMinimumSize = 1e-4;

// Adds the item of a group before those of its children, at every depth. Only groups are entered;
// any other container gets a single item. Both pointers must be non-null, as the caller checks the
// action only.
void AddSimpleItemsOf(CDV_UndoAction* action, CDV_VrimObject* object, int64_t value)
{
  action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(object, value));
  if (!object->IsGroup())
    return;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* child = object->GetChild(i))
      AddSimpleItemsOf(action, child, value);
}

}  // namespace

bool CDV_VrimSelection::Resize(bool keep, bool stroke, double width, double height)
{
  // While a snapshot is active, pending top-level transforms are left alone.
  if (!m_bSnapshot)
    ApplyTopLevelTransforms(0);
  if (m_vecObjects.empty())
    return true;
  CDV_Box2d bounds{0.0, 0.0, 0.0, 0.0};
  GetBounds(bounds, 0);
  const double k = g_dUnitsPerInch;
  const double currentWidth = bounds.maxX / k - bounds.minX / k;
  const double currentHeight = bounds.maxY / k - bounds.minY / k;
  // Guards the divisions below. A horizontal line has a height of about 0, so its vertical factor
  // stays 1 and only the width is scaled.
  const bool widthValid = currentWidth > kMinimumSize;
  const bool heightValid = currentHeight > kMinimumSize;
  double sx = widthValid ? width / currentWidth : 1.0;
  double sy = heightValid ? height / currentHeight : 1.0;
  if (keep)
  {
    // With the ratio kept, one side leads and the other follows. SetHeight passes the current
    // width, so an unchanged width means that the height was edited. If both differ, the width
    // wins and the height argument is not used, provided the current width is valid.
    if (width != currentWidth)
    {
      // The width leads.
      if (widthValid)
      {
        // For bounds of 4 by 2 inches and a new width of 6, target is 6 * 2 / 4 = 3 and both
        // factors become 1.5.
        const double target = width * currentHeight / currentWidth;
        sy = heightValid ? target / currentHeight : 1.0;
      }
    }
    else if (heightValid)
    {
      // The height leads.
      const double target = height * currentWidth / currentHeight;
      sx = widthValid ? target / currentWidth : 1.0;
      sy = height / currentHeight;
    }
    else
    {
      sx = 1.0;
      sy = 1.0;
    }
  }
  for (CDV_VrimObject* object : m_vecObjects)
  {
    object->Scale(kVrimSelectionTransformFlags, sx, sy);
    object->CommitTransform(0);
    // The stroke grows by the mean of the two factors: 1.5 across and 1.0 down widen it by 1.25.
    if (stroke)
      object->MultiplyStrokeWidth((sx + sy) * 0.5);
  }
  return true;
}

bool CDV_VrimSelection::SetWidth(bool keep, bool stroke, double width)
{
  return Resize(keep, stroke, width, GetHeight());
}

bool CDV_VrimSelection::SetHeight(bool keep, bool stroke, double height)
{
  return Resize(keep, stroke, GetWidth(), height);
}

void CDV_VrimSelection::SetRotateOrigin(double x, double y)
{
  m_dRotateOriginX = x;
  m_dRotateOriginY = y;
  for (CDV_VrimObject* object : m_vecObjects)
    object->SetRotationCenter(x, y);
}

// Answers 2 for several objects and 0 otherwise. An empty selection leaves x and y untouched.
// Several objects give the middle of their bounds in inches, so edges at 1 and 5 give (5 - 1) *
// 0.5 + 1 = 3, and this also overwrites the stored origin.
int CDV_VrimSelection::GetRotateOrigin(double& x, double& y)
{
  if (m_vecObjects.empty())
    return 0;
  if (m_vecObjects.size() == 1)
  {
    x = m_vecObjects[0]->m_ptRotationCenter.x;
    y = m_vecObjects[0]->m_ptRotationCenter.y;
    return 0;
  }
  CDV_Box2d bounds{0.0, 0.0, 0.0, 0.0};
  GetBounds(bounds, 0);
  const double k = g_dUnitsPerInch;
  x = (bounds.maxX / k - bounds.minX / k) * 0.5 + bounds.minX / k;
  y = (bounds.maxY / k - bounds.minY / k) * 0.5 + bounds.minY / k;
  m_dRotateOriginX = x;
  m_dRotateOriginY = y;
  return 2;
}

bool CDV_VrimSelection::Rotate(double angle)
{
  return RotateXY(angle, angle);
}

bool CDV_VrimSelection::RotateXY(double angleX, double angleY)
{
  // One object or several: each turns about its own rotate origin.
  for (CDV_VrimObject* object : m_vecObjects)
  {
    // Each rotation is committed at once, object by object, so no pending angle is left for the
    // next call.
    object->Rotate(kVrimSelectionTransformFlags, angleX, angleY);
    object->CommitTransform(0);
  }
  return true;
}

// Answers 2 as soon as one object differs from the first, and 0 for an empty selection.
int CDV_VrimSelection::GetCommonRotateType()
{
  if (m_vecObjects.empty())
    return 0;
  const int first = m_vecObjects[0]->GetRotateType();
  for (size_t i = 1; i < m_vecObjects.size(); ++i)
    if (m_vecObjects[i]->GetRotateType() != first)
      return 2;
  return first;
}

void CDV_VrimSelection::SetRotateType(int type)
{
  for (CDV_VrimObject* object : m_vecObjects)
    object->SetRotateType(type);
}

bool CDV_VrimSelection::GetCommonKeepAspectRatio()
{
  // m_bMixed is a second result beside the return value, so it is cleared before either path. When
  // the objects differ, the value returned is that of the first one.
  m_bMixed = 0;
  if (const vrim_selection::SDV_SelectionScan* scan = CurrentScan())
  {
    m_bMixed = scan->keepAspectRatioMixed ? 1 : 0;
    return scan->keepAspectRatio;
  }
  if (m_vecObjects.empty())
    return true;
  const bool first = m_vecObjects[0]->GetKeepAspectRatio();
  for (size_t i = 1; i < m_vecObjects.size(); ++i)
  {
    if (m_vecObjects[i]->GetKeepAspectRatio() != first)
    {
      m_bMixed = 1;
      break;
    }
  }
  return first;
}

void CDV_VrimSelection::SetKeepAspectRatio(bool keep)
{
  for (CDV_VrimObject* object : m_vecObjects)
    object->SetKeepAspectRatio(keep, false);
}

// Setting m_bSnapshot also makes Resize skip ApplyTopLevelTransforms.
void CDV_VrimSelection::SnapshotTransforms()
{
  m_bSnapshot = 1;
  for (CDV_VrimObject* object : m_vecObjects)
    object->SaveTransformState();
}

// Needs an earlier SnapshotTransforms over the same objects. It leaves m_bSnapshot as it is.
void CDV_VrimSelection::RestoreTransforms()
{
  for (CDV_VrimObject* object : m_vecObjects)
    object->RestoreTransformState();
}

void CDV_VrimSelection::AddTransformUndoItems(CDV_UndoAction* action)
{
  if (!action)
    return;
  for (CDV_VrimObject* object : m_vecObjects)
    action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectTransform(object));
}

void CDV_VrimSelection::AddAppearanceUndoItems(CDV_UndoAction* action)
{
  if (!action)
    return;
  for (CDV_VrimObject* object : m_vecObjects)
    action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectAppearance(object, 0));
}

// Passes the same value to every item, including those of objects nested in groups, whereas
// AddAppearanceUndoItems adds one item per listed object.
void CDV_VrimSelection::AddSimpleAppearanceUndoItems(CDV_UndoAction* action, int64_t value)
{
  if (!action)
    return;
  for (CDV_VrimObject* object : m_vecObjects)
    AddSimpleItemsOf(action, object, value);
}

void CDV_VrimSelection::SaveSelectionIds(int list)
{
  // List 0 selects the first pair of members and any other number the second.
  std::vector<int64_t>& ids = list == 0 ? m_vecSavedIds0 : m_vecSavedIds1;
  ids.clear();
  for (CDV_VrimObject* object : m_vecObjects)
    ids.push_back(object->m_nId);
  (list == 0 ? m_bSavedMarker0 : m_bSavedMarker1) = m_bStatus;
}

void CDV_VrimSelection::RestoreSelectionIds(int list)
{
  if (!m_pPage)
    return;
  std::vector<int64_t>& ids = list == 0 ? m_vecSavedIds0 : m_vecSavedIds1;
  // Selecting leaves the tree as it is: the ids are looked up in one table of it.
  std::vector<CDV_VrimObject*> objects;
  objects.reserve(ids.size());
  {
    CDV_VrimPageIdLookup lookup(m_pPage);
    for (int64_t id : ids)
      objects.push_back(m_pPage->FindObjectById(id));
  }
  // This adds to the selection and does not clear it, so CDV_UndoAction_Vrim deselects everything
  // first. The id table's scope has ended by now, as it serves only the lookups.
  AddObjects(objects, false);
  // A saved list serves one restore; the undo action keeps its own copy and fills the list again
  // before each call.
  ids.clear();
}
