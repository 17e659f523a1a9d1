// What the embroidery fuzz targets run on one input; the corpus replay of the import tests runs
// the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_FileEmbroideryExpander.h"
#include "import/CDV_VrimObjectImporterEmbroidery.h"

// One of the eight importers, chosen by a byte (modulo 8).
inline std::unique_ptr<CDV_VrimObjectImporterEmbroidery> CreateEmbroideryFuzzImporter(uint8_t selector)
{
    using Factory = std::unique_ptr<CDV_VrimObjectImporterEmbroidery> (*)();
    static const Factory kFactories[8] = {
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterPes()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterJef()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterDst()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterExp()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterSew()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterVip()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterHus()); },
        [] { return std::unique_ptr<CDV_VrimObjectImporterEmbroidery>(new CDV_VrimObjectImporterXxx()); },
    };
    return kFactories[selector % 8]();
}

// The first byte chooses the importer; the rest is the file. The folder, or null.
inline std::unique_ptr<CDV_VrimObject> RunEmbroideryFuzzInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return nullptr;
    FuzzInputFile file(data + 1, size - 1);
    return std::unique_ptr<CDV_VrimObject>(CreateEmbroideryFuzzImporter(data[0])->ImportFile(CDV_Path(file.Path()), 0));
}

// The low 20 bits of the first three bytes (little-endian) give the output size N; the rest is
// the compressed section.
inline void RunEmbroideryExpandFuzzInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return;
    const int64_t count = int64_t{data[0]} | int64_t{data[1]} << 8 | int64_t{data[2] & 0x0F} << 16;
    std::vector<uint8_t> out;
    ExpandEmbroiderySection(data + 3, static_cast<int64_t>(size - 3), count, out);
}
