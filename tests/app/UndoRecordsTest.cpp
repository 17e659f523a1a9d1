// Edits in the running program and their undo steps: Undo gives back every object record exactly
// as it was, Redo the edit's result again, and the objects an edit makes keep every attribute of
// the object they came from that the edit is not about.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "ObjectRecords.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace undo_records_test {

namespace {

// The attributes of an object that no geometric edit is about.
const char* const kKeptAttributes[] = {
    "fillType",           "fill.model",      "fill.red",      "fill.green",     "fill.blue",
    "fill.alpha",         "stroke.model",    "stroke.red",    "stroke.green",   "stroke.blue",
    "stroke.alpha",       "fillAlpha",       "strokeAlpha",   "strokeWidth",    "strokeCap",
    "strokeJoin",         "strokeMiter",     "cutAction",     "visible",        "locked",
    "layerColour.red",    "pattern.picture", "pattern.width", "pattern.height", "pattern.rotate",
    "pattern.offsetType", "pattern.offset",
};

class UndoRecords : public apptest::DesignFixture
{
public:
  int64_t UndoSteps() { return Workspace()->GetDocument()->m_pUndoManager->GetPosition(); }
  records::Record Now() { return records::DocumentRecord(Workspace()->GetDocument()); }

  // A rounded rectangle with a pattern fill, a coloured stroke of its own width, caps and joins,
  // half opacity and the draw action.
  CDV_VrimObject* DressedShape(double x, double y)
  {
    CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRectRounded, x, y, x + 2, y + 1.5);
    Select({shape});
    CDV_VrimPatternFill pattern;
    EXPECT_TRUE(pattern.LoadFromFile(CDV_Path(WritePicture(m_dir, "tile.png", 16).c_str()), nullptr));
    pattern.SetWidth(0.5);
    pattern.SetHeight(0.25);
    pattern.SetRotate(15);
    Selection()->SetFillType(2);
    Selection()->SetPatternFill(&pattern);
    Selection()->SetFillAlpha(0.5);
    Selection()->SetStrokeColor(Rgb(0x1060A0));
    Selection()->SetStrokeWidth(3.0);
    Selection()->SetStrokeCap(1);
    Selection()->SetStrokeJoin(1);
    Selection()->SetCutDrawType(1);
    return shape;
  }

  // The values of the kept attributes under an object's key.
  static std::vector<std::string> KeptOf(const records::Record& record, const std::string& key)
  {
    std::vector<std::string> values;
    for (const char* attribute : kKeptAttributes)
    {
      const std::string full = key + "." + attribute;
      const std::string value = records::ValueOf(record, full);
      values.push_back(std::string(attribute) + "=" + value);
    }
    return values;
  }

  // The keys of the page's top-level objects ("pageN.root.childM") that are not in the record
  // before.
  static std::vector<std::string> NewObjects(const records::Record& before, const records::Record& after,
                                             const std::string& page)
  {
    auto ownerOfId = [&](const records::Field& field) -> std::string {
      if (field.key.rfind(page, 0) != 0 || field.key.size() < 3 ||
          field.key.compare(field.key.size() - 3, 3, ".id") != 0)
        return std::string();
      const std::string owner = field.key.substr(0, field.key.size() - 3);
      return owner.find('.', page.size()) == std::string::npos ? owner : std::string();
    };
    std::set<std::string> ids;
    for (const records::Field& field : before)
      if (!ownerOfId(field).empty())
        ids.insert(field.text);
    std::vector<std::string> keys;
    for (const records::Field& field : after)
      if (const std::string owner = ownerOfId(field); !owner.empty() && ids.count(field.text) == 0)
        keys.push_back(owner);
    return keys;
  }

  // The keys of the objects without children at or under the key (the objects generated from
  // settings left aside).
  static std::vector<std::string> Leaves(const records::Record& record, const std::string& key)
  {
    const std::string count = records::ValueOf(record, key + ".children");
    if (count.empty() || count == "0")
      return {key};
    std::vector<std::string> leaves;
    for (int i = 0; i < std::stoi(count); ++i)
      for (const std::string& leaf : Leaves(record, key + ".child" + std::to_string(i)))
        leaves.push_back(leaf);
    return leaves;
  }

  vrimtest::TempDir m_dir;
};

// One edit of the table: what it is called, how it is done on the selected dressed shape, and
// whether the objects it makes keep the shape's attributes (an edit about appearance does not).
struct Edit
{
  const char* name;
  std::function<void(UndoRecords&, CDV_VrimObject*)> run;
  bool keepsAttributes;
  // What the edit needs on the page besides the dressed shape (made before the records are).
  std::function<void(UndoRecords&, CDV_VrimObject*)> prepare = {};
};

}  // namespace

TEST_F(UndoRecords, UndoGivesBackEveryRecordAndRedoTheEditWithTheAttributesKept)
{
  auto window = [](const char* code) {
    return [code](UndoRecords& t, CDV_VrimObject*) { t.RunAndPress(code, "ok  "); };
  };
  // A window whose first field takes the value before OK.
  auto typed = [](const char* code, const char* value) {
    return [code, value](UndoRecords& t, CDV_VrimObject*) {
      t.RunAndPress(code, "ok  ", [value] {
        const QList<QLineEdit*> fields = uitest::ModalWindow()->findChildren<QLineEdit*>();
        for (QLineEdit* field : fields)
          if (field->isEnabled() && field->isVisible())
          {
            field->setText(QString::fromUtf8(value));
            emit field->editingFinished();
            break;
          }
      });
    };
  };
  auto command = [](const char* code) { return [code](UndoRecords& t, CDV_VrimObject*) { t.Run(code); }; };
  const std::vector<Edit> edits = {
      {"offset", window("mNof"), true},
      {"knife",
       [](UndoRecords& t, CDV_VrimObject*) {
         t.Workspace()->SetTool(kDV_ToolCut, 0);
         t.Drag(3, 0.5, 3, 4);
         t.Workspace()->SetTool(kDV_ToolArrow, 0);
       },
       true},
      {"duplicate",
       [](UndoRecords& t, CDV_VrimObject*) {
         t.RunAndPress("mOdu", "ok  ", [] {
           if (auto* field = qobject_cast<QLineEdit*>(Tagged("eCol")))
           {
             field->setText("2");
             emit field->editingFinished();
           }
         });
       },
       true},
      {"move", typed("mOtm", "0.5"), true},
      {"rotate", typed("mOtr", "30"), true},
      {"scale", typed("mOts", "150"), true},
      {"flip horizontally", command("mOth"), true},
      {"flip vertically", command("mOtv"), true},
      {"weld", command("mNun"), true,
       [](UndoRecords& t, CDV_VrimObject* shape) {
         t.Select({shape, t.DressedShape(3, 2.5)});
       }},
      {"another pattern",
       [](UndoRecords& t, CDV_VrimObject*) {
         const std::string picture = WritePicture(t.m_dir, "other.png", 12);
         // The library stands aside for one choice; the program's own way to it comes back.
         VrimChoosePatternHook library =
             SetAppearancePatternHook([picture](CDV_VrimSectionsHost&, CDV_VrimPatternFill& chosen) {
               return chosen.LoadFromFile(CDV_Path(picture.c_str()), nullptr);
             });
         t.Workspace()->GetProperties()->GetAppearanceSection()->ChoosePattern();
         SetAppearancePatternHook(std::move(library));
       },
       false},
      {"lattice", window("mOLt"), true},
      {"rhinestones", window("mOrh"), true},
      {"pierce", window("mOpc"), true},
  };
  for (const Edit& edit : edits)
  {
    SCOPED_TRACE(edit.name);
    // A page of its own for every edit.
    if (Page()->GetRoot()->GetChildCount() > 0)
    {
      WhenShown("CDVNS_VrimPageWindowController", [] {
        if (auto* button = qobject_cast<QAbstractButton*>(Tagged("ok  ")))
          button->click();
      });
      Run("mPgn");
    }
    int64_t current = 0, pages = 0;
    Workspace()->GetDocument()->GetCurrentPageIndex(&current, &pages);
    const std::string page = "page" + std::to_string(current) + ".root.child";
    CDV_VrimObject* shape = DressedShape(2, 1);
    Select({shape});
    if (edit.prepare)
      edit.prepare(*this, shape);
    const records::Record before = Now();
    const std::vector<std::string> dressed = KeptOf(before, page + "0");
    const int64_t steps = UndoSteps();
    edit.run(*this, shape);
    ASSERT_EQ(UndoSteps(), steps + 1);
    const records::Record edited = Now();
    EXPECT_NE(records::Differences(before, edited), std::vector<std::string>{});
    if (edit.keepsAttributes)
    {
      const std::vector<std::string> made = NewObjects(before, edited, page);
      EXPECT_FALSE(made.empty() && records::ValueOf(edited, page + "0.id") != records::ValueOf(before, page + "0.id"));
      for (const std::string& key : made)
        for (const std::string& leaf : Leaves(edited, key))
          EXPECT_EQ(KeptOf(edited, leaf), dressed) << leaf;
      // What is still there of the source keeps its attributes too.
      if (records::ValueOf(edited, page + "0.id") == records::ValueOf(before, page + "0.id"))
        EXPECT_EQ(KeptOf(edited, page + "0"), dressed);
    }
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(records::Differences(before, Now()), std::vector<std::string>{});
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(records::Differences(edited, Now()), std::vector<std::string>{});
  }
}

}  // namespace undo_records_test
