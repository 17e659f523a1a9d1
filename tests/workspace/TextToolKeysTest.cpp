// The text tool's caret keys under their other names, the style taken at the caret and the
// document's text origin read through the tool.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingToolTestSupport.h"
#include "workspace/tools/CDV_VrimToolUI_Text.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

namespace text_tool_keys_test {

namespace {

// The constructor copies the hooks and the destructor writes them back, also when a failed assert
// leaves the test early. The tests put in lambdas that refer to their own locals, which must not
// be left behind for a later test.
struct ScopedTextHooks
{
  CDV_VrimWorkspaceTextHooks saved = GetWorkspaceTextHooks();
  ~ScopedTextHooks() { GetWorkspaceTextHooks() = saved; }
};

}  // namespace

TEST(TextToolKeys, LeftAndRightMoveTheCaretAndTakeTheStyleThere)
{
  drawtest::PointerFixture f;
  ScopedTextHooks scoped;
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_Text>(f.view.get()));
  std::vector<int> moves;
  std::vector<CDV_VrimObject*> styled;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  hooks.moveCaret = [&](CDV_VrimObject*, int how, bool) { moves.push_back(how); };
  hooks.takeStyleAtCaret = [&](CDV_VrimObject* text) { styled.push_back(text); };
  // Without a text the keys are taken and change nothing.
  EXPECT_TRUE(tool->OnKeyLeft());
  // The key answers true though nothing moved: the tool takes it even without a text to act on.
  EXPECT_TRUE(moves.empty());
  tool->SetTextStyle(nullptr);
  EXPECT_TRUE(styled.empty());

  CDV_VrimObject text;
  text.m_nKind = kVrimKindText;
  // From here on the tool finds a text whatever the selection holds. The text lives on the stack
  // and is never added to the page.
  GetDocumentHooks().getSingleText = [&](CDV_VrimSelection*) { return &text; };
  EXPECT_TRUE(tool->OnKeyLeft());
  EXPECT_TRUE(tool->OnKeyRight());
  EXPECT_TRUE(tool->OnDownArrowKey());
  // The codes handed to the hook are 0 for left, 1 for right and 3 for down. Each move is paired
  // with one taking of the style, so three keys give three entries.
  EXPECT_EQ(moves, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(styled, (std::vector<CDV_VrimObject*>{&text, &text, &text}));
}

TEST(TextToolKeys, TheTextOriginIsReadFromTheDocument)
{
  drawtest::PointerFixture f;
  ScopedTextHooks scoped;
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_Text>(f.view.get()));
  double x = -1, y = -1;
  // With the hook empty the tool has to answer false instead of calling it.
  GetWorkspaceTextHooks().getInsertionPoint = nullptr;
  EXPECT_FALSE(tool->GetNotesPartPair(x, y));
  // Keeping the document the hook was given shows that the tool asks about its view's own
  // document.
  CDV_VrimDocument* asked = nullptr;
  GetWorkspaceTextHooks().getInsertionPoint = [&](CDV_VrimDocument* document, double& ox, double& oy) {
    asked = document;
    ox = 2.5, oy = 4.25;
    return true;
  };
  EXPECT_TRUE(tool->GetNotesPartPair(x, y));
  EXPECT_EQ(asked, f.document.get());
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(y, 4.25);
}

}  // namespace text_tool_keys_test
