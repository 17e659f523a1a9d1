/*
 * Fills the hook tables of the content-file, text and image libraries with functions of the
 * program, which takes effect once InstallDigiHooks has run. Both picture loaders follow one path:
 * find the file-type registration, get an importer for the path, load the file, copy its pixels
 * into the caller's image. One is fixed at 24 bits, the other takes the depth and also reports a
 * resolution.
 */
#include "app/internal/CDV_VrimDigiGlue.h"

#include <memory>

#include "document/CDV_ContentKey.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_MediaImporter.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontSample.h"
#include "text/CDV_VrimTextServices.h"
#include "image/CDV_Image.h"

namespace {

// The picture through the loader the file-type registration finds for it.
bool LoadPictureFile(const CDV_Path& path, CDV_Image& image)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration)
    return false;
  // The importer belongs to this call and is deleted on return, so the pixels have to be copied
  // out before that.
  std::unique_ptr<CDV_FileImporter> loader(
      registration->FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  return loader && loader->CanLoadFile(path) && loader->LoadFile(path) && loader->CopyToImage(&image, nullptr, 24);
}

// The picture at the asked depth, with the loader's resolution.
bool LoadPatternPictureFile(const CDV_Path& path, CDV_Image& image, int bitsPerPixel, int* resolutionX,
                            int* resolutionY)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration)
    return false;
  std::unique_ptr<CDV_FileImporter> loader(
      registration->FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  if (!loader || !loader->CanLoadFile(path) || !loader->LoadFile(path) ||
      !loader->CopyToImage(&image, nullptr, bitsPerPixel))
    return false;
  // 72 by 72 stands for an importer that is not a CDV_MediaImporter. The outputs are written only
  // after a successful load, so on false the caller's values are unchanged.
  int64_t x = 72, y = 72;
  if (auto* media = dynamic_cast<CDV_MediaImporter*>(loader.get()))
    media->GetResolution(x, y);
  if (resolutionX)
    *resolutionX = static_cast<int>(x);
  if (resolutionY)
    *resolutionY = static_cast<int>(y);
  return true;
}

}  // namespace

void InstallDigiHooks()
{
  GetDigiHooks().loadPicture = &LoadPictureFile;
  GetDigiHooks().loadPatternPicture = &LoadPatternPictureFile;
  GetDigiHooks().drawFontThumbnail = [](CDV_VrimFont& font, std::vector<uint8_t>& png) {
    return DrawVrimFontSamplePng(font, png);
  };
  // Content fonts: their bytes, records and sample pictures, opened with the program's key.
  InstallDigiFontServices();
  GetTextServices().getContentKey = &GetDefaultContentKey;
  // Images and text services share one key function, so both ask the same source.
  GetImageHooks().getGlobalContentKey = &GetDefaultContentKey;
}
