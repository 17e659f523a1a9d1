// Fill pattern records: a pattern image offered as a fill, either a JPEG file in a folder or
// the pattern of a digital content pattern file, with a thumbnail cached on first drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_DrawContext.h"

class CDV_Image;
class CDV_VrimDigiFile;
class CDV_VrimDigiFile_TagContentPattern;

class CDV_VrimFillPattern
{
public:
    CDV_VrimFillPattern() = default;
    virtual ~CDV_VrimFillPattern();
    CDV_VrimFillPattern(const CDV_VrimFillPattern&) = delete;
    CDV_VrimFillPattern& operator=(const CDV_VrimFillPattern&) = delete;

    virtual bool SetFile(const CDV_Path& path);
    // Reads the file at 32 bits per pixel through the importer the file-type registration finds.
    virtual bool LoadImage(CDV_Image& image);
    // A new image (the caller owns it) filled by LoadImage; empty when loading failed.
    virtual CDV_Image* CreateImage();
    virtual const CDV_Path& GetFile() const { return m_pathFile; }
    // The image fitted into the rectangle less a 2-point margin, centred; cached after the first
    // successful read, retried while reading fails.
    virtual void DrawThumbnail(CDV_DrawContext& dc, int64_t left, int64_t top, int64_t right, int64_t bottom);
    virtual void ResetCache();

    bool IsThumbnailValid() const { return m_bThumbnailValid != 0; }
    const CDV_String& GetName() const { return m_strName; }
    CDV_DrawContext& GetThumbnail() { return m_dcThumbnail; }

protected:
    CDV_Path m_pathFile;
    CDV_DrawContext m_dcThumbnail;
    CDV_String m_strName;
    uint8_t m_bThumbnailValid = 0;
};

// A pattern taken from a digital content pattern file.
class CDV_VrimFillPattern_Digi : public CDV_VrimFillPattern
{
public:
    CDV_VrimFillPattern_Digi() = default;
    ~CDV_VrimFillPattern_Digi() override;

    // Name from the file's header, the location and a copy of its pattern tag; false without a
    // file, a pattern tag or a header.
    bool Init(const CDV_Path& path, CDV_VrimDigiFile* file);
    bool LoadImage(CDV_Image& image) override;
    // The tag's image decoded; null without a tag.
    CDV_Image* CreateImage() override;

private:
    uint32_t m_nWord = 0;
    CDV_VrimDigiFile_TagContentPattern* m_pTag = nullptr;
};

// A pattern whose image comes from its own CreateImage (none here).
class CDV_VrimFillPattern2 : public CDV_VrimFillPattern
{
public:
    bool LoadImage(CDV_Image& image) override;
    CDV_Image* CreateImage() override { return nullptr; }
};

// Appends the content patterns of the folder's "vrimpat" files, then its JPEG files that an
// importer can open, as records the caller owns. True.
bool LoadPatternFolder(std::vector<CDV_VrimFillPattern*>& patterns, const CDV_Path& folder);
