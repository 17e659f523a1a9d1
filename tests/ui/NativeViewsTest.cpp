// The native view classes: transparent window, icon image holder, scroll views and list views.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_Control.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_NativeViews.h"
#include "ui/native/CDVNS_ScrollViews.h"

namespace native_views_test {

using namespace uitest;

namespace {

// A control with a content size of its own.
class ContentControl : public CDV_Control
{
public:
  // FitDocument takes the document's size from here. The fields are set by the test, so one
  // control can report a size below or above the visible area.
  void GetContentSize(int64_t& width, int64_t& height) override
  {
    width = m_width;
    height = m_height;
  }
  // Keeps every reported position, so a test can look at the latest one without caring how many
  // notifications came before it.
  void OnScroll(int64_t x, int64_t y) override { m_scrolls.emplace_back(x, y); }

  int64_t m_width = 0;
  int64_t m_height = 0;
  std::vector<std::pair<int64_t, int64_t>> m_scrolls;
};

class RowRecorder : public CDVNS_NSListViewExtendedDelegate
{
public:
  void outlineViewOnClickedRow(CDVNS_NSListView* view, int64_t row) override
  {
    (void)view;
    // Stores the row as given, including the -1 that stands for a click below the last row.
    m_rows.push_back(row);
  }
  std::vector<int64_t> m_rows;
};

}  // namespace

TEST(NativeViews, TransparentWindowIsAlwaysBorderless)
{
  // The style passed is 0x0F, yet the window must come out frameless, so the style does not decide
  // this. The last two numbers of the DV_FRAME are width and height, as the geometry check shows.
  std::unique_ptr<CDVNS_NSWindowTransparent> window(CDVNS_NSWindowTransparent::Create(DV_FRAME{10, 20, 120, 80}, 0x0F));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(window->geometry(), QRect(10, 20, 120, 80));

  // A layout may declare it as its window.
  vrimtest::TempDir dir;
  vrimtest::WriteBytes(dir.File("t.ui"), MakeLayout("CDVNS_NSWindowTransparent", "t", 50, 40, {}));
  // Loaded without a parent, so the unique_ptr is the owner and must delete the widget.
  std::unique_ptr<QWidget> loaded(LoadLayoutFile(QString::fromStdString(dir.File("t.ui")), nullptr));
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(qobject_cast<CDVNS_NSWindowTransparent*>(loaded.get()), nullptr);
  EXPECT_TRUE(loaded->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(NativeViews, IconLoadsNamedResourceImages)
{
  vrimtest::TempDir resources;
  QImage dot(3, 2, QImage::Format_ARGB32);
  // Half transparent red makes the alpha channel matter, which is what the premultiplied format
  // below is about.
  dot.fill(qRgba(255, 0, 0, 128));
  ASSERT_TRUE(dot.save(QString::fromStdString(resources.File("dot.png")), "PNG"));
  SetResourceFolderPath(resources.Str());
  CDVNS_Icon icon;
  EXPECT_FALSE(icon.Load("missing.png"));
  EXPECT_EQ(icon.GetImage(), nullptr);
  EXPECT_EQ(icon.CreateCGImage(), nullptr);
  // The name works with and without its extension, and both passes must give the same 3 by 2
  // image.
  for (const char* name : {"dot.png", "dot"}) {
    ASSERT_TRUE(icon.Load(name)) << name;
    ASSERT_NE(icon.GetImage(), nullptr);
    const QImage* bitmap = icon.CreateCGImage();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(3, 2));
    // The picture is saved from plain ARGB32, so the bitmap has to be converted and not just
    // handed through.
    EXPECT_EQ(bitmap->format(), QImage::Format_ARGB32_Premultiplied);
  }
  // A failed load also drops the picture of the earlier successful one; the icon never keeps
  // showing an old image under a new name.
  EXPECT_FALSE(icon.Load("missing"));
  EXPECT_EQ(icon.CreateCGImage(), nullptr);
  SetResourceFolderPath("");
}

TEST(ScrollViews, ScrollRangeAndPosition)
{
  CDVNS_NSScrollView_Impl scroll;
  ASSERT_TRUE(scroll.CreateScrollView(DV_RECT{0, 0, 200, 100}, 8 | 4 | 2 | 1, 0));
  CDVNS_NSScrollView* view = scroll.GetScrollView();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(qobject_cast<CDVNS_NSClipView*>(view->viewport()), nullptr);
  EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
  // Declared after scroll, so the view is deleted first and the peer that refers to it goes later.
  std::unique_ptr<QWidget> owner(view);  // the test owns the top-level scroll view
  view->show();
  auto document = std::make_unique<CDVNS_NSView_Impl>();
  ASSERT_TRUE(document->CreateView(DV_RECT{0, 0, 50, 40}, nullptr));
  ASSERT_TRUE(scroll.AddChildPeer(document.get()));
  // Starting at -1 shows that GetScrollRange really writes both values, since 0 is the expected
  // answer.
  int64_t x = -1, y = -1;
  scroll.GetScrollRange(x, y);
  EXPECT_EQ(x, 0);  // a document smaller than the clip view
  EXPECT_EQ(y, 0);

  document->SetFrame(DV_RECT{0, 0, 500, 400});
  scroll.FitDocument();  // without a control the size stays
  // Measured instead of assumed, because scroll bars can take room from the 200 by 100 frame.
  const QSize visible = view->viewport()->size();
  scroll.GetScrollRange(x, y);
  // The range is the part of the document that does not fit. With a visible width of 200, for
  // example, it would be 300.
  EXPECT_EQ(x, 500 - visible.width());
  EXPECT_EQ(y, 400 - visible.height());
  scroll.ScrollTo(30, 40);
  scroll.GetScrollPos(x, y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  scroll.ScrollTo(-5, -9);
  scroll.GetScrollPos(x, y);
  EXPECT_EQ(x, 0);  // never negative
  EXPECT_EQ(y, 0);

  // With a control the document takes its content size, at least the visible size.
  ContentControl control;
  control.m_width = 10;
  control.m_height = 1000;
  view->SetCPPControl(&control);
  scroll.FitDocument();
  // Each direction takes the larger of content and visible size: a content width of 10 is raised
  // to the visible width, while a height of 1000 is kept.
  EXPECT_EQ(document->GetView()->size(), QSize(visible.width(), 1000));
  // The notification only calls the view's own handler, and that one passes the position on to the
  // control, where OnScroll records it.
  view->SetOnScrollChangedNotification(view, [](CDVNS_NSScrollView* sender) { sender->OnScrollChangedNotification(); });
  scroll.ScrollTo(0, 25);
  ASSERT_FALSE(control.m_scrolls.empty());
  EXPECT_EQ(control.m_scrolls.back(), (std::pair<int64_t, int64_t>{0, 25}));
  // The control was declared after owner and is destroyed before the view. Both links are cut here
  // so that the view keeps no pointer to a dead control.
  view->RemoveOnScrollChangedNotification(view);
  view->SetCPPControl(nullptr);
  document.reset();  // the scroll view keeps its document
}

TEST(ScrollViews, ListViewDeleteKeyAndClicks)
{
  CDVNS_NSListView list;
  QStandardItemModel model;
  for (const char* text : {"one", "two", "three"})
    model.appendRow(new QStandardItem(QString::fromUtf8(text)));
  list.setModel(&model);
  // Without the branch decoration the rows start at the left edge, so the clicks at x = 20 land on
  // the items.
  list.setRootIsDecorated(false);
  list.resize(200, 300);
  list.show();
  Flush();

  // Delete without a control: the outline view handles the key.
  int deletes = 0;
  // The handler receives the control, so it is called only while one is attached. The first Delete
  // below must leave the counter at 0.
  list.SetDeleteKeyHandler([&](CDV_Control*) { ++deletes; });
  QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&list, &deleteKey);
  EXPECT_EQ(deletes, 0);

  ContentControl control;
  list.SetCPPControl(&control);
  for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &event);
  }
  // One call for each of the two keys; Backspace counts as Delete.
  EXPECT_EQ(deletes, 2);
  EXPECT_EQ(list.GetSelectionChangedFrom(), CDVNS_NSListView::kFromCode);

  RowRecorder recorder;
  list.setExtendedDelegate(&recorder);
  const int rowHeight = list.sizeHintForRow(0);
  // Aims at the middle of the first row, the middle of the second, and a point near the bottom of
  // the 300 pixel high list, below its three short rows, which reports -1.
  for (int y : {rowHeight / 2, rowHeight + rowHeight / 2, 290}) {
    const QPointF position(20, y);
    // Mouse events go to the viewport, because that is the widget of an item view that receives
    // them and whose coordinates the positions use.
    QMouseEvent press(QEvent::MouseButtonPress, position, list.viewport()->mapToGlobal(position), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    // A release names the left button as the cause but no button as still held, hence
    // Qt::NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, position, list.viewport()->mapToGlobal(position), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &release);
  }
  EXPECT_EQ(recorder.m_rows, (std::vector<int64_t>{0, 1, -1}));
  // The user's clicks leave no trace here: once they are handled, the value reads kFromCode.
  EXPECT_EQ(list.GetSelectionChangedFrom(), CDVNS_NSListView::kFromCode);
  // The model was declared after the list and is destroyed before it, so the list lets go of it
  // first.
  list.setModel(nullptr);
}

}  // namespace native_views_test
