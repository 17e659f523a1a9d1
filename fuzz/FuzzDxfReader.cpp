// DXF drawings are opened by the user: the group reader (ASCII and binary), the sections and
// entities, and the entity readers' bulge arcs and spline sampling.
#include <cstddef>
#include <cstdint>

#include "import/dxf/CDV_DxfReader.h"
#include "formats/dxfrw/CDV_DxfEntities.h"

namespace {

void Sink(void*, double, double) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_DxfReader reader;
    reader.m_pfnMoveTo = Sink;
    reader.m_pfnLineTo = Sink;
    reader.m_pfnCurveTo = [](void*, double, double, double, double, double, double) {};
    reader.m_pfnArc = [](int, int, void*, double, double, double, double, double) {};
    reader.m_pfnBeginPolyline = [](void*, const CDV_DxfEntity&) {};
    reader.m_pfnEndPolyline = [](int, void*) {};
    reader.m_pfnEllipse = [](const CDV_DxfEllipse& ellipse, void*) { ellipse.ToPolyline(128); };
    reader.ReadBytes(reinterpret_cast<const char*>(data), size);
    return 0;
}
