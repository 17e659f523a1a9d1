// Start-up of the library's views: their view classes and layouts with the window layer, the
// file panel that adds files to a collection, and "Reveal" over the session bus. The
// application calls it once the window layer is installed.
#pragma once

// False when a layout could not be declared.
bool InstallMyLibraryViews();
