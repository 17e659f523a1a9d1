// The hint pages of the hints section: 22 topics, each a local HTML page in the hints folder, in
// the interface language when a translated page exists. Pure names and file look-ups; the
// section shows what they find.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CDV_Path;

constexpr int64_t kVrimHintTopicCount = 22;
// Topics the workspace asks for.
constexpr int64_t kVrimHintIndex = 0;
constexpr int64_t kVrimHintSelect = 1;
constexpr int64_t kVrimHintEditShapes = 2;
constexpr int64_t kVrimHintDrawing = 3;
constexpr int64_t kVrimHintText = 4;
constexpr int64_t kVrimHintZoomIn = 5;
constexpr int64_t kVrimHintZoomOut = 6;
constexpr int64_t kVrimHintHand = 7;
constexpr int64_t kVrimHintImport = 10;

// The page name of a topic without extension ("index" ... "menubar"); null outside 0 to 21.
const char* HintPageStem(int64_t topic);
// The language part of a localised page: the code in upper case; empty for no code, for "EN"
// and for a code that is not two or three letters, optionally followed by "_" and two letters.
std::string HintLanguageSuffix(const std::string& languageCode);
// The localised page name: the stem, "_" and the language suffix when there is one, ".html".
std::string MakeLocalizedHintName(const char* stem, const std::string& languageCode);

// The two maps of the section: topic to localised page name and topic to English page name.
void BuildHintMaps(const std::string& languageCode, std::map<int64_t, std::string>& localized,
                   std::map<int64_t, std::string>& plain);

// The file to load for a page name and an anchor in the folder. An anchor that begins with "_"
// names a variant page (the stem, the anchor, the extension: drawing.html with "_pen" gives
// drawing_pen.html) and no fragment; any other anchor is the fragment, passed on unchanged.
// False (nothing set) when that file does not exist or the name or variant leaves the folder.
bool FindHintFile(const CDV_Path& folder, const std::string& name, const char* anchor, CDV_Path& file,
                  std::string& fragment);

// The page of a topic: the localised page with the anchor, else the English page with the
// anchor. False when the topic is not in the maps or neither page exists.
bool FindHintTopicFile(const CDV_Path& folder, const std::map<int64_t, std::string>& localized,
                       const std::map<int64_t, std::string>& plain, int64_t topic, const char* anchor,
                       CDV_Path& file, std::string& fragment);

// The hints folder: "Hints/Hints" of the program's resources.
bool GetHintsFolder(CDV_Path& folder);
