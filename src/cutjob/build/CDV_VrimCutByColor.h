// Colour groups: the cuttable objects of a cut sorted by fill or line colour (or pattern,
// gradient, image), so that the colours can be cut one after the other, left out or reordered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"

class CDV_VrimGradient;
class CDV_VrimObject;
class CDV_VrimPatternFill;

class CDV_VrimCutByColor
{
public:
    enum : int32_t
    {
        kGroupNoColor = 0,
        kGroupColor = 1,
        kGroupPattern = 2,
        kGroupGradient = 3,
        kGroupImages = 4095,
    };

    struct CUT_COLOR_GROUP
    {
        int32_t m_nKind = kGroupNoColor;
        CDV_Color m_Color;  // kind 1; black otherwise
        const CDV_VrimPatternFill* m_pPattern = nullptr;  // kind 2 key
        const CDV_VrimGradient* m_pGradient = nullptr;  // kind 3 key
        uint8_t m_bEnabled = 1;
        std::vector<CDV_VrimObject*> m_vObjects;  // not owned, in the order added
        std::unordered_set<const CDV_VrimObject*> m_setMembers;  // the same objects, for lookups
    };

    class CUT_COLOR_GROUPS
    {
    public:
        CUT_COLOR_GROUPS() = default;
        CUT_COLOR_GROUPS(const CUT_COLOR_GROUPS&) = delete;
        CUT_COLOR_GROUPS& operator=(const CUT_COLOR_GROUPS&) = delete;
        virtual ~CUT_COLOR_GROUPS();

        // Puts one object into its group (bit 0 of the mode groups by line colour). True when
        // grouped or set aside by its cut action; false for null or a kind without a group.
        virtual bool GroupObject(CDV_VrimObject* object, int mode);
        // Remembers the objects and groups each once; colour-layer key objects then join every
        // group. The groups are not emptied first, but an object already in a group is not added
        // again.
        bool SetObjects(const std::vector<CDV_VrimObject*>& objects);
        // Regroups the remembered objects when the mode changes; false when it does not.
        bool SetGroupingMode(bool byLineColor);
        bool IsByLineColor() const { return (m_nMode & 1) != 0; }
        void ClearGroups();
        int64_t GetGroupCount() const { return static_cast<int64_t>(m_vGroups.size()); }
        int64_t CountEnabledGroups() const;
        void CollectEnabledObjects(std::vector<CDV_VrimObject*>& out) const;
        void CollectAllObjects(std::vector<CDV_VrimObject*>& out) const;
        // The union of the enabled groups' object bounds (inches); false when there is none.
        bool GetEnabledBounds(CDV_Box2d& out) const;
        void CopyGroupList(std::vector<CUT_COLOR_GROUP*>& out) const { out = m_vGroups; }
        // Moves a group to the gap `to` between rows (removed, then inserted at to - 1 when
        // moving down, at to when moving up).
        bool MoveGroup(int64_t from, int64_t to);
        void SetCutByValue(int32_t value) { m_nCutBy = value; }
        CUT_COLOR_GROUP* GetGroup(int64_t i) const
        {
            return i >= 0 && i < GetGroupCount() ? m_vGroups[static_cast<size_t>(i)] : nullptr;
        }

        std::vector<CUT_COLOR_GROUP*> m_vGroups;  // owned
        std::vector<CDV_VrimObject*> m_vLayerKeyObjects;
        CUT_COLOR_GROUP* m_pImageGroup = nullptr;
        std::vector<CDV_VrimObject*> m_vRemembered;
        int32_t m_nCutBy = 0;
        uint8_t m_nMode = 0;

    private:
        CUT_COLOR_GROUP* FindOrMake(int32_t kind, const CDV_Color* color, const void* key);
        void Join(CUT_COLOR_GROUP* group, CDV_VrimObject* object);
        bool JoinColorGroup(CDV_VrimObject* object, const CDV_Color& color);
    };
};
