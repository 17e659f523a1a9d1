// The material preset groups of a cut: the objects of a cut grouped by the material preset each
// carries (or, without one, by the current model's custom cut or draw preset) and by the object's
// tool, so that the cut can run one job per group and the user can switch groups on and off,
// reorder them and give a group another preset.
//
// A top-level node is a group (a preset and a tool shared by its members), its children are the
// member nodes (one per document object, with that object's own preset). A node owns its
// children; the document objects it points to are never deleted through it.
//
// The operations of CUT_MATERIAL_PRESET_GROUPS are defined with the cutter settings (they read the
// current cutter's custom presets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_ProcessMemory.h"

class CDV_VrimObject;

class CDV_VrimCutByMaterialPreset
{
public:
  struct PRESET_GROUP_NODE
  {
    // A default preset, tool 0, enabled, collapsed, no object, no children, the given parent.
    explicit PRESET_GROUP_NODE(PRESET_GROUP_NODE* parent);
    // Deletes the non-null children (recursively) in order. The node does not take itself
    // out of its parent's vector: whoever deletes a listed node removes its pointer.
    ~PRESET_GROUP_NODE();
    PRESET_GROUP_NODE(const PRESET_GROUP_NODE&) = delete;
    PRESET_GROUP_NODE& operator=(const PRESET_GROUP_NODE&) = delete;
    // Nodes come from the record blocks, so that the member nodes of a cut of thousands of
    // objects lie together and cost a few allocations; their chunks are given back once their
    // last node is freed.
    CDV_RECORD_BLOCKS_ALLOCATED;

    CDV_VrimCutMaterialPreset m_Preset;  // a group's preset; a member's copy of its object's own
    int64_t m_nTool = 0;                 // a group's tool: 0 the first tool; 0 for members
    uint8_t m_bImages = 0;               // the group of the image and pattern objects
    uint8_t m_bIncluded = 1;             // enabled: ticked to be cut
    uint8_t m_bReserved = 0;
    uint8_t m_bExpanded = 0;              // the dialogs show the group open
    CDV_VrimObject* m_pObject = nullptr;  // a member's document object; not owned
    PRESET_GROUP_NODE* m_pParent = nullptr;
    std::vector<PRESET_GROUP_NODE*> m_vecChildren;  // owned members, in the order added
  };

  // The groups of one cut, owned by the cut's job list and rebuilt for each cut.
  struct CUT_MATERIAL_PRESET_GROUPS
  {
    CUT_MATERIAL_PRESET_GROUPS();
    // Clears.
    virtual ~CUT_MATERIAL_PRESET_GROUPS();
    CUT_MATERIAL_PRESET_GROUPS(const CUT_MATERIAL_PRESET_GROUPS&) = delete;
    CUT_MATERIAL_PRESET_GROUPS& operator=(const CUT_MATERIAL_PRESET_GROUPS&) = delete;

    // Files one object: images and patterns into the images group, cut action 9 left out,
    // cut action 5 shared by all groups, any other object into the group of its tool and
    // preset. False for null.
    virtual bool AddObject(CDV_VrimObject* object);

    // AddObject for each non-null object, then the draw groups first, then the shared
    // objects into every group.
    void BuildFromObjects(const std::vector<CDV_VrimObject*>& objects);
    // The groups of draw presets, in their order, ahead of the others.
    void MoveDrawGroupsFirst();
    // A member for each shared object in every group (or only in the first).
    void AddSharedObjects(bool toEveryGroup);
    int64_t GetGroupCount() const;
    // The members of all groups together.
    int64_t GetMemberCount() const;
    // Each group followed by its members (with `openOnly`, only an expanded group's).
    void GetRows(std::vector<PRESET_GROUP_NODE*>& rows, bool openOnly) const;
    // Moves the group at `from` so that it stands before the group that was at `to`
    // (0 <= to <= group count). False when `from` names no group.
    bool MoveGroup(int64_t from, int64_t to);
    // The objects of the node's members, then the node's own object.
    void CollectObjects(const PRESET_GROUP_NODE* node, std::vector<CDV_VrimObject*>& objects) const;
    // Enables or disables the node and every node below it.
    void SetEnabled(PRESET_GROUP_NODE* node, bool enabled);
    // Gives the node and every node below it the preset (null: only the names are cleared
    // and the objects lose their own preset).
    void ApplyPreset(PRESET_GROUP_NODE* node, const CDV_VrimCutMaterialPreset* preset);
    // Files a node again after its preset changed; the group that now holds it, or null when
    // it could not be detached.
    PRESET_GROUP_NODE* Regroup(PRESET_GROUP_NODE* node);
    // Deletes every group with its members, empties the shared list, forgets the images group.
    void Clear();

    std::vector<PRESET_GROUP_NODE*> m_vecGroups;  // owned, in the order described above
    std::vector<CDV_VrimObject*> m_vecShared;     // cut action 5 objects; not owned
    PRESET_GROUP_NODE* m_pImagesGroup = nullptr;

    // A group's tool and name (the name's bytes belong to the group's preset).
    struct GroupKey
    {
      int64_t tool;
      std::string_view name;
      bool operator==(const GroupKey& other) const { return tool == other.tool && name == other.name; }
    };
    struct GroupKeyHash
    {
      size_t operator()(const GroupKey& key) const
      {
        return std::hash<std::string_view>()(key.name) ^ static_cast<size_t>(key.tool) * 0x9E3779B97F4A7C15ull;
      }
    };

  private:
    // The group of a tool and preset name, or null.
    PRESET_GROUP_NODE* FindGroup(int64_t tool, const CDV_String& name);
    // Inserts a group before the first group whose name is greater without regard to case.
    void InsertGroup(PRESET_GROUP_NODE* group);
    // Appends a member for the object to the group.
    void AddMember(PRESET_GROUP_NODE* group, CDV_VrimObject* object);

    // The groups by tool and name, for filing many objects; rebuilt when stale.
    std::unordered_map<GroupKey, PRESET_GROUP_NODE*, GroupKeyHash> m_mapGroups;
    bool m_bMapStale = true;
  };
};

// The group node under its own name.
using CDV_VrimCutMaterialPresetGroup = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;
