#include "app/CDV_VrimDigiGlue.h"

#include <memory>

#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "trace/image/CDV_Image.h"

namespace {

// The picture through the loader the file-type registration finds for it.
bool LoadPictureFile(const CDV_Path& path, CDV_Image& image)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration)
    return false;
  std::unique_ptr<CDV_FileImporter> loader(
      registration->FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  return loader && loader->CanLoadFile(path) && loader->LoadFile(path) && loader->CopyToImage(&image, nullptr, 24);
}

}  // namespace

void InstallDigiHooks()
{
  GetDigiHooks().loadPicture = &LoadPictureFile;
}
