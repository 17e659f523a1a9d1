// The workspace's text and layer commands: splitting texts, alignment and size of selected texts
// and the shared text settings, and the windows the commands open with their layouts and ids.
#include "WorkspaceEditTestSupport.h"

#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/GroupingTestFakes.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"

namespace text_commands_test {

namespace {

using namespace wsedit;

// A window that records the layout and id it was run with instead of showing anything.
class RecordingWindow : public CDV_Dialog
{
public:
  // Keeps a reference to the caller's list, so the records remain after the window is gone. The
  // list has to outlive the window.
  explicit RecordingWindow(std::vector<std::string>& runs, std::string tag) : m_runs(runs), m_tag(std::move(tag)) {}
  int64_t DoModal(CDV_AppInstance*, const char* name, void*, int64_t dialogId, Listener* listener) override
  {
    // The window takes over the listener it is run with. As nothing is shown that could use it, it
    // is deleted at once; otherwise it would leak.
    delete listener;
    m_runs.push_back(m_tag + " " + name + " " + std::to_string(dialogId));
    return 0;
  }

private:
  std::vector<std::string>& m_runs;
  std::string m_tag;
};

// Replaces the text operations, the style hooks and the window factory with functions that write
// down what they are asked to do, so the tests can compare plain lists of calls, sizes, alignments
// and windows.
class TextCommandsTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    // A copy of the operations, taken before they are overwritten. The replacements capture this
    // fixture, so TearDown has to put the copy back before the fixture goes away.
    m_savedOps = GetSelectionTextOperations();
    CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    // Records attribute, scope, value and text in one string, such as "font_size/all 2.000000 ab";
    // std::to_string writes six decimals.
    ops.setGlyphValue = [this](CDV_VrimObject* text, const char* attribute, bool all, double value) {
      m_calls.push_back(std::string(attribute) + (all ? "/all " : "/chosen ") + std::to_string(value) + " " +
                        vrimtest::TextOf(text));
      AddChangeCount(1);
    };
    ops.setJustify = [this](CDV_VrimObject* text, int value) {
      m_calls.push_back("justify " + std::to_string(value) + " " + vrimtest::TextOf(text));
      AddChangeCount(1);
    };
    CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
    hooks.setStyleSize = [this](double size) { m_styleSizes.push_back(size); };
    hooks.setStyleAlignment = [this](int alignment) { m_styleAlignments.push_back(alignment); };
    SDV_WorkspaceTextWindowHooks windows;
    windows.createWindow = [this](CDV_VrimWorkspaceUI&, EDV_WorkspaceTextWindow kind, CDV_VrimObject* object) {
      // Indexed by the window kind, so the names must stay in the order of the enum's values.
      static const char* const names[] = {"preview", "input", "layer", "send"};
      std::string tag = names[static_cast<int>(kind)];
      // The object's name is added only when the command passes one, as in "layer(layer1)", which
      // shows which object the window was opened for.
      if (object)
        tag += "(" + Name(object) + ")";
      return new RecordingWindow(m_runs, tag);
    };
    SetWorkspaceTextWindowHooks(windows);
  }
  void TearDown() override
  {
    // Default hooks replace the factory, which also captures this fixture.
    SetWorkspaceTextWindowHooks(SDV_WorkspaceTextWindowHooks());
    SetTextEntryWindowOn(false);
    GetSelectionTextOperations() = m_savedOps;
    WorkspaceEditTest::TearDown();
  }

  // Returns the new text so that a test can look at its glyphs; mode 3 is the arched form used
  // below.
  vrimtest::FakeText* AddText(const std::string& chars, int mode, bool select)
  {
    vrimtest::FakeText* text = vrimtest::MakeText(chars, mode);
    Page()->AddObject(text, 0, nullptr);
    if (select)
      Sel()->AddObject(text, false, false);
    return text;
  }

  // The characters of the texts in the first top-level folder.
  std::vector<std::string> FolderTexts()
  {
    std::vector<std::string> out;
    for (CDV_VrimObject* o : TopLevel())
      if (o->m_nKind == kVrimKindFolder)
      {
        EXPECT_STREQ(o->m_strName.GetBuffer(), "<Text Folder>");
        for (CDV_VrimObject* piece : o->m_vecChildren)
          out.push_back(vrimtest::TextOf(piece));
        return out;
      }
    return out;
  }

  ScopedUndoFiles m_undo;
  vrimtest::ScopedTextFakes m_textFakes;
  CDV_VrimSelectionTextOperations m_savedOps;
  std::vector<std::string> m_calls;
  std::vector<double> m_styleSizes;
  std::vector<int> m_styleAlignments;
  std::vector<std::string> m_runs;
};

TEST_F(TextCommandsTest, SplittingIntoWordsCharactersAndLines)
{
  struct Case
  {
    const char* chars;
    int64_t flags;
    std::vector<std::string> pieces;
  };
  // Separators are dropped where the text is cut, but a space inside a line stays: "a b\nc" split
  // into lines gives "a b" and "c".
  const Case cases[] = {
      {"ab cd", kVrimSplitWords, {"ab", "cd"}},
      {"a b", kVrimSplitCharacters, {"a", "b"}},
      {"ab\ncd", kVrimSplitLines, {"ab", "cd"}},
      {"a b\nc", kVrimSplitLines, {"a b", "c"}},
  };
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  int64_t steps = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.chars);
    // Empties the page between cases, while the undo manager and its count carry on from one case
    // to the next.
    Page()->GetRoot()->RemoveAllChildren(true);
    vrimtest::FakeText* text = AddText(c.chars, 0, true);
    // Remembers the left edge of each visible glyph before the split. Spaces and line breaks are
    // left out, since those at a cut have no counterpart in the pieces.
    std::vector<double> places;
    for (CDV_VrimObject* g : text->m_vecChildren)
      if (vrimtest::AsGlyph(g)->m_cChar > ' ')
        places.push_back(g->GetBounds().minX);
    m_workspace.OnSplitText(c.flags);
    // The text is gone; its pieces stand where their characters stood.
    ASSERT_EQ(TopLevel().size(), 1u);
    EXPECT_EQ(FolderTexts(), c.pieces);
    // Collected in the same order, folder by piece by glyph, and compared without a tolerance:
    // splitting must not move a character at all.
    std::vector<double> after;
    for (CDV_VrimObject* piece : TopLevel()[0]->m_vecChildren)
      for (CDV_VrimObject* g : piece->m_vecChildren)
        if (vrimtest::AsGlyph(g)->m_cChar > ' ')
          after.push_back(g->GetBounds().minX);
    EXPECT_EQ(after, places);
    EXPECT_EQ(Sel()->GetCount(), 0);
    // One undo step per split.
    EXPECT_EQ(manager->GetCount(), ++steps);
  }
}

TEST_F(TextCommandsTest, SplittingAnArchedTextIntoLinesDoesNothing)
{
  vrimtest::FakeText* arched = AddText("ab\ncd", 3, true);
  // A second selected object that is no text, to show that the refused split leaves the rest of
  // the page alone as well.
  CDV_VrimObject* rect = AddRect("r", 0, 0, 1, 1, true);
  m_workspace.OnSplitText(kVrimSplitLines);
  EXPECT_EQ(m_workspace.GetUndoManager()->GetCount(), 0);
  const std::vector<CDV_VrimObject*> top = TopLevel();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0], arched);
  EXPECT_EQ(top[1], rect);
  // Five glyphs, as the line break counts as one: a, b, the break, c and d.
  EXPECT_EQ(arched->GetChildCount(), 5);
}

TEST_F(TextCommandsTest, TextSizeZeroIsRefused)
{
  AddText("ab", 0, true);
  m_workspace.SetTextSize(0.0);
  m_workspace.SetTextSize(-1.0);
  // The size is refused before the shared setting is touched, not just before the texts are.
  EXPECT_TRUE(m_styleSizes.empty());
  EXPECT_TRUE(m_calls.empty());
}

TEST_F(TextCommandsTest, TextSizeGoesToWholeTextsWithTheSelectToolAndToChosenCharactersOtherwise)
{
  AddText("ab", 0, true);
  // Tool kind 0 is the select tool, for which the size is sent with the "all" scope; kind 2 stands
  // for the other case and gives "chosen".
  m_pDocument->SetToolKind(0);
  m_workspace.SetTextSize(2.0);
  m_pDocument->SetToolKind(2);
  m_workspace.SetTextSize(3.0);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"font_size/all 2.000000 ab", "font_size/chosen 3.000000 ab"}));
  // The shared setting takes the size before and after the texts do.
  EXPECT_EQ(m_styleSizes, (std::vector<double>{2.0, 2.0, 3.0, 3.0}));
  // With a non-text in the selection only the shared setting changes.
  AddRect("r", 0, 0, 1, 1, true);
  m_workspace.SetTextSize(4.0);
  // Still the two calls from before: one non-text in the selection keeps the size from the text
  // beside it.
  EXPECT_EQ(m_calls.size(), 2u);
  EXPECT_EQ(m_styleSizes.back(), 4.0);
}

TEST_F(TextCommandsTest, AlignmentGoesToTheSharedSettingAndToAllTextSelections)
{
  AddText("ab", 0, true);
  m_workspace.OnCommand(DV_FourCC("mTAr"));
  m_workspace.OnCommand(DV_FourCC("mTAc"));
  // The last letter of the command chooses the value: r gives 2, c gives 1 and l gives 0. The
  // setting and the selected text receive the same number.
  EXPECT_EQ(m_styleAlignments, (std::vector<int>{2, 1}));
  EXPECT_EQ(m_calls, (std::vector<std::string>{"justify 2 ab", "justify 1 ab"}));
  AddRect("r", 0, 0, 1, 1, true);
  m_workspace.OnCommand(DV_FourCC("mTAl"));
  EXPECT_EQ(m_styleAlignments.back(), 0);
  // The mixed selection blocks the texts but not the shared setting, as with the size.
  EXPECT_EQ(m_calls.size(), 2u);
}

TEST_F(TextCommandsTest, WindowsRunWithTheirLayoutsAndIds)
{
  // The font preview has no precondition, so it runs at once.
  m_workspace.OnCommand(DV_FourCC("mFPv"));
  // The text input window opens on request only with the text-entry-window flag.
  m_workspace.OnTextInputRequest();
  SetTextEntryWindowOn(true);
  m_workspace.OnTextInputRequest();
  // Layer properties need an object or a selection.
  m_workspace.OnLayerProperties(nullptr);
  // Not selected, so the object handed to the command is what opens the window.
  CDV_VrimObject* rect = AddRect("layer1", 0, 0, 1, 1, false);
  m_workspace.OnLayerProperties(rect);
  // Send to layer needs two pages.
  m_workspace.OnCommand(DV_FourCC("mLyv"));
  m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
  m_workspace.OnCommand(DV_FourCC("mLyv"));
  // Seven requests were made and four windows ran. The ones missing are the text input before its
  // flag was set, the layer properties without an object and the send command with a single page.
  EXPECT_EQ(m_runs, (std::vector<std::string>{"preview CDVNS_VrimFontPreviewWindowController 2995",
                                              "input CDVNS_VrimPropTextInputWindowController 2242",
                                              "layer(layer1) CDVNS_VrimLayerPropertiesWindowController 2110",
                                              "send IDD_SEND_LAYER 2114"}));
}

}  // namespace

}  // namespace text_commands_test
