// FCM cut files come from outside (the cutter's own designs, downloads): the reader with
// callbacks that count what it reports.
#include "formats/fcm/CDV_VrimFcmFile.h"

#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    static long calls = 0;
    CDV_VrimFcmFile file;
    file.m_Callbacks.BeginPiece = [](void*) { ++calls; };
    file.m_Callbacks.EndPiece = [](void*) { ++calls; };
    file.m_Callbacks.MoveTo = [](void*, double, double) { ++calls; };
    file.m_Callbacks.LineTo = [](void*, double, double) { ++calls; };
    file.m_Callbacks.CurveTo = [](void*, double, double, double, double, double, double) { ++calls; };
    file.m_Callbacks.AddCircle = [](void*, double, double, double) { ++calls; };
    file.Read(CDV_Path(input.Path()));
    return 0;
}
