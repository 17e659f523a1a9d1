// Kinds 11 to 13: glyphs typed into and deleted from a text, and whole-text setting changes.
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

using namespace vrim_undoxml;

namespace {

// DeleteAtCursor flags: the selected range, or the glyph after the cursor.
constexpr int kDeleteSelection = 1;
constexpr int kDeleteForward = 2;
// Layout mode of texts laid along a path or arch.
constexpr int kLayoutAlongPath = 2;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Kinds 11 and 12

CDV_UndoActionItem_Vrim_AddGlyph::CDV_UndoActionItem_Vrim_AddGlyph(CDV_VrimObject* glyph)
    : CDV_UndoActionItem_Vrim_AddGlyph(glyph, kUndoItemAddGlyph)
{
}

// Derives the text id, page id and position from the glyph's parent, so the glyph must be in its
// text at this moment. For a deletion, this means constructing the item before the glyph is taken
// out.
CDV_UndoActionItem_Vrim_AddGlyph::CDV_UndoActionItem_Vrim_AddGlyph(CDV_VrimObject* glyph, int32_t kind)
    : CDV_UndoActionItem_Vrim(kind), m_pGlyph(glyph)
{
    if (!glyph)
        return;
    CDV_VrimObject* text = glyph->GetParent();
    const int64_t pageId = text && text->m_pPage ? text->m_pPage->GetId() : -1;
    // The two kinds keep the page id in different members, and ReadXml makes the same split.
    if (kind == kUndoItemAddGlyph)
        m_nGlyphPageId = pageId;
    else
        m_nPageId = pageId;
    if (text) {
        m_nTextId = text->m_nId;
        m_nIndex = text->IndexOfChild(glyph);
    }
}

CDV_UndoActionItem_Vrim_DeleteGlyph::CDV_UndoActionItem_Vrim_DeleteGlyph(CDV_VrimObject* glyph)
    : CDV_UndoActionItem_Vrim_AddGlyph(glyph, kUndoItemDeleteGlyph)
{
    // A deletion item owns the glyph from the start, whereas an item for a typed glyph merely
    // points to one that lives in the text.
    m_bOwnsGlyph = glyph != nullptr;
}

// Frees the glyph just when the item owns it; otherwise it belongs to a text and deleting it here
// would leave that text with a dangling child.
CDV_UndoActionItem_Vrim_AddGlyph::~CDV_UndoActionItem_Vrim_AddGlyph()
{
    if (m_bOwnsGlyph)
        delete m_pGlyph;
}

// Drops the glyph early. Clearing both the pointer and the flag keeps the destructor from deleting
// it again.
void CDV_UndoActionItem_Vrim_DeleteGlyph::ReleaseGlyph()
{
    if (m_bOwnsGlyph)
        delete m_pGlyph;
    m_pGlyph = nullptr;
    m_bOwnsGlyph = false;
}

// Looks the text up by id. A target of another object kind counts as not found, so the callers
// below then change nothing.
CDV_VrimObject* CDV_UndoActionItem_Vrim_AddGlyph::FindText(CDV_VrimDocument* document) const
{
    CDV_VrimObject* text = FindUndoTarget(document, TextPageId(), m_nTextId);
    return text && text->m_nKind == kVrimKindText ? text : nullptr;
}

// Takes the glyph out of the text again: undo of typing and redo of a deletion.
void CDV_UndoActionItem_Vrim_AddGlyph::RemoveGlyph(CDV_VrimDocument* document)
{
    CDV_VrimObject* text = FindText(document);
    const CDV_UndoTextOperations& ops = GetUndoTextOperations();
    if (!text || !ops.setCursor || !ops.deleteAtCursor)
        return;
    // The cursor has to be placed first, because the forward delete acts on the glyph that follows
    // it.
    ops.setCursor(text, m_nIndex);
    ops.deleteAtCursor(text, kDeleteForward);
    // A text is named after its characters, as while typing.
    text->UpdateNameFromContent();
}

// Inserts the item's glyph at its recorded position: redo of typing and undo of a deletion.
// Without a glyph, a text or the two needed operations, nothing happens.
void CDV_UndoActionItem_Vrim_AddGlyph::PutGlyphIn(CDV_VrimDocument* document)
{
    CDV_VrimObject* text = FindText(document);
    const CDV_UndoTextOperations& ops = GetUndoTextOperations();
    if (!text || !m_pGlyph || !ops.setCursor || !ops.addGlyph)
        return;
    ops.setCursor(text, m_nIndex);
    ops.addGlyph(text, m_pGlyph);
    // The text holds the glyph from here on, so the item gives up pointer and ownership. Another
    // insertion needs a new glyph from ReadXml.
    m_pGlyph = nullptr;
    m_bOwnsGlyph = false;
    // In layout mode 2 the glyphs are laid out anew after the insertion; other modes skip this
    // step.
    if (ops.getLayoutMode && ops.relayoutGlyphs && ops.getLayoutMode(text) == kLayoutAlongPath)
        ops.relayoutGlyphs(text);
    text->UpdateNameFromContent();
}

void CDV_UndoActionItem_Vrim_AddGlyph::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    RemoveGlyph(document);
}

void CDV_UndoActionItem_Vrim_AddGlyph::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    PutGlyphIn(document);
}

// The mirror image of the base class: undoing a deletion inserts, and redoing it removes.
void CDV_UndoActionItem_Vrim_DeleteGlyph::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    PutGlyphIn(document);
}

void CDV_UndoActionItem_Vrim_DeleteGlyph::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    RemoveGlyph(document);
}

bool CDV_UndoActionItem_Vrim_AddGlyph::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
    if (!m_pGlyph)
        return true;
    if (!io)
        return false;
    WriteStart(writer);
    WriteIntAttr(writer, "pg", TextPageId());
    WriteIntAttr(writer, "p", m_nTextId);
    WriteIntAttr(writer, "i", m_nIndex);
    writer.WriteString(">\n");
    // The result is kept until the end tag is written, so the item element is closed even when
    // writing the glyph fails.
    const bool ok = io->WriteGlyph(writer, m_pGlyph);
    writer.WriteString("</item>\n");
    return ok;
}

// Restores the ids and position, then the glyph that PutGlyphIn will insert.
bool CDV_UndoActionItem_Vrim_AddGlyph::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                               CDV_UndoElementIO* io)
{
    const int64_t pageId = IntAttr(attributes, "pg", -1);
    if (m_nKind == kUndoItemAddGlyph)
        m_nGlyphPageId = pageId;
    else
        m_nPageId = pageId;
    m_nTextId = IntAttr(attributes, "p", -1);
    m_nIndex = IntAttr(attributes, "i", -1);
    std::vector<CDV_XmlNode> children;
    // An item with no child elements is accepted; it just has no glyph to insert.
    if (!GetChildElements(element, children))
        return true;
    for (const CDV_XmlNode& child : children) {
        if (NodeName(child) != "glyph")
            continue;
        // A glyph element that cannot be read, which includes having no io, fails the whole read.
        CDV_VrimObject* glyph = io ? io->ReadGlyph(child) : nullptr;
        if (!glyph)
            return false;
        // With several glyph elements the last one wins. The earlier glyph is freed if the item
        // owned it.
        if (m_bOwnsGlyph)
            delete m_pGlyph;
        m_pGlyph = glyph;
        // Glyphs made by reading belong to the item, for both kinds, until PutGlyphIn passes them
        // to a text.
        m_bOwnsGlyph = true;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Kind 13

CDV_UndoActionItem_Vrim_EditText::CDV_UndoActionItem_Vrim_EditText(CDV_VrimObject* text)
    : CDV_UndoActionItem_Vrim(kUndoItemEditText), m_pText(text)
{
    if (!text)
        return;
    m_nPageId = text->m_pPage ? text->m_pPage->GetId() : -1;
    m_nTextId = text->m_nId;
    // The clone preserves the text before the change, so the item has to be constructed first. It
    // becomes the first side in WriteXml.
    m_pCopyBefore = text->Clone(kCloneWithGeometryAndId, kAllAttributes);
}

// Frees the snapshot alone; m_pText is not owned.
CDV_UndoActionItem_Vrim_EditText::~CDV_UndoActionItem_Vrim_EditText()
{
    delete m_pCopyBefore;
}

bool CDV_UndoActionItem_Vrim_EditText::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
    if (!m_pText)
        return true;
    if (!io)
        return false;
    WriteStart(writer);
    WriteIntAttr(writer, "pg", m_nPageId);
    WriteIntAttr(writer, "i", m_nTextId);
    // Pairs the snapshot with the live text, which must already carry the new settings.
    return WriteObjectSides(writer, *io, m_pCopyBefore, m_pText);
}

// Unlike the other items here, this one changes the document while it is being read: the side that
// fits the current direction is loaded straight into the live text, and no state is kept beyond
// the ids.
bool CDV_UndoActionItem_Vrim_EditText::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                               CDV_UndoElementIO* io)
{
    m_nPageId = IntAttr(attributes, "pg", -1);
    m_nTextId = IntAttr(attributes, "i", -1);
    std::vector<CDV_XmlNode> children;
    if (!GetChildElements(element, children))
        return false;
    // The direction comes from the action being read. If there is no io, or its action is of
    // another type, just the ids are restored and the read still succeeds.
    auto* action = io ? dynamic_cast<CDV_UndoAction_Vrim*>(io->m_pUndoAction) : nullptr;
    if (!action)
        return true;
    // Direction 0 picks "attr0", the state before the change. Other directions pick "attr1", the
    // state after it.
    const int wanted = action->GetDirection() == 0 ? 0 : 1;
    const CDV_UndoTextOperations& ops = GetUndoTextOperations();
    for (const CDV_XmlNode& side : children) {
        if (SideOfName(NodeName(side), "attr") != wanted)
            continue;
        CDV_VrimObject* text = FindUndoTarget(io->m_pDocument, m_nPageId, m_nTextId);
        if (!text)
            continue;
        // Empties the text before the recorded content is read into the same object, so that old
        // glyphs do not remain beside the new ones. The selection must come first, as the delete
        // works on it.
        if (ops.selectAllGlyphs && ops.deleteAtCursor) {
            ops.selectAllGlyphs(text);
            ops.deleteAtCursor(text, kDeleteSelection);
        }
        std::vector<CDV_XmlNode> elements;
        if (!GetChildElements(side, elements))
            continue;
        // The element is read into the text found in the document, not into a new object, so the
        // text keeps its identity and its place on the page.
        for (const CDV_XmlNode& objectElement : elements)
            io->ReadObject(objectElement, text);
    }
    // A target that no longer exists is skipped above and does not make the read fail.
    return true;
}
