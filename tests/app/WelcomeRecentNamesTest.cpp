// The welcome window's recent projects: each thumbnail carries its file's name under it and its
// full path as a tool tip, in the grid's model and in its view.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "app/CDV_VrimStartWindows.h"
#include "app/settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace welcome_recent_names_test {

namespace {

// A workspace that records the projects it is asked to open.
class OpeningWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  std::vector<std::string> m_vOpened;
  bool OpenProject(const CDV_Path& path, int64_t flags) override
  {
    m_vOpened.push_back(path.GetFileName());
    return true;
  }
};

class WelcomeRecentNames : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
    // Added oldest first: the grid shows the newest first.
    for (const char* name : {"first sign.jurn6", "mug.jurn6", "a rather long project name for a card.jurn6"})
    {
      const std::string file = m_dir.File(name);
      vrimtest::WriteBytes(file, "x");
      ApplicationSettings().m_RecentProjects.Add(CDV_Path(file));
    }
  }
  void TearDown() override
  {
    ApplicationSettings().Reset();
    uitest::Flush();
  }

  vrimtest::TempDir m_dir;
  OpeningWorkspace m_workspace;
};

TEST(ThumbGridCaptions, RowsMakeRoomForTheNames)
{
  // With a caption of 20 a row is 136 high; the caption belongs to the cell above it.
  EXPECT_EQ(ThumbGridContentHeight(3, 20), 376);
  EXPECT_EQ(ThumbGridHitTest(20, 130, 0, 3, 7, 20), 0);
  EXPECT_EQ(ThumbGridHitTest(20, 135, 0, 3, 7, 20), 0);
  EXPECT_EQ(ThumbGridHitTest(20, 136, 0, 3, 7, 20), 3);
  EXPECT_EQ(ThumbGridHitTest(20, 130, 0, 3, 7), 1 * 3);  // without captions: the second row
}

TEST_F(WelcomeRecentNames, EachCellCarriesItsNameAndPath)
{
  CDV_VrimWelcomeUI welcome(&m_workspace);
  CDV_VrimControlWelcomeRecentThumbs& thumbs = welcome.GetThumbs();
  thumbs.OnLayout(852, 480);
  const std::vector<CDV_VrimThumbGridControl::Frame>& frames = thumbs.GetFrames();
  ASSERT_EQ(frames.size(), 3u);
  const char* names[] = {"a rather long project name for a card.jurn6", "mug.jurn6", "first sign.jurn6"};
  for (size_t i = 0; i < 3; ++i)
  {
    EXPECT_EQ(frames[i].m_sName, names[i]) << i;
    EXPECT_EQ(frames[i].m_sToolTip, m_dir.File(names[i])) << i;
    EXPECT_EQ(frames[i].m_nLeft, 16 + 116 * static_cast<int64_t>(i)) << i;
    EXPECT_EQ(frames[i].m_nTop, 16) << i;
  }
  // The tool tip over a cell and over its name; none beside the last cell.
  EXPECT_EQ(thumbs.GetToolTipAt(140, 60), m_dir.File("mug.jurn6"));
  EXPECT_EQ(thumbs.GetToolTipAt(140, 16 + 100 + 10), m_dir.File("mug.jurn6"));
  EXPECT_EQ(thumbs.GetToolTipAt(400, 60), "");
  // Pointing at a name is pointing at its cell.
  thumbs.OnHover(140, 16 + 100 + 10, true);
  EXPECT_EQ(welcome.GetHoverText(), "mug.jurn6");
  thumbs.OnClick(140, 16 + 100 + 10);
  EXPECT_EQ(m_workspace.m_vOpened, std::vector<std::string>{"mug.jurn6"});
}

TEST_F(WelcomeRecentNames, TheViewDrawsTheNamesAndShowsThePathAsToolTip)
{
  CDV_VrimWelcomeUI welcome(&m_workspace);
  ASSERT_TRUE(welcome.CreateFromNib(GetAppInstance(), "CDVNS_VrimWelcomeWindowController", nullptr, 2235));
  CDVNS_ControllerBase* controller = welcome.GetNativeControllerOf();
  ASSERT_NE(controller, nullptr);
  QWidget* grid = controller->GetNativeControl(DV_FourCC("uThb"));
  ASSERT_NE(grid, nullptr);
  QWidget* root = controller->GetRootView();
  ASSERT_NE(root, nullptr);
  root->show();
  uitest::Flush();
  ASSERT_EQ(welcome.GetThumbs().GetFrames().size(), 3u);

  // The captions are drawn: the strip under the first cell holds text pixels, the same strip under
  // the empty fourth place holds none.
  const QImage picture = grid->grab().toImage();
  vrimtest::TempDir fallback;
  picture.save(QString::fromStdString(uitest::PictureFolder(fallback) + "/welcome-recent-names.png"));
  auto inkIn = [&](int left) {
    const QRgb background = picture.pixel(left + 50, 16 + 100 + 19);
    int ink = 0;
    for (int y = 16 + 100 + 2; y < 16 + 100 + 18; ++y)
      for (int x = left; x < left + 100; ++x)
        if (picture.pixel(x, y) != background)
          ++ink;
    return ink;
  };
  EXPECT_GT(inkIn(16), 20);
  EXPECT_EQ(inkIn(16 + 3 * 116), 0);

  // A tool-tip event over the second cell shows its path.
  const QPoint inside(140, 60);
  QHelpEvent help(QEvent::ToolTip, inside, grid->mapToGlobal(inside));
  QCoreApplication::sendEvent(grid, &help);
  EXPECT_EQ(QToolTip::text().toStdString(), m_dir.File("mug.jurn6"));
  // Over no cell the event is left to others.
  const QPoint outside(600, 60);
  QHelpEvent none(QEvent::ToolTip, outside, grid->mapToGlobal(outside));
  QCoreApplication::sendEvent(grid, &none);
  EXPECT_FALSE(none.isAccepted());
  QToolTip::hideText();
  root->hide();
}

}  // namespace

}  // namespace welcome_recent_names_test
