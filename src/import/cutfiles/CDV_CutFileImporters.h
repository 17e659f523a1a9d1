// Start-up of the importers of other cutting programs' design files.
#pragma once

// Registers the GSD importer under the kind "gsd" and the FCM importer under "fcm" with the
// importer registry (the import window's "*.gsd" and "*.fcm" reach them by kind). True.
bool InstallCutFileImporters();
