// The pattern library window, offscreen: lengths shown and read in the document's unit, the
// offset field, previews undone on Cancel, on closing and before OK hands the fill back, and OK
// refused until a pattern is chosen.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <string>

#include "../LibraryGridTestSupport.h"
#include "UiTestSupport.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyPatternsDialog.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

void RegisterMyLibraryViewClasses();

namespace patterns_window_test {
namespace {

template <typename T>
T* Widget(const char* letters)
{
  return qobject_cast<T*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(letters)));
}

class PatternsWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCutListPeers();
    RegisterLibraryThumbViews();
    RegisterMyLibraryViewClasses();
    ASSERT_TRUE(DeclareMyPatternsWindowLayout());
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir.File("rose.png"))));
    m_rose.m_nKind = kDV_EntryPattern;
    m_rose.m_Path = CDV_Path(m_dir.File("rose.png"));
    m_rose.m_strTitle.Assign("Rose");
    m_start.SetWidth(1.0);
    m_start.SetHeight(1.5);
    m_start.SetOffset(0.25);
  }
  void TearDown() override { uitest::Flush(); }

  int64_t Run(SDV_PatternWindowTarget target, const std::function<void(CDV_VrimMyPatternsDialog&)>& action)
  {
    target.initial = &m_start;
    CDV_VrimMyPatternsDialog window(std::move(target));
    const int64_t code = uitest::RunDoModal(window, kVrimPatternsWindowLayout, [&] {
      action(window);
      if (!window.IsEnded())
        Widget<QAbstractButton>("not!")->click();
    });
    m_result = window.GetSettings();
    return code;
  }

  vrimtest::TempDir m_dir;
  vrimtest::TempDir m_pictures;
  CDV_VrimFileEntry m_rose;
  CDV_VrimPatternFill m_start;
  CDV_VrimPatternFill m_result;
};

}  // namespace

TEST_F(PatternsWindowTest, LengthsShowInTheDocumentUnitAndTypedUnitsAreRead)
{
  SDV_PatternWindowTarget target;
  target.documentUnit = 1;  // millimetres
  const int64_t code = Run(target, [&](CDV_VrimMyPatternsDialog& window) {
    EXPECT_EQ(Widget<QLineEdit>("eSzw")->text().toStdString(), "25.400");
    EXPECT_EQ(Widget<QLineEdit>("eSzh")->text().toStdString(), "38.100");
    EXPECT_EQ(Widget<QLabel>("sSzw")->text().toStdString(), "mm");
    EXPECT_EQ(window.GetUnitFactor(), 25.4);
    // OK without a chosen pattern keeps the window open.
    Widget<QAbstractButton>("ok  ")->click();
    EXPECT_FALSE(window.IsEnded());
    window.OnEntryChosen(&m_rose);
    EXPECT_EQ(Widget<QLabel>("sNam")->text().toStdString(), "Rose");
    Widget<QLineEdit>("eSzw")->setText("2 in");
    Widget<QLineEdit>("eSzh")->setText("50.8");
    Widget<QLineEdit>("eOrx")->setText("2.54 cm");
    uitest::ModalWindow()->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/patterns_window.png"));
    Widget<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_DOUBLE_EQ(m_result.m_dWidth, 2.0);
  EXPECT_DOUBLE_EQ(m_result.m_dHeight, 2.0);
  EXPECT_DOUBLE_EQ(m_result.m_dOriginX, 1.0);
  EXPECT_EQ(m_result.m_nSourceType, 1);
  EXPECT_EQ(m_result.m_pathSource.GetPathString(), m_dir.File("rose.png"));
}

TEST_F(PatternsWindowTest, WithoutAnOffsetTheFieldIsHiddenAndTheOffsetKept)
{
  const int64_t code = Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    EXPECT_FALSE(Widget<QLineEdit>("eOff")->isVisible());
    Widget<QComboBox>("mOff")->setCurrentIndex(1);
    window.OnCommand(DV_FourCC("mOff"), nullptr);
    EXPECT_TRUE(Widget<QLineEdit>("eOff")->isVisible());
    Widget<QLineEdit>("eOff")->setText("0.5");
    Widget<QComboBox>("mOff")->setCurrentIndex(0);
    window.OnCommand(DV_FourCC("mOff"), nullptr);
    EXPECT_FALSE(Widget<QLineEdit>("eOff")->isVisible());
    window.OnEntryChosen(&m_rose);
    Widget<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(m_result.m_nOffsetType, 0);
  EXPECT_DOUBLE_EQ(m_result.m_dOffset, 0.25);
}

struct EndCase
{
  const char* name;
  int64_t code;
};

TEST_F(PatternsWindowTest, PreviewsAreUndoneWhenTheWindowEnds)
{
  // Cancel, closing the window and OK all undo the previews; only OK hands the fill back.
  for (const char* ending : {"cancel", "close", "ok"}) {
    SCOPED_TRACE(ending);
    int previews = 0, restores = 0;
    SDV_PatternWindowTarget target;
    target.preview = [&](const CDV_VrimPatternFill& fill) {
      ++previews;
      EXPECT_DOUBLE_EQ(fill.m_dWidth, 3.0);
    };
    target.restore = [&] { ++restores; };
    const int64_t code = Run(target, [&](CDV_VrimMyPatternsDialog& window) {
      window.OnEntryChosen(&m_rose);
      Widget<QLineEdit>("eSzw")->setText("3");
      Widget<QAbstractButton>("bPrv")->click();
      Widget<QAbstractButton>("bPrv")->click();
      EXPECT_EQ(restores, 0);
      if (std::string(ending) == "cancel")
        Widget<QAbstractButton>("not!")->click();
      else if (std::string(ending) == "close")
        window.OnClose();
      else
        Widget<QAbstractButton>("ok  ")->click();
    });
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(code, std::string(ending) == "ok" ? kDV_EndOK : kDV_EndCancel);
  }
}

// A left press on the tab bar in the middle of the tab of the index.
void ClickTab(CDV_VrimMyPatternsDialog& window, size_t index)
{
  QWidget* bar = Widget<QWidget>("uMyb");
  ASSERT_NE(bar, nullptr);
  window.GetTabBar().DrawTabs(bar->width(), bar->height());
  const std::vector<int64_t> edges = window.GetTabBar().GetTabEdges();
  ASSERT_EQ(edges.size(), 2u);
  const int64_t left = index == 0 ? 0 : edges[index - 1];
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>((left + edges[index]) / 2), 10));
}

TEST_F(PatternsWindowTest, TheTabBarPaintsTheCurrentPaneGreyAndAClickOnTheSecondTabSwitchesPanes)
{
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    QWidget* bar = Widget<QWidget>("uMyb");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->width(), 760);
    const auto grey = [](const QImage& picture, int64_t x, int y) { return qRed(picture.pixel(static_cast<int>(x), y)); };
    QImage before = bar->grab().toImage();
    const std::vector<int64_t> edges = window.GetTabBar().GetTabEdges();
    ASSERT_EQ(edges.size(), 2u);
    // Each tab is its title's width plus 46 points.
    EXPECT_GT(edges[0], 46);
    EXPECT_GT(edges[1] - edges[0], 46);
    EXPECT_EQ(grey(before, edges[0] - 3, 3), 235);
    EXPECT_EQ(grey(before, edges[0] + 3, 3), 135);
    EXPECT_EQ(grey(before, edges[1] - 1, 12), 175);
    EXPECT_EQ(grey(before, edges[1] + 20, 15), 150);
    // The tab menu button's place takes no click.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(740, 10));
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
    ClickTab(window, 1);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetImagePane());
    EXPECT_TRUE(window.GetImagePane().IsVisible());
    EXPECT_FALSE(window.GetLibraryPane().IsVisible());
    const QImage after = bar->grab().toImage();
    EXPECT_EQ(grey(after, edges[0] + 3, 3), 235);
    EXPECT_EQ(grey(after, edges[0] - 1, 12), 175);
    EXPECT_EQ(grey(after, 1, 12), 100);
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/patterns_window_tabs.png"));
    ClickTab(window, 0);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
  });
}

TEST_F(PatternsWindowTest, TheTabsSwitchThePanesAndAnImageChosenThereIsThePattern)
{
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
    ClickTab(window, 1);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetImagePane());
    auto* picture = new gridtest::ColourEntry(0x3050C0, kDV_EntryPattern, m_dir.File("rose.png"));
    window.GetImagePane().AddImageEntry(picture);
    uitest::Flush();
    window.GetImagePane().GetThumbPane().GetCollectionGrid().OnViewMouseDown(25, 25, 0);
    EXPECT_EQ(window.GetChosenEntry(), picture);
    uitest::Flush();
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/patterns_window_images.png"));
    ClickTab(window, 0);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
  });
}

}  // namespace patterns_window_test
