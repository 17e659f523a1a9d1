// The canvas library window, offscreen: a chosen template placed at 0, 0 with its own size and
// its views and sizes listed, sizes shown in the document's unit, a size from the list, a width
// below 0.1 inch refused, "Remove" leaving no canvas for OK, and Cancel handing nothing back.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <map>
#include <vector>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectCanvas.h"
#include "document/CDV_VrimObjectShape.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyCanvasDialog.h"
#include "projectfile/library/CDV_VrimFileEntryVrimCanvas.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

void RegisterMyLibraryViewClasses();
void RegisterMyCanvasPreviewPeers();

namespace canvas_window_test {
namespace {

template <typename T>
T* Widget(const char* letters)
{
  return qobject_cast<T*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(letters)));
}

// A template of two views ("Front" a 8 x 11 outline, "Side" 4 x 6) and two sizes.
class FakeTemplate : public CDV_VrimFileEntryVrimCanvas
{
public:
  FakeTemplate()
  {
    m_nKind = kDV_EntryVrimCanvas;
    m_strTitle.Assign("Tee");
    for (const char* name : {"Front", "Side"}) {
      auto item = std::make_unique<CDV_VrimFileEntryCanvasItem>();
      item->m_strName.Assign(name);
      item->m_nItem = static_cast<int64_t>(m_Items.size());
      m_Items.push_back(std::move(item));
    }
    for (auto [name, w, h] : {std::tuple{"S", 9.0, 10.0}, std::tuple{"L", 12.0, 14.0}}) {
      auto size = std::make_unique<CDV_VrimFileEntryCanvasSize>();
      size->m_strName.Assign(name);
      size->m_dWidth = w;
      size->m_dHeight = h;
      m_Sizes.push_back(std::move(size));
    }
  }
  CDV_VrimObject* LoadItemObject(int64_t item) override
  {
    auto* shape = new CDV_VrimObjectShape();
    const double w = item == 0 ? 8.0 : 4.0, h = item == 0 ? 11.0 : 6.0;
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, w * kUnit, h * kUnit});
    return shape;
  }
  static double kUnit;
};
double FakeTemplate::kUnit = 1.0;

class CanvasWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCutListPeers();
    RegisterCustomViewPeers();
    RegisterLibraryThumbViews();
    RegisterMyLibraryViewClasses();
    RegisterMyCanvasPreviewPeers();
    ASSERT_TRUE(DeclareMyCanvasWindowLayout());
    ASSERT_TRUE(m_document.SetMatSize(12.0, 12.0));
    // The outline's own units: one inch of the object.
    CDV_VrimObjectShape probe;
    probe.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 100, 100});
    FakeTemplate::kUnit = 100.0 / probe.GetWidth();
  }
  void TearDown() override { uitest::Flush(); }

  int64_t Run(const std::function<void(CDV_VrimMyCanvasDialog&)>& action)
  {
    SDV_CanvasWindowTarget target;
    target.document = &m_document;
    target.current = m_current.get();
    target.mats = m_pMats;
    CDV_VrimMyCanvasDialog window(target);
    const int64_t code = uitest::RunDoModal(window, kVrimCanvasWindowLayout, [&] {
      action(window);
      if (!window.IsEnded())
        Widget<QAbstractButton>("not!")->click();
    });
    m_result = window.TakeCanvas();
    m_width = window.GetSettings().m_dWidth;
    m_height = window.GetSettings().m_dHeight;
    return code;
  }

  // The colours along the row `inchesDown` into the mat, in the preview as the window paints
  // it, and where the mat's left edge lies in it.
  // With `colours`, counts each colour of the whole preview there (the picture is kept among the
  // test pictures).
  std::vector<QRgb> PreviewRow(CDV_VrimMyCanvasDialog& window, double inchesDown, int& matLeft,
                               std::map<uint32_t, int>* colours = nullptr)
  {
    uitest::Flush();
    std::vector<QRgb> row;
    QWidget* view = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("uPrv"));
    EXPECT_NE(view, nullptr);
    if (view == nullptr)
      return row;
    const QImage picture = view->grab().toImage();
    const CDV_VrimControlMyCanvasPreview& preview = window.GetPreview();
    const double zoom = preview.GetZoom();
    matLeft = static_cast<int>(20 + preview.GetMatRect().left * zoom);
    const int y = static_cast<int>(20 + (preview.GetMatRect().top + inchesDown * 96) * zoom);
    for (int x = 0; x < picture.width(); ++x)
      row.push_back(picture.pixel(x, y) & 0xFFFFFFu);
    if (colours != nullptr) {
      picture.save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_preview.png"));
      for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px)
          ++(*colours)[picture.pixel(px, py) & 0xFFFFFFu];
    }
    return row;
  }

  CDV_VrimDocument m_document{nullptr};
  std::unique_ptr<CDV_VrimObjectCanvas> m_current;
  CDV_VrimMatsDatabaseCell* m_pMats = nullptr;
  FakeTemplate m_template;
  vrimtest::TempDir m_pictures;
  std::unique_ptr<CDV_VrimObjectCanvas> m_result;
  double m_width = 0, m_height = 0;
};

}  // namespace

TEST_F(CanvasWindowTest, AChosenTemplateTakesItsOwnSizeAtTheOriginAndOkHandsItBack)
{
  m_document.m_nMatUnits = 1;  // millimetres
  const int64_t code = Run([&](CDV_VrimMyCanvasDialog& window) {
    Widget<QLineEdit>("eOrx")->setText("50");
    window.OnEntryChosen(&m_template);
    EXPECT_EQ(window.GetShownEntry(), &m_template);
    EXPECT_EQ(Widget<QLabel>("sNam")->text().toStdString(), "Tee");
    EXPECT_EQ(Widget<QLineEdit>("eOrx")->text().toStdString(), "0.000");
    EXPECT_EQ(Widget<QLineEdit>("eSzW")->text().toStdString(), "203.200");
    EXPECT_EQ(Widget<QLineEdit>("eSzH")->text().toStdString(), "279.400");
    auto* views = Widget<QComboBox>("mViw");
    ASSERT_EQ(views->count(), 2);
    EXPECT_EQ(views->itemText(1).toStdString(), "Side");
    auto* sizes = Widget<QComboBox>("mSiz");
    ASSERT_EQ(sizes->count(), 3);
    EXPECT_EQ(sizes->itemText(2).toStdString(), "L");
    ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
    EXPECT_EQ(window.GetPreview().GetCanvas(), window.GetPreviewedCanvas());
    EXPECT_NE(window.GetPreview().GetNativeView(), nullptr);
    EXPECT_NE(window.GetPreview().GetSurface(), nullptr);
    EXPECT_GT(window.GetPreview().GetZoom(), 0.0);
    uitest::Flush();
    uitest::ModalWindow()->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_window.png"));
    // A size of the list.
    sizes->setCurrentIndex(2);
    window.OnCommand(DV_FourCC("mSiz"), nullptr);
    EXPECT_EQ(Widget<QLineEdit>("eSzW")->text().toStdString(), "304.800");
    Widget<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_NE(m_result, nullptr);
  EXPECT_DOUBLE_EQ(m_width, 12.0);
  EXPECT_DOUBLE_EQ(m_height, 14.0);
  EXPECT_EQ(m_result->GetCanvasSettings().m_strSizeName.GetBuffer(), std::string("L"));
  EXPECT_EQ(m_result->GetCanvasSettings().m_strViewName.GetBuffer(), std::string("Front"));
}

// The preview as the window paints it: the grey field, the white mat with its rulers, and the
// chosen template (8 x 11 inches) on the mat from its left edge.
TEST_F(CanvasWindowTest, ThePreviewPaintsTheMatAndTheChosenTemplate)
{
  std::map<uint32_t, int> colours;
  std::vector<QRgb> row;
  int matLeft = 0;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    window.OnEntryChosen(&m_template);
    row = PreviewRow(window, 5.0, matLeft, &colours);
  });
  EXPECT_GT(colours[0x777777u], 500);   // the field around the mat
  EXPECT_GT(colours[0xFFFFFFu], 5000);  // the mat
  EXPECT_GT(colours[0xDDDDDDu], 1000);  // the rulers
  // Along the row, right of the left ruler and its edge, the first pixel that is neither field,
  // mat nor grid is the template's left edge, at the mat's left edge.
  int outlineLeft = -1;
  for (size_t x = 18; x < row.size() && outlineLeft < 0; ++x)
    if (row[x] != 0x777777u && row[x] != 0xFFFFFFu && row[x] != 0xEEEEEEu)
      outlineLeft = static_cast<int>(x);
  EXPECT_NEAR(outlineLeft, matLeft, 2);
}

TEST_F(CanvasWindowTest, TheTabBarShowsTheCollectionPaneAsTheCurrentTab)
{
  Run([&](CDV_VrimMyCanvasDialog& window) {
    QWidget* bar = Widget<QWidget>("uMyb");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->width(), 760);
    const QImage picture = bar->grab().toImage();
    const std::vector<int64_t> edges = window.GetTabBar().GetTabEdges();
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_GT(edges[0], 46);
    const auto grey = [&](int64_t x, int y) { return qRed(picture.pixel(static_cast<int>(x), y)); };
    EXPECT_EQ(grey(2, 3), 235);
    EXPECT_EQ(grey(edges[0] - 1, 20), 235);
    EXPECT_EQ(grey(edges[0] + 5, 3), 135);
    EXPECT_EQ(grey(edges[0] + 5, 15), 150);
    // A click on the one tab keeps its pane; the window has no other.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(edges[0] / 2), 10));
    EXPECT_TRUE(window.GetLibraryPane().IsVisible());
    EXPECT_FALSE(window.SelectPane(1));
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_window_tabs.png"));
  });
}

// The page's canvas (a black 2 x 2 inch square named "Pad") is what the window shows first.
TEST_F(CanvasWindowTest, TheWindowOpensOnThePagesCanvas)
{
  m_current = std::make_unique<CDV_VrimObjectCanvas>();
  auto* square = new CDV_VrimObjectShape();
  square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 2 * FakeTemplate::kUnit, 2 * FakeTemplate::kUnit});
  square->SetFillType(1);
  square->SetFillColor(CDV_Color());
  m_current->AddChild(square);
  m_current->SetName("Pad");
  std::vector<QRgb> row;
  int matLeft = 0;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    EXPECT_EQ(Widget<QLabel>("sNam")->text().toStdString(), "Pad");
    ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
    EXPECT_NEAR(window.GetPreviewedCanvas()->GetWidth(), 2.0, 1e-9);
    row = PreviewRow(window, 1.0, matLeft);
  });
  ASSERT_GT(row.size(), static_cast<size_t>(matLeft + 10));
  // Black under 90 %: the mat's white shows through a tenth.
  EXPECT_NEAR(static_cast<int>(row[static_cast<size_t>(matLeft + 5)] & 0xFF), 26, 2);
  EXPECT_EQ(row[static_cast<size_t>(matLeft - 3)], 0x777777u);
}

// With the template database, the size list offers the sizes it holds for the template's name
// and the chosen view ("Sneakers": "Side" has "9", 8 x 11; "Front" none).
TEST_F(CanvasWindowTest, TheSizesOfTheChosenViewComeFromTheTemplateDatabase)
{
  vrimtest::TempDir data;
  CDV_VrimMatsDatabaseCell mats;
  ASSERT_TRUE(OpenMatsDatabaseInFolder(&mats, CDV_Path(data.Str())));
  m_pMats = &mats;
  m_template.m_strTitle.Assign("Sneakers");
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              auto* sizes = Widget<QComboBox>("mSiz");
              EXPECT_EQ(sizes->count(), 1);
              Widget<QComboBox>("mViw")->setCurrentIndex(1);
              window.OnCommand(DV_FourCC("mViw"), nullptr);
              ASSERT_EQ(sizes->count(), 2);
              EXPECT_EQ(sizes->itemText(1).toStdString(), "9");
              sizes->setCurrentIndex(1);
              window.OnCommand(DV_FourCC("mSiz"), nullptr);
              EXPECT_EQ(Widget<QLineEdit>("eSzH")->text().toStdString(), "11.000");
              Widget<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  ASSERT_NE(m_result, nullptr);
  EXPECT_EQ(m_result->GetCanvasSettings().m_strViewName.GetBuffer(), std::string("Side"));
  EXPECT_EQ(m_result->GetCanvasSettings().m_strSizeName.GetBuffer(), std::string("9"));
  EXPECT_DOUBLE_EQ(m_width, 8.0);
  EXPECT_DOUBLE_EQ(m_height, 11.0);
}

// The fill-colour button: the colour chosen with it fills the previewed canvas and is kept.
TEST_F(CanvasWindowTest, TheFillColourButtonColoursTheCanvas)
{
  SetColorButtonChooser([](CDV_Color& color, void*) {
    color = CDV_Color(0.0, 0.0, 1.0);
    return true;
  });
  int fillType = -1;
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              auto* button = Widget<QAbstractButton>("bCol");
              ASSERT_NE(button, nullptr);
              EXPECT_TRUE(button->isEnabled());
              button->click();
              ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
              window.GetPreviewedCanvas()->GetFillType(fillType);
              Widget<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  SetColorButtonChooser(nullptr);
  EXPECT_EQ(fillType, 1);
  ASSERT_NE(m_result, nullptr);
  const CDV_Color& fill = m_result->GetCanvasSettings().m_FillColor;
  EXPECT_EQ(fill.fRed, 0.0);
  EXPECT_EQ(fill.fBlue, 1.0);
}

TEST_F(CanvasWindowTest, ATooSmallWidthKeepsTheWindowOpen)
{
  const int64_t code = Run([&](CDV_VrimMyCanvasDialog& window) {
    window.OnEntryChosen(&m_template);
    Widget<QLineEdit>("eSzW")->setText("0.05");
    Widget<QAbstractButton>("ok  ")->click();
    EXPECT_FALSE(window.IsEnded());
    Widget<QLineEdit>("eSzW")->setText("0.1");
    Widget<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_DOUBLE_EQ(m_width, 0.1);
}

TEST_F(CanvasWindowTest, RemoveThenOkLeavesNoCanvasAndCancelHandsNothingBack)
{
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              Widget<QAbstractButton>("bRem")->click();
              EXPECT_EQ(window.GetPreviewedCanvas(), nullptr);
              EXPECT_FALSE(Widget<QLineEdit>("eSzW")->isEnabled());
              Widget<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  EXPECT_EQ(m_result, nullptr);
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) { window.OnEntryChosen(&m_template); }), kDV_EndCancel);
}

}  // namespace canvas_window_test
