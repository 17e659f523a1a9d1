// The path preview routines: fit a set of document objects into a rectangle of a drawing
// context and draw them (recursing into groups, clipping and masking groups drawn through their
// last child), draw the tile layout of a tiled cut over them, and convert between inches and
// preview pixels for the interactive previews.
//
// Object bounds are kept in display pixels at R = 96 pixels an inch; positions and sizes are in
// inches. An empty list draws nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_Color;
class CDV_DrawContext;
class CDV_VrimObject;
class CDV_VrimOutputContext;
class CDV_VrimPathCommand;
class CDV_VrimSubpath;

// One tile of a tiled cut as the overlay reads it (display pixels).
struct SDV_VrimPreviewTile
{
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
  bool included = true;
};

// The tile layout of a tiled cut: the tiles, the overlaps in inches and whether each is in use,
// and the highlighted tile (or null).
struct SDV_VrimPreviewTiles
{
  std::vector<SDV_VrimPreviewTile> tiles;
  double horizontalOverlap = 0.0;
  double verticalOverlap = 0.0;
  bool useHorizontalOverlap = false;
  bool useVerticalOverlap = false;
  const SDV_VrimPreviewTile* highlighted = nullptr;

  // The union of all tiles; false without tiles.
  bool GetBounds(SDV_VrimPreviewTile& bounds) const;
};

struct CDV_VrimPathPreviewParams
{
  std::vector<CDV_VrimObject*> objects;  // not owned
  const SDV_VrimPreviewTiles* tiles = nullptr;  // not owned
  double scale = 1.0;
  double xScale = 1.0;
  double yScale = 1.0;
  double translateX = 0.0;
  double translateY = 0.0;
  int64_t offsetX = 0;
  int64_t offsetY = 0;
};

// Pixels an inch of the objects' cached bounds.
inline constexpr double kVrimPreviewPixelsPerInch = 96.0;
// Objects whose outline fits within this many preview pixels both ways are drawn by
// DrawPathPreview as their box: under the one-pixel outline such an object shows as a dot, and
// the box is far cheaper for cairo than its curves.
inline constexpr double kVrimPreviewDotPixels = 1.5;

void InitPathPreviewParams(CDV_VrimPathPreviewParams& params);
// Adds the object: a hidden one only with `includeHidden`; the root and plain containers give
// their children instead; clipping and masking groups stay whole.
void AddPathPreviewObject(CDV_VrimPathPreviewParams& params, CDV_VrimObject* object, bool includeHidden);
void AddPathPreviewObjects(CDV_VrimPathPreviewParams& params, const std::vector<CDV_VrimObject*>& objects,
                           bool includeHidden);
// The objects' size in inches (one object: its own size); false, and (0, 0), without objects.
bool GetPathPreviewSize(const CDV_VrimPathPreviewParams& params, double& width, double& height);
// The smallest x and y of the objects' positions; (0, 0) without objects.
void GetPathPreviewOrigin(const CDV_VrimPathPreviewParams& params, double& x, double& y);
// Fits the objects (or the tile layout) into the rectangle, centred, and draws them with the
// flags; outlines are one preview pixel wide, objects within kVrimPreviewDotPixels are drawn as
// their boxes. Nothing for an empty list; false then.
bool DrawPathPreview(CDV_VrimPathPreviewParams& params, CDV_DrawContext& context, const DV_RECT& rect,
                     uint32_t flags);
// Fits as DrawPathPreview does, then draws the object that stands for each one in the copy map
// (objects left out of the output are skipped) with the flags and the colours.
bool DrawPathPreviewColored(CDV_VrimPathPreviewParams& params, const CDV_VrimOutputContext* copies,
                            CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags, const CDV_Color* fillColor,
                            const CDV_Color* strokeColor);
// Fits to the objects (never to the tile layout; the axis scales stay) and lets the path command
// draw itself in red over them. Nothing for an empty list or no command; false then.
bool DrawPathCommandPreview(CDV_VrimPathPreviewParams& params, const CDV_VrimPathCommand* command,
                            CDV_DrawContext& context, const DV_RECT& rect);
// Fits to the objects (never to the tile layout; the axis scales stay) and strokes the subpath
// in the colour (0x00BBGGRR).
bool DrawSubpathPreview(CDV_VrimPathPreviewParams& params, const CDV_VrimSubpath* subpath, uint32_t color,
                        CDV_DrawContext& context, const DV_RECT& rect);
// The tile layout with the transform of the last fit: excluded tiles shaded, every tile red,
// the highlighted one green, and the overlap lines (blue, dashed) on the sides of each tile
// that face another tile.
void DrawTileOverlay(CDV_VrimPathPreviewParams& params, CDV_DrawContext& context);
// Inches to preview pixels and back through the last fit.
void PathPreviewInchToPixel(const CDV_VrimPathPreviewParams& params, double x, double y, int64_t& px, int64_t& py);
void PathPreviewPixelToInch(const CDV_VrimPathPreviewParams& params, int64_t px, int64_t py, double& x, double& y);
// The overlap lines of one tile: for each side (top, bottom, left, right) whether the tile
// faces another tile there, computed from that tile alone.
void TileOverlapSides(const SDV_VrimPreviewTile& tile, const SDV_VrimPreviewTile& bounds, bool sides[4]);

// The object hook's form: the objects (hidden ones too) fitted into the rectangle with the flags.
void DrawObjectsPathPreview(CDV_DrawContext* context, const std::vector<CDV_VrimObject*>& objects, const DV_RECT& rect,
                            uint32_t flags);
// Fills the object hook drawPathPreview with DrawObjectsPathPreview.
void InstallPathPreviewHook();
