#include "import/CDV_VrimImportDialog.h"

#include <algorithm>
#include <cctype>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace {

constexpr int kImportTitleString = 1013;
// Bit 1 of the record's option word asks for several files.
constexpr int64_t kOptionMultiple = 0x2;

std::string Lower(std::string text)
{
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

const std::vector<SDV_ImportFormat>& GetImportFormats()
{
  static const std::vector<SDV_ImportFormat> formats = {
      {"Scalable Vector Graphic (*.svg, *.svgz)", {"*.svg", "*.svgz"}},
      {"Quorvane Project (*.jurn, *.jurn2, *.jurn3, *.jurn4, *.jurn5)",
       {"*.jurn", "*.jurn2", "*.jurn3", "*.jurn4", "*.jurn5"}},
      {"Adobe Illustrator (*.ai)", {"*.ai"}},
      {"Tajima (*.dst)", {"*.dst"}},
      {"DXF (*.dxf)", {"*.dxf"}},
      {"EPS (*.eps, *.ps)", {"*.eps", "*.ps"}},
      {"Melco (*.exp)", {"*.exp"}},
      {"ScanNCut FCM (*.fcm)", {"*.fcm"}},
      {"GSD (*.gsd)", {"*.gsd"}},
      {"Husqvarna (*.hus)", {"*.hus"}},
      {"Janome (*.jef)", {"*.jef"}},
      {"PDF (*.pdf)", {"*.pdf"}},
      {"Brother (*.pec)", {"*.pec"}},
      {"Brother (*.pes)", {"*.pes"}},
      {"HP-GL plot file (*.plt, *.hpgl, *.hpg)", {"*.plt", "*.hpgl", "*.hpg"}},
      {"PNG (*.png)", {"*.png"}},
      {"Janome (*.sew)", {"*.sew"}},
      {"Silhouette Studio (*.studio, *.studio3)", {"*.studio", "*.studio3"}},
      {"Viking (*.vip)", {"*.vip"}},
      {"WPC (*.wpc)", {"*.wpc"}},
      {"Singer (*.xxx)", {"*.xxx"}},
  };
  return formats;
}

void FillImportFileTypes(CDV_FileTypeList& list)
{
  for (const SDV_ImportFormat& format : GetImportFormats())
    list.AddFilterGroup(format.description, static_cast<int64_t>(format.patterns.size()), format.patterns.data(),
                        kDV_FileTypeAppend);
  list.AddAllReadableFiles(0);
}

std::string ImportFilterForExtension(const std::string& extension)
{
  static const char* const kOwnFilter[] = {"svg", "ai",  "dxf", "eps", "fcm", "gsd", "pdf", "pes", "mtc", "wpc",
                                           "plt", "jef", "dst", "exp", "sew", "vip", "hus", "xxx",
                                           "studio", "studio3"};
  const std::string lower = Lower(extension);
  if (lower == "svgz")
    return "*.svg";
  if (lower == "pec")
    return "*.pes";
  // Inkscape and others name their plot files ".hpgl" or ".hpg".
  if (lower == "hpgl" || lower == "hpg")
    return "*.plt";
  // PostScript programs run through the importer of EPS files.
  if (lower == "ps")
    return "*.eps";
  for (const char* own : kOwnFilter)
    if (lower == own)
      return std::string("*.") + own;
  return std::string();
}

std::string ImportFilterForPath(const CDV_Path& path)
{
  return ImportFilterForExtension(path.GetExtension());
}

void CDV_VrimImportDialog::PrepareParams(CDV_FileDialogParams& params)
{
  params.m_nFlags |= kDV_FileDialogFileTypes | kDV_FileDialogTitle;
  if (params.m_nReserved & kOptionMultiple)
    params.m_nFlags |= kDV_FileDialogMultiple;
  FillImportFileTypes(params.m_FileTypes);
  CDV_String title;
  if (title.LoadString(kImportTitleString))
    params.m_strTitle = title;
}

bool CDV_VrimImportDialog::Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler)
{
  if (!params)
    params = new CDV_FileDialogParams();
  PrepareParams(*params);
  return CDV_FileOpenDialog::Show(params, parent, handler);
}

namespace {

// Keeps the path the panel's result event reports.
struct SDV_ImportChoice
{
  CDV_Path path;
  bool chosen = false;

  void OnResult(CDV_FileDialog* dialog)
  {
    const CDV_FileDialogResult* result = dialog->GetResult();
    chosen = result && result->m_bAccepted && !result->m_FirstPath.IsEmpty();
    if (chosen)
      path = result->m_FirstPath;
  }
};

}  // namespace

bool RunImportWindow(void* owner, CDV_Path& chosen)
{
  SDV_ImportChoice choice;
  auto* dialog = new CDV_VrimImportDialog();
  dialog->Show(nullptr, owner, CDV_FileDialog::ResultHandler::Bind(&choice, &SDV_ImportChoice::OnResult));
  dialog->Destroy();
  if (choice.chosen)
    chosen = choice.path;
  return choice.chosen;
}
