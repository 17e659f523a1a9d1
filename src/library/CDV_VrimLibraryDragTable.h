// The process's table of live library drags. A drag from a library grid registers its record
// and carries only the token it gets (eight bytes, never an address); the mat hands the token
// back when the drag is dropped on it, and the record is taken out exactly once. When the drag
// ends without a drop the grid drops the record. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "library/internal/LibraryDragRecord.h"

class CDV_VrimLibraryDragTable
{
public:
  // The table of the process.
  static CDV_VrimLibraryDragTable& Get();

  // Takes the record over and answers its token: a serial number, never 0 and never given
  // twice in the process. 0 for a null record.
  uint64_t Register(std::unique_ptr<LibraryDragRecord> record);
  // The record of the token, handed over to the caller; null for a token the table does not
  // hold (unknown, already taken or ended).
  std::unique_ptr<LibraryDragRecord> Take(uint64_t token);
  // The record of the token, still owned by the table; null for an unknown token.
  const LibraryDragRecord* Find(uint64_t token) const;
  // The drag of the token ended: its record, when still held, is deleted. Whether it was held.
  bool EndDrag(uint64_t token);
  size_t GetCount() const { return m_Records.size(); }

private:
  std::map<uint64_t, std::unique_ptr<LibraryDragRecord>> m_Records;
  uint64_t m_nLastToken = 0;
};
