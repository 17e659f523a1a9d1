// Plotter files are imported by the user.
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporterPlt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Declared first, so the input file outlives the importer and the result.
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_VrimObjectImporterPlt importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(input.Path()), 0));
    // The import may give no object; bounds are asked only of a real one.
    if (result)
        result->GetBounds();
    return 0;
}
