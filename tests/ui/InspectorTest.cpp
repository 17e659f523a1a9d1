// The view hierarchy inspector: the window list, the outline of a window's widgets, the column
// texts, and flashing.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>

#include <memory>

#include "ui/native/CDVNS_ViewInspector.h"

namespace inspector_test {

namespace {

struct Inspector
{
  Inspector()
  {
    window.setWindowTitle(QStringLiteral("Inspector"));
    popup = new QComboBox(&window);
    refresh = new QPushButton(QStringLiteral("Refresh"), &window);
    outline = new QTreeView(&window);
    controller.SetOutlets(popup, refresh, outline);
    controller.awakeFromNib();
  }
  // Chooses a window in the pop-up as the user would.
  void Choose(QWidget* target)
  {
    controller.refreshWindowList();
    const int index = popup->findData(QVariant::fromValue<qlonglong>(QxViewHierarchyCtl::WindowNumber(target)));
    ASSERT_GE(index, 0);
    popup->setCurrentIndex(index);
    emit popup->activated(index);
  }

  QWidget window;
  QComboBox* popup;
  QPushButton* refresh;
  QTreeView* outline;
  QxViewHierarchyCtl controller;
};

}  // namespace

TEST(ViewInspector, ListsTheWindowsAndShowsTheChosenOne)
{
  QWidget target;
  target.setWindowTitle(QStringLiteral("Cut Settings"));
  target.resize(300, 200);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &target);
  cancel->setGeometry(10, 150, 80, 24);
  auto* field = new QLineEdit(QString(30, QLatin1Char('x')).replace(0, 3, QStringLiteral("abc")), &target);
  field->setGeometry(10, 10, 200, 22);
  auto* plain = new QWidget(&target);
  plain->setGeometry(220, 10, 40, 40);
  new QLabel(QStringLiteral("inner"), plain);
  QWidget untitled;

  Inspector inspector;
  inspector.controller.refreshWindowList();
  const qint64 targetNumber = QxViewHierarchyCtl::WindowNumber(&target);
  const qint64 untitledNumber = QxViewHierarchyCtl::WindowNumber(&untitled);
  QStringList titles;
  for (int i = 0; i < inspector.popup->count(); ++i)
    titles << inspector.popup->itemText(i);
  EXPECT_TRUE(titles.contains(QStringLiteral("Cut Settings ") + QString::number(targetNumber)));
  EXPECT_TRUE(titles.contains(QStringLiteral(" ") + QString::number(untitledNumber)));
  EXPECT_EQ(QxViewHierarchyCtl::windowWithWindowNum(targetNumber), &target);
  EXPECT_EQ(QxViewHierarchyCtl::windowWithWindowNum(-5), nullptr);

  inspector.Choose(&target);
  EXPECT_EQ(inspector.controller.currWindow(), &target);
  QxViewHierarchyModel* model = inspector.controller.GetModel();
  ASSERT_EQ(model->rowCount(), 1);
  const QModelIndex content = model->index(0, 0);
  EXPECT_EQ(model->ViewAt(content), &target);
  EXPECT_TRUE(inspector.outline->isExpanded(content));
  ASSERT_EQ(model->rowCount(content), 3);
  EXPECT_EQ(model->data(model->index(0, 0, content)).toString(), QStringLiteral("QPushButton \"Cancel\""));
  EXPECT_EQ(model->data(model->index(1, 0, content)).toString(),
            QStringLiteral("QLineEdit \"abcxxxxxxxxxxxxxxxxx\""));  // the first 20 of 30 characters
  EXPECT_EQ(model->data(model->index(0, 1, content)).toString(), QStringLiteral("{{10, 150}, {80, 24}}"));
  EXPECT_EQ(model->data(model->index(0, 2, content)).toString(), QStringLiteral("{{0, 0}, {80, 24}}"));
  const QModelIndex plainRow = model->index(2, 0, content);
  EXPECT_EQ(model->data(plainRow).toString(), QStringLiteral("QWidget"));  // no value
  EXPECT_TRUE(model->hasChildren(plainRow));
  EXPECT_FALSE(model->hasChildren(model->index(0, 0, content)));
  EXPECT_EQ(model->data(model->index(0, 0, plainRow)).toString(), QStringLiteral("QLabel \"inner\""));
  EXPECT_EQ(inspector.controller.objectValueForTableColumn(QStringLiteral("title"), cancel), QStringLiteral("unknown"));
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("frame"));

  // Refreshing keeps the choice.
  inspector.controller.refreshWindowList();
  EXPECT_EQ(inspector.popup->currentData().toLongLong(), targetNumber);

  // A widget added later shows after a refresh.
  new QLabel(QStringLiteral("late"), &target);
  inspector.refresh->click();
  EXPECT_EQ(model->rowCount(model->index(0, 0)), 4);
}

TEST(ViewInspector, WithoutAWindowTheOutlineIsEmpty)
{
  Inspector inspector;
  inspector.controller.showViewsForCurrWindow();
  EXPECT_EQ(inspector.controller.GetModel()->rowCount(), 0);
  EXPECT_TRUE(inspector.controller.childrenForOutlineViewItem(nullptr).empty());
  EXPECT_EQ(inspector.controller.currContentView(), nullptr);
}

TEST(ViewInspector, FlashCoversVisibleWidgetsAndBeepsForHiddenOnes)
{
  QWidget target;
  target.resize(120, 80);
  auto* shown = new QLabel(QStringLiteral("shown"), &target);
  shown->setGeometry(5, 5, 60, 20);
  auto* hidden = new QLabel(QStringLiteral("hidden"), &target);
  hidden->setGeometry(5, 40, 60, 20);
  hidden->hide();
  target.show();

  Inspector inspector;
  EXPECT_FALSE(inspector.controller.shouldSelectItem(hidden));
  EXPECT_EQ(inspector.controller.GetBeepCount(), 1);
  EXPECT_EQ(hidden->findChild<QWidget*>(QStringLiteral("QxFlashCover")), nullptr);

  EXPECT_FALSE(inspector.controller.shouldSelectItem(shown));
  EXPECT_EQ(inspector.controller.GetBeepCount(), 1);
  auto* cover = shown->findChild<QWidget*>(QStringLiteral("QxFlashCover"));
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->geometry(), shown->rect());
  const QImage picture = shown->grab().toImage();
  EXPECT_EQ(picture.pixelColor(30, 10), QColor(Qt::red));

  // Rows are never selected.
  inspector.Choose(&target);
  const QModelIndex row = inspector.controller.GetModel()->index(0, 0, inspector.controller.GetModel()->index(0, 0));
  ASSERT_TRUE(row.isValid());
  emit inspector.outline->pressed(row);
  EXPECT_FALSE(inspector.outline->selectionModel()->isSelected(row));
}

}  // namespace inspector_test
