// The welcome window's recent projects: each thumbnail carries its file's name under it and its
// full path as a tool tip, in the grid's model and in its view. The window's own controls: the
// logo, the file-name text and the buttons over the layout, the grid switched on and off, and
// the panel's background with its two-toned border.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "app/internal/CDV_VrimStartWindows.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "ui/CDV_Control.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace welcome_recent_names_test {

namespace {

// A workspace that records the projects it is asked to open.
class OpeningWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  // File name and flags of each call, such as "mug.jurn6 0". The folder is left out because it is
  // a temporary one.
  std::vector<std::string> m_vOpened;
  bool OpenProject(const CDV_Path& path, int64_t flags) override
  {
    m_vOpened.push_back(path.GetFileName() + " " + std::to_string(flags));
    // Reports success without opening anything, so the files need no real project content.
    return true;
  }
  bool OpenCloudEntry(const CDV_Path& entry) override
  {
    m_vCloud.push_back(entry.GetFileName() + " " + std::to_string(entry.GetCloudKind()));
    // The base class still handles the entry. If it fell back to opening a local file, the call
    // would land in m_vOpened.
    return CDV_VrimWorkspaceDialog5::OpenCloudEntry(entry);
  }
  std::vector<std::string> m_vCloud;
};

// Gives the tests a recent list of three known files. With the newest first, cell 0 is the long
// name, cell 1 "mug.jurn6" and cell 2 "first sign.jurn6"; the pointer positions in the tests rely
// on that order.
class WelcomeRecentNames : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Preferences and application settings are shared by the whole process. They are reset before
    // the files are added, so the list holds these three entries and nothing from an earlier test.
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

  // A control without a QLabel yields a text of its own, so it can't be mistaken for a label that
  // is empty, which several tests expect.
  std::string Label(CDV_Control& control)
  {
    auto* label = qobject_cast<QLabel*>(AsWidget(control.GetNativeView()));
    return label ? label->text().toStdString() : std::string("<no label>");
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
  // The row is y divided by the row height and the index is row times columns plus column: 136 /
  // 136 is row 1, and 1 * 3 + 0 gives cell 3. One pixel higher is still the caption of row 0.
  EXPECT_EQ(ThumbGridHitTest(20, 136, 0, 3, 7, 20), 3);
  // Rows without a caption are 116 high, so 130 already lies in row 1.
  EXPECT_EQ(ThumbGridHitTest(20, 130, 0, 3, 7), 1 * 3);  // without captions: the second row
}

TEST_F(WelcomeRecentNames, EachCellCarriesItsNameAndPath)
{
  CDV_VrimWelcomeUI welcome(&m_workspace);
  CDV_VrimControlWelcomeRecentThumbs& thumbs = welcome.GetThumbs();
  // Laying out by hand gives the cells their frames; this test needs no native view.
  thumbs.OnLayout(852, 480);
  const std::vector<CDV_VrimThumbGridControl::Frame>& frames = thumbs.GetFrames();
  ASSERT_EQ(frames.size(), 3u);
  const char* names[] = {"a rather long project name for a card.jurn6", "mug.jurn6", "first sign.jurn6"};
  for (size_t i = 0; i < 3; ++i)
  {
    EXPECT_EQ(frames[i].m_sName, names[i]) << i;
    EXPECT_EQ(frames[i].m_sToolTip, m_dir.File(names[i])) << i;
    // Cells are 100 wide with gaps of 16, so the lefts are 16, 132 and 248, all in the first row.
    EXPECT_EQ(frames[i].m_nLeft, 16 + 116 * static_cast<int64_t>(i)) << i;
    EXPECT_EQ(frames[i].m_nTop, 16) << i;
  }
  // The tool tip over a cell and over its name; none beside the last cell.
  EXPECT_EQ(thumbs.GetToolTipAt(140, 60), m_dir.File("mug.jurn6"));
  // The picture ends at y 116; 126 is ten pixels into the caption below it.
  EXPECT_EQ(thumbs.GetToolTipAt(140, 16 + 100 + 10), m_dir.File("mug.jurn6"));
  // The fourth place starts at 364, so x 400 falls in it, and with three projects it is empty.
  EXPECT_EQ(thumbs.GetToolTipAt(400, 60), "");
  // Pointing at a name is pointing at its cell.
  thumbs.OnHover(140, 16 + 100 + 10, true);
  EXPECT_EQ(welcome.GetHoverText(), "mug.jurn6");
  thumbs.OnClick(140, 16 + 100 + 10);
  // The click goes through the welcome window to the workspace, with flags of 0.
  EXPECT_EQ(m_workspace.m_vOpened, std::vector<std::string>{"mug.jurn6 0"});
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
  // The test doesn't call OnLayout here: showing the window has to lay out the grid.
  ASSERT_EQ(welcome.GetThumbs().GetFrames().size(), 3u);

  // The captions are drawn: the strip under the first cell holds text pixels, the same strip under
  // the empty fourth place holds none.
  const QImage picture = grid->grab().toImage();
  vrimtest::TempDir fallback;
  picture.save(QString::fromStdString(uitest::PictureFolder(fallback) + "/welcome-recent-names.png"));
  // Counts the pixels that differ from the background in a strip 100 wide and 16 high, y 118 to
  // 133, inside the caption. The background colour is taken at y 135, just below the strip, so the
  // count works with any theme colour.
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
  // Column 3 starts at 364, past the last of the three cells. Not one pixel may differ there,
  // which shows that the ink counted above comes from the name.
  EXPECT_EQ(inkIn(16 + 3 * 116), 0);

  // A tool-tip event over the second cell shows its path.
  const QPoint inside(140, 60);
  QHelpEvent help(QEvent::ToolTip, inside, grid->mapToGlobal(inside));
  // Sent straight to the grid, so there is no wait for the hover delay, and the tool tip can be
  // read as soon as the call returns.
  QCoreApplication::sendEvent(grid, &help);
  EXPECT_EQ(QToolTip::text().toStdString(), m_dir.File("mug.jurn6"));
  // Over no cell the event is left to others.
  const QPoint outside(600, 60);
  QHelpEvent none(QEvent::ToolTip, outside, grid->mapToGlobal(outside));
  QCoreApplication::sendEvent(grid, &none);
  // A QEvent starts out accepted, so false means that it was ignored on the way.
  EXPECT_FALSE(none.isAccepted());
  // The tool tip is global to the application; it is hidden so that it doesn't outlast this test.
  QToolTip::hideText();
  root->hide();
}

TEST(WelcomeBorder, LightLeftAndTopEdgesDarkRightAndBottomOnes)
{
  const std::vector<SDV_WelcomeBorderLine> lines = WelcomeBorderLines(200, 100);
  struct Expected
  {
    double x1, y1, x2, y2, grey;
  };
  // The four lines form a closed path: up the left side, along the top, down the right side and
  // back along the bottom. For 200 by 100 the corners are x 1 and 199, y 2 and 99.
  const Expected expected[] = {
      {1, 99, 1, 2, 0.7}, {1, 2, 199, 2, 0.7}, {199, 2, 199, 99, 0.1}, {199, 99, 1, 99, 0.1}};
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
  {
    // Compared exactly and by index, so both the order of the lines and the direction of each one
    // count.
    EXPECT_EQ(lines[i].m_fX1, expected[i].x1) << i;
    EXPECT_EQ(lines[i].m_fY1, expected[i].y1) << i;
    EXPECT_EQ(lines[i].m_fX2, expected[i].x2) << i;
    EXPECT_EQ(lines[i].m_fY2, expected[i].y2) << i;
    EXPECT_EQ(lines[i].m_fGrey, expected[i].grey) << i;
  }
}

TEST_F(WelcomeRecentNames, ItsControlsShowTheLogoTheHoveredNameAndAClearedList)
{
  CDV_VrimWelcomeUI welcome(&m_workspace);
  ASSERT_TRUE(welcome.CreateFromNib(GetAppInstance(), "CDVNS_VrimWelcomeWindowController", nullptr, 2235));
  CDVNS_ControllerBase* controller = welcome.GetNativeControllerOf();
  ASSERT_NE(controller, nullptr);
  QWidget* root = controller->GetRootView();
  ASSERT_NE(root, nullptr);
  root->show();
  uitest::Flush();

  std::vector<std::string> names;
  for (CDV_Control* control : std::vector<CDV_Control*>{&welcome.m_imageLogo, &welcome.m_staticRecentFilename,
                                                        &welcome.m_buttonNew, &welcome.m_buttonOpen,
                                                        &welcome.m_buttonRecovered})
  {
    QWidget* view = AsWidget(control->GetNativeView());
    // A control without a view adds an empty name instead of being skipped, so the list keeps its
    // length and the mismatch shows which control it was.
    names.push_back(view ? view->objectName().toStdString() : std::string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"m_logo", "m_staticRecentFilename", "m_buttonNew", "m_buttonOpen",
                                              "m_buttonRecovered"}));
  auto* logo = qobject_cast<QLabel*>(AsWidget(welcome.m_imageLogo.GetNativeView()));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->pixmap().size(), QSize(400, 40));
  EXPECT_EQ(Label(welcome.m_staticRecentFilename), "");

  // The second newest project is in the second cell.
  welcome.GetThumbs().OnHover(176, 60, true);
  EXPECT_EQ(Label(welcome.m_staticRecentFilename), "mug.jurn6");
  welcome.GetThumbs().OnClick(176, 60);
  EXPECT_EQ(m_workspace.m_vOpened, std::vector<std::string>{"mug.jurn6 0"});

  vrimtest::TempDir fallback;
  root->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/welcome.png"));

  // The clear command must empty three things together: the name left by the hover, the stored
  // list in the settings and the frames of the grid.
  welcome.OnCommand(DV_FourCC("bClr"), nullptr);
  EXPECT_EQ(Label(welcome.m_staticRecentFilename), "");
  EXPECT_EQ(ApplicationSettings().m_RecentProjects.GetEntryCount(), 0);
  EXPECT_TRUE(welcome.GetThumbs().GetFrames().empty());
  root->hide();
}

TEST_F(WelcomeRecentNames, ASwitchedOffGridIgnoresThePointerUntilSwitchedOnAgain)
{
  CDV_VrimWelcomeUI welcome(&m_workspace);
  ASSERT_TRUE(welcome.CreateFromNib(GetAppInstance(), "CDVNS_VrimWelcomeWindowController", nullptr, 2235));
  QWidget* grid = welcome.GetNativeControllerOf()->GetNativeControl(DV_FourCC("uThb"));
  ASSERT_NE(grid, nullptr);
  // The window is not shown in this test, so the cells get their places by hand.
  welcome.GetThumbs().OnLayout(852, 480);

  welcome.EnableThumbs(false);
  EXPECT_FALSE(grid->isEnabled());
  EXPECT_FALSE(welcome.GetThumbs().IsInteractionEnabled());
  // The handlers are called directly, past Qt's own blocking of disabled widgets, so the grid
  // itself has to refuse. At 60, 60 lies the first cell, which would otherwise show its name and
  // open.
  welcome.GetThumbs().OnHover(60, 60, true);
  welcome.GetThumbs().OnClick(60, 60);
  EXPECT_EQ(Label(welcome.m_staticRecentFilename), "");
  EXPECT_TRUE(m_workspace.m_vOpened.empty());

  welcome.EnableThumbs(true);
  EXPECT_TRUE(grid->isEnabled());
  // The third cell starts at 248, so 292 is inside it. The answer to this hover shows that
  // switching on restores the pointer handling.
  welcome.GetThumbs().OnHover(292, 60, true);
  EXPECT_EQ(Label(welcome.m_staticRecentFilename), "first sign.jurn6");
  // Opening by path reaches the workspace with the same flags as a click on a cell.
  welcome.OpenRecent(CDV_Path(m_dir.File("first sign.jurn6")));
  EXPECT_EQ(m_workspace.m_vOpened, std::vector<std::string>{"first sign.jurn6 0"});
}

TEST_F(WelcomeRecentNames, ACloudEntryGoesToItsDriveAndIsNotOpenedAsALocalFile)
{
  const std::string file = m_dir.File("on the drive.jurn6");
  vrimtest::WriteBytes(file, "x");
  CDV_Path cloud(file);
  // The path still names a file that exists on disk; the cloud kind alone must send it the other
  // way.
  cloud.SetCloudKind(kDV_CloudGoogleDrive, "/drive/on the drive.jurn6");
  ApplicationSettings().m_RecentProjects.Add(cloud);
  CDV_VrimWelcomeUI welcome(&m_workspace);
  welcome.GetThumbs().OnLayout(852, 480);
  // Added last, the cloud entry is the newest and takes the first cell, which this click hits.
  welcome.GetThumbs().OnClick(60, 60);
  EXPECT_EQ(m_workspace.m_vCloud,
            std::vector<std::string>{"on the drive.jurn6 " + std::to_string(kDV_CloudGoogleDrive)});
  EXPECT_TRUE(m_workspace.m_vOpened.empty());
}

TEST_F(WelcomeRecentNames, ThePanelIsFilledInsideATwoTonedBorderThatFollowsItsSize)
{
  // Light: grey 0.95 inside; dark mode: grey 0.05. The border is the same in both.
  struct Case
  {
    bool dark;
    double fill;
  };
  for (const Case& row : {Case{false, 0.95}, Case{true, 0.05}})
  {
    CDV_HeadlessDesktopServices services;
    // Set before the window is created, so the panel is built and painted in the wanted mode.
    services.SetDarkMode(row.dark);
    // The services are a global pointer, here to an object that lives for one round of the loop.
    // The former ones are kept so they can be put back before that object goes.
    CDV_DesktopServices* previous = &GetDesktopServices();
    SetDesktopServices(&services);
    CDV_VrimWelcomeUI welcome(&m_workspace);
    ASSERT_TRUE(welcome.CreateFromNib(GetAppInstance(), "CDVNS_VrimWelcomeWindowController", nullptr, 2235));
    QWidget* root = welcome.GetNativeControllerOf()->GetRootView();
    ASSERT_NE(root, nullptr);
    root->show();
    root->resize(1000, 700);
    uitest::Flush();
    // The panel is told its new size as well as the widget, so the border is expected at the edges
    // of 1000 by 700.
    welcome.OnSize(1000, 700);
    uitest::Flush();
    // Painted while the round's services are still in force; hiding the window and restoring the
    // services come after it.
    const QImage picture = root->grab().toImage();
    root->hide();
    SetDesktopServices(previous);
    ASSERT_EQ(picture.size(), QSize(1000, 700));
    // The expected colours go through QColor, so they are rounded to eight bits by Qt and not by
    // the test.
    const QRgb fill = QColor::fromRgbF(row.fill, row.fill, row.fill).rgb();
    const QRgb light = QColor::fromRgbF(0.7, 0.7, 0.7).rgb();
    const QRgb dark = QColor::fromRgbF(0.1, 0.1, 0.1).rgb();
    struct Probe
    {
      int x, y;
      QRgb colour;
    };
    // Each border line is two pixels wide and covers its coordinate and the pixel before it: the
    // left line at x 1 fills 0 and 1, the top one at y 2 fills 1 and 2, the right one at 999 fills
    // 998 and 999, and the bottom one at 699 fills 698 and 699. The points at x 4 and 8 lie inside
    // and must show the fill.
    const Probe probes[] = {
        {8, 690, fill},   {0, 350, light},  {1, 350, light},  {500, 1, light},  {500, 2, light},
        {998, 350, dark}, {999, 350, dark}, {500, 698, dark}, {500, 699, dark}, {4, 350, fill},
    };
    for (const Probe& probe : probes)
      EXPECT_EQ(picture.pixel(probe.x, probe.y), probe.colour) << row.dark << " " << probe.x << "," << probe.y;
  }
}

}  // namespace

}  // namespace welcome_recent_names_test
