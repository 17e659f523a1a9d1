// Digital content files come from the online store and from shared libraries. The first byte
// chooses the file kind and the load options; the rest is the content file. A file that loads
// is written again; the extra items are asked for by number, and instruction files are
// extracted into a private folder.
#include <filesystem>
#include <string>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "foundation/CDV_BitStream.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"

namespace {

CDV_VrimDigiFile* NewFileOfKind(int which)
{
    switch (which % 4) {
    case 1:
        return new CDV_VrimDigiPattern();
    case 2:
        return new CDV_VrimDigiCanvas();
    case 3:
        return new CDV_VrimDigiMonogramText();
    default:
        return new CDV_VrimDigiFile();
    }
}

const uint32_t kOptions[] = {0x00, 0x03, 0x04, 0x14, 0x20, 0x50};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    UsePrivateFuzzTempRoot("digi");
    InstallGroupingHooks();
    InstallPatternObjectHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t choice = data[0];
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenMemory(data + 1, size - 1, 0))
        return 0;
    CDV_VrimDigiFile* file = NewFileOfKind(choice);
    const uint32_t options = kOptions[(choice >> 2) % (sizeof kOptions / sizeof kOptions[0])];
    if (file->Load(reader, options)) {
        CDV_BitStreamLittleEndian again;
        file->WriteToStream(again, 0, nullptr);
    }
    if (choice & 0x80) {
        FuzzInputFile input(data + 1, size - 1);
        if (!input.Path().empty()) {
            const CDV_Path path(input.Path());
            delete file->ReadExtraItem((choice >> 5) & 3, path, 0, (choice & 0x40) != 0);
            if (CDV_VrimDigiFile_TagInstructions* instructions = file->GetInstructions()) {
                const std::string folder = UsePrivateFuzzTempRoot("digi") + "/extract";
                std::filesystem::create_directories(folder);
                instructions->ExtractFiles(path, 0, CDV_Path(folder));
                std::error_code error;
                std::filesystem::remove_all(folder, error);
            }
        }
    }
    delete file;
    return 0;
}
