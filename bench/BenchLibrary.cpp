// Speed of the library entries: listing a folder of 2,000 design content files as entries with
// their texts only (header and descriptive tags, no object data).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Point.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "BenchDesignFiles.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

constexpr int kFileCount = 2000;

// Writes the design files once: each a header with texts and a small shape.
const std::vector<std::string>& DesignFiles()
{
    static std::vector<std::string> files;
    if (!files.empty())
        return files;
    const std::string folder = ScratchFolder() + "/library";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kFileCount; i++) {
        const std::string file = folder + "/design-" + std::to_string(i) + ".vrim";
        vrimbench::SaveBenchDesign(file, i);
        files.push_back(file);
    }
    return files;
}

void BM_ListContentFilesAsEntries(benchmark::State& state)
{
    const std::vector<std::string>& files = DesignFiles();
    for (auto _ : state) {
        CDV_VrimFileEntryFolderMyLibrary folder;
        for (const std::string& file : files) {
            auto* entry = new CDV_VrimFileEntryVrim();
            if (entry->SetFromContentPath(CDV_Path(file), kDV_EntryReadTexts))
                folder.AddChild(entry, kDV_EntrySorted);
            else
                delete entry;
        }
        if (folder.m_Files.size() != files.size())
            state.SkipWithError("an entry was refused");
        benchmark::DoNotOptimize(folder.m_Files.data());
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(BM_ListContentFilesAsEntries)->Unit(benchmark::kMillisecond);

}  // namespace
