#include "effects/CDV_VrimVisibleParts.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "foundation/CDV_Color.h"

namespace {

// The cut action that cuts (and prints) an object.
constexpr int kCutActionCut = 0;
// The fill of the shape of what shows of a picture.
constexpr double kPictureOutlineGrey = 0.5;

}  // namespace

CDV_VrimObject* VrimVisiblePartShape(const SDV_VrimVisiblePart& part)
{
  CDV_VrimObject* object = part.m_pObject;
  if (!object || !part.m_pClip)
    return nullptr;
  ClipperLib::Paths closed, open;
  VrimVisiblePaths(part, closed, open);
  if (closed.empty() && open.empty())
    return nullptr;
  ClipperShapeParams params;
  params.simplifyResult = 1;
  CDV_VrimObject* shape = ShapeFromClipperPaths(closed, open, params);
  if (!shape || shape->GetOwnPathList().GetSubpathCount() == 0)
  {
    delete shape;
    return nullptr;
  }
  // A text or another container gives the appearance of its first member, as a crop takes it.
  CDV_VrimObject* style = object->GetChildCount() > 0 ? object->GetChild(0) : object;
  style->ExportAppearance(shape);
  if (object->m_nKind == kVrimKindImage)
  {
    // What shows of a picture is an area of its own, cut as any other shape is (the picture
    // itself is only printed).
    shape->SetFillType(1);
    shape->SetFillColor(CDV_Color(kPictureOutlineGrey, kPictureOutlineGrey, kPictureOutlineGrey));
    shape->SetStrokeType(0);
    shape->SetCutDrawType(kCutActionCut);
  }
  // The rings came out of one union: they cover alike by either rule.
  shape->SetFillRule(0);
  shape->SetName(object->m_strName.GetBuffer());
  shape->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, object->Rare().m_nUserTag);
  uint8_t weld = 0;
  object->GetWeld(weld);
  shape->SetWeld(weld);
  int64_t tool = 0;
  object->GetTool(tool);
  shape->SetTool(tool);
  shape->SetCutMaterialPreset(object->GetCutMaterialPreset());
  shape->SetLayerColorRecursive(object->m_clrLayer);
  shape->m_nOrder = object->m_nOrder;
  if (object->IsSelected())
    shape->SetSelected(true, false);
  return shape;
}

void VrimExpandClipContainers(std::vector<CDV_VrimObject*>& objects, const FDV_VrimCollectUnits& collect,
                              TDV_VrimMadeObjects& made)
{
  bool any = false;
  for (size_t i = 0; i < objects.size() && !any; ++i)
  {
    VrimFetchAhead(objects, i);
    any = VrimIsClipContainer(objects[i]);
  }
  if (!any)
    return;
  std::vector<CDV_VrimObject*> expanded;
  expanded.reserve(objects.size());
  std::vector<SDV_VrimVisiblePart> parts;
  for (CDV_VrimObject* object : objects)
  {
    if (!VrimIsClipContainer(object))
    {
      expanded.push_back(object);
      continue;
    }
    parts.clear();
    VrimCollectVisibleParts(object, collect, parts);
    for (const SDV_VrimVisiblePart& part : parts)
    {
      // A picture that shows whole stays the picture; one that its clip cuts is the shape of
      // what shows of it.
      if (!part.m_pClip)
      {
        expanded.push_back(part.m_pObject);
        continue;
      }
      if (CDV_VrimObject* shape = VrimVisiblePartShape(part))
      {
        made.emplace_back(shape);
        // A part of a selected container counts as selected, as its members do.
        if (object->IsSelected())
          shape->SetSelected(true, false);
        expanded.push_back(shape);
      }
    }
  }
  objects = std::move(expanded);
}

CDV_VrimObject* VrimShownOutlineCopy(CDV_VrimObject* object, int pathFlags)
{
  if (!object)
    return nullptr;
  TDV_VrimMadeObjects made;
  std::vector<CDV_VrimObject*> holders;
  CDV_VrimObjectUtilsBase::CollectVisiblePathObjectsOf(object, holders, pathFlags, made);
  if (holders.empty())
    return nullptr;
  CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
  for (CDV_VrimObject* holder : holders)
    shape->GetOwnPathList().AppendCopy(holder->GetPathList(pathFlags), 0);
  shape->RecomputeBoundsFromPaths();
  return shape;
}
