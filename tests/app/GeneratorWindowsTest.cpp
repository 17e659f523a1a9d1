// The effect and generator windows in the running program, reached from the Effects menu: the
// generators that make new objects open with nothing selected.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>

#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimSelection.h"

namespace generator_windows_test {

namespace {

class GeneratorWindowsTest : public apptest::LaunchFixture
{
protected:
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
};

}  // namespace

TEST_F(GeneratorWindowsTest, QrCodeAndBarCodeOpenWithNothingSelected)
{
  LaunchWithNewProject();
  ASSERT_NE(Workspace()->GetCurrentPage(), nullptr);
  ASSERT_EQ(Workspace()->GetCurrentPage()->GetSelection()->GetCount(), 0);
  struct Generator
  {
    const char* code;
    const char* window;
  };
  for (const Generator& generator : {Generator{"mOQR", "CDVNS_VrimQRCodeWindowController"},
                                     Generator{"mOBc", "CDVNS_VrimBarCodeWindowController"}}) {
    bool shown = false;
    WhenShown(generator.window, [&] {
      shown = true;
      ClickTagged("not!");
    });
    EXPECT_TRUE(Choose(generator.code)) << generator.code;  // the item is on
    uitest::Flush();
    EXPECT_TRUE(shown) << generator.code;
  }
}

}  // namespace generator_windows_test
