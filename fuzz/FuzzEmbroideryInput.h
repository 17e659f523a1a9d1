// What the embroidery fuzz targets run on one input; the corpus replay of the import tests runs
// the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzInputFile.h"
#include "document/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_FileEmbroideryExpander.h"
#include "import/CDV_VrimObjectImporterEmbroidery.h"

// The first byte chooses one of the eight importers (modulo 8); the rest is the file.
inline void RunEmbroideryFuzzInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    std::unique_ptr<CDV_VrimObjectImporterEmbroidery> importer;
    switch (data[0] % 8)
    {
    case 0:
        importer = std::make_unique<CDV_VrimObjectImporterPes>();
        break;
    case 1:
        importer = std::make_unique<CDV_VrimObjectImporterJef>();
        break;
    case 2:
        importer = std::make_unique<CDV_VrimObjectImporterDst>();
        break;
    case 3:
        importer = std::make_unique<CDV_VrimObjectImporterExp>();
        break;
    case 4:
        importer = std::make_unique<CDV_VrimObjectImporterSew>();
        break;
    case 5:
        importer = std::make_unique<CDV_VrimObjectImporterVip>();
        break;
    case 6:
        importer = std::make_unique<CDV_VrimObjectImporterHus>();
        break;
    default:
        importer = std::make_unique<CDV_VrimObjectImporterXxx>();
        break;
    }
    FuzzInputFile file(data + 1, size - 1);
    std::unique_ptr<CDV_VrimObject> folder(importer->ImportFile(CDV_Path(file.Path()), 0));
}

// The first three bytes give the output size N (little-endian, up to 2^24 - 1); the rest is the
// compressed section.
inline void RunEmbroideryExpandFuzzInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return;
    const int64_t count = int64_t{data[0]} | int64_t{data[1]} << 8 | int64_t{data[2]} << 16;
    std::vector<uint8_t> out;
    ExpandEmbroiderySection(data + 3, static_cast<int64_t>(size - 3), count, out);
}
