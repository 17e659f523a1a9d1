// The named mat sizes and the size tables of the mat and material menus (thousandths of an
// inch), and the mat-size presets: what the Document section and the main window's page
// commands share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_Menu;

// The mat-size presets' menu commands: kDV_MatPresetFirst + the preset's index.
constexpr int64_t kDV_MatPresetFirst = 6900;

struct SDV_SizeCode
{
  int64_t code;
  int64_t width;
  int64_t height;
};

// The named mat sizes, one table for the new-project window, the mat-size menus and the
// Document section: id, title, the command that selects the size, and the size as the mat's
// height and width in thousandths of an inch. A title reads width x height of the upright
// (vertical) mat: the mat is kept lying (width the long side) and the vertical orientation stands
// it up, so the named width is the mat height and the named height the mat width; the horizontal
// orientation shows the size turned.
struct SDV_VrimDocumentMatSize
{
  int id;
  const char* title;
  int64_t command;
  int64_t height;
  int64_t width;
};
const std::vector<SDV_VrimDocumentMatSize>& GetDocumentMatSizes();
// The named size of a command, or null.
const SDV_VrimDocumentMatSize* FindDocumentMatSize(int64_t command);
// The named sizes of `ids` a cutter of the family and sub-model cuts on: the one mat the
// sub-model takes (`VrimFamilySubModelMat`), or every one when it takes any.
std::vector<int> MatSizeIdsForCutter(const std::vector<int>& ids, int32_t family, int64_t subModel);
// Gives the items of the mat-size menu that the table names the table's titles.
void LabelMatSizeItems(CDV_Menu& menu);

// One table per menu: the command sets the size of its row. The mat's check mark goes to the row
// of exactly the document's size (the orientation turns the mat, not its size); the material's
// to the row whose size matches whichever way round. A size of no row checks the "other size"
// item.
const std::vector<SDV_SizeCode>& GetMatSizeTable();
const std::vector<SDV_SizeCode>& GetMaterialSizeTable();
inline constexpr int64_t kVrimMatSizeOtherCode = DV_FourCC("mSz5");
inline constexpr int64_t kVrimMaterialSizeOtherCode = DV_FourCC("mPz7");
// The row of a code, or null.
const SDV_SizeCode* FindSizeCode(const std::vector<SDV_SizeCode>& table, int64_t code);
// The code of the row the size matches (orientation does not matter), else `other`.
int64_t MatchSizeCode(const std::vector<SDV_SizeCode>& table, int64_t width, int64_t height, int64_t other);

// A mat-size preset of the mat-size menu: width and height in inches, shown in its unit
// (0 inches, 1 centimetres, 2 millimetres).
struct SDV_MatSizePreset
{
  std::string name;
  double width = 0.0;
  double height = 0.0;
  int unit = 0;
};

// The menu label of a preset: name and size with two decimals in the preset's unit; false (and
// the label left alone) for an unknown unit.
bool FormatMatPresetLabel(const SDV_MatSizePreset& preset, std::string& label);
