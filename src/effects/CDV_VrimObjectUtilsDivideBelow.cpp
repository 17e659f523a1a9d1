#include "effects/CDV_VrimObjectUtilsDivideBelow.h"

#include <algorithm>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"

namespace {

// The bounds of every path-holding object of the subtree; false when there is none.
bool PathBounds(CDV_VrimObject* object, CDV_Box2d& box)
{
  std::vector<CDV_VrimObject*> holders;
  CDV_VrimObjectUtilsBase::CollectPathObjectsOf(object, holders, 0xFFFF);
  return CDV_VrimObjectUtilsBase::GetUnionBounds(holders, box);
}

bool BoxesTouch(const CDV_Box2d& a, const CDV_Box2d& b)
{
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Every object of the subtree is numbered just behind `order`, so that a piece always lies
// behind the leaf it is cut with.
void PutBehind(CDV_VrimObject* object, int64_t order)
{
  object->m_nOrder = order - 1;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    PutBehind(object->GetChild(i), order);
}

std::string DisplayName(const CDV_VrimObject* object)
{
  const char* name = object->m_strName.GetBuffer();
  return name ? name : "";
}

// A container of exactly one child gives it up: the child is answered and the container deleted.
CDV_VrimObject* UnwrapSingle(CDV_VrimObject* container)
{
  if (container->GetChildCount() != 1)
    return container;
  CDV_VrimObject* child = container->GetChild(0);
  container->RemoveChild(child, false, nullptr);
  delete container;
  return child;
}

}  // namespace

void InitDivideParams(DivideParams& params)
{
  CDV_VrimObjectUtilsOptions::Init(params);
}

CDV_VrimObjectUtilsDivideBelow::~CDV_VrimObjectUtilsDivideBelow() = default;

int64_t CDV_VrimObjectUtilsDivideBelow::DivideAll(const DivideParams& params)
{
  // What each input shows: a clipped or masked group gives the parts inside its clip, never
  // its clip path or what the clip hides.
  std::vector<CDV_VrimObject*> leaves;
  CollectVisibleLeafObjects(leaves, 0);
  CDV_VrimObject::SortObjectPointers(leaves);
  if (leaves.size() < 2)
    return 0;
  const double tolerance = params.GetTolerance();
  const int options = params.m_bFirstFlag ? kBoolOpSimplify : 0;

  std::vector<CDV_VrimObject*> pieces;
  auto keep = [](std::vector<CDV_VrimObject*>& list, CDV_VrimObject* piece) {
    if (piece)
      list.push_back(piece);
  };
  {
    CDV_VrimObjectUtilsBoolOp pair;
    pair.AddInput(leaves[0], 0);
    pair.AddInput(leaves[1], 0);
    keep(pieces, pair.SubtractFrontFromBack(options, tolerance));
    keep(pieces, pair.Intersect(options | kBoolOpFrontAppearance, tolerance));
    keep(pieces, pair.SubtractBackFromFront(options, tolerance));
  }
  for (size_t n = 2; n < leaves.size(); ++n)
  {
    CDV_VrimObject* leaf = leaves[n];
    CDV_Box2d leafBox;
    const bool leafHasBox = PathBounds(leaf, leafBox);
    std::vector<CDV_VrimObject*> next;
    std::vector<CDV_VrimObject*> used;
    CDV_VrimObjectUtilsBoolOp unite;
    for (CDV_VrimObject* piece : pieces)
    {
      if (piece == leaf)
        continue;
      CDV_Box2d pieceBox;
      if (!leafHasBox || !PathBounds(piece, pieceBox) || !BoxesTouch(pieceBox, leafBox))
      {
        // Nothing of the leaf reaches this piece: it stays as it is, and it covers
        // nothing of the leaf.
        next.push_back(piece);
        continue;
      }
      unite.AddInput(piece, 0);
      PutBehind(piece, leaf->m_nOrder);
      CDV_VrimObjectUtilsBoolOp pair;
      pair.AddInput(piece, 0);
      pair.AddInput(leaf, 0);
      keep(next, pair.SubtractFrontFromBack(options, tolerance));
      keep(next, pair.Intersect(options | kBoolOpFrontAppearance, tolerance));
      used.push_back(piece);
    }
    // The part of the leaf that no earlier piece covers (only pieces within its bounds can).
    // A single piece is copied rather than dropped, so that the leaf's uncovered part is
    // never lost.
    CDV_VrimObject* covered = unite.m_Inputs.empty() ? nullptr : unite.Union(kBoolOpCopySingle, 1.0);
    if (!covered && unite.m_Inputs.empty())
    {
      // No earlier piece reaches the leaf: all of it is a piece of its own.
      CDV_VrimObjectUtilsBoolOp alone;
      alone.AddInput(leaf, 0);
      if (CDV_VrimObject* copy = alone.Union(kBoolOpCopySingle, 1.0))
        next.push_back(copy);
    }
    else if (covered)
    {
      PutBehind(covered, leaf->m_nOrder);
      CDV_VrimObjectUtilsBoolOp pair;
      pair.AddInput(covered, 0);
      pair.AddInput(leaf, 0);
      keep(next, pair.SubtractBackFromFront(options, tolerance));
      delete covered;
    }
    for (CDV_VrimObject* piece : used)
      delete piece;
    pieces.swap(next);
  }

  CDV_VrimObjectGroupFolder* folder = new CDV_VrimObjectGroupFolder();
  folder->SetName(kDivideFolderName);
  for (CDV_VrimObject* piece : pieces)
    folder->AddChild(piece);
  folder->FlattenFolder(0);
  folder->RemoveEmptyFolders();
  if (folder->GetChildCount() == 0 || m_Inputs.empty() || !ReplaceObject(m_Inputs[0], folder))
  {
    delete folder;
    return 0;
  }
  for (size_t i = 1; i < m_Inputs.size(); ++i)
    if (m_Inputs[i] && m_Inputs[i]->GetParent())
      DeleteDocumentObject(m_Inputs[i]);
  m_Inputs.clear();
  m_Leaves.clear();
  return static_cast<int64_t>(leaves.size()) - 1;
}

int64_t CDV_VrimObjectUtilsDivideBelow::DivideByFirst(const DivideParams& params)
{
  if (m_Inputs.size() < 2)
    return 0;
  CDV_VrimObject* first = m_Inputs[0];
  const double tolerance = params.GetTolerance();
  const int options = params.m_bFirstFlag ? kBoolOpSimplify : 0;
  int64_t count = 0;
  for (size_t i = m_Inputs.size() - 1; i >= 1; --i)
  {
    CDV_VrimObject* object = m_Inputs[i];
    if (!object || object == first)
      continue;
    CDV_VrimObjectUtilsBoolOp pair;
    pair.AddInput(object, 0);
    pair.AddInput(first, 0);
    CDV_VrimObject* outside = pair.SubtractFrontFromBack(options, tolerance);
    CDV_VrimObject* inside = pair.Intersect(options, tolerance);
    if (!outside || !inside || outside->GetChildCount() == 0 || inside->GetChildCount() == 0)
    {
      delete outside;
      delete inside;
      continue;
    }
    const std::string name = DisplayName(object);
    CDV_VrimObjectGroupFolder* folder = new CDV_VrimObjectGroupFolder();
    outside = UnwrapSingle(outside);
    outside->SetName((name + " 1").c_str());
    folder->AddChild(outside);
    inside = UnwrapSingle(inside);
    inside->SetName((name + " 2").c_str());
    folder->AddChild(inside);
    folder->SetName(name.c_str());
    ++count;
    if (params.m_bAddResults)
    {
      if (!ReplaceObject(object, folder))
        delete folder;
      else
        m_Inputs[i] = nullptr;
    }
    else if (CDV_VrimObject* parent = object->GetParent())
    {
      // The pieces go beside the object, which stays.
      if (!parent->InsertChild(folder, parent->IndexOfChild(object) + 1))
        delete folder;
    }
    else
    {
      delete folder;
    }
  }
  if (count > 0 && params.m_bDeleteSources && first->GetParent())
  {
    DeleteDocumentObject(first);
    m_Inputs[0] = nullptr;
  }
  return count;
}

int64_t RunDivideCommand(CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& topLevelObjects,
                         const CDV_VrimBoolOpSettings& settings, bool all)
{
  if (!page)
    return 0;
  page->RenumberObjects();
  DivideParams params;
  InitDivideParams(params);
  params.m_nPrecision = settings.GetInteger(kSettingAutoSimplifyThresh, kDefaultAutoSimplifyThresh);
  params.m_bFirstFlag = 1;
  CDV_VrimObjectUtilsDivideBelow divide;
  divide.AddInputs(topLevelObjects, 0);
  return all ? divide.DivideAll(params) : divide.DivideByFirst(params);
}
