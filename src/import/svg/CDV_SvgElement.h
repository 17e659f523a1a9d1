// The records the SVG reader builds while parsing: one SvgElement per known element, with
// its attributes already converted (lengths, matrices, paths, styles), linked into a tree that
// the walk reports to a client.
#pragma once

#include "CDV_SvgAttributes.h"
#include "document/CDV_SvgPaintColor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SvgElement;
struct SvgParseContext;

// An id met in a parsed document and the element it finds (null when none): the parse context
// keeps one per distinct id.
using CDV_SvgIdEntry = std::pair<const std::string, SvgElement*>;

// Element kinds (12 is never made).
enum SvgElementKind : uint32_t
{
  kDV_SvgKindSvg = 0,
  kDV_SvgKindGroup = 1,
  kDV_SvgKindDefs = 2,
  kDV_SvgKindUse = 3,
  kDV_SvgKindSymbol = 4,
  kDV_SvgKindPath = 5,
  kDV_SvgKindCircle = 6,
  kDV_SvgKindEllipse = 7,
  kDV_SvgKindLine = 8,
  kDV_SvgKindRect = 9,
  kDV_SvgKindText = 10,
  kDV_SvgKindGradient = 11,
  kDV_SvgKindPattern = 13,
  kDV_SvgKindImage = 14,
  kDV_SvgKindClipPath = 15,
  kDV_SvgKindMask = 16,
  kDV_SvgKindMarker = 17,
  kDV_SvgKindStyle = 18,
  kDV_SvgKindRun = 19,
};

// The relative font weights as the walk reports them: one step from the inherited weight.
constexpr int kDV_SvgFontWeightBolder = -1;
constexpr int kDV_SvgFontWeightLighter = -2;
// The most steps one style record keeps.
constexpr int kDV_SvgMaxFontWeightSteps = 30;

// Bits of a style record's given-bits.
constexpr int kDV_SvgBitColor = 1;
constexpr int kDV_SvgBitDisplay = 8;
constexpr int kDV_SvgBitFillOpacity = 9;
constexpr int kDV_SvgBitFill = 10;
constexpr int kDV_SvgBitFillRule = 11;
constexpr int kDV_SvgBitFontFamily = 12;
constexpr int kDV_SvgBitFontSize = 13;
constexpr int kDV_SvgBitFontStyle = 16;
constexpr int kDV_SvgBitFontVariant = 17;
constexpr int kDV_SvgBitFontWeight = 18;
constexpr int kDV_SvgBitTextDecoration = 19;
constexpr int kDV_SvgBitOpacity = 27;
constexpr int kDV_SvgBitDashArray = 30;
constexpr int kDV_SvgBitDashOffset = 31;
constexpr int kDV_SvgBitLineCap = 32;
constexpr int kDV_SvgBitLineJoin = 33;
constexpr int kDV_SvgBitMiterLimit = 34;
constexpr int kDV_SvgBitStrokeOpacity = 35;
constexpr int kDV_SvgBitStroke = 36;
constexpr int kDV_SvgBitStrokeWidth = 37;
constexpr int kDV_SvgBitTextAnchor = 38;
constexpr int kDV_SvgBitVisibilityGiven = 39;  // the element declares "visibility" (bit 40 its value)
constexpr int kDV_SvgBitVisible = 40;
constexpr int kDV_SvgBitMarkerStart = 41;
constexpr int kDV_SvgBitMarkerMid = 42;
constexpr int kDV_SvgBitMarkerEnd = 43;
constexpr int kDV_SvgBitClipPath = 45;
constexpr int kDV_SvgBitMask = 46;
constexpr int kDV_SvgBitClipRule = 47;
constexpr int kDV_SvgBitTransform = 48;

// Paint kinds.
constexpr int kDV_SvgPaintNone = 0;
constexpr int kDV_SvgPaintColor = 1;
constexpr int kDV_SvgPaintGradient = 2;
constexpr int kDV_SvgPaintPattern = 3;

// The lines of text-decoration, as bits.
constexpr int kDV_SvgUnderline = 1;
constexpr int kDV_SvgOverline = 2;
constexpr int kDV_SvgLineThrough = 4;

// A fill or stroke: none, a colour, or a gradient or pattern element of the same document.
struct SvgPaint
{
  int m_nKind = kDV_SvgPaintNone;
  CDV_SvgPaint m_color;                    // kind 1
  const SvgElement* m_pElement = nullptr;  // kinds 2 and 3
};

// What one element declares about its presentation; nothing is inherited here.
struct SvgStyleRecord
{
  SvgParseContext* m_pContext = nullptr;
  uint64_t m_nGiven = (1ull << kDV_SvgBitDisplay) | (1ull << kDV_SvgBitOpacity) | (1ull << kDV_SvgBitVisible);
  double m_dFillOpacity = 1.0;
  SvgPaint m_fill;
  int m_nFillRule = 0;
  int m_nClipRule = 0;  // 0 nonzero, 1 evenodd
  // The CSS transform property (given bit 48): it takes the place of the transform attribute.
  CDV_SvgMatrix m_transform;
  std::string m_fontFamily;
  CDV_SvgLength m_fontSize{10.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  int m_nFontStyle = 0;
  int m_nFontWeight = 400;  // 100 to 900; 0 for steps from the inherited weight
  // bolder and lighter where the inherited weight is not known yet: the steps from it in
  // order, step i in bit i (1 bolder, 0 lighter).
  uint32_t m_nFontWeightSteps = 0;
  int m_nFontWeightStepCount = 0;
  double m_dOpacity = 1.0;
  std::vector<double> m_dashes;
  CDV_SvgLength m_dashOffset{0.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  int m_nLineCap = 0;
  int m_nLineJoin = 1;
  double m_dMiterLimit = 4.0;
  double m_dStrokeOpacity = 1.0;
  SvgPaint m_stroke;
  CDV_SvgLength m_strokeWidth{1.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  CDV_SvgPaint m_color;
  int m_nTextAnchor = 0;
  int16_t m_nFontVariant = 0;  // 0 normal, 1 small-caps
  // text-decoration: the lines the element draws under, over and through its own text and its
  // spans' (kDV_SvgUnderline and the others); not inherited, and no span takes a line away.
  int16_t m_nTextDecoration = 0;
  const SvgElement* m_pClipPath = nullptr;
  const SvgElement* m_pMask = nullptr;
  // The ids of the start, mid and end markers (looked up when the element is walked, so that
  // a marker may come later in the document); null when the record names none. Records copied
  // from one another share the ids until one of them names other markers.
  std::shared_ptr<const std::array<std::string, 3>> m_pMarkers;
  // The id of marker `which` (0 start, 1 mid, 2 end); empty for none.
  const std::string& GetMarker(int which) const;
  void SetMarker(int which, const std::string& id);
  // Clip paths, masks and paints that refer to an element not read yet (it may come later in
  // the document): the property's index and value, read again when the element is walked.
  // Null when there are none.
  std::shared_ptr<const std::vector<std::pair<int, std::string>>> m_pLateReferences;

  bool IsGiven(int bit) const { return (m_nGiven >> bit) & 1u; }
  void SetGiven(int bit) { m_nGiven |= 1ull << bit; }
  void ClearGiven(int bit) { m_nGiven &= ~(1ull << bit); }
};

struct SvgGradientStop
{
  CDV_SvgPaint m_color;
  double m_dOffset = 0.0;
  double m_dOpacity = 1.0;
};

// Gradient part: type 0 linear (x1, y1, x2, y2), 1 radial (cx, cy, r, fx, fy).
struct SvgGradient
{
  int m_nType = 0;
  CDV_SvgLength m_coords[5];
  int m_nUnits = 1;   // 0 userSpaceOnUse, 1 objectBoundingBox
  int m_nSpread = 0;  // 0 pad, 1 repeat, 2 reflect
  CDV_SvgMatrix m_matrix;
  std::vector<SvgGradientStop> m_stops;
};

using CDV_SvgElementList = std::vector<std::unique_ptr<SvgElement>>;

// Container part (svg, g, defs, use, symbol, clipPath, mask and pattern content): the children
// in document order, the viewport lengths and the viewBox with its alignment flags.
struct SvgContainer
{
  CDV_SvgElementList m_children;
  CDV_SvgLength m_width, m_height, m_x, m_y;
  double m_viewBox[4] = {0, 0, 0, 0};
  uint8_t m_nAlign = kDV_SvgAlignNoViewBox;
  // A switch: only its first child that passes its conditions is shown.
  bool m_bSwitch = false;
  // A clip path's clipPathUnits, a mask's maskContentUnits: 0 userSpaceOnUse, 1 objectBoundingBox.
  int m_nContentUnits = 0;
  // writing-mode given on the element (inherited by the texts in it): -1 not given, 0 left to
  // right, 1 top to bottom.
  int8_t m_nWritingMode = -1;
  // A mask's maskUnits: 1 objectBoundingBox (its region in the units of the masked element's
  // box), 0 userSpaceOnUse.
  int8_t m_nUnits = 1;
  // Of any element (kept here, where the record has room): a shape of a flowed text's region
  // holds the number of its flowRegion (from 1; 0 for none), one of the text's exclusions
  // (flowRegionExclude) kFlowExclusion.
  static constexpr uint8_t kFlowExclusion = 255;
  uint8_t m_nFlowRegion = 0;
};

// Text part (kind 10): the runs of its character data and tspans, in order. A flowed text
// (flowRoot) also holds the rectangle of its flowRegion among them.
// The per-character positions of a text or a span: the lists of x, y, dx and dy (one value a
// character, in the order of the characters) and of rotate (degrees; its last value holds for
// the characters after it).
struct SvgCharPositions
{
  std::vector<CDV_SvgLength> m_lists[4];
  std::vector<double> m_rotate;
  bool IsEmpty() const
  {
    return m_lists[0].empty() && m_lists[1].empty() && m_lists[2].empty() && m_lists[3].empty() && m_rotate.empty();
  }
};

struct SvgTextPart
{
  CDV_SvgElementList m_runs;
  bool m_bFlowed = false;
  uint8_t m_nFlowRegions = 0;  // the flowRegion elements of a flowed text so far
  bool m_bVertical = false;    // writing-mode top to bottom
  SvgCharPositions m_positions;
  // letter-spacing of the text element, when given.
  CDV_SvgLength m_letterSpacing{0.0, kDV_SvgUnitPx, kDV_SvgAxisHorizontal};
  bool m_bLetterSpacing = false;
};

// A run laid along a path (a textPath and the spans in it): the path's reference as written and
// where along the path the text starts (a length, or a percentage of the path's length).
struct SvgTextOnPath
{
  std::string m_href;
  CDV_SvgLength m_startOffset{0.0, kDV_SvgUnitPx, kDV_SvgAxisHorizontal};
};

// Run part (kind 19): its text and which of x and y it gives (bit 0 x, bit 1 y, bit 2 dx, bit 3
// dy; bit 4: a run of flowed text that starts a paragraph).
struct SvgTextRun
{
  std::string m_text;
  int m_nPositionFlags = 0;
  bool m_bPreserveSpace = false;  // xml:space="preserve" where the run's text was read
  // baseline-shift, its enclosing spans' included: em of the font size, and a length.
  double m_dShiftEm = 0.0;
  CDV_SvgLength m_shiftLength{0.0, kDV_SvgUnitPx, kDV_SvgAxisVertical};
  bool m_bShiftLength = false;
  SvgCharPositions m_positions;  // a span's own lists
  // letter-spacing of the span (or of an enclosing one), when given.
  CDV_SvgLength m_letterSpacing{0.0, kDV_SvgUnitPx, kDV_SvgAxisHorizontal};
  bool m_bLetterSpacing = false;
  // The path the run follows (shared by the runs of one textPath); null for a run on a line.
  std::shared_ptr<const SvgTextOnPath> m_pOnPath;
  // A tref: the id of the text whose characters the run shows (empty for other runs).
  std::string m_tref;
  // The decoration lines of the spans the run lies in.
  int m_nOuterDecoration = 0;
  // The run's character data as the file has it (white space and all), for the trefs that show
  // the text's characters.
  std::string m_characters;
};

// Which attributes a pattern element gives itself (the others come through its href chain).
enum : uint32_t
{
  kDV_SvgPatternGivesX = 1u << 0,
  kDV_SvgPatternGivesY = 1u << 1,
  kDV_SvgPatternGivesWidth = 1u << 2,
  kDV_SvgPatternGivesHeight = 1u << 3,
  kDV_SvgPatternGivesUnits = 1u << 4,
  kDV_SvgPatternGivesContentUnits = 1u << 5,
  kDV_SvgPatternGivesTransform = 1u << 6,
  kDV_SvgPatternGivesViewBox = 1u << 7,  // with its preserveAspectRatio
  kDV_SvgPatternGivesAspectRatio = 1u << 8,
};

// Pattern part (kind 13): href as written, the content group (kind 1) that takes the pattern's
// children, units (0 userSpaceOnUse, 1 objectBoundingBox) and matrix; x, y, width and height are
// in the element's m_lengths, the viewBox and preserveAspectRatio in its container; m_nGiven
// says which of them the element gives itself.
struct SvgPatternDef
{
  std::string m_href;
  std::unique_ptr<SvgElement> m_pContent;
  int m_nPatternUnits = 1;
  int m_nContentUnits = 0;
  CDV_SvgMatrix m_matrix;
  uint32_t m_nGiven = 0;
  uint8_t m_nAspect = 0;  // the preserveAspectRatio flags, also without a viewBox
};

// Picture part (kind 14): href and the decoded pixels (4 bytes each, made at the first walk);
// x, y, width and height are in the element's m_lengths.
struct SvgImageRef
{
  std::string m_href;
  std::vector<uint8_t> m_pixels;
  uint32_t m_nPixelWidth = 0, m_nPixelHeight = 0;
  bool m_bDecoded = false;
  int m_nDecodeResult = 0;
  // A picture that is an SVG document: the document as read (drawn as a nested viewport of
  // the picture's place); null for a raster picture.
  std::shared_ptr<SvgParseContext> m_pEmbedded;
};

// Marker part (kind 17): how the marker turns at a vertex and what its size is measured in;
// refX, refY, markerWidth and markerHeight are in the element's m_lengths, the viewBox in its
// container.
struct SvgMarkerDef
{
  int m_nOrient = 0;      // 0 the angle, 1 auto, 2 auto-start-reverse
  double m_dAngle = 0.0;  // degrees
  int m_nUnits = 0;       // 0 strokeWidth, 1 userSpaceOnUse
};

// Parts of the less common kinds.
struct CDV_SvgElementExtra
{
  SvgGradient m_gradient;
  SvgPatternDef m_pattern;
  SvgImageRef m_image;
  SvgMarkerDef m_marker;
};

// The part of a text (kind 10) or of one of its runs (kind 19).
struct CDV_SvgElementText
{
  SvgTextPart m_textPart;
  SvgTextRun m_run;
};

struct SvgElement
{
  SvgElement* m_pParent = nullptr;
  SvgParseContext* m_pContext = nullptr;
  CDV_SvgMatrix m_transform;
  SvgStyleRecord m_style;
  SvgElementKind m_nKind = kDV_SvgKindSvg;
  // Whether data-name, class and the `style` attribute were there.
  bool m_bHasDataName = false, m_bHasClass = false, m_bHasInlineStyle = false;
  // Whether its conditions (requiredExtensions, systemLanguage) hold; read where a switch
  // chooses among its children.
  bool m_bPassesTests = true;
  // The id: the parse context's entry for it (shared by every element with that id and by
  // use copies), null without the attribute.
  CDV_SvgIdEntry* m_pId = nullptr;
  // data-name and class.
  std::string m_dataName, m_class;
  // Its element name (for style-sheet rules) and how many rules the style sheet held when it
  // was read.
  const char* m_pTag = nullptr;
  size_t m_nRulesSeen = 0;
  // The `style` attribute, applied again after the class rules of the walk.
  std::string m_inlineStyle;

  // Containers (svg, g, defs, use, symbol, clipPath, mask) and pattern content.
  SvgContainer m_container;

  // Paths, polylines and polygons (where their reading stood is not kept).
  SvgPathLists m_path;
  // circle (cx, cy, r, r), ellipse (cx, cy, rx, ry), line (x1, y1, x2, y2),
  // rect (x, y, width, height, rx, ry), mask region (x, y, width, height).
  CDV_SvgLength m_lengths[6];

  // Texts (kind 10) and their runs (kind 19), made when first asked for; x and y of both in
  // m_lengths[0] and [1].
  mutable std::unique_ptr<CDV_SvgElementText> m_pText;
  SvgTextPart& TextPart() const { return Text().m_textPart; }
  SvgTextRun& Run() const { return Text().m_run; }
  bool HasTextRuns() const { return m_pText && !m_pText->m_textPart.m_runs.empty(); }
  CDV_SvgElementText& Text() const;

  // The parts of gradients, patterns and pictures, made when first asked for: most elements
  // have none of them.
  mutable std::unique_ptr<CDV_SvgElementExtra> m_pExtra;
  CDV_SvgElementExtra& Extra() const;
  SvgGradient& Gradient() const { return Extra().m_gradient; }
  SvgPatternDef& Pattern() const { return Extra().m_pattern; }
  SvgImageRef& Picture() const { return Extra().m_image; }
  SvgMarkerDef& Marker() const { return Extra().m_marker; }

  bool IsContainer() const;
  bool HasId() const { return m_pId != nullptr; }
  const char* GetId() const { return m_pId ? m_pId->first.c_str() : nullptr; }
  bool HasViewBox() const { return (m_container.m_nAlign & 0x0F) != kDV_SvgAlignNoViewBox; }
};

// Copies an element with everything inside it (for `use`). Null with the code in `result` when
// a part cannot be copied (style elements give 1002) or the copy budget runs out.
std::unique_ptr<SvgElement> CopySvgElement(const SvgElement& element, SvgElement* parent, int& result, int64_t& budget);
// Destroys a tree without recursion (deep trees would overflow the stack).
void DestroySvgTree(std::unique_ptr<SvgElement> root);
