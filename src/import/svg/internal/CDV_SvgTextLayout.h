// The SVG importer's text layout: the runs of a text laid out by the text side's maker (the
// text hook, SetSvgTextRunMaker), placed at their pens by the anchor of their chunk, character
// by character where they have positions of their own, down a column in vertical writing, along
// the lines of a frame in flowed text, and along a path, where the glyphs wait until the result
// is in document units and the texts are bound to their paths.
#pragma once

#include "geometry/CDV_Point.h"
#include "import/svg/CDV_SvgParser.h"
#include "import/svg/internal/CDV_SvgImportContext.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CDV_SvgStyleResolver;
class CDV_VrimObject;
struct SDV_SvgTextRun;

// The size of the capitals that stand for lower-case letters in small capitals, a share of the
// font size.
constexpr double kSvgSmallCapsScale = 0.7;

class CDV_SvgTextLayout
{
public:
  CDV_SvgTextLayout(SDV_SvgImportContext& context, CDV_SvgStyleResolver& style);
  ~CDV_SvgTextLayout();
  CDV_SvgTextLayout(const CDV_SvgTextLayout&) = delete;
  CDV_SvgTextLayout& operator=(const CDV_SvgTextLayout&) = delete;

  // Forgets what an import before left: its chunk, its texts on a path and their count of parts
  // left out.
  void Reset();

  void Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text);
  // Follows the runs of a text: each starts where the one before it ended, unless it gives a
  // position of its own, and moves by its shifts.
  void TextRun(const SvgTextPlacement& placement, const char* text);
  void EndText();
  void BeginFlowRegion(int region);
  void EndFlowRegion();
  void BeginTextPathGuide(const CDV_SvgMatrix& transform, bool drawn);
  void EndTextPathGuide();
  void BeginTextRun();
  void EndTextRun();
  // Once the result is in document units: each text-on-path group of the tree is bound to its
  // path member at its start and laid out along it; then, unless the position is kept, the
  // result is moved once more so that the texts' extent counts in its top-left corner.
  void LayOutTextsOnPaths(CDV_VrimObject* root, uint64_t flags);
  // The parts of texts on a path the layout could not hold.
  int64_t GetTextPathPartsLeftOut() const { return m_nTextPathPartsLeftOut; }

private:
  using Matrix = svgimport::Matrix;

  // Lays one run out into the chunk with its pen position at (x, y) (user units); answers where
  // the pen ends (x), or x itself when nothing was laid out. Blank text moves the pen too.
  double PlaceTextRun(double x, double y, const char* text, double rotate = 0.0);
  // A line of flowed text at x on the pen's baseline, a chunk of its own (placed at once).
  double PlaceFlowedLine(double x, const std::string& line);
  // The text chunk being laid out: the objects of its runs with their places in the text's
  // space, each with the style of its run, until the chunk ends; its anchor moves them all by
  // the chunk's extent along the line (`from` to `to`, user units: x, or y in vertical writing).
  struct SDV_SvgChunkPiece
  {
    CDV_VrimObject* object;
    Matrix place;
    SDV_SvgImportStyle style;
  };
  std::vector<SDV_SvgChunkPiece> m_chunk;
  bool m_bChunkOpen = false;
  bool m_bChunkVertical = false;
  int m_nChunkAnchor = 0;
  double m_dChunkFrom = 0.0, m_dChunkTo = 0.0;
  int m_nRunOuterAnchor = 0;  // the anchor around the run being reported (the text's, for its first)
  void BeginChunk(int anchor, bool vertical);
  // An object of the chunk (null for blank text, which only adds to its extent).
  void AddChunkPiece(CDV_VrimObject* object, const Matrix& place, double from, double to);
  // Places the chunk's objects by its anchor and adds them to the current group.
  void EndChunk();
  // Frees what a chunk holds that was not placed.
  void DropChunk();
  // A run whose characters have places of their own (x, y, dx, dy and rotate lists): the
  // characters between two such places stay one run; turned characters stand alone.
  void PlacePositionedRun(const SvgTextPlacement& placement, const char* text);
  // A run written top to bottom from (x, y): the characters that stand upright one em below
  // the other, the others a horizontal run turned a quarter clockwise about its central
  // baseline; answers the pen's y after the run.
  double PlaceVerticalRun(double x, double y, const char* text);
  // A run of flowed text: its words fill the stretches of room that the lines (boxes 1.25 of the
  // larger of the run's and the text's font size high, the baseline under half the leading and
  // the font's share of the em above it) find in the text's regions, one region after the other,
  // out of its exclusions; a paragraph starts a new
  // line, and what the regions do not hold is not shown. Without a region the text stands at
  // its first line, unbroken.
  void FlowTextRun(const SvgTextPlacement& placement, const char* text);
  // Moves the pen to the next line box of `lineHeight` with room in its em box (`em` high, in its
  // middle), the baseline `below` its top; false when the regions hold no more.
  bool NextFlowLine(double below, double lineHeight, double em);
  // The flowed text's regions (their shapes' outlines as polygons in the text's space, by the
  // even-odd rule), its exclusions, and where its lines stand: the region, the line box, the
  // stretches of room of the line and the one the pen is in.
  std::vector<std::vector<std::vector<CDV_Point>>> m_flowRegions;
  std::vector<std::vector<CDV_Point>> m_flowExclusions;
  int m_nFlowRegionShapes = 0;  // the region whose shapes are being reported (-1: exclusions)
  CDV_VrimObject* m_pFlowSavedClipGroup = nullptr;
  size_t m_nFlowRegion = 0;
  double m_dFlowLineTop = 0.0, m_dFlowLineHeight = 0.0;
  std::vector<std::pair<double, double>> m_flowSpans;
  size_t m_nFlowSpan = 0;
  bool m_bFlowEnded = false;  // the regions hold no more of the text
  double m_dFlowSpace = 0.0;  // the width of the space the run before ended in
  // The run laid out in the top style's font and size; its object belongs to the caller.
  SDV_SvgTextRun MakeTextRun(const char* text) const;
  // A run along the path reported before it: the first run of a path starts a text-on-path
  // group (the text and a copy of the path's outline); every run puts its glyphs, in the run's
  // style, into that group's text.
  void PlaceRunOnPath(const SvgTextPlacement& placement, const char* text);
  // How much the text's space is scaled on its way into the document (the root of the area
  // scale of the current matrix and the resolution's).
  double DocumentScale() const;

  // Where the next run of the text being reported starts (user units).
  double m_dPenX = 0.0, m_dPenY = 0.0;
  // The shape being reported when a text's path guide began (the guide is the context's).
  CDV_VrimObject* m_pSavedShape = nullptr;
  // Texts on a path: each group made, with where its text starts: a length (document units)
  // or, when `share` is set, a share of the path's length, less the part of the text's advance
  // the anchor puts before the start.
  // Its styled glyphs are held here until the text is bound (the import's until then).
  struct SDV_SvgTextOnPath
  {
    CDV_VrimObject* text = nullptr;
    double start = 0.0;
    bool share = false;
    double advance = 0.0;
    int anchor = 0;
    std::vector<CDV_VrimObject*> glyphs;
  };
  std::unordered_map<CDV_VrimObject*, SDV_SvgTextOnPath> m_textsOnPaths;
  // Frees the glyphs of the texts on a path that were not bound and forgets the groups.
  void ForgetTextsOnPaths();
  CDV_VrimObject* m_pOpenTextOnPath = nullptr;  // the group the runs of the current path go to
  int64_t m_nTextPathPartsLeftOut = 0;          // what of them the layout could not hold
  bool m_bFlowLine = false;                     // the flowed text being reported has begun its first line
  double m_dBaselineShift = 0.0;                // the run's baseline-shift, user units upwards
  int64_t m_nTextCharacter = 0;                 // characters of the text placed before the run
  double m_dLetterSpacing = 0.0;                // the run's letter-spacing, user units
  int m_nDecoration = 0;                        // the lines the run draws (kDV_SvgUnderline, ...)

  SDV_SvgImportContext& m_ctx;
  CDV_SvgStyleResolver& m_style;
};
