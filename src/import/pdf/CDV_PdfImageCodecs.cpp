#include "import/pdf/internal/CDV_PdfImageCodecs.h"

#include <openjpeg.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// jbig2.h defines `inline` away when it finds no macro of that name: it comes after every other
// header, and the definition goes again.
#include <jbig2.h>
#undef inline

namespace {

// jbig2dec reports through this callback; the messages are not shown, a fatal one only marks
// the decode as failed.
void OnJbig2Message(void* data, const char* /*message*/, Jbig2Severity severity, uint32_t /*segment*/)
{
  if (severity == JBIG2_SEVERITY_FATAL && data)
    *static_cast<bool*>(data) = true;
}

// The bytes of the data being decoded, read by openjpeg through the callbacks below.
struct SDV_JpxSource
{
  const uint8_t* m_pData = nullptr;
  uint64_t m_nSize = 0;
  uint64_t m_nAt = 0;
};

OPJ_SIZE_T ReadJpx(void* buffer, OPJ_SIZE_T count, void* user)
{
  auto* s = static_cast<SDV_JpxSource*>(user);
  if (s->m_nAt >= s->m_nSize)
    return static_cast<OPJ_SIZE_T>(-1);
  const uint64_t n = std::min<uint64_t>(count, s->m_nSize - s->m_nAt);
  std::memcpy(buffer, s->m_pData + s->m_nAt, static_cast<size_t>(n));
  s->m_nAt += n;
  return static_cast<OPJ_SIZE_T>(n);
}

OPJ_OFF_T SkipJpx(OPJ_OFF_T count, void* user)
{
  auto* s = static_cast<SDV_JpxSource*>(user);
  if (count < 0)
  {
    const uint64_t back = std::min<uint64_t>(static_cast<uint64_t>(-count), s->m_nAt);
    s->m_nAt -= back;
    return -static_cast<OPJ_OFF_T>(back);
  }
  const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(count), s->m_nSize - s->m_nAt);
  s->m_nAt += n;
  return static_cast<OPJ_OFF_T>(n);
}

OPJ_BOOL SeekJpx(OPJ_OFF_T at, void* user)
{
  auto* s = static_cast<SDV_JpxSource*>(user);
  if (at < 0 || static_cast<uint64_t>(at) > s->m_nSize)
    return OPJ_FALSE;
  s->m_nAt = static_cast<uint64_t>(at);
  return OPJ_TRUE;
}

void QuietJpx(const char* /*message*/, void* /*user*/) {}

// A component's sample at a pixel of the picture (components smaller than the first are
// stretched over it), as 8 bits.
uint8_t JpxSample(const opj_image_comp_t& c, int64_t x, int64_t y, int64_t width, int64_t height)
{
  const int64_t cx = std::min<int64_t>(static_cast<int64_t>(c.w) - 1, x * static_cast<int64_t>(c.w) / width);
  const int64_t cy = std::min<int64_t>(static_cast<int64_t>(c.h) - 1, y * static_cast<int64_t>(c.h) / height);
  int64_t v = c.data[cy * static_cast<int64_t>(c.w) + cx];
  if (c.sgnd)
    v += int64_t(1) << (c.prec - 1);
  const int64_t top = (int64_t(1) << c.prec) - 1;
  v = std::clamp<int64_t>(v, 0, top);
  if (c.prec == 8)
    return static_cast<uint8_t>(v);
  return static_cast<uint8_t>((v * 255 + top / 2) / top);
}

// A TIFF file in memory, read by libtiff through the callbacks below.
struct SDV_TiffSource
{
  std::string m_bytes;
  uint64_t m_nAt = 0;
};

tmsize_t ReadTiff(thandle_t user, void* buffer, tmsize_t count)
{
  auto* s = static_cast<SDV_TiffSource*>(user);
  if (count < 0 || s->m_nAt >= s->m_bytes.size())
    return 0;
  const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(count), s->m_bytes.size() - s->m_nAt);
  std::memcpy(buffer, s->m_bytes.data() + s->m_nAt, static_cast<size_t>(n));
  s->m_nAt += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t WriteTiff(thandle_t /*user*/, void* /*buffer*/, tmsize_t /*count*/)
{
  return 0;
}

toff_t SeekTiff(thandle_t user, toff_t offset, int whence)
{
  auto* s = static_cast<SDV_TiffSource*>(user);
  const uint64_t base = whence == SEEK_CUR ? s->m_nAt : whence == SEEK_END ? s->m_bytes.size() : 0;
  s->m_nAt = std::min<uint64_t>(base + offset, s->m_bytes.size());
  return s->m_nAt;
}

int CloseTiff(thandle_t /*user*/)
{
  return 0;
}

toff_t SizeTiff(thandle_t user)
{
  return static_cast<SDV_TiffSource*>(user)->m_bytes.size();
}

int QuietTiff(TIFF* /*tiff*/, void* /*user*/, const char* /*module*/, const char* /*format*/, va_list /*args*/)
{
  return 1;
}

void PutLe(std::string& out, uint64_t value, int bytes)
{
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool DecodePdfFax(const std::string& data, const SDV_PdfFaxParameters& p, uint64_t maxPixels, std::string& out)
{
  out.clear();
  if (p.m_nColumns <= 0 || p.m_nColumns > 1000000 || p.m_nRows < 0 || data.empty())
    return false;
  const uint64_t columns = static_cast<uint64_t>(p.m_nColumns);
  const uint64_t rowLimit = maxPixels / columns;
  uint64_t rows = p.m_nRows > 0 ? static_cast<uint64_t>(p.m_nRows) : rowLimit;
  if (rows == 0 || rows > rowLimit || rows > 0xFFFFFFFFu)
    return false;
  // A one-strip TIFF around the coded data, white as 0 so that the rows come out as coded.
  const bool group4 = p.m_nK < 0;
  struct Tag
  {
    uint16_t tag, type;
    uint32_t value;
  };
  std::vector<Tag> tags = {{256, 4, static_cast<uint32_t>(columns)},
                           {257, 4, static_cast<uint32_t>(rows)},
                           {258, 3, 1},
                           {259, 3, group4 ? 4u : 3u},
                           {262, 3, 0},
                           {266, 3, 1},
                           {273, 4, 0},
                           {277, 3, 1},
                           {278, 4, static_cast<uint32_t>(rows)},
                           {279, 4, static_cast<uint32_t>(data.size())}};
  if (group4)
    tags.push_back({293, 4, 0});
  else
    tags.push_back({292, 4, (p.m_nK > 0 ? 1u : 0u) | (p.m_bByteAlign ? 4u : 0u)});
  const uint32_t dataAt = static_cast<uint32_t>(8 + 2 + tags.size() * 12 + 4);
  tags[6].value = dataAt;
  SDV_TiffSource source;
  source.m_bytes = "II";
  PutLe(source.m_bytes, 42, 2);
  PutLe(source.m_bytes, 8, 4);
  PutLe(source.m_bytes, tags.size(), 2);
  for (const Tag& t : tags)
  {
    PutLe(source.m_bytes, t.tag, 2);
    PutLe(source.m_bytes, t.type, 2);
    PutLe(source.m_bytes, 1, 4);
    PutLe(source.m_bytes, t.value, t.type == 3 ? 2 : 4);
    if (t.type == 3)
      PutLe(source.m_bytes, 0, 2);
  }
  PutLe(source.m_bytes, 0, 4);
  source.m_bytes += data;

  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options)
    return false;
  TIFFOpenOptionsSetErrorHandlerExtR(options, &QuietTiff, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, &QuietTiff, nullptr);
  TIFF* tiff = TIFFClientOpenExt("fax", "rm", &source, &ReadTiff, &WriteTiff, &SeekTiff, &CloseTiff, &SizeTiff, nullptr,
                                 nullptr, options);
  TIFFOpenOptionsFree(options);
  if (!tiff)
    return false;
  const size_t row = static_cast<size_t>((columns + 7) / 8);
  std::string line(row, '\0');
  uint64_t decoded = 0;
  for (uint32_t y = 0; y < rows; ++y)
  {
    if (TIFFReadScanline(tiff, line.data(), y, 0) != 1)
      break;
    out += line;
    ++decoded;
  }
  TIFFClose(tiff);
  if (decoded == 0)
    return false;
  // Rows the data lacks are white (when the number of rows is known).
  if (p.m_nRows > 0 && decoded < rows)
    out.append(static_cast<size_t>((rows - decoded) * row), '\0');
  // The coded sense is 1 for black; the filter's output is 0 for black unless BlackIs1.
  if (!p.m_bBlackIs1)
    for (char& c : out)
      c = static_cast<char>(~c);
  return true;
}

bool DecodePdfJbig2(const std::string& data, const std::string* globals, uint64_t maxPixels, std::string& out,
                    int64_t& width, int64_t& height)
{
  out.clear();
  width = height = 0;
  bool fatal = false;
  Jbig2GlobalCtx* shared = nullptr;
  if (globals && !globals->empty())
  {
    Jbig2Ctx* g = jbig2_ctx_new(nullptr, JBIG2_OPTIONS_EMBEDDED, nullptr, &OnJbig2Message, &fatal);
    if (!g)
      return false;
    jbig2_data_in(g, reinterpret_cast<const unsigned char*>(globals->data()), globals->size());
    shared = jbig2_make_global_ctx(g);  // takes the context over
  }
  Jbig2Ctx* ctx = jbig2_ctx_new(nullptr, JBIG2_OPTIONS_EMBEDDED, shared, &OnJbig2Message, &fatal);
  if (!ctx)
  {
    if (shared)
      jbig2_global_ctx_free(shared);
    return false;
  }
  fatal = false;
  jbig2_data_in(ctx, reinterpret_cast<const unsigned char*>(data.data()), data.size());
  // A stream without its end-of-page segment still gives what it decoded, as viewers show it.
  Jbig2Image* page = jbig2_page_out(ctx);
  if (!page)
  {
    jbig2_complete_page(ctx);
    page = jbig2_page_out(ctx);
  }
  bool ok = false;
  if (page && page->width > 0 && page->height > 0 &&
      static_cast<uint64_t>(page->width) * static_cast<uint64_t>(page->height) <= maxPixels)
  {
    width = page->width;
    height = page->height;
    const size_t row = (static_cast<size_t>(page->width) + 7) / 8;
    out.resize(row * page->height);
    for (uint32_t y = 0; y < page->height; ++y)
    {
      const uint8_t* in = page->data + static_cast<size_t>(y) * page->stride;
      char* o = out.data() + static_cast<size_t>(y) * row;
      // JBIG2 marks black with 1, the filter's output with 0.
      for (size_t i = 0; i < row; ++i)
        o[i] = static_cast<char>(~in[i]);
    }
    ok = true;
  }
  if (page)
    jbig2_release_page(ctx, page);
  jbig2_ctx_free(ctx);
  if (shared)
    jbig2_global_ctx_free(shared);
  return ok;
}

bool DecodePdfJpx(const std::string& data, uint64_t maxPixels, SDV_PdfJpxPicture& out)
{
  out = SDV_PdfJpxPicture();
  static const uint8_t kJp2Signature[] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 13, 10, 0x87, 10};
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  OPJ_CODEC_FORMAT format;
  if (data.size() >= sizeof(kJp2Signature) && std::memcmp(bytes, kJp2Signature, sizeof(kJp2Signature)) == 0)
    format = OPJ_CODEC_JP2;
  else if (data.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0x4F && bytes[2] == 0xFF && bytes[3] == 0x51)
    format = OPJ_CODEC_J2K;
  else
    return false;

  SDV_JpxSource source{bytes, data.size(), 0};
  std::unique_ptr<opj_stream_t, decltype(&opj_stream_destroy)> stream(opj_stream_create(64 * 1024, OPJ_TRUE),
                                                                      &opj_stream_destroy);
  std::unique_ptr<opj_codec_t, decltype(&opj_destroy_codec)> codec(opj_create_decompress(format), &opj_destroy_codec);
  if (!stream || !codec)
    return false;
  opj_stream_set_user_data(stream.get(), &source, nullptr);
  opj_stream_set_user_data_length(stream.get(), data.size());
  opj_stream_set_read_function(stream.get(), &ReadJpx);
  opj_stream_set_skip_function(stream.get(), &SkipJpx);
  opj_stream_set_seek_function(stream.get(), &SeekJpx);
  opj_set_error_handler(codec.get(), &QuietJpx, nullptr);
  opj_set_warning_handler(codec.get(), &QuietJpx, nullptr);
  opj_set_info_handler(codec.get(), &QuietJpx, nullptr);
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  if (!opj_setup_decoder(codec.get(), &parameters))
    return false;
  opj_image_t* raw = nullptr;
  if (!opj_read_header(stream.get(), codec.get(), &raw) || !raw)
    return false;
  std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)> image(raw, &opj_image_destroy);
  const int64_t width = static_cast<int64_t>(image->x1) - image->x0;
  const int64_t height = static_cast<int64_t>(image->y1) - image->y0;
  if (width <= 0 || height <= 0 || static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > maxPixels ||
      image->numcomps == 0)
    return false;
  if (!opj_decode(codec.get(), stream.get(), image.get()) || !opj_end_decompress(codec.get(), stream.get()))
    return false;

  // The colour components, and the alpha channel the file names (at most one is used).
  std::vector<const opj_image_comp_t*> colour;
  const opj_image_comp_t* alpha = nullptr;
  for (OPJ_UINT32 i = 0; i < image->numcomps; ++i)
  {
    const opj_image_comp_t& c = image->comps[i];
    if (!c.data || c.w == 0 || c.h == 0 || c.prec < 1 || c.prec > 31)
      return false;
    if (c.alpha && !alpha)
      alpha = &c;
    else if (!c.alpha && colour.size() < 4)
      colour.push_back(&c);
  }
  if (colour.empty())
    return false;
  const int64_t w = static_cast<int64_t>(colour[0]->w), h = static_cast<int64_t>(colour[0]->h);
  if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > maxPixels)
    return false;
  out.m_nWidth = w;
  out.m_nHeight = h;
  out.m_nComponents = static_cast<int64_t>(colour.size());
  out.m_nColorSpace = image->color_space > 0 ? static_cast<int32_t>(image->color_space) : 0;
  out.m_samples.resize(static_cast<size_t>(w * h * out.m_nComponents));
  if (alpha)
    out.m_alpha.resize(static_cast<size_t>(w * h));
  size_t at = 0;
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      for (const opj_image_comp_t* c : colour)
        out.m_samples[at++] = static_cast<char>(JpxSample(*c, x, y, w, h));
      if (alpha)
        out.m_alpha[static_cast<size_t>(y * w + x)] = static_cast<char>(JpxSample(*alpha, x, y, w, h));
    }
  if (out.m_nColorSpace == OPJ_CLRSPC_SYCC && out.m_nComponents == 3)
  {
    // Luma and chroma to RGB (the full-range transform of JPEG).
    for (size_t i = 0; i + 2 < out.m_samples.size(); i += 3)
    {
      const double Y = static_cast<uint8_t>(out.m_samples[i]);
      const double cb = static_cast<uint8_t>(out.m_samples[i + 1]) - 128.0;
      const double cr = static_cast<uint8_t>(out.m_samples[i + 2]) - 128.0;
      const auto channel = [](double v) { return static_cast<char>(std::clamp(v + 0.5, 0.0, 255.0)); };
      out.m_samples[i] = channel(Y + 1.402 * cr);
      out.m_samples[i + 1] = channel(Y - 0.344136 * cb - 0.714136 * cr);
      out.m_samples[i + 2] = channel(Y + 1.772 * cb);
    }
    out.m_nColorSpace = OPJ_CLRSPC_SRGB;
  }
  return true;
}
