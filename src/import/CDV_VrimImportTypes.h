// The file types the program imports or opens: one row per file extension with the way in it
// takes, the filter of the background import, the importer kinds behind that filter and, for a
// paged file, its kind of pages. The import window's format list, the extension dispatch of
// File > Import, of drops and of the command line (projects and spool files included), and the
// background import's choice of importer all read this table.
#pragma once

#include <string>

// How a file of an extension comes in.
enum EDV_ImportRoute
{
  kDV_ImportRouteFilter,     // the background import with the row's filter
  kDV_ImportRoutePaged,      // one page at once, more through the page window (PDF, MTC)
  kDV_ImportRouteSvg,        // the SVG import with its registration marks
  kDV_ImportRouteDxf,        // the DXF window
  kDV_ImportRoutePlot,       // a plotter file, read and placed at once
  kDV_ImportRouteDesign,     // a design file of the program's own
  kDV_ImportRoutePackage,    // a package of designs
  kDV_ImportRouteTraced,     // a picture traced into cut lines (PNG)
  kDV_ImportRouteImage,      // a picture placed as it is
  kDV_ImportRouteProject,    // a project, opened (by File > Import into the current document)
  kDV_ImportRouteSpool,      // a spool file: dropped or handed over it goes to the spool
                             // handler; File > Import opens it as the project it also is
  kDV_ImportRouteOrder,      // an order of the store
  kDV_ImportRouteNoImporter  // known, but no importer reads it: the failure message says so
};

// The kinds of pages of a paged row, as the page count and page window of the workspace's
// import hooks take them; none for the other rows.
constexpr int kDV_PagedImportNone = -1;
constexpr int kDV_PagedImportPdf = 0;
constexpr int kDV_PagedImportMtc = 1;

// One importable file extension.
struct SDV_ImportType
{
  const char* extension;  // lower case, no dot
  EDV_ImportRoute route;
  const char* filter;        // the background import's filter ("" when it takes none)
  const char* kind;          // the importer kind behind the filter ("" when none)
  const char* fallbackKind;  // tried when the first kind gives nothing ("" when none)
  bool fallbackWhenAsked;    // the fallback only when the first kind's error asks for it
  const char* panelFormat;   // the import window's format that offers it (null when none)
  int pagedKind = kDV_PagedImportNone;  // a paged row's kind of pages
};

// The row of an extension (letter case ignored, no dot); null for an extension not imported.
const SDV_ImportType* FindImportType(const std::string& extension);
// The first row whose filter is `filter`; null when no row takes it.
const SDV_ImportType* FindImportTypeByFilter(const std::string& filter);
// Whether an importer kind stands behind the filter.
bool IsImportedFilter(const std::string& filter);
// Every row, in the import window's order; `count` receives their number.
const SDV_ImportType* GetImportTypes(size_t& count);
