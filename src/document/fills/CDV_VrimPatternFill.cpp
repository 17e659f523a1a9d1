/*
 * Keeps one tiled picture fill: its placement settings, the picture files behind it and the
 * painting of the tiles. A picture arrives from a file, from memory, from an XML element or from a
 * binary block; it is written to a stored copy under the fill's own numbers, a thumbnail is made
 * from it, and the stored path is counted in a registry shared by all fills. For drawing,
 * ComputeTileGrid turns the settings and the owner's size into pixel measures, and PaintGrid
 * builds one repeating cell from the picture and lets cairo repeat it. A change counter links the
 * two halves: setters and loaders raise it, and RenderTiles keeps its last surface only while it
 * is 0. The writers and readers of each stored form must stay in step.
 */
#include "document/fills/CDV_VrimPatternFill.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFileRegistry.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

#include <cairo.h>

namespace
{
// The next number for a picture file name. A new fill only looks at it; NewFileNumbers is what
// takes a number and moves it on.
std::atomic<int64_t> g_patternFileCounter{1};
// Pixels per inch of the normal screen render, shared by the whole process. The two axes are
// separate atomics, so a reader on another thread may see one new and one old value.
std::atomic<double> g_renderResolutionX{96.0};
std::atomic<double> g_renderResolutionY{96.0};

// Largest tile side and largest picture data taken from a record or element.
constexpr int64_t kMaxTileSide = 32767;
// The smallest side of the cell a repetition is painted from (pixels).
constexpr int64_t kMinCellSide = 256;
// 256 shifted by 20 bits is 268435456 bytes. The binary block, the named stored copy and the
// imported JPEG are all held to this limit.
constexpr int64_t kMaxDataBytes = int64_t(256) << 20;
constexpr int64_t kMaxPictureSide = 65535;
// Integer conversions of values read from files stay far inside int64.
constexpr double kIntLimit = 1e12;

// Cuts towards zero, so 3.7 gives 3 and -3.7 gives -3.
int64_t ToInt(double v)
{
  // Only NaN differs from itself. It must be caught here, because it passes both limit tests below
  // and converting it to an integer is undefined.
  if (!(v == v))
    return 0;
  if (v > kIntLimit)
    return int64_t(kIntLimit);
  if (v < -kIntLimit)
    return -int64_t(kIntLimit);
  return int64_t(v);
}

// A value brought into 0..360: above 360 loses 360 until at most 360, negative gains 360
// until at least 0; 360 itself stays.
double NormalizeDegrees(double v)
{
  // NaN and infinity count as no rotation, since fmod would give NaN for them.
  if (!std::isfinite(v))
    return 0.0;
  // 725 becomes 5. 720 leaves a remainder of 0 and is set to 360, which keeps the promise that 360
  // itself stays. ComputeTileGrid treats 360 as turned, because it only tests for 0.
  if (v > 360.0)
  {
    v = std::fmod(v, 360.0);
    if (v == 0.0)
      v = 360.0;
  }
  else if (v < 0.0)
  {
    // fmod keeps the sign of its first argument: -450 gives -90, and adding 360 gives 270. A whole
    // multiple such as -720 gives zero and is left alone.
    v = std::fmod(v, 360.0);
    if (v < 0.0)
      v += 360.0;
  }
  return v;
}

// The first row or column start: a when negative, else the largest value not above 0 that
// equals a modulo the tile. Far negative starts are brought nearer by whole pairs of tiles,
// which keeps the odd and even numbering.
int64_t GridStart(int64_t a, int64_t tile)
{
  // With a tile of 100, a start of -30 stays, and -250 becomes -(250 % 200) = -50, which is two
  // tiles nearer.
  if (a < 0)
  {
    if (a < -2 * tile)
      a = -((-a) % (2 * tile));
    return a;
  }
  // With a tile of 100, a start of 30 becomes -70 and 200 becomes 0, so the first tile begins at
  // or before the left or top edge and no gap is left there.
  const int64_t r = a % tile;
  return r == 0 ? 0 : r - tile;
}

// Start of the odd rows or columns, reduced to the range from -2 tiles to 0. PaintGrid relies on
// this range when it decides how many copies cover a cell.
int64_t OddShift(int64_t g, int64_t tile)
{
  // With a tile of 100, 30 gives -70, 250 gives (249 % 100) + 1 - 100 = -50, and an exact multiple
  // such as 200 gives 0. A negative offset takes the first branch and is then brought nearer by
  // pairs of tiles.
  int64_t shift = g < tile ? g - tile : ((g - 1) % tile) + 1 - tile;
  if (shift < -2 * tile)
    shift = -((-shift) % (2 * tile));
  return shift;
}

// GridStart and OddShift without rounding.
double GridStartExact(double a, double tile)
{
  // An endless or undefined start falls back to the edge itself, since no remainder can be formed
  // from it.
  if (!std::isfinite(a))
    return 0.0;
  if (a < 0)
  {
    if (a < -2 * tile)
      a = -std::fmod(-a, 2 * tile);
    return a;
  }
  // The same cases as the integer form, but 30.5 with a tile of 100 gives -69.5 and not -70.
  const double r = std::fmod(a, tile);
  return r == 0 ? 0.0 : r - tile;
}

// The unrounded counterpart of OddShift, with the same range from -2 tiles to 0. PaintGrid uses
// this result.
double OddShiftExact(double g, double tile)
{
  // The same answer as for an offset of 0: a whole tile back, which puts odd rows level with even
  // ones.
  if (!std::isfinite(g))
    return -tile;
  double shift = 0;
  if (g < tile)
    shift = g - tile;
  else
  {
    // For offsets of a tile or more, 250 with a tile of 100 leaves 50 and gives -50, and 200
    // leaves 0 and gives 0.
    const double r = std::fmod(g, tile);
    shift = r == 0 ? 0.0 : r - tile;
  }
  if (shift < -2 * tile)
    shift = -std::fmod(-shift, 2 * tile);
  return shift;
}

// The remainder of v in (-tile, 0].
double OriginInTile(double v, double tile)
{
  if (!std::isfinite(v))
    return 0.0;
  // With a tile of 100, 130 leaves 30 and becomes -70, while -130 leaves -30, which is already in
  // range.
  double r = std::fmod(v, tile);
  if (r > 0)
    r -= tile;
  return r;
}

// False both when the node has no attribute list and when the name is not in it, so callers can
// treat either as a missing attribute.
bool GetAttr(const CDV_XmlNode& node, const char* name, CDV_XmlNode& out)
{
  CDV_XmlAttributeList list;
  if (!node.GetAttributes(list))
    return false;
  return list.GetAttribute(name, out);
}

// Leaves the text as it was when the attribute is missing. Callers reuse one string for several
// attributes, so the result must be tested before the text is read.
bool GetAttrText(const CDV_XmlNode& node, const char* name, std::string& out)
{
  CDV_XmlNode attr;
  if (!GetAttr(node, name, attr))
    return false;
  out = attr.GetStdStringValue();
  return true;
}

// The field's present value is also handed over as the fallback for the conversion, so a default
// set earlier survives a missing attribute.
void ReadDouble(const CDV_XmlNode& node, const char* name, double& field)
{
  CDV_XmlNode attr;
  if (GetAttr(node, name, attr))
    field = attr.GetDoubleValue(field);
}

// Any word other than true, in whatever case, clears the flag, and that includes 1 and yes. Only a
// missing attribute leaves the field alone.
void ReadFlag(const CDV_XmlNode& node, const char* name, uint8_t& field)
{
  std::string text;
  if (GetAttrText(node, name, text))
    field = strcasecmp(text.c_str(), "true") == 0 ? 1 : 0;
}

// Starts the attribute's value; the writer, for the value.
CDV_XmlWriter& Attr(CDV_XmlWriter& writer, const char* name)
{
  // The quote written first closes the value of the attribute before. An element must therefore
  // start with an attribute whose quote is left open, and its end must supply the last closing
  // quote, as both XML writers do.
  return writer.WriteString("\" ").WriteString(name).WriteString("=\"");
}

// An unknown type is written as an empty word. ReadSourceType matches no empty word, so the
// reading fill then keeps the type it had.
const char* SourceTypeName(int type)
{
  switch (type)
  {
    case 0: return "library";
    case 1: return "file";
    case 2: return "vrimpat";
    default: return "";
  }
}

// The words must match those ReadTileSettings compares against. A type outside 0 to 2 is written
// as an empty word and leaves the reader's field unchanged.
const char* OffsetTypeName(int type)
{
  switch (type)
  {
    case 0: return "none";
    case 1: return "row";
    case 2: return "column";
    default: return "";
  }
}

// The tile placement attributes both element forms write, in their order.
void WriteTileSettings(CDV_XmlWriter& writer, const CDV_VrimPatternFill& fill)
{
  // The pan is not part of this group: WriteXml writes it separately, and the older element form
  // does not carry it.
  Attr(writer, "origin_x").WriteDouble(fill.m_dOriginX);
  Attr(writer, "origin_y").WriteDouble(fill.m_dOriginY);
  Attr(writer, "width").WriteDouble(fill.m_dWidth);
  Attr(writer, "height").WriteDouble(fill.m_dHeight);
  Attr(writer, "offset_type").WriteString(OffsetTypeName(fill.m_nOffsetType));
  Attr(writer, "offset").WriteDouble(fill.m_dOffset);
  Attr(writer, "rotate").WriteDouble(fill.m_dRotate);
  Attr(writer, "skew").WriteDouble(fill.m_dSkew);
  Attr(writer, "transform_sync").WriteBool(fill.m_bTransformSync != 0);
  Attr(writer, "mirror_h").WriteBool(fill.m_bMirrorH != 0);
  Attr(writer, "mirror_v").WriteBool(fill.m_bMirrorV != 0);
}

bool DecodeJpegBytes(const uint8_t* bytes, size_t length, CDV_Image& out)
{
  // The picture is decoded into a local object and copied out, so the result does not depend on
  // the decoder object, and out is not touched when decoding fails.
  if (!bytes)
    return false;
  CDV_ImageJpg jpeg;
  return jpeg.LoadFromMemory(bytes, length) && out.CopyFrom(jpeg);
}

bool DecodePngBytes(const uint8_t* bytes, size_t length, CDV_Image& out)
{
  CDV_ImagePng png;
  if (!bytes || !png.LoadFromMemory(bytes, length, 0))
    return false;
  return out.CopyFrom(png);
}

// The picture encoded as PNG (new[]), or null.
uint8_t* EncodePng(const CDV_Image& picture, size_t& size)
{
  // Encodes a copy, which leaves the caller's picture unchanged. The caller frees the result with
  // delete[], usually through a unique_ptr to an array.
  CDV_ImagePng png;
  if (!png.CopyFrom(picture))
    return nullptr;
  return png.SaveToMemory(&size);
}

// A picture as 32 bits a pixel, as the drawing surfaces take it.
bool To32(CDV_Image& picture)
{
  // Depths other than 24 and 32 are refused, not converted, so a false result means the picture
  // cannot be painted.
  if (picture.m_nBitsPerPixel == 32)
    return true;
  if (picture.m_nBitsPerPixel != 24)
    return false;
  // The wider picture is built beside the old one, because its pixels are read from the very
  // buffer that the copy back replaces.
  CDV_Image wide;
  if (!wide.Create32(picture.m_nWidth, picture.m_nHeight, 24, picture.m_pPixels))
    return false;
  return picture.CopyFrom(wide);
}
}  // namespace

void SetRenderResolution(double rx, double ry)
{
  // Each axis is checked alone: a zero, negative, NaN or infinite value leaves that axis at its
  // former resolution while the other may still change.
  if (rx > 0 && std::isfinite(rx))
    g_renderResolutionX = rx;
  if (ry > 0 && std::isfinite(ry))
    g_renderResolutionY = ry;
}

void GetRenderResolution(double& rx, double& ry)
{
  rx = g_renderResolutionX;
  ry = g_renderResolutionY;
}

int64_t GetPatternFileCounter()
{
  return g_patternFileCounter;
}

// ---------------------------------------------------------------------- construction

CDV_VrimPatternFill::CDV_VrimPatternFill() : m_nFileNumber(g_patternFileCounter) {}

// Gives back the count this fill holds on its stored file. A path that stays set after its count
// was given back would be released a second time here, so the loaders clear or replace it.
CDV_VrimPatternFill::~CDV_VrimPatternFill()
{
  ReleasePatternFile(*this);
}

// Starting from the default constructor leaves the stored path empty, so the release inside the
// assignment has nothing to give back.
CDV_VrimPatternFill::CDV_VrimPatternFill(const CDV_VrimPatternFill& other) : CDV_VrimPatternFill()
{
  *this = other;
}

// Copies the file paths without counting them, so the caller has to register the stored file, as
// the assignment does. The change counter, the remembered owner opacity and the thumbnail limit
// are not copied.
void CDV_VrimPatternFill::CopySettings(const CDV_VrimPatternFill& o)
{
  m_pathSource = o.m_pathSource;
  m_pathImport = o.m_pathImport;
  m_pathThumbnail = o.m_pathThumbnail;
  m_pathStored = o.m_pathStored;
  m_dPanX = o.m_dPanX;
  m_dPanY = o.m_dPanY;
  m_dOriginX = o.m_dOriginX;
  m_dOriginY = o.m_dOriginY;
  m_dWidth = o.m_dWidth;
  m_dHeight = o.m_dHeight;
  m_dRotate = o.m_dRotate;
  m_dSkew = o.m_dSkew;
  m_nSourceType = o.m_nSourceType;
  m_nOffsetType = o.m_nOffsetType;
  m_dOffset = o.m_dOffset;
  m_bTransformSync = o.m_bTransformSync;
  m_bMirrorH = o.m_bMirrorH;
  m_bMirrorV = o.m_bMirrorV;
  m_nStoredType = o.m_nStoredType;
  m_nImageDataType = o.m_nImageDataType;
  m_nThumbDpi = o.m_nThumbDpi;
  m_nThumbWidth = o.m_nThumbWidth;
  m_nThumbHeight = o.m_nThumbHeight;
  m_nFileRandom = o.m_nFileRandom;
  m_nFileNumber = o.m_nFileNumber;
  m_dImageWidth = o.m_dImageWidth;
  m_dImageHeight = o.m_dImageHeight;
  m_nDpiX = o.m_nDpiX;
  m_nDpiY = o.m_nDpiY;
}

CDV_VrimPatternFill& CDV_VrimPatternFill::operator=(const CDV_VrimPatternFill& other)
{
  if (this == &other)
    return *this;
  // The count for the other fill's file is taken before our own is given back. When both share one
  // stored file, the reverse order could bring its count to zero for a moment and end its use.
  AddPatternFile(other);
  ReleasePatternFile(*this);
  CopySettings(other);
  // The counter goes on from this fill's own value, so a surface rendered with the old settings is
  // painted again.
  ++m_nChangeCount;
  return *this;
}

// Compares the placement settings and the source type. File paths, file numbers and the size of
// the picture take no part.
bool CDV_VrimPatternFill::operator==(const CDV_VrimPatternFill& o) const
{
  return m_dPanX == o.m_dPanX && m_dPanY == o.m_dPanY && m_dOriginX == o.m_dOriginX &&
         m_dOriginY == o.m_dOriginY && m_dWidth == o.m_dWidth && m_dHeight == o.m_dHeight &&
         m_dRotate == o.m_dRotate && m_dSkew == o.m_dSkew && m_nOffsetType == o.m_nOffsetType &&
         m_nSourceType == o.m_nSourceType && m_dOffset == o.m_dOffset &&
         m_bTransformSync == o.m_bTransformSync && m_bMirrorH == o.m_bMirrorH && m_bMirrorV == o.m_bMirrorV;
}

// ---------------------------------------------------------------------- setters

#define DV_PATTERN_SETTER(Name, Field, Type)      \
  void CDV_VrimPatternFill::Name(Type v)          \
  {                                               \
    if (!(Field == v))                            \
    {                                             \
      Field = v;                                  \
      ++m_nChangeCount;                           \
    }                                             \
  }

// The setters raise the change counter only when the value differs, so setting the same width
// again keeps the rendered surface. Code that writes the fields directly has to raise the counter
// itself.
DV_PATTERN_SETTER(SetPanX, m_dPanX, double)
DV_PATTERN_SETTER(SetPanY, m_dPanY, double)
DV_PATTERN_SETTER(SetOriginX, m_dOriginX, double)
DV_PATTERN_SETTER(SetOriginY, m_dOriginY, double)
DV_PATTERN_SETTER(SetWidth, m_dWidth, double)
DV_PATTERN_SETTER(SetHeight, m_dHeight, double)
DV_PATTERN_SETTER(SetRotate, m_dRotate, double)
DV_PATTERN_SETTER(SetSkew, m_dSkew, double)
DV_PATTERN_SETTER(SetSourceType, m_nSourceType, int)
DV_PATTERN_SETTER(SetOffsetType, m_nOffsetType, int)
DV_PATTERN_SETTER(SetOffset, m_dOffset, double)
#undef DV_PATTERN_SETTER

void CDV_VrimPatternFill::SetTransformSync(int v)
{
  // The value is cut to 8 bits before it is compared and stored, so 256 counts as 0. Comparing the
  // cut value keeps the counter still when nothing would change.
  if (m_bTransformSync != uint8_t(v))
  {
    m_bTransformSync = uint8_t(v);
    ++m_nChangeCount;
  }
}

void CDV_VrimPatternFill::SetMirrorH(int v)
{
  if (m_bMirrorH != uint8_t(v))
  {
    m_bMirrorH = uint8_t(v);
    ++m_nChangeCount;
  }
}

void CDV_VrimPatternFill::SetMirrorV(int v)
{
  if (m_bMirrorV != uint8_t(v))
  {
    m_bMirrorV = uint8_t(v);
    ++m_nChangeCount;
  }
}

// ---------------------------------------------------------------------- files

CDV_TempFileRegistry& CDV_VrimPatternFill::GetRegistry()
{
  // Built on first use and shared by every fill, so fills that show the same picture count the
  // same stored file.
  static CDV_TempFileRegistry registry;
  return registry;
}

void CDV_VrimPatternFill::AddPatternFile(const CDV_VrimPatternFill& fill)
{
  // Needs the stored path and the thumbnail path to be final, so loaders call it as their last
  // step. A fill without a stored copy holds no count.
  if (!fill.m_pathStored.IsEmpty())
    GetRegistry().AddObjectFile(fill.m_pathStored, fill.m_pathThumbnail);
}

void CDV_VrimPatternFill::ReleasePatternFile(CDV_VrimPatternFill& fill)
{
  // Gives back one count but leaves the paths in the fill. The caller must then replace or clear
  // the stored path, or the next release takes a count that belongs to someone else.
  if (!fill.m_pathStored.IsEmpty())
    GetRegistry().ReleaseObjectFile(fill.m_pathStored);
}

void CDV_VrimPatternFill::NewFileNumbers()
{
  m_nFileRandom = RandomInRange(999999, 1);
  // fetch_add hands out each number once, so two fills loading at the same time on different
  // threads do not get the same file names.
  m_nFileNumber = g_patternFileCounter.fetch_add(1);
}

// Tries to use numbers given from outside, and takes new ones when they are not positive or when a
// file with such a name exists.
void CDV_VrimPatternFill::UseFileNumbers(int64_t number, int64_t random)
{
  // Later records count on from above the numbers a project used.
  int64_t next = g_patternFileCounter.load();
  // With the counter at 5, number 12 moves it to 13 and number 3 leaves it at 5. When another
  // thread changes the counter first, the failed exchange reloads next and the test is made again,
  // so the counter never moves backwards.
  while (number >= next && !g_patternFileCounter.compare_exchange_weak(next, number + 1))
  {
  }
  // AssetPath builds names from the two fields, so the candidate numbers have to be placed in them
  // before the files can be looked for.
  const int64_t savedNumber = m_nFileNumber, savedRandom = m_nFileRandom;
  m_nFileNumber = number;
  m_nFileRandom = random;
  bool inUse = number <= 0 || random <= 0;
  // Two prefixes and three suffixes give six names. One existing file is enough to refuse the
  // numbers, since storing would otherwise write over a picture in use.
  for (const char* name : {"pat_", "pat_import_"})
    for (const char* suffix : {".jpg", ".png", "_th.png"})
    {
      CDV_Path file;
      if (!inUse && AssetPath(name, suffix, file) && file.FileExists())
        inUse = true;
    }
  if (inUse)
  {
    m_nFileNumber = savedNumber;
    m_nFileRandom = savedRandom;
    NewFileNumbers();
  }
}

bool CDV_VrimPatternFill::AssetPath(const char* prefix, const char* suffix, CDV_Path& out) const
{
  return MakeAssetFilePath(prefix, m_nFileNumber, m_nFileRandom, suffix, out);
}

bool CDV_VrimPatternFill::StoreBytes(const uint8_t* bytes, size_t length, bool withImportCopy, bool jpeg)
{
  // Only writes the files; it takes no count in the registry. Callers make the thumbnail next and
  // then call AddPatternFile.
  return StoreAssetBytes("pat_", m_nFileNumber, m_nFileRandom, bytes, length, withImportCopy, jpeg, m_pathStored,
                         m_pathImport, m_nStoredType);
}

bool CDV_VrimPatternFill::StoreJpeg(const uint8_t* bytes, size_t length, bool withImportCopy)
{
  return StoreBytes(bytes, length, withImportCopy, true);
}

bool CDV_VrimPatternFill::StorePng(const uint8_t* bytes, size_t length, bool withImportCopy)
{
  return StoreBytes(bytes, length, withImportCopy, false);
}

bool CDV_VrimPatternFill::StorePicturePng(CDV_Image& picture, bool withImportCopy)
{
  size_t size = 0;
  std::unique_ptr<uint8_t[]> png(EncodePng(picture, size));
  return png && StorePng(png.get(), size, withImportCopy);
}

// Shrinks the caller's picture in place when it is too large. Anything that needs the original
// size or pixels, such as the image size fields and the stored copy, has to be taken before this
// call.
bool CDV_VrimPatternFill::MakeThumbnail(CDV_Image& picture)
{
  if (picture.IsEmpty())
    return false;
  // A picture without a resolution is measured at 72 pixels an inch, the same value the loaders
  // use for the resolution fields.
  const double dpiX = picture.m_nResolutionX > 0 ? double(picture.m_nResolutionX) : 72.0;
  const double dpiY = picture.m_nResolutionY > 0 ? double(picture.m_nResolutionY) : 72.0;
  // For example, with a limit of 4 and a thumbnail resolution of 96, a picture 3000 pixels wide at
  // 300 measures 10 inches, which is above 4, so it is resized with a box of 384 by 384 pixels.
  if (double(picture.m_nWidth) / dpiX > m_dThumbLimit || double(picture.m_nHeight) / dpiY > m_dThumbLimit)
  {
    const int64_t box = ToInt(m_dThumbLimit * double(m_nThumbDpi));
    picture.Resize(box, box, true);
  }
  m_nThumbWidth = picture.m_nWidth;
  m_nThumbHeight = picture.m_nHeight;
  CDV_Path thumb;
  if (!AssetPath("pat_", "_th.png", thumb))
    return false;
  m_pathThumbnail = thumb;
  return WriteAssetPng(picture, m_pathThumbnail);
}

// On success the picture has 32 bits a pixel, whichever decoder read it. The file's content type
// is left to the installed decoder; without one, the extension decides.
bool CDV_VrimPatternFill::LoadImageAnyFormat(const CDV_Path& file, CDV_Image& out)
{
  if (!file.FileExists())
    return false;
  const auto& hooks = GetImageHooks();
  if (hooks.decodeImageFile)
    return hooks.decodeImageFile(file, out) && To32(out);
  // Without the importers, PNG files are still read.
  if (LowerFileExtension(file) != "png")
    return false;
  CDV_ImagePng png;
  return png.LoadFile(file) && out.CopyFrom(png) && To32(out);
}

// The extension chooses one of three routes. With store set, the picture is also written as this
// fill's stored copy and the paths change; without it, the fill is only read from, which is what
// drawing needs.
bool CDV_VrimPatternFill::LoadImageFromFile(const CDV_Path& file, CDV_Image& out, const CDV_ContentKey* key,
                                            bool store)
{
  if (!file.FileExists())
    return false;
  const std::string ext = LowerFileExtension(file);
  if (ext == "jpg" || ext == "jpeg")
  {
    if (store)
      m_nImageDataType = 1;
    // Decoding comes before storing, so a file that cannot be read does not end up as the stored
    // copy.
    if (!LoadImageAnyFormat(file, out))
      return false;
    if (store)
    {
      // The file's own bytes are stored, not the decoded picture encoded again, so a JPEG loses no
      // further quality and stays compact.
      size_t size = 0;
      std::unique_ptr<uint8_t[]> bytes(file.ReadFile(&size));
      if (!bytes || !StoreJpeg(bytes.get(), size, false))
        return false;
    }
    return true;
  }
  // This format needs both a key and the installed loader; without either the load fails. The
  // decoded picture is stored as PNG when a stored copy is asked for.
  if (ext == "vrimpat")
  {
    const auto& hooks = GetImageHooks();
    if (!key || !hooks.loadDigitalPattern || !hooks.loadDigitalPattern(file, key, out))
      return false;
    return !store || StorePicturePng(out, false);
  }
  // Every remaining format is stored as PNG, so a stored copy is either JPEG or PNG, and
  // LoadStoredImage needs to know only those two.
  if (store)
    m_nImageDataType = 2;
  if (!LoadImageAnyFormat(file, out))
    return false;
  return !store || StorePicturePng(out, false);
}

bool CDV_VrimPatternFill::LoadImage(CDV_Image& out, const CDV_ContentKey* key)
{
  return LoadImageFromFile(m_pathThumbnail, out, key, false);
}

// The decoder follows the stored file's extension, compared in lower case only. The result keeps
// the depth it was decoded with, so painting code still has to bring it to 32 bits.
bool CDV_VrimPatternFill::LoadStoredImage(CDV_Image& out)
{
  if (!m_pathStored.FileExists())
    return false;
  const std::string ext = m_pathStored.GetExtension();
  if (ext != "jpg" && ext != "png")
    return false;
  size_t size = 0;
  std::unique_ptr<uint8_t[]> bytes(m_pathStored.ReadFile(&size));
  if (!bytes)
    return false;
  return ext == "jpg" ? DecodeJpegBytes(bytes.get(), size, out) : DecodePngBytes(bytes.get(), size, out);
}

// Null for a PNG stored copy, which GetElementData takes as the sign to encode the picture
// instead. The caller frees the bytes with delete[].
uint8_t* CDV_VrimPatternFill::GetStoredJpegData(size_t& size)
{
  size = 0;
  if (m_nStoredType != 1)
    return nullptr;
  return m_pathStored.ReadFile(&size);
}

bool CDV_VrimPatternFill::LoadFromFile(const CDV_Path& file, const CDV_ContentKey* key)
{
  // Choosing the file already in use changes nothing and does not read it again, even if its
  // content on disk has changed.
  if (!m_pathSource.IsEmpty() && file.GetPathString() == m_pathSource.GetPathString())
    return true;
  ++m_nChangeCount;
  // The old count is given back while the old path is still known; the new numbers then keep the
  // new files apart from the old ones, which other fills may still use.
  ReleasePatternFile(*this);
  NewFileNumbers();
  CDV_Image picture;
  if (!LoadImageFromFile(file, picture, key, true))
  {
    // The count was given back above, so the paths must go too, or the destructor would release
    // the old file again.
    m_pathSource = CDV_Path();
    m_pathImport = CDV_Path();
    m_pathThumbnail = CDV_Path();
    m_pathStored = CDV_Path();
    return false;
  }
  m_pathSource = file;
  // The size is read before MakeThumbnail, which may shrink this same picture.
  m_dImageWidth = double(picture.m_nWidth);
  m_dImageHeight = double(picture.m_nHeight);
  m_nDpiX = picture.m_nResolutionX > 0 ? picture.m_nResolutionX : 72;
  m_nDpiY = picture.m_nResolutionY > 0 ? picture.m_nResolutionY : 72;
  m_pathImport = file;
  MakeThumbnail(picture);
  AddPatternFile(*this);
  return true;
}

bool CDV_VrimPatternFill::TakePicture(const CDV_Image& picture, int64_t dpi)
{
  ++m_nChangeCount;
  ReleasePatternFile(*this);
  NewFileNumbers();
  // Cleared before the first possible return, since the old count has just been given back and
  // each failure below must leave nothing to release.
  m_pathSource = CDV_Path();
  m_pathImport = CDV_Path();
  m_pathThumbnail = CDV_Path();
  m_pathStored = CDV_Path();
  CDV_Image copy;
  if (picture.IsEmpty() || dpi <= 0 || !copy.CopyFrom(picture) || !To32(copy))
    return false;
  m_nImageDataType = 2;
  if (!StorePicturePng(copy, true))
  {
    m_pathStored = CDV_Path();
    m_pathImport = CDV_Path();
    return false;
  }
  m_dImageWidth = double(copy.m_nWidth);
  m_dImageHeight = double(copy.m_nHeight);
  m_nDpiX = m_nDpiY = dpi;
  // The tile takes the picture's natural size: 600 pixels at 300 dots an inch give a width of 2.
  m_dWidth = m_dImageWidth / double(dpi);
  m_dHeight = m_dImageHeight / double(dpi);
  // The copy is given the caller's resolution, because MakeThumbnail measures the picture by its
  // own resolution fields.
  copy.m_nResolutionX = copy.m_nResolutionY = dpi;
  MakeThumbnail(copy);
  AddPatternFile(*this);
  return true;
}

double CDV_VrimPatternFill::GetWidthInches() const
{
  // 72 stands in for a missing resolution, so the division never meets zero.
  return m_dImageWidth / double(m_nDpiX > 0 ? m_nDpiX : 72);
}

double CDV_VrimPatternFill::GetHeightInches() const
{
  return m_dImageHeight / double(m_nDpiY > 0 ? m_nDpiY : 72);
}

// ---------------------------------------------------------------------- rendering

void CDV_VrimPatternFill::ComputeTileGrid(double ow, double oh, double rx, double ry, CDV_PatternTileGrid& g) const
{
  // Written as a negated test so that NaN is replaced as well. A very thin owner, such as a line,
  // still gets a small area to paint.
  if (!(ow >= 0.1))
    ow = 0.1;
  if (!(oh >= 0.1))
    oh = 0.1;
  // Whole-pixel tile sides, kept between 1 and 32767. They may not be 0, because the margins and
  // starts below divide by them.
  g.m_nTileWidth = ToInt(m_dWidth * rx);
  g.m_nTileHeight = ToInt(m_dHeight * ry);
  if (g.m_nTileWidth < 2)
    g.m_nTileWidth = 1;
  if (g.m_nTileHeight < 2)
    g.m_nTileHeight = 1;
  if (g.m_nTileWidth > kMaxTileSide)
    g.m_nTileWidth = kMaxTileSide;
  if (g.m_nTileHeight > kMaxTileSide)
    g.m_nTileHeight = kMaxTileSide;
  const int64_t tw = g.m_nTileWidth;
  const int64_t th = g.m_nTileHeight;
  g.m_dRotate = NormalizeDegrees(m_dRotate);
  g.m_dSkew = NormalizeDegrees(m_dSkew);
  g.m_bTurned = g.m_dRotate != 0.0 || g.m_dSkew != 0.0;
  int64_t w = ToInt(ow * rx);
  int64_t h = ToInt(oh * ry);
  g.m_nMarginX = g.m_nMarginY = 0;
  if (g.m_bTurned)
  {
    // A turned grid must cover the area's diagonal. For an area of 300 by 400 with tiles of 100
    // the diagonal is 500, so the margins are (2 * 2 + 2) * 100 = 600 and (1 * 2 + 2) * 100 = 400,
    // and the surface becomes 900 by 800. Each margin is an even number of tiles, so half of it is
    // still a whole number of them.
    const float diag = std::sqrt(float(double(w) * double(w) + double(h) * double(h)));
    const int64_t d = int64_t(diag);
    g.m_nMarginX = ((d - w) / tw * 2 + 2) * tw;
    g.m_nMarginY = ((d - h) / th * 2 + 2) * th;
    w += g.m_nMarginX;
    h += g.m_nMarginY;
  }
  g.m_nWidth = w;
  g.m_nHeight = h;
  // Brings the origin into the range above minus one tile up to 0: with a tile of 100, 30 becomes
  // -70 and -30 stays. The pan is added only afterwards, so it can still move the start by more
  // than a tile.
  int64_t ox = ToInt(m_dOriginX * rx) % tw;
  if (ox < 0)
    ox += tw;
  if (ox != 0)
    ox -= tw;
  int64_t oy = ToInt(m_dOriginY * ry) % th;
  if (oy < 0)
    oy += th;
  if (oy != 0)
    oy -= th;
  g.m_nStartX = GridStart(ox + ToInt(m_dPanX * rx), tw);
  g.m_nStartY = GridStart(oy + ToInt(m_dPanY * ry), th);
  // Only one direction is ever shifted: a row offset moves odd rows sideways and is reduced by the
  // tile width, a column offset moves odd columns up or down and is reduced by the tile height.
  g.m_nShift = 0;
  if (m_nOffsetType == 1)
    g.m_nShift = OddShift(ToInt(ry * m_dOffset), tw);
  else if (m_nOffsetType == 2)
    g.m_nShift = OddShift(ToInt(rx * m_dOffset), th);

  // The exact grid.
  auto side = [](double v) {
    // NaN and sides under one pixel become 1, so the scale factors in PaintGrid never divide by
    // zero.
    if (!(v >= 1.0))
      return 1.0;
    return v > double(kMaxTileSide) ? double(kMaxTileSide) : v;
  };
  // Painting uses these unrounded measures. A tile of 0.333 inch at 96 pixels an inch is 31.968
  // pixels; cut to 31, the grid would be about 97 pixels off after 100 tiles.
  const double twd = side(m_dWidth * rx), thd = side(m_dHeight * ry);
  g.m_dTileWidth = twd;
  g.m_dTileHeight = thd;
  const double panX = std::isfinite(m_dPanX) ? m_dPanX * rx : 0.0;
  const double panY = std::isfinite(m_dPanY) ? m_dPanY * ry : 0.0;
  g.m_dStartX = GridStartExact(OriginInTile(m_dOriginX * rx, twd) + panX, twd);
  g.m_dStartY = GridStartExact(OriginInTile(m_dOriginY * ry, thd) + panY, thd);
  g.m_dShift = 0;
  if (m_nOffsetType == 1)
    g.m_dShift = OddShiftExact(ry * m_dOffset, twd);
  else if (m_nOffsetType == 2)
    g.m_dShift = OddShiftExact(rx * m_dOffset, thd);
  // Half the owner's size without margins: the point a turned grid is rotated and skewed about.
  g.m_dCentreX = ow * rx / 2;
  g.m_dCentreY = oh * ry / 2;
  // Half the margin counted in whole tiles and then measured in exact ones, so the grid moves by
  // full tiles. A margin of 600 with whole tiles of 100 moves it by 3 exact tiles.
  g.m_dMarginShiftX = double(g.m_nMarginX / 2 / tw) * twd;
  g.m_dMarginShiftY = double(g.m_nMarginY / 2 / th) * thd;
}

bool CDV_VrimPatternFill::RenderTiles(CDV_DrawContext& surface, CDV_VrimObject* owner, int flags)
{
  double rx, ry;
  GetRenderResolution(rx, ry);
  return RenderTiles(surface, owner, flags, rx, ry);
}

bool CDV_VrimPatternFill::RenderTiles(CDV_DrawContext& surface, CDV_VrimObject* owner, int flags, double rx, double ry)
{
  CDV_PatternTileGrid g;
  // This has to come before the change counter is tested, because a new owner opacity raises the
  // counter.
  const double alpha = GridForOwner(owner, rx, ry, g);
  const int64_t W = g.m_nWidth;
  const int64_t H = g.m_nHeight;
  const bool sameSize = surface.IsValid() && surface.GetWidth() == W && surface.GetHeight() == H;
  // The last render is kept only when the size matches, nothing has changed and flag 2, which
  // forces a new render, is not set.
  if (sameSize && !(flags & 2) && m_nChangeCount == 0)
    return true;
  // When the new surface cannot be made the counter keeps its value, so the next call does not
  // mistake the surface for a finished render.
  if (!sameSize)
  {
    surface.ReleaseSurface();
    if (!surface.Create(W, H, 1))
      return false;
  }
  else
    surface.Clear();
  // From here the surface counts as current for the present settings.
  m_nChangeCount = 0;
  PaintGrid(surface, g, flags, alpha, 0.0, 0.0);
  return true;
}

void CDV_VrimPatternFill::PaintTiles(CDV_DrawContext& ctx, CDV_VrimObject* owner, int flags, double x, double y,
                                     double rx, double ry)
{
  // Paints straight into the caller's context and keeps nothing, so the change counter is not
  // cleared and a surface held for RenderTiles is still refreshed when due.
  CDV_PatternTileGrid g;
  const double alpha = GridForOwner(owner, rx, ry, g);
  PaintGrid(ctx, g, flags, alpha, x, y);
}

double CDV_VrimPatternFill::GridForOwner(CDV_VrimObject* owner, double rx, double ry, CDV_PatternTileGrid& g)
{
  // Without an owner the tiles cover one inch by one inch at full opacity.
  double ow = 1.0, oh = 1.0, alpha = 1.0;
  if (owner)
  {
    owner->GetSize(&ow, &oh);
    owner->GetFillAlpha(alpha);
    // The opacity is painted into the kept surface, so a new value makes that surface out of date
    // just as a changed setting does.
    if (alpha != m_dOwnerAlpha)
    {
      m_dOwnerAlpha = alpha;
      ++m_nChangeCount;
    }
  }
  ComputeTileGrid(ow, oh, rx, ry, g);
  return alpha;
}

// The picture goes through up to four surfaces: itself, a reduced copy, a cell of up to two by two
// tiles, and a larger block of such cells. The last one is set as a repeating cairo source and
// painted once, so the cost does not grow with a draw call for every tile.
void CDV_VrimPatternFill::PaintGrid(CDV_DrawContext& surface, const CDV_PatternTileGrid& g, int flags, double alpha,
                                    double x, double y)
{
  CDV_Image picture;
  bool havePicture = false;
  // Flags pick the picture: 0 takes the thumbnail for quick screen drawing, 1 the stored copy
  // alone, and 1 with 4 the stored copy through the general loader or, when that file is gone, the
  // import copy.
  if (!(flags & 1))
    havePicture = LoadImageFromFile(m_pathThumbnail, picture, GetImageHooks().getGlobalContentKey
                                                                  ? GetImageHooks().getGlobalContentKey()
                                                                  : nullptr,
                                    false);
  else if (!(flags & 4))
    havePicture = LoadStoredImage(picture);
  else if (m_pathStored.FileExists())
    havePicture = LoadImageAnyFormat(m_pathStored, picture);
  else if (m_pathImport.FileExists())
    havePicture = LoadImageAnyFormat(m_pathImport, picture);
  // Without a usable picture nothing is painted, and the target keeps what it had.
  if (!havePicture || !To32(picture) || picture.m_nWidth <= 0 || picture.m_nHeight <= 0)
    return;
  CDV_DrawContext tile;
  if (!tile.Create(picture.m_nWidth, picture.m_nHeight, 1) || !tile.GetCairo())
    return;
  tile.Clear();
  tile.DrawImage(picture, 0, 0, false);
  tile.Flush();
  double pw = double(picture.m_nWidth), ph = double(picture.m_nHeight);
  const double twd = g.m_dTileWidth, thd = g.m_dTileHeight;
  // A picture much finer than the tiles it is painted as is brought down to about their size
  // once: repeated (and turned or skewed) from its full size, every pixel painted would be
  // filtered from many of the picture's.
  CDV_DrawContext reduced;
  CDV_DrawContext* source = &tile;
  // A picture 3000 pixels wide on tiles of 100 is reduced to 200. Each side is limited on its own,
  // so a side already small enough keeps its size.
  if (pw > 2 * twd || ph > 2 * thd)
  {
    const int64_t rw = std::max<int64_t>(1, int64_t(std::ceil(std::min(pw, 2 * twd))));
    const int64_t rh = std::max<int64_t>(1, int64_t(std::ceil(std::min(ph, 2 * thd))));
    if (reduced.Create(rw, rh, 1) && reduced.GetCairo())
    {
      reduced.Clear();
      cairo_t* rc = reduced.GetCairo();
      cairo_scale(rc, double(rw) / pw, double(rh) / ph);
      cairo_set_source_surface(rc, cairo_get_target(tile.GetCairo()), 0, 0);
      // With repeat on, filtering at an edge takes in pixels from the opposite edge, so the
      // reduced tiles still join without a seam.
      cairo_pattern_set_extend(cairo_get_source(rc), CAIRO_EXTEND_REPEAT);
      cairo_pattern_set_filter(cairo_get_source(rc), CAIRO_FILTER_GOOD);
      cairo_paint(rc);
      reduced.Flush();
      source = &reduced;
      // From here pw and ph are the size of whichever surface is the source. If the reduction
      // could not be made, the full-size picture and its size stay in use.
      pw = double(rw);
      ph = double(rh);
    }
  }

  // One cell of the repetition, in the picture's pixels: the tile alone, or two columns or two
  // rows of tiles when odd ones are mirrored or shifted.
  const int columns = (m_bMirrorH || m_nOffsetType == 2) ? 2 : 1;
  // Mirroring vertically or shifting by rows makes odd rows differ from even ones, so the smallest
  // part that repeats is two rows high. Columns follow the same reasoning.
  const int rows = (m_bMirrorV || m_nOffsetType == 1) ? 2 : 1;
  CDV_DrawContext cellContext;
  CDV_DrawContext* cell = source;
  // The binary reader takes this type from a plain byte, so other values can arrive here.
  if (m_nOffsetType != 0 && m_nOffsetType != 1 && m_nOffsetType != 2)
    return;  // no tiles
  if (columns > 1 || rows > 1)
  {
    if (!cellContext.Create(int64_t(columns * pw), int64_t(rows * ph), 1) || !cellContext.GetCairo())
      return;
    cellContext.Clear();
    cairo_t* cc = cellContext.GetCairo();
    auto put = [&](double x, double y, int64_t column, int64_t row) {
      const bool flipH = m_bMirrorH && (column & 1);
      const bool flipV = m_bMirrorV && (row & 1);
      cairo_save(cc);
      // A negative scale draws to the left of or above the origin, so the origin first moves by a
      // full picture to keep the mirrored tile in its own place.
      cairo_translate(cc, x + (flipH ? pw : 0), y + (flipV ? ph : 0));
      cairo_scale(cc, flipH ? -1 : 1, flipV ? -1 : 1);
      cairo_set_source_surface(cc, cairo_get_target(source->GetCairo()), 0, 0);
      cairo_rectangle(cc, 0, 0, pw, ph);
      cairo_fill(cc);
      cairo_restore(cc);
    };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
      {
        // One pass with c at 0 paints the whole odd row, and the other columns are skipped;
        // otherwise the row would be painted over itself, which shows with transparent pictures.
        if (m_nOffsetType == 1 && (r & 1))
        {
          // The odd row starts at the shift; its columns count from there.
          if (c != 0)
            continue;
          // The grid's shift is in target pixels and the cell is in picture pixels: a shift of -30
          // on a tile of 100 becomes -60 for a picture 200 pixels wide.
          const double shift = g.m_dShift * pw / twd;
          // The shift lies between -2 tiles and 0, so copies from -2 to one past the last column
          // cover the cell even at -2 tiles. The double remainder turns a negative index into 0 or
          // 1, as -1 % 2 is -1 in C++, so the mirroring alternates correctly.
          for (int i = -2; i < columns + 2; ++i)
            put(shift + i * pw, r * ph, (i % 2 + 2) % 2, r);
        }
        else if (m_nOffsetType == 2 && (c & 1))
        {
          if (r != 0)
            continue;
          // The same as the odd row with the axes exchanged: the shift is scaled by the height,
          // and copies run down the column.
          const double shift = g.m_dShift * ph / thd;
          for (int j = -2; j < rows + 2; ++j)
            put(c * pw, shift + j * ph, c, (j % 2 + 2) % 2);
        }
        else
          put(c * pw, r * ph, c, r);
      }
    cellContext.Flush();
    cell = &cellContext;
  }

  // A small cell is laid out several times over in a larger one (the same repetition): the
  // pixel library's repeat steps back one cell at a time, so the smaller the cell, the more
  // steps every pixel takes.
  CDV_DrawContext larger;
  {
    const int64_t cw = cell->GetWidth(), ch = cell->GetHeight();
    // Rounds up to whole cells: a cell 100 pixels wide is laid out (256 + 99) / 100 = 3 times,
    // giving 300. Only whole cells keep the repetition unchanged.
    const int64_t kx = cw > 0 && cw < kMinCellSide ? (kMinCellSide + cw - 1) / cw : 1;
    const int64_t ky = ch > 0 && ch < kMinCellSide ? (kMinCellSide + ch - 1) / ch : 1;
    // If the larger surface cannot be made, the small cell is used as it is; the result is the
    // same, only slower.
    if ((kx > 1 || ky > 1) && larger.Create(cw * kx, ch * ky, 1) && larger.GetCairo())
    {
      larger.Clear();
      cairo_t* lc = larger.GetCairo();
      cairo_set_source_surface(lc, cairo_get_target(cell->GetCairo()), 0, 0);
      cairo_pattern_set_extend(cairo_get_source(lc), CAIRO_EXTEND_REPEAT);
      // The cells are copied at their own size, so the nearest filter takes over the pixels
      // without blurring them.
      cairo_pattern_set_filter(cairo_get_source(lc), CAIRO_FILTER_NEAREST);
      cairo_paint(lc);
      larger.Flush();
      cell = &larger;
    }
  }
  cairo_t* cr = surface.GetCairo();
  if (!cr)
    return;
  surface.Save();
  surface.Translate(x, y);
  if (g.m_bTurned)
  {
    // Cairo applies the last of these calls to the drawing first: the grid moves so that the
    // owner's centre is at zero, is skewed, then rotated, and then moved back. Another order would
    // turn it about a corner.
    surface.Translate(g.m_dCentreX, g.m_dCentreY);
    surface.Rotate(g.m_dRotate);
    const double shear[3][3] = {{1, 0, 0}, {g.m_dSkew * M_PI / 180.0, 1, 0}, {0, 0, 1}};
    surface.Transform(shear);
    surface.Translate(-g.m_dCentreX - g.m_dMarginShiftX, -g.m_dCentreY - g.m_dMarginShiftY);
  }
  cairo_pattern_t* repeat = cairo_pattern_create_for_surface(cairo_get_target(cell->GetCairo()));
  cairo_pattern_set_extend(repeat, CAIRO_EXTEND_REPEAT);
  // A turned grid filters bilinearly (the picture is near the tiles' size by now): the good
  // filter under a rotation is many times slower.
  cairo_pattern_set_filter(repeat, g.m_bTurned ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
  // A cairo pattern matrix leads from the target to the picture, the reverse of a drawing
  // transform. With a start of -70, a tile of 100 and a picture of 200 pixels, x = 30 maps to (30
  // + 70) * 200 / 100 = 200, where the next tile begins.
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, pw / twd, ph / thd);
  cairo_matrix_translate(&m, -g.m_dStartX, -g.m_dStartY);
  cairo_pattern_set_matrix(repeat, &m);
  cairo_set_source(cr, repeat);
  if (alpha != 1.0)
    cairo_paint_with_alpha(cr, alpha);
  else
    cairo_paint(cr);
  // The context holds its own reference to the pattern as its source, so only ours is given up
  // here.
  cairo_pattern_destroy(repeat);
  surface.Restore();
}

// ---------------------------------------------------------------------- binary block

void CDV_VrimPatternFill::WriteBinary(CDV_BitStream& stream)
{
  // The order and width of these fields are the format, and ReadBinary must read them the same
  // way; note that the vertical mirror flag precedes the horizontal one. Numbers lose precision as
  // floats, and paths, pan and source type are not written.
  stream.WriteInt32(0);
  stream.WriteFloat(float(m_dOriginX));
  stream.WriteFloat(float(m_dOriginY));
  stream.WriteFloat(float(m_dWidth));
  stream.WriteFloat(float(m_dHeight));
  stream.WriteByte(uint32_t(m_nOffsetType) & 0xFF);
  stream.WriteFloat(float(m_dOffset));
  stream.WriteFloat(float(m_dRotate));
  stream.WriteFloat(float(m_dSkew));
  stream.WriteByte(m_bTransformSync);
  stream.WriteByte(m_bMirrorV);
  stream.WriteByte(m_bMirrorH);
  CDV_Image picture;
  // The picture is decoded only to learn its size; a stored copy that cannot be decoded is written
  // with a size of 0 by 0.
  const bool decoded = LoadStoredImage(picture);
  stream.WriteInt16(decoded ? picture.m_nWidth : 0);
  stream.WriteInt16(decoded ? picture.m_nHeight : 0);
  stream.WriteByte(uint32_t(m_nStoredType) & 0xFF);
  size_t size = 0;
  // The stored file goes out byte for byte. A missing file or one above the limit is written with
  // length 0, which the reader accepts as a fill without a picture.
  std::unique_ptr<uint8_t[]> bytes(m_pathStored.IsEmpty() ? nullptr : m_pathStored.ReadFile(&size));
  if (!bytes || size > size_t(kMaxDataBytes))
    size = 0;
  stream.WriteInt32(int64_t(size));
  if (size)
    stream.WriteBytes(bytes.get(), size);
}

bool CDV_VrimPatternFill::ReadBinary(CDV_BitReader& reader)
{
  ++m_nChangeCount;
  // Release, clear, then take new numbers: the old count needs the old path, and the picture read
  // below must not be written over files that other fills share.
  ReleasePatternFile(*this);
  m_pathStored = CDV_Path();
  m_pathThumbnail = CDV_Path();
  NewFileNumbers();
  reader.ReadInt32();
  m_dOriginX = reader.ReadFloat();
  m_dOriginY = reader.ReadFloat();
  m_dWidth = reader.ReadFloat();
  m_dHeight = reader.ReadFloat();
  m_nOffsetType = reader.ReadByte();
  m_dOffset = reader.ReadFloat();
  m_dRotate = reader.ReadFloat();
  m_dSkew = reader.ReadFloat();
  m_bTransformSync = reader.ReadByte() != 0;
  m_bMirrorV = reader.ReadByte() != 0;
  m_bMirrorH = reader.ReadByte() != 0;
  // The two picture sizes are read only to move the stream forward; the real size comes from
  // decoding the data.
  reader.ReadInt16();
  reader.ReadInt16();
  m_nImageDataType = reader.ReadByte();
  const int64_t length = reader.ReadInt32();
  // The length is checked against the limit and the bytes left before any memory is taken for it.
  // On this return the fill has no stored path, so destroying it releases nothing.
  if (length < 0 || length > kMaxDataBytes || length > reader.GetRemaining())
    return false;
  std::unique_ptr<uint8_t[]> data;
  if (length > 0)
  {
    int64_t got = 0;
    data.reset(reader.ReadBlock(length, &got, false));
    if (!data || got != length)
      return false;
  }
  // Type 1 is JPEG and every other non-zero type is read as PNG. With type 0 or no data the
  // settings are still valid and the call succeeds without a picture.
  if (m_nImageDataType != 0 && data)
  {
    CDV_Image picture;
    if (m_nImageDataType == 1)
    {
      StoreJpeg(data.get(), size_t(length), false);
      if (DecodeJpegBytes(data.get(), size_t(length), picture))
        MakeThumbnail(picture);
    }
    else
    {
      StorePng(data.get(), size_t(length), false);
      if (DecodePngBytes(data.get(), size_t(length), picture))
        MakeThumbnail(picture);
    }
  }
  AddPatternFile(*this);
  return true;
}

// ---------------------------------------------------------------------- XML

uint8_t* CDV_VrimPatternFill::GetElementData(size_t& size, bool& jpeg)
{
  // A JPEG stored copy is passed on unchanged, while a PNG one is decoded and encoded again. The
  // jpeg flag tells the caller which name to write for the data, and the caller frees the bytes.
  jpeg = false;
  size = 0;
  uint8_t* bytes = GetStoredJpegData(size);
  if (bytes)
  {
    jpeg = true;
    return bytes;
  }
  CDV_Image picture;
  if (!LoadStoredImage(picture))
    return nullptr;
  return EncodePng(picture, size);
}

void CDV_VrimPatternFill::WriteXml(CDV_XmlWriter& writer)
{
  // Writer flag 2 asks for references: the element then names the files and leaves out the picture
  // data. Without it the picture is embedded and the element can be read where those files do not
  // exist.
  const bool references = (writer.GetFlags() & 2) != 0;
  // The first value's quote stays open on purpose; the next Attr call closes it.
  writer.WriteString("<pattern_fill img_src2=\"").WritePath(m_pathSource);
  if (references)
  {
    Attr(writer, "img_srci").WritePath(m_pathImport);
    Attr(writer, "thumb_src").WritePath(m_pathThumbnail);
    Attr(writer, "img_src_tmp").WritePath(m_pathStored);
  }
  Attr(writer, "src_type").WriteString(SourceTypeName(m_nSourceType));
  Attr(writer, "pan_x").WriteDouble(m_dPanX);
  Attr(writer, "pan_y").WriteDouble(m_dPanY);
  WriteTileSettings(writer, *this);
  Attr(writer, "img_w").WriteDouble(m_dImageWidth);
  Attr(writer, "img_h").WriteDouble(m_dImageHeight);
  Attr(writer, "img_dpix").WriteInt64(m_nDpiX);
  Attr(writer, "img_dpiy").WriteInt64(m_nDpiY);
  Attr(writer, "img_data_id").WriteUInt64(uint64_t(m_nFileNumber));
  Attr(writer, "img_data_id2").WriteUInt64(uint64_t(m_nFileRandom));
  Attr(writer, "img_th_w").WriteInt64(m_nThumbWidth);
  Attr(writer, "img_th_h").WriteInt64(m_nThumbHeight);
  if (!references)
  {
    size_t size = 0;
    bool jpeg = false;
    std::unique_ptr<uint8_t[]> data(GetElementData(size, jpeg));
    Attr(writer, "img_data_type").WriteString(jpeg ? "jpg" : "png");
    if (data && size)
    {
      Attr(writer, "img_data_sz").WriteUInt64(size);
      Attr(writer, "img_data");
      writer.WriteBase64(data.get(), size);
    }
  }
  writer.WriteString("\" />\n");
}

namespace
{
// Copies the picture of a stored copy that a project names inside the program's own
// temporary folder. Such a location is only read; anything else is ignored.
uint8_t* ReadNamedStoredCopy(const CDV_Path& file, size_t& size)
{
  // A null result can come with a size other than zero when the file is too large, so callers must
  // test the pointer, not the size.
  size = 0;
  if (!IsProgramTempFile(file))
    return nullptr;
  uint8_t* bytes = file.ReadFile(&size);
  if (bytes && size > size_t(kMaxDataBytes))
  {
    delete[] bytes;
    return nullptr;
  }
  return bytes;
}

// The source type an element names ("library", "file", "vrimpat"); any other value leaves it.
void ReadSourceType(const CDV_XmlNode& node, int32_t& field)
{
  // These words are compared with their exact case, unlike the offset type words.
  std::string text;
  if (!GetAttrText(node, "src_type", text))
    return;
  if (text == "library")
    field = 0;
  else if (text == "file")
    field = 1;
  else if (text == "vrimpat")
    field = 2;
}

// The tile placement both element forms carry: origin, size, rotation, skew, row or column
// offset and the three flags. Attributes that are missing leave their fields alone.
void ReadTileSettings(const CDV_XmlNode& node, CDV_VrimPatternFill& fill)
{
  ReadDouble(node, "origin_x", fill.m_dOriginX);
  ReadDouble(node, "origin_y", fill.m_dOriginY);
  ReadDouble(node, "width", fill.m_dWidth);
  ReadDouble(node, "height", fill.m_dHeight);
  ReadDouble(node, "rotate", fill.m_dRotate);
  ReadDouble(node, "skew", fill.m_dSkew);
  std::string text;
  if (GetAttrText(node, "offset_type", text))
  {
    // An unknown or empty word matches none of the three and leaves the type as it was.
    if (strcasecmp(text.c_str(), "none") == 0)
      fill.m_nOffsetType = 0;
    else if (strcasecmp(text.c_str(), "row") == 0)
      fill.m_nOffsetType = 1;
    else if (strcasecmp(text.c_str(), "column") == 0)
      fill.m_nOffsetType = 2;
  }
  ReadDouble(node, "offset", fill.m_dOffset);
  ReadFlag(node, "transform_sync", fill.m_bTransformSync);
  ReadFlag(node, "mirror_h", fill.m_bMirrorH);
  ReadFlag(node, "mirror_v", fill.m_bMirrorV);
}
}  // namespace

// Shares a stored copy that some other fill still holds, without writing a file. The fill should
// hold no stored copy of its own beforehand, because its path is replaced here without giving back
// a count.
bool CDV_VrimPatternFill::TakeRegisteredPicture(const CDV_Path& stored, const CDV_Path& thumbnail, int64_t number,
                                                int64_t random)
{
  // A count of 0 means no fill holds the file any more, so its presence cannot be relied on.
  if (stored.IsEmpty() || GetRegistry().GetCount(stored) <= 0)
    return false;
  m_pathStored = stored;
  m_pathThumbnail = thumbnail;
  m_nFileNumber = number;
  m_nFileRandom = random;
  m_nStoredType = LowerFileExtension(stored) == "jpg" ? 1 : 2;
  AddPatternFile(*this);
  return true;
}

// Tries three sources in order and stops at the first that can be stored: the data from the
// element, the stored copy it names, and the import file. Each must decode before it is stored.
bool CDV_VrimPatternFill::TakePicture(const uint8_t* bytes, size_t length, bool jpegData, const CDV_Path& namedStored)
{
  bool havePicture = false;
  if (bytes)
  {
    CDV_Image picture;
    // Data announced as JPEG that does not decode as such falls through to the PNG attempt, so a
    // wrong type name alone does not lose the picture.
    if (jpegData && DecodeJpegBytes(bytes, length, picture))
    {
      // Embedded data is stored with an import copy; the two later sources are stored without one.
      havePicture = StoreJpeg(bytes, length, true);
      MakeThumbnail(picture);
    }
    else if (DecodePngBytes(bytes, length, picture))
    {
      havePicture = StorePng(bytes, length, true);
      MakeThumbnail(picture);
    }
  }
  if (!havePicture)
  {
    size_t storedLength = 0;
    std::unique_ptr<uint8_t[]> stored(ReadNamedStoredCopy(namedStored, storedLength));
    const bool jpeg = namedStored.GetExtension() == "jpg";
    CDV_Image picture;
    if (stored && (jpeg ? DecodeJpegBytes(stored.get(), storedLength, picture)
                        : DecodePngBytes(stored.get(), storedLength, picture)))
    {
      havePicture = jpeg ? StoreJpeg(stored.get(), storedLength, false) : StorePng(stored.get(), storedLength, false);
      MakeThumbnail(picture);
    }
  }
  if (!havePicture && m_pathImport.FileExists())
  {
    // The import copy is read, never written or deleted. Digital content files are opened
    // only when the user picks them, not because a project names them.
    const std::string ext = LowerFileExtension(m_pathImport);
    CDV_Image picture;
    // A JPEG import file is stored with its own bytes. Any other readable format goes through the
    // general loader and is stored as PNG.
    if (m_nImageDataType == 1 && (ext == "jpg" || ext == "jpeg"))
    {
      size_t importLength = 0;
      std::unique_ptr<uint8_t[]> imported(m_pathImport.ReadFile(&importLength));
      if (imported && importLength <= size_t(kMaxDataBytes) && DecodeJpegBytes(imported.get(), importLength, picture))
      {
        havePicture = StoreJpeg(imported.get(), importLength, false);
        MakeThumbnail(picture);
      }
    }
    else if (ext != "vrimpat" && LoadImageFromFile(m_pathImport, picture, nullptr, false))
    {
      havePicture = StorePicturePng(picture, false);
      MakeThumbnail(picture);
    }
  }
  // Does nothing when no source gave a stored path, so it can be called in every case.
  AddPatternFile(*this);
  return havePicture;
}

// Takes bare pixels as the older element form holds them. The pixels carry no description of
// themselves, so size and depth must come from the caller.
bool CDV_VrimPatternFill::TakeRawPicture(int64_t w, int64_t h, int64_t d, const uint8_t* bytes, size_t length)
{
  if (w < 1 || w > kMaxPictureSide)
    w = 1;
  if (h < 1 || h > kMaxPictureSide)
    h = 1;
  CDV_Image picture;
  const bool depthOk = d == 8 || d == 24 || d == 32;
  // The byte count must match exactly, without row padding: 10 by 5 pixels at 24 bits need 150
  // bytes. The product is formed in 64 bits, where the largest allowed picture, 65535 by 65535 at
  // 32 bits, still fits.
  if (!(bytes && depthOk && uint64_t(length) == uint64_t(w) * uint64_t(h) * uint64_t(d / 8) &&
        picture.Create(w, h, uint16_t(d), const_cast<uint8_t*>(bytes), true)))
  {
    picture.Create(w, h, 24, nullptr, false);
    // Data that does not fit its description is replaced by a white picture of the stated size, so
    // the fill keeps its tiles and its proportions.
    if (picture.m_pPixels)
      std::memset(picture.m_pPixels, 0xFF, size_t(picture.m_nByteSize));
  }
  m_dImageWidth = double(w);
  m_dImageHeight = double(h);
  const bool stored = StorePicturePng(picture, true);
  if (stored)
    MakeThumbnail(picture);
  AddPatternFile(*this);
  return stored;
}

bool CDV_VrimPatternFill::ReadXml(const CDV_XmlNode& node)
{
  ReleasePatternFile(*this);
  m_pathStored = CDV_Path();
  m_pathThumbnail = CDV_Path();
  CDV_XmlNode attr;
  // The attribute name alone tells the forms apart: the older one has img_src, the newer one
  // img_src2. The older reader relies on the release and clearing done just above.
  if (GetAttr(node, "img_src", attr))
    return ReadXmlLegacy(node);
  CDV_XmlAttributeList list;
  if (!node.GetAttributes(list))
    return false;

  std::string text;
  if (GetAttrText(node, "img_src2", text))
  {
    // Both paths start from the source; a separate import path, when present, replaces the second
    // one next, so this order matters.
    m_pathSource.SetPath(text);
    m_pathImport.SetPath(text);
  }
  if (GetAttrText(node, "img_srci", text))
    m_pathImport.SetPath(text);
  // The stored copy and thumbnail a project names are never taken over: they are only read,
  // and only inside the program's own temporary folder.
  CDV_Path namedStored, namedThumbnail;
  if (GetAttrText(node, "thumb_src", text))
    namedThumbnail.SetPath(text);
  if (GetAttrText(node, "img_src_tmp", text))
    namedStored.SetPath(text);
  ReadSourceType(node, m_nSourceType);
  if (GetAttr(node, "img_w", attr))
  {
    // A size of 0 or less is read as 1, which keeps the width in inches above zero.
    const int64_t v = attr.GetIntValue(1);
    m_dImageWidth = v > 0 ? double(v) : 1.0;
  }
  if (GetAttr(node, "img_h", attr))
  {
    const int64_t v = attr.GetIntValue(1);
    m_dImageHeight = v > 0 ? double(v) : 1.0;
  }
  // A resolution of 0 or less would divide by zero later; it reads as 72.
  if (GetAttr(node, "img_dpix", attr))
  {
    const int64_t v = attr.GetIntValue(72);
    m_nDpiX = v > 0 ? v : 72;
  }
  if (GetAttr(node, "img_dpiy", attr))
  {
    const int64_t v = attr.GetIntValue(72);
    m_nDpiY = v > 0 ? v : 72;
  }
  // PNG is assumed unless the element says jpg, and TakePicture uses this value for the embedded
  // data and the import file alike.
  m_nImageDataType = 2;
  if (GetAttrText(node, "img_data_type", text))
  {
    if (text == "jpg")
      m_nImageDataType = 1;
    else if (text == "png")
      m_nImageDataType = 2;
  }
  // The project's numbers are kept for the record; its own files always take new ones, so
  // they never replace files that another record (or another copy of this project) uses.
  NewFileNumbers();
  // Read before TakePicture, so the thumbnail made there replaces these sizes with its real ones.
  if (GetAttr(node, "img_th_w", attr))
    m_nThumbWidth = attr.GetIntValue(m_nThumbWidth);
  if (GetAttr(node, "img_th_h", attr))
    m_nThumbHeight = attr.GetIntValue(m_nThumbHeight);

  size_t dataLength = 0;
  std::unique_ptr<uint8_t[]> data;
  if (GetAttr(node, "img_data", attr))
    data.reset(attr.GetBinaryValue(&dataLength));
  // The result is not tested: an element whose picture cannot be found still gives its settings,
  // and the fill then simply paints nothing.
  TakePicture(data.get(), dataLength, m_nImageDataType == 1, namedStored);

  ReadDouble(node, "pan_x", m_dPanX);
  ReadDouble(node, "pan_y", m_dPanY);
  ReadTileSettings(node, *this);
  // The reader wrote the fields directly, past the setters, so the change is counted here once for
  // all of them.
  ++m_nChangeCount;
  return true;
}

// The older form holds bare pixels, not an encoded file, so width, height, depth and row length go
// with them. The file paths are written in both modes.
void CDV_VrimPatternFill::WriteXmlLegacy(CDV_XmlWriter& writer)
{
  const bool references = (writer.GetFlags() & 2) != 0;
  writer.WriteString("<pattern_fill img_src=\"").WritePath(m_pathImport);
  Attr(writer, "thumb_src").WritePath(m_pathThumbnail);
  Attr(writer, "img_src_tmp").WritePath(m_pathStored);
  Attr(writer, "src_type").WriteString(SourceTypeName(m_nSourceType));
  WriteTileSettings(writer, *this);
  CDV_Image picture;
  // Without a readable stored copy the size attributes are left out too, and the reader then falls
  // back to its defaults.
  if (LoadStoredImage(picture))
  {
    Attr(writer, "img_w").WriteInt64(picture.m_nWidth);
    Attr(writer, "img_h").WriteInt64(picture.m_nHeight);
    Attr(writer, "img_d").WriteInt64(picture.m_nBitsPerPixel);
    Attr(writer, "img_rb").WriteInt64(picture.GetRowBytes());
    if (!references && picture.m_pPixels)
    {
      Attr(writer, "img_data");
      writer.WriteBase64(picture.m_pPixels, size_t(picture.m_nByteSize));
    }
  }
  writer.WriteString("\" />\n");
}

// Called from ReadXml only after the old stored file has been released and its path cleared; it
// does neither itself.
bool CDV_VrimPatternFill::ReadXmlLegacy(const CDV_XmlNode& node)
{
  std::string text;
  if (GetAttrText(node, "img_src", text))
  {
    m_pathImport.SetPath(text);
    m_pathSource.SetPath(text);
  }
  CDV_Path namedStored;
  if (GetAttrText(node, "img_src_tmp", text))
    namedStored.SetPath(text);
  ReadSourceType(node, m_nSourceType);
  CDV_XmlNode attr;
  // A missing depth stays 1, which TakeRawPicture does not accept, so such an element gets the
  // white picture.
  int64_t w = 1, h = 1, d = 1;
  if (GetAttr(node, "img_w", attr))
    w = attr.GetIntValue(1);
  if (GetAttr(node, "img_h", attr))
    h = attr.GetIntValue(1);
  if (GetAttr(node, "img_d", attr))
    d = attr.GetIntValue(1);
  if (w < 1 || w > kMaxPictureSide)
    w = 1;
  if (h < 1 || h > kMaxPictureSide)
    h = 1;
  m_nDpiX = m_nDpiY = 72;
  m_nImageDataType = 2;
  if (GetAttr(node, "img_data", attr))
  {
    ++m_nChangeCount;
    // New numbers come before storing, because the file names are built from them.
    NewFileNumbers();
    size_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(attr.GetBinaryValue(&length));
    TakeRawPicture(w, h, d, bytes.get(), length);
  }
  else
  {
    // The older form with references: the named stored copy is read, never taken over.
    size_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(ReadNamedStoredCopy(namedStored, length));
    CDV_Image picture;
    // Only PNG is tried here. New numbers are taken after the decoding succeeds, so an unreadable
    // copy uses none up.
    if (bytes && DecodePngBytes(bytes.get(), length, picture))
    {
      NewFileNumbers();
      StorePng(bytes.get(), length, false);
      MakeThumbnail(picture);
    }
    AddPatternFile(*this);
  }
  ReadTileSettings(node, *this);
  return true;
}

// ---------------------------------------------------------------------- hooks

void InstallPatternFillHooks()
{
  // Connects this class to object code that handles fills only through function entries. It must
  // run before objects copy, compare, read or write their fills.
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  hooks.getPatternFillIds = [](const CDV_VrimPatternFill& settings, uint32_t& idA, uint32_t& idB) {
    // The numbers are cut to 32 bits here, while the fill itself keeps them in 64.
    idA = uint32_t(settings.m_nFileNumber);
    idB = uint32_t(settings.m_nFileRandom);
  };
  hooks.copyPatternFill = [](const CDV_VrimPatternFill& settings) -> CDV_VrimPatternFill* {
    // A fill whose stored file is gone is not copied, so callers must expect null. Otherwise the
    // copy constructor counts the shared file once more and the caller owns the new fill.
    if (!settings.m_pathStored.FileExists())
      return nullptr;
    return new CDV_VrimPatternFill(settings);
  };
  hooks.deletePatternFill = [](CDV_VrimPatternFill* settings) { delete settings; };
  hooks.patternFillsDiffer = [](const CDV_VrimPatternFill& a, const CDV_VrimPatternFill& b) { return a != b; };
  // The selection asks the same question when it tells one pattern from a mixed choice.
  GetSelectionServices().patternFillsDiffer = hooks.patternFillsDiffer;
  hooks.writePatternFillBinary = [](const CDV_VrimPatternFill& settings, CDV_BitStream& stream) {
    // WriteBinary is not declared const, yet it only reads the fill, so the settings stay
    // unchanged.
    const_cast<CDV_VrimPatternFill&>(settings).WriteBinary(stream);
  };
  hooks.readPatternFillBinary = [](CDV_BitReader& reader) -> CDV_VrimPatternFill* {
    auto fill = std::make_unique<CDV_VrimPatternFill>();
    // When the block is refused, the unique_ptr frees the half-read fill; on success the ownership
    // passes to the caller.
    if (!fill->ReadBinary(reader))
      return nullptr;
    return fill.release();
  };
}
