// The start-up declares the plot options window's controller class.
#include <gtest/gtest.h>

#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

TEST(ExportWindowsWiring, PlotOptionsWindowIsDeclared)
{
  CDV_ControllerKind kind = CDV_ControllerKind::Pane;
  ASSERT_TRUE(FindDeclaredControllerClass(kVrimExportPltOptionsControllerClass, kind));
  EXPECT_EQ(kind, CDV_ControllerKind::Window);
}
