// Object attachments and generated fills: the custom stroke and its dash object, the rhinestone,
// lattice, line-fill and pierce settings with the objects generated from them, and the
// pattern-fill object. At most one of the four generated fills exists at a time. The generators
// live above the document model and are reached through the object hooks.
#include "document/CDV_VrimFillSettings.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectDash.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectHooks.h"

namespace {

template <class T>
void AttachDelete(T*& p)
{
    // Deleting null does nothing, so callers need no test; the reset keeps a later release from
    // deleting the same object twice.
    delete p;
    p = nullptr;
}

// A copy of a settings record through the hook, or a default record of the base type.
template <class T>
T* AttachCopySettings(const std::function<T*(const T&)>& copy, const T& settings)
{
    // Without a hook, or when the hook returns null, the result is a default record that does not
    // carry the given values. It is never null, and the caller owns it.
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
    // An object without a path list counts as zero, here and in the two counts below.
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
    // The style is held by pointer, not copied, so the record has to outlive its use here. Setting
    // the same pointer again does not invalidate the object, even if the record's lengths have
    // changed.
    if (style != m_pCustomStroke) {
        m_pCustomStroke = style;
        Invalidate();
    }
    // Null only detaches the style; a dash object already built stays until RebuildDash drops it
    // or GetDash hands it out.
    if (!style)
        return;
    // A first length of 0 means a solid line, which needs no dash object; an existing one goes
    // even when build is false.
    if (style->m_dLengths[0] == 0.0) {
        if (m_pDash) {
            delete m_pDash;
            m_pDash = nullptr;
        }
        return;
    }
    if (!build)
        return;
    CDV_VrimObjectDash* dash = new CDV_VrimObjectDash();
    dash->SetSource(this);
    // The member is switched to the finished dash before the old one is deleted, so it never
    // points to a destroyed object.
    CDV_VrimObject* old = m_pDash;
    m_pDash = dash;
    delete old;
}

bool CDV_VrimObject::HasDashPattern()
{
    return m_pCustomStroke && m_pCustomStroke->m_dLengths[0] != 0.0;
}

bool CDV_VrimObject::IsDashSource()
{
    return false;
}

bool CDV_VrimObject::RebuildDash(std::vector<CDV_VrimObject*>* list)
{
    if (!m_bWeld && !m_bOutsideArea && HasDashPattern()) {
        CDV_VrimObjectDash* dash = new CDV_VrimObjectDash();
        dash->SetSource(this);
        // The list gets a dash object of its own. The first one belongs to this object and is
        // deleted at the next rebuild, so sharing it would leave the list with a dead pointer.
        if (list) {
            CDV_VrimObjectDash* second = new CDV_VrimObjectDash();
            second->SetSource(this);
            list->push_back(second);
        }
        CDV_VrimObject* old = m_pDash;
        m_pDash = dash;
        delete old;
        return true;
    }
    // Reached when the object is a weld, lies outside the area or has no dash pattern: a dash left
    // from before is removed.
    AttachDelete(m_pDash);
    return false;
}

CDV_VrimObjectDash* CDV_VrimObject::GetDash(bool detach)
{
    CDV_VrimObjectDash* dash = static_cast<CDV_VrimObjectDash*>(m_pDash);
    // Detaching passes ownership to the caller; otherwise the dash stays owned here and is valid
    // only until the next rebuild.
    if (detach)
        m_pDash = nullptr;
    return dash;
}

// ---------------------------------------------------------------------------------------------
// Generated fills

bool CDV_VrimObject::HasRhinestoneObject()
{
    if (m_pRhinestoneObject)
        return true;
    for (CDV_VrimObject* child : m_vecChildren)
        if (child->HasRhinestoneObject())
            return true;
    return false;
}

bool CDV_VrimObject::SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build)
{
    // An object with a path object takes no generated fill, yet the call still returns true, so
    // true does not prove that the settings were stored. The other three fill setters do the same.
    if (m_pPathObject)
        return true;
    if (!settings) {
        AttachDelete(m_pRhinestoneSettings);
        AttachDelete(m_pRhinestoneObject);
        return true;
    }
    // The mask leaves out bit 1, so lattice, line fill and pierce go, here and in the children,
    // while the rhinestone settings survive. The argument may therefore be the record that
    // GetRhinestoneFill returned: it is copied first and the old record is deleted afterwards.
    ReleaseFills(0xFFFE);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    CDV_VrimRhinestoneSettings* copy = AttachCopySettings(hooks.copyRhinestoneSettings, *settings);
    delete m_pRhinestoneSettings;
    m_pRhinestoneSettings = copy;
    if (build) {
        AttachDelete(m_pRhinestoneObject);
        CDV_VrimObject* made = hooks.newRhinestoneObject ? hooks.newRhinestoneObject(this, m_pRhinestoneSettings) : nullptr;
        // On failure the new settings stay without an object, and RebuildRhinestone can try again
        // from that state.
        if (!made)
            return false;
        m_pRhinestoneObject = made;
    }
    return true;
}

CDV_VrimRhinestoneSettings* CDV_VrimObject::GetRhinestoneFill()
{
    return m_pRhinestoneSettings;
}

void CDV_VrimObject::RebuildRhinestone()
{
    // Generates the object only when it is missing; one that exists is kept and rebuilds itself
    // through the call below.
    if (m_pRhinestoneSettings && !m_pRhinestoneObject) {
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        if (hooks.newRhinestoneObject)
            m_pRhinestoneObject = hooks.newRhinestoneObject(this, nullptr);
    }
    if (m_pRhinestoneObject)
        m_pRhinestoneObject->RebuildRhinestone();
}

bool CDV_VrimObject::SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build)
{
    if (m_pPathObject)
        return true;
    if (settings) {
        // This mask includes the lattice bit, so the settings held here are deleted before the
        // copy is made. The argument must not be the record returned by GetLatticeFill. The
        // release also leaves both lattice members null, so the plain assignments below lose
        // nothing.
        ReleaseFills(0xFFFF);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        m_pLatticeSettings = AttachCopySettings(hooks.copyLatticeSettings, *settings);
        // A missing hook or a null result is not reported: the settings stay and the call returns
        // true. RebuildLattice generates the object later.
        if (build && hooks.newLatticeObject)
            m_pLatticeObject = hooks.newLatticeObject(this, *m_pLatticeSettings);
    } else {
        AttachDelete(m_pLatticeObject);
        AttachDelete(m_pLatticeSettings);
    }
    return true;
}

CDV_VrimLatticeSettings* CDV_VrimObject::GetLatticeFill()
{
    return m_pLatticeSettings;
}

void CDV_VrimObject::RebuildLattice()
{
    if (!m_pLatticeSettings)
        return;
    if (m_pLatticeObject) {
        // The pending state decides how much work is done on an existing lattice: 0 keeps it, 1
        // only moves it to this object's position and clears the state, and other values delete it
        // and generate it anew. Without an existing object the state is not looked at.
        if (m_nPendingFillUpdate == 0)
            return;
        if (m_nPendingFillUpdate == 1) {
            double x = 0.0, y = 0.0;
            GetPosition(&x, &y);
            m_pLatticeObject->SetPosition(x, y);
            m_nPendingFillUpdate = 0;
            return;
        }
        AttachDelete(m_pLatticeObject);
    }
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (!hooks.newLatticeObject)
        return;
    m_pLatticeObject = hooks.newLatticeObject(this, *m_pLatticeSettings);
    if (m_pLatticeObject)
        m_pLatticeObject->SetFillOwner(this);
}

bool CDV_VrimObject::SetLineFill(const CDV_VrimLineFillSettings* settings, bool build, CDV_VrimObject* reference)
{
    if (m_pPathObject)
        return true;
    if (settings) {
        // As with the lattice, the record returned by GetLineFill must not be passed in, because
        // it is deleted here before the copy.
        ReleaseFills(0xFFFF);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        m_pLineFillSettings = AttachCopySettings(hooks.copyLineFillSettings, *settings);
        if (build && hooks.newLineFillObject)
            m_pLineFillObject = hooks.newLineFillObject(this, *m_pLineFillSettings, reference);
    } else {
        AttachDelete(m_pLineFillObject);
        AttachDelete(m_pLineFillSettings);
    }
    return true;
}

CDV_VrimLineFillSettings* CDV_VrimObject::GetLineFill()
{
    return m_pLineFillSettings;
}

void CDV_VrimObject::RebuildLineFill()
{
    if (!m_pLineFillSettings)
        return;
    // Unlike the lattice, the line fill ignores the pending state and is generated anew on each
    // call. The reference object given to SetLineFill is not remembered, so the hook gets null in
    // its place.
    AttachDelete(m_pLineFillObject);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (hooks.newLineFillObject)
        m_pLineFillObject = hooks.newLineFillObject(this, *m_pLineFillSettings, nullptr);
}

bool CDV_VrimObject::SetPierce(const CDV_VrimPierceSettings* settings, bool build)
{
    if (m_pPathObject)
        return true;
    if (settings) {
        // Deletes the current pierce settings as well, so the argument has to be a record other
        // than the one GetPierce returned.
        ReleaseFills(0xFFFF);
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        m_pPierceSettings = AttachCopySettings(hooks.copyPierceSettings, *settings);
        if (build && hooks.newPierceObject)
            m_pPierceObject = hooks.newPierceObject(this, *m_pPierceSettings);
    } else {
        AttachDelete(m_pPierceObject);
        AttachDelete(m_pPierceSettings);
    }
    return true;
}

CDV_VrimPierceSettings* CDV_VrimObject::GetPierce()
{
    return m_pPierceSettings;
}

void CDV_VrimObject::RebuildPierce()
{
    if (!m_pPierceSettings)
        return;
    // The old object goes first; if the hook is not set, the settings remain and the object has no
    // pierce object until a later rebuild.
    AttachDelete(m_pPierceObject);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (hooks.newPierceObject)
        m_pPierceObject = hooks.newPierceObject(this, *m_pPierceSettings);
}

void CDV_VrimObject::RebuildFills()
{
    // An object with children passes the call down and does not rebuild fills of its own.
    if (!m_vecChildren.empty()) {
        for (CDV_VrimObject* child : m_vecChildren)
            child->RebuildFills();
        return;
    }
    // An object of the rhinestone kind takes part even without settings. The three calls below
    // need no such test, since each returns at once when its settings are missing.
    if (m_pRhinestoneSettings || m_nKind == kVrimKindRhinestone)
        RebuildRhinestone();
    RebuildLattice();
    RebuildLineFill();
    RebuildPierce();
}

void CDV_VrimObject::ReleaseFills(int flags)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->ReleaseFills(flags);
    // The bits are 1 rhinestone, 2 lattice, 4 line fill and 8 pierce, so 0xFFFF releases all four
    // and 0xFFFE spares the rhinestone. Children have already been handled with the same mask.
    if (flags & 1) {
        AttachDelete(m_pRhinestoneSettings);
        if (m_pRhinestoneObject) {
            // Invalidate runs while the generated object is still attached. Dropping settings that
            // have no object does not invalidate anything; the other three branches follow the
            // same rule.
            Invalidate();
            AttachDelete(m_pRhinestoneObject);
        }
    }
    if (flags & 2) {
        if (m_pLatticeObject) {
            Invalidate();
            AttachDelete(m_pLatticeObject);
        }
        AttachDelete(m_pLatticeSettings);
    }
    if (flags & 4) {
        if (m_pLineFillObject) {
            Invalidate();
            AttachDelete(m_pLineFillObject);
        }
        AttachDelete(m_pLineFillSettings);
    }
    if (flags & 8) {
        if (m_pPierceObject) {
            Invalidate();
            AttachDelete(m_pPierceObject);
        }
        AttachDelete(m_pPierceSettings);
    }
}

bool CDV_VrimObject::HasFillObjects()
{
    for (CDV_VrimObject* child : m_vecChildren)
        if (child->HasFillObjects())
            return true;
    // Only generated objects count: settings stored with build false give false until a rebuild
    // has made the object.
    return m_pRhinestoneObject || m_pLatticeObject || m_pLineFillObject || m_pPierceObject;
}

void CDV_VrimObject::SetPendingFillUpdate(CDV_VrimObject* object, int state)
{
    if (!object)
        return;
    // The state goes to the object and its whole subtree, because RebuildFills descends to the
    // children and each one checks its own state in RebuildLattice.
    object->m_nPendingFillUpdate = state;
    for (CDV_VrimObject* child : object->m_vecChildren)
        SetPendingFillUpdate(child, state);
}

// ---------------------------------------------------------------------------------------------
// Pattern fill

bool CDV_VrimObject::SetPatternFill(const CDV_VrimPatternFill* settings)
{
    // The lattice object gets the same pattern, or the same null, before the early return below,
    // so it is updated even when this object's own pattern stays as it is.
    if (m_pLatticeObject)
        m_pLatticeObject->SetPatternFill(settings);
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (settings) {
        // The settings of the pattern object in place: nothing changes.
        if (m_pPatternFill && hooks.getPatternFill && hooks.getPatternFill(m_pPatternFill) == settings)
            return true;
        // Has to come after the test above: when the settings are those of the current pattern
        // object, deleting it first could destroy the record that the new one is made from.
        AttachDelete(m_pPatternFill);
        if (hooks.newPatternObject)
            m_pPatternFill = hooks.newPatternObject(this, *settings);
        if (hooks.getPatternFillIds) {
            uint32_t a = 0, b = 0;
            hooks.getPatternFillIds(*settings, a, b);
            AddIdA(a, true);
            AddIdB(b, true);
        }
    } else if (m_pPatternFill) {
        // The ids are read from the record of the pattern object, so they must be fetched and
        // removed before that object is deleted. If either hook is not set, the ids stay
        // registered.
        const CDV_VrimPatternFill* held = hooks.getPatternFill ? hooks.getPatternFill(m_pPatternFill) : nullptr;
        if (held && hooks.getPatternFillIds) {
            uint32_t a = 0, b = 0;
            hooks.getPatternFillIds(*held, a, b);
            RemoveIdA(a);
            RemoveIdB(b);
        }
        AttachDelete(m_pPatternFill);
    }
    return true;
}

bool CDV_VrimObject::GetPatternFillInto(const CDV_VrimPatternFill*& out)
{
    // The result is true when there is no pattern fill and false when there is one. In the second
    // case the output can still be null, if the hook is not set, so callers must test the pointer
    // too.
    out = nullptr;
    if (!m_pPatternFill)
        return true;
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (hooks.getPatternFill)
        out = hooks.getPatternFill(m_pPatternFill);
    return false;
}
