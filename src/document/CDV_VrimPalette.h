// Colour palettes: named, read-only lists of named colours read from "pal" files, kept in one
// list per owner.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_XmlNode;

// A colour of a palette.
class CDV_VrimPaletteColor
{
public:
    // Default colour, a new colour id (the first is 1), no palette.
    CDV_VrimPaletteColor();
    ~CDV_VrimPaletteColor();
    CDV_VrimPaletteColor(const CDV_VrimPaletteColor&) = delete;
    CDV_VrimPaletteColor& operator=(const CDV_VrimPaletteColor&) = delete;

    // Reads a "c" element: "m" names the model ("rgb", "cmyk" or "gray", exact letter case);
    // "rgb" takes "r", "g", "b" (0..255), "cmyk" takes "c", "mg", "y", "k" (percent; the
    // model word occupies "m", so magenta has its own attribute), "gray" takes "g"; "n" is the
    // name. Without a known model the colour keeps its value.
    void ReadXml(const CDV_XmlNode& node);

    CDV_String m_strName;
    CDV_Color m_clrColor;
    int64_t m_nColorId;
    int64_t m_nPaletteId;
};

class CDV_VrimPalette
{
public:
    CDV_VrimPalette();
    // Deletes the colours.
    ~CDV_VrimPalette();
    CDV_VrimPalette(const CDV_VrimPalette&) = delete;
    CDV_VrimPalette& operator=(const CDV_VrimPalette&) = delete;

    // Reads every "palette" child of the file's top element into this palette; false when the
    // file cannot be read or parsed.
    bool LoadFile(const CDV_Path& path);
    // A "palette" element: "name", "lock" and its "c" children in order.
    void ReadXml(const CDV_XmlNode& node);
    // Appends the colour (the palette takes it) and sets its palette id; false for null.
    bool AddColor(CDV_VrimPaletteColor* colour);
    // Deletes the colour with that id; false when there is none.
    bool RemoveColor(int64_t colourId);
    void ClearColors();

    CDV_String m_strName;
    std::vector<CDV_VrimPaletteColor*> m_vecColors;
    int64_t m_nPaletteId;
    int32_t m_bLocked;
    CDV_Path m_pathFile;
};

class CDV_VrimPaletteList
{
public:
    // The folder starts as the entry "colorpalette" of the program's temporary folder.
    explicit CDV_VrimPaletteList(void* owner);
    ~CDV_VrimPaletteList();
    CDV_VrimPaletteList(const CDV_VrimPaletteList&) = delete;
    CDV_VrimPaletteList& operator=(const CDV_VrimPaletteList&) = delete;

    // Deletes every palette; no default.
    void Clear();
    void SetFolder(const CDV_Path& folder);
    // Loads every "pal" file (any letter case) of the folder in listing order; a palette named
    // "Standard" becomes the default. Always true.
    bool LoadFolder(const CDV_Path& folder);
    // Inserts before the first palette whose name is greater ignoring case; false for null.
    bool AddPalette(CDV_VrimPalette* palette);
    // Deletes the palette with that id; the first remaining one becomes the default.
    bool RemovePalette(int64_t paletteId);

    std::vector<CDV_VrimPalette*> m_vecPalettes;
    CDV_VrimPalette* m_pDefaultPalette;
    void* m_pOwner;
    CDV_Path m_pathFolder;
};

// The registry: at most one list per owner key (null is the global list).
CDV_VrimPaletteList* CreatePaletteList(void* owner);
CDV_VrimPaletteList* FindPaletteList(void* owner);
bool DestroyPaletteList(void* owner);
void DestroyAllPaletteLists();
