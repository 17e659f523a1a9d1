// The stand-alone driver of a fuzz target, for builds without libFuzzer: runs the target's
// LLVMFuzzerTestOneInput over the empty input and then over each file named on the command line
// (a folder stands for every regular file below it, in name order). Each input is handed over
// in a buffer of its exact size, so that a sanitizer build sees reads past its end.
//
// Exit status 0 when every input ran, 1 when a file could not be read; a crash ends the
// program as it would end the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool ReadWhole(const std::filesystem::path& file, std::vector<char>& out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool RunOne(const std::filesystem::path& file)
{
    std::vector<char> bytes;
    if (!ReadWhole(file, bytes))
    {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return false;
    }
    // A buffer of exactly the input's size: no slack after the last byte.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[std::max<size_t>(bytes.size(), 1)]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    LLVMFuzzerTestOneInput(copy.get(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    bool ok = true;
    for (int i = 1; i < argc; ++i)
    {
        const std::filesystem::path arg(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(arg, error))
        {
            std::vector<std::filesystem::path> found;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg, error))
                if (entry.is_regular_file())
                    found.push_back(entry.path());
            if (error)
            {
                std::fprintf(stderr, "cannot list %s\n", argv[i]);
                ok = false;
            }
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        }
        else if (std::filesystem::exists(arg, error))
            files.push_back(arg);
        else
        {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            ok = false;
        }
    }
    static const uint8_t empty = 0;
    LLVMFuzzerTestOneInput(&empty, 0);
    size_t ran = 1;
    for (const std::filesystem::path& file : files)
    {
        if (RunOne(file))
            ++ran;
        else
            ok = false;
    }
    std::printf("%zu inputs ran\n", ran);
    return ok ? 0 : 1;
}
