/*
 * Translates between list positions of the style section and the values behind them: shadow kind
 * and corner on one side, cut line types on the other. The shadow half searches a fixed table,
 * while the cut line half works on the vector that CutLineTypesOf fills, so positions hold only
 * for that same vector.
 */
#include "workspace/sections/CDV_VrimStyleTables.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "foundation/CDV_Resources.h"

// Runs parallel to kShadowEntries: both must keep the same order.
const int kVrimShadowStyleTitleIds[kVrimShadowStyleEntries] = {1009, 1010, 1175, 1176, 1011, 1023, 1177, 1178};

namespace {

constexpr SDV_ShadowStyleEntry kShadowEntries[kVrimShadowStyleEntries] = {
    {0, -1, false, false}, {1, 2, true, true}, {1, 1, true, false}, {1, 0, true, false},
    {2, -1, false, false}, {3, 2, true, true}, {3, 1, true, false}, {3, 0, true, false},
};

}  // namespace

const SDV_ShadowStyleEntry& ShadowStyleEntry(int64_t index)
{
  if (index < 0 || index >= kVrimShadowStyleEntries)
    return kShadowEntries[0];
  return kShadowEntries[index];
}

int64_t ShadowStyleEntryOf(int kind, int corner)
{
  // Entry 4 stores corner -1, so the search below would miss kind 2 with a real corner.
  if (kind == 2)
    return 4;
  if (kind != 1 && kind != 3)
    return 0;
  // Kind 3 with corner 1 gives entry 6; kind 1 with corner 5 matches nothing and gives 0.
  for (int64_t i = 0; i < kVrimShadowStyleEntries; ++i)
    if (kShadowEntries[i].kind == kind && kShadowEntries[i].corner == corner)
      return i;
  return 0;
}

bool ShadowSizeRowShown(int kind) { return kind == 1 || kind == 3; }

bool ShadowMiterRowShown(int kind, int corner) { return ShadowSizeRowShown(kind) && corner == 2; }

std::string CutLineTypeTitle(int64_t type)
{
  int id = 0;
  switch (type) {
    case 0: id = 1060; break;
    case 1: id = 1061; break;
    case 2: id = 1154; break;
    case 3: id = 1185; break;
    case 4: id = 1186; break;
    case 5: id = 1187; break;
    case 6: return "FlexCut (Summa)";
    case 7: return "FlexCut (VZK)";
    case 9: id = 1131; break;
    default: return std::string();
  }
  std::string text;
  LookupLocalizedString(id, text);
  return text;
}

std::vector<int64_t> CutLineTypesOf(CDV_VrimCutter* cutter)
{
  std::vector<int64_t> types;
  CDV_VrimCutterSettings* settings = cutter != nullptr ? cutter->GetCurrentSettings() : nullptr;
  if (settings != nullptr) {
    settings->GetLineStyles(types);
  } else {
    // Settings built without a cutter supply the common list.
    CDV_VrimCutterSettings common(nullptr, "");
    common.GetLineStyles(types);
  }
  return types;
}

int64_t CutLineTypeAt(const std::vector<int64_t>& types, int64_t index)
{
  if (index < 0 || index >= static_cast<int64_t>(types.size()))
    return 0;
  return types[static_cast<size_t>(index)];
}

int64_t CutLineTypeEntryOf(const std::vector<int64_t>& types, int64_t type)
{
  // With types {9, 0, 1}, type 1 gives 2 and the mixed marker gives 3, an index for which
  // CutLineTypeAt answers 0.
  if (type == kVrimCutLineTypeMixed)
    return static_cast<int64_t>(types.size());
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == type)
      return static_cast<int64_t>(i);
  return -1;
}
