// The character codes of a font, and the font's name.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_ContentKey;
class CDV_VrimFont;

class CDV_VrimFontCharList
{
public:
    CDV_VrimFontCharList() = default;
    virtual ~CDV_VrimFontCharList() = default;

    // File and content fonts: every code of the face's character map (the face loaded when
    // needed); system fonts: the codes below 0xFFFF their face maps; the codes 0 to 254 when no
    // face can be had. Answers the count.
    int64_t Fill(CDV_VrimFont& font, const CDV_ContentKey* key = nullptr);
    // The codes 0 to 254.
    void FillDefault();
    // The code at the index; 0 outside the list.
    uint16_t GetCharAt(int64_t index) const;
    int64_t GetCount() const { return static_cast<int64_t>(m_Codes.size()); }
    const std::vector<uint16_t>& GetCodes() const { return m_Codes; }
    const CDV_String& GetFontName() const { return m_strFontName; }

private:
    std::vector<uint16_t> m_Codes;
    CDV_String m_strFontName;
};
