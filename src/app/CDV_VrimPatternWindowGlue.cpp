// The pattern library window in the program.

#include "app/internal/CDV_VrimPatternWindowGlue.h"

#include <QtCore/QEvent>
#include <QtCore/QMimeData>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "library/CDV_VrimImportPatternsDialog.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyCanvasDialog.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyPatternsDialog.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// The collection the window's first pane shows (null before the collections are made).
CDV_VrimMyLibraryViewManager* PatternCollection()
{
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  return collections != nullptr ? collections->GetViewManager(3) : nullptr;
}

// The local files a drag carries.
std::vector<std::string> DraggedFiles(const QMimeData* data)
{
  std::vector<std::string> files;
  if (data == nullptr || !data->hasUrls())
    return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile())
      files.push_back(url.toLocalFile().toStdString());
  return files;
}

// Files dropped anywhere on a library window go to the window, one after the other.
class LibraryWindowDrops : public QObject
{
public:
  LibraryWindowDrops(QWidget* root, CDV_Dialog& window) : QObject(root), m_Window(window) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Once the window has ended (it is hidden then) its dialog may be gone: nothing is handed on.
    auto* root = static_cast<QWidget*>(parent());
    if (root == nullptr || !root->isVisible())
      return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DraggedFiles(drag->mimeData()).empty())
        return QObject::eventFilter(watched, event);
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::vector<std::string> files = DraggedFiles(drop->mimeData());
      if (files.empty())
        return QObject::eventFilter(watched, event);
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      for (const std::string& file : files)
        m_Window.OnDropFile(CDV_Path(file));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  CDV_Dialog& m_Window;
};

// The window of the view takes the files dropped on it.
void TakeDroppedFiles(CDV_Dialog& window, CDV_NativeView view)
{
  QWidget* widget = AsWidget(view);
  QWidget* root = widget != nullptr ? widget->window() : nullptr;
  if (root == nullptr)
    return;
  root->setAcceptDrops(true);
  root->installEventFilter(new LibraryWindowDrops(root, window));
}

SDV_PatternWindowTarget TargetFor(CDV_VrimSectionsHost& workspace, CDV_VrimSelection* selection)
{
  SDV_PatternWindowTarget target;
  // Objects with different patterns start the window from the first object's.
  if (selection != nullptr)
    target.initial = GetPatternFill(selection->GetObjects());
  if (CDV_VrimDocument* document = workspace.GetDocument())
    target.documentUnit = document->m_nMatUnits;
  target.patterns = PatternCollection();
  target.importPatterns = [] { return RunImportPatternsDialog(nullptr, nullptr); };
  target.opened = [](CDV_VrimMyPatternsDialog& window) {
    TakeDroppedFiles(window, window.GetPatternImage().GetNativeView());
  };
  return target;
}

// Shows previews on the selection; the fills the objects (and their parts) had before the first
// preview are kept and put back.
class PatternPreview
{
public:
  explicit PatternPreview(CDV_VrimSectionsHost& workspace) : m_Workspace(workspace) {}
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
    object->GetPatternFillInto(pattern);
    if (pattern != nullptr)
      kept.pattern = std::make_unique<CDV_VrimPatternFill>(*pattern);
    m_Kept.push_back(std::move(kept));
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      Keep(object->GetChild(i));
  }

  CDV_VrimSectionsHost& m_Workspace;
  std::vector<Kept> m_Kept;
  bool m_bKept = false;
};

}  // namespace

void InstallPatternWindowGlue()
{
  DeclareMyPatternsWindowLayout();
  DeclareImportPatternsWindow();
  // The appearance section: previews show on the selection; the section makes the chosen fill
  // one undo step.
  SetAppearancePatternHook([](CDV_VrimSectionsHost& workspace, CDV_VrimPatternFill& chosen) {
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
  GetReplaceColorHooks().choosePattern = [](CDV_VrimSectionsHost& workspace, CDV_VrimSelection* selection,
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
  SetDocumentCanvasHook([](CDV_VrimSectionsHost& workspace) {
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
    target.opened = [](CDV_VrimMyCanvasUI& window) { TakeDroppedFiles(window, window.GetPreview().GetNativeView()); };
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
