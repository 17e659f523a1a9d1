#include "import/pdf/internal/CDV_PdfStreams.h"

#include <podofo/podofo.h>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/internal/CDV_PdfImageCodecs.h"

using namespace PoDoFo;

namespace {

// Collects decoded bytes and refuses to grow past its cap.
class CappedOutputStream : public PdfOutputStream
{
public:
  CappedOutputStream(std::string& out, uint64_t cap) : m_out(out), m_nCap(cap) {}

  pdf_long Write(const char* buffer, pdf_long length) override
  {
    if (length < 0 || m_out.size() + static_cast<uint64_t>(length) > m_nCap)
    {
      m_bOver = true;
      PODOFO_RAISE_ERROR_INFO(ePdfError_OutOfMemory, "decoded stream too large");
    }
    m_out.append(buffer, static_cast<size_t>(length));
    return length;
  }
  void Close() override {}

  bool m_bOver = false;

private:
  std::string& m_out;
  uint64_t m_nCap;
};

// PNG row filters over `data` (a filter byte before each row of `rowBytes`), in place.
bool UndoPdfPngPredictor(std::string& data, int64_t rowBytes, int64_t bpp)
{
  const int64_t stride = rowBytes + 1;
  if (rowBytes <= 0 || bpp <= 0)
    return false;
  const int64_t rows = static_cast<int64_t>(data.size()) / stride;
  std::string out(static_cast<size_t>(rows * rowBytes), '\0');
  auto* o = reinterpret_cast<uint8_t*>(out.data());
  const auto* in = reinterpret_cast<const uint8_t*>(data.data());
  for (int64_t y = 0; y < rows; ++y)
  {
    const uint8_t type = in[y * stride];
    const uint8_t* src = in + y * stride + 1;
    uint8_t* row = o + y * rowBytes;
    const uint8_t* up = y > 0 ? row - rowBytes : nullptr;
    for (int64_t x = 0; x < rowBytes; ++x)
    {
      const int a = x >= bpp ? row[x - bpp] : 0, b = up ? up[x] : 0, c = up && x >= bpp ? up[x - bpp] : 0;
      int predicted = 0;
      switch (type)
      {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4:
        {
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: return false;
      }
      row[x] = static_cast<uint8_t>(src[x] + predicted);
    }
  }
  data.swap(out);
  return true;
}

// The TIFF predictor of 8-bit samples: each byte adds the one a pixel before it in its row.
bool UndoPdfTiffPredictor(std::string& data, int64_t rowBytes, int64_t bpp)
{
  if (rowBytes <= 0 || bpp <= 0)
    return false;
  auto* bytes = reinterpret_cast<uint8_t*>(data.data());
  const int64_t size = static_cast<int64_t>(data.size());
  for (int64_t row = 0; row < size; row += rowBytes)
    for (int64_t x = bpp; x < rowBytes && row + x < size; ++x)
      bytes[row + x] = static_cast<uint8_t>(bytes[row + x] + bytes[row + x - bpp]);
  return true;
}

// FlateDecode, done here rather than by the library: PoDoFo 0.9.8 loses its decoder state when a
// stream fails half way (a cap reached, damaged data) and refuses any BitsPerComponent but 8 in
// the predictor parameters, which loses every compressed image of 1, 2 or 4 bits a sample. No
// predictor, the PNG predictors and the TIFF predictor of 8-bit samples are read. Data that ends
// without its end marker keeps what came. False when the data cannot be inflated, the
// parameters are not understood or the cap is reached (`over` set).
bool InflatePdfData(const std::string& in, const PdfDictionary* parms, std::string& out, uint64_t cap, bool& over)
{
  int64_t predictor = 1, colors = 1, bits = 8, columns = 1;
  if (parms)
  {
    const std::pair<const char*, int64_t*> keys[] = {
        {"Predictor", &predictor}, {"Colors", &colors}, {"BitsPerComponent", &bits}, {"Columns", &columns}};
    for (const auto& [key, field] : keys)
      if (const PdfObject* v = parms->GetKey(key); v && v->IsNumber())
        *field = v->GetNumber();
  }
  if (predictor != 1 && predictor != 2 && predictor < 10)
    return false;
  if (colors < 1 || colors > 32 || (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16) || columns < 1 ||
      columns > (1 << 24) || (predictor == 2 && bits != 8))
    return false;
  z_stream z{};
  if (inflateInit(&z) != Z_OK)
    return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(std::min<size_t>(in.size(), std::numeric_limits<uInt>::max()));
  char chunk[16384];
  int status = Z_OK;
  while (status == Z_OK)
  {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    status = inflate(&z, Z_NO_FLUSH);
    const size_t got = sizeof chunk - z.avail_out;
    if (out.size() + got > cap)
    {
      out.append(chunk, static_cast<size_t>(cap - out.size()));
      over = true;
      status = Z_MEM_ERROR;
      break;
    }
    out.append(chunk, got);
    if (status == Z_BUF_ERROR && z.avail_in == 0)
      status = Z_STREAM_END;  // data ended without its end marker: keep what came
  }
  inflateEnd(&z);
  if (status != Z_STREAM_END)
    return false;
  const int64_t rowBytes = (columns * colors * bits + 7) / 8;
  const int64_t bpp = std::max<int64_t>(1, (colors * bits + 7) / 8);
  if (predictor >= 10)
    return UndoPdfPngPredictor(out, rowBytes, bpp);
  if (predictor == 2)
    return UndoPdfTiffPredictor(out, rowBytes, bpp);
  return true;
}

// RunLengthDecode, done here rather than by the library, whose decoder of PoDoFo 0.9.8 puts a
// byte too many into runs that follow a long one: a length byte of 0 to 127 copies that many and
// one more bytes, 129 to 255 repeats the next byte 257 less that many times, 128 ends the data
// (as does the end of the bytes). False when the cap is reached (`over` set).
bool RunLengthDecodePdfData(const std::string& in, std::string& out, uint64_t cap, bool& over)
{
  for (size_t i = 0; i < in.size();)
  {
    const auto length = static_cast<unsigned char>(in[i++]);
    if (length == 128)
      break;
    const size_t count = length < 128 ? std::min<size_t>(length + 1u, in.size() - i) : 257u - length;
    if (out.size() + count > cap)
    {
      over = true;
      return false;
    }
    if (length < 128)
    {
      out.append(in, i, count);
      i += count;
    }
    else if (i < in.size())
      out.append(count, in[i++]);
  }
  return true;
}

// One of the other filters through the library's decoder, which this function owns so that a
// failure half way frees it. False when the filter cannot decode, fails or reaches the cap
// (`over` set).
bool RunPdfLibraryFilter(EPdfFilter type, const std::string& in, const PdfDictionary* parms, std::string& out,
                         uint64_t cap, bool& over)
{
  std::unique_ptr<PdfFilter> filter(PdfFilterFactory::Create(type));
  if (!filter || !filter->CanDecode())
    return false;
  CappedOutputStream sink(out, cap);
  try
  {
    filter->BeginDecode(&sink, parms);
    filter->DecodeBlock(in.data(), static_cast<pdf_long>(in.size()));
    filter->EndDecode();
  }
  catch (const PdfError&)
  {
    over = sink.m_bOver;
    return false;
  }
  return true;
}

// The decode parameters of the filter at `index`: the entry of a DecodeParms array, or the one
// DecodeParms dictionary (which serves every filter); null when there are none.
const PdfDictionary* PdfFilterParms(PdfObject* object, size_t index)
{
  PdfObject* parms = object->GetDictionary().GetKey("DecodeParms");
  if (parms && parms->IsArray())
    parms = index < parms->GetArray().size() ? &parms->GetArray()[index] : nullptr;
  return parms && parms->IsDictionary() ? &parms->GetDictionary() : nullptr;
}

// A JBIG2 stream through jbig2dec, with the globals its parameters name. A page of another size
// than the image that holds it is cut or widened with white to the image's size.
bool RunPdfJbig2Filter(PdfObject* object, const std::string& in, const PdfDictionary* parms, std::string& out,
                       uint64_t cap)
{
  std::string globals;
  if (parms)
  {
    PdfObject* g = const_cast<PdfObject*>(parms->GetKey("JBIG2Globals"));
    if (g && g->IsReference() && object->GetOwner())
      g = object->GetOwner()->GetObject(g->GetReference());
    if (g && g->HasStream() && !DecodePdfStream(g, globals, cap))
      return false;
  }
  int64_t width = 0, height = 0;
  // One bit a pixel: a cap of bytes holds eight times as many pixels.
  if (!DecodePdfJbig2(in, globals.empty() ? nullptr : &globals, cap * 8, out, width, height))
    return false;
  const PdfObject* w = object->GetDictionary().GetKey("Width");
  const PdfObject* h = object->GetDictionary().GetKey("Height");
  if (!w || !h || !IsPdfNumber(*w) || !IsPdfNumber(*h) || PdfWhole(*w) <= 0 || PdfWhole(*h) <= 0)
    return false;
  const int64_t wantWidth = PdfWhole(*w), wantHeight = PdfWhole(*h);
  if (wantWidth != width || wantHeight != height)
  {
    const uint64_t row = (static_cast<uint64_t>(wantWidth) + 7) / 8, have = (static_cast<uint64_t>(width) + 7) / 8;
    if (row > cap || static_cast<uint64_t>(wantHeight) > cap / row)
      return false;
    std::string sized(static_cast<size_t>(row * static_cast<uint64_t>(wantHeight)), '\xFF');
    for (int64_t y = 0; y < std::min(height, wantHeight); ++y)
      sized.replace(static_cast<size_t>(row * static_cast<uint64_t>(y)), static_cast<size_t>(std::min(row, have)), out,
                    static_cast<size_t>(have * static_cast<uint64_t>(y)), static_cast<size_t>(std::min(row, have)));
    out.swap(sized);
  }
  return out.size() <= cap;
}

// CCITT fax data through libtiff's decoder, by the filter's parameters (the image's height when
// they give no number of rows).
bool RunPdfFaxFilter(PdfObject* object, const std::string& in, const PdfDictionary* parms, std::string& out,
                     uint64_t cap)
{
  SDV_PdfFaxParameters p;
  const auto number = [&](const char* key, int64_t fallback) {
    const PdfObject* v = parms ? parms->GetKey(key) : nullptr;
    return v && IsPdfNumber(*v) ? PdfWhole(*v) : fallback;
  };
  const auto flag = [&](const char* key) {
    const PdfObject* v = parms ? parms->GetKey(key) : nullptr;
    return v && v->IsBool() && v->GetBool();
  };
  const PdfObject* height = object->GetDictionary().GetKey("Height");
  p.m_nK = number("K", 0);
  p.m_nColumns = number("Columns", 1728);
  p.m_nRows = number("Rows", height && IsPdfNumber(*height) ? PdfWhole(*height) : 0);
  p.m_bBlackIs1 = flag("BlackIs1");
  p.m_bByteAlign = flag("EncodedByteAlign");
  // One bit a pixel: a cap of bytes holds eight times as many pixels.
  return DecodePdfFax(in, p, cap * 8, out) && out.size() <= cap;
}

}  // namespace

bool DecodePdfStream(PdfObject* object, std::string& out, uint64_t maxBytes, PdfPageInterpreter* interpreter,
                     bool keepPartial)
{
  out.clear();
  if (!object || !object->HasStream())
    return false;
  uint64_t cap = maxBytes;
  if (interpreter)
  {
    const uint64_t left = interpreter->m_limits.m_nMaxPageBytes > interpreter->m_nDecodedBytes
                              ? interpreter->m_limits.m_nMaxPageBytes - interpreter->m_nDecodedBytes
                              : 0;
    cap = std::min(cap, left);
  }
  TVecFilters filters;
  try
  {
    filters = PdfFilterFactory::CreateFilterList(object);
  }
  catch (const PdfError&)
  {
    return false;  // a filter the library does not know
  }
  char* raw = nullptr;
  pdf_long rawLength = 0;
  object->GetStream()->GetCopy(&raw, &rawLength);
  std::unique_ptr<char, decltype(&podofo_free)> holder(raw, &podofo_free);
  std::string data;
  if (raw && rawLength > 0)
    data.assign(raw, static_cast<size_t>(rawLength));
  holder.reset();
  bool ok = true;
  if (filters.empty() && data.size() > cap)
  {
    data.resize(static_cast<size_t>(cap));
    ok = false;
  }
  // Each filter's output is the next one's input; every step is held to the cap.
  for (size_t i = 0; i < filters.size() && ok; ++i)
  {
    std::string decoded;
    bool over = false;
    const PdfDictionary* parms = PdfFilterParms(object, i);
    if (filters[i] == ePdfFilter_FlateDecode)
      ok = InflatePdfData(data, parms, decoded, cap, over);
    else if (filters[i] == ePdfFilter_JBIG2Decode)
      ok = RunPdfJbig2Filter(object, data, parms, decoded, cap);
    else if (filters[i] == ePdfFilter_CCITTFaxDecode)
      ok = RunPdfFaxFilter(object, data, parms, decoded, cap);
    else if (filters[i] == ePdfFilter_RunLengthDecode)
      ok = RunLengthDecodePdfData(data, decoded, cap, over);
    else
      ok = RunPdfLibraryFilter(filters[i], data, parms, decoded, cap, over);
    // What a failing step made counts only when it is the last one.
    if (ok || i + 1 == filters.size())
      data.swap(decoded);
    else
      data.clear();
  }
  out.swap(data);
  if (interpreter && !interpreter->ChargeDecodedBytes(out.size()))
    ok = false;
  if (!ok && !keepPartial)
    out.clear();
  return ok;
}

bool IsPdfNumber(const PdfVariant& value)
{
  return value.IsNumber() || value.IsReal();
}

double PdfReal(const PdfVariant& value, double fallback)
{
  if (value.IsReal())
  {
    const double d = value.GetReal();
    return std::isfinite(d) ? d : fallback;
  }
  if (value.IsNumber())
    return static_cast<double>(value.GetNumber());
  return fallback;
}

int64_t PdfWhole(const PdfVariant& value, int64_t fallback)
{
  if (value.IsNumber())
    return value.GetNumber();
  if (value.IsReal())
  {
    const double d = value.GetReal();
    if (!std::isfinite(d))
      return fallback;
    if (d <= -9.2e18)
      return std::numeric_limits<int64_t>::min();
    if (d >= 9.2e18)
      return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::floor(d));
  }
  return fallback;
}

PdfObject* ResolvePdfObject(PdfObject* object, PdfVecObjects* objects)
{
  if (object && object->IsReference())
    return objects ? objects->GetObject(object->GetReference()) : nullptr;
  return object;
}

PdfObject* PdfDictKey(PdfObject* dictionary, const char* key)
{
  return dictionary && dictionary->IsDictionary() ? dictionary->GetDictionary().GetKey(PdfName(key)) : nullptr;
}
