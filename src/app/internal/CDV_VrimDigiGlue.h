// Glue for the content-file tags: preview pictures load through the media importers.
#pragma once

// Fills the content-file hooks (loading a picture file at 24 bits a pixel) and the content-font
// services with the program's content key.
void InstallDigiHooks();
