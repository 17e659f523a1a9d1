// The record blocks: every block its own room, the chunks given back once their last block goes,
// from whichever thread frees it, and a thread's chunk given back when the thread ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CDV_ProcessMemory.h"

namespace {

struct Block
{
  void* at;
  size_t size;
};

// Blocks of the sizes in turn, each filled with its own number.
std::vector<Block> MakeBlocks(size_t count, const std::vector<size_t>& sizes)
{
  std::vector<Block> blocks;
  blocks.reserve(count);
  for (size_t i = 0; i < count; ++i)
  {
    const size_t size = sizes[i % sizes.size()];
    void* at = AllocateRecordBlock(size);
    std::memset(at, static_cast<int>(i & 0xff), size);
    blocks.push_back({at, size});
  }
  return blocks;
}

void FreeBlocks(const std::vector<Block>& blocks)
{
  for (const Block& b : blocks)
    FreeRecordBlock(b.at, b.size);
}

class Record
{
public:
  CDV_RECORD_BLOCKS_ALLOCATED;
  virtual ~Record() = default;
  int64_t m_nValue = 0;
};

class LargerRecord : public Record
{
public:
  double m_adPoints[20] = {};
};

}  // namespace

// A block's bytes stay as written while the blocks made after it are written, at every size a
// record takes (odd sizes too), and every block is aligned for any record.
TEST(RecordBlocksTest, EveryBlockKeepsWhatWasWrittenAndIsAligned)
{
  const std::vector<size_t> sizes = {1, 8, 15, 16, 24, 40, 72, 200, 513, 4096};
  const std::vector<Block> blocks = MakeBlocks(60000, sizes);
  for (size_t i = 0; i < blocks.size(); ++i)
  {
    ASSERT_EQ(reinterpret_cast<uintptr_t>(blocks[i].at) % 16, 0u) << "block " << i;
    const auto* bytes = static_cast<const unsigned char*>(blocks[i].at);
    for (size_t k = 0; k < blocks[i].size; ++k)
      ASSERT_EQ(bytes[k], static_cast<unsigned char>(i & 0xff)) << "block " << i << ", byte " << k;
  }
  FreeBlocks(blocks);
}

// 100,000 records of a cut take a few chunks, and all of them go back to the system once the
// records are freed; what a thread made before is not held either.
TEST(RecordBlocksTest, ChunksGoBackWhenTheirBlocksAreFreed)
{
  const int64_t before = GetRecordChunkCount();
  const std::vector<Block> blocks = MakeBlocks(100000, {48, 64, 80});
  const int64_t held = GetRecordChunkCount() - before;
  EXPECT_GE(held, 3);  // 6.4 MB of records
  EXPECT_LE(held, 5);  // in 2 MB chunks, one after another
  FreeBlocks(blocks);
  // The thread's current chunk may stay, empty, for its next records.
  EXPECT_LE(GetRecordChunkCount(), before + 1);
  // Made and freed again and again, the records take no more chunks.
  for (int round = 0; round < 20; ++round)
    FreeBlocks(MakeBlocks(20000, {64}));
  EXPECT_LE(GetRecordChunkCount(), before + 1);
}

// The objects of a class that takes its records from the blocks (and of its derived classes, of
// another size) are made, read and deleted through the base like any other.
TEST(RecordBlocksTest, ClassesOfTheBlocksAreNewAndDeletedThroughTheirBase)
{
  const int64_t before = GetRecordChunkCount();
  std::vector<Record*> records;
  for (int i = 0; i < 50000; ++i)
  {
    Record* r = (i % 3 == 0) ? new LargerRecord : new Record;
    r->m_nValue = i;
    records.push_back(r);
  }
  for (int i = 0; i < 50000; ++i)
    ASSERT_EQ(records[static_cast<size_t>(i)]->m_nValue, i);
  EXPECT_GT(GetRecordChunkCount(), before);
  for (Record* r : records)
    delete r;
  EXPECT_LE(GetRecordChunkCount(), before + 1);
}

// A cut job's records are made on a worker and freed on the main thread once it is sent: the
// chunks go back then, and the worker's own chunk when the worker ends.
TEST(RecordBlocksTest, BlocksOfAnEndedThreadFreedElsewhereGiveTheirChunksBack)
{
  const int64_t before = GetRecordChunkCount();
  std::vector<Block> blocks;
  std::thread worker([&blocks] { blocks = MakeBlocks(100000, {64}); });
  worker.join();
  EXPECT_GE(GetRecordChunkCount(), before + 3);
  for (size_t i = 0; i < blocks.size(); ++i)
    ASSERT_EQ(*static_cast<const unsigned char*>(blocks[i].at), static_cast<unsigned char>(i & 0xff));
  FreeBlocks(blocks);
  EXPECT_EQ(GetRecordChunkCount(), before);
}

// A vector of points on the record blocks holds what it was given, grown or copied.
TEST(RecordBlocksTest, VectorsOnTheBlocksHoldTheirValues)
{
  std::vector<int64_t, TDV_RecordBlockAllocator<int64_t>> values;
  for (int64_t i = 0; i < 3000; ++i)
    values.push_back(i * 7);
  const std::vector<int64_t, TDV_RecordBlockAllocator<int64_t>> copy(values.begin(), values.end());
  ASSERT_EQ(copy.size(), 3000u);
  for (int64_t i = 0; i < 3000; ++i)
    ASSERT_EQ(copy[static_cast<size_t>(i)], i * 7);
}

// Under the address sanitizer a record block is checked as a heap block is: a write one byte past
// the record, or a read of a record after it was freed, stops the program with the sanitizer's
// report. A plain build has no such check to prove.
TEST(RecordBlocksTest, TheAddressSanitizerSeesAWritePastARecordAndAReadOfAFreedOne)
{
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's build checks the record blocks";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto* record = static_cast<volatile char*>(AllocateRecordBlock(24));
        record[24] = 1;
      },
      "AddressSanitizer: use-after-poison");
  EXPECT_DEATH(
      {
        auto* record = static_cast<volatile char*>(AllocateRecordBlock(40));
        record[0] = 1;
        FreeRecordBlock(const_cast<char*>(record), 40);
        const char read = record[0];
        (void)read;
      },
      "AddressSanitizer: use-after-poison");
  // Blocks one after another: each whole record may be written, none touches its neighbour.
  const std::vector<Block> blocks = MakeBlocks(1000, {8, 24, 40, 100});
  for (size_t i = 0; i < blocks.size(); ++i)
    ASSERT_EQ(*static_cast<const unsigned char*>(blocks[i].at), static_cast<unsigned char>(i & 0xff));
  FreeBlocks(blocks);
#endif
}

namespace {

// The flags the system keeps for the mapping that holds `address` ("VmFlags:" of /proc/self/smaps),
// or "" when no mapping holds it.
std::string MappingFlagsAt(const void* address)
{
  std::ifstream smaps("/proc/self/smaps");
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line))
  {
    unsigned long long from = 0, to = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx ", &from, &to) == 2 && line.find(':') > line.find('-'))
      inside = at >= from && at < to;
    else if (inside && line.rfind("VmFlags:", 0) == 0)
      return line.substr(8);
  }
  return "";
}

}  // namespace

// A chunk of 2 MB is made whole at once, and the system is asked to back it with one large page:
// a cut of 100,000 paths then writes its records through a few dozen page faults, not 40,000.
TEST(RecordBlocksTest, AChunkIsOneLargePageWhereTheSystemHasThem)
{
  if (access("/sys/kernel/mm/transparent_hugepage/enabled", R_OK) != 0)
    GTEST_SKIP() << "this system has no large pages";
  void* block = AllocateRecordBlock(64);
  const std::string flags = MappingFlagsAt(block);
  FreeRecordBlock(block, 64);
  ASSERT_FALSE(flags.empty()) << "no mapping holds the block";
  std::istringstream words(flags);
  std::vector<std::string> list;
  for (std::string word; words >> word;)
    list.push_back(word);
  // "hg": large pages asked for.
  EXPECT_NE(std::find(list.begin(), list.end(), "hg"), list.end()) << "the chunk's mapping has the flags" << flags;
}
