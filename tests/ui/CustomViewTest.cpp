// The views of custom-drawn controls: mouse positions and flags, which events each view passes,
// drawing through the control, sizes, and views that outlive their peers.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "support/TestSupport.h"
#include "ui/internal/CDV_ColorPickerSwatches.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace custom_view_test {

namespace {

// A control that records what its view passes on and paints itself green.
class Recorder : public CDV_Control, public CDV_CustomViewEvents
{
public:
  // The square covers only the 4 x 4 pixels at the view's origin, so a test reads pixel (1, 1) of
  // a grabbed image to learn whether the control painted.
  void OnDraw(CDV_NativeGraphicsContext context) override
  {
    ++m_draws;
    QPainter* painter = AsPainter(context);
    painter->fillRect(QRect(0, 0, 4, 4), Qt::green);
  }
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { Log("down", x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { Log("up", x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { Log("drag", x, y, flags); }
  void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags) override { Log("move", x, y, flags); }
  // Carries no position and no flags, so nothing goes into m_flags here and the two lists can
  // differ in length.
  void OnViewPressed() override { m_events.push_back("pressed"); }

  // The coordinates are already integers when they arrive, so the logged text shows how the view
  // converted them: a press at (10.7, 20.2) has to read "down 10,20".
  void Log(const char* what, int64_t x, int64_t y, uint64_t flags)
  {
    m_events.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    m_flags.push_back(flags);
  }

  int m_draws = 0;
  std::vector<std::string> m_events;
  std::vector<uint64_t> m_flags;
};

// The event goes straight to the widget and is handled before sendEvent returns, so a view needs
// neither to be shown nor to have a window, and the caller can check the log at once.
void Send(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  QMouseEvent event(type, point, view->mapToGlobal(point), button, buttons, modifiers);
  QApplication::sendEvent(view, &event);
}

// Press, drag, release and a plain move.
void Gesture(QWidget* view, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  // The fractions tell truncation from rounding: 10.7 gives 10 where rounding would give 11, and
  // 21.999 in the next event gives 21, not 22.
  Send(view, QEvent::MouseButtonPress, QPointF(10.7, 20.2), Qt::LeftButton, Qt::LeftButton, modifiers);
  Send(view, QEvent::MouseMove, QPointF(12.9, 21.999), Qt::NoButton, Qt::LeftButton, modifiers);
  Send(view, QEvent::MouseButtonRelease, QPointF(13.5, 22.5), Qt::LeftButton, Qt::NoButton, modifiers);
  // No button is held, so this is a move and not a drag. Of the views in the table below, the
  // palette is the one expected to report it, as "move 3,4".
  Send(view, QEvent::MouseMove, QPointF(3.99, 4.01), Qt::NoButton, Qt::NoButton, modifiers);
}

// The peer of the class bound to the control and the view.
std::unique_ptr<CDVNS_Control_Impl> Bind(const char* peerClass, CDV_Control* control, QWidget* view)
{
  // The caller owns the peer and must keep it alive for as long as the view is to reach the
  // control. The result is null when no peer could be created for the class.
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(peerClass, control));
  if (peer) {
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns a pointer.
    EXPECT_TRUE(peer->AttachView(AsNativeView(view)));
  }
  return peer;
}

}  // namespace

TEST(CustomViews, EachViewPassesItsEventsWithTruncatedPoints)
{
  struct Case
  {
    const char* name;
    // A lambda without captures converts to this plain function pointer. The casts in the table
    // give every lambda the exact return type QWidget*.
    QWidget* (*make)();
    const char* peer;
    bool flipped;
    // The complete log in order, so an event that a view must hold back counts as much as one it
    // passes: the colour box reports the press and must stay silent on the drag, the release and
    // the move.
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"colour box", [] { return static_cast<QWidget*>(new CDVNS_ColorPickerColorBoxNSView); }, kDV_PeerClassColorBoxView,
       false, {"down 10,20"}},
      {"model map", [] { return static_cast<QWidget*>(new CDVNS_ControlColorPickerModelMapNSView); },
       kDV_PeerClassModelMapView, true, {"down 10,20", "drag 12,21", "up 13,22"}},
      {"gradient slider", [] { return static_cast<QWidget*>(new CDVNS_VrimControlFillGradientSliderNSView); },
       kDV_PeerClassGradientSliderView, true, {"down 10,20", "drag 12,21", "up 13,22"}},
      {"palette", [] { return static_cast<QWidget*>(new CDVNS_ColorPickerPaletteNSView); },
       kDV_PeerClassPaletteColorsView, true, {"down 10,20", "move 3,4"}},
  };
  for (const Case& c : cases) {
    // Declared before the control and the peer, so it is destroyed last: the peer goes first,
    // while both the view and the control still exist.
    std::unique_ptr<QWidget> view(c.make());
    view->resize(60, 40);
    Recorder control;
    auto peer = Bind(c.peer, &control, view.get());
    ASSERT_TRUE(peer) << c.name;
    // The static_cast checks nothing at run time, so a view class added to the table must derive
    // from CDVNS_CustomDrawnView.
    EXPECT_EQ(static_cast<CDVNS_CustomDrawnView*>(view.get())->isFlipped(), c.flipped) << c.name;
    Gesture(view.get());
    EXPECT_EQ(control.m_events, c.events) << c.name;
    // The gesture had no modifiers but did have the left button down, so zero also shows that the
    // button state does not leak into the flags.
    for (uint64_t flags : control.m_flags)
      EXPECT_EQ(flags, 0u) << c.name;
  }
}

TEST(CustomViews, ModifierFlagsHaveTheirLowBitsClear)
{
  CDVNS_ControlColorPickerModelMapNSView view;
  view.resize(60, 40);
  Recorder control;
  auto peer = Bind(kDV_PeerClassModelMapView, &control, &view);
  Send(&view, QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  Send(&view, QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
       Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(control.m_flags.size(), 2u);
  EXPECT_EQ(control.m_flags[0], kDV_ModifierShift);
  // Qt's Control arrives as Command and Alt as Option, and the modifiers held together are
  // combined with OR.
  EXPECT_EQ(control.m_flags[1], kDV_ModifierShift | kDV_ModifierCommand | kDV_ModifierOption);
  for (uint64_t flags : control.m_flags)
    EXPECT_EQ(flags & 0xFFFF, 0u);
}

TEST(CustomViews, DrawingAndEventsStopWhenThePeerGoes)
{
  CDVNS_ColorPickerColorBoxNSView view;
  view.resize(30, 20);
  Recorder control;
  auto peer = Bind(kDV_PeerClassColorBoxView, &control, &view);
  // grab() renders the widget at once even though it was never shown, which accounts for exactly
  // one OnDraw.
  QImage drawn = view.grab().toImage();
  EXPECT_EQ(control.m_draws, 1);
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::green));

  // The view and the control both live on, so only the peer's destruction can cut the link between
  // them.
  peer.reset();
  drawn = view.grab().toImage();
  EXPECT_EQ(control.m_draws, 1);
  EXPECT_NE(drawn.pixelColor(1, 1), QColor(Qt::green));
  // While bound, this view would have logged "down 10,20" for the same gesture.
  Gesture(&view);
  EXPECT_TRUE(control.m_events.empty());

  // A control that unhooks its view has the same effect.
  Recorder other;
  auto second = Bind(kDV_PeerClassColorBoxView, &other, &view);
  // The second peer stays alive here, so the missing draw comes from Unhook and not from
  // destruction.
  second->Unhook();
  view.grab();
  EXPECT_EQ(other.m_draws, 0);
}

TEST(CustomViews, ColourBoxCanvasFollowsTheViewSize)
{
  CDVNS_ColorPickerColorBoxNSView view;
  view.resize(40, 30);
  CDV_ControlColorPickerColorBox box;
  box.WrapNative(AsNativeView(&view));
  ASSERT_NE(box.GetNativePeer(), nullptr);
  CDV_Color colour;
  // The low byte is red: 0x0000FF is expected on screen as (255, 0, 0).
  colour.SetFromRgbValue(0x0000FF);
  box.SetColor(colour);
  QImage drawn = view.grab().toImage();
  EXPECT_EQ(box.GetCanvas().GetWidth(), 40);
  EXPECT_EQ(box.GetCanvas().GetHeight(), 30);
  EXPECT_EQ(drawn.pixelColor(20, 15), QColor(255, 0, 0));
  view.resize(64, 18);
  drawn = view.grab().toImage();
  EXPECT_EQ(box.GetCanvas().GetWidth(), 64);
  EXPECT_EQ(box.GetCanvas().GetHeight(), 18);
  // x = 50 lies beyond the former width of 40, so this pixel can only be right if the canvas was
  // filled again at the new size.
  EXPECT_EQ(drawn.pixelColor(50, 9), QColor(255, 0, 0));

  // The grid lays itself out again when its view changes size.
  CDVNS_ColorPickerPaletteNSView gridView;
  gridView.resize(100, 48);
  CDV_ControlColorPickerPaletteColors grid;
  grid.WrapNative(AsNativeView(&gridView));
  ASSERT_TRUE(grid.Init(0, nullptr, 0));
  EXPECT_EQ(grid.GetColumns(), 4);
  gridView.resize(150, 48);
  // Qt holds back the resize event of a widget that is not shown, and grab() delivers it before
  // rendering. Without this line the grid would not yet know its new width.
  gridView.grab();
  // Four columns in 100 pixels and six in 150 both come to 25 pixels of width per column.
  EXPECT_EQ(grid.GetColumns(), 6);
  EXPECT_EQ(grid.GetLayoutWidth(), 150);
  EXPECT_EQ(grid.GetCanvas().GetWidth(), 150);
}

TEST(CustomViews, FillButtonPassesPressesOnceItHasItsControl)
{
  CDVNS_VrimControlFillNSButton button;
  button.resize(40, 24);
  Recorder control;
  // With no control set, the button has to take a press and a release without anything to pass
  // them to.
  Send(&button, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
  Send(&button, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(control.m_events.empty());
  button.SetCPPControl(&control);
  Send(&button, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(control.m_events, std::vector<std::string>{"pressed"});
  EXPECT_TRUE(button.isDown());  // the button's own tracking runs too
  Send(&button, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);

  // Its peer is built without a control and keeps any view.
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(kDV_PeerClassFillButton, &control));
  ASSERT_TRUE(peer);
  EXPECT_EQ(peer->GetControl(), nullptr);
  EXPECT_TRUE(peer->AttachView(AsNativeView(&button)));
  EXPECT_FALSE(peer->AttachView(nullptr));
}

TEST(CustomViews, ColourButtonPeer)
{
  vrimtest::TempDir resources;
  QImage dot(5, 5, QImage::Format_ARGB32);
  dot.fill(Qt::red);
  ASSERT_TRUE(dot.save(QString::fromStdString(resources.File("swatch-dot.png")), "PNG"));
  SetResourceFolderPath(resources.Str());

  CDVNS_NSColorButton button;
  button.resize(60, 28);
  Recorder control;
  std::unique_ptr<CDVNS_Control_Impl> base(CreateControlPeer(kDV_PeerClassColorButton, &control));
  // A borrowed pointer: base keeps ownership. The cast also proves that the class name yields the
  // concrete peer with the colour, title and image calls.
  auto* peer = dynamic_cast<CDVNS_ControlColorButton_Impl*>(base.get());
  ASSERT_NE(peer, nullptr);
  EXPECT_FALSE(peer->SetTitle("x"));  // no view yet
  EXPECT_TRUE(peer->AttachView(AsNativeView(&button)));

  CDV_Color colour;
  colour.SetFromRgbValue(0x00FF00);
  peer->SetColor(&colour);
  // A null colour is ignored, so the green set just before must still be there in the checks
  // below.
  peer->SetColor(nullptr);
  EXPECT_TRUE(button.HasColor());
  EXPECT_EQ(button.GetColor(), colour);
  const QImage drawn = button.grab().toImage();
  // Read at the centre before a title or an icon is set, so neither can cover the colour.
  EXPECT_EQ(drawn.pixelColor(30, 14), QColor(0, 255, 0));

  EXPECT_TRUE(peer->SetTitle("Stroke"));
  EXPECT_EQ(button.text(), QStringLiteral("Stroke"));
  EXPECT_FALSE(peer->SetImageName("no-such-image"));
  EXPECT_TRUE(button.icon().isNull());
  // The name is given without its extension and still finds swatch-dot.png in the resources
  // folder.
  EXPECT_TRUE(peer->SetImageName("swatch-dot"));
  EXPECT_FALSE(button.icon().isNull());
  // The folder path is not tied to this test's objects, so it is cleared before the temporary
  // folder goes away.
  SetResourceFolderPath("");
}

TEST(CustomViews, LayoutsCreateTheViewClasses)
{
  vrimtest::TempDir dir;
  // Each entry gives class, object name, four-character tag, x, y, width, height and text. The
  // tags must be unique, since the checks below find the widgets by them.
  const std::vector<uitest::WidgetSpec> widgets = {
      {"CDVNS_ColorPickerColorBoxNSView", "box", "nClr", 0, 0, 30, 30, ""},
      {"CDVNS_ControlColorPickerModelMapNSView", "map", "cMap", 40, 0, 80, 80, ""},
      {"CDVNS_VrimControlFillGradientSliderNSView", "slider", "gSld", 0, 90, 120, 20, ""},
      {"CDVNS_ColorPickerPaletteNSView", "grid", "uCpl", 0, 120, 100, 96, ""},
      {"CDVNS_VrimControlFillNSButton", "fill", "fBtn", 130, 0, 40, 24, ""},
      {"CDVNS_NSColorButton", "well", "cWel", 130, 30, 40, 24, ""},
  };
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("swatches.ui"), uitest::MakeLayout("QWidget", "t", 200, 240, widgets)));
  std::unique_ptr<QWidget> root(LoadLayoutFile(QString::fromStdString(dir.File("swatches.ui")), nullptr));
  ASSERT_NE(root, nullptr);
  // qobject_cast gives null both for a tag that was not found and for a widget of another class,
  // so each check covers creation and exact type together.
  EXPECT_NE(qobject_cast<CDVNS_ColorPickerColorBoxNSView*>(FindWidgetByTag(root.get(), uitest::TagOf("nClr"))), nullptr);
  EXPECT_NE(qobject_cast<CDVNS_ControlColorPickerModelMapNSView*>(FindWidgetByTag(root.get(), uitest::TagOf("cMap"))),
            nullptr);
  EXPECT_NE(
      qobject_cast<CDVNS_VrimControlFillGradientSliderNSView*>(FindWidgetByTag(root.get(), uitest::TagOf("gSld"))),
      nullptr);
  EXPECT_NE(qobject_cast<CDVNS_ColorPickerPaletteNSView*>(FindWidgetByTag(root.get(), uitest::TagOf("uCpl"))), nullptr);
  EXPECT_NE(qobject_cast<CDVNS_VrimControlFillNSButton*>(FindWidgetByTag(root.get(), uitest::TagOf("fBtn"))), nullptr);
  EXPECT_NE(qobject_cast<CDVNS_NSColorButton*>(FindWidgetByTag(root.get(), uitest::TagOf("cWel"))), nullptr);
}

}  // namespace custom_view_test
