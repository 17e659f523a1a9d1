// The cutter settings windows of the Vantor 1 and Vantor 2 families: the common settings window
// shown in each machine's own layout, with the rows of the base window.
#pragma once

inline constexpr const char* kVrimCutterSettingsWindowClassVantor1 = "CDVNS_VrimCutterSettingsWindowController_Vantor1";
inline constexpr const char* kVrimCutterSettingsWindowClassVantor2 = "CDVNS_VrimCutterSettingsWindowController_Vantor2";

// Registers the layouts as the settings windows of the families whose traits name them
// (`EDV_VrimCutterSettingsWindow::Vantor1`, `Vantor2`) and declares their controller classes;
// false when a class could not be declared.
bool RegisterTamberVantorSettingsWindows();
