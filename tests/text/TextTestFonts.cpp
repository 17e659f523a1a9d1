#include "TextTestFonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "text/CDV_VrimPlatformFont.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vrimtest {

namespace {

const char* const kFixtureFonts[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"};
const char* const kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

struct Fixture
{
  std::unique_ptr<TempDir> root;
  std::string fonts;
  std::string config;
};

// The faces of the second configuration: (system folder, file).
const char* const kFaceFixtureFonts[][2] = {
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans-ExtraLight.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans-Oblique.ttf"},
    {"/usr/share/fonts/truetype/dejavu", "DejaVuSans-BoldOblique.ttf"},
    {"/usr/share/fonts/opentype/urw-base35", "URWBookman-Light.otf"},
    {"/usr/share/fonts/X11/Type1", "URWBookman-Light.pfb"},
    {"/usr/share/fonts/opentype/urw-base35", "URWBookman-Demi.otf"},
};

// Copies the fonts (system folder, file) into a fresh folder with a configuration that lists
// only them.
Fixture MakeFontFolder(const std::vector<std::pair<std::string, std::string>>& files)
{
  Fixture f;
  f.root = std::make_unique<TempDir>();
  const std::filesystem::path fonts = f.root->Path() / "fonts";
  const std::filesystem::path cache = f.root->Path() / "cache";
  std::error_code error;
  std::filesystem::create_directories(fonts, error);
  std::filesystem::create_directories(cache, error);
  bool copied = true;
  for (const auto& [folder, name] : files)
  {
    std::filesystem::copy_file(std::filesystem::path(folder) / name, fonts / name,
                               std::filesystem::copy_options::overwrite_existing, error);
    copied = copied && !error;
  }
  if (copied)
    f.fonts = fonts.string();
  f.config = (f.root->Path() / "fonts.conf").string();
  const std::string text =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
      "<fontconfig>\n"
      "  <dir>" +
      fonts.string() +
      "</dir>\n"
      "  <cachedir>" +
      cache.string() +
      "</cachedir>\n"
      "  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
      "  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
      "</fontconfig>\n";
  WriteBytes(f.config, text);
  return f;
}

Fixture& MakeFixture()
{
  static Fixture s_fixture = [] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : kFixtureFonts)
      files.emplace_back(kSystemFontFolder, name);
    return MakeFontFolder(files);
  }();
  return s_fixture;
}

// Makes the font code read the configuration FONTCONFIG_FILE names. Fontconfig loses a pattern
// of the configuration files it parses (as at its first load, which the sanitizer support leaves
// out of the leak check): the parse is left out of the check too, as nothing else runs in it.
void ReloadFonts()
{
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  ReloadSystemFonts();
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

// A test that switched to a fixture's fonts leaves them behind it: at its end the program's own
// configuration (FONTCONFIG_FILE as the program found it, or none) comes back, so the next test
// of the same program sees the fonts a user's system has, whichever test ran before it.
class FontsBackAtTestEnd : public ::testing::EmptyTestEventListener
{
public:
  explicit FontsBackAtTestEnd(std::optional<std::string> original) : m_original(std::move(original)) {}
  void OnTestEnd(const ::testing::TestInfo&) override
  {
    const char* current = std::getenv("FONTCONFIG_FILE");
    const std::optional<std::string> now = current ? std::optional<std::string>(current) : std::nullopt;
    if (now == m_original)
      return;
    if (m_original)
      setenv("FONTCONFIG_FILE", m_original->c_str(), 1);
    else
      unsetenv("FONTCONFIG_FILE");
    ReloadFonts();
  }

private:
  std::optional<std::string> m_original;
};

void PutFontsBackAtTestEnd()
{
  static const bool s_registered = [] {
    const char* original = std::getenv("FONTCONFIG_FILE");
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new FontsBackAtTestEnd(original ? std::optional<std::string>(original) : std::nullopt));
    return true;
  }();
  (void)s_registered;
}

// Points fontconfig at the fixture's configuration and reloads what is known of the fonts, for
// the rest of the running test.
void UseFixture(const Fixture& f)
{
  PutFontsBackAtTestEnd();
  const char* current = std::getenv("FONTCONFIG_FILE");
  if (!current || f.config != current)
  {
    setenv("FONTCONFIG_FILE", f.config.c_str(), 1);
    ReloadFonts();
  }
}

}  // namespace

const std::string& UseTextTestFonts()
{
  Fixture& f = MakeFixture();
  UseFixture(f);
  return f.fonts;
}

const std::string& UseFaceTestFonts()
{
  static Fixture s_fixture = [] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& face : kFaceFixtureFonts)
      files.emplace_back(face[0], face[1]);
    return MakeFontFolder(files);
  }();
  UseFixture(s_fixture);
  return s_fixture.fonts;
}

std::string TextTestFontFile(const char* name)
{
  return (std::filesystem::path(MakeFixture().root->Path()) / "fonts" / name).string();
}

const std::string& TextTestFontsRoot()
{
  static const std::string s_root = MakeFixture().root->Str();
  return s_root;
}

}  // namespace vrimtest
