/*
 * Reads and writes single pages, objects, layers, fills and glyphs for the undo files through a
 * version-6 project-file object that each instance owns. The methods share one order: refuse
 * unusable arguments, copy this object's state into the context, then hand the work on. Skipping
 * the middle step would run the call with the document, action or flags of an earlier one.
 */
#include "projectfile/CDV_VrimJurnUndoIO.h"

#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"

namespace
{
// The results of the writing calls are not looked at here, so the state of the stream after the
// call is what tells success from failure.
bool WriterIsGood(const CDV_XmlWriter& writer)
{
    return writer.IsOpen() && !writer.HasFailed();
}

// A std::string must not be built from a null pointer, hence the test of the buffer. The empty
// result matches none of the element names compared below.
std::string UndoNodeName(const CDV_XmlNode& node)
{
    CDV_String name;
    if (!node.GetName(name) || !name.GetBuffer())
        return std::string();
    return name.GetBuffer();
}
}  // namespace

CDV_VrimJurnUndoIO::CDV_VrimJurnUndoIO() : m_pJurn(std::make_unique<CDV_VrimJurnV6>()) {}

// Defined here, not in the header, because unique_ptr needs the complete CDV_VrimJurnV6 to delete
// it and the header only declares that class.
CDV_VrimJurnUndoIO::~CDV_VrimJurnUndoIO() = default;

// The context holds its own copies, so a member changed between two calls has no effect until this
// runs again.
void CDV_VrimJurnUndoIO::SyncContext()
{
    CDV_VrimJurnContext& context = m_pJurn->GetContext();
    context.m_pDocument = m_pDocument;
    context.m_pUndoAction = m_pUndoAction;
    // The undo values are the context words themselves: write 3 is "undo" with "refer to
    // data", read 16 is the undo replay.
    context.m_nWriteFlags = m_nWriteFlags;
    context.m_nReadFlags = m_nReadFlags;
}

bool CDV_VrimJurnUndoIO::WritePage(CDV_XmlWriter& writer, CDV_VrimPage* page)
{
    if (!page)
        return false;
    SyncContext();
    m_pJurn->WritePage(page, writer);
    return WriterIsGood(writer);
}

bool CDV_VrimJurnUndoIO::ReadPage(const CDV_XmlNode& element, CDV_VrimPage* page)
{
    // The name is checked before anything is touched, so an element other than "page" leaves page
    // and context as they were.
    if (!page || !element.IsElement() || UndoNodeName(element) != "page")
        return false;
    SyncContext();
    // The snapshot's parse is the replay's own and read once: its object elements go once read.
    m_pJurn->SetFreeReadObjects(true);
    const bool ok = m_pJurn->ReadPage(page, element);
    // Switched off whether or not the read worked, because the same project-file object serves the
    // later calls and their elements must not be freed on reading.
    m_pJurn->SetFreeReadObjects(false);
    // Runs after a failed read as well, so objects that did get into the root also point to this
    // page.
    if (CDV_VrimObjectRoot* root = page->GetRoot())
        for (int64_t i = 0; i < root->GetChildCount(); ++i)
            root->GetChild(i)->SetPageRecursive(page);
    return ok;
}

bool CDV_VrimJurnUndoIO::WriteObject(CDV_XmlWriter& writer, CDV_VrimObject* object)
{
    if (!object)
        return false;
    SyncContext();
    m_pJurn->WriteObject(object, writer);
    return WriterIsGood(writer);
}

// Makes a new object of the kind the element's name calls for, where ReadObject fills one that
// exists. The caller gets the pointer, or null when nothing was made; without a page the object's
// page is left unset.
CDV_VrimObject* CDV_VrimJurnUndoIO::ReadObjectElement(const CDV_XmlNode& element, CDV_VrimPage* page)
{
    if (!element.IsElement())
        return nullptr;
    SyncContext();
    CDV_String name;
    if (!element.GetName(name))
        return nullptr;
    CDV_VrimObject* object = m_pJurn->ReadObjectElement(name, element);
    if (object && page)
        object->SetPageRecursive(page);
    return object;
}

void CDV_VrimJurnUndoIO::WriteLayerAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object)
{
    if (!object)
        return;
    SyncContext();
    m_pJurn->WriteLayerAttributes(object, writer);
    // The element writers leave the last value open for the tag's end; close it here.
    writer.WriteString("\"");
}

void CDV_VrimJurnUndoIO::ReadLayerAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object)
{
    if (!object)
        return;
    SyncContext();
    // Only the attribute list exists here, so an empty node takes the place of the element.
    m_pJurn->ReadLayerAttributes(object, CDV_XmlNode(), attributes);
}

bool CDV_VrimJurnUndoIO::ReadObject(const CDV_XmlNode& element, CDV_VrimObject* object)
{
    if (!object || !element.IsElement())
        return false;
    SyncContext();
    return m_pJurn->ReadObject(object, element);
}

void CDV_VrimJurnUndoIO::WriteObjectAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object)
{
    if (!object)
        return;
    SyncContext();
    m_pJurn->WriteObjectAttributes(object, writer);
    // Closes the last value, as in WriteLayerAttributes; without it the rest of the caller's tag
    // would fall inside the quotes.
    writer.WriteString("\"");
}

void CDV_VrimJurnUndoIO::ReadObjectAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object)
{
    if (!object)
        return;
    SyncContext();
    m_pJurn->ReadObjectAttributes(object, CDV_XmlNode(), attributes);
}

void CDV_VrimJurnUndoIO::WriteFillElements(CDV_XmlWriter& writer, CDV_VrimObject* object)
{
    if (!object)
        return;
    SyncContext();
    // Each writer writes nothing when the object has no such record.
    m_pJurn->WritePatternFill(object, writer);
    m_pJurn->WriteGradientFill(object, writer);
    m_pJurn->WriteCutMaterialPreset(object, writer);
}

void CDV_VrimJurnUndoIO::ReadFillElement(const CDV_XmlNode& element, CDV_VrimObject* object)
{
    if (!object || !element.IsElement())
        return;
    const std::string name = UndoNodeName(element);
    // Other names are passed over silently, so the caller can offer every child of an element. A
    // new kind of fill needs its name here and its writer in WriteFillElements.
    if (name != "pattern_fill" && name != "gradient_fill" && name != "cmpreset")
        return;
    SyncContext();
    VrimJurnReadEffectChild(*m_pJurn, object, name, element);
}

bool CDV_VrimJurnUndoIO::WriteGlyph(CDV_XmlWriter& writer, CDV_VrimObject* glyph)
{
    if (!glyph)
        return false;
    SyncContext();
    m_pJurn->WriteGlyph(glyph, writer);
    return WriterIsGood(writer);
}

CDV_VrimObject* CDV_VrimJurnUndoIO::ReadGlyph(const CDV_XmlNode& element)
{
    if (!element.IsElement() || UndoNodeName(element) != "glyph")
        return nullptr;
    SyncContext();
    CDV_VrimObject* glyph = VrimJurnNewObjectForElement("glyph");
    if (!glyph)
        return nullptr;
    // The kind is tested first, so ReadGlyph runs only on a real glyph object. Either failure
    // deletes the new object; after success it is the caller's.
    if (glyph->m_nKind != kVrimKindGlyph || !m_pJurn->ReadGlyph(glyph, element)) {
        delete glyph;
        return nullptr;
    }
    return glyph;
}

void InstallJurnUndoIO()
{
    // Both factory arguments are ignored: the document reaches the context later, from m_pDocument
    // in SyncContext.
    SetUndoElementIOFactory([](CDV_VrimDocument*, bool) -> CDV_UndoElementIO* { return new CDV_VrimJurnUndoIO(); });
}
