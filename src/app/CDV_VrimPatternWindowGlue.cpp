// The pattern library window in the program.

#include "app/CDV_VrimPatternWindowGlue.h"

#include <memory>
#include <vector>

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimSelection.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyCanvasDialog.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyPatternsDialog.h"
#include "document/CDV_VrimObjectCanvas.h"
#include "workspace/CDV_VrimObjectCommand.h"
#include "workspace/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/CDV_VrimFooterSections.h"
#include "workspace/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The collection the window's first pane shows (null before the collections are made).
CDV_VrimMyLibraryViewManager* PatternCollection()
{
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  return collections != nullptr ? collections->GetViewManager(3) : nullptr;
}

SDV_PatternWindowTarget TargetFor(CDV_VrimWorkspaceUI& workspace, CDV_VrimSelection* selection)
{
  SDV_PatternWindowTarget target;
  const CDV_VrimPatternFill* shared = nullptr;
  if (selection != nullptr && selection->GetCommonPatternFill(shared) != 2)
    target.initial = shared;
  if (CDV_VrimDocument* document = workspace.GetDocument())
    target.documentUnit = document->m_nMatUnits;
  target.patterns = PatternCollection();
  return target;
}

// Shows previews on the selection; the fills the objects (and their parts) had before the first
// preview are kept and put back.
class PatternPreview
{
public:
  explicit PatternPreview(CDV_VrimWorkspaceUI& workspace) : m_Workspace(workspace) {}
  void Show(const CDV_VrimPatternFill& fill)
  {
    CDV_VrimPage* page = m_Workspace.GetCurrentPage();
    CDV_VrimSelection* selection = page != nullptr ? page->GetSelection() : nullptr;
    if (selection == nullptr)
      return;
    if (!m_bKept) {
      for (CDV_VrimObject* object : selection->GetObjects())
        Keep(object);
      m_bKept = true;
    }
    selection->SetFillType(2);
    selection->SetPatternFill(&fill);
    m_Workspace.RedrawMat(0);
  }
  void Restore()
  {
    // Parents first, so that every part ends with its own fill.
    for (Kept& kept : m_Kept) {
      kept.object->SetFillType(kept.fillType);
      kept.object->SetPatternFill(kept.pattern.get());
    }
    m_Kept.clear();
    m_bKept = false;
    ResetObjectChangeCounter();
    m_Workspace.RedrawMat(0);
  }

private:
  struct Kept
  {
    CDV_VrimObject* object;
    int fillType;
    std::unique_ptr<CDV_VrimPatternFill> pattern;
  };
  void Keep(CDV_VrimObject* object)
  {
    Kept kept{object, 1, nullptr};
    object->GetFillType(kept.fillType);
    const CDV_VrimPatternFill* pattern = nullptr;
    if (object->GetPatternFillInto(pattern) && pattern != nullptr)
      kept.pattern = std::make_unique<CDV_VrimPatternFill>(*pattern);
    m_Kept.push_back(std::move(kept));
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      Keep(object->GetChild(i));
  }

  CDV_VrimWorkspaceUI& m_Workspace;
  std::vector<Kept> m_Kept;
  bool m_bKept = false;
};

}  // namespace

void InstallPatternWindowGlue()
{
  DeclareMyPatternsWindowLayout();
  // The appearance section: previews show on the selection; the section makes the chosen fill
  // one undo step.
  SetAppearancePatternHook([](CDV_VrimWorkspaceUI& workspace, CDV_VrimPatternFill& chosen) {
    CDV_VrimPage* page = workspace.GetCurrentPage();
    if (page == nullptr)
      return false;
    PatternPreview preview(workspace);
    SDV_PatternWindowTarget target = TargetFor(workspace, page->GetSelection());
    target.preview = [&preview](const CDV_VrimPatternFill& fill) { preview.Show(fill); };
    target.restore = [&preview] { preview.Restore(); };
    return RunMyPatternsDialog(std::move(target), chosen, nullptr) == kDV_EndOK;
  });
  // The replace-colour tool only chooses its replacement: the selection is left alone.
  GetReplaceColorHooks().choosePattern = [](CDV_VrimWorkspaceUI& workspace, CDV_VrimSelection* selection,
                                            CDV_VrimFooterSectionUI_ToolReplaceColor& section) -> int64_t {
    SDV_PatternWindowTarget target = TargetFor(workspace, selection);
    if (ReplaceColorSettings().pattern != nullptr)
      target.initial = ReplaceColorSettings().pattern.get();
    CDV_VrimPatternFill chosen;
    const int64_t code = RunMyPatternsDialog(std::move(target), chosen, nullptr);
    if (code == kDV_EndOK)
      section.TakePattern(chosen);
    return code;
  };
  DeclareMyCanvasWindowLayout();
  // The document section's canvas button: OK makes the chosen canvas (or none, after "Remove")
  // the page's canvas as one undo step over the page.
  SetDocumentCanvasHook([](CDV_VrimWorkspaceUI& workspace) {
    CDV_VrimPage* page = workspace.GetCurrentPage();
    if (page == nullptr)
      return false;
    SDV_CanvasWindowTarget target;
    target.document = workspace.GetDocument();
    target.current = dynamic_cast<const CDV_VrimObjectCanvas*>(page->m_pCanvas);
    CDV_VrimLibraryCollections* collections = GetLibraryCollections();
    target.canvases = collections != nullptr ? collections->GetViewManager(4) : nullptr;
    if (collections != nullptr && collections->GetCanvas() != nullptr)
      target.mats = collections->GetCanvas()->GetMatsDatabase();
    std::unique_ptr<CDV_VrimObjectCanvas> canvas;
    if (RunMyCanvasDialog(target, canvas, nullptr) != kDV_EndOK)
      return false;
    RunObjectCommand(workspace, "Canvas", kDV_CommandPageMode, kDV_CommandNoRefresh,
                     nullptr, [&](CDV_UndoAction*) {
                       page->SetCanvas(canvas.release());
                       // The page's canvas is no object of its layers: the step counts it itself.
                       AddObjectChanges(1);
                     });
    return true;
  });
}
