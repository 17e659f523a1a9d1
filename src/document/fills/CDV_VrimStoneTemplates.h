// The stone pictures of rhinestone fills (one list per key, the program uses the null key) and
// the table of standard stone sizes shown by the rhinestone dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_DrawContext;
class CDV_VrimObject;

// One entry: an owned drawing of a stone, named after its file.
struct CDV_VrimStoneTemplate
{
    explicit CDV_VrimStoneTemplate(CDV_VrimObject* drawing) : m_pDrawing(drawing) {}
    ~CDV_VrimStoneTemplate();
    CDV_VrimStoneTemplate(const CDV_VrimStoneTemplate&) = delete;
    CDV_VrimStoneTemplate& operator=(const CDV_VrimStoneTemplate&) = delete;

    // The drawing's name ("" without a drawing).
    std::string GetName() const;
    // Draws the drawing with request flags 6.
    void Draw(CDV_DrawContext* context) const;

    CDV_VrimObject* m_pDrawing = nullptr;  // owned
};

struct CDV_VrimStoneTemplateList
{
    CDV_VrimStoneTemplateList() = default;
    ~CDV_VrimStoneTemplateList();
    CDV_VrimStoneTemplateList(const CDV_VrimStoneTemplateList&) = delete;
    CDV_VrimStoneTemplateList& operator=(const CDV_VrimStoneTemplateList&) = delete;

    CDV_VrimStoneTemplate* m_pDefault = nullptr;          // one of the entries; null while empty
    std::vector<CDV_VrimStoneTemplate*> m_vEntries;       // owned
    const void* m_pKey = nullptr;
};

// The registry: a list per key.
CDV_VrimStoneTemplateList* RegisterStoneTemplates(const void* key);  // null when the key has a list
CDV_VrimStoneTemplateList* FindStoneTemplates(const void* key);
void ClearStoneTemplates();

// Appends the entry (owned by the list from then on); the first entry becomes the default.
bool AddStoneTemplate(CDV_VrimStoneTemplateList* list, CDV_VrimStoneTemplate* entry);
// The first entry whose drawing is called name, letter case aside; null when none is.
CDV_VrimStoneTemplate* FindStoneTemplateByName(const CDV_VrimStoneTemplateList* list, const std::string& name);

// Reads a picture file into a drawing (a group named after the file); null when it holds nothing.
// The SVG importer installs one at start-up; tests install fakes.
using CDV_VrimStonePictureReader = std::function<CDV_VrimObject*(const CDV_Path& file)>;
void SetStonePictureReader(CDV_VrimStonePictureReader reader);
// Adds every ".svg" file of the folder (in name order) as an entry; "Stone Round.svg" becomes the
// default when present. Files that read to nothing are skipped. Always true.
bool LoadStoneTemplates(CDV_VrimStoneTemplateList* list, const CDV_Path& folder);

// ---- Stone sizes ----
struct CDV_VrimStoneSize
{
    double m_dNominal = 0.0;  // mm, the upper end of the range
    CDV_String m_strSS;
    CDV_String m_strPP;
    CDV_String m_strMm;
    CDV_String m_strInch;
};

constexpr int kVrimStoneSizeCount = 71;
// The 71 rows, smallest first.
const std::vector<CDV_VrimStoneSize>& GetStoneSizes();
// The drop-list text of a row: "SS 10 (2.80 - 2.90 mm) (0.11 inch)"; "" outside the table.
std::string StoneSizeText(int index);
// The first row whose nominal size is at least the diameter; the last row for larger stones.
int FindStoneSizeIndex(double diameterMm);
