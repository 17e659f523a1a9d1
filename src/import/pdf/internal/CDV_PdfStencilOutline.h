// The outline of what a stencil picture paints: the borders of its painted pixels joined into
// closed polygons (corners only), each turning so that the painted side lies on its right in the
// picture's rows (top row first): outer borders one way, the borders of holes the other, so the
// nonzero rule fills exactly the painted pixels. Pixels that touch at a corner only are apart.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class CDV_Image;

// One closed polygon: pixel corners (x across, y down, from 0 to the width and height).
using TDV_StencilPolygon = std::vector<std::pair<int32_t, int32_t>>;

// The polygons of the pixels of a 32-bit picture whose alpha is at least 128; none for a
// picture of another depth.
std::vector<TDV_StencilPolygon> TracePdfStencil(const CDV_Image& stencil);
