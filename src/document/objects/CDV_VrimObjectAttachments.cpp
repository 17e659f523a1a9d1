// Object attachments and generated fills: the custom stroke and its dash object, the rhinestone,
// lattice, line-fill and pierce settings with the objects generated from them, and the
// pattern-fill object. At most one of the four generated fills exists at a time. The generators
// live above the document model and are reached through the object hooks.
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"

namespace {

template <class T>
void AttachDelete(T*& p)
{
    delete p;
    p = nullptr;
}

// A copy of a settings record through the hook, or a default record of the base type.
template <class T>
T* AttachCopySettings(const std::function<T*(const T&)>& copy, const T& settings)
{
    // A missing hook and a hook that returns null both fall through to the default record, so the
    // result is never null and the setters below may dereference it unchecked. The new record
    // belongs to the caller; a default one carries none of the values in settings.
    if (copy)
        if (T* c = copy(settings))
            return c;
    return new T();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Point counts

int64_t CDV_VrimObject::CountEffectiveSubpaths()
{
    // The three counts here ask for the same path list (4), so they describe the same geometry,
    // and an object that yields no list counts as 0.
    const CDV_VrimPathList* list = GetPathList(4);
    return list ? list->GetSubpathCount() : 0;
}

int64_t CDV_VrimObject::GetPointCount()
{
    const CDV_VrimPathList* list = GetPathList(4);
    return list ? list->GetTotalPointCount() : 0;
}

int64_t CDV_VrimObject::GetAnchorCount()
{
    const CDV_VrimPathList* list = GetPathList(4);
    return list ? list->GetNodeCount() : 0;
}

// ---------------------------------------------------------------------------------------------
// Custom stroke and dash object

void CDV_VrimObject::SetCustomStroke(CDV_VrimLineStyle* style, bool build)
{
    // The comparison is by pointer. Passing the same style again skips Invalidate but still runs
    // the dash steps below, so lengths edited inside that record take effect.
    if (style != Rare().m_pCustomStroke) {
        SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, style);
        Invalidate();
    }
    if (!style)
        return;
    // A first length of 0 means an undashed stroke, so a dash object left from an earlier style is
    // dropped even when build is false.
    if (style->m_dLengths[0] == 0.0) {
        if (Rare().m_pDash) {
            delete Rare().m_pDash;
            SetRare(&CDV_VrimObjectRareFields::m_pDash, nullptr);
        }
        return;
    }
    // With build false a patterned style is only stored; a dash object already present stays until
    // RebuildDash or a later call with build replaces it.
    if (!build)
        return;
    CDV_VrimObjectDash* dash = new CDV_VrimObjectDash();
    dash->SetSource(this);
    // The old dash is deleted only after the field points at the new one, so the field never holds
    // a freed object in between.
    CDV_VrimObject* old = Rare().m_pDash;
    SetRare(&CDV_VrimObjectRareFields::m_pDash, dash);
    delete old;
}

bool CDV_VrimObject::HasDashPattern()
{
    // Only the first length decides: a style with lengths 0, 3 counts as having no pattern, one
    // with 3, 0 has one. The pointer test must come first because an object may have no custom
    // stroke.
    return Rare().m_pCustomStroke && Rare().m_pCustomStroke->m_dLengths[0] != 0.0;
}

bool CDV_VrimObject::IsDashSource()
{
    return false;
}

// Returns true when a fresh dash is in place. An object with m_bWeld or m_bOutsideArea set, or
// without a pattern, loses its dash instead and gives false.
bool CDV_VrimObject::RebuildDash(std::vector<CDV_VrimObject*>* list)
{
    if (!m_bWeld && !m_bOutsideArea && HasDashPattern()) {
        CDV_VrimObjectDash* dash = new CDV_VrimObjectDash();
        dash->SetSource(this);
        // The list receives a second, separate dash. This object neither keeps nor deletes it, so
        // whoever supplied the list must take care of it, while the first one stays owned here.
        if (list) {
            CDV_VrimObjectDash* second = new CDV_VrimObjectDash();
            second->SetSource(this);
            list->push_back(second);
        }
        CDV_VrimObject* old = Rare().m_pDash;
        SetRare(&CDV_VrimObjectRareFields::m_pDash, dash);
        delete old;
        return true;
    }
    DeleteRare(&CDV_VrimObjectRareFields::m_pDash);
    return false;
}

// With detach the field is cleared without a delete, so ownership passes to the caller; otherwise
// the pointer stays owned by this object and is valid only until the next rebuild. The cast relies
// on m_pDash being filled with CDV_VrimObjectDash objects, as the builders above do.
CDV_VrimObjectDash* CDV_VrimObject::GetDash(bool detach)
{
    CDV_VrimObjectDash* dash = static_cast<CDV_VrimObjectDash*>(Rare().m_pDash);
    if (detach)
        SetRare(&CDV_VrimObjectRareFields::m_pDash, nullptr);
    return dash;
}

// ---------------------------------------------------------------------------------------------
// Generated fills

bool CDV_VrimObject::HasRhinestoneObject()
{
    if (Rare().m_pRhinestoneObject)
        return true;
    for (CDV_VrimObject* child : m_vecChildren)
        if (child->HasRhinestoneObject())
            return true;
    return false;
}

bool CDV_VrimObject::SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build)
{
    // An object with a path object takes no generated fill: the call changes nothing and still
    // returns true, so true does not prove that the settings were stored. The other three fill
    // setters begin the same way.
    if (Rare().m_pPathObject)
        return true;
    if (!settings) {
        DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings);
        DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject);
        return true;
    }
    // 0xFFFE has bit 1 clear, so the lattice, line fill and pierce go, here and in the children,
    // but the rhinestone record survives. The copy is thus taken before the old record is deleted,
    // and settings may point at the record this object already holds.
    ReleaseFills(0xFFFE);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    CDV_VrimRhinestoneSettings* copy = AttachCopySettings(hooks.copyRhinestoneSettings, *settings);
    delete Rare().m_pRhinestoneSettings;
    SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings, copy);
    if (build) {
        DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject);
        CDV_VrimObject* made = hooks.newRhinestoneObject ? hooks.newRhinestoneObject(this, Rare().m_pRhinestoneSettings) : nullptr;
        // The one failure reported by the fill setters. The settings stay stored without an
        // object, which is the state RebuildRhinestone looks for when it generates one.
        if (!made)
            return false;
        SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject, made);
    }
    return true;
}

CDV_VrimRhinestoneSettings* CDV_VrimObject::GetRhinestoneFill()
{
    return Rare().m_pRhinestoneSettings;
}

void CDV_VrimObject::RebuildRhinestone()
{
    // Generates an object only when settings exist without one; an existing object is kept and
    // told to rebuild itself below, as is a newly made one.
    if (Rare().m_pRhinestoneSettings && !Rare().m_pRhinestoneObject) {
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        if (hooks.newRhinestoneObject)
            SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject, hooks.newRhinestoneObject(this, nullptr));
    }
    if (Rare().m_pRhinestoneObject)
        Rare().m_pRhinestoneObject->RebuildRhinestone();
}

bool CDV_VrimObject::SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build)
{
    if (Rare().m_pPathObject)
        return true;
    if (settings) {
        // 0xFFFF covers all four fill bits, so the lattice fields are empty before the new
        // pointers go in. The children lose their generated fills as well.
        ReleaseFills(0xFFFF);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        SetRare(&CDV_VrimObjectRareFields::m_pLatticeSettings, AttachCopySettings(hooks.copyLatticeSettings, *settings));
        // Without build or without a generator only the settings are kept, and RebuildLattice can
        // generate the object later. The generator is given the stored copy, not the caller's
        // record.
        if (build && hooks.newLatticeObject)
            SetRare(&CDV_VrimObjectRareFields::m_pLatticeObject, hooks.newLatticeObject(this, *Rare().m_pLatticeSettings));
    } else {
        // Clearing touches only this object's lattice; its other fills and the fills of its
        // children stay.
        DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeObject);
        DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeSettings);
    }
    return true;
}

CDV_VrimLatticeSettings* CDV_VrimObject::GetLatticeFill()
{
    return Rare().m_pLatticeSettings;
}

// The pending state matters only while a lattice object exists: 0 keeps it as it is, 1 moves it,
// and other values discard and regenerate it. With no object present one is generated whatever the
// state.
void CDV_VrimObject::RebuildLattice()
{
    if (!Rare().m_pLatticeSettings)
        return;
    if (Rare().m_pLatticeObject) {
        if (Rare().m_nPendingFillUpdate == 0)
            return;
        if (Rare().m_nPendingFillUpdate == 1) {
            // A pure move avoids regenerating: if this object now sits at 30, 12, the lattice is
            // set to 30, 12 and the state returns to 0, so the next rebuild leaves it alone.
            double x = 0.0, y = 0.0;
            GetPosition(&x, &y);
            Rare().m_pLatticeObject->SetPosition(x, y);
            SetRare(&CDV_VrimObjectRareFields::m_nPendingFillUpdate, 0);
            return;
        }
        DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeObject);
    }
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (!hooks.newLatticeObject)
        return;
    SetRare(&CDV_VrimObjectRareFields::m_pLatticeObject, hooks.newLatticeObject(this, *Rare().m_pLatticeSettings));
    if (Rare().m_pLatticeObject)
        Rare().m_pLatticeObject->SetFillOwner(this);
}

bool CDV_VrimObject::SetLineFill(const CDV_VrimLineFillSettings* settings, bool build, CDV_VrimObject* reference)
{
    if (Rare().m_pPathObject)
        return true;
    if (settings) {
        ReleaseFills(0xFFFF);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        SetRare(&CDV_VrimObjectRareFields::m_pLineFillSettings, AttachCopySettings(hooks.copyLineFillSettings, *settings));
        // The reference object is handed to the generator for this build only and is not stored
        // here; RebuildLineFill passes null in its place.
        if (build && hooks.newLineFillObject)
            SetRare(&CDV_VrimObjectRareFields::m_pLineFillObject, hooks.newLineFillObject(this, *Rare().m_pLineFillSettings, reference));
    } else {
        DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillObject);
        DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillSettings);
    }
    return true;
}

CDV_VrimLineFillSettings* CDV_VrimObject::GetLineFill()
{
    return Rare().m_pLineFillSettings;
}

void CDV_VrimObject::RebuildLineFill()
{
    if (!Rare().m_pLineFillSettings)
        return;
    // Unlike the lattice, a line fill has no pending state to consult and is regenerated on each
    // call. Without a generator the object is left with settings only.
    DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillObject);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (hooks.newLineFillObject)
        SetRare(&CDV_VrimObjectRareFields::m_pLineFillObject, hooks.newLineFillObject(this, *Rare().m_pLineFillSettings, nullptr));
}

bool CDV_VrimObject::SetPierce(const CDV_VrimPierceSettings* settings, bool build)
{
    if (Rare().m_pPathObject)
        return true;
    if (settings) {
        ReleaseFills(0xFFFF);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        SetRare(&CDV_VrimObjectRareFields::m_pPierceSettings, AttachCopySettings(hooks.copyPierceSettings, *settings));
        if (build && hooks.newPierceObject)
            SetRare(&CDV_VrimObjectRareFields::m_pPierceObject, hooks.newPierceObject(this, *Rare().m_pPierceSettings));
    } else {
        DeleteRare(&CDV_VrimObjectRareFields::m_pPierceObject);
        DeleteRare(&CDV_VrimObjectRareFields::m_pPierceSettings);
    }
    return true;
}

CDV_VrimPierceSettings* CDV_VrimObject::GetPierce()
{
    return Rare().m_pPierceSettings;
}

void CDV_VrimObject::RebuildPierce()
{
    if (!Rare().m_pPierceSettings)
        return;
    // The pierce object is likewise discarded and made anew from the stored settings each time.
    DeleteRare(&CDV_VrimObjectRareFields::m_pPierceObject);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (hooks.newPierceObject)
        SetRare(&CDV_VrimObjectRareFields::m_pPierceObject, hooks.newPierceObject(this, *Rare().m_pPierceSettings));
}

void CDV_VrimObject::RebuildFills()
{
    // An object with children only passes the call down; fills set on the group itself are not
    // rebuilt here.
    if (!m_vecChildren.empty()) {
        for (CDV_VrimObject* child : m_vecChildren)
            child->RebuildFills();
        return;
    }
    // A rhinestone-kind object gets the call even when it holds no settings of its own.
    if (Rare().m_pRhinestoneSettings || m_nKind == kVrimKindRhinestone)
        RebuildRhinestone();
    RebuildLattice();
    RebuildLineFill();
    RebuildPierce();
}

// Bits select the fills: 1 rhinestone, 2 lattice, 4 line fill, 8 pierce; higher bits are ignored.
// A value of 6, for example, drops the lattice and line fill throughout the subtree. Settings go
// together with their object, so a later RebuildFills does not bring a released fill back.
void CDV_VrimObject::ReleaseFills(int flags)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->ReleaseFills(flags);
    if (flags & 1) {
        DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings);
        if (Rare().m_pRhinestoneObject) {
            Invalidate();
            DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject);
        }
    }
    if (flags & 2) {
        // Invalidate runs while the generated object is still attached, and only if there is one;
        // dropping settings alone does not invalidate.
        if (Rare().m_pLatticeObject) {
            Invalidate();
            DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeObject);
        }
        DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeSettings);
    }
    if (flags & 4) {
        if (Rare().m_pLineFillObject) {
            Invalidate();
            DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillObject);
        }
        DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillSettings);
    }
    if (flags & 8) {
        if (Rare().m_pPierceObject) {
            Invalidate();
            DeleteRare(&CDV_VrimObjectRareFields::m_pPierceObject);
        }
        DeleteRare(&CDV_VrimObjectRareFields::m_pPierceSettings);
    }
}

bool CDV_VrimObject::HasFillObjects()
{
    for (CDV_VrimObject* child : m_vecChildren)
        if (child->HasFillObjects())
            return true;
    // Only generated objects count; settings waiting for a build do not.
    return Rare().m_pRhinestoneObject || Rare().m_pLatticeObject || Rare().m_pLineFillObject || Rare().m_pPierceObject;
}

void CDV_VrimObject::SetPendingFillUpdate(CDV_VrimObject* object, int state)
{
    if (!object)
        return;
    // The state goes to the whole subtree because RebuildFills works on the leaves, where
    // RebuildLattice reads it.
    object->SetRare(&CDV_VrimObjectRareFields::m_nPendingFillUpdate, state);
    for (CDV_VrimObject* child : object->m_vecChildren)
        SetPendingFillUpdate(child, state);
}

// ---------------------------------------------------------------------------------------------
// Pattern fill

bool CDV_VrimObject::SetPatternFill(const CDV_VrimPatternFill* settings)
{
    // A lattice object takes the same pattern, or the same clearing, in addition to this object.
    if (Rare().m_pLatticeObject)
        Rare().m_pLatticeObject->SetPatternFill(settings);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (settings) {
        // The settings of the pattern object in place: nothing changes.
        if (Rare().m_pPatternFill && hooks.getPatternFill && hooks.getPatternFill(Rare().m_pPatternFill) == settings)
            return true;
        // The ids of the pattern it replaces go with it.
        if (const CDV_VrimPatternFill* held = Rare().m_pPatternFill && hooks.getPatternFill
                                                  ? hooks.getPatternFill(Rare().m_pPatternFill)
                                                  : nullptr;
            held && hooks.getPatternFillIds) {
            // The held settings are obtained through the pattern object, so their ids must be read
            // before that object is deleted below.
            uint32_t a = 0, b = 0;
            hooks.getPatternFillIds(*held, a, b);
            RemoveIdA(a);
            RemoveIdB(b);
        }
        DeleteRare(&CDV_VrimObjectRareFields::m_pPatternFill);
        if (hooks.newPatternObject)
            SetRare(&CDV_VrimObjectRareFields::m_pPatternFill, hooks.newPatternObject(this, *settings));
        if (hooks.getPatternFillIds) {
            uint32_t a = 0, b = 0;
            hooks.getPatternFillIds(*settings, a, b);
            AddIdA(a, true);
            AddIdB(b, true);
        }
        // Another pattern is a change of the object (an undo step records it).
        Invalidate();
    } else if (Rare().m_pPatternFill) {
        const CDV_VrimPatternFill* held = hooks.getPatternFill ? hooks.getPatternFill(Rare().m_pPatternFill) : nullptr;
        if (held && hooks.getPatternFillIds) {
            // Clearing follows the same order: ids out first, then the pattern object. With no
            // pattern in place, a null argument changes nothing on this object.
            uint32_t a = 0, b = 0;
            hooks.getPatternFillIds(*held, a, b);
            RemoveIdA(a);
            RemoveIdB(b);
        }
        DeleteRare(&CDV_VrimObjectRareFields::m_pPatternFill);
        Invalidate();
    }
    return true;
}

// The result reads in reverse: true means there is no pattern object, false means there is one.
// Even with false, out stays null if the getPatternFill hook is not set.
bool CDV_VrimObject::GetPatternFillInto(const CDV_VrimPatternFill*& out)
{
    out = nullptr;
    if (!Rare().m_pPatternFill)
        return true;
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (hooks.getPatternFill)
        out = hooks.getPatternFill(Rare().m_pPatternFill);
    return false;
}
