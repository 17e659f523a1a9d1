// Building a refitted working copy of one object.
#include "effects/internal/CDV_VrimSimplifiedCopy.h"

#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "geometry/CDV_Matrix3x3.h"

// The caller owns the new object; a null source gives null. The identity matrix is set last, after
// the geometry and both id lists have been taken from the source.
CDV_VrimObjectLivarot* MakeSimplifiedCopy(CDV_VrimObject* source, double threshold)
{
    if (!source)
        return nullptr;
    CDV_VrimObjectLivarot* copy = new CDV_VrimObjectLivarot();
    copy->SetBaseMode(1);
    copy->SimplifyFrom(source, threshold);
    copy->MergeIdListA(source);
    copy->MergeIdListB(source);
    double I[9];
    SetIdentityMatrix(I);
    copy->SetMatrix(I, 4);
    return copy;
}
