// Image data from outside through the PostScript image parser: the first byte picks the colour
// space, the form (dictionary image or Illustrator image section) and the sample layout, the
// next two the size; the rest is the image data as it stands in the file.
#include "import/postscript/CDV_PostscriptParser_Image.h"
#include "import/postscript/CDV_PostscriptVM.h"

#include <string>

namespace {

void TouchPicture(CDV_PostscriptParser_Image* image, void* user)
{
    uint64_t& sum = *static_cast<uint64_t*>(user);
    for (uint8_t byte : image->m_Pixels)
        sum += byte;
    sum += static_cast<uint64_t>(image->m_nWidth + image->m_nHeight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    static const char* const kSpaces[] = {"/DeviceGray", "/DeviceRGB", "/DeviceCMYK", "/Indexed"};
    const uint8_t selector = data[0];
    const std::string width = std::to_string(data[1]);
    const std::string height = std::to_string(data[2]);
    const std::string body(reinterpret_cast<const char*>(data + 3), size - 3);
    std::string program = std::string(kSpaces[selector & 3]) + " setcolorspace ";
    const std::string planar = (selector & 8) ? "true" : "false";
    if (selector & 4)
    {
        if (selector & 16)
            program += "userdict /Adobe_AGM_Image << /AGMIMG_fl currentfile /ASCII85Decode filter "
                       "/RunLengthDecode filter >> put ";
        program += "<< /W " + width + " /H " + height + " /MultipleDataSources " + planar +
                   " /DataSource { currentfile (....) readstring pop } >>\n%%BeginBinary: " +
                   std::to_string(body.size()) + "\n" + ((selector & 32) ? "beginimage" : "img") + "\n" +
                   body + "\n%%EndBinary\n";
    }
    else
    {
        program += "<< /ImageType 1 /Width " + width + " /Height " + height +
                   " /BitsPerComponent 8 /MultipleDataSources " + planar +
                   " /DataSource currentfile /ASCII85Decode filter >> image\n" + body;
    }
    uint64_t sum = 0;
    CDV_PostscriptVM vm;
    InitInterpreter(&vm);
    vm.m_pUserData = &sum;
    vm.m_pfnImage = TouchPicture;
    vm.m_Limits.m_nMaxExecutedObjects = 1000000;
    vm.m_Limits.m_nMaxSeconds = 10;
    vm.m_Limits.m_nMaxOperandStack = 10000;
    vm.m_Limits.m_nMaxLineLength = 64 * 1024;
    vm.m_Limits.m_nMaxStringLength = 64 * 1024;
    RunText(&vm, program, kPostscriptRunSkipHeader);
    DestroyInterpreter(&vm);
    return 0;
}
