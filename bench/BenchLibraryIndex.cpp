// Speed of the design library's collections over their SQLite index: the seven managers' load
// (first and second start), a folder of 2,000 designs read into its tree, search over 50,000
// rows giving 500 hits, the filter of 5,000 content ids, the indexing of 1,000 and 10,000
// design files in nested folders, and the library window's designs tab on a folder of 20,000
// designs: chosen until the first screen of the grid is drawn (first and again), and a scroll
// step of one row there. The window cases report the median and the 95th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "geometry/CDV_Point.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/LibraryDatabaseSet.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "BenchDesignFiles.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

std::string Root()
{
  return ScratchFolder() + "/libindex";
}

void SaveDesign(const std::string& file, int n)
{
  vrimbench::SaveBenchDesign(file, n, static_cast<uint32_t>(100000 + n));
}

// `count` designs in `folders` sub-folders of `folder` (written once).
void WriteDesigns(const std::string& folder, int count, int folders)
{
  if (std::filesystem::exists(folder))
    return;
  for (int i = 0; i < count; ++i)
  {
    const std::string sub = folder + "/group " + std::to_string(i % folders) + "/part " +
                            std::to_string((i / folders) % 4);
    std::filesystem::create_directories(sub);
    SaveDesign(sub + "/design-" + std::to_string(i) + ".vrim", i);
  }
}

// `count` designs directly in `folder` (written once).
void WriteFlatDesigns(const std::string& folder, int count)
{
  if (std::filesystem::exists(folder))
    return;
  std::filesystem::create_directories(folder);
  for (int i = 0; i < count; ++i)
    SaveDesign(folder + "/flat-" + std::to_string(i) + ".vrim", 200000 + i);
}

// The folder set of the benchmark: a "Data" folder of `data` and the user's folders.
void UseFolders(const std::string& data)
{
  ResetAppFoldersForTesting();
  DestroyDatabaseSets();
  auto* folders = new CDV_VrimAppFolders;
  const std::pair<int, std::string> members[] = {
      {kDV_AppFolderData, data},
      {kDV_AppFolderFavorites, data + "/Favorites"},
      {kDV_AppFolderResources, Root() + "/Resources"},
      {kDV_AppFolderMyDesigns, Root() + "/My Designs"},
      {kDV_AppFolderMyProjects, Root() + "/My Projects"},
      {kDV_AppFolderMyPatterns, Root() + "/My Patterns"},
      {kDV_AppFolderMyMats, Root() + "/My Mats"},
      {kDV_AppFolderDesignDownloads, Root() + "/Design Downloads"}};
  for (const auto& [member, path] : members)
  {
    std::filesystem::create_directories(path);
    folders->GetFolder(member).SetPath(path);
  }
  RegisterAppFolders(folders, nullptr);
}

// A plain entry with a content id for the rows of the search and filter benchmarks.
class RowEntry : public CDV_VrimFileEntry
{
public:
  RowEntry(const std::string& path, const std::string& title, int64_t id) : m_nId(id)
  {
    m_nKind = kDV_EntryVrim;
    SetFromFile(CDV_Path(path), 0);
    m_strTitle.Assign(title.c_str());
  }
  int64_t GetFileId() override { return m_nId; }
  int64_t m_nId;
};

class RowManager : public CDV_VrimMyLibraryManager
{
public:
  explicit RowManager(LibraryDatabaseSet* set) : CDV_VrimMyLibraryManager(set)
  {
    m_pIndex = set->Find("Designs");
  }
  int64_t GetLibraryKind() const override { return 0; }
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void*, unsigned) override
  {
    return new RowEntry(path.GetPathString(), path.GetFileName(), 0);
  }
};

// 50,000 rows, 500 of them titled with "Sunflower" (their files exist).
LibraryDatabaseSet* FiftyThousandRows()
{
  const std::string data = Root() + "/rows";
  const bool made = std::filesystem::exists(data + "/Designs.dat");
  UseFolders(data);
  LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
  OpenAll(set);
  if (made)
    return set;
  CDV_VrimLibraryIndex* index = set->Find("Designs");
  const std::string files = Root() + "/hits";
  std::filesystem::create_directories(files);
  index->BeginBatch();
  for (int i = 0; i < 50000; ++i)
  {
    const bool hit = i % 100 == 0;
    const std::string path = files + "/row-" + std::to_string(i) + ".vrim";
    if (hit)
      std::ofstream(path) << "x";
    RowEntry entry(path, (hit ? "Sunflower " : "Design ") + std::to_string(i), 1 + i);
    entry.AddKeyword(new CDV_String(i % 7 == 0 ? "garden" : "leaf"));
    index->InsertEntry(&entry, 0);
  }
  index->EndBatch();
  return set;
}

void BM_SearchFiftyThousandRows(benchmark::State& state)
{
  LibraryDatabaseSet* set = FiftyThousandRows();
  RowManager manager(set);
  auto* folder = new CDV_VrimFileEntryFolder("hits");
  folder->SetFromFile(CDV_Path(Root() + "/hits"), 255);
  manager.GetRoot()->AddChild(folder, 0);
  for (auto _ : state)
  {
    CDV_VrimFileEntry* result = manager.Search("sunflower");
    if (result == nullptr || result->m_Files.size() != 500)
      state.SkipWithError("not 500 hits");
  }
}
BENCHMARK(BM_SearchFiftyThousandRows)->Unit(benchmark::kMillisecond);

void BM_FilterFiveThousandIds(benchmark::State& state)
{
  LibraryDatabaseSet* set = FiftyThousandRows();
  std::vector<int64_t> asked;
  for (int i = 0; i < 5000; ++i)
    asked.push_back(i * 20 + 1);  // half held, half beyond the rows
  for (auto _ : state)
  {
    std::vector<int64_t> ids = asked;
    set->Find("Designs")->FilterUnindexedIds(ids, kDV_IndexTypeVrim);
    if (ids.size() != 2500)
      state.SkipWithError("wrong count");
  }
}
BENCHMARK(BM_FilterFiveThousandIds)->Unit(benchmark::kMillisecond);

// Indexing a fresh "Data" folder each time: every file is read and registered.
void BM_IndexFolder(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  const std::string source = Root() + "/index-" + std::to_string(count);
  WriteDesigns(source, count, 10);
  int run = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    const std::string data = Root() + "/index-data-" + std::to_string(count) + "-" + std::to_string(run++);
    std::filesystem::remove_all(data);
    UseFolders(data);
    LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
    OpenAll(set);
    CDV_VrimMyLibraryManager_MyLibrary designs(set);
    designs.Load();
    state.ResumeTiming();
    designs.IndexFolder(CDV_Path(source), true);
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_IndexFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The seven managers' load with 20,000 designs in nested user folders: a fresh "Data" folder
// (first start) and the files of the first start (second start).
void BM_LoadCollections(benchmark::State& state)
{
  const bool second = state.range(0) != 0;
  WriteDesigns(Root() + "/My Designs", 20000, 40);
  const std::string data = Root() + "/load-data";
  for (auto _ : state)
  {
    state.PauseTiming();
    if (!second)
      std::filesystem::remove_all(data);
    UseFolders(data);
    state.ResumeTiming();
    CDV_VrimLibraryCollections collections(nullptr, nullptr);
    collections.LoadAll();
    benchmark::DoNotOptimize(collections.GetDesigns());
  }
}
BENCHMARK(BM_LoadCollections)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A folder of 2,000 designs read into the tree as when it is chosen in the library window.
void BM_ReadFolderOfTwoThousand(benchmark::State& state)
{
  WriteFlatDesigns(Root() + "/My Designs/flat", 2000);
  UseFolders(Root() + "/read-data");
  LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
  OpenAll(set);
  CDV_VrimMyLibraryManager_MyLibrary designs(set);
  designs.Load();
  CDV_VrimFileEntry* part = FindChildFolder(designs.GetUserFolder(), CDV_Path(Root() + "/My Designs/flat"));
  if (part == nullptr)
  {
    state.SkipWithError("no folder");
    return;
  }
  for (auto _ : state)
  {
    designs.RereadFolder(part);
    benchmark::DoNotOptimize(part->m_Files.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(part->m_Files.size()));
}
BENCHMARK(BM_ReadFolderOfTwoThousand)->Unit(benchmark::kMillisecond);

// The designs tab's folder of 20,000 designs, with the collection loaded over its index.
struct DesignWindowFolder
{
  LibraryDatabaseSet* set = nullptr;
  std::unique_ptr<CDV_VrimMyLibraryManager_MyLibrary> designs;
  std::unique_ptr<CDV_VrimMyLibraryCollectionViewManager> view;
  CDV_VrimFileEntry* folder = nullptr;
};

DesignWindowFolder& TwentyThousandFolder()
{
  static DesignWindowFolder shared;
  if (shared.folder != nullptr)
    return shared;
  WriteFlatDesigns(Root() + "/My Designs/twenty", 20000);
  UseFolders(Root() + "/window-data");
  shared.set = CreateDatabaseSet(nullptr);
  OpenAll(shared.set);
  shared.designs = std::make_unique<CDV_VrimMyLibraryManager_MyLibrary>(shared.set);
  shared.designs->Load();
  shared.view = std::make_unique<CDV_VrimMyLibraryCollectionViewManager>(shared.designs.get());
  shared.folder = FindChildFolder(shared.designs->GetUserFolder(), CDV_Path(Root() + "/My Designs/twenty"));
  // The folder was shown in an earlier session: its designs are in the index with their sizes
  // and times (the very first showing reads every file once, as the indexing cases measure).
  if (shared.folder != nullptr)
  {
    shared.view->LoadFolderItems(shared.folder);
    shared.folder->RemoveAllChildren(kDV_EntryFiles);
  }
  return shared;
}

// The value below which the fraction of the repetitions lies.
double Rank(const std::vector<double>& values, double fraction)
{
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const size_t at = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted.empty() ? 0.0 : sorted[std::min(at == 0 ? 0 : at - 1, sorted.size() - 1)];
}

// The median and the 95th percentile of single-iteration repetitions.
void Spread(benchmark::internal::Benchmark* bench, int repetitions)
{
  bench->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions);
  bench->ComputeStatistics("p50", [](const std::vector<double>& v) { return Rank(v, 0.50); });
  bench->ComputeStatistics("p95", [](const std::vector<double>& v) { return Rank(v, 0.95); });
  bench->ReportAggregatesOnly(true);
}

// The grid of the designs tab at its window's size (1000 x 700, zoom 0.5).
std::unique_ptr<CDV_VrimControlMyLibraryThumbnails> DesignGrid(CDV_VrimFileEntrySelection& selection)
{
  auto grid = std::make_unique<CDV_VrimControlMyLibraryThumbnails>();
  grid->SetSelection(&selection);
  grid->GetThumbScrollView().SetDetachedVisibleSize(1000, 700);
  grid->OnInit();
  grid->SetZoom(0.5);
  return grid;
}

// The folder is chosen in the tree: its designs are read (through the index) and a new grid
// draws its first screen. Argument 0: the first time after start-up (its files dropped first;
// the index knows them from an earlier session); 1: chosen again; 2: the first time after every
// design was changed.
void BM_OpenDesignFolderFirstScreen(benchmark::State& state)
{
  DesignWindowFolder& shared = TwentyThousandFolder();
  if (shared.folder == nullptr)
  {
    state.SkipWithError("no folder");
    return;
  }
  const bool again = state.range(0) == 1;
  // Argument 2: every design changed since the index noted it (each file is read in full).
  const bool changed = state.range(0) == 2;
  int64_t stamp = 0;
  CDV_VrimFileEntrySelection selection;
  std::unique_ptr<CDV_VrimControlMyLibraryThumbnails> grid;
  if (again)
    shared.view->LoadFolderItems(shared.folder);
  for (auto _ : state)
  {
    state.PauseTiming();
    grid.reset();
    if (!again)
      shared.folder->RemoveAllChildren(kDV_EntryFiles);
    if (changed)
    {
      ++stamp;
      const auto when = std::filesystem::file_time_type::clock::now() + std::chrono::seconds(stamp);
      for (const auto& file : std::filesystem::directory_iterator(shared.folder->m_Path.GetPathString()))
        std::filesystem::last_write_time(file.path(), when);
    }
    state.ResumeTiming();
    if (!again || shared.folder->m_Files.empty())
      shared.view->LoadFolderItems(shared.folder);
    grid = DesignGrid(selection);
    grid->SetFolder(shared.folder);
    benchmark::DoNotOptimize(grid->GetRenderedCount());
  }
  state.counters["designs"] = static_cast<double>(shared.folder->m_Files.size());
}
BENCHMARK(BM_OpenDesignFolderFirstScreen)->Arg(0)->Arg(1)->Arg(2)->Apply([](benchmark::internal::Benchmark* b) { Spread(b, 10); });

// The grid of that folder scrolls by one row.
void BM_DesignFolderRowStep(benchmark::State& state)
{
  DesignWindowFolder& shared = TwentyThousandFolder();
  if (shared.folder == nullptr)
  {
    state.SkipWithError("no folder");
    return;
  }
  if (shared.folder->m_Files.empty())
    shared.view->LoadFolderItems(shared.folder);
  CDV_VrimFileEntrySelection selection;
  auto grid = DesignGrid(selection);
  grid->SetFolder(shared.folder);
  const int64_t cell = static_cast<int64_t>(grid->GetCellSize());
  int64_t position = 0;
  for (auto _ : state)
  {
    position += cell;
    grid->GetThumbScrollView().ScrollToClamped(0, position);
    benchmark::DoNotOptimize(grid->GetFirstRendered());
  }
}
BENCHMARK(BM_DesignFolderRowStep)->Apply([](benchmark::internal::Benchmark* b) { Spread(b, 60); });

}  // namespace
