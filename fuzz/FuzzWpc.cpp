// WPC design files are imported by the user: the archive reader with counting callbacks over
// the bytes, then the whole import of the same bytes as a file.
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_WpcReader.h"
#include "import/cutfiles/CDV_VrimObjectImporterWpc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static long calls = 0;
    {
        CDV_WpcReader reader;
        CDV_WpcCallbacks& c = reader.m_Callbacks;
        c.BeginShape = [](void*) { ++calls; };
        c.MoveTo = [](void*, double, double) { ++calls; };
        c.LineTo = [](void*, double, double) { ++calls; };
        c.AddImage = [](void*, const CDV_Image& image, const SDV_WpcFrame&) { calls += image.GetWidth(); };
        c.AddText = [](void*, const std::vector<SDV_WpcTextRun>& runs) { calls += static_cast<long>(runs.size()); };
        reader.OpenMemory(data, size);
    }
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_VrimObjectImporterWpc importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(input.Path()), 0));
    if (result)
        result->GetBounds();
    return 0;
}
