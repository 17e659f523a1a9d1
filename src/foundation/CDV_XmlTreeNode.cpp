/*
 * Builds, edits and frees a tree of elements whose child and attribute lists are doubly linked
 * lists of separately allocated links. A child and its parent know each other: the child keeps its
 * parent and its own link, so it can be taken out without a search. Freeing a node works from the
 * bottom up and ends by unlinking it from its parent, so a subtree can be freed at any time
 * without leaving a stale link behind. Failed allocations are reported by a null result and a
 * per-thread error code.
 */
#include "foundation/CDV_XmlTreeNode.h"

#include <cstdlib>

#include "foundation/CDV_CString.h"

namespace {

thread_local int t_parserError = 0;

// Replaces the text at `slot` with a copy of `text`.
char* ReplaceText(char*& slot, const char* text)
{
    // The copy is made before the old text is freed. A failure thus leaves the slot as it was, and
    // `text` may even be the slot's own string.
    char* copy = DuplicateCString(text);
    if (!copy)
    {
        SetParserError(kDV_XmlTreeErrorNoMemory);
        return nullptr;
    }
    free(slot);
    slot = copy;
    return copy;
}

// Removes the link from the list whose head is `head` and frees it; the new head.
CDV_XmlTreeLink* RemoveLink(CDV_XmlTreeLink* head, CDV_XmlTreeLink* link)
{
    // Only the neighbours and the head are mended here; a caller that keeps a tail pointer must
    // move it first, while the link still exists.
    if (link->prev)
        link->prev->next = link->next;
    if (link->next)
        link->next->prev = link->prev;
    if (head == link)
        head = link->next;
    free(link);
    return head;
}

}  // namespace

void SetParserError(int code)
{
    t_parserError = code;
}

int GetParserError()
{
    return t_parserError;
}

CDV_XmlTreeNode* XmlNodeNew(const char* name)
{
    auto* node = static_cast<CDV_XmlTreeNode*>(calloc(1, sizeof(CDV_XmlTreeNode)));
    if (!node)
    {
        SetParserError(kDV_XmlTreeErrorNoMemory);
        return nullptr;
    }
    // The zero fill matters here: the setter frees the old name, and free ignores null.
    XmlNodeSetName(node, name);
    return node;
}

char* XmlNodeSetName(CDV_XmlTreeNode* node, const char* text)
{
    return node ? ReplaceText(node->name, text) : nullptr;
}

char* XmlNodeSetValue(CDV_XmlTreeNode* node, const char* text)
{
    return node ? ReplaceText(node->value, text) : nullptr;
}

char* XmlNodeSetName(CDV_XmlTreeAttribute* attribute, const char* text)
{
    return attribute ? ReplaceText(attribute->name, text) : nullptr;
}

char* XmlNodeSetValue(CDV_XmlTreeAttribute* attribute, const char* text)
{
    return attribute ? ReplaceText(attribute->value, text) : nullptr;
}

void XmlNodeClearValue(CDV_XmlTreeNode* node)
{
    if (!node)
        return;
    free(node->value);
    // Without the null, XmlNodeFree or the next XmlNodeSetValue would free the same text again.
    node->value = nullptr;
}

int32_t XmlNodeGetChildCount(const CDV_XmlTreeNode* node)
{
    return node ? node->childCount : 0;
}

CDV_XmlTreeLink* XmlNodeGetFirstChild(const CDV_XmlTreeNode* node)
{
    return node ? node->firstChild : nullptr;
}

CDV_XmlTreeNode* XmlNodeAppendChild(CDV_XmlTreeNode* parent, CDV_XmlTreeNode* child)
{
    if (!parent || !child)
        return nullptr;
    auto* link = static_cast<CDV_XmlTreeLink*>(calloc(1, sizeof(CDV_XmlTreeLink)));
    if (!link)
    {
        SetParserError(kDV_XmlTreeErrorNoMemory);
        return nullptr;
    }
    link->data = child;
    link->prev = parent->lastChild;
    if (parent->lastChild)
        parent->lastChild->next = link;
    if (!parent->firstChild)
        parent->firstChild = link;
    // These two fields are what XmlNodeUnlink works from. A child that is still in another list
    // must be unlinked first, or its old link would stay there and point to it.
    child->parent = parent;
    child->link = link;
    parent->lastChild = link;
    parent->childCount += 1;
    return child;
}

CDV_XmlTreeNode* XmlNodeAddChild(CDV_XmlTreeNode* parent, const char* name)
{
    CDV_XmlTreeNode* child = XmlNodeNew(name);
    if (!child)
        return nullptr;
    if (!XmlNodeAppendChild(parent, child))
    {
        // The failed append left the child without a parent, so XmlNodeFree does not touch the
        // parent's list.
        XmlNodeFree(child);
        return nullptr;
    }
    return child;
}

void XmlNodeUnlink(CDV_XmlTreeNode* node)
{
    if (!node || !node->parent)
        return;
    CDV_XmlTreeNode* parent = node->parent;
    CDV_XmlTreeLink* link = node->link;
    if (link)
    {
        // The tail moves before RemoveLink frees the link. With children A, B and C, unlinking C
        // makes B the tail, keeps A as the head and lowers the count from 3 to 2.
        if (parent->lastChild == link)
            parent->lastChild = link->prev;
        parent->firstChild = RemoveLink(parent->firstChild, link);
        const int32_t before = parent->childCount;
        parent->childCount = before - 1;
        if (before == 1)
        {
            parent->firstChild = nullptr;
            parent->lastChild = nullptr;
        }
    }
    node->parent = nullptr;
    node->link = nullptr;
}

void XmlNodeFreeChildren(CDV_XmlTreeNode* node)
{
    if (!node)
        return;
    CDV_XmlTreeLink* link = node->firstChild;
    while (link)
    {
        auto* child = static_cast<CDV_XmlTreeNode*>(link->data);
        // XmlNodeFree unlinks the child and thereby frees this very link, so the next one has to
        // be read beforehand.
        CDV_XmlTreeLink* next = link->next;
        XmlNodeFree(child);
        link = next;
    }
    node->childCount = 0;
    node->firstChild = nullptr;
    node->lastChild = nullptr;
}

CDV_XmlTreeAttribute* XmlNodeAddAttribute(CDV_XmlTreeNode* node, const char* name, const char* value)
{
    if (!node)
        return nullptr;
    auto* attribute = static_cast<CDV_XmlTreeAttribute*>(calloc(1, sizeof(CDV_XmlTreeAttribute)));
    auto* link = static_cast<CDV_XmlTreeLink*>(calloc(1, sizeof(CDV_XmlTreeLink)));
    // The setters run only when both allocations succeeded, and calloc left the texts null, so the
    // cleanup can free whatever part was made. Names are not compared: adding the same name twice
    // keeps both attributes, in order.
    if (!attribute || !link || !XmlNodeSetName(attribute, name) || !XmlNodeSetValue(attribute, value))
    {
        SetParserError(kDV_XmlTreeErrorNoMemory);
        if (attribute)
        {
            free(attribute->name);
            free(attribute->value);
        }
        free(attribute);
        free(link);
        return nullptr;
    }
    attribute->owner = node;
    link->data = attribute;
    link->prev = node->lastAttribute;
    if (node->lastAttribute)
        node->lastAttribute->next = link;
    else
        node->firstAttribute = link;
    node->lastAttribute = link;
    node->attributeCount += 1;
    return attribute;
}

void XmlNodeFreeAttributes(CDV_XmlTreeNode* node)
{
    if (!node)
        return;
    // The first pass frees the records and leaves the links whole, because it still walks along
    // them; the second pass frees the links.
    for (CDV_XmlTreeLink* link = node->firstAttribute; link; link = link->next)
    {
        auto* attribute = static_cast<CDV_XmlTreeAttribute*>(link->data);
        free(attribute->name);
        free(attribute->value);
        free(attribute);
    }
    CDV_XmlTreeLink* link = node->firstAttribute;
    while (link)
    {
        CDV_XmlTreeLink* next = link->next;
        free(link);
        link = next;
    }
    node->attributeCount = 0;
    node->firstAttribute = nullptr;
    node->lastAttribute = nullptr;
}

void XmlNodeFree(CDV_XmlTreeNode* node)
{
    if (!node)
        return;
    XmlNodeFreeChildren(node);
    XmlNodeFreeAttributes(node);
    // Unlinking needs the node's parent and link fields, so it comes before the node itself is
    // freed.
    XmlNodeUnlink(node);
    free(node->name);
    free(node->value);
    free(node);
}
