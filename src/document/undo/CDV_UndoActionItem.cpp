/*
 * Records changes to pages, objects and layer attributes as undo items that can be written to an
 * undo file, read back and applied in either direction. The page and object items take ids,
 * positions and before values in their constructors, so they must be built while the page or
 * object is still in its place; WriteXml or Keep runs after the change. For a replay from the
 * file, CreateUndoActionItem makes an empty item, ReadXml fills it, and Undo or Redo finds the
 * target by its ids. Ownership follows the content: a deleted page or object belongs to its item
 * until it is written out or put back. While a put-back run is open, returned objects are only
 * appended to their parents, and the run sets their final order when it ends.
 */
#include "document/undo/CDV_UndoActionItem.h"

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "document/undo/CDV_UndoFile.h"
#include "document/internal/objects/CDV_VrimChildRemovalRun.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

using namespace vrim_undoxml;

namespace {

// Attribute groups of CopyAttributesTo that a layer item copies: names, visibility, lock and
// layer colour.
constexpr int kLayerAttributeMask = 0x110;

// Answers null for a null document too, so callers need to test only the page.
CDV_VrimPage* FindPage(CDV_VrimDocument* document, int64_t id)
{
  return document ? document->FindPageById(id) : nullptr;
}

}  // namespace

// Gives -1 when there is no object, no page, or a glyph without a parent; ReadXml uses the same
// value for a missing page attribute.
int64_t GetUndoPageIdOf(CDV_VrimObject* object)
{
  if (!object)
    return -1;
  CDV_VrimObject* holder = object;
  // A glyph's page is read from its parent, not from the glyph's own page pointer.
  if (object->m_nKind == kVrimKindGlyph)
  {
    holder = object->GetParent();
    if (!holder)
      return -1;
  }
  return holder->m_pPage ? holder->m_pPage->GetId() : -1;
}

// Looks the object up afresh at each replay, because items delete objects and put back others read
// from the file, so a pointer kept from the recording could be stale.
CDV_VrimObject* FindUndoTarget(CDV_VrimDocument* document, int64_t pageId, int64_t objectId)
{
  CDV_VrimPage* page = FindPage(document, pageId);
  return page ? page->FindObjectById(objectId) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Base

CDV_UndoActionItem_Vrim* CreateUndoActionItem(int32_t kind)
{
  // The null arguments make items that have captured nothing and own nothing; their content comes
  // from ReadXml. An unknown kind gives null, which the caller must test. The caller owns the item
  // returned.
  switch (kind)
  {
    case kUndoItemAddPage: return new CDV_UndoActionItem_Vrim_AddPage(nullptr);
    case kUndoItemDeletePage: return new CDV_UndoActionItem_Vrim_DeletePage(nullptr);
    case kUndoItemEditPage: return new CDV_UndoActionItem_Vrim_EditPage(nullptr);
    case kUndoItemAddLayer: return new CDV_UndoActionItem_Vrim_AddLayer(nullptr);
    case kUndoItemEditLayer: return new CDV_UndoActionItem_Vrim_EditLayer(nullptr);
    case kUndoItemDeleteLayer: return new CDV_UndoActionItem_Vrim_DeleteLayer(nullptr);
    case kUndoItemEditObject: return new CDV_UndoActionItem_Vrim_EditObject(nullptr);
    case kUndoItemEditObjectTransform: return new CDV_UndoActionItem_Vrim_EditObjectTransform(nullptr);
    case kUndoItemEditObjectAppearance: return new CDV_UndoActionItem_Vrim_EditObjectAppearance(nullptr, 0);
    case kUndoItemEditObjectAppearanceSimple: return new CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(nullptr, 0);
    case kUndoItemEditObjectLayerAttributes:
      return new CDV_UndoActionItem_Vrim_EditObjectLayerAttributes(nullptr, 0xffff);
    case kUndoItemAddGlyph: return new CDV_UndoActionItem_Vrim_AddGlyph(nullptr);
    case kUndoItemDeleteGlyph: return new CDV_UndoActionItem_Vrim_DeleteGlyph(nullptr);
    case kUndoItemEditText: return new CDV_UndoActionItem_Vrim_EditText(nullptr);
    case kUndoItemEditTextArchProperties: return new CDV_UndoActionItem_Vrim_EditTextArchProperties(nullptr);
    case kUndoItemDrawBezierPath: return new CDV_UndoActionItem_Vrim_DrawBezierPath(nullptr);
    case kUndoItemDrawBezierPathEdit: return new CDV_UndoActionItem_Vrim_DrawBezierPathEdit(nullptr);
    case kUndoItemDrawBezierSmoothPath: return new CDV_UndoActionItem_Vrim_DrawBezierSmoothPath(nullptr);
    case kUndoItemDrawBezierSmoothPathEdit: return new CDV_UndoActionItem_Vrim_DrawBezierSmoothPathEdit(nullptr);
    default: break;
  }
  return nullptr;
}

void CDV_UndoActionItem_Vrim::Undo(CDV_VrimDocument*, CDV_UndoElementIO*) {}

void CDV_UndoActionItem_Vrim::Redo(CDV_VrimDocument*, CDV_UndoElementIO*) {}

bool CDV_UndoActionItem_Vrim::WriteXml(CDV_XmlWriter&, CDV_UndoElementIO*)
{
  // Having nothing to write counts as success, since false stands for a failed write.
  return true;
}

bool CDV_UndoActionItem_Vrim::ReadXml(const CDV_XmlNode&, const CDV_XmlAttributeList&, CDV_UndoElementIO*)
{
  return true;
}

// Leaves the start tag open so that the caller can add its own attributes; the caller must then
// close the tag.
void CDV_UndoActionItem_Vrim::WriteStart(CDV_XmlWriter& writer) const
{
  writer.WriteString("<item t=\"").WriteInt64(m_nKind).WriteString("\"");
}

// ---------------------------------------------------------------------------------------------
// Kinds 1 and 2: pages

CDV_UndoActionItem_Vrim_AddPage::CDV_UndoActionItem_Vrim_AddPage(CDV_VrimPage* page, int32_t kind)
    : CDV_UndoActionItem_Vrim(kind), m_pPage(page)
{
  // Id and index are taken now because they can be read only while the page is in the document;
  // for a deletion the item must therefore be built before the page is taken out.
  if (page)
  {
    m_nPageId = page->GetId();
    m_nIndex = page->GetIndex();
  }
}

// A page recorded as added belongs to the document and is left alone. One that was deleted, or
// read from a file and not yet put back, is freed here.
CDV_UndoActionItem_Vrim_AddPage::~CDV_UndoActionItem_Vrim_AddPage()
{
  if (m_bOwnsPage)
    delete m_pPage;
}

CDV_UndoActionItem_Vrim_DeletePage::CDV_UndoActionItem_Vrim_DeletePage(CDV_VrimPage* page)
    : CDV_UndoActionItem_Vrim_AddPage(page, kUndoItemDeletePage)
{
  // Ownership starts with the construction, so whoever deletes the page must take it out of the
  // document without freeing it.
  m_bOwnsPage = page != nullptr;
}

// Hands the page over to the document. The item's pointer is cleared at the end, so a second call
// does nothing and the destructor cannot free a page in use.
void CDV_UndoActionItem_Vrim_AddPage::PutPageBack(CDV_VrimDocument* document)
{
  if (!document || !m_pPage)
    return;
  std::vector<CDV_VrimPage*>& pages = document->m_vecPages;
  // An index equal to the page count is valid and means the end. With 3 pages, index 1 inserts
  // before the second page, while 3, 7 and -1 all append.
  if (m_nIndex >= 0 && m_nIndex <= static_cast<int64_t>(pages.size()))
    pages.insert(pages.begin() + m_nIndex, m_pPage);
  else
    pages.push_back(m_pPage);
  m_pPage->m_pDocument = document;
  document->m_pCurrentPage = m_pPage;
  ++g_nChangeCount;
  m_pPage = nullptr;
  m_bOwnsPage = false;
}

// The recorded index comes first and the page found there is not compared with the id, so the page
// order must be the one the item was recorded in: items have to be undone in the reverse of their
// order.
void CDV_UndoActionItem_Vrim_AddPage::RemovePage(CDV_VrimDocument* document)
{
  if (!document)
    return;
  if (m_nIndex >= 0 && m_nIndex < document->GetPageCount())
  {
    document->DeletePageAt(m_nIndex);
    return;
  }
  // Without a valid index the page is found by its id.
  if (CDV_VrimPage* page = document->FindPageById(m_nPageId))
    document->DeletePageAt(page->GetIndex());
}

void CDV_UndoActionItem_Vrim_AddPage::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  RemovePage(document);
}

void CDV_UndoActionItem_Vrim_AddPage::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  PutPageBack(document);
}

// A deletion is an addition run backwards: storage and file format are shared, and only the two
// directions change places.
void CDV_UndoActionItem_Vrim_DeletePage::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  PutPageBack(document);
}

void CDV_UndoActionItem_Vrim_DeletePage::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  RemovePage(document);
}

bool CDV_UndoActionItem_Vrim_AddPage::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
  // An item without a page, because none was recorded or it was already written, adds nothing to
  // the file and does not count as a failure.
  if (!m_pPage)
    return true;
  WriteStart(writer);
  WriteIntAttr(writer, "pg", m_nPageId);
  WriteIntAttr(writer, "i", m_nIndex);
  writer.WriteString(">\n");
  // A failure is remembered rather than returned at once, so the element is still closed and the
  // page still released.
  const bool ok = io && io->WritePage(writer, m_pPage);
  writer.WriteString("</item>\n");
  // An added page stays in the document; a deleted one now lives only in the file.
  if (m_bOwnsPage)
    delete m_pPage;
  // Cleared for an added page as well. From here on the item holds only the id and index, and the
  // page content has to come from the file.
  m_pPage = nullptr;
  m_bOwnsPage = false;
  return ok;
}

bool CDV_UndoActionItem_Vrim_AddPage::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                              CDV_UndoElementIO* io)
{
  m_nPageId = IntAttr(attributes, "pg", -1);
  m_nIndex = IntAttr(attributes, "i", -1);
  std::vector<CDV_XmlNode> children;
  // An element without children is accepted; the item then has no page, and putting it back does
  // nothing.
  if (!GetChildElements(element, children))
    return true;
  for (const CDV_XmlNode& child : children)
  {
    if (NodeName(child) != "page")
      continue;
    if (!io)
      return false;
    // The new page belongs to the item until PutPageBack passes it on; a page that fails to read
    // is freed at once.
    CDV_VrimPage* page = new CDV_VrimPage(io->m_pDocument);
    if (!io->ReadPage(child, page))
    {
      delete page;
      return false;
    }
    // If the element holds several pages, the last one read wins and the earlier ones are freed.
    if (m_bOwnsPage)
      delete m_pPage;
    m_pPage = page;
    m_bOwnsPage = true;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Kind 3: page name and colour

CDV_UndoActionItem_Vrim_EditPage::CDV_UndoActionItem_Vrim_EditPage(CDV_VrimPage* page)
    : CDV_UndoActionItem_Vrim(kUndoItemEditPage), m_pPage(page)
{
  // These are the before values, so the item must be built before the name or colour changes.
  if (page)
  {
    m_nPageId = page->GetId();
    m_nIndex = page->GetIndex();
    m_strNameBefore.Assign(page->m_strName.GetBuffer());
    m_clrBefore = page->m_clrPage;
  }
}

void CDV_UndoActionItem_Vrim_EditPage::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  if (CDV_VrimPage* page = FindPage(document, m_nPageId))
  {
    page->SetName(m_strNameBefore.GetBuffer());
    page->SetColor(m_clrBefore);
  }
}

// The after values are filled only by ReadXml, so a redo needs an item read back from the file,
// not the one that did the recording.
void CDV_UndoActionItem_Vrim_EditPage::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  if (CDV_VrimPage* page = FindPage(document, m_nPageId))
  {
    page->SetName(m_strNameAfter.GetBuffer());
    page->SetColor(m_clrAfter);
  }
}

// The after side is taken from the live page at this moment, so this must run once the change is
// complete and while the page still exists.
bool CDV_UndoActionItem_Vrim_EditPage::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO*)
{
  if (!m_pPage)
    return true;
  WriteStart(writer);
  WriteIntAttr(writer, "pg", m_nPageId);
  WriteIntAttr(writer, "i", m_nIndex);
  writer.WriteString(">\n");
  // Names are escaped because a quote or an angle bracket in one would break the attribute.
  writer.WriteString("<attr0 name=\"").WriteEscapedString(m_strNameBefore).WriteString("\" color=\"");
  writer.WriteColor(m_clrBefore).WriteString("\" />\n");
  writer.WriteString("<attr1 name=\"").WriteEscapedString(m_pPage->m_strName).WriteString("\" color=\"");
  writer.WriteColor(m_pPage->m_clrPage).WriteString("\" />\n");
  writer.WriteString("</item>\n");
  return true;
}

bool CDV_UndoActionItem_Vrim_EditPage::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                               CDV_UndoElementIO*)
{
  m_nPageId = IntAttr(attributes, "pg", -1);
  m_nIndex = IntAttr(attributes, "i", -1);
  // Side 0 is the state before the change and the other side the state after it. An attribute
  // missing from the file leaves the member's value as it was.
  return ReadSides(element, "attr", [this](int side, const CDV_XmlNode&, const CDV_XmlAttributeList& list) {
    CDV_XmlNode value;
    if (list.GetAttribute("name", value))
    {
      CDV_String text;
      value.GetValue(text);
      (side == 0 ? m_strNameBefore : m_strNameAfter).Assign(text.GetBuffer());
    }
    if (list.GetAttribute("color", value))
      value.GetColorValue(side == 0 ? m_clrBefore : m_clrAfter);
  });
}

// ---------------------------------------------------------------------------------------------
// Kinds 4 and 6: objects in their parents

CDV_UndoActionItem_Vrim_AddLayer::CDV_UndoActionItem_Vrim_AddLayer(CDV_VrimObject* object, int32_t kind)
    : CDV_UndoActionItem_Vrim(kind), m_pObject(object)
{
  // Parent and index can be read only while the object hangs in its parent, so a deletion must be
  // recorded before the object is removed.
  if (!object)
    return;
  m_nPageId = object->m_pPage ? object->m_pPage->GetId() : -1;
  m_nObjectId = object->m_nId;
  if (CDV_VrimObject* parent = object->GetParent())
  {
    m_nParentId = parent->m_nId;
    m_nIndex = parent->IndexOfChild(object);
  }
}

namespace {

// Checks the whole tree below the object: a group of shapes qualifies, but the same group with one
// glyph anywhere inside does not.
bool IsPlainGeometry(const CDV_VrimObject* object)
{
  // Folders (what an import makes of a file's drawing) hold nothing beyond a group's own.
  if (!object || (object->m_nKind != kVrimKindGroup && object->m_nKind != kVrimKindFolder &&
                  object->m_nKind != kVrimKindShape && object->m_nKind != kVrimKindPath))
    return false;
  for (const CDV_VrimObject* child : object->m_vecChildren)
    if (!IsPlainGeometry(child))
      return false;
  return true;
}

}  // namespace

// Must be asked before Keep or WriteXml, which clear the pointer of an added object; without an
// object the answer is false.
bool CDV_UndoActionItem_Vrim_AddLayer::CanReplayFromMemory() const
{
  return IsPlainGeometry(m_pObject);
}

CDV_UndoActionItem_Vrim_AddLayer::~CDV_UndoActionItem_Vrim_AddLayer()
{
  ReleaseObjects();
}

// Deletes the object only if the item owns it, and resets both members so that repeated calls do
// no harm.
void CDV_UndoActionItem_Vrim_AddLayer::ReleaseObjects()
{
  if (m_bOwnsObject)
    delete m_pObject;
  m_pObject = nullptr;
  m_bOwnsObject = false;
}

CDV_UndoActionItem_Vrim_DeleteLayer::CDV_UndoActionItem_Vrim_DeleteLayer(CDV_VrimObject* object)
    : CDV_UndoActionItem_Vrim_AddLayer(object, kUndoItemDeleteLayer)
{
  // The item owns the object from now on, so the caller must detach it from its parent without
  // deleting it.
  m_bOwnsObject = object != nullptr;
}

// Takes the live object out of its page. An item read from a file holds a separate copy, whose id
// names the live object; both are freed. A kept item has no copy and takes over the live object
// itself, so that PutObjectBack can return it later.
void CDV_UndoActionItem_Vrim_AddLayer::RemoveObject(CDV_VrimDocument* document)
{
  CDV_VrimPage* page = FindPage(document, m_nPageId);
  if (!page || (!m_pObject && !m_bKept))
    return;
  // A kept item whose object is in the page has no pointer left, so the id stored at recording
  // stands in.
  const int64_t id = m_pObject ? m_pObject->m_nId : m_nObjectId;
  CDV_VrimObject* taken = nullptr;
  if (CDV_VrimObject* live = page->FindObjectById(id))
  {
    // Only an object inside the page's tree goes; the page's root (the one object without a
    // parent), named by a damaged or foreign file, stays.
    if (live != m_pObject && live->GetParent())
    {
      // Its own list first as it stands, when an earlier item of a removal run took a child.
      CDV_VrimChildRemovalRun::Settle(live);
      // Done while the object is still in the tree, so that the page does not keep a reference to
      // an object about to leave it.
      page->ForgetLookedUp(live);
      live->RemoveFromParent();
      if (m_bKept)
        taken = live;
      else
        delete live;
    }
  }
  // Frees the copy before the live object is stored. In the opposite order this call would delete
  // the object just taken.
  ReleaseObjects();
  // A kept item holds the object itself until it goes back.
  if (taken)
  {
    m_pObject = taken;
    m_bOwnsObject = true;
  }
  // The insert point goes back to the one saved by Keep or read from the file, even when no live
  // object was found.
  if (document)
    document->SetInsertPoint(m_dX, m_dY);
}

// Returns the object to its recorded parent and gives up ownership. If the page or parent is gone,
// or the insertion is refused, the item still owns the object and its destructor frees it.
void CDV_UndoActionItem_Vrim_AddLayer::PutObjectBack(CDV_VrimDocument* document)
{
  CDV_VrimPage* page = FindPage(document, m_nPageId);
  if (!page || !m_pObject)
    return;
  // The object may have been read or kept apart from the page, so it and its descendants are tied
  // to the page found now.
  m_pObject->SetPageRecursive(page);
  if (m_nParentId >= 0)
  {
    if (CDV_VrimObject* parent = page->FindObjectById(m_nParentId))
    {
      // While a put-back run is open the object goes to the end of its parent first, and the index
      // takes effect when the run ends.
      if (CDV_UndoPutBackRun::Insert(parent, m_pObject, m_nIndex))
      {
        m_pObject = nullptr;
        m_bOwnsObject = false;
      }
    }
  }
  if (document)
    document->SetInsertPoint(m_dX, m_dY);
}

void CDV_UndoActionItem_Vrim_AddLayer::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  RemoveObject(document);
}

void CDV_UndoActionItem_Vrim_AddLayer::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  PutObjectBack(document);
}

// Undoing a deletion puts the object back, and redoing it removes the object again, with the
// methods of the add item in swapped roles.
void CDV_UndoActionItem_Vrim_DeleteLayer::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  PutObjectBack(document);
}

void CDV_UndoActionItem_Vrim_DeleteLayer::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  RemoveObject(document);
}

bool CDV_UndoActionItem_Vrim_AddLayer::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
  if (!m_pObject)
    return true;
  // The insert point is taken at commit time, not in the constructor, so it is the one in force
  // after the change.
  if (io && io->m_pDocument)
    io->m_pDocument->GetInsertPoint(&m_dX, &m_dY);
  WriteStart(writer);
  WriteIntAttr(writer, "pg", m_nPageId);
  WriteIntAttr(writer, "p", m_nParentId);
  WriteDoubleAttr(writer, "cx", m_dX);
  WriteDoubleAttr(writer, "cy", m_dY);
  WriteIntAttr(writer, "i", m_nIndex);
  writer.WriteString(">\n");
  // Without an io object nothing can be written, which counts as failure; the element is closed in
  // either case.
  const bool ok = io && io->WriteObject(writer, m_pObject);
  writer.WriteString("</item>\n");
  // An added object stays in its page; a deleted one now lives only in the file.
  ReleaseObjects();
  return ok;
}

// Does for a memory replay what WriteXml does for the file: it saves the insert point and drops
// the pointer to an object that stays in its page. RemoveObject then finds that object by its id.
void CDV_UndoActionItem_Vrim_AddLayer::Keep(CDV_VrimDocument* document)
{
  if (!m_pObject)
    return;
  if (document)
    document->GetInsertPoint(&m_dX, &m_dY);
  // An added object stays in its page; a deleted one lives on in the item.
  if (!m_bOwnsObject)
    m_pObject = nullptr;
}

bool CDV_UndoActionItem_Vrim_AddLayer::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                               CDV_UndoElementIO* io)
{
  m_nPageId = IntAttr(attributes, "pg", -1);
  m_nParentId = IntAttr(attributes, "p", -1);
  m_nIndex = IntAttr(attributes, "i", -1);
  m_dX = DoubleAttr(attributes, "cx", 0.0);
  m_dY = DoubleAttr(attributes, "cy", 0.0);
  if (io)
    io->m_nReadFlags |= kUndoFileReadValue;
  std::vector<CDV_XmlNode> children;
  // Unlike a page item, an object item without content is an error, as there would be nothing to
  // put back or to identify the object by.
  if (!GetChildElements(element, children))
    return false;
  for (const CDV_XmlNode& child : children)
  {
    CDV_VrimObject* object = io ? io->ReadObjectElement(child, FindPage(io->m_pDocument, m_nPageId)) : nullptr;
    if (!object)
      return false;
    object->ReapplyTransform(0);
    // Releases an object from an earlier child element, so the item ends up with the last one.
    ReleaseObjects();
    m_pObject = object;
    m_bOwnsObject = true;
    // The item element carries no object id of its own, so the id comes from the object read.
    m_nObjectId = object->m_nId;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Kind 5: layer attributes

CDV_UndoActionItem_Vrim_EditLayer::CDV_UndoActionItem_Vrim_EditLayer(CDV_VrimObject* object)
    : CDV_UndoActionItem_Vrim(kUndoItemEditLayer), m_pObject(object)
{
  // The before values go into a new object of the same class that serves purely as a container and
  // never enters the page. If none can be made, Undo changes nothing.
  if (!object)
    return;
  m_nPageId = object->m_pPage ? object->m_pPage->GetId() : -1;
  m_nObjectId = object->m_nId;
  m_nParentId = object->GetParent() ? object->GetParent()->m_nId : 0;
  m_pBefore = object->NewInstance();
  if (m_pBefore)
    object->CopyAttributesTo(m_pBefore, kLayerAttributeMask);
}

CDV_UndoActionItem_Vrim_EditLayer::~CDV_UndoActionItem_Vrim_EditLayer()
{
  ReleaseObjects();
}

void CDV_UndoActionItem_Vrim_EditLayer::ReleaseObjects()
{
  delete m_pBefore;
  delete m_pAfter;
  m_pBefore = nullptr;
  m_pAfter = nullptr;
}

// Copies just the attribute groups of the layer mask, so other changes to the object survive. A
// target that no longer exists is skipped.
void CDV_UndoActionItem_Vrim_EditLayer::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
  if (target && m_pBefore)
    m_pBefore->CopyAttributesTo(target, kLayerAttributeMask);
}

// The after container is filled only by ReadXml, so this has an effect only on an item read back
// from the file.
void CDV_UndoActionItem_Vrim_EditLayer::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
  if (target && m_pAfter)
    m_pAfter->CopyAttributesTo(target, kLayerAttributeMask);
}

// The after side is written straight from the live object, so the object must still exist and
// already carry its new attributes.
bool CDV_UndoActionItem_Vrim_EditLayer::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io)
{
  if (!m_pObject)
    return true;
  if (!io)
    return false;
  WriteStart(writer);
  WriteIntAttr(writer, "pg", m_nPageId);
  WriteIntAttr(writer, "p", m_nParentId);
  WriteIntAttr(writer, "i", m_nObjectId);
  // The before element is written even when there are no before values, so both sides are present
  // in the file.
  writer.WriteString(">\n<attr0");
  if (m_pBefore)
    io->WriteLayerAttributes(writer, m_pBefore);
  writer.WriteString(" />\n<attr1");
  io->WriteLayerAttributes(writer, m_pObject);
  writer.WriteString(" />\n</item>\n");
  return true;
}

bool CDV_UndoActionItem_Vrim_EditLayer::ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes,
                                                CDV_UndoElementIO* io)
{
  m_nPageId = IntAttr(attributes, "pg", -1);
  m_nParentId = IntAttr(attributes, "p", -1);
  m_nObjectId = IntAttr(attributes, "i", -1);
  return ReadSides(element, "attr", [this, io](int side, const CDV_XmlNode&, const CDV_XmlAttributeList& list) {
    CDV_VrimObject*& values = side == 0 ? m_pBefore : m_pAfter;
    // A plain base object is enough to hold the values, since just the layer attributes are read
    // into it and copied out.
    if (!values)
      values = new CDV_VrimObject();
    if (io)
      io->ReadLayerAttributes(list, values);
  });
}

// ---------------------------------------------------------------------------------------------
// Runs of objects put back

namespace {

// The run now collecting insertions; null means that objects go straight to their index.
CDV_UndoPutBackRun* g_pPutBackRun = nullptr;

// The free slot with the rank (0 first) among the slots of a Fenwick tree of free-slot counts.
size_t TakeFreeSlot(std::vector<int64_t>& tree, int64_t rank)
{
  // Slots count from 1 inside the tree and entry 0 is unused. Each entry sums the free slots of a
  // block ending at its position. The rank must be below the number of free slots, or the result
  // lies past the last slot.
  const size_t size = tree.size() - 1;
  size_t step = 1;
  while (step * 2 <= size)
    step *= 2;
  // Walks down by halving steps, skipping blocks whose free slots all come before the wanted one.
  // With 4 free slots the tree is 0, 1, 2, 1, 4; for rank 2 the step of 4 is refused, the step of
  // 2 is taken and leaves rank 0, and the step of 1 is refused, giving slot 2.
  size_t at = 0;
  for (; step > 0; step /= 2)
  {
    if (at + step <= size && tree[at + step] <= rank)
    {
      at += step;
      rank -= tree[at];
    }
  }
  // Slot at (0-based) is the one; it is taken.
  for (size_t i = at + 1; i <= size; i += i & (~i + 1))
    --tree[i];
  return at;
}

}  // namespace

// The insertions made into one parent during a run. The parent is not owned and must live until
// the run ends.
struct CDV_UndoPutBackRun::Pending
{
  CDV_VrimObject* parent = nullptr;
  // The number of children before the run's first insertion; they stay at the front of the list
  // until End sorts it.
  size_t baseCount = 0;
  // The children put in, in their order, each with its index at its time.
  std::vector<std::pair<CDV_VrimObject*, int64_t>> inserted;
};

// Only the outermost run collects. One opened inside it stays idle, and its insertions go to the
// outer run.
CDV_UndoPutBackRun::CDV_UndoPutBackRun()
{
  if (!g_pPutBackRun)
    g_pPutBackRun = this;
}

CDV_UndoPutBackRun::~CDV_UndoPutBackRun()
{
  if (g_pPutBackRun == this)
  {
    // Cleared before the sorting, so that insertions from here on go directly to their index.
    g_pPutBackRun = nullptr;
    End();
  }
}

// Appends the child at once, so that later items can already find it in the page, and notes the
// index it should have. Placing all children in one pass at the end avoids shifting the list for
// each of them. The index counts the children as they would stand after the earlier insertions.
bool CDV_UndoPutBackRun::Insert(CDV_VrimObject* parent, CDV_VrimObject* child, int64_t index)
{
  if (!parent)
    return false;
  CDV_UndoPutBackRun* run = g_pPutBackRun;
  if (!run)
    return parent->InsertChild(child, index);
  Pending* pending = nullptr;
  for (const std::unique_ptr<Pending>& entry : run->m_vecParents)
    if (entry->parent == parent)
      pending = entry.get();
  // The count before the call shows whether the child was really added, and is also the highest
  // index allowed.
  const size_t before = parent->m_vecChildren.size();
  if (!parent->InsertChild(child, static_cast<int64_t>(before)))
    return false;
  if (parent->m_vecChildren.size() != before + 1)
    return true;  // already listed: nothing moved
  if (!pending)
  {
    run->m_vecParents.push_back(std::make_unique<Pending>());
    pending = run->m_vecParents.back().get();
    pending->parent = parent;
    pending->baseCount = before;
  }
  const int64_t count = static_cast<int64_t>(before);
  // Limits the index to the range from 0 to the count: with 3 children, -1 becomes 0 and 7 becomes
  // 3. This keeps the rank within the free slots when End places the child.
  pending->inserted.emplace_back(child, index < 0 ? 0 : index > count ? count : index);
  return true;
}

void CDV_UndoPutBackRun::End()
{
  for (const std::unique_ptr<Pending>& pending : m_vecParents)
  {
    std::vector<CDV_VrimObject*>& children = pending->parent->m_vecChildren;
    const size_t total = pending->baseCount + pending->inserted.size();
    // If children were removed or added outside the run, the recorded ranks no longer fit, so this
    // parent keeps the order it has.
    if (children.size() != total)
      continue;
    // Taken from the last insertion back, each child's index ranks it among the slots the
    // later ones left free; the children there before the run were appended in their order.
    std::vector<int64_t> tree(total + 1, 0);
    // Builds the tree in one pass: each entry adds its sum to the next larger block that contains
    // it, found by adding the lowest set bit.
    for (size_t i = 1; i <= total; ++i)
    {
      tree[i] += 1;
      if (const size_t up = i + (i & (~i + 1)); up <= total)
        tree[up] += tree[i];
    }
    std::vector<CDV_VrimObject*> ordered(total, nullptr);
    // Example: A and B are there, C goes in at 0, then D at 1, so the list is A, B, C, D. D takes
    // free slot 1, C takes slot 0, and B and A fill slots 3 and 2. The result C, D, A, B is what
    // direct insertions would have given.
    for (size_t j = pending->inserted.size(); j-- > 0;)
      ordered[TakeFreeSlot(tree, pending->inserted[j].second)] = pending->inserted[j].first;
    // Going backwards, child i is placed when exactly i + 1 slots are free, so it takes the last
    // of them and the old order is kept.
    for (size_t i = pending->baseCount; i-- > 0;)
      ordered[TakeFreeSlot(tree, static_cast<int64_t>(i))] = children[i];
    children.swap(ordered);
  }
  // Forgets the parents, so another call would not sort them a second time.
  m_vecParents.clear();
}
