// Walking the child elements of the small XML files the document keeps its sets in (palettes,
// pen sets, custom strokes). Internal to the document library.
#pragma once

#include <cstdint>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"

// Calls visit(child) for each child element of `node` named `name` (letter case counts), in
// document order.
template <class Visit>
void ForEachXmlChildNamed(const CDV_XmlNode& node, const char* name, Visit visit)
{
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    CDV_String childName;
    for (int i = 0; children.GetItem(i, child); ++i) {
        if (child.GetName(childName) && childName.IsEqualCString(name, 1))
            visit(child);
    }
}

// Reads the XML file and calls visit(child) for each element named `name` directly below its
// root. False when the file cannot be read or has no root element; the reader, and with it
// every node handed to visit, lives only for the call.
template <class Visit>
bool ForEachXmlFileElementNamed(const CDV_Path& path, const char* name, Visit visit)
{
    CDV_XmlReader reader;
    if (!reader.OpenFile(path))
        return false;
    CDV_XmlNode root;
    if (!reader.GetRootElement(root))
        return false;
    ForEachXmlChildNamed(root, name, visit);
    return true;
}

// The "name" and "lock" attributes of a palette or pen-set element; an attribute that is not
// there leaves its field as it was.
inline void ReadXmlNameAndLock(const CDV_XmlNode& node, CDV_String& name, int32_t& locked)
{
    CDV_XmlAttributeList attributes;
    node.GetAttributes(attributes);
    CDV_XmlNode value;
    if (attributes.GetAttribute("name", value))
        value.GetValue(name);
    if (attributes.GetAttribute("lock", value))
        locked = value.GetBoolValue(false) ? 1 : 0;
}
