// The undo files written and read through the version-6 element reader and writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "support/TestSupport.h"

namespace jurn_undo_io_test {

namespace {

using namespace vrimtest;

// The real reader and writer and the undo hooks inside a private cache folder.
class ScopedJurnUndoIO
{
public:
  // The initialisers run in declaration order: the folder exists before m_env points
  // XDG_CACHE_HOME at it, and both hook tables are copied before the Install calls below can
  // change them. Copies taken later would make the destructor put the test's own hooks back.
  ScopedJurnUndoIO()
      : m_env("XDG_CACHE_HOME", m_dir.Str()), m_documentHooks(GetDocumentHooks()), m_objectHooks(GetObjectHooks())
  {
    InstallSelectionHooks();
    InstallUndoHooks();
    InstallJurnUndoIO();
  }
  // Clears the factory and writes both tables back through the references the getters return. The
  // members are destroyed in reverse order after that, so m_env goes while m_dir still exists.
  ~ScopedJurnUndoIO()
  {
    SetUndoElementIOFactory(nullptr);
    GetDocumentHooks() = m_documentHooks;
    GetObjectHooks() = m_objectHooks;
  }

private:
  TempDir m_dir;
  ScopedEnv m_env;
  CDV_VrimDocumentHooks m_documentHooks;
  CDV_VrimObjectHooks m_objectHooks;
};

// A writer whose destination takes no bytes.
class RefusingWriter : public CDV_XmlWriter
{
public:
  RefusingWriter() { SetOpen(true); }

protected:
  // Fails from the first byte, whatever the length, so the false result has to travel up through
  // the element writer to its caller.
  bool PutBytes(const char*, size_t) override { return false; }
};

// A writer into memory.
class MemoryWriter : public CDV_XmlWriter
{
public:
  MemoryWriter() { SetOpen(true); }
  std::string m_text;

protected:
  bool PutBytes(const char* bytes, size_t length) override
  {
    m_text.append(bytes, length);
    return true;
  }
};

// Gives a new shape that the caller owns until it hands it to a page, a group or a unique_ptr. The
// coordinates and the stroke width (1.25, 2.5, 11.75, 7.0) are exact in binary, so the states can
// be compared with == after a trip through text.
CDV_VrimObjectShape* NewRectangle()
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_Box2d r;
  r.minX = 1.25;
  r.minY = 2.5;
  r.maxX = 11.75;
  r.maxY = 7.0;
  shape->GetOwnPathList().AddRectangle(r);
  shape->RecomputeBoundsFromPaths();
  shape->SetName("Leaf");
  shape->m_nFillType = 1;
  shape->m_clrFill.Edit().SetFromRgbValue(0x336699);
  shape->m_dStrokeWidth = 2.5;
  return shape;
}

// What must come back: id, name, fill, stroke width, matrix and every point.
struct ShapeState
{
  int64_t id = 0;
  std::string name;
  int32_t fillType = 0;
  uint32_t fill = 0;
  double strokeWidth = 0;
  std::vector<double> matrix;
  std::vector<double> points;
  // Compares member by member with no tolerance, doubles included: a coordinate that changes in
  // its last bit makes two states unequal.
  bool operator==(const ShapeState&) const = default;
};

// Copies the values out, so the state stays usable after the object is deleted. Points of
// successive subpaths go into one flat list as x, y pairs: the five points of the rectangle give
// ten numbers.
ShapeState StateOf(CDV_VrimObject* o)
{
  ShapeState s;
  s.id = o->m_nId;
  // A std::string must not be built from a null pointer, so a name without a buffer becomes "".
  // Null and empty names therefore compare equal.
  s.name = o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
  s.fillType = o->m_nFillType;
  s.fill = o->m_clrFill.Edit().ToARGB();
  s.strokeWidth = o->m_dStrokeWidth;
  s.matrix.assign(o->m_mtxTransform.begin(), o->m_mtxTransform.end());
  CDV_VrimPathList& list = o->GetOwnPathList();
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
  {
    CDV_VrimSubpath* sub = list.GetSubpath(i);
    for (int k = 0; k < sub->GetPointCount(); ++k)
    {
      s.points.push_back(sub->GetPoint(k)->m_dX);
      s.points.push_back(sub->GetPoint(k)->m_dY);
    }
  }
  return s;
}

struct PageState
{
  int64_t id = 0;
  std::string name;
  uint32_t colour = 0;
  std::vector<ShapeState> objects;
  bool operator==(const PageState&) const = default;
};

// Takes the direct children of the root in order, so objects that return in another order make the
// pages unequal. It does not go down into groups.
PageState StateOf(CDV_VrimPage* page)
{
  PageState s;
  s.id = page->GetId();
  s.name = page->m_strName.GetBuffer() ? page->m_strName.GetBuffer() : "";
  s.colour = page->m_clrPage.ToARGB();
  CDV_VrimObjectRoot* root = page->GetRoot();
  for (int64_t i = 0; i < root->GetChildCount(); ++i)
    s.objects.push_back(StateOf(root->GetChild(i)));
  return s;
}

// Each test works on a document of its own, with the real reader and writer installed.
class JurnUndoIOTest : public testing::Test
{
protected:
  // Adds a page to the document with the rectangle of NewRectangle() on it.
  void AddPageWithRectangle()
  {
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
    m_pShape = NewRectangle();
    // A failed ASSERT leaves just this helper and not the test that called it, hence the
    // ASSERT_NO_FATAL_FAILURE around the calls.
    ASSERT_TRUE(m_pPage->AddObject(m_pShape, 0, nullptr));
  }

  // The same page with the rectangle inside a clipping group: an object that is not plain
  // geometry, which an undo step carries in its item file (plain shapes it keeps in memory).
  void AddPageWithRectangleInAClippingGroup()
  {
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
    m_pShape = NewRectangle();
    // The shape joins the group first and the page then gets the group as one object. Deleting
    // m_pHolder takes the shape along, so a test that compares the shape later must save its state
    // beforehand.
    m_pHolder = new CDV_VrimObjectGroupClipping();
    m_pHolder->AddChild(m_pShape);
    ASSERT_TRUE(m_pPage->AddObject(m_pHolder, 0, nullptr));
  }

  // First, so that the document is made after the hooks are in place and is gone before they go.
  ScopedJurnUndoIO m_scope;
  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObjectShape* m_pShape = nullptr;
  CDV_VrimObject* m_pHolder = nullptr;
};

TEST_F(JurnUndoIOTest, FactoryGivesTheVersionSixObjectWithTheUndoValues)
{
  std::unique_ptr<CDV_UndoElementIO> writing(NewUndoElementIO(&m_document, true));
  std::unique_ptr<CDV_UndoElementIO> reading(NewUndoElementIO(&m_document, false));
  ASSERT_NE(dynamic_cast<CDV_VrimJurnUndoIO*>(writing.get()), nullptr);
  ASSERT_NE(dynamic_cast<CDV_VrimJurnUndoIO*>(reading.get()), nullptr);
  EXPECT_EQ(writing->m_nWriteFlags, 3u);
  EXPECT_EQ(reading->m_nReadFlags, 16u);
  EXPECT_EQ(writing->m_pDocument, &m_document);
}

TEST_F(JurnUndoIOTest, DeletedShapeComesBackWithItsAttributesAndGeometry)
{
  ASSERT_NO_FATAL_FAILURE(AddPageWithRectangleInAClippingGroup());
  const ShapeState before = StateOf(m_pShape);

  CDV_UndoManager_Vrim* manager = m_document.m_pUndoManager;
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &m_document, "Delete", 0);
  // The order matters: the snapshot first, then the change made with the action, then Commit, and
  // Add last. Add hands the step to the manager, and Undo and Redo work from there.
  ASSERT_TRUE(action->WriteSnapshotBefore(0));
  ASSERT_TRUE(m_pPage->DeleteObject(m_pHolder, nullptr, action));
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 0);
  ASSERT_TRUE(action->Commit());
  const std::string items = ReadBytes(action->GetItemFile().GetPathString());
  EXPECT_NE(items.find("<shape "), std::string::npos) << items;
  EXPECT_NE(items.find(" name=\"Leaf\""), std::string::npos) << items;
  ASSERT_TRUE(manager->Add(action));

  manager->Undo();
  // This is the id of the shape inside the group, so the lookup has to go below the top level. The
  // object is found by id and not through m_pShape, which the deletion need not leave valid.
  CDV_VrimObject* back = m_pPage->FindObjectById(before.id);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_pPage, m_pPage);
  EXPECT_EQ(StateOf(back), before);
  EXPECT_EQ(before.points.size(), 10u);  // four corners and the closing point

  manager->Redo();
  EXPECT_EQ(m_pPage->FindObjectById(before.id), nullptr);
}

TEST_F(JurnUndoIOTest, DeletedPageComesBackWithItsSettingsAndObjects)
{
  CDV_VrimPage* page = new CDV_VrimPage(&m_document);
  m_document.AddPage(page);
  m_document.AddPage(new CDV_VrimPage(&m_document));
  page->SetName("Front");
  CDV_Color colour;
  colour.SetRGB(0xFFE0C080u);
  page->SetColor(colour);
  ASSERT_TRUE(page->AddObject(NewRectangle(), 0, nullptr));
  const PageState before = StateOf(page);
  // Without this check two empty object lists would compare equal and prove nothing about the
  // shape.
  ASSERT_EQ(before.objects.size(), 1u);

  CDV_UndoManager_Vrim* manager = m_document.m_pUndoManager;
  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &m_document, "Delete Page", 0);
  ASSERT_TRUE(action->WriteSnapshotBefore(0));
  ASSERT_TRUE(m_document.DeletePage(page, action));
  ASSERT_EQ(m_document.GetPageCount(), 1);
  ASSERT_TRUE(action->Commit());
  ASSERT_TRUE(manager->Add(action));

  manager->Undo();
  ASSERT_EQ(m_document.GetPageCount(), 2);
  CDV_VrimPage* back = m_document.FindPageById(before.id);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(StateOf(back), before);
  // PageState holds no pointers, so the link from the restored object to the restored page is
  // checked on its own.
  EXPECT_EQ(back->GetRoot()->GetChild(0)->m_pPage, back);
}

TEST_F(JurnUndoIOTest, WriteFailureIsReported)
{
  ASSERT_NO_FATAL_FAILURE(AddPageWithRectangleInAClippingGroup());
  CDV_UndoManager_Vrim* manager = m_document.m_pUndoManager;
  // With the manager's folder gone, the step has no place for its files. The clipping group is
  // what makes it need an item file.
  ASSERT_TRUE(CDV_Path(manager->GetDocumentFolder()).DeleteFolder(true));

  CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(manager, &m_document, "Delete", 0);
  bool ok = action->WriteSnapshotBefore(0);
  ASSERT_TRUE(m_pPage->DeleteObject(m_pHolder, nullptr, action));
  // Commit stands left of && so that it runs even when the snapshot has already failed. ok ends
  // false if either call reported a failure; the test does not fix which one must.
  ok = action->Commit() && ok;
  EXPECT_FALSE(ok);
  EXPECT_TRUE(action->HasWriteFailed());
  EXPECT_FALSE(manager->Add(action));
  EXPECT_FALSE(manager->CanUndo());
}

TEST_F(JurnUndoIOTest, ElementWritersReportARefusedWrite)
{
  ASSERT_NO_FATAL_FAILURE(AddPageWithRectangle());
  std::unique_ptr<CDV_UndoElementIO> io(NewUndoElementIO(&m_document, true));
  ASSERT_NE(io, nullptr);

  MemoryWriter good;
  EXPECT_TRUE(io->WritePage(good, m_pPage));
  EXPECT_TRUE(io->WriteObject(good, m_pShape));
  // rfind with position 0 can match at the start alone, so this is a starts-with test: the page
  // was written first and has no header before it.
  EXPECT_EQ(good.m_text.rfind("<page", 0), 0u) << good.m_text;

  RefusingWriter refusing;
  EXPECT_FALSE(io->WritePage(refusing, m_pPage));
  // A second writer, so that this result does not depend on a state that WritePage left behind in
  // the first.
  RefusingWriter refusing2;
  EXPECT_FALSE(io->WriteObject(refusing2, m_pShape));
}

TEST_F(JurnUndoIOTest, AttributeWritersWriteCompletePairsThatReadBack)
{
  std::unique_ptr<CDV_UndoElementIO> io(NewUndoElementIO(&m_document, true));
  std::unique_ptr<CDV_VrimObjectShape> shape(NewRectangle());
  shape->m_bLocked = 1;
  MemoryWriter w;
  io->WriteLayerAttributes(w, shape.get());
  // The leading blank belongs to the list, which lets it be pasted straight behind an element name
  // as done below.
  EXPECT_EQ(w.m_text.rfind(" name=\"Leaf\"", 0), 0u) << w.m_text;
  EXPECT_NE(w.m_text.find(" locked=\"true\""), std::string::npos) << w.m_text;
  EXPECT_EQ(w.m_text.back(), '"');
  MemoryWriter a;
  io->WriteObjectAttributes(a, shape.get());
  EXPECT_EQ(a.m_text.front(), ' ');
  EXPECT_EQ(a.m_text.back(), '"');

  // Both lists read back into fresh objects.
  TempDir dir;
  const std::string path = dir.File("attributes.xml");
  // Here "xml" is an ordinary root element with an end tag and not an XML declaration, so the two
  // lists simply become elements inside it.
  ASSERT_TRUE(WriteBytes(path, "<xml version=\"1.0\" encoding=\"UTF-8\">\n<shape" + w.m_text + " />\n<shape" +
                                   a.m_text + " />\n</xml>\n"));
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFile(path.c_str()));
  CDV_XmlNode root, first, second;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_XmlNodeList children;
  ASSERT_TRUE(root.GetChildren(children));
  int found = 0;
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_XmlNode child;
    // Counts elements alone. The first goes to first and a later one to second; the check for
    // exactly two afterwards shows that both were filled and second was not overwritten.
    if (children.GetItem(i, child) && child.IsElement())
      (found++ == 0 ? first : second) = child;
  }
  ASSERT_EQ(found, 2);
  std::unique_ptr<CDV_UndoElementIO> in(NewUndoElementIO(&m_document, false));
  CDV_XmlAttributeList layer, common;
  ASSERT_TRUE(first.GetAttributes(layer));
  ASSERT_TRUE(second.GetAttributes(common));
  std::unique_ptr<CDV_VrimObjectShape> fromLayer(CDV_VrimObjectShape::Create());
  in->ReadLayerAttributes(layer, fromLayer.get());
  EXPECT_STREQ(fromLayer->m_strName.GetBuffer(), "Leaf");
  EXPECT_EQ(fromLayer->m_bLocked, 1);
  std::unique_ptr<CDV_VrimObjectShape> fromCommon(CDV_VrimObjectShape::Create());
  in->ReadObjectAttributes(common, fromCommon.get());
  EXPECT_EQ(fromCommon->m_nId, shape->m_nId);
  EXPECT_STREQ(fromCommon->m_strName.GetBuffer(), "Leaf");
  EXPECT_EQ(fromCommon->m_nFillType, 1);
  EXPECT_EQ(CDV_Color(fromCommon->m_clrFill).ToARGB(), CDV_Color(shape->m_clrFill).ToARGB());
  EXPECT_DOUBLE_EQ(fromCommon->m_dStrokeWidth, 2.5);
}

}  // namespace

}  // namespace jurn_undo_io_test
