// The glyph objects of one font's characters, built on first request (the font grid and the
// character pickers show them). Characters whose outline equals the first character's (the
// font's "missing" shape) are left out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_ContentKey;
class CDV_VrimFont;
class CDV_VrimObject;

// What the set needs of the glyph objects; the glyph library fills it at start-up.
struct CDV_VrimFontGlyphSetHooks
{
    // A new glyph of the character in the font (owned by the caller); null when none.
    std::function<CDV_VrimObject*(const CDV_VrimFont& font, uint32_t character, const CDV_ContentKey* key)> buildGlyph;
    // True when the two glyphs have the same outline.
    std::function<bool(const CDV_VrimObject* a, const CDV_VrimObject* b)> sameOutline;
};
CDV_VrimFontGlyphSetHooks& GetFontGlyphSetHooks();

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
    // The glyph of the character at the index (of the characters kept), built on first request;
    // null outside the set or when it cannot be built.
    CDV_VrimObject* GetGlyph(int64_t index);
    // The number of characters in the set.
    int64_t GetCount() const { return static_cast<int64_t>(m_Codes.size()); }
    uint32_t GetCode(int64_t index) const;

private:
    void DeleteGlyphs();

    CDV_VrimFont* m_pFont = nullptr;  // the record that owns the set
    const CDV_ContentKey* m_pKey = nullptr;
    std::vector<uint32_t> m_Codes;
    std::vector<CDV_VrimObject*> m_Glyphs;  // owned; null until built
    CDV_VrimObject* m_pFirstGlyph = nullptr;  // owned; the first character's glyph
    bool m_bFirstBuilt = false;
};
