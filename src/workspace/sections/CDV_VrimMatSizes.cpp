/*
 * Holds the fixed tables of named mat and material sizes and answers lookups on them by command
 * code or by dimensions. The mat-size menu table is derived from the document size table, so a
 * size added there reaches both. Lookups return pointers into function-local statics, which stay
 * valid until the program ends. The labels of user presets are formatted separately, with inches
 * converted to the preset's unit.
 */
#include "workspace/sections/CDV_VrimMatSizes.h"

#include <cstdio>

#include "cutters/CDV_VrimFamilyCodes.h"

#include "ui/CDV_Menu.h"

// ---------------------------------------------------------------------------------------------
// Size tables and labels
// ---------------------------------------------------------------------------------------------

const std::vector<SDV_VrimDocumentMatSize>& GetDocumentMatSizes()
{
  static const std::vector<SDV_VrimDocumentMatSize> kSizes = {
      {0, "12\" x 12\"", DV_FourCC("mSz2"), 12000, 12000},
      {1, "12\" x 24\"", DV_FourCC("mSz3"), 12000, 24000},
      {2, "24\" x 24\"", DV_FourCC("mSzD"), 24000, 24000},
      {3, "8.5\" x 11\"", DV_FourCC("mSz4"), 8500, 11000},
      {4, "A3 (29.7 x 42 cm)", DV_FourCC("mSz6"), 11690, 16540},
      {5, "A4 (21 x 29.7 cm)", DV_FourCC("mSz7"), 8270, 11690},
      {6, "4.5\" x 6\"", DV_FourCC("mSzO"), 4500, 6000},
      {7, "7.5\"x10.5\"", DV_FourCC("mSzF"), 7500, 10500},
      {8, "8\"x10\"", DV_FourCC("mSzG"), 8000, 10000},
  };
  return kSizes;
}

const SDV_VrimDocumentMatSize* FindDocumentMatSize(int64_t command)
{
  for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
    if (size.command == command)
      return &size;
  return nullptr;
}

std::vector<int> MatSizeIdsForCutter(const std::vector<int>& ids, int32_t family, int64_t subModel)
{
  // A mat that is not set stands for no restriction, so the ids come back unchanged, including any
  // the table does not know.
  const TDV_VrimMatSize mat = VrimFamilySubModelMat(family, subModel);
  if (!mat.IsSet())
    return ids;
  // The order of the ids is kept. For a mat 12000 high and 24000 wide only id 1 passes, and the
  // result is empty if id 1 was not offered.
  std::vector<int> taken;
  for (int id : ids)
    for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
      if (size.id == id && size.height == mat.m_nHeight && size.width == mat.m_nWidth)
        taken.push_back(id);
  return taken;
}

namespace {

// The menus' smallest mat, which the Document section and the new-project window do not list.
constexpr int64_t kSmallMatCode = DV_FourCC("mSz1");
constexpr const char* kSmallMatTitle = "6\" x 12\"";

}  // namespace

void LabelMatSizeItems(CDV_Menu& menu)
{
  for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
    if (menu.IndexOfCommand(size.command) >= 0)
      menu.SetItemText(size.title, size.command, false);
  if (menu.IndexOfCommand(kSmallMatCode) >= 0)
    menu.SetItemText(kSmallMatTitle, kSmallMatCode, false);
}

const std::vector<SDV_SizeCode>& GetMatSizeTable()
{
  static const std::vector<SDV_SizeCode> kTable = [] {
    // Rows here are code, width, height, while the document table lists height before width. The
    // small mat is therefore 12000 wide and 6000 high.
    std::vector<SDV_SizeCode> rows = {{kSmallMatCode, 12000, 6000}};
    for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
      rows.push_back({size.command, size.width, size.height});
    return rows;
  }();
  return kTable;
}

const std::vector<SDV_SizeCode>& GetMaterialSizeTable()
{
  static const std::vector<SDV_SizeCode> kTable = {
      {DV_FourCC("mPz1"), 12000, 12000}, {DV_FourCC("mPz2"), 11000, 8500}, {DV_FourCC("mPz3"), 8000, 8000},
      {DV_FourCC("mPz4"), 6000, 6000},   {DV_FourCC("mPz5"), 8270, 11690}, {DV_FourCC("mPz6"), 24000, 12000},
  };
  return kTable;
}

const SDV_SizeCode* FindSizeCode(const std::vector<SDV_SizeCode>& table, int64_t code)
{
  for (const SDV_SizeCode& row : table)
    if (row.code == code)
      return &row;
  return nullptr;
}

int64_t MatchSizeCode(const std::vector<SDV_SizeCode>& table, int64_t width, int64_t height, int64_t other)
{
  // The first row that fits either way round wins: in the material table 8500 x 11000 finds the
  // row 11000 x 8500.
  for (const SDV_SizeCode& row : table)
    if ((row.width == width && row.height == height) || (row.width == height && row.height == width))
      return row.code;
  return other;
}

bool FormatMatPresetLabel(const SDV_MatSizePreset& preset, std::string& label)
{
  double factor = 1.0;
  const char* format = nullptr;
  switch (preset.unit)
  {
    case 0: format = "%s (%.2f x %.2f\")"; break;
    case 1:
      // Presets are kept in inches, so a width of 12 shows as 30.48 cm.
      factor = 2.54;
      format = "%s (%.2f x %.2f cm)";
      break;
    case 2:
      factor = 25.4;
      format = "%s (%.2f x %.2f mm)";
      break;
    // Leaves before the label is touched.
    default: return false;
  }
  // The first pass only measures. The buffer has one character more for the terminator that
  // snprintf writes, and the later resize drops it again.
  const int length =
      std::snprintf(nullptr, 0, format, preset.name.c_str(), preset.width * factor, preset.height * factor);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, preset.name.c_str(), preset.width * factor, preset.height * factor);
  text.resize(text.size() - 1);
  label = text;
  return true;
}
