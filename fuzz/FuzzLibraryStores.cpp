// The design library's SQLite files in the user's data folder, which another program or a
// damaged disk may have written: the first byte picks the file the rest becomes, then the
// collection that keeps it opens its library as the program does at start-up (a file that is no
// database of the program's own is kept aside and a fresh one made) and reads its rows:
//   0  the designs' favourites ("Data/Favorites/Library.fav"), read into the Favorites folder
//   1  the designs' index ("Data/Designs.dat"): a search, the content ids, a title look-up
//   2  the designs' recent downloads ("Data/Favorites/Library.down")
//   3  the canvas templates' sizes ("Data/Mats.dat"), looked up for a template
//   4  the monogram texts' index ("Data/MonogramText.dat")
//   5  the monogram frames' index and frame file ("Data/MonogramFrames.dat", "Data/MonogramFrame.dat")
// The built-in library holds two designs, so that rows naming them ("<lib>") become entries.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzInputFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyLibraryManager_MonogramFrame.h"
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/LibraryDatabaseSet.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"

namespace {

std::string g_root;

const char kSquare[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">"
    "<rect x=\"8\" y=\"8\" width=\"80\" height=\"80\"/></svg>";

const char* const kStoreFiles[][2] = {
    {"Data/Favorites/Library.fav", nullptr}, {"Data/Designs.dat", nullptr},
    {"Data/Favorites/Library.down", nullptr}, {"Data/Mats.dat", nullptr},
    {"Data/MonogramText.dat", nullptr},      {"Data/MonogramFrames.dat", "Data/MonogramFrame.dat"},
};
constexpr int kStores = sizeof kStoreFiles / sizeof kStoreFiles[0];

// Empties the data folder: every store starts fresh but the one the input becomes.
void ClearData()
{
  std::error_code error;
  std::filesystem::remove_all(g_root + "/Data", error);
  std::filesystem::create_directories(g_root + "/Data/Favorites", error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  g_root = MakePrivateFuzzFolder("stores", "library");
  if (g_root.empty())
    return 0;
  auto* folders = new CDV_VrimAppFolders;
  const std::pair<int, const char*> members[] = {
      {kDV_AppFolderData, "Data"},           {kDV_AppFolderFavorites, "Data/Favorites"},
      {kDV_AppFolderResources, "Resources"}, {kDV_AppFolderMyDesigns, "My Designs"},
      {kDV_AppFolderMyMats, "My Mats"},
  };
  std::error_code error;
  for (const auto& [member, name] : members)
  {
    std::filesystem::create_directories(g_root + "/" + name, error);
    folders->GetFolder(member).SetPath(g_root + "/" + name);
  }
  for (const char* name : {"Resources/Library", "Resources/Mats", "Resources/Monogram/Frames",
                           "Resources/Monogram/Text", "My Designs/Cards"})
    std::filesystem::create_directories(g_root + "/" + name, error);
  for (const char* name : {"Resources/Library/square.svg", "My Designs/Cards/card.svg"})
    WriteFuzzBytes(g_root + "/" + name, reinterpret_cast<const uint8_t*>(kSquare), sizeof kSquare - 1);
  RegisterAppFolders(folders, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0 || g_root.empty())
    return 0;
  const int store = data[0] % kStores;
  ClearData();
  for (const char* file : kStoreFiles[store])
    if (file != nullptr && !WriteFuzzBytes(g_root + "/" + file, data + 1, size - 1))
      return 0;
  LibraryDatabaseSet* set = CreateDatabaseSet(nullptr);
  OpenAll(set);
  switch (store)
  {
    case 0:
    case 1:
    case 2:
    {
      CDV_VrimMyLibraryManager_MyLibrary designs(set);
      designs.Load();
      designs.LoadFavorites();
      designs.LoadRecentDownloads();
      designs.Search("a");
      std::vector<int64_t> ids;
      designs.GetContentIds(ids);
      if (CDV_VrimLibraryIndex* index = designs.GetIndex())
      {
        index->FindByTitle("Square", nullptr, &designs, false);
        index->FilterUnindexedIds(ids, kDV_IndexTypeVrim | kDV_IndexTypeVrim2);
      }
      break;
    }
    case 3:
    {
      CDV_VrimMyLibraryManager_Canvas canvases(set);
      canvases.Load();
      CDV_VrimFileEntryVrimCanvas entry;
      entry.SetTitle("T-Shirt");
      LookupCanvasSizes(canvases.GetMatsDatabase(), &entry, CDV_String("Front"));
      LookupCanvasSizes(canvases.GetMatsDatabase(), &entry, CDV_String(""));
      break;
    }
    case 4:
    {
      CDV_VrimMyLibraryManager_MonogramText texts(set);
      texts.Load();
      break;
    }
    default:
    {
      CDV_VrimMyLibraryManager_MonogramFrame frames(set);
      frames.Load();
      break;
    }
  }
  DestroyDatabaseSets();
  return 0;
}
