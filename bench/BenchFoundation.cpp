// Throughput of the foundation services that project files and online services build on: the
// XML writer and reader, Base64 and SHA-256. No fixed figure is set for them; the numbers are a
// baseline to compare changes against (bytes per second of the text or data handled).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

// Writes `count` object-like elements (six attributes each: numbers, a name that needs
// escaping, a colour) inside one "objects" element; true when the file is in place.
bool WriteObjectsFile(const std::string& path, int count)
{
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    CDV_XmlWriter w;
    if (!w.Open(path.c_str(), info, true))
        return false;
    w.WriteString("<objects>\n");
    for (int i = 0; i < count; i++) {
        w.WriteString("<object id=\"").WriteInt64(i);
        w.WriteString("\" x=\"").WriteDouble(12.5 + i * 0.37);
        w.WriteString("\" y=\"").WriteDouble(300.125 - i * 0.11);
        w.WriteString("\" name=\"").WriteEscapedText("Tag <A> & \"B\"", true);
        w.WriteString("\" visible=\"").WriteBool(i % 3 != 0);
        w.WriteString("\" stroke=\"").WriteUInt32(0xFF0000FFu + static_cast<uint32_t>(i));
        w.WriteString("\"/>\n");
    }
    w.WriteString("</objects>");
    return w.Close();
}

int64_t FileSize(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

// ---------------------------------------------------------------------------------------------
void BM_XmlWrite(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = ScratchFolder() + "/write.xml";
    vrimbench::AllocationProbe probe;
    for (auto _ : state)
        if (!WriteObjectsFile(path, count))
            state.SkipWithError("write failed");
    probe.Report(state);
    state.SetBytesProcessed(state.iterations() * FileSize(path));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_XmlWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opens the file and reads every element's attributes back as a reader of objects does.
void BM_XmlRead(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = ScratchFolder() + "/read-" + std::to_string(count) + ".xml";
    if (!WriteObjectsFile(path, count)) {
        state.SkipWithError("write failed");
        return;
    }
    static const char* const names[] = {"id", "x", "y", "name", "visible", "stroke"};
    vrimbench::AllocationProbe probe;
    for (auto _ : state) {
        CDV_XmlReader reader;
        CDV_XmlNode root, objects, element, value;
        CDV_XmlNodeList top, list;
        if (!reader.OpenFile(path.c_str()) || !reader.GetRootElement(root)) {
            state.SkipWithError("read failed");
            break;
        }
        root.GetChildren(top);
        top.GetItem(0, objects);
        objects.GetChildren(list);
        int64_t found = 0;
        CDV_String text;
        for (int i = 0; i < list.GetCount(); i++) {
            list.GetItem(i, element);
            CDV_XmlAttributeList attributes;
            element.GetAttributes(attributes);
            for (const char* name : names)
                if (attributes.GetAttribute(name, value) && value.GetValue(text))
                    found++;
        }
        if (found != 6 * static_cast<int64_t>(count))
            state.SkipWithError("attributes missing");
    }
    probe.Report(state);
    state.SetBytesProcessed(state.iterations() * FileSize(path));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_XmlRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Base64 of a 1 MB block (an embedded image or preview), both ways.
std::vector<uint8_t> Block(size_t size)
{
    std::vector<uint8_t> bytes(size);
    uint32_t x = 12345;
    for (uint8_t& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    return bytes;
}

void BM_Base64Encode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Block(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> text;
    for (auto _ : state) {
        Base64Encode(bytes.data(), bytes.size(), text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Encode)->Arg(1 << 20);

void BM_Base64Decode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Block(static_cast<size_t>(state.range(0)));
    const std::string text = Base64EncodeToString(bytes.data(), bytes.size());
    std::vector<uint8_t> out;
    for (auto _ : state) {
        if (!Base64Decode(text.data(), text.size(), out))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Decode)->Arg(1 << 20);

// SHA-256 of a 1 MB block and of a short text (a signature check of a request).
void BM_Sha256(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Block(static_cast<size_t>(state.range(0)));
    uint8_t digest[kSha256DigestSize];
    for (auto _ : state) {
        Sha256Digest(bytes.data(), bytes.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sha256)->Arg(64)->Arg(1 << 20);

}  // namespace
