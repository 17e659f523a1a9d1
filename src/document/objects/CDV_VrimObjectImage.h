// The image object (kind 13): a bitmap placed on the mat. Its frame is a closed rectangle in
// bitmap pixels that the transform maps to the page; a second matrix places the bitmap itself.
// An image is never cut (its cut action is always print only) and refuses shadows, styles,
// dashes and generated fills.
//
// The bitmap is not kept in memory: the object owns a stored copy (JPEG bytes as read, or a
// PNG) and a PNG thumbnail in the assets folder, shared by its clones and counted in the
// process-wide registry of working files; they are deleted with the last image that uses them.
#pragma once

#include <cstdint>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_DrawContext.h"

class CDV_Image;

// The opacity at which images show on screen (0.8 at start), clamped to 0..1.
void SetImageDisplayAlpha(double alpha);
double GetImageDisplayAlpha();
// The image-file counter (first number of new file names); starts at 1.
int64_t GetImageFileCounter();

class CDV_VrimObjectImage : public CDV_VrimObject
{
public:
    CDV_VrimObjectImage();
    ~CDV_VrimObjectImage() override;

    bool CanBeCut() override { return false; }
    bool IsPrintable() override { return true; }
    bool HasStrokeToDraw() override { return false; }
    bool HasFillToDraw() override { return m_bVisible != 0; }
    bool IsRegionSelectable() override { return false; }
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    void AfterLoad() override {}
    int GetCutDrawType(int& out) override;
    void SetCutDrawType(int action) override;
    void SetStyle(int style, bool rebuild) override {}
    bool SetShadowSize(double size) override { return true; }
    void SetShadowType(int type, bool rebuild) override {}
    void ApplyMatrix(const double N[9], int flags) override;
    void Transform(const double N[9], int flags) override;
    void ReapplyTransform(int flags) override;
    bool FlagIfOutsideArea(std::vector<CDV_VrimObject*>& outside, double left, double right, double top,
                           double bottom) override
    {
        return false;
    }
    void DrawBackground(CDV_DrawContext* ctx) override;
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    void SaveTransformState() override;
    void RestoreTransformState() override;
    void DistributeTransform() override {}
    void OnTransformDistributed() override {}
    void SetWeld(uint8_t weld) override { m_bWeld = 0; }
    void SetCustomStroke(CDV_VrimLineStyle* style, bool build) override {}
    bool SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build) override { return true; }
    bool SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build) override { return true; }
    bool SetPatternFill(const CDV_VrimPatternFill* settings) override { return true; }
    void BakeTransform(const double N[9], int flags) override;
    // The image record: name, bitmap size, stored type and the stored file's bytes, then the
    // transform and the frame. The reader bounds the data by what the stream holds.
    void WriteRecord(CDV_BitStream& stream, uint32_t key) override;
    bool ReadRecord(CDV_BitReader& reader, uint32_t key) override;
    void ShiftPoints(bool flipY, double dx, double ignored, double dy, double height) override;

    // ---- Operations of the image ----
    void NewFileNumbers();
    // Loads a picture file (cut to the crop rectangle: left, top, right, bottom in pixels) and
    // sizes the frame to its physical size. False, with the four locations emptied, when the
    // file cannot be decoded.
    bool LoadFromFile(const CDV_Path& file, const int64_t* crop);
    // Takes a bitmap held in memory. Flags: 1 store it (as a PNG import copy and stored copy),
    // 0x10 with 1 a small copy (at most 100 pixels a side, thumbnail limit 2 inches) that the
    // stored location then names, 2 draw it straight into the cache without a thumbnail file,
    // 8 size the frame to its physical size. True.
    bool SetFromImage(CDV_Image& picture, int flags);
    // Replaces the bitmap from a file and keeps the placement. On failure the image keeps its
    // old files and locations: they are released only once the new picture is stored.
    bool ReloadFromFile(const CDV_Path& file);
    CDV_Color GetColor() const;
    // The picture only, at the fill opacity without the display opacity; the full-quality form
    // (flag 0x80000) paints a white mask that keeps the picture's alpha.
    void DrawPictureMask(CDV_DrawContext* ctx, uint32_t flags);
    // Scaled uniformly into the device rectangle and centred.
    void DrawFitted(CDV_DrawContext* ctx, const DV_RECT& rect);
    void SetImageMatrix(const double M[9]);
    void GetImageMatrix(double M[9]) const;
    // Null deletes the crop; a negative left or top becomes 0 (also in the caller's rectangle).
    void SetCrop(int64_t* crop);
    bool StoreJpeg(const uint8_t* bytes, size_t length, bool withImportCopy);
    bool StorePng(const uint8_t* bytes, size_t length, bool withImportCopy);
    // Decodes a file through the importers at 32 bits a pixel, cut to the crop rectangle
    // (clamped to the picture first; a rectangle with nothing inside the picture is dropped).
    bool DecodeFile(const CDV_Path& file, CDV_Image& out, const int64_t* crop, bool store);
    bool MakeThumbnail(CDV_Image& picture);
    bool ReloadCache();
    void BuildFrame();
    void GetBestImagePath(CDV_Path& out) const;
    bool LoadImageFile(CDV_Image& out) const;
    void ResetToNaturalSize();
    // Takes the picture of a stored copy that a project names, as a copy of the image's own.
    // Only a file inside the program's temporary folder is read; the named file is never
    // registered, changed or deleted. False when nothing was taken.
    bool CopyNamedStoredCopy(const CDV_Path& named);

    CDV_Path m_pathImageSource;
    CDV_Path m_pathImport;
    CDV_Path m_pathThumbnail;
    CDV_Path m_pathStored;
    int32_t m_nStoredType = 2;
    CDV_DrawContext m_dcCache;
    int64_t* m_pCrop = nullptr;
    double m_mtxImage[9];
    int64_t m_nThumbDpi = 72;
    int64_t m_nThumbWidth = 1, m_nThumbHeight = 1;
    int64_t m_nFileRandom;
    int64_t m_nFileNumber;
    double m_dImageWidth = 1.0, m_dImageHeight = 1.0;
    int64_t m_nDpiX = 72, m_nDpiY = 72;
    double m_dThumbLimit = 20.0;
    int64_t m_nReloadCount = 0;

private:
    bool AssetPath(const char* prefix, const char* suffix, CDV_Path& out) const;
    bool StoreBytes(const uint8_t* bytes, size_t length, bool withImportCopy, bool jpeg);
    void RegisterFiles();
    void ReleaseFiles();
    bool DrawPicture(CDV_DrawContext* ctx, uint32_t flags, double alpha, bool maskOnly);
    bool IsSkipped(uint32_t flags);
};
