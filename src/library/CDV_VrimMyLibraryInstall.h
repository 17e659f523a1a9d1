// Start-up of the library's views: their layouts with the window layer, the file panel that adds
// files to a collection, and "Reveal" over the session bus. The application calls it once the
// window layer is installed and the library's view classes (RegisterMyLibraryViewClasses,
// RegisterLibraryThumbViews of the window layer) are registered.
#pragma once

// False when a layout could not be declared.
bool InstallMyLibraryViews();
