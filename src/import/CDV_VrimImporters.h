// Start-up of the importers: the bitmap loaders in the program's file-type registration, the
// image decoding service of the object model, and the vector importers by kind.
#pragma once

// Registers the bitmap loaders (once: when the program's own registration does not exist yet),
// fills the object model's image decoding hook, and registers the plotter-file importer under
// the kind "plt", the embroidery importers under theirs and the Studio importers under "studio" and
// "studio3". True.
bool InstallVrimImporters();
