/*
 * Turns a source picture into the working picture that a tracer reads. SetSource keeps two copies:
 * m_Loaded stays at its first size, while m_Source is made anew from it whenever the resample
 * percentage changes. PrepareWorkingImage then picks a route by trace mode: threshold, colour
 * count, picked colour or, for mode 4, GrabCut labels. m_bDirty gates most of that work, and
 * m_bMatrixMade and m_bModelInitialised tell RunGrabCut what it can reuse. The crop is also held
 * as fractions of the source, so it survives a change of size.
 */
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"

#include <algorithm>
#include <cstring>

#include <memory>

#include <opencv2/imgproc.hpp>

#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"

#include "image/filters/CDV_ImageFilterBlackWhite.h"
#include "image/filters/CDV_ImageFilterClosestColor.h"
#include "image/filters/CDV_ImageFilterGrayscale.h"
#include "image/filters/CDV_ImageFilterHighPass.h"
#include "image/filters/CDV_ImageFilterMedian2.h"
#include "image/filters/CDV_ImageFilterQuantize2.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_TraceOptions.h"

namespace
{
// An 8-bit picture of that size, every byte white.
bool MakeWhite8(CDV_Image& image, int64_t width, int64_t height)
{
  if (!image.Create(width, height, 8, nullptr, false))
    return false;
  std::memset(image.GetPixels(), 255, image.GetByteSize());
  return true;
}
}  // namespace

bool CDV_VrimAutotrace4Prepare::SetSource(const CDV_Image& picture)
{
  // A picture without pixels is turned down before any member changes, so an earlier source stays
  // in use.
  if (picture.IsEmpty() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    return false;
  CDV_Image loaded;
  if (picture.GetBitsPerPixel() == 32 || picture.GetBitsPerPixel() == 24)
  {
    if (!loaded.Create32(picture.GetWidth(), picture.GetHeight(), picture.GetBitsPerPixel(), picture.GetPixels()))
      return false;
  }
  else if (!loaded.CopyFrom(picture))
    return false;
  loaded.SetTransparency(picture.HasTransparency());
  // A black-and-white picture of one bit a pixel keeps its bits for the working picture.
  loaded.SetBitPlane(picture.ShareBitPlane());
  if (!m_Loaded.CopyFrom(loaded) || !m_Source.CopyFrom(loaded))
    return false;
  m_Loaded.SetTransparency(loaded.HasTransparency());
  m_Source.SetTransparency(loaded.HasTransparency());
  // The crop starts as the whole picture, which gives the fractions 0, 0, 1, 1.
  m_Crop = CDV_TraceCropRect{0, 0, m_Source.GetWidth(), m_Source.GetHeight()};
  StoreCropFractions();
  m_nAppliedPercent = 100;
  // Matrix, mask and model belong to the previous pixels; with them gone, the next RunGrabCut
  // starts from the crop rectangle.
  m_Matrix.release();
  m_Mask.release();
  m_bMatrixMade = 0;
  m_bModelInitialised = 0;
  m_bDirty = 1;
  return true;
}

bool CDV_VrimAutotrace4Prepare::LoadSourceFile(const CDV_Path& path)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  std::unique_ptr<CDV_FileImporter> loader(
    registration ? registration->FindImporterForFile(path, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh)
                 : nullptr);
  CDV_Image picture;
  // The tests run in order and stop at the first failure; the stored resolution is then left as it
  // was.
  if (!loader || !loader->LoadFile(path) || !loader->CopyToImage(&picture, nullptr, 32) || !SetSource(picture))
  {
    m_bLoadFailed = 1;
    return false;
  }
  m_nResolutionX = picture.m_nResolutionX > 0 ? picture.m_nResolutionX : 72;
  m_nResolutionY = picture.m_nResolutionY > 0 ? picture.m_nResolutionY : 72;
  m_bLoadFailed = 0;
  return true;
}

// Compares the pixel count after resampling, so the factor counts twice: 2000 x 1000 at a factor
// of 0.5 is 500,000 pixels, not 1,000,000. The product is taken in doubles, which keeps large
// sizes from overflowing. Modes 1 and 4 answer true at any size.
bool CDV_VrimAutotrace4Prepare::NeedsWorker(int64_t width, int64_t height, int64_t resamplePercent, int32_t mode)
{
  const double p = CDV_TraceOptions::ResampleFactorOf(resamplePercent);
  return (static_cast<double>(width) * p) * (static_cast<double>(height) * p) > kTracePrepareAtOncePixels || mode == 1 ||
         mode == 4;
}

bool CDV_VrimAutotrace4Prepare::NeedsWorker() const
{
  return NeedsWorker(m_Source.GetWidth(), m_Source.GetHeight(), m_Options.resamplePercent, m_Options.traceMode);
}

void CDV_VrimAutotrace4Prepare::StoreCropFractions()
{
  // At least 1, so an empty source doesn't divide by zero.
  const double w = static_cast<double>(std::max<int64_t>(1, m_Source.GetWidth()));
  const double h = static_cast<double>(std::max<int64_t>(1, m_Source.GetHeight()));
  m_CropFractions[0] = static_cast<double>(m_Crop.left) / w;
  m_CropFractions[1] = static_cast<double>(m_Crop.top) / h;
  m_CropFractions[2] = static_cast<double>(m_Crop.right) / w;
  m_CropFractions[3] = static_cast<double>(m_Crop.bottom) / h;
}

// Resamples from m_Loaded rather than m_Source, so going down to a small size and back up loses
// nothing. On an early return the applied percentage and the change mark stay as they were.
void CDV_VrimAutotrace4Prepare::ApplyResample()
{
  if (m_Loaded.IsEmpty())
    return;
  CDV_Image resized;
  if (!resized.CopyFrom(m_Loaded))
    return;
  resized.SetTransparency(m_Loaded.HasTransparency());
  const int64_t percent = m_Options.resamplePercent;
  const double p = m_Options.GetResampleFactor();
  if (p != 1.0)
  {
    // The cast cuts off the fraction: 3 pixels at a factor of 0.25 give 0.75, then 0, which is
    // raised to 1.
    const int64_t w = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(m_Loaded.GetWidth()) * p));
    const int64_t h = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(m_Loaded.GetHeight()) * p));
    uint64_t bytes = 0;
    // A resample past the picture budget is refused; the source keeps its size.
    if (!DV_ImageByteCount(w, h, resized.GetBitsPerPixel(), bytes) || bytes > kDV_MaxImageBytes)
      return;
    resized.Resize(w, h, false);
  }
  m_Source.CopyFrom(resized);
  m_Source.SetTransparency(resized.HasTransparency());
  m_nAppliedPercent = percent;
  const int64_t width = m_Source.GetWidth(), height = m_Source.GetHeight();
  // Rounds to the nearest pixel and stops at the edge. A left edge of 50 in a width of 200 is
  // stored as 0.25 and becomes 25 in a width of 100.
  auto corner = [](double fraction, int64_t size) {
    return std::min<int64_t>(size, static_cast<int64_t>(fraction * static_cast<double>(size) + 0.5));
  };
  m_Crop.left = corner(m_CropFractions[0], width);
  m_Crop.top = corner(m_CropFractions[1], height);
  m_Crop.right = corner(m_CropFractions[2], width);
  m_Crop.bottom = corner(m_CropFractions[3], height);
  // The matrix has the old size. Clearing the model mark also makes RunGrabCut set the mask up
  // again instead of reading labels of another size.
  m_Matrix.release();
  m_bMatrixMade = 0;
  m_bModelInitialised = 0;
  m_bResampleChanged = 0;
}

void CDV_VrimAutotrace4Prepare::PrepareWorkingImage()
{
  const int32_t mode = m_Options.traceMode;
  if (mode < 0 || mode > 4)
    return;
  int64_t level = 0;
  if (mode == 1)
    level = m_Options.colourCount;
  else if (mode == 2)
    level = static_cast<int64_t>(m_Options.colourTolerance);
  else if (mode == 4)
  {
    // Mode 4 gets its picture from the labels and leaves here, so the high-pass and median steps
    // below don't touch it.
    if (m_bDirty)
      RunGrabCut();
    m_bDirty = 0;
    return;
  }
  else
  {
    // Modes 0 and 3 scale the threshold to a byte, cut off: 0.5 gives 127.
    level = static_cast<int64_t>(m_Options.threshold * 255.0);
    if (m_Options.useAlpha)
    {
      m_Source.MakeAlphaMask(8, m_Working, nullptr, static_cast<int>(level));
      return;
    }
  }

  // Must come before the input is chosen, as the steps below read the pixels and size of m_Source.
  if (m_bResampleChanged || m_nAppliedPercent != m_Options.resamplePercent)
    ApplyResample();

  // The filtered picture is declared out here because input may point to it until the end of the
  // method. If a high-pass step fails, input stays on the source.
  const CDV_Image* input = &m_Source;
  CDV_Image filtered;
  if (m_Options.highPassA || m_Options.highPassB)
  {
    CDV_Image grey;
    CDV_ImageFilterGrayscale toGrey;
    if (grey.Create(m_Source.GetWidth(), m_Source.GetHeight(), 8, nullptr, false) &&
        toGrey.Apply(m_Source, grey, nullptr))
    {
      CDV_ImageFilterHighPass highPass;
      highPass.SetRadius(static_cast<double>(m_Options.highPassLevel));
      if (highPass.Apply(grey, filtered))
        input = &filtered;
    }
  }

  if (m_bDirty)
  {
    const int64_t width = input->GetWidth(), height = input->GetHeight();
    // Asked of input, not of the source, so bits that don't belong to the filtered pixels aren't
    // used. The size test guards against a plane that doesn't fit, and the median must be off
    // because it would change the bytes but not the bits.
    const CDV_BitPlane* plane = input->GetBitPlane();
    if (mode == 1)
    {
      CDV_ImageFilterQuantize2 quantise;
      quantise.SetColorCount(level);
      quantise.Apply(*input, m_Working, nullptr);
      // A new set of colours makes the earlier selection meaningless, so every colour is selected
      // again.
      m_Options.colourSelected.fill(true);
    }
    else if (mode == 0 && plane && !m_Options.medianFilter && level >= 0 && level < 255 && plane->GetWidth() == width &&
             plane->GetHeight() == height && ExpandBitPlane(*plane, m_Working, 8))
    {
      // Black stays black and white white at this level: the working picture is the bits, and
      // the tracer reads them rather than its bytes.
      m_Working.SetBitPlane(input->ShareBitPlane());
    }
    else if (MakeWhite8(m_Working, width, height))
    {
      if (mode == 2)
      {
        CDV_ImageFilterClosestColor closest;
        closest.SetThreshold(level);
        closest.SetColor(static_cast<int64_t>(m_Options.pickedColour));
        closest.Apply(*input, m_Working, nullptr);
      }
      else
      {
        CDV_ImageFilterBlackWhite blackWhite;
        blackWhite.SetThreshold(level);
        blackWhite.Apply(*input, m_Working, nullptr);
      }
    }
    if (m_Options.medianFilter)
    {
      CDV_ImageFilterMedian2 median;
      median.ApplyInPlace(m_Working);
    }
  }
  m_bDirty = 0;
}

// Builds the three-channel, 8-bit matrix that cv::grabCut requires, swapping the first and third
// byte of each pixel. Sources under 24 bits a pixel give a black matrix.
void CDV_VrimAutotrace4Prepare::CopySourceToMatrix()
{
  const int rows = static_cast<int>(m_Source.GetHeight()), columns = static_cast<int>(m_Source.GetWidth());
  const int64_t step = m_Source.GetBitsPerPixel() / 8;
  m_Matrix.create(rows, columns, CV_8UC3);
  if (step >= 3)
    for (int y = 0; y < rows; ++y)
    {
      uint8_t* out = m_Matrix.ptr<uint8_t>(y);
      for (int x = 0; x < columns; ++x)
      {
        const uint8_t* p = m_Source.GetPixelPtr(x, y);
        out[x * 3 + 0] = p[2];
        out[x * 3 + 1] = p[1];
        out[x * 3 + 2] = p[0];
      }
    }
  else
    m_Matrix.setTo(cv::Scalar::all(0));
  m_bMatrixMade = 1;
  m_bModelInitialised = 0;
}

cv::Rect CDV_VrimAutotrace4Prepare::GrabCutRect(const CDV_TraceCropRect& crop, int columns, int rows)
{
  int width = static_cast<int>(crop.right - crop.left);
  const int height = static_cast<int>(crop.bottom - crop.top);
  // A crop that reaches the right and bottom edges gives up one column, which GrabCut then takes
  // as background: a whole 200 x 100 picture gives a rectangle 199 wide.
  if (crop.right == columns && crop.bottom == rows)
    --width;
  return cv::Rect(static_cast<int>(crop.left), static_cast<int>(crop.top), width, height);
}

bool CDV_VrimAutotrace4Prepare::RunGrabCut()
{
  if (m_Source.IsEmpty())
    return false;
  if (!m_bMatrixMade || m_Matrix.empty())
    CopySourceToMatrix();
  const int columns = m_Matrix.cols, rows = m_Matrix.rows;
  // GrabCut needs pixels on both sides of the rectangle's edge: small or stray crops run
  // nothing.
  if (m_Crop.right - m_Crop.left < kTraceGrabCutMinSide || m_Crop.bottom - m_Crop.top < kTraceGrabCutMinSide ||
      m_Crop.left < 0 || m_Crop.top < 0 || m_Crop.right > columns || m_Crop.bottom > rows)
    return false;
  const cv::Rect rect = GrabCutRect(m_Crop, columns, rows);
  try
  {
    if (!m_bModelInitialised || m_Mask.empty())
    {
      cv::grabCut(m_Matrix, m_Mask, rect, m_BackgroundModel, m_ForegroundModel, kTraceGrabCutIterations,
                  cv::GC_INIT_WITH_RECT);
      // Set only after the call returns, so a run that throws starts from the rectangle again next
      // time.
      m_bModelInitialised = 1;
    }
    else if (m_bCropChanged)
    {
      // A rectangle start overwrites the whole mask, so the labels are cloned first. Only the
      // definite ones are put back; the probable ones come from the new rectangle. The second run
      // then works from the merged mask.
      const cv::Mat userLabels = m_Mask.clone();
      cv::grabCut(m_Matrix, m_Mask, rect, m_BackgroundModel, m_ForegroundModel, kTraceGrabCutIterations,
                  cv::GC_INIT_WITH_RECT);
      m_bCropChanged = 0;
      for (int y = 0; y < rows; ++y)
      {
        const uint8_t* from = userLabels.ptr<uint8_t>(y);
        uint8_t* to = m_Mask.ptr<uint8_t>(y);
        for (int x = 0; x < columns; ++x)
          if (from[x] == kTraceMaskBackground || from[x] == kTraceMaskForeground)
            to[x] = from[x];
      }
      cv::grabCut(m_Matrix, m_Mask, rect, m_BackgroundModel, m_ForegroundModel, kTraceGrabCutIterations,
                  cv::GC_INIT_WITH_MASK);
    }
    else
    {
      // With the crop unchanged, the present mask is the starting point, and its definite labels
      // stay fixed.
      cv::grabCut(m_Matrix, m_Mask, rect, m_BackgroundModel, m_ForegroundModel, kTraceGrabCutIterations,
                  cv::GC_INIT_WITH_MASK);
    }
  }
  catch (const cv::Exception&)
  {
    // Leaves before FillWorkingFromMask, so the working picture keeps its earlier content.
    return false;
  }
  FillWorkingFromMask();
  return true;
}

void CDV_VrimAutotrace4Prepare::FillWorkingFromMask()
{
  const int64_t columns = m_Mask.cols, rows = m_Mask.rows;
  // An 8-bit working picture that is large enough is written over in place; otherwise a white one
  // of the mask's size replaces it.
  if (m_Working.GetBitsPerPixel() != 8 || m_Working.GetWidth() < columns || m_Working.GetHeight() < rows)
    if (!MakeWhite8(m_Working, columns, rows))
      return;
  // The labels are written over the working picture: it is no longer a picture's bits.
  m_Working.DropBitPlane();
  for (int64_t y = 0; y < rows; ++y)
  {
    const uint8_t* labels = m_Mask.ptr<uint8_t>(static_cast<int>(y));
    for (int64_t x = 0; x < columns; ++x)
    {
      uint8_t value = 255;
      // Right and bottom are exclusive: with a right edge of 100, column 99 follows its label and
      // column 100 is white. Definite and probable foreground both become black.
      if (x < m_Crop.right && y < m_Crop.bottom)
        value = (labels[x] == kTraceMaskForeground || labels[x] == kTraceMaskProbableForeground) ? 0 : 255;
      *m_Working.GetPixelPtr(x, y) = value;
    }
  }
}
