// Start-up of the importers of other cutting programs' design files.
#pragma once

// Registers the GSD, FCM, WPC and MTC importers under the kinds "gsd", "fcm", "wpc" and "mtc"
// with the importer registry (the import window's filters reach them by kind; "mtc" through
// the page entry). True.
bool InstallCutFileImporters();
