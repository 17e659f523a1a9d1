// The node of the tree with which the cut material preset groups sort the objects of a cut by
// tool and material preset: a top-level node is a group (a preset and tool shared by its
// objects), its children are object nodes (one per document object, with that object's preset).
// A node owns its children; the document objects it points to are never deleted through it.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimCutMaterialPreset.h"

class CDV_VrimObject;

class CDV_VrimCutByMaterialPreset
{
public:
    struct PRESET_GROUP_NODE
    {
        // A default preset, tool 0, included, no object, no children, the given parent.
        explicit PRESET_GROUP_NODE(PRESET_GROUP_NODE* parent);
        // Deletes the non-null children (recursively) in order. The node does not take itself
        // out of its parent's vector: whoever deletes a listed node removes its pointer.
        ~PRESET_GROUP_NODE();
        PRESET_GROUP_NODE(const PRESET_GROUP_NODE&) = delete;
        PRESET_GROUP_NODE& operator=(const PRESET_GROUP_NODE&) = delete;

        CDV_VrimCutMaterialPreset m_Preset;
        int64_t m_nTool = 0;  // a group's tool: 0 the first tool
        uint8_t m_bIncluded = 1;  // ticked to be cut
        CDV_VrimObject* m_pObject = nullptr;  // an object node's document object; not owned
        PRESET_GROUP_NODE* m_pParent = nullptr;
        std::vector<PRESET_GROUP_NODE*> m_vecChildren;  // owned, in the order added
    };
};
