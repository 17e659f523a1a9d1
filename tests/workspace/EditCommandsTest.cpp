// The Edit commands of the workspace: copy, cut, paste by clipboard kind, paste in place, paste
// fill, and the paste items' state.
#include "WorkspaceEditTestSupport.h"

#include <fstream>

#include "foundation/CDV_Path.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"

namespace edit_commands_test {

using namespace wsedit;

namespace {

// The two helpers are not opposites: each demands that Paste, Paste in place and Paste fill agree,
// so a state with only some of them enabled satisfies neither and fails whichever check is made.
class EditCommandsTest : public WorkspaceEditTest
{
protected:
  bool PasteItemsOn()
  {
    return m_workspace.IsEditItemEnabled(DV_FourCC("past")) && m_workspace.IsEditItemEnabled(DV_FourCC("mPst")) &&
           m_workspace.IsEditItemEnabled(DV_FourCC("mPsf"));
  }
  bool PasteItemsOff()
  {
    return !m_workspace.IsEditItemEnabled(DV_FourCC("past")) && !m_workspace.IsEditItemEnabled(DV_FourCC("mPst")) &&
           !m_workspace.IsEditItemEnabled(DV_FourCC("mPsf"));
  }
};

TEST_F(EditCommandsTest, PastesStepByAQuarterInchAndNumberTheNames)
{
  AddRect("R", 1.0, 2.0, 1.0, 1.0, true);
  ASSERT_TRUE(m_workspace.OnCommand(DV_FourCC("copy")));
  // The buffer is announced by the own type with the 8-byte marker 1234.
  std::vector<uint8_t> marker;
  ASSERT_TRUE(m_workspace.GetClipboard().GetData(DV_FourCC("Vrm4"), marker));
  // The marker is stored low byte first: 0xD2 + 0x04 * 256 = 210 + 1024 = 1234.
  EXPECT_EQ(marker, (std::vector<uint8_t>{0xD2, 0x04, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(m_clipboard.IsProcessOnly());

  for (int i = 0; i < 3; ++i)
    m_workspace.OnCommand(DV_FourCC("past"));
  m_workspace.OnCommand(DV_FourCC("mPst"));  // reaches the workspace through the platform window

  std::vector<CDV_VrimObject*> objects = TopLevel();
  ASSERT_EQ(objects.size(), 5u);
  const char* names[] = {"R", "R (1)", "R (2)", "R (3)", "R (4)"};
  // The last entry belongs to the paste in place and drops back to zero although three stepped
  // pastes came before it.
  const double offsets[] = {0.0, 0.25, 0.5, 0.75, 0.0};
  for (size_t i = 0; i < objects.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(Name(objects[i]), names[i]);
    EXPECT_NEAR(Left(objects[i]), 1.0 + offsets[i], 1e-9);
    EXPECT_NEAR(Top(objects[i]), 2.0 + offsets[i], 1e-9);
  }
  // The last paste is selected.
  ASSERT_EQ(Sel()->GetCount(), 1);
  EXPECT_EQ(Sel()->GetObjects()[0], objects[4]);
}

// Both counters belong to the copy, not to the page. Had they run on, the third paste would be "R
// (3)" at 1.75 inches instead of "R (1)" at 1.25.
TEST_F(EditCommandsTest, ANewCopyRestartsOffsetAndNumber)
{
  CDV_VrimObject* original = AddRect("R", 1.0, 1.0, 1.0, 1.0, true);
  m_workspace.OnCopy();
  m_workspace.OnPaste();
  m_workspace.OnPaste();
  // A paste leaves its result selected, so the selection is emptied first; otherwise the second
  // copy would take the pasted object along with the original.
  Page()->DeselectAll();
  Sel()->AddObject(original, false, false);
  m_workspace.OnCopy();
  m_workspace.OnPaste();
  std::vector<CDV_VrimObject*> objects = TopLevel();
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(Name(objects[3]), "R (1)");
  EXPECT_NEAR(Left(objects[3]), 1.25, 1e-9);
  EXPECT_NEAR(Top(objects[3]), 1.25, 1e-9);
}

TEST_F(EditCommandsTest, EachPastedCopyTakesThePagesNextLayerColour)
{
  AddRect("R", 1.0, 1.0, 1.0, 1.0, true);
  m_workspace.OnCopy();
  // The index is set after the copy, so the test passes only if the colour is chosen when pasting.
  // The two pastes use indices 3 and 4 and leave 5 for the next object.
  Page()->m_nLayerColorIndex = 3;
  m_workspace.OnPaste();
  m_workspace.OnPaste();
  std::vector<CDV_VrimObject*> objects = TopLevel();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_TRUE(objects[1]->m_clrLayer == GetLayerColor(3));
  EXPECT_TRUE(objects[2]->m_clrLayer == GetLayerColor(4));
  // Guards the two checks above: if neighbouring indices gave the same colour, they could not show
  // that the index had moved on.
  EXPECT_FALSE(objects[1]->m_clrLayer.Get() == objects[2]->m_clrLayer.Get());
  EXPECT_EQ(Page()->m_nLayerColorIndex, 5);
}

// A copy with nothing selected does not keep the earlier contents: it replaces them with an empty
// buffer, and all three paste items follow.
TEST_F(EditCommandsTest, CopyWithoutSelectionEmptiesTheBufferAndSwitchesPasteOff)
{
  AddRect("R", 1.0, 1.0, 1.0, 1.0, true);
  m_workspace.OnCopy();
  EXPECT_TRUE(PasteItemsOn());
  Page()->DeselectAll();
  m_workspace.OnCopy();
  EXPECT_TRUE(PasteItemsOff());
  EXPECT_TRUE(m_workspace.GetCopyBuffer().IsEmpty());
  // Paste in place of the empty buffer adds nothing.
  m_workspace.OnPasteInPlace();
  EXPECT_EQ(TopLevel().size(), 1u);
}

// Numbering starts at 1 after a cut as well, so the pasted object is "A (1)" even though no "A" is
// left on the page.
TEST_F(EditCommandsTest, CutMovesTheSelectionIntoTheBuffer)
{
  AddRect("A", 1.0, 1.0, 1.0, 1.0, true);
  AddRect("B", 3.0, 1.0, 1.0, 1.0, false);
  m_workspace.OnCut();
  std::vector<CDV_VrimObject*> objects = TopLevel();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(Name(objects[0]), "B");
  EXPECT_EQ(m_workspace.GetCopyBuffer().GetCount(), 1);
  EXPECT_TRUE(PasteItemsOn());
  m_workspace.OnPaste();
  objects = TopLevel();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(Name(objects[1]), "A (1)");
}

TEST_F(EditCommandsTest, PastedTextReplacesTheChosenCharactersOfTheSelectedText)
{
  CDV_VrimObject* text = m_texts.NewText(U"abcdef");
  Page()->AddObject(text, 0, nullptr);
  Sel()->AddObject(text, false, false);
  // The range counts from zero and its end is exclusive: 1 to 4 covers b, c and d.
  m_texts.texts[text].start = 1;  // characters 2 to 4
  m_texts.texts[text].end = 4;
  m_workspace.GetClipboard().PutText("XY");
  m_workspace.OnPaste();
  EXPECT_EQ(m_texts.texts[text].characters, U"aXYef");
  // The chosen characters go by 4 − 1 = 3 backward deletions, then X and Y are typed one at a
  // time, which leaves a + XY + ef.
  EXPECT_EQ(m_texts.deletedBackward, 3);
  EXPECT_EQ(m_texts.typed, (std::vector<uint32_t>{'X', 'Y'}));
}

// One clipboard item offers both formats with the image first, and only the image may be used. The
// picture travels through a temporary file, so the test checks both ends of that file's life:
// present when the import ran, gone once the paste returns.
TEST_F(EditCommandsTest, AnImageBeforeTextPastesAsImageAndItsFileIsRemoved)
{
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
  CDV_ClipboardData image{kDV_ClipboardFormatPng, png};
  CDV_ClipboardData text{kDV_ClipboardFormatText, {'h', 'i'}};
  ASSERT_TRUE(m_clipboard.PutItem({image, text}, false));
  m_workspace.OnPaste();
  ASSERT_EQ(m_workspace.m_vImported.size(), 1u);
  // Recorded during the import; looking for the file only afterwards could not tell an early
  // removal from a file that was never written.
  EXPECT_TRUE(m_workspace.m_vImportedExisted[0]);
  const std::string& path = m_workspace.m_vImported[0];
  EXPECT_NE(path.find("/cb"), std::string::npos);
  EXPECT_EQ(path.substr(path.size() - 4), ".png");
  EXPECT_FALSE(CDV_Path(path.c_str()).FileExists());
  // The text of the same item must not be typed in addition to the image.
  EXPECT_TRUE(m_texts.typed.empty());
}

TEST_F(EditCommandsTest, PasteFillLaysAGridOverTheCutArea)
{
  m_pDocument->m_nOrientation = kVrimOrientationHorizontal;
  m_pDocument->m_rcCutArea[0] = 0.0;  // left, right, top, bottom
  m_pDocument->m_rcCutArea[1] = 3.5;
  m_pDocument->m_rcCutArea[2] = 0.0;
  m_pDocument->m_rcCutArea[3] = 2.5;
  AddRect("R", 5.0, 5.0, 1.0, 1.0, true);
  m_workspace.OnCopy();
  m_workspace.OnCommand(DV_FourCC("mPsf"));
  std::vector<CDV_VrimObject*> objects = TopLevel();
  ASSERT_EQ(objects.size(), 2u);
  CDV_VrimObject* fill = objects[1];
  EXPECT_EQ(Name(fill), "<Fill>");
  // Columns (3.5 − 0.1) / 1.1 = 3, rows (2.5 − 0.1) / 1.1 = 2.
  ASSERT_EQ(fill->GetChildCount(), 6);
  // The first copy sits one gap in from the left and top edges. The last, child 5, is in the third
  // column and second row, at 0.1 + 2.2 = 2.3 and 0.1 + 1.1 = 1.2 inches.
  EXPECT_NEAR(Left(fill->GetChild(0)), 0.1, 1e-9);
  EXPECT_NEAR(Top(fill->GetChild(0)), 0.1, 1e-9);
  EXPECT_NEAR(Left(fill->GetChild(5)), 0.1 + 2 * 1.1, 1e-9);
  EXPECT_NEAR(Top(fill->GetChild(5)), 0.1 + 1 * 1.1, 1e-9);
  // Six copies are few enough to be made without a question.
  EXPECT_TRUE(m_workspace.m_vFillQuestions.empty());
}

TEST_F(EditCommandsTest, PasteFillGuardsEmptyBuffersAndAsksBeforeManyCopies)
{
  // Nothing copied: nothing happens.
  m_workspace.OnPasteFill();
  EXPECT_TRUE(TopLevel().empty());

  m_pDocument->m_nOrientation = kVrimOrientationHorizontal;
  m_pDocument->m_rcCutArea[1] = 12.0;
  m_pDocument->m_rcCutArea[3] = 12.0;
  AddRect("dot", 0.0, 0.0, 0.1, 0.1, true);
  m_workspace.OnCopy();
  // The quotient is 59.5 and is cut down to whole copies. The refusal must leave the page with the
  // dot alone, without even an empty folder.
  m_workspace.OnPasteFill();  // (12 − 0.1) / 0.2 = 59 per side: 3,481 copies; the answer is no
  ASSERT_EQ(m_workspace.m_vFillQuestions, (std::vector<int64_t>{3481}));
  EXPECT_EQ(TopLevel().size(), 1u);
  // The buffer survives the refused attempt, so the same fill can run again without another copy.
  m_workspace.m_bFillAnswer = true;
  m_workspace.OnPasteFill();
  ASSERT_EQ(TopLevel().size(), 2u);
  EXPECT_EQ(TopLevel()[1]->GetChildCount(), 3481);

  // A buffer wider than the cut area still adds the empty folder.
  m_pDocument->m_rcCutArea[1] = 0.05;
  m_workspace.OnPasteFill();
  ASSERT_EQ(TopLevel().size(), 3u);
  EXPECT_EQ(Name(TopLevel()[2]), "<Fill>");
  EXPECT_EQ(TopLevel()[2]->GetChildCount(), 0);
}

// The refresh is narrower than the paste itself: an image alone does not enable the item here,
// although OnPaste accepts images.
TEST_F(EditCommandsTest, RefreshPasteStateLooksForTextAndOwnObjectsOnly)
{
  CDV_ClipboardData image{kDV_ClipboardFormatPng, {0x89, 'P', 'N', 'G'}};
  ASSERT_TRUE(m_clipboard.PutItem({image}, false));
  m_workspace.RefreshPasteState();
  EXPECT_FALSE(m_workspace.IsEditItemEnabled(DV_FourCC("past")));
  m_workspace.GetClipboard().PutText("words");
  m_workspace.RefreshPasteState();
  EXPECT_TRUE(m_workspace.IsEditItemEnabled(DV_FourCC("past")));
  // It never switches Paste off.
  m_clipboard.Clear();
  m_workspace.RefreshPasteState();
  EXPECT_TRUE(m_workspace.IsEditItemEnabled(DV_FourCC("past")));
}

// Each match shares one colour with the starting object and differs in the other: a and c share
// the fill, a and b the stroke. Mixing up fill and stroke would therefore select the wrong pair.
TEST_F(EditCommandsTest, SelectSameFillAndSameStroke)
{
  CDV_Color red, blue;
  red.SetStandardColor(2);
  blue.SetStandardColor(4);
  CDV_VrimObject* a = AddRect("a", 0, 0, 1, 1, false);
  CDV_VrimObject* b = AddRect("b", 2, 0, 1, 1, false);
  CDV_VrimObject* c = AddRect("c", 4, 0, 1, 1, false);
  a->SetFillColor(red), b->SetFillColor(blue), c->SetFillColor(red);
  a->SetStrokeColor(blue), b->SetStrokeColor(blue), c->SetStrokeColor(red);
  Sel()->AddObject(a, false, false);
  m_workspace.OnCommand(DV_FourCC("salF"));
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{a, c}));
  Page()->DeselectAll();
  Sel()->AddObject(b, false, false);
  m_workspace.OnCommand(DV_FourCC("salS"));
  // The comparison depends on order: a comes before b although b was selected first.
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{a, b}));
}

}  // namespace

namespace {

// Undo and redo over real undo files.
class EditUndoTest : public EditCommandsTest
{
protected:
  void SetUp() override
  {
    // Installed ahead of the base set-up, so that whatever the base does already runs with the
    // undo files in place.
    m_undo.Install();
    EditCommandsTest::SetUp();
  }
  ScopedUndoFiles m_undo;
  // Reads the page afresh on each call, so states before and after an undo are compared by name
  // without holding object pointers across the step.
  std::vector<std::string> Names()
  {
    std::vector<std::string> names;
    for (CDV_VrimObject* o : TopLevel())
      names.push_back(Name(o));
    return names;
  }
};

// The steps build on each other: the paste makes the count 1, the cut 2 and the fill 3. The empty
// copy and the cut without a selection must leave the count as it was, so a stray step shows up in
// the later counts too.
TEST_F(EditUndoTest, PasteCutAndPasteFillAreOneUndoStepEach)
{
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  AddRect("A", 1.0, 1.0, 1.0, 1.0, true);
  m_workspace.OnCopy();
  EXPECT_EQ(manager->GetCount(), 0);  // a copy changes nothing
  m_workspace.OnPaste();
  EXPECT_EQ(manager->GetCount(), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A (1)"}));
  m_workspace.OnCommand(DV_FourCC("undV"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  m_workspace.OnCommand(DV_FourCC("redV"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A (1)"}));

  m_workspace.OnCut();  // the pasted copy is selected
  EXPECT_EQ(manager->GetCount(), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  m_workspace.OnUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A (1)"}));

  // A cut with nothing selected records nothing.
  m_workspace.OnRedo();
  Page()->DeselectAll();
  m_workspace.OnCut();
  EXPECT_EQ(manager->GetCount(), 2);

  // Paste fill records the whole page.
  Sel()->AddObject(TopLevel()[0], false, false);
  m_workspace.OnCopy();
  m_pDocument->m_nOrientation = kVrimOrientationHorizontal;
  // On a 3 inch square (3 − 0.1) / 1.1 gives 2 copies per side. The folder and its four copies
  // count as one step, and a single undo removes them together.
  m_pDocument->m_rcCutArea[1] = 3.0;
  m_pDocument->m_rcCutArea[3] = 3.0;
  m_workspace.OnPasteFill();
  EXPECT_EQ(manager->GetCount(), 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "<Fill>"}));
  m_workspace.OnUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

}  // namespace

}  // namespace edit_commands_test
