// Construction, surface kinds, graphics state, paths, painting, gradients, groups and cairo
// text of the drawing context.
#include "ui/CDV_DrawContext.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "foundation/CDV_String.h"
#include "ui/CDV_FontInfo.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kFullCircle = 6.283185307179586;
constexpr double kSunkenDark = 0.5098039215686274;   // 130 / 255
constexpr double kSunkenLight = 0.7647058823529411;  // 195 / 255

// Which sort of pixels a kind draws on: 1 an image surface, 2 a view bitmap, 3 the canvas
// bitmap, 0 none (inert or unknown kinds).
int PixelFamily(uint32_t kind)
{
  switch (kind)
  {
    case 1:
    case 5:
    case 8:
      return 1;
    case 2:
    case 6:
      return 2;
    case 7:
      return 3;
    default:
      return 0;
  }
}

// Sides below 2, zero and negatives included, become 1 and sides above 32767, the largest cairo
// accepts for an image surface, become 32767: 0 gives 1, 40000 gives 32767.
int64_t ClampSide(int64_t side)
{
  if (side < 2)
    return 1;
  return side > 32767 ? 32767 : side;
}

// Takes one channel out of a packed 0x00BBGGRR colour as 0..1: shift 0 is red, 8 green, 16 blue.
// For 0x000080FF, shift 0 gives 255 / 255 = 1.0 and shift 8 gives 128 / 255, about 0.502.
double Byte(uint32_t packed, int shift)
{
  return ((packed >> shift) & 0xFF) / 255.0;
}

// An image surface, or null when cairo cannot make it.
cairo_surface_t* NewImageSurface(cairo_format_t format, int64_t width, int64_t height)
{
  cairo_surface_t* surface =
      cairo_image_surface_create(format, static_cast<int>(width), static_cast<int>(height));
  // cairo reports failure through an error surface, not a null pointer, so the status has to be
  // asked; the error surface is dropped here so that callers need to test for null alone.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace

// ------------------------------------------------------------------------------ lifecycle

CDV_DrawContext::CDV_DrawContext() = default;

// The order matters for kind 7: the surface reference and the graphics context borrowed from the
// canvas are let go before the canvas itself is released.
CDV_DrawContext::~CDV_DrawContext()
{
  ReleaseSurface();
  m_pTextFont.reset();
  Release();
}

// Every pointer is nulled after its release, so a second call does nothing more. The size and the
// recorded kind stay as they were; Create checks the surface pointer before it compares sizes, so
// a size left over here never counts as a match.
bool CDV_DrawContext::ReleaseSurface()
{
  if (m_pCr)
    cairo_destroy(m_pCr);
  m_pCr = nullptr;
  if (m_pSurface)
    cairo_surface_destroy(m_pSurface);
  m_pSurface = nullptr;
  // A graphics context that came from the caller or from the canvas is not owned and is merely
  // forgotten here.
  if (m_bOwnsCGContext)
    delete m_pCGContext;
  m_pCGContext = nullptr;
  m_bOwnsCGContext = false;
  m_nSurfaceKind = 0;
  return true;
}

// The old surface goes first, so each failure below leaves the object without a surface, with an
// empty rectangle and bit depth 24, but with the new kind recorded.
bool CDV_DrawContext::CreateOverPixels(const DV_SURFACEPIXELS& pixels, uint32_t kind)
{
  ReleaseSurface();
  m_nKind = static_cast<int32_t>(kind);
  m_nBitDepth = 24;
  m_rect = DV_RECT{};
  if (!pixels.data || pixels.width < 1 || pixels.height < 1)
    return false;
  cairo_format_t format = CAIRO_FORMAT_ARGB32;
  int64_t depth = 32;
  switch (pixels.format)
  {
    case kDV_PixelsARGB32:
      break;
    case kDV_PixelsRGB24:
      format = CAIRO_FORMAT_RGB24;
      depth = 24;
      break;
    case kDV_PixelsA8:
      format = CAIRO_FORMAT_A8;
      depth = 8;
      break;
    default:
      return false;
  }
  // cairo draws straight into the given memory without copying it, so that memory must outlive
  // this surface. A stride cairo does not accept comes back as an error surface and is caught by
  // the status check.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      pixels.data, format, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
      static_cast<int>(pixels.stride));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    return false;
  }
  // The members are set once the surface is known to be good; the bit depth follows the pixel
  // format, not the kind.
  m_pSurface = surface;
  m_rect = DV_RECT{0, 0, pixels.width, pixels.height};
  m_nBitDepth = depth;
  m_nSurfaceKind = static_cast<int32_t>(kind);
  if (kind == 2 || kind == 6)
  {
    m_pCGContext = new CDV_CairoCGContext(surface);
    m_bOwnsCGContext = true;
  }
  m_pCr = cairo_create(surface);
  cairo_set_fill_rule(m_pCr, CAIRO_FILL_RULE_EVEN_ODD);
  return true;
}

bool CDV_DrawContext::Create(int64_t width, int64_t height, uint32_t kind,
                             CDV_CGContext* callerContext)
{
  // Clamping comes before the comparison with the present size, so asking again for 0 x 0 finds
  // the existing 1 x 1 surface.
  width = ClampSide(width);
  height = ClampSide(height);
  m_nKind = static_cast<int32_t>(kind);
  // Kinds 3 and 4 have no surface and so never take this path; they are set up again at each call.
  if (m_pSurface && m_pCr && width == m_rect.right && height == m_rect.bottom)
  {
    // The same size: the surface stays, unless the kind draws on another sort of pixels,
    // whose pixel access would then read memory the surface does not have.
    const int family = PixelFamily(kind);
    // A kept surface keeps its format, bit depth and graphics context, and callerContext is not
    // looked at. For example, kind 5 asked for over a kind 1 surface of equal size leaves 32-bit
    // pixels in place, while GetKind answers 5 and m_nSurfaceKind stays 1.
    if (family == 0 || family == PixelFamily(static_cast<uint32_t>(m_nSurfaceKind)))
      return true;
  }
  ReleaseSurface();
  m_nBitDepth = 24;
  m_rect = DV_RECT{0, 0, width, height};
  if (kind < 1 || kind > 8)
    return false;

  // The sides are clamped already, so the product cannot overflow 64 bits. At 4 bytes a pixel
  // 16384 x 16384 is exactly 1 GiB and passes, while 32767 x 32767 fails; at 1 byte a pixel even
  // 32767 x 32767 passes, with 1,073,676,289 bytes.
  const int64_t bytesPerPixel = kind == 5 ? 1 : 4;
  const bool inert = kind == 3 || kind == 4;
  if (!inert && width * height * bytesPerPixel > kDV_MaxSurfaceBytes)
    return false;

  cairo_surface_t* surface = nullptr;
  int64_t depth = 24;
  switch (kind)
  {
    case 1:
    case 8:
      surface = NewImageSurface(CAIRO_FORMAT_ARGB32, width, height);
      depth = 32;
      break;
    case 5:
      surface = NewImageSurface(CAIRO_FORMAT_A8, width, height);
      depth = 8;
      break;
    case 2:
      surface = NewImageSurface(CAIRO_FORMAT_RGB24, width, height);
      depth = 24;
      break;
    case 6:
      surface = NewImageSurface(CAIRO_FORMAT_ARGB32, width, height);
      depth = callerContext ? 24 : 32;
      break;
    case 7:
      // The canvas keeps its own reference to the bitmap surface; the extra one taken here is what
      // ReleaseSurface gives back. Without it, releasing this surface would take the canvas's
      // reference away.
      if (CDV_BitmapCanvas::Create(width, height, 24) && GetBitmapSurface())
        surface = cairo_surface_reference(GetBitmapSurface());
      else
        surface = NewImageSurface(CAIRO_FORMAT_RGB24, width, height);
      depth = 24;
      break;
    default:  // 3, 4: no surface
      break;
  }
  if (!inert && !surface)
    return false;  // cairo could not make the surface: reported, not hidden behind IsValid

  m_pSurface = surface;
  m_nBitDepth = depth;
  // This stays apart from m_nKind because a later Create of the same size may record another kind
  // while keeping this surface; the reuse test needs the kind the pixels were really made for.
  m_nSurfaceKind = inert ? 0 : static_cast<int32_t>(kind);
  if (kind == 2 || kind == 6)
  {
    if (callerContext)
    {
      // The ownership flag is still false from ReleaseSurface, so the caller's context is never
      // deleted here and must live as long as it is in use.
      m_pCGContext = callerContext;
    }
    else
    {
      m_pCGContext = new CDV_CairoCGContext(surface);
      m_bOwnsCGContext = true;
    }
  }
  else if (kind == 7)
  {
    // Equality tells the canvas bitmap from the plain RGB24 surface made when the canvas failed.
    // The canvas lends its own graphics context; the plain surface needs a new one, which is
    // owned.
    if (GetBitmapSurface() && surface == GetBitmapSurface())
    {
      m_pCGContext = GetBitmapContext();
    }
    else
    {
      m_pCGContext = new CDV_CairoCGContext(surface);
      m_bOwnsCGContext = true;
    }
  }
  m_pCr = cairo_create(surface);  // a null surface gives a context that ignores every call
  // cairo starts with the winding rule. Under even-odd, a rectangle with a smaller one inside it
  // fills as a frame with a hole, whichever way round each was drawn.
  cairo_set_fill_rule(m_pCr, CAIRO_FILL_RULE_EVEN_ODD);
  return true;
}

// After Create with kind 3 or 4 this is false although Create answered true, since those kinds
// have a cairo context but no surface.
bool CDV_DrawContext::IsValid() const
{
  return m_pSurface != nullptr;
}

void CDV_DrawContext::SetFillRule(int rule)
{
  if (!m_pCr)
    return;
  if (rule == 0)
    cairo_set_fill_rule(m_pCr, CAIRO_FILL_RULE_WINDING);
  else if (rule == 1)
    cairo_set_fill_rule(m_pCr, CAIRO_FILL_RULE_EVEN_ODD);
}

void CDV_DrawContext::SetSourceOver(bool flag)
{
  if (m_pCr && !flag)
    cairo_set_operator(m_pCr, CAIRO_OPERATOR_OVER);
}

// Neither value brings back normal blending; SetSourceOver(false) does that, or a Restore to a
// state saved before.
void CDV_DrawContext::SetCopyMode(bool flag)
{
  if (m_pCr)
    cairo_set_operator(m_pCr, flag ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_XOR);
}

// The depth is counted even without a cairo context, so matched Save and Restore calls bring it
// back to where it was either way. cairo does not save the current path along with the state.
void CDV_DrawContext::Save()
{
  if (m_pCr)
    cairo_save(m_pCr);
  ++m_nSaveDepth;
}

void CDV_DrawContext::Restore()
{
  if (m_pCr)
    cairo_restore(m_pCr);
  --m_nSaveDepth;
}

void CDV_DrawContext::Translate(double dx, double dy)
{
  if (m_pCr)
    cairo_translate(m_pCr, dx, dy);
}

void CDV_DrawContext::Scale(double sx, double sy)
{
  if (m_pCr)
    cairo_scale(m_pCr, sx, sy);
}

void CDV_DrawContext::Rotate(double degrees)
{
  if (m_pCr)
    cairo_rotate(m_pCr, degrees * kDegreesToRadians);
}

void CDV_DrawContext::Transform(const double matrix[3][3])
{
  if (!m_pCr || !matrix)
    return;
  cairo_matrix_t m;
  // cairo takes the two x-axis terms, the two y-axis terms and then the translation, which are the
  // rows in order; the third column is not read. With rows (2, 0), (0, 3), (10, 20) the point (1,
  // 1) goes to (12, 23).
  cairo_matrix_init(&m, matrix[0][0], matrix[0][1], matrix[1][0], matrix[1][1], matrix[2][0],
                    matrix[2][1]);
  cairo_transform(m_pCr, &m);
}

// ------------------------------------------------------------------------------ colour, lines

void CDV_DrawContext::SetSourcePacked(uint32_t packed, double alpha, bool withAlpha)
{
  if (!m_pCr)
    return;
  if (withAlpha)
    cairo_set_source_rgba(m_pCr, Byte(packed, 0), Byte(packed, 8), Byte(packed, 16), alpha);
  else
    cairo_set_source_rgb(m_pCr, Byte(packed, 0), Byte(packed, 8), Byte(packed, 16));
}

// The pen colour is recorded even without a cairo context; only the cairo source is then left out.
void CDV_DrawContext::SetColor(uint32_t packedColor)
{
  m_penColor.SetRGB(packedColor);
  SetSourcePacked(packedColor, 1.0, false);
}

void CDV_DrawContext::SetColor(const CDV_Color& color)
{
  m_penColor.Assign(color);
  if (m_pCr)
    cairo_set_source_rgb(m_pCr, color.fRed, color.fGreen, color.fBlue);
}

void CDV_DrawContext::SetColorAlpha(uint32_t packedColor, double alpha)
{
  // The pen colour takes the packed colour alone; the alpha reaches nothing but the cairo source.
  m_penColor.SetRGB(packedColor);
  SetSourcePacked(packedColor, alpha, true);
}

void CDV_DrawContext::SetColorAlpha(const CDV_Color& color, double alpha)
{
  if (m_pCr)
    cairo_set_source_rgba(m_pCr, color.fRed, color.fGreen, color.fBlue, alpha);
}

// The level is not clamped here, but cairo limits each component to 0..1, so 300 gives white and
// -5 black; 128 gives about 0.502.
void CDV_DrawContext::SetGray(int level)
{
  if (m_pCr)
    cairo_set_source_rgb(m_pCr, level / 255.0, level / 255.0, level / 255.0);
}

void CDV_DrawContext::SetLineWidth(double width)
{
  if (m_pCr)
    cairo_set_line_width(m_pCr, width);
}

void CDV_DrawContext::SetLineCap(int cap)
{
  if (m_pCr)
    cairo_set_line_cap(m_pCr, static_cast<cairo_line_cap_t>(cap));
}

void CDV_DrawContext::SetLineJoin(int join)
{
  if (m_pCr)
    cairo_set_line_join(m_pCr, static_cast<cairo_line_join_t>(join));
}

void CDV_DrawContext::SetMiterLimit(double limit)
{
  if (m_pCr)
    cairo_set_miter_limit(m_pCr, limit);
}

void CDV_DrawContext::SetDash(const double* dashes, int count)
{
  if (!m_pCr)
    return;
  // cairo answers a negative count with a lasting error state, after which it ignores all drawing.
  // Mapping it, and a null array, to 0 turns dashing off instead. Negative lengths and a list of
  // nothing but zeros cause the same error and are not filtered here.
  if (!dashes || count < 0)
    count = 0;
  cairo_set_dash(m_pCr, dashes, count, 0.0);
}

void CDV_DrawContext::SetLineStyle(int style)
{
  if (style == 0)
  {
    SetDash(nullptr, 0);
  }
  else if (style == 1)
  {
    const double dashes[2] = {2.0, 2.0};
    SetDash(dashes, 2);
  }
}

// ------------------------------------------------------------------------------ paths

void CDV_DrawContext::MoveTo(double x, double y)
{
  if (m_pCr)
    cairo_move_to(m_pCr, x, y);
}

void CDV_DrawContext::LineTo(double x, double y)
{
  if (m_pCr)
    cairo_line_to(m_pCr, x, y);
}

void CDV_DrawContext::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  if (m_pCr)
    cairo_curve_to(m_pCr, x1, y1, x2, y2, x3, y3);
}

void CDV_DrawContext::ClosePath()
{
  if (m_pCr)
    cairo_close_path(m_pCr);
}

// cairo reads the dash when it strokes, not when a segment is added, so the pattern applies to the
// whole path stroked next, segments added earlier with LineTo included.
void CDV_DrawContext::DashedLineTo(double x, double y, double dashLength)
{
  const double dashes[2] = {dashLength, dashLength};
  SetDash(dashes, 2);
  LineTo(x, y);
}

void CDV_DrawContext::AddRect(double x, double y, double width, double height)
{
  if (m_pCr)
    cairo_rectangle(m_pCr, x, y, width, height);
}

void CDV_DrawContext::AddRect(const DV_RECT& rect)
{
  AddRect(static_cast<double>(rect.left), static_cast<double>(rect.top),
          static_cast<double>(rect.right - rect.left), static_cast<double>(rect.bottom - rect.top));
}

// The arc begins at (cx + radius, cy). If the path already has a current point, cairo joins it to
// that start with a straight line; call MoveTo to the start first to avoid the line.
void CDV_DrawContext::AddCircle(double cx, double cy, double radius)
{
  if (m_pCr)
    cairo_arc(m_pCr, cx, cy, radius, 0.0, kFullCircle);
}

// Each corner is one curve whose two control points both lie on the corner, so it is tighter than
// a quarter circle: with radius 8 its middle passes 1 unit from both edges, where a circle would
// pass about 2.3. The radius is used as given; keeping it within half the shorter side is up to
// the caller.
void CDV_DrawContext::RoundRectPath(double l, double t, double r, double b, double radius)
{
  if (!m_pCr)
    return;
  cairo_move_to(m_pCr, l, t);
  cairo_line_to(m_pCr, r - radius, t);
  cairo_curve_to(m_pCr, r, t, r, t, r, t + radius);
  cairo_line_to(m_pCr, r, b - radius);
  cairo_curve_to(m_pCr, r, b, r, b, r - radius, b);
  cairo_line_to(m_pCr, l + radius, b);
  cairo_curve_to(m_pCr, l, b, l, b, l, b - radius);
  cairo_line_to(m_pCr, l, t + radius);
  cairo_curve_to(m_pCr, l, t, l, t, l + radius, t);
}

void CDV_DrawContext::AddRoundRect(double x, double y, double width, double height,
                                   double radius)
{
  RoundRectPath(x, y, x + width, y + height, radius);
}

// Any direction other than 0 and 2 adds nothing to the path.
void CDV_DrawContext::AddTriangle(const DV_RECT& rect, int direction)
{
  if (!m_pCr || (direction != 0 && direction != 2))
    return;
  const double baseX = static_cast<double>(direction == 0 ? rect.right : rect.left);
  const double apexX = static_cast<double>(direction == 0 ? rect.left : rect.right);
  // The middle is cut to a whole unit: top 10 and bottom 15 give 12.5, so the apex lies at 12.
  const double apexY =
      static_cast<double>(static_cast<int64_t>(rect.top + (rect.bottom - rect.top) * 0.5));
  cairo_move_to(m_pCr, baseX, static_cast<double>(rect.top));
  cairo_line_to(m_pCr, apexX, apexY);
  cairo_line_to(m_pCr, baseX, static_cast<double>(rect.bottom));
  cairo_line_to(m_pCr, baseX, static_cast<double>(rect.top));
}

// ------------------------------------------------------------------------------ painting

void CDV_DrawContext::Stroke(int flags)
{
  if (!m_pCr)
    return;
  if (flags & 1)
    cairo_stroke_preserve(m_pCr);
  else
    cairo_stroke(m_pCr);
}

void CDV_DrawContext::Fill(int flags)
{
  if (!m_pCr)
    return;
  if (flags & 1)
    cairo_fill_preserve(m_pCr);
  else
    cairo_fill(m_pCr);
}

// cairo intersects the new clip with the one in force, so a clip can only shrink until a Restore
// brings back an earlier one.
void CDV_DrawContext::Clip(bool keepPath)
{
  if (!m_pCr)
    return;
  if (keepPath)
    cairo_clip_preserve(m_pCr);
  else
    cairo_clip(m_pCr);
}

bool CDV_DrawContext::PushClip(bool keepPath)
{
  // Saving first is what lets Restore remove the clip. The path built beforehand survives the save
  // and is still there for Clip.
  Save();
  Clip(keepPath);
  return true;
}

void CDV_DrawContext::ClipRect(double x, double y, double width, double height)
{
  if (!m_pCr)
    return;
  // The rectangle joins whatever path is already under construction and the clip uses all of it,
  // so begin with an empty path.
  cairo_rectangle(m_pCr, x, y, width, height);
  cairo_clip(m_pCr);
}

void CDV_DrawContext::Clear()
{
  if (!m_pCr)
    return;
  // The save and restore keep the clear operator from staying in force, which would make later
  // drawing erase.
  cairo_save(m_pCr);
  cairo_set_operator(m_pCr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(m_pCr);
  cairo_restore(m_pCr);
}

// Paints the whole clip with the operator in force and leaves the colour as the cairo source; the
// pen colour is not changed. PaintWith, by contrast, puts source and operator back.
void CDV_DrawContext::FillAll(uint32_t packedColor)
{
  if (!m_pCr)
    return;
  SetSourcePacked(packedColor, 1.0, false);
  cairo_paint(m_pCr);
}

void CDV_DrawContext::FillAll(const CDV_Color& color)
{
  if (!m_pCr)
    return;
  cairo_set_source_rgb(m_pCr, color.fRed, color.fGreen, color.fBlue);
  cairo_paint(m_pCr);
}

// The operator decides what alpha means: with SOURCE the pixels take the colour and its alpha, so
// alpha 0 wipes them, while with OVER the colour is blended on top and alpha 0 changes nothing.
void CDV_DrawContext::PaintWith(double red, double green, double blue, double alpha, int op)
{
  if (!m_pCr)
    return;
  cairo_save(m_pCr);
  cairo_set_operator(m_pCr, static_cast<cairo_operator_t>(op));
  cairo_set_source_rgba(m_pCr, red, green, blue, alpha);
  cairo_paint(m_pCr);
  cairo_restore(m_pCr);
}

void CDV_DrawContext::ReplaceAll(uint32_t packedColor, double alpha)
{
  PaintWith(Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16), alpha,
            CAIRO_OPERATOR_SOURCE);
}

void CDV_DrawContext::ReplaceAll(const CDV_Color& color, double alpha)
{
  PaintWith(color.fRed, color.fGreen, color.fBlue, alpha, CAIRO_OPERATOR_SOURCE);
}

void CDV_DrawContext::PaintColor(uint32_t packedColor, double alpha)
{
  PaintWith(Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16), alpha,
            CAIRO_OPERATOR_OVER);
}

void CDV_DrawContext::PaintColor(const CDV_Color& color, double alpha)
{
  PaintWith(color.fRed, color.fGreen, color.fBlue, alpha, CAIRO_OPERATOR_OVER);
}

// Does not test the cairo context; each caller must have done so.
void CDV_DrawContext::RectPath(const DV_REALRECT& rect)
{
  cairo_rectangle(m_pCr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

namespace {

DV_REALRECT Real(const DV_RECT& r)
{
  return DV_REALRECT{static_cast<double>(r.left), static_cast<double>(r.top),
                     static_cast<double>(r.right), static_cast<double>(r.bottom)};
}

}  // namespace

// Draws with the operator in force and leaves the colour as the source. The rectangle is added to
// any path already begun, and the fill uses up both.
void CDV_DrawContext::FillRectWith(const DV_REALRECT& rect, double red, double green, double blue)
{
  if (!m_pCr)
    return;
  cairo_set_source_rgb(m_pCr, red, green, blue);
  RectPath(rect);
  cairo_fill(m_pCr);
}

void CDV_DrawContext::FillRect(const DV_RECT& rect, uint32_t packedColor)
{
  FillRectWith(Real(rect), Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16));
}

void CDV_DrawContext::FillRect(const DV_RECT& rect, const CDV_Color& color)
{
  FillRectWith(Real(rect), color.fRed, color.fGreen, color.fBlue);
}

void CDV_DrawContext::FillRect(const DV_REALRECT& rect, uint32_t packedColor)
{
  FillRectWith(rect, Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16));
}

void CDV_DrawContext::FillRect(const DV_REALRECT& rect, const CDV_Color& color)
{
  FillRectWith(rect, color.fRed, color.fGreen, color.fBlue);
}

void CDV_DrawContext::FillRectAlphaWith(const DV_REALRECT& rect, double red, double green,
                                        double blue, double alpha)
{
  if (!m_pCr)
    return;
  // Unlike FillRectWith this puts the caller's source and operator back, and it forces OVER so
  // that the alpha blends even while copy or XOR mode is set.
  cairo_save(m_pCr);
  cairo_set_source_rgba(m_pCr, red, green, blue, alpha);
  cairo_set_operator(m_pCr, CAIRO_OPERATOR_OVER);
  RectPath(rect);
  cairo_fill(m_pCr);
  cairo_restore(m_pCr);
}

void CDV_DrawContext::FillRectAlpha(const DV_RECT& rect, uint32_t packedColor, double alpha)
{
  FillRectAlphaWith(Real(rect), Byte(packedColor, 0), Byte(packedColor, 8),
                    Byte(packedColor, 16), alpha);
}

void CDV_DrawContext::FillRectAlpha(const DV_RECT& rect, const CDV_Color& color, double alpha)
{
  FillRectAlphaWith(Real(rect), color.fRed, color.fGreen, color.fBlue, alpha);
}

void CDV_DrawContext::FillRectAlpha(const DV_REALRECT& rect, uint32_t packedColor, double alpha)
{
  FillRectAlphaWith(rect, Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16),
                    alpha);
}

void CDV_DrawContext::FillRectAlpha(const DV_REALRECT& rect, const CDV_Color& color,
                                    double alpha)
{
  FillRectAlphaWith(rect, color.fRed, color.fGreen, color.fBlue, alpha);
}

// Uses the line width, dash and operator in force. The stroke is centred on the edges, so a line
// of width 1 on whole coordinates lies half a unit inside and half a unit outside the rectangle.
void CDV_DrawContext::FrameRectWith(const DV_REALRECT& rect, double red, double green,
                                    double blue)
{
  if (!m_pCr)
    return;
  cairo_set_source_rgb(m_pCr, red, green, blue);
  RectPath(rect);
  cairo_stroke(m_pCr);
}

void CDV_DrawContext::FrameRect(const DV_RECT& rect, uint32_t packedColor)
{
  FrameRectWith(Real(rect), Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16));
}

void CDV_DrawContext::FrameRect(const DV_REALRECT& rect, uint32_t packedColor)
{
  FrameRectWith(rect, Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16));
}

void CDV_DrawContext::FrameRect(const DV_RECT& rect, const CDV_Color& color)
{
  FrameRectWith(Real(rect), color.fRed, color.fGreen, color.fBlue);
}

void CDV_DrawContext::FrameRect(const DV_REALRECT& rect, const CDV_Color& color)
{
  FrameRectWith(rect, color.fRed, color.fGreen, color.fBlue);
}

void CDV_DrawContext::FillRoundRectWith(const DV_REALRECT& rect, double red, double green,
                                        double blue, double radius)
{
  if (!m_pCr)
    return;
  cairo_set_source_rgb(m_pCr, red, green, blue);
  RoundRectPath(rect.left, rect.top, rect.right, rect.bottom, radius);
  cairo_fill(m_pCr);
}

void CDV_DrawContext::FillRoundRect(const DV_RECT& rect, uint32_t packedColor, double radius)
{
  FillRoundRectWith(Real(rect), Byte(packedColor, 0), Byte(packedColor, 8),
                    Byte(packedColor, 16), radius);
}

void CDV_DrawContext::FillRoundRect(const DV_RECT& rect, const CDV_Color& color, double radius)
{
  FillRoundRectWith(Real(rect), color.fRed, color.fGreen, color.fBlue, radius);
}

void CDV_DrawContext::FillRoundRect(const DV_REALRECT& rect, uint32_t packedColor,
                                    double radius)
{
  FillRoundRectWith(rect, Byte(packedColor, 0), Byte(packedColor, 8), Byte(packedColor, 16),
                    radius);
}

void CDV_DrawContext::FillRoundRect(const DV_REALRECT& rect, const CDV_Color& color,
                                    double radius)
{
  FillRoundRectWith(rect, color.fRed, color.fGreen, color.fBlue, radius);
}

void CDV_DrawContext::DrawSunkenFrame(const DV_RECT& rect)
{
  if (!m_pCr)
    return;
  const double l = static_cast<double>(rect.left);
  const double t = static_cast<double>(rect.top);
  const double r = static_cast<double>(rect.right);
  const double b = static_cast<double>(rect.bottom);
  // The line width of 1 and the last grey stay in force after the frame is drawn.
  cairo_set_line_width(m_pCr, 1.0);
  // Each three-point line is stroked by itself, because a cairo stroke has one colour.
  auto polyline = [this](double grey, double x0, double y0, double x1, double y1, double x2,
                         double y2) {
    cairo_set_source_rgb(m_pCr, grey, grey, grey);
    cairo_move_to(m_pCr, x0, y0);
    cairo_line_to(m_pCr, x1, y1);
    cairo_line_to(m_pCr, x2, y2);
    cairo_stroke(m_pCr);
  };
  // The first two lines shade the top and left, dark grey outside and black 1.5 units further in;
  // the last two light the bottom and right, white outside and light grey inside. The light lines
  // come later and so cover the dark ones where the ends meet.
  polyline(kSunkenDark, r, t, l, t, l, b);
  polyline(0.0, r, t + 1.5, l + 1.5, t + 1.5, l + 1.5, b - 1.5);
  polyline(1.0, l, b, r, b, r, t);
  polyline(kSunkenLight, l + 1.5, b - 1.5, r - 1.5, b - 1.5, r - 1.5, t + 1.5);
}

void CDV_DrawContext::FillGradientStops(int32_t kind, const CDV_Point drawn[2],
                                        const CDV_Point drawnRadius[2],
                                        const DV_GRADIENTSTOP* stops, size_t count, int flags,
                                        double opacity)
{
  if (!m_pCr || !drawn || !drawnRadius)
    return;
  const CDV_Point& start = drawn[0];
  const CDV_Point& end = drawn[1];
  cairo_pattern_t* pattern = nullptr;
  if (kind == 1)
  {
    // A radius is the distance from a centre to its radius point: centre (10, 10) with radius
    // point (13, 14) gives hypot(3, 4) = 5.
    const double r0 = std::hypot(drawnRadius[0].x - start.x, drawnRadius[0].y - start.y);
    const double r1 = std::hypot(drawnRadius[1].x - end.x, drawnRadius[1].y - end.y);
    pattern = cairo_pattern_create_radial(start.x, start.y, r0, end.x, end.y, r1);
  }
  else
  {
    pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
  }
  // A null stop array is treated as an empty one, whatever the count says.
  for (size_t i = 0; stops && i < count; ++i)
  {
    CDV_Color color;
    color.Assign(stops[i].color);
    const uint32_t argb = color.ToARGB();
    // The overall opacity multiplies either source of alpha: a stop of opacity 0.5 drawn at
    // opacity 0.5 ends up at 0.25.
    double alpha = (flags & 2) ? color.GetLuminance() : static_cast<double>(stops[i].opacity);
    alpha *= opacity;
    cairo_pattern_add_color_stop_rgba(pattern, stops[i].offset, Byte(argb, 0), Byte(argb, 8),
                                      Byte(argb, 16), alpha);
  }
  // The save keeps the gradient from remaining the source afterwards. The path is not part of the
  // saved state, so Restore does not bring back a path used up by the fill.
  Save();
  cairo_set_source(m_pCr, pattern);
  if (flags & 1)
    cairo_fill_preserve(m_pCr);
  else
    cairo_fill(m_pCr);
  Restore();
  // Drops the reference from creating the pattern; cairo holds its own for as long as the pattern
  // is a source.
  cairo_pattern_destroy(pattern);
}

// ------------------------------------------------------------------------------ groups

void CDV_DrawContext::PushGroup()
{
  if (m_pCr)
    cairo_push_group(m_pCr);
}

cairo_pattern_t* CDV_DrawContext::PopGroup()
{
  return m_pCr ? cairo_pop_group(m_pCr) : nullptr;
}

void CDV_DrawContext::PopGroupToSource()
{
  if (m_pCr)
    cairo_pop_group_to_source(m_pCr);
}

// With a null mask the group is popped and becomes the source, but nothing is painted.
void CDV_DrawContext::PopGroupMasked(cairo_pattern_t* mask)
{
  if (m_pCr)
  {
    cairo_pop_group_to_source(m_pCr);
    if (mask)
      cairo_mask(m_pCr, mask);
  }
  // This method takes over the mask, so it is destroyed even without a cairo context; the caller
  // must not use it again. Mask leaves ownership with the caller.
  if (mask)
    cairo_pattern_destroy(mask);
}

void CDV_DrawContext::Mask(cairo_pattern_t* pattern)
{
  if (m_pCr && pattern)
    cairo_mask(m_pCr, pattern);
}

void CDV_DrawContext::DestroyPattern(cairo_pattern_t* pattern)
{
  if (pattern)
    cairo_pattern_destroy(pattern);
}

// ------------------------------------------------------------------------------ cairo text

void CDV_DrawContext::SetFont(const CDV_FontInfo& font)
{
  if (!m_pCr)
    return;
  // The extra zero byte ends the name even when it fills the whole field without a terminator.
  char face[sizeof font.m_szFaceName + 1] = {};
  std::memcpy(face, font.m_szFaceName, sizeof font.m_szFaceName);
  cairo_select_font_face(m_pCr, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(m_pCr, static_cast<double>(font.m_nSize));
}

void CDV_DrawContext::DrawText(const CDV_String& text, int64_t x, int64_t y)
{
  if (!m_pCr)
    return;
  // The copy is cleaned because invalid UTF-8 would leave the cairo context in a lasting error
  // state; it belongs to this method and is freed with delete[] below.
  char* valid = text.CreateValidUtf8Copy();
  if (!valid)
    return;
  cairo_move_to(m_pCr, static_cast<double>(x), static_cast<double>(y));
  cairo_show_text(m_pCr, valid);
  delete[] valid;
}

void CDV_DrawContext::DrawTextInRect(const char* utf8, const DV_RECT& rect, int alignment)
{
  if (!m_pCr)
    return;
  // Invalid UTF-8 would put the cairo context into its error state for good.
  const std::string text = MakeValidUtf8(utf8, utf8 ? std::strlen(utf8) : 0);
  Save();
  cairo_text_extents_t extents{};
  cairo_text_extents(m_pCr, text.c_str(), &extents);
  // For a rectangle from 10 to 110 and text 40 wide, the start is 10 on the left, 110 - 40 = 70 on
  // the right and 10 + 50 - 20 = 40 centred.
  double start = static_cast<double>(rect.left);
  if (alignment == 2)
    start = static_cast<double>(rect.right) - extents.width;
  else if (alignment == 1)
    start = rect.left + (rect.right - rect.left) * 0.5 - 0.5 * extents.width;
  cairo_move_to(m_pCr, start, static_cast<double>(rect.bottom));
  cairo_show_text(m_pCr, text.c_str());
  // Showing text leaves a current point behind it. If the path was empty on entry there is no line
  // to stroke, so this paints nothing and just clears that point away.
  cairo_stroke(m_pCr);
  Restore();
}
