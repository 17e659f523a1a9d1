// The puzzle window over its layout: the preview view shows the generated cut pattern.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "UtilityDialogTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "effects/FakeGeneratorHost.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace puzzle_window_test {

namespace {

// A 4 x 2 inch mat.
class MatHost : public gentest::FakeHost
{
public:
  MatHost()
  {
    width = 4;
    height = 2;
  }
};

// How many pixels of the picture differ from its top-left corner.
int MarkedPixels(const QImage& image)
{
  const QRgb background = image.pixel(0, 0);
  int marked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background)
        ++marked;
  return marked;
}

}  // namespace

TEST(PuzzleWindow, PreviewViewDrawsThePuzzle)
{
  DeclarePuzzleGeneratorWindowController();
  RegisterObjectPreviewPeers();
  MatHost host;
  CDV_VrimPuzzleGeneratorDialog dialog(&host);
  QImage picture;
  bool previewClass = false;
  uitest::RunDoModal(dialog, kVrimPuzzleWindowName, [&] {
    QWidget* view = utiltest::Find<QWidget>("uPrv");
    ASSERT_NE(view, nullptr);
    previewClass = qobject_cast<CDVNS_VrimObjectPreviewNSView*>(view) != nullptr;
    picture = view->grab().toImage();
    utiltest::Click("not!");
  });
  uitest::Flush();
  EXPECT_TRUE(previewClass);
  ASSERT_FALSE(picture.isNull());
  ASSERT_NE(dialog.GetShape(), nullptr);
  // A 4 x 2 puzzle of 4 x 2 pieces: its outline and cut lines mark many pixels.
  EXPECT_GT(MarkedPixels(picture), 500);
  EXPECT_TRUE(host.m_placed.empty());
}

}  // namespace puzzle_window_test
