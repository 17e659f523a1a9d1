// Version 4: the "vrim4_data" body, pages with registration marks and "objects" lists.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObject.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimJurnV6Objects.h"
#include "projectfile/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

CDV_VrimJurnV4::CDV_VrimJurnV4(int64_t mode) : CDV_VrimJurnOld(mode) {}
CDV_VrimJurnV4::~CDV_VrimJurnV4() = default;

CDV_VrimJurn* MakeJurnV4()
{
    return new CDV_VrimJurnV4();
}

bool CDV_VrimJurnV4::Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
    return ReadProject(path, document, readFlags);
}

bool CDV_VrimJurnV4::ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                                     bool* isBody)
{
    if (name != "vrim4_data")
        return false;
    *isBody = true;
    m_nMode = 1;
    return ReadBody(document, node);
}

bool CDV_VrimJurnV4::Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags)
{
    VrimJurnScramble::RestartValues();
    return WriteProject(path, document, writeFlags);
}

// ---- Document level ----

void CDV_VrimJurnV4::WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& writer)
{
    VrimJurnWriteFontElement(glyph, writer);
}

bool CDV_VrimJurnV4::ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return ReadFontCommon(glyph, node);
}

void CDV_VrimJurnV4::WriteProjectNotes(const CDV_VrimProjectNotes& notes, CDV_XmlWriter& writer)
{
    WriteProjectNotesCommon(notes, writer);
}

bool CDV_VrimJurnV4::ReadProjectNotes(CDV_VrimProjectNotes& notes, const CDV_XmlNode& node)
{
    return ReadProjectNotesCommon(notes, node);
}

void CDV_VrimJurnV4::WriteProjectHelpElement(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    CDV_VrimProjectNotes notes;
    VrimJurnNotesFromDocument(document, notes);
    WriteProjectHelp(notes, writer);
}

bool CDV_VrimJurnV4::ReadProjectHelpElement(CDV_VrimDocument*, const CDV_XmlNode& node)
{
    return ReadProjectHelpCommon(node);
}

void CDV_VrimJurnV4::WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    WriteBodyElement(document, writer, "vrim4_data", false);
}

bool CDV_VrimJurnV4::ReadBody(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadBodyCommon(document, node, false, true);
}

// ---- Pages ----

bool CDV_VrimJurnV4::ReadPages(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadPagesCommon(document, node, false);
}

void CDV_VrimJurnV4::WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    WritePageCommon(page, writer);
}

void CDV_VrimJurnV4::WriteSelection(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    WriteSelectionCommon(page, writer);
}

bool CDV_VrimJurnV4::ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadPageCommon(page, node);
}

bool CDV_VrimJurnV4::ReadSelection(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadSelectionCommon(page, node);
}

bool CDV_VrimJurnV4::ReadLayers(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadLayersCommon(page, node);
}

void CDV_VrimJurnV4::WriteRoot(CDV_VrimObject* root, CDV_XmlWriter& writer)
{
    WriteRootCommon(root, writer);
}

// ---- Objects ----

bool CDV_VrimJurnV4::ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    return ReadObjectsCommon(parent, node);
}

CDV_VrimObject* CDV_VrimJurnV4::ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node)
{
    return CreateObjectCommon(name.GetBuffer() ? name.GetBuffer() : "", node);
}

void CDV_VrimJurnV4::WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectCommon(object, writer);
}

bool CDV_VrimJurnV4::ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadObjectCommon(object, node);
}

void CDV_VrimJurnV4::WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectGroupCommon(object, writer);
}

bool CDV_VrimJurnV4::ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadObjectGroupCommon(object, node);
}

void CDV_VrimJurnV4::WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    WriteGroupCommon(group, writer);
}

bool CDV_VrimJurnV4::ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return ReadGroupCommon(group, node);
}

bool CDV_VrimJurnV4::ReadGroupMemberRef(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return ReadGroupMemberRefCommon(group, node);
}

void CDV_VrimJurnV4::WriteGroupFolder(CDV_VrimObject* folder, CDV_XmlWriter& writer)
{
    WriteGroupFolderCommon(folder, writer);
}

bool CDV_VrimJurnV4::ReadGroupFolder(CDV_VrimObject* folder, const CDV_XmlNode& node)
{
    return ReadGroupFolderCommon(folder, node);
}

void CDV_VrimJurnV4::WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    WritePlainShapeCommon(shape, writer);
}

bool CDV_VrimJurnV4::ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    return ReadPlainShapeCommon(shape, node);
}

// ---- Attributes and transforms ----

void CDV_VrimJurnV4::WriteObjectAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteObjectAttributesCommon(object, writer);
}

bool CDV_VrimJurnV4::ReadObjectAttributes(CDV_VrimObject* object, const CDV_XmlNode& element,
                                          const CDV_XmlAttributeList& attributes)
{
    return ReadObjectAttributesCommon(object, element, attributes);
}

void CDV_VrimJurnV4::WriteGroupAttributes(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteGroupAttributesCommon(object, writer);
}

bool CDV_VrimJurnV4::ReadGroupAttributes(CDV_VrimObject* object, const CDV_XmlNode&,
                                         const CDV_XmlAttributeList& attributes)
{
    return ReadGroupAttributesCommon(object, attributes);
}

void CDV_VrimJurnV4::WriteTransform(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteTransformCommon(object, writer);
}

bool CDV_VrimJurnV4::ReadTransform(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return ReadTransformCommon(object, node);
}

bool CDV_VrimJurnV4::ReadMatrix(double matrix[9], const CDV_XmlNode& node)
{
    return VrimJurnReadMatrixElement(matrix, node);
}
