// Version 3: the "vrim3_data" element set (mode 1) and the version-2 style set inside a
// "vrim2_data" body (mode 0). In mode 1 the shared slots hand their work to the "3" operations.

#include <cstdint>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"

namespace
{
// The shared operations in mode 0 (and the ones that know no mode): the version-2 style body and
// path lists, the version-3 form of the glyph, text and image elements otherwise.
const SDV_VrimJurnOldForm kVersion3Form{.fileVersion = 3,
                                        .bodyElement = "vrim2_data",
                                        .elementForm = kVrimJurnForm3,
                                        .laterElements = true};
}

// The form is one file-level constant used by every instance, so the two element sets differ at
// run time only by m_nMode. Code that needs to tell them apart must test the mode, not the form.
CDV_VrimJurnV3::CDV_VrimJurnV3(int64_t mode) : CDV_VrimJurnOld(mode, kVersion3Form) {}
CDV_VrimJurnV3::~CDV_VrimJurnV3() = default;

// The object is made with the default mode of -1 and handed over as a raw pointer from new, so
// deleting it falls to whoever receives it. Reading a body replaces the mode by 0 or 1.
CDV_VrimJurn* MakeJurnV3()
{
    return new CDV_VrimJurnV3();
}

// Chooses the element set from the name of the body. The return value tells whether the body was
// read, and *isBody whether the name was known, so a caller can tell a failed body (true, false)
// from a foreign element (*isBody left as it was, false).
bool CDV_VrimJurnV3::ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                                     bool* isBody)
{
    if (name == "vrim2_data") {
        *isBody = true;
        // The mode has to stand before ReadBody runs: the overrides reached from there, such as
        // ReadPage and ReadObject, branch on it, and a value left by an earlier file would send
        // them to the wrong set.
        m_nMode = 0;
        return ReadBody(document, node);
    }
    if (name == "vrim3_data") {
        *isBody = true;
        // Set first for the same reason: in mode 1 a page met inside ReadBody3 goes from ReadPage
        // to ReadPage3.
        m_nMode = 1;
        return ReadBody3(document, node);
    }
    return false;
}

// The two path lists are packed differently, so the list must be read by the reader of the set its
// body belongs to. Every mode other than 1 takes the inherited form.
bool CDV_VrimJurnV3::ReadOwnPathList(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadPathListV3(object, node) : ReadPathList(object, node);
}

// ---- Mode 1 hands the shared slots to the vrim3 set ----

void CDV_VrimJurnV3::WriteBody(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    // This is the pattern of the whole section: mode 1 goes to the "3" operation, anything else to
    // the base class by its qualified name. The qualification matters, since a plain WriteBody
    // call would be dispatched to this override again and never end.
    if (m_nMode == 1)
        WriteBody3(document, writer);
    else
        CDV_VrimJurnOld::WriteBody(document, writer);
}

void CDV_VrimJurnV3::WritePage(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WritePage3(page, writer);
    else
        CDV_VrimJurnOld::WritePage(page, writer);
}

bool CDV_VrimJurnV3::ReadPage(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadPage3(page, node) : CDV_VrimJurnOld::ReadPage(page, node);
}

bool CDV_VrimJurnV3::ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    // Outside mode 1 the && stops before the call, so the result is false and the parent keeps the
    // children it has.
    return m_nMode == 1 && ReadObjects3(parent, node);
}

void CDV_VrimJurnV3::WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteObject3(object, writer);
    else
        CDV_VrimJurnOld::WriteObject(object, writer);
}

bool CDV_VrimJurnV3::ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadObject3(object, node) : CDV_VrimJurnOld::ReadObject(object, node);
}

void CDV_VrimJurnV3::WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteObjectGroup3(object, writer);
    else
        CDV_VrimJurnOld::WriteObjectGroup(object, writer);
}

bool CDV_VrimJurnV3::ReadObjectGroup(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadObjectGroup3(object, node) : CDV_VrimJurnOld::ReadObjectGroup(object, node);
}

void CDV_VrimJurnV3::WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WriteGroup3(group, writer);
    else
        CDV_VrimJurnOld::WriteGroup(group, writer);
}

bool CDV_VrimJurnV3::ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadGroup3(group, node) : CDV_VrimJurnOld::ReadGroup(group, node);
}

void CDV_VrimJurnV3::WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    if (m_nMode == 1)
        WritePlainShape3(shape, writer);
    else
        CDV_VrimJurnOld::WritePlainShape(shape, writer);
}

bool CDV_VrimJurnV3::ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadPlainShape3(shape, node) : CDV_VrimJurnOld::ReadPlainShape(shape, node);
}

// ---- The vrim3 set: the shared work in the version-3 form ----

void CDV_VrimJurnV3::WriteBody3(CDV_VrimDocument* document, CDV_XmlWriter& writer)
{
    // The element name is passed in here because the form given to the constructor carries
    // "vrim2_data", the name for mode 0.
    WriteBodyElement(document, writer, "vrim3_data", true);
}

bool CDV_VrimJurnV3::ReadBody3(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadBodyCommon(document, node, true, true);
}

bool CDV_VrimJurnV3::ReadPages3(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    return ReadPagesCommon(document, node, true);
}

void CDV_VrimJurnV3::WritePage3(CDV_VrimPage* page, CDV_XmlWriter& writer)
{
    // The call is qualified on purpose. In mode 1 a plain WritePage would come back through the
    // override to WritePage3 and recurse without end; the same holds for the other "3" operations
    // below that call their base namesake.
    CDV_VrimJurnOld::WritePage(page, writer);
}

bool CDV_VrimJurnV3::ReadPage3(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadPage(page, node);
}

bool CDV_VrimJurnV3::ReadObjects3(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    // The inherited list reader is reached through this method alone in this class, which is why
    // mode 0 reads no object list.
    return CDV_VrimJurnOld::ReadObjects(parent, node);
}

void CDV_VrimJurnV3::WriteObject3(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    // Going through a virtual "3" operation, and not from WriteObject straight to the base, lets a
    // derived class replace the mode 1 form and leave mode 0 alone.
    CDV_VrimJurnOld::WriteObject(object, writer);
}

bool CDV_VrimJurnV3::ReadObject3(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadObject(object, node);
}

void CDV_VrimJurnV3::WriteObjectGroup3(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    CDV_VrimJurnOld::WriteObjectGroup(object, writer);
}

bool CDV_VrimJurnV3::ReadObjectGroup3(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadObjectGroup(object, node);
}

void CDV_VrimJurnV3::WriteGroup3(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    CDV_VrimJurnOld::WriteGroup(group, writer);
}

bool CDV_VrimJurnV3::ReadGroup3(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadGroup(group, node);
}

void CDV_VrimJurnV3::WritePlainShape3(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    CDV_VrimJurnOld::WritePlainShape(shape, writer);
}

bool CDV_VrimJurnV3::ReadPlainShape3(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadPlainShape(shape, node);
}
