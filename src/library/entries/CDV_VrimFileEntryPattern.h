// Pattern entries: pattern content files (".vrimpat"), which carry their own thumbnail, and
// ordinary pictures used as patterns, whose small JPEG thumbnail is made in the run's temporary
// folder when the entry is set and removed with the entry.
#pragma once

#include <cstdint>

#include "document/selection/CDV_VrimSelection.h"
#include "library/entries/CDV_VrimFileEntry.h"

class CDV_ContentKey;
class CDV_Image;
class CDV_VrimDigiFile;
class CDV_VrimDigiPattern;

// Side of the square the picture patterns' thumbnails fit in.
constexpr int64_t kDV_PatternThumbnailSize = 100;

// The picture stored in a pattern content file (".vrimpat"), copied into `out`; false when the
// file holds none that can be decoded. The pattern fills read such files through this.
bool LoadPatternFilePicture(const CDV_Path& file, const CDV_ContentKey* key, CDV_Image& out);

class CDV_VrimFileEntryVrimPattern : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryVrimPattern();
  ~CDV_VrimFileEntryVrimPattern() override;

  // True while the content file is held.
  bool IsPreviewLoaded() override;
  // Reads the content file again from the entry's location after `UnloadPreview`; false when it
  // cannot be read.
  bool LoadPreview() override;
  // Frees the content file and the cached thumbnail; true.
  bool UnloadPreview() override;
  int64_t GetFileId() override;
  // The stored thumbnail, shrunk to fit and centred; true also when there is none.
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  virtual bool SetFromContentPath(const CDV_Path& path, unsigned flags);
  virtual bool SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path);

  // Holds the file (owned from now on) and takes its texts; false for null or a file without a
  // pattern or header tag.
  bool TakeContentFile(CDV_VrimDigiFile* file);
  // The decoded thumbnail (the stored picture itself, fitted into 80 x 80, when the file holds
  // no thumbnail); with flag bit 0 the caller takes it, else the entry keeps it cached.
  CDV_Image* GetThumbnail(unsigned flags);

  CDV_VrimDigiFile* m_pContentFile = nullptr;
  CDV_VrimSelection m_Selection;
  CDV_Image* m_pThumbnail = nullptr;
};

class CDV_VrimFileEntryPattern : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryPattern();
  // Removes the entry's thumbnail file.
  ~CDV_VrimFileEntryPattern() override;

  // Base texts, then a "pathumb_<n>.jpg" thumbnail of the picture (fitted in 100 x 100, JPEG
  // quality 80) in the run's temporary folder; false when the file is missing or no picture
  // loader takes it.
  bool SetFromFile(const CDV_Path& path, unsigned flags) override;
  // The thumbnail, taken over here, shrunk to fit, placed centred from the context's origin.
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  CDV_Icon* CreateIcon(int64_t size) override;

  // The thumbnail and the picture at 24 bits a pixel; flag bit 0 hands the picture over, else
  // the entry keeps it cached and gives the same one again. Null when it cannot be loaded.
  CDV_Image* GetThumbnail(unsigned flags);
  CDV_Image* GetImage(unsigned flags);

  CDV_Path m_ThumbnailPath;
  CDV_VrimSelection m_Selection;
  CDV_Image* m_pThumbnail = nullptr;
  CDV_Image* m_pImage = nullptr;

private:
  // Removes the thumbnail file made by this entry, when there is one.
  void DeleteThumbnailFile();
};
