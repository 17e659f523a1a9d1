// MTC design files are imported by the user: the page count and the walk of a page with
// counting callbacks over the bytes, then the whole import of the same bytes as a file.
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_MtcReader.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static long calls = 0;
    {
        CDV_MtcReader reader;
        const int pages = reader.ReadPageCountMemory(data, size);
        CDV_MtcReader walker;
        walker.m_Callbacks.BeginShape = [](void*, const char*) { ++calls; };
        walker.m_Callbacks.MoveTo = [](void*, double, double) { ++calls; };
        walker.m_Callbacks.SetDash = [](void*, const double* d, int n) { calls += n > 0 && d[n - 1] > 0 ? 1 : 0; };
        walker.ReadPageMemory(data, size, pages > 1 ? 1 : 0);
    }
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_VrimObjectImporterMtc importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportPage(CDV_Path(input.Path()), 0, 0));
    if (result)
        result->GetBounds();
    return 0;
}
