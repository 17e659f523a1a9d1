#include "foundation/CDV_XmlTreeNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_tree_node_test {

namespace {

std::vector<std::string> ChildNames(const CDV_XmlTreeNode* node)
{
    std::vector<std::string> names;
    for (CDV_XmlTreeLink* l = XmlNodeGetFirstChild(node); l; l = l->next)
        names.push_back(static_cast<CDV_XmlTreeNode*>(l->data)->name);
    return names;
}

TEST(XmlTreeNode, NewNodeIsEmptyWithItsName)
{
    CDV_XmlTreeNode* node = XmlNodeNew("metadata");
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(node->name, "metadata");
    EXPECT_EQ(node->value, nullptr);
    EXPECT_EQ(node->parent, nullptr);
    EXPECT_EQ(node->link, nullptr);
    EXPECT_EQ(XmlNodeGetChildCount(node), 0);
    EXPECT_EQ(node->firstChild, nullptr);
    EXPECT_EQ(node->lastChild, nullptr);
    EXPECT_EQ(node->attributeCount, 0u);
    XmlNodeFree(node);
}

TEST(XmlTreeNode, NodeWithoutANameCopyStillExistsAndRecordsTheError)
{
    SetParserError(0);
    CDV_XmlTreeNode* node = XmlNodeNew(nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->name, nullptr);
    EXPECT_EQ(GetParserError(), 1);
    XmlNodeFree(node);
}

TEST(XmlTreeNode, SettingANullNameKeepsTheOldOne)
{
    CDV_XmlTreeNode* node = XmlNodeNew("dc:title");
    SetParserError(0);
    EXPECT_EQ(XmlNodeSetName(node, nullptr), nullptr);
    EXPECT_STREQ(node->name, "dc:title");
    EXPECT_EQ(GetParserError(), 1);
    SetParserError(0);
    char* copy = XmlNodeSetValue(node, "Roses");
    EXPECT_EQ(copy, node->value);
    EXPECT_STREQ(node->value, "Roses");
    EXPECT_EQ(GetParserError(), 0);
    XmlNodeClearValue(node);
    EXPECT_EQ(node->value, nullptr);
    XmlNodeFree(node);
}

TEST(XmlTreeNode, FreeingTheMiddleOfThreeChildrenKeepsTheOthersInOrder)
{
    CDV_XmlTreeNode* root = XmlNodeNew("root");
    CDV_XmlTreeNode* a = XmlNodeAddChild(root, "a");
    CDV_XmlTreeNode* b = XmlNodeAddChild(root, "b");
    CDV_XmlTreeNode* c = XmlNodeAddChild(root, "c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(XmlNodeGetChildCount(root), 3);
    EXPECT_EQ(a->parent, root);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));

    XmlNodeFree(b);
    EXPECT_EQ(XmlNodeGetChildCount(root), 2);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(root->firstChild->data, a);
    EXPECT_EQ(root->lastChild->data, c);
    EXPECT_EQ(root->lastChild->prev, root->firstChild);

    // Freeing the last moves the last-child link to its predecessor.
    XmlNodeFree(c);
    EXPECT_EQ(XmlNodeGetChildCount(root), 1);
    EXPECT_EQ(root->lastChild, a->link);
    EXPECT_EQ(root->firstChild, a->link);
    EXPECT_EQ(a->link->next, nullptr);
    XmlNodeFree(root);
}

TEST(XmlTreeNode, UnlinkingTheOnlyChildEmptiesTheList)
{
    CDV_XmlTreeNode* root = XmlNodeNew("root");
    CDV_XmlTreeNode* only = XmlNodeAddChild(root, "only");
    XmlNodeUnlink(only);
    EXPECT_EQ(XmlNodeGetChildCount(root), 0);
    EXPECT_EQ(root->firstChild, nullptr);
    EXPECT_EQ(root->lastChild, nullptr);
    EXPECT_EQ(only->parent, nullptr);
    EXPECT_EQ(only->link, nullptr);
    // A detached node is left as it is, and can be appended again.
    XmlNodeUnlink(only);
    EXPECT_EQ(XmlNodeAppendChild(root, only), only);
    EXPECT_EQ(XmlNodeGetChildCount(root), 1);
    XmlNodeFree(root);
}

TEST(XmlTreeNode, FreeingASubtreeLeavesItsParentWithoutIt)
{
    CDV_XmlTreeNode* root = XmlNodeNew("svg");
    CDV_XmlTreeNode* meta = XmlNodeAddChild(root, "metadata");
    CDV_XmlTreeNode* keep = XmlNodeAddChild(root, "g");
    CDV_XmlTreeNode* title = XmlNodeAddChild(meta, "title");
    XmlNodeAddChild(title, "span");
    ASSERT_NE(XmlNodeAddAttribute(meta, "id", "m1"), nullptr);
    CDV_XmlTreeAttribute* second = XmlNodeAddAttribute(meta, "class", "x");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->owner, meta);
    EXPECT_EQ(meta->attributeCount, 2u);
    EXPECT_STREQ(static_cast<CDV_XmlTreeAttribute*>(meta->firstAttribute->data)->name, "id");
    XmlNodeSetValue(second, "y");
    EXPECT_STREQ(second->value, "y");

    XmlNodeFree(meta);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"g"}));
    EXPECT_EQ(root->firstChild->data, keep);
    EXPECT_EQ(root->firstChild->prev, nullptr);
    XmlNodeFreeChildren(root);
    EXPECT_EQ(XmlNodeGetChildCount(root), 0);
    EXPECT_EQ(root->firstChild, nullptr);
    EXPECT_EQ(root->lastChild, nullptr);
    XmlNodeFree(root);
    XmlNodeFree(nullptr);
}

}  // namespace

}  // namespace xml_tree_node_test
