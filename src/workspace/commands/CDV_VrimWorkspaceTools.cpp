// The one road of tool changes: buttons, keys, menu commands and tools that hand over all end in
// CDV_VrimWorkspaceUI::SetTool.
#include "document/CDV_VrimDocument.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

// Maps a tool kind to the number of its footer section, with -1 for kinds that have none. The
// numbers follow no order of the kinds, so a new tool needs its own case here; without one it
// falls to the default and SetTool leaves the footer alone.
int CDV_VrimWorkspaceUI::FooterSectionOfKind(int32_t kind)
{
  switch (kind)
  {
    case kDV_ToolArrow: return 1;
    case kDV_ToolArrowNode: return 2;
    case kDV_ToolText: return 3;
    case kDV_ToolTextPath: return 27;
    case kDV_ToolZoom: return 4;
    case kDV_ToolHand: return 6;
    case kDV_ToolDraw: return 5;
    case kDV_ToolDistort: return 12;
    case kDV_ToolCut: return 11;
    case kDV_ToolEyeDropper: return 13;
    case kDV_ToolDrawFreehand: return 7;
    case kDV_ToolSelectLasso: return 14;
    case kDV_ToolDrawBrush: return 8;
    case kDV_ToolErase: return 9;
    case kDV_ToolGradient: return 10;
    case kDV_ToolRuler: return 15;
    case kDV_ToolCrop: return 25;
    case kDV_ToolShapeRect: return 16;
    case kDV_ToolShapeCircle: return 18;
    case kDV_ToolShapeStar: return 19;
    case kDV_ToolShapeArrow: return 22;
    case kDV_ToolShapeTriangle: return 21;
    case kDV_ToolShapeRectRounded: return 17;
    case kDV_ToolShapePolygon: return 20;
    case kDV_ToolStencilBridge: return 24;
    case kDV_ToolTextArch: return 26;
    case kDV_ToolShapeSpiral: return 23;
    case kDV_ToolReplaceColor: return 28;
    default: return -1;  // vertical text, 5, zoom out, none and unknown kinds
  }
}

// Passes the new kind to the document first, then to the tools panel, the mat, the footer and the
// hint. Each receiver is looked up separately and skipped when it is null, so a tool can be set
// without a document or before some panels exist. The flags have no effect.
void CDV_VrimWorkspaceUI::SetTool(int32_t kind, int64_t flags)
{
  (void)flags;
  if (CDV_VrimDocument* document = GetDocument())
    document->SetToolKind(kind);
  if (CDV_VrimToolsUI* panel = GetToolsPanel())
    panel->ShowToolKind(kind);
  if (CDV_VrimControlMatUI* view = GetMatView())
    view->SetTool(kind, true);
  CDV_VrimFooterUI* footer = GetFooter();
  // kDV_ToolHand gives 6 and shows section 6; a kind that gives -1 makes no ShowSection call.
  if (const int section = FooterSectionOfKind(kind); footer != nullptr && section >= 0)
    footer->ShowSection(section);
  // A negative topic means the tool has no hint, and no new one is shown.
  if (const int64_t topic = HintTopicOfTool(kind); topic >= 0)
    ShowWorkspaceHint(*this, topic);
}
