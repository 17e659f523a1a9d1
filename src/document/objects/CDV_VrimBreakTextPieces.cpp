#include "document/objects/CDV_VrimBreakTextPieces.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "geometry/CDV_Matrix3x3.h"

namespace vrimtextpieces {

int TextMode(const CDV_VrimObject* text)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    return hooks.getTextMode ? hooks.getTextMode(text) : 0;
}

std::vector<CDV_VrimObject*> TakeGlyphs(CDV_VrimObject* text)
{
    std::vector<CDV_VrimObject*> glyphs;
    glyphs.swap(text->m_vecChildren);
    for (CDV_VrimObject* glyph : glyphs)
        glyph->SetParent(nullptr);
    text->SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
    text->m_rcBounds = CDV_Box2d();
    text->m_rcControlBounds = CDV_Box2d();
    text->m_rcBoundsWithStroke = CDV_Box2d();
    text->Invalidate();
    return glyphs;
}

CDV_VrimObject* NewPiece(CDV_VrimObject* text)
{
    CDV_VrimObject* piece = text->NewInstance();
    if (!piece)
        return nullptr;
    piece->SetLayerColorRecursive(text->m_clrLayer);
    CDV_VrimTextHooks& hooks = GetTextHooks();
    if (hooks.preparePiece)
        hooks.preparePiece(text, piece);
    piece->SetWeld(text->m_bWeld);
    return piece;
}

void AddGlyph(CDV_VrimObject* text, CDV_VrimObject* glyph)
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    if (hooks.insertGlyph && hooks.insertGlyph(text, glyph))
        return;
    // As an insertion does: the glyph shows under the text's transform.
    if (!text->AddChild(glyph))
        return;
    double M[9];
    text->GetWorldMatrix(M);
    if (!IsIdentityMatrix(M))
        glyph->Transform(M, 0);
}

double GlyphAdvance(const CDV_VrimObject* glyph)
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    return hooks.getGlyphAdvance ? hooks.getGlyphAdvance(glyph) : 0.0;
}

bool IsWhiteSpaceGlyph(const CDV_VrimObject* glyph)
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    if (!hooks.getGlyphCharacter)
        return false;
    switch (hooks.getGlyphCharacter(glyph)) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

void AncestorTransform(const CDV_VrimObject* text, double M[9])
{
    text->GetWorldMatrix(M);
}

CDV_VrimObject* NewTextFolder()
{
    CDV_VrimObject* folder = new CDV_VrimObjectGroupFolder();
    folder->SetName("<Text Folder>");
    return folder;
}

}  // namespace vrimtextpieces
