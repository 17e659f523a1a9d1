#include "import/CDV_VrimImportDialog.h"

#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "import/CDV_VrimImportTypes.h"

namespace {

constexpr int kImportTitleString = 1013;
// Bit 1 of the record's option word asks for several files.
constexpr int64_t kOptionMultiple = 0x2;

}  // namespace

const std::vector<SDV_ImportFormat>& GetImportFormats()
{
  // The rows the window offers, a format of consecutive rows that name it.
  static const std::vector<SDV_ImportFormat> formats = [] {
    static std::vector<std::string> patterns;
    size_t count = 0;
    const SDV_ImportType* types = GetImportTypes(count);
    patterns.reserve(count);
    std::vector<SDV_ImportFormat> list;
    for (size_t i = 0; i < count; ++i)
    {
      if (!types[i].panelFormat)
        continue;
      if (list.empty() || std::string(list.back().description) != types[i].panelFormat)
        list.push_back({types[i].panelFormat, {}});
      patterns.push_back(std::string("*.") + types[i].extension);
      list.back().patterns.push_back(patterns.back().c_str());
    }
    return list;
  }();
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
  const SDV_ImportType* type = FindImportType(extension);
  return type && *type->kind ? std::string(type->filter) : std::string();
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
