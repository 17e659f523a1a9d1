// The PDF importer: the sink of the page-content interpreter. It keeps the graphics-state
// stack, builds a shape for every painted path, wraps clipped and masked content in clipping
// groups, turns shadings into gradient-filled rectangles and image XObjects into image objects,
// and at the end brings the page group into design space (96 units an inch, y downward, the
// page's /Rotate applied).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "import/CDV_ImportedTree.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/pdf/CDV_PDFParser.h"

class CDV_PDFParser_Font;
class CDV_PdfFontProgram;
class CDV_Color;
class CDV_Image;
class CDV_VrimFont;
class CDV_VrimGradient;
class CDV_VrimObjectGroup;
class CDV_VrimObjectShape;

// Import flags read here.
constexpr uint64_t kDV_PdfImportSkipImages = 0x80;
constexpr uint64_t kDV_PdfImportFlat = 0x100;
constexpr uint64_t kDV_PdfImportPreview = 0x800;

struct PdfGraphicsState
{
  PdfGraphicsState();
  ~PdfGraphicsState();
  PdfGraphicsState(const PdfGraphicsState&) = delete;
  PdfGraphicsState& operator=(const PdfGraphicsState&) = delete;
  // Every field of `other` except the gradient.
  void CopyFrom(const PdfGraphicsState& other);

  double m_CTM[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // rows (a b 0) (c d 0) (e f 1)
  uint32_t m_nFillColor = 0xFF000000;             // 0xAABBGGRR
  uint32_t m_nStrokeColor = 0xFF000000;
  double m_dLineWidth = 1.0;  // 1/96 inch
  double m_dStrokeAlpha = 1.0;
  double m_dFillAlpha = 1.0;
  int64_t m_nLineCap = 2;
  int64_t m_nLineJoin = 0;
  double m_dMiterLimit = 10.0;
  int64_t m_nBlendMode = 0;
  std::vector<int64_t> m_vecDash;
  std::shared_ptr<CDV_PDFParser_Pattern> m_pPattern;
  CDV_VrimObject* m_pClipGroup = nullptr;   // not owned (lives in the design)
  CDV_VrimObject* m_pClipFolder = nullptr;  // pending clip-path folder
  // The group of the soft mask what is painted belongs to (its last child is the mask), and the
  // clip group it lies in (null: none); not owned.
  CDV_VrimObject* m_pMaskGroup = nullptr;
  CDV_VrimObject* m_pMaskOuter = nullptr;
  CDV_VrimGradient* m_pGradient = nullptr;  // owned
  int32_t m_nFillKind = 1;    // 0 none, 1 colour, 3 pattern
  int32_t m_nStrokeKind = 1;  // 0 none, 1 colour
};

class CDV_VrimObjectImporterPdf : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterPdf();
  ~CDV_VrimObjectImporterPdf() override;

  // The first page: ImportPage(path, 0, flags).
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
  CDV_VrimObject* ImportPage(const CDV_Path& path, int64_t page, uint64_t flags) override;
  bool CanImportFile(const CDV_Path& path) override;

  // The page group (or with kDV_PdfImportFlat one image object); an empty group when the page
  // cannot be read. Null only when the page index lies outside the document.
  virtual CDV_VrimObject* Import(const CDV_Path& path, int64_t page, uint64_t flags);
  // The same over a document in memory (named "memory.pdf").
  CDV_VrimObject* ImportFromMemory(const std::string& bytes, int64_t page, uint64_t flags);
  virtual int GetPageCount(const CDV_Path& path);

  virtual void SetPageBox(const double box[4]);
  virtual void MoveTo(double x, double y);
  virtual void LineTo(double x, double y);
  virtual void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  virtual void AddRectangle(double x, double y, double width, double height);
  virtual void ClosePath();
  virtual void FinishPath();
  virtual void EndPathNoPaint();
  // The path of a hidden layer: gone, unless it is the clip path a clip waits for.
  void DiscardPath();
  // A nested content stream begins: the path under construction waits until it ends. At its end
  // the stream's own unfinished path goes and the waiting one is current again.
  void BeginStream();
  void EndStream();
  virtual PdfGraphicsState* GetGraphicsState();

  void Stroke();
  void Fill(int evenOdd);
  void FillAndStroke(int evenOdd);
  void FillWithPattern();
  // A fill of an uncoloured tiling pattern: the shape stays, filled (and with B stroked) as
  // drawn in the pattern's colour, and its cell (drawn now, in that colour, in pattern space)
  // becomes its pattern fill once the page is placed, where the cell's sides are square to each
  // other (the program's tiles are never skewed).
  bool IsUncolouredPatternFill() const;
  void TakeUncolouredPattern(CDV_VrimObject* shape);
  CDV_VrimObject* DrawUncolouredCell(CDV_PDFParser_Pattern& pattern, uint32_t color);
  struct SDV_UncolouredFill
  {
    int64_t m_nShapeId = 0;
    std::unique_ptr<CDV_VrimObject> m_pCell;  // in units of 1/96 inch of pattern space
    CDV_ImportMatrix m_toPoints{};            // pattern space to the page's points
    double m_step[2] = {0, 0};
    double m_bbox[4] = {0, 0, 0, 0};
  };
  // Lays out the cells of the shapes still in the page (their ids), the page placed by the
  // matrix from points.
  void ApplyUncolouredPatterns(CDV_VrimObject* page, const CDV_ImportMatrix& normalised);
  void LayOutUncolouredCell(CDV_VrimObject* shape, const SDV_UncolouredFill& fill, const CDV_ImportMatrix& normalised);
  void ConcatMatrix(double a, double b, double c, double d, double e, double f);
  void SaveGraphicsState();
  void PopGraphicsState();
  void BeginClipGroup();
  // A soft mask: a group of clip mode 2 whose last child, the mask, holds what the mask's group
  // paints (drawn between BeginMaskGroup and EndMaskContent, in a state of its own); what is
  // painted after it goes into the group before the mask, until the state ends or ClearMask.
  // The document masks by luminance (as SVG masks): what an Alpha mask paints masks as white.
  void BeginMaskGroup(bool alpha);
  void EndMaskContent();
  void ClearMask();
  void PlaceInClipGroup(CDV_VrimObject* object);
  void PaintShading(CDV_PDFParser_Gradient* gradient);
  // A picture (a stencil in the fill colour). The stencils of Type 3 glyphs (bitmap fonts) come
  // in as the filled outlines of the pixels they paint: text to cut, in the text's colour.
  void AddImage(CDV_PDFParser_Image* image);
  void SetLineWidth(double width);
  void SetDash(const int64_t* lengths, int64_t count);
  void SetStrokeColor(double red, double green, double blue);
  void SetFillColor(double red, double green, double blue);
  void RemovePageSizedClips();
  // Text: each shown string becomes a text object of glyphs in the current text group.
  void BeginText();
  void EndText();
  void ShowText(PdfTextState* state);
  // The font of the PDF font's embedded program, opened from memory (once per import) and named
  // by the font's base name; null when it has none or it cannot be opened.
  CDV_VrimFont* GetEmbeddedFont(const CDV_PDFParser_Font* font);
  // The shown strings of a font that embeds its program (TrueType, Type 1, CFF), or of a Type 3
  // font, as the outlines of its glyphs at their places (one shape a string), laid out by the
  // font's widths; false (nothing made) for a font whose program cannot be read. With
  // `substitute` the font's stand-in among the installed fonts draws a font without a program
  // that can be read.
  bool ShowTextAsOutlines(PdfTextState* state, bool substitute = false);
  // The embedded program of the font, opened once per import; null without one.
  CDV_PdfFontProgram* GetFontProgram(const CDV_PDFParser_Font* font);
  // The installed font that stands in for the font (fontconfig's choice), opened once per
  // import; null when there is none.
  CDV_PdfFontProgram* GetSubstituteProgram(const CDV_PDFParser_Font* font);
  // A Type 3 glyph: its procedure run with the pen's matrix, in the text's colour.
  void DrawType3Glyph(PdfTextState* state, uint32_t code, double pen, double lineY, const CDV_Color& color);

  // The run limits of the next import (tests lower them).
  PdfImportLimits m_limits;

  // State.
  std::vector<PdfGraphicsState*> m_vecStates;  // owned; the last is current
  PdfGraphicsState* m_pState = nullptr;
  std::vector<CDV_VrimObject*> m_vecGroups;
  CDV_VrimObject* m_pParent = nullptr;
  CDV_VrimObjectShape* m_pPath = nullptr;
  std::vector<CDV_VrimObjectShape*> m_vecWaitingPaths;  // owned: the paths of the streams outside
  CDV_VrimObject* m_pPageGroup = nullptr;
  CDV_VrimObject* m_pTextGroup = nullptr;
  CDV_VrimObjectShape* m_pTextClip = nullptr;  // owned: the glyphs of modes 4-7 until ET
  void* m_pLastFont = nullptr;
  // The fonts embedded in the document, opened from memory once per import, by the key of
  // their program (null for a program FreeType could not open).
  std::map<std::string, std::shared_ptr<CDV_VrimFont>> m_mapEmbeddedFonts;
  // The embedded programs drawn as outlines, by their bytes' hash and length (null for one
  // FreeType could not open).
  std::map<std::string, std::shared_ptr<CDV_PdfFontProgram>> m_mapFontPrograms;
  // The same programs by the address of the bytes the fonts of the run share, which the entry
  // holds (so that no other bytes come to that address).
  std::map<const uint8_t*, std::pair<std::shared_ptr<uint8_t[]>, std::shared_ptr<CDV_PdfFontProgram>>>
      m_mapProgramsByData;
  // The installed stand-ins, by file and face index (null for one FreeType could not open).
  std::map<std::string, std::shared_ptr<CDV_PdfFontProgram>> m_mapSubstitutes;
  // fontconfig's choice for each font dictionary of the run (an empty file: none).
  std::map<const void*, std::pair<std::string, int>> m_mapSubstituteFiles;
  int64_t m_nTextCount = 0;
  double m_pageBox[4] = {0, 0, 0, 0};  // smallest x, smallest y, largest x, largest y
  std::string m_strFileName;
  double m_subpathStart[2] = {0, 0};
  bool m_bHasShading = false;
  bool m_bCompat = false;
  int64_t m_nClipCount = 0;
  int64_t m_nMaskCount = 0;
  // The masks whose content is being drawn: the parent before each, the clip group its group
  // lies in, and the count of states then.
  struct SDV_MaskContent
  {
    CDV_VrimObject* m_pParent = nullptr;
    CDV_VrimObject* m_pOuter = nullptr;
    size_t m_nStates = 0;
    bool m_bAlpha = false;
  };
  std::vector<SDV_MaskContent> m_vecMaskContent;
  std::vector<SDV_UncolouredFill> m_vecUncolouredFills;
  int64_t m_nUncolouredCells = 0;  // uncoloured cells being drawn: their colours are not theirs
  // The CTM each nested content stream began with: the space its patterns are placed in.
  std::vector<CDV_ImportMatrix> m_vecStreamBases;
  CDV_ImportMatrix m_normalised{};               // points onto the design, once Normalise has run
  int64_t m_nGlyphDepth = 0;                     // Type 3 glyph procedures being run
  PdfPageInterpreter* m_pInterpreter = nullptr;  // during Import

protected:
  // The filled outline of a stencil's painted pixels, placed by the matrix of its pixel corners.
  void AddStencilShape(const CDV_Image& stencil, const CDV_ImportMatrix& m);
  // The point through the scale and the CTM.
  void MapPoint(double x, double y, double& outX, double& outY) const;
  void BeginPathObject();
  void FillPart(int evenOdd);
  CDV_VrimObject* RunImport(const std::string& name, const CDV_Path* path, const std::string* bytes,
                            int64_t page, uint64_t flags);
  void InstallSink(PdfPageInterpreter& interpreter);
  // What reaches past the part of the page viewers show is clipped to it: the page's content moves
  // into a clipping group of the page's rectangle (returned), as the SVG import clips to its
  // viewport; null when everything lies on the page.
  CDV_VrimObject* ClipToPage();
  void Normalise(double rotation);
  CDV_VrimObject* RenderFlat(CDV_VrimObject* group);
};
