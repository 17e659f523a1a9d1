#include "export/CDV_VrimObjectExporterPdf.h"

#include <cmath>
#include <memory>
#include <vector>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimPdfDocument.h"
#include "export/internal/CDV_VrimExportClipArea.h"
#include "foundation/CDV_AsciiText.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"

namespace
{
constexpr int kFlagRegMark = 1;
constexpr int kFlagClipPath = 2 | 4;
constexpr int kCutOnly = 3;

bool IsJpegName(const CDV_Path& file)
{
  const std::string ext = file.GetExtension();
  return AsciiStrCaseCmp(ext.c_str(), "jpg") == 0 || AsciiStrCaseCmp(ext.c_str(), "jpeg") == 0;
}
}  // namespace

CDV_VrimObjectExporterPdf::CDV_VrimObjectExporterPdf() = default;

CDV_VrimObjectExporterPdf::~CDV_VrimObjectExporterPdf() = default;

bool CDV_VrimObjectExporterPdf::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                       CDV_VrimExportOptions* options)
{
  if (!page || !document)
    return false;
  CDV_VrimExportOptions defaults;
  m_pDocument = document;
  m_pPage = page;
  m_pOptions = options ? options : &defaults;
  m_mapImageNames.clear();
  m_mapPatternNames.clear();
  m_mapShadings.clear();
  m_vSoftMasks.clear();
  m_dScale = 72.0 / (g_dUnitsPerInch > 0 ? g_dUnitsPerInch : 96.0);

  double w = 0.0, h = 0.0;
  document->GetMatSize(&w, &h);
  if (document->m_nOrientation == kVrimOrientationVertical)
    std::swap(w, h);
  m_pOptions->m_dPageWidth = w;
  m_pOptions->m_dPageHeight = h;
  m_dPageWidthPoints = w * 72.0;
  m_dPageHeightPoints = h * 72.0;

  CDV_VrimPdfDocument pdf;
  if (!pdf.Open(path))
  {
    m_pOptions = nullptr;
    return false;
  }
  m_pPdf = &pdf;
  pdf.BeginPage(m_dPageWidthPoints, m_dPageHeightPoints);
  if (m_pOptions->m_bSpotColor)
  {
    CDV_VrimPdfSpotColor spot;
    spot.m_strName = "CutContour";
    spot.m_color.SetCMYK(0.0, 1.0, 0.0, 0.0);
    pdf.DefineSpotColor(spot);
  }
  CDV_VrimObject* root = page->GetRoot();
  DefineShadings(root);
  for (m_nPass = 0; m_nPass < 2; ++m_nPass)
  {
    if (root)
      for (int64_t i = 0; i < root->GetChildCount(); ++i)
        DrawObject(root->GetChild(i), 0);
    if (m_pOptions->m_bRegMarks)
      DrawRegMarks();
  }
  pdf.EndPage();
  const bool written = pdf.Close();
  m_pPdf = nullptr;
  m_pOptions = nullptr;
  m_mapImageNames.clear();
  m_mapPatternNames.clear();
  m_mapShadings.clear();
  return written;
}

void CDV_VrimObjectExporterPdf::DefineShadings(CDV_VrimObject* object)
{
  if (!object)
    return;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    DefineShadings(object->GetChild(i));
  CDV_VrimGradient* gradient = nullptr;
  object->GetGradient(gradient);
  if (!gradient)
    return;
  CDV_VrimPdfShading shading;
  shading.m_nType = gradient->m_nKind == 1 ? 3 : 2;
  shading.m_bAntiAlias = 0;
  for (const CDV_VrimGradientStop* stop : gradient->m_vStops)
    if (stop)
      shading.AddStop(stop->m_fOffset, stop->m_color, stop->m_fOpacity);
  const int64_t number = m_pPdf->DefineShading(shading);
  if (number > 0)
    m_mapShadings[object] = number;
}

void CDV_VrimObjectExporterPdf::DrawRegMarks()
{
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  if (!marks)
    return;
  if (m_nPass == 0 && !m_pOptions->m_bRegMarksBuilt)
    marks->BuildMarks(m_pDocument, m_pPage);
  for (CDV_VrimObject* mark : {marks->m_pMarkTL, marks->m_pMarkTR, marks->m_pMarkBL, marks->m_pMarkBR})
    DrawObject(mark, kFlagRegMark);
  if (marks->UsesSegmentsX())
    for (auto* list : {&marks->m_vSegmentMarksX1, &marks->m_vSegmentMarksX2, &marks->m_vExtraObjects})
      for (CDV_VrimObject* mark : *list)
        DrawObject(mark, kFlagRegMark);
  if (marks->UsesSegmentsY())
    for (auto* list : {&marks->m_vSegmentMarksY1, &marks->m_vSegmentMarksY2})
      for (CDV_VrimObject* mark : *list)
        DrawObject(mark, kFlagRegMark);
}

void CDV_VrimObjectExporterPdf::DrawObject(CDV_VrimObject* object, int flags)
{
  if (!object || !object->IsVisible())
    return;
  int clip = 0;
  object->GetClip(clip);
  const int64_t count = object->GetChildCount();
  if ((clip == 1 || clip == 2) && count > 0)
  {
    // The last child is the clip path; the others are drawn inside it, once: within a clip
    // when the area it covers is one term, else through a soft mask that paints each term white.
    if (m_nPass == 0)
    {
      for (int64_t i = 0; i + 1 < count; ++i)
        DrawObject(object->GetChild(i), flags);
      return;
    }
    std::vector<CDV_VrimObject*> content;
    for (int64_t i = 0; i + 1 < count; ++i)
      content.push_back(object->GetChild(i));
    DrawWithin(VrimClipAreaOf(object->GetChild(count - 1)), flags | (clip == 2 ? 4 : 2), content, flags);
    return;
  }
  if (count > 0 && object->GetClippingChild() != nullptr)
  {
    // A clipping group clips the children after it, up to the next clipping group, by its
    // outlines; it draws nothing itself.
    int64_t i = 0;
    for (; i < count && object->GetChild(i)->m_nKind != kVrimKindClippingGroup; ++i)
      DrawObject(object->GetChild(i), flags);
    while (i < count)
    {
      CDV_VrimObject* clipping = object->GetChild(i);
      std::vector<CDV_VrimObject*> content;
      for (++i; i < count && object->GetChild(i)->m_nKind != kVrimKindClippingGroup; ++i)
        content.push_back(object->GetChild(i));
      if (m_nPass == 0)
        for (CDV_VrimObject* child : content)
          DrawObject(child, flags);
      else
        DrawWithin(VrimClipAreaOfOutlines(clipping), flags | 2, content, flags);
    }
    return;
  }
  if (count > 0)
  {
    for (int64_t i = 0; i < count; ++i)
      DrawObject(object->GetChild(i), flags);
    return;
  }
  if (m_pOptions->m_bSelectionOnly && !(flags & kFlagRegMark) && !object->IsSelected())
    return;
  if (object->m_nKind == kVrimKindImage)
  {
    if (!(flags & kFlagClipPath))
      DrawImage(object);
    else if (m_nPass == 1)
      WritePath(object);
    return;
  }
  DrawLeaf(object, flags);
}

void CDV_VrimObjectExporterPdf::DrawWithin(const TDV_VrimPdfClipArea& area, int clipFlags,
                                           const std::vector<CDV_VrimObject*>& content, int flags)
{
  // Drawn once: within a clip when the area is one term, else through a soft mask that paints
  // each term white; an area of no term shows nothing.
  if (area.empty())
    return;
  m_pPdf->SaveState();
  if (area.size() == 1)
    ClipToTerm(area.front(), clipFlags);
  else
  {
    // A soft mask replaces the one in force: the new one paints what both cover.
    m_vSoftMasks.push_back(m_vSoftMasks.empty() ? area : VrimIntersectClipAreas(m_vSoftMasks.back(), area));
    if (m_pPdf->BeginSoftMask())
    {
      for (const TDV_VrimClipTerm& term : m_vSoftMasks.back())
      {
        m_pPdf->SaveState();
        ClipToTerm(term, clipFlags);
        FillPageWhite();
        m_pPdf->RestoreState();
      }
      m_pPdf->SetGraphicsState(m_pPdf->EndSoftMask());
    }
  }
  for (CDV_VrimObject* child : content)
    DrawObject(child, flags);
  m_pPdf->RestoreState();
  if (area.size() > 1)
    m_vSoftMasks.pop_back();
}

void CDV_VrimObjectExporterPdf::ClipToTerm(const std::vector<std::vector<CDV_VrimObject*>>& term, int clipFlags)
{
  for (const TDV_VrimClipStep& step : term)
  {
    m_bClipEvenOdd = false;
    for (CDV_VrimObject* leaf : step)
      DrawObject(leaf, clipFlags);
    m_pPdf->ClipToPath(m_bClipEvenOdd);
  }
}

void CDV_VrimObjectExporterPdf::FillPageWhite()
{
  m_pPdf->SetFillRGB(CDV_Color(1.0, 1.0, 1.0));
  m_pPdf->MoveTo(0.0, 0.0);
  m_pPdf->LineTo(m_dPageWidthPoints, 0.0);
  m_pPdf->LineTo(m_dPageWidthPoints, m_dPageHeightPoints);
  m_pPdf->LineTo(0.0, m_dPageHeightPoints);
  m_pPdf->ClosePath();
  m_pPdf->Fill();
}

void CDV_VrimObjectExporterPdf::ImageMatrix(const double pixelToDesign[9], double width, double height,
                                            double out[6]) const
{
  double unitToPixel[9];
  SetAffine(unitToPixel, width, 0.0, 0.0, -height, 0.0, height);
  double designToPage[9];
  SetAffine(designToPage, m_dScale, 0.0, 0.0, -m_dScale, 0.0, m_dPageHeightPoints);
  double step[9], full[9];
  MultiplyMatrix(unitToPixel, pixelToDesign, step);
  MultiplyMatrix(step, designToPage, full);
  out[0] = full[0];
  out[1] = full[1];
  out[2] = full[3];
  out[3] = full[4];
  out[4] = full[6];
  out[5] = full[7];
}

void CDV_VrimObjectExporterPdf::DrawImage(CDV_VrimObject* object)
{
  auto* image = dynamic_cast<CDV_VrimObjectImage*>(object);
  if (!image)
    return;
  if (m_nPass == 0)
  {
    CDV_Path file;
    image->GetBestImagePath(file);
    PlacedImage placed;
    placed.m_dWidth = image->m_dImageWidth;
    placed.m_dHeight = image->m_dImageHeight;
    bool made = false;
    if (IsJpegName(file))
      made = m_pPdf->CreateImageXObject(file, placed.m_strName);
    if (!made)
    {
      // Any other picture is decoded and embedded from memory; no file is written for it.
      CDV_Image picture;
      made = (image->LoadImageFile(picture) || image->DecodeFile(file, picture, nullptr, false)) &&
             m_pPdf->CreateImageXObject(picture, placed.m_strName);
    }
    if (made)
      m_mapImageNames[object] = placed;
    return;
  }
  auto found = m_mapImageNames.find(object);
  if (found == m_mapImageNames.end())
    return;
  double M[9];
  image->GetImageMatrix(M);
  double matrix[6];
  ImageMatrix(M, found->second.m_dWidth, found->second.m_dHeight, matrix);
  m_pPdf->DrawXObject(found->second.m_strName.c_str(), matrix);
}

void CDV_VrimObjectExporterPdf::MakePatternImage(CDV_VrimObject* object)
{
  auto* pattern = dynamic_cast<CDV_VrimObjectPattern*>(object->GetPatternFillObject());
  if (!pattern)
    return;
  CDV_Image picture;
  pattern->RenderToImage(picture);
  if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    return;
  PlacedImage placed;
  placed.m_dWidth = double(picture.GetWidth());
  placed.m_dHeight = double(picture.GetHeight());
  if (m_pPdf->CreateImageXObject(picture, placed.m_strName))
    m_mapPatternNames[object] = placed;
}

void CDV_VrimObjectExporterPdf::GradientMatrix(CDV_VrimObject* object, double out[6]) const
{
  CDV_VrimGradient* gradient = nullptr;
  object->GetGradient(gradient);
  CDV_Point first, second;
  if (gradient && gradient->m_nKind == 1)
  {
    first = gradient->m_ptDraw[1];          // the centre
    second = gradient->m_ptDrawRadius[1];   // a point on the circle
  }
  else if (gradient)
  {
    first = gradient->m_ptDraw[0];
    second = gradient->m_ptDraw[1];
  }
  const double gx = PageX(first.x), gy = PageY(first.y);
  const double ex = PageX(second.x), ey = PageY(second.y);
  const double d = std::hypot(ex - gx, ey - gy);
  const double theta = std::atan2(ey - gy, ex - gx);
  out[0] = d * std::cos(theta);
  out[1] = d * std::sin(theta);
  out[2] = -d * std::sin(theta);
  out[3] = d * std::cos(theta);
  out[4] = gx;
  out[5] = gy;
}

void CDV_VrimObjectExporterPdf::WritePath(CDV_VrimObject* object)
{
  CDV_VrimPathList* list = object->GetPathList(0xffff);
  if (!list)
    return;
  int style = 0;
  object->GetStyle(style);
  const bool dropHoles = style == 2 || style == 3;
  for (int64_t s = 0; s < list->GetSubpathCount(); ++s)
  {
    CDV_VrimSubpath* subpath = list->GetSubpath(s);
    if (!subpath || (dropHoles && subpath->m_nContainment == CDV_VrimSubpath::kInner))
      continue;
    const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
    size_t i = 0;
    while (i < points.size() && points[i]->IsControlPoint())
      ++i;
    if (i >= points.size())
      continue;
    const CDV_VrimPathPoint* start = points[i];
    m_pPdf->MoveTo(PageX(start->m_dX), PageY(start->m_dY));
    ++i;
    while (i < points.size())
    {
      const CDV_VrimPathPoint* p = points[i];
      if (p->IsControlPoint())
      {
        if (i + 2 >= points.size())
          break;
        const CDV_VrimPathPoint* c2 = points[i + 1];
        const CDV_VrimPathPoint* end = points[i + 2];
        m_pPdf->CurveTo(PageX(p->m_dX), PageY(p->m_dY), PageX(c2->m_dX), PageY(c2->m_dY), PageX(end->m_dX),
                        PageY(end->m_dY));
        i += 3;
        continue;
      }
      // A closed subpath stores its start again at the end: "h" draws that last line.
      const bool closingDuplicate = subpath->m_bClosed && i + 1 == points.size() && p->m_dX == start->m_dX &&
                                    p->m_dY == start->m_dY;
      if (!closingDuplicate)
        m_pPdf->LineTo(PageX(p->m_dX), PageY(p->m_dY));
      ++i;
    }
    if (subpath->m_bClosed)
      m_pPdf->ClosePath();
  }
}

void CDV_VrimObjectExporterPdf::DrawLeaf(CDV_VrimObject* object, int flags)
{
  CDV_VrimPathList* list = object->GetPathList(0xffff);
  if (!list || list->GetSubpathCount() == 0)
    return;
  int fillType = 0;
  object->GetFillType(fillType);
  int action = 0;
  object->GetCutDrawType(action);
  const bool spotCut = m_pOptions->m_bSpotColor && action == kCutOnly;
  if (m_nPass == 0)
  {
    if (!(flags & kFlagClipPath) && fillType == 2 && !spotCut && !object->HasDashPattern() &&
        !object->GetRhinestoneFill())
      MakePatternImage(object);
    return;
  }
  if (flags & kFlagClipPath)
  {
    // The clip path clips by the rule of its shapes (the object's rule 0 is even-odd).
    int rule = 0;
    object->GetFillRule(rule);
    m_bClipEvenOdd = rule == 0;
    WritePath(object);
    return;
  }
  CDV_VrimPdfDocument& pdf = *m_pPdf;
  pdf.SaveState();

  int strokeType = 0;
  object->GetStrokeType(strokeType);
  if (spotCut)
  {
    // A cut line is always stroked, at full tint of the spot colour.
    pdf.SetStrokeColorSpace("CS1");
    strokeType = 1;
  }
  else if (strokeType == 1 || strokeType == 2)
  {
    CDV_Color stroke;
    object->GetStrokeColor(stroke);
    pdf.SetStrokeRGB(stroke);
  }
  double alpha = 1.0;
  object->GetStrokeAlpha(alpha);
  pdf.SetStrokeOpacity(alpha);
  double width = 0.0;
  object->GetStrokeWidth(width);
  pdf.SetLineWidth(width * m_dScale);

  if (spotCut)
    fillType = 0;
  if (object->GetRhinestoneFill())
    fillType = 1;
  if (object->HasDashPattern())
    fillType = 0;
  if (fillType == 3 && m_mapShadings.find(object) == m_mapShadings.end())
  {
    // A gradient without two stops is painted in its first colour (black without any).
    CDV_Color solid(0.0, 0.0, 0.0);
    CDV_VrimGradient* gradient = nullptr;
    object->GetGradient(gradient);
    if (gradient && !gradient->m_vStops.empty() && gradient->m_vStops.front())
      solid = gradient->m_vStops.front()->m_color;
    pdf.SetFillRGB(solid);
    fillType = 1;
  }
  else if (fillType == 1)
  {
    CDV_Color fill;
    object->GetFillColor(fill);
    pdf.SetFillRGB(fill);
  }
  const auto pattern = fillType == 2 ? m_mapPatternNames.find(object) : m_mapPatternNames.end();
  if (fillType == 2 && pattern == m_mapPatternNames.end())
    fillType = 0;  // a tile that could not be rendered leaves the shape unfilled
  alpha = 1.0;
  object->GetFillAlpha(alpha);
  pdf.SetFillOpacity(alpha);

  if (fillType == 3)
  {
    WritePath(object);
    double matrix[6];
    GradientMatrix(object, matrix);
    const std::string name = "SH" + std::to_string(m_mapShadings[object]);
    pdf.FillShadingInPath(name.c_str(), matrix);
  }
  else if (fillType == 2)
  {
    // The rendered tiles stretched over the bounds, clipped to the outline; the stroke on top.
    pdf.SaveState();
    WritePath(object);
    pdf.ClipToPath();
    const CDV_Box2d& b = object->GetBounds();
    const double pw = pattern->second.m_dWidth, ph = pattern->second.m_dHeight;
    double pixelToDesign[9];
    SetAffine(pixelToDesign, (b.maxX - b.minX) / pw, 0.0, 0.0, (b.maxY - b.minY) / ph, b.minX, b.minY);
    double matrix[6];
    ImageMatrix(pixelToDesign, pw, ph, matrix);
    pdf.DrawXObject(pattern->second.m_strName.c_str(), matrix);
    pdf.RestoreState();
    if (strokeType != 0)
    {
      WritePath(object);
      pdf.Stroke();
    }
  }
  else
  {
    WritePath(object);
    const bool stroke = strokeType != 0;
    const bool fill = fillType != 0;
    if (stroke && fill)
      pdf.FillAndStroke();
    else if (stroke)
      pdf.Stroke();
    else if (fill)
      pdf.Fill();
    else
      pdf.EndPath();
  }
  pdf.RestoreState();
}
