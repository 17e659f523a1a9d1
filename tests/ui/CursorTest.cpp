// Cursors: standard kinds, custom cursors from resource images, and the global cursor overlays.
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <memory>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Cursor.h"
#include "ui/native/CDVNS_ControlPeers.h"
#include "ui/native/CDVNS_Cursor.h"
#include "ui/native/CDVNS_Native.h"

namespace cursor_test {

namespace {

using namespace uitest;

// The peer of a view that shows the cursor of its tool (as the mat view's peer does).
class CursorPeer : public CDVNS_Control_Impl
{
public:
  bool AttachView(CDV_NativeView view) override { return BindView(view); }
  void SetCursor(const CDV_Cursor* cursor) override { ApplyCursorToWidget(cursor, AsWidget(GetView())); }
};

// A resources folder with a cursor picture of 12 x 10 pixels and a file that is no image.
class CursorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    QImage picture(12, 10, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 255, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_resources.File("grab.png")), "PNG"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("broken.png"), "not a picture"));
    SetResourceFolderPath(m_resources.Str());
  }
  void TearDown() override
  {
    CDV_Cursor::RemoveGlobalCursor();
    SetResourceFolderPath("");
    Flush();
  }

  vrimtest::TempDir m_resources;
};

void Click(QWidget* window, QPoint point)
{
  QWindow* handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  const QPointF local(point);
  const QPointF global(window->mapToGlobal(point));
  QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(handle, &release);
}

TEST_F(CursorTest, StandardKindsMapToShapes)
{
  const std::vector<std::pair<int32_t, Qt::CursorShape>> kinds = {
      {1, Qt::ArrowCursor},  {2, Qt::CrossCursor},   {3, Qt::OpenHandCursor},
      {4, Qt::IBeamCursor},  {6, Qt::SizeVerCursor}, {7, Qt::SizeHorCursor},
      // Kinds that set nothing leave the view's cursor as it was.
      {0, Qt::WaitCursor},   {5, Qt::WaitCursor},    {8, Qt::WaitCursor},
      {-1, Qt::WaitCursor},
  };
  for (const auto& [kind, shape] : kinds) {
    SCOPED_TRACE(kind);
    QWidget view;
    view.setCursor(Qt::WaitCursor);
    CursorPeer peer;
    ASSERT_TRUE(peer.AttachView(AsNativeView(&view)));
    CDV_Cursor cursor;
    EXPECT_TRUE(cursor.SetKind(kind));
    cursor.ApplyToView(&peer);
    EXPECT_EQ(view.cursor().shape(), shape);
  }
  // A peer that does not show cursors leaves its view alone.
  QWidget view;
  view.setCursor(Qt::WaitCursor);
  CDVNS_ControlView_Impl plain(nullptr);
  ASSERT_TRUE(plain.AttachView(AsNativeView(&view)));
  CDV_Cursor cursor;
  cursor.SetKind(kDV_CursorIBeam);
  cursor.ApplyToView(&plain);
  EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor);
}

TEST_F(CursorTest, ApplyShowsTheCursorUnderThePointer)
{
  // The pointer goes back where it was, for the tests that follow.
  struct PointerRestorer
  {
    QPoint saved = QCursor::pos();
    ~PointerRestorer() { QCursor::setPos(saved); }
  } restorer;
  QWidget window;
  window.setGeometry(100, 100, 200, 120);
  window.show();
  QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
  ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), &window);
  CDV_Cursor cursor;
  cursor.SetKind(kDV_CursorIBeam);
  cursor.Apply();
  EXPECT_EQ(window.cursor().shape(), Qt::IBeamCursor);
  // Kind 5 sets nothing: the cursor stays as it was.
  cursor.SetKind(5);
  cursor.Apply();
  EXPECT_EQ(window.cursor().shape(), Qt::IBeamCursor);
  // Nor does kind 0 after Release.
  cursor.SetKind(kDV_CursorResizeUpDown);
  EXPECT_TRUE(cursor.Release());
  EXPECT_EQ(cursor.GetKind(), 0);
  cursor.Apply();
  EXPECT_EQ(window.cursor().shape(), Qt::IBeamCursor);
  // Without a peer ApplyToView is Apply.
  cursor.SetKind(kDV_CursorOpenHand);
  cursor.ApplyToView(nullptr);
  EXPECT_EQ(window.cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(CursorTest, CustomCursorFromAResourceImageBeatsTheKind)
{
  CDV_Cursor cursor;
  ASSERT_TRUE(cursor.LoadFile("grab.png", 3, 4));
  ASSERT_TRUE(cursor.HasCustomCursor());
  QCursor* native = AsQCursor(cursor.GetNativeCursor());
  EXPECT_EQ(native->shape(), Qt::BitmapCursor);
  EXPECT_EQ(native->hotSpot(), QPoint(3, 4));
  EXPECT_EQ(native->pixmap().size(), QSize(12, 10));
  EXPECT_EQ(native->pixmap().toImage().pixel(5, 5), qRgba(0, 0, 255, 255));

  cursor.SetKind(kDV_CursorCrosshair);
  QWidget view;
  CursorPeer peer;
  ASSERT_TRUE(peer.AttachView(AsNativeView(&view)));
  cursor.ApplyToView(&peer);
  EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(view.cursor().hotSpot(), QPoint(3, 4));

  // A name that is not among the resources: false, the hot spot is stored, the cursor stays.
  EXPECT_FALSE(cursor.LoadFile("missing.png", 5, 6));
  EXPECT_EQ(cursor.GetHotX(), 5);
  EXPECT_EQ(cursor.GetHotY(), 6);
  EXPECT_EQ(cursor.GetNativeCursor(), AsNativeCursor(native));
  EXPECT_FALSE(cursor.LoadFile("broken.png", 1, 1));
  EXPECT_FALSE(cursor.LoadFile("../grab.png", 1, 1));
  EXPECT_FALSE(cursor.LoadFile(nullptr, 1, 1));
  // LoadResource makes nothing but stores the hot spot.
  EXPECT_FALSE(cursor.LoadResource(nullptr, 4, 7));
  EXPECT_EQ(cursor.GetHotX(), 4);
  EXPECT_EQ(cursor.GetHotY(), 7);
  EXPECT_TRUE(cursor.HasCustomCursor());

  // A hot spot outside the picture is kept within it.
  CDV_Cursor outside;
  ASSERT_TRUE(outside.LoadFile("grab.png", 50, -2));
  EXPECT_EQ(AsQCursor(outside.GetNativeCursor())->hotSpot(), QPoint(11, 0));

  EXPECT_TRUE(cursor.Release());
  EXPECT_FALSE(cursor.HasCustomCursor());
  EXPECT_EQ(cursor.GetKind(), 0);
}

TEST_F(CursorTest, GlobalCursorLetsClicksThroughAndGoesAgain)
{
  QWidget window;
  window.setGeometry(200, 200, 240, 160);
  auto* button = new QPushButton(QStringLiteral("Press"), &window);
  button->setGeometry(20, 20, 100, 30);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  QWidget panel(nullptr, Qt::Tool);
  panel.setGeometry(500, 200, 100, 100);
  window.show();
  panel.show();

  // Without a custom cursor nothing happens.
  CDV_Cursor standard;
  standard.SetKind(kDV_CursorCrosshair);
  standard.ApplyGlobally();
  EXPECT_TRUE(window.findChildren<CDVNS_GlobalCursorView*>().isEmpty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  CDV_Cursor cursor;
  ASSERT_TRUE(cursor.LoadFile("grab.png", 2, 2));
  cursor.ApplyGlobally();
  cursor.ApplyGlobally();  // again: the overlay already there takes the cursor
  const QList<CDVNS_GlobalCursorView*> overlays = window.findChildren<CDVNS_GlobalCursorView*>();
  ASSERT_EQ(overlays.size(), 1);
  CDVNS_GlobalCursorView* overlay = overlays.first();
  EXPECT_EQ(overlay->geometry(), window.rect());
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->cursor().shape(), Qt::BitmapCursor);
  EXPECT_TRUE(panel.findChildren<CDVNS_GlobalCursorView*>().isEmpty());  // panels keep their cursor
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
  window.resize(300, 200);
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 300, 200));

  // A click on the button reaches the button, not the overlay.
  EXPECT_EQ(window.childAt(QPoint(40, 30)), button);
  Click(&window, QPoint(40, 30));
  EXPECT_EQ(clicks, 1);

  CDV_Cursor::RemoveGlobalCursor();
  EXPECT_TRUE(window.findChildren<CDVNS_GlobalCursorView*>().isEmpty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  Click(&window, QPoint(40, 30));
  EXPECT_EQ(clicks, 2);
  CDV_Cursor::RemoveGlobalCursor();  // nothing left to remove
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CursorTest, OverlayShowsTheCursorItWasGiven)
{
  CDVNS_GlobalCursorView view;
  EXPECT_EQ(view.GetGlobalCursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
  EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
  view.SetGlobalCursor(QCursor(Qt::ArrowCursor));
  view.cursorUpdate();
  EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace

}  // namespace cursor_test
