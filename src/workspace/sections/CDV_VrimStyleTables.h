// The tables of the style section: the shadow-style entries of its list and the cut line types
// of the current cutter with their titles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDV_VrimCutter;

// The marker entry of a list whose selected objects differ.
inline constexpr const char* kVrimMixedEntryText = "---------";

// One shadow-style entry: the shadow kind (0 none, 1, 2, 3), the corner (0, 1, 2 mitred; -1
// leaves the corner as it is) and which rows of the section it shows.
struct SDV_ShadowStyleEntry
{
  int kind;
  int corner;
  bool sizeRow;
  bool miterRow;
};
constexpr int64_t kVrimShadowStyleEntries = 8;
// The string ids of the eight entries.
extern const int kVrimShadowStyleTitleIds[kVrimShadowStyleEntries];
// The entry at the index; entry 0 (no shadow) for an index outside 0 to 7.
const SDV_ShadowStyleEntry& ShadowStyleEntry(int64_t index);
// The entry that shows a kind and corner: 0 for kind 0 and for any kind or corner not in the
// table; kind 2 is entry 4 whatever its corner.
int64_t ShadowStyleEntryOf(int kind, int corner);
// Whether the rows of a kind and corner are shown: size for kinds 1 and 3, miter when the
// corner is also mitred.
bool ShadowSizeRowShown(int kind);
bool ShadowMiterRowShown(int kind, int corner);

// Cut line types: 0 cut, 1 draw, 2 to 5 the cutter's further line types, 6 and 7 the two FlexCut
// kinds, 9 none; 8 has no entry and 10 stands for objects whose types differ.
constexpr int kVrimCutLineTypeMixed = 10;
// The title of a type: the localised text of its string id, the FlexCut names, or empty (8 and
// unknown types).
std::string CutLineTypeTitle(int64_t type);
// The types the cutter offers, in its settings' order (the common list 9, 0, 1, 2, 3, 4, 5
// without a cutter or without settings).
std::vector<int64_t> CutLineTypesOf(CDV_VrimCutter* cutter);
// The type at an entry; 0 outside the list.
int64_t CutLineTypeAt(const std::vector<int64_t>& types, int64_t index);
// The entry of a type: its position in the list; the marker entry (one past the list) for 10;
// -1 for a type the cutter does not offer.
int64_t CutLineTypeEntryOf(const std::vector<int64_t>& types, int64_t type);
