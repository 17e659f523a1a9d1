// Kinds 7, 9, 10 and 14: edits of an existing object's appearance and attributes.
#include <string>

#include "document/CDV_UndoActionItem.h"
#include "document/CDV_UndoFile.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectCopy.h"
#include "document/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// Every attribute group.
constexpr int kAllAttributes = 0xffff;
// Clone flags of the copy before: the geometry and the unique id.
constexpr int kCloneWithGeometryAndId = 3;

// A node without a name gives an empty string, which matches none of the element names compared
// below.
std::string NodeName(const CDV_XmlNode& node)
{
    CDV_String name;
    if (!node.GetName(name) || !name.GetBuffer())
        return std::string();
    return std::string(name.GetBuffer());
}

// The default serves twice: for a missing attribute, and as the fallback handed to GetIntValue.
int64_t IntAttr(const CDV_XmlAttributeList& attributes, const char* name, int64_t defaultValue)
{
    CDV_XmlNode node;
    return attributes.GetAttribute(name, node) ? node.GetIntValue(defaultValue) : defaultValue;
}

void WriteIntAttr(CDV_XmlWriter& writer, const char* name, int64_t value)
{
    // The leading space lets the attribute follow directly on an open start tag, so callers write
    // ">" only after the last one.
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteInt64(value).WriteString("\"");
}

// A new object of the class an element name gives; null when the name gives none.
CDV_VrimObject* NewStateObject(const std::string& name, bool withTexts)
{
    if (name == "shape")
        return CDV_VrimObjectShape::Create();
    if (name == "group")
        return new CDV_VrimObjectGroup();
    // Text objects are made only when the caller asks, which ReadXml does for kind 7 alone.
    if (!withTexts)
        return nullptr;
    // Text classes come from an installed maker; without one, text elements give null just like
    // unknown names.
    const CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (!hooks.newObjectOfKind)
        return nullptr;
    if (name == "group_text" || name == "group_text_vert" || name == "group_text_arch")
        return hooks.newObjectOfKind(kVrimKindText);
    if (name == "group_text_path")
        return hooks.newObjectOfKind(kVrimKindTextOnPath);
    return nullptr;
}

// Copies the state onto the target, then each child of the state onto the target's child with
// the same unique id.
void CopyState(CDV_VrimObject* state, CDV_VrimObject* target)
{
    state->CopyAttributesTo(target, kAllAttributes);
    for (CDV_VrimObject* child : state->m_vecChildren) {
        if (!child)
            continue;
        // Children pair by unique id, not by position, so reordering does no harm. A state child
        // without a match is skipped, and none is added to or removed from the target.
        if (CDV_VrimObject* match = target->FindChildById(child->m_nId, nullptr))
            CopyState(child, match);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Kinds 7 and 9

CDV_UndoActionItem_Vrim_EditObject::CDV_UndoActionItem_Vrim_EditObject(CDV_VrimObject* object, int32_t kind)
    : CDV_UndoActionItem_Vrim(kind), m_pObject(object)
{
    // With no object the ids keep their initial values, and WriteXml later writes nothing and
    // reports success.
    if (!object)
        return;
    m_nPageId = GetUndoPageIdOf(object);
    m_nObjectId = object->m_nId;
}

CDV_UndoActionItem_Vrim_EditObjectAppearance::CDV_UndoActionItem_Vrim_EditObjectAppearance(CDV_VrimObject* object,
                                                                                         int32_t subKind)
    : CDV_UndoActionItem_Vrim_EditObject(object, kUndoItemEditObjectAppearance)
{
    m_nSubKind = subKind;
    // Taken now because the object is about to change: WriteXml writes this copy as the before
    // side. The id flag matters, since the states read back are matched by id.
    if (object)
        m_pCopyBefore = object->Clone(kCloneWithGeometryAndId, kAllAttributes);
}

CDV_UndoActionItem_Vrim_EditObject::~CDV_UndoActionItem_Vrim_EditObject()
{
    ReleaseObjects();
}

void CDV_UndoActionItem_Vrim_EditObject::ReleaseObjects()
{
    // m_pObject is not deleted, since the item only points to it. Setting the three owned pointers
    // to null lets the destructor call this again after an earlier release.
    delete m_pBefore;
    delete m_pAfter;
    delete m_pCopyBefore;
    m_pBefore = m_pAfter = m_pCopyBefore = nullptr;
}

void CDV_UndoActionItem_Vrim_EditObject::Apply(CDV_VrimDocument* document, CDV_VrimObject* state)
{
    // The target is looked up by page and object id rather than through m_pObject, so an item
    // filled by ReadXml alone works too. A target that is not found leaves the document unchanged.
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    if (!target || !state)
        return;
    CopyState(state, target);
    // The transform is reapplied once, after the whole tree is copied, and from the outermost
    // ancestor because the target may sit inside groups.
    CDV_VrimObject* top = target->GetTopLevelAncestor();
    (top ? top : target)->ReapplyTransform(0);
}

void CDV_UndoActionItem_Vrim_EditObject::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    // m_pBefore is the state ReadXml made, not m_pCopyBefore, which serves WriteXml; while it is
    // null, Undo does nothing.
    Apply(document, m_pBefore);
}

void CDV_UndoActionItem_Vrim_EditObject::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Apply(document, m_pAfter);
}

bool CDV_UndoActionItem_Vrim_EditObject::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
    if (!m_pObject)
        return true;
    // Tested before the first write, so a missing io leaves no half-written item behind.
    if (!io)
        return false;
    WriteStart(writer);
    // Kind 9 has no "e" attribute, and ReadXml looks for it under the same condition.
    if (m_nKind == kUndoItemEditObjectAppearance)
        WriteIntAttr(writer, "e", m_nSubKind);
    WriteIntAttr(writer, "pg", m_nPageId);
    WriteIntAttr(writer, "i", m_nObjectId);
    writer.WriteString(">\n<attr0>\n");
    bool ok = true;
    // Without a copy the attr0 element is still written, but empty, and ReadXml then makes no
    // before state.
    if (m_pCopyBefore)
        ok = io->WriteObject(writer, m_pCopyBefore);
    writer.WriteString("</attr0>\n<attr1>\n");
    // The after side is the live object as it stands at this call, so the item must be written
    // after the edit and while the object exists. WriteObject comes first in the expression so
    // that it runs even when the before side failed.
    ok = io->WriteObject(writer, m_pObject) && ok;
    writer.WriteString("</attr1>\n</item>\n");
    return ok;
}

bool CDV_UndoActionItem_Vrim_EditObject::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                                 CDV_UndoElementIO* io)
{
    // The defaults of -1 stand for a missing page or object id.
    m_nPageId = IntAttr(attributes, "pg", -1);
    if (m_nKind == kUndoItemEditObjectAppearance)
        m_nSubKind = IntAttr(attributes, "e", 0);
    m_nObjectId = IntAttr(attributes, "i", -1);
    CDV_XmlNodeList children;
    if (!element.GetChildren(children))
        return false;
    for (int i = 0; i < children.GetCount(); ++i) {
        CDV_XmlNode side;
        if (!children.GetItem(i, side) || !side.IsElement())
            continue;
        const std::string sideName = NodeName(side);
        if (sideName != "attr0" && sideName != "attr1")
            continue;
        // A reference to the member pointer, so the delete and the assignment below act on
        // m_pBefore or m_pAfter itself.
        CDV_VrimObject*& state = sideName == "attr0" ? m_pBefore : m_pAfter;
        CDV_XmlNodeList elements;
        if (!side.GetChildren(elements))
            continue;
        for (int j = 0; j < elements.GetCount(); ++j) {
            CDV_XmlNode objectElement;
            if (!elements.GetItem(j, objectElement) || !objectElement.IsElement())
                continue;
            // A recognised name starts a new state and frees the previous one, so the last such
            // element wins. Any other element is read into the state already there: after "shape",
            // an unknown element goes to that same shape, while one that comes first is skipped.
            if (CDV_VrimObject* made = NewStateObject(NodeName(objectElement), m_nKind == kUndoItemEditObjectAppearance)) {
                delete state;
                state = made;
            }
            if (state && io)
                io->ReadObject(objectElement, state);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Kinds 10 and 14

CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(
    CDV_VrimObject* object, int64_t subKind, int32_t kind)
    : CDV_UndoActionItem_Vrim(kind), m_pObject(object), m_nSubKind(subKind)
{
    if (!object)
        return;
    m_nPageId = GetUndoPageIdOf(object);
    m_nObjectId = object->m_nId;
    // A bare object serves as a container for attribute values. All groups are copied here, and
    // GetMask narrows them down when they are put back.
    m_pBefore = new CDV_VrimObject();
    object->CopyAttributesTo(m_pBefore, kAllAttributes);
}

CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::~CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple()
{
    ReleaseObjects();
}

void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::ReleaseObjects()
{
    delete m_pBefore;
    delete m_pAfter;
    // Cleared so that a second release, such as the destructor's, deletes nothing twice.
    m_pBefore = m_pAfter = nullptr;
}

int CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::GetMask() const
{
    // The sub-kind is a single choice here, not a set of bits: 1 is fill and 2 is stroke, but 3 is
    // not both and gives an empty mask.
    switch (m_nSubKind) {
    case 1:
        return kVrimCopyFill;
    case 2:
        return kVrimCopyStroke;
    case 7:
        return kVrimCopyPreset;
    default:
        return 0;
    }
}

int CDV_UndoActionItem_Vrim_EditObjectLayerAttributes::GetMask() const
{
    int mask = 0;
    // Here the sub-kind is a set of bits: bit 0 selects the names, and any of bits 1 to 3 selects
    // the state group. For example, 5 (binary 101) gives both, and 4 gives the state alone.
    if (m_nSubKind & 0x1)
        mask |= kVrimCopyNames;
    if (m_nSubKind & 0xE)
        mask |= kVrimCopyState;
    return mask;
}

void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    // Only the groups in the mask are written, so other changes made to the object since then
    // survive. Unlike Apply, this pairs no children and reapplies no transform.
    if (target && m_pBefore)
        m_pBefore->CopyAttributesTo(target, GetMask());
}

void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    // The constructor fills only the before side; the after values come from ReadXml, and without
    // them Redo leaves the target alone.
    if (target && m_pAfter)
        m_pAfter->CopyAttributesTo(target, GetMask());
}

void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::WriteSide(CDV_XmlWriter& writer, CDV_UndoElementIO* io,
                                                                   const char* name, CDV_VrimObject* values)
{
    // The tag stays open while the values are written as attributes; fills are child elements and
    // must wait until it is closed. Null values give an empty element. The caller has already
    // checked io.
    writer.WriteString("<").WriteString(name);
    const bool layer = m_nKind == kUndoItemEditObjectLayerAttributes;
    if (values) {
        if (layer)
            io->WriteLayerAttributes(writer, values);
        else
            io->WriteObjectAttributes(writer, values);
    }
    writer.WriteString(" >\n");
    // Layer attributes have no fill elements, and ReadXml skips the children in that case as well.
    if (values && !layer)
        io->WriteFillElements(writer, values);
    writer.WriteString("</").WriteString(name).WriteString(">\n");
}

bool CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
    if (!m_pObject)
        return true;
    if (!io)
        return false;
    WriteStart(writer);
    WriteIntAttr(writer, "e", m_nSubKind);
    WriteIntAttr(writer, "pg", m_nPageId);
    WriteIntAttr(writer, "i", m_nObjectId);
    writer.WriteString(">\n");
    WriteSide(writer, io, "attr0", m_pBefore);
    // The after side comes from the live object, so this has to run once the edit is done.
    WriteSide(writer, io, "attr1", m_pObject);
    writer.WriteString("</item>\n");
    return true;
}

bool CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::ReadXml(const CDV_XmlNode& element,
                                                                 const CDV_XmlAttributeList& attributes,
                                                                 CDV_UndoElementIO* io)
{
    m_nPageId = IntAttr(attributes, "pg", -1);
    m_nSubKind = IntAttr(attributes, "e", 0);
    m_nObjectId = IntAttr(attributes, "i", -1);
    CDV_XmlNodeList children;
    if (!element.GetChildren(children))
        return false;
    // The kind selects the attribute reader and must match the one WriteSide used, since both
    // forms share the element names attr0 and attr1.
    const bool layer = m_nKind == kUndoItemEditObjectLayerAttributes;
    for (int i = 0; i < children.GetCount(); ++i) {
        CDV_XmlNode side;
        if (!children.GetItem(i, side) || !side.IsElement())
            continue;
        const std::string name = NodeName(side);
        if (name != "attr0" && name != "attr1")
            continue;
        CDV_VrimObject*& values = name == "attr0" ? m_pBefore : m_pAfter;
        // An existing container is kept and read into, so the before values from the constructor
        // are overlaid, not replaced by a new object.
        if (!values)
            values = new CDV_VrimObject();
        // Without io the containers exist but nothing is read into them.
        if (!io)
            continue;
        CDV_XmlAttributeList list;
        if (side.GetAttributes(list)) {
            if (layer)
                io->ReadLayerAttributes(list, values);
            else
                io->ReadObjectAttributes(list, values);
        }
        if (layer)
            continue;
        CDV_XmlNodeList fills;
        if (!side.GetChildren(fills))
            continue;
        for (int j = 0; j < fills.GetCount(); ++j) {
            CDV_XmlNode fill;
            // Every child element is handed over as a fill, whatever its name; text between
            // elements is passed over.
            if (fills.GetItem(j, fill) && fill.IsElement())
                io->ReadFillElement(fill, values);
        }
    }
    return true;
}
