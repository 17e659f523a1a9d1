/*
 * Gives each cutter family whose traits name a Vantor settings window the cutter-settings dialog
 * in that layout, then declares both layout names as window controller classes.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorSettingsWindows.h"

#include <cstdint>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "ui/CDV_UiPeerRegistry.h"

bool RegisterTamberVantorSettingsWindows()
{
  // The common window and its dialog id, in the machine's layout.
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    const char* layout = nullptr;
    switch (GetCutterFamilyTraits(family).m_SettingsWindow)
    {
      case EDV_VrimCutterSettingsWindow::Vantor1: layout = kVrimCutterSettingsWindowClassVantor1; break;
      case EDV_VrimCutterSettingsWindow::Vantor2: layout = kVrimCutterSettingsWindowClassVantor2; break;
      default: break;
    }
    // A family with neither Vantor window keeps the null layout and gets no registration here.
    if (layout != nullptr)
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::CutterSettings, {{}, layout});
  }
  bool all = true;
  // The declaration stands left of &&, so the second class is still declared after the first one
  // fails.
  for (const char* name : {kVrimCutterSettingsWindowClassVantor1, kVrimCutterSettingsWindowClassVantor2})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  return all;
}
