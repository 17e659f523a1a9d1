// Kind 15: the arch settings of an arched text (radius, start angle and arch type).
#include <string>

#include "document/undo/CDV_UndoActionItem.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

using namespace vrim_undoxml;

namespace {

// Layout mode of arched texts.
constexpr int kLayoutArched = 3;

// A number that reads back as the same double, in the C locale: the shortest of 15 to 17
// significant digits that does.
std::string RoundTripText(double value)
{
    // Tries 15 and then 16 digits and keeps the first text that parses back to an equal value. For
    // 0.1, 15 digits are enough. The sum 0.1 + 0.2 reads back as 0.3 at both lengths, so it drops
    // through to the 17 digits below.
    for (int digits = 15; digits < 17; ++digits) {
        std::string text = DoubleToText(value, digits);
        if (CStringToDouble(text.c_str()) == value)
            return text;
    }
    // 17 significant digits identify a finite double exactly, so this last text needs no check.
    // NaN also ends here, since it never compares equal to itself.
    return DoubleToText(value, 17);
}

// Used for the radius and the angle, so that a setting restored from the record equals the one
// that was recorded, with no rounding drift over repeated undo and redo.
void WriteExactAttr(CDV_XmlWriter& writer, const char* name, double value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteString(RoundTripText(value).c_str()).WriteString("\"");
}

// One side of the record: <name r="radius" a="angle" p="type" />.
void WriteSide(CDV_XmlWriter& writer, const char* name, double radius, double angle, int32_t type)
{
    writer.WriteString("<").WriteString(name);
    WriteExactAttr(writer, "r", radius);
    WriteExactAttr(writer, "a", angle);
    WriteIntAttr(writer, "p", type);
    writer.WriteString(" />\n");
}

}  // namespace

// Takes the "before" settings at once, so the item has to be constructed before the text is
// changed. The "after" settings are picked up later, in WriteXml.
CDV_UndoActionItem_Vrim_EditTextArchProperties::CDV_UndoActionItem_Vrim_EditTextArchProperties(CDV_VrimObject* text)
    : CDV_UndoActionItem_Vrim(kUndoItemEditTextArchProperties), m_pText(text)
{
    // A null text leaves the ids and settings at their member defaults, and WriteXml then writes
    // nothing.
    if (!text)
        return;
    m_nPageId = GetUndoPageIdOf(text);
    m_nTextId = text->m_nId;
    ReadSettings(text, m_dRadiusBefore, m_dAngleBefore, m_nTypeBefore);
}

// Fills the three output values through the text hooks. Each hook may be unset, and then its value
// keeps what the caller passed in, so callers must pass initialised variables.
void CDV_UndoActionItem_Vrim_EditTextArchProperties::ReadSettings(CDV_VrimObject* text, double& radius,
                                                                   double& angle, int32_t& type)
{
    const CDV_VrimTextHooks& textHooks = GetTextHooks();
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    if (textHooks.getArchRadius)
        radius = textHooks.getArchRadius(text);
    if (ops.getArchAngle)
        angle = ops.getArchAngle(text);
    if (ops.getArchType)
        type = ops.getArchType(text);
}

// Shared by Undo and Redo, which differ just in the set of values they pass.
void CDV_UndoActionItem_Vrim_EditTextArchProperties::Apply(CDV_VrimDocument* document, double radius, double angle,
                                                           int32_t type) const
{
    // The text is looked up by page and object id instead of through m_pText, because ReadXml
    // restores the ids but no pointer.
    CDV_VrimObject* text = FindUndoTarget(document, m_nPageId, m_nTextId);
    if (!text || text->m_nKind != kVrimKindText)
        return;
    // The text may have another layout mode by now. Arch settings are applied to a text in mode 3
    // alone, and an unset getTextMode hook counts as not arched.
    const CDV_VrimObjectHooks& objectHooks = GetObjectHooks();
    if (!objectHooks.getTextMode || objectHooks.getTextMode(text) != kLayoutArched)
        return;
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    if (ops.applyArchProperties)
        ops.applyArchProperties(text, radius, angle, type);
}

void CDV_UndoActionItem_Vrim_EditTextArchProperties::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Apply(document, m_dRadiusBefore, m_dAngleBefore, m_nTypeBefore);
}

void CDV_UndoActionItem_Vrim_EditTextArchProperties::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
    Apply(document, m_dRadiusAfter, m_dAngleAfter, m_nTypeAfter);
}

// Records both sides. It must run after the edit, while m_pText still points to a live object,
// because the new settings are read from the text here.
bool CDV_UndoActionItem_Vrim_EditTextArchProperties::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO*)
{
    // Having no text is not an error: the item adds nothing to the output and reports success.
    if (!m_pText)
        return true;
    ReadSettings(m_pText, m_dRadiusAfter, m_dAngleAfter, m_nTypeAfter);
    // WriteStart leaves the start tag open, so the id attributes can follow before the ">" closes
    // it.
    WriteStart(writer);
    WriteIntAttr(writer, "pg", m_nPageId);
    WriteIntAttr(writer, "i", m_nTextId);
    writer.WriteString(">\n");
    // The digit in the name is the side number that ReadXml gets back: 0 is before, 1 is after.
    WriteSide(writer, "attr0", m_dRadiusBefore, m_dAngleBefore, m_nTypeBefore);
    WriteSide(writer, "attr1", m_dRadiusAfter, m_dAngleAfter, m_nTypeAfter);
    writer.WriteString("</item>\n");
    return true;
}

// Restores the ids and both sets of settings from the form WriteXml produces. An id missing from
// the attributes becomes -1.
bool CDV_UndoActionItem_Vrim_EditTextArchProperties::ReadXml(const CDV_XmlNode& element,
                                                             const CDV_XmlAttributeList& attributes,
                                                             CDV_UndoElementIO*)
{
    m_nPageId = IntAttr(attributes, "pg", -1);
    m_nTextId = IntAttr(attributes, "i", -1);
    return ReadSides(element, "attr", [this](int side, const CDV_XmlNode&, const CDV_XmlAttributeList& list) {
        // References to the members let one body serve both sides. Side 0 selects the "before"
        // members and other sides the "after" ones.
        double& radius = side == 0 ? m_dRadiusBefore : m_dRadiusAfter;
        double& angle = side == 0 ? m_dAngleBefore : m_dAngleAfter;
        int32_t& type = side == 0 ? m_nTypeBefore : m_nTypeAfter;
        // The current value is passed as the default, so a missing attribute leaves that setting
        // as it was.
        radius = DoubleAttr(list, "r", radius);
        angle = DoubleAttr(list, "a", angle);
        type = static_cast<int32_t>(IntAttr(list, "p", type));
    });
}
