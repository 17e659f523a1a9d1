// Reading and writing the attributes of a mark set's settings-file element.
#pragma once

#include <string>

class CDV_XmlNode;
class CDV_XmlWriter;

// The attribute as text; false when absent.
bool MarkAttributeText(const CDV_XmlNode& element, const char* name, std::string& text);
// The attribute as a number (C locale) or a boolean ("true"/"1"); false, value kept, when absent
// or unreadable.
bool MarkAttributeReal(const CDV_XmlNode& element, const char* name, double& value);
bool MarkAttributeBool(const CDV_XmlNode& element, const char* name, bool& value);
// ` name="value"` in the writer's number and boolean forms.
void WriteMarkAttribute(CDV_XmlWriter& writer, const char* name, double value);
void WriteMarkAttribute(CDV_XmlWriter& writer, const char* name, bool value);
