/*
 * Paints the tool pictures in code and supplies the Qt widgets, peers and controllers of the tools
 * panel, the tool popup and the footer. On a paint or mouse event a button or popup view looks up
 * its control or dialog, asks it what to draw or hands it the input. The button's peer carries
 * calls the other way, from the control to the widget, once a view is bound. Pictures come from
 * one table of paint functions that draw on a 32 by 32 grid and are scaled to the wanted size. The
 * panel scrolls by moving its child widgets and remembers the shift, so that it can measure them
 * as if unscrolled. RegisterToolViewClasses ties these classes to the names and kinds they are
 * created by.
 */
#include "ui/native/CDVNS_VrimToolViews.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPalette>
#include <QtGui/QResizeEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// Returned by reference so that SetHoldDelay can write through it; the one value is shared by
// every tool button.
int& HoldDelay()
{
  static int s_delay = 300;
  return s_delay;
}

// ------------------------------------------------------------------ the pictures

using Painter = std::function<void(QPainter&)>;

const QColor kInk(40, 40, 40);
const QColor kAccent(30, 110, 200);

// Widths are in units of the 32 by 32 grid, because ToolPicture scales the painter: 1.6 becomes
// 3.2 pixels in a 64 pixel picture.
QPen InkPen(double width = 1.6)
{
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Arrow(QPainter& p, const QColor& fill)
{
  QPainterPath path;
  path.moveTo(10, 5);
  path.lineTo(10, 25);
  path.lineTo(15, 20);
  path.lineTo(19, 28);
  path.lineTo(22, 26.5);
  path.lineTo(18, 19);
  path.lineTo(24, 19);
  path.closeSubpath();
  p.setPen(InkPen(1.2));
  p.setBrush(fill);
  p.drawPath(path);
}

// The font size is in grid units too, so letters grow with the picture. The painter keeps this
// font and pen afterwards; a caller that draws more must set its own.
void Letter(QPainter& p, const QString& text, const QRectF& box, double size)
{
  QFont font = p.font();
  font.setPixelSize(static_cast<int>(size));
  font.setBold(true);
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(box, Qt::AlignCenter, text);
}

// The horizontal stroke is drawn for both lenses, which makes the minus; `plus` adds the upright
// one. Pen and brush are left changed.
void Lens(QPainter& p, bool plus)
{
  p.setPen(InkPen(2.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(13, 13), 7.5, 7.5);
  p.drawLine(QPointF(19, 19), QPointF(27, 27));
  p.setPen(InkPen(1.6));
  p.drawLine(QPointF(9.5, 13), QPointF(16.5, 13));
  if (plus)
    p.drawLine(QPointF(13, 9.5), QPointF(13, 16.5));
}

// With `inner` at 0 this is a regular polygon; otherwise the points alternate between the two
// radii and make a star. Five corners with radii 13 and 5.5 give 10 points 36 degrees apart, the
// odd ones at 5.5.
void Polygon(QPainter& p, int corners, double outer, double inner)
{
  QPainterPath path;
  const int points = inner > 0 ? corners * 2 : corners;
  for (int i = 0; i < points; ++i)
  {
    const double r = (inner > 0 && i % 2 == 1) ? inner : outer;
    // Starting at minus a quarter turn puts the first point straight up, since y grows downwards:
    // for the star it is (16, 4).
    const double a = -M_PI / 2 + 2 * M_PI * i / points;
    const QPointF point(16 + r * std::cos(a), 17 + r * std::sin(a));
    i == 0 ? path.moveTo(point) : path.lineTo(point);
  }
  path.closeSubpath();
  p.setPen(InkPen());
  p.setBrush(QColor(200, 220, 245));
  p.drawPath(path);
}

void NodeButton(QPainter& p, int type)
{
  // A node on a curve: corner 0, cusp 1, smooth 2, symmetric 3 of the picture's drawing.
  p.setPen(InkPen(1.4));
  p.setBrush(Qt::NoBrush);
  QPainterPath curve;
  if (type == 0) {
    curve.moveTo(5, 26);
    curve.lineTo(16, 10);
    curve.lineTo(27, 26);
  } else {
    curve.moveTo(5, 24);
    curve.quadTo(16, type == 1 ? 2 : 6, 27, 24);
  }
  p.drawPath(curve);
  if (type >= 1) {
    p.setPen(InkPen(1.0));
    // Half the length of the handle through the node. Type 3 runs evenly from x 8 to 24, type 2
    // unevenly from 10 to 25, and type 1 is short and slanted, from (12, 12) to (20, 8).
    const double arm = type == 3 ? 8 : (type == 2 ? 6 : 4);
    p.drawLine(QPointF(16 - arm, type == 1 ? 12 : 11), QPointF(16 + (type == 2 ? 9 : arm), type == 1 ? 8 : 11));
  }
  p.setPen(InkPen(1.0));
  p.setBrush(kAccent);
  p.drawRect(QRectF(13.5, type == 0 ? 7.5 : 8.5, 5, 5));
}

// Built once, on the first call, and constant from then on. The keys also decide which names
// CDVNS_VrimToolNSButton::SetIcon accepts, so a new picture needs just an entry here. Each
// function must set the pen and brush it relies on and stay within 0 to 32 on both axes, or its
// drawing is cut off at the image's edge.
const std::map<QString, Painter>& Pictures()
{
  static const std::map<QString, Painter> s_pictures = {
      {"tool_arrow32.png", [](QPainter& p) { Arrow(p, Qt::black); }},
      {"tool_arrownode32.png", [](QPainter& p) { Arrow(p, Qt::white); }},
      {"tool_lasso32.png",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1.6, Qt::DashLine));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(16, 13), 11, 7);
         p.setPen(InkPen());
         p.drawLine(QPointF(9, 18), QPointF(8, 27));
       }},
      {"tool_text32.png", [](QPainter& p) { Letter(p, "T", QRectF(4, 4, 24, 24), 22); }},
      {"tool_textvert32.png",
       [](QPainter& p) {
         Letter(p, "T", QRectF(8, 1, 16, 14), 12);
         Letter(p, "T", QRectF(8, 16, 16, 14), 12);
       }},
      {"tool_textpath32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.2));
         QPainterPath wave;
         wave.moveTo(3, 26);
         wave.cubicTo(12, 14, 20, 34, 29, 20);
         p.drawPath(wave);
         Letter(p, "T", QRectF(8, 2, 16, 18), 15);
       }},
      {"tool_textarch32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.2));
         p.setBrush(Qt::NoBrush);
         // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
         // arc runs from 20 to 160 degrees, over the top.
         p.drawArc(QRectF(4, 14, 24, 24), 20 * 16, 140 * 16);
         Letter(p, "T", QRectF(8, 1, 16, 16), 14);
       }},
      {"tool_zoom32.png", [](QPainter& p) { Lens(p, true); }},
      {"tool_zoomout32.png", [](QPainter& p) { Lens(p, false); }},
      {"tool_hand32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.3));
         p.setBrush(QColor(250, 225, 200));
         QPainterPath hand;
         hand.addRoundedRect(QRectF(9, 14, 15, 14), 5, 5);
         for (int i = 0; i < 4; ++i)
           hand.addRoundedRect(QRectF(9.5 + i * 3.6, 5 + (i == 0 || i == 3 ? 3 : 0), 3.4, 12), 1.7, 1.7);
         // The palm and the four fingers overlap; simplified() merges them into one outline, so no
         // lines show where they cross.
         p.drawPath(hand.simplified());
       }},
      {"tool_bezier32.png",
       [](QPainter& p) {
         QPainterPath nib;
         nib.moveTo(16, 4);
         nib.lineTo(24, 18);
         nib.lineTo(16, 28);
         nib.lineTo(8, 18);
         nib.closeSubpath();
         p.setPen(InkPen(1.3));
         p.setBrush(QColor(230, 230, 230));
         p.drawPath(nib);
         p.drawLine(QPointF(16, 14), QPointF(16, 28));
         p.drawEllipse(QPointF(16, 14), 1.8, 1.8);
       }},
      {"tool_distort32.png",
       [](QPainter& p) {
         p.setPen(InkPen());
         p.setBrush(QColor(200, 220, 245));
         p.drawPolygon(QPolygonF({QPointF(5, 7), QPointF(27, 4), QPointF(24, 27), QPointF(8, 23)}));
         p.setBrush(kAccent);
         for (const QPointF& c : {QPointF(5, 7), QPointF(27, 4), QPointF(24, 27), QPointF(8, 23)})
           p.drawRect(QRectF(c.x() - 2, c.y() - 2, 4, 4));
       }},
      {"tool_knife32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.2));
         p.setBrush(QColor(215, 215, 220));
         p.drawPolygon(QPolygonF({QPointF(5, 27), QPointF(22, 6), QPointF(26, 9), QPointF(13, 24)}));
         p.setBrush(kInk);
         p.drawPolygon(QPolygonF({QPointF(22, 6), QPointF(26, 2), QPointF(30, 5), QPointF(26, 9)}));
       }},
      {"tools_crop32.png",
       [](QPainter& p) {
         p.setPen(InkPen(2.2));
         p.drawPolyline(QPolygonF({QPointF(9, 3), QPointF(9, 23), QPointF(29, 23)}));
         p.drawPolyline(QPolygonF({QPointF(3, 9), QPointF(23, 9), QPointF(23, 29)}));
       }},
      {"tool_dropper32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.3));
         p.setBrush(QColor(220, 235, 250));
         p.drawPolygon(QPolygonF({QPointF(5, 27), QPointF(19, 13), QPointF(22, 16), QPointF(8, 30)}));
         p.setBrush(kInk);
         p.drawEllipse(QPointF(23, 9), 4.5, 4.5);
       }},
      {"tool_replacecolor32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.0));
         p.setBrush(QColor(220, 60, 60));
         p.drawRect(QRectF(3, 3, 14, 14));
         p.setBrush(QColor(60, 160, 80));
         p.drawRect(QRectF(15, 15, 14, 14));
         p.setPen(InkPen(1.6));
         p.drawLine(QPointF(20, 6), QPointF(26, 11));
         p.drawLine(QPointF(26, 11), QPointF(26, 5));
       }},
      {"tool_freehand32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.8));
         QPainterPath line;
         line.moveTo(4, 24);
         line.cubicTo(10, 4, 16, 30, 22, 12);
         line.quadTo(25, 6, 28, 10);
         p.drawPath(line);
       }},
      {"tool_brush32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.2));
         p.setBrush(QColor(160, 110, 60));
         p.drawPolygon(QPolygonF({QPointF(17, 15), QPointF(27, 3), QPointF(29, 5), QPointF(19, 17)}));
         p.setBrush(kAccent);
         QPainterPath tip;
         tip.moveTo(17, 15);
         tip.quadTo(8, 16, 4, 28);
         tip.quadTo(16, 26, 19, 17);
         tip.closeSubpath();
         p.drawPath(tip);
       }},
      {"tool_erase32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.3));
         p.setBrush(QColor(245, 170, 180));
         p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(17, 7), QPointF(27, 17), QPointF(14, 30)}));
         p.setBrush(Qt::white);
         p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(10, 14), QPointF(20, 24), QPointF(14, 30)}));
       }},
      {"tool_gradient32.png",
       [](QPainter& p) {
         QLinearGradient gradient(4, 0, 28, 0);
         gradient.setColorAt(0, Qt::white);
         gradient.setColorAt(1, kInk);
         p.setPen(InkPen(1.2));
         p.setBrush(gradient);
         p.drawRect(QRectF(4, 6, 24, 20));
       }},
      {"tool_ruler32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.2));
         p.setBrush(QColor(245, 220, 120));
         p.drawRect(QRectF(2, 11, 28, 10));
         // Seven ticks from x 5 to 29, alternately 5 and 3 units long.
         for (int i = 0; i < 7; ++i)
           p.drawLine(QPointF(5 + i * 4, 11), QPointF(5 + i * 4, i % 2 ? 14 : 16));
       }},
      {"tool_rect32.png",
       [](QPainter& p) {
         p.setPen(InkPen());
         p.setBrush(QColor(200, 220, 245));
         p.drawRect(QRectF(5, 8, 22, 16));
       }},
      {"tool_roundrect32.png",
       [](QPainter& p) {
         p.setPen(InkPen());
         p.setBrush(QColor(200, 220, 245));
         p.drawRoundedRect(QRectF(5, 8, 22, 16), 5, 5);
       }},
      {"tool_circle32.png",
       [](QPainter& p) {
         p.setPen(InkPen());
         p.setBrush(QColor(200, 220, 245));
         p.drawEllipse(QPointF(16, 16), 11, 11);
       }},
      {"tool_triangle32.png", [](QPainter& p) { Polygon(p, 3, 13, 0); }},
      {"tool_polygon32.png", [](QPainter& p) { Polygon(p, 6, 12, 0); }},
      {"tool_star32.png", [](QPainter& p) { Polygon(p, 5, 13, 5.5); }},
      {"tool_shapearrow32.png",
       [](QPainter& p) {
         p.setPen(InkPen());
         p.setBrush(QColor(200, 220, 245));
         p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(17, 12), QPointF(17, 5), QPointF(29, 16),
                                  QPointF(17, 27), QPointF(17, 20), QPointF(3, 20)}));
       }},
      {"tool_swirl32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.6));
         QPainterPath swirl;
         // The angle reaches 18 radians, nearly three turns, and the radius grows to 0.8 + 18 *
         // 0.62 = 11.96, so the last turn still fits round the centre at 16.
         for (int i = 0; i <= 90; ++i)
         {
           const double a = i * 0.2;
           const double r = 0.8 + a * 0.62;
           const QPointF point(16 + r * std::cos(a), 16 + r * std::sin(a));
           i == 0 ? swirl.moveTo(point) : swirl.lineTo(point);
         }
         p.drawPath(swirl);
       }},
      {"tool_stencil32.png",
       [](QPainter& p) {
         p.setPen(InkPen(1.4));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(16, 16), 11, 11);
         p.setBrush(kInk);
         p.drawRect(QRectF(14, 3, 4, 26));
       }},
      {"tool_hover.icns",
       [](QPainter& p) {
         p.setPen(QPen(QColor(120, 120, 120), 1.0));
         // Mostly transparent, because paintEvent lays this over the selected background, which
         // must still show.
         p.setBrush(QColor(255, 255, 255, 90));
         p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
       }},
      {"tool_selected.icns",
       [](QPainter& p) {
         p.setPen(QPen(QColor(70, 70, 70), 1.0));
         p.setBrush(QColor(150, 180, 220));
         p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
       }},
      {"tool_extras.icns",
       [](QPainter& p) {
         // Just a small triangle in the bottom right corner, so that it can lie over a tool's
         // picture without hiding it.
         p.setPen(Qt::NoPen);
         p.setBrush(kInk);
         p.drawPolygon(QPolygonF({QPointF(30, 25), QPointF(30, 30), QPointF(25, 30)}));
       }},
      {"nodeconvert_corner.icns", [](QPainter& p) { NodeButton(p, 0); }},
      {"nodeconvert_cusp.icns", [](QPainter& p) { NodeButton(p, 1); }},
      {"nodeconvert_smooth.icns", [](QPainter& p) { NodeButton(p, 2); }},
      {"nodeconvert_symmetric.icns", [](QPainter& p) { NodeButton(p, 3); }},
      {"footer_zoomin.icns", [](QPainter& p) { Lens(p, true); }},
      {"footer_zoomout.icns", [](QPainter& p) { Lens(p, false); }},
      {"footer_zoompage.icns",
       [](QPainter& p) {
         p.setPen(InkPen());
         p.setBrush(Qt::white);
         p.drawRect(QRectF(6, 4, 20, 24));
         p.drawLine(QPointF(10, 10), QPointF(22, 10));
         p.drawLine(QPointF(10, 16), QPointF(22, 16));
       }},
      {"footer_zoomselect.icns",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1.4, Qt::DashLine));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(4, 4, 20, 20));
         Lens(p, true);
       }},
  };
  return s_pictures;
}

}  // namespace

// Paints the picture afresh on each call; nothing is cached. A size of zero or less gives a null
// image, as an unknown name does, so callers may pass a computed size without checking it first.
QImage ToolPicture(const QString& name, int size)
{
  const auto found = Pictures().find(name);
  if (found == Pictures().end() || size <= 0)
    return QImage();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the paint functions cover just part of it; the rest
  // has to be cleared for the layers below to show through.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Maps the 32 unit grid to the picture: at size 48 the factor is 1.5 and x 16 lands on pixel 24.
  painter.scale(size / 32.0, size / 32.0);
  found->second(painter);
  return image;
}

bool IsDarkToolPalette(const QPalette& palette)
{
  return palette.color(QPalette::Window).lightnessF() < 0.5;
}

// ---------------------------------------------------------------------------------------------
// The tool button view
// ---------------------------------------------------------------------------------------------

CDVNS_VrimToolNSButton::CDVNS_VrimToolNSButton(QWidget* parent) : QWidget(parent)
{
  setMouseTracking(true);
  // A press leads to at most one hold call, however long the button stays down.
  m_HoldTimer.setSingleShot(true);
  connect(&m_HoldTimer, &QTimer::timeout, this, [this] { OnMouseDownTimer(); });
}

CDVNS_VrimToolNSButton::~CDVNS_VrimToolNSButton() = default;

// The delay is read when a press starts the timer, so a change does not affect a hold that is
// already running.
void CDVNS_VrimToolNSButton::SetHoldDelay(int milliseconds)
{
  HoldDelay() = milliseconds;
}

int CDVNS_VrimToolNSButton::GetHoldDelay()
{
  return HoldDelay();
}

// An unknown name is refused before anything is stored, so the earlier picture stays, and
// paintEvent never meets a stored name without a picture.
bool CDVNS_VrimToolNSButton::SetIcon(const QString& name)
{
  if (Pictures().find(name) == Pictures().end())
    return false;
  m_strIcon = name;
  update();
  return true;
}

// Looked up anew for each event instead of being stored, so the view keeps no pointer to a
// control. The result is null when no control is bound or the control does not implement the tool
// button interface; callers have to check it.
CDV_VrimToolButtonEvents* CDVNS_VrimToolNSButton::GetButton() const
{
  return dynamic_cast<CDV_VrimToolButtonEvents*>(ControlOfView(this));
}

// Draws the layers from back to front: selected background, hover, the tool's picture, then the
// mark for extras. Without a bound button nothing is drawn, because scale and state come from it.
void CDVNS_VrimToolNSButton::paintEvent(QPaintEvent*)
{
  CDV_VrimToolButtonEvents* button = GetButton();
  if (button == nullptr)
    return;
  // The side in logical pixels, rounded down: a scale of 1.5 gives 48.
  const int side = static_cast<int>(32.0 * button->GetScale());
  if (side <= 0)
    return;
  QPainter painter(this);
  const QRect square(0, 0, side, side);
  const qreal ratio = devicePixelRatioF();
  auto layer = [&](const QString& name) {
    // Painted at the screen's real resolution and then drawn into the logical square. A side of 48
    // at a ratio of 2 asks for a 96 pixel picture, so it stays sharp.
    QImage image = ToolPicture(name, static_cast<int>(std::lround(side * ratio)));
    image.setDevicePixelRatio(ratio);
    painter.drawImage(square, image);
  };
  if (button->IsSelected())
    layer("tool_selected.icns");
  if (m_bMouseOver)
    layer("tool_hover.icns");
  // A button that is off shows its tool faintly.
  painter.setOpacity(isEnabled() ? 1.0 : 0.3);
  if (!m_strIcon.isEmpty())
    layer(m_strIcon);
  // Comes last so that the tool's picture cannot cover it, and fades with it, since the opacity
  // set above still applies. The two background layers were drawn before that and keep their full
  // strength.
  if (button->HasExtras())
    layer("tool_extras.icns");
}

// Only the left button counts as a press. OnPressed runs before the timer starts, so the time it
// takes is not part of the hold delay.
void CDVNS_VrimToolNSButton::mousePressEvent(QMouseEvent* event)
{
  CDV_VrimToolButtonEvents* button = GetButton();
  if (!isEnabled() || button == nullptr || event->button() != Qt::LeftButton)
    return;
  button->OnPressed();
  m_HoldTimer.start(HoldDelay());
}

// The button may have been disabled or unbound between the press and the timeout, so both are
// checked again.
void CDVNS_VrimToolNSButton::OnMouseDownTimer()
{
  if (CDV_VrimToolButtonEvents* button = GetButton(); button != nullptr && isEnabled())
    button->OnHoldTimer();
}

// With a delay of 300 ms, a release after 120 ms gives OnPressed and OnReleased; after 500 ms
// OnHoldTimer comes between them. A right click is reported on its release alone and leaves the
// timer as it is.
void CDVNS_VrimToolNSButton::mouseReleaseEvent(QMouseEvent* event)
{
  CDV_VrimToolButtonEvents* button = GetButton();
  if (!isEnabled() || button == nullptr)
    return;
  // Relative to the view. Qt keeps sending events to the widget that was pressed, so the point can
  // lie outside it and be negative.
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton)
  {
    // Stopped before the button hears of the release; otherwise a short click could still be
    // followed by a hold call.
    m_HoldTimer.stop();
    button->OnReleased(at.x(), at.y());
  }
  else if (event->button() == Qt::RightButton)
    button->OnRightReleased(at.x(), at.y());
}

// Mouse tracking also delivers moves with no button down; these are dropped here. The test uses
// buttons(), the buttons held, because button() names none for a move.
void CDVNS_VrimToolNSButton::mouseMoveEvent(QMouseEvent* event)
{
  CDV_VrimToolButtonEvents* button = GetButton();
  if (!isEnabled() || button == nullptr || !(event->buttons() & Qt::LeftButton))
    return;
  const QPoint at = event->position().toPoint();
  button->OnDragged(at.x(), at.y());
}

void CDVNS_VrimToolNSButton::enterEvent(QEnterEvent*)
{
  if (!isEnabled())
    return;
  m_bMouseOver = true;
  update();
}

void CDVNS_VrimToolNSButton::leaveEvent(QEvent*)
{
  if (!isEnabled())
    return;
  m_bMouseOver = false;
  update();
}

// ---------------------------------------------------------------------------------------------
// The tool button's peer
// ---------------------------------------------------------------------------------------------

CDVNS_VrimToolButton_Impl::CDVNS_VrimToolButton_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

// AttachView gave the button a pointer to this peer. It is cleared here so that the button does
// not call a destroyed object.
CDVNS_VrimToolButton_Impl::~CDVNS_VrimToolButton_Impl()
{
  if (auto* button = dynamic_cast<CDV_VrimToolButtonEvents*>(m_pControl))
    button->SetToolPeer(nullptr);
}

// The type is checked before binding, so a view of another class is turned away unbound. The
// button gets its peer only once the binding has succeeded, so it does not hold a peer whose
// attachment failed.
bool CDVNS_VrimToolButton_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<CDVNS_VrimToolNSButton*>(AsWidget(view)) == nullptr || !BindView(view))
    return false;
  if (auto* button = dynamic_cast<CDV_VrimToolButtonEvents*>(m_pControl))
    button->SetToolPeer(this);
  return true;
}

// Returns false both when no tool button view is attached and when the view does not know the
// name.
bool CDVNS_VrimToolButton_Impl::SetIcon(const char* name)
{
  auto* view = qobject_cast<CDVNS_VrimToolNSButton*>(AsWidget(GetView()));
  return view != nullptr && view->SetIcon(QString::fromUtf8(name != nullptr ? name : ""));
}

// Right and bottom are exclusive: a 32 by 32 view at (100, 50) gives 100, 50, 132, 82. `rect` is
// left untouched when there is no view.
bool CDVNS_VrimToolButton_Impl::GetScreenFrame(DV_RECT& rect)
{
  QWidget* view = AsWidget(GetView());
  if (view == nullptr)
    return false;
  const QPoint origin = view->mapToGlobal(QPoint(0, 0));
  rect = DV_RECT{origin.x(), origin.y(), origin.x() + view->width(), origin.y() + view->height()};
  return true;
}

// ---------------------------------------------------------------------------------------------
// Bar backgrounds and the panel's controller
// ---------------------------------------------------------------------------------------------

CDVNS_VrimBarBackgroundView::CDVNS_VrimBarBackgroundView(QWidget* parent, bool followsDarkMode)
    : QWidget(parent), m_bFollowsDarkMode(followsDarkMode)
{
}

void CDVNS_VrimBarBackgroundView::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  // The dark level needs both the flag and a dark palette. The tools panel passes false for the
  // flag and so starts out light under any palette.
  const int level = m_bFollowsDarkMode && IsDarkToolPalette(palette()) ? 51 : 204;
  painter.fillRect(rect(), QColor(level, level, level));
  const int w = width(), h = height();
  painter.setPen(QColor(128, 128, 128));
  // The grey lines stop one pixel short of the right and bottom edges, which belong to the dark
  // lines drawn after them. In a bar 100 wide the top line covers x 0 to 98 and the dark column
  // stands at 99.
  painter.drawLine(w - 2, 0, 0, 0);
  painter.drawLine(0, 0, 0, h - 2);
  painter.setPen(QColor(51, 51, 51));
  painter.drawLine(0, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, h - 1, w - 1, 0);
}

namespace {

// One button's pitch in the panel: a step of the arrows.
constexpr int kToolsScrollStep = 33;
// While the arrows show, they take twice this height, 28 pixels, from the room for the buttons;
// see GetScrollRange.
constexpr int kToolsArrowHeight = 14;

}  // namespace

CDVNS_VrimToolsPanelNSView::CDVNS_VrimToolsPanelNSView(QWidget* parent) : CDVNS_VrimBarBackgroundView(parent, false)
{
  auto arrow = [this](Qt::ArrowType type, const char* name) {
    auto* button = new QToolButton(this);
    button->setArrowType(type);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 10));
    // The arrow covers the buttons that scroll under it.
    button->setAutoFillBackground(true);
    // The same grey as the panel's own light background, so that the arrows blend in whatever
    // palette the application uses.
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button, QColor(204, 204, 204));
    colours.setColor(QPalette::Window, QColor(204, 204, 204));
    button->setPalette(colours);
    button->setObjectName(QString::fromLatin1(name));
    return button;
  };
  m_pUp = arrow(Qt::UpArrow, "m_buttonToolsScrollUp");
  m_pDown = arrow(Qt::DownArrow, "m_buttonToolsScrollDown");
  connect(m_pUp, &QToolButton::clicked, this, [this] { ScrollBy(-kToolsScrollStep); });
  connect(m_pDown, &QToolButton::clicked, this, [this] { ScrollBy(kToolsScrollStep); });
  // Hidden explicitly, or Qt would show them together with the panel even when everything fits.
  m_pUp->hide();
  m_pDown->hide();
}

// The arrows are children of the panel just like the buttons; this keeps them out of the measuring
// and the moving.
bool CDVNS_VrimToolsPanelNSView::IsArrow(const QWidget* widget) const
{
  return widget == m_pUp || widget == m_pDown;
}

// Taking off the current shift makes the result independent of the scroll. A button with layout
// position 500 and height 32, shifted by -19, has its bottom() at 512, and 512 + 1 + 19 gives 532
// again. isHidden() is used because isVisible() is false for all children until the panel itself
// is shown.
int CDVNS_VrimToolsPanelNSView::ContentBottom() const
{
  int bottom = 0;
  for (QObject* object : children())
    if (auto* child = qobject_cast<QWidget*>(object); child && !IsArrow(child) && !child->isHidden())
      bottom = std::max(bottom, child->geometry().bottom() + 1 - m_nShift);
  return bottom;
}

// Zero while the buttons and a 4 pixel margin fit. Otherwise the arrows' height counts as lost: a
// content bottom of 561 in a height of 400 gives 565 - (400 - 28) = 193.
int CDVNS_VrimToolsPanelNSView::GetScrollRange() const
{
  const int bottom = ContentBottom() + 4;
  if (bottom <= height())
    return 0;
  return std::max(0, bottom - (height() - 2 * kToolsArrowHeight));
}

// The caller must keep `offset` between 0 and GetScrollRange(); it is not checked here.
void CDVNS_VrimToolsPanelNSView::Place(int offset)
{
  // The buttons move by the scroll, and below the upper arrow while the arrows show.
  const int range = GetScrollRange();
  // The shift is absolute, and children move by its difference from the last one. With a range
  // above 0, offset 0 gives a shift of 14; going on to offset 33 gives -19, so the children move
  // up by 33.
  const int shift = (range > 0 ? kToolsArrowHeight : 0) - offset;
  const int delta = shift - m_nShift;
  if (delta != 0)
    for (QObject* object : children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !IsArrow(child))
        child->move(child->x(), child->y() + delta);
  // Both fields must be stored before UpdateArrows, which measures the moved children again and
  // subtracts m_nShift; an old value there would give a wrong range.
  m_nShift = shift;
  m_nOffset = offset;
  UpdateArrows();
}

// Stops at both ends: with a range of 193, a step of 33 from 165 ends at 193. The range is never
// negative, as std::clamp requires of its bounds.
void CDVNS_VrimToolsPanelNSView::ScrollBy(int pixels)
{
  Place(std::clamp(m_nOffset + pixels, 0, GetScrollRange()));
}

void CDVNS_VrimToolsPanelNSView::UpdateArrows()
{
  // Creating the arrows in the constructor already triggers childEvent, which calls this while one
  // or both pointers are still null.
  if (!m_pUp || !m_pDown)
    return;
  const int range = GetScrollRange();
  const bool scrolls = range > 0;
  m_pUp->setGeometry(0, 0, width(), kToolsArrowHeight);
  m_pDown->setGeometry(0, height() - kToolsArrowHeight, width(), kToolsArrowHeight);
  m_pUp->setVisible(scrolls);
  m_pDown->setVisible(scrolls);
  // An arrow is greyed out at its own end of the range, so the two together show where the scroll
  // stands.
  m_pUp->setEnabled(scrolls && m_nOffset > 0);
  m_pDown->setEnabled(scrolls && m_nOffset < range);
  // Children added later are stacked above older ones, so the arrows are brought to the front each
  // time. raise() reorders children(), which is why it stays outside the loops over that list.
  m_pUp->raise();
  m_pDown->raise();
}

// A larger panel has a smaller range, so the offset may have to shrink: growing from 400 to 500
// pixels with a content bottom of 561 cuts the range, and an offset of 193, to 93.
void CDVNS_VrimToolsPanelNSView::resizeEvent(QResizeEvent* event)
{
  CDVNS_VrimBarBackgroundView::resizeEvent(event);
  // With room for everything the buttons go back to their places; otherwise the first one
  // starts under the upper arrow.
  Place(std::clamp(m_nOffset, 0, GetScrollRange()));
}

void CDVNS_VrimToolsPanelNSView::wheelEvent(QWheelEvent* event)
{
  // One notch of a usual wheel is 120. A delta of 240 gives 2 steps and ScrollBy(-66), towards the
  // top.
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0 || GetScrollRange() == 0)
  {
    // Lets the parent widget have the event when there is nothing to scroll here.
    event->ignore();
    return;
  }
  ScrollBy(-steps * kToolsScrollStep);
  event->accept();
}

void CDVNS_VrimToolsPanelNSView::childEvent(QChildEvent* event)
{
  CDVNS_VrimBarBackgroundView::childEvent(event);
  // Only the arrows are refreshed, not the buttons' positions: a child created with this parent is
  // still being constructed when ChildAdded arrives.
  if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
    UpdateArrows();
}

// The list works as a filter: a listed id goes on to the base class's lookup, and any other gives
// null even if the layout holds a view with that tag. A new button on the panel has to be added
// here as well.
QWidget* CDVNS_VrimToolsPanelViewController::GetNativeControl(int64_t id)
{
  static constexpr int64_t kIds[] = {
      DV_FourCC("bArw"), DV_FourCC("bAro"), DV_FourCC("bTxt"), DV_FourCC("bZmi"), DV_FourCC("bHnd"), DV_FourCC("bBez"),
      DV_FourCC("bKnf"), DV_FourCC("bDrp"), DV_FourCC("bFrh"), DV_FourCC("bBsh"), DV_FourCC("bEra"), DV_FourCC("bRul"),
      DV_FourCC("bLas"), DV_FourCC("bShS"), DV_FourCC("bDst"), DV_FourCC("bGra"), DV_FourCC("bStn")};
  for (const int64_t tag : kIds)
    if (tag == id)
      return CDVNS_LayoutViewController::GetNativeControl(id);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The tool popup
// ---------------------------------------------------------------------------------------------

CDVNS_VrimToolExtrasNSView::CDVNS_VrimToolExtrasNSView(QWidget* parent) : QWidget(parent)
{
  // Lets moves arrive with no button pressed, which the dialog needs in order to follow the
  // pointer over the rows.
  setMouseTracking(true);
  // The view must be able to take the keyboard focus, or keyPressEvent would not receive Escape.
  setFocusPolicy(Qt::StrongFocus);
}

// Null until windowDidLoad has set the controller, and whenever the controller has no dialog;
// callers check for both this way.
CDV_Dialog* CDVNS_VrimToolExtrasNSView::Dialog() const
{
  return m_pController != nullptr ? m_pController->m_pCPPDlg : nullptr;
}

void CDVNS_VrimToolExtrasNSView::paintEvent(QPaintEvent*)
{
  auto* rows = dynamic_cast<CDV_VrimToolExtrasRows*>(Dialog());
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (rows == nullptr)
    return;
  // Cut to whole pixels, so rows meet without gaps. At a height of 26, row 2 starts at 52, has its
  // centre at 65 and its icon from 53 to 77.
  const int height = static_cast<int>(rows->GetRowHeight());
  const qreal ratio = devicePixelRatioF();
  QFont font = painter.font();
  font.setPointSizeF(10);
  painter.setFont(font);
  SDV_ToolExtrasRow row;
  // The number of rows is not asked for: GetRow fills `row` and ends the loop by returning false.
  for (int64_t i = 0; rows->GetRow(i, row); ++i)
  {
    const int top = static_cast<int>(i) * height;
    const int centre = top + height / 2;
    if (row.hovered)
      painter.fillRect(QRect(0, top, width(), height), QColor(0x78, 0x78, 0x78));
    // The mark of the current row sits left of the icon and is drawn after the hover fill, which
    // would otherwise cover it.
    if (row.current)
      painter.fillRect(QRect(2, centre - 2, 4, 4), Qt::black);
    QImage icon = ToolPicture(QString::fromStdString(row.icon), static_cast<int>(std::lround(24 * ratio)));
    icon.setDevicePixelRatio(ratio);
    // A row whose icon name has no picture keeps the gap, so its label still lines up with the
    // others at x 36.
    if (!icon.isNull())
    {
      painter.setOpacity(row.enabled ? 1.0 : 0.3);
      painter.drawImage(QRect(8, centre - 12, 24, 24), icon);
      // Reset before the label, which shows a disabled row by its colour, and before the next
      // row's fill.
      painter.setOpacity(1.0);
    }
    // Being disabled takes precedence over being hovered, so such a row keeps its grey text under
    // the pointer.
    painter.setPen(!row.enabled ? palette().color(QPalette::Disabled, QPalette::WindowText)
                   : row.hovered ? Qt::white
                                 : palette().color(QPalette::WindowText));
    painter.drawText(QRect(36, top, width() - 36, height), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(row.label));
  }
}

// Passed on for any mouse button, in the view's own coordinates.
void CDVNS_VrimToolExtrasNSView::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  if (CDV_Dialog* dialog = Dialog())
    dialog->OnMouseDown(at.x(), at.y());
}

void CDVNS_VrimToolExtrasNSView::mouseReleaseEvent(QMouseEvent* event)
{
  // A release only counts while the popup is up (the press that opened it was on the button).
  const QPoint at = event->position().toPoint();
  if (CDV_Dialog* dialog = Dialog(); dialog != nullptr && isVisible())
    dialog->OnMouseUp(at.x(), at.y());
}

void CDVNS_VrimToolExtrasNSView::mouseMoveEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  if (CDV_Dialog* dialog = Dialog())
    dialog->OnMouseMove(at.x(), at.y());
}

void CDVNS_VrimToolExtrasNSView::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Escape)
  {
    if (auto* rows = dynamic_cast<CDV_VrimToolExtrasRows*>(Dialog()))
      rows->OnDismissed();
    // Escape ends here. Passed on, it would reach the pop-up window, which Qt closes on that key
    // by itself.
    return;
  }
  QWidget::keyPressEvent(event);
}

// The order matters: the base class loads first, then the row view gets its controller, and
// OnInitDialog comes last, when the view can already reach the dialog.
void CDVNS_VrimToolExtrasWindowController::windowDidLoad()
{
  CDVNS_WindowController::windowDidLoad();
  QWidget* root = PeekRootView();
  if (root != nullptr)
  {
    // Qt hides a widget when its window flags change, so this belongs here, before the popup is
    // shown.
    root->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    if (auto* view = root->findChild<CDVNS_VrimToolExtrasNSView*>())
    {
      view->SetController(this);
      // A widget can have just one layout, so an existing one is left alone. Zero margins let the
      // rows fill the window to its edges.
      if (root->layout() == nullptr)
      {
        auto* layout = new QVBoxLayout(root);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
      }
      // Focus given to the window goes on to the row view, which handles the keys.
      root->setFocusProxy(view);
    }
  }
  if (CDV_Dialog* dialog = m_pCPPDlg)
    dialog->OnInitDialog();
}

// ---------------------------------------------------------------------------------------------
// Placement and registration
// ---------------------------------------------------------------------------------------------

bool ReplacePlaceholderView(QWidget* root, int64_t tag, QWidget* view)
{
  // All checks come before the first change, so a false result leaves both widgets as they were.
  QWidget* placeholder = root != nullptr ? FindWidgetByTag(root, tag) : nullptr;
  if (placeholder == nullptr || view == nullptr || placeholder == view)
    return false;
  // Has to come before setGeometry, because the frame is relative to the parent.
  view->setParent(placeholder->parentWidget());
  view->setObjectName(placeholder->objectName());
  view->setGeometry(placeholder->geometry());
  view->setSizePolicy(placeholder->sizePolicy());
  // The placeholder lives on until the event loop deletes it. Without its tag, a lookup in the
  // meantime finds the new view and not the old one.
  SetObjectTag(placeholder, 0);
  SetObjectTag(view, tag);
  // deleteLater() does not act at once, so the placeholder is hidden first; the tools panel also
  // leaves hidden children out of its measuring.
  placeholder->hide();
  placeholder->deleteLater();
  // setParent() hides a widget, so the view has to be shown again.
  view->show();
  return true;
}

// The factories capture nothing and create a new object on each call; the views are given their
// parent, which owns them from then on.
void RegisterToolViewClasses(const char* toolsPanelController, const char* toolExtrasController)
{
  RegisterNativeViewClass("CDVNS_VrimToolNSButton",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimToolNSButton(parent); });
  RegisterNativeViewClass("CDVNS_VrimToolsPanelNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimToolsPanelNSView(parent); });
  // The footer has no view class of its own: this name gives the plain bar background, here with
  // dark mode followed.
  RegisterNativeViewClass("CDVNS_VrimFooterNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimBarBackgroundView(parent, true); });
  RegisterNativeViewClass("CDVNS_VrimToolExtrasNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimToolExtrasNSView(parent); });
  RegisterDialogPeerClass(kDV_PeerClassToolsPanel, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_VrimToolsPanelViewController_Impl(dialog);
  });
  RegisterDialogPeerClass(kDV_PeerClassToolExtras, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_VrimToolExtrasWindowController_Impl(dialog);
  });
  // The footer, its sections and the panel have bridge types that add nothing to
  // CDVNS_Dialog_Impl; the separate types just keep them apart.
  RegisterDialogPeerClass(kDV_PeerClassFooter, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDV_VrimFooterViewController_Impl(dialog);
  });
  RegisterDialogPeerClass(kDV_PeerClassFooterSection, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDV_VrimFooterSectionViewController_Impl(dialog);
  });
  RegisterControlPeerClass("CDVNS_VrimToolButton_Impl",
                           [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_VrimToolButton_Impl(control); });
  // The kind has to fit the controller's base class: Pane for the layout view controller here,
  // Window for the popup's window controller below.
  RegisterNativeControllerClass(toolsPanelController, CDV_ControllerKind::Pane,
                                [](const QString& name, QWidget* layout) -> CDVNS_ControllerBase* {
                                  return new CDVNS_VrimToolsPanelViewController(name, layout);
                                });
  RegisterNativeControllerClass(toolExtrasController, CDV_ControllerKind::Window,
                                [](const QString& name, QWidget* layout) -> CDVNS_ControllerBase* {
                                  return new CDVNS_VrimToolExtrasWindowController(name, layout);
                                });
}
