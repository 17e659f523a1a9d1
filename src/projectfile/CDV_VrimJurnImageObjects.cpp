#include "projectfile/CDV_VrimJurnImageObjects.h"

#include <atomic>
#include <string>

#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "image/CDV_Image.h"

namespace {

CDV_VrimObjectImage* AsImage(CDV_VrimObject* object)
{
  return dynamic_cast<CDV_VrimObjectImage*>(object);
}

void GetImageValues(CDV_VrimObject* object, CDV_VrimJurnImageValues& v)
{
  CDV_VrimObjectImage* image = AsImage(object);
  if (!image)
    return;
  v.stored = image->m_pathStored.GetPathString();
  v.source = image->m_pathImageSource.IsEmpty() ? v.stored : image->m_pathImageSource.GetPathString();
  v.thumbnail = image->m_pathThumbnail.GetPathString();
  v.workingCopy = image->m_pathStored.GetPathString();
  v.width = image->m_dImageWidth;
  v.height = image->m_dImageHeight;
  v.dpiX = image->m_nDpiX;
  v.dpiY = image->m_nDpiY;
  v.hasCrop = image->m_pCrop != nullptr;
  if (image->m_pCrop)
  {
    v.cropLeft = image->m_pCrop[0];
    v.cropTop = image->m_pCrop[1];
    v.cropRight = image->m_pCrop[2];
    v.cropBottom = image->m_pCrop[3];
  }
  v.dataType = image->m_nStoredType == 1 ? 1 : 2;
  v.thumbWidth = image->m_nThumbWidth;
  v.thumbHeight = image->m_nThumbHeight;
}

void SetImageValues(CDV_VrimObject* object, const CDV_VrimJurnImageValues& v)
{
  CDV_VrimObjectImage* image = AsImage(object);
  if (!image)
    return;
  image->m_pathImageSource.SetPath(v.source);
  image->m_dImageWidth = v.width;
  image->m_dImageHeight = v.height;
  image->m_nDpiX = v.dpiX;
  image->m_nDpiY = v.dpiY;
  image->m_nStoredType = v.dataType == 1 ? 1 : 2;
  image->m_nThumbWidth = v.thumbWidth;
  image->m_nThumbHeight = v.thumbHeight;
  if (v.hasCrop)
  {
    int64_t crop[4] = {v.cropLeft, v.cropTop, v.cropRight, v.cropBottom};
    image->SetCrop(crop);
  }
  else
    image->SetCrop(nullptr);
}

// The picture from one place: the embedded bytes (1, through a file of this run's temporary
// folder) or a file (2 to 4).
bool LoadImageFrom(CDV_VrimObject* object, const CDV_VrimJurnImageValues& v, int place, const CDV_Path& file)
{
  CDV_VrimObjectImage* image = AsImage(object);
  if (!image)
    return false;
  const int64_t crop[4] = {v.cropLeft, v.cropTop, v.cropRight, v.cropBottom};
  const int64_t* cropOrNull = v.hasCrop ? crop : nullptr;
  if (place != 1)
    return image->LoadFromFile(file, cropOrNull);
  static std::atomic<int64_t> s_counter{1};
  CDV_Path embedded;
  const std::string name =
      "jurn_image_" + std::to_string(s_counter++) + (v.dataType == 1 ? ".jpg" : ".png");
  // The file lives only while the picture is read from it: it waits for no disk (a project of
  // thousands of pictures would otherwise open at the disk's pace).
  if (v.data.empty() || !embedded.SetInTempFolder(name.c_str(), 1) ||
      !embedded.WriteFile(v.data.data(), v.data.size(), true, false))
    return false;
  const bool loaded = image->LoadFromFile(embedded, cropOrNull);
  embedded.DeleteFile();
  return loaded;
}

void MakePlaceholder(CDV_VrimObject* object, const CDV_VrimJurnImageValues&)
{
  CDV_VrimObjectImage* image = AsImage(object);
  if (!image)
    return;
  const uint8_t pixel[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  CDV_Image picture;
  if (picture.Create32(1, 1, 32, pixel))
    image->SetFromImage(picture, 2);
}

}  // namespace

void InstallJurnImageHooks()
{
  CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  const auto previous = hooks.newObjectForElement;
  hooks.newObjectForElement = [previous](const char* element) -> CDV_VrimObject* {
    if (element && std::string(element) == "image")
      return new CDV_VrimObjectImage;
    return previous ? previous(element) : nullptr;
  };
  hooks.getImage = &GetImageValues;
  hooks.setImage = &SetImageValues;
  hooks.loadImage = &LoadImageFrom;
  hooks.makePlaceholder = &MakePlaceholder;
}
