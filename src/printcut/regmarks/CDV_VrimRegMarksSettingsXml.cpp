/*
 * Converts between XML attributes and typed values for the mark sets' settings. The number and
 * boolean readers both fetch the text first and report failure by their result, so a caller can
 * preload a value and ignore that result.
 */
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingsXml.h"

#include "cutters/CDV_VrimXmlRead.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlWriter.h"

bool MarkAttributeText(const CDV_XmlNode& element, const char* name, std::string& text)
{
    return XmlAttributeText(element, name, text);
}

bool MarkAttributeReal(const CDV_XmlNode& element, const char* name, double& value)
{
    std::string text;
    return MarkAttributeText(element, name, text) && ParseDoubleText(text.c_str(), value);
}

bool MarkAttributeBool(const CDV_XmlNode& element, const char* name, bool& value)
{
    std::string text;
    if (!MarkAttributeText(element, name, text))
        return false;
    // The match is exact and case-sensitive: "True" is refused and leaves value as it was.
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

void WriteMarkAttribute(CDV_XmlWriter& writer, const char* name, double value)
{
    // The leading space separates this attribute from whatever precedes it, so calls can simply
    // follow one another.
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteDouble(value).WriteString("\"");
}

void WriteMarkAttribute(CDV_XmlWriter& writer, const char* name, bool value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteBool(value).WriteString("\"");
}
