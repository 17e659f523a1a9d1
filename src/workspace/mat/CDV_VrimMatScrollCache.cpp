// Scrolling without rendering everything again: the mat layer and the scene keep the pixels
// they were rendered with, move by the scroll change and render only the strips that come into
// view. Pixels stay exactly as a full render makes them, because the buffers differ from a
// full render at the new position only by a whole-pixel translation.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace {

// The 32-bit pixels of an image surface, flushed for direct access; null when the surface is
// not such an image.
uint8_t* ScrollImageData(CDV_DrawContext& context, int64_t& width, int64_t& height, int64_t& stride)
{
  cairo_surface_t* surface = context.GetSurface();
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
    return nullptr;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
    return nullptr;
  cairo_surface_flush(surface);
  width = cairo_image_surface_get_width(surface);
  height = cairo_image_surface_get_height(surface);
  stride = cairo_image_surface_get_stride(surface);
  return cairo_image_surface_get_data(surface);
}

// Whether two surfaces hold the same kind of pixels at the same size, so that rows copy as
// bytes.
bool SameScrollImageLayout(CDV_DrawContext& a, CDV_DrawContext& b)
{
  cairo_surface_t* sa = a.GetSurface();
  cairo_surface_t* sb = b.GetSurface();
  return sa && sb && sa != sb && cairo_surface_get_type(sa) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_surface_get_type(sb) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_format(sa) == cairo_image_surface_get_format(sb) &&
         cairo_image_surface_get_width(sa) == cairo_image_surface_get_width(sb) &&
         cairo_image_surface_get_height(sa) == cairo_image_surface_get_height(sb) &&
         cairo_image_surface_get_stride(sa) == cairo_image_surface_get_stride(sb);
}

// Copies a rectangle of device pixels from one surface into the same place of another of the
// same layout.
void CopyScrollImageRect(CDV_DrawContext& from, CDV_DrawContext& to, int64_t x, int64_t y, int64_t w, int64_t h)
{
  int64_t width = 0, height = 0, stride = 0, toWidth = 0, toHeight = 0, toStride = 0;
  const uint8_t* source = ScrollImageData(from, width, height, stride);
  uint8_t* target = ScrollImageData(to, toWidth, toHeight, toStride);
  if (!source || !target)
    return;
  const int64_t x0 = std::max<int64_t>(0, x), x1 = std::min(width, x + w);
  const int64_t y0 = std::max<int64_t>(0, y), y1 = std::min(height, y + h);
  if (x1 <= x0 || y1 <= y0)
    return;
  for (int64_t row = y0; row < y1; ++row)
    std::memcpy(target + row * stride + x0 * 4, source + row * stride + x0 * 4, static_cast<size_t>(x1 - x0) * 4);
  cairo_surface_mark_dirty(to.GetSurface());
}

#if defined(__SSE2__)
// How far behind the stores of a row copy a load may trail, in bytes, before the processor takes
// it for a read of one of the stores still under way: loads and stores are first matched on
// the low 12 bits of their addresses, and a load that matches a streaming store waits until
// that store has gone out to memory. A copy through ascending addresses whose source lies
// just below its target modulo 4 KiB (a scroll of a few pixels towards the left puts each pixel
// a few bytes after its source) then runs at the speed of memory latency, twenty times slower
// than memory bandwidth allows; through descending addresses such a copy is clear.
constexpr uintptr_t kStoreAliasWindow = 1024;

// Whether a copy from `from` to `to` may run through ascending (or, with `descending`,
// descending) addresses without its loads trailing its own stores within the window.
bool ClearOfStoreAlias(const uint8_t* from, const uint8_t* to, bool descending)
{
  const uintptr_t distance = (reinterpret_cast<uintptr_t>(from) - reinterpret_cast<uintptr_t>(to)) & 4095u;
  return descending ? distance == 0 || distance > kStoreAliasWindow : distance < 4096u - kStoreAliasWindow;
}
#endif

// Puts `bytes` (whole pixels) from `from` at `to`, and at `also` when given; `from` must not
// overlap either target. A scroll step writes whole buffers that are read again only at the
// next step or paint, far beyond the caches: the rows go straight to memory where the targets
// allow it, so that no target line is read in only to be overwritten, and each source row is
// read once for both targets. The row runs through ascending or descending addresses, whichever
// keeps its loads clear of its stores (see kStoreAliasWindow).
void PutScrollRow(uint8_t* to, uint8_t* also, const uint8_t* from, size_t bytes)
{
#if defined(__SSE2__)
  const auto misalignment = [](const uint8_t* p) { return reinterpret_cast<uintptr_t>(p) & 15u; };
  if (!also || misalignment(also) == misalignment(to)) {
    const auto clear = [&](bool down) {
      return ClearOfStoreAlias(from, to, down) && (!also || ClearOfStoreAlias(from, also, down));
    };
    const bool descending = !clear(false);
    if (descending && !clear(true))
    {
      // Neither way is clear for both targets: cached copies stall less.
      std::memcpy(to, from, bytes);
      if (also)
        std::memcpy(also, from, bytes);
      return;
    }
    const size_t head = std::min(bytes, static_cast<size_t>((16u - misalignment(to)) & 15u));
    const size_t end = head + (bytes - head) / 16 * 16;
    std::memcpy(to, from, head);
    if (also)
      std::memcpy(also, from, head);
    const auto put = [&](size_t at) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
      _mm_stream_si128(reinterpret_cast<__m128i*>(to + at), block);
      if (also)
        _mm_stream_si128(reinterpret_cast<__m128i*>(also + at), block);
    };
    if (descending)
    {
      for (size_t at = end; at > head;)
        put(at -= 16);
    }
    else
    {
      for (size_t at = head; at < end; at += 16)
        put(at);
    }
    std::memcpy(to + end, from + end, bytes - end);
    if (also)
      std::memcpy(also + end, from + end, bytes - end);
    return;
  }
#endif
  std::memcpy(to, from, bytes);
  if (also)
    std::memcpy(also, from, bytes);
}

// Moves the pixels of an image surface so that the pixel at (x + dx, y + dy) lands on (x, y);
// what has no source keeps its old pixels. With `copy` (a surface of the same layout), every
// moved row also goes there. False when the surface is not a 32-bit image.
bool ShiftImagePixels(CDV_DrawContext& context, int64_t dx, int64_t dy, CDV_DrawContext* copy = nullptr)
{
  int64_t width = 0, height = 0, stride = 0;
  uint8_t* data = ScrollImageData(context, width, height, stride);
  if (!data || std::llabs(dx) >= width || std::llabs(dy) >= height)
    return false;
  uint8_t* copyData = nullptr;
  if (copy) {
    int64_t cw = 0, ch = 0, cs = 0;
    copyData = ScrollImageData(*copy, cw, ch, cs);
  }
  const int64_t x0 = dx < 0 ? -dx : 0;
  const int64_t x1 = dx > 0 ? width - dx : width;
  const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
  const int64_t y0 = dy < 0 ? -dy : 0;
  const int64_t y1 = dy > 0 ? height - dy : height;
  // A move along the row reads the row's old pixels from a copy of it.
  std::vector<uint8_t> row(dy == 0 ? bytes : 0);
  auto moveRow = [&](int64_t y) {
    uint8_t* target = data + y * stride + x0 * 4;
    const uint8_t* source = data + (y + dy) * stride + (x0 + dx) * 4;
    if (dy == 0) {
      std::memcpy(row.data(), source, bytes);
      source = row.data();
    }
    PutScrollRow(target, copyData ? copyData + y * stride + x0 * 4 : nullptr, source, bytes);
  };
  if (dy > 0) {
    for (int64_t y = y0; y < y1; ++y)
      moveRow(y);
  } else {
    for (int64_t y = y1 - 1; y >= y0; --y)
      moveRow(y);
  }
#if defined(__SSE2__)
  _mm_sfence();
#endif
  cairo_surface_mark_dirty(context.GetSurface());
  if (copyData)
    cairo_surface_mark_dirty(copy->GetSurface());
  return true;
}

}  // namespace

void CDV_VrimControlMatUI::NoteMatLayerRendered()
{
  m_bMatLayerCached = !m_bOutputPreview;
  m_nMatLayerScrollX = m_nScrollX;
  m_nMatLayerScrollY = m_nScrollY;
}

void CDV_VrimControlMatUI::NoteSceneRendered()
{
  m_bSceneCached = !m_bOutputPreview;
  m_nSceneScrollX = m_nScrollX;
  m_nSceneScrollY = m_nScrollY;
}

namespace {

// The strips of a client area that come into view when its content moves by (dx, dy) client
// pixels: a column on the side the view moved towards, and a row over the whole width.
int ScrollExposedStrips(int64_t dx, int64_t dy, int64_t width, int64_t height, DV_RECT (&strips)[2])
{
  int count = 0;
  if (dx != 0)
    strips[count++] = dx > 0 ? DV_RECT{width - dx, 0, width, height} : DV_RECT{0, 0, -dx, height};
  if (dy != 0)
    strips[count++] = dy > 0 ? DV_RECT{0, height - dy, width, height} : DV_RECT{0, 0, width, -dy};
  return count;
}

}  // namespace

bool CDV_VrimControlMatUI::CatchUpMatLayer()
{
  if (!m_bMatLayerCached || m_bOutputPreview)
    return false;
  const int64_t dx = m_nScrollX - m_nMatLayerScrollX, dy = m_nScrollY - m_nMatLayerScrollY;
  if (dx == 0 && dy == 0)
    return true;
  const double ratio = m_dPixelRatio;
  if (ratio != std::floor(ratio) || ratio < 1 || std::llabs(dx) >= m_nClientW || std::llabs(dy) >= m_nClientH)
    return false;
  const int64_t r = static_cast<int64_t>(ratio);
  CDV_DrawContext& mat = *m_Buffers[kDV_MatBufferMat];
  if (!ShiftImagePixels(mat, dx * r, dy * r)) {
    m_bMatLayerCached = false;
    return false;
  }
  DV_RECT strips[2];
  const int count = ScrollExposedStrips(dx, dy, m_nClientW, m_nClientH, strips);
  const bool wasStrip = m_bStripRender;
  m_bStripRender = true;
  for (int i = 0; i < count; ++i) {
    const DV_RECT& strip = strips[i];
    mat.Save();
    mat.ClipRect(static_cast<double>(strip.left * r), static_cast<double>(strip.top * r),
                 static_cast<double>((strip.right - strip.left) * r), static_cast<double>((strip.bottom - strip.top) * r));
    DrawMat(mat);
    mat.Restore();
  }
  m_bStripRender = wasStrip;
  NoteMatLayerRendered();
  return true;
}

bool CDV_VrimControlMatUI::ScrollRenderedBuffers()
{
  if (!m_bMatLayerCached || !m_bSceneCached || m_bOutputPreview)
    return false;
  // Only whole device pixels move without resampling.
  const double ratio = m_dPixelRatio;
  if (ratio != std::floor(ratio) || ratio < 1)
    return false;
  const int64_t r = static_cast<int64_t>(ratio);
  const int64_t dx = m_nScrollX - m_nSceneScrollX, dy = m_nScrollY - m_nSceneScrollY;
  if (std::llabs(dx) >= m_nClientW || std::llabs(dy) >= m_nClientH)
    return false;
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  // The screen takes the moved scene row by row as it moves, instead of a second pass over
  // the whole buffer afterwards; the strips follow once they are rendered.
  const bool screenFollows = (dx != 0 || dy != 0) && SameScrollImageLayout(scene, screen);
  if (dx != 0 || dy != 0) {
    if (!ShiftImagePixels(scene, dx * r, dy * r, screenFollows ? &screen : nullptr)) {
      m_bSceneCached = false;
      return false;
    }
    // The mat layer stays where it is until something needs it whole (it then moves once for
    // all the scrolls since); the strips that came into view get their piece of the mat in a
    // buffer of their own.
    DV_RECT strips[2];
    const int count = ScrollExposedStrips(dx, dy, m_nClientW, m_nClientH, strips);
    const bool indexed = PrepareStripIndex();
    m_bStripRender = true;
    m_bStripIndexed = indexed;
    for (int i = 0; i < count; ++i) {
      const DV_RECT& strip = strips[i];
      const int64_t sx = strip.left * r, sy = strip.top * r;
      const int64_t sw = (strip.right - strip.left) * r, sh = (strip.bottom - strip.top) * r;
      CDV_DrawContext piece;
      if (!piece.Create(sw, sh, 1)) {
        m_bStripRender = false;
        m_bStripIndexed = false;
        m_bSceneCached = false;
        return false;
      }
      piece.Save();
      piece.Translate(static_cast<double>(-sx), static_cast<double>(-sy));
      DrawMat(piece);
      piece.Restore();
      piece.Flush();
      m_pMatPiece = &piece;
      m_nMatPieceX = sx;
      m_nMatPieceY = sy;
      m_rcCull = strip;
      scene.Save();
      scene.ClipRect(static_cast<double>(sx), static_cast<double>(sy), static_cast<double>(sw), static_cast<double>(sh));
      RenderSceneContent(scene, 255);
      scene.Restore();
      m_pMatPiece = nullptr;
      m_rcCull = DV_RECT{0, 0, m_nClientW, m_nClientH};
      if (screenFollows) {
        scene.Flush();
        CopyScrollImageRect(scene, screen, sx, sy, sw, sh);
      }
    }
    m_bStripRender = false;
    m_bStripIndexed = false;
    ++m_nScrollShifts;
  }
  NoteSceneRendered();
  if (screenFollows)
    ComposeOverScene(0);
  else
    ComposeFromScene(0);
  return true;
}

void CDV_VrimControlMatUI::DeferScrollRender()
{
  int64_t x = m_nScrollX, y = m_nScrollY;
  if (m_pOwner)
    m_pOwner->GetMatScrollPosition(x, y);
  SetScroll(x, y);
  if (!m_pPeer) {
    OnScroll();
    return;
  }
  m_bScrollRenderPending = true;
  m_pPeer->Redraw();
}

bool CDV_VrimControlMatUI::FlushPendingRender()
{
  if (!m_bScrollRenderPending)
    return false;
  m_bScrollRenderPending = false;
  OnScroll();
  return true;
}

void CDV_VrimControlMatUI::ShowScaledZoomFrame(double oldZoom, int64_t oldOffsetX, int64_t oldOffsetY)
{
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  cairo_t* cr = screen.GetCairo();
  if (!(oldZoom > 0) || !scene.GetSurface() || !cr || &scene == &screen)
    return;
  // A point at client pixel v before the step lies at (v - old offset) x k + new offset after
  // it; the edges of the old picture stretch over what it did not cover.
  const double k = m_dZoom / oldZoom, r = m_dPixelRatio;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  cairo_translate(cr, static_cast<double>(m_nOriginX - m_nScrollX) * r, static_cast<double>(m_nOriginY - m_nScrollY) * r);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -static_cast<double>(oldOffsetX) * r, -static_cast<double>(oldOffsetY) * r);
  cairo_set_source_surface(cr, scene.GetSurface(), 0, 0);
  cairo_pattern_t* source = cairo_get_source(cr);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(source, CAIRO_FILTER_FAST);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  DrawRulers();
  DrawRulerCursorMarks(false);
  m_bZoomFramePending = true;
  m_bScrollRenderPending = true;
  if (m_pPeer && !m_bFlushingInPaint)
    m_pPeer->Redraw();
}
