// Registration of the standard controls' peers (drop list, combo box, link, group box, image,
// text-view box, bar button, slider, tab, segmented view, picture) and of the native view
// classes their layouts name (CDVNS_NSSegmentedControl, CDVNS_NSTextFieldLink).
#pragma once

// Called once at start-up by InstallQtPlatformServices.
void RegisterStandardControlPeers();
