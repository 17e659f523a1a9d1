// The table of importable file types: the way in, the filter and the importer kinds of an
// extension.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "import/CDV_VrimImportTypes.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"

namespace import_types_test {

namespace {

// Names are looked up without regard to case. Fields that do not apply hold an empty string and
// not null, which EXPECT_STREQ tells apart. With the same pair of importers, ai and eps differ in
// fallbackWhenAsked, so that flag is set per row.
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
  // An extension without a row gives null, and so does an empty one, so callers have to test the
  // result before they use it.
  EXPECT_EQ(FindImportType("txt"), nullptr);
  EXPECT_EQ(FindImportType(""), nullptr);
}

TEST(ImportTypes, OnlyFiltersWithAnImporterCountAsImported)
{
  // These are filters as the rows store them, not patterns made from extensions: *.svgz and *.hpgl
  // fail because their rows use *.svg and *.plt. *.pfx is a stored filter too, but its row names
  // no importer kind.
  for (const char* filter : {"*.svg", "*.pes", "*.plt", "*.mtc", "*.studio", "*.eps"})
    EXPECT_TRUE(IsImportedFilter(filter)) << filter;
  for (const char* filter : {"*.pfx", "*.art", "*.png", "*.svgz", "*.hpgl", ""})
    EXPECT_FALSE(IsImportedFilter(filter)) << filter;
  // The pec and pes rows share this filter, and both name the kind pes, so the result does not
  // depend on which one is found.
  ASSERT_NE(FindImportTypeByFilter("*.pes"), nullptr);
  EXPECT_STREQ(FindImportTypeByFilter("*.pes")->kind, "pes");
}

// Projects and spool files are the table's too: File > Import, drops and the command line take
// the way their rows name; a paged row names its kind of pages.
TEST(ImportTypes, ProjectsSpoolFilesAndPagedKindsAreRowsOfTheTable)
{
  using Row = std::tuple<const char*, EDV_ImportRoute, int>;  // extension, route, kind of pages
  // Neighbouring spl numbers take different ways: spl5 and spl6 are spool files, spl7 is a
  // project. Rows without pages must say kDV_PagedImportNone.
  const Row cases[] = {
      {"jurn", kDV_ImportRouteProject, kDV_PagedImportNone},   {"JURN6", kDV_ImportRouteProject, kDV_PagedImportNone},
      {"Vorlix", kDV_ImportRouteProject, kDV_PagedImportNone}, {"spl7", kDV_ImportRouteProject, kDV_PagedImportNone},
      {"sstate", kDV_ImportRouteProject, kDV_PagedImportNone}, {"spl5", kDV_ImportRouteSpool, kDV_PagedImportNone},
      {"SPL6", kDV_ImportRouteSpool, kDV_PagedImportNone},     {"pdf", kDV_ImportRoutePaged, kDV_PagedImportPdf},
      {"MTC", kDV_ImportRoutePaged, kDV_PagedImportMtc},       {"svg", kDV_ImportRouteSvg, kDV_PagedImportNone},
  };
  for (const auto& [extension, route, pagedKind] : cases)
  {
    const SDV_ImportType* type = FindImportType(extension);
    ASSERT_NE(type, nullptr) << extension;
    EXPECT_EQ(type->route, route) << extension;
    EXPECT_EQ(type->pagedKind, pagedKind) << extension;
  }
  // A number after the known ones finds nothing, so extensions are matched whole and not by their
  // beginning.
  EXPECT_EQ(FindImportType("spl8"), nullptr);
  // Every extension the project reader takes, and no other, opens as a project or spool file.
  size_t count = 0;
  // The table and the project reader's list must be kept in step. This loop finds rows the reader
  // does not take, and the last loop finds extensions that lack a row or have another route.
  const SDV_ImportType* types = GetImportTypes(count);
  size_t opened = 0;
  for (size_t i = 0; i < count; ++i)
    if (types[i].route == kDV_ImportRouteProject || types[i].route == kDV_ImportRouteSpool)
    {
      ++opened;
      EXPECT_TRUE(IsJurnProjectExtension(types[i].extension)) << types[i].extension;
    }
  const std::vector<std::string> projects = ListJurnProjectExtensions();
  // Equal counts also rule out a second row for the same extension, which the two loops would let
  // pass.
  EXPECT_EQ(opened, projects.size());
  for (const std::string& extension : projects)
  {
    const SDV_ImportType* type = FindImportType(extension);
    ASSERT_NE(type, nullptr) << extension;
    EXPECT_TRUE(type->route == kDV_ImportRouteProject || type->route == kDV_ImportRouteSpool) << extension;
  }
}

}  // namespace

}  // namespace import_types_test
