// The SVG importer's paint servers: a gradient paint becomes the shape's gradient fill; a
// pattern paint is laid out over its shape when the shape ends, as the program's pattern fill
// or, where that cannot carry it, as tiles (a patterned stroke as an object of the stroke's
// outline that the pattern fills).
#pragma once

#include "import/svg/internal/CDV_SvgImportContext.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDV_VrimObject;
class CDV_VrimPatternFill;

class CDV_SvgPaintServers
{
public:
  explicit CDV_SvgPaintServers(SDV_SvgImportContext& context);
  ~CDV_SvgPaintServers();
  CDV_SvgPaintServers(const CDV_SvgPaintServers&) = delete;
  CDV_SvgPaintServers& operator=(const CDV_SvgPaintServers&) = delete;

  // Forgets the paints and pattern fills of an import before.
  void Reset();
  // The current shape's gradient fill, from the style's fill when it is a linear or radial
  // gradient.
  void ApplyGradientFill(const SDV_SvgImportStyle& style);
  // A pattern paint of the current shape's fill or stroke: the pattern's attributes taken
  // along its href chain, its tile and content placed over the shape's box, laid out when the
  // shape ends (at once for a text run). False when it paints nothing: a tile without width or
  // height, no content, or content that draws nothing (SVG's rules).
  bool PreparePatternPaint(const SvgPaint& paint, bool stroke);
  // Lays out the pattern paints of a shape that ends (when it draws; they go either way); the
  // objects of patterned strokes are added to `companions`.
  void FinishShape(CDV_VrimObject* shape, bool drawn, std::vector<CDV_VrimObject*>& companions);

private:
  using Matrix = svgimport::Matrix;

  // A pattern paint laid out over its shape: pattern space (where the tiles are) to the page,
  // the tile there (x, y, width, height), the content's space to pattern space (the tile's
  // corner, viewBox or box units), the content drawn once (owned here when it was walked for
  // this use alone), and for a stroke its width on the page, its opacity, ends and corners.
  struct SDV_SvgPatternPaint
  {
    Matrix toPage{};
    double tile[4] = {0, 0, 0, 0};
    Matrix content{};
    CDV_VrimObject* templ = nullptr;
    std::shared_ptr<CDV_VrimObject> owned;
    std::string id;
    bool stroke = false;
    double strokeWidth = 0;
    double strokeOpacity = 1;
    int lineCap = 0;
    int lineJoin = 1;
    double miterLimit = 4.0;
  };

  // Lays a prepared paint out: the shape's pattern fill (its stroke: an object of the stroke's
  // outline, not cut, filled with the pattern, added to `companions`), or the tiles where the
  // program's pattern fill cannot carry it.
  void FinishPatternPaint(CDV_VrimObject* shape, const SDV_SvgPatternPaint& paint,
                          std::vector<CDV_VrimObject*>& companions);
  // The pattern as the program's pattern fill of the owner: one tile drawn into a picture that
  // the fill repeats on its grid (turned and skewed as the page has it). False (nothing
  // changed) where the program has no pattern fills or the grid is one the fill cannot lay.
  bool ApplyPatternAsFill(const SDV_SvgPatternPaint& paint, CDV_VrimObject* owner);
  // The fallback: a group of the tiles over the owner's box, the copies of each content shape
  // joined into one object, none of them cut. Null when the tiles would be too many.
  CDV_VrimObject* MakePatternTiles(const SDV_SvgPatternPaint& paint, CDV_VrimObject* owner);
  // The area a stroke of `width` (page units) covers, as a new shape; null when there is none.
  CDV_VrimObject* MakeStrokeOutline(CDV_VrimObject* shape, const SDV_SvgPatternPaint& paint);

  SDV_SvgImportContext& m_ctx;
  // Pattern paints waiting for their shapes to end, and the pattern fills made (shared by
  // shapes that draw the same tile).
  std::unordered_map<CDV_VrimObject*, std::vector<SDV_SvgPatternPaint>> m_pendingPatterns;
  std::unordered_map<std::string, std::unique_ptr<CDV_VrimPatternFill>> m_patternFills;
};
