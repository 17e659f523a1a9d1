// The pictures of the objects of publish items: the 240 x 240 preview file of an item made from
// page objects and the cells of a collection's mosaic, black on white. The program installs
// them as the publish hooks at start-up, beside the vector importer and the object copy.
#pragma once

#include <cstdint>

class CDV_Image;
class CDV_Path;
class CDV_VrimObject;

// Side of an item's preview picture in pixels.
inline constexpr int64_t kPublishObjectPreviewSize = 240;

// Draws the object fitted into a white 240 x 240 picture (4 pixels kept free on every side) and
// writes it as PNG; false when nothing can be drawn or written.
bool RenderPublishObjectPreview(CDV_VrimObject* object, int32_t cutType, const CDV_Path& png);
// Draws the object fitted into the cell (left, top, right, bottom) of a 24-bit image; the cell is
// painted white first. Nothing for an empty cell or an image of another depth.
void DrawPublishObjectInto(CDV_VrimObject* object, CDV_Image& image, int64_t left, int64_t top, int64_t right,
                           int64_t bottom);

// The object importer kind that reads a design file of the publish window ("svg" for ".svg" and
// ".svgz", "pdf" for ".pdf" and ".ai", "postscript" for ".eps", "mtc"); empty for other files.
const char* PublishVectorImporterKind(const CDV_Path& path);
