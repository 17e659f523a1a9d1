// The table of live library drags.

#include "library/CDV_VrimLibraryDragTable.h"

CDV_VrimLibraryDragTable& CDV_VrimLibraryDragTable::Get()
{
  static CDV_VrimLibraryDragTable table;
  return table;
}

uint64_t CDV_VrimLibraryDragTable::Register(std::unique_ptr<LibraryDragRecord> record)
{
  if (!record)
    return 0;
  // The number is raised before use, so the first token is 1 and 0 stays free for the null record.
  const uint64_t token = ++m_nLastToken;
  m_Records[token] = std::move(record);
  return token;
}

std::unique_ptr<LibraryDragRecord> CDV_VrimLibraryDragTable::Take(uint64_t token)
{
  auto found = m_Records.find(token);
  if (found == m_Records.end())
    return nullptr;
  // The record is moved out before the erase, which would otherwise delete it.
  std::unique_ptr<LibraryDragRecord> record = std::move(found->second);
  m_Records.erase(found);
  return record;
}

// The pointer is good only until Take or EndDrag is called for the same token.
const LibraryDragRecord* CDV_VrimLibraryDragTable::Find(uint64_t token) const
{
  auto found = m_Records.find(token);
  return found == m_Records.end() ? nullptr : found->second.get();
}

bool CDV_VrimLibraryDragTable::EndDrag(uint64_t token) { return m_Records.erase(token) > 0; }
