/*
 * Opens the publish help window on HTML files written to a temporary folder and compares the shown
 * file after each back, forward and home command.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "online/internal/CDV_VrimPublishHelpDialog.h"
#include "support/TestSupport.h"

namespace publish_help_window_test {

using vrimtest::TempDir;
using vrimtest::WriteBytes;

TEST(PublishHelpWindow, ShowsLocalFilesWithHistoryAndHome)
{
    TempDir dir;
    ASSERT_TRUE(WriteBytes(dir.File("index.html"), "<html><body><a href=\"two.html\">next</a></body></html>"));
    ASSERT_TRUE(WriteBytes(dir.File("two.html"), "<html><body>two</body></html>"));
    int workspace = 0;
    CDV_VrimPublishHelpDialog window(&workspace);
    ASSERT_TRUE(window.Open(CDV_Path(dir.File("index.html"))));
    EXPECT_EQ(window.GetShownFile(), dir.File("index.html"));
    window.ShowFile(CDV_Path(dir.File("two.html")));
    EXPECT_EQ(window.GetShownFile(), dir.File("two.html"));
    window.OnCommand(kVrimPublishHelpBackTag, nullptr);
    EXPECT_EQ(window.GetShownFile(), dir.File("index.html"));
    window.OnCommand(kVrimPublishHelpForwardTag, nullptr);
    EXPECT_EQ(window.GetShownFile(), dir.File("two.html"));
    // Going back first puts index.html on show, so the two.html expected next can only come from
    // the home command. Home leads to the file given to ShowFile, not to the one the window was
    // first opened on.
    window.OnCommand(kVrimPublishHelpBackTag, nullptr);
    window.OnCommand(kVrimPublishHelpHomeTag, nullptr);
    EXPECT_EQ(window.GetShownFile(), dir.File("two.html"));
    // Closed and opened again: the same window object shows the new file.
    window.Hide();
    // Showing index.html here also proves that the two.html left from before hiding does not stay.
    ASSERT_TRUE(window.Open(CDV_Path(dir.File("index.html"))));
    EXPECT_EQ(window.GetShownFile(), dir.File("index.html"));
    EXPECT_TRUE(window.IsVisible());
    window.Close();
    uitest::Flush();
}

}  // namespace publish_help_window_test
