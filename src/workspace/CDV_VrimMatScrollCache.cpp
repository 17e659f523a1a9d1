// Scrolling without rendering everything again: the mat layer and the scene keep the pixels
// they were rendered with, move by the scroll change and render only the strips that come into
// view. Pixels stay exactly as a full render makes them, because the buffers differ from a
// full render at the new position only by a whole-pixel translation.
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "workspace/CDV_VrimControlMatUI.h"

namespace {

// Moves the pixels of an image surface so that the pixel at (x + dx, y + dy) lands on (x, y);
// what has no source keeps its old pixels. False when the surface is not a 32-bit image.
bool ShiftImagePixels(CDV_DrawContext& context, int64_t dx, int64_t dy)
{
  cairo_surface_t* surface = context.GetSurface();
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
    return false;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
    return false;
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  const int64_t width = cairo_image_surface_get_width(surface);
  const int64_t height = cairo_image_surface_get_height(surface);
  const int64_t stride = cairo_image_surface_get_stride(surface);
  if (!data || std::llabs(dx) >= width || std::llabs(dy) >= height)
    return false;
  const int64_t x0 = dx < 0 ? -dx : 0;
  const int64_t x1 = dx > 0 ? width - dx : width;
  const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
  const int64_t y0 = dy < 0 ? -dy : 0;
  const int64_t y1 = dy > 0 ? height - dy : height;
  auto copyRow = [&](int64_t y) {
    std::memmove(data + y * stride + x0 * 4, data + (y + dy) * stride + (x0 + dx) * 4, bytes);
  };
  if (dy > 0) {
    for (int64_t y = y0; y < y1; ++y)
      copyRow(y);
  } else {
    for (int64_t y = y1 - 1; y >= y0; --y)
      copyRow(y);
  }
  cairo_surface_mark_dirty(surface);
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

bool CDV_VrimControlMatUI::ScrollRenderedBuffers()
{
  if (!m_bMatLayerCached || !m_bSceneCached || m_bOutputPreview)
    return false;
  if (m_nMatLayerScrollX != m_nSceneScrollX || m_nMatLayerScrollY != m_nSceneScrollY)
    return false;
  // Only whole device pixels move without resampling.
  const double ratio = m_dPixelRatio;
  if (ratio != std::floor(ratio) || ratio < 1)
    return false;
  const int64_t r = static_cast<int64_t>(ratio);
  const int64_t dx = m_nScrollX - m_nSceneScrollX, dy = m_nScrollY - m_nSceneScrollY;
  if (std::llabs(dx) >= m_nClientW || std::llabs(dy) >= m_nClientH)
    return false;
  CDV_DrawContext& mat = *m_Buffers[kDV_MatBufferMat];
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  if (dx != 0 || dy != 0) {
    if (!ShiftImagePixels(mat, dx * r, dy * r) || !ShiftImagePixels(scene, dx * r, dy * r)) {
      m_bMatLayerCached = m_bSceneCached = false;
      return false;
    }
    // The strips that came into view (client pixels): a column on the side the view moved
    // towards, and a row over the whole width.
    DV_RECT strips[2];
    int count = 0;
    if (dx != 0)
      strips[count++] = dx > 0 ? DV_RECT{m_nClientW - dx, 0, m_nClientW, m_nClientH} : DV_RECT{0, 0, -dx, m_nClientH};
    if (dy != 0)
      strips[count++] = dy > 0 ? DV_RECT{0, m_nClientH - dy, m_nClientW, m_nClientH} : DV_RECT{0, 0, m_nClientW, -dy};
    m_bStripRender = true;
    for (int i = 0; i < count; ++i) {
      const DV_RECT& strip = strips[i];
      const double x = static_cast<double>(strip.left * r), y = static_cast<double>(strip.top * r);
      const double w = static_cast<double>((strip.right - strip.left) * r);
      const double h = static_cast<double>((strip.bottom - strip.top) * r);
      mat.Save();
      mat.ClipRect(x, y, w, h);
      DrawMat(mat);
      mat.Restore();
      m_rcCull = strip;
      scene.Save();
      scene.ClipRect(x, y, w, h);
      RenderSceneContent(scene, 255);
      scene.Restore();
      m_rcCull = DV_RECT{0, 0, m_nClientW, m_nClientH};
    }
    m_bStripRender = false;
    ++m_nScrollShifts;
  }
  NoteMatLayerRendered();
  NoteSceneRendered();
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
