// Speed of the workspace's Edit commands: a paste of 1,000 copied objects through the paste
// command (clipboard query, copies, names, selection, the undo step with its item file).
// Goal (one core): within 100 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_Platform.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

CDV_VrimObject* NewSquare(double left, double top)
{
  auto* o = new CDV_VrimObject();
  o->m_nKind = kVrimKindShape;
  const double k = g_dUnitsPerInch;
  o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.2) * k, (top + 0.2) * k});
  return o;
}

CDV_VrimDocument* NewDocument(CDV_VrimWorkspaceUI& workspace)
{
  auto* document = new CDV_VrimDocument(workspace.GetDataList());
  document->AddPage(new CDV_VrimPage(document));
  workspace.GetDataList()->AddDocument(document, 0);
  return document;
}

void BM_Paste(benchmark::State& state)
{
  char folder[] = "/tmp/vrim-bench-XXXXXX";
  if (!mkdtemp(folder))
  {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("XDG_CACHE_HOME", folder, 1);
  InstallSelectionHooks();
  InstallUndoHooks();
  InstallJurnUndoIO();
  CDV_HeadlessClipboard clipboard;
  SetClipboardBackend(&clipboard);
  {
    CDV_VrimWorkspaceUI workspace;
    CDV_VrimDocument* document = NewDocument(workspace);
    CDV_VrimPage* page = document->GetCurrentPage();
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
    {
      CDV_VrimObject* o = NewSquare(0.3 * static_cast<double>(i % 40), 0.3 * static_cast<double>(i / 40));
      page->AddObject(o, 0, nullptr);
      page->GetSelection()->AddObject(o, false, false);
    }
    workspace.OnCopy();
    for (auto _ : state)
    {
      state.PauseTiming();
      // Each paste goes into a fresh project: the buffer is shared by every open project.
      CDV_VrimDocument* previous = workspace.GetDocument();
      NewDocument(workspace);
      workspace.GetDataList()->CloseDocument(previous->m_nNumber);
      state.ResumeTiming();
      workspace.OnPaste();
    }
    state.counters["objects"] = static_cast<double>(workspace.GetCurrentPage()->GetSelection()->GetCount());
  }
  SetClipboardBackend(nullptr);
  SetUndoElementIOFactory(nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Paste)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
