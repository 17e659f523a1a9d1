/*
 * Stores a fill pattern's picture in a content file, and supplies the thumbnail, padding and
 * decoding helpers that the font tag uses too. SetImageFile only tests that the picture loads and
 * keeps its path; the stored data is produced in Write, which loads the picture again. Read
 * records where the thumbnail lies and loads the image data only when the context asks for
 * objects. LoadThumbnail later reopens the content file at the recorded position, while
 * DecodeImageData works on the bytes kept in memory.
 */
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"

#include <memory>
#include <strings.h>

#include "foundation/CDV_BitStream.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

CDV_Image* DigiDecodeImageBytes(const uint8_t* bytes, size_t size, int type)
{
    if (!bytes || size == 0)
        return nullptr;
    if (type == 2) {
        auto image = std::make_unique<CDV_ImageJpg>();
        // release() hands the image to the caller only after a successful load; otherwise the
        // unique_ptr deletes it.
        return image->LoadFromMemory(bytes, size) ? image.release() : nullptr;
    }
    if (type == 3) {
        auto image = std::make_unique<CDV_ImagePng>();
        return image->LoadFromMemory(bytes, size) ? image.release() : nullptr;
    }
    return nullptr;
}

CDV_Image* DigiDecodeStoredImage(const CDV_Path& path, int64_t position, int64_t size, int type)
{
    // The type and size limits are checked before the file is opened, so a damaged size field
    // cannot ask for a block larger than kDigiMaxImageDataBytes.
    if ((type != 2 && type != 3) || size <= 0 || size > kDigiMaxImageDataBytes || position < 0)
        return nullptr;
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenFile(path, 0) || !reader.Seek(position))
        return nullptr;
    int64_t got = 0;
    std::unique_ptr<uint8_t[]> bytes(reader.ReadBlock(size, &got, false));
    if (!bytes || got != size)
        return nullptr;
    return DigiDecodeImageBytes(bytes.get(), static_cast<size_t>(got), type);
}

void DigiWriteThumbnailBlock(CDV_BitStream& stream, int type, int64_t width, int64_t height,
                             const std::vector<uint8_t>& bytes)
{
    stream.WriteByte(static_cast<uint32_t>(type));
    stream.WriteInt16(width);
    stream.WriteInt16(height);
    stream.WriteInt32(static_cast<int64_t>(bytes.size()));
    if (!bytes.empty())
        stream.WriteBytes(bytes.data(), bytes.size());
}

void DigiWritePaddedData(CDV_BitStream& stream, const uint8_t* bytes, size_t size)
{
    CDV_BitStreamLittleEndian data;
    if (bytes && size)
        data.WriteBytes(bytes, size);
    // Padding comes before the length is taken, so the stored length counts the padded bytes and a
    // reader can step over the block with it alone. The original byte count is not stored.
    CDV_VrimDigiFile_Tag::PadStream(data, 48);
    stream.WriteInt32(static_cast<int64_t>(data.GetByteSize()));
    stream.AppendStream(data);
}

bool DigiReadThumbnailBlock(CDV_BitReader& reader, uint8_t& type, uint16_t& width, uint16_t& height,
                            uint32_t& size, int64_t& position)
{
    type = reader.ReadByte();
    width = reader.ReadInt16();
    height = reader.ReadInt16();
    size = static_cast<uint32_t>(reader.ReadInt32());
    // Relative to the reader's own start. For a content file inside a larger file, the loaders add
    // that file's start to it.
    position = reader.GetPosition();
    if (size > reader.GetRemaining())
        return false;
    reader.Skip(size);
    return true;
}

bool DigiReadExactly(CDV_BitReader& reader, uint32_t length, std::vector<uint8_t>& out)
{
    // Emptied first, so a failed read never leaves old bytes in the output.
    out.clear();
    // Tested before ReadBlock, so a damaged length that exceeds the data fails here without a
    // block being requested.
    if (length > reader.GetRemaining())
        return false;
    if (length == 0)
        return true;
    int64_t got = 0;
    std::unique_ptr<uint8_t[]> bytes(reader.ReadBlock(length, &got, false));
    if (!bytes || got != static_cast<int64_t>(length))
        return false;
    out.assign(bytes.get(), bytes.get() + got);
    return true;
}

// ---------------------------------------------------------------------------------------------

void CDV_VrimDigiFile_TagContentPattern::Clear()
{
    m_imageData.clear();
    m_nImageDataLength = 0;
    // A size of 0 makes LoadThumbnail return null, because DigiDecodeStoredImage rejects it.
    m_nThumbnailSize = 0;
}

int CDV_VrimDigiFile_TagContentPattern::GetType() { return kDigiTagPattern; }

bool CDV_VrimDigiFile_TagContentPattern::SetImageFile(const CDV_Path& path)
{
    CDV_Image probe;
    auto& load = GetDigiHooks().loadPatternPicture;
    // The loaded picture is dropped; only the path is kept, so the file must still be there when
    // Write runs.
    if (load && load(path, probe, 24, nullptr, nullptr)) {
        m_source = path;
        return true;
    }
    m_source = CDV_Path();
    return false;
}

void CDV_VrimDigiFile_TagContentPattern::Write(CDV_BitStream& stream, CDV_VrimDigiContext&)
{
    stream.WriteInt32(m_nValue);
    auto& load = GetDigiHooks().loadPatternPicture;
    const std::vector<uint8_t> none;

    CDV_Image picture24;
    std::vector<uint8_t> thumb;
    int64_t thumbWidth = 0, thumbHeight = 0;
    // The picture is loaded twice: at 24 bits for the JPEG thumbnail, and below at 32 bits for the
    // stored size, depth, resolution and any PNG conversion.
    const bool hasImporter = load && !m_source.IsEmpty() && load(m_source, picture24, 24, nullptr, nullptr);
    // One side over the limit is enough: an 81 by 20 picture gets a thumbnail, an 80 by 80 one
    // gets an empty thumbnail block.
    if (hasImporter && (picture24.GetWidth() > kDigiPatternThumbnailSize || picture24.GetHeight() > kDigiPatternThumbnailSize)) {
        picture24.Resize(kDigiPatternThumbnailSize, kDigiPatternThumbnailSize, true);
        size_t size = 0;
        std::unique_ptr<uint8_t[]> jpeg(EncodeJpegToMemory(picture24, 80, &size));
        if (jpeg && size) {
            thumb.assign(jpeg.get(), jpeg.get() + size);
            // Taken after Resize, so the block records the thumbnail's real size and not the
            // picture's.
            thumbWidth = picture24.GetWidth();
            thumbHeight = picture24.GetHeight();
        }
    }

    CDV_Image picture32;
    int resX = 0, resY = 0;
    // The && short-circuits, so load is not called here when it is unset or has already failed at
    // 24 bits. The zero fields below match the full layout one for one, which keeps Read in step.
    if (!hasImporter || !load(m_source, picture32, 32, &resX, &resY)) {
        // No picture: every block written empty.
        DigiWriteThumbnailBlock(stream, 0, 0, 0, none);
        stream.WriteInt16(0);
        stream.WriteInt16(0);
        stream.WriteByte(0);
        stream.WriteInt16(0);
        stream.WriteInt16(0);
        stream.WriteByte(0);
        stream.WriteInt32(0);
        return;
    }
    if (thumb.empty())
        DigiWriteThumbnailBlock(stream, 0, 0, 0, none);
    else
        DigiWriteThumbnailBlock(stream, 2, thumbWidth, thumbHeight, thumb);
    stream.WriteInt16(picture32.GetWidth());
    stream.WriteInt16(picture32.GetHeight());
    stream.WriteByte(picture32.GetBitsPerPixel());
    stream.WriteInt16(resX);
    stream.WriteInt16(resY);

    const std::string extension = m_source.GetExtension();
    std::vector<uint8_t> data;
    uint8_t imageType = 3;
    size_t fileSize = 0;
    // JPEG and PNG files are embedded byte for byte, so they are not compressed again. A picture
    // with another extension is converted to a 32-bit PNG, which is why imageType starts as 3.
    const bool ownBytes = strcasecmp(extension.c_str(), "jpg") == 0 || strcasecmp(extension.c_str(), "jpeg") == 0 ||
                          strcasecmp(extension.c_str(), "png") == 0;
    if (ownBytes) {
        imageType = strcasecmp(extension.c_str(), "png") == 0 ? 3 : 2;
        std::unique_ptr<unsigned char[]> bytes(m_source.ReadFile(&fileSize));
        if (bytes)
            data.assign(bytes.get(), bytes.get() + fileSize);
    } else {
        CDV_ImagePng png;
        png.Create(picture32.GetWidth(), picture32.GetHeight(), 32, picture32.GetPixels(), true);
        size_t size = 0;
        std::unique_ptr<uint8_t[]> bytes(png.SaveToMemory(&size));
        if (bytes)
            data.assign(bytes.get(), bytes.get() + size);
    }
    stream.WriteByte(imageType);
    DigiWritePaddedData(stream, data.data(), data.size());
}

bool CDV_VrimDigiFile_TagContentPattern::Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx)
{
    m_nRead = 1;
    m_imageData.clear();
    m_nValue = static_cast<uint32_t>(reader.ReadInt32());
    if (!DigiReadThumbnailBlock(reader, m_nThumbnailType, m_nThumbnailWidth, m_nThumbnailHeight, m_nThumbnailSize,
                            m_nThumbnailPosition))
        return false;
    m_nPictureWidth = reader.ReadInt16();
    m_nPictureHeight = reader.ReadInt16();
    m_nBitsPerPixel = reader.ReadByte();
    m_nResolutionX = reader.ReadInt16();
    m_nResolutionY = reader.ReadInt16();
    m_nImageType = reader.ReadByte();
    // This is the padded length, so m_imageData may carry padding after the image's own bytes.
    m_nImageDataLength = static_cast<uint32_t>(reader.ReadInt32());
    m_nImageDataPosition = reader.GetPosition();
    if (ctx.m_nReadObjects == 1)
        return DigiReadExactly(reader, m_nImageDataLength, m_imageData);
    return true;
}

CDV_Image* CDV_VrimDigiFile_TagContentPattern::LoadThumbnail(const CDV_Path& contentFile, int64_t start)
{
    return DigiDecodeStoredImage(contentFile, start + m_nThumbnailPosition, m_nThumbnailSize, m_nThumbnailType);
}

CDV_Image* CDV_VrimDigiFile_TagContentPattern::DecodeImageData() const
{
    // Gives null unless Read ran with m_nReadObjects equal to 1, since m_imageData is empty
    // otherwise.
    return DigiDecodeImageBytes(m_imageData.data(), m_imageData.size(), m_nImageType);
}
