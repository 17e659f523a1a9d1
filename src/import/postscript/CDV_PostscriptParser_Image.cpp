// The PostScript image parser.
#include "import/postscript/CDV_PostscriptParser_Image.h"

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_Operator.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

CDV_PostscriptVM_Object_Dict* AsDict(CDV_PostscriptVM_Object* object)
{
  return object && object->m_nKind == kPostscriptKindDict ? static_cast<CDV_PostscriptVM_Object_Dict*>(object)
                                                          : nullptr;
}

// The first of the keys present in the dictionary, or null.
CDV_PostscriptVM_Object* GetEither(CDV_PostscriptVM_Object_Dict* dict, const char* key, const char* other)
{
  CDV_PostscriptVM_Object* value = dict->Get(key);
  return value || !other ? value : dict->Get(other);
}

// An array of exactly six elements read into the matrix; the identity otherwise.
void ReadImageMatrix(CDV_PostscriptVM_Object* array, double matrix[9])
{
  SetIdentityMatrix(matrix);
  if (array && array->m_nKind == kPostscriptKindArray && array->GetLength() == 6)
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(array), matrix);
}

bool ReadFlag(CDV_PostscriptVM_Object* value)
{
  return value && value->m_nKind == kPostscriptKindBoolean && value->GetInt() != 0;
}

// The expected size of decoded data: width × height × 4, saturated.
int64_t ExpectedSize(int64_t width, int64_t height)
{
  if (width <= 0 || height <= 0 || width > CDV_PostscriptParser_Image::kMaxPixels ||
      height > CDV_PostscriptParser_Image::kMaxPixels / width)
    return 0;
  return width * height * 4;
}

std::vector<uint8_t> BlockBytes(CDV_PostscriptVM_Object* block)
{
  std::vector<uint8_t> bytes;
  if (block && block->m_nKind == kPostscriptKindString)
    static_cast<CDV_PostscriptVM_Object_String*>(block)->GetBytes(bytes);
  return bytes;
}

}  // namespace

CDV_PostscriptParser_Image::CDV_PostscriptParser_Image(CDV_PostscriptVM* vm) : m_pVM(vm)
{
  SetIdentityMatrix(m_matrix);
}

CDV_PostscriptParser_Image::~CDV_PostscriptParser_Image() = default;

bool CDV_PostscriptParser_Image::Allocate()
{
  m_Pixels.clear();
  if (m_nWidth <= 0 || m_nHeight <= 0 || m_nWidth > kMaxPixels || m_nHeight > kMaxPixels / m_nWidth)
    return false;
  m_Pixels.assign(static_cast<size_t>(m_nWidth * m_nHeight * 3), 0);
  return true;
}

void CDV_PostscriptParser_Image::Convert(const std::vector<uint8_t>& data, int components, bool planar, int64_t stride)
{
  const int64_t size = static_cast<int64_t>(data.size());
  auto sample = [&](int64_t index) -> double { return index < size ? data[static_cast<size_t>(index)] : 0; };
  for (int64_t y = 0; y < m_nHeight; ++y)
  {
    uint8_t* row = m_Pixels.data() + y * m_nWidth * 3;
    for (int64_t x = 0; x < m_nWidth; ++x)
    {
      double v[4] = {0, 0, 0, 0};
      for (int j = 0; j < components; ++j)
        v[j] = planar ? sample(y * stride * m_nWidth + j * m_nWidth + x) : sample((y * m_nWidth + x) * components + j);
      uint8_t* pixel = row + x * 3;
      if (components == 1)
      {
        pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(v[0]);
      }
      else if (components == 3)
      {
        for (int j = 0; j < 3; ++j)
          pixel[j] = static_cast<uint8_t>(v[j]);
      }
      else
      {
        CDV_Color color;
        color.SetCMYK(v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0);
        double rgb[3];
        color.GetRGB(rgb[0], rgb[1], rgb[2]);
        for (int j = 0; j < 3; ++j)
          pixel[j] = static_cast<uint8_t>(static_cast<int>(rgb[j] * 255.0));
      }
    }
  }
}

bool CDV_PostscriptParser_Image::ParseDictImage(CDV_PostscriptVM_Object* dictionary, CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object_Dict* dict = AsDict(dictionary);
  if (!dict || !vm)
    return false;
  if (CDV_PostscriptVM_Object* v = dict->Get("Width"))
    m_nWidth = v->GetInt();
  if (CDV_PostscriptVM_Object* v = dict->Get("Height"))
    m_nHeight = v->GetInt();
  if (CDV_PostscriptVM_Object* v = dict->Get("BitsPerComponent"))
    m_nBitsPerComponent = v->GetInt();
  m_bMultipleDataSources = ReadFlag(dict->Get("MultipleDataSources"));
  ReadImageMatrix(dict->Get("ImageMatrix"), m_matrix);
  m_bHasPageSize = GetCorelPageSize(vm, m_dPageWidth, m_dPageHeight) ? 1 : 0;

  CDV_PostscriptVM_Object* source = dict->Get("DataSource");
  if (!source || source->m_nKind != kPostscriptKindFile)
    return true;
  auto* file = static_cast<CDV_PostscriptVM_Object_File*>(source);
  CDV_PostscriptVM_Object_GState* gs = vm->m_GStateStack.GetCurrentGState();
  const std::string space = gs->GetColorSpaceName();
  const int64_t components = gs->GetComponentCount();
  for (CDV_PostscriptVM_Object_FileFilter* filter : file->m_Filters)
  {
    if (!filter || filter->m_Text != "ASCII85Decode")
      continue;
    std::vector<uint8_t> text;
    if (!vm->m_Tokenizer.ReadAscii85Text(text))
      continue;
    int64_t length = ExpectedSize(m_nWidth, m_nHeight);
    std::vector<uint8_t> data;
    if (!filter->Decode(text.data(), static_cast<int64_t>(text.size()), length, data) || data.empty())
      continue;
    if (!Allocate())
      return true;
    if (space == "DeviceRGB" && components == 3)
      Convert(data, 3, m_bMultipleDataSources, 3);
    else if (space == "DeviceCMYK" && components == 4)
      Convert(data, 4, m_bMultipleDataSources, 4);
    else if (space == "DeviceGray" && components == 1)
      Convert(data, 1, false, 1);
    if (vm->m_pfnImage)
      vm->m_pfnImage(this, vm->m_pUserData);
    return true;
  }
  return true;
}

bool CDV_PostscriptParser_Image::ParseBinaryImage(CDV_PostscriptVM_Object* block, CDV_PostscriptVM* vm)
{
  auto* section = dynamic_cast<CDV_PostscriptVM_Object_StringBinaryData*>(block);
  if (!section || !vm || (section->m_LeadingText != "img" && section->m_LeadingText != "beginimage"))
    return true;
  CDV_PostscriptVM_Object* popped = vm->m_OperandStack.Pop();
  if (!popped)
  {
    SetErrorCode(vm, kErrorStackUnderflow);
    return false;
  }
  struct Releaser
  {
    CDV_PostscriptVM_Object* object;
    ~Releaser() { Release(object); }
  } keep{popped};
  CDV_PostscriptVM_Object_Dict* dict = AsDict(popped);
  if (!dict)
    return true;

  CDV_PostscriptVM_Object* v = GetEither(dict, "W", "Width");
  m_nWidth = v ? v->GetInt() : 0;
  v = GetEither(dict, "H", "Height");
  m_nHeight = v ? v->GetInt() : 0;
  v = dict->Get("BitPerComponent");
  m_nBitsPerComponent = v ? v->GetInt() : 8;
  m_bMultipleDataSources = ReadFlag(dict->Get("MultipleDataSources"));
  ReadImageMatrix(GetEither(dict, "M", "ImageMatrix"), m_matrix);

  std::vector<uint8_t> data;
  CDV_PostscriptVM_Object_Dict* userdict = vm->m_DictStack.FindDictByName("userdict");
  CDV_PostscriptVM_Object_Dict* agm = userdict ? AsDict(userdict->Get("Adobe_AGM_Image")) : nullptr;
  if (agm)
  {
    CDV_PostscriptVM_Object* chain = GetEither(agm, "AGMIMG_fl", "AGMIMG_filter");
    if (!chain || chain->m_nKind != kPostscriptKindFile)
      return true;
    auto* file = static_cast<CDV_PostscriptVM_Object_File*>(chain);
    if (file->m_Filters.empty())
      return true;
    data = BlockBytes(section);
    for (CDV_PostscriptVM_Object_FileFilter* filter : file->m_Filters)
    {
      int64_t length = ExpectedSize(m_nWidth, m_nHeight);
      std::vector<uint8_t> decoded;
      if (!filter || !filter->Decode(data.data(), static_cast<int64_t>(data.size()), length, decoded) ||
          decoded.empty())
        return true;
      data.swap(decoded);
    }
  }
  else
  {
    CDV_PostscriptVM_Object* procedure = dict->Get("DataSource");
    if (!procedure || procedure->m_nKind != kPostscriptKindArray)
      return true;
    const std::vector<uint8_t> bytes = BlockBytes(section);
    auto* file = new CDV_PostscriptVM_Object_File();
    file->SetData(bytes.data(), static_cast<int64_t>(bytes.size()));
    file->Retain();  // one reference for the file stack, one kept here
    vm->m_FileStack.Push(file);
    auto* elements = static_cast<CDV_PostscriptVM_Object_Array*>(procedure);
    elements->Retain();
    bool going = true;
    while (going && !file->AtEnd())
    {
      // A pass that consumes nothing (readhexstring, for one) ends the loop.
      const int64_t before = file->m_nBytesRead;
      for (int64_t i = 0; going && i < elements->GetLength(); ++i)
      {
        CDV_PostscriptVM_Object* element = elements->GetElement(i);
        going = element && ExecuteObject(vm, element->Duplicate()) && !vm->m_bLimitReached;
      }
      if (file->m_nBytesRead == before)
        break;
    }
    Release(elements);
    file->GetDecodedOutput(data);
    if (vm->m_FileStack.Count() > 0 && vm->m_FileStack.Peek(0) == file)
      Release(vm->m_FileStack.Pop());
    Release(file);
    if (data.empty())
      return true;
  }

  if (!Allocate())
    return true;
  CDV_PostscriptVM_Object_GState* gs = vm->m_GStateStack.GetCurrentGState();
  const std::string space = gs->GetColorSpaceName();
  const int64_t components = gs->GetComponentCount();
  if (space == "DeviceCMYK" || space == "DeviceRGB")
  {
    if (space == "DeviceCMYK" && components == 4)
      Convert(data, 4, true, 4);
    else if (space == "DeviceRGB" && components == 3)
      Convert(data, 3, true, 3);
    return true;
  }
  const int64_t n = static_cast<int64_t>(data.size()) / (m_nWidth * m_nHeight);
  int64_t stride = n;
  CDV_PostscriptVM_Object* band = vm->m_DictStack.LookupName("band");
  if (band && band->m_nKind == kPostscriptKindInteger)
    stride = std::max(n, band->GetInt());
  if (n > 3)
    Convert(data, 4, true, stride);
  else if (n == 3)
    Convert(data, 3, true, 3);
  else if (n == 1)
    Convert(data, 1, true, 1);
  return true;
}

bool PaintBinaryImageSection(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* block)
{
  auto* parser = new CDV_PostscriptParser_Image(vm);
  const bool ok = parser->ParseBinaryImage(block, vm);
  if (ok && vm->m_pfnImage)
    vm->m_pfnImage(parser, vm->m_pUserData);
  delete parser;
  return ok;
}

bool PaintDictionaryImage(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* dictionary)
{
  CDV_PostscriptParser_Image parser(vm);
  parser.ParseDictImage(dictionary, vm);
  return !vm->m_bLimitReached;
}

// ---------------------------------------------------------------------------------------------
// The operand and dictionary forms of image, colorimage and imagemask over any data source
// ---------------------------------------------------------------------------------------------

namespace {

// One data source of an image: a string (used again as often as needed), a procedure (run for
// each piece, answering a string), or a file (the program's own text, through its filters).
class SDV_ImageSource
{
public:
  explicit SDV_ImageSource(CDV_PostscriptVM_Object* source) : m_pSource(source) {}

  // Appends the next piece; false when the source gives no more.
  bool Next(CDV_PostscriptVM* vm, std::vector<uint8_t>& out, size_t wanted)
  {
    if (!m_pSource || m_bEnded)
      return false;
    if (m_pSource->m_nKind == kPostscriptKindString && !m_pSource->IsExecutable())
    {
      std::vector<uint8_t> bytes;
      GetStringData(static_cast<CDV_PostscriptVM_Object_String*>(m_pSource), bytes);
      if (bytes.empty())
        return false;
      out.insert(out.end(), bytes.begin(), bytes.end());
      return true;
    }
    if (m_pSource->m_nKind == kPostscriptKindArray)
    {
      const int64_t depth = vm->m_OperandStack.Count();
      if (!m_pSource->Execute(vm) || vm->m_bLimitReached)
        return m_bEnded = true, false;
      if (vm->m_OperandStack.Count() <= depth)
        return m_bEnded = true, false;
      TDV_PostscriptRef piece(vm->m_OperandStack.Pop());
      if (!piece || piece->m_nKind != kPostscriptKindString)
        return m_bEnded = true, false;
      std::vector<uint8_t> bytes;
      GetStringData(static_cast<CDV_PostscriptVM_Object_String*>(piece.get()), bytes);
      if (bytes.empty())
        return m_bEnded = true, false;
      out.insert(out.end(), bytes.begin(), bytes.end());
      return true;
    }
    if (m_pSource->m_nKind == kPostscriptKindFile)
    {
      m_bEnded = true;
      auto* file = static_cast<CDV_PostscriptVM_Object_File*>(m_pSource);
      if (!file->m_bProgramText)
        return false;
      return ReadProgramData(vm, file->m_FilterNames, out, wanted);
    }
    return false;
  }

private:
  // The program text after the operator through the file's filters: a text encoding first
  // (base-85 or hexadecimal, read to its end marker), then run-length or Flate stages; no
  // filter reads the bytes as they stand.
  static bool ReadProgramData(CDV_PostscriptVM* vm, const std::vector<std::string>& filters, std::vector<uint8_t>& out,
                              size_t wanted)
  {
    CDV_PostscriptVM_Scanner& scanner = vm->m_Tokenizer;
    std::vector<uint8_t> data;
    size_t stage = 0;
    if (filters.empty())
      return scanner.ReadRawBytes(wanted, out) > 0;
    const std::string& first = filters[0];
    if (first == "ASCII85Decode" || first == "A85")
    {
      std::vector<uint8_t> text;
      if (!scanner.ReadAscii85Text(text))
        return false;
      int64_t length = static_cast<int64_t>(wanted);
      CDV_PostscriptVM_Object_FileFilter_Ascii85 decoder;
      if (!decoder.Decode(text.data(), static_cast<int64_t>(text.size()), length, data))
        return false;
    }
    else if (first == "ASCIIHexDecode" || first == "AHx")
    {
      bool ended = false;
      scanner.ReadHexBytes(SIZE_MAX, data, ended);
    }
    else
      return false;
    for (stage = 1; stage < filters.size(); ++stage)
    {
      std::vector<uint8_t> decoded;
      int64_t length = static_cast<int64_t>(wanted);
      if (filters[stage] == "RunLengthDecode" || filters[stage] == "RL")
      {
        CDV_PostscriptVM_Object_FileFilter_RunLength decoder;
        if (!decoder.Decode(data.data(), static_cast<int64_t>(data.size()), length, decoded))
          return false;
      }
      else if (filters[stage] == "FlateDecode" || filters[stage] == "Fl")
      {
        if (!InflateImageData(data, decoded, std::max<size_t>(wanted, 1)))
          return false;
      }
      else
        return false;
      data.swap(decoded);
    }
    out.insert(out.end(), data.begin(), data.end());
    return !data.empty();
  }

  static bool InflateImageData(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t cap)
  {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
      return false;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK && out.size() < cap)
    {
      z.next_out = chunk;
      z.avail_out = sizeof chunk;
      status = inflate(&z, Z_NO_FLUSH);
      out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    }
    inflateEnd(&z);
    return !out.empty();
  }

  CDV_PostscriptVM_Object* m_pSource;
  bool m_bEnded = false;
};

// The colour space an image's samples are read in.
struct SDV_ImageSpace
{
  int components = 1;      // samples per pixel
  int kind = 0;            // 0 grey, 1 RGB, 2 CMYK, 3 indexed
  int baseComponents = 3;  // indexed: the base space's components
  int baseKind = 1;
  std::vector<uint8_t> lookup;  // indexed: the table's bytes
  int64_t highest = 0;          // indexed: the highest index
};

bool SpaceFromName(const std::string& name, SDV_ImageSpace& space)
{
  if (name == "DeviceGray" || name == "CIEBasedA" || name == "G")
    space = {1, 0};
  else if (name == "DeviceRGB" || name == "CIEBasedABC" || name == "RGB")
    space = {3, 1};
  else if (name == "DeviceCMYK" || name == "CIEBasedDEFG" || name == "CMYK")
    space = {4, 2};
  else
    return false;
  return true;
}

// The current colour space of the graphics state (device spaces and indexed over them).
bool CurrentImageSpace(CDV_PostscriptVM_Object_GState* gs, SDV_ImageSpace& space)
{
  const std::string name = gs->GetColorSpaceName();
  if (name != "Indexed")
    return SpaceFromName(name, space);
  CDV_PostscriptVM_Object_Array* array = gs->m_ColorArray;
  if (!array || array->GetLength() < 4)
    return false;
  SDV_ImageSpace base;
  CDV_PostscriptVM_Object* baseName = array->GetElement(1);
  if (!baseName)
    return false;
  if (baseName->m_nKind == kPostscriptKindArray && baseName->GetLength() > 0)
    baseName = static_cast<CDV_PostscriptVM_Object_Array*>(baseName)->GetElement(0);
  if (!baseName || !SpaceFromName(baseName->GetText(), base))
    return false;
  space.components = 1;
  space.kind = 3;
  space.baseComponents = base.components;
  space.baseKind = base.kind;
  space.highest = array->GetElement(2) ? array->GetElement(2)->GetInt() : 0;
  CDV_PostscriptVM_Object* table = array->GetElement(3);
  if (table && table->m_nKind == kPostscriptKindString)
    static_cast<CDV_PostscriptVM_Object_String*>(table)->GetBytes(space.lookup);
  return !space.lookup.empty();
}

// Reads sample number `index` of `bits` bits from a row.
uint32_t SampleAt(const std::vector<uint8_t>& data, size_t rowStart, int64_t index, int bits)
{
  if (bits == 8)
  {
    const size_t at = rowStart + static_cast<size_t>(index);
    return at < data.size() ? data[at] : 0;
  }
  if (bits == 16)
  {
    const size_t at = rowStart + static_cast<size_t>(index) * 2;
    return at + 1 < data.size() ? static_cast<uint32_t>(data[at]) : 0;  // the high byte
  }
  const uint64_t bit = static_cast<uint64_t>(index) * static_cast<uint64_t>(bits);
  const size_t at = rowStart + static_cast<size_t>(bit / 8);
  if (at >= data.size())
    return 0;
  const int shift = 8 - bits - static_cast<int>(bit % 8);
  return (data[at] >> shift) & ((1u << bits) - 1);
}

}  // namespace

bool CDV_PostscriptParser_Image::ReadSamples(CDV_PostscriptVM* vm, const std::vector<CDV_PostscriptVM_Object*>& sources,
                                             int kind, int components, bool multiple, const double* decode,
                                             const SDV_ImageSpaceRef& spaceRef)
{
  (void)kind;
  const SDV_ImageSpace& space = *static_cast<const SDV_ImageSpace*>(spaceRef.space);
  const int bits = static_cast<int>(m_nBitsPerComponent);
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16)
    return false;
  if (!Allocate())
    return false;
  const int64_t W = m_nWidth, H = m_nHeight;
  const int planes = multiple ? components : 1;
  const int perPlane = multiple ? 1 : components;
  const size_t rowBytes = static_cast<size_t>((W * perPlane * bits + 7) / 8);
  const size_t planeBytes = rowBytes * static_cast<size_t>(H);
  // Every plane's data, the sources asked in turn as the planes fill.
  std::vector<std::vector<uint8_t>> data(static_cast<size_t>(planes));
  std::vector<SDV_ImageSource> readers;
  for (int p = 0; p < planes; ++p)
    readers.emplace_back(p < static_cast<int>(sources.size()) ? sources[static_cast<size_t>(p)] : nullptr);
  for (bool going = true; going;)
  {
    going = false;
    for (int p = 0; p < planes; ++p)
    {
      std::vector<uint8_t>& plane = data[static_cast<size_t>(p)];
      if (plane.size() >= planeBytes)
        continue;
      if (readers[static_cast<size_t>(p)].Next(vm, plane, planeBytes - plane.size()))
        going = true;
    }
    if (vm->m_bLimitReached)
      return false;
  }
  bool any = false;
  for (const auto& plane : data)
    any = any || !plane.empty();
  if (!any)
    return false;
  const double maxSample = std::ldexp(1.0, bits) - 1.0;
  if (m_bMask)
    m_Alpha.assign(static_cast<size_t>(W * H), 0);
  for (int64_t y = 0; y < H; ++y)
  {
    for (int64_t x = 0; x < W; ++x)
    {
      double v[4] = {0, 0, 0, 0};
      for (int c = 0; c < components && c < 4; ++c)
      {
        const int p = multiple ? c : 0;
        const int64_t index = multiple ? x : x * components + c;
        const uint32_t sample = SampleAt(data[static_cast<size_t>(p)], static_cast<size_t>(y) * rowBytes, index, bits);
        v[c] = decode[2 * c] + static_cast<double>(sample) * (decode[2 * c + 1] - decode[2 * c]) / maxSample;
      }
      uint8_t* pixel = m_Pixels.data() + (y * W + x) * 3;
      const auto channel = [](double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5); };
      if (m_bMask)
      {
        // The samples that paint (decoded 0) take the fill colour; the others are clear.
        for (int j = 0; j < 3; ++j)
          pixel[j] = channel(m_MaskColor[j]);
        m_Alpha[static_cast<size_t>(y * W + x)] = v[0] < 0.5 ? 255 : 0;
        continue;
      }
      int spaceKind = space.kind;
      if (space.kind == 3)
      {
        // An index into the table of base colours.
        const int64_t i = std::clamp<int64_t>(static_cast<int64_t>(std::lround(v[0])), 0, space.highest);
        for (int c = 0; c < space.baseComponents; ++c)
        {
          const size_t at = static_cast<size_t>(i * space.baseComponents + c);
          v[c] = at < space.lookup.size() ? space.lookup[at] / 255.0 : 0.0;
        }
        spaceKind = space.baseKind;
      }
      if (spaceKind == 0)
        pixel[0] = pixel[1] = pixel[2] = channel(v[0]);
      else if (spaceKind == 1)
        for (int j = 0; j < 3; ++j)
          pixel[j] = channel(v[j]);
      else
      {
        CDV_Color color;
        color.SetCMYK(v[0], v[1], v[2], v[3]);
        double rgb[3];
        color.GetRGB(rgb[0], rgb[1], rgb[2]);
        for (int j = 0; j < 3; ++j)
          pixel[j] = channel(rgb[j]);
      }
    }
  }
  return true;
}

bool PaintOperatorImage(CDV_PostscriptVM* vm, int kind, CDV_PostscriptVM_Object* dictionary)
{
  // kind 0 image, 1 colorimage, 2 imagemask.
  CDV_PostscriptParser_Image parser(vm);
  std::vector<TDV_PostscriptRef> held;
  std::vector<CDV_PostscriptVM_Object*> sources;
  SDV_ImageSpace space;
  int components = 1;
  bool multiple = false;
  std::vector<double> decode;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  parser.m_bMask = kind == 2;
  for (int j = 0; j < 3; ++j)
    parser.m_MaskColor[j] = gs->m_FillRgb[j];
  if (dictionary)
  {
    auto* dict = AsDict(dictionary);
    if (!dict)
      return true;
    CDV_PostscriptVM_Object* v = dict->Get("Width");
    parser.m_nWidth = v ? v->GetInt() : 0;
    v = dict->Get("Height");
    parser.m_nHeight = v ? v->GetInt() : 0;
    v = dict->Get("BitsPerComponent");
    parser.m_nBitsPerComponent = v ? v->GetInt() : (parser.m_bMask ? 1 : 8);
    ReadImageMatrix(dict->Get("ImageMatrix"), parser.m_matrix);
    multiple = ReadFlag(dict->Get("MultipleDataSources"));
    if (!parser.m_bMask && !CurrentImageSpace(gs, space))
      return true;
    components = parser.m_bMask ? 1 : space.components;
    if (CDV_PostscriptVM_Object* d = dict->Get("Decode"); d && d->m_nKind == kPostscriptKindArray)
    {
      auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(d);
      for (int64_t i = 0; i < array->GetLength(); ++i)
        decode.push_back(array->GetElement(i) ? array->GetElement(i)->GetReal() : 0.0);
    }
    CDV_PostscriptVM_Object* source = dict->Get("DataSource");
    if (multiple && source && source->m_nKind == kPostscriptKindArray && !source->IsExecutable())
    {
      auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(source);
      for (int64_t i = 0; i < array->GetLength(); ++i)
        sources.push_back(array->GetElement(i));
    }
    else
      sources.push_back(source);
  }
  else
  {
    // width height bits/polarity matrix source(s) [multi ncomp]
    int64_t ncomp = 1;
    // colorimage without its multi and ncomp operands is read as image is.
    if (kind == 1 && (vm->m_OperandStack.Count() < 2 || vm->m_OperandStack.Peek(0)->m_nKind != kPostscriptKindInteger ||
                      vm->m_OperandStack.Peek(1)->m_nKind != kPostscriptKindBoolean))
      kind = 0;
    if (kind == 1)
    {
      TDV_PostscriptRef n(PopOperand(vm));
      TDV_PostscriptRef multi(PopOperand(vm));
      if (!n || !multi)
        return false;
      ncomp = n->GetInt();
      multiple = multi->GetInt() != 0;
      if (ncomp != 1 && ncomp != 3 && ncomp != 4)
        return FailOperator(vm, kErrorRange);
    }
    const int64_t count = multiple ? ncomp : 1;
    std::vector<TDV_PostscriptRef> popped;
    for (int64_t i = 0; i < count; ++i)
    {
      TDV_PostscriptRef source(PopOperand(vm));
      if (!source)
        return false;
      popped.push_back(std::move(source));
    }
    for (auto it = popped.rbegin(); it != popped.rend(); ++it)
    {
      sources.push_back(it->get());
      held.push_back(std::move(*it));
    }
    TDV_PostscriptRef matrix(PopOperand(vm));
    TDV_PostscriptRef third(PopOperand(vm));
    TDV_PostscriptRef height(PopOperand(vm));
    TDV_PostscriptRef width(PopOperand(vm));
    if (!matrix || !third || !height || !width)
      return false;
    parser.m_nWidth = width->GetInt();
    parser.m_nHeight = height->GetInt();
    ReadImageMatrix(matrix.get(), parser.m_matrix);
    if (kind == 2)
    {
      parser.m_nBitsPerComponent = 1;
      // Polarity true paints the samples of 1.
      if (third->GetInt() != 0)
        decode = {1.0, 0.0};
    }
    else
      parser.m_nBitsPerComponent = third->GetInt();
    components = static_cast<int>(ncomp);
    if (kind == 0)
      space = {1, 0};
    else
      SpaceFromName(ncomp == 1 ? "DeviceGray" : ncomp == 3 ? "DeviceRGB" : "DeviceCMYK", space);
  }
  if (decode.size() < static_cast<size_t>(2 * components))
  {
    decode.clear();
    const double top = space.kind == 3 ? std::ldexp(1.0, static_cast<int>(parser.m_nBitsPerComponent)) - 1.0 : 1.0;
    for (int c = 0; c < components; ++c)
      decode.insert(decode.end(), {0.0, top});
  }
  SDV_ImageSpaceRef ref{&space};
  if (parser.ReadSamples(vm, sources, kind, components, multiple, decode.data(), ref) && vm->m_pfnImage)
    vm->m_pfnImage(&parser, vm->m_pUserData);
  return !vm->m_bLimitReached;
}
