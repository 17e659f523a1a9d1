// Helpers shared by the undo sources for the elements of the undo files: element names, child
// elements, attributes read with defaults, attributes written as ` name="value"`, and the two
// object sides of the items that hold whole objects. Not part of the undo classes' interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoFile.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

class CDV_VrimObject;

namespace vrim_undoxml {

// Clone flags of an item's copy before: the geometry and the unique id; and every attribute
// group of CopyAttributesTo.
constexpr int kCloneWithGeometryAndId = 3;
constexpr int kAllAttributes = 0xffff;

// The element's name; "" when it has none.
inline std::string NodeName(const CDV_XmlNode& node)
{
    CDV_String name;
    if (!node.GetName(name) || !name.GetBuffer())
        return std::string();
    return std::string(name.GetBuffer());
}

// The element's child elements in document order (other nodes left out); false when the
// element's children cannot be listed.
inline bool GetChildElements(const CDV_XmlNode& element, std::vector<CDV_XmlNode>& out)
{
    out.clear();
    CDV_XmlNodeList children;
    if (!element.GetChildren(children))
        return false;
    for (int i = 0; i < children.GetCount(); ++i) {
        CDV_XmlNode child;
        if (children.GetItem(i, child) && child.IsElement())
            out.push_back(child);
    }
    return true;
}

// The side an element name stands for in a record of both sides of a change: 0 for the prefix
// followed by "0" ("attr0"), 1 for the prefix followed by "1", -1 for any other name.
inline int SideOfName(const std::string& name, const char* prefix)
{
    const std::string start(prefix);
    if (name.size() != start.size() + 1 || name.compare(0, start.size(), start) != 0)
        return -1;
    const char last = name.back();
    return last == '0' ? 0 : last == '1' ? 1 : -1;
}

// Calls read(side, child, attributes) for each child element of an item element that holds a
// side of the change ("<prefix>0" side 0, "<prefix>1" side 1), in order, with the child's
// attributes; other children are skipped. False when the element's children cannot be listed.
template <class Read>
bool ReadSides(const CDV_XmlNode& element, const char* prefix, Read read)
{
    std::vector<CDV_XmlNode> children;
    if (!GetChildElements(element, children))
        return false;
    for (const CDV_XmlNode& child : children) {
        const int side = SideOfName(NodeName(child), prefix);
        CDV_XmlAttributeList attributes;
        if (side >= 0 && child.GetAttributes(attributes))
            read(side, child, attributes);
    }
    return true;
}

// An attribute read as an integer or as a decimal number; the default when it is missing.
inline int64_t IntAttr(const CDV_XmlAttributeList& attributes, const char* name, int64_t defaultValue)
{
    CDV_XmlNode node;
    return attributes.GetAttribute(name, node) ? node.GetIntValue(defaultValue) : defaultValue;
}

inline double DoubleAttr(const CDV_XmlAttributeList& attributes, const char* name, double defaultValue)
{
    CDV_XmlNode node;
    return attributes.GetAttribute(name, node) ? node.GetDoubleValue(defaultValue) : defaultValue;
}

// ` name="value"`, numbers as the XML writer writes them.
inline void WriteIntAttr(CDV_XmlWriter& writer, const char* name, int64_t value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteInt64(value).WriteString("\"");
}

inline void WriteDoubleAttr(CDV_XmlWriter& writer, const char* name, double value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteDouble(value).WriteString("\"");
}

// The rest of an item element whose start tag has its attributes: the tag's end, "attr0" holding
// the object element of the copy before (empty without one), "attr1" holding the live object's,
// and the end tag. False when an object element could not be written.
inline bool WriteObjectSides(CDV_XmlWriter& writer, CDV_UndoElementIO& io, CDV_VrimObject* before,
                             CDV_VrimObject* live)
{
    writer.WriteString(">\n<attr0>\n");
    bool ok = true;
    if (before)
        ok = io.WriteObject(writer, before);
    writer.WriteString("</attr0>\n<attr1>\n");
    ok = io.WriteObject(writer, live) && ok;
    writer.WriteString("</attr1>\n</item>\n");
    return ok;
}

}  // namespace vrim_undoxml
