// The eraser's work on a page: the area a stroke swept (the union of its stamps) and the two
// ways of applying it: cutting the area out of the objects it meets, or adding it to the first
// object it meets. Areas are Clipper paths in hundredths of a path unit.
#pragma once

#include <cstdint>

#include "clipper.hpp"

class CDV_VrimObjectShapeFreehandBrush;
class CDV_VrimPage;

// The union of every stamp of the stroke (drawn and pending): circles or squares of its tip
// size. False when the stroke has no stamp.
bool BuildSweptArea(const CDV_VrimObjectShapeFreehandBrush& stroke, ClipperLib::Paths& area);

// Cuts the area out of every visible, unlocked shape of the page that it meets (containers are
// searched; images and texts stay). With `keepClosed` the pieces are closed outlines, otherwise
// the outlines are cut open at the area's edge. A shape left without outline is deleted, and so
// is a container left empty. The number of objects changed.
int64_t EraseArea(CDV_VrimPage* page, const ClipperLib::Paths& area, bool keepClosed);

// Unites the area with the first visible, unlocked shape of the page (topmost first, containers
// searched) whose outline it meets; 1 when one was found, else 0.
int64_t EraseAreaInverted(CDV_VrimPage* page, const ClipperLib::Paths& area);
