// The cut preview's options window over its shipped layout: it opens with the preview, shows the
// settings, a switch changes its setting and the mat's flag word at once, and OK leaves the
// preview.
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/ObjectTestShapes.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimPreviewOptionsDialog4.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"
#include "workspace/MatViewTestSupport.h"

namespace preview_options_window_test {

using namespace cmdtest;

namespace {

// Each test runs on a workspace with one document, a rectangle on its page and a 12 by 12 mat
// view. SetUp saves the settings that the window can change and attaches the mat; the tests open
// the window by command, press its real Qt buttons through Button() and read the effect from the
// settings and the mat's flag word. TearDown puts the settings back, since they are shared with
// other tests.
class PreviewOptionsWindow : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclarePreviewOptionsWindowController();
    // The values are stored in the order of kDV_PreviewSwitches, because TearDown gives them back
    // by index.
    for (const SDV_PreviewSwitch& s : kDV_PreviewSwitches)
      m_saved.push_back(ApplicationSettings().GetBool(s.setting));
    m_savedX = ApplicationSettings().GetInt("preview_window_x");
    m_savedY = ApplicationSettings().GetInt("preview_window_y");
    // Both coordinates are saved although only x is overwritten here, so whatever a test leaves in
    // either of them is undone by TearDown.
    ApplicationSettings().SetInt("preview_window_x", -1);
    m_pDocument = AddDocument(1);
    m_pDocument->GetCurrentPage()->GetRoot()->AddChild(vrimtest::NewRect(1, 1, 2, 2));
    m_pMat = std::make_unique<SDV_WorkspaceMatView>(&m_Workspace);
    m_pMat->view.SetPeer(&m_peer);
    m_pMat->view.SetMatSize(0, 12, 12);
    m_Workspace.SetMatView(&m_pMat->view);
  }
  void TearDown() override
  {
    // The window closes first, while the mat it drives still exists. The workspace holds a bare
    // pointer to the view inside m_pMat, so that pointer is cleared before reset() frees the view.
    m_Workspace.ClosePreviewOptions();
    m_Workspace.SetMatView(nullptr);
    m_pMat.reset();
    // Restoring comes after the window has closed, so nothing written while closing can overwrite
    // the saved values.
    for (size_t i = 0; i < m_saved.size(); ++i)
      ApplicationSettings().SetBool(kDV_PreviewSwitches[i].setting, m_saved[i]);
    ApplicationSettings().SetInt("preview_window_x", m_savedX);
    ApplicationSettings().SetInt("preview_window_y", m_savedY);
    ForgetNativeControllerClass(kVrimPreviewOptionsWindowClass);
    uitest::Flush();
    CommandTest::TearDown();
  }

  // The shown window holding the preview switches, or null.
  static QWidget* Window()
  {
    // The window is recognised by the cut switch it contains, and a hidden window counts as none,
    // which lets the OK test ask for null.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && FindWidgetByTag(top, kDV_PreviewCutTag) != nullptr)
        return top;
    return nullptr;
  }
  static QAbstractButton* Button(int64_t tag)
  {
    QWidget* window = Window();
    // Gives null both without a window and when the tagged widget is not a button, so a test has
    // to check a tag once before it clicks it.
    return window ? qobject_cast<QAbstractButton*>(FindWidgetByTag(window, tag)) : nullptr;
  }

  CDV_VrimDocument* m_pDocument = nullptr;
  // Declared before m_pMat, so it is destroyed after it: the view holds a pointer to this peer.
  mattest::FakePeer m_peer;
  std::unique_ptr<SDV_WorkspaceMatView> m_pMat;
  // Entry i belongs to kDV_PreviewSwitches[i].
  std::vector<bool> m_saved;
  int64_t m_savedX = -1, m_savedY = -1;
};

TEST_F(PreviewOptionsWindow, ShowsTheSettingsAndEachSwitchReachesTheMatAtOnce)
{
  struct Setting
  {
    const char* key;
    bool on;
  };
  // The mix of on and off lets a switch that ignores its setting show up in either direction. The
  // values must be in place before the command, as the window takes them when it opens.
  const Setting start[] = {{"show_preview_reg_marks", false}, {"show_preview_print_margins", true},
                           {"show_preview_pen_colors", true}, {"show_preview_nodes", false},
                           {"show_preview_cut", true},        {"show_preview_draw", false},
                           {"show_preview_score", true},      {"show_preview_print", false}};
  for (const Setting& s : start)
    ApplicationSettings().SetBool(s.key, s.on);

  ASSERT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPrv")));
  SDV_WorkspaceCommandState& state = m_Workspace.CommandState();
  // The cast gives null for a missing window as well as for one of another class, so one check
  // covers both.
  ASSERT_NE(dynamic_cast<CDV_VrimPreviewOptionsDialog4*>(state.previewOptions), nullptr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(m_pMat->view.IsInOutputPreview());

  for (const Setting& s : start)
  {
    const SDV_PreviewSwitch* found = nullptr;
    for (const SDV_PreviewSwitch& sw : kDV_PreviewSwitches)
      if (std::string(sw.setting) == s.key)
        found = &sw;
    // A setting without a row in the switch table stops the test here instead of being passed
    // over.
    ASSERT_NE(found, nullptr) << s.key;
    QAbstractButton* box = Button(found->tag);
    ASSERT_NE(box, nullptr) << s.key;
    EXPECT_EQ(box->isChecked(), s.on) << s.key;
  }

  // The window's named switches read the same settings.
  auto* window = dynamic_cast<CDV_VrimPreviewOptionsDialog4*>(state.previewOptions);
  // The loop above went by widget tag; these go by the window's own members, so a member bound to
  // the wrong control is noticed.
  EXPECT_EQ(window->m_checkShowCutLines.GetCheck(), 1);
  EXPECT_EQ(window->m_checkShowDrawLines.GetCheck(), 0);
  EXPECT_EQ(window->m_checkShowScoreLines.GetCheck(), 1);
  EXPECT_EQ(window->m_checkShowPrintables.GetCheck(), 0);
  EXPECT_EQ(window->m_checkShowRegMarks.GetCheck(), 0);
  EXPECT_EQ(window->m_checkShowPrintMargins.GetCheck(), 1);
  EXPECT_EQ(window->m_checkShowPenColors.GetCheck(), 1);
  EXPECT_EQ(window->m_checkShowNodes.GetCheck(), 0);

  // Draw on: cut, draw, score and the print margins.
  Button(kDV_PreviewDrawTag)->click();
  EXPECT_EQ(window->m_checkShowDrawLines.GetCheck(), 1);
  EXPECT_TRUE(ApplicationSettings().GetBool("show_preview_draw"));
  // 0x5C is 0x40 + 0x10 + 0x08 + 0x04, one bit for each of the four things now shown that have a
  // flag.
  EXPECT_EQ(m_pMat->view.GetPreviewFlags(), 0x5Cu);
  // Nodes on, then cut off.
  Button(kDV_PreviewNodesTag)->click();
  // Nodes add the lowest bit: 0x5C + 0x01 = 0x5D.
  EXPECT_EQ(m_pMat->view.GetPreviewFlags(), 0x5Du);
  Button(kDV_PreviewCutTag)->click();
  EXPECT_FALSE(ApplicationSettings().GetBool("show_preview_cut"));
  // Cut is the 0x04 bit: 0x5D - 0x04 = 0x59, with the other bits untouched.
  EXPECT_EQ(m_pMat->view.GetPreviewFlags(), 0x59u);
  // Pen colours change no flag; registration marks need a cutter with marks.
  Button(kDV_PreviewPenColorsTag)->click();
  Button(kDV_PreviewRegMarksTag)->click();
  EXPECT_FALSE(ApplicationSettings().GetBool("show_preview_pen_colors"));
  EXPECT_TRUE(ApplicationSettings().GetBool("show_preview_reg_marks"));
  // Both settings have changed by now, yet the word is still 0x59.
  EXPECT_EQ(m_pMat->view.GetPreviewFlags(), 0x59u);
}

TEST_F(PreviewOptionsWindow, SwatchesShowTheActionColours)
{
  ASSERT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPrv")));
  ASSERT_NE(Window(), nullptr);
  struct Swatch
  {
    int64_t tag;
    QRgb rgb;
  };
  const Swatch swatches[] = {{kDV_PreviewCutSwatchTag, qRgb(255, 0, 0)},
                             {kDV_PreviewDrawSwatchTag, qRgb(0, 0, 255)},
                             {kDV_PreviewScoreSwatchTag, qRgb(0, 255, 0)},
                             {kDV_PreviewPrintSwatchTag, qRgb(0, 0, 0)}};
  for (const Swatch& s : swatches)
  {
    auto* label = qobject_cast<QLabel*>(FindWidgetByTag(Window(), s.tag));
    ASSERT_NE(label, nullptr);
    const QImage image = label->pixmap().toImage();
    // This has to come before the pixel is read: a null image yields an invalid colour, whose
    // value is black, and the print swatch would then pass without any picture.
    ASSERT_FALSE(image.isNull());
    // The mask drops the alpha byte, so qRgb(255, 0, 0), which is 0xFFFF0000, is compared as
    // 0xFF0000.
    EXPECT_EQ(image.pixelColor(0, 0).rgb() & 0xFFFFFFu, s.rgb & 0xFFFFFFu) << std::hex << s.tag;
  }
}

TEST_F(PreviewOptionsWindow, OkLeavesThePreview)
{
  ASSERT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPrv")));
  // Held by reference, so the check after the click sees the state as it is then.
  SDV_WorkspaceCommandState& state = m_Workspace.CommandState();
  QAbstractButton* ok = Button(kDV_EndOK);
  ASSERT_NE(ok, nullptr);
  ok->click();
  // Events posted by the click are let through before the checks, so closing need not be finished
  // inside the click itself.
  uitest::Flush();
  EXPECT_EQ(state.previewOptions, nullptr);
  EXPECT_FALSE(m_pMat->view.IsInOutputPreview());
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace

}  // namespace preview_options_window_test
