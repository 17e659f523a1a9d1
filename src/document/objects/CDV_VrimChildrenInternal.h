// Steps over an object's children that several files of the document code share: deleting the
// children of a container that goes away, copying them into a container's copy, reading the child
// records of a library shape, and moving a text's glyphs out for the commands that cut it into
// pieces. Not part of the objects' interface.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "document/objects/CDV_VrimBreakTextPieces.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "foundation/CDV_BitStream.h"

namespace vrim_children {

// Deletes every child of a container that is being destroyed. The list is emptied first and each
// child loses its parent before it goes, so no child's destructor edits the list being walked;
// the clipping child was one of them.
inline void DeleteAllChildren(CDV_VrimObject* container)
{
  std::vector<CDV_VrimObject*> children;
  children.swap(container->m_vecChildren);
  for (CDV_VrimObject* child : children)
  {
    child->SetParent(nullptr);
    delete child;
  }
  container->SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
}

// Adds a copy of each of the source's children (its Clone with the flags given) to the container's
// copy, in their order. A clipped or masked copy (or one that takes a clipping group) measures
// what it shows again over all of its children at each child it takes (100,000 children would
// cost 100,000 squared steps): they go in under a bounds batch, which measures it once, when the
// last is in.
inline void CloneChildrenInto(CDV_VrimObject* source, CDV_VrimObject* copy, int cloneFlags, int attributeFlags)
{
  std::optional<CDV_VrimParentBoundsBatch> batch;
  if (VrimIsClipContainer(source))
    batch.emplace();
  for (CDV_VrimObject* child : source->m_vecChildren)
    if (CDV_VrimObject* childCopy = child->Clone(cloneFlags, attributeFlags))
      copy->AddChild(childCopy);
}

// Reads a library shape record into the object: its own part, then as many child records as it
// names, each by readChild() (false stops the read). The record counts one nesting level while
// its children are read; a child count the data left cannot hold is refused.
template <class ReadChild>
bool ReadLibraryShapeRecord(CDV_VrimObject* object, CDV_BitReader& reader, uint32_t key, ReadChild readChild)
{
  CDV_VrimRecordDepth depth;
  if (!depth.ok)
    return false;
  uint32_t children = 0;
  if (!ReadLibraryShapeOwnPart(object, reader, key, &children))
    return false;
  if (static_cast<uint64_t>(children) > static_cast<uint64_t>(reader.GetRemaining() / kVrimLibraryMinObjectBytes))
    return false;
  for (uint32_t i = 0; i < children; ++i)
  {
    if (!readChild())
      return false;
  }
  return true;
}

// The first steps of cutting a text into pieces that go into a new text folder beside it: the
// text's ancestor transform into M (the folder gets it once the pieces are in), every glyph taken
// out of the text into glyphs, and the new folder added to the text's parent and returned. Null,
// with nothing done, for a text without a parent.
inline CDV_VrimObject* OpenTextFolder(CDV_VrimObject* text, double M[9], std::vector<CDV_VrimObject*>& glyphs)
{
  CDV_VrimObject* parent = text ? text->GetParent() : nullptr;
  if (!parent)
    return nullptr;
  vrimtextpieces::AncestorTransform(text, M);
  glyphs = vrimtextpieces::TakeGlyphs(text);
  CDV_VrimObject* folder = vrimtextpieces::NewTextFolder();
  parent->AddChild(folder);
  return folder;
}

}  // namespace vrim_children
