/*
 * Connects the preview check boxes to application settings and passes changes on to the mat.
 * OnInitDialog attaches the controls, paints the swatches and loads the settings, in that order;
 * from then on OnCommand stores each changed switch and redraws the mat. Switches and swatches are
 * reached by index, so the tables here and kDV_PreviewSwitches have to keep matching orders.
 */
#include "CDV_VrimPreviewOptionsDialog4.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// Entry i belongs to entry i of kSwatchColors and to SwatchAt(i); a new swatch has to be added in
// all three places.
constexpr int64_t kSwatchTags[4] = {kDV_PreviewCutSwatchTag, kDV_PreviewDrawSwatchTag, kDV_PreviewScoreSwatchTag,
                                    kDV_PreviewPrintSwatchTag};
// Red, blue, green and black.
constexpr uint32_t kSwatchColors[4] = {0x0000FFu, 0xFF0000u, 0x00FF00u, 0x000000u};

}  // namespace

CDV_VrimPreviewOptionsDialog4::CDV_VrimPreviewOptionsDialog4(CDV_VrimWorkspaceUI* workspace)
  : m_pWorkspace(workspace)
{
}

CDV_VrimPreviewOptionsDialog4::~CDV_VrimPreviewOptionsDialog4() = default;

uint32_t CDV_VrimPreviewOptionsDialog4::GetSwatchColor(size_t index)
{
  // An index past the end gives 0, the same value as the black of entry 3.
  return index < 4 ? kSwatchColors[index] : 0;
}

CDV_ControlCheckBox& CDV_VrimPreviewOptionsDialog4::SwitchAt(size_t index)
{
  CDV_ControlCheckBox* const switches[] = {&m_checkShowRegMarks, &m_checkShowPrintMargins, &m_checkShowPenColors,
                                           &m_checkShowNodes,    &m_checkShowCutLines,     &m_checkShowDrawLines,
                                           &m_checkShowScoreLines, &m_checkShowPrintables};
  // A reference has to name some control, so an index past the end answers the first switch.
  return *switches[index < 8 ? index : 0];
}

CDV_ControlImage& CDV_VrimPreviewOptionsDialog4::SwatchAt(size_t index)
{
  CDV_ControlImage* const swatches[] = {&m_controlColorCutLines, &m_controlColorDrawLines, &m_controlColorScoreLines,
                                        &m_controlColorPrintables};
  return *swatches[index < 4 ? index : 0];
}

bool CDV_VrimPreviewOptionsDialog4::AttachControls()
{
  for (size_t i = 0; i < 8; ++i)
    AttachControl(kDV_PreviewSwitches[i].tag, &SwitchAt(i));
  for (size_t i = 0; i < 4; ++i)
    AttachControl(kSwatchTags[i], &SwatchAt(i));
  return true;
}

bool CDV_VrimPreviewOptionsDialog4::InitControls()
{
  for (size_t i = 0; i < 4; ++i)
  {
    CDV_Color color;
    color.SetFromRgbValue(kSwatchColors[i]);
    SwatchAt(i).SetBitmap(color);
  }
  return true;
}

void CDV_VrimPreviewOptionsDialog4::DataToControls()
{
  for (size_t i = 0; i < 8; ++i)
    SwitchAt(i).SetCheck(ApplicationSettings().GetBool(kDV_PreviewSwitches[i].setting), false);
}

bool CDV_VrimPreviewOptionsDialog4::ControlsToData()
{
  // Stores all eight switches at once, whereas OnCommand stores just the one that changed.
  for (size_t i = 0; i < 8; ++i)
    ApplicationSettings().SetBool(kDV_PreviewSwitches[i].setting, SwitchAt(i).GetCheck() != 0);
  return true;
}

bool CDV_VrimPreviewOptionsDialog4::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimPreviewOptionsDialog4::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  for (size_t i = 0; i < 8; ++i)
  {
    if (kDV_PreviewSwitches[i].tag != id)
      continue;
    // The setting is stored before the workspace is asked for its flags, so flags built from the
    // settings include this change. Without a workspace or mat view it is still stored and the
    // command counts as handled.
    ApplicationSettings().SetBool(kDV_PreviewSwitches[i].setting, SwitchAt(i).GetCheck() != 0);
    if (m_pWorkspace != nullptr)
    {
      const uint64_t flags = m_pWorkspace->GetPreviewFlags();
      if (CDV_VrimControlMatUI* mat = m_pWorkspace->GetMatView())
      {
        mat->SetPreviewFlags(flags);
        mat->Redraw(0);
      }
    }
    return 1;
  }
  if (id == kDV_EndOK)
  {
    // The workspace deletes this window when it closes it: leave the command first.
    CDV_VrimWorkspaceUI* workspace = m_pWorkspace;
    CDV_Dialog* self = this;
    if (workspace == nullptr)
      return 1;
    // The task only compares self and does not dereference it: if the preview window was closed
    // meanwhile, the pointers differ and nothing happens. The workspace itself must still exist
    // when the queue runs the task.
    GetMainQueue().PostAsync([workspace, self] {
      if (workspace->CommandState().previewOptions == self)
        workspace->ClosePreviewOptions();
    });
    return 1;
  }
  return 0;
}

bool DeclarePreviewOptionsWindowController()
{
  return DeclareNativeControllerClass(kVrimPreviewOptionsWindowClass, CDV_ControllerKind::Window);
}
