// The SVG importer: reads an SVG file or text with CDV_SvgParser and builds design objects from
// what the walk reports: groups for containers, one shape per drawing element, clipping groups
// for clip paths. The result is one object in document units with its top-left corner at the
// origin, owned by the caller.
#pragma once

#include "CDV_SvgParser.h"
#include "geometry/CDV_Point.h"
#include "import/CDV_VrimObjectImporter.h"

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <string>
#include <vector>

class CDV_ImportPictureFolder;
class CDV_VrimPathPointBlocks;
class CDV_VrimLineStyle;
class CDV_VrimPatternFill;
class CDV_VrimObject;
class CDV_VrimObjectGroup_Base;
struct CDV_Box2d;

// Import flags.
constexpr uint64_t kDV_SvgImportKeepPosition = 0x0008;
constexpr uint64_t kDV_SvgImportAt72 = 0x0020;
constexpr uint64_t kDV_SvgImportAt96 = 0x0040;
constexpr uint64_t kDV_SvgImportDeleteRegMarks = 0x0200;
constexpr uint64_t kDV_SvgImportKeepEmptyGroups = 0x0400;
constexpr uint64_t kDV_SvgImportPlainGroup = 0x2000;

// The most tiles one pattern fill makes.
constexpr int kMaxPatternTiles = 10000;

// One run of an SVG text as the text-object side lays it out: the object, its first glyph's
// origin on the baseline at (0, 0), how far the pen moves after the run and the ascent of its
// font, both in the units of the size asked for.
struct SDV_SvgTextRun
{
  CDV_VrimObject* object = nullptr;  // owned by the caller; null when nothing can be built
  double advance = 0.0;
  double ascent = 0.0;
  double descent = 0.0;  // positive; 0 when the maker does not tell
  // The share of the em above the baseline by the font's typographic ascender and descender
  // (as a drawing program lays its lines out); 0 when the maker does not tell.
  double emAscent = 0.0;
  // Where the run's first character stands in vertical writing when it stands upright: the
  // offset of its origin from the pen (x right, y down) and the pen's move down; `upright`
  // false when the maker does not tell.
  bool upright = false;
  double uprightX = 0.0, uprightY = 0.0, uprightAdvance = 0.0;
  // Takes x, y and the advance down; upright when the advance is positive.
  void SetUpright(const double placement[3])
  {
    upright = placement[2] > 0.0;
    uprightX = placement[0];
    uprightY = placement[1];
    uprightAdvance = placement[2];
  }
};

// The face an SVG text asks for: the family list as the file has it (comma separated), the
// font-style (0 normal, 1 italic, 2 oblique) and the font-weight (1 to 1000: 400 normal, 700
// bold).
struct SDV_SvgFontFace
{
  std::string family;
  int style = 0;
  int weight = 400;
};

// Lays out one SVG text run (the text-object side fills it at start-up): the UTF-8 text in the
// face the system's font matching gives for the family list, style and weight, at the size in
// user units, with the letter spacing (user units) between its characters.
using FDV_SvgTextRunMaker =
    std::function<SDV_SvgTextRun(const char* utf8, const SDV_SvgFontFace& face, double size, double letterSpacing)>;
void SetSvgTextRunMaker(FDV_SvgTextRunMaker maker);

// The same through a measuring layout (the text objects' own), the face given as its family
// list, weight and style: it answers the run (origin as above) and fills its advance, ascent
// and descent, and where its first character stands in vertical writing (x, y, advance down;
// left at 0 when it cannot tell), and the share of the em above the baseline by the font's
// typographic metrics (left at 0 when it cannot tell).
using FDV_SvgTextRunMeasurer = CDV_VrimObject* (*)(const char* utf8, const std::string& family, int weight, int style,
                                                   double size, double& advance, double& ascent, double* descent,
                                                   double letterSpacing, double* upright, double* emAscent);
void SetSvgTextRunMeasurer(FDV_SvgTextRunMeasurer measure);

// The same through a builder that answers the object alone (its origin as above): the pen then
// moves to the right edge of what the run draws, and the ascent is taken as 0.8 of the size.
using FDV_SvgTextRunBuilder =
    std::function<CDV_VrimObject*(const char* utf8, const SDV_SvgFontFace& face, double size)>;
void SetSvgTextRunBuilder(FDV_SvgTextRunBuilder builder);

// A nested svg viewport while its content is reported: its group, the size its percentages
// refer to, and the outline of the viewport (in the design's space) when it clips, which joins
// the group as its clip path when the group ends.
struct SDV_SvgNestedViewport
{
  CDV_VrimObject* group = nullptr;
  double width = 0.0, height = 0.0;
  CDV_VrimObject* clip = nullptr;
};

// A marker being drawn: its group and the corners of its clip rectangle on the page (the
// corner at its origin, then the ends of its two sides), when it clips.
struct SDV_SvgMarkerClip
{
  CDV_VrimObject* group = nullptr;
  bool clips = false;
  double corners[6] = {0, 0, 0, 0, 0, 0};
};

class CDV_VrimObjectImporterSvg : public CDV_VrimObjectImporter, public CDV_SvgCallbacks
{
public:
  CDV_VrimObjectImporterSvg();
  ~CDV_VrimObjectImporterSvg() override;

  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
  bool CanImportFile(const CDV_Path& path) override;
  // Imports SVG text; the result is not named.
  CDV_VrimObject* ImportFromMemory(const char* text, size_t length, uint64_t flags);

  // The parse resolution (user units per inch) of every import: 90, 96, 100 and 300 are kept,
  // anything else gives 72.
  static void SetUnitsPerInch(double unitsPerInch);
  static double GetUnitsPerInch();

  // The registration-mark object of the last import (taken out of the result; the caller owns
  // it), or null.
  CDV_VrimObject* GetRegMarks() const { return m_pRegMarks; }
  double GetUnitsPerInchX() const { return m_unitsPerInchX; }
  double GetUnitsPerInchY() const { return m_unitsPerInchY; }

  // A length in user units by its unit code at the parse resolution.
  double LengthToUserUnits(const CDV_SvgLength& length) const;
  // A length of the geometry in user units: physical units at this import's resolution, em and
  // ex from the current font size, percentages of the document's viewport (its viewBox, else
  // its size) along the length's axis.
  double ToUserUnits(const CDV_SvgLength& length) const;

  // ---- What the walk reports ----
  void BeginGroup(const char* name, const SvgStyleRecord& style, double opacity) override;
  void EndGroup(double opacity) override;
  void BeginMarker(const char* id, const SvgStyleRecord& style, double opacity, const CDV_SvgMatrix& content,
                   const double* clip) override;
  void EndMarker(double opacity) override;
  void BeginShape(const char* name, const SvgStyleRecord& style) override;
  void EndShape() override;
  void BeginPatternDef(const char* id, const SvgStyleRecord& style, double opacity) override;
  void EndPatternDef(double opacity) override;
  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void CurveTo(double x1, double y1, double x2, double y2, double x, double y) override;
  void MoveToWithRoom(double x, double y, int64_t points) override;
  void QuadTo(double x1, double y1, double x, double y) override;
  void ArcTo(int largeArc, int sweep, double rx, double ry, double rotation, double x, double y) override;
  void ClosePath() override;
  void SetFillOpacity(double value) override;
  void SetFill(const SvgPaint& paint) override;
  void SetStrokeOpacity(double value) override;
  void SetStroke(const SvgPaint& paint) override;
  void SetStrokeWidth(const CDV_SvgLength& width) override;
  void SetDashArray(const double* dashes, int count) override;
  void SetLineCap(int code) override;
  void SetLineJoin(int code) override;
  void SetMiterLimit(double value) override;
  void SetFontFamily(const char* family) override;
  void SetFontSize(double size) override;
  void SetFontSizeLength(const CDV_SvgLength& size) override;
  void SetFillRule(int code) override;
  void SetClipRule(int code) override;
  void SetFontStyle(int code) override;
  // A weight from 1 to 1000, or kDV_SvgFontWeightBolder or kDV_SvgFontWeightLighter (one step
  // from the inherited weight).
  void SetFontWeight(int weight) override;
  void SetTextAnchor(int code) override;
  void PushTransform(double a, double b, double c, double d, double e, double f) override;
  void SetViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                   const CDV_SvgLength& height, uint8_t align, const double viewBox[4]) override;
  void SetViewportSize(const CDV_SvgLength& width, const CDV_SvgLength& height) override;
  void Line(const CDV_SvgLength& x1, const CDV_SvgLength& y1, const CDV_SvgLength& x2,
            const CDV_SvgLength& y2) override;
  void EndPath() override;
  void Ellipse(const CDV_SvgLength& cx, const CDV_SvgLength& cy, const CDV_SvgLength& rx,
               const CDV_SvgLength& ry) override;
  void Rect(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height,
            const CDV_SvgLength& rx, const CDV_SvgLength& ry) override;
  void Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text) override;
  // Follows the runs of a text: each starts where the one before it ended, unless it gives a
  // position of its own, and moves by its shifts.
  void TextRun(const SvgTextPlacement& placement, const char* text) override;
  void EndText() override;
  void BeginFlowRegion(int region) override;
  void EndFlowRegion() override;
  void BeginTextPathGuide(const CDV_SvgMatrix& transform, bool drawn) override;
  void EndTextPathGuide() override;
  void BeginTextRun() override;
  void EndTextRun() override;
  void Image(const uint8_t* pixels, uint32_t pixelWidth, uint32_t pixelHeight, const CDV_SvgLength& x,
             const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height) override;
  void BeginClipped(const char* id) override;
  void EndClipped() override;
  void BeginClipPathDef(const char* id) override;
  void SetClipPathSpace(int units, const CDV_SvgMatrix& transform) override;
  void EndClipPathDef() override;
  void BeginMasked(const char* id) override;
  void EndMasked() override;
  void BeginMaskDef(const char* id) override;
  void SetMaskUnits(int units) override;
  void EndMaskDef() override;

private:
  using Matrix = std::array<double, 9>;  // rows a b 0 / c d 0 / e f 1 (a point is a row vector)

  struct SvgImportStyle
  {
    SvgPaint m_fill{kDV_SvgPaintColor, {}, nullptr};
    SvgPaint m_stroke;
    double m_dFillOpacity = 1.0;
    double m_dStrokeOpacity = 1.0;
    CDV_SvgLength m_strokeWidth{1.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
    std::string m_fontFamily;
    int m_nFontStyle = 0;  // 0 normal, 1 italic, 2 oblique
    int m_nFontWeight = 400;
    int m_nTextAnchor = 0;
    double m_dFontSize = 12.0;  // the initial font size, what em on the root refers to
    int m_nFillRule = 0;        // 0 nonzero, 1 evenodd
    int m_nClipRule = 0;        // the same, for the shapes of a clip path
    std::vector<double> m_dashes;
    // The stroke's ends and corners (what a patterned stroke's outline is made with): cap
    // 0 butt, 1 round, 2 square; join 0 bevel, 1 miter, 2 round.
    int m_nLineCap = 0;
    int m_nLineJoin = 1;
    double m_dMiterLimit = 4.0;
  };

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

  void Reset(uint64_t flags);
  CDV_VrimObject* Run(bool fromFile, const CDV_Path& path, const char* text, size_t length, uint64_t flags);
  CDV_VrimObject* BuildResult(uint64_t flags);
  void PushMatrix(const Matrix& local);
  void PopMatrix();
  void PushStyleCopy();
  void PopStyle();
  SvgImportStyle* TopStyle() { return m_styleStack.empty() ? nullptr : &m_styleStack.back(); }
  void ApplyStyle();
  // Applies the style when the outline is done: a pattern fill is laid out over its bounds.
  struct StyleAtEnd
  {
    CDV_VrimObjectImporterSvg* importer;
    ~StyleAtEnd();
  };
  void ApplyGradientFill(const SvgImportStyle& style);
  // A pattern paint of the current shape's fill or stroke: the pattern's attributes taken
  // along its href chain, its tile and content placed over the shape's box, laid out when the
  // shape ends (at once for a text run). False when it paints nothing: a tile without width or
  // height, no content, or content that draws nothing (SVG's rules).
  bool PreparePatternPaint(const SvgPaint& paint, bool stroke);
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
  CDV_VrimObject* FindDefinitionGroup(const std::string& name, bool takeOut);
  void OpenGroup(CDV_VrimObject* group, const char* name);
  void CloseGroup();
  // Ends the current group: its matrix goes, it joins its parent, or goes when it is empty.
  void FinishGroup();
  // An object that ends joins the parent it was made for, unless it is not kept: then it goes.
  void JoinOrDrop(CDV_VrimObject* object, bool keep);
  void ApplyShapeName(const char* name);
  CDV_VrimObject* TakePendingParent(CDV_VrimObject* object);
  void AttachDefinition(const char* name, const char* suffix);
  void AttachLineStyle(const double* lengths, int count, bool imported);
  void AttachLineStyle(double on, double off, bool imported);
  void AttachPerforation(const char* after);
  // Mode 1 while a pattern's content is walked for a fill, 0 otherwise.
  void PushMode(int mode);
  void PopMode();
  int CurrentMode() const;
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
    SvgImportStyle style;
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
  // Once the result is in document units: each text-on-path group of the tree is bound to its
  // path member at its start and laid out along it; then, unless the position is kept, the
  // result is moved once more so that the texts' extent counts in its top-left corner.
  void LayOutTextsOnPaths(CDV_VrimObject* root, uint64_t flags);
  void BeginWrapperGroup(const char* name);
  void EndWrapperGroup();
  void EndDefinition();

  std::vector<CDV_VrimObject*> m_groupStack;
  CDV_VrimObject* m_pCurrentGroup = nullptr;
  std::vector<CDV_VrimObject*> m_shapeStack;
  CDV_VrimObject* m_pCurrentShape = nullptr;
  std::vector<CDV_VrimObject*> m_clipStack;
  CDV_VrimObject* m_pCurrentClipGroup = nullptr;
  CDV_VrimObject* m_pRoot = nullptr;
  CDV_VrimObject* m_pRegMarks = nullptr;
  std::vector<CDV_VrimObject*> m_definitionGroups;                        // pattern templates (not in the result)
  // Where open objects go: one entry for each object begun and not joined yet, the newest last
  // (a few at a time, as deep as the open elements, so a list looked through from its end).
  using PendingParent = std::pair<CDV_VrimObject*, CDV_VrimObject*>;
  std::vector<PendingParent> m_pendingParents;
  // The object's entry, null when it has none.
  PendingParent* FindPendingParent(CDV_VrimObject* object);
  void SetPendingParent(CDV_VrimObject* object, CDV_VrimObject* parent);
  double m_unitsPerInchX = 72.0;
  double m_unitsPerInchY = 72.0;
  bool m_bViewportSeen = false;
  double m_viewBox[4] = {0, 0, 0, 0};
  // The document's viewport in user units (what percentages of the geometry refer to).
  double m_viewportWidth = 0.0, m_viewportHeight = 0.0;
  // Nested viewports open now, innermost last.
  std::vector<SDV_SvgNestedViewport> m_nestedViewports;
  void SetNestedViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                         const CDV_SvgLength& height, uint8_t align, const double viewBox[4]);
  // Markers open now, innermost last.
  std::vector<SDV_SvgMarkerClip> m_markerClips;
  // Drops what of the marker's content lies wholly outside its clip rectangle and clips the
  // group only where some of it reaches past an edge.
  void TrimMarker(const SDV_SvgMarkerClip& marker);
  // Shapes whose fill paints something: their open subpaths are closed when they end.
  // The open shapes that are filled (their open subpaths close when they end).
  std::vector<CDV_VrimObject*> m_filledShapes;
  void MarkFilledShape(CDV_VrimObject* shape, bool filled);
  // Where the next run of the text being reported starts (user units).
  double m_dPenX = 0.0, m_dPenY = 0.0;
  // Texts on a path: the outline of the path the next runs follow (while it is reported and
  // until its first run takes it), and each group made, with where its text starts: a length
  // (document units) or, when `share` is set, a share of the path's length, less the part of
  // the text's advance the anchor puts before the start.
  CDV_VrimObject* m_pPathGuide = nullptr;
  CDV_VrimObject* m_pSavedShape = nullptr;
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
  // Gradient fills the run gave its shapes: without any, no object of the run holds a gradient
  // and moving the drawing leaves no gradient to move.
  int64_t m_nGradientFills = 0;
  bool m_bFlowLine = false;         // the flowed text being reported has begun its first line
  double m_dBaselineShift = 0.0;    // the run's baseline-shift, user units upwards
  int64_t m_nTextCharacter = 0;     // characters of the text placed before the run
  double m_dLetterSpacing = 0.0;    // the run's letter-spacing, user units
  CDV_SvgLength m_rootWidth, m_rootHeight;
  std::vector<Matrix> m_matrixStack;  // composed: each entry maps its element's points to the root
  std::vector<SvgImportStyle> m_styleStack;
  bool m_bKeepEmptyGroups = false;
  CDV_SvgParser* m_pParser = nullptr;
  double m_dParseUnitsPerInch = 72.0;
  bool m_bClipJustEnded = false;  // the last event closed a clipped element
  // The outermost element's clip path (its content while it is reported; null when none) and
  // its viewport on the page (x, y, width, height), when it has one: the result is clipped to
  // both, as renderers show the drawing.
  CDV_VrimObject* m_pRootClip = nullptr;
  bool m_bRootViewport = false;
  double m_rootViewport[4] = {0, 0, 0, 0};
  // Clips the result's content by the outermost element's clip path and viewport where it
  // reaches past them; false when nothing of it shows.
  bool ClipRoot(CDV_VrimObject* root);
  // Clip paths in the units of the clipped element's box, by their group: the space their
  // content was placed in (the element's), where the box is measured when the element ends.
  std::unordered_map<CDV_VrimObject*, Matrix> m_boxClips;
  // Fits a clip path of box units to the content it clips (its group's other children); false
  // when the content has no box (then nothing shows).
  bool FitClipToBox(CDV_VrimObject* clipped, CDV_VrimObject* clip, const Matrix& space);
  // The box in the element's space `space` of the content (the group's children but `clip`);
  // false when none of it has a box.
  bool ContentBoxIn(CDV_VrimObject* clipped, CDV_VrimObject* clip, const Matrix& space, CDV_Box2d& box);
  // Masks whose region is in the units of the masked element's box, by their group: the
  // element's space, where the box is measured when the element ends.
  std::unordered_map<CDV_VrimObject*, Matrix> m_boxMasks;
  // Turns a mask's content, painted by luminance, into content that masks by its coverage.
  static void MaskByLuminance(CDV_VrimObject* mask);
  int m_nClipDefinitions = 0;  // clip paths whose content is being reported
  int m_nMaskDefinitions = 0;  // masks whose content is being reported
  // Line styles this import made (pending until the main thread registers them).
  std::vector<CDV_VrimLineStyle*> m_lineStyles;
  std::vector<int> m_modeStack{0};
  std::unique_ptr<CDV_ImportPictureFolder> m_pPictureFolder;  // while pictures are stored
  CDV_VrimPathPointBlocks* m_pPointBlocks = nullptr;          // the run's, while it lasts
  // Pattern paints waiting for their shapes to end, and the pattern fills made (shared by
  // shapes that draw the same tile).
  std::unordered_map<CDV_VrimObject*, std::vector<SDV_SvgPatternPaint>> m_pendingPatterns;
  std::unordered_map<std::string, std::unique_ptr<CDV_VrimPatternFill>> m_patternFills;
};
