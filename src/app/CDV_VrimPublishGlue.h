// Glue of the publish and share windows: the publish hooks (vector import through the object
// importers, object previews and mosaic cells drawn through the document's drawing, the object
// copy), the image probe of the project notes (the raster importers of the file-type
// registration) and the window classes.
#pragma once

void InstallPublishGlue();
