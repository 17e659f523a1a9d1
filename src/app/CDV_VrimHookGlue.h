// Glue between libraries that know nothing of each other: the project-file reader's image
// element and the document model's image object.
#pragma once

// Fills the project-file hooks of "image" elements with the image object's values and loaders.
void InstallJurnImageHooks();
