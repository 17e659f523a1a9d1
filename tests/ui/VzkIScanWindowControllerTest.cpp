// The window controller of the Vzk sheet-scan window: the shipped layout loads under the
// controller's class with its seven controls, the preview comes from the outlet whatever view
// carries its tag, and unknown ids give no view.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimVzkIScanWindowController.h"

namespace vzk_i_scan_window_controller_test {

namespace {

// The layout name the scan window gives its controller.
constexpr const char* kVzkIScanController = "CDVNS_VrimVzkIScanWindowController";

// Ends the run with the id of the button pressed, so the code from RunDoModal tells which one it
// was.
class InitCountingDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    ++m_inits;
    return true;
  }
  int64_t OnCommand(int64_t id, int64_t*) override
  {
    if (id == DV_FourCC("not!") || id == DV_FourCC("ok  ")) {
      EndDialog(id);
      return 1;
    }
    return 0;
  }
  int m_inits = 0;
};

}  // namespace

// The checks inside the loop only fill flags, which are compared after the run. Registration has
// to come first, since the run finds the controller by the layout's class name.
TEST(VzkIScanWindowController, ShippedLayoutOffersTheOutletAndTheTaggedControls)
{
  RegisterObjectPreviewPeers();
  RegisterVzkIScanWindowController(kVzkIScanController);
  InitCountingDialog dialog;
  bool isOwnController = false, outletIsPreview = false, unknownIsNull = false;
  std::vector<std::string> missing;
  const int64_t code = uitest::RunDoModal(dialog, kVzkIScanController, [&] {
    auto* controller = dynamic_cast<CDVNS_VrimVzkIScanWindowController*>(GetInnermostModalController());
    isOwnController = controller != nullptr;
    // Returns with the window still open, so the run then ends through RunModal's guard, with a
    // failure of its own.
    if (!controller)
      return;
    // The type and the object name are both checked, which shows that the layout's own outlet was
    // returned and not just some view with the tag.
    QWidget* preview = controller->GetNativeControl(DV_FourCC("uPrv"));
    outletIsPreview = preview != nullptr && qobject_cast<CDVNS_VrimObjectPreviewNSView*>(preview) != nullptr &&
                      preview->objectName() == QStringLiteral("m_controlPreview");
    // Collects every missing tag instead of stopping at the first, though the message below names
    // just the first.
    for (const char* tag : {"uImg", "sNam", "bInp", "bRem", "ok  ", "not!"})
      if (!controller->GetNativeControl(uitest::TagOf(tag)))
        missing.push_back(tag);
    unknownIsNull = controller->GetNativeControl(DV_FourCC("zzzz")) == nullptr;
    ASSERT_TRUE(uitest::Click("not!"));
  });
  EXPECT_TRUE(isOwnController);
  EXPECT_TRUE(outletIsPreview);
  EXPECT_TRUE(unknownIsNull);
  EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : missing.front());
  EXPECT_EQ(dialog.m_inits, 1);
  // The code equals the Cancel tag only if the click reached OnCommand; a run ended by the guard
  // would give -2.
  EXPECT_EQ(code, DV_FourCC("not!"));
  // Takes the name back, so that the declaration is not left to later tests in the same process.
  ForgetNativeControllerClass(kVzkIScanController);
  uitest::Flush();
}

// Builds the views by hand, without a layout or a modal run, to set the two ways of lookup against
// each other. The outlet has the object name but no tag, and the decoy has the tag but no such
// name, so getting the outlet for "uPrv" shows that the name decides. The image has only a tag and
// is still found by it.
TEST(VzkIScanWindowController, TheOutletWinsOverAViewTaggedLikeIt)
{
  auto* root = new QWidget();
  auto* outlet = new QWidget(root);
  outlet->setObjectName(QStringLiteral("m_controlPreview"));
  auto* decoy = new QLabel(root);
  // qlonglong is the signed 64-bit type that QVariant takes; where int64_t is a long, the
  // conversion would be ambiguous without the cast.
  decoy->setProperty("tag", static_cast<qlonglong>(DV_FourCC("uPrv")));
  auto* image = new QLabel(root);
  image->setProperty("tag", static_cast<qlonglong>(DV_FourCC("uImg")));
  CDVNS_VrimVzkIScanWindowController controller(kVzkIScanController, root);
  ASSERT_EQ(controller.window(), root);
  EXPECT_EQ(controller.GetNativeControl(DV_FourCC("uPrv")), outlet);
  EXPECT_EQ(controller.GetNativeControl(DV_FourCC("uImg")), image);
  // No view here carries this tag, so a known id also gives null when its control is absent.
  EXPECT_EQ(controller.GetNativeControl(DV_FourCC("bInp")), nullptr);
  // The root has no parent to delete it, so it is disposed of explicitly, and Flush then delivers
  // any deletion still pending.
  controller.DisposeRootView(true);
  uitest::Flush();
}

}  // namespace vzk_i_scan_window_controller_test
