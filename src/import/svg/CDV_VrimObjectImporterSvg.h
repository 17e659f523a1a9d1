// The SVG importer: reads an SVG file or text with CDV_SvgParser and builds design objects from
// what the walk reports: groups for containers, one shape per drawing element, clipping groups
// for clip paths. The result is one object in document units with its top-left corner at the
// origin, owned by the caller. The importer keeps the structure (groups, viewports, markers,
// clip paths, masks, the result); the style, the geometry, the text and the paint servers are
// jobs of their own (internal/), each given the context they share.
#pragma once

#include "CDV_SvgParser.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/svg/internal/CDV_SvgGeometryBuilder.h"
#include "import/svg/internal/CDV_SvgImportContext.h"
#include "import/svg/internal/CDV_SvgPaintServers.h"
#include "import/svg/internal/CDV_SvgStyleResolver.h"
#include "import/svg/internal/CDV_SvgTextLayout.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class CDV_VrimObject;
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
  // Where the font draws its decoration lines, down from the baseline to each line's top, and
  // their thicknesses: underline top and thickness, line-through top and thickness, overline
  // top (negative: above the baseline; the overline is as thick as the underline). `lines`
  // false when the maker does not tell.
  bool lines = false;
  double underline = 0.0, underlineThickness = 0.0, lineThrough = 0.0, lineThroughThickness = 0.0, overline = 0.0;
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
// typographic metrics (left at 0 when it cannot tell), and where the font draws its decoration
// lines (the five values of SDV_SvgTextRun in order; left alone when it cannot tell).
using FDV_SvgTextRunMeasurer = CDV_VrimObject* (*)(const char* utf8, const std::string& family, int weight, int style,
                                                   double size, double& advance, double& ascent, double* descent,
                                                   double letterSpacing, double* upright, double* emAscent,
                                                   double* lines);
void SetSvgTextRunMeasurer(FDV_SvgTextRunMeasurer measure);

// The same through a builder that answers the object alone (its origin as above): the pen then
// moves to the right edge of what the run draws, and the ascent is taken as 0.8 of the size.
using FDV_SvgTextRunBuilder =
    std::function<CDV_VrimObject*(const char* utf8, const SDV_SvgFontFace& face, double size)>;
void SetSvgTextRunBuilder(FDV_SvgTextRunBuilder builder);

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
  double GetUnitsPerInchX() const { return m_ctx.m_unitsPerInchX; }
  double GetUnitsPerInchY() const { return m_ctx.m_unitsPerInchY; }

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
  void MoveTo(double x, double y) override { m_geometry.MoveTo(x, y); }
  void LineTo(double x, double y) override { m_geometry.LineTo(x, y); }
  void CurveTo(double x1, double y1, double x2, double y2, double x, double y) override
  {
    m_geometry.CurveTo(x1, y1, x2, y2, x, y);
  }
  void MoveToWithRoom(double x, double y, int64_t points) override { m_geometry.MoveToWithRoom(x, y, points); }
  void QuadTo(double x1, double y1, double x, double y) override { m_geometry.QuadTo(x1, y1, x, y); }
  void ArcTo(int largeArc, int sweep, double rx, double ry, double rotation, double x, double y) override
  {
    m_geometry.ArcTo(largeArc, sweep, rx, ry, rotation, x, y);
  }
  void ClosePath() override { m_geometry.ClosePath(); }
  void SetFillOpacity(double value) override { m_style.SetFillOpacity(value); }
  void SetFill(const SvgPaint& paint) override { m_style.SetFill(paint); }
  void SetStrokeOpacity(double value) override { m_style.SetStrokeOpacity(value); }
  void SetStroke(const SvgPaint& paint) override { m_style.SetStroke(paint); }
  void SetStrokeWidth(const CDV_SvgLength& width) override { m_style.SetStrokeWidth(width); }
  void SetDashArray(const double* dashes, int count) override { m_style.SetDashArray(dashes, count); }
  void SetLineCap(int code) override { m_style.SetLineCap(code); }
  void SetLineJoin(int code) override { m_style.SetLineJoin(code); }
  void SetMiterLimit(double value) override { m_style.SetMiterLimit(value); }
  void SetFontFamily(const char* family) override { m_style.SetFontFamily(family); }
  void SetFontSize(double size) override { m_style.SetFontSize(size); }
  void SetFontSizeLength(const CDV_SvgLength& size) override { m_style.SetFontSizeLength(size); }
  void SetFillRule(int code) override { m_style.SetFillRule(code); }
  void SetClipRule(int code) override { m_style.SetClipRule(code); }
  void SetFontStyle(int code) override { m_style.SetFontStyle(code); }
  void SetFontVariant(int code) override { m_style.SetFontVariant(code); }
  // A weight from 1 to 1000, or kDV_SvgFontWeightBolder or kDV_SvgFontWeightLighter (one step
  // from the inherited weight).
  void SetFontWeight(int weight) override { m_style.SetFontWeight(weight); }
  void SetTextAnchor(int code) override { m_style.SetTextAnchor(code); }
  void PushTransform(double a, double b, double c, double d, double e, double f) override;
  void SetViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                   const CDV_SvgLength& height, uint8_t align, const double viewBox[4]) override;
  void SetViewportSize(const CDV_SvgLength& width, const CDV_SvgLength& height) override;
  void Line(const CDV_SvgLength& x1, const CDV_SvgLength& y1, const CDV_SvgLength& x2, const CDV_SvgLength& y2) override
  {
    m_geometry.Line(x1, y1, x2, y2);
  }
  void EndPath() override { m_geometry.EndPath(); }
  void Ellipse(const CDV_SvgLength& cx, const CDV_SvgLength& cy, const CDV_SvgLength& rx,
               const CDV_SvgLength& ry) override
  {
    m_geometry.Ellipse(cx, cy, rx, ry);
  }
  void Rect(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height,
            const CDV_SvgLength& rx, const CDV_SvgLength& ry) override
  {
    m_geometry.Rect(x, y, width, height, rx, ry);
  }
  void Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text) override { m_text.Text(x, y, text); }
  // Follows the runs of a text: each starts where the one before it ended, unless it gives a
  // position of its own, and moves by its shifts.
  void TextRun(const SvgTextPlacement& placement, const char* text) override { m_text.TextRun(placement, text); }
  void EndText() override { m_text.EndText(); }
  void BeginFlowRegion(int region) override { m_text.BeginFlowRegion(region); }
  void EndFlowRegion() override { m_text.EndFlowRegion(); }
  void BeginTextPathGuide(const CDV_SvgMatrix& transform, bool drawn) override
  {
    m_text.BeginTextPathGuide(transform, drawn);
  }
  void EndTextPathGuide() override { m_text.EndTextPathGuide(); }
  void BeginTextRun() override { m_text.BeginTextRun(); }
  void EndTextRun() override { m_text.EndTextRun(); }
  void Image(const uint8_t* pixels, uint32_t pixelWidth, uint32_t pixelHeight, const CDV_SvgLength& x,
             const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height) override
  {
    m_geometry.Image(pixels, pixelWidth, pixelHeight, x, y, width, height);
  }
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

  // What the jobs share, and the jobs.
  SDV_SvgImportContext m_ctx;
  CDV_SvgPaintServers m_paint{m_ctx};
  CDV_SvgStyleResolver m_style{m_ctx, m_paint};
  CDV_SvgGeometryBuilder m_geometry{m_ctx, m_style, *this};
  CDV_SvgTextLayout m_text{m_ctx, m_style};

  void Reset(uint64_t flags);
  CDV_VrimObject* Run(bool fromFile, const CDV_Path& path, const char* text, size_t length, uint64_t flags);
  CDV_VrimObject* BuildResult(uint64_t flags);
  void OpenGroup(CDV_VrimObject* group, const char* name);
  // Ends the current group: its matrix goes, it joins its parent, or goes when it is empty.
  void FinishGroup();
  // An object that ends joins the parent it was made for, unless it is not kept: then it goes.
  void JoinOrDrop(CDV_VrimObject* object, bool keep);
  void ApplyShapeName(const char* name);
  void BeginWrapperGroup(const char* name);
  void EndWrapperGroup();

  std::vector<CDV_VrimObject*> m_clipStack;
  CDV_VrimObject* m_pRoot = nullptr;
  CDV_VrimObject* m_pRegMarks = nullptr;
  bool m_bViewportSeen = false;
  double m_viewBox[4] = {0, 0, 0, 0};
  void SetNestedViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                         const CDV_SvgLength& height, uint8_t align, const double viewBox[4]);
  // Markers open now, innermost last.
  std::vector<SDV_SvgMarkerClip> m_markerClips;
  // Drops what of the marker's content lies wholly outside its clip rectangle and clips the
  // group only where some of it reaches past an edge.
  void TrimMarker(const SDV_SvgMarkerClip& marker);
  CDV_SvgLength m_rootWidth, m_rootHeight;
  bool m_bKeepEmptyGroups = false;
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
  int m_nMaskDefinitions = 0;  // masks whose content is being reported
};
