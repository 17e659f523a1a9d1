// Version 7: the rotate origin of objects and the third arc direction of arched texts.

#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV5.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"
#include "projectfile/CDV_VrimJurnV7.h"

using namespace VrimJurnObj;

namespace
{
// The position in this table is the mode stored in the object, so the order must not change: "tr"
// gives 3 and "br" gives 9. The null entry marks the end.
const char* const kRotateOriginModes[] = {"c", "tl", "tm", "tr", "lm", "m", "rm", "bl", "bm", "br", nullptr};
}

CDV_VrimJurnV7::CDV_VrimJurnV7() = default;
CDV_VrimJurnV7::~CDV_VrimJurnV7() = default;

CDV_VrimJurn* MakeJurnV7()
{
    return new CDV_VrimJurnV7();
}

void InstallJurnVersions5And7()
{
    // Only the maker functions are handed over; no reader is created at this point.
    RegisterJurnVersion(5, &MakeJurnV5);
    RegisterJurnVersion(7, &MakeJurnV7);
}

bool CDV_VrimJurnV7::Write(const CDV_Path&, CDV_VrimDocument*, uint64_t)
{
    SetLastError(kVrimJurnErrorNoVersion);
    return false;
}

bool CDV_VrimJurnV7::ReadRotateOrigin(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return true;
    std::string word;
    if (GetText(list, "t", word)) {
        const int mode = FindWord(kRotateOriginModes, word);
        // A word that is not in the table leaves the mode as it was, and "x" and "y" are still
        // read.
        if (mode >= 0)
            object->SetRare(&CDV_VrimObjectRareFields::m_nHandleMode, mode);
    }
    GetDouble(list, "x", object->m_ptRotationCenter.x);
    GetDouble(list, "y", object->m_ptRotationCenter.y);
    return true;
}

bool VrimJurnReadVersionChild(CDV_VrimJurn& jurn, CDV_VrimObject* object, const std::string& name,
                              const CDV_XmlNode& child)
{
    if (name != "rotate_origin")
        return false;
    // The cast keeps the element to version 7 readers. For others the answer is false, and the
    // caller goes on with its remaining tests.
    auto* v7 = dynamic_cast<CDV_VrimJurnV7*>(&jurn);
    if (!v7)
        return false;
    v7->ReadRotateOrigin(object, child);
    return true;
}

const char* VrimJurnArchDirectionWord(int direction)
{
    // These words must match VrimJurnParseArchDirection: 2 is written as "c" and read back as 2.
    return direction == 0 ? "ob" : direction == 1 ? "ib" : direction == 2 ? "c" : "";
}

int VrimJurnParseArchDirection(const CDV_VrimJurn& jurn, const std::string& word)
{
    (void)jurn;
    if (word == "ob")
        return 0;
    if (word == "ib")
        return 1;
    // Every version reads the type-2 word, so that such a text keeps its type.
    if (word == "c")
        return 2;
    // No direction has this value, so a caller can tell an unknown word from "ob", which is 0.
    return -1;
}
