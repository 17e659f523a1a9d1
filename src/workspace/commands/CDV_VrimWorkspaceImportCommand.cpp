// The import command: the import window, then the file by its extension.
#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "import/CDV_VrimImportFailure.h"
#include "import/CDV_VrimImportTypes.h"
#include "workspace/sections/CDV_VrimHintPages.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The title of the import's failure messages.
constexpr int kImportFailedTitle = 10000;

}  // namespace

void CDV_VrimWorkspaceUI::OnImport()
{
  ShowWorkspaceHint(*this, kVrimHintImport);
  CDV_VrimWorkspaceImportHooks& hooks = GetWorkspaceImportHooks();
  CDV_Path path;
  if (!hooks.chooseImportFile || !hooks.chooseImportFile(GetParentHandle(), path) || path.IsEmpty())
    return;
  std::string extension = path.GetExtension();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const SDV_ImportType* type = FindImportType(extension);
  if (type && (type->route == kDV_ImportRouteProject || type->route == kDV_ImportRouteSpool))
  {
    OpenProject(path, kDV_OpenIntoCurrent);
    return;
  }
  // A file of a kind no importer reads is refused with the reason, never in silence.
  if (!ImportByExtension(path))
  {
    const std::string text = DescribeImportFailure(path, "*." + extension, 0, false, false);
    ShowMessageBox(this, CDV_String(kImportFailedTitle).GetBuffer(), "%s", text.c_str());
  }
}
