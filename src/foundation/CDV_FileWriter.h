// A text-file writer that never loses the old file.
//
// `Open` starts a new version of the file beside it; `Close` (or the destructor) puts it in
// place in one step once every byte is on the disk. When any write failed the old file stays as
// it was and `Close` answers false.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/CDV_XmlWriter.h"

class CDV_FileReplacement;
class CDV_Path;

class CDV_FileWriter
{
public:
  CDV_FileWriter();
  // Closes the file when it is still open.
  virtual ~CDV_FileWriter();
  CDV_FileWriter(const CDV_FileWriter&) = delete;
  CDV_FileWriter& operator=(const CDV_FileWriter&) = delete;

  // Starts writing the file. The options are kept for callers (null means type "TEXT" and
  // creator "ttex"; neither is used on Linux). With `replace` false an existing entry makes it
  // fail. False when the file cannot be created or the writer is open already.
  bool Open(const CDV_Path& path, const CDV_FileTypeInfo* options, bool replace);
  bool Open(const char* path, const CDV_FileTypeInfo* options, bool replace);
  // Puts the written file in place; false (the old file kept) when any write failed or the
  // writer was not open.
  bool Close();
  // Drops what was written: the old file stays as it was.
  void Abort();

  bool IsOpen() const { return m_pFile != nullptr; }
  bool HasFailed() const { return m_bFailed; }
  // The errno value of the failure that spoilt the write (or the close), 0 when none.
  int GetError() const { return m_nError; }
  const CDV_FileTypeInfo& GetOptions() const { return m_options; }

  // Writes a NUL-terminated text unchanged (null writes nothing).
  CDV_FileWriter& WriteString(const char* text);
  // Writes bytes unchanged; false when the writer is not open or the write failed.
  bool WriteBytes(const char* bytes, size_t length);

private:
  bool Flush();

  CDV_FileTypeInfo m_options;
  std::unique_ptr<CDV_FileReplacement> m_pFile;
  std::string m_buffer;
  bool m_bReplace = false;
  bool m_bFailed = false;
  int m_nError = 0;
};
