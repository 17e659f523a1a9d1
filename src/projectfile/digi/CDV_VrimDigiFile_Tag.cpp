/*
 * Turns the descriptive tags of a content file into bytes and back. Each payload is a bare run of
 * fields with no names or markers, so a Write and its Read must keep the same order and widths.
 * The header tag passes its seed and header value on through the shared context, and it stores its
 * keywords with the same list code as the keywords tag. Preview and instructions tags leave bulky
 * data where it is when read: pictures are skipped, and the instruction block is remembered by
 * position until ExtractFiles opens the content file again. Their writers load the source files at
 * the moment of writing.
 */
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_TempFolder.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "image/filters/CDV_ImageFilterBrightness.h"
#include "image/CDV_ImagePng.h"

namespace {

// Keeps the header seed within 16 bits.
const uint32_t kSeedMask = 0x7FFF;
// Smallest byte size of a preview item in a file.
const int64_t kPreviewItemBytes = 6;
// The play button's share of a video still's width and height.
const double kPlayButtonScale = 0.7;
// The brightness and contrast a video still is dimmed with.
const int64_t kVideoStillBrightness = -90;
const int64_t kVideoStillContrast = -20;

// A stamp takes six bytes: month, day, a 16-bit year, hour and minute. Seconds are dropped, so
// 14:05:59 comes back from ReadStamp as 14:05:00.
void WriteStamp(CDV_BitStream& stream, const CDV_DateTime& t)
{
    stream.WriteByte(static_cast<uint32_t>(t.GetMonth()));
    stream.WriteByte(static_cast<uint32_t>(t.GetDay()));
    stream.WriteInt16(t.GetYear());
    stream.WriteByte(static_cast<uint32_t>(t.GetHour()));
    stream.WriteByte(static_cast<uint32_t>(t.GetMinute()));
}

void ReadStamp(CDV_BitReader& reader, CDV_DateTime& t)
{
    // The fields are read into locals first because C++ does not fix the order in which call
    // arguments are evaluated; reads placed inside the SetDate call could swap month and day.
    const int64_t month = reader.ReadByte();
    const int64_t day = reader.ReadByte();
    const int64_t year = reader.ReadInt16();
    const int64_t hour = reader.ReadByte();
    const int64_t minute = reader.ReadByte();
    t.SetDate(month, day, year);
    t.SetTime(hour, minute, 0);
}

// The last component of a stored name; empty when nothing usable remains.
std::string PlainName(const CDV_String& stored)
{
    std::string name = stored.GetBuffer();
    // Both separators count, whatever the platform, so "guide\en/cut.pdf" becomes "cut.pdf". A
    // name that ends in a separator leaves an empty string, and ExtractFiles then skips that file.
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    if (!IsPlainFileName(name.c_str()))
        return std::string();
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Base

CDV_VrimDigiFile_Tag::~CDV_VrimDigiFile_Tag() = default;
void CDV_VrimDigiFile_Tag::Clear() {}
int CDV_VrimDigiFile_Tag::GetType() { return 0; }
void CDV_VrimDigiFile_Tag::Write(CDV_BitStream&, CDV_VrimDigiContext&) {}
// Consumes nothing and leaves m_nRead at 0; a tag class without its own Read therefore succeeds
// with the reader still at the start of its data.
bool CDV_VrimDigiFile_Tag::Read(CDV_BitReader&, CDV_VrimDigiContext&) { return true; }

// Padding is added even when the size is already a multiple of 32. From 50 bytes, 14 are missing:
// three marker words and two random bytes lead to 64. From 64 bytes, eight marker words lead to
// 96.
void CDV_VrimDigiFile_Tag::PadStream(CDV_BitStream& stream, int extra)
{
    int missing = 32 - static_cast<int>(stream.GetByteSize() % 32);
    while (missing >= 4) {
        stream.WriteInt32(static_cast<int64_t>(kDigiContentsMarker));
        missing -= 4;
    }
    for (; missing > 0; --missing)
        stream.WriteByte(static_cast<uint32_t>(Random()) & 0xFFu);
    // Works in whole 32-bit words, so an extra of 8 appends two of them and an extra of 0 none.
    for (int i = 0; i + 4 <= extra; i += 4)
        stream.WriteInt32(Random() & 0xFFFFFFFF);
}

// ---------------------------------------------------------------------------------------------
// Keyword lists

bool CDV_VrimDigiKeywordList::AddKeyword(CDV_String* keyword)
{
    // The limit matches the one-byte count that WriteKeywords stores; a 256th keyword would wrap
    // that count to 0.
    if (!keyword || m_vecKeywords.size() >= kDigiMaxKeywords)
        return false;
    m_vecKeywords.emplace_back(keyword);
    return true;
}

// The pointer is borrowed. It survives later AddKeyword calls, since the list moves its owning
// pointers and not the strings, but ends with ClearKeywords or the list itself.
const CDV_String* CDV_VrimDigiKeywordList::GetKeyword(int64_t index) const
{
    if (index < 0 || index >= GetKeywordCount())
        return nullptr;
    return m_vecKeywords[static_cast<size_t>(index)].get();
}

void CDV_VrimDigiKeywordList::WriteKeywords(CDV_BitStream& stream) const
{
    stream.WriteByte(static_cast<uint32_t>(m_vecKeywords.size()));
    for (const auto& keyword : m_vecKeywords)
        stream.WriteString8(*keyword);
}

// Appends to whatever the list already holds and does not clear it first. A stored count of at
// most 255 always fits an empty list; on a refusal the reader stays behind the keyword that was
// refused.
bool CDV_VrimDigiKeywordList::ReadKeywords(CDV_BitReader& reader)
{
    const int count = reader.ReadByte();
    for (int i = 0; i < count; ++i) {
        auto* keyword = new CDV_String();
        reader.ReadString8(*keyword);
        if (!AddKeyword(keyword)) {
            delete keyword;
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Header

CDV_VrimDigiFile_TagHeader::CDV_VrimDigiFile_TagHeader() = default;

int CDV_VrimDigiFile_TagHeader::GetType() { return kDigiTagHeader; }

void CDV_VrimDigiFile_TagHeader::Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx)
{
    // Each write draws a new seed. It must reach the context before anything keyed with it is
    // written, so the header has to come ahead of those tags in the same pass.
    m_nSeed = static_cast<uint32_t>(Random()) & kSeedMask;
    ctx.m_nSeed = m_nSeed;
    std::string description = m_strDescription.GetBuffer();
    // Changes the tag's own description as well as the stored one. Only line feeds go: "a\r\nb"
    // becomes "a\rb".
    description.erase(std::remove(description.begin(), description.end(), '\n'), description.end());
    m_strDescription = description.c_str();

    stream.WriteString8(m_strTitle);
    stream.WriteString8(m_strArtist);
    stream.WriteString8(m_strCategory);
    // The description is the one text here with the String16 form; Read has to match it, or all
    // later fields shift.
    stream.WriteString16(m_strDescription);
    WriteKeywords(stream);
    stream.WriteInt16(m_nValue);
    WriteStamp(stream, m_dtFirst);
    WriteStamp(stream, m_dtSecond);
    stream.WriteInt32(m_nSeed);
    stream.WriteInt16(m_nHeaderValue);
    ctx.m_nHeaderValue = m_nHeaderValue;
}

bool CDV_VrimDigiFile_TagHeader::Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx)
{
    // A repeated call leaves the reader and the context untouched. Without this check ReadKeywords
    // would append the same keywords a second time.
    if (m_nRead)
        return true;
    reader.ReadString8(m_strTitle);
    reader.ReadString8(m_strArtist);
    reader.ReadString8(m_strCategory);
    reader.ReadString16(m_strDescription);
    ReadKeywords(reader);
    m_nValue = reader.ReadInt16();
    ReadStamp(reader, m_dtFirst);
    ReadStamp(reader, m_dtSecond);
    m_nSeed = static_cast<uint32_t>(reader.ReadInt32());
    m_nHeaderValue = reader.ReadInt16();
    ctx.m_nSeed = m_nSeed;
    ctx.m_nHeaderValue = m_nHeaderValue;
    m_nRead = 1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Keywords

void CDV_VrimDigiFile_TagKeywords::Clear() { ClearKeywords(); }

int CDV_VrimDigiFile_TagKeywords::GetType() { return kDigiTagKeywords; }

void CDV_VrimDigiFile_TagKeywords::Write(CDV_BitStream& stream, CDV_VrimDigiContext&) { WriteKeywords(stream); }

bool CDV_VrimDigiFile_TagKeywords::Read(CDV_BitReader& reader, CDV_VrimDigiContext&)
{
    // Guards against doubled keywords, as ReadKeywords adds to the list.
    if (m_nRead)
        return true;
    ReadKeywords(reader);
    m_nRead = 1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Preview

int CDV_VrimDigiFile_TagPreview::GetType() { return kDigiTagPreview; }

bool CDV_VrimDigiFile_TagPreview::AddItem(CDV_VrimDigiPreviewItem* item)
{
    if (!item)
        return false;
    m_vecItems.emplace_back(item);
    return true;
}

const CDV_VrimDigiPreviewItem* CDV_VrimDigiFile_TagPreview::GetItem(int64_t index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_vecItems[static_cast<size_t>(index)].get();
}

// Has no m_nRead check, unlike the header: a repeated call drops the old items and reads them
// anew.
bool CDV_VrimDigiFile_TagPreview::Read(CDV_BitReader& reader, CDV_VrimDigiContext&)
{
    m_vecItems.clear();
    const int64_t count = reader.ReadInt16();
    // Rejects an implausible count before any item is allocated; a count of 100 needs at least 600
    // bytes left.
    if (count * kPreviewItemBytes > reader.GetRemaining())
        return false;
    for (int64_t i = 0; i < count; ++i) {
        auto item = std::make_unique<CDV_VrimDigiPreviewItem>();
        item->m_nIndex = reader.ReadByte();
        item->m_nKind = reader.ReadByte();
        item->m_nFlags = static_cast<uint32_t>(reader.ReadInt32());
        if (item->m_nKind == 1) {
            reader.ReadString8(item->m_strLink);
            item->m_nVideoWidth = reader.ReadInt16();
            item->m_nVideoHeight = reader.ReadInt16();
        }
        // Stored before the picture size is checked, so after a failure the list still holds the
        // items up to and including this one.
        m_vecItems.push_back(std::move(item));
        // The unsigned cast keeps a size with the top bit set positive, so it fails the comparison
        // below and never becomes a backward skip.
        const int64_t size = static_cast<uint32_t>(reader.ReadInt32());
        if (size > reader.GetRemaining())
            return false;
        reader.Skip(size);
    }
    m_nRead = 1;
    return true;
}

// Leaves png empty on every failure, including when no loadPicture hook is installed.
bool CDV_VrimDigiFile_TagPreview::RenderPreviewPng(const CDV_VrimDigiPreviewItem& item, std::vector<uint8_t>& png)
{
    png.clear();
    CDV_VrimDigiHooks& hooks = GetDigiHooks();
    CDV_ImagePng picture;
    if (!hooks.loadPicture || !hooks.loadPicture(item.m_source, picture) || picture.IsEmpty())
        return false;
    // Pictures within the limit in both directions keep their size; nothing is enlarged.
    if (picture.GetWidth() > kDigiPreviewSize || picture.GetHeight() > kDigiPreviewSize)
        picture.Resize(kDigiPreviewSize, kDigiPreviewSize, true);
    if (item.m_nKind == 1) {
        // A video's still is dimmed under its play button.
        CDV_ImageFilterBrightness dim;
        dim.SetBrightness(kVideoStillBrightness);
        dim.SetContrast(kVideoStillContrast);
        dim.ApplyInPlace(picture);
        CDV_ImagePng button;
        // A missing button is no failure: the still is then delivered dimmed but without it.
        if (button.LoadResource("videoplaybutton.png") && !button.IsEmpty()) {
            button.Resize(static_cast<int64_t>(picture.GetWidth() * kPlayButtonScale),
                          static_cast<int64_t>(picture.GetHeight() * kPlayButtonScale), true);
            // Centres by the size the button has after Resize, not the size asked for. A button
            // 336 wide on a picture 480 wide spans 72 to 408.
            const int64_t left = (picture.GetWidth() - button.GetWidth()) / 2;
            const int64_t top = (picture.GetHeight() - button.GetHeight()) / 2;
            picture.BlendImage(button, left, top, left + button.GetWidth(), top + button.GetHeight(), 1.0);
        }
    }
    size_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(picture.SaveToMemory(&size));
    if (!bytes || size == 0)
        return false;
    png.assign(bytes.get(), bytes.get() + size);
    return true;
}

bool CDV_VrimDigiFile_TagPreview::RenderPreviewPicture(const CDV_VrimDigiPreviewItem& item, const CDV_Path& target)
{
    std::vector<uint8_t> png;
    if (!RenderPreviewPng(item, png))
        return false;
    // The replacement begins once the PNG exists, so a failed rendering never touches the target;
    // Commit is reached only if Begin and Write succeeded.
    CDV_FileReplacement file;
    return file.Begin(target.GetPathString()) && file.Write(png.data(), png.size()) && file.Commit(true);
}

// Writes what Read expects. The Write inherited from the base appends nothing for this tag, so the
// payload has to be requested here.
void CDV_VrimDigiFile_TagPreview::WriteStandalone(CDV_BitStream& stream)
{
    stream.WriteInt16(static_cast<int64_t>(m_vecItems.size()));
    for (const auto& item : m_vecItems) {
        stream.WriteByte(item->m_nIndex);
        stream.WriteByte(item->m_nKind);
        stream.WriteInt32(item->m_nFlags);
        if (item->m_nKind == 1) {
            stream.WriteString8(item->m_strLink);
            stream.WriteInt16(item->m_nVideoWidth);
            stream.WriteInt16(item->m_nVideoHeight);
        }
        std::vector<uint8_t> png;
        if (RenderPreviewPng(*item, png)) {
            stream.WriteInt32(static_cast<int64_t>(png.size()));
            stream.WriteBytes(png.data(), png.size());
        } else {
            // The zero size keeps the item in step with the count already written; Read then skips
            // no bytes.
            stream.WriteInt32(0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Instructions

int CDV_VrimDigiFile_TagInstructions::GetType() { return kDigiTagInstructions; }

// Stores just the path. The file is opened in WriteStandalone and must still be there by then.
bool CDV_VrimDigiFile_TagInstructions::AddFile(const CDV_Path& path)
{
    if (!path.FileExists())
        return false;
    m_vecFiles.push_back(std::make_unique<CDV_Path>(path));
    return true;
}

void CDV_VrimDigiFile_TagInstructions::WriteStandalone(CDV_BitStream& stream)
{
    stream.WriteInt32(m_nValue);
    stream.WriteInt16(static_cast<int64_t>(m_vecFiles.size()));
    // Collected in a stream of its own because the block's length goes in front of it.
    CDV_BitStreamLittleEndian block;
    for (const auto& path : m_vecFiles) {
        block.WriteString8(path->GetFileName().c_str());
        size_t size = 0;
        unsigned char* bytes = path->ReadFile(&size);
        if (bytes && size <= 0xFFFFFFFFu) {
            block.WriteInt32(static_cast<int64_t>(size));
            block.WriteBytes(bytes, size);
        } else {
            // A file that cannot be read, or whose size exceeds the 32-bit field, keeps its name
            // and gets size 0, so the count stays right.
            block.WriteInt32(0);
        }
        delete[] bytes;
    }
    stream.WriteInt32(static_cast<int64_t>(block.GetByteSize()));
    stream.AppendStream(block);
}

bool CDV_VrimDigiFile_TagInstructions::Read(CDV_BitReader& reader, CDV_VrimDigiContext&)
{
    m_nValue = static_cast<uint32_t>(reader.ReadInt32());
    m_nStoredFileCount = reader.ReadInt16();
    m_nBlockLength = static_cast<uint32_t>(reader.ReadInt32());
    // Counted from the start of the content file, which is why ExtractFiles adds the start offset:
    // block position 300 in a content file at 1000 means seeking to 1300.
    m_nBlockPosition = reader.GetPosition();
    m_nRead = 1;
    return true;
}

// Relies on the count and position that Read stored; before Read the count is 0 and nothing is
// extracted. Files committed before an early end stay in the folder.
bool CDV_VrimDigiFile_TagInstructions::ExtractFiles(const CDV_Path& contentFile, int64_t start, const CDV_Path& folder)
{
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenFile(contentFile, 0))
        return false;
    if (!reader.Seek(start + m_nBlockPosition))
        return true;
    const int64_t count = std::min<int64_t>(m_nStoredFileCount, kDigiMaxInstructionFiles);
    int64_t total = 0;
    for (int64_t i = 0; i < count && reader.GetRemaining() > 0; ++i) {
        CDV_String stored;
        reader.ReadString8(stored);
        const int64_t size = static_cast<uint32_t>(reader.ReadInt32());
        // A size beyond the data or the limits ends the extraction.
        if (size > reader.GetRemaining() || size > kDigiMaxInstructionFileBytes ||
            total + size > kDigiMaxInstructionTotalBytes)
            break;
        // Counts files that end up skipped too. Four files of 64 MB use up the total exactly, and
        // a fifth that is not empty ends the loop.
        total += size;
        const std::string name = PlainName(stored);
        CDV_FileReplacement out;
        bool writing = false;
        if (!name.empty()) {
            CDV_Path target;
            writing = target.SetChildPath(name.c_str(), folder) && out.Begin(target.GetPathString());
        }
        int64_t left = size;
        // Runs even when nothing is being written, because the next entry starts right after these
        // bytes. A 150000-byte file is read as 65536, 65536 and 18928.
        while (left > 0) {
            int64_t got = 0;
            std::unique_ptr<uint8_t[]> chunk(reader.ReadBlock(std::min<int64_t>(left, 65536), &got, false));
            if (!chunk || got <= 0)
                break;
            if (writing && !out.Write(chunk.get(), static_cast<size_t>(got)))
                writing = false;
            left -= got;
        }
        // A file cut short by a failed read or write is not committed.
        if (writing && left == 0)
            out.Commit(true);
    }
    return true;
}
