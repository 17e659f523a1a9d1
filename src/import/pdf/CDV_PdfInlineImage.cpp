#include "import/pdf/internal/CDV_PdfInlineImage.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "import/pdf/internal/CDV_PdfContentScanner.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// Candidate ends of filtered data tried before the first one is taken.
constexpr int kMaxEndsTried = 64;

const char* FullKey(const std::string& key)
{
  static const std::pair<const char*, const char*> kKeys[] = {
      {"BPC", "BitsPerComponent"},
      {"CS", "ColorSpace"},
      {"D", "Decode"},
      {"DP", "DecodeParms"},
      {"F", "Filter"},
      {"H", "Height"},
      {"IM", "ImageMask"},
      {"I", "Interpolate"},
      {"W", "Width"},
      {"L", "Length"},
  };
  for (const auto& [shortKey, full] : kKeys)
    if (key == shortKey)
      return full;
  return nullptr;
}

// A name of a colour space or a filter written out (others as they are).
PdfName FullName(const PdfName& name)
{
  static const std::pair<const char*, const char*> kNames[] = {
      {"G", "DeviceGray"},       {"RGB", "DeviceRGB"},      {"CMYK", "DeviceCMYK"}, {"I", "Indexed"},
      {"AHx", "ASCIIHexDecode"}, {"A85", "ASCII85Decode"},  {"LZW", "LZWDecode"},   {"Fl", "FlateDecode"},
      {"RL", "RunLengthDecode"}, {"CCF", "CCITTFaxDecode"}, {"DCT", "DCTDecode"},
  };
  const std::string text = name.GetName();
  for (const auto& [shortName, full] : kNames)
    if (text == shortName)
      return PdfName(full);
  return name;
}

// A value of ColorSpace or Filter with its names written out: a name, or an array's names
// (the base of an Indexed space among them).
PdfObject FullValue(const PdfVariant& value)
{
  if (value.IsName())
    return PdfObject(FullName(value.GetName()));
  if (!value.IsArray())
    return PdfObject(value);
  PdfArray array;
  for (const PdfObject& item : value.GetArray())
    array.push_back(item.IsName() ? PdfObject(FullName(item.GetName())) : item);
  return PdfObject(array);
}

int64_t WholeKey(const PdfDictionary& dictionary, const char* key, int64_t fallback)
{
  const PdfObject* value = dictionary.GetKey(PdfName(key));
  return value && IsPdfNumber(*value) ? PdfWhole(*value) : fallback;
}

// The bytes the samples take: rows of whole bytes.
uint64_t SampleBytes(PdfPageInterpreter& in, const PdfDictionary& dictionary)
{
  const int64_t width = WholeKey(dictionary, "Width", 0), height = WholeKey(dictionary, "Height", 0);
  const PdfObject* mask = dictionary.GetKey(PdfName("ImageMask"));
  const bool stencil = mask && mask->IsBool() && mask->GetBool();
  int64_t components = 1, bits = 1;
  if (!stencil)
  {
    bits = WholeKey(dictionary, "BitsPerComponent", 8);
    CDV_PDFParser_Image probe(&in);
    if (PdfObject* space = const_cast<PdfObject*>(dictionary.GetKey(PdfName("ColorSpace"))))
      probe.CDV_PDFParser_ColorSpace::Parse(space, in.GetObjects());
    components = probe.GetSampleComponents();
  }
  const int64_t limit = in.m_limits.m_nMaxImagePixels;
  if (width <= 0 || height <= 0 || width > limit || height > limit || width * height > limit || bits <= 0 || bits > 16)
    return 0;
  const uint64_t row =
      (static_cast<uint64_t>(width) * static_cast<uint64_t>(components) * static_cast<uint64_t>(bits) + 7) / 8;
  return row * static_cast<uint64_t>(height);
}

// Runs `use` with an image stream object of the dictionary and data (the object is the
// interpreter's alone; it is gone afterwards).
template <typename Use>
auto WithImageStream(const PdfDictionary& dictionary, const char* data, size_t length, Use use)
{
  PdfVecObjects scratch;
  scratch.SetAutoDelete(true);
  PdfObject* object = scratch.CreateObject();
  object->GetDictionary() = dictionary;
  PdfMemoryInputStream input(data, static_cast<pdf_long>(length));
  object->GetStream()->SetRawData(&input, static_cast<pdf_long>(length));
  return use(object);
}

// Whether the filtered data of `length` bytes decodes to at least `wanted` bytes; a JPEG, which
// the picture reader decodes itself, whether it ends with its end marker (behind other filters
// it is taken up to the first end).
bool DecodesWhole(PdfPageInterpreter& in, const PdfDictionary& dictionary, const char* data, size_t length,
                  uint64_t wanted)
{
  const PdfObject* filter = dictionary.GetKey(PdfName("Filter"));
  const bool chain = filter->IsArray();
  const PdfObject* last = chain ? &filter->GetArray().back() : filter;
  if (last->IsName() && last->GetName().GetName() == "DCTDecode")
  {
    if (chain && filter->GetArray().size() > 1)
      return true;
    size_t end = length;
    while (end > 0 && IsPdfSpace(static_cast<unsigned char>(data[end - 1])))
      --end;
    return end >= 2 && static_cast<unsigned char>(data[end - 2]) == 0xFF &&
           static_cast<unsigned char>(data[end - 1]) == 0xD9;
  }
  if (wanted == 0)
    return false;
  return WithImageStream(dictionary, data, length, [&](PdfObject* object) {
    std::string decoded;
    DecodePdfStream(object, decoded, std::min<uint64_t>(in.m_limits.m_nMaxStreamBytes, wanted), nullptr, true);
    return decoded.size() >= wanted;
  });
}

}  // namespace

PdfDictionary ReadPdfInlineImageDictionary(const PdfOperandStack& operands)
{
  PdfDictionary dictionary;
  for (size_t i = 0; i + 1 < operands.size(); i += 2)
  {
    if (!operands[i].IsName())
      continue;
    const std::string key = operands[i].GetName().GetName();
    const char* full = FullKey(key);
    const std::string name = full ? full : key;
    const PdfVariant& value = operands[i + 1];
    dictionary.AddKey(PdfName(name), name == "ColorSpace" || name == "Filter" ? FullValue(value) : PdfObject(value));
  }
  return dictionary;
}

size_t MeasurePdfInlineImage(PdfPageInterpreter& in, const PdfDictionary& dictionary, const char* bytes, size_t length)
{
  const uint64_t samples = SampleBytes(in, dictionary);
  const PdfObject* filter = dictionary.GetKey(PdfName("Filter"));
  const bool filtered = filter && (filter->IsName() || (filter->IsArray() && !filter->GetArray().empty()));
  const int64_t given = WholeKey(dictionary, "Length", -1);
  if (given >= 0 && static_cast<uint64_t>(given) <= length)
    return static_cast<size_t>(given);
  if (!filtered && samples > 0 && samples <= length)
    return static_cast<size_t>(samples);
  // Filtered data runs to an "EI" after white space; the first from where it decodes whole.
  const size_t first = FindPdfInlineImageEnd(bytes, length, 0, true);
  size_t at = first;
  for (int tried = 0; filtered && at < length && tried < kMaxEndsTried && in.MayGoOn(); ++tried)
  {
    if (DecodesWhole(in, dictionary, bytes, at, samples))
      return at;
    at = FindPdfInlineImageEnd(bytes, length, at + 2, true);
  }
  if (first < length)
    return first;
  return FindPdfInlineImageEnd(bytes, length, 0, false);
}

bool DrawPdfInlineImage(PdfPageInterpreter& in, const PdfDictionary& dictionary, const char* data, size_t length)
{
  return WithImageStream(dictionary, data, length, [&](PdfObject* object) {
    CDV_PDFParser_Image image(&in);
    return image.Parse(object, object, in.GetObjects(), false);
  });
}
