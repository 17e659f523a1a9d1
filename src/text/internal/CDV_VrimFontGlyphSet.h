// The glyph objects of one font's characters, built on first request (the font grid and the
// character pickers show them). Characters whose outline equals the first character's (the
// font's "missing" shape) are left out.
#pragma once

#include <cstdint>
#include <vector>

class CDV_ContentKey;
class CDV_VrimFont;
class CDV_VrimObject;
class CDV_VrimObjectGlyph;

class CDV_VrimFontGlyphSet
{
public:
    CDV_VrimFontGlyphSet();
    virtual ~CDV_VrimFontGlyphSet();
    CDV_VrimFontGlyphSet(const CDV_VrimFontGlyphSet&) = delete;
    CDV_VrimFontGlyphSet& operator=(const CDV_VrimFontGlyphSet&) = delete;

    // Takes the font's characters: with allCharacters the font's character list is filled from
    // the font, otherwise the codes 0 to 254. Glyphs built earlier are deleted.
    bool Init(CDV_VrimFont& font, const CDV_ContentKey* key, bool allCharacters);
    // The glyph of the character at the index (of the characters kept), built on first request
    // in the font at one inch an em; null outside the set, when it cannot be built, or when its
    // outline is the first character's (the font's stand-in shape).
    CDV_VrimObject* GetGlyph(int64_t index);
    // The number of characters in the set.
    int64_t GetCount() const { return static_cast<int64_t>(m_Codes.size()); }
    uint32_t GetCode(int64_t index) const;

private:
    void DeleteGlyphs();
    CDV_VrimObjectGlyph* BuildGlyph(uint32_t character) const;

    CDV_VrimFont* m_pFont = nullptr;  // the record that owns the set
    const CDV_ContentKey* m_pKey = nullptr;
    std::vector<uint32_t> m_Codes;
    std::vector<CDV_VrimObjectGlyph*> m_Glyphs;  // owned; null until built
    CDV_VrimObjectGlyph* m_pFirstGlyph = nullptr;  // owned; the first character's glyph
    bool m_bFirstBuilt = false;
};
