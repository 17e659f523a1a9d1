// The project file's "image" elements and the document model's image objects: the values an
// element carries, the places its picture is loaded from and the stand-in picture.
#pragma once

// Fills the project-file hooks of "image" elements with the image object's values and loaders.
void InstallJurnImageHooks();
