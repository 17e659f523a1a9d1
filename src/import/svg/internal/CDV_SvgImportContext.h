// What the jobs of the SVG importer share while a file is walked: the parser, the resolutions,
// the viewports lengths refer to, the composed matrices and the styles, the groups and shapes
// open now and where each goes when it ends, and the pattern templates kept outside the result.
// The importer owns it; its style resolver, geometry builder, text layout and paint servers each
// hold a reference to it.
#pragma once

#include "import/svg/CDV_SvgElement.h"
#include "import/svg/internal/CDV_SvgImportSupport.h"

#include <cstdint>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDV_ImportPictureFolder;
class CDV_SvgParser;
class CDV_VrimObject;
class CDV_VrimPathPointBlocks;

// The style an element draws with, as the walk resolves it (each element starts from its
// parent's).
struct SDV_SvgImportStyle
{
  SvgPaint m_fill{kDV_SvgPaintColor, {}, nullptr};
  SvgPaint m_stroke;
  double m_dFillOpacity = 1.0;
  double m_dStrokeOpacity = 1.0;
  CDV_SvgLength m_strokeWidth{1.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  std::string m_fontFamily;
  int m_nFontStyle = 0;    // 0 normal, 1 italic, 2 oblique
  int m_nFontVariant = 0;  // 0 normal, 1 small capitals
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

// A nested svg viewport while its content is reported: its group, the size its percentages
// refer to, and the outline of the viewport (in the design's space) when it clips, which joins
// the group as its clip path when the group ends.
struct SDV_SvgNestedViewport
{
  CDV_VrimObject* group = nullptr;
  double width = 0.0, height = 0.0;
  CDV_VrimObject* clip = nullptr;
};

struct SDV_SvgImportContext
{
  using Matrix = svgimport::Matrix;
  // Where open objects go: one entry for each object begun and not joined yet, the newest last
  // (a few at a time, as deep as the open elements, so a list looked through from its end).
  using PendingParent = std::pair<CDV_VrimObject*, CDV_VrimObject*>;

  SDV_SvgImportContext();
  ~SDV_SvgImportContext();

  CDV_SvgParser* m_pParser = nullptr;
  double m_dParseUnitsPerInch = 72.0;
  double m_unitsPerInchX = 72.0;
  double m_unitsPerInchY = 72.0;
  // The document's viewport in user units (what percentages of the geometry refer to).
  double m_viewportWidth = 0.0, m_viewportHeight = 0.0;
  // Nested viewports open now, innermost last.
  std::vector<SDV_SvgNestedViewport> m_nestedViewports;
  std::vector<Matrix> m_matrixStack;  // composed: each entry maps its element's points to the root
  std::vector<SDV_SvgImportStyle> m_styleStack;
  std::vector<CDV_VrimObject*> m_groupStack;
  CDV_VrimObject* m_pCurrentGroup = nullptr;
  std::vector<CDV_VrimObject*> m_shapeStack;
  CDV_VrimObject* m_pCurrentShape = nullptr;
  CDV_VrimObject* m_pCurrentClipGroup = nullptr;
  std::vector<CDV_VrimObject*> m_definitionGroups;  // pattern templates (not in the result)
  std::vector<PendingParent> m_pendingParents;
  std::vector<int> m_modeStack{0};
  int m_nClipDefinitions = 0;  // clip paths whose content is being reported
  // Gradient fills the run gave its shapes: without any, no object of the run holds a gradient
  // and moving the drawing leaves no gradient to move.
  int64_t m_nGradientFills = 0;
  // The outline of the path the next runs of a text follow (while it is reported and until its
  // first run takes it).
  CDV_VrimObject* m_pPathGuide = nullptr;
  std::unique_ptr<CDV_ImportPictureFolder> m_pPictureFolder;  // while pictures are stored
  CDV_VrimPathPointBlocks* m_pPointBlocks = nullptr;          // the run's, while it lasts

  SDV_SvgImportStyle* TopStyle() { return m_styleStack.empty() ? nullptr : &m_styleStack.back(); }
  const SDV_SvgImportStyle* TopStyle() const { return m_styleStack.empty() ? nullptr : &m_styleStack.back(); }
  // A length in user units by its unit code at `unitsPerInch`.
  double LengthToUserUnits(const CDV_SvgLength& length, double unitsPerInch) const;
  // A length of the geometry in user units: physical units at this import's resolution, em and
  // ex from the current font size, percentages of the viewport (the innermost nested one, else
  // the document's) along the length's axis.
  double ToUserUnits(const CDV_SvgLength& length) const;
  // How much a length of the current element's user units is in the document's units (96 per
  // inch): the square root of the area scale of its matrix to the root and of the root's units;
  // 1 for a matrix that collapses lengths.
  double DocumentScale() const;

  void PushMatrix(const Matrix& local);
  void PopMatrix();
  void PushStyleCopy();
  void PopStyle();
  void CloseGroup();
  // A group of definitions (a clip path's content, a flowed text's region) under the current
  // clip group, else kept with the templates; EndDefinition closes it.
  void AttachDefinition(const char* id, const char* suffix);
  void EndDefinition();
  // Mode 1 while a pattern's content is walked for a fill, 0 otherwise.
  void PushMode(int mode);
  void PopMode();
  int CurrentMode() const;
  // The object's entry, null when it has none.
  PendingParent* FindPendingParent(CDV_VrimObject* object);
  void SetPendingParent(CDV_VrimObject* object, CDV_VrimObject* parent);
  CDV_VrimObject* TakePendingParent(CDV_VrimObject* object);
  // The pattern template of the name, taken out of the templates when `takeOut` is set.
  CDV_VrimObject* FindDefinitionGroup(const std::string& name, bool takeOut);
};
