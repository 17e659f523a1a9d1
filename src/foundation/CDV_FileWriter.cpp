#include "foundation/CDV_FileWriter.h"

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Bytes collected before they go to the disk.
constexpr size_t kFileWriterBlock = 65536;

constexpr uint32_t FourCharCode(const char (&text)[5])
{
  return (static_cast<uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(text[3]));
}

}  // namespace

CDV_FileWriter::CDV_FileWriter()
{
  InitFileTypeInfo(m_options);
}

CDV_FileWriter::~CDV_FileWriter()
{
  if (IsOpen())
    Close();
}

bool CDV_FileWriter::Open(const CDV_Path& path, const CDV_FileTypeInfo* options, bool replace)
{
  const std::string text = path.GetPathString();
  return Open(text.c_str(), options, replace);
}

bool CDV_FileWriter::Open(const char* path, const CDV_FileTypeInfo* options, bool replace)
{
  if (IsOpen() || !path || !*path)
    return false;
  struct stat st;
  if (lstat(path, &st) == 0 && (S_ISDIR(st.st_mode) || !replace))
  {
    CDV_FileWriteFailure::Note(S_ISDIR(st.st_mode) ? EISDIR : EEXIST);
    return false;
  }
  auto file = std::make_unique<CDV_FileReplacement>();
  if (!file->Begin(path))
    return false;
  if (options)
  {
    m_options = *options;
  }
  else
  {
    InitFileTypeInfo(m_options);
    m_options.m_nFileType = FourCharCode("TEXT");
    m_options.m_nCreator = FourCharCode("ttex");
  }
  m_pFile = std::move(file);
  m_bReplace = replace;
  m_bFailed = false;
  m_nError = 0;
  m_buffer.clear();
  return true;
}

bool CDV_FileWriter::Close()
{
  if (!IsOpen())
    return false;
  bool ok = !m_bFailed && Flush();
  if (ok)
  {
    ok = m_pFile->Commit(m_bReplace);
    if (!ok)
      m_nError = m_pFile->GetError();
  }
  else
    m_pFile->Abort();
  m_bFailed = !ok;
  m_pFile.reset();
  m_buffer.clear();
  return ok;
}

CDV_FileWriter& CDV_FileWriter::WriteString(const char* text)
{
  if (text)
    WriteBytes(text, strlen(text));
  return *this;
}

void CDV_FileWriter::Abort()
{
  if (!IsOpen())
    return;
  m_pFile->Abort();
  m_pFile.reset();
  m_buffer.clear();
}

bool CDV_FileWriter::WriteBytes(const char* bytes, size_t length)
{
  if (!IsOpen() || m_bFailed || (!bytes && length > 0))
    return false;
  m_buffer.append(bytes, length);
  return m_buffer.size() < kFileWriterBlock || Flush();
}

bool CDV_FileWriter::Flush()
{
  if (m_buffer.empty())
    return true;
  bool ok = m_pFile->Write(m_buffer.data(), m_buffer.size());
  m_buffer.clear();
  if (!ok)
  {
    m_bFailed = true;
    m_nError = m_pFile->GetError();
  }
  return ok;
}
