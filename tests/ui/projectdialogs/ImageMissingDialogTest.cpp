// The missing image question: its shipped layout, the three answers and the image chooser.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/projectdialogs/CDV_VrimImageMissingDialog.h"
#include "ui/projectdialogs/CDV_VrimOpenJurnDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"

namespace image_missing_dialog_test {

namespace {

// Shared between a test and the panels made during it: the test fills the answers beforehand and
// reads the requests afterwards. It must outlive each panel, which holds only a pointer to it.
struct PanelScript
{
  std::deque<std::string> answers;  // an empty answer cancels
  std::vector<CDV_FilePanelRequest> requests;
};

class ScriptedPanel : public CDV_FilePanel
{
public:
  explicit ScriptedPanel(PanelScript* script) : m_pScript(script) {}
  // Records the request, then takes one answer off the front of the queue. A used-up queue acts
  // like an empty answer, so an unexpected extra chooser is cancelled and shows up as an extra
  // request.
  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
  {
    m_pScript->requests.push_back(request);
    std::string path;
    if (!m_pScript->answers.empty()) {
      path = m_pScript->answers.front();
      m_pScript->answers.pop_front();
    }
    // Confirmed and the path list go together: "/pictures/leaf-new.png" gives true and one path,
    // "" gives false and none.
    answer.m_bConfirmed = !path.empty();
    if (!path.empty())
      answer.m_vPaths.push_back(path);
    return answer.m_bConfirmed;
  }

private:
  PanelScript* m_pScript;
};

using uitest::Click;

class ImageMissingDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareImageMissingWindowController();
    // The factory makes a fresh panel for each chooser, all of them over the fixture's one script,
    // so answers and requests carry on from one chooser to the next.
    m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_panel); });
  }
  void TearDown() override
  {
    // The installed factory captures this fixture, so the former one has to be back before the
    // fixture is destroyed.
    SetFilePanelFactory(m_oldFactory);
    ForgetNativeControllerClass(kDV_ImageMissingControllerClass);
    uitest::Flush();
  }
  int64_t Run(CDV_VrimImageMissingDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, kDV_ImageMissingControllerClass, action);
  }

  PanelScript m_panel;
  CDV_FilePanelFactory m_oldFactory;
};

TEST_F(ImageMissingDialogTest, IgnoreAllEndsWithNoBangBangAndShowsTheName)
{
  CDV_VrimImageMissingDialog dialog(nullptr, "leaf.png (Leaf)");
  EXPECT_TRUE(dialog.IsSpareFlagSet());
  std::string shown;
  const int64_t code = Run(dialog, [&] {
    auto* label = qobject_cast<QLabel*>(FindWidgetByTag(uitest::ModalWindow(), DV_FourCC("sFnt")));
    if (label)
      shown = label->text().toStdString();
    // If the button cannot be clicked, the dialog is ended with -3, a code that no test expects;
    // the test then fails on the code rather than staying in the modal loop.
    if (!Click("bIgA"))
      dialog.EndDialog(-3);
  });
  EXPECT_EQ(code, 0x4E6F2121);
  EXPECT_EQ(shown, "leaf.png (Leaf)");
  EXPECT_TRUE(dialog.GetReplacement().IsEmpty());
}

TEST_F(ImageMissingDialogTest, CancelledChooserKeepsTheDialogOpenThenSkip)
{
  CDV_VrimImageMissingDialog dialog(nullptr, "leaf.png");
  // One scripted answer that cancels, as opposed to no answers at all.
  m_panel.answers = {""};
  const int64_t code = Run(dialog, [&] {
    // The second click can succeed only if the cancelled chooser left the dialog open, which is
    // what is tested; `||` stops at the first click that fails.
    if (!Click("bRep") || !Click("not!"))
      dialog.EndDialog(-3);
  });
  EXPECT_EQ(code, DV_FourCC("not!"));
  ASSERT_EQ(m_panel.requests.size(), 1u);
  const CDV_FilePanelRequest& request = m_panel.requests[0];
  EXPECT_TRUE(request.m_bHasTitle);
  EXPECT_EQ(request.m_strTitle, "Locate the missing image");
  ASSERT_EQ(request.m_vFormats.size(), 6u);
  EXPECT_EQ(request.m_vFormats[0].m_strDescription, "All Images");
  for (const char* extension : {"bmp", "gif", "jpg", "pct", "png", "psd", "tiff", "tga"}) {
    const auto& all = request.m_vFormats[0].m_vExtensions;
    EXPECT_NE(std::find(all.begin(), all.end(), extension), all.end()) << extension;
  }
  const char* singles[] = {"bmp", "gif", "jpg", "png"};
  // The single formats follow the combined one, so singles[i] belongs to format i + 1: "bmp" at 1
  // up to "png" at 4, with the any-type entry last at 5.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(request.m_vFormats[static_cast<size_t>(i + 1)].m_vExtensions.front(), singles[i]);
  EXPECT_TRUE(request.m_vFormats[5].m_bAnyType);
  EXPECT_TRUE(dialog.GetReplacement().IsEmpty());
}

TEST_F(ImageMissingDialogTest, ChosenFileEndsWithOkAndBecomesTheReplacement)
{
  CDV_VrimImageMissingDialog dialog(nullptr, "leaf.png");
  m_panel.answers = {"/pictures/leaf-new.png"};
  const int64_t code = Run(dialog, [&] {
    if (!Click("bRep"))
      dialog.EndDialog(-3);
  });
  EXPECT_EQ(code, 0x6F6B2020);
  EXPECT_EQ(dialog.GetReplacement().GetPathString(), "/pictures/leaf-new.png");
}

TEST(MissingImageTextTest, ObjectNameInParenthesesOnlyWhenItDiffers)
{
  EXPECT_EQ(MakeMissingImageText("leaf.png", "leaf.png"), "leaf.png");
  EXPECT_EQ(MakeMissingImageText("leaf.png", ""), "leaf.png");
  // The comparison minds case: "Leaf.png" counts as different from "leaf.png" and is added in
  // parentheses.
  EXPECT_EQ(MakeMissingImageText("leaf.png", "Leaf.png"), "leaf.png (Leaf.png)");
}

// The project open panel's type list and its run.
TEST(OpenJurnDialogTest, WvoGroupThenSinglesThenAllFiles)
{
  auto* params = new CDV_FileDialogParams;
  CDV_VrimOpenJurnDialog::FillParams(*params);
  EXPECT_EQ(params->m_nFlags, kDV_FileDialogFileTypes);
  const CDV_FileTypeList& list = params->m_FileTypes;
  ASSERT_EQ(list.GetCount(), 5);
  EXPECT_EQ(list.GetEntry(0)->m_strDescription, "All Wovaro Projects (*.wvo)");
  ASSERT_EQ(list.GetEntry(0)->m_vGroups.size(), 3u);
  const char* patterns[] = {"*.wvo6", "*.wvo5", "*.wvo4"};
  // Group i of the combined entry must match the only group of entry i + 1. For i = 0, "*.wvo6" is
  // the first group of entry 0 and the whole of entry 1.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list.GetEntry(0)->m_vGroups[i]->m_strPattern, patterns[i]);
    ASSERT_EQ(list.GetEntry(static_cast<int64_t>(i + 1))->m_vGroups.size(), 1u);
    EXPECT_EQ(list.GetEntry(static_cast<int64_t>(i + 1))->m_vGroups[0]->m_strPattern, patterns[i]);
  }
  EXPECT_EQ(list.GetEntry(4)->m_strDescription, "All Files");
  EXPECT_EQ(list.GetEntry(4)->m_vGroups[0]->m_strPattern, "*.*");

  PanelScript script;
  script.answers = {""};
  CDV_FilePanelFactory old = SetFilePanelFactory([&script] { return std::make_unique<ScriptedPanel>(&script); });
  auto* dialog = new CDV_VrimOpenJurnDialog(nullptr);
  // Starts as true so that the check below also proves the handler was called: only Invoke can
  // turn it false.
  bool accepted = true;
  struct Handler : CDV_FileDialog::ResultHandler
  {
    bool* out;
    explicit Handler(bool* o) : out(o) {}
    // A dialog without a result counts as not accepted, and the null check comes before the result
    // is read.
    void Invoke(CDV_FileDialog* d) override { *out = d->GetResult() && d->GetResult()->m_bAccepted; }
  };
  EXPECT_TRUE(dialog->Show(params, nullptr, new Handler(&accepted)));
  EXPECT_EQ(dialog->GetRunParams(), params);
  // Checked straight after Show with no queue served in between, so the scripted panel and the
  // handler must both have run inside Show.
  EXPECT_FALSE(accepted);  // cancelled: nothing to open
  ASSERT_EQ(script.requests.size(), 1u);
  EXPECT_EQ(script.requests[0].m_vFormats.size(), 5u);
  EXPECT_FALSE(script.requests[0].m_bHasTitle);
  dialog->Destroy();
  // The factory refers to the local `script`, so it must be replaced before this function returns.
  SetFilePanelFactory(old);
}

}  // namespace

}  // namespace image_missing_dialog_test
