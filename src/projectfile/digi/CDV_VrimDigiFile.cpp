#include "projectfile/digi/CDV_VrimDigiFile.h"

#include <algorithm>
#include <cstring>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_FileReplacement.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentJurn.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"

namespace {

// Bytes ProbeFile reads.
const size_t kProbeBytes = 256;
// Bytes of one directory entry.
const int64_t kEntryBytes = 9;

bool IsContentsOnlyType(int type)
{
    switch (type) {
    case kDigiTagHeader:
    case kDigiTagContents:
    case kDigiTagPattern:
    case kDigiTagProject:
    case kDigiTagFont:
    case kDigiTagCanvas:
    case kDigiTagMonogramFrame:
    case kDigiTagMonogramText:
    case kDigiTagSpareContents:
        return true;
    default:
        return false;
    }
}

bool IsExtraType(int type)
{
    return type == kDigiTagContentsExtra || type == kDigiTagContentsExtraCanvas;
}

}  // namespace

int64_t DigiRandomBlockSize(int sizeCode)
{
    switch (sizeCode) {
    case 1:
        return 64;
    case 2:
        return 128;
    case 3:
        return 256;
    default:
        return 0;
    }
}

bool DigiCheckDigest(uint32_t contentId, uint16_t checkValue, uint32_t category, uint8_t digest[32])
{
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%d%d%d", static_cast<int32_t>(contentId),
                                static_cast<int32_t>(checkValue), static_cast<int32_t>(category));
    if (n <= 0)
        return false;
    return Sha256Digest(text, static_cast<size_t>(n), digest);
}

// ---------------------------------------------------------------------------------------------
// Construction and slots

CDV_VrimDigiFile::CDV_VrimDigiFile()
{
    m_nRandomStamp = static_cast<uint32_t>(Random());
    m_ctx.m_nRandomStamp = m_nRandomStamp;
}

CDV_VrimDigiFile::~CDV_VrimDigiFile()
{
    for (CDV_VrimDigiFile_TagContentsExtra*& extra : m_vecExtras) {
        delete extra;
        extra = nullptr;
    }
    m_vecExtras.clear();
    auto drop = [](auto*& slot) {
        delete slot;
        slot = nullptr;
    };
    drop(m_pHeader);
    drop(m_pKeywords);
    drop(m_pPreview);
    drop(m_pInstructions);
    drop(m_pContents);
    drop(m_pPattern);
    drop(m_pCanvas);
    drop(m_pMonogramFrame);
    drop(m_pMonogramText);
    drop(m_pSpareContents);
    drop(m_pProject);
    drop(m_pFont);
}

bool CDV_VrimDigiFile::Holds(const CDV_VrimDigiFile_Tag* tag) const
{
    if (!tag)
        return false;
    const CDV_VrimDigiFile_Tag* held[] = {m_pHeader,      m_pKeywords,      m_pPreview,      m_pInstructions,
                                          m_pContents,    m_pPattern,       m_pCanvas,       m_pMonogramFrame,
                                          m_pMonogramText, m_pSpareContents, m_pProject,     m_pFont};
    for (const CDV_VrimDigiFile_Tag* t : held)
        if (t == tag)
            return true;
    return std::find(m_vecExtras.begin(), m_vecExtras.end(), tag) != m_vecExtras.end();
}

void CDV_VrimDigiFile::ForgetTag(const CDV_VrimDigiFile_Tag* tag)
{
    if (!tag)
        return;
    for (CDV_VrimDigiEntry& entry : m_vecEntries)
        if (entry.m_pTag == tag)
            entry.m_pTag = nullptr;
}

template <class T>
void CDV_VrimDigiFile::ReplaceSlot(T*& slot, T* tag)
{
    if (slot == tag)
        return;
    if (tag && Holds(tag))
        return;
    ForgetTag(slot);
    delete slot;
    slot = tag;
}

void CDV_VrimDigiFile::SetKindContents(CDV_VrimDigiFile_TagContents*& slot, CDV_VrimDigiFile_TagContents* tag)
{
    if (tag && tag == m_pContents)
        m_pContents = nullptr;
    else
        ReplaceSlot(m_pContents, static_cast<CDV_VrimDigiFile_TagContents*>(nullptr));
    ReplaceSlot(slot, tag);
}

void CDV_VrimDigiFile::SetHeader(CDV_VrimDigiFile_TagHeader* tag) { ReplaceSlot(m_pHeader, tag); }
void CDV_VrimDigiFile::SetKeywords(CDV_VrimDigiFile_TagKeywords* tag) { ReplaceSlot(m_pKeywords, tag); }
void CDV_VrimDigiFile::SetPreview(CDV_VrimDigiFile_TagPreview* tag) { ReplaceSlot(m_pPreview, tag); }
void CDV_VrimDigiFile::SetInstructions(CDV_VrimDigiFile_TagInstructions* tag) { ReplaceSlot(m_pInstructions, tag); }
void CDV_VrimDigiFile::SetContents(CDV_VrimDigiFile_TagContents* tag) { ReplaceSlot(m_pContents, tag); }
void CDV_VrimDigiFile::SetPattern(CDV_VrimDigiFile_Tag* tag) { ReplaceSlot(m_pPattern, tag); }
void CDV_VrimDigiFile::SetProject(CDV_VrimDigiFile_Tag* tag) { ReplaceSlot(m_pProject, tag); }
void CDV_VrimDigiFile::SetFont(CDV_VrimDigiFile_Tag* tag) { ReplaceSlot(m_pFont, tag); }
void CDV_VrimDigiFile::SetCanvas(CDV_VrimDigiFile_TagContents* tag) { ReplaceSlot(m_pCanvas, tag); }
void CDV_VrimDigiFile::SetMonogramFrame(CDV_VrimDigiFile_TagContents* tag) { ReplaceSlot(m_pMonogramFrame, tag); }
void CDV_VrimDigiFile::SetMonogramText(CDV_VrimDigiFile_TagContents* tag) { ReplaceSlot(m_pMonogramText, tag); }
void CDV_VrimDigiFile::SetSpareContents(CDV_VrimDigiFile_TagContents* tag) { ReplaceSlot(m_pSpareContents, tag); }

CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile::GetContents() { return m_pContents; }
CDV_VrimDigiFile_Tag* CDV_VrimDigiFile::GetPattern() { return m_pPattern; }
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile::GetCanvas() { return m_pCanvas; }
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile::GetMonogramFrame() { return m_pMonogramFrame; }
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile::GetMonogramText() { return m_pMonogramText; }
CDV_VrimDigiFile_TagContents* CDV_VrimDigiFile::GetSpareContents() { return m_pSpareContents; }
CDV_VrimDigiFile_Tag* CDV_VrimDigiFile::GetFont() { return m_pFont; }
CDV_VrimDigiFile_TagInstructions* CDV_VrimDigiFile::GetInstructions() { return m_pInstructions; }
CDV_VrimDigiFile_TagPreview* CDV_VrimDigiFile::GetPreview() { return m_pPreview; }

void CDV_VrimDigiFile::AddExtra(CDV_VrimDigiFile_TagContentsExtra* tag)
{
    if (tag && !Holds(tag))
        m_vecExtras.push_back(tag);
}

CDV_VrimDigiFile_TagContentsExtra* CDV_VrimDigiFile::GetExtra(int64_t index)
{
    if (index < 0 || index >= GetExtraCount())
        return nullptr;
    return m_vecExtras[static_cast<size_t>(index)];
}

CDV_VrimDigiFile_Tag* CDV_VrimDigiFile::NewTagForType(int type)
{
    switch (type) {
    case kDigiTagHeader:
        return new CDV_VrimDigiFile_TagHeader();
    case kDigiTagKeywords:
        return new CDV_VrimDigiFile_TagKeywords();
    case kDigiTagPreview:
        return new CDV_VrimDigiFile_TagPreview();
    case kDigiTagInstructions:
        return new CDV_VrimDigiFile_TagInstructions();
    case kDigiTagContents:
        return new CDV_VrimDigiFile_TagContents();
    case kDigiTagContentsExtra:
        return new CDV_VrimDigiFile_TagContentsExtra();
    case kDigiTagCanvas:
        return new CDV_VrimDigiFile_TagContentsCanvas();
    case kDigiTagContentsExtraCanvas:
        return new CDV_VrimDigiFile_TagContentsExtraCanvas();
    case kDigiTagMonogramFrame:
        return new CDV_VrimDigiFile_TagContentsMonogramFrame();
    case kDigiTagMonogramText:
        return new CDV_VrimDigiFile_TagContentsMonogramText();
    case kDigiTagPattern:
        return new CDV_VrimDigiFile_TagContentPattern();
    case kDigiTagProject:
        return new CDV_VrimDigiFile_TagContentJurn();
    case kDigiTagFont:
        return new CDV_VrimDigiFile_TagContentFont();
    default:
        return nullptr;
    }
}

void CDV_VrimDigiFile::StoreReadTag(int type, CDV_VrimDigiFile_Tag* tag)
{
    switch (type) {
    case kDigiTagHeader:
        ReplaceSlot(m_pHeader, static_cast<CDV_VrimDigiFile_TagHeader*>(tag));
        break;
    case kDigiTagKeywords:
        ReplaceSlot(m_pKeywords, static_cast<CDV_VrimDigiFile_TagKeywords*>(tag));
        break;
    case kDigiTagPreview:
        ReplaceSlot(m_pPreview, static_cast<CDV_VrimDigiFile_TagPreview*>(tag));
        break;
    case kDigiTagInstructions:
        ReplaceSlot(m_pInstructions, static_cast<CDV_VrimDigiFile_TagInstructions*>(tag));
        break;
    case kDigiTagContents:
        ReplaceSlot(m_pContents, static_cast<CDV_VrimDigiFile_TagContents*>(tag));
        break;
    case kDigiTagPattern:
        ReplaceSlot(m_pPattern, tag);
        break;
    case kDigiTagProject:
        ReplaceSlot(m_pProject, tag);
        break;
    case kDigiTagFont:
        ReplaceSlot(m_pFont, tag);
        break;
    case kDigiTagCanvas:
        ReplaceSlot(m_pCanvas, static_cast<CDV_VrimDigiFile_TagContents*>(tag));
        break;
    case kDigiTagMonogramFrame:
        ReplaceSlot(m_pMonogramFrame, static_cast<CDV_VrimDigiFile_TagContents*>(tag));
        break;
    case kDigiTagMonogramText:
        ReplaceSlot(m_pMonogramText, static_cast<CDV_VrimDigiFile_TagContents*>(tag));
        break;
    case kDigiTagContentsExtra:
    case kDigiTagContentsExtraCanvas:
        m_vecExtras.push_back(static_cast<CDV_VrimDigiFile_TagContentsExtra*>(tag));
        break;
    default:
        delete tag;
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CDV_VrimDigiFile::CheckSignature(CDV_BitReader& reader)
{
    uint8_t c = reader.ReadByte();
    if (c != 'D') {
        c = reader.ReadByte();
        if (c != 'D')
            return false;
    }
    return reader.ReadByte() == 'V' && reader.ReadByte() == 'R' && reader.ReadByte() == 'I' &&
           reader.ReadByte() == 'M';
}

void CDV_VrimDigiFile::WriteSignature(CDV_BitStream& stream)
{
    stream.WriteBytes("DVRIM", 5);
}

bool CDV_VrimDigiFile::LoadFile(const CDV_Path& path, uint32_t options)
{
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenFile(path, 0))
        return false;
    m_ctx.m_sourcePath = path;
    return Load(reader, options);
}

bool CDV_VrimDigiFile::LoadFromOpenFile(FILE* file, int64_t length, uint32_t options)
{
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenFileStream(file, length, 0))
        return false;
    return Load(reader, options);
}

void CDV_VrimDigiFile::ReadFixedFields(CDV_BitReader& reader, bool keepIds)
{
    m_nVersionMajor = reader.ReadInt16();
    m_nVersionMinor = reader.ReadInt16();
    const uint32_t contentId = static_cast<uint32_t>(reader.ReadInt32());
    const uint32_t secondId = static_cast<uint32_t>(reader.ReadInt32());
    m_nCategory = static_cast<uint32_t>(reader.ReadInt32());
    m_nPrice = reader.ReadInt16();
    m_nItemFlags = static_cast<uint32_t>(reader.ReadInt32());
    const uint8_t collection = reader.ReadByte();
    m_nKind = reader.ReadByte();
    if (m_nItemFlags & kDigiItemSku)
        reader.ReadString8(m_strSku);
    if (m_nItemFlags & kDigiItemPrices) {
        m_nPriceCommercial = reader.ReadInt16();
        m_nPriceCommercialPlus = reader.ReadInt16();
        m_nPriceCommercialUnlimited = reader.ReadInt16();
    }
    if (keepIds) {
        m_ctx.m_nContentId = contentId;
        m_ctx.m_nSecondId = secondId;
        m_ctx.m_nCollection = collection;
    }
}

bool CDV_VrimDigiFile::ReadHeader(CDV_BitReader& reader, uint32_t options)
{
    m_ctx.m_nLastError = kDigiErrorNone;
    m_ctx.m_nLoadOptions = options;
    m_ctx.m_nReadObjects = (options & kDigiLoadObjects) ? 1 : 0;

    if (!CheckSignature(reader)) {
        m_ctx.m_nLastError = kDigiErrorSignature;
        return false;
    }
    ReadFixedFields(reader, true);
    reader.ReadByte();  // the writer's count of extra-contents tags
    m_ctx.m_nSizeCode = reader.ReadByte();
    m_nContentFlags = static_cast<uint32_t>(reader.ReadInt32());
    m_ctx.m_nContentFlags = m_nContentFlags;
    m_nRandomStamp = static_cast<uint32_t>(reader.ReadInt32());
    m_ctx.m_nRandomStamp = m_nRandomStamp;

    // A digest that differs still lets the directory be read, so that the header tag can show
    // title and artist; the failure is reported at the end.
    int failure = kDigiErrorNone;
    if (m_nContentFlags & kDigiFlagCheckBlock) {
        const uint16_t checkValue = reader.ReadInt16();
        uint8_t stored[32];
        if (reader.GetRemaining() < 32) {
            m_ctx.m_nLastError = kDigiErrorCheckShort;
            return false;
        }
        for (uint8_t& b : stored)
            b = reader.ReadByte();
        uint8_t digest[32];
        if (!DigiCheckDigest(m_ctx.m_nContentId, checkValue, m_nCategory, digest)) {
            m_ctx.m_nLastError = kDigiErrorDigestFailed;
            return false;
        }
        if (std::memcmp(digest, stored, sizeof digest) != 0)
            failure = kDigiErrorDigestDiffers;
    }
    const int64_t randomBytes = DigiRandomBlockSize(m_ctx.m_nSizeCode);
    if (reader.GetRemaining() < randomBytes) {
        m_ctx.m_nLastError = failure ? failure : kDigiErrorRandomShort;
        return false;
    }
    reader.Skip(randomBytes);

    m_nDirectoryPosition = reader.GetPosition();
    m_nDirectoryLength = reader.ReadInt16();
    int64_t count = reader.ReadInt16();
    // Entries beyond the data would read as zeros (type 0, no tag): they are not made.
    count = std::min(count, reader.GetRemaining() / kEntryBytes);
    for (CDV_VrimDigiEntry& old : m_vecEntries)
        old.m_pTag = nullptr;
    m_vecEntries.assign(static_cast<size_t>(count), CDV_VrimDigiEntry());
    m_nHeaderEntry = -1;
    for (int64_t i = 0; i < count; ++i) {
        CDV_VrimDigiEntry& entry = m_vecEntries[static_cast<size_t>(i)];
        entry.m_nType = reader.ReadByte();
        if (entry.m_nType >= kDigiTagHeader && entry.m_nType <= kDigiTagMonogramText) {
            if (CDV_VrimDigiFile_Tag* tag = NewTagForType(entry.m_nType)) {
                StoreReadTag(entry.m_nType, tag);
                entry.m_pTag = tag;
                if (entry.m_nType == kDigiTagHeader)
                    m_nHeaderEntry = i;
            }
        }
        entry.m_nOffset = static_cast<uint32_t>(reader.ReadInt32());
        entry.m_nLength = static_cast<uint32_t>(reader.ReadInt32());
    }
    if (failure) {
        m_ctx.m_nLastError = failure;
        return false;
    }
    return true;
}

bool CDV_VrimDigiFile::ReadTag(CDV_BitReader& reader, const CDV_VrimDigiEntry& entry)
{
    if (!entry.m_pTag)
        return true;
    // A position beyond the data leaves the tag reading zeros.
    const int64_t position = m_nDirectoryPosition + 2 + m_nDirectoryLength + entry.m_nOffset;
    if (!reader.Seek(position))
        reader.Seek(reader.GetSize());
    return entry.m_pTag->Read(reader, m_ctx);
}

bool CDV_VrimDigiFile::Load(CDV_BitReader& reader, uint32_t options)
{
    if (!ReadHeader(reader, options)) {
        for (const CDV_VrimDigiEntry& entry : m_vecEntries)
            if (entry.m_nType == kDigiTagHeader)
                ReadTag(reader, entry);
        return false;
    }
    if (options & kDigiLoadContentsOnly) {
        for (const CDV_VrimDigiEntry& entry : m_vecEntries)
            if (IsContentsOnlyType(entry.m_nType) && !ReadTag(reader, entry))
                return false;
        return true;
    }
    if (options & kDigiLoadFirstEntry) {
        if (m_vecEntries.empty())
            return true;
        const CDV_VrimDigiEntry& first = m_vecEntries.front();
        if (first.m_nType == kDigiTagHeader || IsExtraType(first.m_nType))
            return ReadTag(reader, first);
        return true;
    }
    for (const CDV_VrimDigiEntry& entry : m_vecEntries)
        if (!ReadTag(reader, entry))
            return false;
    return true;
}

bool CDV_VrimDigiFile::ProbeFile(const CDV_Path& path)
{
    uint8_t bytes[kProbeBytes];
    size_t got = 0;
    {
        CDV_BitReaderLittleEndian file;
        if (!file.OpenFile(path, 0))
            return false;
        while (got < kProbeBytes && file.GetRemaining() > 0)
            bytes[got++] = file.ReadByte();
    }
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenMemory(bytes, got, 0) || !CheckSignature(reader))
        return false;
    ReadFixedFields(reader, false);
    return true;
}

CDV_VrimObject* CDV_VrimDigiFile::ReadExtraItem(int64_t item, const CDV_Path& path, int64_t start, bool placeholder)
{
    if (item < 0 || start < 0)
        return nullptr;
    FILE* file = path.OpenFile("rb");
    if (!file)
        return nullptr;
    CDV_VrimObject* found = nullptr;
    CDV_BitReaderLittleEndian reader;
    if (std::fseek(file, static_cast<long>(start), SEEK_SET) == 0 && std::fseek(file, 0, SEEK_END) == 0) {
        const int64_t size = std::ftell(file);
        if (size > start && std::fseek(file, static_cast<long>(start), SEEK_SET) == 0 &&
            reader.OpenFileStream(file, size - start, 0)) {
            m_ctx.m_sourcePath = path;
            if (ReadHeader(reader, kDigiLoadFirstEntry)) {
                for (const CDV_VrimDigiEntry& entry : m_vecEntries) {
                    if (entry.m_nType == kDigiTagHeader) {
                        if (!ReadTag(reader, entry))
                            break;
                    } else if (IsExtraType(entry.m_nType) && entry.m_pTag) {
                        auto* list = static_cast<CDV_VrimDigiFile_TagContentsExtra*>(entry.m_pTag);
                        const int64_t position = m_nDirectoryPosition + 2 + m_nDirectoryLength + entry.m_nOffset;
                        if (!reader.Seek(position))
                            break;
                        found = list->ReadItem(item, reader, m_ctx, placeholder);
                        if (found)
                            break;
                        item -= list->GetItemCount();
                        if (item < 0)
                            break;
                    }
                }
            }
        }
    }
    reader.Close();
    std::fclose(file);
    return found;
}

// ---------------------------------------------------------------------------------------------
// Writing

bool CDV_VrimDigiFile::WriteToStream(CDV_BitStream& out, uint32_t options, int64_t* outBytes)
{
    const size_t startSize = out.GetByteSize();
    m_ctx.m_nWriteOptions = options;
    m_nContentFlags |= kDigiFlagCheckBlock;
    if (options & kDigiWriteMarked)
        m_nContentFlags |= kDigiFlagMarked;
    m_ctx.m_nContentFlags = m_nContentFlags;

    CDV_BitStreamLittleEndian head;
    WriteSignature(head);
    head.WriteInt16(m_nVersionMajor);
    head.WriteInt16(m_nVersionMinor);
    head.WriteInt32(m_ctx.m_nContentId);
    head.WriteInt32(m_ctx.m_nSecondId);
    head.WriteInt32(m_nCategory);
    head.WriteInt16(m_nPrice);
    head.WriteInt32(m_nItemFlags);
    head.WriteByte(m_ctx.m_nCollection);
    head.WriteByte(static_cast<uint32_t>(m_nKind));
    if (m_nItemFlags & kDigiItemSku)
        head.WriteString8(m_strSku);
    if (m_nItemFlags & kDigiItemPrices) {
        head.WriteInt16(m_nPriceCommercial);
        head.WriteInt16(m_nPriceCommercialPlus);
        head.WriteInt16(m_nPriceCommercialUnlimited);
    }
    head.WriteByte(static_cast<uint32_t>(m_vecExtras.size()));
    head.WriteByte(m_ctx.m_nSizeCode);
    head.WriteInt32(m_nContentFlags);
    head.WriteInt32(m_nRandomStamp);
    head.WriteInt16(kDigiCheckValue);
    uint8_t digest[32];
    if (!DigiCheckDigest(m_ctx.m_nContentId, kDigiCheckValue, m_nCategory, digest))
        std::memset(digest, 0xAA, sizeof digest);
    head.WriteBytes(digest, sizeof digest);
    head.AddRandomFiller(static_cast<size_t>(DigiRandomBlockSize(m_ctx.m_nSizeCode)));
    m_ctx.m_nRandomStamp = m_nRandomStamp;

    // The tags, each into a stream of its own, in the file's order.
    struct Written
    {
        int type;
        CDV_BitStreamLittleEndian bytes;
    };
    std::vector<Written> tags;
    auto add = [&](CDV_VrimDigiFile_Tag* tag, int type) -> CDV_BitStream* {
        if (!tag)
            return nullptr;
        tags.push_back(Written{type, CDV_BitStreamLittleEndian()});
        return &tags.back().bytes;
    };
    tags.reserve(12 + m_vecExtras.size());
    if (CDV_BitStream* s = add(m_pHeader, kDigiTagHeader))
        m_pHeader->Write(*s, m_ctx);
    if (CDV_BitStream* s = add(m_pInstructions, kDigiTagInstructions))
        m_pInstructions->WriteStandalone(*s);
    // Each slot's entry carries the slot's type, whatever class its tag is.
    const std::pair<CDV_VrimDigiFile_Tag*, int> slots[] = {
        {m_pPattern, kDigiTagPattern},           {m_pProject, kDigiTagProject},
        {m_pFont, kDigiTagFont},                 {m_pCanvas, kDigiTagCanvas},
        {m_pMonogramFrame, kDigiTagMonogramFrame}, {m_pMonogramText, kDigiTagMonogramText},
        {m_pSpareContents, kDigiTagSpareContents}, {m_pContents, kDigiTagContents}};
    for (const auto& slot : slots)
        if (CDV_BitStream* s = add(slot.first, slot.second))
            slot.first->Write(*s, m_ctx);
    for (CDV_VrimDigiFile_TagContentsExtra* extra : m_vecExtras)
        if (CDV_BitStream* s = add(extra, extra ? extra->GetType() : 0))
            extra->Write(*s, m_ctx);
    if (CDV_BitStream* s = add(m_pPreview, kDigiTagPreview))
        m_pPreview->WriteStandalone(*s);

    CDV_BitStreamLittleEndian directory;
    directory.WriteInt16(static_cast<int64_t>(tags.size()));
    uint64_t offset = 0;
    for (const Written& w : tags) {
        directory.WriteByte(static_cast<uint32_t>(w.type));
        directory.WriteInt32(static_cast<int64_t>(offset));
        directory.WriteInt32(static_cast<int64_t>(w.bytes.GetByteSize()));
        offset += w.bytes.GetByteSize();
    }
    if (directory.GetByteSize() > 0xFFFF || offset > 0xFFFFFFFFu)
        return false;

    out.AppendStream(head);
    out.WriteInt16(static_cast<int64_t>(directory.GetByteSize()));
    out.AppendStream(directory);
    for (const Written& w : tags)
        out.AppendStream(w.bytes);
    if (outBytes)
        *outBytes = static_cast<int64_t>(out.GetByteSize() - startSize);
    return true;
}

bool CDV_VrimDigiFile::Write(FILE* file, uint32_t options, int64_t* outBytes)
{
    if (!file)
        return false;
    CDV_BitStreamLittleEndian stream;
    int64_t bytes = 0;
    if (!WriteToStream(stream, options, &bytes))
        return false;
    if (bytes > 0 && std::fwrite(stream.GetBuffer(), 1, static_cast<size_t>(bytes), file) != static_cast<size_t>(bytes))
        return false;
    if (outBytes)
        *outBytes = bytes;
    return true;
}

bool CDV_VrimDigiFile::SaveToFile(const CDV_Path& path, uint32_t options, int64_t* outBytes)
{
    CDV_BitStreamLittleEndian stream;
    int64_t bytes = 0;
    if (!WriteToStream(stream, options, &bytes))
        return false;
    CDV_FileReplacement replacement;
    if (!replacement.Begin(path.GetPathString()))
        return false;
    if (!replacement.Write(stream.GetBuffer(), static_cast<size_t>(bytes)) || !replacement.Commit(true))
        return false;
    if (outBytes)
        *outBytes = bytes;
    return true;
}
