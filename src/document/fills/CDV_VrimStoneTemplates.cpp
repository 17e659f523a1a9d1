/*
 * Keeps lists of stone drawings, one list for each key, and the table of stone sizes. A list is
 * registered first, then filled from a folder of SVG pictures through the installed picture
 * reader, and afterwards searched by name. The registry owns the lists, a list owns its templates
 * and a template owns its drawing, so pointers handed out here last only until ClearStoneTemplates
 * or program exit. The size functions stand apart and share nothing but the table's row order.
 */
#include "document/fills/CDV_VrimStoneTemplates.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <strings.h>
#include <system_error>

#include "document/objects/CDV_VrimObject.h"

namespace {

// The lists are released with the registry at exit.
std::vector<std::unique_ptr<CDV_VrimStoneTemplateList>>& StoneTemplateRegistry()
{
  // Holding the lists through unique_ptr keeps their addresses fixed when the vector grows, so
  // list pointers already handed out survive further registrations.
  static std::vector<std::unique_ptr<CDV_VrimStoneTemplateList>> registry;
  return registry;
}

CDV_VrimStonePictureReader& PictureReader()
{
  // Tests as false until SetStonePictureReader has run, and LoadStoneTemplates then adds nothing.
  static CDV_VrimStonePictureReader reader;
  return reader;
}

bool SameNameNoCase(const std::string& a, const std::string& b)
{
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Matched against the drawing's name with its extension, ignoring case.
const char kDefaultStoneName[] = "Stone Round.svg";

}  // namespace

CDV_VrimStoneTemplate::~CDV_VrimStoneTemplate()
{
  delete m_pDrawing;
}

std::string CDV_VrimStoneTemplate::GetName() const
{
  // A template without a drawing has an empty name, so a search for an empty name can find it.
  return m_pDrawing ? m_pDrawing->m_strName.GetBuffer() : std::string();
}

void CDV_VrimStoneTemplate::Draw(CDV_DrawContext* context) const
{
  if (m_pDrawing && context)
    m_pDrawing->Draw(context, 6, nullptr, nullptr);
}

CDV_VrimStoneTemplateList::~CDV_VrimStoneTemplateList()
{
  // Each entry is deleted once per place in the vector, so a template may be added only once and
  // to a single list. The default is just a pointer to one of the entries and needs no delete of
  // its own.
  for (CDV_VrimStoneTemplate* entry : m_vEntries)
    delete entry;
}

// Null means the key already has a list, which FindStoneTemplates returns. The key is compared as
// an address and never dereferenced.
CDV_VrimStoneTemplateList* RegisterStoneTemplates(const void* key)
{
  if (FindStoneTemplates(key))
    return nullptr;
  auto& list = StoneTemplateRegistry().emplace_back(std::make_unique<CDV_VrimStoneTemplateList>());
  list->m_pKey = key;
  return list.get();
}

CDV_VrimStoneTemplateList* FindStoneTemplates(const void* key)
{
  for (const auto& list : StoneTemplateRegistry())
    if (list->m_pKey == key)
      return list.get();
  return nullptr;
}

void ClearStoneTemplates()
{
  // Destroys the templates and their drawings too; settings that still point at a template must
  // not use it afterwards.
  StoneTemplateRegistry().clear();
}

// On true the list has taken ownership of the entry; on false it still belongs to the caller.
bool AddStoneTemplate(CDV_VrimStoneTemplateList* list, CDV_VrimStoneTemplate* entry)
{
  if (!list || !entry)
    return false;
  list->m_vEntries.push_back(entry);
  // The first entry stands in as default until LoadStoneTemplates meets the preferred name.
  if (!list->m_pDefault)
    list->m_pDefault = entry;
  return true;
}

CDV_VrimStoneTemplate* FindStoneTemplateByName(const CDV_VrimStoneTemplateList* list, const std::string& name)
{
  if (!list)
    return nullptr;
  // With duplicate names the entry added first wins.
  for (CDV_VrimStoneTemplate* entry : list->m_vEntries)
    if (SameNameNoCase(entry->GetName(), name))
      return entry;
  return nullptr;
}

void SetStonePictureReader(CDV_VrimStonePictureReader reader)
{
  PictureReader() = std::move(reader);
}

// The result is true on each path, even when no picture was loaded, so a caller learns what was
// found from the list's entries.
bool LoadStoneTemplates(CDV_VrimStoneTemplateList* list, const CDV_Path& folder)
{
  if (!list || !folder.FolderExists() || !PictureReader())
    return true;
  CDV_String folderText;
  if (!folder.CopyPathString(folderText))
    return true;
  std::vector<std::string> files;
  std::error_code ec;
  // The error_code forms do not throw: a folder that cannot be opened gives no files, and an error
  // midway ends the scan with the files gathered so far.
  std::filesystem::directory_iterator it(folderText.GetBuffer(), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
  {
    const std::filesystem::path& path = it->path();
    if (SameNameNoCase(path.extension().string(), ".svg"))
      files.push_back(path.string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files)
  {
    CDV_VrimObject* drawing = PictureReader()(CDV_Path(file));
    if (!drawing)
      continue;
    // A picture of one element is that element, under the picture's name.
    if (drawing->GetChildCount() == 1)
    {
      CDV_VrimObject* child = drawing->GetChild(0);
      if (child && drawing->RemoveChild(child, false, nullptr))
      {
        // The name has to be taken before the outer drawing is deleted. If the child cannot be
        // removed, the whole drawing is used as it is.
        child->m_strName = drawing->m_strName;
        delete drawing;
        drawing = child;
      }
    }
    auto* entry = new CDV_VrimStoneTemplate(drawing);
    AddStoneTemplate(list, entry);
    if (SameNameNoCase(entry->GetName(), kDefaultStoneName))
      list->m_pDefault = entry;
  }
  return true;
}

const std::vector<CDV_VrimStoneSize>& GetStoneSizes()
{
  // Rows must stay in ascending order of the first number, the upper end of the row's millimetre
  // range, because FindStoneSizeIndex stops at the first match. Positions serve as indices, so an
  // inserted row shifts those after it. SS names are not unique (1.0 and 1.1 are both SS 00), and
  // the PP name is empty from SS 18 on.
  static const std::vector<CDV_VrimStoneSize> sizes = {
      {0.9, "SS 000", "PP 1", "0.80 - 0.90", "0.032 - 0.035"},
      {1.0, "SS 00", "PP 2", "0.90 - 1.00", "0.035 - 0.039"},
      {1.1, "SS 00", "PP 3", "1.00 - 1.10", "0.039 - 0.043"},
      {1.2, "SS 1", "PP 4", "1.10 - 1.20", "0.043 - 0.047"},
      {1.3, "SS 2", "PP 5", "1.20 - 1.30", "0.047 - 0.051"},
      {1.35, "SS 2", "PP 6", "1.30 - 1.35", "0.051 - 0.053"},
      {1.4, "SS 3", "PP 7", "1.35 - 1.40", "0.053 - 0.055"},
      {1.5, "SS 3", "PP 8", "1.40 - 1.50", "0.055 - 0.059"},
      {1.6, "SS 4", "PP 9", "1.50 - 1.60", "0.059 - 0.063"},
      {1.7, "SS 4", "PP 10", "1.60 - 1.70", "0.063 - 0.067"},
      {1.8, "SS 5", "PP 11", "1.70 - 1.80", "0.067 - 0.071"},
      {1.9, "SS 5", "PP 12", "1.80 - 1.90", "0.071 - 0.075"},
      {2.0, "SS 6", "PP 13", "1.90 - 2.00", "0.075 - 0.079"},
      {2.1, "SS 6", "PP 14", "2.00 - 2.10", "0.079 - 0.083"},
      {2.2, "SS 7", "PP 15", "2.10 - 2.20", "0.083 - 0.087"},
      {2.3, "SS 7", "PP 16", "2.20 - 2.30", "0.087 - 0.091"},
      {2.4, "SS 8", "PP 17", "2.30 - 2.40", "0.091 - 0.095"},
      {2.5, "SS 8", "PP 18", "2.40 - 2.50", "0.095 - 0.098"},
      {2.6, "SS 9", "PP 19", "2.50 - 2.60", "0.098 - 0.10"},
      {2.7, "SS 9", "PP 20", "2.60 - 2.70", "0.10 - 0.106"},
      {2.8, "SS 10", "PP 21", "2.70 - 2.80", "0.106 - 0.11"},
      {2.9, "SS 10", "PP 22", "2.80 - 2.90", "0.11"},
      {3.0, "SS 11", "PP 23", "2.90 - 3.00", "0.11 - 0.12"},
      {3.2, "SS 12", "PP 24", "3.00 - 3.20", "0.12 - 0.13"},
      {3.3, "SS 13", "PP 25", "3.20 - 3.30", "0.13"},
      {3.4, "SS 13", "PP 26", "3.30 - 3.40", "0.133"},
      {3.5, "SS 14", "PP 27", "3.40 - 3.50", "0.133 - 0.14"},
      {3.6, "SS 14", "PP 28", "3.50 - 3.60", "0.14"},
      {3.7, "SS 15", "PP 29", "3.60 - 3.70", "0.14 - 0.15"},
      {3.8, "SS 15", "PP 30", "3.70 - 3.80", "0.15"},
      {4.0, "SS 16", "PP 31", "3.80 - 4.00", "0.15 - 0.16"},
      {4.1, "SS 17", "PP 32", "4.00 - 4.10", "0.16"},
      {4.2, "SS 17", "PP 33", "4.10 - 4.20", "0.16 - 0.17"},
      {4.4, "SS 18", "", "4.20 - 4.40", "0.17"},
      {4.6, "SS 19", "", "4.40 - 4.60", "0.17 - 0.18"},
      {4.8, "SS 20", "", "4.60 - 4.80", "0.18 - 0.19"},
      {4.9, "SS 21", "", "4.80 - 4.90", "0.19"},
      {5.1, "SS 22", "", "4.90 - 5.10", "0.19 - 0.20"},
      {5.27, "SS 23", "", "5.10 - 5.27", "0.20 - 0.21"},
      {5.44, "SS 24", "", "5.27 - 5.44", "0.21"},
      {5.61, "SS 25", "", "5.44 - 5.61", "0.22"},
      {5.78, "SS 26", "", "5.61 - 5.78", "0.22 - 0.23"},
      {5.96, "SS 27", "", "5.78 - 5.96", "0.23"},
      {6.14, "SS 28", "", "5.96 - 6.14", "0.23 - 0.24"},
      {6.32, "SS 29", "", "6.14 - 6.32", "0.24 - 0.25"},
      {6.5, "SS 30", "", "6.32 - 6.50", "0.25 - 0.26"},
      {6.68, "SS 31", "", "6.50 - 6.68", "0.26"},
      {6.87, "SS 32", "", "6.68 - 6.87", "0.26 - 0.27"},
      {7.07, "SS 33", "", "6.87 - 7.07", "0.27 - 0.28"},
      {7.27, "SS 34", "", "7.07 - 7.27", "0.28 - 0.29"},
      {7.48, "SS 35", "", "7.27 - 7.48", "0.29 - 0.30"},
      {7.7, "SS 36", "", "7.48 - 7.70", "0.30"},
      {7.93, "SS 37", "", "7.70 - 7.93", "0.30 - 0.31"},
      {8.16, "SS 38", "", "7.93 - 8.16", "0.31 - 0.32"},
      {8.41, "SS 39", "", "8.16 - 8.41", "0.32 - 0.33"},
      {8.67, "SS 40", "", "8.41 - 8.67", "0.33 - 0.34"},
      {8.95, "SS 41", "", "8.67 - 8.95", "0.34 - 0.35"},
      {9.23, "SS 42", "", "8.95 - 9.23", "0.35 - 0.36"},
      {9.53, "SS 43", "", "9.23 - 9.53", "0.36 - 0.38"},
      {9.85, "SS 44", "", "9.53 - 9.85", "0.38 - 0.39"},
      {10.19, "SS 45", "", "9.85 - 10.19", "0.39 - 0.40"},
      {10.54, "SS 46", "", "10.19 - 10.54", "0.40 - 0.41"},
      {10.91, "SS 47", "", "10.54 - 10.91", "0.41 - 0.43"},
      {11.3, "SS 48", "", "10.91 - 11.30", "0.43 - 0.45"},
      {11.72, "SS 49", "", "11.30 - 11.72", "0.45 - 0.46"},
      {11.97, "SS 50", "", "11.72 - 11.97", "0.46 - 0.47"},
      {13.22, "SS 55", "", "12.97 - 13.22", "0.51 - 0.52"},
      {14.47, "SS 60", "", "14.22 - 14.47", "0.56 - 0.57"},
      {15.72, "SS 65", "", "15.47 - 15.72", "0.57 - 0.62"},
      {16.97, "SS 70", "", "16.72 - 16.97", "0.66 - 0.67"},
      {18.22, "SS 75", "", "17.97 - 18.22", "0.71 - 0.72"},
  };
  return sizes;
}

std::string StoneSizeText(int index)
{
  // Index 0 gives "SS 000 (0.80 - 0.90 mm) (0.032 - 0.035 inch)"; an index outside the table gives
  // an empty text.
  const std::vector<CDV_VrimStoneSize>& sizes = GetStoneSizes();
  if (index < 0 || index >= static_cast<int>(sizes.size()))
    return std::string();
  const CDV_VrimStoneSize& row = sizes[static_cast<size_t>(index)];
  return std::string(row.m_strSS.GetBuffer()) + " (" + row.m_strMm.GetBuffer() + " mm) (" + row.m_strInch.GetBuffer() +
         " inch)";
}

int FindStoneSizeIndex(double diameterMm)
{
  const std::vector<CDV_VrimStoneSize>& sizes = GetStoneSizes();
  // Rounds up to the next grade: 1.25 mm passes over 1.2 and takes the 1.3 row, index 4, as does
  // exactly 1.3. Sizes in a gap between ranges go up too, so 12.5 mm becomes SS 55. Zero and
  // negative diameters give index 0.
  for (size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i].m_dNominal >= diameterMm)
      return static_cast<int>(i);
  // Larger stones than the table knows take its largest grade.
  return static_cast<int>(sizes.size()) - 1;
}
