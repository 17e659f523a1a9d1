// DXF drawings are imported by the user: the whole import, blocks and inserts included.
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_VrimObjectImporterDxf importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(input.Path()), 0));
    if (result)
        result->GetBounds();
    return 0;
}
