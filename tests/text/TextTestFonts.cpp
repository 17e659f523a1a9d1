#include "TextTestFonts.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "support/TestSupport.h"
#include "text/CDV_VrimPlatformFont.h"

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

Fixture& MakeFixture()
{
    static Fixture s_fixture = [] {
        Fixture f;
        f.root = std::make_unique<TempDir>();
        const std::filesystem::path fonts = f.root->Path() / "fonts";
        const std::filesystem::path cache = f.root->Path() / "cache";
        std::error_code error;
        std::filesystem::create_directories(fonts, error);
        std::filesystem::create_directories(cache, error);
        bool copied = true;
        for (const char* name : kFixtureFonts) {
            std::filesystem::copy_file(std::filesystem::path(kSystemFontFolder) / name, fonts / name,
                                       std::filesystem::copy_options::overwrite_existing, error);
            copied = copied && !error;
        }
        if (copied)
            f.fonts = fonts.string();
        f.config = (f.root->Path() / "fonts.conf").string();
        const std::string text = "<?xml version=\"1.0\"?>\n"
                                 "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                 "<fontconfig>\n"
                                 "  <dir>" + fonts.string() + "</dir>\n"
                                 "  <cachedir>" + cache.string() + "</cachedir>\n"
                                 "  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
                                 "  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
                                 "</fontconfig>\n";
        WriteBytes(f.config, text);
        return f;
    }();
    return s_fixture;
}

}  // namespace

const std::string& UseTextTestFonts()
{
    Fixture& f = MakeFixture();
    const char* current = std::getenv("FONTCONFIG_FILE");
    if (!current || f.config != current) {
        setenv("FONTCONFIG_FILE", f.config.c_str(), 1);
        ReloadSystemFonts();
    }
    return f.fonts;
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
