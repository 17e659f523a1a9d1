// The image parser: dictionary images with ASCII85 data after the operator, and Illustrator
// image sections read through a data procedure or an AGM filter chain.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptParser_Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace postscript_image_parser_test {

namespace {

struct Picture
{
    bool m_bHasPicture = false;
    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
    std::vector<int> m_Pixels;
    double m_Matrix[9] = {};
};

struct ImageLog
{
    std::vector<Picture> m_Pictures;
};

void OnImage(CDV_PostscriptParser_Image* image, void* user)
{
    Picture picture;
    picture.m_bHasPicture = image->HasPicture();
    picture.m_nWidth = image->m_nWidth;
    picture.m_nHeight = image->m_nHeight;
    picture.m_Pixels.assign(image->m_Pixels.begin(), image->m_Pixels.end());
    for (int i = 0; i < 9; ++i)
        picture.m_Matrix[i] = image->m_matrix[i];
    static_cast<ImageLog*>(user)->m_Pictures.push_back(picture);
}

class PostscriptImageParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Runner.Vm().m_pUserData = &m_Log;
        m_Runner.Vm().m_pfnImage = OnImage;
    }
    bool Run(const std::string& program) { return m_Runner.RunProgram(program); }

    PostscriptRunner m_Runner;
    ImageLog m_Log;
};

// Width 2, height 1, the six bytes 10 20 30 40 50 60 in ASCII85.
std::string DictImage(const char* space, bool planar)
{
    return std::string("/") + space + " setcolorspace << /ImageType 1 /Width 2 /Height 1 "
           "/BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix [2 0 0 -1 0 1] "
           "/MultipleDataSources " + (planar ? "true" : "false") +
           " /DataSource currentfile /ASCII85Decode filter >> image\n$5=O01->~>\n7";
}

TEST_F(PostscriptImageParserTest, InterleavedSamples)
{
    ASSERT_TRUE(Run(DictImage("DeviceRGB", false)));
    EXPECT_EQ(m_Runner.Stack(), "7");
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    const Picture& p = m_Log.m_Pictures[0];
    EXPECT_EQ(p.m_nWidth, 2);
    EXPECT_EQ(p.m_nHeight, 1);
    EXPECT_EQ(p.m_Pixels, (std::vector<int>{10, 20, 30, 40, 50, 60}));
    const double matrix[9] = {2, 0, 0, 0, -1, 0, 0, 1, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.m_Matrix[i], matrix[i]) << i;
}

TEST_F(PostscriptImageParserTest, PlanarSamplesAreInterleaved)
{
    ASSERT_TRUE(Run(DictImage("DeviceRGB", true)));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_EQ(m_Log.m_Pictures[0].m_Pixels, (std::vector<int>{10, 30, 50, 20, 40, 60}));
}

TEST_F(PostscriptImageParserTest, CmykSamplesBecomeRgb)
{
    ASSERT_TRUE(Run("/DeviceCMYK setcolorspace << /Width 2 /Height 1 /BitsPerComponent 8 "
                    "/DataSource currentfile /ASCII85Decode filter >> image\nrr<$!!!!$!~>\n"));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_EQ(m_Log.m_Pictures[0].m_Pixels, (std::vector<int>{0, 255, 255, 0, 0, 0}));
}

TEST_F(PostscriptImageParserTest, ShortDataLeavesZeros)
{
    ASSERT_TRUE(Run("/DeviceGray setcolorspace << /Width 3 /Height 2 /BitsPerComponent 8 "
                    "/DataSource currentfile /ASCII85Decode filter >> image\n$5=O0~>\n"));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_EQ(m_Log.m_Pictures[0].m_Pixels,
              (std::vector<int>{10, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40, 40, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PostscriptImageParserTest, HugeImagesMakeNoPicture)
{
    ASSERT_TRUE(Run("/DeviceGray setcolorspace << /Width 100000 /Height 100000 /BitsPerComponent 8 "
                    "/DataSource currentfile /ASCII85Decode filter >> image\n$5=O0~>\n"));
    EXPECT_TRUE(m_Log.m_Pictures.empty());
}

TEST_F(PostscriptImageParserTest, AStringDataSourceGivesItsSamples)
{
    // One grey sample of eight bits: the string's first byte.
    ASSERT_TRUE(Run("<< /Width 1 /Height 1 /DataSource (abc) >> image 1"));
    EXPECT_EQ(m_Runner.Stack(), "1");
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_EQ(m_Log.m_Pictures[0].m_Pixels, (std::vector<int>{'a', 'a', 'a'}));
}

TEST_F(PostscriptImageParserTest, SectionReadThroughTheDataProcedure)
{
    ASSERT_TRUE(Run("/DeviceGray setcolorspace << /W 2 /H 2 /DataSource { currentfile (..) readstring pop } >>\n"
                    "%%BeginBinary: 5\nimg\nABCD\n%%EndBinary\n"));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    const Picture& p = m_Log.m_Pictures[0];
    EXPECT_TRUE(p.m_bHasPicture);
    EXPECT_EQ(p.m_Pixels, (std::vector<int>{'A', 'A', 'A', 'B', 'B', 'B', 'C', 'C', 'C', 'D', 'D', 'D'}));
    EXPECT_EQ(m_Runner.Vm().m_FileStack.Count(), 0);
}

TEST_F(PostscriptImageParserTest, ADataProcedureThatReadsNothingEndsTheImage)
{
    ASSERT_TRUE(Run("/DeviceGray setcolorspace << /W 2 /H 2 /DataSource { currentfile (..) readhexstring } >>\n"
                    "%%BeginBinary: 5\nimg\nABCD\n%%EndBinary\n1"));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_FALSE(m_Log.m_Pictures[0].m_bHasPicture);
    EXPECT_EQ(m_Runner.Stack(), "1");
}

TEST_F(PostscriptImageParserTest, SectionThroughTheAgmFilterChain)
{
    // Run-length data 3 A B C D, end of data, in ASCII85.
    ASSERT_TRUE(Run("/DeviceGray setcolorspace userdict /Adobe_AGM_Image << /AGMIMG_fl currentfile "
                    "/ASCII85Decode filter /RunLengthDecode filter >> put << /W 2 /H 2 >>\n"
                    "%%BeginBinary: 10\nbeginimage\n\"$o7@7\">~>\n%%EndBinary\n"));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_EQ(m_Log.m_Pictures[0].m_Pixels,
              (std::vector<int>{'A', 'A', 'A', 'B', 'B', 'B', 'C', 'C', 'C', 'D', 'D', 'D'}));
}

TEST_F(PostscriptImageParserTest, UnknownSectionGivesACallbackWithoutPicture)
{
    ASSERT_TRUE(Run("%%BeginBinary: 5\nother\nABCD\n%%EndBinary\n2"));
    ASSERT_EQ(m_Log.m_Pictures.size(), 1u);
    EXPECT_FALSE(m_Log.m_Pictures[0].m_bHasPicture);
    EXPECT_EQ(m_Runner.Stack(), "2");
}

TEST_F(PostscriptImageParserTest, ImageSectionWithoutDictionaryEndsTheRun)
{
    EXPECT_FALSE(Run("%%BeginBinary: 5\nimg\nABCD\n%%EndBinary\n2"));
    EXPECT_EQ(m_Runner.Error(), 3);
    EXPECT_TRUE(m_Log.m_Pictures.empty());
}

}  // namespace

}  // namespace postscript_image_parser_test
