// Pen-set files (".pens") come from the user's pen-set folder and from shared downloads.
#include "FuzzInputFile.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    CDV_VrimPenSet set;
    if (set.LoadFile(CDV_Path(file.Path().c_str()))) {
        CDV_Color black;
        int64_t distance = 0;
        set.FindNearestPen(black, &distance);
        set.IsNameFree("Black");
    }
    return 0;
}
