// The property section window: it puts the section's host view into its view, keeps the last
// pane ending at its bottom as it is sized, only hides when closed, and tells of a
// change of the shown object once.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"

namespace prop_section_window_test {

namespace {

struct HostLog
{
  std::vector<std::string> calls;
  bool holdsSection = true;
  bool hasPanes = true;
};

class FakeHost : public CDV_VrimPropertiesSectionHost
{
public:
  explicit FakeHost(HostLog& log) : m_log(log) {}
  bool AttachToWindow(CDV_Dialog* window, int64_t tag) override
  {
    m_log.calls.push_back("attach " + uitest::LettersOf(tag) + (window != nullptr ? " window" : ""));
    return true;
  }
  void SetFrame(int64_t width, int64_t height) override
  {
    m_log.calls.push_back("frame " + std::to_string(width) + "x" + std::to_string(height));
  }
  bool GetLastPaneTop(int64_t& top) override
  {
    top = 120;
    return m_log.hasPanes;
  }
  void ResizeLastPane(int64_t height) override { m_log.calls.push_back("last " + std::to_string(height)); }
  bool LastPaneHoldsSection() override { return m_log.holdsSection; }
  void DockLastSection() override { m_log.calls.push_back("dock"); }
  void OnWindowClosed() override { m_log.calls.push_back("closed"); }

private:
  HostLog& m_log;
};

class CountingWindow : public CDV_VrimPropertiesSectionWindow4
{
public:
  using CDV_VrimPropertiesSectionWindow4::CDV_VrimPropertiesSectionWindow4;
  void OnShownObjectChanged(CDV_VrimObject* shown, CDV_VrimObject* previous) override
  {
    changes.emplace_back(shown, previous);
  }
  std::vector<std::pair<CDV_VrimObject*, CDV_VrimObject*>> changes;
};

}  // namespace

TEST(PropSectionWindow, HostsTheSectionAndOnlyHidesWhenClosed)
{
  ASSERT_TRUE(DeclarePropSectionWindow());
  HostLog log;
  CountingWindow window(std::make_unique<FakeHost>(log));
  ASSERT_TRUE(window.CreateFromNib(GetAppInstance(), kVrimPropSectionLayout, nullptr, kVrimPropSectionDialogId));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"attach vhPr window"}));
  window.OnSize(260, 400);
  EXPECT_EQ(log.calls.back(), "last 280");
  EXPECT_EQ(log.calls[log.calls.size() - 2], "frame 260x400");
  log.hasPanes = false;
  const size_t before = log.calls.size();
  window.OnSize(260, 300);
  EXPECT_EQ(log.calls.size(), before + 1);
  window.ShowWindow(true);
  EXPECT_TRUE(window.IsVisible());
  // Closing hides the window and tells the host; the section is never docked by it.
  EXPECT_TRUE(window.OnClose());
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(log.calls.back(), "closed");
  window.ShowWindow(true);
  EXPECT_TRUE(window.IsVisible());
  EXPECT_TRUE(window.OnClose());
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "dock"), 0);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "closed"), 2);
  // The shown object: the hook hears of a change once.
  CDV_VrimObject a, b;
  window.SetShownObject(&a);
  window.SetShownObject(&a);
  window.SetShownObject(&b);
  ASSERT_EQ(window.changes.size(), 2u);
  EXPECT_EQ(window.changes[0], std::make_pair(&a, static_cast<CDV_VrimObject*>(nullptr)));
  EXPECT_EQ(window.changes[1], std::make_pair(&b, &a));
  EXPECT_EQ(window.GetShownObject(), &b);
  ForgetNativeControllerClass(kVrimPropSectionLayout);
  uitest::Flush();
}

}  // namespace prop_section_window_test
