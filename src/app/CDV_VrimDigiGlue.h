// Glue for the content-file tags: preview pictures load through the media importers.
#pragma once

// Fills the content-file hooks (loading a picture file at 24 bits a pixel).
void InstallDigiHooks();
