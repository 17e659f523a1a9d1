// The files the program reads as it starts, from its installation and from the user's profile:
// the first byte picks the file the rest becomes.
//   0  the install descriptor ("Installer.xml")
//   1  a language file left by an installer
//   2  the preferences file of the settings record ("preferences.xml" of the application id),
//      read into a fresh record as the launch reads it, with the interface language
//   3  the recent-projects file ("RecentProjects.dat")
// Everything lives in a private folder that is the run's configuration folder.
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInputFile.h"
#include "app/CDV_VrimInstallInfo.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "settings/CDV_VrimRecentProjects.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_PrefsManager.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  g_folder = MakePrivateFuzzFolder("startup-files", "config");
  if (!g_folder.empty())
    setenv("XDG_CONFIG_HOME", g_folder.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0 || g_folder.empty())
    return 0;
  const uint8_t* bytes = data + 1;
  const size_t length = size - 1;
  switch (data[0] % 4)
  {
    case 0:
    {
      const std::string file = g_folder + "/Installer.xml";
      if (WriteFuzzBytes(file, bytes, length))
        ReadInstallDescriptor(CDV_Path(file));
      break;
    }
    case 1:
    {
      const std::string file = g_folder + "/language.txt";
      CDV_VrimApplicationSettings settings;
      if (WriteFuzzBytes(file, bytes, length))
        ReadLanguageFile(CDV_Path(file), settings);
      break;
    }
    case 2:
    {
      const std::string store = g_folder + "/" + kDV_VrimPrefsApplicationId;
      std::error_code error;
      std::filesystem::create_directories(store, error);
      if (!WriteFuzzBytes(store + "/preferences.xml", bytes, length))
        break;
      CDV_PrefsManager::ResetAllForTesting();
      CDV_VrimApplicationSettings settings;
      LoadAppPreferences(settings);
      ReadLanguageCode(settings);
      std::filesystem::remove_all(store, error);
      CDV_PrefsManager::ResetAllForTesting();
      break;
    }
    default:
    {
      const std::string file = g_folder + "/RecentProjects.dat";
      if (!WriteFuzzBytes(file, bytes, length))
        break;
      SetRecentProjectsFile(CDV_Path(file));
      CDV_VrimRecentProjects recent;
      recent.Load();
      break;
    }
  }
  return 0;
}
