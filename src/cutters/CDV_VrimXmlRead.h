// Small reading helpers of the cutter files: element names and attribute texts.
#pragma once

#include <cstring>
#include <string>

#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"

// Whether the node is an element named exactly `name`.
inline bool XmlNameIs(const CDV_XmlNode& node, const char* name)
{
    CDV_String nodeName;
    return node.GetName(nodeName) && std::strcmp(nodeName.GetBuffer(), name) == 0;
}

// The text of an attribute of the element; false when it has no such attribute.
inline bool XmlAttributeText(const CDV_XmlNode& element, const char* name, std::string& text)
{
    CDV_XmlAttributeList attributes;
    CDV_XmlNode value;
    if (!element.GetAttributes(attributes) || !attributes.GetAttribute(name, value))
        return false;
    text = value.GetStdStringValue();
    return true;
}
