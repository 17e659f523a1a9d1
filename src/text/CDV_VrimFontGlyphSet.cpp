/*
 * Builds the glyph objects of a font's characters one at a time, as GetGlyph asks for them. Init
 * must run first: it fixes the codes, sizes the parallel glyph slots and keeps the font and key
 * pointers, which must stay valid for later GetGlyph calls. The first character's glyph is built
 * before the others, as the shape they are compared with.
 */
#include "text/internal/CDV_VrimFontGlyphSet.h"

#include "document/objects/CDV_VrimObject.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontCharList.h"
#include "text/CDV_VrimObjectGlyph.h"

CDV_VrimFontGlyphSet::CDV_VrimFontGlyphSet() = default;

CDV_VrimFontGlyphSet::~CDV_VrimFontGlyphSet()
{
    DeleteGlyphs();
}

void CDV_VrimFontGlyphSet::DeleteGlyphs()
{
    // Slot 0 may hold the same pointer as m_pFirstGlyph, so the loop passes over it and the delete
    // below frees it once.
    for (CDV_VrimObjectGlyph* glyph : m_Glyphs)
        if (glyph && glyph != m_pFirstGlyph)
            delete glyph;
    m_Glyphs.clear();
    delete m_pFirstGlyph;
    m_pFirstGlyph = nullptr;
    m_bFirstBuilt = false;
}

bool CDV_VrimFontGlyphSet::Init(CDV_VrimFont& font, const CDV_ContentKey* key, bool allCharacters)
{
    DeleteGlyphs();
    m_pFont = &font;
    m_pKey = key;
    m_Codes.clear();
    if (allCharacters) {
        CDV_VrimFontCharList* list = font.GetCharList();
        list->Fill(font, key);
        for (uint16_t code : list->GetCodes())
            m_Codes.push_back(code);
    } else {
        for (uint32_t code = 0; code < 255; ++code)
            m_Codes.push_back(code);
    }
    m_Glyphs.assign(m_Codes.size(), nullptr);
    return true;
}

uint32_t CDV_VrimFontGlyphSet::GetCode(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    return m_Codes[static_cast<size_t>(index)];
}

CDV_VrimObjectGlyph* CDV_VrimFontGlyphSet::BuildGlyph(uint32_t character) const
{
    CDV_VrimGlyphParams params;
    params.m_nCharacter = static_cast<uint16_t>(character);
    params.m_pFont = m_pFont;
    params.m_pContentKey = m_pKey;
    auto* glyph = new CDV_VrimObjectGlyph();
    if (!glyph->SetGlyph(params)) {
        delete glyph;
        return nullptr;
    }
    return glyph;
}

CDV_VrimObject* CDV_VrimFontGlyphSet::GetGlyph(int64_t index)
{
    if (index < 0 || index >= GetCount() || !m_pFont)
        return nullptr;
    const size_t at = static_cast<size_t>(index);
    if (m_Glyphs[at])
        return m_Glyphs[at];
    if (!m_bFirstBuilt) {
        // Set before building, so a first glyph that fails is not tried again; the outline
        // comparison is then skipped.
        m_bFirstBuilt = true;
        m_pFirstGlyph = BuildGlyph(m_Codes.front());
        if (index == 0) {
            m_Glyphs[0] = m_pFirstGlyph;
            return m_pFirstGlyph;
        }
    }
    // When another index was asked for first, the first glyph exists although slot 0 is still
    // null.
    if (index == 0)
        return m_pFirstGlyph;
    CDV_VrimObjectGlyph* glyph = BuildGlyph(m_Codes[at]);
    // A character drawn with the font's stand-in shape is no character of the font.
    if (glyph && m_pFirstGlyph && glyph->HasSameOutline(m_pFirstGlyph)) {
        // The slot stays null, so a later request builds and compares this character again.
        delete glyph;
        return nullptr;
    }
    m_Glyphs[at] = glyph;
    return glyph;
}
