/*
 * Checks how an install descriptor, the brand defaults and a language file turn into process-wide
 * state: the install info, the media limits, the resource folder and the interface language.
 * Descriptor tests write XML into a temporary folder, have it parsed and look at the global
 * install info; the defaults test sets the brand code there directly and applies it to a settings
 * object. Because that state outlives a test, the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CDV_VrimInstallInfo.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"
#include "support/TestSupport.h"

namespace edition_test {

namespace {

class EditionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    GetInstallInfo() = CDV_VrimInstallInfo();
    GetMediaLimits() = SDV_MediaLimits();
  }
  void TearDown() override
  {
    GetInstallInfo() = CDV_VrimInstallInfo();
    GetMediaLimits() = SDV_MediaLimits();
    // SetUp does not reset the folder and the language, so without these two calls the next test
    // would inherit a path into this test's temporary folder.
    SetResourceFolderPath("");
    SetInterfaceLanguage(nullptr);
  }
  // Reuses one file name, so a later descriptor in the same test replaces the earlier one; the
  // result is the parser's own verdict.
  bool Read(const std::string& text)
  {
    const std::string file = m_dir.File("Installer.xml");
    vrimtest::WriteBytes(file, text);
    return ReadInstallDescriptor(CDV_Path(file));
  }
  vrimtest::TempDir m_dir;
};

TEST_F(EditionTest, BundleTextsCompareWithCase)
{
  // A3 is 420 x 297 mm, about 16.54 x 11.69 inches, and the mat size is kept in thousandths of an
  // inch: 16540 x 11690.
  ASSERT_TRUE(Read("<setup><vrim_install bundle=\"darvo\" units=\"mm\" mat=\"a3\"/></setup>"));
  EXPECT_EQ(GetInstallInfo().m_nBundleCode, 2);
  EXPECT_EQ(GetInstallInfo().m_nUnitsCode, 1);
  EXPECT_EQ(GetInstallInfo().m_nMatWidth, 16540);
  EXPECT_EQ(GetInstallInfo().m_nMatHeight, 11690);
  ASSERT_TRUE(Read("<setup><vrim_install bundle=\"Darvo\"/></setup>"));
  EXPECT_EQ(GetInstallInfo().m_nBundleCode, 0);
}

TEST_F(EditionTest, RootElementAndLaterElementsCount)
{
  ASSERT_TRUE(Read("<vrim_install bundle=\"vzk\" about=\"n\"/>"));
  EXPECT_EQ(GetInstallInfo().m_nBundleCode, 1);
  EXPECT_TRUE(GetInstallInfo().m_bNoAbout);
  // With two matching elements the last one wins, so zumbra's 9 is left and not galdor's code.
  ASSERT_TRUE(Read("<x><vrim_install bundle=\"galdor\"/><other/><vrim_install bundle=\"zumbra\"/></x>"));
  EXPECT_EQ(GetInstallInfo().m_nBundleCode, 9);
}

TEST_F(EditionTest, MissingOrBrokenDescriptorGivesTheDefaultEdition)
{
  // A brand set beforehand shows that a failed read clears the old edition instead of leaving it.
  GetInstallInfo().m_nBundleCode = 4;
  EXPECT_FALSE(ReadInstallDescriptor(CDV_Path(m_dir.File("none.xml"))));
  EXPECT_EQ(GetInstallInfo().m_nBundleCode, 0);
  EXPECT_FALSE(Read("not xml at all"));
  EXPECT_EQ(GetInstallInfo().m_nBundleCode, 0);
  EXPECT_EQ(GetInstallInfo().m_nUnitsCode, 0);
  EXPECT_EQ(GetInstallInfo().m_nMatWidth, 0);
}

TEST_F(EditionTest, BrandDefaultsOnTheFirstStart)
{
  GetInstallInfo().m_nBundleCode = 2;
  CDV_VrimApplicationSettings settings;
  ApplyEditionDefaults(settings);
  EXPECT_EQ(GetMediaLimits().m_nMaxWidth, 72000);
  EXPECT_EQ(GetMediaLimits().m_nMaxHeight, 72000);
  // The A3 size again, here in hundredths of an inch.
  EXPECT_EQ(settings.GetInt("last_mat_xu"), 1654);
  EXPECT_EQ(settings.GetInt("last_mat_yu"), 1169);
  EXPECT_DOUBLE_EQ(settings.GetDouble("user_grid_hdistance"), 3.9370);
  EXPECT_EQ(settings.GetInt("user_grid_hsubdivisions"), 5);

  GetInstallInfo().m_nBundleCode = 4;
  CDV_VrimApplicationSettings later;
  // The media limits follow the brand even when this is not the first run: 72000 from the call
  // above becomes 196850.
  later.SetBool("first_run", false);
  ApplyEditionDefaults(later);
  EXPECT_EQ(GetMediaLimits().m_nMaxHeight, 196850);
  EXPECT_EQ(later.GetInt("last_mat_xu"), 1200);
}

TEST_F(EditionTest, LanguageFileSelectsItsFolderAndGoes)
{
  const std::string resources = m_dir.File("resources");
  std::filesystem::create_directories(resources + "/zh-Hant.lproj");
  std::filesystem::create_directories(resources + "/pt-PT.lproj");
  SetResourceFolderPath(resources);
  const std::string file = m_dir.File("Setup_Lang.xml");
  // The code ends at the semicolon, and is then upper-cased with its underscore turned into a
  // hyphen.
  ASSERT_TRUE(vrimtest::WriteBytes(file, "zh_hant;rest"));
  CDV_VrimApplicationSettings settings;
  ReadLanguageFile(CDV_Path(file), settings);
  EXPECT_EQ(settings.m_sLanguageCode, "ZH-HANT");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(LanguageFolderForCode(settings.m_sLanguageCode.c_str()), "zh-Hant.lproj");
  EXPECT_TRUE(SetInterfaceLanguageCode(settings.m_sLanguageCode.c_str()));
  EXPECT_EQ(GetInterfaceLanguage(), "zh-Hant");
  EXPECT_EQ(LanguageFolderForCode("PT"), "pt-PT.lproj");
  // The mapping does not look at the disk: this folder was never created.
  EXPECT_EQ(LanguageFolderForCode("ZH"), "zh-Hans.lproj");
  EXPECT_FALSE(SetInterfaceLanguageCode("ZH"));  // no such folder: the choice stays
  EXPECT_EQ(GetInterfaceLanguage(), "zh-Hant");
  // An unknown code succeeds by falling back to English, although no folder for it exists here.
  EXPECT_TRUE(SetInterfaceLanguageCode("XX"));
  EXPECT_EQ(GetInterfaceLanguage(), "en");
}

}  // namespace

}  // namespace edition_test
