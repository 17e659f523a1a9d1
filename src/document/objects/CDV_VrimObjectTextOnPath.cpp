/*
 * Keeps a text and the path it runs along as a group of two children. The members are told apart
 * by kind, not position, and the start offset is read from the path's path object. Transforms are
 * pushed down into the children, leaving the group's own matrix at identity. Binding and layout go
 * through optional text hooks, which are skipped when not set.
 */
#include "document/objects/CDV_VrimObjectTextOnPath.h"

#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimTextHooks.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// The start offset a path object holds for its text.
double TextOnPathOffsetOf(CDV_VrimObject* pathObject)
{
    // The cast gives null for a null pointer as well as for another type, so both count as offset
    // 0.
    CDV_VrimObjectPath* path = dynamic_cast<CDV_VrimObjectPath*>(pathObject);
    return path ? path->m_dTextOffset : 0.0;
}

void TextOnPathSetOffset(CDV_VrimObject* pathObject, double offset)
{
    if (CDV_VrimObjectPath* path = dynamic_cast<CDV_VrimObjectPath*>(pathObject))
        path->SetTextOffset(offset);
}

}  // namespace

CDV_VrimObjectGroupPath::CDV_VrimObjectGroupPath()
{
    m_nKind = kVrimKindTextOnPath;
    SetRare(&CDV_VrimObjectRareFields::m_nKindExtra, 1);
}

CDV_VrimObjectGroupPath::~CDV_VrimObjectGroupPath() = default;

CDV_VrimObject* CDV_VrimObjectGroupPath::GetTextMember(CDV_VrimObject* container)
{
    // Exactly two children are required; a group still being filled has no members by this test.
    // Two children without a text also give null.
    if (!container || container->m_vecChildren.size() != 2)
        return nullptr;
    for (CDV_VrimObject* child : container->m_vecChildren)
        if (child->m_nKind == kVrimKindText)
            return child;
    return nullptr;
}

CDV_VrimObject* CDV_VrimObjectGroupPath::GetPathMember(CDV_VrimObject* container)
{
    if (!container || container->m_vecChildren.size() != 2)
        return nullptr;
    // Returns the first child that isn't text, whatever its kind.
    for (CDV_VrimObject* child : container->m_vecChildren)
        if (child->m_nKind != kVrimKindText)
            return child;
    return nullptr;
}

CDV_VrimObject* CDV_VrimObjectGroupPath::NewInstance()
{
    return new CDV_VrimObjectGroupPath();
}

// ---- Binding ----

bool CDV_VrimObjectGroupPath::RebindText(double offset)
{
    CDV_VrimObject* text = GetTextMember(this);
    CDV_VrimObject* path = GetPathMember(this);
    if (!text || !path)
        return false;
    // The text is bound to the path's path object, not to the path member itself, so that object
    // has to exist first.
    path->EnsurePathObject(false);
    if (!path->Rare().m_pPathObject)
        return false;
    CDV_VrimTextHooks& hooks = GetTextHooks();
    // The path object and offset are handed over before the rebuild, which would otherwise lay the
    // text out with the old binding. Absent hooks are skipped and the result is still true.
    if (hooks.setPathObject)
        hooks.setPathObject(text, path->Rare().m_pPathObject);
    if (hooks.setPathOffset)
        hooks.setPathOffset(text, offset);
    if (hooks.rebuildOnPath)
        hooks.rebuildOnPath(text);
    return true;
}

// ---- Copies ----

CDV_VrimObject* CDV_VrimObjectGroupPath::Clone(int cloneFlags, int /*attributeFlags*/)
{
    CDV_VrimObject* copy = NewInstance();
    // Flag 2 keeps the id and flag 1, tested further down, keeps the transform; a value of 3 does
    // both.
    if (cloneFlags & 0x2)
        copy->m_nId = m_nId;
    copy->m_strSourceName = m_strSourceName;
    copy->m_strName = m_strName;
    copy->SetShadowSize(m_dShadowSize);
    copy->SetStyle(m_nStyle, true);
    copy->SetWeld(m_bWeld);

    CDV_VrimObject* text = nullptr;
    CDV_VrimObject* path = nullptr;
    if (!GetTextOnPathPair(&text, &path)) {
        delete copy;
        return nullptr;
    }
    const double start = TextOnPathOffsetOf(path->Rare().m_pPathObject);

    CDV_VrimObject* textCopy = text->Clone(1, 0xFFFF);
    CDV_VrimObject* pathCopy = path->Clone(1, 0xFFFF);
    // Both clones are tested together so that if one fails the other is freed too; deleting null
    // has no effect.
    if (!textCopy || !pathCopy) {
        delete textCopy;
        delete pathCopy;
        delete copy;
        return nullptr;
    }
    CDV_VrimTextHooks& hooks = GetTextHooks();
    if (pathCopy->EnsurePathObject(true)) {
        // The start offset is carried over to the copy's own path object, and the copied text is
        // then bound to that one instead of the original's. If no path object can be made, the
        // copy is still returned.
        TextOnPathSetOffset(pathCopy->Rare().m_pPathObject, start);
        if (hooks.setPathObject)
            hooks.setPathObject(textCopy, pathCopy->Rare().m_pPathObject);
    }
    copy->AddChild(pathCopy);
    copy->AddChild(textCopy);
    copy->m_bPermGroup = m_bPermGroup;

    if (cloneFlags & 0x1) {
        copy->m_mtxTransform.Set(m_mtxTransform);
        double I[9];
        SetIdentityMatrix(I);
        copy->Transform(I, 0);
    }
    copy->CommitTopLevelTransform(6);
    // Layout comes last, when both children are in the group and its transform is set.
    if (hooks.relayout)
        hooks.relayout(textCopy);
    return copy;
}

// ---- Transforms ----

void CDV_VrimObjectGroupPath::ApplyMatrix(const double N[9], int flags)
{
    if (!IsIdentityMatrix(N))
        Invalidate();
    double P[9];
    // The group's own matrix applies first, then N. Even an identity N therefore moves a pending
    // group transform into the children.
    MultiplyMatrix(m_mtxTransform, N, P);
    if (m_vecChildren.size() == 2) {
        CDV_VrimObject* text = m_vecChildren[0]->m_nKind == kVrimKindText ? m_vecChildren[0] : m_vecChildren[1];
        CDV_VrimObject* other = text == m_vecChildren[0] ? m_vecChildren[1] : m_vecChildren[0];
        other->ApplyMatrix(P, flags);
        // With flag 4 the text's matrix is reset instead of being multiplied, while the path still
        // takes the whole transform.
        if (flags & 0x4)
            text->m_mtxTransform.SetIdentity();
        else
            text->ApplyMatrix(P, flags);
    }
    // The children now carry this transform, so leaving it on the group would apply it twice.
    m_mtxTransform.SetIdentity();
    m_mtxAux.Reset();
    m_mtxBase.Reset();
    m_mtxPre.Reset();
}

void CDV_VrimObjectGroupPath::RestoreTransformState()
{
    double saved[9];
    CopyMatrix(m_mtxSaved, saved);
    SetMatrix(saved, 4);
}

void CDV_VrimObjectGroupPath::OnTransformDistributed()
{
    if (m_vecChildren.size() >= 2) {
        for (int i = 0; i < 2; ++i) {
            CDV_VrimObject* child = m_vecChildren[static_cast<size_t>(i)];
            // The order matters: for a child moved by 10 in a group scaled by 2, point 0 goes to
            // 10 and then 20. The reverse order would give 10.
            double combined[9];
            // The child's own transform first, then the group's: the child keeps what it showed.
            MultiplyMatrix(child->m_mtxTransform, m_mtxTransform, combined);
            child->m_mtxTransform.Set(combined);
        }
        // Reset after both children have taken the matrix, and before they distribute their own
        // transforms further.
        m_mtxTransform.SetIdentity();
        m_vecChildren[0]->OnTransformDistributed();
        m_vecChildren[1]->OnTransformDistributed();
    }
    ReservedHookE();
}

// ---- Drawing ----

int CDV_VrimObjectGroupPath::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                                  const CDV_Color* strokeColor)
{
    // The path member shows as an outline without fill.
    const uint32_t paint = kVrimDrawStroke | kVrimDrawFill;
    // A request for fill, stroke or both becomes stroke alone, with the other bits kept. Flags
    // with neither bit pass unchanged, so nothing is painted that wasn't asked for.
    const uint32_t outlineFlags = (flags & paint) ? ((flags & ~paint) | kVrimDrawStroke) : flags;
    int all = 1;
    for (CDV_VrimObject* child : m_vecChildren) {
        const uint32_t childFlags = child->m_nKind == kVrimKindText ? flags : outlineFlags;
        // A failing child doesn't stop the others from being drawn. The result is 1 only if each
        // returned 1, which also holds for an empty group.
        if (child->Draw(ctx, childFlags, fillColor, strokeColor) != 1)
            all = 0;
    }
    return all;
}
