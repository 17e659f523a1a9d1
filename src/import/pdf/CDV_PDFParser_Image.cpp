#include "import/pdf/internal/CDV_PDFParser_Image.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "import/pdf/internal/CDV_PdfImageCodecs.h"
#include "import/pdf/internal/CDV_PdfStreams.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"

using namespace PoDoFo;

namespace {



// A picture of `bits` bits a pixel filled by `write(pixel index, out)`.
template <typename Write>
CDV_Image* MakePicture(int64_t width, int64_t height, uint16_t bits, Write write)
{
  auto picture = std::make_unique<CDV_Image>();
  if (!picture->Create(width, height, bits, nullptr, false))
    return nullptr;
  uint8_t* out = picture->GetPixels();
  const int64_t count = width * height, step = bits / 8;
  for (int64_t i = 0; i < count; ++i)
    write(i, out + i * step);
  return picture.release();
}

// An array of at most 64 numbers into `out` (left as it is when the entry is not such an array).
template <typename Value, typename Read>
void ReadImageNumberArray(PdfObject* entry, std::vector<Value>& out, Read read)
{
  if (!entry || !entry->IsArray() || entry->GetArray().size() > 64)
    return;
  std::vector<Value> values;
  for (const PdfObject& item : entry->GetArray())
  {
    if (!IsPdfNumber(item))
      return;
    values.push_back(read(item));
  }
  out = std::move(values);
}

}  // namespace

int64_t CDV_PDFParser_Image::GetSampleComponents() const
{
  if (m_nFamily == kPdfFamilyDevice)
    return m_nDeviceKind == 2 ? 3 : m_nDeviceKind == 3 ? 4 : 1;
  if (m_nFamily == kPdfFamilyCIE)
    return std::max<int64_t>(1, m_nComponents);
  if (m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 4)
    return std::max<int64_t>(1, static_cast<int64_t>(m_vecColorants.size()));
  return 1;
}

void CDV_PDFParser_Image::ApplyDecode(std::string& samples) const
{
  const int64_t n = GetSampleComponents();
  if (static_cast<int64_t>(m_vecDecode.size()) < 2 * n)
    return;
  const bool indexed = m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 2;
  const int64_t bits = m_nBitsPerComponent >= 1 && m_nBitsPerComponent <= 8 ? m_nBitsPerComponent : 8;
  const double maxIndex = static_cast<double>((1 << bits) - 1);
  // One table a component: sample byte to decoded byte.
  std::vector<uint8_t> tables(static_cast<size_t>(n) * 256);
  bool identity = true;
  for (int64_t c = 0; c < n; ++c)
  {
    const double low = m_vecDecode[2 * c], high = m_vecDecode[2 * c + 1];
    for (int v = 0; v < 256; ++v)
    {
      const double mapped = indexed ? low + v * (high - low) / maxIndex : (low + v / 255.0 * (high - low)) * 255.0;
      const double clamped = std::isfinite(mapped) ? std::clamp(mapped, 0.0, 255.0) : 0.0;
      const auto out = static_cast<uint8_t>(std::lround(clamped));
      tables[static_cast<size_t>(c * 256 + v)] = out;
      identity = identity && out == v;
    }
  }
  if (identity)
    return;
  for (size_t i = 0; i < samples.size(); ++i)
  {
    const size_t c = i % static_cast<size_t>(n);
    samples[i] = static_cast<char>(tables[c * 256 + static_cast<uint8_t>(samples[i])]);
  }
}

CDV_Image* CDV_PDFParser_Image::MakeColorKeyMask(const std::string& samples) const
{
  const int64_t n = GetSampleComponents();
  if (static_cast<int64_t>(m_vecColorKey.size()) < 2 * n || m_nWidth <= 0 || m_nHeight <= 0)
    return nullptr;
  const int64_t pixels = m_nWidth * m_nHeight;
  if (static_cast<uint64_t>(samples.size()) < static_cast<uint64_t>(pixels) * static_cast<uint64_t>(n))
    return nullptr;
  // The byte samples back in the original sample range (widened ones exactly; 16-bit ones by
  // their high byte, so the key is compared in the same units).
  const bool indexed = m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 2;
  const int64_t bits = m_nBitsPerComponent;
  auto original = [&](uint8_t v) -> int64_t {
    if (indexed || bits == 8 || bits == 16)
      return v;
    if (bits == 1 || bits == 2 || bits == 4)
      return v * ((1 << bits) - 1) / 255;
    return v;
  };
  auto keyValue = [&](int64_t k) { return bits == 16 ? k >> 8 : k; };
  const auto* s = reinterpret_cast<const uint8_t*>(samples.data());
  return MakePicture(m_nWidth, m_nHeight, 8, [&](int64_t i, uint8_t* o) {
    bool keyed = true;
    for (int64_t c = 0; c < n && keyed; ++c)
    {
      const int64_t v = original(s[i * n + c]);
      keyed = v >= keyValue(m_vecColorKey[2 * c]) && v <= keyValue(m_vecColorKey[2 * c + 1]);
    }
    o[0] = keyed ? 0 : 255;
  });
}

void CDV_PDFParser_Image::UnpackSamples(std::string& samples) const
{
  const int64_t bits = m_nBitsPerComponent;
  if (bits != 1 && bits != 2 && bits != 4 && bits != 16)
    return;
  const int64_t components = GetSampleComponents();
  const int64_t perRow = m_nWidth * components;
  const int64_t rowBytes = (perRow * bits + 7) / 8;
  if (static_cast<int64_t>(samples.size()) < rowBytes * m_nHeight)
    return;  // too short: the conversion drops it
  const bool indexed = m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 2;
  std::string out(static_cast<size_t>(perRow * m_nHeight), '\0');
  const auto* in = reinterpret_cast<const uint8_t*>(samples.data());
  const int maxValue = (1 << std::min<int64_t>(bits, 8)) - 1;
  for (int64_t y = 0; y < m_nHeight; ++y)
  {
    const uint8_t* row = in + y * rowBytes;
    for (int64_t x = 0; x < perRow; ++x)
    {
      int v;
      if (bits == 16)
        v = row[2 * x];
      else
      {
        const int64_t bit = x * bits;
        v = (row[bit / 8] >> (8 - bits - bit % 8)) & maxValue;
        if (!indexed)
          v = v * 255 / maxValue;
      }
      out[static_cast<size_t>(y * perRow + x)] = static_cast<char>(v);
    }
  }
  samples.swap(out);
}

CDV_PDFParser_Image::CDV_PDFParser_Image(PdfPageInterpreter* owner)
    : CDV_PDFParser_ColorSpace(owner, 2), m_pImageOwner(owner)
{
}

CDV_PDFParser_Image::~CDV_PDFParser_Image()
{
  delete m_pImage;
  delete m_pSoftMask;
}

CDV_Image* CDV_PDFParser_Image::ConvertSamples(const uint8_t* s, size_t length, bool softMask)
{
  const int64_t w = m_nWidth, h = m_nHeight;
  if (w <= 0 || h <= 0)
    return nullptr;
  const int64_t pixels = w * h;
  const CDV_Image* mask = m_pSoftMask;
  // A soft mask of another size is not applied.
  if (mask && (mask->GetWidth() != w || mask->GetHeight() != h || mask->GetBitsPerPixel() != 8))
    mask = nullptr;
  const uint8_t* m = mask ? mask->GetPixels() : nullptr;

  int kind = 0;  // 1 gray, 2 RGB, 3 CMYK, 4 Indexed, 5 Separation, 6 DeviceN
  if (m_nFamily == kPdfFamilyDevice || (m_nFamily == kPdfFamilyCIE && m_nCIEKind == 4))
  {
    const int64_t n = m_nFamily == kPdfFamilyDevice ? (m_nDeviceKind == 1 ? 1 : m_nDeviceKind == 2 ? 3 : 4)
                                                    : m_nComponents;
    kind = n == 1 ? 1 : n == 3 ? 2 : n == 4 ? 3 : 0;
  }
  else if (m_nFamily == kPdfFamilySpecial)
    kind = m_nSpecialKind == 2 ? 4 : m_nSpecialKind == 3 ? 5 : m_nSpecialKind == 4 ? 6 : 0;
  if (kind == 0)
    return nullptr;
  const int64_t per = kind == 1 || kind == 4 || kind == 5 ? 1
                      : kind == 2                         ? 3
                      : kind == 3                         ? 4
                                                          : static_cast<int64_t>(m_vecColorants.size());
  // Decoded data shorter than the picture drops the image.
  if (per <= 0 || static_cast<uint64_t>(length) < static_cast<uint64_t>(pixels) * static_cast<uint64_t>(per))
    return nullptr;

  auto cmykToRgb = [](const uint8_t* c, uint8_t* out) {
    CDV_Color color;
    color.SetModel(kDV_ColorModelCMYK);
    color.SetCMYK(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0);
    const uint32_t v = color.ToARGB();
    out[0] = v & 0xFF, out[1] = (v >> 8) & 0xFF, out[2] = (v >> 16) & 0xFF;
  };
  switch (kind)
  {
    case 1:
      if (softMask)
        return MakePicture(w, h, 8, [&](int64_t i, uint8_t* o) { o[0] = s[i]; });
      return MakePicture(w, h, m ? 32 : 24, [&](int64_t i, uint8_t* o) {
        o[0] = o[1] = o[2] = s[i];
        if (m)
          o[3] = m[i];
      });
    case 2:
      return MakePicture(w, h, m ? 32 : 24, [&](int64_t i, uint8_t* o) {
        std::memcpy(o, s + 3 * i, 3);
        if (m)
          o[3] = m[i];
      });
    case 3:
      return MakePicture(w, h, m ? 32 : 24, [&](int64_t i, uint8_t* o) {
        cmykToRgb(s + 4 * i, o);
        if (m)
          o[3] = 255;
      });
    case 4:
      if (!m_pLookup || m_nLookupCount <= 0)
        return nullptr;
      return MakePicture(w, h, m ? 32 : 24, [&](int64_t i, uint8_t* o) {
        const uint64_t e = m_pLookup[std::min<int64_t>(s[i], m_nLookupCount - 1)];
        o[0] = e & 0xFF, o[1] = (e >> 8) & 0xFF, o[2] = (e >> 16) & 0xFF;
        if (m)
          o[3] = m[i];
      });
    case 5:
      if (softMask)
        return MakePicture(w, h, 8, [&](int64_t i, uint8_t* o) { o[0] = s[i]; });
      return MakePicture(w, h, 32, [&](int64_t i, uint8_t* o) { o[0] = o[1] = o[2] = o[3] = s[i]; });
    case 6:
    {
      if (!m && per != 4)
        return nullptr;
      uint8_t acc[4] = {0, 0, 0, 0};
      return MakePicture(w, h, m ? 32 : 24, [&](int64_t i, uint8_t* o) {
        const uint8_t* p = s + per * i;
        if (!m)
        {
          cmykToRgb(p, o);
          return;
        }
        for (int64_t c = 0; c < per; ++c)
        {
          const int32_t colorant = m_vecColorants[c];
          if (colorant < 4)
            acc[colorant] = p[c];
          else if (p[c] != 0)
          {
            auto it = m_mapSpotColors.find(c);
            if (it == m_mapSpotColors.end())
              continue;
            double cmyk[4];
            it->second->m_color.GetCMYK(cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
            // A tint transform may give a component that is not a number: that ink stays as it is.
            for (int j = 0; j < 4; ++j)
            {
              const double ink = cmyk[j] * p[c] / 255.0 * 255.0;
              acc[j] = std::isfinite(ink) ? static_cast<uint8_t>(std::clamp(ink, 0.0, 255.0)) : acc[j];
            }
          }
        }
        cmykToRgb(acc, o);
        o[3] = 255;
      });
    }
    default:
      return nullptr;
  }
}

bool CDV_PDFParser_Image::Parse(PdfObject* stream, PdfObject* dictionary, PdfVecObjects* objects, bool softMask)
{
  PdfPageInterpreter* owner = m_pImageOwner;
  PdfObject* width = PdfDictKey(dictionary, "Width");
  if (!width || !IsPdfNumber(*width))
    return false;
  PdfObject* height = PdfDictKey(dictionary, "Height");
  if (!height || !IsPdfNumber(*height))
    return false;
  m_nWidth = PdfWhole(*width);
  m_nHeight = PdfWhole(*height);
  const int64_t maxPixels = owner ? owner->m_limits.m_nMaxImagePixels : PdfImportLimits().m_nMaxImagePixels;
  if (m_nWidth <= 0 || m_nHeight <= 0 || m_nWidth > maxPixels || m_nHeight > maxPixels ||
      m_nWidth * m_nHeight > maxPixels)
    return false;
  if (PdfObject* space = PdfDictKey(dictionary, "ColorSpace"))
    CDV_PDFParser_ColorSpace::Parse(space, objects);
  if (PdfObject* bits = PdfDictKey(dictionary, "BitsPerComponent"); bits && IsPdfNumber(*bits))
    m_nBitsPerComponent = PdfWhole(*bits);
  if (PdfObject* filter = PdfDictKey(dictionary, "Filter"))
  {
    if (filter->IsName())
      m_vecFilters.push_back(filter->GetName().GetName());
    else if (filter->IsArray())
      for (const PdfObject& item : filter->GetArray())
        if (item.IsName())
          m_vecFilters.push_back(item.GetName().GetName());
  }
  if (PdfObject* intent = PdfDictKey(dictionary, "Intent"); intent && intent->IsName())
    m_strIntent = intent->GetName().GetName();
  if (PdfObject* mask = PdfDictKey(dictionary, "ImageMask"); mask && mask->IsBool())
    m_bImageMask = mask->GetBool();
  ReadImageNumberArray(PdfDictKey(dictionary, "Decode"), m_vecDecode,
                       [](const PdfObject& item) { return PdfReal(item); });
  if (!softMask)
    ReadImageNumberArray(PdfDictKey(dictionary, "Mask"), m_vecColorKey,
                         [](const PdfObject& item) { return PdfWhole(item); });
  if (PdfObject* name = PdfDictKey(dictionary, "Name"); name && name->IsName())
    m_strImageName = name->GetName().GetName();
  if (PdfObject* smask = PdfDictKey(dictionary, "SMask"); smask && smask->IsReference() && !softMask)
  {
    PdfObject* maskStream = ResolvePdfObject(smask, objects);
    if (maskStream && maskStream->IsDictionary() && maskStream != stream)
    {
      CDV_PDFParser_Image mask(owner);
      if (mask.Parse(maskStream, maskStream, objects, true))
        std::swap(m_pSoftMask, mask.m_pSoftMask);
    }
  }
  const uint64_t cap = owner ? owner->m_limits.m_nMaxStreamBytes : PdfImportLimits().m_nMaxStreamBytes;
  const bool jpx = !m_vecFilters.empty() && m_vecFilters.back() == "JPXDecode" && m_vecFilters.size() == 1 &&
                   stream->HasStream() && !m_bImageMask;
  SDV_PdfJpxPicture decoded;
  if (jpx)
  {
    // JPEG 2000 carries its own colour space and sample size: the dictionary's colour space, when
    // it has one, must take as many components; its alpha channel is the soft mask when
    // SMaskInData says so (and no SMask is named), else it is left out.
    char* raw = nullptr;
    pdf_long rawLength = 0;
    stream->GetStream()->GetCopy(&raw, &rawLength);
    std::unique_ptr<char, decltype(&podofo_free)> rawHolder(raw, &podofo_free);
    if (!raw || rawLength <= 0 || (owner && !owner->ChargeDecodedBytes(static_cast<uint64_t>(rawLength))))
      return false;
    const uint64_t maxPixels = owner ? owner->m_limits.m_nMaxImagePixels : PdfImportLimits().m_nMaxImagePixels;
    if (!DecodePdfJpx(std::string(raw, static_cast<size_t>(rawLength)), maxPixels, decoded) ||
        decoded.m_nWidth != m_nWidth || decoded.m_nHeight != m_nHeight)
      return false;
    if (owner && !owner->ChargeDecodedBytes(decoded.m_samples.size() + decoded.m_alpha.size()))
      return false;
    // A soft mask takes the first component.
    const int64_t components = softMask ? 1 : decoded.m_nComponents;
    if (softMask || m_nFamily == kPdfFamilyNone || GetSampleComponents() != components)
    {
      m_nFamily = kPdfFamilyDevice;
      m_nDeviceKind = components == 4 ? 3 : components >= 3 ? 2 : 1;
      m_nComponents = m_nDeviceKind == 3 ? 4 : m_nDeviceKind == 2 ? 3 : 1;
    }
    m_nBitsPerComponent = 8;
    m_vecDecode.clear();
    const PdfObject* inData = PdfDictKey(dictionary, "SMaskInData");
    const bool useAlpha = inData && IsPdfNumber(*inData) && PdfWhole(*inData) >= 1;
    if (!softMask && !m_pSoftMask && useAlpha && !decoded.m_alpha.empty())
      m_pSoftMask = MakePicture(m_nWidth, m_nHeight, 8, [&](int64_t i, uint8_t* o) {
        o[0] = static_cast<uint8_t>(decoded.m_alpha[static_cast<size_t>(i)]);
      });
  }
  if (m_bImageMask && !softMask)
  {
    // A stencil: one bit a sample, painted where it is 0 ([1 0] Decode: where it is 1). The
    // picture is black, opaque where painted; the importer gives it the fill colour.
    std::string bits;
    if (!DecodePdfStream(stream, bits, cap, owner) || bits.empty())
      return false;
    const int64_t row = (m_nWidth + 7) / 8;
    if (static_cast<uint64_t>(bits.size()) < static_cast<uint64_t>(row) * static_cast<uint64_t>(m_nHeight))
      return false;
    const int paintedBit = m_vecDecode.size() >= 2 && m_vecDecode[0] > m_vecDecode[1] ? 1 : 0;
    CDV_Image* stencil = MakePicture(m_nWidth, m_nHeight, 32, [&](int64_t i, uint8_t* o) {
      const int64_t x = i % m_nWidth, y = i / m_nWidth;
      const int bit = (static_cast<uint8_t>(bits[static_cast<size_t>(y * row + x / 8)]) >> (7 - x % 8)) & 1;
      o[0] = o[1] = o[2] = 0;
      o[3] = bit == paintedBit ? 255 : 0;
    });
    if (!stencil)
      return false;
    delete m_pImage;
    m_pImage = stencil;
    if (owner && owner->m_sink.OnImage)
      owner->m_sink.OnImage(this, owner->m_sink.m_pUser);
    return true;
  }
  if (m_nFamily == kPdfFamilyNone)
    return false;

  CDV_Image* picture = nullptr;
  if (jpx)
  {
    // Only the components the colour space takes, each pixel's first ones.
    const int64_t per = GetSampleComponents();
    std::string samples;
    if (per == decoded.m_nComponents)
      samples.swap(decoded.m_samples);
    else
    {
      samples.resize(static_cast<size_t>(m_nWidth * m_nHeight * per));
      for (int64_t i = 0; i < m_nWidth * m_nHeight; ++i)
        std::memcpy(&samples[static_cast<size_t>(i * per)],
                    &decoded.m_samples[static_cast<size_t>(i * decoded.m_nComponents)], static_cast<size_t>(per));
    }
    picture = ConvertSamples(reinterpret_cast<const uint8_t*>(samples.data()), samples.size(), softMask);
  }
  else if (!m_vecFilters.empty() && m_vecFilters.back() == "DCTDecode" && m_vecFilters.size() == 1 && !softMask &&
           stream->HasStream())
  {
    // JPEG data goes through the program's own decoder (Adobe CMYK included).
    char* raw = nullptr;
    pdf_long rawLength = 0;
    stream->GetStream()->GetCopy(&raw, &rawLength);
    std::unique_ptr<char, decltype(&podofo_free)> rawHolder(raw, &podofo_free);
    if (owner && !owner->ChargeDecodedBytes(static_cast<uint64_t>(rawLength)))
      return false;
    CDV_ImageJpg jpeg;
    if (!raw || rawLength <= 0 || !jpeg.LoadFromMemory(reinterpret_cast<const uint8_t*>(raw), static_cast<size_t>(rawLength)))
      return false;
    if (jpeg.GetWidth() != m_nWidth || jpeg.GetHeight() != m_nHeight)
      return false;
    const CDV_Image* mask = m_pSoftMask && m_pSoftMask->GetWidth() == m_nWidth && m_pSoftMask->GetHeight() == m_nHeight
                                ? m_pSoftMask
                                : nullptr;
    const int64_t step = jpeg.GetBitsPerPixel() / 8;
    const uint8_t* px = jpeg.GetPixels();
    picture = MakePicture(m_nWidth, m_nHeight, mask ? 32 : 24, [&](int64_t i, uint8_t* o) {
      std::memcpy(o, px + i * step, 3);
      if (mask)
        o[3] = mask->GetPixels()[i];
    });
  }
  else
  {
    std::string samples;
    if (!DecodePdfStream(stream, samples, cap, owner) || samples.empty())
      return false;
    UnpackSamples(samples);
    // A colour key is matched on the samples as stored, before Decode; it stands in for a soft
    // mask of gray, RGB and palette images.
    if (!softMask && !m_pSoftMask && !m_vecColorKey.empty())
    {
      const bool keyable = (m_nFamily == kPdfFamilyDevice && m_nDeviceKind != 3) ||
                           (m_nFamily == kPdfFamilyCIE && m_nCIEKind == 4 && (m_nComponents == 1 || m_nComponents == 3)) ||
                           (m_nFamily == kPdfFamilySpecial && m_nSpecialKind == 2);
      if (keyable)
        m_pSoftMask = MakeColorKeyMask(samples);
    }
    ApplyDecode(samples);
    picture = ConvertSamples(reinterpret_cast<const uint8_t*>(samples.data()), samples.size(), softMask);
  }
  if (!picture)
    return false;
  if (softMask)
  {
    delete m_pSoftMask;
    m_pSoftMask = picture;
    return true;
  }
  delete m_pImage;
  m_pImage = picture;
  if (owner && owner->m_sink.OnImage)
    owner->m_sink.OnImage(this, owner->m_sink.m_pUser);
  return true;
}
