#include "document/objects/CDV_VrimBreakText.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimBreakTextPieces.h"
#include "document/objects/CDV_VrimChildrenInternal.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimTextHooks.h"

namespace {

const int kBreakModeVertical = 1;
const int kBreakModeOnPath = 2;
const int kBreakModeArched = 3;
// Relayout mode of the glyph-range removal.
const int kBreakRelayoutMode = 1;
const double kBreakPi = 3.14159265358979323846;

void BreakRemember(std::vector<const CDV_VrimObject*>& destroyed, const CDV_VrimObject* object)
{
    destroyed.push_back(object);
    for (const CDV_VrimObject* child : object->m_vecChildren)
        BreakRemember(destroyed, child);
}

// Removes the glyphs first .. end − 1 of a text and lays it out again.
void BreakRemoveGlyphs(CDV_VrimObject* text, int64_t first, int64_t end)
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    if (hooks.removeGlyphRange) {
        hooks.removeGlyphRange(text, first, end, kBreakRelayoutMode);
        return;
    }
    end = std::min<int64_t>(end, text->GetChildCount());
    for (int64_t i = end - 1; i >= first && i >= 0; --i)
        text->RemoveChild(text->GetChild(i), true, nullptr);
}

// The start angle (degrees) that puts an arched piece's first glyph where it was on the arc.
double BreakArchStartAngle(const CDV_VrimObject* glyph, double radius)
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    const double a = hooks.getGlyphArcAngle ? hooks.getGlyphArcAngle(glyph) : 0.0;
    const double w = vrimtextpieces::GlyphAdvance(glyph);
    double l = 0.0, r = 0.0;
    if (hooks.getGlyphBearings)
        hooks.getGlyphBearings(glyph, &l, &r);
    // A radius of 0 (or one that is not finite) leaves only the glyph's own angle.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return -a;
    const double lead = ((w - std::fabs(l) - std::fabs(r)) / 2.0 + std::fabs(l)) * g_dUnitsPerInch;
    return -(a * kBreakPi / 180.0 * radius + lead) / radius * 180.0 / kBreakPi;
}

}  // namespace

bool BreakStraightTextIntoWords(CDV_VrimObject* text)
{
    double M[9];
    std::vector<CDV_VrimObject*> glyphs;
    CDV_VrimObject* folder = vrim_children::OpenTextFolder(text, M, glyphs);
    if (!folder)
        return false;
    if (glyphs.empty())
        return true;

    const bool vertical = vrimtextpieces::TextMode(text) == kBreakModeVertical;
    double advance = 0.0;  // A
    double offset = 0.0;  // P: the current piece's offset along the text direction
    CDV_VrimObject* piece = nullptr;
    for (CDV_VrimObject* glyph : glyphs) {
        const double width = vrimtextpieces::GlyphAdvance(glyph);
        if (vrimtextpieces::IsWhiteSpaceGlyph(glyph)) {
            advance += width;
            offset = advance;
            piece = nullptr;
            delete glyph;
            continue;
        }
        if (!piece) {
            piece = vrimtextpieces::NewPiece(text);
            if (!piece) {
                // No piece can hold it: the glyph stays with the text.
                vrimtextpieces::AddGlyph(text, glyph);
                continue;
            }
            offset = advance;
            glyph->Translate(4, vertical ? 0.0 : -offset, vertical ? -offset : 0.0);
            vrimtextpieces::AddGlyph(piece, glyph);
            piece->Translate(4, vertical ? 0.0 : offset, vertical ? offset : 0.0);
            folder->AddChild(piece);
        } else {
            glyph->Translate(4, vertical ? 0.0 : -offset, vertical ? -offset : 0.0);
            vrimtextpieces::AddGlyph(piece, glyph);
        }
        advance += width;
    }
    folder->Transform(M, 4);
    return true;
}

bool BreakPathTextIntoWords(CDV_VrimObject* text)
{
    if (!text || text->m_vecChildren.empty())
        return false;
    CDV_VrimObject* group = text->GetParent();
    if (!group || group->m_nKind != kVrimKindTextOnPath || !group->GetParent())
        return false;
    CDV_VrimObject* owner = group->GetParent();
    CDV_VrimTextHooks& hooks = GetTextHooks();

    CDV_VrimObject* folder = vrimtextpieces::NewTextFolder();
    const int64_t count = text->GetChildCount();
    CDV_VrimObject* piece = nullptr;  // the current copy of the group
    int64_t removedFront = 0;  // glyphs removed from the front of the current piece's text
    for (int64_t i = 0; i < count; ++i) {
        CDV_VrimObject* glyph = text->GetChild(i);
        if (vrimtextpieces::IsWhiteSpaceGlyph(glyph)) {
            if (piece) {
                CDV_VrimObject* pieceText = CDV_VrimObjectGroupPath::GetTextMember(piece);
                if (pieceText)
                    BreakRemoveGlyphs(pieceText, i - removedFront, pieceText->GetChildCount());
                piece = nullptr;
            }
            continue;
        }
        if (piece)
            continue;
        piece = group->Clone(1, 0xFFFF);
        CDV_VrimObject* pieceText = CDV_VrimObjectGroupPath::GetTextMember(piece);
        if (!pieceText) {
            delete piece;
            delete folder;
            return false;
        }
        removedFront = 0;
        if (i > 0) {
            const double start = hooks.getPathOffset ? hooks.getPathOffset(pieceText) : 0.0;
            const double along = hooks.getGlyphPathOffset ? hooks.getGlyphPathOffset(pieceText, i) : 0.0;
            BreakRemoveGlyphs(pieceText, 0, i);
            removedFront = i;
            if (hooks.setPathOffset)
                hooks.setPathOffset(pieceText, start + along);
        }
        piece->ReapplyTransform(0);
        piece->RebuildFills();
        folder->AddChild(piece);
    }
    if (!owner->ReplaceChild(group, folder)) {
        delete folder;
        return false;
    }
    delete group;
    return true;
}

bool BreakArchedTextIntoWords(CDV_VrimObject* text)
{
    CDV_VrimObject* parent = text ? text->GetParent() : nullptr;
    if (!parent || text->m_vecChildren.empty())
        return false;
    CDV_VrimTextHooks& hooks = GetTextHooks();
    double M[9];
    vrimtextpieces::AncestorTransform(text, M);
    const std::vector<CDV_VrimObject*> glyphs = vrimtextpieces::TakeGlyphs(text);
    CDV_VrimObject* folder = vrimtextpieces::NewTextFolder();
    const double radius = (hooks.getArchRadius ? hooks.getArchRadius(text) : 0.0) * g_dUnitsPerInch;

    std::vector<CDV_VrimObject*> spaces;  // white-space glyphs: deleted with the text
    CDV_VrimObject* piece = nullptr;
    for (CDV_VrimObject* glyph : glyphs) {
        if (vrimtextpieces::IsWhiteSpaceGlyph(glyph)) {
            spaces.push_back(glyph);
            if (piece && hooks.layoutAlongArc)
                hooks.layoutAlongArc(piece);
            piece = nullptr;
            continue;
        }
        if (!piece) {
            piece = text->NewInstance();
            if (hooks.setLayoutValue)
                hooks.setLayoutValue(piece, 0);
            if (hooks.setArchStartAngle)
                hooks.setArchStartAngle(piece, BreakArchStartAngle(glyph, radius), false);
            folder->AddChild(piece);
        }
        vrimtextpieces::AddGlyph(piece, glyph);
    }
    if (piece && hooks.layoutAlongArc)
        hooks.layoutAlongArc(piece);
    folder->Transform(M, 4);

    if (!parent->ReplaceChild(text, folder)) {
        // The text gets its glyphs back in their order.
        for (CDV_VrimObject* p : folder->m_vecChildren)
            vrimtextpieces::TakeGlyphs(p);
        for (CDV_VrimObject* glyph : glyphs)
            vrimtextpieces::AddGlyph(text, glyph);
        delete folder;
        return false;
    }
    for (CDV_VrimObject* glyph : spaces)
        delete glyph;
    delete text;
    return true;
}

bool BreakTextIntoWords(const std::vector<CDV_VrimObject*>& objects)
{
    std::vector<const CDV_VrimObject*> destroyed;
    for (CDV_VrimObject* object : objects) {
        if (!object || std::find(destroyed.begin(), destroyed.end(), object) != destroyed.end())
            continue;
        if (!object->IsGroup())
            continue;
        if (object->m_nKind == kVrimKindTextOnPath) {
            CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(object);
            std::vector<const CDV_VrimObject*> subtree;
            BreakRemember(subtree, object);
            if (text && BreakPathTextIntoWords(text))
                destroyed.insert(destroyed.end(), subtree.begin(), subtree.end());
            continue;
        }
        if (!object->IsText())
            continue;
        const int mode = vrimtextpieces::TextMode(object);
        if (mode == kBreakModeArched) {
            if (BreakArchedTextIntoWords(object))
                destroyed.push_back(object);
        } else if (mode == kBreakModeOnPath) {
            std::vector<const CDV_VrimObject*> subtree;
            if (object->GetParent())
                BreakRemember(subtree, object->GetParent());
            if (BreakPathTextIntoWords(object))
                destroyed.insert(destroyed.end(), subtree.begin(), subtree.end());
        } else {
            BreakStraightTextIntoWords(object);
            if (object->m_vecChildren.empty() && object->GetParent()) {
                object->RemoveFromParent();
                destroyed.push_back(object);
                delete object;
            }
        }
    }
    return true;
}
