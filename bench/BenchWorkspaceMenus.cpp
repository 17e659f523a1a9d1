// Speed of one menu-state refresh of the workspace: the Undo titles, the object, effects, text,
// path and layer items and the size checks, set on real toolkit menus (offscreen) for a page of
// 1,000 shapes of which 500 are selected. Goal: within 5 ms.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace {

// Packs the first four characters into one number, the first in the highest byte: "copy" gives
// 0x636F7079. Four characters are read whatever the text, so a shorter code has to be padded, as
// in "cut ".
int64_t CodeOf(const char* letters)
{
  int64_t tag = 0;
  for (int i = 0; i < 4; ++i)
    tag = (tag << 8) | static_cast<unsigned char>(letters[i]);
  return tag;
}

void EnsureWindowLayer()
{
  // Only the first call gets past this check; one QApplication then serves the whole process.
  static std::unique_ptr<QApplication> s_app;
  if (s_app)
    return;
  // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
  // before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication takes argc by reference and needs argc and argv for its whole life, hence the
  // statics.
  static int argc = 1;
  static char name[] = "bench_workspace_menus";
  static char* argv[] = {name, nullptr};
  s_app = std::make_unique<QApplication>(argc, argv);
  InstallQtPlatformServices();
  InstallSelectionHooks();
}

// Lends a workspace menu a native menu for one scope. m_pMenu is borrowed and must outlive the
// binding; the benchmark declares its bindings after the workspace, so they are destroyed first.
struct MenuBinding
{
  MenuBinding(CDV_Menu* menu, std::initializer_list<const char*> codes) : m_pMenu(menu), m_native(new CDVNS_NSMenu)
  {
    menu->AttachNativeMenu(AsNativeMenu(m_native.get()));
    for (const char* code : codes)
      menu->AppendItem(CodeOf(code), code);
  }
  // The body runs before m_native is destroyed, so the native menu still exists while the
  // workspace menu releases it.
  ~MenuBinding() { m_pMenu->ReleaseNative(); }
  CDV_Menu* m_pMenu;
  std::unique_ptr<CDVNS_NSMenu> m_native;
};

void BM_MenuStateRefresh(benchmark::State& state)
{
  EnsureWindowLayer();
  CDV_VrimWorkspaceDialog5 workspace;
  CDV_VrimDataList* list = workspace.GetDataList();
  auto* document = new CDV_VrimDocument(list);
  list->AddDocument(document, 0);
  auto* page = new CDV_VrimPage(document);
  document->AddPage(page);
  for (int i = 0; i < 1000; ++i)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // Forty squares of 10 units to a row at a pitch of 20, so none overlap. The integer division
    // gives the row: shape 41 lands at x = 20, y = 20.
    const double x = (i % 40) * 20.0, y = (i / 40) * 20.0;
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + 10.0, y + 10.0});
    shape->RecomputeBoundsFromPaths();
    page->GetRoot()->AddChild(shape);
    if (i % 2 == 0)
      page->GetSelection()->AddObject(shape, false, true);
  }
  MenuBinding edit(workspace.GetMenuById(1001), {"undV", "redV", "cut ", "copy", "past", "mPst", "mPsf", "sall"});
  MenuBinding object(workspace.GetMenuById(1002), {"mObs", "mObk", "mObg", "mObu", "mObh", "mObl", "mOdu", "mOdr",
                                                   "mOrx", "mObb", "mOmg", "mCPm", "mCPr", "mCMm", "mCMr"});
  MenuBinding effects(workspace.GetMenuById(1007), {"mOrh", "mOrR", "mOLt", "mOsh", "mOWd", "mO3d", "mOAr", "mOBr",
                                                    "mOWv", "mOKn", "mOOp", "mOPz", "mOTl", "mOQR", "mOds"});
  MenuBinding text(workspace.GetMenuById(1004), {"mNtx", "mFPv", "mFSg", "mFSs", "mFSl"});
  MenuBinding path(workspace.GetMenuById(1008), {"mNun", "mNin", "mNex", "mNab", "mNba", "mNsm", "mNsp", "mNrv",
                                                 "mNcl", "mNjn", "mNof", "mN2p", "mNDv", "mNdv", "mNrd", "mNtx"});
  MenuBinding layer(&workspace.CommandState().layerMenu,
                    {"mLyf", "mLyd", "mLyc", "mLy0", "mLy1", "mLy2", "mLy3", "mLsw", "mLhd", "mLyv", "mLEc", "mLCc"});
  MenuBinding sizes(&workspace.CommandState().matSizeMenu, {"mSz1", "mSz2", "mSz3", "mSz4", "mSz5", "mSzD"});
  // Everything is built before this loop, so only the refresh is timed.
  for (auto _ : state)
    workspace.RefreshMenuState();
}
BENCHMARK(BM_MenuStateRefresh)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
