// Fills of uncoloured tiling patterns (PaintType 2): the shape stays as drawn, its fill the
// pattern's cell painted in the colour the fill gave it, laid out as the program's pattern fill.
#include <podofo/podofo.h>

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "document/CDV_ImportPictureFolder.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "image/CDV_Image.h"
#include "import/CDV_ImportedTree.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "import/pdf/internal/CDV_PDFParser_Gradient.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfStreams.h"
#include "ui/CDV_DrawContext.h"

using namespace PoDoFo;

namespace {

constexpr double kCellUnitsPerInch = 96.0;
constexpr double kCellPi = 3.14159265358979323846;
// The cell picture's resolution, and the most pixels along a side.
constexpr double kCellDpi = 300.0;
constexpr double kMaxCellPixels = 2048.0;
// The most copies of the cell drawn into its picture (a cell whose content reaches far past its
// step overlaps many neighbours).
constexpr int64_t kMaxCellCopies = 4096;

CDV_ImportMatrix Scaling(double k)
{
  return {k, 0, 0, 0, k, 0, 0, 0, 1};
}

CDV_ImportMatrix Translation(double x, double y)
{
  return {1, 0, 0, 0, 1, 0, x, y, 1};
}

// The vector (x, y) through the matrix's linear part.
void MapVector(const CDV_ImportMatrix& m, double x, double y, double& outX, double& outY)
{
  outX = x * m[0] + y * m[3];
  outY = x * m[1] + y * m[4];
}

void SetCairoMatrix(cairo_t* cr, const CDV_ImportMatrix& m)
{
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, m[0], m[1], m[3], m[4], m[6], m[7]);
  cairo_set_matrix(cr, &matrix);
}

// Whether any pixel of the picture is painted.
bool PaintsAnything(CDV_DrawContext& surface)
{
  DV_SURFACEPIXELS pixels;
  if (!surface.GetSurfacePixels(pixels) || !pixels.data)
    return false;
  for (int64_t y = 0; y < pixels.height; ++y)
  {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(pixels.data + y * pixels.stride);
    for (int64_t x = 0; x < pixels.width; ++x)
      if ((row[x] >> 24) != 0)
        return true;
  }
  return false;
}

}  // namespace

bool CDV_VrimObjectImporterPdf::IsUncolouredPatternFill() const
{
  const PdfGraphicsState* s = m_pState;
  return s && s->m_nFillKind == 3 && s->m_pPattern && s->m_pPattern->m_nPaintType == 2 &&
         s->m_pPattern->m_nPatternType == 1;
}

void CDV_VrimObjectImporterPdf::TakeUncolouredPattern(CDV_VrimObject* shape)
{
  PdfGraphicsState* s = GetGraphicsState();
  std::shared_ptr<CDV_PDFParser_Pattern> pattern = s->m_pPattern;
  if (!pattern)
    return;
  SDV_UncolouredFill fill;
  fill.m_nShapeId = shape->m_nId;
  fill.m_step[0] = pattern->m_dXStep;
  fill.m_step[1] = pattern->m_dYStep;
  std::copy(pattern->m_bbox, pattern->m_bbox + 4, fill.m_bbox);
  // Pattern space onto the space of the content stream the fill is in, then as its points go.
  CDV_ImportMatrix matrix = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (pattern->m_pMatrix)
    std::copy(pattern->m_pMatrix, pattern->m_pMatrix + 9, matrix.begin());
  CDV_ImportMatrix base = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (!m_vecStreamBases.empty())
    base = m_vecStreamBases.back();
  fill.m_toPoints = MultiplyImportMatrices(MultiplyImportMatrices(matrix, Scaling(m_dScale)), base);
  fill.m_pCell.reset(DrawUncolouredCell(*pattern, s->m_nFillColor));
  if (fill.m_pCell && IsFiniteImportMatrix(fill.m_toPoints))
    m_vecUncolouredFills.push_back(std::move(fill));
}

CDV_VrimObject* CDV_VrimObjectImporterPdf::DrawUncolouredCell(CDV_PDFParser_Pattern& pattern, uint32_t color)
{
  if (!m_pInterpreter || !pattern.m_pContent || pattern.m_nContentLength <= 0)
    return nullptr;
  PdfPageInterpreter& in = *m_pInterpreter;
  if (!in.EnterNested(pattern.m_pObject))
    return nullptr;  // a pattern drawn within its own cell
  auto cell = std::make_unique<CDV_VrimObjectGroup>();
  CDV_VrimObject* parent = m_pParent;
  CDV_VrimObject* textGroup = m_pTextGroup;
  m_pParent = cell.get();
  m_pTextGroup = nullptr;
  // The cell draws in pattern space, in the colour of the fill, with the pattern's resources.
  SaveGraphicsState();
  PdfGraphicsState* s = m_pState;
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(identity, identity + 9, s->m_CTM);
  s->m_pClipGroup = s->m_pClipFolder = s->m_pMaskGroup = s->m_pMaskOuter = nullptr;
  s->m_pPattern.reset();
  s->m_nFillColor = s->m_nStrokeColor = color;
  s->m_nFillKind = s->m_nStrokeKind = 1;
  s->m_dFillAlpha = s->m_dStrokeAlpha = 1.0;
  s->m_vecDash.clear();
  SetLineWidth(1.0);
  PdfObject* resources =
      ResolvePdfObject(PdfDictKey(const_cast<PdfObject*>(pattern.m_pObject), "Resources"), in.GetObjects());
  const bool pushed = resources && resources->IsDictionary();
  if (pushed)
    in.m_pResources->PushResources(resources);
  const size_t states = m_vecStates.size();
  ++m_nUncolouredCells;
  try
  {
    RunPdfContentBytes(in, std::string(pattern.m_pContent, static_cast<size_t>(pattern.m_nContentLength)),
                       PdfOffsetRecord());
  }
  catch (const PdfError&)
  {
    // A cell that cannot be read draws what it drew.
  }
  --m_nUncolouredCells;
  if (pushed)
    in.m_pResources->PopResources();
  while (m_vecStates.size() >= states && m_vecStates.size() > 1)
    PopGraphicsState();
  m_pParent = parent;
  m_pTextGroup = textGroup;
  in.LeaveNested(pattern.m_pObject);
  if (cell->GetChildCount() == 0)
    return nullptr;
  // Points to the units the widths are in.
  const CDV_ImportMatrix toUnits = Scaling(kCellUnitsPerInch / 72.0);
  BakeImportedTree(cell.get(), toUnits.data());
  return cell.release();
}

void CDV_VrimObjectImporterPdf::ApplyUncolouredPatterns(CDV_VrimObject* page, const CDV_ImportMatrix& normalised)
{
  if (m_vecUncolouredFills.empty())
    return;
  std::map<int64_t, SDV_UncolouredFill*> byId;
  for (SDV_UncolouredFill& fill : m_vecUncolouredFills)
    byId[fill.m_nShapeId] = &fill;
  // The tile pictures go to a folder of this import's own.
  CDV_ImportPictureFolder folder;
  std::vector<CDV_VrimObject*> work{page};
  while (!work.empty())
  {
    CDV_VrimObject* o = work.back();
    work.pop_back();
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
      work.push_back(o->GetChild(i));
    const auto found = byId.find(o->m_nId);
    if (found != byId.end() && o->GetChildCount() == 0)
      LayOutUncolouredCell(o, *found->second, normalised);
  }
  m_vecUncolouredFills.clear();
}

void CDV_VrimObjectImporterPdf::LayOutUncolouredCell(CDV_VrimObject* shape, const SDV_UncolouredFill& fill,
                                                     const CDV_ImportMatrix& normalised)
{
  // Pattern space onto the design in inches: the cell's corner p0 and its two sides a1, a2.
  const CDV_ImportMatrix toInches =
      MultiplyImportMatrices(MultiplyImportMatrices(fill.m_toPoints, normalised), Scaling(1.0 / kCellUnitsPerInch));
  double a1x = 0, a1y = 0, a2x = 0, a2y = 0;
  MapVector(toInches, fill.m_step[0], 0, a1x, a1y);
  MapVector(toInches, 0, fill.m_step[1], a2x, a2y);
  const double p0x = toInches[6], p0y = toInches[7];
  const double w = std::hypot(a1x, a1y), h = std::hypot(a2x, a2y);
  // The program's grid of tiles is upright or turned, never skewed: a cell whose sides are not
  // square to each other keeps the shape's plain fill.
  if (!(w > 1e-5) || !(h > 1e-5) || !std::isfinite(w) || !std::isfinite(h) ||
      std::fabs(a1x * a2x + a1y * a2y) > 1e-9 * w * h)
    return;
  // The tile spans a1 and the side of a2 that turns with it, as the grid lays its rows.
  const double sign = a1x * a2y - a1y * a2x > 0 ? 1.0 : -1.0;
  const double b2x = sign * a2x, b2y = sign * a2y;
  const double dpi = std::min({kCellDpi, kMaxCellPixels / w, kMaxCellPixels / h});
  const int64_t pw = std::max<int64_t>(1, std::llround(w * dpi)), ph = std::max<int64_t>(1, std::llround(h * dpi));
  // Inches onto the picture's pixels: along a1 and b2 from p0 (the sides are square).
  const double u = static_cast<double>(pw) / (w * w), v = static_cast<double>(ph) / (h * h);
  const CDV_ImportMatrix inchesToPixels = {
      a1x * u, b2x * v, 0, a1y * u, b2y * v, 0, -(p0x * a1x + p0y * a1y) * u, -(p0x * b2x + p0y * b2y) * v, 1};
  const CDV_ImportMatrix patternToPixels = MultiplyImportMatrices(toInches, inchesToPixels);

  CDV_DrawContext tile;
  if (!tile.Create(pw, ph, 1) || !tile.GetCairo())
    return;
  tile.Clear();
  tile.m_fDotPathPixels = 0.0;
  cairo_t* cr = tile.GetCairo();
  // The picture holds the cell [0, XStep] x [0, ±YStep] of pattern space: every copy whose box
  // reaches into it, each clipped to its box.
  const double sx = fill.m_step[0], sy = fill.m_step[1] * sign;
  const double x0 = 0, x1 = sx, y0 = std::min(0.0, sy), y1 = std::max(0.0, sy);
  const double bx0 = std::min(fill.m_bbox[0], fill.m_bbox[2]), bx1 = std::max(fill.m_bbox[0], fill.m_bbox[2]);
  const double by0 = std::min(fill.m_bbox[1], fill.m_bbox[3]), by1 = std::max(fill.m_bbox[1], fill.m_bbox[3]);
  const double stepX = fill.m_step[0], stepY = fill.m_step[1];
  const int64_t n1From = static_cast<int64_t>(std::ceil((x0 - bx1) / stepX)) - 1;
  const int64_t n1To = static_cast<int64_t>(std::floor((x1 - bx0) / stepX)) + 1;
  const int64_t n2From = static_cast<int64_t>(std::ceil((y0 - by1) / stepY)) - 1;
  const int64_t n2To = static_cast<int64_t>(std::floor((y1 - by0) / stepY)) + 1;
  if ((n1To - n1From + 1) * (n2To - n2From + 1) > kMaxCellCopies)
    return;
  const CDV_ImportMatrix fromUnits = Scaling(72.0 / (kCellUnitsPerInch * m_dScale));
  for (int64_t n2 = n2From; n2 <= n2To; ++n2)
    for (int64_t n1 = n1From; n1 <= n1To; ++n1)
    {
      const double dx = static_cast<double>(n1) * stepX, dy = static_cast<double>(n2) * stepY;
      tile.Save();
      SetCairoMatrix(cr, patternToPixels);
      cairo_new_path(cr);
      cairo_rectangle(cr, bx0 + dx, by0 + dy, bx1 - bx0, by1 - by0);
      cairo_clip(cr);
      const CDV_ImportMatrix cellToPixels =
          MultiplyImportMatrices(MultiplyImportMatrices(fromUnits, Translation(dx, dy)), patternToPixels);
      SetCairoMatrix(cr, cellToPixels);
      tile.m_fUserFactor = std::sqrt(std::fabs(cellToPixels[0] * cellToPixels[4] - cellToPixels[1] * cellToPixels[3]));
      for (int64_t i = 0; i < fill.m_pCell->GetChildCount(); ++i)
        fill.m_pCell->GetChild(i)->Draw(&tile, kVrimDrawFill | kVrimDrawStroke | kVrimDrawChildren, nullptr, nullptr);
      tile.Restore();
    }
  tile.Flush();
  if (!PaintsAnything(tile))
  {
    shape->SetFillType(0);
    return;
  }
  // Without the program's pattern objects (a build without them) the shape keeps its plain fill.
  std::unique_ptr<CDV_Image> picture(tile.CreateImage());
  CDV_VrimPatternFill settings;
  if (!GetObjectHooks().newPatternObject || !picture || picture->IsEmpty() ||
      !settings.TakePicture(*picture, std::max<int64_t>(1, std::llround(dpi))))
    return;
  // The grid turns with a1 about the centre of the shape's box; its origin is the corner p0 from
  // the box's top left corner, taken back through that turn.
  const double theta = std::atan2(a1y, a1x);
  double degrees = theta * 180.0 / kCellPi;
  if (degrees < 0)
    degrees += 360.0;
  if (std::fabs(degrees) < 1e-9 || std::fabs(degrees - 360.0) < 1e-9)
    degrees = 0.0;
  const CDV_Box2d box = shape->GetBounds();
  const double halfW = std::max(0.1, (box.maxX - box.minX) / kCellUnitsPerInch) / 2;
  const double halfH = std::max(0.1, (box.maxY - box.minY) / kCellUnitsPerInch) / 2;
  const double rx = p0x - box.minX / kCellUnitsPerInch - halfW, ry = p0y - box.minY / kCellUnitsPerInch - halfH;
  const double c = std::cos(theta), sn = std::sin(theta);
  settings.m_dWidth = w;
  settings.m_dHeight = h;
  settings.m_dRotate = degrees;
  settings.m_dSkew = 0.0;
  settings.m_dOriginX = halfW + c * rx + sn * ry;
  settings.m_dOriginY = halfH - sn * rx + c * ry;
  shape->SetFillType(2);
  shape->SetPatternFill(&settings);
}
