// The PostScript image parser.
#include "import/postscript/CDV_PostscriptParser_Image.h"

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"

#include <algorithm>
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

void CDV_PostscriptParser_Image::Convert(const std::vector<uint8_t>& data, int components, bool planar,
                                         int64_t stride)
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
                v[j] = planar ? sample(y * stride * m_nWidth + j * m_nWidth + x)
                              : sample((y * m_nWidth + x) * components + j);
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
