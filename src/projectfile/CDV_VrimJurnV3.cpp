// Version 3: the "vrim3_data" element set (mode 1) and the version-2 style set inside a
// "vrim2_data" body (mode 0). In mode 1 the shared slots hand their work to the "3" operations.

#include <cstdint>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObject.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimJurnV6Objects.h"

CDV_VrimJurnV3::CDV_VrimJurnV3(int64_t mode) : CDV_VrimJurnOld(mode) {}
CDV_VrimJurnV3::~CDV_VrimJurnV3() = default;

CDV_VrimJurn* MakeJurnV3()
{
    return new CDV_VrimJurnV3();
}

bool CDV_VrimJurnV3::Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
    return ReadProject(path, document, readFlags);
}

bool CDV_VrimJurnV3::ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                                     bool* isBody)
{
    if (name == "vrim2_data") {
        *isBody = true;
        m_nMode = 0;
        return ReadBody(document, node);
    }
    if (name == "vrim3_data") {
        *isBody = true;
        m_nMode = 1;
        return ReadBody3(document, node);
    }
    return false;
}

bool CDV_VrimJurnV3::Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags)
{
    VrimJurnScramble::RestartValues();
    return WriteProject(path, document, writeFlags);
}

bool CDV_VrimJurnV3::ReadOwnPathList(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadPathListV3(object, node) : ReadPathList(object, node);
}

// ---- Document level ----

void CDV_VrimJurnV3::WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer)
{
    VrimJurnWriteFontElement(glyph, writer);
}

bool CDV_VrimJurnV3::ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return ReadFontCommon(glyph, node);
}

void CDV_VrimJurnV3::WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer)
{
    WriteProjectNotesCommon(notes, writer);
}

bool CDV_VrimJurnV3::ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node)
{
    return ReadProjectNotesCommon(notes, node);
}

void CDV_VrimJurnV3::WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    CDV_VrimProjectNotes notes;
    VrimJurnNotesFromDocument(document, notes);
    WriteProjectHelp(notes, writer);
}

bool CDV_VrimJurnV3::ReadProjectHelpElement(CDV_VrimDocument*, const CDV_XmlNode& node)
{
    return ReadProjectHelpCommon(node);
}

void CDV_VrimJurnV3::WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteBody3(document, writer);
    else
        WriteBodyElement(document, writer, "vrim2_data", false);
}

bool CDV_VrimJurnV3::ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadBodyCommon(document, node, false, false);
}

void CDV_VrimJurnV3::WriteBody3(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    WriteBodyElement(document, writer, "vrim3_data", true);
}

bool CDV_VrimJurnV3::ReadBody3(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadBodyCommon(document, node, true, true);
}

// ---- Pages ----

bool CDV_VrimJurnV3::ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadPagesCommon(document, node, false);
}

bool CDV_VrimJurnV3::ReadPages3(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadPagesCommon(document, node, true);
}

void CDV_VrimJurnV3::WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WritePage3(page, writer);
    else
        WritePageCommon(page, writer);
}

void CDV_VrimJurnV3::WritePage3(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    WritePageCommon(page, writer);
}

void CDV_VrimJurnV3::WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    WriteSelectionCommon(page, writer);
}

bool CDV_VrimJurnV3::ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadPage3(page, node) : ReadPageCommon(page, node);
}

bool CDV_VrimJurnV3::ReadPage3(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadPageCommon(page, node);
}

bool CDV_VrimJurnV3::ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadSelectionCommon(page, node);
}

bool CDV_VrimJurnV3::ReadLayers(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadLayersCommon(page, node);
}

void CDV_VrimJurnV3::WriteRoot(CDV_VrimObject* root, CDV_XmlWriter& writer)
{
    WriteRootCommon(root, writer);
}

// ---- Objects ----

bool CDV_VrimJurnV3::ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadObjects3(parent, node) : false;
}

bool CDV_VrimJurnV3::ReadObjects3(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    return ReadObjectsCommon(parent, node);
}

CDV_VrimObject* CDV_VrimJurnV3::ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node)
{
    return CreateObjectCommon(name.GetBuffer() ? name.GetBuffer() : "", node);
}

void CDV_VrimJurnV3::WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteObject3(object, writer);
    else
        WriteObjectCommon(object, writer);
}

void CDV_VrimJurnV3::WriteObject3(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectCommon(object, writer);
}

bool CDV_VrimJurnV3::ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadObject3(object, node) : ReadObjectCommon(object, node);
}

bool CDV_VrimJurnV3::ReadObject3(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadObjectCommon(object, node);
}

void CDV_VrimJurnV3::WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteObjectGroup3(object, writer);
    else
        WriteObjectGroupCommon(object, writer);
}

void CDV_VrimJurnV3::WriteObjectGroup3(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectGroupCommon(object, writer);
}

bool CDV_VrimJurnV3::ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadObjectGroup3(object, node) : ReadObjectGroupCommon(object, node);
}

bool CDV_VrimJurnV3::ReadObjectGroup3(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadObjectGroupCommon(object, node);
}

void CDV_VrimJurnV3::WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteGroup3(group, writer);
    else
        WriteGroupCommon(group, writer);
}

void CDV_VrimJurnV3::WriteGroup3(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    WriteGroupCommon(group, writer);
}

bool CDV_VrimJurnV3::ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadGroup3(group, node) : ReadGroupCommon(group, node);
}

bool CDV_VrimJurnV3::ReadGroup3(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return ReadGroupCommon(group, node);
}

bool CDV_VrimJurnV3::ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return ReadGroupMemberRefCommon(group, node);
}

void CDV_VrimJurnV3::WriteGroupFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer)
{
    WriteGroupFolderCommon(folder, writer);
}

bool CDV_VrimJurnV3::ReadGroupFolder(CDV_VrimObject* folder, const CDV_XmlNode& node)
{
    return ReadGroupFolderCommon(folder, node);
}

void CDV_VrimJurnV3::WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WritePlainShape3(shape, writer);
    else
        WritePlainShapeCommon(shape, writer);
}

void CDV_VrimJurnV3::WritePlainShape3(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    WritePlainShapeCommon(shape, writer);
}

bool CDV_VrimJurnV3::ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadPlainShape3(shape, node) : ReadPlainShapeCommon(shape, node);
}

bool CDV_VrimJurnV3::ReadPlainShape3(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    return ReadPlainShapeCommon(shape, node);
}

// ---- Attributes and transforms ----

void CDV_VrimJurnV3::WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectAttributesCommon(object, writer);
}

bool CDV_VrimJurnV3::ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                          const CDV_XmlAttributeList& attributes)
{
    return ReadObjectAttributesCommon(object, element, attributes);
}

void CDV_VrimJurnV3::WriteGroupAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteGroupAttributesCommon(object, writer);
}

bool CDV_VrimJurnV3::ReadGroupAttributes(CDV_VrimObject* object, const CDV_XmlNode&,
                                         const CDV_XmlAttributeList& attributes)
{
    return ReadGroupAttributesCommon(object, attributes);
}

void CDV_VrimJurnV3::WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteTransformCommon(object, writer);
}

bool CDV_VrimJurnV3::ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadTransformCommon(object, node);
}
