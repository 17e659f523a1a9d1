/*
 * Stores one font in a content file and reads it back: names, a CRC-32 of the font name, a
 * thumbnail block and the padded font bytes. SetFontFile fills the tag from a font on disk, and
 * Write then reads that file again through m_source. Read goes the other way, filling the fields
 * and a new font record, and it loads m_fontData only when the context asks for objects.
 * LoadThumbnail depends on the position and size that Read recorded, since Read skips the
 * thumbnail bytes.
 */
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"

#include "foundation/CDV_BitStream.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "text/CDV_VrimFont.h"
#include "image/CDV_Image.h"

uint32_t DigiNameChecksum(const CDV_String& name)
{
    uint32_t crc = 0;
    if (!name.GetBuffer() || !CRC32OfBlock(name.GetBuffer(), name.GetLength(), &crc))
        return 0;
    return crc;
}

CDV_VrimDigiFile_TagContentFont::CDV_VrimDigiFile_TagContentFont() = default;
CDV_VrimDigiFile_TagContentFont::~CDV_VrimDigiFile_TagContentFont() = default;

void CDV_VrimDigiFile_TagContentFont::Clear()
{
    m_fontData.clear();
    m_pFontRecord.reset();
}

int CDV_VrimDigiFile_TagContentFont::GetType() { return kDigiTagFont; }

void CDV_VrimDigiFile_TagContentFont::Write(CDV_BitStream& stream, CDV_VrimDigiContext&)
{
    stream.WriteInt32(m_nValue);
    stream.WriteString8(m_strFontName);
    stream.WriteString8(m_strFileName);
    // Recomputed on each write, because Read rejects a tag whose stored checksum differs from the
    // one it computes from the stored name.
    m_nChecksum = DigiNameChecksum(m_strFontName);
    stream.WriteInt32(m_nChecksum);
    stream.WriteByte(m_nFlag);
    DigiWriteThumbnailBlock(stream, m_nThumbnailType, m_nThumbnailWidth, m_nThumbnailHeight, m_thumbnail);
    size_t size = 0;
    // The bytes come from the file at m_source, not from m_fontData. An empty path, a failed read
    // or an empty file ends the tag with length 0.
    std::unique_ptr<unsigned char[]> bytes(m_source.IsEmpty() ? nullptr : m_source.ReadFile(&size));
    if (!bytes || size == 0) {
        stream.WriteInt32(0);
        return;
    }
    DigiWritePaddedData(stream, bytes.get(), size);
}

bool CDV_VrimDigiFile_TagContentFont::Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx)
{
    m_nRead = 1;
    m_fontData.clear();
    m_pFontRecord = std::make_unique<CDV_VrimFont>();
    m_nValue = static_cast<uint32_t>(reader.ReadInt32());
    reader.ReadString8(m_strFontName);
    reader.ReadString8(m_strFileName);
    m_nChecksum = static_cast<uint32_t>(reader.ReadInt32());
    if (DigiNameChecksum(m_strFontName) != m_nChecksum)
        return false;
    m_pFontRecord->SetContentFont(ctx.m_sourcePath);
    m_pFontRecord->SetNames(m_strFontName);
    m_nFlag = reader.ReadByte();
    if (!DigiReadThumbnailBlock(reader, m_nThumbnailType, m_nThumbnailWidth, m_nThumbnailHeight, m_nThumbnailSize,
                                m_nThumbnailPosition))
        return false;
    // DigiWritePaddedData measures this length after padding, so m_fontData receives the padding
    // bytes as well.
    m_nFontDataLength = static_cast<uint32_t>(reader.ReadInt32());
    m_nFontDataPosition = reader.GetPosition();
    if (ctx.m_nReadObjects != 1)
        return true;
    return DigiReadExactly(reader, m_nFontDataLength, m_fontData);
}

bool CDV_VrimDigiFile_TagContentFont::SetFontFile(const CDV_Path& path)
{
    auto font = std::make_unique<CDV_VrimFont>();
    if (!font->LoadFromFile(path) || font->GetKind() != 2) {
        m_source = CDV_Path();
        return false;
    }
    m_source = path;
    m_strFileName = CDV_String(path.GetFileName().c_str());
    m_strFontName = font->GetName();
    std::vector<uint8_t> png;
    // The thumbnail is optional. Without a hook, or when its PNG does not decode, the thumbnail
    // fields keep their earlier values and the call still succeeds.
    auto& draw = GetDigiHooks().drawFontThumbnail;
    if (draw && draw(*font, png) && !png.empty()) {
        std::unique_ptr<CDV_Image> decoded(DigiDecodeImageBytes(png.data(), png.size(), 3));
        if (decoded) {
            m_nThumbnailWidth = static_cast<uint16_t>(decoded->GetWidth());
            m_nThumbnailHeight = static_cast<uint16_t>(decoded->GetHeight());
            m_thumbnail = std::move(png);
            // png has been moved from by now, so the size has to come from m_thumbnail.
            m_nThumbnailSize = static_cast<uint32_t>(m_thumbnail.size());
            m_nThumbnailType = 3;
        }
    }
    m_pFontRecord = std::move(font);
    return true;
}

std::vector<uint8_t> CDV_VrimDigiFile_TagContentFont::TakeFontData(bool release)
{
    if (!release)
        return m_fontData;
    std::vector<uint8_t> out = std::move(m_fontData);
    // A moved-from vector has no guaranteed content; clearing it makes the tag's copy certainly
    // empty.
    m_fontData.clear();
    return out;
}

CDV_VrimFont* CDV_VrimDigiFile_TagContentFont::TakeFontRecord(bool release)
{
    return release ? m_pFontRecord.release() : m_pFontRecord.get();
}

CDV_Image* CDV_VrimDigiFile_TagContentFont::LoadThumbnail(const CDV_Path& contentFile, int64_t start)
{
    return DigiDecodeStoredImage(contentFile, start + m_nThumbnailPosition, m_nThumbnailSize, m_nThumbnailType);
}
