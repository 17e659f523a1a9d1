// Object style and shadow outline: normal, shadow (an outline grown around the shape by the
// shadow size, built by the offset utility), blackout (the holes are skipped) or both. The
// outline is a generated object owned by the object.
#include <cstring>
#include <iterator>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectNames.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// After a change of the shadow size or miter limit: the outline is dropped and built again for
// the object's style.
void StyleRebuildShadow(CDV_VrimObject& object)
{
    // The old outline must go first, because BuildShadow returns at once while one exists. For the
    // same reason the BuildShadow inside the closing SetStyle call keeps the outline just made.
    object.Invalidate();
    object.DeleteRare(&CDV_VrimObjectRareFields::m_pStyleOutline);
    if (object.m_nStyle == 3) {
        object.BuildShadow();
        // While this flag is set ClassifyStyleSubpaths does nothing, so it is cleared to let the
        // new outline be classified.
        object.m_bKeepSubpathTypes = 0;
        object.ClassifyStyleSubpaths(true);
    } else if (object.m_nStyle == 1) {
        object.BuildShadow();
    }
    object.SetStyle(object.m_nStyle, true);
}

// The index is the style number, so the order matters: "blackout" is 2 and "shadow_blackout" is 3.
const char* const kStyleNames[] = {"normal", "shadow", "blackout", "shadow_blackout", "mixed"};
// Indexed by shadow type; BuildShadow turns the same numbers into the corner argument.
const char* const kShadowTypeNames[] = {"straight", "rounded", "pointed"};

// Gives the index of an exact, case-sensitive match, or -1 for null and unknown words. The table
// length is deduced, so a new name is found without changing this function.
template <size_t N>
int StyleFindWord(const char* const (&table)[N], const char* word)
{
    if (!word)
        return -1;
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(word, table[i]) == 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

const char* GetStyleName(int style)
{
    // Any number outside the table, including the -1 of a failed parse, gives null.
    return style >= 0 && style < static_cast<int>(std::size(kStyleNames)) ? kStyleNames[style] : nullptr;
}

int ParseStyleName(const char* word)
{
    return StyleFindWord(kStyleNames, word);
}

const char* GetShadowTypeName(int type)
{
    return type >= 0 && type < static_cast<int>(std::size(kShadowTypeNames)) ? kShadowTypeNames[type] : nullptr;
}

int ParseShadowTypeName(const char* word)
{
    return StyleFindWord(kShadowTypeNames, word);
}

void CDV_VrimObject::ConvertStyleToPaths()
{
    if (m_nStyle == 0)
        return;
    // The outline's paths replace the object's own. They are copied before the outline is deleted,
    // since it owns them. Without an outline the object keeps its paths and just the style is
    // reset.
    if (Rare().m_pStyleOutline) {
        m_pathList.Clear();
        // Style 1 gives flags 2; style 3 gives 3.
        const int flags = 2 | ((m_nStyle == 2 || m_nStyle == 3) ? 1 : 0);
        m_pathList.AppendCopy(&Rare().m_pStyleOutline->GetOwnPathList(), flags);
        DeleteRare(&CDV_VrimObjectRareFields::m_pStyleOutline);
    }
    // Set directly, so that style 4 is reset as well; SetStyle would leave it unchanged.
    m_nStyle = 0;
    Invalidate();
}

void CDV_VrimObject::SetStyle(int style, bool rebuild)
{
    // An object with style 4 keeps it: neither the number nor the outline is changed from here.
    if (m_nStyle == 4)
        return;
    if (style != m_nStyle) {
        m_nStyle = style;
        Invalidate();
    }
    // Without rebuild only the number changes, and an existing outline stays as it was.
    if (!rebuild)
        return;
    switch (m_nStyle) {
    case 0:
        if (!Rare().m_pStyleOutline)
            return;
        DeleteRare(&CDV_VrimObjectRareFields::m_pStyleOutline);
        break;
    case 1:
        // Builds only when no outline exists. A caller that changed the size, type or limit must
        // drop the old one first.
        BuildShadow();
        break;
    case 2:
        ClassifyStyleSubpaths(false);
        return;
    case 3:
        BuildShadow();
        ClassifyStyleSubpaths(true);
        break;
    default:
        return;
    }
    // Styles 1 and 3, and style 0 after dropping an outline, set the object's current matrix
    // again. The other cases return before this.
    double T[9];
    CopyMatrix(m_mtxTransform, T);
    SetMatrix(T, 0);
}

bool CDV_VrimObject::SetShadowSize(double size)
{
    // An equal size leaves the existing outline alone and avoids the rebuild.
    if (size == m_dShadowSize)
        return true;
    m_dShadowSize = size;
    StyleRebuildShadow(*this);
    return true;
}

int CDV_VrimObject::GetShadowSize(double& out)
{
    out = m_dShadowSize;
    return 0;
}

int CDV_VrimObject::GetShadowMiterLimit(double& out)
{
    out = Rare().m_dShadowMiterLimit;
    return 0;
}

bool CDV_VrimObject::SetShadowMiterLimit(double limit)
{
    // A negative limit is refused before anything changes.
    if (limit < 0.0)
        return false;
    SetRare(&CDV_VrimObjectRareFields::m_dShadowMiterLimit, limit);
    StyleRebuildShadow(*this);
    return true;
}

int CDV_VrimObject::GetShadowType(int& out)
{
    out = m_nShadowType;
    return 0;
}

void CDV_VrimObject::SetShadowType(int type, bool rebuild)
{
    if (type != m_nShadowType) {
        m_nShadowType = type;
        ++g_nChangeCount;
    }
    if (!rebuild)
        return;
    DeleteRare(&CDV_VrimObjectRareFields::m_pStyleOutline);
    if (m_nStyle == 3) {
        // With the outline gone, ClassifyStyleSubpaths(true) builds a new one itself before
        // classifying it. SetStyle then finds it in place.
        m_bKeepSubpathTypes = 0;
        ClassifyStyleSubpaths(true);
    }
    SetStyle(m_nStyle, true);
}

void CDV_VrimObject::BuildShadowStepped() {}

void CDV_VrimObject::BuildShadow()
{
    if (Rare().m_pStyleOutline)
        return;
    // No points to grow from, or no offset hook, leaves the object without an outline; callers
    // test the field afterwards.
    const CDV_VrimPathList* list = GetPathList(4);
    if (!list || list->GetTotalPointCount() == 0)
        return;
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (!hooks.offsetOutline)
        return;
    // Types 0 and 2 keep their number and everything else becomes 1, so an unknown type such as 7
    // is treated as rounded.
    const int corner = m_nShadowType == 0 ? 0 : (m_nShadowType == 2 ? 2 : 1);
    SetRare(&CDV_VrimObjectRareFields::m_pStyleOutline, hooks.offsetOutline(this, GetShadowDistance(), corner, Rare().m_dShadowMiterLimit));
    if (!Rare().m_pStyleOutline)
        return;
    // The outline is transformed by the parent's world matrix, or by identity for an object
    // without a parent.
    double M[9];
    SetIdentityMatrix(M);
    if (m_pParent)
        m_pParent->GetWorldMatrix(M);
    Rare().m_pStyleOutline->Transform(M, 1);
}

void CDV_VrimObject::ClassifyStyleSubpaths(bool ofOutline)
{
    if (m_bKeepSubpathTypes)
        return;
    CDV_VrimPathList* list = &m_pathList;
    // The outline is built on demand here. If that fails, nothing is classified, rather than
    // falling back to the object's own paths.
    if (ofOutline) {
        if (!Rare().m_pStyleOutline)
            BuildShadow();
        if (!Rare().m_pStyleOutline)
            return;
        list = &Rare().m_pStyleOutline->GetOwnPathList();
    }
    list->ComputeContainment();
}

double CDV_VrimObject::GetShadowDistance()
{
    // Converts the shadow size to the internal units that the offset hook is given.
    return m_dShadowSize * g_dUnitsPerInch;
}
