/*
 * Keeps a placed bitmap as files on disk and draws it from a cached thumbnail, or from the best
 * file at hand when full quality is asked for. Pictures come in from a file, from memory or from a
 * record; each way in takes new file numbers, so that files shared with clones are not
 * overwritten. A raised m_nReloadCount tells ReloadCache that the cache is stale. The frame is
 * built in bitmap pixels, and m_mtxTransform and m_mtxImage carry frame and bitmap to the page.
 * Registered files are released by their stored path, so the old path is released or set aside
 * before a new one replaces it.
 */
#include "document/objects/CDV_VrimObjectImage.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "foundation/CDV_BitStream.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_TempFileRegistry.h"
#include "geometry/CDV_Matrix3x3.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

namespace
{
std::atomic<int64_t> g_imageFileCounter{1};
std::atomic<double> g_imageDisplayAlpha{0.8};

// The limit is 1073741824 bytes, below 2^31, so a length that passes it also fits the record's
// 32-bit length field when that is read as signed.
constexpr int64_t kMaxPictureBytes = int64_t(1) << 30;

// An installed decode hook takes the file whatever its type; without one only PNG is read. On
// success the result has 32 bits a pixel, which the pixel loop in DrawPicture relies on; depths
// other than 24 and 32 are refused.
bool DecodeThroughImporters(const CDV_Path& file, CDV_Image& out)
{
  const auto& hooks = GetImageHooks();
  bool ok = false;
  if (hooks.decodeImageFile)
    ok = hooks.decodeImageFile(file, out);
  else if (LowerFileExtension(file) == "png")
  {
    CDV_ImagePng png;
    ok = png.LoadFile(file) && out.CopyFrom(png);
  }
  if (!ok)
    return false;
  if (out.m_nBitsPerPixel == 24)
  {
    CDV_Image wide;
    if (!wide.Create32(out.m_nWidth, out.m_nHeight, 24, out.m_pPixels))
      return false;
    // Create32 is given only size, depth and pixels, so the resolution is carried over by hand.
    // Without it the physical size of the picture would be lost.
    wide.m_nResolutionX = out.m_nResolutionX;
    wide.m_nResolutionY = out.m_nResolutionY;
    return out.CopyFrom(wide);
  }
  return out.m_nBitsPerPixel == 32;
}

uint8_t* EncodePng(const CDV_Image& picture, size_t& size)
{
  CDV_ImagePng png;
  if (!png.CopyFrom(picture))
    return nullptr;
  return png.SaveToMemory(&size);
}

// A resolution read from a file or a picture; 0 or less reads as 72 so nothing divides by it.
int64_t SafeDpi(int64_t dpi)
{
  return dpi > 0 ? dpi : 72;
}

// The rows [top, bottom) and columns [left, right) of a 32-bit picture; the rectangle must lie
// inside it.
bool CropPicture(CDV_Image& picture, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
  const int64_t w = right - left;
  const int64_t h = bottom - top;
  CDV_Image cut;
  if (!cut.Create(w, h, picture.m_nBitsPerPixel, nullptr, false))
    return false;
  const int64_t bpp = picture.m_nBitsPerPixel / 8;
  for (int64_t y = 0; y < h; ++y)
    std::memcpy(cut.GetPixelPtr(0, y), picture.GetPixelPtr(left, top + y), size_t(w * bpp));
  cut.m_nResolutionX = picture.m_nResolutionX;
  cut.m_nResolutionY = picture.m_nResolutionY;
  return picture.CopyFrom(cut);
}

// Rewrites nine numbers stored row by row as the rows the draw context takes. Elements 2, 5 and 8
// are not read; the last column is fixed at 0, 0, 1, so only an affine matrix passes unchanged.
void RowMatrix(const double M[9], double out[3][3])
{
  out[0][0] = M[0];
  out[0][1] = M[1];
  out[0][2] = 0;
  out[1][0] = M[3];
  out[1][1] = M[4];
  out[1][2] = 0;
  out[2][0] = M[6];
  out[2][1] = M[7];
  out[2][2] = 1;
}

// Takes over a picture freshly decoded from the file: its size and resolution, the file as the
// import and source location, and a new thumbnail.
void TakeOverPicture(CDV_VrimObjectImage& image, CDV_Image& picture, const CDV_Path& file)
{
  // Size and resolution are read before MakeThumbnail, which may shrink this same picture in
  // place.
  image.m_dImageWidth = double(picture.m_nWidth);
  image.m_dImageHeight = double(picture.m_nHeight);
  image.m_nDpiX = SafeDpi(picture.m_nResolutionX);
  image.m_nDpiY = SafeDpi(picture.m_nResolutionY);
  image.m_pathImport = file;
  image.m_pathImageSource = file;
  image.MakeThumbnail(picture);
}

}  // namespace

void SetImageDisplayAlpha(double alpha)
{
  // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
  if (!(alpha >= 0.0))
    alpha = 0.0;
  if (alpha > 1.0)
    alpha = 1.0;
  g_imageDisplayAlpha = alpha;
}

double GetImageDisplayAlpha()
{
  return g_imageDisplayAlpha;
}

int64_t GetImageFileCounter()
{
  return g_imageFileCounter;
}

// The number read here does not advance the counter, so several new images can hold the same one.
// NewFileNumbers takes a number of the image's own and has to run before files are written.
CDV_VrimObjectImage::CDV_VrimObjectImage()
    : m_nFileRandom(RandomInRange(999999, 1)), m_nFileNumber(g_imageFileCounter)
{
  m_nKind = kVrimKindImage;
  m_nCutDrawType = 4;
  SetIdentityMatrix(m_mtxImage);
}

CDV_VrimObjectImage::~CDV_VrimObjectImage()
{
  ReleaseFiles();
  delete[] m_pCrop;
}

CDV_VrimObject* CDV_VrimObjectImage::NewInstance()
{
  return new CDV_VrimObjectImage();
}

int CDV_VrimObjectImage::GetCutDrawType(int& out)
{
  out = 4;
  return 0;
}

void CDV_VrimObjectImage::SetCutDrawType(int action)
{
  m_nCutDrawType = 4;
}

// ---------------------------------------------------------------------- files

void CDV_VrimObjectImage::RegisterFiles()
{
  if (!m_pathStored.IsEmpty())
    CDV_TempFileRegistry::GetGlobal().AddObjectFile(m_pathStored, m_pathThumbnail);
}

// Gives up this image's use of the files but leaves m_pathStored set. A caller that goes on using
// the object must clear or replace the path, or the next release would count the same use twice.
void CDV_VrimObjectImage::ReleaseFiles()
{
  if (!m_pathStored.IsEmpty())
    CDV_TempFileRegistry::GetGlobal().ReleaseObjectFile(m_pathStored);
}

void CDV_VrimObjectImage::NewFileNumbers()
{
  m_nFileRandom = RandomInRange(999999, 1);
  // fetch_add returns the value before the step, so the first image to ask gets 1 and the next
  // gets 2, also when two threads ask at once.
  m_nFileNumber = g_imageFileCounter.fetch_add(1);
}

bool CDV_VrimObjectImage::AssetPath(const char* prefix, const char* suffix, CDV_Path& out) const
{
  return MakeAssetFilePath(prefix, m_nFileNumber, m_nFileRandom, suffix, out);
}

bool CDV_VrimObjectImage::StoreBytes(const uint8_t* bytes, size_t length, bool withImportCopy, bool jpeg)
{
  return StoreAssetBytes("img_", m_nFileNumber, m_nFileRandom, bytes, length, withImportCopy, jpeg, m_pathStored,
                         m_pathImport, m_nStoredType);
}

bool CDV_VrimObjectImage::StoreJpeg(const uint8_t* bytes, size_t length, bool withImportCopy)
{
  return StoreBytes(bytes, length, withImportCopy, true);
}

bool CDV_VrimObjectImage::StorePng(const uint8_t* bytes, size_t length, bool withImportCopy)
{
  return StoreBytes(bytes, length, withImportCopy, false);
}

// Right and bottom are stored as given, since the picture size is not known here; DecodeFile
// clamps them later.
void CDV_VrimObjectImage::SetCrop(int64_t* crop)
{
  if (!crop)
  {
    delete[] m_pCrop;
    m_pCrop = nullptr;
    return;
  }
  if (crop[0] < 0)
    crop[0] = 0;
  if (crop[1] < 0)
    crop[1] = 0;
  if (!m_pCrop)
    m_pCrop = new int64_t[4];
  std::memcpy(m_pCrop, crop, sizeof(int64_t) * 4);
}

// Decodes, crops and, if asked, stores under the current file numbers, so callers that store call
// NewFileNumbers first. A crop passed in is also remembered in m_pCrop. Files already stored are
// decoded with a null crop, because their pixels were cut when they were saved.
bool CDV_VrimObjectImage::DecodeFile(const CDV_Path& file, CDV_Image& out, const int64_t* crop, bool store)
{
  if (!file.FileExists())
    return false;
  // ReloadFromFile passes m_pCrop itself, and then there is nothing to copy. Either way m_pCrop is
  // not null below whenever crop is not null.
  if (crop && crop != m_pCrop)
  {
    if (!m_pCrop)
      m_pCrop = new int64_t[4];
    std::memcpy(m_pCrop, crop, sizeof(int64_t) * 4);
  }
  if (!DecodeThroughImporters(file, out))
    return false;
  bool cropped = false;
  if (crop)
  {
    // A rectangle from a project is brought inside the picture; one with nothing inside it is
    // dropped and the whole picture kept.
    const int64_t left = std::max<int64_t>(0, std::min(crop[0], out.m_nWidth));
    const int64_t top = std::max<int64_t>(0, std::min(crop[1], out.m_nHeight));
    const int64_t right = std::max<int64_t>(0, std::min(crop[2], out.m_nWidth));
    const int64_t bottom = std::max<int64_t>(0, std::min(crop[3], out.m_nHeight));
    // For a picture of 400 by 200, a crop of -10, 0, 500, 300 is clamped to 0, 0, 400, 200. That
    // is the whole picture, so no pixels are cut, yet it still counts as cropped and is stored as
    // a PNG below.
    if (right > left && bottom > top)
    {
      m_pCrop[0] = left;
      m_pCrop[1] = top;
      m_pCrop[2] = right;
      m_pCrop[3] = bottom;
      if (!(left == 0 && top == 0 && right == out.m_nWidth && bottom == out.m_nHeight) &&
          !CropPicture(out, left, top, right, bottom))
        return false;
      cropped = true;
    }
    else
      SetCrop(nullptr);
  }
  if (!store)
    return true;
  const std::string ext = LowerFileExtension(file);
  // An uncropped JPEG is stored byte for byte, which avoids the loss of a second compression.
  // Other files, and cropped JPEGs, are encoded as PNG from the decoded pixels.
  if ((ext == "jpg" || ext == "jpeg") && !cropped)
  {
    size_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(file.ReadFile(&size));
    return bytes && StoreJpeg(bytes.get(), size, false);
  }
  size_t size = 0;
  std::unique_ptr<uint8_t[]> png(EncodePng(out, size));
  return png && StorePng(png.get(), size, false);
}

// Shrinks the caller's picture in place when its physical width or height passes m_dThumbLimit
// inches, so callers read what they need from it first. With the starting values the box is 20 *
// 72 = 1440 pixels a side; a picture 3000 pixels wide at 72 dpi is about 41.7 inches and is
// reduced, while at 300 dpi it is 10 inches and is kept.
bool CDV_VrimObjectImage::MakeThumbnail(CDV_Image& picture)
{
  const double dpiX = double(SafeDpi(picture.m_nResolutionX));
  const double dpiY = double(SafeDpi(picture.m_nResolutionY));
  if (double(picture.m_nWidth) / dpiX > m_dThumbLimit || double(picture.m_nHeight) / dpiY > m_dThumbLimit)
  {
    const int64_t box = int64_t(m_dThumbLimit * double(m_nThumbDpi));
    picture.Resize(box, box, true);
  }
  m_nThumbWidth = picture.m_nWidth;
  m_nThumbHeight = picture.m_nHeight;
  CDV_Path thumb;
  if (AssetPath("img_", "_th.png", thumb))
  {
    m_pathThumbnail = thumb;
    WriteAssetPng(picture, m_pathThumbnail);
  }
  return true;
}

// Decodes the thumbnail only when m_nReloadCount was raised or the cache has no size; otherwise
// the surface is reused. Code that changes the thumbnail must raise the count, or the old picture
// goes on being drawn.
bool CDV_VrimObjectImage::ReloadCache()
{
  bool result = true;
  if (m_nReloadCount > 0 || m_dcCache.GetWidth() == 0 || m_dcCache.GetHeight() == 0)
  {
    CDV_Image picture;
    result = DecodeFile(m_pathThumbnail, picture, nullptr, false);
    if (result)
    {
      m_dcCache.ReleaseSurface();
      result = m_dcCache.Create(picture.m_nWidth, picture.m_nHeight, 1);
      if (result)
        m_dcCache.DrawImage(picture, 0, 0, false);
    }
  }
  m_nReloadCount = 0;
  return result;
}

// The rectangle runs from 0, 0 to the bitmap size in pixels, so m_dImageWidth and m_dImageHeight
// must be set first. ReapplyTransform then places the new points with the transform the object
// already has.
void CDV_VrimObjectImage::BuildFrame()
{
  ClearPaths();
  m_pathList.MoveTo(2, 0, 0);
  m_pathList.LineTo(m_dImageWidth, 0);
  m_pathList.LineTo(m_dImageWidth, m_dImageHeight);
  m_pathList.LineTo(0, m_dImageHeight);
  m_pathList.EndSubpath(1);
  ReapplyTransform(0);
}

// Prefers the stored copy, then the source file. The import location is the last resort and is
// returned without a check, so the result may be empty or name a file that is gone.
void CDV_VrimObjectImage::GetBestImagePath(CDV_Path& out) const
{
  if (m_pathStored.FileExists())
    out = m_pathStored;
  else if (m_pathImageSource.FileExists())
    out = m_pathImageSource;
  else
    out = m_pathImport;
}

// Picks the decoder by the exact extension, without the import hook, the crop or the change to 32
// bits. Stored copies end in .png or .jpg and so are covered; a fallback file with another ending,
// such as .jpeg, gives false.
bool CDV_VrimObjectImage::LoadImageFile(CDV_Image& out) const
{
  CDV_Path file;
  GetBestImagePath(file);
  const std::string ext = file.GetExtension();
  if (ext == "png")
  {
    CDV_ImagePng png;
    return png.LoadFile(file) && out.CopyFrom(png);
  }
  if (ext == "jpg")
  {
    CDV_ImageJpg jpeg;
    return jpeg.LoadFile(file) && out.CopyFrom(jpeg);
  }
  return false;
}

bool CDV_VrimObjectImage::LoadFromFile(const CDV_Path& file, const int64_t* crop)
{
  ++m_nReloadCount;
  // The release reads m_pathStored, so it comes before the path is cleared, and the new numbers
  // keep the new files apart from old ones that clones may still use.
  ReleaseFiles();
  NewFileNumbers();
  m_pathSource = file;
  m_pathStored = CDV_Path();
  m_pathThumbnail = CDV_Path();
  CDV_Image picture;
  if (!DecodeFile(file, picture, crop, true))
  {
    // With the stored path empty, the destructor finds nothing to release; the old files were
    // already released above.
    m_pathImport = CDV_Path();
    m_pathImageSource = CDV_Path();
    m_pathThumbnail = CDV_Path();
    m_pathStored = CDV_Path();
    return false;
  }
  const std::string name = file.GetFileName();
  SetName(name.c_str());
  SetSourceName(name.c_str());
  TakeOverPicture(*this, picture, file);
  BuildFrame();
  // One bitmap pixel covers g_dUnitsPerInch / dpi page units, so 288 pixels at 144 dpi come out 2
  // inches wide. The two axes are scaled apart because their resolutions may differ.
  Scale(4, g_dUnitsPerInch / double(m_nDpiX), g_dUnitsPerInch / double(m_nDpiY));
  ReapplyTransform(0);
  RegisterFiles();
  return true;
}

// Unlike LoadFromFile it does not scale: the transform stays, so the size on the page follows the
// pixel count of the new picture. The remembered crop is applied to the new file too.
bool CDV_VrimObjectImage::ReloadFromFile(const CDV_Path& file)
{
  // The old files stay registered until the new picture is stored: a failed reload leaves the
  // image exactly as it was.
  const int64_t oldNumber = m_nFileNumber, oldRandom = m_nFileRandom;
  const CDV_Path oldStored = m_pathStored, oldThumbnail = m_pathThumbnail;
  const CDV_Path oldImport = m_pathImport, oldSource = m_pathImageSource;
  const int32_t oldType = m_nStoredType;
  NewFileNumbers();
  CDV_Image picture;
  if (!DecodeFile(file, picture, m_pCrop, true))
  {
    // Files written under the new numbers are the image's own and registered nowhere.
    if (!m_pathStored.IsEmpty() && m_pathStored.GetPathString() != oldStored.GetPathString())
      m_pathStored.DeleteFile();
    m_nFileNumber = oldNumber;
    m_nFileRandom = oldRandom;
    m_pathStored = oldStored;
    m_pathThumbnail = oldThumbnail;
    m_pathImport = oldImport;
    m_pathImageSource = oldSource;
    m_nStoredType = oldType;
    return false;
  }
  ++m_nReloadCount;
  TakeOverPicture(*this, picture, file);
  if (!oldStored.IsEmpty())
    CDV_TempFileRegistry::GetGlobal().ReleaseObjectFile(oldStored);
  BuildFrame();
  // An image inside a group is placed again from its outermost ancestor, so that the whole group
  // is brought up to date. A null result means that the image itself is the top.
  CDV_VrimObject* top = FindTopLevelAncestor(this);
  (top ? top : this)->ReapplyTransform(0);
  RegisterFiles();
  return true;
}

bool CDV_VrimObjectImage::SetFromImage(CDV_Image& picture, int flags)
{
  ++m_nReloadCount;
  ReleaseFiles();
  m_pathStored = CDV_Path();
  m_pathThumbnail = CDV_Path();
  NewFileNumbers();
  if (flags & 1)
  {
    AssetPath("img_import_", ".png", m_pathImport);
    // The longer side is brought to 100 and the other follows: 400 by 200 becomes 100 by 50, and
    // 200 by 1000 first becomes 100 by 500, then 20 by 100. A thin strip such as 1000 by 1 would
    // round down to 0 rows, hence the lower limit of 1 below.
    if ((flags & 0x10) && (picture.m_nWidth > 100 || picture.m_nHeight > 100))
    {
      int64_t w = picture.m_nWidth, h = picture.m_nHeight;
      if (w > 100)
      {
        h = h * 100 / w;
        w = 100;
      }
      if (h > 100)
      {
        w = w * 100 / h;
        h = 100;
      }
      picture.Resize(std::max<int64_t>(w, 1), std::max<int64_t>(h, 1), false);
    }
    size_t size = 0;
    std::unique_ptr<uint8_t[]> png(EncodePng(picture, size));
    if (png)
    {
      WriteAssetFile(m_pathImport, png.get(), size);
      StorePng(png.get(), size, false);
    }
  }
  // Read after the reduction above, so the frame matches the pixels that were stored, and before
  // MakeThumbnail, which may shrink the picture again.
  m_dImageWidth = double(picture.m_nWidth);
  m_dImageHeight = double(picture.m_nHeight);
  m_nDpiX = SafeDpi(picture.m_nResolutionX);
  m_nDpiY = SafeDpi(picture.m_nResolutionY);
  if (flags & 2)
  {
    m_nThumbWidth = picture.m_nWidth;
    m_nThumbHeight = picture.m_nHeight;
    m_dcCache.ReleaseSurface();
    if (m_dcCache.Create(picture.m_nWidth, picture.m_nHeight, 1))
      m_dcCache.DrawImage(picture, 0, 0, false);
    // The cache already holds this picture and there is no thumbnail file to decode, so the count
    // is cleared to keep ReloadCache from trying.
    m_nReloadCount = 0;
  }
  else if (flags & 0x10)
  {
    // The limit of 2 inches gives a box of 144 pixels at the starting thumbnail density of 72.
    m_dThumbLimit = 2.0;
    MakeThumbnail(picture);
    // The small stored copy is replaced by the thumbnail; the copy made above is the image's
    // own and registered nowhere yet.
    if (!m_pathStored.IsEmpty() && m_pathStored.GetPathString() != m_pathThumbnail.GetPathString())
      m_pathStored.DeleteFile();
    m_pathStored = m_pathThumbnail;
  }
  else
    MakeThumbnail(picture);
  BuildFrame();
  if (flags & 8)
    Scale(4, g_dUnitsPerInch / double(m_nDpiX), g_dUnitsPerInch / double(m_nDpiY));
  ReapplyTransform(0);
  if (!(flags & 2))
    ReloadCache();
  RegisterFiles();
  return true;
}

bool CDV_VrimObjectImage::CopyNamedStoredCopy(const CDV_Path& named)
{
  if (!IsProgramTempFile(named))
    return false;
  size_t size = 0;
  // The bytes are read before ReleaseFiles, because a release may delete files and the named one
  // could be among them. Up to this point a refusal changes nothing.
  std::unique_ptr<uint8_t[]> bytes(named.ReadFile(&size));
  if (!bytes || size > size_t(kMaxPictureBytes))
    return false;
  ReleaseFiles();
  NewFileNumbers();
  const std::string ext = named.GetExtension();
  const bool stored = ext == "jpg" ? StoreJpeg(bytes.get(), size, false) : StorePng(bytes.get(), size, false);
  if (!stored)
    return false;
  CDV_Image picture;
  if (DecodeFile(m_pathStored, picture, nullptr, false))
    MakeThumbnail(picture);
  ++m_nReloadCount;
  RegisterFiles();
  return true;
}

CDV_Color CDV_VrimObjectImage::GetColor() const
{
  return CDV_Color();
}

// Sets the object transform and the bitmap matrix together but moves neither the path points nor
// the bounds. RestoreTransformState does that afterwards.
void CDV_VrimObjectImage::SetImageMatrix(const double M[9])
{
  m_mtxTransform.Set(M);
  CopyMatrix(M, m_mtxImage);
}

void CDV_VrimObjectImage::GetImageMatrix(double M[9]) const
{
  CopyMatrix(m_mtxImage, M);
}

// Starts again from identity, which drops any rotation, shift or stretch, and then scales by
// resolution as LoadFromFile does.
void CDV_VrimObjectImage::ResetToNaturalSize()
{
  m_mtxTransform.SetIdentity();
  SetIdentityMatrix(m_mtxImage);
  Scale(4, g_dUnitsPerInch / double(SafeDpi(m_nDpiX)), g_dUnitsPerInch / double(SafeDpi(m_nDpiY)));
}

// ---------------------------------------------------------------------- copies and transforms

CDV_VrimObject* CDV_VrimObjectImage::Clone(int cloneFlags, int attributeFlags)
{
  auto* copy = new CDV_VrimObjectImage();
  if (cloneFlags & 2)
    copy->m_nId = m_nId;
  copy->m_vecIdListA = m_vecIdListA;
  copy->m_vecIdListB = m_vecIdListB;
  if (cloneFlags & 1)
  {
    copy->m_pathList.AppendCopy(&m_pathList, 0);
    copy->m_mtxTransform.Set(m_mtxTransform);
    CopyMatrix(m_mtxImage, copy->m_mtxImage);
    copy->m_rcBounds = m_rcBounds;
    copy->m_rcControlBounds = m_rcControlBounds;
  }
  CopyAttributesTo(copy, attributeFlags);
  copy->m_nCutDrawType = 4;
  copy->m_nStoredType = m_nStoredType;
  copy->m_nThumbWidth = m_nThumbWidth;
  copy->m_nThumbHeight = m_nThumbHeight;
  // The clone takes the same numbers and paths, so both images share one set of files.
  // RegisterFiles at the end adds the clone's own use, which keeps the files alive when the first
  // image goes.
  copy->m_nFileNumber = m_nFileNumber;
  copy->m_nFileRandom = m_nFileRandom;
  copy->m_dImageWidth = m_dImageWidth;
  copy->m_dImageHeight = m_dImageHeight;
  copy->m_nDpiX = m_nDpiX;
  copy->m_nDpiY = m_nDpiY;
  if (m_pCrop)
  {
    // SetCrop may write to the rectangle it is given, so it gets a local copy, and the clone
    // allocates an array of its own.
    int64_t crop[4];
    std::memcpy(crop, m_pCrop, sizeof(crop));
    copy->SetCrop(crop);
  }
  copy->m_strSourceName = m_strSourceName;
  copy->m_strName = m_strName;
  copy->m_pathImageSource = m_pathImageSource;
  copy->m_pathImport = m_pathImport;
  copy->m_pathThumbnail = m_pathThumbnail;
  copy->m_pathStored = m_pathStored;
  copy->ReapplyTransform(0);
  copy->ReloadCache();
  ++copy->m_nReloadCount;
  copy->RegisterFiles();
  return copy;
}

// Adds N to the stored transform and the bitmap matrix for good, whatever the flags. Path points
// and bounds stay as they are until a later Transform or ReapplyTransform.
void CDV_VrimObjectImage::ApplyMatrix(const double N[9], int flags)
{
  double product[9];
  MultiplyMatrix(m_mtxTransform, N, product);
  m_mtxTransform.Set(product);
  CopyMatrix(product, m_mtxImage);
}

// Places the bitmap, frame and style outline by m_mtxTransform followed by N. Only flag 4 keeps
// the product in m_mtxTransform; without it the next call starts from the old transform again, so
// a shift by 10 and then one by 15 leave m_mtxImage shifted by 15, not 25.
void CDV_VrimObjectImage::Transform(const double N[9], int flags)
{
  // Called before the matrices and points change, while the object still has its old placement. An
  // identity matrix skips it.
  if (!IsIdentityMatrix(N))
    Invalidate();
  CDV_VrimPathList* list = GetPathList(4);
  double product[9];
  MultiplyMatrix(m_mtxTransform, N, product);
  if (flags & 4)
    m_mtxTransform.Set(product);
  CopyMatrix(product, m_mtxImage);
  m_pathList.ApplyMatrix(product);
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->GetOwnPathList().ApplyMatrix(product);
  if (list)
  {
    m_rcBounds = list->m_rcBounds;
    m_rcControlBounds = list->m_rcControlBounds;
  }
  RefreshParentBounds();
}

// Runs Transform with the identity, so points, bounds and bitmap matrix are worked out again from
// m_mtxTransform. Needed after the path or the transform was set directly.
void CDV_VrimObjectImage::ReapplyTransform(int flags)
{
  double identity[9];
  SetIdentityMatrix(identity);
  Transform(identity, flags);
}

// The flags are not used: 1 is passed on, so m_mtxTransform is not updated and a later
// ReapplyTransform returns to it.
void CDV_VrimObjectImage::BakeTransform(const double N[9], int flags)
{
  Transform(N, 1);
}

void CDV_VrimObjectImage::SaveTransformState()
{
  CopyMatrix(m_mtxTransform, m_mtxSaved.Edit());
  EditRare().m_ptSavedCenter = m_ptRotationCenter;
}

void CDV_VrimObjectImage::RestoreTransformState()
{
  m_ptRotationCenter = Rare().m_ptSavedCenter;
  // SetImageMatrix comes first because the lines below apply m_mtxTransform, which it has just put
  // back to the saved value.
  SetImageMatrix(m_mtxSaved);
  m_pathList.ApplyMatrix(m_mtxTransform);
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->GetOwnPathList().ApplyMatrix(m_mtxTransform);
  if (CDV_VrimPathList* list = GetPathList(4))
  {
    m_rcBounds = list->m_rcBounds;
    m_rcControlBounds = list->m_rcControlBounds;
  }
  RefreshParentBounds();
}

// Offsets and height count 96 to one unit of position. With y = 1, h = 2, height = 960 and dy =
// 96, the flipped top is 1 + 9 - 2 = 8; unflipped it is 1 - 1 = 0.
void CDV_VrimObjectImage::ShiftPoints(bool flipY, double dx, double ignored, double dy, double height)
{
  double x = 0, y = 0, w = 0, h = 0;
  GetPosition(&x, &y);
  GetSize(&w, &h);
  const double left = x - dx / 96.0;
  const double top = flipY ? y + (height - dy) / 96.0 - h : y - dy / 96.0;
  SetPosition(left, top);
}

// ---------------------------------------------------------------------- drawing

void CDV_VrimObjectImage::DrawBackground(CDV_DrawContext* ctx)
{
  if (!ctx || !m_dcCache.IsValid())
    return;
  double m[3][3];
  RowMatrix(m_mtxImage, m);
  ctx->Save();
  ctx->Transform(m);
  m_dcCache.DrawInto(*ctx, 0, 0);
  ctx->Restore();
}

bool CDV_VrimObjectImage::DrawPicture(CDV_DrawContext* ctx, uint32_t flags, double alpha, bool maskOnly)
{
  double m[3][3];
  RowMatrix(m_mtxImage, m);
  // Full quality decodes the file anew on each call instead of using the cache. Stored pixels are
  // already cropped, so no crop is passed.
  if (flags & 0x80000)
  {
    CDV_Path file;
    GetBestImagePath(file);
    CDV_Image picture;
    if (!DecodeFile(file, picture, nullptr, false))
      return false;
    // Whitens the first three bytes of each four-byte pixel and leaves the fourth alone. The
    // thumbnail branch below does not look at maskOnly and draws the picture's own colours.
    if (maskOnly && picture.m_nBitsPerPixel == 32)
      for (uint64_t i = 0; i + 3 < picture.m_nByteSize; i += 4)
        picture.m_pPixels[i] = picture.m_pPixels[i + 1] = picture.m_pPixels[i + 2] = 255;
    CDV_DrawContext full;
    if (!full.Create(picture.m_nWidth, picture.m_nHeight, 1))
      return false;
    full.DrawImage(picture, 0, 0, false);
    ctx->Save();
    ctx->Transform(m);
    if (alpha != 1.0)
      full.DrawIntoWithAlpha(*ctx, 0, 0, alpha);
    else
      full.DrawInto(*ctx, 0, 0);
    ctx->Restore();
    return true;
  }
  if (!ReloadCache())
    return false;
  // Stretches the thumbnail back to bitmap pixels, the units m_mtxImage expects: 3000 pixels over
  // a thumbnail of 1440 give about 2.08. The width sets the factor for both axes, so the thumbnail
  // has to keep the picture's proportions.
  const double k = m_dImageWidth / double(m_nThumbWidth > 0 ? m_nThumbWidth : 1);
  ctx->Save();
  ctx->Transform(m);
  ctx->Scale(k, k);
  if (alpha != 1.0)
    m_dcCache.DrawIntoWithAlpha(*ctx, 0, 0, alpha);
  else
    m_dcCache.DrawInto(*ctx, 0, 0);
  ctx->Restore();
  return true;
}

// Returns 1 also when there is nothing to draw, so 0 means that the picture could not be loaded or
// drawn. Flag 0x200 without 0x2000, or else 0x4000, hands over to the base class; otherwise the
// picture is drawn with both opacities multiplied, for example 0.5 * 0.8 = 0.4.
int CDV_VrimObjectImage::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                              const CDV_Color* strokeColor)
{
  if (!ctx || IsSkipped(flags))
    return 1;
  if ((flags & 0x2200) == 0x200)
  {
    if (m_pParent && m_pParent->IsPrintCutGroup())
      return 1;
    return CDV_VrimObject::Draw(ctx, flags & ~uint32_t(0x2002), fillColor, strokeColor);
  }
  if (flags & 0x4000)
    return CDV_VrimObject::Draw(ctx, flags & ~uint32_t(0x2), fillColor, strokeColor);
  return DrawPicture(ctx, flags, m_dFillAlpha * GetImageDisplayAlpha(), false) ? 1 : 0;
}

// ---------------------------------------------------------------------- record

void CDV_VrimObjectImage::WriteRecord(CDV_BitStream& stream, uint32_t key)
{
  const uint32_t r1 = NextRecordRandom();
  const uint32_t r2 = NextRecordRandom();
  stream.WriteInt32(0);
  stream.WriteInt32(r1);
  stream.WriteString16(m_strName);
  stream.WriteInt32(r2);
  CDV_Image picture;
  const bool decoded = LoadImageFile(picture);
  stream.WriteInt32(decoded ? picture.m_nWidth : 0);
  stream.WriteInt32(decoded ? picture.m_nHeight : 0);
  stream.WriteByte(uint32_t(m_nStoredType) & 0xFFu);
  CDV_Path file;
  GetBestImagePath(file);
  size_t size = 0;
  std::unique_ptr<uint8_t[]> bytes(file.IsEmpty() ? nullptr : file.ReadFile(&size));
  // A file that cannot be read or is over the limit is written as length 0 with no bytes, so the
  // fields after it still line up.
  if (!bytes || size > size_t(kMaxPictureBytes))
    size = 0;
  stream.WriteInt32(int64_t(size));
  if (size)
    stream.WriteBytes(bytes.get(), size);
  WriteTransform(stream);
  WritePaths(stream, key, r1, r2);
}

bool CDV_VrimObjectImage::ReadRecord(CDV_BitReader& reader, uint32_t key)
{
  ReleaseFiles();
  // With both paths empty, an early return below leaves nothing for the destructor to release.
  m_pathStored = CDV_Path();
  m_pathThumbnail = CDV_Path();
  NewFileNumbers();
  reader.ReadInt32();
  const uint32_t r1 = uint32_t(reader.ReadInt32());
  CDV_String name;
  if (reader.ReadString16(name) < 0)
    return false;
  m_strName = name;
  const uint32_t r2 = uint32_t(reader.ReadInt32());
  const int64_t width = reader.ReadInt32();
  const int64_t height = reader.ReadInt32();
  // The writer puts 0 when it could not decode the picture; 1 keeps the frame from collapsing to
  // nothing.
  m_dImageWidth = width > 0 ? double(width) : 1.0;
  m_dImageHeight = height > 0 ? double(height) : 1.0;
  m_nStoredType = reader.ReadByte();
  const int64_t length = reader.ReadInt32();
  // The data length comes from outside: it must fit what the stream still holds.
  if (length < 0 || length > kMaxPictureBytes || length > reader.GetRemaining())
    return false;
  std::unique_ptr<uint8_t[]> data;
  if (length > 0)
  {
    int64_t got = 0;
    data.reset(reader.ReadBlock(length, &got, false));
    if (!data || got != length)
      return false;
  }
  // Type 0 data has been read past but is not stored. Type 1 is kept as JPEG and other values as
  // PNG, and storing sets m_nStoredType to 1 or 2 to match. The resolution is not in the record,
  // so it is taken from the decoded file.
  if (m_nStoredType != 0 && data)
  {
    if (m_nStoredType == 1)
      StoreJpeg(data.get(), size_t(length), false);
    else
      StorePng(data.get(), size_t(length), false);
    CDV_Image picture;
    if (DecodeFile(m_pathStored, picture, nullptr, false))
    {
      m_nDpiX = SafeDpi(picture.m_nResolutionX);
      m_nDpiY = SafeDpi(picture.m_nResolutionY);
      MakeThumbnail(picture);
    }
  }
  // Registered before the transform and paths are read, so that if those fail the destructor still
  // releases the files just written.
  RegisterFiles();
  if (!ReadTransform(reader) || !ReadPaths(reader, key, r1, r2))
    return false;
  CopyMatrix(m_mtxTransform, m_mtxImage);
  ReapplyTransform(0);
  // Raised so that ReloadCache decodes the new thumbnail even if the cache still holds an earlier
  // picture.
  ++m_nReloadCount;
  return ReloadCache();
}

// Flag 0x200000 limits drawing to selected images and 0x400000 to unselected ones; with both set
// nothing is drawn. Flag 0x10000 lets hidden images through but does not lift the selection tests.
bool CDV_VrimObjectImage::IsSkipped(uint32_t flags)
{
  if ((flags & 0x200000) && !IsSelected())
    return true;
  if ((flags & 0x400000) && IsSelected())
    return true;
  return !(flags & 0x10000) && !m_bVisible;
}

void CDV_VrimObjectImage::DrawPictureMask(CDV_DrawContext* ctx, uint32_t flags)
{
  if (!ctx || IsSkipped(flags))
    return;
  DrawPicture(ctx, flags, m_dFillAlpha, true);
}

void CDV_VrimObjectImage::DrawFitted(CDV_DrawContext* ctx, const DV_RECT& rect)
{
  if (!ctx)
    return;
  double w = 0, h = 0, x = 0, y = 0;
  GetSize(&w, &h);
  if (w == 0)
    w = 1;
  if (h == 0)
    h = 1;
  GetPosition(&x, &y);
  const double rw = double(rect.right - rect.left) / 96.0;
  const double rh = double(rect.bottom - rect.top) / 96.0;
  // The tighter side decides. An object of 4 by 2 in a rectangle of 192 by 192 has rw = rh = 2, so
  // fh = min(2, 1) = 1, fw = 2 and both scales are 0.5.
  const double fh = std::min(rh, rw * h / w);
  const double fw = rh < rw * h / w ? fh * w / h : rw;
  const double sx = fw / w, sy = fh / h;
  // An empty or reversed rectangle gives a scale of 0 or less, and the negated tests catch NaN as
  // well. The divisions below need a positive, finite scale.
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy))
    return;
  ctx->Save();
  ctx->Scale(sx, sy);
  // Half the spare space is the difference times 96 / 2 = 48. These shifts act inside the scale
  // and so are divided by it: in the case above the top margin is 1 * 48 / 0.5 = 96, which shows
  // as 48 device pixels.
  ctx->Translate(-(x * 96 - (rw - fw) * 48 / sx), -(y * 96 - (rh - fh) * 48 / sy));
  ctx->Translate(double(rect.left) / sx, double(rect.top) / sy);
  Draw(ctx, 2, nullptr, nullptr);
  ctx->Restore();
}
