// The library entry of a project file: the title, help flag and id of its notes, read with the
// push reader, and its preview picture kept for thumbnails.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_DrawContext.h"

// One file of an unpacked help package: its stored name and its bytes.
using CDV_VrimHelpFile = std::pair<std::string, std::vector<uint8_t>>;
// Unpacks a project's help package (the online services know its form); false when the package
// cannot be read. Unset: packages are not unpacked.
using FDV_HelpPackageReader =
    std::function<bool(const std::vector<uint8_t>& package, std::vector<CDV_VrimHelpFile>& files)>;
void SetHelpPackageReader(FDV_HelpPackageReader reader);

// Limits on what one help package may write.
constexpr size_t kDV_HelpMaxFiles = 256;
constexpr size_t kDV_HelpMaxBytes = 64u * 1024u * 1024u;

// Writes the files into `folder` under their base names only. Names that are empty, "." or ".."
// once reduced are skipped; more than kDV_HelpMaxFiles files or kDV_HelpMaxBytes bytes in all
// fail the whole package before anything is written. Answers whether every kept file was
// written; `written` gets the names written.
bool WriteHelpFiles(const CDV_Path& folder, const std::vector<CDV_VrimHelpFile>& files,
                    std::vector<std::string>* written = nullptr);

class CDV_VrimFileEntryJurn : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryJurn();
  ~CDV_VrimFileEntryJurn() override;

  // Bit 0 reads the notes (false when the file has none); without it the preview is made.
  bool SetFromFile(const CDV_Path& path, unsigned flags) override;
  bool CopyFrom(CDV_VrimFileEntry* other) override;
  bool UnloadPreview() override;
  int64_t GetFileId() override;
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  bool HasHelp() override;
  // Extracts the project's help into the folder `target`.
  bool ReadHelp(const CDV_Path& target) override;

  // Loads the preview picture, shrunk into `rect` when given; a blank 32 x 32 surface when the
  // project has none. True.
  bool MakePreview(const DV_RECT* rect = nullptr);

  uint8_t m_bHasHelp = 0;
  uint64_t m_nProjectId = 0;
  CDV_DrawContext m_Preview;
};
