// The decode filters of PostScript data: ASCII85 and RunLength over arbitrary bytes, and the
// base-85 decoder with capacities the input picks.
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "FuzzPsNoRecord.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Two bytes, high one first, give a capacity from 0 to 4095: 0x12 0x34 is 4660, which becomes
    // 564. Zero is a wanted case, with no room for output at all.
    const int64_t capacity = (data[0] << 8 | data[1]) % 4096;
    const uint8_t* input = data + 2;
    const int64_t length = static_cast<int64_t>(size - 2);

    std::vector<uint8_t> output(static_cast<size_t>(capacity));
    const int64_t count = Ascii85Decode(input, length, output.data(), capacity);
    if (count > capacity)
        __builtin_trap();

    auto* ascii85 = new CDV_PostscriptVM_Object_FileFilter_Ascii85();
    auto* runLength = new CDV_PostscriptVM_Object_FileFilter_RunLength();
    // Run-length data can grow many times over, so its output is capped at 1 MiB before the first
    // decode.
    runLength->m_nMaxOutput = 1 << 20;
    std::vector<uint8_t> decoded;
    int64_t outLength = capacity;
    ascii85->Decode(input, length, outLength, decoded);
    // The length goes in as the capacity and comes back as the decoded size, so it is set again
    // before the second filter.
    outLength = capacity;
    runLength->Decode(input, length, outLength, decoded);
    if (outLength != static_cast<int64_t>(decoded.size()))
        __builtin_trap();

    auto* string = new CDV_PostscriptVM_Object_StringAscii85(std::vector<uint8_t>(input, input + length));
    string->GetBytes(decoded);
    auto* file = new CDV_PostscriptVM_Object_File();
    file->SetData(input, length);
    // The same two filter objects, already used directly above, now form a chain: base-85 first,
    // then run-length on its result.
    file->AddFilter(ascii85);
    file->AddFilter(runLength);
    file->ReadBytes(capacity);
    file->ReadBytes(length);
    file->GetDecodedOutput(decoded);
    file->Release();
    string->Release();
    return 0;
}
