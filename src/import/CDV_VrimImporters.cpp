#include "import/CDV_VrimImporters.h"

#include <memory>

#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_MediaImporter.h"
#include "import/CDV_MediaImporterFormats.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/CDV_VrimObjectImporterEmbroidery.h"
#include "import/CDV_VrimObjectImporterPlt.h"
#include "import/CDV_VrimObjectImporterStudio.h"
#include "image/CDV_Image.h"

namespace {

// The program's own registration of the bitmap loaders, made once.
void RegisterBitmapLoaders()
{
  if (FindFileTypeRegistration(nullptr))
    return;
  CDV_FileTypeRegistration* registration = FindOrCreateFileTypeRegistration(nullptr);
  registration->RegisterImporter(new CDV_MediaImporterBmp(), "bmp");
  registration->RegisterImporter(new CDV_MediaImporterGif(), "gif");
  registration->RegisterImporter(new CDV_MediaImporterPng(), "png");
  registration->RegisterImporter(new CDV_MediaImporterJpg(), "jpg", "jpeg");
  registration->RegisterImporter(new CDV_MediaImporterTiff(), "tif", "tiff");
}

// Decodes a picture file through the loader the registration finds for it, at 32 bits.
bool DecodeImageFile(const CDV_Path& file, CDV_Image& out)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration)
    return false;
  std::unique_ptr<CDV_FileImporter> loader(
      registration->FindImporterForFile(file, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh));
  out.m_Refusal = {};
  if (!loader)
    return false;
  if (!loader->LoadFile(file))
  {
    // A picture refused for what it claims says so to the one who asked.
    if (const auto* media = dynamic_cast<const CDV_MediaImporter*>(loader.get()))
      out.m_Refusal = media->m_Refusal;
    return false;
  }
  return loader->CopyToImage(&out, nullptr, 32);
}

}  // namespace

bool InstallVrimImporters()
{
  RegisterBitmapLoaders();
  CDV_VrimImageHooks& hooks = GetImageHooks();
  if (!hooks.decodeImageFile)
    hooks.decodeImageFile = DecodeImageFile;
  RegisterObjectImporter("plt", [] { return std::make_unique<CDV_VrimObjectImporterPlt>(); });
  // Embroidery machine files.
  RegisterEmbroideryImporters();
  // Studio documents of both generations.
  RegisterObjectImporter("studio", [] { return std::make_unique<CDV_VrimObjectImporterStudio>(); });
  RegisterObjectImporter("studio3", [] { return std::make_unique<CDV_VrimObjectImporterStudio3>(); });
  return true;
}
