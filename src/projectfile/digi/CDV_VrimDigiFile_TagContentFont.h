// Type 9: a font file, stored whole behind its name, file name, the CRC-32 of the name and a
// thumbnail of "abcdeABCDE" set in it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"

class CDV_Image;
class CDV_VrimFont;

// The text the font thumbnail shows.
constexpr const char* kDigiFontThumbnailText = "abcdeABCDE";

// CRC-32 (zlib's) of the text's bytes; 0 for an empty text.
uint32_t DigiNameChecksum(const CDV_String& name);

class CDV_VrimDigiFile_TagContentFont : public CDV_VrimDigiFile_Tag
{
public:
    CDV_VrimDigiFile_TagContentFont();
    ~CDV_VrimDigiFile_TagContentFont() override;
    void Clear() override;
    int GetType() override;
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    // False when the stored checksum is not the CRC-32 of the stored name, or when data is asked
    // for and the file holds less than its recorded length.
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;

    // Loads the font file into a font record; names and thumbnail come from it. False (and the
    // path cleared) when the font does not load.
    bool SetFontFile(const CDV_Path& path);
    // The font bytes; with `release` the caller takes them over (the tag keeps none).
    std::vector<uint8_t> TakeFontData(bool release);
    // The font record; with `release` the caller owns it, else it stays with the tag.
    CDV_VrimFont* TakeFontRecord(bool release);
    // The stored thumbnail decoded (owned by the caller), or null; `start` as for patterns.
    CDV_Image* LoadThumbnail(const CDV_Path& contentFile, int64_t start = 0);
    CDV_Image* LoadPreviewImage(const CDV_Path& contentFile) { return LoadThumbnail(contentFile, 0); }

    uint32_t m_nValue = 0;
    uint8_t m_nFlag = 0;
    CDV_Path m_source;
    CDV_String m_strFontName;
    CDV_String m_strFileName;
    uint32_t m_nChecksum = 0;
    uint8_t m_nThumbnailType = 2;
    uint16_t m_nThumbnailWidth = 1;
    uint16_t m_nThumbnailHeight = 1;
    int64_t m_nThumbnailPosition = 0;
    uint32_t m_nThumbnailSize = 0;
    std::vector<uint8_t> m_thumbnail;
    int64_t m_nFontDataPosition = 0;
    uint32_t m_nFontDataLength = 0;
    std::vector<uint8_t> m_fontData;
    std::unique_ptr<CDV_VrimFont> m_pFontRecord;
};
