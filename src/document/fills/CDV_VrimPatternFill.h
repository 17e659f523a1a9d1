// The settings of a pattern fill: a picture repeated as tiles over an object's inside, with the
// tile grid's size, origin, pan, rotation, skew, row or column offset and mirroring, and the
// files that carry the picture (the source file, an import copy, a stored copy and a PNG
// thumbnail in the assets folder). The picture itself is never kept in memory.
//
// Stored copies and thumbnails are files this record made in the assets folder; records that
// share them (copies) count them in a process-wide registry keyed by full path, and they are
// deleted with the last user. Locations read from a project file are only ever read: their
// pictures are copied into new files of the record's own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/CDV_Path.h"

class CDV_BitReader;
class CDV_BitStream;
class CDV_ContentKey;
class CDV_DrawContext;
class CDV_Image;
class CDV_TempFileRegistry;
class CDV_VrimObject;
class CDV_XmlNode;
class CDV_XmlWriter;

// The tile grid a render lays out, in pixels of the render resolution.
struct CDV_PatternTileGrid
{
  int64_t m_nTileWidth = 1;     // tw
  int64_t m_nTileHeight = 1;    // th
  double m_dRotate = 0;         // brought into 0..360
  double m_dSkew = 0;           // brought into 0..360
  bool m_bTurned = false;       // rotation or skew not 0
  int64_t m_nWidth = 0;         // surface width including the margins
  int64_t m_nHeight = 0;
  int64_t m_nMarginX = 0;
  int64_t m_nMarginY = 0;
  int64_t m_nStartX = 0;        // x0: first column, never above 0
  int64_t m_nStartY = 0;        // y0
  int64_t m_nShift = 0;         // the odd-row (type 1) or odd-column (type 2) shift
  // The same grid without rounding to whole pixels, as the tiles are painted: a tile of
  // m_dTileWidth x m_dTileHeight pixels, the first column and row at m_dStartX and m_dStartY,
  // the odd-row or odd-column shift m_dShift, and a turned grid turning about the owner's centre
  // (m_dCentreX, m_dCentreY), shifted back by the whole tiles of half its margins.
  double m_dTileWidth = 1, m_dTileHeight = 1;
  double m_dStartX = 0, m_dStartY = 0;
  double m_dShift = 0;
  double m_dCentreX = 0, m_dCentreY = 0;
  double m_dMarginShiftX = 0, m_dMarginShiftY = 0;
};

// The render resolution (pixels per inch, 96 x 96 unless the image export sets another).
void SetRenderResolution(double rx, double ry);
void GetRenderResolution(double& rx, double& ry);

class CDV_VrimPatternFill
{
public:
  CDV_VrimPatternFill();
  ~CDV_VrimPatternFill();
  CDV_VrimPatternFill(const CDV_VrimPatternFill& other);
  CDV_VrimPatternFill& operator=(const CDV_VrimPatternFill& other);
  bool operator==(const CDV_VrimPatternFill& other) const;
  bool operator!=(const CDV_VrimPatternFill& other) const { return !(*this == other); }

  // Setters count m_nChangeCount up only when the value differs.
  void SetPanX(double v);
  void SetPanY(double v);
  void SetOriginX(double v);
  void SetOriginY(double v);
  void SetWidth(double v);
  void SetHeight(double v);
  void SetRotate(double v);
  void SetSkew(double v);
  void SetSourceType(int v);
  void SetOffsetType(int v);
  void SetOffset(double v);
  void SetTransformSync(int v);
  void SetMirrorH(int v);
  void SetMirrorV(int v);

  // Takes a new picture from a file (true at once when it is the source already).
  bool LoadFromFile(const CDV_Path& file, const CDV_ContentKey* key);
  // Takes a picture the program made (an importer's drawing of one tile) at `dpi` pixels an
  // inch: stored as PNG with an import copy and a thumbnail, the tile its size in inches. False,
  // without a picture, when the files cannot be written.
  bool TakePicture(const CDV_Image& picture, int64_t dpi);
  bool LoadImageFromFile(const CDV_Path& file, CDV_Image& out, const CDV_ContentKey* key, bool store);
  // The thumbnail picture.
  bool LoadImage(CDV_Image& out, const CDV_ContentKey* key);
  // The stored copy, decoded by its extension ("jpg" or "png").
  bool LoadStoredImage(CDV_Image& out);
  bool LoadImageAnyFormat(const CDV_Path& file, CDV_Image& out);
  // The stored JPEG bytes (new[]), or null when the stored copy is not a JPEG.
  uint8_t* GetStoredJpegData(size_t& size);
  bool StoreJpeg(const uint8_t* bytes, size_t length, bool withImportCopy);
  bool StorePng(const uint8_t* bytes, size_t length, bool withImportCopy);
  // Writes the picture, reduced to fit 10 inches at the thumbnail resolution, as the thumbnail.
  bool MakeThumbnail(CDV_Image& picture);
  double GetWidthInches() const;
  double GetHeightInches() const;

  // The tile grid for an owner of ow x oh inches at the resolution.
  void ComputeTileGrid(double ow, double oh, double rx, double ry, CDV_PatternTileGrid& grid) const;
  // Paints the tiles into the surface at the owner's size. Flags: bit 0 the stored picture
  // instead of the thumbnail, bit 2 (with bit 0) through the importers, bit 1 a new render.
  // The owner's fill opacity is applied here, once. The tiles lie where the grid's exact numbers
  // put them (not on whole pixels): one picture repeated across the surface, so that a tile of
  // 3.78 pixels stays 3.78 pixels however many tiles the owner holds.
  bool RenderTiles(CDV_DrawContext& surface, CDV_VrimObject* owner, int flags);
  // The same at rx x ry pixels an inch instead of the render resolution.
  bool RenderTiles(CDV_DrawContext& surface, CDV_VrimObject* owner, int flags, double rx, double ry);
  // The same tiles painted straight into a context (its clip is what they fill), the grid's
  // top-left corner at (x, y) of the context's space, in pixels of rx x ry an inch: no surface
  // of their own between, so nothing is resampled twice.
  void PaintTiles(CDV_DrawContext& ctx, CDV_VrimObject* owner, int flags, double x, double y, double rx, double ry);

  void WriteBinary(CDV_BitStream& stream);
  bool ReadBinary(CDV_BitReader& reader);
  void WriteXml(CDV_XmlWriter& writer);
  bool ReadXml(const CDV_XmlNode& node);
  void WriteXmlLegacy(CDV_XmlWriter& writer);
  bool ReadXmlLegacy(const CDV_XmlNode& node);

  // Takes new numbers for the record's file names.
  void NewFileNumbers();
  // Takes the numbers a project gave the record's files when no file of those names is in use,
  // else new ones; either way later new numbers are never below them.
  void UseFileNumbers(int64_t number, int64_t random);
  // Shares the picture files another record of this program holds (an undo step or a copy names
  // them), with their numbers; false when no record holds that stored copy.
  bool TakeRegisteredPicture(const CDV_Path& stored, const CDV_Path& thumbnail, int64_t number, int64_t random);
  // Takes the picture of a project's element into the record's own files: the embedded bytes
  // (JPEG when `jpeg` and they decode as such, else PNG), else a copy of the named stored copy
  // (read only inside the program's temporary folder), else the import copy. The thumbnail is
  // made and the files registered; false when no picture could be had.
  bool TakePicture(const uint8_t* bytes, size_t length, bool jpeg, const CDV_Path& namedStored);
  // The older element's raw pixels: width x height of the depth (bits per pixel), or a white
  // picture of that size when the bytes do not fit.
  bool TakeRawPicture(int64_t width, int64_t height, int64_t depth, const uint8_t* bytes, size_t length);
  // The picture data of the element: stored JPEG bytes or the stored picture as PNG (new[]).
  uint8_t* GetElementData(size_t& size, bool& jpeg);
  // The registry of stored pattern copies (entries keyed by full path).
  static CDV_TempFileRegistry& GetRegistry();
  static void AddPatternFile(const CDV_VrimPatternFill& fill);
  static void ReleasePatternFile(CDV_VrimPatternFill& fill);

  CDV_Path m_pathSource;
  CDV_Path m_pathImport;
  CDV_Path m_pathThumbnail;
  CDV_Path m_pathStored;
  double m_dPanX = 0, m_dPanY = 0;
  double m_dOriginX = 0, m_dOriginY = 0;
  double m_dWidth = 1.0, m_dHeight = 1.0;
  double m_dRotate = 0;
  double m_dSkew = 0;
  int32_t m_nSourceType = 0;
  int32_t m_nOffsetType = 0;
  double m_dOffset = 0;
  uint8_t m_bTransformSync = 0;
  uint8_t m_bMirrorH = 0;
  uint8_t m_bMirrorV = 0;
  int32_t m_nStoredType = 2;
  int32_t m_nImageDataType = 0;
  int64_t m_nThumbDpi = 72;
  int64_t m_nThumbWidth = 1, m_nThumbHeight = 1;
  int64_t m_nFileRandom = 0;
  int64_t m_nFileNumber;
  double m_dImageWidth = 1.0, m_dImageHeight = 1.0;
  int64_t m_nDpiX = 72, m_nDpiY = 72;
  double m_dThumbLimit = 10.0;
  double m_dOwnerAlpha = 1.0;
  int64_t m_nChangeCount = 0;

private:
  // The grid at the render resolution for the owner's size; answers the owner's fill opacity
  // (a change of it counts as a change of the record).
  double GridForOwner(CDV_VrimObject* owner, double rx, double ry, CDV_PatternTileGrid& grid);
  void PaintGrid(CDV_DrawContext& surface, const CDV_PatternTileGrid& grid, int flags, double alpha, double x,
                 double y);
  bool AssetPath(const char* prefix, const char* suffix, CDV_Path& out) const;
  bool StoreBytes(const uint8_t* bytes, size_t length, bool withImportCopy, bool jpeg);
  bool StorePicturePng(CDV_Image& picture, bool withImportCopy);
  void CopySettings(const CDV_VrimPatternFill& other);
};

// The pattern-file counter (first number of new file names); starts at 1.
int64_t GetPatternFileCounter();

// Fills the pattern-fill entries of the object hooks (copies, comparison, binary blocks).
void InstallPatternFillHooks();
