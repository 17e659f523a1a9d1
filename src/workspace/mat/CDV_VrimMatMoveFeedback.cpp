// The live feedback of a move drag with many selected objects. A move only translates the
// selection, so its highlighted picture is rendered once per drag into a transparent buffer; each
// step then puts back the scene under the boxes the last step covered and copies the picture's
// object boxes to their new place, instead of restoring and redrawing the whole area the
// selection spans.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace {

// How far the highlight may reach beyond an object's box (view pixels).
constexpr int64_t kHighlightReach = 8;

bool IsEmptyBox(const DV_RECT& r)
{
  return r.right <= r.left || r.bottom <= r.top;
}

// Calls `span(y, x0, x1)` once for every run of pixels that the boxes cover, row by row, within
// width x height: overlapping boxes give each pixel once.
template <typename F>
void ForEachCoveredSpan(const std::vector<DV_RECT>& boxes, int64_t width, int64_t height, F&& span)
{
  std::vector<std::vector<std::pair<int64_t, int64_t>>> rows(static_cast<size_t>(std::max<int64_t>(height, 0)));
  for (const DV_RECT& b : boxes) {
    const int64_t l = std::max<int64_t>(b.left, 0), r = std::min(b.right, width);
    if (l >= r)
      continue;
    for (int64_t y = std::max<int64_t>(b.top, 0); y < std::min(b.bottom, height); ++y)
      rows[static_cast<size_t>(y)].emplace_back(l, r);
  }
  for (size_t y = 0; y < rows.size(); ++y) {
    auto& runs = rows[y];
    if (runs.empty())
      continue;
    std::sort(runs.begin(), runs.end());
    int64_t x0 = runs.front().first, x1 = runs.front().second;
    for (const auto& [a, b] : runs) {
      if (a > x1) {
        span(static_cast<int64_t>(y), x0, x1);
        x0 = a;
      }
      x1 = std::max(x1, b);
    }
    span(static_cast<int64_t>(y), x0, x1);
  }
}

// x * a / 255, rounded as the compositing library rounds.
inline uint32_t MulUn8(uint32_t x, uint32_t a)
{
  const uint32_t t = x * a + 0x80;
  return ((t >> 8) + t) >> 8;
}

// Both buffers' pixels, four bytes each; false when either has none.
bool PixelsOf(CDV_DrawContext& a, CDV_DrawContext& b, DV_SURFACEPIXELS& pa, DV_SURFACEPIXELS& pb)
{
  a.Flush();
  b.Flush();
  return a.GetSurfacePixels(pa) && b.GetSurfacePixels(pb) && pa.format != kDV_PixelsA8 && pb.format != kDV_PixelsA8;
}

// The source's pixels of the run (y, x0 .. x1 of the target, the source's origin at (dx, dy) of
// the target) copied, or laid over the target when `over` (premultiplied source). Clipped to
// both buffers.
void PutRun(const DV_SURFACEPIXELS& from, const DV_SURFACEPIXELS& to, int64_t dx, int64_t dy, int64_t y,
            int64_t x0, int64_t x1, bool over)
{
  if (y < 0 || y >= to.height || y - dy < 0 || y - dy >= from.height)
    return;
  x0 = std::max({x0, int64_t{0}, dx});
  x1 = std::min({x1, to.width, dx + from.width});
  if (x0 >= x1)
    return;
  const uint32_t* s = reinterpret_cast<const uint32_t*>(from.data + (y - dy) * from.stride) + (x0 - dx);
  uint32_t* d = reinterpret_cast<uint32_t*>(to.data + y * to.stride) + x0;
  if (!over) {
    std::memcpy(d, s, static_cast<size_t>(x1 - x0) * 4);
    return;
  }
  for (int64_t i = 0; i < x1 - x0; ++i) {
    const uint32_t src = s[i];
    const uint32_t alpha = src >> 24;
    if (alpha == 0)
      continue;
    if (alpha == 255) {
      d[i] = src;
      continue;
    }
    const uint32_t dst = d[i], keep = 255 - alpha;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= std::min<uint32_t>(255, ((src >> shift) & 0xFF) + MulUn8((dst >> shift) & 0xFF, keep)) << shift;
    d[i] = out;
  }
}

}  // namespace

void CDV_VrimControlMatUI::ForgetMoveSprite()
{
  m_pMoveSprite.reset();
  m_vMoveSpriteBoxes.clear();
  m_vMoveDrawnBoxes.clear();
  m_bMoveRunsDrawn = false;
  m_bMoveSpriteFailed = false;
}

bool CDV_VrimControlMatUI::BuildMoveSprite(CDV_VrimSelection& selection)
{
  m_pMoveSprite.reset();
  m_vMoveSpriteBoxes.clear();
  m_bMoveRunsDrawn = false;  // a new picture: the old runs no longer describe the screen
  const double r = m_dPixelRatio, k = kDV_MatPixelsPerInch * m_dZoom;
  const int64_t reach = static_cast<int64_t>(std::ceil(kHighlightReach * r));
  CDV_Box2d box;
  selection.GetBoundingBox(box, 0);
  // Content device pixels of the selection, grown by the highlight's reach.
  const double l = std::floor((m_nOriginX + box.minX * k) * r) - reach;
  const double t = std::floor((m_nOriginY + box.minY * k) * r) - reach;
  const double w = std::ceil((m_nOriginX + box.maxX * k) * r) + reach - l;
  const double h = std::ceil((m_nOriginY + box.maxY * k) * r) + reach - t;
  // A picture far larger than the view (deep zoom) is not worth its memory: up to four views
  // or 16 million pixels.
  const double area = static_cast<double>(std::max<int64_t>(m_nClientW, 1)) * std::max<int64_t>(m_nClientH, 1) * r * r;
  if (!(w > 0 && h > 0) || w > 32767 || h > 32767 || w * h > std::max(4 * area, 16.0e6))
    return false;
  auto sprite = std::make_unique<CDV_DrawContext>();
  if (!sprite->Create(static_cast<int64_t>(w), static_cast<int64_t>(h), 1))
    return false;
  sprite->Clear();
  sprite->Save();
  sprite->m_fZoomFactor = m_dZoom;
  sprite->Scale(m_dZoom * r, m_dZoom * r);
  sprite->Translate((m_nOriginX * r - l) / (m_dZoom * r), (m_nOriginY * r - t) / (m_dZoom * r));
  selection.DrawSelectedObjects(sprite.get(), 0x605);
  sprite->Restore();
  sprite->Flush();
  // Each object's box on the picture (object units to device pixels).
  const double u = m_dZoom * r;
  for (CDV_VrimObject* object : selection.GetObjects()) {
    if (!object)
      continue;
    const CDV_Box2d& b = object->GetBounds();
    m_vMoveSpriteBoxes.push_back(DV_RECT{static_cast<int64_t>(std::floor(m_nOriginX * r + b.minX * u - l)) - reach,
                                         static_cast<int64_t>(std::floor(m_nOriginY * r + b.minY * u - t)) - reach,
                                         static_cast<int64_t>(std::ceil(m_nOriginX * r + b.maxX * u - l)) + reach,
                                         static_cast<int64_t>(std::ceil(m_nOriginY * r + b.maxY * u - t)) + reach});
  }
  std::vector<DV_RECT> runs;
  ForEachCoveredSpan(m_vMoveSpriteBoxes, static_cast<int64_t>(w), static_cast<int64_t>(h),
                     [&runs](int64_t row, int64_t x0, int64_t x1) { runs.push_back(DV_RECT{x0, row, x1, row + 1}); });
  m_vMoveSpriteBoxes = std::move(runs);
  m_pMoveSprite = std::move(sprite);
  m_nMoveSpriteX = static_cast<int64_t>(l), m_nMoveSpriteY = static_cast<int64_t>(t);
  m_dMoveSpriteLeft = box.minX, m_dMoveSpriteTop = box.minY;
  m_dMoveSpriteZoom = m_dZoom, m_dMoveSpriteRatio = r;
  return true;
}

bool CDV_VrimControlMatUI::MoveFeedback()
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection || selection->IsEmpty() || m_bMoveSpriteFailed)
    return false;
  if (m_pMoveSprite && (m_dMoveSpriteZoom != m_dZoom || m_dMoveSpriteRatio != m_dPixelRatio))
    m_pMoveSprite.reset();
  if (!m_pMoveSprite && !BuildMoveSprite(*selection)) {
    m_bMoveSpriteFailed = true;  // this drag draws afresh
    return false;
  }
  const double r = m_dPixelRatio;
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  const DV_RECT old = m_rcOverlay;
  DV_SURFACEPIXELS scene, sprite, target;
  if (!PixelsOf(*m_Buffers[kDV_MatBufferScene], screen, scene, target) || !PixelsOf(*m_pMoveSprite, screen, sprite, target))
    return false;
  // What the last step drew goes; a step drawn afresh left only its overlay box.
  if (!m_bMoveRunsDrawn && !IsEmptyBox(old))
    m_vMoveDrawnBoxes.push_back(DV_RECT{static_cast<int64_t>(old.left * r), static_cast<int64_t>(old.top * r),
                                        static_cast<int64_t>(std::ceil(old.right * r)),
                                        static_cast<int64_t>(std::ceil(old.bottom * r))});
  for (const DV_RECT& b : m_vMoveDrawnBoxes)
    for (int64_t row = b.top; row < b.bottom; ++row)
      PutRun(scene, target, 0, 0, row, b.left, b.right, false);
  m_vMoveDrawnBoxes.clear();
  if (m_bMoveRunsDrawn)
    for (const DV_RECT& run : m_vMoveSpriteBoxes)
      PutRun(scene, target, 0, 0, run.top + m_nMoveDrawnY, run.left + m_nMoveDrawnX, run.right + m_nMoveDrawnX, false);
  // The picture moves by whole device pixels with the selection.
  CDV_Box2d box;
  selection->GetBoundingBox(box, 0);
  const double k = kDV_MatPixelsPerInch * m_dZoom * r;
  const int64_t x = m_nMoveSpriteX + std::llround((box.minX - m_dMoveSpriteLeft) * k) - static_cast<int64_t>(m_nScrollX * r);
  const int64_t y = m_nMoveSpriteY + std::llround((box.minY - m_dMoveSpriteTop) * k) - static_cast<int64_t>(m_nScrollY * r);
  for (const DV_RECT& run : m_vMoveSpriteBoxes)
    PutRun(sprite, target, x, y, run.top + y, run.left + x, run.right + x, true);
  screen.MarkDirty();
  m_nMoveDrawnX = x, m_nMoveDrawnY = y;
  m_bMoveRunsDrawn = true;
  FinishFeedback(old, false);
  return true;
}
