// Speed of the design library's files: loading 2,000 favourites from their SQLite file, and
// reading a shape file of 500 parts (header only, then the body; and both at once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Zip.h"
#include "library/LibraryFavoritesDatabase.h"
#include "library/LibraryShapeFile.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

constexpr int kFavoriteCount = 2000;
constexpr uint32_t kShapeParts = 500;

void BM_FavoritesLoad2000(benchmark::State& state)
{
  const std::string folder = ScratchFolder() + "/favorites";
  // Rows left by an earlier call would upset the exact count checked below, so each call starts
  // from an empty folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  LibraryFavoritesDatabase db("Designs");
  if (!db.OpenInFolder(CDV_Path(folder)))
  {
    state.SkipWithError("cannot open");
    return;
  }
  // Owns the entries. The map and the loaded list hold plain pointers to them, so this vector must
  // stay alive while either is used.
  std::vector<std::unique_ptr<CDV_VrimFileEntry>> entries;
  std::unordered_map<std::string, CDV_VrimFileEntry*> byName;
  for (int i = 0; i < kFavoriteCount; ++i)
  {
    auto entry = std::make_unique<CDV_VrimFileEntry>();
    const std::string name = "design-" + std::to_string(i) + ".svg";
    entry->m_Path.SetPath(("/home/user/Designs/" + name).c_str());
    entry->SetTitle(("Design " + std::to_string(i)).c_str());
    entry->m_nKind = kDV_EntrySvg;
    db.Add(entry.get());
    // The key is the bare file name, such as design-7.svg, because the resolver looks rows up by
    // name alone. Moving the unique_ptr on the next line leaves the entry's address unchanged.
    byName[name] = entry.get();
    entries.push_back(std::move(entry));
  }
  // The tree lookup is the manager's: a map stands in for it.
  const FavoriteRowResolver resolve = [&byName](const std::string& name, const std::string&,
                                                const std::string&, int) {
    auto it = byName.find(name);
    return it != byName.end() ? it->second : nullptr;
  };
  std::vector<CDV_VrimFileEntry*> loaded;
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    db.Load(resolve, loaded);
    // The same vector is passed in each iteration, so the check also needs Load to replace its
    // contents: appending would give 4000 on the second pass.
    if (loaded.size() != static_cast<size_t>(kFavoriteCount))
      state.SkipWithError("a favourite was lost");
  }
  probe.Report(state);
  state.SetItemsProcessed(state.iterations() * kFavoriteCount);
}
BENCHMARK(BM_FavoritesLoad2000)->Unit(benchmark::kMillisecond);

// Appends the value lowest byte first, whatever the machine's byte order: 42 becomes 2A 00 00 00.
void PutU32(std::string& b, uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    b += static_cast<char>(v >> (8 * i));
}

// Appends a 16-bit length, low byte first, then the characters without a terminator. "Part 12"
// gives 07 00 and seven characters; a string must not exceed 65535 bytes.
void PutString(std::string& b, const std::string& s)
{
  b += static_cast<char>(s.size());
  b += static_cast<char>(s.size() >> 8);
  b += s;
}

uint32_t Crc(const std::string& bytes)
{
  uint32_t value = 0;
  ComputeCrc32(bytes.empty() ? "" : bytes.data(), bytes.size(), &value);
  return value;
}

// A shape file of 500 parts, each a group of two rounded rectangles, written once.
const std::string& ShapeFile()
{
  static std::string path;
  if (!path.empty())
    return path;
  const std::string name = "Bench shapes";
  std::string b = "VRIM";
  PutU32(b, 0);
  PutU32(b, 0);
  PutU32(b, 42);  // id
  PutString(b, name);
  PutU32(b, 0);  // flags A
  PutU32(b, 7);  // body version
  // The checksum covers the id in its stored four-byte form, so this 42 must equal the id written
  // above.
  std::string word;
  PutU32(word, 42);
  PutU32(b, Crc(word));
  PutU32(b, Crc(std::string(4, '\0')));
  PutU32(b, kShapeParts);
  PutU32(b, Crc(name));
  PutU32(b, 0);  // flags B
  for (uint32_t i = 0; i < kShapeParts; ++i)
  {
    PutString(b, "Part " + std::to_string(i));
    PutU32(b, 0);
  }
  PutU32(b, 0);
  b += "LCUT";
  // The bodies follow in the same order and under the same names as the header's part list.
  for (uint32_t i = 0; i < kShapeParts; ++i)
  {
    PutString(b, "Part " + std::to_string(i));
    CDV_VrimObjectGroup group;
    for (int k = 0; k < 2; ++k)
    {
      CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
      // For k = 1 the box runs from 20 to 30.5, clear of the first one, which ends at 10.5.
      shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{k * 20.0, 0, k * 20.0 + 10.5, 8.25},
                                                  2.0, 2.0);
      shape->RecomputeBoundsFromPaths();
      group.AddChild(shape);
    }
    CDV_BitStreamLittleEndian stream;
    // The 7 repeats the body version written in the header, so the two change together.
    group.WriteRecord(stream, 7);
    b.append(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetByteSize());
  }
  path = ScratchFolder() + "/bench.lcut2";
  CDV_Path(path.c_str()).WriteFile(b.data(), b.size(), true);
  return path;
}

// Argument 1 defers the body, so the shape count must be 0 right after Load; argument 0 reads
// everything and must give 500. The file is built before the loop and is not timed.
void BM_ShapeFile500Parts(benchmark::State& state)
{
  const bool deferred = state.range(0) != 0;
  const CDV_Path path(ShapeFile().c_str());
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    // A new object for each iteration, so no load can reuse shapes from the one before.
    LibraryShapeFile shapes;
    if (!shapes.Load(path, deferred) || (deferred && shapes.GetShapeCount() != 0) ||
        (!deferred && shapes.GetShapeCount() != kShapeParts))
      state.SkipWithError("the file did not load");
    benchmark::DoNotOptimize(shapes.GetShape(0));
  }
  probe.Report(state);
  state.SetItemsProcessed(state.iterations() * kShapeParts);
}
BENCHMARK(BM_ShapeFile500Parts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
