// The design library's monogram entries as the monogram window sees them: a frame or text layout
// entry, and a library folder of such entries. The library's manager hands its category folders
// to the text services' getMonogramFolders through these.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "text/CDV_VrimMonogram.h"

class CDV_VrimFileEntry;
class CDV_VrimFileEntryVrimMonogram;

class CDV_VrimMonogramLibrarySource : public CDV_VrimMonogramSource
{
public:
  explicit CDV_VrimMonogramLibrarySource(CDV_VrimFileEntryVrimMonogram* entry) : m_pEntry(entry) {}
  int GetEntryKind() const override;
  CDV_String GetEntryName() const override;
  CDV_VrimObject* GetDesign(void* loadContext) override;
  // The most slots any layout code of the design takes ("L1T", "L2B" and "LG4V" included).
  int64_t GetLetterSlotCount(void* loadContext) override;
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect) override;

private:
  CDV_VrimFileEntryVrimMonogram* m_pEntry;  // not owned
};

// The monogram entries (kinds 13 and 14) directly inside a library folder.
class CDV_VrimMonogramLibraryFolder : public CDV_VrimMonogramFolder
{
public:
  explicit CDV_VrimMonogramLibraryFolder(CDV_VrimFileEntry* folder);
  CDV_String GetFolderName() const override;
  int64_t GetEntryCount() override { return static_cast<int64_t>(m_vSources.size()); }
  CDV_VrimMonogramSource* GetEntry(int64_t index) override;

private:
  CDV_VrimFileEntry* m_pFolder;  // not owned
  std::vector<std::unique_ptr<CDV_VrimMonogramLibrarySource>> m_vSources;
};
