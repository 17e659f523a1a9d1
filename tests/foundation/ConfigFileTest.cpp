#include "foundation/CDV_ConfigFile.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace config_file_test {

namespace {

class ConfigFileTest : public ::testing::Test
{
protected:
  void SetUp() override { SetSer2NetEnabled(false); }
  void TearDown() override { SetSer2NetEnabled(false); }

  std::string Write(const std::string& text)
  {
    std::string path = m_dir.File("VrimConfig.dat");
    EXPECT_TRUE(vrimtest::WriteBytes(path, text));
    return path;
  }

  vrimtest::TempDir m_dir;
};

TEST_F(ConfigFileTest, KeepsEveryChildWithItsAttributesAndSetsTheSer2NetSwitch)
{
  std::string path = Write("<?xml version=\"1.0\"?>\n<vrim_config>\n"
                           "  <webad url=\"https://example.com/a?b=1&amp;c=2\" show=\"0\"/>\n"
                           "  <grid/>\n"
                           "  <ser2net enable=\"1\"/>\n"
                           "</vrim_config>\n");
  CDV_VrimConfig config;
  ASSERT_TRUE(ReadConfigFile(path.c_str(), config));
  ASSERT_EQ(config.m_Elements.size(), 3u);
  EXPECT_EQ(config.m_Elements[0].m_Name, "webad");
  ASSERT_EQ(config.m_Elements[0].m_Attributes.size(), 2u);
  EXPECT_EQ(config.m_Elements[0].m_Attributes[0].first, "url");
  EXPECT_EQ(config.m_Elements[0].m_Attributes[0].second, "https://example.com/a?b=1&c=2");
  EXPECT_EQ(config.m_Elements[0].m_Attributes[1].second, "0");
  EXPECT_EQ(config.m_Elements[1].m_Name, "grid");
  EXPECT_TRUE(config.m_Elements[1].m_Attributes.empty());
  EXPECT_EQ(config.m_bSer2Net, 1);
  EXPECT_TRUE(IsSer2NetEnabled());
  std::string value;
  ASSERT_NE(config.FindElement("webad"), nullptr);
  EXPECT_TRUE(config.FindElement("webad")->GetAttribute("show", value));
  EXPECT_EQ(value, "0");
  EXPECT_EQ(config.FindElement("stroke"), nullptr);
}

TEST_F(ConfigFileTest, Ser2NetOtherThanOneLeavesTheSwitchOff)
{
  for (const char* element : {"<ser2net enable=\"0\"/>", "<ser2net/>", "<ser2net enable=\"yes\"/>"})
  {
    SetSer2NetEnabled(true);
    CDV_VrimConfig config;
    ASSERT_TRUE(ReadConfigFile(Write(std::string("<vrim_config>") + element + "</vrim_config>").c_str(),
                               config))
        << element;
    EXPECT_FALSE(IsSer2NetEnabled()) << element;
    EXPECT_EQ(config.m_bSer2Net, 0) << element;
  }
}

TEST_F(ConfigFileTest, DarkValueGivesTheTwoMatDarknessValues)
{
  struct Case
  {
    const char* body;
    int64_t first;
    int64_t second;
  };
  const Case cases[] = {
      {"<dark value=\"-5\"/>", 100, 92},
      {"<dark value=\"30\"/>", 70, 62},
      {"<dark value=\"0\"/>", 100, 92},
      {"<dark value=\"95\"/>", 5, 0},
      {"<dark value=\"250\"/>", 0, 0},
      {"", 90, 82},
      {"<dark/>", 90, 82},
  };
  for (const Case& c : cases)
  {
    CDV_VrimConfig config;
    ASSERT_TRUE(ReadConfigFile(Write(std::string("<vrim_config>") + c.body + "</vrim_config>").c_str(),
                               config))
        << c.body;
    int64_t first = -1, second = -1;
    GetMatDarkness(config, first, second);
    EXPECT_EQ(first, c.first) << c.body;
    EXPECT_EQ(second, c.second) << c.body;
  }
}

TEST_F(ConfigFileTest, MalformedMissingOrForeignFileLeavesTheRecordUnchanged)
{
  CDV_VrimConfig config;
  ASSERT_TRUE(ReadConfigFile(Write("<vrim_config><dark value=\"30\"/><grid a=\"1\"/></vrim_config>").c_str(),
                             config));
  const std::string missing = m_dir.File("none.dat");
  for (const std::string& path :
       {Write("<vrim_config><dark value=\"5\"/>"), Write("<other><dark value=\"5\"/></other>"),
        Write(""), missing})
  {
    EXPECT_FALSE(ReadConfigFile(path.c_str(), config)) << path;
    int64_t dark = 0;
    EXPECT_TRUE(config.dark(dark));
    EXPECT_EQ(dark, 30);
    ASSERT_EQ(config.m_Elements.size(), 2u);
    EXPECT_EQ(config.m_Elements[1].m_Name, "grid");
  }
}

} // namespace

}  // namespace config_file_test
