// Binary object records come from content files and the design library. The first byte chooses
// the reader: 0 the object record with its kind byte (any kind the factory knows, images,
// pattern fills and the container classes included), 1 a library shape record, 2 a library group
// record, 3 the plain library points. The rest is the record, read with the key 0.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_BitStream.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Pictures that image records carry are stored in a temporary folder of our own.
    UsePrivateFuzzTempRoot("record");
    GetObjectHooks().newObjectOfKind = [](int kind) -> CDV_VrimObject* {
        return kind == kVrimKindImage ? new CDV_VrimObjectImage() : nullptr;
    };
    InstallGroupingHooks();
    InstallPatternObjectHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenMemory(data + 1, size - 1, 0))
        return 0;
    switch (data[0] % 4) {
    case 0:
        if (CDV_VrimObject* object = ReadObjectRecord(reader, 0)) {
            // What was read must write again.
            CDV_BitStreamLittleEndian stream;
            WriteObjectRecord(object, stream, 0);
            delete object;
        }
        break;
    case 1: {
        CDV_VrimObjectShape shape;
        shape.ReadPathsPoints(reader, 0);
        break;
    }
    case 2: {
        CDV_VrimObjectGroup group;
        group.ReadPathsPoints(reader, 0);
        break;
    }
    default: {
        CDV_VrimObjectShape shape;
        CDV_VrimObject::ReadLibraryShapePaths(&shape, reader);
        break;
    }
    }
    return 0;
}
