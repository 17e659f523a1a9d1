// The material preset group node.
#include <gtest/gtest.h>

#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPresetGroup.h"

namespace preset_group_test {

using Node = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;

TEST(PresetGroup, NewNodeDefaults)
{
    Node group(nullptr);
    EXPECT_EQ(group.m_bIncluded, 1);
    EXPECT_EQ(group.m_nTool, 0);
    EXPECT_EQ(group.m_pObject, nullptr);
    EXPECT_EQ(group.m_pParent, nullptr);
    EXPECT_TRUE(group.m_vecChildren.empty());
    EXPECT_EQ(group.m_Preset.m_strName.GetLength(), 0u);
    Node child(&group);
    EXPECT_EQ(child.m_pParent, &group);
}

TEST(PresetGroup, DeletingAGroupFreesItsSubtreeAndNotTheObjects)
{
    // Run under the leak checker, a node left behind fails the test program.
    CDV_VrimObject objects[3];
    Node* group = new Node(nullptr);
    group->m_Preset.m_strName = "Cardstock";
    for (CDV_VrimObject& o : objects) {
        Node* node = new Node(group);
        node->m_pObject = &o;
        node->m_vecChildren.push_back(new Node(node));
        group->m_vecChildren.push_back(node);
    }
    group->m_vecChildren.push_back(nullptr);  // skipped
    delete group;
    for (CDV_VrimObject& o : objects)
        EXPECT_EQ(o.m_nKind, 0);  // still there, untouched
}

}  // namespace preset_group_test
