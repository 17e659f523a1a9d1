/*
 * Decodes JPEG data into a bitmap, encodes bitmaps as JPEG, and reads orientation and resolution
 * from EXIF data. Loading runs from the file's bytes through LoadFromMemory, which owns the job
 * record and the colour transform, to RunDecode, which does the libjpeg work. Saving goes the same
 * way through Encode and RunEncode, and the finished bytes are written to a file or handed to the
 * caller. The inner functions can leave at nearly any libjpeg call, so whatever needs releasing is
 * recorded in the job, and the outer function cleans up after success and failure alike. The EXIF
 * reader is independent of both paths and keeps its parsed data until the next load or Free.
 */
#include "image/CDV_ImageJpg.h"

// libjpeg's header needs the standard I/O declarations first.
#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>


#include <jpeglib.h>
#include <libexif/exif-data.h>

#include "foundation/CDV_Path.h"
#include "image/CDV_ColorTransform.h"

// libjpeg reports errors through an exit routine that must not return. Ours jumps back to the
// function that set the jump point. Those functions (RunDecode, RunEncode) hold no object
// with a destructor, and every C++ object of a decode or encode lives in their callers, so the
// jump never passes over one. Buffers used under libjpeg are malloc'd into the job records
// and freed by the callers.

namespace {

struct JpegError
{
  // Must stay the first member: libjpeg knows only this part, and ErrorExit casts its address back
  // to the whole record.
  jpeg_error_mgr pub;
  jmp_buf jump;
  // Stays 0 from the zeroed job unless ErrorExit runs; LoadFromMemory passes it on as the last
  // error.
  int code;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  err->code = cinfo->err->msg_code;
  (*cinfo->err->output_message)(cinfo);
  // Lands in the setjmp of RunDecode or RunEncode, which then returns false. The jump point must
  // therefore be set before the first libjpeg call that can fail.
  longjmp(err->jump, 1);
}

// --------------------------------------------------------------------------------- decoding

struct DecodeJob
{
  jpeg_decompress_struct cinfo;
  JpegError err;
  // Set once the libjpeg object exists, so that the caller destroys only an object that was really
  // created.
  bool created;
  JSAMPLE* row;       // one grey or CMYK scanline as libjpeg gives it
  JOCTET* profile;    // joined ICC profile
};

// Returns false from many places without cleaning up; LoadFromMemory releases the libjpeg object,
// the row and the profile, and drops a partly filled image.
bool RunDecode(DecodeJob* job, CDV_ImageJpg* image, CDV_ColorTransform* transform,
               const uint8_t* data, size_t size)
{
  jpeg_decompress_struct* cinfo = &job->cinfo;
  cinfo->err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = ErrorExit;
  if (setjmp(job->err.jump))
    return false;
  jpeg_create_decompress(cinfo);
  job->created = true;
  // Has to come before the header is read, because libjpeg discards markers it was not told to
  // save.
  SetupJpegIccMarkers(cinfo);
  // The memory source completes data that ends early with an end-of-image marker.
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK || job->err.code != 0)
    return false;

  int depth = 24;
  // libjpeg turns YCbCr into RGB and YCCK into CMYK by itself, but it does not convert CMYK to
  // RGB, so four-component pictures are delivered as CMYK and converted below.
  switch (cinfo->jpeg_color_space)
  {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
      cinfo->out_color_space = JCS_RGB;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      depth = 32;
      break;
    default:
      return false;
  }
  // The picture must fit the pixel budget, and its data must be able to hold it (with Huffman
  // coding each block of 8 x 8 pixels takes a bit at least), before libjpeg or we allocate for it.
  uint64_t bytes = 0;
  // Counted at 32 bits a pixel whatever the final depth, so a picture that ends up with 24 bits is
  // held to the same pixel limit.
  const bool counted = DV_ImageByteCount(cinfo->image_width, cinfo->image_height, 32, bytes);
  // Arithmetic coding can spend less than a bit on a block, so the Huffman ratio would not bound
  // it and another one is used.
  const EDV_PictureRefusal why = JudgePictureClaim(counted, uint64_t(cinfo->image_width) * cinfo->image_height, size,
                                                   cinfo->arith_code ? kDV_OtherExpansion : kDV_JpegPixelsPerByte);
  if (why != EDV_PictureRefusal::None)
  {
    image->m_Refusal = {why, cinfo->image_width, cinfo->image_height};
    return false;
  }
  jpeg_start_decompress(cinfo);
  // The output size and component count are read only now, since jpeg_start_decompress settles
  // them.
  const int64_t width = cinfo->output_width;
  const int64_t height = cinfo->output_height;
  const int components = cinfo->output_components;
  if ((depth == 24 && components != 1 && components != 3) || (depth == 32 && components != 4))
    return false;
  if (!image->Create(width, height, static_cast<uint16_t>(depth), nullptr, false))
    return false;

  unsigned profileLength = 0;
  // A missing or broken profile does not fail the decode. The profile is opened for every colour
  // space, though only four-component rows go through the transform.
  if (ReadJpegIccProfile(cinfo, &job->profile, &profileLength))
    transform->OpenProfile(job->profile, profileLength);
  free(job->profile);
  // Cleared because LoadFromMemory frees this field again.
  job->profile = nullptr;

  // Three-component rows are decoded straight into the image; grey and CMYK rows go through
  // one row buffer and are converted into the image row by row.
  if (components != 3)
  {
    job->row = static_cast<JSAMPLE*>(malloc(static_cast<size_t>(width) * components + 1));
    if (!job->row)
      return false;
  }
  // CMYK rows become R, G, B, 255 in one pass, Adobe files' inverted inks included.
  if (components == 4 && !transform->CreateCmykToRgbxTransform(cinfo->saw_Adobe_marker))
    return false;
  const int64_t rowBytes = image->GetRowBytes();
  while (cinfo->output_scanline < cinfo->output_height)
  {
    // output_scanline is the index of the row about to be read, and the read advances it, so the
    // target must be worked out first.
    uint8_t* out = image->m_pPixels + static_cast<int64_t>(cinfo->output_scanline) * rowBytes;
    JSAMPROW rows[1] = {components == 3 ? out : job->row};
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1)
      return false;
    const uint8_t* in = job->row;
    if (components == 1)
    {
      for (int64_t x = 0; x < width; ++x)
        out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = in[x];
    }
    else if (components == 4)
    {
      transform->Transform(in, out, static_cast<size_t>(width));
    }
  }
  // An error raised here still jumps back and fails the whole load, even though all rows are in
  // place.
  jpeg_finish_decompress(cinfo);
  return true;
}

// --------------------------------------------------------------------------------- encoding

struct EncodeJob
{
  jpeg_compress_struct cinfo;
  JpegError err;
  bool created;
  unsigned char* output;  // malloc'd by libjpeg's memory destination
  unsigned long outputSize;
  JSAMPLE* row;
};

bool RunEncode(EncodeJob* job, int64_t width, int64_t height, int bitsPerPixel,
               const uint8_t* pixels, int64_t quality, int64_t resX, int64_t resY)
{
  jpeg_compress_struct* cinfo = &job->cinfo;
  cinfo->err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = ErrorExit;
  if (setjmp(job->err.jump))
    return false;
  jpeg_create_compress(cinfo);
  job->created = true;
  // Checked before the casts below, which would otherwise cut a 64-bit size down to libjpeg's
  // narrower type.
  if (width <= 0 || height <= 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION ||
      !pixels || (bitsPerPixel != 24 && bitsPerPixel != 32))
    return false;
  // Both fields are still zero from the job's initialisation, which tells libjpeg to allocate the
  // output block itself.
  jpeg_mem_dest(cinfo, &job->output, &job->outputSize);
  cinfo->image_width = static_cast<JDIMENSION>(width);
  cinfo->image_height = static_cast<JDIMENSION>(height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  // Needs the input colour space set beforehand, and resets quality and density, so those are set
  // after it.
  jpeg_set_defaults(cinfo);
  // TRUE limits the quantisation tables to baseline values.
  jpeg_set_quality(cinfo, static_cast<int>(quality < 0 ? 0 : quality > 100 ? 100 : quality), TRUE);
  // One differing value is enough to write both: 300 x 72 is stored as such, while 72 x 72 keeps
  // libjpeg's default of no unit.
  if (resX != 72 || resY != 72)
  {
    // The density fields have 16 bits: 0 becomes 1 and 70000 becomes 65535.
    auto clampDensity = [](int64_t v) -> UINT16 {
      return static_cast<UINT16>(v < 1 ? 1 : v > 65535 ? 65535 : v);
    };
    cinfo->density_unit = 1;
    cinfo->X_density = clampDensity(resX);
    cinfo->Y_density = clampDensity(resY);
  }
  job->row = static_cast<JSAMPLE*>(malloc(static_cast<size_t>(width) * 3));
  if (!job->row)
    return false;
  jpeg_start_compress(cinfo, TRUE);
  const int bpp = bitsPerPixel / 8;
  while (cinfo->next_scanline < cinfo->image_height)
  {
    // Source rows are taken as packed. The row index must be used before jpeg_write_scanlines
    // advances it.
    const uint8_t* src = pixels + static_cast<int64_t>(cinfo->next_scanline) * width * bpp;
    if (bpp == 3)
    {
      std::memcpy(job->row, src, static_cast<size_t>(width) * 3);
    }
    else
    {
      for (int64_t x = 0; x < width; ++x)
      {
        job->row[x * 3] = src[x * 4];
        job->row[x * 3 + 1] = src[x * 4 + 1];
        job->row[x * 3 + 2] = src[x * 4 + 2];
      }
    }
    JSAMPROW rows[1] = {job->row};
    jpeg_write_scanlines(cinfo, rows, 1);
  }
  // Flushes the last data and sets the final output pointer and size, so Encode uses them only
  // after a successful run.
  jpeg_finish_compress(cinfo);
  return true;
}

// Encodes into a new[] block; null on failure.
uint8_t* Encode(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                int64_t quality, int64_t resX, int64_t resY, size_t* outSize)
{
  EncodeJob job{};
  const bool ok = RunEncode(&job, width, height, bitsPerPixel, pixels, quality, resX, resY);
  if (job.created)
    jpeg_destroy_compress(&job.cinfo);
  free(job.row);
  uint8_t* result = nullptr;
  if (ok && job.output)
  {
    // Copied out of libjpeg's malloc'd block so that the result can be released with delete[], as
    // the callers do or expect.
    result = new (std::nothrow) uint8_t[job.outputSize ? job.outputSize : 1];
    if (result)
    {
      std::memcpy(result, job.output, job.outputSize);
      *outSize = job.outputSize;
    }
  }
  free(job.output);
  return result;
}

}  // namespace

// ------------------------------------------------------------------------------- ICC markers

void SetupJpegIccMarkers(jpeg_decompress_struct* cinfo)
{
  // A marker's length field has 16 bits, so this limit cuts none short.
  jpeg_save_markers(cinfo, JPEG_APP0 + 2, 0xFFFF);
}

bool ReadJpegIccProfile(jpeg_decompress_struct* cinfo, uint8_t** profile, unsigned* length)
{
  *profile = nullptr;
  *length = 0;
  JOCTET* data = nullptr;
  unsigned int size = 0;
  if (!jpeg_read_icc_profile(cinfo, &data, &size) || !data || size == 0)
  {
    free(data);
    return false;
  }
  *profile = data;
  *length = size;
  return true;
}

// ------------------------------------------------------------------------------ CDV_ImageJpg

void CDV_JpegSaveOptions::Init()
{
  m_nQuality = 80;
  m_nResolutionX = 72;
  m_nResolutionY = 72;
}

CDV_ImageJpg::CDV_ImageJpg() = default;

CDV_ImageJpg::~CDV_ImageJpg() = default;

void CDV_ImageJpg::SetQuality(int64_t quality)
{
  m_nQuality = quality < 0 ? 0 : quality > 100 ? 100 : quality;
}

bool CDV_ImageJpg::LoadFile(const CDV_Path& path)
{
  // Reset here too, so a file that cannot be read reports 0 rather than the code of an earlier
  // decode.
  m_nLastError = 0;
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  if (!bytes)
    return false;
  return LoadFromMemory(bytes.get(), size);
}

bool CDV_ImageJpg::LoadFromMemory(const uint8_t* data, size_t size)
{
  m_nLastError = 0;
  m_Refusal = {};
  if (!data || size == 0)
    return false;
  CDV_ColorTransform transform;
  DecodeJob job{};
  const bool ok = RunDecode(&job, this, &transform, data, size);
  // Also 0 after refusals made without a libjpeg error, such as an unsupported colour space;
  // m_Refusal tells when the picture's size was the reason.
  m_nLastError = job.err.code;
  if (job.created)
    jpeg_destroy_decompress(&job.cinfo);
  free(job.row);
  free(job.profile);
  transform.Close();
  if (!ok)
    FreePixels();  // no half-decoded block is left behind
  return ok;
}

bool CDV_ImageJpg::SaveFile(const CDV_JpegSaveOptions& options, const CDV_Image& image,
                            const CDV_Path& path)
{
  return WriteJpegFile(options, image.m_nWidth, image.m_nHeight, image.m_nBitsPerPixel,
                       image.m_pPixels, path);
}

bool WriteJpegFile(const CDV_JpegSaveOptions& options, int64_t width, int64_t height,
                   int bitsPerPixel, const uint8_t* pixels, const CDV_Path& path)
{
  size_t size = 0;
  // The whole file is built in memory first, so a failed encode never touches the target.
  std::unique_ptr<uint8_t[]> bytes(Encode(width, height, bitsPerPixel, pixels,
                                          options.m_nQuality, options.m_nResolutionX,
                                          options.m_nResolutionY, &size));
  if (!bytes)
    return false;
  CDV_Path target(path);
  return target.WriteFile(bytes.get(), size, true);
}

uint8_t* EncodeJpegToMemory(const CDV_Image& image, int64_t quality, size_t* outSize)
{
  if (!outSize || !image.m_pPixels || image.m_nBitsPerPixel != 24)
    return nullptr;
  // The fixed 72 x 72 means that no density is set for data encoded this way.
  return Encode(image.m_nWidth, image.m_nHeight, 24, image.m_pPixels, quality, 72, 72, outSize);
}

// ---------------------------------------------------------------------------- CDV_ExifReader

namespace {

// Accepts null, so the getters simply report absent values before a load or after Free. The entry
// belongs to the EXIF data and must not outlive it.
ExifEntry* FirstDirectoryEntry(ExifData* data, ExifTag tag)
{
  if (!data || !data->ifd[EXIF_IFD_0])
    return nullptr;
  return exif_content_get_entry(data->ifd[EXIF_IFD_0], tag);
}

bool ReadRational(ExifData* data, ExifByteOrder order, ExifTag tag, double& out)
{
  ExifEntry* entry = FirstDirectoryEntry(data, tag);
  // A rational is two 32-bit numbers, hence at least 8 bytes; the size is checked because it comes
  // from the file.
  if (!entry || entry->format != EXIF_FORMAT_RATIONAL || entry->components < 1 || !entry->data ||
      entry->size < 8)
    return false;
  const ExifRational r = exif_get_rational(entry->data, order);
  if (r.denominator == 0)
    return false;
  // The integer division happens before the cast: 2999/10 gives 299, and 1/2 gives 0.
  out = static_cast<double>(r.numerator / r.denominator);
  return true;
}

}  // namespace

CDV_ExifReader::CDV_ExifReader() = default;

CDV_ExifReader::~CDV_ExifReader()
{
  Free();
}

bool CDV_ExifReader::Free()
{
  if (m_pExifData)
    exif_data_unref(m_pExifData);
  // Clearing both pointers makes repeated calls harmless, such as the destructor's after an
  // explicit Free.
  m_pExifData = nullptr;
  delete[] m_pBuffer;
  m_pBuffer = nullptr;
  return true;
}

// When the file cannot be opened or read, data loaded earlier stays, because only LoadFromMemory
// releases it.
bool CDV_ExifReader::Load(const CDV_Path& path)
{
  FILE* file = path.OpenFile("rb");
  if (!file)
    return false;
  std::unique_ptr<uint8_t[]> head(new (std::nothrow) uint8_t[kDV_MaxExifBytes]);
  size_t size = head ? fread(head.get(), 1, kDV_MaxExifBytes, file) : 0;
  fclose(file);
  if (!head || size == 0)
    return false;
  return LoadFromMemory(head.get(), size);
}

bool CDV_ExifReader::LoadFromMemory(const uint8_t* data, size_t size)
{
  Free();
  if (!data || size == 0)
    return false;
  if (size > kDV_MaxExifBytes)
    size = kDV_MaxExifBytes;
  m_pBuffer = new (std::nothrow) uint8_t[size];
  if (!m_pBuffer)
    return false;
  std::memcpy(m_pBuffer, data, size);
  ExifData* parsed = exif_data_new();
  if (!parsed)
    return false;
  // With this option on, libexif adds mandatory entries and corrects existing ones while loading.
  // The values would then not be purely the file's, and the check for an empty first directory
  // could be defeated.
  exif_data_unset_option(parsed, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(parsed, m_pBuffer, static_cast<unsigned int>(size));
  if (!parsed->ifd[EXIF_IFD_0] || parsed->ifd[EXIF_IFD_0]->count == 0)
  {
    exif_data_unref(parsed);
    return false;
  }
  m_pExifData = parsed;
  // The getters need this order to decode the raw entry bytes.
  m_nByteOrder = exif_data_get_byte_order(parsed);
  return true;
}

int CDV_ExifReader::GetOrientation() const
{
  ExifEntry* entry = FirstDirectoryEntry(m_pExifData, EXIF_TAG_ORIENTATION);
  if (!entry || !entry->data || entry->size < 2)
    return 0;
  const int value = exif_get_short(entry->data, static_cast<ExifByteOrder>(m_nByteOrder));
  return value >= 1 && value <= 8 ? value : 0;
}

bool CDV_ExifReader::GetResolution(double& x, double& y) const
{
  const auto order = static_cast<ExifByteOrder>(m_nByteOrder);
  // Both values are read before they are combined, so y can be filled in even when x is absent.
  const bool hasX = ReadRational(m_pExifData, order, EXIF_TAG_X_RESOLUTION, x);
  const bool hasY = ReadRational(m_pExifData, order, EXIF_TAG_Y_RESOLUTION, y);
  return hasX && hasY;
}
