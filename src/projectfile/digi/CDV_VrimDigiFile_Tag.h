// The tags of a digital content file that describe the item: the tag base class, the header
// tag (title, artist, category, description, keywords, two time stamps and the seed of the
// object records), the keywords tag, the preview tag (pictures and video stills) and the
// instructions tag (files that tell how to use the item).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_BitReader;
class CDV_BitStream;
struct CDV_VrimDigiContext;

// The marker word of contents payloads and of the padding after object data.
constexpr uint32_t kDigiContentsMarker = 0xAABBCCDDu;
// Keywords a tag holds at most.
constexpr size_t kDigiMaxKeywords = 255;
// Pictures of the preview tag fit in this many pixels each way.
constexpr int64_t kDigiPreviewSize = 480;
// Limits of extracting instruction files: files, bytes of one file, bytes in all.
constexpr int64_t kDigiMaxInstructionFiles = 256;
constexpr int64_t kDigiMaxInstructionFileBytes = int64_t(64) * 1024 * 1024;
constexpr int64_t kDigiMaxInstructionTotalBytes = int64_t(256) * 1024 * 1024;

class CDV_VrimDigiFile_Tag
{
public:
    CDV_VrimDigiFile_Tag() = default;
    CDV_VrimDigiFile_Tag(const CDV_VrimDigiFile_Tag&) = delete;
    CDV_VrimDigiFile_Tag& operator=(const CDV_VrimDigiFile_Tag&) = delete;

    virtual ~CDV_VrimDigiFile_Tag();
    virtual void Clear();
    // The tag's directory type (0 here).
    virtual int GetType();
    // Appends the payload (nothing here).
    virtual void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx);
    // Reads the payload from the reader positioned at the tag's data (true here).
    virtual bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx);

    // Fills the stream up to the next multiple of 32 bytes (1 to 32 bytes: words 0xAABBCCDD
    // while at least 4 are missing, then random bytes), then appends `extra` random bytes.
    static void PadStream(CDV_BitStream& stream, int extra);

    uint8_t m_nRead = 0;  // set once the payload was read
};

// A list of owned keywords (at most kDigiMaxKeywords).
class CDV_VrimDigiKeywordList
{
public:
    // Appends and takes the keyword; false (the caller keeps it) for null or a full list.
    bool AddKeyword(CDV_String* keyword);
    // The keyword at the index; null out of range.
    const CDV_String* GetKeyword(int64_t index) const;
    int64_t GetKeywordCount() const { return static_cast<int64_t>(m_vecKeywords.size()); }
    void ClearKeywords() { m_vecKeywords.clear(); }
    // u8 count, then the keywords as String8.
    void WriteKeywords(CDV_BitStream& stream) const;
    bool ReadKeywords(CDV_BitReader& reader);

private:
    std::vector<std::unique_ptr<CDV_String>> m_vecKeywords;
};

// Type 1.
class CDV_VrimDigiFile_TagHeader : public CDV_VrimDigiFile_Tag, public CDV_VrimDigiKeywordList
{
public:
    CDV_VrimDigiFile_TagHeader();
    int GetType() override;
    // Draws the seed (a random number within 16 bits) into the tag and the context, drops the
    // description's line feeds, writes the payload; the context takes the header value.
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    // A header read once keeps its contents; seed and header value go to the context.
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;

    void SetTitle(const CDV_String& text) { m_strTitle = text; }
    void SetArtist(const CDV_String& text) { m_strArtist = text; }
    void SetCategory(const CDV_String& text) { m_strCategory = text; }
    void SetDescription(const CDV_String& text) { m_strDescription = text; }

    CDV_String m_strTitle;
    CDV_DateTime m_dtFirst;
    CDV_DateTime m_dtSecond;
    CDV_String m_strArtist;
    CDV_String m_strCategory;
    CDV_String m_strDescription;
    uint16_t m_nValue = 1;
    uint32_t m_nSeed = 0;
    uint16_t m_nHeaderValue = 96;
};

// Type 2; never written into a file.
class CDV_VrimDigiFile_TagKeywords : public CDV_VrimDigiFile_Tag, public CDV_VrimDigiKeywordList
{
public:
    void Clear() override;
    int GetType() override;
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;
};

// One picture or video still of the preview tag.
struct CDV_VrimDigiPreviewItem
{
    CDV_Path m_source;        // the picture file (writer side)
    uint8_t m_nIndex = 0;
    uint8_t m_nKind = 0;      // 0 picture, 1 video
    CDV_String m_strLink;     // video link (kind 1)
    uint16_t m_nVideoWidth = 0;
    uint16_t m_nVideoHeight = 0;
    uint32_t m_nFlags = 0;    // bit 0 locked, bit 1 a YouTube video
};

// Type 3.
class CDV_VrimDigiFile_TagPreview : public CDV_VrimDigiFile_Tag
{
public:
    int GetType() override;
    // The items; the pictures are skipped, not kept.
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;
    // The payload with each item's picture rendered as PNG (size 0 when it cannot be).
    virtual void WriteStandalone(CDV_BitStream& stream);

    // Appends and takes the item; false for null.
    bool AddItem(CDV_VrimDigiPreviewItem* item);
    int64_t GetItemCount() const { return static_cast<int64_t>(m_vecItems.size()); }
    const CDV_VrimDigiPreviewItem* GetItem(int64_t index) const;
    // Writes the item's picture, at most 480 pixels each way (a video item darkened with the
    // play button over it), as a PNG file.
    bool RenderPreviewPicture(const CDV_VrimDigiPreviewItem& item, const CDV_Path& target);
    // The same into memory.
    bool RenderPreviewPng(const CDV_VrimDigiPreviewItem& item, std::vector<uint8_t>& png);

private:
    std::vector<std::unique_ptr<CDV_VrimDigiPreviewItem>> m_vecItems;
};

// Type 4.
class CDV_VrimDigiFile_TagInstructions : public CDV_VrimDigiFile_Tag
{
public:
    int GetType() override;
    // Value, file count and block length; remembers where the block starts.
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;
    // Value, count, block length and the block: each file's name, size and bytes.
    virtual void WriteStandalone(CDV_BitStream& stream);

    // Appends the path when the file exists; answers whether it exists.
    bool AddFile(const CDV_Path& path);
    int64_t GetFileCount() const { return static_cast<int64_t>(m_vecFiles.size()); }
    // Writes the stored files into the folder, each under its plain name (names with a folder
    // part are reduced to their last component; empty names, "." and ".." are skipped), at most
    // kDigiMaxInstructionFiles of them and within the byte limits. True when the content file
    // opened.
    bool ExtractFiles(const CDV_Path& contentFile, int64_t start, const CDV_Path& folder);

    std::vector<std::unique_ptr<CDV_Path>> m_vecFiles;
    uint32_t m_nValue = 0;
    uint16_t m_nStoredFileCount = 0;
    uint32_t m_nBlockLength = 0;
    int64_t m_nBlockPosition = 0;
};
