/*
 * Reads and writes a bundle: a fixed head, a directory with the kind, offset and length of each
 * member, then the members' bytes one after another. Load reads the head, completes the directory
 * from the file and has each member parsed by an object from NewFile, which the derived bundles
 * override to choose the type. Save works in two passes, first settling all lengths and offsets in
 * memory and then writing the file. A member is either an object it owns or just a path; when it
 * has both, the object is what gets saved.
 */
#include "projectfile/digi/CDV_VrimDigiBundle.h"

#include <cstdio>
#include <cstring>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_FileReplacement.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"

namespace {

// Five characters are compared and written; the closing zero is not part of the format.
const char kBundleSignature[] = "BVRIM";
// Bytes read before the directory is known.
const size_t kBundleHeadBytes = 32;
// Bytes of one directory entry.
const int64_t kBundleEntryBytes = 9;

// Lets the functions below return early at any point with the file closed.
struct FileCloser
{
    void operator()(FILE* file) const
    {
        if (file)
            std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Size of the file at the path; -1 when it cannot be opened.
int64_t FileSizeOf(const CDV_Path& path)
{
    FilePtr file(path.OpenFile("rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return -1;
    return std::ftell(file.get());
}

// Appends the whole file to the replacement; false when it cannot be read or written.
bool CopyFileInto(const CDV_Path& path, CDV_FileReplacement& out)
{
    FilePtr file(path.OpenFile("rb"));
    if (!file)
        return false;
    // Copies in pieces of 65536 bytes, so large members are not held in memory whole.
    std::vector<uint8_t> buffer(1 << 16);
    for (;;) {
        const size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (got > 0 && !out.Write(buffer.data(), got))
            return false;
        // A short read means the end or an error, and ferror tells them apart. A file of exactly
        // 65536 bytes takes a second read, which yields 0 and ends the loop.
        if (got < buffer.size())
            return std::ferror(file.get()) == 0;
    }
}

}  // namespace

CDV_VrimDigiBundleMember::CDV_VrimDigiBundleMember() = default;
CDV_VrimDigiBundleMember::~CDV_VrimDigiBundleMember() = default;

CDV_VrimDigiBundle::CDV_VrimDigiBundle(int kind) : m_nKind(kind) {}

CDV_VrimDigiBundle::~CDV_VrimDigiBundle() = default;

// The caller owns the new object; Load and Save each put it into a smart pointer at once.
CDV_VrimDigiFile* CDV_VrimDigiBundle::NewFile() { return new CDV_VrimDigiFile(); }
CDV_VrimDigiFile* CDV_VrimDigiBundleCanvas::NewFile() { return new CDV_VrimDigiCanvas(); }
CDV_VrimDigiFile* CDV_VrimDigiBundleMonogramText::NewFile() { return new CDV_VrimDigiMonogramText(); }
CDV_VrimDigiFile* CDV_VrimDigiBundleMonogramFrame::NewFile() { return new CDV_VrimDigiMonogramFrame(); }

void CDV_VrimDigiBundle::ClearMembers() { m_vecMembers.clear(); }

CDV_VrimDigiBundleMember* CDV_VrimDigiBundle::GetMember(int64_t index) const
{
    if (index < 0 || index >= GetMemberCount())
        return nullptr;
    return m_vecMembers[static_cast<size_t>(index)].get();
}

// Only the path is stored. The content is read during Save, so the file must still be there then.
bool CDV_VrimDigiBundle::AddMemberPath(const CDV_Path& path)
{
    if (!path.FileExists())
        return false;
    auto member = std::make_unique<CDV_VrimDigiBundleMember>();
    member->m_source = path;
    m_vecMembers.push_back(std::move(member));
    return true;
}

// The bundle takes ownership of the object, so the caller must not delete it after a true answer.
bool CDV_VrimDigiBundle::AddMemberFile(CDV_VrimDigiFile* file)
{
    if (!file)
        return false;
    auto member = std::make_unique<CDV_VrimDigiBundleMember>();
    member->m_pFile.reset(file);
    member->m_nKind = static_cast<uint8_t>(file->GetKind());
    m_vecMembers.push_back(std::move(member));
    return true;
}

bool CDV_VrimDigiBundle::Load(const CDV_Path& path, uint32_t options)
{
    FilePtr file(path.OpenFile("rb"));
    if (!file)
        return false;
    uint8_t head[kBundleHeadBytes];
    const size_t got = std::fread(head, 1, sizeof head, file.get());
    CDV_BitReaderLittleEndian reader;
    // At least the directory's position and its 2-byte length must be present, as the reads below
    // rely on them.
    if (got < static_cast<size_t>(kDigiBundleDirectoryPosition) + 2 || !reader.OpenMemory(head, got, 0))
        return false;
    for (int i = 0; i < 5; ++i)
        if (reader.ReadByte() != static_cast<uint8_t>(kBundleSignature[i]))
            return false;
    m_nVersionMajor = reader.ReadInt16();
    m_nVersionMinor = reader.ReadInt16();
    m_nValue1 = static_cast<uint32_t>(reader.ReadInt32());
    // The kind from the file replaces the one given to the constructor.
    m_nKind = reader.ReadByte();
    m_nValue2 = static_cast<uint32_t>(reader.ReadInt32());
    m_nValue3 = static_cast<uint32_t>(reader.ReadInt32());
    m_nValue4 = static_cast<uint32_t>(reader.ReadInt32());
    m_nDirectoryPosition = reader.GetPosition();
    m_nDirectoryLength = reader.ReadInt16();

    // The directory usually reaches past the bytes read so far: complete it from the file.
    const size_t directoryEnd = static_cast<size_t>(m_nDirectoryPosition) + m_nDirectoryLength;
    if (directoryEnd > got) {
        std::vector<uint8_t> rest(directoryEnd - got);
        if (std::fread(rest.data(), 1, rest.size(), file.get()) != rest.size() ||
            !reader.AppendData(rest.data(), rest.size()))
            return false;
    }
    m_nMemberCount = reader.ReadInt16();
    // Entries beyond the stated directory length are not trusted.
    if (m_nDirectoryLength < 4 || int64_t(m_nMemberCount) * kBundleEntryBytes > int64_t(m_nDirectoryLength) - 4)
        return false;
    // The former members go only once the directory has passed its checks. If a member fails
    // below, those loaded before it stay in the list.
    ClearMembers();
    for (uint16_t i = 0; i < m_nMemberCount; ++i) {
        auto member = std::make_unique<CDV_VrimDigiBundleMember>();
        member->m_nKind = reader.ReadByte();
        member->m_nOffset = static_cast<uint32_t>(reader.ReadInt32());
        member->m_nLength = static_cast<uint32_t>(reader.ReadInt32());
        // Every member is sought by its own offset, so its place does not depend on how far the
        // previous one was read.
        if (std::fseek(file.get(), static_cast<long>(member->m_nOffset), SEEK_SET) != 0)
            return false;
        member->m_pFile.reset(NewFile());
        // Names the bundle itself, not a separate file; Save does not copy from it, because
        // m_pFile is set.
        member->m_source = path;
        if (!member->m_pFile->LoadFromOpenFile(file.get(), static_cast<int64_t>(member->m_nLength), options))
            return false;
        m_vecMembers.push_back(std::move(member));
    }
    return true;
}

bool CDV_VrimDigiBundle::Save(const CDV_Path& path, uint32_t options)
{
    // The members written from file objects are kept in memory until they are copied; members
    // given by path are copied from their files, which stay where they are.
    const size_t count = m_vecMembers.size();
    if (count > 0xFFFF)
        return false;
    const int64_t directoryLength = 4 + kBundleEntryBytes * static_cast<int64_t>(count);
    // The length field has 16 bits, which makes this the tighter limit: 7281 members need 65533
    // bytes and fit, 7282 would need 65542.
    if (directoryLength > 0xFFFF)
        return false;
    // One stream per member, because the directory precedes the data and needs every length before
    // the first byte is written.
    std::vector<CDV_BitStreamLittleEndian> written(count, CDV_BitStreamLittleEndian());
    CDV_BitStreamLittleEndian directory;
    directory.WriteInt16(directoryLength);
    directory.WriteInt16(static_cast<int64_t>(count));
    // Offsets count from the start of the file, so this constant must equal the bytes written to
    // head before the directory: 5 + 2 + 2 + 4 + 1 + 4 + 4 + 4 = 26. Two members of 100 and 50
    // bytes have a directory of 22, so they start at 48 and 148.
    uint64_t position = kDigiBundleDirectoryPosition + directoryLength;
    uint8_t previousKind = 0;
    bool complete = true;
    for (size_t i = 0; i < count; ++i) {
        CDV_VrimDigiBundleMember& member = *m_vecMembers[i];
        uint64_t length = 0;
        // A file that neither probe recognises takes the kind of the member before it, or 0 when
        // it is the first.
        uint8_t kind = previousKind;
        if (member.m_pFile) {
            int64_t bytes = 0;
            if (!member.m_pFile->WriteToStream(written[i], options, &bytes))
                complete = false;
            length = static_cast<uint64_t>(bytes);
            kind = static_cast<uint8_t>(member.m_pFile->GetKind());
        } else {
            std::unique_ptr<CDV_VrimDigiFile> probe(NewFile());
            CDV_VrimDigiPattern pattern;
            if (probe->ProbeFile(member.m_source))
                kind = static_cast<uint8_t>(probe->GetKind());
            else if (pattern.ProbeFile(member.m_source))
                kind = static_cast<uint8_t>(pattern.GetKind());
            const int64_t size = FileSizeOf(member.m_source);
            // An unreadable file counts as length 0 here; the copy in the second pass then fails
            // and Save answers false.
            length = size > 0 ? static_cast<uint64_t>(size) : 0;
        }
        // Offset and length are stored in 32 bits each, so larger values end the save.
        if (position > 0xFFFFFFFFu || length > 0xFFFFFFFFu)
            return false;
        member.m_nOffset = position;
        member.m_nLength = length;
        member.m_nKind = kind;
        directory.WriteByte(kind);
        directory.WriteInt32(static_cast<int64_t>(position));
        directory.WriteInt32(static_cast<int64_t>(length));
        position += length;
        previousKind = kind;
    }
    // Nothing has been written to the target path up to here, though the members already carry
    // their new offsets, lengths and kinds.
    if (!complete)
        return false;

    CDV_BitStreamLittleEndian head;
    head.WriteBytes(kBundleSignature, 5);
    head.WriteInt16(m_nVersionMajor);
    head.WriteInt16(m_nVersionMinor);
    head.WriteInt32(m_nValue1);
    head.WriteByte(static_cast<uint32_t>(m_nKind));
    head.WriteInt32(m_nValue2);
    head.WriteInt32(m_nValue3);
    head.WriteInt32(m_nValue4);
    head.AppendStream(directory);

    CDV_FileReplacement out;
    if (!out.Begin(path.GetPathString()) || !out.Write(head.GetBuffer(), head.GetByteSize()))
        return false;
    // Must follow the same order as the first pass, since the offsets in the directory were added
    // up in it.
    for (size_t i = 0; i < count; ++i) {
        CDV_VrimDigiBundleMember& member = *m_vecMembers[i];
        const bool copied = member.m_pFile ? out.Write(written[i].GetBuffer(), written[i].GetByteSize())
                                           : CopyFileInto(member.m_source, out);
        if (!copied) {
            out.Abort();
            return false;
        }
    }
    return out.Commit(true);
}
