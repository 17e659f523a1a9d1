// The start-up declares the plot options window's controller class.
#include <gtest/gtest.h>

#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace export_windows_wiring_test {

TEST(ExportWindowsWiring, PlotOptionsWindowIsDeclared)
{
  CDV_ControllerKind kind = CDV_ControllerKind::Pane;
  ASSERT_TRUE(FindDeclaredControllerClass(kVrimExportPltOptionsControllerClass, kind));
  EXPECT_EQ(kind, CDV_ControllerKind::Window);
}

}  // namespace export_windows_wiring_test
