/*
 * Collects the 16-bit character codes of a font by walking the character map of its FreeType face,
 * or falls back to 255 fixed codes when the font yields no face.
 */
#include "text/CDV_VrimFontCharList.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimPlatformFont.h"

void CDV_VrimFontCharList::FillDefault()
{
    m_Codes.clear();
    for (uint16_t code = 0; code < 255; ++code)
        m_Codes.push_back(code);
}

int64_t CDV_VrimFontCharList::Fill(CDV_VrimFont& font, const CDV_ContentKey* key)
{
    m_strFontName = font.GetName();
    m_Codes.clear();
    // Held through the whole walk, so that no cache lookup on another thread closes the face
    // between two FreeType calls.
    CDV_VrimFontFaceLock lock;
    FT_Face face = nullptr;
    if (font.UsesFontData())
        face = font.GetFace(key);
    else if (CDV_VrimPlatformFont* platform = font.GetPlatformFont())
        face = platform->GetFace();
    if (!face) {
        FillDefault();
        return GetCount();
    }
    FT_UInt index = 0;
    FT_ULong code = FT_Get_First_Char(face, &index);
    // FreeType reports the end of the map with glyph index 0, so an empty map leaves the list
    // empty.
    while (index != 0) {
        if (code <= 0xFFFE)
            m_Codes.push_back(static_cast<uint16_t>(code));
        code = FT_Get_Next_Char(face, code, &index);
    }
    return GetCount();
}

uint16_t CDV_VrimFontCharList::GetCharAt(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    return m_Codes[static_cast<size_t>(index)];
}
