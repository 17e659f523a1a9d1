// The canvas library window, offscreen: a chosen template placed at 0, 0 with its own size and
// its views and sizes listed, sizes shown in the document's unit, a size from the list, a width
// below 0.1 inch refused, "Remove" leaving no canvas for OK, and Cancel handing nothing back.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectCanvas.h"
#include "document/CDV_VrimObjectShape.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyCanvasDialog.h"
#include "projectfile/library/CDV_VrimFileEntryVrimCanvas.h"
#include "ui/native/CDVNS_Controllers.h"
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

  CDV_VrimDocument m_document{nullptr};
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
