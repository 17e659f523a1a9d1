// The edition set-up: the install descriptor "Installer.xml" (which brand the installation was
// made for, its units and mat), the interface language, the cutter lists and the edition's
// defaults. Three steps of the launch: SetUpEdition, BuildCutterLists and, once the settings are
// read, ApplyEditionDefaults.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CDV_Path;
class CDV_VrimApplicationSettings;

// The install information, shared with the cutter lists.
struct CDV_VrimInstallInfo
{
  int32_t m_nBundleCode = 0;  // 0 default edition, 1 to 9 a brand's edition
  int32_t m_nUnitsCode = 0;   // 0 inch, 1 mm, 2 cm
  int64_t m_nMatWidth = 0;    // set by "mat" "a3"
  int64_t m_nMatHeight = 0;
  bool m_bNoAbout = false;    // "about" "n"
};

CDV_VrimInstallInfo& GetInstallInfo();

// The media size limits: inches and thousandths of an inch (defaults 1,200 in both ways).
struct SDV_MediaLimits
{
  double m_fMaxWidth = 1200.0;
  int64_t m_nMaxWidth = 1200000;
  double m_fMaxHeight = 1200.0;
  int64_t m_nMaxHeight = 1200000;
};
SDV_MediaLimits& GetMediaLimits();

// The bundle code of a "bundle" text (compared with case): the brand number of its edition
// (CDV_VrimEditions.h); 0 for a text no edition has.
int32_t BundleCodeOfText(const char* text);

// Reads the descriptor: every "vrim_install" element that is the root or a child of the root,
// in order. The bundle code is reset first. False when the file is missing or not XML.
bool ReadInstallDescriptor(const CDV_Path& path);
// "Installer.xml" beside the program's resources (VRIM_INSTALLER_XML names another one).
std::string GetInstallDescriptorPath();

// The preference "lang_code" (at most 32 bytes) into the record; false when the store cannot be
// opened.
bool ReadLanguageCode(CDV_VrimApplicationSettings& settings);
// A language file left by an installer: its first bytes up to ";" become the language code
// ("_" turned into "-", letters upper case); the file is deleted.
void ReadLanguageFile(const CDV_Path& path, CDV_VrimApplicationSettings& settings);
// The localisation folder of a language code ("ZH-HANT" gives "zh-Hant.lproj"); empty for a
// code without one.
std::string LanguageFolderForCode(const char* code);
// Makes the code's localisation folder the language folder; an unknown code returns to the
// main texts and answers true; a folder that does not exist keeps the choice (false).
bool SetInterfaceLanguageCode(const char* code);

// The steps of the launch.
void SetUpEdition(CDV_VrimApplicationSettings& settings);
void BuildCutterLists(CDV_VrimApplicationSettings& settings);
void ApplyEditionDefaults(CDV_VrimApplicationSettings& settings);

// The cutter lists' part of the launch: builds list 100 and list 0 for the install information
// (an empty catalogue when none is installed), and drops the user's cutters that a narrowed
// brand list does not hold.
struct SDV_CutterListStartup
{
  std::function<void(CDV_VrimApplicationSettings&, const CDV_VrimInstallInfo&)> build;
  std::function<void()> dropUnsupported;
};
void SetCutterListStartup(const SDV_CutterListStartup& startup);
