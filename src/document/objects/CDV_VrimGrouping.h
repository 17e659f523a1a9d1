// Operations on lists of objects (usually the page's selection): the group command's work, the
// ungroup command's work (which also breaks texts into characters or converts them into glyph
// outlines), copying pointer lists, and measuring and drawing a set of objects fitted into a
// device rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_DrawContext;
class CDV_VrimObject;
struct DV_RECT;

// A tile of the tiling layout as the preview reads it: its rectangle (internal units) and the
// overlaps of the tiling settings (document units), each with its enable flag.
struct CDV_VrimTileArea
{
    int64_t m_nLeft = 0;
    int64_t m_nTop = 0;
    int64_t m_nRight = 0;
    int64_t m_nBottom = 0;
    double m_dOverlapX = 0.0;
    double m_dOverlapY = 0.0;
    uint8_t m_bOverlapX = 0;
    uint8_t m_bOverlapY = 0;
};

// Appends the non-null pointers of `in` to `out`, in order.
void AppendObjects(std::vector<CDV_VrimObject*>& out, const std::vector<CDV_VrimObject*>& in);
// Appends every pointer of `in` (nulls included) to `out`.
void AppendObjectRange(std::vector<CDV_VrimObject*>& out, const std::vector<CDV_VrimObject*>& in);

// Takes the listed objects out of their parents, from the last to the first, as one
// RemoveFromParent after the other leaves them (each keeps its place on the page), but with each
// container's list compacted and its bounds gathered once: linear in the objects.
void RemoveObjectsFromParents(const std::vector<CDV_VrimObject*>& list);
// Appends the objects, in their order, to the container (which takes them as AddChild does, its
// list grown once).
void AddChildrenInOrder(CDV_VrimObject* container, const std::vector<CDV_VrimObject*>& list);

// A new ordinary group named "<group>" that takes the listed objects out of their parents: the
// last listed object becomes its bottom child, the first its top child; the group and its subtree
// (not below folders) take the last object's layer colour. Null for an empty list.
CDV_VrimObject* GroupObjects(const std::vector<CDV_VrimObject*>& list);
// Dissolves every listed object that answers IsGroup: texts in arched or on-path layout become
// glyph outlines, other texts are broken into characters, any other container hands its children
// (where they were on the page) to its parent, on top, and is destroyed. Containers without a
// parent are left alone. True.
bool UngroupObjects(const std::vector<CDV_VrimObject*>& list);
// Appends to the text's parent a folder "<Text Folder>" of one single-glyph text per glyph, each
// glyph where it was, and leaves the text without glyphs; false (nothing changed) for a text
// without parent.
bool BreakTextIntoCharacters(CDV_VrimObject* text);
// Replaces the text in its parent by a folder of glyph outline shapes and destroys it; false when
// the text could not be replaced.
bool ConvertTextToPaths(CDV_VrimObject* text);

// The position (document units): one object's own, (0, 0) for none, else the smallest left and
// top over the objects.
void GetObjectsPosition(const std::vector<CDV_VrimObject*>& list, double* x, double* y);
// The size (document units): one object's own, else the extent of the objects' cached bounds;
// (0, 0) for an empty list.
void GetObjectsSize(const std::vector<CDV_VrimObject*>& list, double* w, double* h);
// A new, empty container of the kinds made here: folder (16), text-on-path group (17), clipping
// group (19) and canvas (22); null for any other kind.
CDV_VrimObject* NewContainerOfKind(int kind);
// Fills the registries with the services made here: the document hooks' new folder, grouping and
// ungrouping, and the object hooks' new object of a kind (the kinds above; other kinds go to the
// entry that was there before). Called once at start-up.
void InstallGroupingHooks();

// Draws the objects scaled uniformly and centred in a device rectangle, hairlines one device unit
// wide.
void DrawObjectsFitted(const std::vector<CDV_VrimObject*>& list, CDV_DrawContext* ctx, const DV_RECT& rect);
// Draws the objects of one tile (its rectangle widened by the enabled overlaps) fitted into a
// device rectangle and clipped to the fitted tile.
void DrawTilePreview(const std::vector<CDV_VrimObject*>& list, const CDV_VrimTileArea& tile, CDV_DrawContext* ctx,
                     const DV_RECT& rect);
