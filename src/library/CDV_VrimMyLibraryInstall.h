// Start-up of the library's views: their layouts with the window layer, the file panel that adds
// files to a collection, and "Reveal" over the session bus. The application calls it once the
// window layer is installed; the library's view classes come from the window layer
// (RegisterMyLibraryViewClasses, RegisterLibraryThumbViews), registered by the application.
#pragma once

#include <string>
#include <vector>

// The name of the file panel's list of the patterns' kind: "All Images (...)" for pictures, "All
// Scalable Vector Graphic (*.svg, *.svgz)" for vector files, empty for a mixture.
std::string LibraryFileKindLabel(const std::vector<std::string>& patterns);

// False when a layout could not be declared.
bool InstallMyLibraryViews();
