// Pictures imported by the user are opened by the media importers, which read the headers
// themselves (PNG and JFIF density, EXIF resolution and orientation, TIFF resolution tags, GIF
// frames) before decoding: the first byte picks the importer, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzInputFile.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_MediaImporter.h"
#include "import/CDV_MediaImporterFormats.h"
#include "image/CDV_Image.h"

namespace {

std::unique_ptr<CDV_MediaImporter> MakeImporter(uint8_t selector)
{
  switch (selector % 5)
  {
    case 0: return std::make_unique<CDV_MediaImporterPng>();
    case 1: return std::make_unique<CDV_MediaImporterJpg>();
    case 2: return std::make_unique<CDV_MediaImporterTiff>();
    case 3: return std::make_unique<CDV_MediaImporterBmp>();
    default: return std::make_unique<CDV_MediaImporterGif>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  FuzzInputFile file(data + 1, size - 1);
  if (file.Path().empty())
    return 0;
  const CDV_Path path(file.Path());
  std::unique_ptr<CDV_MediaImporter> importer = MakeImporter(data[0]);
  importer->CanLoadFile(path);
  if (!importer->LoadFile(path))
    return 0;
  int64_t x = 0, y = 0;
  importer->GetResolution(x, y);
  importer->GetSize(x, y);
  importer->GetDurationMs();
  SDV_MediaInfo info;
  importer->GetInfo(info);
  CDV_Image image;
  importer->CopyToImage(&image, nullptr, 32);
  return 0;
}
