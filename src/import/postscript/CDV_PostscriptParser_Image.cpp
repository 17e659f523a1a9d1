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

// The static cast rests on m_nKind alone, so an object of that kind has to be a dictionary object.
// A null object gives null, which lets a caller pass the result of a Get straight in and test only
// once.
CDV_PostscriptVM_Object_Dict* AsDict(CDV_PostscriptVM_Object* object)
{
  return object && object->m_nKind == kPostscriptKindDict ? static_cast<CDV_PostscriptVM_Object_Dict*>(object)
                                                          : nullptr;
}

// The first of the keys present in the dictionary, or null.
CDV_PostscriptVM_Object* GetEither(CDV_PostscriptVM_Object_Dict* dict, const char* key, const char* other)
{
  // The first key wins when both are present. A null second key is allowed and limits the lookup
  // to the first.
  CDV_PostscriptVM_Object* value = dict->Get(key);
  return value || !other ? value : dict->Get(other);
}

// An array of exactly six elements read into the matrix; the identity otherwise.
void ReadImageMatrix(CDV_PostscriptVM_Object* array, double matrix[9])
{
  // The identity is set first, so a missing array or one of another length still leaves the caller
  // with a defined matrix.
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
  // Dividing kMaxPixels by the width tests the product without computing it, so large sizes cannot
  // overflow. A size that is not positive or has too many pixels gives 0. A size of 100 by 50
  // gives 20000, whatever the number of components.
  if (width <= 0 || height <= 0 || width > CDV_PostscriptParser_Image::kMaxPixels ||
      height > CDV_PostscriptParser_Image::kMaxPixels / width)
    return 0;
  return width * height * 4;
}

std::vector<uint8_t> BlockBytes(CDV_PostscriptVM_Object* block)
{
  // Any block that is not a string gives an empty vector, which the callers treat as no data.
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

// Sizes the buffer for three bytes a pixel, all zero, so a pixel that no conversion writes stays
// black. The old pixels are dropped before the size is tested, so a failure leaves the buffer
// empty. The conversions write through raw pointers and need a successful call first.
bool CDV_PostscriptParser_Image::Allocate()
{
  m_Pixels.clear();
  if (m_nWidth <= 0 || m_nHeight <= 0 || m_nWidth > kMaxPixels || m_nHeight > kMaxPixels / m_nWidth)
    return false;
  m_Pixels.assign(static_cast<size_t>(m_nWidth * m_nHeight * 3), 0);
  return true;
}

// Turns 8-bit samples into RGB bytes. Planar data holds each row as one run of m_nWidth bytes for
// each component, and `stride` counts the runs from one row to the next, which may be more than
// the components used. The interleaved form ignores `stride`.
void CDV_PostscriptParser_Image::Convert(const std::vector<uint8_t>& data, int components, bool planar, int64_t stride)
{
  const int64_t size = static_cast<int64_t>(data.size());
  // Reading past the end gives 0, so data that is too short still fills the picture.
  auto sample = [&](int64_t index) -> double { return index < size ? data[static_cast<size_t>(index)] : 0; };
  for (int64_t y = 0; y < m_nHeight; ++y)
  {
    uint8_t* row = m_Pixels.data() + y * m_nWidth * 3;
    for (int64_t x = 0; x < m_nWidth; ++x)
    {
      double v[4] = {0, 0, 0, 0};
      // With a width of 10 and a stride of 4, component 2 of pixel 3 in row 1 is byte 40 + 20 + 3
      // = 63 when planar. Interleaved with 4 components it is byte 13 * 4 + 2 = 54.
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
        // The value is cut, not rounded: 0.5 becomes 127 here, while ConvertSamples makes 128 of
        // it.
        for (int j = 0; j < 3; ++j)
          pixel[j] = static_cast<uint8_t>(static_cast<int>(rgb[j] * 255.0));
      }
    }
  }
}

// Handles a dictionary whose DataSource is a file with an ASCII85Decode filter. False means only a
// missing dictionary or interpreter; true does not promise a picture. The image callback is called
// from here, once pixels were allocated and the conversion was tried.
bool CDV_PostscriptParser_Image::ParseDictImage(CDV_PostscriptVM_Object* dictionary, CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object_Dict* dict = AsDict(dictionary);
  if (!dict || !vm)
    return false;
  // A key that is absent leaves the member as it was, so the size and depth keep their earlier
  // values.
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
    // The encoded text is taken from the interpreter's tokenizer and not from the file object, so
    // a successful read moves the program past the image data.
    if (!vm->m_Tokenizer.ReadAscii85Text(text))
      continue;
    int64_t length = ExpectedSize(m_nWidth, m_nHeight);
    std::vector<uint8_t> data;
    if (!filter->Decode(text.data(), static_cast<int64_t>(text.size()), length, data) || data.empty())
      continue;
    if (!Allocate())
      return true;
    // The name and the component count must agree before anything is converted. In any other
    // colour space the pixels stay at the zeros of Allocate, and the callback still receives the
    // picture.
    if (space == "DeviceRGB" && components == 3)
      Convert(data, 3, m_bMultipleDataSources, 3);
    else if (space == "DeviceCMYK" && components == 4)
      Convert(data, 4, m_bMultipleDataSources, 4);
    else if (space == "DeviceGray" && components == 1)
      Convert(data, 1, false, 1);
    if (vm->m_pfnImage)
      vm->m_pfnImage(this, vm->m_pUserData);
    // The first filter that decodes ends the search, as its text has been consumed.
    return true;
  }
  return true;
}

// Builds the picture from a binary section and the dictionary on the operand stack. False is
// returned only when that stack is empty. Every other early exit returns true, with m_Pixels still
// empty if Allocate was not reached.
bool CDV_PostscriptParser_Image::ParseBinaryImage(CDV_PostscriptVM_Object* block, CDV_PostscriptVM* vm)
{
  auto* section = dynamic_cast<CDV_PostscriptVM_Object_StringBinaryData*>(block);
  // This test comes before the pop, so a section with other leading text leaves the operand stack
  // untouched.
  if (!section || !vm || (section->m_LeadingText != "img" && section->m_LeadingText != "beginimage"))
    return true;
  CDV_PostscriptVM_Object* popped = vm->m_OperandStack.Pop();
  if (!popped)
  {
    SetErrorCode(vm, kErrorStackUnderflow);
    return false;
  }
  // The popped operand belongs to this method. The guard releases it on each of the many returns
  // below, and `dict` points to the same object, so it is valid until the method ends.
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
  // There are two ways to the bytes: through the filter chain kept in this dictionary, or, without
  // the dictionary, by running the image's own DataSource procedure over the section.
  if (agm)
  {
    CDV_PostscriptVM_Object* chain = GetEither(agm, "AGMIMG_fl", "AGMIMG_filter");
    if (!chain || chain->m_nKind != kPostscriptKindFile)
      return true;
    auto* file = static_cast<CDV_PostscriptVM_Object_File*>(chain);
    if (file->m_Filters.empty())
      return true;
    data = BlockBytes(section);
    // Each filter decodes the output of the one before, so their order in the chain matters. One
    // that fails or gives nothing ends the method before any pixels are allocated.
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
    // The section's bytes go on top of the file stack, so that the procedure's reading operators
    // find them as the current file.
    vm->m_FileStack.Push(file);
    auto* elements = static_cast<CDV_PostscriptVM_Object_Array*>(procedure);
    // Holds the procedure while its elements run, since they may change the dictionary it came
    // from.
    elements->Retain();
    bool going = true;
    while (going && !file->AtEnd())
    {
      // A pass that consumes nothing (readhexstring, for one) ends the loop.
      const int64_t before = file->m_nBytesRead;
      // The elements run one at a time, and the whole list is repeated until the file is used up.
      // A failing element or a reached limit stops the loop, but what was decoded until then is
      // still used.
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
    // The procedure may have taken the file off the stack itself. The stack's reference is
    // released only while this file is on top; the one kept here is released afterwards in either
    // case.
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
  // For these two spaces the samples are read as planar rows. A component count that does not
  // match the name leaves the picture black.
  if (space == "DeviceCMYK" || space == "DeviceRGB")
  {
    if (space == "DeviceCMYK" && components == 4)
      Convert(data, 4, true, 4);
    else if (space == "DeviceRGB" && components == 3)
      Convert(data, 3, true, 3);
    return true;
  }
  // The whole bytes held for each pixel, which stand in for the component count when the colour
  // space does not tell it. Allocate has ensured that the divisor is not 0. For 10 by 10 pixels,
  // 500 bytes give 5.
  const int64_t n = static_cast<int64_t>(data.size()) / (m_nWidth * m_nHeight);
  int64_t stride = n;
  // An integer `band` can widen the step between rows but never make it smaller than the data
  // implies. With n = 5 and no band, row 2 of a picture 10 wide starts at byte 100, and its first
  // four runs are taken as CMYK.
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
  // The callback runs whenever parsing returned true, so it must accept a picture without pixels.
  // The parser is deleted right after, so the callback must not keep the pointer.
  if (ok && vm->m_pfnImage)
    vm->m_pfnImage(parser, vm->m_pUserData);
  delete parser;
  return ok;
}

bool PaintDictionaryImage(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* dictionary)
{
  CDV_PostscriptParser_Image parser(vm);
  // The result is dropped on purpose of flow: a dictionary that gives no picture does not stop the
  // program, only a reached limit does. No callback is needed here because ParseDictImage makes
  // the call.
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
    // Once ended, a source gives nothing more, however often ReadImagePlanes asks.
    if (!m_pSource || m_bEnded)
      return false;
    // A string never ends by itself, and each call appends all of it. A 3-byte string asked to
    // fill 8 bytes is added three times, and the ninth byte is simply not read. An empty string
    // must give false, or the caller would loop forever.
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
      // The depth is noted so that a procedure which leaves nothing behind is recognised. Without
      // it, the pop below would take an operand that belongs to the program.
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
      // An empty string is the procedure's way to say that its data is finished.
      if (bytes.empty())
        return m_bEnded = true, false;
      out.insert(out.end(), bytes.begin(), bytes.end());
      return true;
    }
    if (m_pSource->m_nKind == kPostscriptKindFile)
    {
      // Set before reading, because a file is read in a single turn: a second turn would take
      // program text that follows the image.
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
    // Raw bytes have no end marker, so exactly the wanted count limits the read. A short read
    // still counts as success if it gave at least one byte.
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
      // The count is unlimited so that the scanner goes on to the end marker. Stopping at the
      // wanted size could leave digits behind that would then be run as program text.
      bool ended = false;
      scanner.ReadHexBytes(SIZE_MAX, data, ended);
    }
    else
      return false;
    // Stage 0 has been undone above. Each later stage replaces `data` with its own output, and a
    // filter not known here makes the whole read fail.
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
        // The cap is at least 1, since a cap of 0 would keep the inflate loop from running at all.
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
    // The cap is tested between chunks, so the output may pass it by nearly one chunk of 16384
    // bytes. The loop also ends at the stream's end, on damaged data or when the input runs out;
    // whatever was inflated by then is kept and counts as success.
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
  // The CIE-based spaces are read as the device space with the same number of components. Each
  // assignment replaces the whole structure, so the indexed fields return to their defaults. An
  // unknown name leaves `space` unchanged.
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
  // The array holds the space's name, the base space, the highest index and the table, in this
  // order, so fewer than four elements cannot describe an indexed space.
  CDV_PostscriptVM_Object_Array* array = gs->m_ColorArray;
  if (!array || array->GetLength() < 4)
    return false;
  SDV_ImageSpace base;
  CDV_PostscriptVM_Object* baseName = array->GetElement(1);
  if (!baseName)
    return false;
  // A base space may itself be an array, whose first element is then its name.
  if (baseName->m_nKind == kPostscriptKindArray && baseName->GetLength() > 0)
    baseName = static_cast<CDV_PostscriptVM_Object_Array*>(baseName)->GetElement(0);
  if (!baseName || !SpaceFromName(baseName->GetText(), base))
    return false;
  // An indexed pixel has a single sample; the base's component count is needed only to find its
  // colour in the table.
  space.components = 1;
  space.kind = 3;
  space.baseComponents = base.components;
  space.baseKind = base.kind;
  space.highest = array->GetElement(2) ? array->GetElement(2)->GetInt() : 0;
  CDV_PostscriptVM_Object* table = array->GetElement(3);
  if (table && table->m_nKind == kPostscriptKindString)
    static_cast<CDV_PostscriptVM_Object_String*>(table)->GetBytes(space.lookup);
  // Only a string fills the table. With any other kind the space is refused, and the callers paint
  // no image.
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
  // Depths of 1, 2 and 4 divide 8, so a sample never crosses a byte, and the first sample sits in
  // the highest bits. For 2 bits and index 5 the bit is 10: byte 1 of the row, shifted right by 8
  // - 2 - 2 = 4.
  const uint64_t bit = static_cast<uint64_t>(index) * static_cast<uint64_t>(bits);
  const size_t at = rowStart + static_cast<size_t>(bit / 8);
  if (at >= data.size())
    return 0;
  const int shift = 8 - bits - static_cast<int>(bit % 8);
  return (data[at] >> shift) & ((1u << bits) - 1);
}

}  // namespace

namespace {

// Reads `planeBytes` bytes into each of the planes, the sources asked in turn as the planes fill;
// false when none gave any (or a limit was reached).
bool ReadImagePlanes(CDV_PostscriptVM* vm, const std::vector<CDV_PostscriptVM_Object*>& sources, size_t planeBytes,
                     std::vector<std::vector<uint8_t>>& data)
{
  // The readers live through all the rounds, because each one remembers whether its source has
  // ended. A plane without a source gets a null reader, which gives nothing.
  std::vector<SDV_ImageSource> readers;
  for (size_t p = 0; p < data.size(); ++p)
    readers.emplace_back(p < sources.size() ? sources[p] : nullptr);
  for (bool going = true; going;)
  {
    going = false;
    // Each plane that is not full gets one piece a round, so three procedures run as first,
    // second, third, first and so on. Procedures that read from the same file depend on this
    // order. The loop ends when a round adds nothing.
    for (size_t p = 0; p < data.size(); ++p)
    {
      std::vector<uint8_t>& plane = data[p];
      if (plane.size() >= planeBytes)
        continue;
      if (readers[p].Next(vm, plane, planeBytes - plane.size()))
        going = true;
    }
    if (vm->m_bLimitReached)
      return false;
  }
  // Planes may be partly filled or even empty as long as one has data; SampleAt gives 0 for the
  // bytes that are absent.
  return std::any_of(data.begin(), data.end(), [](const std::vector<uint8_t>& plane) { return !plane.empty(); });
}

}  // namespace

// Reads all the data first and converts it afterwards. `decode` must hold two numbers for each
// component, and `spaceRef` must point to a space that outlives the call.
bool CDV_PostscriptParser_Image::ReadSamples(CDV_PostscriptVM* vm, const std::vector<CDV_PostscriptVM_Object*>& sources,
                                             int kind, int components, bool multiple, const double* decode,
                                             const SDV_ImageSpaceRef& spaceRef)
{
  (void)kind;
  const int bits = static_cast<int>(m_nBitsPerComponent);
  // SampleAt can only take samples of these depths apart; any other would give a wrong shift.
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16)
    return false;
  // Allocate also checks the size, so the byte counts below come from positive, bounded numbers.
  if (!Allocate())
    return false;
  const int planes = multiple ? components : 1;
  const int perPlane = multiple ? 1 : components;
  // Each row starts on a new byte. A row of 3 pixels with 3 components of 4 bits has 36 bits and
  // takes 5 bytes.
  const size_t rowBytes = static_cast<size_t>((m_nWidth * perPlane * bits + 7) / 8);
  std::vector<std::vector<uint8_t>> data(static_cast<size_t>(planes));
  if (!ReadImagePlanes(vm, sources, rowBytes * static_cast<size_t>(m_nHeight), data))
    return false;
  ConvertSamples(data, components, multiple, decode, spaceRef, nullptr);
  return true;
}

// Allocate must have succeeded, and `data` must hold one plane for each component if `multiple`,
// else one plane for all. A mask in `maskDecode` is read from the first plane, interleaved with
// the colour.
void CDV_PostscriptParser_Image::ConvertSamples(const std::vector<std::vector<uint8_t>>& data, int components,
                                                bool multiple, const double* decode, const SDV_ImageSpaceRef& spaceRef,
                                                const double* maskDecode)
{
  const SDV_ImageSpace& space = *static_cast<const SDV_ImageSpace*>(spaceRef.space);
  const int bits = static_cast<int>(m_nBitsPerComponent);
  const int64_t W = m_nWidth, H = m_nHeight;
  // A mask sample before each pixel's colour (a masked image's interleaved mask) is sample 0.
  const int lead = maskDecode ? 1 : 0;
  // This must be the same row layout that the caller used to size its read, with the mask sample
  // counted in.
  const int perPlane = multiple ? 1 : components + lead;
  const size_t rowBytes = static_cast<size_t>((W * perPlane * bits + 7) / 8);
  const double maxSample = std::ldexp(1.0, bits) - 1.0;
  // The alpha plane is made only for masks; for other pictures it is not touched here.
  if (m_bMask || maskDecode)
    m_Alpha.assign(static_cast<size_t>(W * H), 0);
  for (int64_t y = 0; y < H; ++y)
  {
    for (int64_t x = 0; x < W; ++x)
    {
      double v[4] = {0, 0, 0, 0};
      for (int c = 0; c < components && c < 4; ++c)
      {
        const int p = multiple ? c : 0;
        // With a leading mask and 3 components a pixel has 4 samples: pixel 2 has its mask at
        // sample 8 and its colour at 9 to 11.
        const int64_t index = multiple ? x : x * perPlane + lead + c;
        const uint32_t sample = SampleAt(data[static_cast<size_t>(p)], static_cast<size_t>(y) * rowBytes, index, bits);
        // Maps the range of the samples in a straight line onto the Decode pair. An 8-bit sample
        // of 51 gives 0.2 with the pair 0 1 and 0.8 with 1 0. For an indexed space of 4 bits the
        // pair 0 15 keeps the index as it is.
        v[c] = decode[2 * c] + static_cast<double>(sample) * (decode[2 * c + 1] - decode[2 * c]) / maxSample;
      }
      if (maskDecode)
      {
        // Decoded 0 paints, as in an imagemask.
        const uint32_t sample = SampleAt(data[0], static_cast<size_t>(y) * rowBytes, x * perPlane, bits);
        const double m = maskDecode[0] + static_cast<double>(sample) * (maskDecode[1] - maskDecode[0]) / maxSample;
        m_Alpha[static_cast<size_t>(y * W + x)] = m < 0.5 ? 255 : 0;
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
}

namespace {

// The numbers of a dictionary's Decode array; empty when it has none.
std::vector<double> ReadDecode(CDV_PostscriptVM_Object_Dict* dict)
{
  std::vector<double> decode;
  if (CDV_PostscriptVM_Object* d = dict->Get("Decode"); d && d->m_nKind == kPostscriptKindArray)
  {
    auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(d);
    // A null element becomes 0.0 and is not skipped, so the pairs keep their places.
    for (int64_t i = 0; i < array->GetLength(); ++i)
      decode.push_back(array->GetElement(i) ? array->GetElement(i)->GetReal() : 0.0);
  }
  return decode;
}

int64_t IntOf(CDV_PostscriptVM_Object_Dict* dict, const char* key, int64_t absent)
{
  CDV_PostscriptVM_Object* v = dict->Get(key);
  return v ? v->GetInt() : absent;
}

// A masked image (ImageType 3): the picture of its data dictionary, clear where its mask leaves
// it out (decoded 0 paints, as in an imagemask). The mask comes interleaved with the colour of each
// pixel (InterleaveType 1: a sample of the image's depth before the pixel's), in rows of its own
// between the image's rows (2: the rows of the taller of the two in even blocks), or from a data
// source of its own (3). A mask of another size covers the same square as the picture.
bool PaintMaskedImage(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_Dict* dict)
{
  CDV_PostscriptVM_Object_Dict* image = AsDict(dict->Get("DataDict"));
  CDV_PostscriptVM_Object_Dict* mask = AsDict(dict->Get("MaskDict"));
  const int64_t interleave = IntOf(dict, "InterleaveType", 0);
  SDV_ImageSpace space;
  // A dictionary that cannot be used returns true: the image is left out and the program goes on.
  if (!image || !mask || interleave < 1 || interleave > 3 || !CurrentImageSpace(vm->CurrentGState(), space))
    return true;
  CDV_PostscriptParser_Image parser(vm);
  parser.m_nWidth = IntOf(image, "Width", 0);
  parser.m_nHeight = IntOf(image, "Height", 0);
  parser.m_nBitsPerComponent = IntOf(image, "BitsPerComponent", 8);
  ReadImageMatrix(image->Get("ImageMatrix"), parser.m_matrix);
  const int bits = static_cast<int>(parser.m_nBitsPerComponent);
  const int components = space.components;
  std::vector<double> decode = ReadDecode(image);
  // A Decode with too few numbers is dropped as a whole. The default spans 0 to 1, except for an
  // indexed space, where it ends at the highest sample value, 15 for 4 bits, so that samples stay
  // indices.
  if (decode.size() < static_cast<size_t>(2 * components))
  {
    decode.clear();
    const double top = space.kind == 3 ? std::ldexp(1.0, bits) - 1.0 : 1.0;
    for (int c = 0; c < components; ++c)
      decode.insert(decode.end(), {0.0, top});
  }
  // A mask without its Decode paints its samples of 1, as Ghostscript takes it.
  std::vector<double> maskDecode = ReadDecode(mask);
  if (maskDecode.size() < 2)
    maskDecode = {1.0, 0.0};
  const int64_t W = parser.m_nWidth, H = parser.m_nHeight;
  // An interleaved mask has one sample for each pixel, so its size and depth are those of the
  // image and its own dictionary is not asked.
  const int64_t maskW = interleave == 1 ? W : IntOf(mask, "Width", 0);
  const int64_t maskH = interleave == 1 ? H : IntOf(mask, "Height", 0);
  const int maskBits = interleave == 1 ? bits : static_cast<int>(IntOf(mask, "BitsPerComponent", 1));
  // The mask's sizes are tested for being positive before the division uses maskH. Allocate comes
  // last and checks the image's size, which the divisions further down rely on.
  if ((bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16) || maskW <= 0 || maskH <= 0 ||
      maskW > CDV_PostscriptParser_Image::kMaxPixels / maskH || !parser.Allocate())
    return true;
  const SDV_ImageSpaceRef ref{&space};
  std::vector<std::vector<uint8_t>> data(1);
  std::vector<CDV_PostscriptVM_Object*> sources{image->Get("DataSource")};
  if (interleave == 1)
  {
    // One more sample a pixel than the colour needs, for the mask, matching the layout that
    // ConvertSamples expects when it is given a mask Decode.
    const size_t rowBytes = static_cast<size_t>((W * (components + 1) * bits + 7) / 8);
    if (ReadImagePlanes(vm, sources, rowBytes * static_cast<size_t>(H), data))
    {
      parser.ConvertSamples(data, components, false, decode.data(), ref, maskDecode.data());
      if (vm->m_pfnImage)
        vm->m_pfnImage(&parser, vm->m_pUserData);
    }
    return !vm->m_bLimitReached;
  }
  if (maskBits != 1)
    return true;
  const size_t rowBytes = static_cast<size_t>((W * components * bits + 7) / 8);
  const size_t maskRowBytes = static_cast<size_t>((maskW + 7) / 8);
  std::vector<uint8_t> maskBytes;
  if (interleave == 2)
  {
    // Blocks of rows: as many mask rows to one image row as the mask is taller, or image rows
    // to one mask row.
    std::vector<std::vector<uint8_t>> both(1);
    const size_t total = rowBytes * static_cast<size_t>(H) + maskRowBytes * static_cast<size_t>(maskH);
    if (!ReadImagePlanes(vm, sources, total, both))
      return !vm->m_bLimitReached;
    // The shorter of the two sets the number of blocks. With 4 image rows and 8 mask rows there
    // are 4 blocks, each of 2 mask rows followed by 1 image row.
    const int64_t blocks = std::min(H, maskH);
    const int64_t maskRows = maskH / blocks, imageRows = H / blocks;
    const std::vector<uint8_t>& all = both[0];
    size_t at = 0;
    // Always appends n bytes and moves on by n, with zeros for what the data lacks, so later
    // blocks stay at their places. With 10 bytes in all, taking 4 at offset 8 copies 2 and adds 2
    // zeros.
    auto take = [&](std::vector<uint8_t>& out, size_t n) {
      const size_t end = std::min(all.size(), at + n);
      out.insert(out.end(), all.begin() + static_cast<std::ptrdiff_t>(std::min(at, all.size())),
                 all.begin() + static_cast<std::ptrdiff_t>(end));
      out.resize(out.size() + (at + n - std::max(end, at)), 0);
      at += n;
    };
    for (int64_t b = 0; b < blocks; ++b)
    {
      // The mask rows precede the image rows within a block, so these two calls must keep their
      // order.
      take(maskBytes, maskRowBytes * static_cast<size_t>(maskRows));
      take(data[0], rowBytes * static_cast<size_t>(imageRows));
    }
  }
  else
  {
    std::vector<std::vector<uint8_t>> maskPlane(1);
    // The mask is read completely before the picture. The order matters when both sources draw on
    // the same program text.
    if (!ReadImagePlanes(vm, {mask->Get("DataSource")}, maskRowBytes * static_cast<size_t>(maskH), maskPlane) ||
        !ReadImagePlanes(vm, sources, rowBytes * static_cast<size_t>(H), data))
      return !vm->m_bLimitReached;
    maskBytes = std::move(maskPlane[0]);
  }
  parser.ConvertSamples(data, components, false, decode.data(), ref, nullptr);
  // The mask's sample under each pixel's centre.
  parser.m_Alpha.assign(static_cast<size_t>(W * H), 0);
  for (int64_t y = 0; y < H; ++y)
  {
    // Scales the centre of the row, (y + 1/2) / H, to the mask's height in whole numbers. With 4
    // image rows and 2 mask rows, row 1 gives 3 * 2 / 8 = 0 and row 2 gives 5 * 2 / 8 = 1.
    const int64_t my = std::min(maskH - 1, (2 * y + 1) * maskH / (2 * H));
    for (int64_t x = 0; x < W; ++x)
    {
      const int64_t mx = std::min(maskW - 1, (2 * x + 1) * maskW / (2 * W));
      // With the default pair 1 0 a sample of 1 decodes to 0 and becomes opaque, while a sample of
      // 0 becomes clear.
      const double m = maskDecode[0] + SampleAt(maskBytes, static_cast<size_t>(my) * maskRowBytes, mx, 1) *
                                           (maskDecode[1] - maskDecode[0]);
      parser.m_Alpha[static_cast<size_t>(y * W + x)] = m < 0.5 ? 255 : 0;
    }
  }
  if (vm->m_pfnImage)
    vm->m_pfnImage(&parser, vm->m_pUserData);
  return !vm->m_bLimitReached;
}

}  // namespace

// Takes the image from a dictionary, or from the operand stack when `dictionary` is null, and
// brings both to the same set of sources, space and Decode before one common read. An image that
// cannot be read does not make it return false; missing operands, a bad component count or a
// reached limit do.
bool PaintOperatorImage(CDV_PostscriptVM* vm, int kind, CDV_PostscriptVM_Object* dictionary)
{
  // kind 0 image, 1 colorimage, 2 imagemask.
  CDV_PostscriptParser_Image parser(vm);
  // Owns the sources popped from the stack, while `sources` has only plain pointers. It must live
  // until ReadSamples has finished.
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
    // An imagemask never takes the masked-image path, whatever ImageType its dictionary gives.
    if (IntOf(dict, "ImageType", 1) == 3 && kind != 2)
      return PaintMaskedImage(vm, dict);
    CDV_PostscriptVM_Object* v = dict->Get("Width");
    parser.m_nWidth = v ? v->GetInt() : 0;
    v = dict->Get("Height");
    parser.m_nHeight = v ? v->GetInt() : 0;
    v = dict->Get("BitsPerComponent");
    parser.m_nBitsPerComponent = v ? v->GetInt() : (parser.m_bMask ? 1 : 8);
    ReadImageMatrix(dict->Get("ImageMatrix"), parser.m_matrix);
    multiple = ReadFlag(dict->Get("MultipleDataSources"));
    // A mask takes the fill colour, so it needs no image space and is painted even when the
    // current space is not supported.
    if (!parser.m_bMask && !CurrentImageSpace(gs, space))
      return true;
    components = parser.m_bMask ? 1 : space.components;
    decode = ReadDecode(dict);
    CDV_PostscriptVM_Object* source = dict->Get("DataSource");
    // Only a literal array is a list of sources. An executable one is a procedure and serves as
    // the single source.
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
    // With separate sources there is one operand for each component, otherwise a single one.
    const int64_t count = multiple ? ncomp : 1;
    std::vector<TDV_PostscriptRef> popped;
    for (int64_t i = 0; i < count; ++i)
    {
      TDV_PostscriptRef source(PopOperand(vm));
      if (!source)
        return false;
      popped.push_back(std::move(source));
    }
    // The last source is on top of the stack, so red, green and blue come off as blue, green, red.
    // Walking backwards restores the order of the planes.
    for (auto it = popped.rbegin(); it != popped.rend(); ++it)
    {
      // The plain pointer is taken before the move empties the reference; the object stays alive
      // through `held`.
      sources.push_back(it->get());
      held.push_back(std::move(*it));
    }
    // The operands come off in the reverse of the order they were written in, so these four pops
    // must not be rearranged.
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
      // The third operand of imagemask is its polarity and not a depth. When it is false, `decode`
      // stays empty and the default pair 0 1 makes the samples of 0 paint.
      parser.m_nBitsPerComponent = 1;
      // Polarity true paints the samples of 1.
      if (third->GetInt() != 0)
        decode = {1.0, 0.0};
    }
    else
      parser.m_nBitsPerComponent = third->GetInt();
    components = static_cast<int>(ncomp);
    // The operand form of image is read as grey whatever the current colour space; for colorimage
    // the component count picks the space.
    if (kind == 0)
      space = {1, 0};
    else
      SpaceFromName(ncomp == 1 ? "DeviceGray" : ncomp == 3 ? "DeviceRGB" : "DeviceCMYK", space);
  }
  // A mask comes here with one component and the default grey space, so its missing pair becomes 0
  // 1.
  if (decode.size() < static_cast<size_t>(2 * components))
  {
    decode.clear();
    const double top = space.kind == 3 ? std::ldexp(1.0, static_cast<int>(parser.m_nBitsPerComponent)) - 1.0 : 1.0;
    for (int c = 0; c < components; ++c)
      decode.insert(decode.end(), {0.0, top});
  }
  SDV_ImageSpaceRef ref{&space};
  // The callback gets only pictures that were read. The parser is a local object, so its pointer
  // is good only during the call.
  if (parser.ReadSamples(vm, sources, kind, components, multiple, decode.data(), ref) && vm->m_pfnImage)
    vm->m_pfnImage(&parser, vm->m_pUserData);
  return !vm->m_bLimitReached;
}
