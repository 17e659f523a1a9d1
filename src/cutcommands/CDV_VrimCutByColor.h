// Colour groups: the cuttable objects of a cut sorted by fill or line colour (or pattern,
// gradient, image), so that the colours can be cut one after the other, left out or reordered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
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

  // A colour as the key of a hashed lookup, equal exactly when CDV_Color::Equals holds: the
  // model, the components that model compares and alpha (minus zero counts as zero).
  struct COLOR_KEY
  {
    int32_t m_nModel = 0;
    double m_dValues[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    bool operator==(const COLOR_KEY& other) const;
  };
  struct COLOR_KEY_HASH
  {
    size_t operator()(const COLOR_KEY& key) const;
  };
  // The key of a colour; false for a colour that equals no colour, itself included (a NaN
  // component that its model compares), which a lookup must never find.
  static bool MakeColorKey(const CDV_Color& color, COLOR_KEY& out);

  // The members of a large colour group, for telling whether an object is in it already: one
  // slot an address in a table of at least twice as many slots as members (open addressing),
  // where a set of nodes made and freed one per member.
  class MEMBER_SET
  {
  public:
    bool empty() const { return m_nCount == 0; }
    size_t size() const { return m_nCount; }
    // True when the object was not in the set yet (and now is); false for null.
    bool insert(const CDV_VrimObject* object);
    bool contains(const CDV_VrimObject* object) const;
    void clear();

  private:
    size_t SlotOf(const CDV_VrimObject* object) const;
    void Grow();
    std::vector<const CDV_VrimObject*> m_vSlots;  // null where free; the size a power of two
    size_t m_nCount = 0;
  };

  struct CUT_COLOR_GROUP
  {
    int32_t m_nKind = kGroupNoColor;
    CDV_Color m_Color;                                // kind 1; black otherwise
    const CDV_VrimPatternFill* m_pPattern = nullptr;  // kind 2 key
    const CDV_VrimGradient* m_pGradient = nullptr;    // kind 3 key
    uint8_t m_bEnabled = 1;
    std::vector<CDV_VrimObject*> m_vObjects;  // not owned, in the order added
    // The same objects once the group holds more than a few (empty before), for lookups.
    MEMBER_SET m_setMembers;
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
    // What FindOrMake looks a group up by: the kind, and the colour of a kind-1 group or the
    // key of a pattern or gradient group.
    struct GROUP_KEY
    {
      int32_t m_nKind = kGroupNoColor;
      COLOR_KEY m_Color;
      const void* m_pKey = nullptr;
      bool operator==(const GROUP_KEY& other) const
      {
        return m_nKind == other.m_nKind && m_Color == other.m_Color && m_pKey == other.m_pKey;
      }
    };
    struct GROUP_KEY_HASH
    {
      size_t operator()(const GROUP_KEY& key) const;
    };

    // The first group made for each key; a group is never made twice for one key, so it is
    // also the first of its kind and key in the groups' order, whatever MoveGroup did.
    std::unordered_map<GROUP_KEY, CUT_COLOR_GROUP*, GROUP_KEY_HASH> m_mapGroupsByKey;
    // The number of groups the map has seen; groups put into the vector by hand make it
    // differ, and the map is then made again from the vector.
    size_t m_nGroupsIndexed = 0;

    void IndexGroups();
    static bool MakeGroupKey(int32_t kind, const CDV_Color* color, const void* key, GROUP_KEY& out);

    CUT_COLOR_GROUP* FindOrMake(int32_t kind, const CDV_Color* color, const void* key);
    void Join(CUT_COLOR_GROUP* group, CDV_VrimObject* object);
    bool JoinColorGroup(CDV_VrimObject* object, const CDV_Color& color);
  };
};
