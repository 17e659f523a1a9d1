// The Silhouette brand's parts, registered with the libraries below by the registries' constants
// and by family code.
#pragma once

#include <cstdint>

// The mat logo numbers of the machines' rows (SD, CAMEO 1/2, Portraits 88, Curio 89, CAMEO 3 90,
// CAMEO 4 91, CAMEO 5 92), which all draw the brand's mat.
inline constexpr int32_t kVrimSilhouetteMatLogos[] = {88, 89, 90, 91, 92};

// The layout of the window that tells the user the machine was not found (its own message place),
// for the families whose traits name `EDV_VrimCutterNotFoundWindow::Silhouette`.
inline constexpr const char* kVrimCutterNotFoundSilhouetteController =
    "CDVNS_VrimCutterNotFoundSilhouetteWindowController";

// Declares the not-found layout and registers it with the device windows for the families whose
// traits name it. True when the layout was declared.
bool RegisterSilhouetteNotFoundWindow();

// Registers, in this order, the catalogue: the SD, CAMEO (1/2) and Portrait (107), CAMEO 3 (108),
// CAMEO 4 (109), CAMEO 5 (110), Curio (111) and Portrait 2 to 4 (113 to 115) families with their
// traits records; then the GPGL devices of the Silhouette machines for their device class constants (the
// Xyron rows ask for the first of them too), the cut window of every family whose traits name
// `EDV_VrimCutWindow::Silhouette`, the print-and-cut wizard that reads the marks with the
// machine's sensor and its offsets editor for every family whose traits name
// `EDV_VrimAutoPrintCutWindow::Silhouette` (the run's automatic print-and-cut and calibrate-edit
// steps), the cut preview's frames
// of the brand's frame keys, the not-found window (`RegisterSilhouetteNotFoundWindow`) and the mat
// of the machines' logo numbers, and declares the windows' layouts: true when every one was
// declared, every mat registered and no code of the catalogue held another record.
bool RegisterSilhouetteBrand();
