/*
 * Works out which edition is running and sets the program up for it. SetUpEdition reads the
 * descriptor into the shared install information and picks the interface language;
 * BuildCutterLists and ApplyEditionDefaults then act on the bundle code found there, so they have
 * to come after it. Install information, media limits and the cutter functions are each one static
 * object, made on first use and shared by all callers.
 */
#include "app/CDV_VrimInstallInfo.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "cutters/CDV_VrimEditions.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

SDV_CutterListStartup& CutterStartup()
{
  static SDV_CutterListStartup s_startup;
  return s_startup;
}

// Attributes that are absent or not recognised leave the current values alone, so with several
// elements the later one wins only for what it names.
void ReadDescriptorElement(const CDV_XmlNode& element)
{
  CDV_XmlAttributeList attributes;
  if (!element.GetAttributes(attributes))
    return;
  CDV_VrimInstallInfo& info = GetInstallInfo();
  CDV_XmlNode value;
  if (attributes.GetAttribute("about", value) && value.GetStdStringValue() == "n")
    info.m_bNoAbout = true;
  if (attributes.GetAttribute("bundle", value))
  {
    // A text without an edition gives 0 and is ignored, so it does not undo a code set by an
    // earlier element.
    if (const int32_t code = BundleCodeOfText(value.GetStdStringValue().c_str()))
      info.m_nBundleCode = code;
  }
  if (attributes.GetAttribute("units", value))
  {
    const std::string units = value.GetStdStringValue();
    if (units == "in")
      info.m_nUnitsCode = 0;
    else if (units == "mm")
      info.m_nUnitsCode = 1;
    else if (units == "cm")
      info.m_nUnitsCode = 2;
  }
  if (attributes.GetAttribute("mat", value) && value.GetStdStringValue() == "a3")
  {
    info.m_nMatWidth = 16540;
    info.m_nMatHeight = 11690;
  }
}

bool IsNamed(const CDV_XmlNode& node, const char* name)
{
  CDV_String text;
  return node.GetName(text) && text.IsEqualCString(name, 1);
}

// Keeps the inch values and their rounded thousandths in step. Adding 0.5 before the cut to a
// whole number rounds positive values: 5905.5118 inches become 5905512. Change the limits through
// here so that the two forms agree.
void SetLimits(double width, double height)
{
  SDV_MediaLimits& limits = GetMediaLimits();
  limits.m_fMaxWidth = width;
  limits.m_nMaxWidth = static_cast<int64_t>(width * 1000.0 + 0.5);
  limits.m_fMaxHeight = height;
  limits.m_nMaxHeight = static_cast<int64_t>(height * 1000.0 + 0.5);
}

// The size is that of the descriptor's "a3" mat in steps ten times as large: 16540 becomes 1654
// and 11690 becomes 1169.
void ApplyA3Mat(CDV_VrimApplicationSettings& settings)
{
  for (const char* key : {"last_mat_xu", "last_material_wu"})
    settings.SetInt(key, 1654);
  for (const char* key : {"last_mat_yu", "last_material_hu"})
    settings.SetInt(key, 1169);
  settings.SetCode("last_mat_units", GetInstallInfo().m_nUnitsCode);
}

void ApplyMetricGrid(CDV_VrimApplicationSettings& settings)
{
  settings.SetDouble("user_grid_hdistance", 3.9370);
  settings.SetInt("user_grid_hsubdivisions", 5);
  settings.m_fGridVDistance = 3.9370;
  settings.m_nGridVSubdivisions = 5;
}

}  // namespace

CDV_VrimInstallInfo& GetInstallInfo()
{
  static CDV_VrimInstallInfo s_info;
  return s_info;
}

SDV_MediaLimits& GetMediaLimits()
{
  static SDV_MediaLimits s_limits;
  return s_limits;
}

int32_t BundleCodeOfText(const char* text)
{
  // The brands register their editions (RegisterVrimBrands, at start-up before the launch reads
  // the descriptor); the editions of brands without a folder are built in.
  const std::optional<SDV_VrimEdition> edition = FindEditionByKey(text);
  return edition ? static_cast<int32_t>(edition->m_nBrand) : 0;
}

bool ReadInstallDescriptor(const CDV_Path& path)
{
  // The reset comes before the file is checked, so a missing or broken descriptor means the
  // default edition. Units, mat size and the about flag are not reset and keep what an earlier
  // read gave them.
  GetInstallInfo().m_nBundleCode = 0;
  CDV_XmlReader reader;
  CDV_XmlNode root;
  if (!path.FileExists() || !reader.OpenFile(path) || !reader.GetRootElement(root))
    return false;
  if (IsNamed(root, "vrim_install"))
    ReadDescriptorElement(root);
  CDV_XmlNodeList children;
  if (!root.GetChildren(children))
    return false;
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_XmlNode child;
    if (children.GetItem(i, child) && IsNamed(child, "vrim_install"))
      ReadDescriptorElement(child);
  }
  return true;
}

std::string GetInstallDescriptorPath()
{
  const char* overridden = std::getenv("VRIM_INSTALLER_XML");
  // Only an absolute path is accepted from the environment; a relative or empty value falls back
  // to the resource folder.
  if (overridden && overridden[0] == '/')
    return overridden;
  const std::string resources = GetResourceFolderPath();
  return resources.empty() ? std::string() : resources + "/Installer.xml";
}

bool ReadLanguageCode(CDV_VrimApplicationSettings& settings)
{
  CDV_PrefsManager prefs;
  if (!prefs.Open(kDV_VrimPrefsApplicationId))
    return false;
  char buffer[32] = {0};
  // When the preference is absent, the language code already in the settings stays.
  if (prefs.GetStringBuffer("lang_code", buffer, sizeof(buffer)))
    settings.m_sLanguageCode = buffer;
  return true;
}

void ReadLanguageFile(const CDV_Path& path, CDV_VrimApplicationSettings& settings)
{
  if (!path.FileExists())
    return;
  size_t size = 0;
  unsigned char* bytes = path.ReadFile(&size);
  if (bytes)
  {
    std::string code;
    // At most ten bytes are looked at, with or without a ";". For example "zh_hant;" gives
    // "ZH-HANT". Upper case and "-" are needed because LanguageFolderForCode compares the codes
    // exactly.
    for (size_t i = 0; i < size && i < 10; ++i)
    {
      const char c = static_cast<char>(bytes[i]);
      if (c == ';')
        break;
      code += c == '_' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    settings.m_sLanguageCode = code;
    // ReadFile hands over an array that the caller has to free.
    delete[] bytes;
  }
  // With the file gone, the installer's choice counts for one start and does not override the
  // stored preference at the next.
  CDV_Path(path).DeleteFile();
}

std::string LanguageFolderForCode(const char* code)
{
  static const struct
  {
    const char* code;
    const char* folder;
  } kFolders[] = {{"EN", "en"}, {"FR", "fr"}, {"DE", "de"}, {"ES", "es"},      {"IT", "it"},
                  {"JA", "ja"}, {"NL", "nl"}, {"NO", "no"}, {"PT", "pt-PT"},   {"RU", "ru"},
                  {"ZH", "zh-Hans"}, {"ZH-HANS", "zh-Hans"}, {"ZH-HANT", "zh-Hant"}};
  if (!code)
    return {};
  for (const auto& entry : kFolders)
    if (std::strcmp(entry.code, code) == 0)
      return std::string(entry.folder) + ".lproj";
  return {};
}

bool SetInterfaceLanguageCode(const char* code)
{
  const std::string folder = LanguageFolderForCode(code);
  // A null code gives an empty folder, so the first test also keeps strcmp from being called with
  // null. English needs no folder of its own here, as its texts are the main ones.
  if (folder.empty() || std::strcmp(code, "EN") == 0)
  {
    SetInterfaceLanguage(nullptr);
    return true;
  }
  // Cuts off the six characters of ".lproj", so "zh-Hant.lproj" is passed on as "zh-Hant".
  return SetInterfaceLanguage(folder.substr(0, folder.size() - 6).c_str());
}

void SetUpEdition(CDV_VrimApplicationSettings& settings)
{
  std::string temp;
  if (!GetProgramTempFolder(temp))
    ShowMessageBoxId(nullptr, 10000, 10510, 0);
  // The folders are made with the error-code form of create_directories, so one that cannot be
  // made does not end the launch with an exception.
  std::error_code error;
  const std::string maker = CDV_VrimWorkspaceUI::GetMakerFolder();
  if (!maker.empty())
    std::filesystem::create_directories(maker + "/Import", error);
  if (!temp.empty())
  {
    settings.m_ImportFolder.SetPath(temp + "/Import");
    std::filesystem::create_directories(temp + "/Import", error);
  }
  settings.SetContentFolders(true);
  if (ReadInstallDescriptor(CDV_Path(GetInstallDescriptorPath())))
    settings.m_bDescriptorRead = true;
  // The driver window lists the models of the edition the descriptor names.
  SetDriverEdition(GetInstallInfo().m_nBundleCode);
  const std::string shared = GetSharedUsersFolder();
  settings.m_InitCutterFile.SetPath(shared.empty() ? std::string() : shared + "/Vandrel/Setup/Init_Cutter.xml");
  // The order decides the language: first the stored preference, then the installer's file, which
  // replaces it, and only then is the result made the interface language.
  ReadLanguageCode(settings);
  if (!maker.empty())
    ReadLanguageFile(CDV_Path(maker + "/Setup/Setup_Lang.xml"), settings);
  SetInterfaceLanguageCode(settings.m_sLanguageCode.c_str());
}

void SetCutterListStartup(const SDV_CutterListStartup& startup)
{
  CutterStartup() = startup;
}

void BuildCutterLists(CDV_VrimApplicationSettings& settings)
{
  // The functions must have been handed to SetCutterListStartup before this step; otherwise the
  // fallback below runs.
  if (CutterStartup().build)
  {
    CutterStartup().build(settings, GetInstallInfo());
    return;
  }
  // Without a catalogue the lists stay empty; the plug-in folder is still made.
  if (GetInstallInfo().m_nBundleCode == 0)
  {
    const std::string documents = GetUserDocumentsFolder();
    std::error_code error;
    if (!documents.empty())
      std::filesystem::create_directories(documents + "/VRIMCutPlugins", error);
  }
}

// The media limits are set at each start, since they are not kept in the settings. Most mat and
// grid values are written on the first run only, so that later choices of the user survive.
void ApplyEditionDefaults(CDV_VrimApplicationSettings& settings)
{
  const bool firstRun = settings.GetBool("first_run");
  const CDV_VrimInstallInfo& info = GetInstallInfo();
  switch (info.m_nBundleCode)
  {
    case 1:
    case 8:
      SetLimits(74.8031, 5905.5118);
      if (firstRun)
      {
        settings.SetCode("last_mat_units", info.m_nUnitsCode);
        settings.SetInt("simplify_thresh", 10);
      }
      break;
    case 2:
    case 4:
      if (info.m_nBundleCode == 2)
        SetLimits(72.0, 72.0);
      else
        SetLimits(72.0, 196.85);
      if (firstRun)
      {
        ApplyA3Mat(settings);
        ApplyMetricGrid(settings);
      }
      break;
    case 7:
      // Edition 7 differs: its mat values are written at each start, and the media limits stay as
      // they are.
      ApplyA3Mat(settings);
      if (firstRun)
        ApplyMetricGrid(settings);
      break;
    default:
      break;
  }
  // Runs for all editions, including those without a case above.
  if (CutterStartup().dropUnsupported)
    CutterStartup().dropUnsupported();
}
