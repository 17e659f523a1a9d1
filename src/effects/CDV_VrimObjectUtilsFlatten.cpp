#include "effects/CDV_VrimObjectUtilsFlatten.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/CDV_VrimVisibleParts.h"

namespace {

bool FlattenBoxesTouch(const CDV_Box2d& a, const CDV_Box2d& b)
{
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Whether any object of the subtree holds a subpath.
bool HasSubpaths(CDV_VrimObject* object)
{
  if (object->GetOwnPathList().GetSubpathCount() > 0)
    return true;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (HasSubpaths(object->GetChild(i)))
      return true;
  return false;
}

// A leaf taking part: the object, the shape of what shows of it (the object itself when it shows
// whole) and the clipped or masked groups it lies in.
struct SDV_FlattenLeaf
{
  CDV_VrimObject* object = nullptr;
  CDV_VrimObject* shown = nullptr;
  std::vector<CDV_VrimObject*> clips;
};

}  // namespace

CDV_VrimObjectUtilsFlatten::~CDV_VrimObjectUtilsFlatten() = default;

int64_t CDV_VrimObjectUtilsFlatten::FlattenInputs(const DivideParams& params)
{
  // Each leaf with what shows of it: a leaf of a clipped or masked group hides what lies
  // behind it only where it shows, a clip path hides nothing and is never cut back, and a leaf
  // that its clip hides takes no part. A leaf hides one behind it in the same clipped groups
  // by its whole outline (what of it the clips hide, they hide of the other too); any other
  // by the shape of what shows of it.
  std::vector<SDV_VrimVisiblePart> parts;
  CollectShownLeafParts(parts, 0);
  TDV_VrimMadeObjects shown;
  std::vector<SDV_FlattenLeaf> leaves;
  for (const SDV_VrimVisiblePart& part : parts)
  {
    SDV_FlattenLeaf leaf{part.m_pObject, part.m_pObject, {}};
    if (part.m_pClip)
    {
      leaf.shown = VrimVisiblePartShape(part);
      if (!leaf.shown)
        continue;
      shown.emplace_back(leaf.shown);
    }
    for (CDV_VrimObject* above = part.m_pObject->GetParent(); above; above = above->GetParent())
      if (VrimIsClipContainer(above))
        leaf.clips.push_back(above);
    leaves.push_back(std::move(leaf));
  }
  std::stable_sort(leaves.begin(), leaves.end(), [](const SDV_FlattenLeaf& a, const SDV_FlattenLeaf& b) {
    return a.object->m_nOrder < b.object->m_nOrder;
  });
  if (leaves.size() < 2)
    return 0;
  const double tolerance = params.GetTolerance();
  const int options = params.m_bFirstFlag ? kBoolOpSimplify : 0;
  // The bounds are taken before any leaf is cut, so later leaves see the uncut outlines.
  std::vector<CDV_Box2d> bounds;
  bounds.reserve(leaves.size());
  for (const SDV_FlattenLeaf& leaf : leaves)
    bounds.push_back(leaf.shown->GetBounds());
  int64_t count = 0;
  for (size_t i = 0; i + 1 < leaves.size(); ++i)
  {
    CDV_VrimObject* back = leaves[i].object;
    std::vector<CDV_VrimObject*> front;
    for (size_t j = i + 1; j < leaves.size(); ++j)
      if (FlattenBoxesTouch(bounds[i], bounds[j]))
      {
        const std::vector<CDV_VrimObject*>& clips = leaves[j].clips;
        const bool shared =
            std::all_of(clips.begin(), clips.end(), [back](CDV_VrimObject* clip) { return clip->IsAncestorOf(back); });
        front.push_back(shared ? leaves[j].object : leaves[j].shown);
      }
    if (front.empty())
      continue;
    CDV_VrimObject* cutter = front.front();
    CDV_VrimObject* madeUnion = nullptr;
    if (front.size() > 1)
    {
      CDV_VrimObjectUtilsBoolOp unite;
      unite.AddInputs(front, 0);
      madeUnion = unite.Union(0, 1.0);
      if (madeUnion)
      {
        madeUnion->m_nOrder = back->m_nOrder + 9999;
        cutter = madeUnion;
      }
    }
    CDV_VrimObjectUtilsBoolOp cut;
    cut.AddInput(back, 0);
    cut.AddInput(cutter, 0);
    CDV_VrimObject* result = cut.SubtractFrontFromBack(options, tolerance);
    if (result && !HasSubpaths(result))
    {
      delete result;  // nothing of O is left: it stays as it is
      result = nullptr;
    }
    if (result)
    {
      if (result->GetChildCount() == 1)
      {
        CDV_VrimObject* only = result->GetChild(0);
        result->RemoveChild(only, false, nullptr);
        delete result;
        result = only;
        result->SetName(back->m_strName.GetBuffer());
      }
      CDV_VrimGradient* backGradient = nullptr;
      CDV_VrimGradient* resultGradient = nullptr;
      back->GetGradient(backGradient);
      result->GetGradient(resultGradient);
      if (backGradient && resultGradient)
        result->SetGradient(backGradient, nullptr);
      if (!ReplaceObject(back, result))
        delete result;
    }
    delete madeUnion;
    ++count;
  }
  return count;
}

int64_t RunFlattenCommand(CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& topLevelObjects,
                          const CDV_VrimBoolOpSettings& settings)
{
  if (!page)
    return 0;
  page->RenumberObjects();
  DivideParams params;
  CDV_VrimObjectUtilsOptions::Init(params);
  params.m_nPrecision = settings.GetInteger(kSettingAutoSimplifyThresh, kDefaultAutoSimplifyThresh);
  params.m_bFirstFlag = 1;
  CDV_VrimObjectUtilsFlatten flatten;
  flatten.AddInputs(topLevelObjects, 0);
  return flatten.FlattenInputs(params);
}
