// A small tree of XML elements in plain records, for reading and rewriting small XML documents
// (the push reader builds one, the node tree writer writes one). Nodes, attributes and list links
// live on the C heap; a node owns its name, value, children, attributes and the links of its own
// lists, while the parent owns the link that points to a child.
#pragma once

#include <cstdint>

// One link of a doubly linked list; a list is named by its head link.
struct CDV_XmlTreeLink
{
    void* data;
    CDV_XmlTreeLink* prev;
    CDV_XmlTreeLink* next;
};

struct CDV_XmlTreeNode
{
    char* name;
    char* value;
    CDV_XmlTreeNode* parent;
    CDV_XmlTreeLink* link;            // this node's link in the parent's child list
    int32_t childCount;
    CDV_XmlTreeLink* firstChild;
    CDV_XmlTreeLink* lastChild;
    uint32_t attributeCount;
    CDV_XmlTreeLink* firstAttribute;  // links to CDV_XmlTreeAttribute records
    CDV_XmlTreeLink* lastAttribute;
};

// Name and value sit where a node keeps them, so the name and value setters serve both.
struct CDV_XmlTreeAttribute
{
    char* name;
    char* value;
    CDV_XmlTreeNode* owner;
};

// The error code of the XML reader callbacks and the tree (per thread): 1 means out of memory.
// Nothing here resets it.
constexpr int kDV_XmlTreeErrorNoMemory = 1;
void SetParserError(int code);
int GetParserError();

// A zero-filled node with a copy of the name. The node is returned even when the name cannot be
// copied (its name stays null, error 1); null with error 1 when the node cannot be allocated.
CDV_XmlTreeNode* XmlNodeNew(const char* name);
// Copies the text and replaces the old name (value); null with error 1, the old text kept, when
// there is no copy (no memory or a null text).
char* XmlNodeSetName(CDV_XmlTreeNode* node, const char* text);
char* XmlNodeSetValue(CDV_XmlTreeNode* node, const char* text);
char* XmlNodeSetName(CDV_XmlTreeAttribute* attribute, const char* text);
char* XmlNodeSetValue(CDV_XmlTreeAttribute* attribute, const char* text);
void XmlNodeClearValue(CDV_XmlTreeNode* node);
int32_t XmlNodeGetChildCount(const CDV_XmlTreeNode* node);
// The head of the child list; walk it with the links' next and read each node from `data`.
CDV_XmlTreeLink* XmlNodeGetFirstChild(const CDV_XmlTreeNode* node);
// Appends the child (new or detached) after the last child; null with error 1, nothing
// changed, when the link cannot be allocated.
CDV_XmlTreeNode* XmlNodeAppendChild(CDV_XmlTreeNode* parent, CDV_XmlTreeNode* child);
// A new child with the name appended to the parent; null when creating or appending fails.
CDV_XmlTreeNode* XmlNodeAddChild(CDV_XmlTreeNode* parent, const char* name);
// Removes the node from its parent's child list; a node without parent is left alone.
void XmlNodeUnlink(CDV_XmlTreeNode* node);
void XmlNodeFreeChildren(CDV_XmlTreeNode* node);
// Frees the children, the attributes, unlinks the node, frees its texts and the node. Null is
// ignored.
void XmlNodeFree(CDV_XmlTreeNode* node);

// Appends an attribute with copies of the name and value; null with error 1 when memory runs
// out (nothing changed).
CDV_XmlTreeAttribute* XmlNodeAddAttribute(CDV_XmlTreeNode* node, const char* name, const char* value);
// Frees every attribute record and their links.
void XmlNodeFreeAttributes(CDV_XmlTreeNode* node);
