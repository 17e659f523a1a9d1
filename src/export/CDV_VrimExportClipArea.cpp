#include "export/internal/CDV_VrimExportClipArea.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"

namespace {
// The union of areas: the terms of one clip path each are one clip path of all their leaves, so
// that the outlines of plain shapes clip once; the others stay terms of their own.
TDV_VrimClipArea UniteClipAreas(const std::vector<TDV_VrimClipArea>& areas)
{
  TDV_VrimClipArea out;
  TDV_VrimClipStep plain;
  for (const TDV_VrimClipArea& area : areas)
    for (const TDV_VrimClipTerm& term : area)
    {
      if (term.size() == 1)
        plain.insert(plain.end(), term[0].begin(), term[0].end());
      else
        out.push_back(term);
    }
  if (!plain.empty())
    out.insert(out.begin(), TDV_VrimClipTerm{plain});
  return out;
}
}  // namespace

TDV_VrimClipArea VrimIntersectClipAreas(const TDV_VrimClipArea& a, const TDV_VrimClipArea& b)
{
  TDV_VrimClipArea out;
  for (const TDV_VrimClipTerm& s : a)
    for (const TDV_VrimClipTerm& t : b)
    {
      TDV_VrimClipTerm both = s;
      both.insert(both.end(), t.begin(), t.end());
      out.push_back(both);
    }
  return out;
}

TDV_VrimClipArea VrimClipAreaOfOutlines(CDV_VrimObject* clippingGroup)
{
  std::vector<TDV_VrimClipArea> outlines;
  for (int64_t j = 0; j < clippingGroup->GetChildCount(); ++j)
    outlines.push_back(VrimClipAreaOf(clippingGroup->GetChild(j)));
  return UniteClipAreas(outlines);
}

TDV_VrimClipArea VrimClipAreaOf(CDV_VrimObject* object)
{
  if (!object || !object->IsVisible())
    return {};
  const int64_t count = object->GetChildCount();
  if (count == 0)
    return {TDV_VrimClipTerm{TDV_VrimClipStep{object}}};
  int clip = 0;
  object->GetClip(clip);
  if (clip == 1 || clip == 2)
  {
    std::vector<TDV_VrimClipArea> inside;
    for (int64_t i = 0; i + 1 < count; ++i)
      inside.push_back(VrimClipAreaOf(object->GetChild(i)));
    return VrimIntersectClipAreas(VrimClipAreaOf(object->GetChild(count - 1)), UniteClipAreas(inside));
  }
  std::vector<TDV_VrimClipArea> parts;
  bool clipped = false;
  TDV_VrimClipArea within;
  for (int64_t i = 0; i < count; ++i)
  {
    CDV_VrimObject* child = object->GetChild(i);
    if (child->m_nKind == kVrimKindClippingGroup)
    {
      within = VrimClipAreaOfOutlines(child);
      clipped = true;
      continue;
    }
    parts.push_back(clipped ? VrimIntersectClipAreas(within, VrimClipAreaOf(child)) : VrimClipAreaOf(child));
  }
  return UniteClipAreas(parts);
}
