/*
 * Runs the open panel for project files: FillParams adds the type list to a parameter record, and
 * Show keeps a pointer to the record it runs with.
 */
#include "ui/projectdialogs/CDV_VrimOpenJurnDialog.h"

CDV_VrimOpenJurnDialog::CDV_VrimOpenJurnDialog(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace) {}

CDV_VrimOpenJurnDialog::~CDV_VrimOpenJurnDialog() = default;

bool CDV_VrimOpenJurnDialog::Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler)
{
  // Stored before the base runs, so GetRunParams already answers while the panel is open.
  m_pRunParams = params;
  return CDV_FileOpenDialog::Show(params, parent, handler);
}

void CDV_VrimOpenJurnDialog::FillParams(CDV_FileDialogParams& params)
{
  static const char* const kPatterns[] = {"*.wvo6", "*.wvo5", "*.wvo4"};
  params.m_nFlags |= kDV_FileDialogFileTypes;
  params.m_FileTypes.AddFilterGroup("All Wovaro Projects (*.wvo)", 3, kPatterns, kDV_FileTypeAppend);
  for (const char* pattern : kPatterns)
    params.m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params.m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
}
