#include "cutjob/build/CDV_VrimCutByColor.h"

#include "cutjob/build/CDV_VrimCutJobHooks.h"
#include "document/objects/CDV_VrimObject.h"

CDV_VrimCutByColor::CUT_COLOR_GROUPS::~CUT_COLOR_GROUPS()
{
    ClearGroups();
}

void CDV_VrimCutByColor::CUT_COLOR_GROUPS::ClearGroups()
{
    for (CUT_COLOR_GROUP* g : m_vGroups)
        delete g;
    m_vGroups.clear();
    m_vLayerKeyObjects.clear();
    m_pImageGroup = nullptr;
}

void CDV_VrimCutByColor::CUT_COLOR_GROUPS::Join(CUT_COLOR_GROUP* group, CDV_VrimObject* object)
{
    if (!group || !object)
        return;
    if (group->m_setMembers.insert(object).second)
        group->m_vObjects.push_back(object);
}

CDV_VrimCutByColor::CUT_COLOR_GROUP* CDV_VrimCutByColor::CUT_COLOR_GROUPS::FindOrMake(int32_t kind,
                                                                                    const CDV_Color* color,
                                                                                    const void* key)
{
    for (CUT_COLOR_GROUP* g : m_vGroups) {
        if (g->m_nKind != kind)
            continue;
        if (kind == kGroupColor && !(color && g->m_Color.Equals(*color)))
            continue;
        if (kind == kGroupPattern && g->m_pPattern != key)
            continue;
        if (kind == kGroupGradient && g->m_pGradient != key)
            continue;
        return g;
    }
    auto* g = new CUT_COLOR_GROUP;
    g->m_nKind = kind;
    if (kind == kGroupColor && color)
        g->m_Color = *color;
    else
        g->m_Color.SetFromRgbValue(0);
    if (kind == kGroupPattern)
        g->m_pPattern = static_cast<const CDV_VrimPatternFill*>(key);
    if (kind == kGroupGradient)
        g->m_pGradient = static_cast<const CDV_VrimGradient*>(key);
    m_vGroups.push_back(g);
    return g;
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::JoinColorGroup(CDV_VrimObject* object, const CDV_Color& color)
{
    Join(FindOrMake(kGroupColor, &color, nullptr), object);
    return true;
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::GroupObject(CDV_VrimObject* object, int mode)
{
    if (!object)
        return false;
    if (object->m_nKind == kVrimKindImage) {
        if (!m_pImageGroup) {
            m_pImageGroup = new CUT_COLOR_GROUP;
            m_pImageGroup->m_nKind = kGroupImages;
            m_pImageGroup->m_Color.SetFromRgbValue(0);
            m_vGroups.push_back(m_pImageGroup);
        }
        Join(m_pImageGroup, object);
        return true;
    }
    int action = 0;
    object->GetCutDrawType(action);
    if (action == 9)
        return true;
    if (action == 5) {
        m_vLayerKeyObjects.push_back(object);
        return true;
    }
    CDV_VrimRhinestoneStones stones;
    if (GetCutJobHooks().getRhinestoneStones && GetCutJobHooks().getRhinestoneStones(object, stones)) {
        if (stones.fillStoneCount > 0) {
            CDV_Color c;
            object->GetFillColor(c);
            Join(FindOrMake(kGroupColor, &c, nullptr), stones.fillStones);
        }
        if (stones.outlineStoneCount > 0) {
            CDV_Color c;
            object->GetStrokeColor(c);
            Join(FindOrMake(kGroupColor, &c, nullptr), stones.outlineStones);
        }
        return true;
    }
    int stroke = 0;
    object->GetStrokeType(stroke);
    if (mode & 1) {
        if (stroke == 1 || stroke == 2) {
            CDV_Color c;
            object->GetStrokeColor(c);
            return JoinColorGroup(object, c);
        }
        if (stroke == 0) {
            Join(FindOrMake(kGroupNoColor, nullptr, nullptr), object);
            return true;
        }
        return false;
    }
    int fill = 0;
    object->GetFillType(fill);
    switch (fill) {
    case 0:
        if (stroke != 0) {
            CDV_Color c;
            object->GetStrokeColor(c);
            return JoinColorGroup(object, c);
        }
        Join(FindOrMake(kGroupNoColor, nullptr, nullptr), object);
        return true;
    case 1: {
        CDV_Color c;
        object->GetFillColor(c);
        return JoinColorGroup(object, c);
    }
    case 2: {
        const CDV_VrimPatternFill* pattern = nullptr;
        object->GetPatternFillInto(pattern);
        Join(FindOrMake(kGroupPattern, nullptr, pattern), object);
        return true;
    }
    case 3: {
        CDV_VrimGradient* gradient = nullptr;
        object->GetGradient(gradient);
        Join(FindOrMake(kGroupGradient, nullptr, gradient), object);
        return true;
    }
    default:
        return false;
    }
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::SetObjects(const std::vector<CDV_VrimObject*>& objects)
{
    if (&objects != &m_vRemembered)
        m_vRemembered = objects;
    std::unordered_set<const CDV_VrimObject*> keysSeen(m_vLayerKeyObjects.begin(), m_vLayerKeyObjects.end());
    for (CDV_VrimObject* o : m_vRemembered) {
        if (!o)
            continue;
        const size_t keys = m_vLayerKeyObjects.size();
        GroupObject(o, m_nMode);
        // A colour-layer key object is listed once however often it is handed over.
        if (m_vLayerKeyObjects.size() > keys && !keysSeen.insert(o).second)
            m_vLayerKeyObjects.pop_back();
    }
    for (CDV_VrimObject* key : m_vLayerKeyObjects)
        for (CUT_COLOR_GROUP* g : m_vGroups)
            Join(g, key);
    return true;
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::SetGroupingMode(bool byLineColor)
{
    const uint8_t mode = byLineColor ? 1 : 0;
    if ((m_nMode & 1) == mode)
        return false;
    m_nMode = static_cast<uint8_t>((m_nMode & ~1) | mode);
    ClearGroups();
    SetObjects(m_vRemembered);
    return true;
}

int64_t CDV_VrimCutByColor::CUT_COLOR_GROUPS::CountEnabledGroups() const
{
    int64_t n = 0;
    for (const CUT_COLOR_GROUP* g : m_vGroups)
        n += g->m_bEnabled ? 1 : 0;
    return n;
}

void CDV_VrimCutByColor::CUT_COLOR_GROUPS::CollectEnabledObjects(std::vector<CDV_VrimObject*>& out) const
{
    for (const CUT_COLOR_GROUP* g : m_vGroups)
        if (g->m_bEnabled)
            out.insert(out.end(), g->m_vObjects.begin(), g->m_vObjects.end());
}

void CDV_VrimCutByColor::CUT_COLOR_GROUPS::CollectAllObjects(std::vector<CDV_VrimObject*>& out) const
{
    for (const CUT_COLOR_GROUP* g : m_vGroups)
        out.insert(out.end(), g->m_vObjects.begin(), g->m_vObjects.end());
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::GetEnabledBounds(CDV_Box2d& out) const
{
    std::vector<CDV_VrimObject*> objects;
    CollectEnabledObjects(objects);
    CDV_VrimObject::GetObjectsBounds(objects, out);
    return !objects.empty();
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::MoveGroup(int64_t from, int64_t to)
{
    if (from < 0 || from >= GetGroupCount() || !m_vGroups[static_cast<size_t>(from)])
        return false;
    if (from == to)
        return true;
    CUT_COLOR_GROUP* g = m_vGroups[static_cast<size_t>(from)];
    m_vGroups.erase(m_vGroups.begin() + from);
    int64_t at = from < to ? to - 1 : to;
    if (at < 0)
        at = 0;
    if (at > GetGroupCount())
        at = GetGroupCount();
    m_vGroups.insert(m_vGroups.begin() + at, g);
    return true;
}
