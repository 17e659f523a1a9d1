// Graphtec GSD design files are imported by the user: the record reader with counting
// callbacks over the bytes, then the whole import of the same bytes as a file.
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_FileGraphtecGsdReader.h"
#include "import/cutfiles/CDV_VrimObjectImporterGsd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static long calls = 0;
    {
        CDV_FileGraphtecGsd reader;
        SDV_GsdCallbacks& c = reader.m_Callbacks;
        c.beginObject = [](void*) { ++calls; };
        c.endOpenPath = [](void*) { ++calls; };
        c.closePath = [](void*) { ++calls; };
        c.moveTo = [](void*, double, double) { ++calls; };
        c.lineTo = [](void*, double, double) { ++calls; };
        c.curveTo = [](void*, double, double, double, double, double, double) { ++calls; };
        c.ellipse = [](void*, double, double, double, double) { ++calls; };
        c.arc = [](void*, double, double, double, double, double, double, double) { ++calls; };
        c.text = [](void*, const CDV_FileGraphtecGsd_Text& t) { calls += static_cast<long>(t.GetCharacters().size()); };
        c.image = [](void*, const CDV_FileGraphtecGsd_Image&) { ++calls; };
        reader.ReadMemory(data, size);
    }
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_VrimObjectImporterGsd importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(input.Path()), 0));
    if (result)
        result->GetBounds();
    return 0;
}
