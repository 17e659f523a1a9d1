/*
 * Embeds a whole project file in a content file and can copy it out again as a file of its own.
 * SetProjectFile checks the project and collects its content ids, and Write later reads the bytes
 * from m_source. Read keeps only the position and length of the embedded project, which
 * ExtractProject uses to fetch the bytes from the content file.
 */
#include "projectfile/digi/CDV_VrimDigiFile_TagContentJurn.h"

#include <memory>

#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_TempFolder.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"

namespace {

// Largest project kept in a content file that is copied out again.
const int64_t kMaxProjectBytes = int64_t(1) << 31;
// Read flags of the project read that collects the ids.
const uint64_t kProjectReadFlags = 9;

}  // namespace

void CDV_VrimDigiFile_TagContentJurn::Clear() { m_vecIds.clear(); }

int CDV_VrimDigiFile_TagContentJurn::GetType() { return kDigiTagProject; }

void CDV_VrimDigiFile_TagContentJurn::Write(CDV_BitStream& stream, CDV_VrimDigiContext&)
{
    size_t size = 0;
    std::unique_ptr<unsigned char[]> bytes(m_source.IsEmpty() ? nullptr : m_source.ReadFile(&size));
    // A missing or empty source, or one too long for the 32-bit length field, is written as empty
    // extension, no ids and length 0, so Read still finds each field in its place.
    if (!bytes || size == 0 || size > 0xFFFFFFFFu) {
        stream.WriteString8("");
        stream.WriteInt16(0);
        stream.WriteInt32(0);
        return;
    }
    stream.WriteString8(m_strExtension);
    // The id count is a 16-bit field: of 70000 ids, the first 65535 are written.
    const size_t count = std::min<size_t>(m_vecIds.size(), 0xFFFF);
    stream.WriteInt16(static_cast<int64_t>(count));
    for (size_t i = 0; i < count; ++i)
        stream.WriteInt32(m_vecIds[i]);
    stream.WriteInt32(static_cast<int64_t>(size));
    stream.WriteBytes(bytes.get(), size);
}

bool CDV_VrimDigiFile_TagContentJurn::Read(CDV_BitReader& reader, CDV_VrimDigiContext&)
{
    m_nRead = 1;
    reader.ReadString8(m_strExtension);
    const uint16_t count = reader.ReadInt16();
    // Checked before anything is reserved: a count of 3 needs 12 more bytes.
    if (int64_t(count) * 4 > reader.GetRemaining())
        return false;
    m_vecIds.clear();
    m_vecIds.reserve(count);
    for (uint16_t i = 0; i < count; ++i)
        m_vecIds.push_back(static_cast<uint32_t>(reader.ReadInt32()));
    m_nProjectLength = static_cast<uint32_t>(reader.ReadInt32());
    m_nProjectPosition = reader.GetPosition();
    // The skip stops at the end of the data; a project cut short is detected in ExtractProject,
    // where got differs from m_nProjectLength.
    reader.Skip(std::min<int64_t>(m_nProjectLength, reader.GetRemaining()));
    return true;
}

bool CDV_VrimDigiFile_TagContentJurn::SetProjectFile(const CDV_Path& path)
{
    CDV_VrimJurnReader probe;
    if (!probe.ProbeHeader(path)) {
        m_source = CDV_Path();
        m_strExtension = CDV_String();
        return false;
    }
    m_source = path;
    m_strExtension = CDV_String(path.GetExtension().c_str());
    CDV_VrimJurnReader reader;
    CDV_VrimDocument document(nullptr);
    const bool read = reader.Read(path, &document, kProjectReadFlags);
    // The ids are replaced only after a full read, so a failed one leaves the earlier list in
    // place.
    if (read) {
        m_vecIds.clear();
        document.CollectContentIds2(m_vecIds, 1);
    }
    return read;
}

bool CDV_VrimDigiFile_TagContentJurn::ExtractProject(const CDV_Path& contentFile, int64_t start, CDV_Path& out) const
{
    // The extension picks the parser, so only the project extensions the reader knows pass.
    const std::string extension = m_strExtension.GetBuffer() ? m_strExtension.GetBuffer() : "";
    if (extension.empty() || !IsPlainFileName(extension.c_str()) || !IsJurnProjectExtension(extension.c_str()))
        return false;
    if (m_nProjectLength == 0 || m_nProjectLength > kMaxProjectBytes || start < 0)
        return false;
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenFile(contentFile, 0) || !reader.Seek(start + m_nProjectPosition))
        return false;
    int64_t got = 0;
    std::unique_ptr<uint8_t[]> bytes(reader.ReadBlock(m_nProjectLength, &got, false));
    if (!bytes || got != m_nProjectLength)
        return false;
    std::string folder;
    if (!GetProgramTempFolder(folder))
        return false;
    // Numbers the copies within one run of the program, so a second extraction does not reuse the
    // name of the first.
    static int s_nSerial = 0;
    const std::string name = "embedded_project_" + std::to_string(++s_nSerial) + "." + extension;
    const std::string target = folder + "/" + name;
    CDV_FileReplacement replacement;
    if (!replacement.Begin(target) || !replacement.Write(bytes.get(), static_cast<size_t>(got)) ||
        !replacement.Commit(true))
        return false;
    // Set only after the commit; a failed call leaves the caller's path unchanged.
    out = CDV_Path(target);
    return true;
}
