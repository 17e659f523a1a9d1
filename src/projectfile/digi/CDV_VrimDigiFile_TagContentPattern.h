// Type 7: the picture of a fill pattern, stored as its own JPEG or PNG bytes behind a small
// description (an 80-pixel JPEG thumbnail, the picture's size, depth and resolution).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Path.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"

class CDV_Image;

// Pictures wider or taller than this get a thumbnail that fits this many pixels each way.
constexpr int64_t kDigiPatternThumbnailSize = 80;
// Largest picture or thumbnail block read back from a content file.
constexpr int64_t kDigiMaxImageDataBytes = int64_t(256) * 1024 * 1024;

// Reads `size` bytes at `position` of the file and decodes them as type 2 (JPEG) or 3 (PNG);
// null (owned by the caller otherwise) for other types, a short file or a failed decoding.
CDV_Image* DigiDecodeStoredImage(const CDV_Path& path, int64_t position, int64_t size, int type);
// Decodes a block of type 2 (JPEG) or 3 (PNG) data; null for other types or a failed decoding.
CDV_Image* DigiDecodeImageBytes(const uint8_t* bytes, size_t size, int type);
// Thumbnail block of the pattern and font tags: type, width, height, size and bytes.
void DigiWriteThumbnailBlock(CDV_BitStream& stream, int type, int64_t width, int64_t height,
                             const std::vector<uint8_t>& bytes);
// The data block of the pattern and font tags: the bytes padded (as object data is), their
// stored length, then the padded bytes.
void DigiWritePaddedData(CDV_BitStream& stream, const uint8_t* bytes, size_t size);
// Reads a thumbnail block's fields, remembers where its bytes start and skips them; false when
// they run past the data.
bool DigiReadThumbnailBlock(CDV_BitReader& reader, uint8_t& type, uint16_t& width, uint16_t& height,
                            uint32_t& size, int64_t& position);
// Reads exactly `length` bytes into `out`; false when fewer are there.
bool DigiReadExactly(CDV_BitReader& reader, uint32_t length, std::vector<uint8_t>& out);

class CDV_VrimDigiFile_TagContentPattern : public CDV_VrimDigiFile_Tag
{
public:
    void Clear() override;
    int GetType() override;
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    // Fields before and after the thumbnail; the image data only with the read-objects flag.
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;

    // True when a picture importer takes the file; the path is kept, else cleared.
    bool SetImageFile(const CDV_Path& path);
    // The stored thumbnail, decoded (owned by the caller), or null. `start` is where the content
    // file begins inside the file (a bundle member's offset).
    CDV_Image* LoadThumbnail(const CDV_Path& contentFile, int64_t start = 0);
    // The kept image data decoded, or null.
    CDV_Image* DecodeImageData() const;

    uint32_t m_nValue = 0;
    CDV_Path m_source;
    uint8_t m_nThumbnailType = 0;
    uint16_t m_nThumbnailWidth = 0;
    uint16_t m_nThumbnailHeight = 0;
    int64_t m_nThumbnailPosition = 0;
    uint32_t m_nThumbnailSize = 0;
    uint16_t m_nPictureWidth = 0;
    uint16_t m_nPictureHeight = 0;
    uint8_t m_nBitsPerPixel = 0;
    uint16_t m_nResolutionX = 0;
    uint16_t m_nResolutionY = 0;
    uint8_t m_nImageType = 0;
    int64_t m_nImageDataPosition = 0;
    uint32_t m_nImageDataLength = 0;
    std::vector<uint8_t> m_imageData;
};
