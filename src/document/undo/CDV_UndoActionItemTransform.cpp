// Kind 8: the transform of an object and of all its descendants, with their gradients.
#include <string>
#include <vector>

#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/internal/undo/CDV_UndoItemXml.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

using namespace vrim_undoxml;

namespace {

// TransformSlot turns a letter back into an index by subtracting 'a', so these names must stay an
// unbroken run of letters in array order: entry 0 is "a", entry 8 is "i".
const char* const kMatrixNames[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};

void SetIdentity(double m[9])
{
  // The multiples of 4 are indices 0, 4 and 8, the diagonal of a 3 by 3 matrix whether it is
  // stored by rows or by columns.
  for (int i = 0; i < 9; ++i)
    m[i] = (i % 4 == 0) ? 1.0 : 0.0;
}

void WriteMatrix(CDV_XmlWriter& writer, const char* prefix, const char* suffix, const double m[9])
{
  // Names are built as prefix, letter, suffix: "g", "a" and "2" give "ga2", the first entry of the
  // gradient's matrix after the change.
  for (int i = 0; i < 9; ++i)
    WriteDoubleAttr(writer, (std::string(prefix) + kMatrixNames[i] + suffix).c_str(), m[i]);
}

void WritePoints(CDV_XmlWriter& writer, const char* const names[4], const double p[4])
{
  for (int i = 0; i < 4; ++i)
    WriteDoubleAttr(writer, names[i], p[i]);
}

// Each group names x and y of the first point, then x and y of the second, the order in which
// CaptureTransformNode fills the four values and ApplyNode takes them out. Here an "R" marks the
// state before the change, while in the matrix names a "2" marks the state after it.
const char* const kGradientBefore[4] = {"gx1R", "gy1R", "gx2R", "gy2R"};
const char* const kGradientAfter[4] = {"gx1", "gy1", "gx2", "gy2"};
const char* const kRadialBefore[4] = {"grx1R", "gry1R", "grx2R", "gry2R"};
const char* const kRadialAfter[4] = {"grx1", "gry1", "grx2", "gry2"};

// The object's transforms before and after the change, with its gradient's and its children's,
// as its transform element holds them.
void CaptureTransformNode(CDV_VrimObject* object, CDV_VrimTransformSnapshot& node)
{
  // The state before comes from the object's saved matrix and the state after from its current
  // one, so the capture must run once the change is made and while the saved matrix still holds
  // the old state.
  for (int i = 0; i < 9; ++i)
  {
    node.m_matBefore[i] = object->m_mtxSaved[i];
    node.m_matAfter[i] = object->m_mtxTransform[i];
  }
  CDV_VrimGradient* gradient = nullptr;
  if (object->GetGradient(gradient) == 0 && gradient)
  {
    for (int i = 0; i < 9; ++i)
    {
      node.m_matGradientBefore[i] = gradient->m_matSavedTransform[i];
      node.m_matGradientAfter[i] = gradient->m_matTransform[i];
    }
    // This table and the next run in parallel, so their four entries must keep the same order. The
    // radial points before the change are elements 4 and 5 of m_ptSaved, not 2 and 3.
    const CDV_Point* const sides[4][2] = {{&gradient->m_ptSaved[0], &gradient->m_ptSaved[1]},
                                          {&gradient->m_ptBase[0], &gradient->m_ptBase[1]},
                                          {&gradient->m_ptSaved[4], &gradient->m_ptSaved[5]},
                                          {&gradient->m_ptBaseRadius[0], &gradient->m_ptBaseRadius[1]}};
    double* const values[4] = {node.m_ptGradientBefore, node.m_ptGradientAfter, node.m_ptRadialBefore,
                               node.m_ptRadialAfter};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 2; ++i)
      {
        values[k][2 * i] = sides[k][i]->x;
        values[k][2 * i + 1] = sides[k][i]->y;
      }
  }
  // WriteXml and Keep both capture into the same root node; without this a second capture would
  // append the children again.
  ClearTransformSnapshotChildren(node);
  for (CDV_VrimObject* child : object->m_vecChildren)
  {
    // A null child gets no node, so the node's list can be shorter than the object's.
    // WriteTransformElement skips the same ones to stay in step.
    if (!child)
      continue;
    auto childNode = std::make_unique<CDV_VrimTransformSnapshot>();
    CaptureTransformNode(child, *childNode);
    node.m_vecChildren.push_back(std::move(childNode));
  }
}

// The transform element of a captured node, its children's inside it; the gradient's values
// only for an object with a gradient.
void WriteTransformElement(CDV_XmlWriter& writer, const CDV_VrimTransformSnapshot& node, CDV_VrimObject* object)
{
  writer.WriteString("<transform");
  WriteMatrix(writer, "", "", node.m_matBefore);
  WriteMatrix(writer, "", "2", node.m_matAfter);
  CDV_VrimGradient* gradient = nullptr;
  // The node has no flag for whether gradient values were captured, so the live object is asked
  // again.
  if (object->GetGradient(gradient) == 0 && gradient)
  {
    WriteMatrix(writer, "g", "", node.m_matGradientBefore);
    WriteMatrix(writer, "g", "2", node.m_matGradientAfter);
    WritePoints(writer, kGradientBefore, node.m_ptGradientBefore);
    WritePoints(writer, kGradientAfter, node.m_ptGradientAfter);
    WritePoints(writer, kRadialBefore, node.m_ptRadialBefore);
    WritePoints(writer, kRadialAfter, node.m_ptRadialAfter);
  }
  writer.WriteString(" >\n");
  // Counts only the children that are not null, as the capture did: for children A, null, B the
  // nodes are 0 and 1, and B takes node 1. The object's child list must not change between the
  // capture and this call.
  size_t next = 0;
  for (CDV_VrimObject* child : object->m_vecChildren)
    if (child)
      WriteTransformElement(writer, *node.m_vecChildren[next++], child);
  writer.WriteString("</transform>\n");
}

// The value a transform attribute sets: a matrix entry ("a" to "i", "g" before for the
// gradient's, "2" after for the state after the change) or a gradient point; null for another
// name.
double* TransformSlot(const std::string& name, CDV_VrimTransformSnapshot& node)
{
  // A leading "g" is a prefix only when a letter from "a" to "i" follows; "g" and "g2" are entry 6
  // of the object's own matrices. For "gc2" the letter is at 1 and one character is left, which
  // gives entry 2 of the gradient's matrix after the change. "gx1" has two characters left after
  // its "g" and goes on to the point names.
  const bool gradient = name.size() >= 2 && name[0] == 'g' && name[1] >= 'a' && name[1] <= 'i';
  const size_t letter = gradient ? 1 : 0;
  // The empty name is handled apart because the unsigned subtraction would wrap round to a huge
  // value.
  const size_t rest = name.empty() ? 0 : name.size() - letter - 1;
  if (!name.empty() && name[letter] >= 'a' && name[letter] <= 'i' &&
      (rest == 0 || (rest == 1 && name[letter + 1] == '2')))
  {
    double* matrix = gradient ? (rest == 0 ? node.m_matGradientBefore : node.m_matGradientAfter)
                              : (rest == 0 ? node.m_matBefore : node.m_matAfter);
    return &matrix[name[letter] - 'a'];
  }
  const struct
  {
    const char* const* names;
    double* values;
  } points[4] = {{kGradientBefore, node.m_ptGradientBefore},
                 {kGradientAfter, node.m_ptGradientAfter},
                 {kRadialBefore, node.m_ptRadialBefore},
                 {kRadialAfter, node.m_ptRadialAfter}};
  // The address returned lies inside the node, so the caller writes straight into the snapshot and
  // must not keep the pointer longer than the node.
  for (const auto& group : points)
    for (int i = 0; i < 4; ++i)
      if (name == group.names[i])
        return &group.values[i];
  return nullptr;
}

// A saved matrix whose every entry reads -1 was never set.
void SettleMatrix(double m[9])
{
  // A single entry other than -1 keeps the whole matrix as it was read, even when the other eight
  // are -1.
  for (int i = 0; i < 9; ++i)
    if (m[i] != -1.0)
      return;
  SetIdentity(m);
}

// Every matrix of the node and its children settled.
void SettleNode(CDV_VrimTransformSnapshot& node)
{
  for (double* m : {node.m_matBefore, node.m_matAfter, node.m_matGradientBefore, node.m_matGradientAfter})
    SettleMatrix(m);
  for (const std::unique_ptr<CDV_VrimTransformSnapshot>& child : node.m_vecChildren)
    SettleNode(*child);
}

// An attribute the element lacks leaves its slot as the node had it: in a newly made node, an
// identity entry or a zero coordinate. Names unknown to TransformSlot are passed over.
void ReadTransformElement(const CDV_XmlNode& element, CDV_VrimTransformSnapshot& node)
{
  CDV_XmlAttributeList list;
  if (element.GetAttributes(list))
  {
    // One pass over the attributes (an element without a gradient has none of its names, and a
    // search for each of them would pass over all the others).
    const int count = list.GetCount();
    std::string name;
    CDV_XmlNode value;
    for (int i = 0; i < count; ++i)
      if (list.GetItem(i, name, value))
        if (double* slot = TransformSlot(name, node))
          *slot = value.GetDoubleValue(*slot);
    for (double* m : {node.m_matBefore, node.m_matAfter, node.m_matGradientBefore, node.m_matGradientAfter})
      SettleMatrix(m);
  }
  // Children already in the node are replaced, not added to. The order of the child elements
  // becomes the order of the nodes, and ApplyNode matches nodes to objects by that position alone.
  ClearTransformSnapshotChildren(node);
  std::vector<CDV_XmlNode> children;
  GetChildElements(element, children);
  for (const CDV_XmlNode& child : children)
  {
    if (NodeName(child) != "transform")
      continue;
    auto childNode = std::make_unique<CDV_VrimTransformSnapshot>();
    ReadTransformElement(child, *childNode);
    node.m_vecChildren.push_back(std::move(childNode));
  }
}

void ApplyNode(const CDV_VrimTransformSnapshot& node, CDV_VrimObject* object, bool after)
{
  const double* m = after ? node.m_matAfter : node.m_matBefore;
  for (int i = 0; i < 9; ++i)
    object->m_mtxTransform.Edit()[i] = m[i];
  CDV_VrimGradient* gradient = nullptr;
  if (object->GetGradient(gradient) == 0 && gradient)
  {
    const double* g = after ? node.m_matGradientAfter : node.m_matGradientBefore;
    for (int i = 0; i < 9; ++i)
    {
      gradient->m_matTransform[i] = g[i];
      // The saved matrix takes the same values as the current one, so a later change to the
      // gradient starts from the restored state.
      gradient->m_matSavedTransform[i] = g[i];
    }
    const double* p = after ? node.m_ptGradientAfter : node.m_ptGradientBefore;
    const double* r = after ? node.m_ptRadialAfter : node.m_ptRadialBefore;
    for (int i = 0; i < 2; ++i)
    {
      gradient->m_ptBase[i] = CDV_Point{p[2 * i], p[2 * i + 1]};
      gradient->m_ptDraw[i] = gradient->m_ptBase[i];
      gradient->m_ptBaseRadius[i] = CDV_Point{r[2 * i], r[2 * i + 1]};
      gradient->m_ptDrawRadius[i] = gradient->m_ptBaseRadius[i];
    }
  }
  // With another number of children, positions no longer tell which node belongs to which child,
  // so the descendants are left alone. This object's own matrix and gradient have already been set
  // by then.
  if (static_cast<size_t>(object->GetChildCount()) != node.m_vecChildren.size())
    return;
  for (size_t i = 0; i < node.m_vecChildren.size(); ++i)
    if (CDV_VrimObject* child = object->m_vecChildren[i])
      ApplyNode(*node.m_vecChildren[i], child, after);
}

}  // namespace

// The matrices are set here because InitTransformSnapshot only zeroes the points and empties the
// child list; calling that on a used node leaves its matrices as they were.
CDV_VrimTransformSnapshot::CDV_VrimTransformSnapshot()
{
  SetIdentity(m_matBefore);
  SetIdentity(m_matAfter);
  SetIdentity(m_matGradientBefore);
  SetIdentity(m_matGradientAfter);
  InitTransformSnapshot(*this);
}

void InitTransformSnapshot(CDV_VrimTransformSnapshot& node)
{
  for (double* points : {node.m_ptGradientBefore, node.m_ptGradientAfter, node.m_ptRadialBefore, node.m_ptRadialAfter})
    for (int i = 0; i < 4; ++i)
      points[i] = 0.0;
  node.m_vecChildren.clear();
}

// This and ReleaseTransformSnapshot call each other down to the leaves, so a child's whole subtree
// is gone before the child itself is deleted.
void ClearTransformSnapshotChildren(CDV_VrimTransformSnapshot& node)
{
  for (std::unique_ptr<CDV_VrimTransformSnapshot>& child : node.m_vecChildren)
  {
    if (!child)
      continue;
    ReleaseTransformSnapshot(*child);
    child.reset();
  }
  node.m_vecChildren.clear();
}

void ReleaseTransformSnapshot(CDV_VrimTransformSnapshot& node)
{
  ClearTransformSnapshotChildren(node);
  // Clearing a vector keeps its capacity; swapping it with an empty temporary gives the memory
  // back.
  std::vector<std::unique_ptr<CDV_VrimTransformSnapshot>>().swap(node.m_vecChildren);
}

CDV_UndoActionItem_Vrim_EditObjectTransform::CDV_UndoActionItem_Vrim_EditObjectTransform(CDV_VrimObject* object)
    : CDV_UndoActionItem_Vrim(kUndoItemEditObjectTransform), m_pObject(object)
{
  if (!object)
    return;
  m_nPageId = GetUndoPageIdOf(object);
  m_nObjectId = object->m_nId;
}

CDV_UndoActionItem_Vrim_EditObjectTransform::~CDV_UndoActionItem_Vrim_EditObjectTransform()
{
  ReleaseTransformSnapshot(m_root);
}

void CDV_UndoActionItem_Vrim_EditObjectTransform::Apply(CDV_VrimDocument* document, bool after)
{
  // The object is found by its ids and not through m_pObject, which Keep sets to null and ReadXml
  // does not set. When it is not found, the replay changes nothing.
  CDV_VrimObject* target = FindUndoTarget(document, m_nPageId, m_nObjectId);
  if (!target)
    return;
  ApplyNode(m_root, target, after);
  // The points follow the restored matrices.
  target->ReapplyTransform(0);
}

void CDV_UndoActionItem_Vrim_EditObjectTransform::Undo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  Apply(document, false);
}

void CDV_UndoActionItem_Vrim_EditObjectTransform::Redo(CDV_VrimDocument* document, CDV_UndoElementIO*)
{
  Apply(document, true);
}

bool CDV_UndoActionItem_Vrim_EditObjectTransform::WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO*)
{
  // An item without an object writes nothing and still counts as a success; after Keep this is the
  // case too.
  if (!m_pObject)
    return true;
  WriteStart(writer);
  WriteIntAttr(writer, "pg", m_nPageId);
  WriteIntAttr(writer, "i", m_nObjectId);
  writer.WriteString(">\n");
  // The capture must come first: the writer takes the values from m_root but looks to the live
  // object for its gradient and children.
  CaptureTransformNode(m_pObject, m_root);
  WriteTransformElement(writer, m_root, m_pObject);
  writer.WriteString("</item>\n");
  return true;
}

void CDV_UndoActionItem_Vrim_EditObjectTransform::Keep(CDV_VrimDocument*)
{
  if (!m_pObject)
    return;
  CaptureTransformNode(m_pObject, m_root);
  // The replays give the values a reader of the written element would settle on.
  SettleNode(m_root);
  // From here on the item no longer depends on the object staying alive, and a second Keep returns
  // at once instead of replacing the captured state with a later one.
  m_pObject = nullptr;
}

bool CDV_UndoActionItem_Vrim_EditObjectTransform::ReadXml(const CDV_XmlNode& element,
                                                          const CDV_XmlAttributeList& attributes, CDV_UndoElementIO*)
{
  m_nPageId = IntAttr(attributes, "pg", -1);
  m_nObjectId = IntAttr(attributes, "i", -1);
  std::vector<CDV_XmlNode> children;
  if (!GetChildElements(element, children))
    return false;
  for (const CDV_XmlNode& child : children)
    if (NodeName(child) == "transform")
      ReadTransformElement(child, m_root);
  return true;
}
