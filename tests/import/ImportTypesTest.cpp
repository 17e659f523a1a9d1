// The table of importable file types: the way in, the filter and the importer kinds of an
// extension.
#include <gtest/gtest.h>

#include <string>

#include "import/CDV_VrimImportTypes.h"

namespace import_types_test {

namespace {

TEST(ImportTypes, AnExtensionNamesItsWayInFilterAndImporters)
{
  const struct
  {
    const char* extension;
    EDV_ImportRoute route;
    const char* filter;
    const char* kind;
    const char* fallbackKind;
    bool fallbackWhenAsked;
  } cases[] = {
      {"SVGZ", kDV_ImportRouteSvg, "*.svg", "svg", "", false},
      {"ai", kDV_ImportRouteFilter, "*.ai", "postscript", "pdf", false},
      {"Eps", kDV_ImportRouteFilter, "*.eps", "postscript", "pdf", true},
      {"ps", kDV_ImportRouteFilter, "*.eps", "postscript", "pdf", true},
      {"pec", kDV_ImportRouteFilter, "*.pes", "pes", "", false},
      {"hpg", kDV_ImportRoutePlot, "*.plt", "plt", "", false},
      {"mtc", kDV_ImportRoutePaged, "*.mtc", "mtc", "", false},
      {"pdf", kDV_ImportRoutePaged, "*.pdf", "pdf", "", false},
      {"dwg", kDV_ImportRouteDxf, "", "", "", false},
      {"studio3", kDV_ImportRouteFilter, "*.studio3", "studio3", "", false},
      {"png", kDV_ImportRouteTraced, "", "", "", false},
      {"JPEG", kDV_ImportRouteImage, "", "", "", false},
      {"vrimorder2", kDV_ImportRouteOrder, "", "", "", false},
      {"jurn3", kDV_ImportRouteProject, "", "", "", false},
      {"pfx", kDV_ImportRouteNoImporter, "*.pfx", "", "", false},
  };
  for (const auto& c : cases)
  {
    const SDV_ImportType* type = FindImportType(c.extension);
    ASSERT_NE(type, nullptr) << c.extension;
    EXPECT_EQ(type->route, c.route) << c.extension;
    EXPECT_STREQ(type->filter, c.filter) << c.extension;
    EXPECT_STREQ(type->kind, c.kind) << c.extension;
    EXPECT_STREQ(type->fallbackKind, c.fallbackKind) << c.extension;
    EXPECT_EQ(type->fallbackWhenAsked, c.fallbackWhenAsked) << c.extension;
  }
  EXPECT_EQ(FindImportType("txt"), nullptr);
  EXPECT_EQ(FindImportType(""), nullptr);
}

TEST(ImportTypes, OnlyFiltersWithAnImporterCountAsImported)
{
  for (const char* filter : {"*.svg", "*.pes", "*.plt", "*.mtc", "*.studio", "*.eps"})
    EXPECT_TRUE(IsImportedFilter(filter)) << filter;
  for (const char* filter : {"*.pfx", "*.art", "*.png", "*.svgz", "*.hpgl", ""})
    EXPECT_FALSE(IsImportedFilter(filter)) << filter;
  ASSERT_NE(FindImportTypeByFilter("*.pes"), nullptr);
  EXPECT_STREQ(FindImportTypeByFilter("*.pes")->kind, "pes");
}

}  // namespace

}  // namespace import_types_test
