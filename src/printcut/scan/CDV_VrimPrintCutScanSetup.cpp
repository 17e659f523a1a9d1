/*
 * Declares the native controller classes of three scan windows and reports whether every
 * declaration succeeded.
 */
#include "printcut/scan/CDV_VrimPrintCutScanSetup.h"

#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"
#include "printcut/scan/CDV_VrimProgressScanMarksDialog.h"
#include "printcut/scan/CDV_VrimScanCutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallPrintCutScanWindows()
{
  bool all = DeclareNativeControllerClass(kVrimScanMarksWindowClass, CDV_ControllerKind::Window);
  // The call stands left of &&, so it runs even after an earlier one failed.
  all = DeclareNativeControllerClass(kVrimAutoScanWindowClass, CDV_ControllerKind::Window) && all;
  all = DeclareNativeControllerClass(kVrimScanCutWindowClass, CDV_ControllerKind::Window) && all;
  return all;
}
