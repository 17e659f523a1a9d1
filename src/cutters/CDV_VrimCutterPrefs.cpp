// The per-cutter preferences file and the cutter element of a local-network cut request.
#include <cstring>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimXmlRead.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

// The stored preferences file name wins, and the display name serves only while that one is empty.
// SavePrefs and LoadPrefs both come through here, so a change of the name in use between a save
// and a load points them at different files.
CDV_Path CDV_VrimCutter::GetPrefsFilePath() const
{
    CDV_Path path;
    // A "/" in a display name would make the file land in a sub-folder that does not exist.
    const CDV_String& name = m_strPrefsFileName.IsEmpty() ? m_strDisplayName : m_strPrefsFileName;
    path.SetChildPath(MakeFileNameFromName(name.GetBuffer()).c_str(), GetCutterPrefsFolder(), 0);
    path.SetExtension(".dat");
    return path;
}

bool CDV_VrimCutter::SavePrefs()
{
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(GetPrefsFilePath(), options, true))
        return false;
    CDV_String model;
    GetModelName(model);
    writer.WriteString("<cutter_prefs c=\"").WriteEscapedString(m_strKey);
    writer.WriteString("\" m=\"").WriteEscapedString(model).WriteString("\">\n");
    // Every model's record goes into the file, not just the current one; the "m" attribute above
    // only notes which model was selected.
    for (CDV_VrimCutterSettings* settings : m_vecSettings)
        settings->WriteXml(writer);
    writer.WriteString("</cutter_prefs>");
    // The file replaces the old one only when every byte was written.
    return writer.Close();
}

bool CDV_VrimCutter::LoadPrefs(bool force)
{
    // Without `force` a second call leaves memory alone, so values changed since the first load
    // are not overwritten by the file.
    if (!force && m_bPrefsLoaded)
        return true;
    CDV_XmlReader reader;
    CDV_XmlNode root;
    CDV_XmlNodeList children;
    if (!reader.OpenFile(GetPrefsFilePath()) || !reader.GetRootElement(root) || !root.GetChildren(children))
        return false;
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i) {
        std::string key;
        // The key has to match exactly, so an element stored under another family's key is passed
        // over.
        if (!children.GetItem(i, child) || !XmlNameIs(child, "cutter_prefs") || !XmlAttributeText(child, "c", key) ||
            key != m_strKey.GetBuffer())
            continue;
        // The sub-model is selected before the values are read; without an "m" attribute the
        // present selection stays.
        std::string model;
        if (XmlAttributeText(child, "m", model))
            SelectSubModelByName(model.c_str());
        if (ReadModelElements(child)) {
            // Set only after a successful read, so a failed load is tried again on the next call.
            m_bPrefsLoaded = true;
            return true;
        }
    }
    return false;
}

// Pairs each "model" element with the settings record of the same name. Unknown names are skipped
// and records without an element keep their values, so true does not mean that anything was read.
bool CDV_VrimCutter::ReadModelElements(const CDV_XmlNode& element)
{
    CDV_XmlNodeList children;
    if (!element.GetChildren(children))
        return false;
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i) {
        std::string name;
        if (!children.GetItem(i, child) || !XmlNameIs(child, "model") || !XmlAttributeText(child, "n", name))
            continue;
        if (CDV_VrimCutterSettings* settings = FindSettingsByModelName(name.c_str()))
            settings->ReadXml(child);
    }
    return true;
}

bool CDV_VrimCutter::WriteCutterElement(CDV_XmlWriter& writer)
{
    CDV_String model;
    GetModelName(model);
    writer.WriteString("<cutter company=\"").WriteEscapedString(m_strKey);
    writer.WriteString("\" model=\"").WriteEscapedString(model).WriteString("\" >\n");
    // Only the current model's session settings are sent here, unlike SavePrefs; without a current
    // record the element is written empty.
    if (CDV_VrimCutterSettings* settings = GetCurrentSettings())
        settings->WriteSessionSettings(writer);
    writer.WriteString("</cutter>\n");
    return true;
}
