#include <gtest/gtest.h>

#include <string>

#include "document/CDV_VrimPalette.h"
#include "foundation/CDV_XmlReader.h"
#include "support/TestSupport.h"

namespace palette_test {

namespace {

const char* kHeader = "<xml version=\"1.0\" encoding=\"UTF-8\">\n";

std::string PaletteFile(const std::string& name, const std::string& colours = "")
{
    return std::string(kHeader) + "<palette name=\"" + name + "\" lock=\"TRUE\">\n" + colours +
           "</palette>\n</xml>\n";
}

// Reads the first colour of a one-palette file holding `colour`.
bool ReadColour(const std::string& colour, CDV_VrimPalette& palette)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("one.pal");
    if (!vrimtest::WriteBytes(file, PaletteFile("P", colour)))
        return false;
    return palette.LoadFile(CDV_Path(file)) && palette.m_vecColors.size() == 1;
}

TEST(PaletteTest, GrayColourAndLock)
{
    CDV_VrimPalette palette;
    ASSERT_TRUE(ReadColour("<c m=\"gray\" g=\"128\" n=\"Mid\" />\n", palette));
    const CDV_VrimPaletteColor& c = *palette.m_vecColors[0];
    EXPECT_STREQ("Mid", c.m_strName.GetBuffer());
    EXPECT_EQ(kDV_ColorModelRGB, c.m_clrColor.nColorMode);
    EXPECT_DOUBLE_EQ(128 / 255.0, c.m_clrColor.fRed);
    EXPECT_DOUBLE_EQ(128 / 255.0, c.m_clrColor.fGreen);
    EXPECT_DOUBLE_EQ(128 / 255.0, c.m_clrColor.fBlue);
    EXPECT_EQ(palette.m_nPaletteId, c.m_nPaletteId);
    EXPECT_STREQ("P", palette.m_strName.GetBuffer());
    EXPECT_EQ(1, palette.m_bLocked);
}

TEST(PaletteTest, UpperCaseModelKeepsTheDefaultColour)
{
    CDV_VrimPalette palette;
    ASSERT_TRUE(ReadColour("<c m=\"RGB\" r=\"255\" n=\"Red\" />\n", palette));
    const CDV_VrimPaletteColor& c = *palette.m_vecColors[0];
    CDV_VrimPaletteColor fresh;
    EXPECT_TRUE(c.m_clrColor == fresh.m_clrColor);
    EXPECT_EQ(0.0, c.m_clrColor.fRed);
    EXPECT_STREQ("Red", c.m_strName.GetBuffer());
}

TEST(PaletteTest, RgbChannelsAreClampedAndNonNumbersReadZero)
{
    CDV_VrimPalette palette;
    ASSERT_TRUE(ReadColour("<c m=\"rgb\" r=\"300\" g=\"51\" b=\"x\" />\n", palette));
    const CDV_Color& c = palette.m_vecColors[0]->m_clrColor;
    EXPECT_EQ(1.0, c.fRed);
    EXPECT_DOUBLE_EQ(0.2, c.fGreen);
    EXPECT_EQ(0.0, c.fBlue);
}

TEST(PaletteTest, CmykCarriesItsMagenta)
{
    CDV_VrimPalette palette;
    ASSERT_TRUE(ReadColour("<c m=\"cmyk\" c=\"10\" mg=\"50\" y=\"20\" k=\"0\" />\n", palette));
    const CDV_Color& c = palette.m_vecColors[0]->m_clrColor;
    EXPECT_EQ(kDV_ColorModelCMYK, c.nColorMode);
    EXPECT_DOUBLE_EQ(0.1, c.fCyan);
    EXPECT_DOUBLE_EQ(0.5, c.fMagenta);
    EXPECT_DOUBLE_EQ(0.2, c.fYellow);
    EXPECT_DOUBLE_EQ(0.5, c.fGreen);  // (1 - magenta)(1 - black)
}

TEST(PaletteTest, FolderLoadsOnlyPalFilesSortedIgnoringCase)
{
    vrimtest::TempDir dir;
    // Listing order is by file name: the palettes load as beta, Alpha, alpha.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("1.PAL"), PaletteFile("beta")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("2.pal"), PaletteFile("Alpha")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("3.Pal"), PaletteFile("alpha")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("4.pal"), "not xml <"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("notes.txt"), PaletteFile("notes")));

    CDV_VrimPaletteList list(nullptr);
    EXPECT_TRUE(list.LoadFolder(CDV_Path(dir.Str())));
    ASSERT_EQ(3u, list.m_vecPalettes.size());
    EXPECT_STREQ("Alpha", list.m_vecPalettes[0]->m_strName.GetBuffer());
    EXPECT_STREQ("alpha", list.m_vecPalettes[1]->m_strName.GetBuffer());
    EXPECT_STREQ("beta", list.m_vecPalettes[2]->m_strName.GetBuffer());
    EXPECT_EQ(nullptr, list.m_pDefaultPalette);
    EXPECT_EQ(dir.File("1.PAL"), list.m_vecPalettes[2]->m_pathFile.GetPathString());

    CDV_VrimPaletteList missing(nullptr);
    EXPECT_TRUE(missing.LoadFolder(CDV_Path(dir.File("none"))));
    EXPECT_TRUE(missing.m_vecPalettes.empty());
}

TEST(PaletteTest, StandardIsDefaultAndRemovalPicksTheFirst)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.pal"), PaletteFile("Zeta")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("b.pal"), PaletteFile("Standard")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("c.pal"), PaletteFile("Mono")));
    CDV_VrimPaletteList list(nullptr);
    list.LoadFolder(CDV_Path(dir.Str()));
    ASSERT_NE(nullptr, list.m_pDefaultPalette);
    EXPECT_STREQ("Standard", list.m_pDefaultPalette->m_strName.GetBuffer());
    EXPECT_TRUE(list.RemovePalette(list.m_pDefaultPalette->m_nPaletteId));
    ASSERT_EQ(2u, list.m_vecPalettes.size());
    EXPECT_STREQ("Mono", list.m_pDefaultPalette->m_strName.GetBuffer());
    EXPECT_FALSE(list.RemovePalette(-1));
    EXPECT_FALSE(list.AddPalette(nullptr));
}

TEST(PaletteTest, ColourIdsAndRemoval)
{
    CDV_VrimPalette palette;
    auto* a = new CDV_VrimPaletteColor;
    auto* b = new CDV_VrimPaletteColor;
    EXPECT_EQ(a->m_nColorId + 1, b->m_nColorId);
    EXPECT_TRUE(palette.AddColor(a));
    EXPECT_TRUE(palette.AddColor(b));
    EXPECT_FALSE(palette.AddColor(nullptr));
    EXPECT_TRUE(palette.RemoveColor(a->m_nColorId));
    EXPECT_FALSE(palette.RemoveColor(-5));
    ASSERT_EQ(1u, palette.m_vecColors.size());
    EXPECT_EQ(b, palette.m_vecColors[0]);
}

TEST(PaletteTest, RegistryKeepsOneListPerOwner)
{
    int ownerKey = 0;
    CDV_VrimPaletteList* list = CreatePaletteList(&ownerKey);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(nullptr, CreatePaletteList(&ownerKey));
    EXPECT_EQ(list, FindPaletteList(&ownerKey));
    EXPECT_TRUE(DestroyPaletteList(&ownerKey));
    EXPECT_FALSE(DestroyPaletteList(&ownerKey));
    EXPECT_EQ(nullptr, FindPaletteList(&ownerKey));
    ASSERT_NE(nullptr, CreatePaletteList(nullptr));
    DestroyAllPaletteLists();
    EXPECT_EQ(nullptr, FindPaletteList(nullptr));
}

}  // namespace

}  // namespace palette_test
