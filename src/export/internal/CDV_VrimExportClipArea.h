// The area a clip path or a mask covers, as the vector exports' clips can hold it: a union of
// terms, each term the intersection of one or more clip paths, each clip path the leaves whose
// outlines make it. A file format whose clip is one path at a time draws the clipped content
// once for each term, inside every clip path of that term.
#pragma once

#include <vector>

class CDV_VrimObject;

using TDV_VrimClipStep = std::vector<CDV_VrimObject*>;
using TDV_VrimClipTerm = std::vector<TDV_VrimClipStep>;
using TDV_VrimClipArea = std::vector<TDV_VrimClipTerm>;

// What an object covers in a clip path or a mask: a leaf its outline, a group the union of its
// children, a group clipped or masked by its last child the rest within that child, and a group
// with a clipping group (the even-odd cut-outs of a mask read from a file) the children after
// the clipping group within its outlines, as the group draws itself. Nothing for a hidden object.
TDV_VrimClipArea VrimClipAreaOf(CDV_VrimObject* object);

// The union of the outlines of a clipping group's children: what clips the children after it.
TDV_VrimClipArea VrimClipAreaOfOutlines(CDV_VrimObject* clippingGroup);

// The intersection of two areas: every term of one clipped again by every term of the other.
TDV_VrimClipArea VrimIntersectClipAreas(const TDV_VrimClipArea& a, const TDV_VrimClipArea& b);
