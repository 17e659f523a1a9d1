#include "import/CDV_VrimImportTypes.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

constexpr const char* kSvgFormat = "Scalable Vector Graphic (*.svg, *.svgz)";
constexpr const char* kProjectFormat = "Quorvane Project (*.jurn, *.jurn2, *.jurn3, *.jurn4, *.jurn5)";
constexpr const char* kEpsFormat = "EPS (*.eps, *.ps)";
constexpr const char* kPlotFormat = "HP-GL plot file (*.plt, *.hpgl, *.hpg)";
constexpr const char* kStudioFormat = "Silhouette Studio (*.studio, *.studio3)";

// A project extension the window does not offer.
constexpr SDV_ImportType Project(const char* extension)
{
  return {extension, kDV_ImportRouteProject, "", "", "", false, nullptr};
}

// In the import window's order first; the types the window does not offer follow.
constexpr SDV_ImportType kTypes[] = {
    {"svg", kDV_ImportRouteSvg, "*.svg", "svg", "", false, kSvgFormat},
    {"svgz", kDV_ImportRouteSvg, "*.svg", "svg", "", false, kSvgFormat},
    {"jurn", kDV_ImportRouteProject, "", "", "", false, kProjectFormat},
    {"jurn2", kDV_ImportRouteProject, "", "", "", false, kProjectFormat},
    {"jurn3", kDV_ImportRouteProject, "", "", "", false, kProjectFormat},
    {"jurn4", kDV_ImportRouteProject, "", "", "", false, kProjectFormat},
    {"jurn5", kDV_ImportRouteProject, "", "", "", false, kProjectFormat},
    // Illustrator files are PostScript or PDF inside.
    {"ai", kDV_ImportRouteFilter, "*.ai", "postscript", "pdf", false, "Adobe Illustrator (*.ai)"},
    {"dst", kDV_ImportRouteFilter, "*.dst", "dst", "", false, "Tajima (*.dst)"},
    {"dxf", kDV_ImportRouteDxf, "*.dxf", "dxf", "", false, "DXF (*.dxf)"},
    // An EPS file the interpreter hands on as PDF goes to the PDF importer.
    {"eps", kDV_ImportRouteFilter, "*.eps", "postscript", "pdf", true, kEpsFormat},
    // PostScript programs run through the importer of EPS files.
    {"ps", kDV_ImportRouteFilter, "*.eps", "postscript", "pdf", true, kEpsFormat},
    {"exp", kDV_ImportRouteFilter, "*.exp", "exp", "", false, "Melco (*.exp)"},
    {"fcm", kDV_ImportRouteFilter, "*.fcm", "fcm", "", false, "ScanNCut FCM (*.fcm)"},
    {"gsd", kDV_ImportRouteFilter, "*.gsd", "gsd", "", false, "GSD (*.gsd)"},
    {"hus", kDV_ImportRouteFilter, "*.hus", "hus", "", false, "Husqvarna (*.hus)"},
    {"jef", kDV_ImportRouteFilter, "*.jef", "jef", "", false, "Janome (*.jef)"},
    {"pdf", kDV_ImportRoutePaged, "*.pdf", "pdf", "", false, "PDF (*.pdf)", kDV_PagedImportPdf},
    {"pec", kDV_ImportRouteFilter, "*.pes", "pes", "", false, "Brother (*.pec)"},
    {"pes", kDV_ImportRouteFilter, "*.pes", "pes", "", false, "Brother (*.pes)"},
    // Inkscape and others name their plot files ".hpgl" or ".hpg".
    {"plt", kDV_ImportRoutePlot, "*.plt", "plt", "", false, kPlotFormat},
    {"hpgl", kDV_ImportRoutePlot, "*.plt", "plt", "", false, kPlotFormat},
    {"hpg", kDV_ImportRoutePlot, "*.plt", "plt", "", false, kPlotFormat},
    {"png", kDV_ImportRouteTraced, "", "", "", false, "PNG (*.png)"},
    {"sew", kDV_ImportRouteFilter, "*.sew", "sew", "", false, "Janome (*.sew)"},
    {"studio", kDV_ImportRouteFilter, "*.studio", "studio", "", false, kStudioFormat},
    {"studio3", kDV_ImportRouteFilter, "*.studio3", "studio3", "", false, kStudioFormat},
    {"vip", kDV_ImportRouteFilter, "*.vip", "vip", "", false, "Viking (*.vip)"},
    {"wpc", kDV_ImportRouteFilter, "*.wpc", "wpc", "", false, "WPC (*.wpc)"},
    {"xxx", kDV_ImportRouteFilter, "*.xxx", "xxx", "", false, "Singer (*.xxx)"},
    {"mtc", kDV_ImportRoutePaged, "*.mtc", "mtc", "", false, nullptr, kDV_PagedImportMtc},
    {"dwg", kDV_ImportRouteDxf, "", "", "", false, nullptr},
    {"vrim", kDV_ImportRouteDesign, "", "", "", false, nullptr},
    {"vrim2", kDV_ImportRouteDesign, "", "", "", false, nullptr},
    {"zip", kDV_ImportRoutePackage, "", "", "", false, nullptr},
    // An order of the store asks the user before anything is downloaded.
    {"vrimorder", kDV_ImportRouteOrder, "", "", "", false, nullptr},
    {"vrimorder2", kDV_ImportRouteOrder, "", "", "", false, nullptr},
    {"bmp", kDV_ImportRouteImage, "", "", "", false, nullptr},
    {"gif", kDV_ImportRouteImage, "", "", "", false, nullptr},
    {"jpg", kDV_ImportRouteImage, "", "", "", false, nullptr},
    {"jpeg", kDV_ImportRouteImage, "", "", "", false, nullptr},
    {"tiff", kDV_ImportRouteImage, "", "", "", false, nullptr},
    {"tif", kDV_ImportRouteImage, "", "", "", false, nullptr},
    // Paperloft projects and art files have no importer, which the failure message then says.
    {"pfx", kDV_ImportRouteNoImporter, "*.pfx", "", "", false, nullptr},
    {"art", kDV_ImportRouteNoImporter, "*.art", "", "", false, nullptr},
    // The project reader's other extensions (IsJurnProjectExtension): opened, never imported.
    Project("qv4"),
    Project("wvo4"),
    Project("kbf4"),
    Project("qv5"),
    Project("wvo5"),
    Project("kbf5"),
    Project("zkw"),
    Project("qrtn"),
    Project("vorlix"),
    Project("dlix"),
    Project("jurn6"),
    Project("qv6"),
    Project("wvo6"),
    Project("kbf6"),
    Project("qrtn6"),
    Project("jurn7"),
    Project("qv7"),
    Project("wvo7"),
    Project("kbf7"),
    Project("spl7"),
    Project("sstate"),
    // Spool files of the cutter queue, which the project reader reads too.
    {"spl5", kDV_ImportRouteSpool, "", "", "", false, nullptr},
    {"spl6", kDV_ImportRouteSpool, "", "", "", false, nullptr},
};

std::string Lower(std::string text)
{
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

const SDV_ImportType* FindImportType(const std::string& extension)
{
  const std::string lower = Lower(extension);
  for (const SDV_ImportType& type : kTypes)
    if (lower == type.extension)
      return &type;
  return nullptr;
}

const SDV_ImportType* FindImportTypeByFilter(const std::string& filter)
{
  if (filter.empty())
    return nullptr;
  for (const SDV_ImportType& type : kTypes)
    if (filter == type.filter)
      return &type;
  return nullptr;
}

bool IsImportedFilter(const std::string& filter)
{
  const SDV_ImportType* type = FindImportTypeByFilter(filter);
  return type && *type->kind;
}

const SDV_ImportType* GetImportTypes(size_t& count)
{
  count = std::size(kTypes);
  return kTypes;
}
