// The importers' start-up wiring: the PNG cut outlines get the file tracer, the DXF importer is
// registered, and the workspace's DXF entry opens the DXF import window.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

#include <string>

#include "UiTestSupport.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

namespace {

TEST(ImportWiring, TheTracerIsHandedToTheImporters)
{
  EXPECT_TRUE(static_cast<bool>(GetImportBitmapTracer()));
  std::unique_ptr<CDV_VrimObjectImporter> dxf = CreateObjectImporter("dxf");
  EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterDxf*>(dxf.get()), nullptr);
}

TEST(ImportWiring, TheDxfEntryOpensTheDxfWindow)
{
  ASSERT_TRUE(static_cast<bool>(GetWorkspaceImportHooks().runDxfWindow));
  std::string units;
  bool cancelled = false;
  uitest::RunModal(
      [] {
        GetWorkspaceImportHooks().runDxfWindow(CDV_Path("/nonexistent/part.dxf"));
        return int64_t(0);
      },
      [&] {
        if (auto* list = qobject_cast<QComboBox*>(FindWidgetByTag(uitest::ModalWindow(), kDV_ImportDxfUnitsTag)))
          units = list->itemText(0).toStdString();
        if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), kDV_EndCancel))) {
          cancel->click();
          cancelled = true;
        }
      });
  EXPECT_EQ(units, "Automatic");
  EXPECT_TRUE(cancelled);
}

}  // namespace
