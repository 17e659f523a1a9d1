// Zip archives come from outside (design packages): listing and extraction into a fresh folder.
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_Zip.h"

#include "FuzzInputFile.h"

#include <filesystem>
#include <stdlib.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_Path archive(input.Path());
    CDV_ZipFileList list;
    if (ZipListFiles(archive, list)) {
        CDV_String root;
        ZipGetSingleRootFolder(list, root);
    }
    char folder[] = "/tmp/vrimfuzz-zip-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 0;
    // A small cap keeps compressed bombs cheap.
    ZipExtractAll(archive, CDV_Path(folder), 1, 1 << 20);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    uint32_t crc = 0;
    ComputeCrc32(data, size, &crc);
    return 0;
}
