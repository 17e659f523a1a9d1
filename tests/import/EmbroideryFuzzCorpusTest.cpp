/*
 * Keeps the starting inputs of two fuzz targets in step with the test fixture builders and replays
 * the stored corpus as ordinary tests. One function builds the seeds in memory; the first test
 * compares them byte for byte with the files in the corpus folder, after writing those files if
 * asked to. The second test runs what the two folders hold through the entry point of their
 * target. The third skips the disk and checks that the importer seeds yield an object with
 * children.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EmbroideryTestFiles.h"
#include "fuzz/FuzzEmbroideryInput.h"

namespace embroidery_fuzz_corpus_test {

using namespace embroiderytest;

namespace {

namespace fs = std::filesystem;

struct Seed
{
    const char* target;
    const char* name;
    std::string bytes;
};

std::string Packed(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The seeds of the two fuzz targets, made by the fixture builders. The importer seeds start with
// the byte that picks the importer.
std::vector<Seed> Seeds()
{
    const std::string two = Bytes({1, 1, 2, 2, 0x80, 0x02, 5, 5, 3, 3});
    // 300 bytes with 0x84 at 0, 7, 14 and so on, and i % 3 between them: 0x84, 1, 2, 0, 1, 2, 0,
    // 0x84. The hus seed uses them for its three sections, the expand seeds as the data to encode.
    std::vector<uint8_t> data(300);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i % 7 == 0 ? 0x84 : i % 3);
    // The expand seeds carry no importer byte. They start with the low three bytes of the data
    // size, little endian: 300 gives 0x2C, 0x01, 0x00.
    return {
        {"fuzz_embroidery", "pes", Bytes({0}) + PesFile(PecSection({5, 13}, two + Bytes({0xFE, 0xB0, 0, 0x87, 0xD0, 0x9F, 0xFF, 0, 1, 1, 0xFF, 0})))},
        {"fuzz_embroidery", "pec", Bytes({8}) + "#PEC0001" + PecSection({5}, two + Bytes({0xFF, 0}))},
        {"fuzz_embroidery", "jef", Bytes({1}) + JefFile({80, 2}, two + Bytes({0x80, 0x01, 1, 1, 4, 4, 0x80, 0x10}))},
        {"fuzz_embroidery", "dst", Bytes({2}) + DstFile("TC:FF0000\rTC:00FF00\r", Bytes({1, 0, 3, 5, 5, 7, 0, 0, 0xC3, 0x80, 0, 0x83, 1, 0, 3, 0, 0, 0xF3}))},
        {"fuzz_embroidery", "exp", Bytes({3}) + two + Bytes({0x80, 0x01, 0, 0, 0x80, 0x80, 1, 1, 4, 4})},
        {"fuzz_embroidery", "sew", Bytes({4}) + SewFile({2, 42}, two + Bytes({0x80, 0x01, 1, 1, 0x7F, 0, 4, 4, 0x80, 0x10}))},
        {"fuzz_embroidery", "vip", Bytes({5}) + HusFile({0x10, 0x84, 0x10, 0x81}, {1, 2, 3, 4}, {4, 3, 2, 1}, Le32(8) + std::string(8, 'c'), 2, 4)},
        {"fuzz_embroidery", "hus", Bytes({6}) + HusFile(data, data, data, Le16(3) + Le16(12), 2, 300)},
        {"fuzz_embroidery", "xxx", Bytes({7}) + XxxFile(two + Bytes({0x7F, 0x08, 1, 1, 0x7E, 0x10, 0, 0xFB, 0xFF}), {0x102030, 0x405060})},
        {"fuzz_embroidery_expand", "section", Le32(300).substr(0, 3) + Packed(EncodeSection(data))},
        {"fuzz_embroidery_expand", "blocks", Le32(300).substr(0, 3) + Packed(EncodeSection(data, false, 50))},
    };
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened gives an empty string, so a missing seed shows up as a mismatch
    // in the comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Regenerate with VRIM_WRITE_FUZZ_SEEDS=1 after a builder changes.
TEST(EmbroideryFuzzCorpus, SeedsAreTheBuildersFixtures)
{
    // The presence of the variable counts, not its value: setting it to 0 also writes.
    const bool write = std::getenv("VRIM_WRITE_FUZZ_SEEDS") != nullptr;
    for (const Seed& seed : Seeds())
    {
        const fs::path path = fs::path(VRIM_FUZZ_CORPUS_DIR) / seed.target / seed.name;
        if (write)
        {
            fs::create_directories(path.parent_path());
            // The stream is a temporary and closes at the end of this statement, so the bytes are
            // on file before the comparison below reads them back.
            std::ofstream(path, std::ios::binary) << seed.bytes;
        }
        EXPECT_EQ(ReadFile(path), seed.bytes) << path;
    }
}

TEST(EmbroideryFuzzCorpus, EveryCorpusFileRunsClean)
{
    size_t files = 0;
    for (const char* target : {"fuzz_embroidery", "fuzz_embroidery_expand"})
    {
        const fs::path folder = fs::path(VRIM_FUZZ_CORPUS_DIR) / target;
        // Stops here on a missing folder, because the directory iterator would throw.
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        {
            const std::string bytes = ReadFile(entry.path());
            const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
            if (std::string(target) == "fuzz_embroidery")
                RunEmbroideryFuzzInput(data, bytes.size());
            else
                RunEmbroideryExpandFuzzInput(data, bytes.size());
            ++files;
        }
    }
    // The folders may hold more inputs than the eleven seeds, but fewer means that some were lost.
    EXPECT_GE(files, Seeds().size());
}

TEST(EmbroideryFuzzCorpus, SeedsImport)
{
    for (const Seed& seed : Seeds())
    {
        if (std::string(seed.target) != "fuzz_embroidery")
            continue;
        std::unique_ptr<CDV_VrimObject> folder =
            RunEmbroideryFuzzInput(reinterpret_cast<const uint8_t*>(seed.bytes.data()), seed.bytes.size());
        ASSERT_NE(folder, nullptr) << seed.name;
        EXPECT_GE(folder->GetChildCount(), 1) << seed.name;
    }
}

}  // namespace

}  // namespace embroidery_fuzz_corpus_test
