// Kinds 7, 9, 10 and 14: edits of an existing object's appearance and attributes.
#include <string>
#include <vector>

#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

using namespace vrim_undoxml;

namespace {

// A new object of the class an element name gives; null when the name gives none.
CDV_VrimObject* NewStateObject(const std::string& name, bool withTexts)
{
    // Shapes and groups are made directly, while the text classes below go through a hook that may
    // be unset, in which case the result is null.
    if (name == "shape")
        return CDV_VrimObjectShape::Create();
    if (name == "group")
        return new CDV_VrimObjectGroup();
    // Kind 9 passes false here, so text element names give no object for it. Kind 7 passes true.
    if (!withTexts)
        return nullptr;
    const CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (!hooks.newObjectOfKind)
        return nullptr;
    // Horizontal, vertical and arched texts share one object kind; a text on a path has a kind of
    // its own.
    if (name == "group_text" || name == "group_text_vert" || name == "group_text_arch")
        return hooks.newObjectOfKind(kVrimKindText);
    if (name == "group_text_path")
        return hooks.newObjectOfKind(kVrimKindTextOnPath);
    // Null is an ordinary result. ReadXml then reads the element into the state object it already
    // has, if there is one.
    return nullptr;
}

// Copies the state onto the target, then each child of the state onto the target's child with
// the same unique id.
void CopyState(CDV_VrimObject* state, CDV_VrimObject* target)
{
    // The parent's attributes are copied before its children are visited, and each matched child
    // is handled the same way, so nested groups are covered to their full depth.
    state->CopyAttributesTo(target, kAllAttributes);
    for (CDV_VrimObject* child : state->m_vecChildren) {
        if (!child)
            continue;
        // Matching by id instead of position keeps the copy right when the children have been
        // reordered. A child with no match is skipped, and children found in the target alone are
        // left alone.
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
    // Stores ids next to the pointer: WriteXml needs the live object, while Undo and Redo find
    // their target by id.
    if (!object)
        return;
    m_nPageId = GetUndoPageIdOf(object);
    m_nObjectId = object->m_nId;
}

// Adds the snapshot that the base constructor does not take. The clone is made here, so construct
// the item before the appearance changes.
CDV_UndoActionItem_Vrim_EditObjectAppearance::CDV_UndoActionItem_Vrim_EditObjectAppearance(CDV_VrimObject* object,
                                                                                         int32_t subKind)
    : CDV_UndoActionItem_Vrim_EditObject(object, kUndoItemEditObjectAppearance)
{
    m_nSubKind = subKind;
    // The clone keeps the object ids, which CopyState needs to pair children with those in the
    // document.
    if (object)
        m_pCopyBefore = object->Clone(kCloneWithGeometryAndId, kAllAttributes);
}

// The snapshot and both state objects belong to the item. m_pObject does not, and it is never
// deleted here.
CDV_UndoActionItem_Vrim_EditObject::~CDV_UndoActionItem_Vrim_EditObject()
{
    ReleaseObjects();
}

// Sets the pointers to null after deletion, so a further call, such as the one from the
// destructor, deletes null and has no effect.
void CDV_UndoActionItem_Vrim_EditObject::ReleaseObjects()
{
    delete m_pBefore;
    delete m_pAfter;
    delete m_pCopyBefore;
    m_pBefore = m_pAfter = m_pCopyBefore = nullptr;
}

// Copies a recorded state onto the object in the document. The state stays with the item, so the
// same side can be applied again. A missing target or state leaves the document unchanged.
void CDV_UndoActionItem_Vrim_EditObject::Apply(CDV_VrimDocument* document, CDV_VrimObject* state)
{
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    if (!target || !state)
        return;
    CopyState(state, target);
    // The target may sit inside a group, so the transform is reapplied from the outermost ancestor
    // down, or from the target itself if it has none. This comes after the copy, so that it works
    // on the restored attributes.
    CDV_VrimObject* top = target->GetTopLevelAncestor();
    (top ? top : target)->ReapplyTransform(0);
}

void CDV_UndoActionItem_Vrim_EditObject::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Apply(document, m_pBefore);
}

void CDV_UndoActionItem_Vrim_EditObject::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Apply(document, m_pAfter);
}

// Writes the ids, then the snapshot as the first side and the live object as the second. The call
// therefore belongs after the edit and before the object is destroyed.
bool CDV_UndoActionItem_Vrim_EditObject::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
    if (!m_pObject)
        return true;
    // The object sides are written through io, so its absence is a failure, unlike a missing
    // object, which is simply nothing to record.
    if (!io)
        return false;
    WriteStart(writer);
    // Kind 7 alone carries the sub kind attribute "e"; ReadXml applies the same test, and the two
    // must stay in step.
    if (m_nKind == kUndoItemEditObjectAppearance)
        WriteIntAttr(writer, "e", m_nSubKind);
    WriteIntAttr(writer, "pg", m_nPageId);
    WriteIntAttr(writer, "i", m_nObjectId);
    return WriteObjectSides(writer, *io, m_pCopyBefore, m_pObject);
}

// Rebuilds the two state objects that Undo and Redo apply. m_nKind has to be set beforehand, as it
// decides whether "e" is read and whether text objects may be made.
bool CDV_UndoActionItem_Vrim_EditObject::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                                 CDV_UndoElementIO* io)
{
    m_nPageId = IntAttr(attributes, "pg", -1);
    if (m_nKind == kUndoItemEditObjectAppearance)
        m_nSubKind = IntAttr(attributes, "e", 0);
    m_nObjectId = IntAttr(attributes, "i", -1);
    const bool withTexts = m_nKind == kUndoItemEditObjectAppearance;
    return ReadSides(element, "attr", [&](int side, const CDV_XmlNode& child, const CDV_XmlAttributeList&) {
        // A reference to the pointer, so that assigning to it replaces the member itself.
        CDV_VrimObject*& state = side == 0 ? m_pBefore : m_pAfter;
        std::vector<CDV_XmlNode> elements;
        GetChildElements(child, elements);
        for (const CDV_XmlNode& objectElement : elements) {
            // A recognised name starts a new state and frees the previous one, so the last such
            // element wins. With an unrecognised name the existing state is kept and the element
            // is read into it.
            if (CDV_VrimObject* made = NewStateObject(NodeName(objectElement), withTexts)) {
                delete state;
                state = made;
            }
            // Without io the objects are still made but stay unfilled.
            if (state && io)
                io->ReadObject(objectElement, state);
        }
    });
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
    // A plain object serves as a holder for attribute values. It receives all attributes, and the
    // choice of which to restore is left to GetMask when the step is undone.
    m_pBefore = new CDV_VrimObject();
    object->CopyAttributesTo(m_pBefore, kAllAttributes);
}

CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::~CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple()
{
    ReleaseObjects();
}

// Frees the two value holders and clears the pointers; the edited object itself is not owned.
void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::ReleaseObjects()
{
    delete m_pBefore;
    delete m_pAfter;
    m_pBefore = m_pAfter = nullptr;
}

// Maps the sub kind, a plain number here, to the attribute group that Undo and Redo copy. Sub kind
// 7 stands for the preset, and values not listed give an empty mask.
int CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::GetMask() const
{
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

// Here the sub kind is a set of bits, not a number to look up. With 5 (binary 101), bit 0 adds the
// names, and bit 2, which lies within 0xE, adds the state, so both groups are copied.
int CDV_UndoActionItem_Vrim_EditObjectLayerAttributes::GetMask() const
{
    int mask = 0;
    if (m_nSubKind & 0x1)
        mask |= kVrimCopyNames;
    if (m_nSubKind & 0xE)
        mask |= kVrimCopyState;
    return mask;
}

// Copies the masked groups alone, so attributes outside the mask that have changed since are kept.
// The holder is not consumed and can be copied from again.
void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    if (target && m_pBefore)
        m_pBefore->CopyAttributesTo(target, GetMask());
}

// m_pAfter is filled by ReadXml and not by WriteXml; while it is null, redo does nothing.
void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
    if (target && m_pAfter)
        m_pAfter->CopyAttributesTo(target, GetMask());
}

// Writes one side, with layer attributes for kind 14 or general attributes plus fill elements for
// kind 10. Null values still give an empty element. A non-null side needs io, which WriteXml
// checks beforehand.
void CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::WriteSide(CDV_XmlWriter& writer, CDV_UndoElementIO* io,
                                                                   const char* name, CDV_VrimObject* values)
{
    writer.WriteString("<").WriteString(name);
    const bool layer = m_nKind == kUndoItemEditObjectLayerAttributes;
    if (values) {
        if (layer)
            io->WriteLayerAttributes(writer, values);
        else
            io->WriteObjectAttributes(writer, values);
    }
    writer.WriteString(" >\n");
    // Fills are child elements, so they have to come after the start tag is closed, whereas the
    // attributes above had to come before.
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
    // The live object supplies the "after" side directly, so this must run once the edit has been
    // made.
    WriteSide(writer, io, "attr1", m_pObject);
    writer.WriteString("</item>\n");
    return true;
}

bool CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple::ReadXml(const CDV_XmlNode& element,
                                                                 const CDV_XmlAttributeList& attributes,
                                                                 CDV_UndoElementIO* io)
{
    m_nPageId = IntAttr(attributes, "pg", -1);
    // The sub kind has to be restored along with the values, since GetMask derives from it what
    // undo and redo copy.
    m_nSubKind = IntAttr(attributes, "e", 0);
    m_nObjectId = IntAttr(attributes, "i", -1);
    const bool layer = m_nKind == kUndoItemEditObjectLayerAttributes;
    return ReadSides(element, "attr", [&](int side, const CDV_XmlNode& child, const CDV_XmlAttributeList& list) {
        CDV_VrimObject*& values = side == 0 ? m_pBefore : m_pAfter;
        // The holder is created on first use, so a repeated element for the same side adds to the
        // same object instead of leaking one.
        if (!values)
            values = new CDV_VrimObject();
        // Without io the holder keeps the values it was constructed with.
        if (!io)
            return;
        if (layer) {
            io->ReadLayerAttributes(list, values);
            return;
        }
        // The general attributes come from the element's own list, the fills from its children,
        // mirroring the order in WriteSide.
        io->ReadObjectAttributes(list, values);
        std::vector<CDV_XmlNode> fills;
        GetChildElements(child, fills);
        for (const CDV_XmlNode& fill : fills)
            io->ReadFillElement(fill, values);
    });
}
