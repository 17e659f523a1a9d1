// Services the font records and lists need from elsewhere: the bytes of a font carried in a
// digital content file (the design-file library fills it) and the font record of a glyph object
// (the glyph classes fill it). An empty entry means the service is not there: content fonts then
// cannot be opened, and texts add no document fonts.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_ContentKey;
class CDV_Path;
class CDV_VrimFont;
class CDV_VrimObject;

struct CDV_VrimFontHooks
{
    // The font data of a digital content font file, read with the content key; false when the
    // file cannot be read or holds no font.
    std::function<bool(const CDV_Path& file, const CDV_ContentKey* key, std::vector<uint8_t>& data)> loadContentFontData;
    // A new font record (kind 3, owned by the caller) for a digital content font file; null when
    // the file cannot be read.
    std::function<CDV_VrimFont*(const CDV_Path& file, const CDV_ContentKey* key)> createContentFontRecord;
    // The font record of a glyph (kind 5); null when the object has none.
    std::function<const CDV_VrimFont*(const CDV_VrimObject* glyph)> getGlyphFont;
};

// The one registry of the process.
CDV_VrimFontHooks& GetFontHooks();
