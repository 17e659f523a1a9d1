/*
 * Turns pictures and texture files into pattern fills on drawing objects. A picture already in
 * memory is first written as a PNG to the thread's import picture folder, and the path returned is
 * what the picture fill then loads; a texture is loaded straight from its own file. Both fills end
 * in one helper that hands them to the object.
 */
#include "import/cutfiles/internal/CDV_CutFilePatternFill.h"

#include <cmath>

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "import/CDV_FileStudio.h"
#include "import/CDV_MtcReader.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace {

// Gives the object the fill and makes it its fill type.
bool ApplyCutFileFill(CDV_VrimObject* object, const CDV_VrimPatternFill& fill)
{
  if (!object->SetPatternFill(&fill))
    return false;
  // The type changes only once the object has accepted the fill, so a refused fill does not switch
  // it.
  object->SetFillType(2);
  return true;
}

}  // namespace

std::string WriteCutFileFillPicture(const CDV_Image& picture, const std::string& baseName, int64_t number)
{
  const std::string* folder = GetThreadImportPictureFolder();
  const int depth = picture.GetBitsPerPixel();
  // Each refusal here returns an empty path, which SetCutFilePictureFill answers with false, so
  // the two calls can be chained.
  if (!folder || folder->empty() || !picture.GetPixels() || (depth != 24 && depth != 32) ||
      picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    return std::string();
  // The base name comes from the file: only its last component, and a stand-in when unusable.
  std::string base = SanitizeStudioFileName(baseName);
  if (base.empty())
    base = "picture";
  // Base "rose" with number 3 asks for "rose_grad3.png"; use the path returned below, not this
  // name.
  const std::string name = base + "_grad" + std::to_string(number) + ".png";
  const std::string path = CreateUniqueStudioFile(*folder, name);
  if (path.empty())
    return std::string();
  if (!WritePngFile(picture.GetWidth(), picture.GetHeight(), depth, picture.GetPixels(), CDV_Path(path)))
    return std::string();
  return path;
}

bool SetCutFilePictureFill(CDV_VrimObject* object, const std::string& file)
{
  if (!object || file.empty())
    return false;
  CDV_VrimPatternFill fill;
  if (!fill.LoadFromFile(CDV_Path(file), nullptr))
    return false;
  fill.SetWidth(fill.GetWidthInches());
  fill.SetHeight(fill.GetHeightInches());
  return ApplyCutFileFill(object, fill);
}

bool SetCutFileTextureFill(CDV_VrimObject* object, const SDV_MtcTexture& texture)
{
  if (!object)
    return false;
  CDV_VrimPatternFill fill;
  if (!fill.LoadFromFile(texture.m_File, nullptr))
    return false;
  fill.SetRotate(std::isfinite(texture.m_dRotate) ? texture.m_dRotate : 0.0);
  // A texture scale of 0 or less (or not a number) would give tiles of no size: natural size.
  const double scale = std::isfinite(texture.m_dScale) && texture.m_dScale > 0.0 ? texture.m_dScale : 1.0;
  // A natural width of 2 inches at scale 0.5 gives tiles 1 inch wide.
  fill.SetWidth(fill.GetWidthInches() * scale);
  fill.SetHeight(fill.GetHeightInches() * scale);
  fill.SetOriginX(std::isfinite(texture.m_dOriginX) ? texture.m_dOriginX : 0.0);
  fill.SetOriginY(std::isfinite(texture.m_dOriginY) ? texture.m_dOriginY : 0.0);
  return ApplyCutFileFill(object, fill);
}
