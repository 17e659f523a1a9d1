#include "effects/internal/CDV_VrimObjectUtilsKnockout.h"

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"

namespace {

constexpr int kBackFlags = 0x16;  // pieces simplified, collected in a plain group
constexpr int kFrontFlags = 0x6;
constexpr int kFrontAttributes = 0x103;  // stroke, fill, visible and locked states
constexpr int64_t kOutlineFrontOrder = 9999999;
constexpr int64_t kInsetBackOrder = -999;

// The outline of one object at the distance in document units; null when nothing results.
CDV_VrimObject* OutlineOf(CDV_VrimObject* object, double distance)
{
  PathOffsetParams params;
  InitPathOffsetParams(params);
  params.m_dDistance = distance;
  CDV_VrimObjectUtilsOffset offset;
  offset.AddInput(object, 0);
  CDV_VrimObject* outline = offset.OffsetObject(params);
  if (outline && outline->GetSubpathCount() == 0)
  {
    delete outline;
    outline = nullptr;
  }
  return outline;
}

// A folder result becomes a plain group holding its pieces.
CDV_VrimObject* AsGroup(CDV_VrimObject* result)
{
  if (!result || result->m_nKind != kVrimKindFolder)
    return result;
  CDV_VrimObject* group = static_cast<CDV_VrimObjectGroupFolder*>(result)->ConvertToGroup();
  delete result;
  return group;
}

CDV_VrimObject* IntersectPair(CDV_VrimObject* a, CDV_VrimObject* b)
{
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(a, 0);
  op.AddInput(b, 0);
  return AsGroup(op.Intersect(kFrontFlags, 0.1));
}

// The front object's stroke, fill and states go onto the container and its pieces.
void DressAsFront(CDV_VrimObject* front, CDV_VrimObject* container)
{
  front->CopyAttributesTo(container, kFrontAttributes);
  for (CDV_VrimObject* piece : container->m_vecChildren)
    front->CopyAttributesTo(piece, kFrontAttributes);
  container->SetName(kKnockoutFrontName);
}

// The front part of a group (or folder) in front: each member's own piece over the area behind
// (and within `inset` when it is given), in the members' order, each with its member's look (a
// line's piece filled in the line's colour), in a group named "Front". Null when no piece results.
CDV_VrimObject* FrontPiecesOfMembers(CDV_VrimObject* front, CDV_VrimObject* behind, CDV_VrimObject* inset)
{
  TDV_VrimMadeObjects visible;
  std::vector<CDV_VrimObject*> members;
  CDV_VrimObjectUtilsBase::CollectVisiblePathObjectsOf(front, members, 0xFFFF, visible);
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  for (CDV_VrimObject* member : members)
  {
    std::unique_ptr<CDV_VrimObject> line;
    CDV_VrimObject* area = CDV_VrimObjectUtilsBoolOp::PaintedAreaOf(member, line);
    if (!area)
      continue;
    std::unique_ptr<CDV_VrimObject> piece(ClipperCombineOutlines(area, behind, kClipperCombineIntersect, true));
    if (piece && inset)
      piece.reset(ClipperCombineOutlines(piece.get(), inset, kClipperCombineIntersect, true));
    if (!piece || piece->GetOwnPathList().GetTotalPointCount() < 2)
      continue;
    member->CopyAttributesTo(piece.get(), kFrontAttributes);
    if (line)
    {
      CDV_Color colour;
      member->GetStrokeColor(colour);
      piece->SetFillType(1);
      piece->SetFillColor(colour);
    }
    piece->m_nOrder = member->m_nOrder;
    group->AddChild(piece.release());
  }
  if (group->GetChildCount() == 0)
    return nullptr;
  front->CopyAttributesTo(group.get(), kVrimCopyState);
  group->SetName(kKnockoutFrontName);
  return group.release();
}

}  // namespace

CDV_VrimObjectUtilsKnockout::~CDV_VrimObjectUtilsKnockout() = default;

CDV_VrimObject* CDV_VrimObjectUtilsKnockout::Knockout(const CDV_VrimKnockoutSettings& settings)
{
  if (m_Inputs.size() < 2)
    return nullptr;
  CDV_VrimObject::SortObjectPointers(m_Inputs);
  CDV_VrimObject* front = m_Inputs.back();
  const std::vector<CDV_VrimObject*> backs(m_Inputs.begin(), m_Inputs.end() - 1);
  const double scale = GetUnitsPerInch();
  // A group or a folder in front knocks out what its members paint (a frame drawn as a line by
  // that line), as one shape; its pieces keep the front object's look.
  std::unique_ptr<CDV_VrimObject> painted(CDV_VrimObjectUtilsBoolOp::PaintedOutlineOf(front));
  if (painted)
    painted->m_nOrder = front->m_nOrder;
  CDV_VrimObject* cutter = painted ? painted.get() : front;

  CDV_VrimObjectGroupFolder* result = new CDV_VrimObjectGroupFolder();
  result->SetName(kKnockoutFolderName);

  CDV_VrimObject* widened = nullptr;
  if (settings.m_dGap > 0)
  {
    widened = OutlineOf(cutter, settings.m_dGap * scale);
    if (widened)
      widened->m_nOrder = kOutlineFrontOrder;
  }
  for (CDV_VrimObject* back : backs)
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInput(back, 0);
    op.AddInput(widened ? widened : cutter, 0);
    if (CDV_VrimObject* piece = op.SubtractFrontFromBack(kBackFlags, 0.1))
    {
      piece->SetName(kKnockoutBackName);
      result->AddChild(piece);
    }
  }

  CDV_VrimObject* united = nullptr;
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInputs(backs, 0);
    united = op.Union(kBoolOpSimplify, 0.1);
  }
  // A group in front keeps each member's own piece, colour and order.
  if (painted)
  {
    std::unique_ptr<CDV_VrimObject> inset;
    if (settings.m_dGap < 0)
      inset.reset(OutlineOf(cutter, settings.m_dGap * scale));
    if (settings.m_dGap >= 0 || inset)
      if (CDV_VrimObject* pieces = FrontPiecesOfMembers(front, united ? united : backs.front(), inset.get()))
        result->AddChild(pieces);
    delete united;
    delete widened;
    return result;
  }
  CDV_VrimObject* overlap = IntersectPair(united ? united : backs.front(), cutter);
  if (overlap)
  {
    if (settings.m_dGap < 0)
    {
      CDV_VrimObject* inset = OutlineOf(cutter, settings.m_dGap * scale);
      if (inset)
      {
        inset->m_nOrder = kInsetBackOrder;
        CDV_VrimObject* shrunk = IntersectPair(inset, overlap);
        if (shrunk)
        {
          DressAsFront(front, shrunk);
          result->AddChild(shrunk);
        }
      }
      delete inset;
      delete overlap;
    }
    else
    {
      DressAsFront(front, overlap);
      result->AddChild(overlap);
    }
  }
  delete united;
  delete widened;
  return result;
}
