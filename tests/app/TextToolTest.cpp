// The text tool on a mat view with the program's real text wiring: a press on the mat sets the
// caret, keys type through the workspace's text entry, Escape and presses end editing, a press in
// a text places the caret, a drag chooses characters and a double click chooses them all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimHighlightBox.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_String.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimObjectGroupTextArch.h"
#include "text/CDV_VrimObjectGroupTextPath.h"
#include "text/CDV_VrimTextStyle.h"
#include "TextTestFonts.h"
#include "ui/CDV_VrimMatViewEvents.h"
#include "workspace/mat/CDV_VrimControlMat.h"
#include "workspace/tools/CDV_VrimToolUI_Text.h"
#include "workspace/tools/CDV_VrimToolUI_TextLayouts.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/MatViewTestSupport.h"

namespace text_tool_test {

namespace {

class QuietPeer : public CDV_VrimMatViewPeer
{
public:
  void Redraw() override {}
  void RedrawRect(const DV_RECT& rect) override { m_vRedrawn.push_back(rect); }
  void SetCursorKind(int32_t kind, int64_t, int64_t) override { m_nCursor = kind; }
  void ShowTextCursor(bool show) override { m_vCaretTimer.push_back(show); }
  void GetClientSize(int64_t& width, int64_t& height) override { width = 800, height = 600; }
  int32_t m_nCursor = -1;
  std::vector<DV_RECT> m_vRedrawn;  // content coordinates
  std::vector<bool> m_vCaretTimer;  // each start (or restart) and stop of the caret timer
};

// The mat's owner hands the text entry to a real workspace, as the main window's owner does.
// The mat owner fake over the workspace's current document.
class WorkspaceOwner : public mattest::FakeOwner
{
public:
  explicit WorkspaceOwner(CDV_VrimWorkspaceUI& workspace) : m_workspace(workspace) {}
  CDV_VrimDocument* GetDocument() const override { return m_workspace.GetDocument(); }
  void ScrollMatTo(int64_t x, int64_t y) override { m_nScrollX = x, m_nScrollY = y; }
  void SelectTool(int32_t kind, int64_t) override
  {
    if (CDV_VrimDocument* document = GetDocument())
      document->SetToolKind(kind);
    if (m_pView)
      m_pView->SetTool(kind, true);
  }
  int64_t TypeTextCharacter(uint32_t code, int64_t toolKind) override { return m_workspace.TypeCharacter(code, toolKind); }
  bool DeleteTextCharacter(int64_t direction) override { return m_workspace.DeleteTextCharacter(direction); }

  CDV_VrimWorkspaceUI& m_workspace;
  CDV_VrimControlMatUI* m_pView = nullptr;
};

class TextTool : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    CDV_VrimCurrentTextStyle().SetSize(1.0);
    m_pDocument = new CDV_VrimDocument(m_workspace.GetDataList());
    m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
    m_workspace.GetDataList()->AddDocument(m_pDocument, 0);
    m_pView = std::make_unique<CDV_VrimControlMat>(&m_owner);
    m_owner.m_pView = m_pView.get();
    m_pView->SetPeer(&m_peer);
    m_pView->SetMatSize(0, 12, 12);
    m_owner.m_nScrollX = m_pView->GetOriginX() - 40;
    m_owner.m_nScrollY = m_pView->GetOriginY() - 40;
    m_pView->OnScroll();
    m_owner.SelectTool(kDV_ToolText, 0);
  }
  void TearDown() override { m_pView.reset(); }

  CDV_VrimPage* Page() { return m_workspace.GetCurrentPage(); }
  CDV_VrimToolUI* Tool() { return m_pView->GetCurrentTool(); }
  int64_t TextCount() { return Page()->GetRoot()->GetChildCount(); }
  CDV_VrimObjectGroupText* Edited() { return dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetSelectedText()); }

  // Press (and release) at a point in inches.
  bool Press(double x, double y)
  {
    double px = 0, py = 0;
    m_pView->DocumentToView(px, py, x, y);
    const bool taken = Tool()->OnMouseDown(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py);
    Tool()->OnMouseUp(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py);
    return taken;
  }
  void Type(const char* characters)
  {
    for (const char* p = characters; *p; ++p)
    {
      CDV_KeyEvent event;
      event.text = std::u16string(1, static_cast<char16_t>(*p));
      m_pView->OnKeyChar(event);
    }
  }
  void Key(uint32_t key) { m_pView->OnKeyPressed(key, 0); }
  std::string Characters()
  {
    std::string text;
    return m_workspace.GetEditedText(text) ? text : std::string("<none>");
  }
  // The centre of a glyph's cell in inches, shifted a little to its left or right side.
  void GlyphPoint(CDV_VrimObjectGroupText* text, int64_t index, bool right, double& x, double& y)
  {
    const CDV_Box2d& box = text->GetGlyphAt(index)->GetHiliteBox()->GetBoundsInternal();
    const double w = box.maxX - box.minX;
    x = (box.minX + (right ? 0.75 : 0.25) * w) / 96.0;
    y = (box.minY + box.maxY) / 2.0 / 96.0;
  }

  CDV_VrimWorkspaceUI m_workspace;
  WorkspaceOwner m_owner{m_workspace};
  QuietPeer m_peer;
  CDV_VrimDocument* m_pDocument = nullptr;
  std::unique_ptr<CDV_VrimControlMat> m_pView;
};

TEST_F(TextTool, TheTextToolIsRegisteredUnderItsKind)
{
  ASSERT_NE(dynamic_cast<CDV_VrimToolUI_Text*>(Tool()), nullptr);
  EXPECT_EQ(Tool()->GetKind(), kDV_ToolText);
  EXPECT_EQ(m_pDocument->m_toolData.GetKind(), kDV_ToolText);
}

TEST_F(TextTool, APressOnEmptyMatSetsTheCaretAndEscapeLeavesNoText)
{
  CDV_VrimCurrentTextStyle().SetSize(0.5);
  EXPECT_FALSE(Press(2.0, 3.0));
  double x = 0, y = 0;
  m_pDocument->GetTextAnchor(&x, &y);
  EXPECT_NEAR(x, 2.0, 1e-9);
  EXPECT_NEAR(y, 3.0, 1e-9);
  // The caret stands at the point, as tall as the text size (half an inch here).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_TRUE(m_pView->IsCaretShown());
  ASSERT_TRUE(m_pView->GetCaretLine(x1, y1, x2, y2));
  double vx = 0, vy = 0, tx = 0, ty = 0;
  m_pView->DocumentToView(vx, vy, 2.0, 3.0);
  m_pView->DocumentToView(tx, ty, 2.0, 2.5);
  EXPECT_NEAR(x1, vx, 1.0);
  EXPECT_NEAR(y1, vy, 1.0);
  EXPECT_NEAR(x2, vx, 1.0);
  EXPECT_NEAR(y2, ty, 1.0);
  EXPECT_EQ(TextCount(), 0);

  Key(kDV_KeyEscape);
  EXPECT_EQ(m_pView->GetCurrentToolKind(), kDV_ToolArrow);
  EXPECT_EQ(m_pDocument->m_toolData.GetKind(), kDV_ToolArrow);
  EXPECT_EQ(TextCount(), 0);
  EXPECT_FALSE(m_pView->IsCaretShown());
}

// The caret blinks on the view's timer (each tick shows or hides it and has its place drawn
// again); typing moves it behind the new character and shows it at once, starting the blink over.
TEST_F(TextTool, TheCaretBlinksOnItsTimerAndFollowsTyping)
{
  Press(2.0, 3.0);
  ASSERT_EQ(m_peer.m_vCaretTimer, std::vector<bool>{true});
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_TRUE(m_pView->GetCaretLine(x1, y1, x2, y2));
  const double startX = x1;

  auto covers = [&](const DV_RECT& r) {
    // The redrawn rectangle is in content coordinates; the caret line in client pixels.
    return r.left + 0.0 <= x1 + m_owner.m_nScrollX && r.right + 0.0 >= x1 + m_owner.m_nScrollX &&
           r.top + 0.0 <= std::min(y1, y2) + m_owner.m_nScrollY && r.bottom + 0.0 >= std::max(y1, y2) + m_owner.m_nScrollY;
  };
  m_peer.m_vRedrawn.clear();
  m_pView->OnTextCursorTimer();
  EXPECT_FALSE(m_pView->IsCaretShown());
  double hx = 0, hy = 0, hx2 = 0, hy2 = 0;
  EXPECT_FALSE(m_pView->GetCaretLine(hx, hy, hx2, hy2));
  ASSERT_EQ(m_peer.m_vRedrawn.size(), 1u);
  EXPECT_TRUE(covers(m_peer.m_vRedrawn[0]));
  m_pView->OnTextCursorTimer();
  EXPECT_TRUE(m_pView->IsCaretShown());
  m_pView->OnTextCursorTimer();
  ASSERT_FALSE(m_pView->IsCaretShown());

  // Typing while the caret is off shows it behind the new character and restarts the timer.
  Type("W");
  ASSERT_TRUE(m_pView->IsCaretShown());
  EXPECT_EQ(m_peer.m_vCaretTimer, (std::vector<bool>{true, true}));
  ASSERT_TRUE(m_pView->GetCaretLine(x1, y1, x2, y2));
  CDV_VrimObjectGroupText* text = Edited();
  ASSERT_NE(text, nullptr);
  double ax = 0, ay = 0, bx = 0, by = 0;
  text->GetCaretRect(&ax, &ay, &bx, &by);
  double vx = 0, vy = 0;
  m_pView->DocumentToView(vx, vy, ax / 96.0, ay / 96.0);
  EXPECT_NEAR(x1, vx, 1.0);
  EXPECT_NEAR(y1, vy, 1.0);
  const CDV_Box2d& box = text->GetGlyphAt(0)->GetHiliteBox()->GetBoundsInternal();
  EXPECT_NEAR(ax, box.maxX, 1e-6);  // behind the "W"
  EXPECT_GT(x1, startX);
  // The old and the new place are drawn again.
  EXPECT_TRUE(covers(m_peer.m_vRedrawn.back()));

  const double afterW = x1;
  m_pView->OnTextCursorTimer();
  Type("i");
  ASSERT_TRUE(m_pView->GetCaretLine(x1, y1, x2, y2));
  EXPECT_GT(x1, afterW);
  EXPECT_EQ(m_peer.m_vCaretTimer.size(), 3u);

  // Escape ends the editing: the timer stops and its ticks show nothing.
  Key(kDV_KeyEscape);
  EXPECT_EQ(m_peer.m_vCaretTimer.back(), false);
  m_pView->OnTextCursorTimer();
  EXPECT_FALSE(m_pView->IsCaretShown());
  EXPECT_FALSE(m_pView->GetCaretLine(x1, y1, x2, y2));
}

TEST_F(TextTool, KeysTypeReturnBreaksTheLineAndBackspaceDeletes)
{
  Press(2.0, 3.0);
  Type("Vrim");
  EXPECT_EQ(Characters(), "Vrim");
  EXPECT_EQ(TextCount(), 1);
  CDV_VrimObjectGroupText* text = Edited();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetCursor(), 4);
  double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
  text->GetCaretRect(&ax, &ay, &bx, &by);

  Key(kDV_KeyReturn);
  ASSERT_EQ(text->GetChildCount(), 5);
  EXPECT_EQ(text->GetGlyphAt(4)->GetCharacter(), 10u);
  text->GetCaretRect(&cx, &cy, &dx, &dy);
  EXPECT_GT(cy, ay);  // a line lower
  EXPECT_LT(cx, ax);  // back at the line's start

  // Backspace takes the line break away; the left arrow moves the caret one back.
  Key(kDV_KeyDelete);
  EXPECT_EQ(Characters(), "Vrim");
  Key(kDV_KeyLeft);
  EXPECT_EQ(text->GetCursor(), 3);
  Key(kDV_KeyForwardDelete);
  EXPECT_EQ(Characters(), "Vri");
  Key(kDV_KeyRight);
  EXPECT_EQ(text->GetCursor(), 3);
}

// Typed text takes the fill and stroke that new objects get, as the shapes the tools draw do:
// the appearance section sets them in the current style while nothing is selected.
TEST_F(TextTool, TypedTextTakesTheNewObjectFillAndStroke)
{
  CDV_VrimObjectStyle& style = GetCurrentStyle();
  style.m_clrFill.SetFromRgbValue(0x0000FF);  // red (0x00BBGGRR)
  style.m_nFillType = 1;
  style.m_clrStroke.SetFromRgbValue(0xFF0000);  // blue
  style.m_nStrokeType = 1;
  style.m_dStrokeWidth = 3.0;
  Press(2.0, 3.0);
  Type("Ab");
  ResetObjectStyle(style);
  CDV_VrimObjectGroupText* text = Edited();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->GetChildCount(), 2);
  for (int64_t i = 0; i < 2; ++i)
  {
    CDV_VrimObject* glyph = text->GetGlyphAt(i);
    CDV_Color fill, stroke;
    int fillType = 0, strokeType = 0;
    double width = 0.0;
    glyph->GetFillColor(fill);
    glyph->GetFillType(fillType);
    glyph->GetStrokeColor(stroke);
    glyph->GetStrokeType(strokeType);
    glyph->GetStrokeWidth(width);
    EXPECT_EQ(fill.ToARGB(), 0xFF0000FFu) << i;
    EXPECT_EQ(fillType, 1) << i;
    EXPECT_EQ(stroke.ToARGB(), 0xFFFF0000u) << i;
    EXPECT_EQ(strokeType, 1) << i;
    EXPECT_DOUBLE_EQ(width, 3.0) << i;
  }
}

TEST_F(TextTool, AClickElsewhereKeepsTheTextAndRemovesEmptyOnes)
{
  Press(2.0, 3.0);
  Type("ab");
  Press(6.0, 8.0);
  EXPECT_EQ(TextCount(), 1);
  EXPECT_EQ(Edited(), nullptr);
  Type("c");
  EXPECT_EQ(TextCount(), 2);
  // Deleting the only character leaves an empty text, which the next press on empty space removes.
  Key(kDV_KeyDelete);
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->GetChildCount(), 0);
  EXPECT_EQ(TextCount(), 2);
  Press(9.0, 10.0);
  EXPECT_EQ(TextCount(), 1);
  auto* left = dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetRoot()->GetChild(0));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->MakeNameFromText(0, false), "ab");
}

TEST_F(TextTool, APressInATextPlacesTheCaretAndADoubleClickChoosesAll)
{
  Press(2.0, 3.0);
  Type("abcd");
  CDV_VrimObjectGroupText* text = Edited();
  ASSERT_NE(text, nullptr);
  Press(8.0, 8.0);
  ASSERT_EQ(Edited(), nullptr);

  double x = 0, y = 0;
  GlyphPoint(text, 1, true, x, y);  // right half of "b": the caret goes after it
  EXPECT_TRUE(Press(x, y));
  EXPECT_EQ(Edited(), text);
  EXPECT_EQ(text->GetCursor(), 2);
  EXPECT_EQ(text->GetAnchor(), 2);
  EXPECT_EQ(m_pView->GetDragState(), 0);
  Type("X");
  EXPECT_EQ(Characters(), "abXcd");

  double px = 0, py = 0;
  GlyphPoint(text, 0, false, x, y);
  m_pView->DocumentToView(px, py, x, y);
  EXPECT_TRUE(Tool()->OnDoubleClick(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py));
  int64_t start = -1, end = -1;
  text->GetSelectionRange(&start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5);
  // Copy puts the chosen characters on the clipboard as plain text.
  CDV_Clipboard clipboard;
  ASSERT_TRUE(clipboard.PutText("before"));
  EXPECT_TRUE(Tool()->OnCopy());
  CDV_String copied;
  ASSERT_TRUE(clipboard.GetText(copied));
  EXPECT_STREQ(copied.GetBuffer(), "abXcd");
  // A double click on empty space is not taken.
  m_pView->DocumentToView(px, py, 10.0, 10.0);
  EXPECT_FALSE(Tool()->OnDoubleClick(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py));
}

TEST_F(TextTool, WithTwoCharactersChosenOnlyTheyChangeSizeAndUndoRestoresThem)
{
  Press(2.0, 3.0);
  Type("abcd");
  CDV_VrimObjectGroupText* text = Edited();
  ASSERT_NE(text, nullptr);
  // Press on the left of "b", drag to the right of "c".
  double x = 0, y = 0, px = 0, py = 0, qx = 0, qy = 0;
  GlyphPoint(text, 1, false, x, y);
  m_pView->DocumentToView(px, py, x, y);
  GlyphPoint(text, 2, true, x, y);
  m_pView->DocumentToView(qx, qy, x, y);
  ASSERT_TRUE(Tool()->OnMouseDown(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py));
  EXPECT_EQ(m_pView->GetDragState(), kDV_TextChoiceDragState);
  Tool()->OnMouseMove(static_cast<int64_t>(qx), static_cast<int64_t>(qy), 0, qx, qy);
  Tool()->OnMouseUp(static_cast<int64_t>(qx), static_cast<int64_t>(qy), 0, qx, qy);
  int64_t start = -1, end = -1;
  text->GetSelectionRange(&start, &end);
  ASSERT_EQ(start, 1);
  ASSERT_EQ(end, 3);

  m_workspace.SetTextSize(2.0);
  EXPECT_DOUBLE_EQ(text->GetGlyphAt(0)->m_dFontSize, 1.0);
  EXPECT_DOUBLE_EQ(text->GetGlyphAt(1)->m_dFontSize, 2.0);
  EXPECT_DOUBLE_EQ(text->GetGlyphAt(2)->m_dFontSize, 2.0);
  EXPECT_DOUBLE_EQ(text->GetGlyphAt(3)->m_dFontSize, 1.0);

  m_workspace.OnUndo();
  auto* restored = dynamic_cast<CDV_VrimObjectGroupText*>(Page()->GetRoot()->GetChild(0));
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->GetChildCount(), 4);
  for (int64_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(restored->GetGlyphAt(i)->m_dFontSize, 1.0) << i;
}

TEST_F(TextTool, APressInAVerticalTextSwitchesToTheVerticalTextTool)
{
  m_pDocument->SetTextAnchor(3.0, 3.0);
  EXPECT_EQ(m_workspace.TypeCharacter('a', kDV_ToolTextVert), 1);
  EXPECT_EQ(m_workspace.TypeCharacter('b', kDV_ToolTextVert), 1);
  CDV_VrimObjectGroupText* text = Edited();
  ASSERT_NE(text, nullptr);
  Page()->DeselectAll();
  ASSERT_EQ(m_pView->GetCurrentToolKind(), kDV_ToolText);
  double x = 0, y = 0;
  GlyphPoint(text, 0, false, x, y);
  Press(x, y);
  EXPECT_EQ(Edited(), text);
  EXPECT_EQ(m_pDocument->m_toolData.GetKind(), kDV_ToolTextVert);
  EXPECT_EQ(m_pView->GetCurrentToolKind(), kDV_ToolTextVert);
}

TEST_F(TextTool, CopyWantsOneSelectedText)
{
  EXPECT_FALSE(Tool()->OnCopy());
}

TEST_F(TextTool, ShiftAndCommandTogetherPushTheSelectTool)
{
  EXPECT_FALSE(Tool()->OnModifiersChanged(kDV_ModShift));
  EXPECT_TRUE(Tool()->OnModifiersChanged(kDV_ModShift | kDV_ModCommand));
  EXPECT_EQ(m_pView->GetCurrentToolKind(), kDV_ToolArrow);
  EXPECT_TRUE(m_pView->IsTemporaryToolActive());
}

TEST(TextToolKinds, TextModesMapToTheirTools)
{
  EXPECT_EQ(CDV_VrimToolUI_Text::ToolKindOfTextMode(0), 2);
  EXPECT_EQ(CDV_VrimToolUI_Text::ToolKindOfTextMode(1), 3);
  EXPECT_EQ(CDV_VrimToolUI_Text::ToolKindOfTextMode(2), 4);
  EXPECT_EQ(CDV_VrimToolUI_Text::ToolKindOfTextMode(3), 29);
  EXPECT_EQ(CDV_VrimToolUI_Text::EmptySpaceCursorOfTool(2), 21);
  EXPECT_EQ(CDV_VrimToolUI_Text::EmptySpaceCursorOfTool(3), 22);
  EXPECT_EQ(CDV_VrimToolUI_Text::EmptySpaceCursorOfTool(4), 23);
}

TEST_F(TextTool, TheArchedToolStartsAnArchedTextAtThePress)
{
  m_owner.SelectTool(kDV_ToolTextArch, 0);
  ASSERT_NE(dynamic_cast<CDV_VrimToolUI_TextArch*>(Tool()), nullptr);
  EXPECT_FALSE(Press(3.0, 3.0));
  Type("ab");
  auto* text = dynamic_cast<CDV_VrimObjectGroupTextArch*>(Edited());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Characters(), "ab");
  EXPECT_EQ(text->GetRadius(), CDV_VrimObjectGroupTextArch::GetToolRadius());
  EXPECT_EQ(text->GetArchType(), 0);
  // Centred over the top of the circle: the first glyph leans left, the second right.
  EXPECT_GT(text->GetGlyphAt(0)->m_dPathAngle, 0.0);
  EXPECT_LT(text->GetGlyphAt(1)->m_dPathAngle, 0.0);
}

TEST_F(TextTool, ThePathToolPutsTypedTextOnTheShape)
{
  auto* shape = new CDV_VrimObjectShape();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 480, 288});
  shape->RecomputeBoundsFromPaths();
  Page()->GetRoot()->AddChild(shape);
  m_owner.SelectTool(kDV_ToolTextPath, 0);
  ASSERT_NE(dynamic_cast<CDV_VrimToolUI_TextPath*>(Tool()), nullptr);
  EXPECT_FALSE(Press(2.0, 1.0));
  Type("Hi");
  auto* text = dynamic_cast<CDV_VrimObjectGroupTextPath*>(Edited());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Characters(), "Hi");
  EXPECT_EQ(text->GetParent()->m_nKind, kVrimKindTextOnPath);
  EXPECT_NEAR(text->GetPathOffset(), 96.0, 1e-3);
  // The first glyph starts on the top edge where the press was.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  text->GetGlyphAt(0)->GetHiliteBox()->GetLeftEdge(&x1, &y1, &x2, &y2);
  EXPECT_NEAR(x1, 192.0, 1e-6);
  EXPECT_NEAR(y1 + text->GetGlyphAt(0)->m_dAscent * 96.0, 96.0, 1e-6);
  // Undo takes the group away again and leaves the shape.
  m_pDocument->m_pUndoManager->Undo();
  m_pDocument->m_pUndoManager->Undo();
  m_pDocument->m_pUndoManager->Undo();
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->m_nKind, kVrimKindShape);
}

}  // namespace

}  // namespace text_tool_test
