#include <gtest/gtest.h>

#include "effects/CDV_VrimStyleWindows.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace style_windows_test {

// The six generator and style windows are declared by the library of their dialogs, as windows,
// under the layout names their dialogs are run with.
TEST(StyleWindows, TheirDialogsLibraryDeclaresTheSixWindowControllers)
{
  const char* const names[] = {"CDVNS_VrimLatticeWindowController",  "CDVNS_VrimLineFillWindowController6",
                               "CDVNS_VrimPenColorWindowController", "CDVNS_VrimEditLineStyleWindowController",
                               "CDVNS_VrimQRCodeWindowController",   "CDVNS_VrimBarCodeWindowController"};
  for (const char* name : names)
    ForgetNativeControllerClass(name);
  DeclareStyleWindowControllers();
  for (const char* name : names)
  {
    CDV_ControllerKind kind = CDV_ControllerKind::Pane;
    ASSERT_TRUE(FindDeclaredControllerClass(name, kind)) << name;
    EXPECT_EQ(kind, CDV_ControllerKind::Window) << name;
  }
}

}  // namespace style_windows_test
