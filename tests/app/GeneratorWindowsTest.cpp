// The effect and generator windows in the running program, reached from the Effects menu: the
// generators that make new objects open with nothing selected, and the rhinestone spacings name
// the document's unit.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <string>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "effects/fx/CDV_VrimFxDialog_Nest.h"

namespace generator_windows_test {

namespace {

// Opens effect and generator windows through their menu codes and inspects them from a callback
// handed to WhenShown before Choose is called. Each callback copies what it sees into locals of
// the test and then closes the window with the "not!" button, so most checks run after the window
// has gone. The tests differ in their starting selection: none, one drawn rectangle, or two.
class GeneratorWindowsTest : public apptest::DesignFixture
{
};

}  // namespace

TEST_F(GeneratorWindowsTest, QrCodeAndBarCodeOpenWithNothingSelected)
{
  ASSERT_NE(Page(), nullptr);
  ASSERT_EQ(Page()->GetSelection()->GetCount(), 0);
  struct Generator
  {
    const char* code;
    const char* window;
  };
  for (const Generator& generator : {Generator{"mOQR", "CDVNS_VrimQRCodeWindowController"},
                                     Generator{"mOBc", "CDVNS_VrimBarCodeWindowController"}}) {
    // Starts false for each generator, so the first window's callback cannot satisfy the check for
    // the second.
    bool shown = false;
    WhenShown(generator.window, [&] {
      shown = true;
      uitest::Click("not!");
    });
    EXPECT_TRUE(Choose(generator.code)) << generator.code;  // the item is on
    uitest::Flush();
    EXPECT_TRUE(shown) << generator.code;
  }
}

TEST_F(GeneratorWindowsTest, TheRhinestoneSpacingsNameTheDocumentsUnit)
{
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 1, 1, 4, 3);
  ASSERT_NE(shape, nullptr);
  Select({shape});
  for (const auto& [units, name] : {std::pair{kVrimUnitsMillimetres, "mm"}, std::pair{kVrimUnitsCentimetres, "cm"},
                                    std::pair{kVrimUnitsInches, "in"}}) {
    // The unit changes before the window is opened, and each round opens it anew, so the labels
    // are read from a window made under that unit.
    Workspace()->GetDocument()->SetMatUnits(units);
    std::vector<std::string> shown;
    WhenShown(kVrimRhinestoneWindowController, [&] {
      for (const char* tag : {"sUsp", "sUrs", "sUsF"}) {
        auto* label = qobject_cast<QLabel*>(Tagged(tag));
        // A missing label adds a placeholder, so the list keeps three entries and the comparison
        // fails with readable text instead of a null dereference.
        shown.push_back(label != nullptr ? label->text().toStdString() : std::string("(none)"));
      }
      uitest::Click("not!");
    });
    ASSERT_TRUE(Choose("mOrh"));
    uitest::Flush();
    EXPECT_EQ(shown, (std::vector<std::string>{name, name, name})) << name;
  }
}


TEST_F(GeneratorWindowsTest, TheNestWindowShowsTheNestedShapesAfterUpdate)
{
  CDV_VrimObject* first = DrawShape(kDV_ToolShapeRect, 1, 1, 4, 3);
  CDV_VrimObject* second = DrawShape(kDV_ToolShapeRect, 5, 5, 7, 8);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Select({first, second});
  // The preview's pixels of one grey (the shapes' default fill) and of the white sheet.
  auto count = [](QWidget* view, int low, int high) {
    const QImage picture = view->grab().toImage();
    int64_t found = 0;
    for (int y = 20; y < picture.height(); ++y)
      for (int x = 20; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        // Only neutral pixels count, with both bounds included: 0xFF to 0xFF takes pure white
        // alone, 0x80 to 0x90 takes greys 128 to 144.
        found += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) >= low &&
                 qRed(pixel) <= high;
      }
    return found;
  };
  int64_t sheet = -1, shapesDrawn = -1;
  size_t shapes = 0;
  bool shown = false;
  WhenShown(kVrimNestControllerName, [&] {
    shown = true;
    auto* nest = dynamic_cast<CDV_VrimFxDialog_Nest*>(GetInnermostModalController()->m_pCPPDlg);
    QWidget* preview = Tagged("uPrv");
    if (nest == nullptr || preview == nullptr) {
      // The window has to be closed on this path too; shapes then stays 0 and the size check below
      // fails.
      uitest::Click("not!");
      return;
    }
    uitest::Flush();
    uitest::Click("bUpd");
    // Waits for the nested shapes to arrive, then flushes so that the preview can repaint before
    // its pixels are counted.
    uitest::RunUntil([&] { return !nest->GetShownShapes().empty(); });
    uitest::Flush();
    shapes = nest->GetShownShapes().size();
    sheet = count(preview, 0xFF, 0xFF);
    shapesDrawn = count(preview, 0x80, 0x90);
    vrimtest::TempDir fallback;
    preview->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/nest_preview.png"));
    uitest::Click("not!");
  });
  ASSERT_TRUE(Choose("mONs"));
  uitest::Flush();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shapes, 2u);
  // The sheet, and on it two rectangles of twelve square inches in all, at some twenty pixels to
  // the inch.
  EXPECT_GT(sheet, 20000);
  // The rectangles measure 3 x 2 and 2 x 3 inches; at 20 pixels to the inch that is 12 x 400 =
  // 4800 pixels, so 3000 leaves room for a somewhat smaller scale.
  EXPECT_GT(shapesDrawn, 3000);
}

}  // namespace generator_windows_test
