// The registry's list of the declared controller classes of a kind, and the window layer's list
// of the classes it registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"

namespace ui_peer_registry_test {

namespace {

// Checks two separate lists of controller classes, the declared ones and those registered with a
// factory, each asked for by kind. Both tests add names out of order, take the lists, and look for
// sorting, for the right kind and for names that must be absent. The entries outlive the calls
// that add them, so each test ends by taking its own names out again. The helper compares text,
// not pointers, so a literal matches a listed string of the same characters.
bool Lists(const std::vector<std::string>& names, const char* name)
{
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(UiPeerRegistryTest, ListsTheDeclaredClassesOfAKindInNameOrder)
{
  // B goes in before A, so a list kept in order of declaration would fail the order checks below.
  ASSERT_TRUE(DeclareNativeControllerClass("CDVNS_ListedWindowB", CDV_ControllerKind::Window));
  ASSERT_TRUE(DeclareNativeControllerClass("CDVNS_ListedWindowA", CDV_ControllerKind::Window));
  ASSERT_TRUE(DeclareNativeControllerClass("CDVNS_ListedPane", CDV_ControllerKind::Pane));
  // Declared again as a pane, a window class moves to the other list.
  ASSERT_TRUE(DeclareNativeControllerClass("CDVNS_ListedWindowC", CDV_ControllerKind::Window));
  ASSERT_TRUE(DeclareNativeControllerClass("CDVNS_ListedWindowC", CDV_ControllerKind::Pane));

  // The vectors are copies taken at this point; the check after the removal has to ask for the
  // list again.
  const std::vector<std::string> windows = ListDeclaredControllerClasses(CDV_ControllerKind::Window);
  const std::vector<std::string> panes = ListDeclaredControllerClasses(CDV_ControllerKind::Pane);
  EXPECT_TRUE(std::is_sorted(windows.begin(), windows.end()));
  auto a = std::find(windows.begin(), windows.end(), "CDVNS_ListedWindowA");
  auto b = std::find(windows.begin(), windows.end(), "CDVNS_ListedWindowB");
  // Both iterators must point at elements before they are subtracted below, hence ASSERT rather
  // than EXPECT.
  ASSERT_NE(a, windows.end());
  ASSERT_NE(b, windows.end());
  // Sorting alone would let a repeated name through. With A, A, B the first A is at 0 and B at 2,
  // so the difference would be 2 instead of 1.
  EXPECT_EQ(b - a, 1);
  EXPECT_FALSE(Lists(windows, "CDVNS_ListedPane"));
  EXPECT_FALSE(Lists(windows, "CDVNS_ListedWindowC"));
  EXPECT_TRUE(Lists(panes, "CDVNS_ListedPane"));
  EXPECT_TRUE(Lists(panes, "CDVNS_ListedWindowC"));

  // A class forgotten is listed no more.
  ForgetNativeControllerClass("CDVNS_ListedWindowA");
  EXPECT_FALSE(Lists(ListDeclaredControllerClasses(CDV_ControllerKind::Window), "CDVNS_ListedWindowA"));
  for (const char* name : {"CDVNS_ListedWindowB", "CDVNS_ListedPane", "CDVNS_ListedWindowC"})
    ForgetNativeControllerClass(name);
}

TEST(UiPeerRegistryTest, ListsTheClassesTheWindowLayerRegistersApartFromTheDeclaredOnes)
{
  // The test only lists names and makes no controller, so a factory that returns null is enough.
  const CDVNS_ControllerFactory factory = [](const QString&, QWidget*) -> CDVNS_ControllerBase* { return nullptr; };
  ASSERT_TRUE(RegisterNativeControllerClass("CDVNS_RegisteredWindowB", CDV_ControllerKind::Window, factory));
  ASSERT_TRUE(RegisterNativeControllerClass("CDVNS_RegisteredWindowA", CDV_ControllerKind::Window, factory));
  ASSERT_TRUE(RegisterNativeControllerClass("CDVNS_RegisteredPane", CDV_ControllerKind::Pane, factory));
  // Declared but given no factory, this name must stay out of the registered list even though its
  // kind matches.
  ASSERT_TRUE(DeclareNativeControllerClass("CDVNS_DeclaredOnlyWindow", CDV_ControllerKind::Window));

  const std::vector<std::string> windows = ListNativeControllerClasses(CDV_ControllerKind::Window);
  EXPECT_TRUE(std::is_sorted(windows.begin(), windows.end()));
  auto a = std::find(windows.begin(), windows.end(), "CDVNS_RegisteredWindowA");
  auto b = std::find(windows.begin(), windows.end(), "CDVNS_RegisteredWindowB");
  ASSERT_NE(a, windows.end());
  ASSERT_NE(b, windows.end());
  EXPECT_EQ(b - a, 1);
  EXPECT_FALSE(Lists(windows, "CDVNS_RegisteredPane"));
  EXPECT_FALSE(Lists(windows, "CDVNS_DeclaredOnlyWindow"));
  EXPECT_TRUE(Lists(ListNativeControllerClasses(CDV_ControllerKind::Pane), "CDVNS_RegisteredPane"));

  // A class removed is listed no more.
  ASSERT_TRUE(RegisterNativeControllerClass("CDVNS_RegisteredWindowA", CDV_ControllerKind::Window, nullptr));
  // Registering a known name with a null factory takes it out, and that call still returns true.
  EXPECT_FALSE(Lists(ListNativeControllerClasses(CDV_ControllerKind::Window), "CDVNS_RegisteredWindowA"));
  RegisterNativeControllerClass("CDVNS_RegisteredWindowB", CDV_ControllerKind::Window, nullptr);
  RegisterNativeControllerClass("CDVNS_RegisteredPane", CDV_ControllerKind::Pane, nullptr);
  ForgetNativeControllerClass("CDVNS_DeclaredOnlyWindow");
}

}  // namespace

}  // namespace ui_peer_registry_test
