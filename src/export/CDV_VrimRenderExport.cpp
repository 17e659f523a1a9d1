/*
 * Turns a page into pixels or hands it to a vector exporter. Setup stores the page and options,
 * and RenderDocumentForExport then collects the printable objects, works out the picture size and
 * origin, and draws into a fresh surface that the WriteRendered writers read back. The origin,
 * scale and orientation it stores feed ApplyTransform, which places objects, shadows and
 * registration marks alike. Shadows are drawn on a separate layer in one colour, set to one
 * opacity, blurred by three box passes and laid under the objects. The vector writers need only
 * Setup, since they use the page and options and never the surface.
 */
#include "export/CDV_VrimRenderExport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"
#include "export/CDV_VrimObjectExporter.h"
#include "export/internal/CDV_VrimObjectExporterEps.h"
#include "export/internal/CDV_VrimObjectExporterFcm.h"
#include "export/CDV_VrimObjectExporterPdf.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Object drawing flags of the passes.
constexpr uint32_t kMainPassFlags = 0x80023;    // stroke, fill, dimmed (the draw opacity), print drawing
// Added to the main pass when the options do not ask for a final drawing. Both shadow flag sets
// already contain this bit.
constexpr uint32_t kNotFinalFlag = 0x800;
constexpr uint32_t kClipHolderFlag = 0x4;
constexpr uint32_t kShadowFlags = 0x8081B;      // the caller's colours for fill and stroke
// The shadow flags plus the bit of kClipHolderFlag, for objects that have a clipping child.
constexpr uint32_t kShadowClipFlags = 0x8081F;
constexpr uint32_t kPathOnlyFlag = 0x100000;
constexpr uint32_t kMaskFlag = 0x1000000;
constexpr uint32_t kPrintDrawingFlag = 0x80000;

// The largest pixel count of one surface (the surface budget at 4 bytes a pixel).
constexpr int64_t kMaxPixels = kDV_MaxSurfaceBytes / 4;

// A function-local static is built on first use, so a factory can be set during static
// initialisation too. While it is empty, WriteVector falls back to MakeBuiltInExporter.
CDV_VrimRenderExport::ExporterFactory& Factory()
{
  static CDV_VrimRenderExport::ExporterFactory factory;
  return factory;
}

std::unique_ptr<CDV_VrimObjectExporter> MakeBuiltInExporter(EDV_VrimVectorExport kind)
{
  switch (kind)
  {
    case EDV_VrimVectorExport::Svg:
      return std::make_unique<CDV_VrimObjectExporterSvg>();
    case EDV_VrimVectorExport::Pdf:
      return std::make_unique<CDV_VrimObjectExporterPdf>();
    case EDV_VrimVectorExport::Fcm:
      return std::make_unique<CDV_VrimObjectExporterFcm>();
    case EDV_VrimVectorExport::Eps:
      return std::make_unique<CDV_VrimObjectExporterEps>();
  }
  // Reached only by a value outside the enum; WriteVector turns the null into false.
  return nullptr;
}

// Saves the global draw opacity, sets 1, and puts the old value back when it goes.
class DrawOpacityScope
{
public:
  // The opacity is global state, so restoring it in the destructor covers every early return of
  // the render as well.
  DrawOpacityScope() : m_dSaved(GetGlobalDrawOpacity()) { SetGlobalDrawOpacity(1.0); }
  ~DrawOpacityScope() { SetGlobalDrawOpacity(m_dSaved); }
  DrawOpacityScope(const DrawOpacityScope&) = delete;
  DrawOpacityScope& operator=(const DrawOpacityScope&) = delete;

private:
  double m_dSaved;
};

// Cuts toward zero: 239.9 gives 239 and -3.7 gives -3. NaN and infinities give 0. Values beyond
// 9.0e15 are capped first, because converting a double outside the int64_t range is undefined
// behaviour.
int64_t TruncateToPixels(double value)
{
  if (!std::isfinite(value))
    return 0;
  if (value > 9.0e15)
    return int64_t(9000000000000000);
  if (value < -9.0e15)
    return -int64_t(9000000000000000);
  return static_cast<int64_t>(value);
}

// Division by a window count through a multiplication: m = ceil(2^40 / n) gives the exact
// quotient for every sum a window of 8-bit samples can reach.
inline uint64_t Reciprocal(uint32_t n)
{
  // n must not be 0. Both callers keep this, because the window around a position always holds at
  // least that position's own sample.
  return ((uint64_t(1) << 40) + n - 1) / n;
}

inline uint8_t Mean(uint32_t sum, uint64_t reciprocal)
{
  // Dividing 11 by 3 takes 11 * 366503875926 >> 40, which is 3.
  const uint64_t mean = (uint64_t(sum) * reciprocal) >> 40;
  return static_cast<uint8_t>(mean > 255 ? 255 : mean);
}

// One running-mean pass over `count` samples spaced `step` bytes apart (4 channels each):
// window of radius r, shrunk at both ends, results rounded and clamped.
void BoxLine(const uint8_t* src, uint8_t* dst, int64_t count, int64_t step, int64_t r)
{
  if (count <= 0)
    return;
  // src and dst must not overlap: samples leaving the window are read again after their position
  // in dst has been written.
  uint32_t sum[4] = {0, 0, 0, 0};
  int64_t inWindow = 0;
  // The window of position 0: samples 0 .. r.
  const int64_t first = std::min(r, count - 1);
  // Only samples that exist are counted, so the edges are not darkened. With 5 samples and r = 1
  // the windows hold 2, 3, 3, 3 and 2 samples.
  for (int64_t i = 0; i <= first; ++i)
  {
    const uint8_t* p = src + i * step;
    for (int c = 0; c < 4; ++c)
      sum[c] += p[c];
    ++inWindow;
  }
  for (int64_t i = 0; i < count; ++i)
  {
    uint8_t* q = dst + i * step;
    const uint64_t reciprocal = Reciprocal(static_cast<uint32_t>(inWindow));
    // Adding half the window before dividing rounds to nearest: a sum of 11 over 3 samples becomes
    // 12 / 3 = 4 instead of 3.
    const uint32_t half = static_cast<uint32_t>(inWindow / 2);
    for (int c = 0; c < 4; ++c)
      q[c] = Mean(sum[c] + half, reciprocal);
    // The window slides after position i is written, so that sum and inWindow already describe i +
    // 1 at the next turn.
    const int64_t enter = i + r + 1;
    const int64_t leave = i - r;
    if (enter < count)
    {
      const uint8_t* p = src + enter * step;
      for (int c = 0; c < 4; ++c)
        sum[c] += p[c];
      ++inWindow;
    }
    if (leave >= 0)
    {
      const uint8_t* p = src + leave * step;
      for (int c = 0; c < 4; ++c)
        sum[c] -= p[c];
      --inWindow;
    }
  }
}

// The vertical pass of one box over all columns at once, row by row (cache-friendly): column
// sums of the window, shrunk at the top and bottom.
void BoxColumns(const uint8_t* src, uint8_t* dst, int64_t width, int64_t height, int64_t stride, int64_t r,
                std::vector<uint32_t>& sums)
{
  // One lane per channel of each pixel. Padding bytes between the row's pixels and the stride are
  // neither read nor written.
  const int64_t lanes = width * 4;
  // Zeroes the sums left by the previous box while reusing the vector's storage.
  sums.assign(static_cast<size_t>(lanes), 0);
  int64_t inWindow = 0;
  const int64_t first = std::min(r, height - 1);
  for (int64_t y = 0; y <= first; ++y)
  {
    const uint8_t* row = src + y * stride;
    for (int64_t k = 0; k < lanes; ++k)
      sums[static_cast<size_t>(k)] += row[k];
    ++inWindow;
  }
  for (int64_t y = 0; y < height; ++y)
  {
    uint8_t* out = dst + y * stride;
    const uint64_t reciprocal = Reciprocal(static_cast<uint32_t>(inWindow));
    const uint32_t half = static_cast<uint32_t>(inWindow / 2);
    const uint32_t* column = sums.data();
    for (int64_t k = 0; k < lanes; ++k)
      out[k] = Mean(column[k] + half, reciprocal);
    const int64_t enter = y + r + 1;
    const int64_t leave = y - r;
    if (enter < height)
    {
      const uint8_t* row = src + enter * stride;
      for (int64_t k = 0; k < lanes; ++k)
        sums[static_cast<size_t>(k)] += row[k];
      ++inWindow;
    }
    if (leave >= 0)
    {
      const uint8_t* row = src + leave * stride;
      for (int64_t k = 0; k < lanes; ++k)
        sums[static_cast<size_t>(k)] -= row[k];
      --inWindow;
    }
  }
}

// The picture's pixels as a new 32-bit bitmap with straight alpha (R, G, B, A); null without a
// picture.
std::unique_ptr<CDV_Image> PictureOf(CDV_DrawContext* context)
{
  // The caller owns the returned picture, which is separate from the context's own surface object.
  if (context == nullptr || !context->IsValid())
    return nullptr;
  std::unique_ptr<CDV_Image> image(context->CreateImage());
  if (!image || image->m_pPixels == nullptr || image->m_nWidth <= 0 || image->m_nHeight <= 0)
    return nullptr;
  return image;
}

}  // namespace

// Picks two neighbouring odd widths and mixes them so that their combined variance comes close to
// sigma squared. For sigma 5 and n = 3, s2 is 300 and the ideal width 10.05, so wl = 9, wu = 11
// and m = 2, which gives the widths 9, 9, 11. Sigma 0, also used for negative or non-finite input,
// gives widths of 1, which blur nothing.
void ComputeGaussBoxSizes(double sigma, int n, int* widths)
{
  if (widths == nullptr || n <= 0)
    return;
  if (!std::isfinite(sigma) || sigma < 0.0)
    sigma = 0.0;
  const double s2 = 12.0 * sigma * sigma;
  const int64_t a = TruncateToPixels(std::sqrt(s2 / n + 1.0));
  // Widths must be odd so that a box has a centre pixel and does not shift the picture; an even
  // value goes down by one.
  const int64_t wl = (a % 2 == 1) ? a : a - 1;
  const int64_t wu = wl + 2;
  const int64_t m = TruncateToPixels((s2 - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0) + 0.5);
  for (int i = 0; i < n; ++i)
    widths[i] = static_cast<int>(i < m ? wl : wu);
}

// Each box runs a horizontal and a vertical pass. All four channels get the same window and
// rounding, so a premultiplied colour that did not exceed its alpha before the blur does not
// exceed it afterwards.
void BoxBlurPixels(uint8_t* pixels, int64_t width, int64_t height, int64_t stride, double sigma)
{
  // Pixels are taken to be 4 bytes wide, so a shorter stride would make rows overlap.
  if (pixels == nullptr || width <= 0 || height <= 0 || stride < width * 4)
    return;
  int widths[3] = {1, 1, 1};
  ComputeGaussBoxSizes(sigma, 3, widths);
  std::vector<uint8_t> scratch(static_cast<size_t>(stride * height));
  std::vector<uint32_t> sums;
  for (int box = 0; box < 3; ++box)
  {
    // A width of 9 reaches 4 pixels to either side of its centre.
    const int64_t r = (widths[box] - 1) / 2;
    // Skipping a box is harmless because each one starts and ends in `pixels`; scratch never holds
    // the only current data.
    if (r <= 0)
      continue;
    // Horizontal: pixels -> scratch; vertical: scratch -> pixels.
    for (int64_t y = 0; y < height; ++y)
      BoxLine(pixels + y * stride, scratch.data() + y * stride, width, 4, r);
    BoxColumns(scratch.data(), pixels, width, height, stride, r, sums);
  }
}

// ---------------------------------------------------------------------- set-up

CDV_VrimRenderExport::CDV_VrimRenderExport() : m_pContext(std::make_unique<CDV_DrawContext>()) {}

CDV_VrimRenderExport::~CDV_VrimRenderExport()
{
  // Runs even when Setup was never called or was given no page.
  SetGlobalRenderResolution(96.0, 96.0);
}

void CDV_VrimRenderExport::SetExporterFactory(ExporterFactory factory)
{
  // The factory is shared by all instances and stays until it is replaced.
  Factory() = std::move(factory);
}

bool CDV_VrimRenderExport::Setup(CDV_VrimDocument* document, CDV_VrimPage* page,
                                 const CDV_VrimRenderExportOptions& options)
{
  // Document and page are borrowed and must outlive the export. The options are copied, but their
  // m_pTiles still points to the caller's vector. A null document is accepted here and refused
  // only by RenderDocumentForExport.
  m_pDocument = document;
  m_pPage = page;
  m_Options = options;
  if (page == nullptr)
    return false;
  SetGlobalRenderResolution(options.m_dResolutionX, options.m_dResolutionY);
  return true;
}

// ---------------------------------------------------------------------- rendering

void CDV_VrimRenderExport::ApplyTransform(CDV_DrawContext* context)
{
  const double unitsPerInch = g_dUnitsPerInch;
  // Any orientation but vertical turns the page a quarter, so design y runs from right to left in
  // the picture and design x runs downwards. The shift by the mat's width brings the turned page
  // back into positive pixels.
  if (m_nOrientation != kVrimOrientationVertical)
  {
    context->Translate(m_dExtentW * unitsPerInch * m_dScaleX, 0.0);
    context->Rotate(90.0);
  }
  // Needs the scale, extent, orientation and origin of the current render. The origin comes after
  // the scale because it is kept in design units, not pixels.
  context->Scale(m_dScaleX, m_dScaleY);
  context->Translate(m_dBaseX, m_dBaseY);
  context->Translate(m_dOriginX, m_dOriginY);
}

void CDV_VrimRenderExport::DrawMarks(CDV_DrawContext* context)
{
  // Expects the page transform to be in force on the context. Without current mark settings
  // nothing is drawn, and the render still succeeds.
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  if (marks == nullptr)
    return;
  marks->BuildMarks(m_pDocument, m_pPage);
  marks->DrawForPrint(context);
  if (m_Options.m_bMarkDirectionLines)
    marks->DrawOutsideTicks(context, m_pDocument);
}

// The pixel size and surface are replaced only after the size checks. An earlier refusal leaves
// the previous picture in place, so callers must go by the return value.
bool CDV_VrimRenderExport::RenderDocumentForExport()
{
  if (m_pDocument == nullptr || m_pPage == nullptr)
    return false;
  DrawOpacityScope opacity;
  const double unitsPerInch = g_dUnitsPerInch;

  // The objects, prepared as for any export but not cropped to the cut area.
  CDV_VrimExportProcessor processor;
  CDV_VrimExportProcessOptions processOptions;
  CDV_VrimExportProcessOptions::Init(processOptions);
  // Set after Init so that Init cannot overwrite it.
  processOptions.m_bCrop = 0;
  processor.AddPrintableObjects(m_pPage);
  processor.Process(processOptions);
  int collectFlags = kVrimExportSkipCutOnly;
  if (m_Options.m_bRegMarks)
    collectFlags |= kVrimExportSkipDraw;
  if (m_Options.m_bSelectionOnly)
    collectFlags |= kVrimExportSelectedOnly;
  std::vector<CDV_VrimObject*> objects;
  processor.CollectOutput(objects, collectFlags);

  CDV_Box2d bounds;
  // Measured on the collected objects only, so objects the flags leave out do not widen a cropped
  // picture.
  CDV_VrimObject::GetObjectsBounds(objects, bounds);
  const double L = bounds.minX, T = bounds.minY, R = bounds.maxX, B = bounds.maxY;

  double matFirst = 0.0, matSecond = 0.0;
  m_pDocument->GetMatSize(&matFirst, &matSecond);
  // GetMatSize gives the extent used as height first and the one used as width second.
  m_dExtentW = matSecond;
  m_dExtentH = matFirst;
  m_nOrientation = m_pDocument->m_nOrientation;
  const bool vertical = m_nOrientation == kVrimOrientationVertical;

  const double dpiX = m_Options.m_dResolutionX;
  const double dpiY = m_Options.m_dResolutionY;
  // Written as !(x > 0) so that NaN is refused along with zero and negative values.
  if (!(dpiX > 0.0) || !(dpiY > 0.0) || !std::isfinite(dpiX) || !std::isfinite(dpiY))
    return false;
  const double bx = m_Options.m_dCropBorderX;
  const double by = m_Options.m_dCropBorderY;
  int64_t w = 0, h = 0;
  double ox = 0.0, oy = 0.0;
  if (m_Options.m_bCropToDesign)
  {
    if (vertical)
    {
      // With L = 1, R = 3, a border of 0.25 and 96 dpi the width is 2.5 * 96 = 240 pixels. The
      // origin of -0.75 inch puts the design's left edge at 0.25 inch, pixel 24.
      w = TruncateToPixels((2.0 * bx + R - L) * dpiX);
      h = TruncateToPixels((2.0 * by + B - T) * dpiY);
      ox = (bx - L) * unitsPerInch;
      oy = (by - T) * unitsPerInch;
    }
    else
    {
      // The page lies turned, so its height sets the picture's width, while the borders still
      // belong to the picture's own sides.
      w = TruncateToPixels((2.0 * bx + B - T) * dpiX);
      h = TruncateToPixels((2.0 * by + R - L) * dpiY);
      ox = (by - L) * unitsPerInch;
      // Cancels the mat-width shift of ApplyTransform. With a mat width of 12, B = 3 and bx = 0.25
      // this is 8.75 inches, and the bottom edge lands at 12 - (3 + 8.75) = 0.25 inch from the
      // left.
      oy = (m_dExtentW - B - bx) * unitsPerInch;
    }
    if (m_Options.m_bDropShadow)
    {
      const double sx = m_Options.m_dShadowOffsetX;
      const double sy = m_Options.m_dShadowOffsetY;
      const double blur = m_Options.m_dShadowBlur;
      // The offset counts by its size, whatever its sign. At 96 dpi an offset of 0.1 adds 9 pixels
      // and a blur of 5 adds 5 + 2 more, so 240 becomes 256.
      w = TruncateToPixels(static_cast<double>(w + TruncateToPixels(std::fabs(sx) * dpiX)) + blur + 2.0);
      h = TruncateToPixels(static_cast<double>(h + TruncateToPixels(std::fabs(sy) * dpiY)) + blur + 2.0);
      // A negative offset throws the shadow left or up, so the design moves the other way to make
      // room. Positive offsets need no shift, as the extra pixels lie at the right and bottom. In
      // the turned page, moving right in the picture means a smaller design y, hence the added
      // negative sx.
      if (sx < 0.0)
      {
        if (vertical)
          ox += -sx * unitsPerInch;
        else
          oy += sx * unitsPerInch;
      }
      if (sy < 0.0)
      {
        if (vertical)
          oy += -sy * unitsPerInch;
        else
          ox += -sy * unitsPerInch;
      }
    }
  }
  else if (m_Options.m_bUseArea)
  {
    // An area larger than the mat is cut to the mat's size: 12 inches at 96 dpi give at most 1152
    // pixels.
    w = std::min(TruncateToPixels(m_dExtentW * dpiX), TruncateToPixels((m_Options.m_dAreaRight - m_Options.m_dAreaLeft) * dpiX));
    h = std::min(TruncateToPixels(m_dExtentH * dpiY), TruncateToPixels((m_Options.m_dAreaBottom - m_Options.m_dAreaTop) * dpiY));
    ox = -m_Options.m_dAreaLeft * unitsPerInch;
    oy = -m_Options.m_dAreaTop * unitsPerInch;
  }
  else
  {
    w = TruncateToPixels(m_dExtentW * dpiX);
    h = TruncateToPixels(m_dExtentH * dpiY);
  }

  // A picture larger than a surface can hold is refused rather than clamped.
  if (w > kVrimRenderMaxSide || h > kVrimRenderMaxSide)
    return false;
  // An empty or inverted extent becomes one pixel, since a surface needs a positive size.
  w = std::max<int64_t>(w, 1);
  h = std::max<int64_t>(h, 1);
  // With both sides at most 32767 the product stays near 1.07e9 and cannot overflow.
  if (w * h > kMaxPixels)
    return false;
  m_nPixelWidth = w;
  m_nPixelHeight = h;
  m_dOriginX = ox;
  m_dOriginY = oy;
  m_dBaseX = 0.0;
  m_dBaseY = 0.0;

  // Destroys the previous context, so pointers obtained earlier from GetDrawContext are no longer
  // valid.
  m_pContext = std::make_unique<CDV_DrawContext>();
  if (!m_pContext->Create(w, h, static_cast<uint32_t>(m_Options.m_nSurfaceKind) + 1) || !m_pContext->IsValid())
    return false;
  if (m_Options.m_bTransparentBackground)
    m_pContext->Clear();
  else
    m_pContext->FillAll(m_Options.m_BackgroundColor);
  m_pContext->m_fResolutionX = dpiX;
  m_pContext->m_fResolutionY = dpiY;
  // Pixels per design unit. It must be set before the first ApplyTransform, the one inside
  // RenderShadowLayer included.
  m_dScaleX = dpiX / unitsPerInch;
  m_dScaleY = dpiY / unitsPerInch;

  const uint32_t finalFlags = m_Options.m_bFinalDrawing ? 0u : kNotFinalFlag;
  // Shadow and object alternate, so an object's shadow also falls on the objects drawn before it.
  // One layer serves them all because RenderShadowLayer clears it each time.
  if (m_Options.m_bDropShadow && m_Options.m_bShadowPerObject)
  {
    CDV_DrawContext layer;
    if (!layer.Create(w, h, 1) || !layer.IsValid())
      return false;
    for (CDV_VrimObject* object : objects)
    {
      RenderShadowLayer(&layer, std::vector<CDV_VrimObject*>{object});
      // Laid down outside the page transform: the layer has the picture's size and its pixels are
      // already in place.
      layer.DrawInto(*m_pContext, 0, 0);
      m_pContext->Save();
      ApplyTransform(m_pContext.get());
      uint32_t flags = kMainPassFlags | finalFlags;
      if (object->GetClippingChild() != nullptr)
        flags |= kClipHolderFlag;
      DrawObject(object, m_pContext.get(), flags, false);
      m_pContext->Restore();
    }
    // Marks come last and take no part in the shadow layer, so they lie on top and cast no shadow.
    if (m_Options.m_bRegMarks)
    {
      m_pContext->Save();
      ApplyTransform(m_pContext.get());
      DrawMarks(m_pContext.get());
      m_pContext->Restore();
    }
    return true;
  }
  if (m_Options.m_bDropShadow)
  {
    CDV_DrawContext layer;
    if (!layer.Create(w, h, 1) || !layer.IsValid())
      return false;
    // All objects share one shadow here, drawn before any of them, so it never covers an object.
    RenderShadowLayer(&layer, objects);
    layer.DrawInto(*m_pContext, 0, 0);
  }
  m_pContext->Save();
  ApplyTransform(m_pContext.get());
  for (CDV_VrimObject* object : objects)
    DrawObject(object, m_pContext.get(), kMainPassFlags | finalFlags, false);
  if (m_Options.m_bRegMarks)
    DrawMarks(m_pContext.get());
  m_pContext->Restore();
  return true;
}

void CDV_VrimRenderExport::RenderShadowLayer(CDV_DrawContext* layer, const std::vector<CDV_VrimObject*>& objects)
{
  // Uses the scale, origin and orientation stored by the render, so it depends on those being set
  // for the current picture.
  if (layer == nullptr || !layer->IsValid())
    return;
  const double unitsPerInch = g_dUnitsPerInch;
  layer->Save();
  layer->Clear();
  layer->m_fResolutionX = m_Options.m_dResolutionX;
  layer->m_fResolutionY = m_Options.m_dResolutionY;
  ApplyTransform(layer);
  // The offset is meant in the picture's directions. In the turned page, picture right is negative
  // design y and picture down is positive design x, so the two parts swap and one changes sign.
  if (m_nOrientation == kVrimOrientationVertical)
    layer->Translate(m_Options.m_dShadowOffsetX * unitsPerInch, m_Options.m_dShadowOffsetY * unitsPerInch);
  else
    layer->Translate(m_Options.m_dShadowOffsetY * unitsPerInch, -m_Options.m_dShadowOffsetX * unitsPerInch);
  for (CDV_VrimObject* object : objects)
  {
    if (object == nullptr)
      continue;
    DrawObject(object, layer, object->GetClippingChild() != nullptr ? kShadowClipFlags : kShadowFlags, true);
  }
  layer->Restore();

  const double opacity = m_Options.m_dShadowOpacity;
  // At opacity 1 the drawn alpha values stay as they are. Otherwise every touched pixel gets the
  // same alpha, so overlapping objects do not make the shadow denser.
  if (opacity != 1.0)
  {
    // Pending drawing must reach the pixels before they are edited directly, and MarkDirty must
    // follow so that the surface notices the change.
    layer->Flush();
    bool isCopy = false;
    uint8_t* pixels = layer->GetPixelData(isCopy);
    const int64_t stride = layer->GetStride();
    if (pixels != nullptr)
    {
      const double clamped = std::clamp(std::isfinite(opacity) ? opacity : 0.0, 0.0, 1.0);
      // The default opacity of 0.5 gives 127.
      const unsigned alpha = static_cast<unsigned>(clamped * 255.0);
      for (int64_t y = 0; y < layer->GetHeight(); ++y)
      {
        uint8_t* p = pixels + y * stride;
        for (int64_t x = 0; x < layer->GetWidth(); ++x, p += 4)
        {
          // Example: colour 60 at alpha 120, moved to alpha 127, becomes 60 * 127 / 120 = 63.
          const unsigned old = p[3];
          // Avoids a division by zero and keeps empty pixels empty; otherwise the shadow would
          // fill the whole layer.
          if (old == 0)
            continue;
          // Premultiplied colour follows the new alpha so that the pixel stays valid.
          for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(std::min(alpha, p[c] * alpha / old));
          p[3] = static_cast<uint8_t>(alpha);
        }
      }
      layer->MarkDirty();
    }
  }
  // Must follow the opacity step, which would flatten the soft edge that the blur makes.
  BlurLayer(layer, m_Options.m_dShadowBlur);
}

void CDV_VrimRenderExport::BlurLayer(CDV_DrawContext* layer, double sigma)
{
  if (layer == nullptr || !layer->IsValid())
    return;
  layer->Flush();
  bool isCopy = false;
  uint8_t* pixels = layer->GetPixelData(isCopy);
  if (pixels == nullptr)
    return;
  BoxBlurPixels(pixels, layer->GetWidth(), layer->GetHeight(), layer->GetStride(), sigma);
  layer->MarkDirty();
}

void CDV_VrimRenderExport::DrawObject(CDV_VrimObject* object, CDV_DrawContext* context, uint32_t flags,
                                      bool colorOverride)
{
  if (object == nullptr || context == nullptr)
    return;
  int clipMode = 0;
  object->GetClip(clipMode);
  int cutAction = 0;
  object->GetCutDrawType(cutAction);
  // Within a mask drawing, objects with cut action 3 and no clip mode add nothing to the mask. The
  // mask flag is passed down, so this holds for nested children too.
  if ((flags & kMaskFlag) && !(flags & kPathOnlyFlag) && (flags & kPrintDrawingFlag) && cutAction == 3 &&
      clipMode == 0)
    return;
  const int64_t count = object->GetChildCount();
  // A leaf draws itself; null colours mean that no override is passed.
  if (count == 0)
  {
    const CDV_Color* color = colorOverride ? &m_Options.m_ShadowColor : nullptr;
    object->Draw(context, flags, color, color);
    return;
  }
  if (clipMode == 1)
  {
    // In this mode the last child supplies the clip path and the children before it are the
    // content. The path must be laid before PushClip, and the closing Restore ends the clip for
    // whatever is drawn next. A lone child therefore shows nothing.
    DrawObject(object->GetChild(count - 1), context, flags | kPathOnlyFlag, colorOverride);
    context->PushClip(false);
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawObject(object->GetChild(i), context, flags, colorOverride);
    context->Restore();
    return;
  }
  if (clipMode == 2)
  {
    // Here the last child is drawn into a group of its own that becomes the mask, and the other
    // children go into a second group that is painted through it.
    context->PushGroup();
    DrawObject(object->GetChild(count - 1), context, flags | kMaskFlag, colorOverride);
    cairo_pattern_t* mask = context->PopGroup();
    context->PushGroup();
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawObject(object->GetChild(i), context, flags, colorOverride);
    if (mask != nullptr)
      context->PopGroupMasked(mask);
    else
      context->DestroyPattern(context->PopGroup());
    return;
  }
  // A clipping group (the cut-outs of a mask read from a file) clips the children after it.
  DrawChildrenThroughClippingGroups(object, *context, [&](CDV_VrimObject* child, bool asClipPath) {
    // Recursing through DrawObject lets a nested child apply its own clip mode; a child serving as
    // a clip only lays down its path.
    DrawObject(child, context, asClipPath ? flags | kPathOnlyFlag : flags, colorOverride);
  });
}

// ---------------------------------------------------------------------- raster files

bool CDV_VrimRenderExport::WritePng(const CDV_Path& path)
{
  // The && keeps the writer from running after a failed render, so no stale picture is written.
  return RenderDocumentForExport() && WriteRenderedPng(path);
}

bool CDV_VrimRenderExport::WriteBmp(const CDV_Path& path)
{
  return RenderDocumentForExport() && WriteRenderedBmp(path);
}

bool CDV_VrimRenderExport::WriteJpeg(const CDV_Path& path)
{
  return RenderDocumentForExport() && WriteRenderedJpeg(path);
}

bool CDV_VrimRenderExport::WriteTiff(const CDV_Path& path)
{
  return RenderDocumentForExport() && WriteRenderedTiff(path);
}

bool CDV_VrimRenderExport::WriteRenderedPng(const CDV_Path& path)
{
  if (m_pContext == nullptr || !m_pContext->IsValid())
    return false;
  // The chosen resolution is stored in the file's pHYs chunk whatever it is, 72 dpi too (the
  // surface's writer leaves 72 dpi out), so that a program that opens the picture prints it at
  // the size it was exported for.
  std::unique_ptr<CDV_Image> picture = PictureOf(m_pContext.get());
  if (!picture)
    return false;
  CDV_ImagePng png;
  if (!picture->MovePixelsTo(png))
    return false;
  // Rounded to the nearest whole number, with at least 1: 299.7 is stored as 300 and 0.3 as 1.
  png.m_nResolutionX = std::max<int64_t>(1, std::llround(m_Options.m_dResolutionX));
  png.m_nResolutionY = std::max<int64_t>(1, std::llround(m_Options.m_dResolutionY));
  // The file is encoded in memory first, so a failed encoding never touches the target.
  size_t size = 0;
  std::unique_ptr<uint8_t[]> bytes(png.SaveToMemory(&size));
  if (!bytes)
    return false;
  CDV_Path target(path);
  return target.WriteFile(bytes.get(), size, true);
}

bool CDV_VrimRenderExport::WriteRenderedBmp(const CDV_Path& path)
{
  std::unique_ptr<CDV_Image> picture = PictureOf(m_pContext.get());
  if (!picture)
    return false;
  return WriteBmpFile(picture->m_nWidth, picture->m_nHeight, 32, picture->m_pPixels, path);
}

bool CDV_VrimRenderExport::WriteRenderedJpeg(const CDV_Path& path)
{
  std::unique_ptr<CDV_Image> picture = PictureOf(m_pContext.get());
  if (!picture)
    return false;
  CDV_JpegSaveOptions options;
  // Init comes first so that it cannot undo the values set below.
  options.Init();
  options.m_nQuality = 80;
  options.m_nResolutionX = TruncateToPixels(m_Options.m_dResolutionX);
  options.m_nResolutionY = TruncateToPixels(m_Options.m_dResolutionY);
  return WriteJpegFile(options, picture->m_nWidth, picture->m_nHeight, 32, picture->m_pPixels, path);
}

bool CDV_VrimRenderExport::WriteRenderedTiff(const CDV_Path& path)
{
  std::unique_ptr<CDV_Image> picture = PictureOf(m_pContext.get());
  if (!picture)
    return false;
  // Only the horizontal resolution is handed over; it stands for both directions.
  return WriteTiffFile(picture->m_nWidth, picture->m_nHeight, 32, m_Options.m_dResolutionX, picture->m_pPixels,
                       path);
}

// ---------------------------------------------------------------------- vector hand-offs

bool CDV_VrimRenderExport::WriteSvg(const CDV_Path& path)
{
  return WriteVector(EDV_VrimVectorExport::Svg, path);
}

bool CDV_VrimRenderExport::WritePdf(const CDV_Path& path)
{
  return WriteVector(EDV_VrimVectorExport::Pdf, path);
}

bool CDV_VrimRenderExport::WriteFcm(const CDV_Path& path)
{
  return WriteVector(EDV_VrimVectorExport::Fcm, path);
}

bool CDV_VrimRenderExport::WriteEps(const CDV_Path& path)
{
  return WriteVector(EDV_VrimVectorExport::Eps, path);
}

// Builds exporter options from defaults and copies over only what the chosen format uses. Nothing
// is rendered here, and only the page is checked; the document goes to the exporter as it is.
bool CDV_VrimRenderExport::WriteVector(EDV_VrimVectorExport kind, const CDV_Path& path)
{
  if (m_pPage == nullptr)
    return false;
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  options.m_dDpi = m_Options.m_dResolutionX;
  options.m_bSelectionOnly = m_Options.m_bSelectionOnly;
  // EPS keeps the default mark settings, so the request for marks does not reach it.
  if (kind != EDV_VrimVectorExport::Eps)
  {
    options.m_bRegMarks = m_Options.m_bRegMarks;
    options.m_bRegMarksBuilt = m_Options.m_bRegMarksBuilt;
  }
  if (kind == EDV_VrimVectorExport::Svg)
  {
    options.m_bDesignSpaceCompatible = m_Options.m_bDesignSpaceCompatible;
    options.m_bTiled = m_Options.m_bTiled;
    options.m_pTiles = m_Options.m_pTiles;
    // A unit value of 4 or more is ignored and the default unit stays.
    if (m_Options.m_nUnits < 4)
      options.m_nUnits = m_Options.m_nUnits;
  }
  if (kind == EDV_VrimVectorExport::Pdf)
    options.m_bSpotColor = m_Options.m_bSpotColor;
  std::unique_ptr<CDV_VrimObjectExporter> exporter = Factory() ? Factory()(kind) : MakeBuiltInExporter(kind);
  // A replaced factory may also answer null, which counts as a failed export.
  if (!exporter)
    return false;
  return exporter->Export(m_pDocument, m_pPage, path, &options);
}
