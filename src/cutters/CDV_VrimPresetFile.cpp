/*
 * Writes and reads preset files, in which a named XML element surrounds the presets, and orders
 * preset names. The content of a preset is left to the caller: writing calls back once between the
 * tags, reading once for each preset element found. When reading returns false, no callback has
 * run.
 */
#include "cutters/internal/CDV_VrimPresetFile.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

// Folds only the letters A to Z and compares the bytes as unsigned values; null counts as "". The
// result is the first difference: "Vinyl" against "vinyl2" gives 0 - 50 = -50.
int ComparePresetNames(const char* a, const char* b)
{
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++p, ++q) {
        const int d = lower(*p) - lower(*q);
        // With d and *p both 0 the two strings have ended together, so neither pointer runs past
        // its terminator.
        if (d != 0 || *p == 0)
            return d;
    }
}

bool WritePresetFile(const CDV_Path& path, const char* element, const CDV_String& name,
                     const std::function<void(CDV_XmlWriter&)>& writePresets)
{
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    options.m_nFileType = kVrimPresetFileType;
    options.m_nCreator = kVrimPresetFileCreator;
    CDV_XmlWriter writer;
    if (!writer.Open(path, options, true))
        return false;
    // The name is escaped, while element goes out as given and so must be a valid XML name.
    writer.WriteString("<").WriteString(element).WriteString(" name=\"").WriteEscapedString(name, 0);
    writer.WriteString("\" >\n");
    writePresets(writer);
    writer.WriteString("</").WriteString(element).WriteString(">");
    return writer.Close();
}

bool ReadPresetFile(const CDV_Path& path, const char* element, const std::function<void(const char* name)>& onName,
                    const std::function<void(const CDV_XmlNode& preset)>& onPreset)
{
    if (!path.FileExists())
        return false;
    CDV_XmlReader reader;
    CDV_XmlNode root;
    if (!reader.OpenFile(path) || !reader.GetRootElement(root))
        return false;
    CDV_XmlNodeList children;
    if (!root.GetChildren(children))
        return false;
    bool found = false;
    CDV_XmlNode child;
    CDV_String childName;
    for (int i = 0; children.GetItem(i, child); ++i) {
        if (!child.GetName(childName) || !childName.IsEqualCString(element, 1))
            continue;
        // Set before the presets are read, so a matching element without presets still counts as
        // success; later matching siblings are read as well.
        found = true;
        CDV_XmlAttributeList attributes;
        child.GetAttributes(attributes);
        CDV_XmlNode value;
        if (attributes.GetAttribute("name", value))
            onName(value.GetStdStringValue().c_str());
        attributes.GetAttribute("lock", value);  // looked up; it has no effect
        CDV_XmlNodeList presets;
        child.GetChildren(presets);
        CDV_XmlNode preset;
        CDV_String presetName;
        for (int k = 0; presets.GetItem(k, preset); ++k)
            if (preset.GetName(presetName) && presetName.IsEqualCString("preset", 1))
                onPreset(preset);
    }
    return found;
}
