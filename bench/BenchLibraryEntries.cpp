// Speed of the design library's scan: 2,000 design content files listed as entries with their
// texts only (header and descriptive tags, no object data).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Point.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

// Writes `count` design files, each a titled rectangle, into a folder of their own.
std::vector<std::string> WriteDesigns(int count)
{
    // The count is part of the folder name, so 2000 files go to library-2000 and a run with
    // another count gets its own set.
    const std::string folder = ScratchFolder() + "/library-" + std::to_string(count);
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{0, 0, 40, 30}, 2.0, 2.0);
        // The bounds are derived from the paths, so this has to come after the rectangle is added
        // and before the save.
        shape->RecomputeBoundsFromPaths();
        CDV_VrimDigiFile digi;
        auto* header = new CDV_VrimDigiFile_TagHeader();
        header->SetTitle(("Design " + std::to_string(i)).c_str());
        header->AddKeyword(new CDV_String("flower"));
        digi.SetHeader(header);
        auto* contents = new CDV_VrimDigiFile_TagContents();
        contents->SetObject(shape);
        digi.SetContents(contents);
        paths.push_back(folder + "/d" + std::to_string(i) + ".vrim");
        digi.SaveToFile(CDV_Path(paths.back()), 0, nullptr);
    }
    return paths;
}

// The files are written on each call before the timed loop begins, so that cost stays out of the
// result. Google Benchmark may call the function more than once, and the same file names are then
// written again.
void BM_ListDesignEntries(benchmark::State& state)
{
    const std::vector<std::string> paths = WriteDesigns(static_cast<int>(state.range(0)));
    vrimbench::AllocationProbe probe;
    int64_t listed = 0;
    for (auto _ : state) {
        // Declared inside the loop, so each iteration starts with an empty list and the freeing of
        // its entries is timed as well.
        std::vector<std::unique_ptr<CDV_VrimFileEntryVrim>> entries;
        entries.reserve(paths.size());
        for (const std::string& path : paths) {
            auto entry = std::make_unique<CDV_VrimFileEntryVrim>();
            // A refused file adds nothing to the list, and its entry is freed when the unique_ptr
            // goes out of scope.
            if (entry->SetFromContentPath(CDV_Path(path), kDV_EntryReadTexts))
                entries.push_back(std::move(entry));
        }
        listed = static_cast<int64_t>(entries.size());
        benchmark::DoNotOptimize(entries.data());
    }
    probe.Report(state);
    // Holds the last iteration's count: 2000 for the registered argument means that no file was
    // refused.
    state.counters["entries"] = static_cast<double>(listed);
}
BENCHMARK(BM_ListDesignEntries)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
