// Start-up of the importers of other cutting programs' design files.
#pragma once

// Registers the GSD, FCM and WPC importers under the kinds "gsd", "fcm" and "wpc" with the
// importer registry (the import window's "*.gsd", "*.fcm" and "*.wpc" reach them by kind). True.
bool InstallCutFileImporters();
