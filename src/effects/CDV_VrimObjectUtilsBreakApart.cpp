/*
 * Turns every subpath of an object into a shape of its own, along two routes that share MakePiece
 * and AddStoneContainers. The in-place route descends through BreakObjectInPlace, with BreakText
 * for texts, and ends in PlaceFolder, which swaps a finished folder for the object or adds it to
 * an enclosing container. The collecting route, CollectPieces, fills one given folder and notes
 * the used-up sources in m_Temporaries, so DeleteTemporaries has to follow it. Both routes need
 * m_nBreakFlags set beforehand, because AddStoneContainers reads it.
 */
#include "effects/CDV_VrimObjectUtilsBreakApart.h"

#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "foundation/CDV_NumberText.h"

namespace {

// Pieces also take over stroke and fill; the folders around them get names and state alone.
constexpr int kPieceAttributes = kVrimCopyStroke | kVrimCopyFill | kVrimCopyNames | kVrimCopyState;
constexpr int kContainerAttributes = kVrimCopyNames | kVrimCopyState;

std::string NameOf(CDV_VrimObject* object)
{
  // A null buffer becomes an empty name, since a std::string must not be built from a null
  // pointer.
  const char* name = object->m_strName.GetBuffer();
  return name ? name : "";
}

void AppendToName(CDV_VrimObject* object, const std::string& suffix)
{
  object->SetName((NameOf(object) + suffix).c_str());
}

CDV_VrimObject* NewFolderFrom(CDV_VrimObject* source, bool breakSuffix)
{
  auto* folder = new CDV_VrimObjectGroupFolder();
  // The name has to be copied before the suffix is appended, or the copy would replace the
  // extended name.
  source->CopyAttributesTo(folder, kContainerAttributes);
  if (breakSuffix)
    AppendToName(folder, " <break>");
  return folder;
}

// Path modes 2 and 3 draw inner subpaths as holes of the outer ones.
bool SkipsInner(CDV_VrimObject* object)
{
  int style = 0;
  object->GetStyle(style);
  return style == 2 || style == 3;
}

bool IsVector(CDV_VrimObject* object)
{
  return object->m_nKind != kVrimKindRhinestone && object->m_nKind != kVrimKindImage &&
         object->m_nKind != kVrimKindPierce;
}

int64_t SubpathCount(CDV_VrimObject* object)
{
  // An object without a path list counts as having no subpaths, so callers can loop over the
  // result without a null check.
  CDV_VrimPathList* list = object->GetPathList(0xFFFF);
  return list ? list->GetSubpathCount() : 0;
}

}  // namespace

CDV_VrimObject* CDV_VrimObjectUtilsBreakApart::MakePiece(CDV_VrimObject* source, CDV_VrimObject* attributes,
                                                         int64_t index, bool skipInner, bool mergeIds)
{
  CDV_VrimPathList* list = source->GetPathList(0xFFFF);
  if (!list)
    return nullptr;
  if (skipInner)
  {
    // Containment has to be computed before m_nContainment is read. A skipped inner subpath still
    // uses up its number: with subpaths 0 outer, 1 inner and 2 outer, the pieces end in " (1)" and
    // " (3)".
    list->ComputeContainment();
    const CDV_VrimSubpath* s = list->GetSubpath(index);
    if (s && s->m_nContainment == CDV_VrimSubpath::kInner)
      return nullptr;
  }
  CDV_VrimObjectShape* piece = CDV_VrimObjectShape::Create();
  piece->GetOwnPathList().AppendCopyOf(list, index, 2);
  if (piece->GetOwnPathList().GetSubpathCount() == 0)
  {
    delete piece;
    return nullptr;
  }
  piece->RecomputeBoundsFromPaths();
  if (mergeIds)
  {
    piece->MergeIdListA(source);
    piece->MergeIdListB(source);
  }
  // `attributes` can differ from `source`: a glyph's pieces are cut from the glyph but take their
  // name and look from the text.
  attributes->CopyAttributesTo(piece, kPieceAttributes);
  AppendToName(piece, FormatCLocale(" (%lld)", static_cast<long long>(index + 1)));
  return piece;
}

bool CDV_VrimObjectUtilsBreakApart::AddStoneContainers(CDV_VrimObject* object, CDV_VrimObject* target)
{
  // The cast gives null both for an object without a layout and for a layout of another type;
  // either way the caller goes on with the outline.
  auto* stones = object ? dynamic_cast<CDV_VrimObjectRhinestone*>(object->Rare().m_pRhinestoneObject) : nullptr;
  if (!stones)
    return false;
  for (const std::vector<CDV_VrimStoneBox>* part : {&stones->OutlineStones(), &stones->FillStones()})
  {
    if (part->empty())
      continue;
    CDV_VrimObject* container =
        (m_nBreakFlags & 4) ? static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroup()) : new CDV_VrimObjectGroupFolder();
    for (const CDV_VrimStoneBox& box : *part)
    {
      CDV_VrimPathList circle;
      AddStoneCircle(circle, box);
      auto* stone = new CDV_VrimObjectRhinestone();
      // A stone that cannot be made from its circle is dropped, and the others are still added.
      if (!stone->MakeStoneFromCircle(stones, circle.GetSubpath(0)))
      {
        delete stone;
        continue;
      }
      stone->SetSingleStone(true);
      container->AddChild(stone);
    }
    // A container in which no stone succeeded is deleted instead of leaving an empty entry in the
    // target.
    if (container->GetChildCount() == 0)
      delete container;
    else
      target->AddChild(container);
  }
  // True means that a layout was present, even if no stone came of it, so CollectPieces does not
  // break the outline as well.
  return true;
}

void CDV_VrimObjectUtilsBreakApart::PlaceFolder(CDV_VrimObject* folder, CDV_VrimObject* object,
                                                CDV_VrimObject* container)
{
  if (container)
  {
    // Ownership of the folder passes to the container and the object stays alive. Without a
    // container, a successful swap deletes the object, so the caller must not touch it after this
    // method returns.
    container->AddChild(folder);
    return;
  }
  CDV_VrimObject* parent = object->GetParent();
  if (parent && parent->ReplaceChild(object, folder))
    delete object;
  else
    delete folder;  // no place for it: the object stays
}

bool CDV_VrimObjectUtilsBreakApart::BreakApart(uint8_t flags)
{
  m_nBreakFlags = flags;
  const std::vector<CDV_VrimObject*> inputs = m_Inputs;
  if (flags)
  {
    for (CDV_VrimObject* input : inputs)
      BreakObjectInPlace(input, nullptr);
    DeleteTemporaries();
    return true;
  }
  for (CDV_VrimObject* input : inputs)
  {
    // The page is read before the pieces are collected, because collecting may detach the input
    // from its parent.
    CDV_VrimPage* page = input ? input->m_pPage : nullptr;
    if (!page || !page->GetRoot())
      continue;
    CDV_VrimObject* folder = NewFolderFrom(input, false);
    CollectPieces(input, folder);
    if (folder->GetChildCount() == 0)
      delete folder;
    else
      page->GetRoot()->AddChild(folder);
  }
  DeleteTemporaries();
  return !inputs.empty();
}

void CDV_VrimObjectUtilsBreakApart::BreakObjectInPlace(CDV_VrimObject* object, CDV_VrimObject* container)
{
  if (!object)
    return;
  if (object->IsText())
  {
    BreakText(object, container);
    return;
  }
  CDV_VrimObject* text = nullptr;
  CDV_VrimObject* path = nullptr;
  if (object->GetTextOnPathPair(&text, &path))
  {
    // The text and the path break into one folder in the pair's place.
    CDV_VrimObject* folder = NewFolderFrom(object, false);
    // With the folder as container, both parts add their results to it and are not swapped out of
    // the pair themselves. A path of a single subpath gives a piece here too, since the early exit
    // for one subpath applies without a container.
    BreakObjectInPlace(text, folder);
    BreakObjectInPlace(path, folder);
    PlaceFolder(folder, object, nullptr);
    return;
  }
  if (VrimIsClipOutline(object))
    return;
  // Works on a copy of the child list, because each broken child may be replaced in its parent
  // while the loop runs.
  const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
  for (CDV_VrimObject* child : children)
    if (!VrimIsClipOutline(child))
      BreakObjectInPlace(child, container);
  // An object that had children is finished here and stays as the container of the broken ones.
  if (!IsVector(object) || !children.empty())
    return;
  if (object->Rare().m_pRhinestoneObject)
  {
    CDV_VrimObject* folder = NewFolderFrom(object, true);
    AddStoneContainers(object, folder);
    PlaceFolder(folder, object, container);
    return;
  }
  const int64_t n = SubpathCount(object);
  // One subpath without a container is already a single shape, so it is left alone. Inside a
  // container it is still copied, or it would be lacking from the collected result.
  if (n < 1 || (n == 1 && !container))
    return;
  CDV_VrimObject* folder = NewFolderFrom(object, true);
  const bool skipInner = SkipsInner(object);
  for (int64_t i = 0; i < n; ++i)
    if (CDV_VrimObject* piece = MakePiece(object, object, i, skipInner, true))
      folder->AddChild(piece);
  PlaceFolder(folder, object, container);
}

void CDV_VrimObjectUtilsBreakApart::BreakText(CDV_VrimObject* text, CDV_VrimObject* container)
{
  if (!text || !IsVector(text))
    return;
  CDV_VrimObject* folder = NewFolderFrom(text, true);
  const std::vector<CDV_VrimObject*> glyphs = text->m_vecChildren;
  for (CDV_VrimObject* glyph : glyphs)
  {
    if (glyph->Rare().m_pRhinestoneObject)
    {
      BreakObjectInPlace(glyph, folder);
      continue;
    }
    const int64_t n = SubpathCount(glyph);
    if (n == 0)
      continue;
    CDV_VrimObject* target = folder;
    CDV_VrimObject* sub = nullptr;
    // A glyph of several subpaths gets a subfolder, a glyph of one goes straight into the text's
    // folder. In "lo", the l adds one piece, and the o, drawn with an outer and an inner outline,
    // adds a folder of two.
    if (n > 1)
      target = sub = new CDV_VrimObjectGroupFolder();
    // Inner subpaths are kept, so the hole of a letter becomes a piece too. Numbering restarts at
    // " (1)" for each glyph.
    for (int64_t i = 0; i < n; ++i)
      if (CDV_VrimObject* piece = MakePiece(glyph, text, i, false, false))
        target->AddChild(piece);
    if (sub)
    {
      text->CopyAttributesTo(sub, kContainerAttributes);
      AppendToName(sub, " <break>");
      folder->AddChild(sub);
    }
  }
  PlaceFolder(folder, text, container);
}

void CDV_VrimObjectUtilsBreakApart::CollectPieces(CDV_VrimObject* object, CDV_VrimObject* folder)
{
  if (!object)
    return;
  if (!IsVector(object))
  {
    // Images, single stones and the like move into the folder as they are. The object is used
    // again right after its removal, so it is not put into m_Temporaries either.
    if (CDV_VrimObject* parent = object->GetParent())
      parent->RemoveChild(object, false, nullptr);
    folder->AddChild(object);
    return;
  }
  CDV_VrimObject* text = nullptr;
  if (object->GetTextOnPathPair(&text, nullptr))
  {
    // Only the glyphs remain: the path goes with the pair.
    CollectPieces(text, folder);
    m_Temporaries.push_back(object);
    return;
  }
  if (object->GetChildCount() > 0)
  {
    // A child that is moved whole removes itself from this list, hence the copy.
    const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
    for (CDV_VrimObject* child : children)
      CollectPieces(child, folder);
    // Deletion is deferred, and a container is noted after its children, so the list runs from the
    // inside out.
    m_Temporaries.push_back(object);
    return;
  }
  if (AddStoneContainers(object, folder))
  {
    m_Temporaries.push_back(object);
    return;
  }
  const int64_t n = SubpathCount(object);
  const bool skipInner = SkipsInner(object);
  for (int64_t i = 0; i < n; ++i)
    if (CDV_VrimObject* piece = MakePiece(object, object, i, skipInner, true))
      folder->AddChild(piece);
  m_Temporaries.push_back(object);
}

CDV_VrimObject* CDV_VrimObjectUtilsBreakApart::BreakApartToFolder(uint8_t flags)
{
  m_nBreakFlags = flags;
  // Checked before anything is created or moved, so a refused call leaves the inputs untouched.
  if (m_Inputs.size() != 1 || !m_Inputs[0])
    return nullptr;
  CDV_VrimObject* object = m_Inputs[0];
  auto* folder = static_cast<CDV_VrimObjectGroupFolder*>(NewFolderFrom(object, false));
  CollectPieces(object, folder);
  DeleteTemporaries();
  // The input has by now been deleted or moved into the folder, so the list must not keep its
  // pointer.
  m_Inputs.clear();
  folder->RemoveEmptyFolders();
  if (folder->GetChildCount() == 1)
  {
    // The only child is taken out before the folder is deleted, so that it outlives it. With no
    // pieces at all, the empty folder is returned, not null.
    CDV_VrimObject* only = folder->m_vecChildren[0];
    folder->RemoveChild(only, false, nullptr);
    delete folder;
    return only;
  }
  return folder;
}
