#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "TextTestFonts.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimPlatformFont.h"

namespace {

using vrimtest::TextTestFontFile;

class FontRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        CDV_VrimFontFaceCache::GetInstance().Init();
    }
    void TearDown() override { CDV_VrimFontFaceCache::GetInstance().Init(); }

    // A copy of DejaVu Sans under another name in the test's folder.
    std::string CopyOfSans(const std::string& name)
    {
        const std::string path = m_dir.File(name);
        std::filesystem::copy_file(TextTestFontFile("DejaVuSans.ttf"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    static std::string XmlOf(const CDV_VrimFont& font)
    {
        CDV_XmlWriterMemory writer;
        CDV_FileTypeInfo options;
        InitFileTypeInfo(options);
        options.m_bHeader = false;
        EXPECT_TRUE(writer.Open(options));
        font.WriteXml(writer);
        const std::string text = writer.GetText();  // before the closing text
        EXPECT_TRUE(writer.Close());
        return text;
    }

    vrimtest::TempDir m_dir;
};

TEST_F(FontRecordTest, AFileFontWritesItsReferenceElementExactly)
{
    CDV_VrimFont font;
    ASSERT_TRUE(font.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
    EXPECT_STREQ(font.GetName().GetBuffer(), "DejaVu Sans Book");
    EXPECT_EQ(XmlOf(font), "<font src=\"file\" name=\"DejaVu Sans Book\" bold=\"false\" italic=\"false\" >\n</font>\n");
    EXPECT_EQ(font.GetUnitsPerEm(), 2048.0);
    EXPECT_EQ(font.GetAscender(), 1901.0);
    EXPECT_EQ(font.GetDescender(), -483.0);

    CDV_VrimFont none;
    none.SetNames("A & B");
    none.SetBold(true);
    EXPECT_EQ(XmlOf(none), "<font src=\"\" name=\"A &amp; B\" bold=\"true\" italic=\"false\" >\n</font>\n");
}

}  // namespace
