// Object copying: cloning, the attribute copier driven by attribute groups, new instances and
// shapes, the style record's fill and stroke parts, and handing appearance, fills, tool and
// preset to another object. Every setter called on a target runs its own change rules.
#include "document/objects/CDV_VrimObjectCopy.h"

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/CDV_VrimPen.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// The pattern settings of an object's pattern-fill object, or null.
const CDV_VrimPatternFill* CopyPatternSettingsOf(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    const CDV_VrimPatternFill* settings = nullptr;
    // The settings are asked for only while the pattern-fill object exists; without one the answer
    // stays null, even if the object holds pattern settings.
    if (object->GetPatternFillObject())
        object->GetPatternFillInto(settings);
    return settings;
}

// The fill of a container as its getters answer it (type, colour, gradient, alpha), set on the
// target. The values travel through the caller's variables: a getter with nothing to report
// leaves what the variable held, and the caller's later steps read them on.
void CopyGetterFill(CDV_VrimObject* source, CDV_VrimObject* target, int& type, CDV_Color& color, double& alpha)
{
    source->GetFillType(type);
    target->SetFillType(type);
    source->GetFillColor(color);
    target->SetFillColor(color);
    // The gradient does not travel through the caller's variables. It starts as null on each call,
    // so a source that reports none passes null to the target.
    CDV_VrimGradient* gradient = nullptr;
    source->GetGradient(gradient);
    target->SetGradient(gradient, nullptr);
    source->GetFillAlpha(alpha);
    target->SetFillAlpha(alpha);
}

// The stroke's width, alpha, cap, join and miter, the same way (value and d as the caller left
// them).
void CopyGetterStrokeLine(CDV_VrimObject* source, CDV_VrimObject* target, int& value, double& d)
{
    // One d serves width, alpha and miter in turn, and one value serves cap and join. Each pair
    // must stay together, and moving a pair changes what a getter with nothing to report hands on.
    source->GetStrokeWidth(d);
    target->SetStrokeWidth(d);
    source->GetStrokeAlpha(d);
    target->SetStrokeAlpha(d);
    source->GetStrokeCap(value);
    target->SetStrokeCap(value);
    source->GetStrokeJoin(value);
    target->SetStrokeJoin(value);
    source->GetStrokeMiter(d);
    target->SetStrokeMiter(d);
}

// Names, then visibility, lock and layer colour, by the copy flags.
void CopyNamesAndState(CDV_VrimObject* source, CDV_VrimObject* target, int flags)
{
    if (flags & kVrimCopyNames)
        source->CopyNamesTo(target);
    if (flags & kVrimCopyState) {
        target->SetVisible(source->m_bVisible != 0);
        target->SetLocked(source->m_bLocked != 0);
        target->SetLayerColorRecursive(source->m_clrLayer);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// New objects

CDV_VrimObject* CDV_VrimObject::NewInstance()
{
    return new CDV_VrimObject();
}

// Builds the copy through NewInstance, so a subclass that overrides it gets a copy of its own
// type. Children are not copied here: a container's copy receives the container's geometry and
// attributes and no child objects. The new object has no parent set here and belongs to the
// caller, who deletes it or gives it to a page.
CDV_VrimObject* CDV_VrimObject::Clone(int cloneFlags, int attributeFlags)
{
    CDV_VrimObject* copy = NewInstance();
    if (!copy)
        return nullptr;
    // Without this option the copy keeps the id it got when it was constructed, so that original
    // and copy are not tied to one number.
    if (cloneFlags & kVrimCloneKeepId)
        copy->m_nId = m_nId;
    copy->m_vecIdListA = m_vecIdListA;
    copy->m_vecIdListB = m_vecIdListB;
    // The cached rectangles go along with the paths and transform they describe. All of it is in
    // place before CopyAttributesTo, so the setters called there run their change rules on an
    // object that already has its geometry.
    if (cloneFlags & kVrimCloneGeometry) {
        copy->m_pathList.AppendCopy(&m_pathList, 0);
        copy->m_mtxTransform.Set(m_mtxTransform);
        copy->m_rcControlBounds = m_rcControlBounds;
        copy->m_rcBounds = m_rcBounds;
    }
    CopyAttributesTo(copy, attributeFlags);
    return copy;
}

// Makes a new object from this object's paths: a canvas when bit 2 of kindFlags is set, otherwise
// a shape. The canvas comes from a hook, and null is answered when the hook is not installed or
// makes nothing. The caller receives the new object and has to dispose of it.
CDV_VrimObject* CDV_VrimObject::NewShapeFromPaths(int kindFlags, int pathListFlags)
{
    CDV_VrimObject* shape = nullptr;
    if (kindFlags & 2) {
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        shape = hooks.newObjectOfKind ? hooks.newObjectOfKind(kVrimKindCanvas) : nullptr;
        if (!shape)
            return nullptr;
    } else {
        shape = new CDV_VrimObjectShape();
    }
    shape->SetPaths(GetPathList(pathListFlags), 2);
    return shape;
}

// Does nothing unless release is true; the first argument has no effect.
void CDV_VrimObject::Reset(int /*unused*/, bool release)
{
    if (release)
        ReleaseContent();
}

void CDV_VrimObject::OnBeforeEdit() {}

void CDV_VrimObject::OnAfterEdit() {}

bool CDV_VrimObject::CanBeCopied()
{
    return true;
}

void CDV_VrimObject::AfterLoad() {}

void CDV_VrimObject::UpdateNameFromContent() {}

// ---------------------------------------------------------------------------------------------
// Style records

void CDV_VrimObject::ApplyObjectStyle(const CDV_VrimObjectStyle& style, int flags)
{
    // Bit 1 means fill and bit 2 means stroke here and in StoreObjectStyle. That is the reverse of
    // kVrimCopyStroke (0x1) and kVrimCopyFill (0x2), so a flag value meant for CopyAttributesTo
    // must not be passed on to these two methods.
    if (flags & 1) {
        SetFillType(style.m_nFillType);
        SetFillColor(style.m_clrFill);
        // The type is read back instead of taken from the style, because the setter's own rules
        // decide what the object ends up with. The gradient (3) or pattern (2) is handed over only
        // if the object itself answers that type. Starting at 0 means a getter with nothing to
        // report skips both.
        int type = 0;
        GetFillType(type);
        // The gradient is set together with this object's bounds; the copying methods below pass
        // null in that place.
        if (type == 3)
            SetGradient(style.m_pGradient, &m_rcBounds);
        else if (type == 2)
            SetPatternFill(style.m_pPatternFill);
    }
    if (flags & 2) {
        SetStrokeType(style.m_nStrokeType);
        SetStrokeColor(style.m_clrStroke);
        // Read back for the same reason as the fill type; the pen is set only when the object
        // answers type 2.
        int type = 0;
        GetStrokeType(type);
        if (type == 2)
            SetStrokePen(style.m_pPen);
    }
}

void CDV_VrimObject::StoreObjectStyle(CDV_VrimObjectStyle& style, int flags)
{
    if (flags & 1)
        style.CopyFillFrom(this);
    if (flags & 2)
        style.CopyStrokeFrom(this);
}

// ---------------------------------------------------------------------------------------------
// Attribute groups

void CDV_VrimObject::CopyAttributesTo(CDV_VrimObject* target, int flags)
{
    // Copying onto itself would run every setter with the object's own values, so it ends here
    // like a null target.
    if (!target || target == this)
        return;
    // The path source goes along whatever the flags say.
    target->m_pathSource = m_pathSource;
    // An object without children answers from its own fields. A container asks its getters for
    // fill, stroke, cut action and clip, and lets its first child stand for the custom stroke and
    // the special fills.
    if (m_vecChildren.empty()) {
        if (flags & kVrimCopyFill) {
            target->SetFillType(m_nFillType);
            target->SetFillColor(m_clrFill);
            target->SetGradient(m_pGradient, nullptr);
            target->SetFillAlpha(m_dFillAlpha);
        }
        if (flags & kVrimCopyStroke) {
            target->SetStrokeType(m_nStrokeType);
            target->SetStrokeColor(m_clrStroke);
            // The pen counts only for stroke type 2; with another type the target gets null, so a
            // pen left over in the source does not spread.
            target->SetStrokePen(m_nStrokeType == 2 ? Rare().m_pStrokePen : nullptr);
            target->SetStrokeWidth(m_dStrokeWidth);
            target->SetStrokeAlpha(m_dStrokeAlpha);
            target->SetStrokeCap(m_nStrokeCap);
            target->SetStrokeJoin(m_nStrokeJoin);
            target->SetStrokeMiter(m_dStrokeMiter);
        }
        CopyNamesAndState(this, target, flags);
        if (flags & kVrimCopyShadow) {
            target->SetShadowSize(m_dShadowSize);
            target->SetShadowType(m_nShadowType, true);
        }
        if (flags & kVrimCopyStyle)
            target->SetStyle(m_nStyle, true);
        // Weld, cut action, clip, fill rule, composite mode and tool have no flag bit, so they are
        // copied even with flags 0.
        target->SetWeld(m_bWeld);
        target->SetCutDrawType(m_nCutDrawType);
        target->SetClip(m_nClip);
        target->SetFillRule(m_nFillRule);
        target->SetCompositeMode(Rare().m_nCompositeMode);
        target->SetTool(m_nTool);
        // The second part of the stroke group. A call with flags 0x3, for example, sets the fill
        // and the stroke line above, then the ungrouped values, then the custom stroke here and
        // the pattern fill below.
        if (flags & kVrimCopyStroke)
            target->SetCustomStroke(GetCustomStroke(), false);
        // For these groups the settings are handed over, not the objects built from them. The
        // setter is called even when the source has no settings, so the target then receives null.
        if (flags & kVrimCopyRhinestone)
            target->SetRhinestoneFill(Rare().m_pRhinestoneSettings, true);
        if (flags & kVrimCopyLattice)
            target->SetLatticeFill(Rare().m_pLatticeSettings, true);
        if (flags & kVrimCopyLineFill)
            target->SetLineFill(Rare().m_pLineFillSettings, true, nullptr);
        if (flags & kVrimCopyPierce)
            target->SetPierce(Rare().m_pPierceSettings, true);
        // Set only when the source has a pattern-fill object. Otherwise the setter is not called,
        // and the target's pattern is whatever the fill type set above left there.
        if (flags & kVrimCopyFill)
            if (const CDV_VrimPatternFill* pattern = CopyPatternSettingsOf(this))
                target->SetPatternFill(pattern);
        if (flags & kVrimCopyPreset)
            target->SetCutMaterialPreset(Rare().m_pCutMaterialPreset);
    } else {
        // The first child must be a real object, since it is used below without a null test.
        // Shadow, style, fill rule, composite mode and preset are copied only in the branch above.
        CDV_VrimObject* first = m_vecChildren.front();
        if (flags & kVrimCopyFill) {
            // Type 0, the default colour and alpha 1.0 are what the target gets where the
            // container's getters report nothing.
            int type = 0;
            CDV_Color color;
            double alpha = 1.0;
            CopyGetterFill(this, target, type, color, alpha);
        }
        if (flags & kVrimCopyStroke) {
            int value = 0;
            GetStrokeType(value);
            target->SetStrokeType(value);
            CDV_Color color;
            GetStrokeColor(color);
            target->SetStrokeColor(color);
            // Stays null if the container reports no pen, and the target is then given null.
            CDV_VrimPen* pen = nullptr;
            GetStrokePen(pen);
            target->SetStrokePen(pen);
            double d = 1.0;
            CopyGetterStrokeLine(this, target, value, d);
        }
        CopyNamesAndState(this, target, flags);
        // A container's expanded mark goes along with its state; a text never carries one.
        if (flags & kVrimCopyState)
            target->m_bExpanded = target->IsText() ? 0 : m_bExpanded;
        // Cut action and clip are asked through the getters, while weld and tool are the
        // container's own fields, not those of a child.
        int action = 0;
        GetCutDrawType(action);
        target->SetCutDrawType(action);
        target->SetWeld(m_bWeld);
        target->SetTool(m_nTool);
        int clip = 0;
        GetClip(clip);
        target->SetClip(clip);
        // From here to the end of the branch the values come from the first child alone; differing
        // settings in later children are not looked at.
        if (flags & kVrimCopyStroke)
            target->SetCustomStroke(first->GetCustomStroke(), false);
        if (flags & kVrimCopyRhinestone)
            target->SetRhinestoneFill(first->GetRhinestoneFill(), true);
        if (flags & kVrimCopyLattice)
            target->SetLatticeFill(first->GetLatticeFill(), true);
        if (flags & kVrimCopyLineFill)
            target->SetLineFill(first->GetLineFill(), true, nullptr);
        if (flags & kVrimCopyPierce)
            target->SetPierce(first->GetPierce(), true);
        if (flags & kVrimCopyFill)
            if (const CDV_VrimPatternFill* pattern = CopyPatternSettingsOf(first))
                target->SetPatternFill(pattern);
    }
    // Leaf and container share this part: the data source is read from the object itself, not from
    // the first child.
    if (flags & kVrimCopyDataSource) {
        target->SetDataSourceUse(Rare().m_bDataSourceUse);
        target->SetDataSource(Rare().m_pDataSource);
        target->SetDataSourceUseSize(Rare().m_bDataSourceUseSize);
        target->SetDataSourceWidthType(Rare().m_nDataSourceWidthType);
        target->SetDataSourceWidth(Rare().m_dDataSourceWidth);
        target->SetDataSourceHeightType(Rare().m_nDataSourceHeightType);
        target->SetDataSourceHeight(Rare().m_dDataSourceHeight);
        target->SetDataSourceWrapText(Rare().m_bDataSourceWrapText);
    }
    // The user tag is copied with any flags.
    target->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, Rare().m_nUserTag);
}

// Assigns both names directly to the fields, so no setter runs on the target. The target's old
// names are overwritten even when the source's are empty.
void CDV_VrimObject::CopyNamesTo(CDV_VrimObject* target)
{
    if (!target || target == this)
        return;
    target->m_strSourceName = m_strSourceName;
    target->m_strName = m_strName;
}

// ---------------------------------------------------------------------------------------------
// Handing attributes over

void CDV_VrimObject::ExportAppearance(CDV_VrimObject* target)
{
    // Takes no flags: it hands over a fixed choice of fill, stroke, cut action, custom stroke and
    // pattern. Names, visibility, lock, tool and weld of the target are not set here.
    if (!target || target == this)
        return;
    // The leaf's list is shorter than in CopyAttributesTo: the target's alphas, cap, join and
    // miter are not set.
    if (m_vecChildren.empty()) {
        target->SetFillType(m_nFillType);
        target->SetFillColor(m_clrFill);
        target->SetStrokeType(m_nStrokeType);
        target->SetStrokeColor(m_clrStroke);
        target->SetGradient(m_pGradient, nullptr);
        target->SetStrokeWidth(m_dStrokeWidth);
        // Handed over whatever the stroke type is, whereas CopyAttributesTo passes the pen only
        // for type 2.
        target->SetStrokePen(Rare().m_pStrokePen);
        target->SetCutDrawType(m_nCutDrawType);
        target->SetCustomStroke(GetCustomStroke(), false);
        if (const CDV_VrimPatternFill* pattern = CopyPatternSettingsOf(this))
            target->SetPatternFill(pattern);
        return;
    }
    // These three variables run through all the getter steps below. value carries the fill type,
    // stroke type, cap, join and cut action in turn, so the order of the steps decides what a
    // getter with nothing to report passes on.
    int value = 0;
    double d = 1.0;
    CDV_Color color;
    CopyGetterFill(this, target, value, color, d);
    GetStrokeType(value);
    target->SetStrokeType(value);
    GetStrokeColor(color);
    target->SetStrokeColor(color);
    CopyGetterStrokeLine(this, target, value, d);
    CDV_VrimPen* pen = nullptr;
    GetStrokePen(pen);
    target->SetStrokePen(pen);
    GetCutDrawType(value);
    target->SetCutDrawType(value);
    CDV_VrimObject* first = m_vecChildren.front();
    target->SetCustomStroke(first->GetCustomStroke(), false);
    if (const CDV_VrimPatternFill* pattern = CopyPatternSettingsOf(first))
        target->SetPatternFill(pattern);
}

void CDV_VrimObject::ExportFills(CDV_VrimObject* target)
{
    if (!target)
        return;
    // Goes down one level only: a container is represented by its first child, a leaf by itself.
    // The setters are called even if the source has no settings.
    CDV_VrimObject* source = m_vecChildren.empty() ? this : m_vecChildren.front();
    target->SetRhinestoneFill(source->GetRhinestoneFill(), true);
    target->SetLatticeFill(source->GetLatticeFill(), true);
}

void CDV_VrimObject::ExportToolAndPreset(CDV_VrimObject* target)
{
    if (!target)
        return;
    // The tool comes from the first child here, while CopyAttributesTo takes the container's own
    // tool number.
    CDV_VrimObject* source = m_vecChildren.empty() ? this : m_vecChildren.front();
    target->SetTool(source->m_nTool);
    target->SetCutMaterialPreset(source->GetCutMaterialPreset());
}
