// Version 4: the "vrim4_data" body, pages with registration marks and "objects" lists.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// Fields of the form that are not named here keep their default values, so a field added to the
// struct applies to this version with its default until it is listed.
const SDV_VrimJurnOldForm kVersion4Form{.fileVersion = 4,
                                        .bodyElement = "vrim4_data",
                                        .elementForm = kVrimJurnForm4,
                                        .laterElements = true,
                                        .pathListForm = true,
                                        .bodyHoldsPage = true,
                                        .patternFailures = true,
                                        .gradientCopies = true};
}

CDV_VrimJurnV4::CDV_VrimJurnV4(int64_t mode) : CDV_VrimJurnOld(mode, kVersion4Form) {}
CDV_VrimJurnV4::~CDV_VrimJurnV4() = default;

CDV_VrimJurn* MakeJurnV4()
{
    return new CDV_VrimJurnV4();
}

// Accepts one body name. For any other it returns false with *isBody untouched, which tells the
// caller that the element was not a body, as opposed to a body that failed to read.
bool CDV_VrimJurnV4::ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                                     bool* isBody)
{
    if (name != "vrim4_data")
        return false;
    *isBody = true;
    // This version has a single element set, so the mode is fixed rather than chosen; it is set
    // before ReadBody so that nothing read below sees an older value.
    m_nMode = 1;
    return ReadBody(document, node);
}

bool CDV_VrimJurnV4::ReadMatrix(double matrix[9], const CDV_XmlNode& node)
{
    // Uses the same reader as version 6, including its rule that nine entries of -1 stand for the
    // identity matrix.
    return VrimJurnReadMatrixElement(matrix, node);
}
