#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatFrameTools.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_ThreadPool.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"

namespace {

constexpr int32_t kToolKindCount = 32;
constexpr int32_t kGradientToolKind = 18;
constexpr int32_t kNodeToolKind = 1;

bool PrefBool(const char* key)
{
  return ApplicationSettings().GetBool(key);
}

int64_t Trunc(double value)
{
  return static_cast<int64_t>(value);
}

}  // namespace

// ------------------------------------------------------------------ free helpers

double ClampMatZoom(double zoom)
{
  static const double low = std::nextafter(0.01, 1.0);
  static const double high = std::nextafter(100.0, 0.0);
  if (std::isnan(zoom))
    return 1.0;
  return std::clamp(zoom, low, high);
}

namespace MatLiveTransform {

double SnapToStep(double value, double step)
{
  if (!(step > 0.0))
    return value;
  return std::trunc(value / step) * step;
}

void ConstrainTo45(double& dx, double& dy)
{
  const double length = std::hypot(dx, dy);
  if (length == 0.0)
    return;
  const double angle = std::atan2(dy, dx) * 180.0 / M_PI;
  const int64_t r = static_cast<int64_t>(angle) % 45;
  const int64_t k = static_cast<int64_t>(angle / 45.0);
  double turned = k * 45.0;
  if (r >= 23)
    turned += 45.0;
  else if (r < -22)
    turned -= 45.0;
  const double radians = turned * M_PI / 180.0;
  dx = length * std::cos(radians);
  dy = length * std::sin(radians);
}

double ConstrainAngle(double angle, double step)
{
  const int64_t whole = static_cast<int64_t>(step);
  if (whole < 1)
    return angle;  // no divisor: the rotation stays free
  return static_cast<double>(static_cast<int64_t>(angle) / whole * whole);
}

double KeepOnMat(double edge, double size, double matExtent)
{
  return std::clamp(edge, -size, std::max(-size, matExtent));
}

double RoundToStep(double value, double step)
{
  if (!(step > 0))
    return value;
  return std::trunc(value / step + 0.5) * step;
}

void KeepResizeProportions(int64_t grip, double w0, double h0, double& width, double& height)
{
  const int64_t g = grip & 0xFF;
  if (!(g & 0xBD) || w0 == 0) {
    // Top or bottom grip: the height leads.
    if ((g & 0xE7) && h0 != 0 && height != h0)
      width = w0 / h0 * height;
  } else if (!(g & 0xE7) || h0 == 0) {
    // Left or right grip: the width leads.
    if (width != w0)
      height = h0 / w0 * width;
  } else if (width != w0) {
    height = h0 / w0 * width;
  } else {
    width = w0 / h0 * height;
  }
}

void KeepScaleProportions(int64_t grip, double w0, double h0, double& width, double& height)
{
  const int64_t g = grip & 0xFF;
  if ((g & 0x99) && w0 != 0) {
    if (width != w0)
      height = h0 / w0 * width;
    else if ((g & 0xC3) && h0 != 0)
      width = w0 / h0 * height;
  } else if ((g & 0xC3) && h0 != 0) {
    if (height != h0)
      width = w0 / h0 * height;
  }
}

void ResizeOrigin(int64_t grip, double dx, double dy, double& left, double& top)
{
  if (grip & 0x400) {
    left -= dx / 2;
    top -= dy / 2;
    return;
  }
  switch (grip & 0xFF) {
  case 1:
    left -= dx;
    top -= dy;
    break;
  case 2:
  case 4:
    top -= dy;
    break;
  case 8:
  case 32:
    left -= dx;
    break;
  default:
    break;
  }
}

}  // namespace MatLiveTransform

// ------------------------------------------------------------------ construction

CDV_VrimControlMatUI::CDV_VrimControlMatUI(CDV_VrimMatOwner* owner) : m_pOwner(owner)
{
  m_DragState.Init(owner);
  for (auto& buffer : m_Buffers)
    buffer = std::make_unique<CDV_DrawContext>();
  ConstructTools();
  m_pCurrentTool = GetTool(0);
  SetMatSize(1, 12, 6);
}

CDV_VrimControlMatUI::~CDV_VrimControlMatUI()
{
  DiscardDragUndo();
  // Tools go last constructed first.
  while (!m_vTools.empty())
    m_vTools.pop_back();
}

void CDV_VrimControlMatUI::ConstructTools()
{
  m_vTools.resize(kToolKindCount);
  for (int32_t kind = 0; kind < kToolKindCount; ++kind)
    m_vTools[kind] = MakeToolOfKind(this, kind);
}

void CDV_VrimControlMatUI::SetPeer(CDV_VrimMatViewPeer* peer)
{
  m_pPeer = peer;
  if (peer) {
    OnSize();
    RefreshCursor();
  }
}

CDV_VrimDocument* CDV_VrimControlMatUI::GetDocument() const
{
  return m_pOwner ? m_pOwner->GetDocument() : nullptr;
}

CDV_VrimPage* CDV_VrimControlMatUI::GetCurrentPage() const
{
  return m_pOwner ? m_pOwner->GetCurrentPage() : nullptr;
}

CDV_VrimSelection* CDV_VrimControlMatUI::GetSelection() const
{
  CDV_VrimPage* page = GetCurrentPage();
  return page ? page->GetSelection() : nullptr;
}

// ------------------------------------------------------------------ geometry

void CDV_VrimControlMatUI::GetClientRect(DV_RECT& rect)
{
  rect = DV_RECT{};
  if (!m_pPeer)
    return;
  int64_t w = 0, h = 0;
  m_pPeer->GetClientSize(w, h);
  rect.right = std::max<int64_t>(0, w);
  rect.bottom = std::max<int64_t>(0, h);
}

void CDV_VrimControlMatUI::GetContentSize(int64_t& width, int64_t& height)
{
  width = m_rcMatFrame.right + 2 * m_nPasteboardX;
  height = m_rcMatFrame.bottom + 2 * m_nPasteboardY;
}

void CDV_VrimControlMatUI::GetScrollRange(int64_t& x, int64_t& y)
{
  int64_t w = 0, h = 0;
  GetContentSize(w, h);
  x = std::max<int64_t>(0, w - m_nClientW);
  y = std::max<int64_t>(0, h - m_nClientH);
}

void CDV_VrimControlMatUI::Layout(int64_t widthInches, int64_t heightInches, DV_RECT& outFrame)
{
  m_nMatInchesX = widthInches;
  m_nMatInchesY = heightInches;
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  outFrame = DV_RECT{0, 0, Trunc(widthInches * q + 2 * m_nMargin + 2 * m_nInner),
                     Trunc(heightInches * q + 2 * m_nMargin + 2 * m_nInner)};
  m_nOriginX = m_nPasteboardX + m_nMargin + m_nInner;
  m_nOriginY = m_nPasteboardY + m_nMargin + m_nInner;
}

void CDV_VrimControlMatUI::BuildBuffers()
{
  const int64_t w = std::max<int64_t>(1, Trunc(m_nClientW * m_dPixelRatio));
  const int64_t h = std::max<int64_t>(1, Trunc(m_nClientH * m_dPixelRatio));
  const int64_t r = std::max<int64_t>(1, Trunc(m_nRulerSize * m_dPixelRatio));
  m_Buffers[kDV_MatBufferMat]->Create(w, h, 1);
  for (int which : {kDV_MatBufferScene, kDV_MatBufferScreen, kDV_MatBufferPreview, kDV_MatBufferSelection}) {
    // A buffer of the same size keeps its pixels until the next render (a zoom step shows the
    // last picture, not a black one, and spares the fill).
    const bool kept = m_Buffers[which]->IsValid() && m_Buffers[which]->GetWidth() == w && m_Buffers[which]->GetHeight() == h;
    m_Buffers[which]->Create(w, h, 2);
    if (!kept)
      m_Buffers[which]->FillAll(0u);
  }
  m_Buffers[kDV_MatBufferRulerH]->Create(w, r, 2);
  m_Buffers[kDV_MatBufferRulerV]->Create(r, h, 2);
  m_Buffers[kDV_MatBufferRulerH]->FillAll(0xFFFFFFu);
  m_Buffers[kDV_MatBufferRulerV]->FillAll(0xFFFFFFu);
  m_bMatLayerCached = m_bSceneCached = false;
}

void CDV_VrimControlMatUI::SetMatSize(int64_t flags, double width, double height)
{
  m_dMatW = width;
  m_dMatH = height;
  m_nRulerSize = 20;
  m_bHorizontal = (flags & 1) != 0;
  // A vertical mat lies with its long side across.
  if (m_bHorizontal) {
    m_dOrientedMatW = width;
    m_dOrientedMatH = height;
  } else {
    m_dOrientedMatW = height;
    m_dOrientedMatH = width;
  }
  m_nPasteboardX = m_nPasteboardY = Trunc(1920 * m_dZoom + 16);
  m_nMargin = Trunc(40 * m_dZoom);
  m_nInner = Trunc(12 * m_dZoom);
  m_nStep = Trunc(10 * m_dZoom);
  Layout(Trunc(m_dOrientedMatW + 0.95), Trunc(m_dOrientedMatH + 0.95), m_rcMatFrame);
  if (m_pPeer)
    m_pPeer->ReloadScroll();
  BuildBuffers();
  if (flags & 4) {
    DrawMat(*m_Buffers[kDV_MatBufferMat]);
    RecomposeObjects();
    RefreshToolOverlay();
  }
}

double CDV_VrimControlMatUI::SetPageSize(int64_t flags, double width, double height)
{
  m_dPageW = width;
  m_dPageH = height;
  m_dOrientedPageW = (flags & 2) ? height : width;
  m_dOrientedPageH = (flags & 2) ? width : height;
  if (flags & 4) {
    DrawMat(*m_Buffers[kDV_MatBufferMat]);
    RecomposeObjects();
  }
  return width;
}

void CDV_VrimControlMatUI::Relayout(int64_t flags)
{
  SetPageSize(flags & ~int64_t(4), m_dPageW, m_dPageH);
  SetMatSize(flags, m_dMatW, m_dMatH);
}

void CDV_VrimControlMatUI::GetUnitZoomFrameSize(double w, double h, DV_RECT& out) const
{
  out = DV_RECT{0, 0, Trunc(2 * m_nInner + w * 96 + 2 * m_nMargin), Trunc(2 * m_nInner + h * 96 + 2 * m_nMargin)};
}

void CDV_VrimControlMatUI::SetScroll(int64_t x, int64_t y)
{
  m_nScrollX = std::max<int64_t>(0, x);
  m_nScrollY = std::max<int64_t>(0, y);
}

// ------------------------------------------------------------------ conversions

void CDV_VrimControlMatUI::ViewToDesign(double& x, double& y, double px, double py) const
{
  x = (m_nScrollX + px - m_nOriginX) / m_dZoom / kDV_MatPixelsPerInch;
  y = (m_nScrollY + py - m_nOriginY) / m_dZoom / kDV_MatPixelsPerInch;
}

void CDV_VrimControlMatUI::DesignToView(double& px, double& py, double x, double y) const
{
  px = x * kDV_MatPixelsPerInch * m_dZoom + m_nOriginX - m_nScrollX;
  py = y * kDV_MatPixelsPerInch * m_dZoom + m_nOriginY - m_nScrollY;
}

void CDV_VrimControlMatUI::DesignRectToView(const DV_REALRECT& design, DV_RECT& out) const
{
  double l, t, r, b;
  DesignToView(l, t, design.left, design.top);
  DesignToView(r, b, design.right, design.bottom);
  out = DV_RECT{Trunc(l), Trunc(t), Trunc(r), Trunc(b)};
}

void CDV_VrimControlMatUI::DocRectToView(const DV_RECT& doc, DV_RECT& out) const
{
  out.left = Trunc(doc.left * m_dZoom + m_nOriginX - m_nScrollX);
  out.top = Trunc(doc.top * m_dZoom + m_nOriginY - m_nScrollY);
  out.right = Trunc(doc.right * m_dZoom + m_nOriginX - m_nScrollX);
  out.bottom = Trunc(doc.bottom * m_dZoom + m_nOriginY - m_nScrollY);
}

bool CDV_VrimControlMatUI::ViewToDesignOnMat(double& x, double& y, double px, double py) const
{
  ViewToDesign(x, y, px, py);
  return x >= 0 && x <= m_nMatInchesX && y >= 0 && y <= m_nMatInchesY;
}

bool CDV_VrimControlMatUI::IsDesignPointVisible(double x, double y)
{
  double l, t, r, b;
  ViewToDesign(l, t, 0, 0);
  ViewToDesign(r, b, static_cast<double>(m_nClientW), static_cast<double>(m_nClientH));
  return x >= l && x <= r && y >= t && y <= b;
}

void CDV_VrimControlMatUI::GetClientCenter(double& x, double& y)
{
  ViewToDesign(x, y, static_cast<double>(m_nClientW / 2), static_cast<double>(m_nClientH / 2));
}

void CDV_VrimControlMatUI::GetViewCenter(double& x, double& y)
{
  int64_t rx = 0, ry = 0;
  GetScrollRange(rx, ry);
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  const double vx = rx < 1 ? m_nMatInchesX * q * 0.5 + m_nOriginX : m_nClientW * 0.5;
  const double vy = ry < 1 ? m_nMatInchesY * q * 0.5 + m_nOriginY : m_nClientH * 0.5;
  ViewToDesign(x, y, vx, vy);
}

bool CDV_VrimControlMatUI::GetVisibleMatArea(double& left, double& top, double& right, double& bottom) const
{
  // The view less its rulers, in inches, cut to the mat.
  const double ruler = m_bRulersShown ? static_cast<double>(m_nRulerSize) : 0.0;
  double l = 0, t = 0, r = 0, b = 0;
  ViewToDesign(l, t, ruler, ruler);
  ViewToDesign(r, b, static_cast<double>(m_nClientW), static_cast<double>(m_nClientH));
  left = std::max(l, 0.0), top = std::max(t, 0.0);
  right = std::min(r, m_dOrientedMatW), bottom = std::min(b, m_dOrientedMatH);
  if (right > left && bottom > top)
    return true;
  // Nothing of the mat in sight (or no view yet): the whole mat.
  left = 0.0, top = 0.0, right = m_dOrientedMatW, bottom = m_dOrientedMatH;
  return false;
}

void CDV_VrimControlMatUI::GetPlacementPoint(double& x, double& y)
{
  // A quarter of the way into the part of the mat in sight, and at least 0.3 in inside it,
  // whatever the scroll and the zoom (the measure that assumed the view scrolled to the mat's
  // corner put new objects far off the mat of a centred or scrolled view).
  // The point is taken to a round measure of the document's units (a quarter inch, or 5 mm),
  // so that what is placed there starts where a ruler mark is.
  double l = 0, t = 0, r = 0, b = 0;
  GetVisibleMatArea(l, t, r, b);
  const double step = GetUnitFactor() == 1.0 ? 0.25 : 5.0 / 25.4;
  auto axis = [step](double lo, double hi) {
    const double inset = std::max((hi - lo) / 4.0, 0.3);
    const double at = std::min(lo + inset, std::max(lo, hi - inset));
    double round = std::round(at / step) * step;
    if (round < lo)
      round += step;
    return round < hi ? round : at;
  };
  x = axis(l, r);
  y = axis(t, b);
}

void CDV_VrimControlMatUI::GetPointerPosition(double& x, double& y) const
{
  ViewToDesign(x, y, static_cast<double>(m_nPointerX), static_cast<double>(m_nPointerY));
}

double CDV_VrimControlMatUI::GetUnitFactor() const
{
  CDV_VrimDocument* document = GetDocument();
  const int units = document ? document->m_nMatUnits : 0;
  return units == 1 ? 25.4 : units == 2 ? 2.54 : 1.0;
}

// ------------------------------------------------------------------ zoom and scroll

void CDV_VrimControlMatUI::SetZoom(bool redraw, double zoom)
{
  DV_RECT client;
  GetClientRect(client);
  m_dZoom = zoom;
  m_nPasteboardX = m_nPasteboardY = Trunc(1920 * zoom + 16);
  CDV_VrimDocument* document = GetDocument();
  const int64_t vertical = (document && document->m_nOrientation == kVrimOrientationVertical) ? 1 : 0;
  // Bit 0 set means horizontal; a vertical document leaves it clear.
  SetMatSize((vertical ? 0 : 1) + (redraw ? 4 : 0), m_dMatW, m_dMatH);
}

void CDV_VrimControlMatUI::ZoomAt(double zoom, double x, double y)
{
  // Where the rendered scene lies before the step, for the scaled picture shown meanwhile.
  const bool scaled = m_pPeer && m_bSceneCached && !m_bOutputPreview;
  const double oldZoom = m_dZoom;
  const int64_t oldOffsetX = m_nOriginX - m_nSceneScrollX, oldOffsetY = m_nOriginY - m_nSceneScrollY;
  SetZoom(false, ClampMatZoom(zoom));
  if (m_pOwner)
    m_pOwner->RefreshMatScroll();
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  auto target = [&](double coordinate, int64_t pasteboard, int64_t client) -> int64_t {
    double value;
    if (coordinate != 0.0)
      value = pasteboard + m_nMargin + m_nInner + coordinate * q - client / 2.0;
    else
      value = static_cast<double>(pasteboard - m_nRulerSize - 10);
    return value < 0 ? 0 : Trunc(value);
  };
  const int64_t sx = target(x, m_nPasteboardX, m_nClientW);
  const int64_t sy = target(y, m_nPasteboardY, m_nClientH);
  if (m_pOwner)
    m_pOwner->ScrollMatTo(sx, sy);
  else
    SetScroll(sx, sy);
  if (scaled) {
    // The picture goes where the owner's scroll bars settled.
    int64_t nx = m_nScrollX, ny = m_nScrollY;
    if (m_pOwner)
      m_pOwner->GetMatScrollPosition(nx, ny);
    SetScroll(nx, ny);
    ShowScaledZoomFrame(oldZoom, oldOffsetX, oldOffsetY);
  } else if (m_pPeer && !m_bOutputPreview) {
    // No picture to scale meanwhile: the view renders at the new zoom at its next paint (and
    // the rulers with it).
    m_bScrollRenderPending = true;
    if (!m_bFlushingInPaint)
      m_pPeer->Redraw();
  }
  if (m_pOwner && m_dZoom != oldZoom)
    m_pOwner->RefreshZoomDisplay();
}

double CDV_VrimControlMatUI::ZoomToRect(const DV_REALRECT& docRect)
{
  const double w = docRect.right - docRect.left;
  const double h = docRect.bottom - docRect.top;
  if (w <= 0 || h <= 0)
    return m_dZoom;
  const double zoom = ClampMatZoom(std::min(m_nClientW / w, m_nClientH / h));
  ZoomAt(zoom, (docRect.left + w / 2) / 96.0, (docRect.top + h / 2) / 96.0);
  return zoom;
}

double CDV_VrimControlMatUI::GetFitZoom(double mode)
{
  SetZoom(false, 1.0);
  double w = 1, h = 1;
  if (CDV_VrimDocument* document = GetDocument())
    document->GetOrientedMatSize(&w, &h);
  const double fx = (m_nClientW - (m_nRulerSize + 10.0)) / (2.0 * (m_nMargin + m_nInner) + 96.0 * w);
  const double fy = (m_nClientH - (m_nRulerSize + 10.0)) / (2.0 * (m_nMargin + m_nInner) + 96.0 * h);
  return mode > 1.0 ? fx : std::min(fx, fy);
}

void CDV_VrimControlMatUI::GetFitScroll(double zoom, double& x, double& y)
{
  double w = 1, h = 1;
  if (CDV_VrimDocument* document = GetDocument())
    document->GetOrientedMatSize(&w, &h);
  const double p = static_cast<double>(m_nPasteboardX);
  x = m_nClientW - (p + 20) - (96 * w + 104) * zoom;
  y = m_nClientH - (p + 20) - (96 * h + 104) * zoom;
}

void CDV_VrimControlMatUI::GetFitCenter(double zoom, double& x, double& y)
{
  double w = 1, h = 1;
  if (CDV_VrimDocument* document = GetDocument())
    document->GetOrientedMatSize(&w, &h);
  const double p = static_cast<double>(m_nPasteboardY);
  x = w / 2;
  const double room = m_nClientH - (p + 20);
  if (room < (104 + 96 * h) * zoom - 52 * zoom)
    y = (m_nClientH - (p + 20) - 52 * zoom) / 96 / zoom / 2;
  else
    y = h / 2;
}

void CDV_VrimControlMatUI::FitDocument()
{
  CDV_VrimDocument* document = GetDocument();
  m_pFittedDocument = document;
  double w = 12, h = 6;
  if (document)
    document->GetMatSize(&w, &h);
  const int64_t horizontal = (document && document->m_nOrientation == kVrimOrientationVertical) ? 0 : 1;
  SetMatSize(horizontal, w, h);
  double zoom = GetFitZoom(0);
  zoom = zoom > 0 ? ClampMatZoom(zoom) : 1.0;
  // Without the fit to the window the project shows at its own zoom.
  if (document && !ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"))
    zoom = ClampMatZoom(document->m_dZoom);
  ZoomAt(zoom, 0, 0);
  if (document)
    document->SetZoom(m_dZoom);
  if (m_pOwner)
    m_pOwner->RefreshZoomDisplay();
  int64_t x = m_nScrollX, y = m_nScrollY;
  if (m_pOwner)
    m_pOwner->GetMatScrollPosition(x, y);
  SetScroll(x, y);
  DrawMat(*m_Buffers[kDV_MatBufferMat]);
  Redraw(0);
}

void CDV_VrimControlMatUI::OnScroll()
{
  int64_t x = m_nScrollX, y = m_nScrollY;
  if (m_pOwner)
    m_pOwner->GetMatScrollPosition(x, y);
  SetScroll(x, y);
  // Rendered now: nothing waits for the paint.
  m_bScrollRenderPending = false;
  if (m_bOutputPreview) {
    DrawMat(*m_Buffers[kDV_MatBufferMat]);
    ShowOutputPreview(m_PreviewFirst, m_PreviewSecond, m_nPreviewFlags);
    return;
  }
  // The rendered mat and scene move with the view; only what comes into view is rendered.
  if (!ScrollRenderedBuffers()) {
    DrawMat(*m_Buffers[kDV_MatBufferMat]);
    RecomposeObjects();
  }
  RefreshToolOverlay();
}

void CDV_VrimControlMatUI::OnSize()
{
  DV_RECT client;
  GetClientRect(client);
  const bool resized = m_nClientW != client.right - client.left || m_nClientH != client.bottom - client.top;
  m_nClientW = client.right - client.left;
  m_nClientH = client.bottom - client.top;
  m_dPixelRatio = m_pPeer ? std::max(1.0, m_pPeer->GetDevicePixelRatio()) : 1.0;
  BuildBuffers();
  DrawMat(*m_Buffers[kDV_MatBufferMat]);
  if (m_bOutputPreview)
    ShowOutputPreview(m_PreviewFirst, m_PreviewSecond, m_nPreviewFlags);
  else
    RecomposeObjects();
  if (resized && m_pOwner && m_nClientW > 0 && m_nClientH > 0)
    m_pOwner->OnMatResized();
}

// ------------------------------------------------------------------ invalidation

void CDV_VrimControlMatUI::InvalidateAll()
{
  if (!m_pPeer || m_bFlushingInPaint)
    return;
  m_rcDirty = DV_RECT{};
  m_pPeer->Redraw();
}

void CDV_VrimControlMatUI::Invalidate()
{
  if (m_pPeer)
    m_pPeer->Redraw();
}

void CDV_VrimControlMatUI::AddDirtyRect(const DV_RECT& rect)
{
  if (m_rcDirty.right <= m_rcDirty.left || m_rcDirty.bottom <= m_rcDirty.top) {
    m_rcDirty = rect;
  } else {
    m_rcDirty.left = std::min(m_rcDirty.left, rect.left);
    m_rcDirty.top = std::min(m_rcDirty.top, rect.top);
    m_rcDirty.right = std::max(m_rcDirty.right, rect.right);
    m_rcDirty.bottom = std::max(m_rcDirty.bottom, rect.bottom);
  }
  if (m_pPeer)
    m_pPeer->RedrawRect(rect);
}

void CDV_VrimControlMatUI::InvalidateRulers()
{
  if (!m_pPeer)
    return;
  m_bRedrawPending = true;
  m_pPeer->RedrawRect(DV_RECT{m_nScrollX, m_nScrollY, m_nScrollX + m_nClientW, m_nScrollY + m_nRulerSize});
  m_pPeer->RedrawRect(DV_RECT{m_nScrollX, m_nScrollY, m_nScrollX + m_nRulerSize, m_nScrollY + m_nClientH});
}

void CDV_VrimControlMatUI::InvalidateViewRect(DV_RECT* rect, bool withRulers)
{
  if (!rect) {
    if (withRulers)
      InvalidateRulers();
    else
      InvalidateAll();
    return;
  }
  rect->left += m_nScrollX;
  rect->right += m_nScrollX;
  rect->top += m_nScrollY;
  rect->bottom += m_nScrollY;
  AddDirtyRect(*rect);
  if (withRulers)
    InvalidateRulers();
}

void CDV_VrimControlMatUI::ShowRulers(bool shown, bool invalidate)
{
  m_bRulersShown = shown;
  if (invalidate)
    InvalidateAll();
}

// ------------------------------------------------------------------ painting

void CDV_VrimControlMatUI::ApplyViewTransform(CDV_DrawContext& context)
{
  context.m_fZoomFactor = m_dZoom;
  // The whole-pixel offset first, so that a scroll change moves every pixel by exactly the
  // change.
  context.Translate(static_cast<double>(m_nOriginX - m_nScrollX) * m_dPixelRatio,
                    static_cast<double>(m_nOriginY - m_nScrollY) * m_dPixelRatio);
  context.Scale(m_dZoom * m_dPixelRatio, m_dZoom * m_dPixelRatio);
}

void CDV_VrimControlMatUI::Redraw(int64_t flags)
{
  // Whatever changed the page asks for a redraw: the strip index is made again at the next
  // scroll (its boxes cover objects the scene's stamp does not look into, those outside the
  // view).
  m_bStripIndexReady = false;
  if (flags & 1)
    DrawMat(*m_Buffers[kDV_MatBufferMat]);
  if (m_bOutputPreview) {
    ShowOutputPreview(m_PreviewFirst, m_PreviewSecond, m_nPreviewFlags);
    return;
  }
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  uint64_t stamp = 0;
  std::vector<SDV_MatSceneItem> items;
  const bool known = ComputeSceneStamp(stamp, items);
  // A scene moved by scrolls may have left the mat layer behind.
  if (m_nSceneScrollX == m_nScrollX && m_nSceneScrollY == m_nScrollY)
    CatchUpMatLayer();
  // The scene already shows this page at this zoom and scroll over the current mat: only the
  // screen is composed again, or only the areas of the objects that changed are rendered.
  const bool matCurrent = m_bMatLayerCached && m_nMatLayerScrollX == m_nScrollX && m_nMatLayerScrollY == m_nScrollY;
  bool rendered = false;
  if (known && matCurrent && m_bSceneCached && m_bSceneStampValid && m_nSceneStamp == stamp &&
      m_nSceneMatGeneration == m_nMatGeneration && m_nSceneScrollX == m_nScrollX && m_nSceneScrollY == m_nScrollY) {
    bool same = items.size() == m_vSceneItems.size();
    for (size_t i = 0; same && i < items.size(); ++i)
      same = items[i].object == m_vSceneItems[i].object && items[i].stamp == m_vSceneItems[i].stamp &&
             items[i].drawn == m_vSceneItems[i].drawn;
    if (same) {
      ++m_nSceneReuses;
      ComposeFromScene(flags);
      return;
    }
    rendered = RenderChangedSceneItems(items);
    if (rendered)
      ++m_nScenePartials;
  }
  if (!rendered) {
    // Only a page whose every object the stamp follows (plain fills and outlines, read while
    // drawn) may be drawn in bands, by the number of objects the view draws.
    m_nBandObjects = 0;
    if (known)
      for (const SDV_MatSceneItem& item : items)
        m_nBandObjects += item.drawn ? 1 : 0;
    RenderSceneContent(scene, 255);
    m_nBandObjects = 0;
  }
  m_bSceneStampValid = known;
  m_nSceneStamp = stamp;
  m_vSceneItems = std::move(items);
  m_nSceneMatGeneration = m_nMatGeneration;
  ComposeFromScene(flags);
}

CDV_DrawContext& CDV_VrimControlMatUI::GetBuffer(EDV_MatBuffer which)
{
  if (which == kDV_MatBufferMat)
    CatchUpMatLayer();
  if (which == kDV_MatBufferSelection && m_bSelectionBufferStale) {
    m_bSelectionBufferStale = false;
    m_Buffers[kDV_MatBufferScene]->DrawInto(*m_Buffers[kDV_MatBufferSelection], 0, 0);
  }
  return *m_Buffers[which];
}

void CDV_VrimControlMatUI::ComposeFromScene(int64_t flags)
{
  // The scene goes to the screen and the selection buffer keeps a copy.
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  scene.DrawInto(*m_Buffers[kDV_MatBufferScreen], 0, 0);
  ComposeOverScene(flags);
}

void CDV_VrimControlMatUI::ComposeOverScene(int64_t flags)
{
  m_bZoomFramePending = false;
  // The selection buffer takes its copy when a tool asks for it.
  m_bSelectionBufferStale = true;
  if (m_pCurrentTool && m_pCurrentTool->KeepsOverlay())
    RefreshToolOverlay();
  if (!(flags & 2))
    DrawSelectionFrame(*m_Buffers[kDV_MatBufferScreen]);
  // The crop tool's rectangle over the scene while the tool is current.
  DV_REALRECT crop;
  auto* cropTool = m_nToolKind == kDV_ToolCrop ? dynamic_cast<CDV_VrimCropFrameSource*>(GetTool(kDV_ToolCrop)) : nullptr;
  if (cropTool && cropTool->GetCropRect(crop))
    DrawCropFrame(*m_Buffers[kDV_MatBufferScreen], crop);
  DrawRulers();
  DrawRulerCursorMarks(false);
  InvalidateAll();
}

void CDV_VrimControlMatUI::RecomposeObjects()
{
  Redraw(0);
}

void CDV_VrimControlMatUI::AddOverlayObject(CDV_VrimObject* object, int layer)
{
  if (CDV_VrimPage* page = GetCurrentPage())
    page->AddOverlayObject(object, layer, true);
  else
    delete object;
}

void CDV_VrimControlMatUI::ClearOverlay(bool deleteObjects)
{
  if (CDV_VrimPage* page = GetCurrentPage())
    page->ClearOverlayObjects(deleteObjects);
}

void CDV_VrimControlMatUI::RefreshToolOverlay()
{
  if (m_bOutputPreview || !m_pCurrentTool)
    return;
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  screen.Save();
  m_pCurrentTool->DrawOverlay(&screen);
  screen.Restore();
}

void CDV_VrimControlMatUI::RequestPaint(int32_t mode)
{
  m_nPaintMode = mode;
  InvalidateAll();
}

void CDV_VrimControlMatUI::Repaint()
{
  // A job's worker may be changing the page: nothing of it is drawn until the job has ended.
  if (m_pOwner && m_pOwner->IsBackgroundJobRunning())
  {
    m_bRenderHeld = true;
    m_nPaintMode = 0;
    return;
  }
  const int32_t mode = m_nPaintMode;
  if (mode == 0 || mode > 7) {
    CDV_DrawContext& target = *m_Buffers[mode == 0 ? kDV_MatBufferScene : kDV_MatBufferPreview];
    RenderScene(target, 255);
    target.DrawInto(*m_Buffers[kDV_MatBufferScreen], 0, 0);
    DrawSelectionFrame(*m_Buffers[kDV_MatBufferScreen]);
    DrawRulerCursorMarks(false);
    Invalidate();
  } else if (mode == 4) {
    OnTextCursorTimer();
  } else if (mode == 7) {
    Invalidate();
  }
  // Modes 1, 3, 5 and 6 present a buffer: the native view's next paint does that.
  m_nPaintMode = 0;
}

DV_MATPAINTCOPY CDV_VrimControlMatUI::OnPaint(const DV_RECT& dirty)
{
  // Another project became current since the last layout: show its mat first.
  if (m_pPeer && GetDocument() != m_pFittedDocument) {
    FitDocument();
    Invalidate();
  }
  // A scaled zoom picture is shown first; its render follows at the next paint, so that the
  // zoom steps that arrive meanwhile render once.
  if (m_bZoomFramePending) {
    m_bZoomFramePending = false;
    m_Buffers[kDV_MatBufferScreen]->Flush();
    const DV_RECT whole{m_nScrollX, m_nScrollY, m_nScrollX + m_nClientW, m_nScrollY + m_nClientH};
    const CDV_DrawContext& shown = *m_Buffers[kDV_MatBufferScreen];
    const DV_MATPAINTCOPY frame = ComputeMatPaintCopy(whole, m_nScrollX, m_nScrollY, Trunc(shown.GetWidth() / m_dPixelRatio),
                                                      Trunc(shown.GetHeight() / m_dPixelRatio));
    Invalidate();
    return frame;
  }
  // Scrolls since the last paint render now, once.
  m_bFlushingInPaint = true;
  const bool flushed = FlushPendingRender();
  m_bFlushingInPaint = false;
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  screen.Flush();
  const int64_t w = Trunc(screen.GetWidth() / m_dPixelRatio);
  const int64_t h = Trunc(screen.GetHeight() / m_dPixelRatio);
  // A scroll rendered here shows the whole client area.
  const DV_RECT area = flushed ? DV_RECT{m_nScrollX, m_nScrollY, m_nScrollX + m_nClientW, m_nScrollY + m_nClientH} : dirty;
  DV_MATPAINTCOPY copy = ComputeMatPaintCopy(area, m_nScrollX, m_nScrollY, w, h);
  m_nPaintMode = 0;
  m_bRedrawPending = false;
  return copy;
}

bool CDV_VrimControlMatUI::GetCaretLine(double& x1, double& y1, double& x2, double& y2)
{
  if (!m_bCaretEnabled || !m_bCaretShown)
    return false;
  x1 = Trunc(m_dCaret[0] * m_dZoom + m_nOriginX) - m_nScrollX;
  y1 = Trunc(m_dCaret[1] * m_dZoom + m_nOriginY) - m_nScrollY;
  x2 = Trunc(m_dCaret[2] * m_dZoom + m_nOriginX) - m_nScrollX;
  y2 = Trunc(m_dCaret[3] * m_dZoom + m_nOriginY) - m_nScrollY;
  return true;
}

bool CDV_VrimControlMatUI::ReleaseHeldRender()
{
  if (!m_bRenderHeld)
    return false;
  m_bRenderHeld = false;
  // The scene buffer does not show what its stamp says: it is drawn again whole.
  m_bSceneStampValid = false;
  m_bSceneCached = false;
  Redraw(1);
  return true;
}

void CDV_VrimControlMatUI::RenderScene(CDV_DrawContext& context, int64_t mode)
{
  RenderSceneContent(context, mode);
  if (&context != m_Buffers[kDV_MatBufferScreen].get())
    context.DrawInto(*m_Buffers[kDV_MatBufferScreen], 0, 0);
  DrawRulerCursorMarks(false);
}

void CDV_VrimControlMatUI::RenderSceneContent(CDV_DrawContext& context, int64_t mode)
{
  // A job's worker reads the page: what the buffers show stays until the job has ended.
  if (m_pOwner && m_pOwner->IsBackgroundJobRunning())
  {
    m_bRenderHeld = true;
    return;
  }
  // A mat layer left at another scroll position (by scrolls that moved only the scene, or by a
  // scroll whose render is still pending) is brought to this one first, moved when it can be,
  // else rendered again; a pending render is then served.
  if (!m_bStripRender && (m_nMatLayerScrollX != m_nScrollX || m_nMatLayerScrollY != m_nScrollY ||
                          (!m_bMatLayerCached && !m_bOutputPreview))) {
    m_bScrollRenderPending = false;
    if (!CatchUpMatLayer())
      DrawMat(*m_Buffers[kDV_MatBufferMat]);
  }
  CDV_VrimPage* page = GetCurrentPage();
  CopyMatLayerInto(context);
  ++m_nObjectRenders;
  // A whole scene of many objects that are only read while drawn is drawn in bands on several
  // threads; anything else here.
  if (page && !DrawPageInBands(page, context, mode))
    DrawPageContent(page, context, mode);
  if (&context == m_Buffers[kDV_MatBufferScene].get()) {
    NoteSceneRendered();
    // A whole render made elsewhere than Redraw records no stamp and drops the strip index;
    // strips keep the stamp of the render they continue.
    if (!m_bStripRender) {
      m_bSceneStampValid = false;
      m_bStripIndexReady = false;
    }
  }
}

void CDV_VrimControlMatUI::CopyMatLayerInto(CDV_DrawContext& context)
{
  // The mat layer is opaque: copied, not blended.
  context.Save();
  context.SetCopyMode(true);
  if (m_pMatPiece)
    m_pMatPiece->DrawInto(context, static_cast<double>(m_nMatPieceX), static_cast<double>(m_nMatPieceY));
  else
    m_Buffers[kDV_MatBufferMat]->DrawInto(context, 0, 0);
  context.Restore();
}

void CDV_VrimControlMatUI::DrawPageContent(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode)
{
  context.Save();
  ApplyViewTransform(context);
  const int64_t effective = m_vPreview[1].empty() && page->GetOverlay().IsEmpty(2) ? mode : 2;
  DrawPageLayers(page, context, mode);
  CDV_VrimDocument* document = GetDocument();
  if (document && PrefBool("doc_show_reg_marks"))
    DrawRegMarkArea(document, context);
  if (document && document->m_toolData.GetKind() == kNodeToolKind && (effective & 0x100))
    if (CDV_VrimSelection* selection = page->GetSelection())
      selection->DrawSelectedObjects(&context, kVrimDrawPointMarks);
  if (page->m_bShowGuides)
    DrawGuidelines(context);
  if (page->m_tiles.GetCount() > 1 && document && document->m_bCutByTiles)
    DrawCutTiles(page, context);
  context.Restore();
}

void CDV_VrimControlMatUI::DrawPageLayers(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode)
{
  if (!page)
    return;
  const CDV_VrimPageOverlay& overlay = page->GetOverlay();
  const int64_t effective = m_vPreview[1].empty() && overlay.IsEmpty(2) ? mode : 2;
  const uint32_t flags = PreviewDrawFlags(PrefBool("outlines_only"));
  auto drawLayer = [&](int layer) {
    for (const CDV_VrimPageOverlayEntry& entry : overlay.GetEntries(layer)) {
      CDV_Color fill, stroke;
      entry.m_pObject->Draw(&context, flags, &fill, &stroke);
    }
  };
  drawLayer(1);
  DrawBackgroundPreviewObjects(context);
  DrawPageObjects(page, context, effective);
  drawLayer(2);
  DrawMiddlePreviewObjects(context);
  drawLayer(0);
  DrawTopPreviewObjects(context);
}

namespace {

// Modes 1 and 2 draw only selected or only unselected objects.
bool PassesSelectMode(CDV_VrimObject* object, int64_t mode)
{
  const int64_t selectMode = mode & 0xFF;
  if (selectMode == 2)
    return !object->IsSelected();
  if (selectMode == 1)
    return object->IsSelected();
  return true;
}

}  // namespace

void CDV_VrimControlMatUI::DrawPageObjects(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode)
{
  if (!page || !page->GetRoot())
    return;
  const double saved = context.m_fZoomFactor;
  context.m_fZoomFactor = m_dZoom;
  // The settings and the document are looked up once for the whole walk, not at every leaf.
  const int64_t savedLeafFlags = s_nLeafFlags;
  s_nLeafFlags = LeafDrawFlags();
  CDV_VrimObject* root = page->GetRoot();
  int clip = 0;
  if (root->GetClip(clip) != 0)
    clip = 0;
  if (m_bStripRender && m_bStripIndexed && clip == 0 && root->IsVisible() && root->GetChildCount() > 0 &&
      PassesSelectMode(root, mode)) {
    // Only the top-level objects the index finds reaching the strip, in their order.
    m_StripGrid.Query(DV_RECT{m_rcCull.left + m_nScrollX, m_rcCull.top + m_nScrollY, m_rcCull.right + m_nScrollX,
                              m_rcCull.bottom + m_nScrollY},
                      m_vStripFound);
    for (int64_t i : m_vStripFound)
      DrawObjectTree(root->GetChild(i), context, mode);
  } else if (s_pBandArea && clip == 0 && root->IsVisible() && PassesSelectMode(root, mode) &&
             m_vBandRows.size() == static_cast<size_t>(root->GetChildCount())) {
    // A band: the top-level objects whose rows (found before the bands started) reach it, in
    // their order; the others the band's culling would pass over anyway.
    for (size_t i = 0; i < m_vBandRows.size(); ++i)
      if (m_vBandRows[i].bottom >= s_pBandArea->top && m_vBandRows[i].top <= s_pBandArea->bottom)
        DrawObjectTree(root->GetChild(static_cast<int64_t>(i)), context, mode);
  } else {
    DrawObjectTree(root, context, mode);
  }
  s_nLeafFlags = savedLeafFlags;
  context.m_fZoomFactor = saved;
}

bool CDV_VrimControlMatUI::IsOutsideClient(CDV_VrimObject* object) const
{
  // Only what the client area shows is drawn: an object whose cached bounds (object units) lie
  // wholly outside it is passed over. The root and objects without bounds are always drawn.
  if (!object->GetParent())
    return false;
  const CDV_Box2d& bounds = object->GetBoundsInternal();
  if (!(bounds.maxX > bounds.minX || bounds.maxY > bounds.minY))
    return false;
  const double l = bounds.minX * m_dZoom + m_nOriginX - m_nScrollX;
  const double r = bounds.maxX * m_dZoom + m_nOriginX - m_nScrollX;
  const double t = bounds.minY * m_dZoom + m_nOriginY - m_nScrollY;
  const double b = bounds.maxY * m_dZoom + m_nOriginY - m_nScrollY;
  // Outlines reach beyond the path bounds: by the margin, or by as far as the widest outline of
  // the object reaches. Any object whose paint can reach the area is drawn, so that a scrolled
  // view shows the same pixels as one rendered at its place.
  double reach = -1;
  auto outsideOf = [&](const DV_RECT& area) {
    for (double pad = static_cast<double>(kCullMargin);; pad = reach) {
      if (!(r < area.left - pad || b < area.top - pad || l > area.right + pad || t > area.bottom + pad))
        return false;
      if (reach < 0)
        reach = GetCullReach(object);
      if (reach <= pad)
        return true;
    }
  };
  // While a strip of the view is rendered, only what the whole view draws and reaches the strip
  // counts. A scroll's strip takes a leaf by its points and own outline, anything else as the
  // view's culling does; other strips (grown by the farthest outline reach) by the margin.
  if (outsideOf(DV_RECT{0, 0, m_nClientW, m_nClientH}))
    return true;
  // A band of a scene drawn on several threads takes what reaches its rows, as the view does.
  if (s_pBandArea && outsideOf(*s_pBandArea))
    return true;
  if (!m_bStripRender)
    return false;
  if (m_bStripIndexed) {
    bool bounded = false;
    const bool misses = PaintMissesStrip(object, bounded);
    return bounded ? misses : outsideOf(m_rcCull);
  }
  const double pad = static_cast<double>(kCullMargin);
  return r < m_rcCull.left - pad || b < m_rcCull.top - pad || l > m_rcCull.right + pad || t > m_rcCull.bottom + pad;
}

thread_local int64_t CDV_VrimControlMatUI::s_nLeafFlags = -1;

uint32_t CDV_VrimControlMatUI::LeafDrawFlags()
{
  // Outlines at their width, as the renderers draw them; a hairline below one screen pixel.
  uint32_t flags = PageDrawFlags(PrefBool("outlines_only")) | kVrimDrawScreenOutline;
  CDV_VrimDocument* document = GetDocument();
  if (document && document->m_toolData.GetKind() == kGradientToolKind)
    flags |= 0x800000;
  return flags;
}

void CDV_VrimControlMatUI::DrawObjectLeaf(CDV_VrimObject* object, CDV_DrawContext& context, int64_t mode)
{
  if (!PassesSelectMode(object, mode) || IsOutsideClient(object))
    return;
  const int64_t selectMode = mode & 0xFF;
  uint32_t flags = s_nLeafFlags >= 0 ? static_cast<uint32_t>(s_nLeafFlags) : LeafDrawFlags();
  flags |= static_cast<uint32_t>(mode & 0x100000);
  if (selectMode != 1 && selectMode != 2)
    flags |= static_cast<uint32_t>(mode & 0x1000000);
  CDV_Color stroke;
  object->GetStrokeColor(stroke);
  object->Draw(&context, flags, nullptr, &stroke);
}

void CDV_VrimControlMatUI::DrawObjectTree(CDV_VrimObject* object, CDV_DrawContext& context, int64_t mode)
{
  if (!object || !object->IsVisible())
    return;
  const int64_t count = object->GetChildCount();
  if (count == 0) {
    DrawObjectLeaf(object, context, mode);
    return;
  }
  if (!PassesSelectMode(object, mode))
    return;
  if (IsOutsideClient(object))
    return;
  int clip = 0;
  if (object->GetClip(clip) != 0)
    clip = 0;
  if (clip == 1) {
    DrawObjectTree(object->GetChild(count - 1), context, mode | 0x100000);
    context.PushClip(false);
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawObjectTree(object->GetChild(i), context, mode);
    context.Restore();
  } else if (clip == 2) {
    context.PushGroup();
    DrawObjectTree(object->GetChild(count - 1), context, mode | 0x1000000);
    cairo_pattern_t* mask = context.PopGroup();
    context.PushGroup();
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawObjectTree(object->GetChild(i), context, mode);
    context.PopGroupMasked(mask);
  } else {
    // A clipping group (the cut-outs of a mask read from a file) clips the children after it.
    DrawChildrenThroughClippingGroups(object, context, [&](CDV_VrimObject* child, bool asClipPath) {
      DrawObjectTree(child, context, asClipPath ? mode | 0x100000 : mode);
    });
  }
}

void CDV_VrimControlMatUI::DrawPreviewList(int list, CDV_DrawContext& context)
{
  const uint32_t flags = PreviewDrawFlags(PrefBool("outlines_only"));
  for (CDV_VrimObject* object : m_vPreview[list]) {
    CDV_Color fill, stroke;
    object->Draw(&context, flags, &fill, &stroke);
  }
}

void CDV_VrimControlMatUI::AddPreviewObject(CDV_VrimObject* object, int list)
{
  if (!object || !GetCurrentPage())
    return;
  // List numbers: 0 top, 1 background, 2 middle.
  static const int slot[3] = {2, 0, 1};
  if (list < 0 || list > 2)
    return;
  m_vPreview[slot[list]].push_back(object);
}

void CDV_VrimControlMatUI::ClearPreviewObjects(bool deleteObjects)
{
  for (auto& list : m_vPreview) {
    if (deleteObjects)
      for (CDV_VrimObject* object : list)
        delete object;
    list.clear();
  }
}

int64_t CDV_VrimControlMatUI::GetPreviewCount(int list) const
{
  return (list >= 0 && list < 3) ? static_cast<int64_t>(m_vPreview[list].size()) : 0;
}

// ------------------------------------------------------------------ whole scenes in bands

// Whole renders of the scene in horizontal bands on several threads.
//
// Each band is a surface of its own over the scene buffer's pixels (the same rows, the same
// stride), clipped to the band's rows and drawn with the scene's transform: the device
// coordinates are those of a render on one thread. A surface over the band's rows alone, drawn
// with the transform shifted by the band's top, does not give the same picture: cairo computes
// the tips of mitred joins from the device coordinates themselves, and the shifted ones round
// differently (thousands of pixels off by one level on the 10,000-shape bench page). The clip,
// on whole pixel rows, keeps every write and read of a band inside its rows. Every band is
// made, drawn and destroyed on the thread that draws it: no cairo object is shared between
// threads. The calling thread draws bands too and returns once all are drawn.
//
// What may be drawn so: Redraw allows it only for a page whose every drawn object the scene
// stamp follows (shapes, paths and groups with plain fills and outlines: no gradient or pattern
// fill, whose drawing updates the fill record, no generated objects, images or text), without
// overlay or preview objects, registration marks or node marks (which clear and set the points'
// marks while drawn). Drawing such an object only reads it: its paths, colours and cached
// bounds; the preference lookups and the shared defaults read while drawing are built before and
// not changed while the bands run (the calling thread waits). The mat layer is copied into the
// scene by the calling thread before the bands start.
thread_local const DV_RECT* CDV_VrimControlMatUI::s_pBandArea = nullptr;

namespace {

// Bands per drawing thread: more, smaller bands even out a page whose objects crowd into part of
// the view, at the cost of one walk of the page per band.
constexpr int64_t kBandsPerWorker = 2;
// No band is thinner than this many device rows.
constexpr int64_t kMinBandRows = 32;

// The one pool of drawing threads, started at the first banded render: one thread fewer than
// the most that draw, the calling thread being the other. Never ended: its threads wait for work
// for as long as the program runs.
CDV_ThreadPool& BandPool()
{
  static CDV_ThreadPool* pool = new CDV_ThreadPool(CDV_ThreadPool::HardwareThreads(kDV_MatBandMaxWorkers) - 1);
  return *pool;
}

}  // namespace

void CDV_VrimControlMatUI::SetSceneBandWorkers(int workers, int64_t minObjects)
{
  m_nBandWorkers = std::clamp(workers, 0, kDV_MatBandMaxWorkers);
  m_nBandMinObjects = std::max<int64_t>(0, minObjects);
}

int CDV_VrimControlMatUI::GetSceneBandWorkers() const
{
  const int most = CDV_ThreadPool::HardwareThreads(kDV_MatBandMaxWorkers);
  return m_nBandWorkers == 0 ? most : std::min(m_nBandWorkers, most);
}

bool CDV_VrimControlMatUI::DrawPageInBands(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode)
{
  if (!page || m_nBandObjects <= 0 || m_nBandObjects < m_nBandMinObjects || m_bStripRender || m_pMatPiece ||
      (mode & 0x100) || &context != m_Buffers[kDV_MatBufferScene].get())
    return false;
  const int workers = GetSceneBandWorkers();
  DV_SURFACEPIXELS pixels;
  cairo_t* cr = context.GetCairo();
  if (workers < 2 || !cr || !context.GetSurfacePixels(pixels) || pixels.height < 2 * kMinBandRows)
    return false;
  CDV_ThreadPool& pool = BandPool();
  const int threads = std::min(workers, pool.GetThreadCount() + 1);
  if (threads < 2)
    return false;
  const int64_t bands = std::max<int64_t>(1, std::min(threads * kBandsPerWorker, pixels.height / kMinBandRows));
  // The rows (content pixels) each top-level object's paint may reach, grown as the view culls
  // it; everywhere for one without bounds.
  CDV_VrimObject* root = page->GetRoot();
  const int64_t children = root ? root->GetChildCount() : 0;
  constexpr int64_t kAll = int64_t{1} << 50;
  m_vBandRows.assign(static_cast<size_t>(children), DV_RECT{0, -kAll, 0, kAll});
  for (int64_t i = 0; i < children; ++i) {
    CDV_VrimObject* child = root->GetChild(i);
    const CDV_Box2d& bounds = child ? child->GetBoundsInternal() : CDV_Box2d();
    if (!child || !(bounds.maxX > bounds.minX || bounds.maxY > bounds.minY))
      continue;
    const double pad = std::max(static_cast<double>(kCullMargin), GetCullReach(child));
    const double t = bounds.minY * m_dZoom + static_cast<double>(m_nOriginY - m_nScrollY) - pad;
    const double b = bounds.maxY * m_dZoom + static_cast<double>(m_nOriginY - m_nScrollY) + pad;
    if (t > -kAll && b < kAll)
      m_vBandRows[static_cast<size_t>(i)] = DV_RECT{0, static_cast<int64_t>(std::floor(t)) - 1, 0, static_cast<int64_t>(std::ceil(b)) + 1};
  }
  // The transform the scene is drawn under now, before the view transform.
  cairo_matrix_t base;
  cairo_get_matrix(cr, &base);
  const uint32_t kind = static_cast<uint32_t>(context.GetKind());
  const double userFactor = context.m_fUserFactor, zoomFactor = context.m_fZoomFactor;
  const double ratio = m_dPixelRatio > 0 ? m_dPixelRatio : 1.0;
  std::atomic<bool> failed{false};
  auto drawBand = [&](int64_t index) {
    const int64_t top = pixels.height * index / bands;
    const int64_t bottom = pixels.height * (index + 1) / bands;
    CDV_DrawContext band;
    if (!band.CreateOverPixels(pixels, kind)) {
      failed = true;
      return;
    }
    band.m_fUserFactor = userFactor;
    band.m_fZoomFactor = zoomFactor;
    band.ClipRect(0, static_cast<double>(top), static_cast<double>(pixels.width), static_cast<double>(bottom - top));
    cairo_set_matrix(band.GetCairo(), &base);
    // The band's rows in content pixels, whole pixels outward.
    const DV_RECT area{0, static_cast<int64_t>(std::floor(static_cast<double>(top) / ratio)), m_nClientW,
                       static_cast<int64_t>(std::ceil(static_cast<double>(bottom) / ratio))};
    s_pBandArea = &area;
    DrawPageContent(page, band, mode);
    s_pBandArea = nullptr;
    band.Flush();
  };
  pool.Run(bands, threads - 1, drawBand);
  context.MarkDirty();
  if (failed) {
    // A band could not be made: the whole scene again on this thread.
    CopyMatLayerInto(context);
    return false;
  }
  ++m_nBandedRenders;
  return true;
}
