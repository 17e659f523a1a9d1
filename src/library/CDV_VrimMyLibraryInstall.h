// Start-up of the library's views: their layouts with the window layer, the file panel that adds
// files to a collection, and "Reveal" over the session bus. The application calls it once the
// window layer is installed; the library's view classes come from the window layer
// (RegisterMyLibraryViewClasses, RegisterLibraryThumbViews), registered by the application.
#pragma once

// False when a layout could not be declared.
bool InstallMyLibraryViews();
