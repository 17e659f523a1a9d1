// The SVG reader: parses a document into SvgElement records over the Expat push parser, then
// walks the tree depth first and reports it to a client through CDV_SvgCallbacks.
#pragma once

#include "CDV_SvgElement.h"
#include "import/svg/internal/CDV_SvgIdTable.h"
#include "document/CDV_SvgPushParser.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SvgCssSheet;
class CDV_SvgParser;
class CDV_VrimSvgStyleSheet;

// Limits on outside input.
constexpr int kDV_SvgMaxElementDepth = 256;
// How deep pictures that are SVG documents are drawn inside one another.
constexpr int kDV_SvgMaxEmbeddedDepth = 4;
constexpr int64_t kDV_SvgMaxElements = 1000000;
constexpr int64_t kDV_SvgMaxUseCopies = 100000;
constexpr int kDV_SvgMaxWalkDepth = 2048;
constexpr uint64_t kDV_SvgMaxTotalPixels = 400ull * 1000 * 1000;

// Where one run of a text goes: the positions its element gives (null when it gives none),
// its shifts (dx, dy: zero when none is given) and the text element's own position. A text
// runs on from where the run before it ended; `startsText` marks the first run of a text.
struct SvgTextPlacement
{
  const CDV_SvgLength* x = nullptr;
  const CDV_SvgLength* y = nullptr;
  CDV_SvgLength dx, dy;
  const CDV_SvgLength* textX = nullptr;
  const CDV_SvgLength* textY = nullptr;
  bool startsText = false;
  // Flowed text (in the region its shapes reported before its runs) and whether the run starts
  // a paragraph.
  bool flowed = false;
  bool startsParagraph = false;
  // xml:space="preserve": every space counts, at the start of a text as well.
  bool preserveSpaces = false;
  // The text is written top to bottom (writing-mode tb, tb-rl, vertical-rl, vertical-lr).
  bool vertical = false;
  // baseline-shift of the run (with its enclosing spans'): em of the run's font size (sub,
  // super, percentages) and a length (given when `shiftLength`), upwards.
  double shiftEm = 0.0;
  const CDV_SvgLength* shiftLength = nullptr;
  // The per-character lists of the run's span (null for none) and of the text; their first
  // values are those of x, y, dx and dy above.
  const SvgCharPositions* runPositions = nullptr;
  const SvgCharPositions* textPositions = nullptr;
  // letter-spacing between the run's characters (null: none).
  const CDV_SvgLength* letterSpacing = nullptr;
  // The lines the run's text and its enclosing elements' decoration draw (kDV_SvgUnderline,
  // kDV_SvgOverline, kDV_SvgLineThrough).
  int decoration = 0;
  // The run follows the path reported before it (its place lists, x, y and shifts do not
  // count); `startsPath` marks the first run along that path, `startOffset` where it starts.
  bool onPath = false;
  bool startsPath = false;
  const CDV_SvgLength* startOffset = nullptr;
};

// What the walk reports. Every operation does nothing unless the client overrides it.
class CDV_SvgCallbacks
{
public:
  virtual ~CDV_SvgCallbacks() = default;
  virtual void BeginGroup(const char* name, const SvgStyleRecord& style, double opacity) {}
  virtual void EndGroup(double opacity) {}
  virtual void BeginShape(const char* id, const SvgStyleRecord& style) {}
  virtual void EndShape() {}
  virtual void BeginPatternDef(const char* id, const SvgStyleRecord& style, double opacity) {}
  virtual void EndPatternDef(double opacity) {}
  virtual void MoveTo(double x, double y) {}
  virtual void LineTo(double x, double y) {}
  virtual void CurveTo(double x1, double y1, double x2, double y2, double x, double y) {}
  // A MoveTo that knows how many points the subpath it begins takes after its first (a hint for
  // its room); a client that does not read the hint takes it as a MoveTo.
  virtual void MoveToWithRoom(double x, double y, int64_t points) { MoveTo(x, y); }
  virtual void QuadTo(double x1, double y1, double x, double y) {}
  virtual void ArcTo(int largeArc, int sweep, double rx, double ry, double rotation, double x, double y) {}
  virtual void ClosePath() {}
  virtual void SetColor(const CDV_SvgPaint& color) {}
  virtual void SetFillOpacity(double value) {}
  virtual void SetFill(const SvgPaint& paint) {}
  virtual void SetFillRule(int code) {}
  // The rule of the shapes of a clip path: 0 nonzero, 1 evenodd.
  virtual void SetClipRule(int code) {}
  virtual void SetFontFamily(const char* family) {}
  virtual void SetFontSize(double size) {}
  // The font size with its unit; the number alone goes on to SetFontSize unless a client reads
  // the unit.
  virtual void SetFontSizeLength(const CDV_SvgLength& size) { SetFontSize(size.m_dValue); }
  virtual void SetFontStyle(int code) {}
  // font-variant: 0 normal, 1 small-caps.
  virtual void SetFontVariant(int code) {}
  virtual void SetFontWeight(int weight) {}
  virtual void SetOpacity(double value) {}
  virtual void SetDashArray(const double* dashes, int count) {}
  virtual void SetDashOffset(const CDV_SvgLength& offset) {}
  virtual void SetLineCap(int code) {}
  virtual void SetLineJoin(int code) {}
  virtual void SetMiterLimit(double value) {}
  virtual void SetStrokeOpacity(double value) {}
  virtual void SetStroke(const SvgPaint& paint) {}
  virtual void SetStrokeWidth(const CDV_SvgLength& width) {}
  virtual void SetVisibility(int visible) {}
  virtual void SetTextAnchor(int code) {}
  virtual void PushTransform(double a, double b, double c, double d, double e, double f) {}
  virtual void SetViewport(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                           const CDV_SvgLength& height, uint8_t align, const double viewBox[4])
  {
  }
  virtual void SetViewportSize(const CDV_SvgLength& width, const CDV_SvgLength& height) {}
  // One marker drawn at a vertex: a group whose content is in the space `content` makes (in the
  // space of the path), clipped to the rectangle `clip` (x, y, width, height in the content's
  // space) unless it is null. The content's elements follow, then EndMarker.
  virtual void BeginMarker(const char* id, const SvgStyleRecord& style, double opacity, const CDV_SvgMatrix& content,
                           const double* clip)
  {
    BeginGroup(id, style, opacity);
    PushTransform(content.a, content.b, content.c, content.d, content.e, content.f);
  }
  virtual void EndMarker(double opacity) { EndGroup(opacity); }
  virtual void Line(const CDV_SvgLength& x1, const CDV_SvgLength& y1, const CDV_SvgLength& x2, const CDV_SvgLength& y2)
  {
  }
  virtual void EndPath() {}
  virtual void Ellipse(const CDV_SvgLength& cx, const CDV_SvgLength& cy, const CDV_SvgLength& rx,
                       const CDV_SvgLength& ry)
  {
  }
  virtual void Rect(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
                    const CDV_SvgLength& height, const CDV_SvgLength& rx, const CDV_SvgLength& ry)
  {
  }
  virtual void Text(const CDV_SvgLength& x, const CDV_SvgLength& y, const char* text) {}
  // One run of a text with all it says about its place; unless a client follows the runs
  // itself, it goes on to Text at the run's own position or else the text's.
  // The path the next runs follow, before the first of them: its outline in the text's space
  // (the path's own transform first) between these two reports, and whether the document draws
  // the path (not when it stands in definitions or is not displayed).
  virtual void BeginTextPathGuide(const CDV_SvgMatrix& transform, bool drawn) {}
  virtual void EndTextPathGuide() {}
  // Around each run of a text: the run's style holds for that run alone.
  virtual void BeginTextRun() {}
  virtual void EndTextRun() {}
  virtual void TextRun(const SvgTextPlacement& placement, const char* text)
  {
    Text(placement.x ? *placement.x : *placement.textX, placement.y ? *placement.y : *placement.textY, text);
  }
  // After the last run of a text.
  virtual void EndText() {}
  // Before the runs of a flowed text, the shapes of its regions in their order, each between
  // these two reports: the number of its flowRegion (from 0) or -1 for a shape the text keeps
  // out of every region (flowRegionExclude).
  virtual void BeginFlowRegion(int region) {}
  virtual void EndFlowRegion() {}
  virtual void Image(const uint8_t* pixels, uint32_t pixelWidth, uint32_t pixelHeight, const CDV_SvgLength& x,
                     const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height)
  {
  }
  virtual void BeginClipped(const char* id) {}
  virtual void EndClipped() {}
  virtual void BeginClipPathDef(const char* id) {}
  // The space of the clip path's content, after BeginClipPathDef: its clipPathUnits (0
  // userSpaceOnUse, 1 objectBoundingBox: the unit square is the clipped element's box) and its
  // transform, which acts first.
  virtual void SetClipPathSpace(int units, const CDV_SvgMatrix& transform) {}
  virtual void EndClipPathDef() {}
  virtual void BeginMasked(const char* id) {}
  virtual void EndMasked() {}
  virtual void BeginMaskDef(const char* id) {}
  // A mask's maskUnits, after BeginMaskDef: 1 when its region is in the units of the masked
  // element's box (then an element whose box has no width or no height shows nothing), 0 when
  // it is in user space.
  virtual void SetMaskUnits(int units) {}
  virtual void EndMaskDef() {}
};

// One parsed document: the element tree, its ids, its style sheets and the reading state.
struct SvgParseContext
{
  struct StackEntry
  {
    int m_nRow;
    SvgElement* m_pCurrent;
    SvgElement* m_pText;
    SvgElement* m_pRun;
    SvgElement* m_pSpan;
    // The span's own run (a tspan or a link inside a text): the style and place that its
    // character data after a nested span continues in.
    SvgElement* m_pOwnSpan = nullptr;
    // xml:space="preserve" is in force.
    bool m_bPreserveSpace = false;
    // A child element has begun: character data from here on is not at the element's start.
    bool m_bHadElement = false;
    // Inside a flowed text's region (the number of its flowRegion, from 1) or its exclusion.
    uint8_t m_nFlowRegion = 0;
    bool m_bFlowExclude = false;
  };

  explicit SvgParseContext(CDV_SvgParser* parser);
  ~SvgParseContext();

  SvgElement* FindElement(std::string_view id) const;
  // The context's one entry for an id, made at its first use; it lives as long as the context.
  CDV_SvgIdEntry* InternId(const char* id);
  // Makes the element the one its id finds, unless an earlier element has it.
  void EnterId(SvgElement* element);
  // An element about to be released: its id finds nothing from now on.
  void ForgetId(const SvgElement* element);
  // The sheet of CDATA style sections, once one was met (while reading or after).
  CDV_VrimSvgStyleSheet* GetCdataSheet() const;

  CDV_SvgParser* m_pParser;
  std::string m_folder = ".";
  std::unique_ptr<SvgElement> m_pRoot;
  // Every id met (the keys are the elements' copies) and the element it finds, null when none.
  SvgIdTable m_ids;
  std::unique_ptr<SvgCssSheet> m_pTextSheet;
  std::unique_ptr<CDV_SvgSaxStyleSheet> m_pCdataSheetOwned;  // after the parse
  CDV_VrimSvgStyleSheet* m_pCdataSheet = nullptr;
  CDV_SvgSaxContext m_reader;
  std::vector<StackEntry> m_stack;
  bool m_bCharacterRunOpen = false;  // the last event was character data
  // The run the character data read since the last element's start or end went into, where in
  // its text that data begins, and whether it was read under xml:space="preserve".
  SvgElement* m_pCharsRun = nullptr;
  size_t m_nCharsStart = 0;
  bool m_bCharsPreserved = false;
  // What the document holds that the import leaves out: the parts of texts on a path that the
  // program's layout along a path cannot hold (textPath elements that stretch the glyphs, put
  // them on the other side, space them by their own rule, give their own path, follow nothing,
  // or spans in them with places of their own) and elements drawn through a filter effect.
  int64_t m_nTextPaths = 0;
  int64_t m_nFilters = 0;
  // The ids textPath and tref elements refer to: their elements stay after they are drawn.
  std::set<std::string, std::less<>> m_textPathTargets;
  // The namespace declarations in scope while reading (prefix, name; "" the default one) and,
  // for each open element, how many were in scope before it.
  std::vector<std::pair<std::string, std::string>> m_namespaces;
  std::vector<size_t> m_namespaceMarks;
  bool m_bSecondPassDone = false;
  std::unique_ptr<SvgParseContext> m_pSecondPass;
  bool m_bHasSecondPass = false;
  // The source, for the second pass.
  const char* m_pBuffer = nullptr;
  size_t m_nBufferLength = 0;
  std::string m_sourcePath;
  // The XML reader's status when the reading ended (kDV_SvgSaxEntityBomb: refused whole).
  int32_t m_nReadStatus = 0;
};

class CDV_SvgParser
{
public:
  CDV_SvgParser();
  virtual ~CDV_SvgParser();

  // The client the walk reports to (not owned).
  void SetCallbacks(CDV_SvgCallbacks* callbacks) { m_pCallbacks = callbacks; }
  CDV_SvgCallbacks* GetCallbacks() const { return m_pCallbacks; }

  // Reads a file (plain or gzip-compressed) and walks it. False when the file cannot be opened
  // and when its entities expand past their bound (IsEntityBomb; nothing is walked then); other
  // errors inside the document show in what the walk reports.
  bool ParseFile(const std::string& path);
  // Reads a buffer (never decompressed) and walks it. False for a null buffer and for an entity
  // bomb.
  bool ParseMemory(const char* data, size_t length);
  // The last parse stopped because the text's entities expanded far beyond the text itself.
  bool IsEntityBomb() const { return m_bEntityBomb; }
  // Reads a file into a fresh context without a second pass and without a walk, then drops
  // the context (and any earlier one). False only when the file cannot be opened as a regular
  // file; what the document holds does not matter.
  bool CheckFile(const std::string& path);

  bool GetRootViewBox(double viewBox[4], uint8_t& align) const;
  void GetRootSize(CDV_SvgLength& width, CDV_SvgLength& height) const;
  const std::string& GetFilePath() const { return m_filePath; }
  SvgParseContext* GetContext() const { return m_pContext.get(); }
  const SvgElement* GetRoot() const { return m_pContext ? m_pContext->m_pRoot.get() : nullptr; }
  static SvgElement* FindElement(const SvgParseContext* context, std::string_view id);

  // A vertex markers are drawn at: x, y, the direction there (radians), 0 start, 1 mid, 2 end.
  struct MarkerVertex
  {
    double x, y, angle;
    int which;
  };

  int WalkElement(SvgElement& element);
  // Walks the children in order; a drawing's shape that nothing can lead to again is released
  // once reported (its place in the list stays empty).
  int WalkChildren(CDV_SvgElementList& children);
  // A switch's content: its first drawn child whose conditions hold.
  int WalkSwitch(SvgElement& e);

  bool IsInUse() const { return m_bInUse; }
  bool IsWalking() const { return m_bWalking; }
  // The pattern along `pattern`'s href chain (itself first) whose children it paints: the first
  // that has any; null when none has.
  SvgElement* FindPatternContent(const SvgElement& pattern) const;

  // Reading one document into a context (also used by the second pass).
  bool ReadFileInto(SvgParseContext& context, const std::string& path);
  void ReadMemoryInto(SvgParseContext& context, const char* data, size_t length);
  // Copy budget of `use` elements, shared by all passes of one parse.
  int64_t& CopyBudget() { return m_nCopyBudget; }
  int64_t& ElementBudget() { return m_nElementBudget; }

private:
  // The style's properties, then (unless `definitions` is false) the content of its clip path
  // and mask.
  void ReportStyle(SvgStyleRecord& style, bool definitions = true);
  void ReportClipAndMask(SvgStyleRecord& style);
  // Whether the style's clip path (mask) applies: not inside a clip path's content, and not one
  // being walked already.
  bool ClipApplies(const SvgStyleRecord& style) const;
  bool MaskApplies(const SvgStyleRecord& style) const;
  // The content of a clip path or mask (kind 15 or 16) between its begin and end reports.
  void ReportDefinition(const SvgElement& definition, int kind);
  void EmitPath(const SvgPathLists& path);
  int WalkText(SvgElement& text);
  // The outline of the path a textPath of the text refers to; false (counted as left out) when
  // the reference finds no path.
  bool ReportTextPathGuide(const SvgElement& text, const SvgTextOnPath& path);
  // The markers of a drawn path or line at its vertices, each walked as a group in the
  // element's space (`m`).
  void WalkMarkers(const SvgElement& element, const CDV_SvgMatrix& m, const std::vector<MarkerVertex>& vertices);
  int WalkPattern(SvgElement& pattern);
  int WalkImage(SvgElement& image);
  // A picture that is an SVG document: its root walked as a viewport nested in the picture's
  // place (x, y, width, height and preserveAspectRatio), clipped to it.
  int WalkEmbeddedSvg(SvgElement& image);
  void StartWalk();
  bool IsDoneAfterWalk(const SvgElement& e) const;

  CDV_SvgCallbacks* m_pCallbacks = nullptr;
  std::unique_ptr<SvgParseContext> m_pContext;
  bool m_bInUse = false;
  std::string m_filePath;
  bool m_bEntityBomb = false;
  bool m_bWalking = false;
  int64_t m_nCopyBudget = kDV_SvgMaxUseCopies;
  int64_t m_nElementBudget = kDV_SvgMaxElements;
  int m_nWalkDepth = 0;
  // The "visibility" the element being walked inherits (its parent's in the walk; a definition,
  // a marker and an embedded document start visible, as their content inherits from where they
  // stand, not from what refers to them).
  bool m_bWalkVisible = true;
  int m_nEmbeddedDepth = 0;    // pictures that are SVG documents being walked, one in another
  int m_nDefinitionWalks = 0;  // pattern walks under way
  uint64_t m_nPixelBudget = kDV_SvgMaxTotalPixels;
  std::set<const SvgElement*> m_active;  // definitions being walked (no re-entry)
  int m_nClipContent = 0;                // clip paths whose content is being walked
};
