// Pattern fills of the cut-file importers: a picture the reader decoded, or a picture file the
// reader wrote, set on a shape as its pattern fill (fill type 2). Pictures are written only into
// the picture folder of the import running on this thread, under a name of their own there.
#pragma once

#include <cstdint>
#include <string>

class CDV_Image;
class CDV_VrimObject;
struct SDV_MtcTexture;

// Writes a 24- or 32-bit picture as "<base>_grad<number>.png" (a number added while the name is
// taken) into this thread's import picture folder; the file's path, or empty when there is no
// such folder, the picture has another depth or the file cannot be written.
std::string WriteCutFileFillPicture(const CDV_Image& picture, const std::string& baseName, int64_t number);

// A pattern fill of the picture file, tiles of its natural size, set on the object with fill
// type 2. False (the object unchanged) without an object or when the file cannot be loaded.
bool SetCutFilePictureFill(CDV_VrimObject* object, const std::string& file);

// A pattern fill of an MTC texture: the texture's rotation, tiles of the picture's natural size
// times the texture's scale and the texture's origin; set on the object with fill type 2.
bool SetCutFileTextureFill(CDV_VrimObject* object, const SDV_MtcTexture& texture);
