// The SVG importer's style resolver: the properties the walk reports, kept on the top record of
// the style stack; the style applied to the current shape when its outline is done (its fill
// rule, colours and opacities, its gradient or pattern paints through the paint servers, its
// dashes as a line style); the line styles of marked names; which open shapes are filled.
#pragma once

#include "import/svg/internal/CDV_SvgImportContext.h"

#include <vector>

class CDV_SvgPaintServers;
class CDV_VrimLineStyle;
class CDV_VrimObject;

class CDV_SvgStyleResolver
{
public:
  CDV_SvgStyleResolver(SDV_SvgImportContext& context, CDV_SvgPaintServers& paint);
  CDV_SvgStyleResolver(const CDV_SvgStyleResolver&) = delete;
  CDV_SvgStyleResolver& operator=(const CDV_SvgStyleResolver&) = delete;

  // Forgets the filled shapes and line styles of an import before.
  void Reset();

  void SetFillOpacity(double value);
  void SetFill(const SvgPaint& paint);
  void SetStrokeOpacity(double value);
  void SetStroke(const SvgPaint& paint);
  void SetStrokeWidth(const CDV_SvgLength& width);
  void SetDashArray(const double* dashes, int count);
  void SetLineCap(int code);
  void SetLineJoin(int code);
  void SetMiterLimit(double value);
  void SetFontFamily(const char* family);
  void SetFontSize(double size);
  void SetFontSizeLength(const CDV_SvgLength& size);
  void SetFillRule(int code);
  void SetClipRule(int code);
  void SetFontStyle(int code);
  void SetFontVariant(int code);
  // A weight from 1 to 1000, or kDV_SvgFontWeightBolder or kDV_SvgFontWeightLighter (one step
  // from the inherited weight).
  void SetFontWeight(int weight);
  void SetTextAnchor(int code);

  // Applies the top style to the current shape.
  void ApplyStyle();
  // The current shape's line style of dash lengths (the file's own when `imported`), shared by
  // the shapes of the import that draw the same dashes.
  void AttachLineStyle(const double* lengths, int count, bool imported);
  void AttachLineStyle(double on, double off, bool imported);
  // The line style a perforation mark in a name gives (".PERF.a.b": a on, b off at 72 per inch).
  void AttachPerforation(const char* after);
  // Whether the shape was filled (its open subpaths close when it ends); it is forgotten here.
  bool TakeFilledShape(CDV_VrimObject* shape);

private:
  void MarkFilledShape(CDV_VrimObject* shape, bool filled);

  SDV_SvgImportContext& m_ctx;
  CDV_SvgPaintServers& m_paint;
  // The open shapes that are filled (their open subpaths close when they end).
  std::vector<CDV_VrimObject*> m_filledShapes;
  // Line styles this import made (pending until the main thread registers them).
  std::vector<CDV_VrimLineStyle*> m_lineStyles;
};
