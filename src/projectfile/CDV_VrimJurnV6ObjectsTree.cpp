// Version 6: the object tree elements (dispatch by kind and by element name, groups, folders,
// canvas groups, shapes, rhinestone shapes and the generic "object" and "object_group").

#include <optional>
#include <string>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace {
// Objects nest at most this deep in a file; deeper ones are not read. Without a limit a file
// nested deeply enough would exhaust the stack, and the time to read grows with the square of
// the depth.
constexpr int kMaxObjectDepth = 128;
// The nesting of the object element being read on this thread.
thread_local int t_nObjectDepth = 0;

// The kind an element name asks for, for the classes made through the hooks.
int KindOfElement(const std::string& name)
{
  // The four text element names share one kind here. Which of them the file held reaches only
  // newObjectForElement, which VrimJurnNewObjectForElement calls with the name itself.
  // "group_path" is not among them, because that name makes its own class there.
  if (name == "group_text" || name == "group_text_vert" || name == "group_text_arch" || name == "group_text_path")
    return kVrimKindText;
  if (name == "shape_rhinestone")
    return kVrimKindRhinestone;
  if (name == "image")
    return kVrimKindImage;
  if (name == "glyph")
    return kVrimKindGlyph;
  // 0 means that no hook is asked: VrimJurnNewObjectForElement tests the result as a condition, so
  // a kind returned from here must not be 0.
  return 0;
}

// The names of the object elements (other than "object" and "object_group").
bool IsObjectElement(const std::string& name)
{
  // The text names come in through KindOfElement, so a text name added there is accepted here as
  // well. ReadGenericObject needs this list to tell child objects from elements it does not know,
  // which it passes over.
  return name == "shape" || name == "group" || name == "group_folder" || name == "group_canvas" ||
         name == "group_path" || name == "shape_rhinestone" || name == "image" || KindOfElement(name) == kVrimKindText;
}

// The parts of a shape after its start tag: transform, outline, effect records, preset, binding
// and "gleamrun_file" (shapes and generic objects).
void WriteShapeParts(CDV_VrimJurnV6& jurn, CDV_VrimObject* object, CDV_XmlWriter& w)
{
  jurn.WriteTransform(object, w);
  jurn.WritePathList(object, w);
  VrimJurnWriteEffects(jurn, object, w, true);
  jurn.WriteCutMaterialPreset(object, w);
  jurn.WriteTemplateBinding(object, w);
  jurn.WriteGleamrunFile(object, w);
}

// The style, and the stones when the object has a rhinestone fill, once all its parts are read.
void FinishShapeRead(CDV_VrimObject* object)
{
  // Child elements may come in any order, so this has to wait until the loop over them has ended.
  // A rebuild started straight from the "rhinestone" element could run before "path_list" or
  // "transform" had been read.
  object->SetStyle(object->m_nStyle, true);
  if (object->Rare().m_pRhinestoneSettings)
    object->RebuildRhinestone();
}
}  // namespace

// Writes the children in index order, and ReadObjects adds them back in the order of the file, so
// their order is kept. The wrapper is written even when there are no children. Nested containers
// come back here through WriteObject. parent must not be null.
void VrimJurnWriteChildObjects(CDV_VrimJurnV6& jurn, CDV_VrimObject* parent, CDV_XmlWriter& w)
{
  w.WriteString("<objects>\n");
  for (int64_t i = 0; i < parent->GetChildCount(); ++i)
    jurn.WriteObject(parent->GetChild(i), w);
  w.WriteString("</objects>\n");
}

// Never answers null: a name not known here, or one whose hooks are unset or make nothing, ends as
// a CDV_VrimObjectShape. The caller owns the result. ReadObject picks the reader from the object's
// kind and not from the name, so the class made here decides how the element is read.
CDV_VrimObject* VrimJurnNewObjectForElement(const std::string& name)
{
  if (name == "group")
    return new CDV_VrimObjectGroup();
  if (name == "group_folder")
    return new CDV_VrimObjectGroupFolder();
  if (name == "group_path")
    return new CDV_VrimObjectGroupPath();
  if (name == "group_canvas")
    return new CDV_VrimObjectCanvas();
  // Containers of the other kinds are written as "object_group" with their children: they come
  // back as clipping groups so that the children are kept.
  if (name == "object_group")
    return new CDV_VrimObjectGroupClipping();
  // Two hooks are tried in turn, the first with the exact name, the second with the kind alone:
  // for "group_text_arch" the first sees that name, the second just kVrimKindText. A hook that is
  // unset or answers null passes the choice on.
  if (const int kind = KindOfElement(name))
  {
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (hooks.newObjectForElement)
      if (CDV_VrimObject* object = hooks.newObjectForElement(name.c_str()))
        return object;
    CDV_VrimObjectHooks& objectHooks = GetObjectHooks();
    if (objectHooks.newObjectOfKind)
      if (CDV_VrimObject* object = objectHooks.newObjectOfKind(kind))
        return object;
  }
  return new CDV_VrimObjectShape();
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void CDV_VrimJurnV6::WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
  if (!object)
    return;
  // Keep these cases in step with the switch in ReadObject, where each kind has the matching
  // reader. A kind without a case, such as kVrimKindClippingGroup, goes to WriteGenericObject.
  switch (object->m_nKind)
  {
    case kVrimKindGroup: WriteGroup(object, writer); break;
    case kVrimKindShape: WritePlainShape(object, writer); break;
    case kVrimKindGlyph: WriteGlyph(object, writer); break;
    case kVrimKindText: WriteText(object, writer); break;
    case kVrimKindRhinestone: WriteRhinestoneObject(object, writer); break;
    case kVrimKindImage: WriteImage(object, writer); break;
    case kVrimKindFolder: WriteFolder(object, writer); break;
    case kVrimKindTextOnPath: WriteTextOnPath(object, writer); break;
    case kVrimKindCanvas: WriteCanvasGroup(object, writer); break;
    default: WriteGenericObject(object, writer); break;
  }
}

bool CDV_VrimJurnV6::ReadObjects(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
  // While a file is read, each object's elements are freed as soon as the list has moved past
  // them, so that the parsed file shrinks while the document grows.
  CDV_XmlNodeList children;
  node.GetChildren(children);
  CDV_XmlNode child;
  CDV_XmlNode done;
  // A clipped or masked container (or one that holds a clipping group) measures what it shows
  // again over all of its children at each child it takes (100,000 children would cost 100,000
  // squared steps): they come in under a bounds batch, which measures it once, when the last is
  // in.
  std::optional<CDV_VrimParentBoundsBatch> batch;
  // Stays 0 without a parent, so no batch is opened for objects that are only read and then
  // deleted.
  int clip = 0;
  if (parent)
    parent->GetClip(clip);
  // The batch lives until this function returns, which is after the last AddChild. Declared inside
  // the loop it would end with each child, and the measuring would be done again each time.
  if (clip == 1 || clip == 2)
    batch.emplace();
  for (int i = 0; children.GetItem(i, child); ++i)
  {
    // GetItem has already fetched the next element, so the one before it can go without cutting
    // the walk short. With children a, b and c, a is freed once b is in hand, b once c is, and c
    // after the loop.
    if (m_bFreeReadObjects)
      done.FreeElement();
    CDV_VrimObject* object = ReadObjectElement(CDV_String(NameOf(child).c_str()), child);
    // Set before the null test, so that the element of an object that could not be read is freed
    // as well.
    done = child;
    if (!object)
      continue;
    // The match needs the object with its attributes read, so it follows the read; it also comes
    // before the parent takes the object.
    m_context.MatchPendingSelection(object);
    // A container that is not clipped itself gets its batch at its first clipping group, just
    // before that child is added. The test on batch matters because emplace on a filled optional
    // would first end the running batch. With a shape and two clipping groups, the second child
    // opens it and the third leaves it alone.
    if (parent && !batch && object->m_nKind == kVrimKindClippingGroup)
      batch.emplace();
    if (parent)
      parent->AddChild(object);
    else
      delete object;
  }
  if (m_bFreeReadObjects)
    done.FreeElement();
  return true;
}

CDV_VrimObject* CDV_VrimJurnV6::ReadObjectElement(const CDV_String& name, const CDV_XmlNode& node)
{
  // A null buffer is replaced because a std::string must not be built from a null pointer.
  CDV_VrimObject* object = VrimJurnNewObjectForElement(name.GetBuffer() ? name.GetBuffer() : "");
  if (!ReadObject(object, node))
  {
    // The object is released here on failure, so a caller only has to test the pointer; on success
    // the caller owns it.
    delete object;
    return nullptr;
  }
  return object;
}

bool CDV_VrimJurnV6::ReadObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
  if (!object)
    return false;
  // The destructor lowers the count on every way out, the refusal below and exceptions included.
  // With a plain increment an early return would leave the count raised, and later objects on this
  // thread would be refused too soon.
  struct DepthGuard
  {
    DepthGuard() { ++t_nObjectDepth; }
    ~DepthGuard() { --t_nObjectDepth; }
  } depth;
  // The count already includes this object: at level 128 the test 128 > 128 is false and the
  // object is read, at level 129 it is refused. m_nBodyError records the loss in the context,
  // while the enclosing objects go on being read.
  if (t_nObjectDepth > kMaxObjectDepth)
  {
    m_context.m_nBodyError = 1;
    return false;
  }
  // Container readers come back to this method for their children, whether through ReadObjects,
  // ReadObjectElement or ReadBareChild, so counting the depth here covers all of these routes.
  switch (object->m_nKind)
  {
    case kVrimKindGroup: return ReadGroup(object, node);
    case kVrimKindShape: return ReadPlainShape(object, node);
    case kVrimKindGlyph: return ReadGlyph(object, node);
    case kVrimKindText: return ReadText(object, node);
    case kVrimKindRhinestone: return ReadRhinestoneObject(object, node);
    case kVrimKindImage: return ReadImage(object, node);
    case kVrimKindFolder: return ReadFolder(object, node);
    case kVrimKindTextOnPath: return ReadTextOnPath(object, node);
    case kVrimKindCanvas: return ReadCanvasGroup(object, node);
    default: return ReadGenericObject(object, node);
  }
}

// ---------------------------------------------------------------------------------------------
// Effect children shared by the element writers and readers

void VrimJurnWriteEffects(CDV_VrimJurn& jurn, CDV_VrimObject* object, CDV_XmlWriter& w, bool withFills)
{
  jurn.WriteObjectRhinestone(object, w);
  jurn.WriteLattice(object, w);
  jurn.WriteLineFill(object, w);
  jurn.WritePierce(object, w);
  // With withFills false only the four records above are written.
  if (withFills)
  {
    jurn.WritePatternFill(object, w);
    jurn.WriteGradientFill(object, w);
  }
}

// The answer tells whether the name belongs here, not whether the record could be read. An
// unreadable "lattice" still answers true and sets nothing on the object, so the caller does not
// try the name as something else. The final false lets ReadGenericObject go on to child objects.
bool VrimJurnReadEffectChild(CDV_VrimJurn& jurn, CDV_VrimObject* object, const std::string& name,
                             const CDV_XmlNode& child)
{
  CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  if (name == "rhinestone")
  {
    // A hook that is set replaces the plain constructor and may answer null, which is why record
    // is tested before it is read. The record stays owned by this function and is deleted whether
    // or not the read succeeds; deleting null does nothing. "lattice" and "pierce" work the same
    // way.
    CDV_VrimRhinestoneSettings* record = hooks.newRhinestone ? hooks.newRhinestone() : new CDV_VrimRhinestoneSettings();
    if (record && jurn.ReadRhinestone(record, child))
      object->SetRhinestoneFill(record, false);
    delete record;
    return true;
  }
  if (name == "lattice")
  {
    CDV_VrimLatticeSettings* record = hooks.newLattice ? hooks.newLattice() : new CDV_VrimLatticeSettings();
    if (record && jurn.ReadLattice(record, child))
      object->SetLatticeFill(record, false);
    delete record;
    return true;
  }
  if (name == "linefill")
  {
    // There is no maker hook for line fills, so a local record is enough.
    CDV_VrimLineFillSettings record;
    if (jurn.ReadLineFill(&record, child))
      object->SetLineFill(&record, false, nullptr);
    return true;
  }
  if (name == "pierce")
  {
    CDV_VrimPierceSettings* record = hooks.newPierce ? hooks.newPierce() : new CDV_VrimPierceSettings();
    if (record && jurn.ReadPierce(record, child))
      object->SetPierce(record, false);
    delete record;
    return true;
  }
  if (name == "pattern_fill")
  {
    // Pattern fills are made and released through hooks alone. Without newPatternFill the element
    // is passed over, yet it still counts as handled.
    CDV_VrimPatternFill* record = hooks.newPatternFill ? hooks.newPatternFill() : nullptr;
    if (record)
    {
      if (jurn.ReadPatternFill(record, child))
        object->SetPatternFill(record);
      if (hooks.deletePatternFill)
        hooks.deletePatternFill(record);
    }
    return true;
  }
  if (name == "gradient_fill")
  {
    CDV_VrimGradient gradient;
    if (jurn.ReadGradientFill(&gradient, child))
      object->SetGradient(&gradient, nullptr);
    return true;
  }
  if (name == "cmpreset")
  {
    CDV_VrimCutMaterialPreset preset;
    if (jurn.ReadCutMaterialPreset(&preset, child))
      object->SetCutMaterialPreset(&preset);
    return true;
  }
  if (name == "template_dsrc")
  {
    jurn.ReadTemplateBinding(object, child);
    return true;
  }
  if (name == "gleamrun_file")
  {
    jurn.ReadGleamrunFile(object, child);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// "shape"

void CDV_VrimJurnV6::WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& w)
{
  // The start tag stays open until CloseStartTag, so only attributes may be written between the
  // two.
  w.WriteString("<shape ");
  WriteObjectAttributes(shape, w);
  CloseStartTag(w);
  WriteShapeParts(*this, shape, w);
  w.WriteString("</shape>\n");
}

bool CDV_VrimJurnV6::ReadPlainShape(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
  CDV_XmlAttributeList list;
  if (node.GetAttributes(list))
    ReadObjectAttributes(shape, node, list);
  // A name is offered to the version children before the effects. For a version 6 reader
  // VrimJurnReadVersionChild takes no name, so "rotate_origin" goes on to the effects, which
  // refuse it too, and the element is passed over.
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "path_list")
      ReadPathList(shape, child);
    else if (name == "transform")
      ReadTransform(shape, child);
    else if (!VrimJurnReadVersionChild(*this, shape, name, child))
      VrimJurnReadEffectChild(*this, shape, name, child);
  });
  FinishShapeRead(shape);
  return true;
}

// ---------------------------------------------------------------------------------------------
// "object" and "object_group"

void CDV_VrimJurnV6::WriteGenericObject(CDV_VrimObject* object, CDV_XmlWriter& w)
{
  // The child count alone picks the element name: two children give "object_group", none gives
  // "object". It is taken once so that the start and end tags agree.
  const bool group = object->GetChildCount() > 0;
  w.WriteString(group ? "<object_group " : "<object ");
  WriteObjectAttributes(object, w);
  CloseStartTag(w);
  WriteShapeParts(*this, object, w);
  // The children stand directly in the element, without the "objects" wrapper, so
  // ReadGenericObject has to recognise them by their own names.
  if (group)
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      WriteObject(object->GetChild(i), w);
  w.WriteString(group ? "</object_group>\n" : "</object>\n");
}

bool CDV_VrimJurnV6::ReadGenericObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
  CDV_XmlAttributeList list;
  if (node.GetAttributes(list))
    ReadObjectAttributes(object, node, list);
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "path_list" || name == "outlines")
    {
      ReadPathList(object, child);
    }
    else if (name == "transform")
    {
      ReadTransform(object, child);
    }
    else if (name == "object" || name == "object_group")
    {
      CDV_VrimObject* item = name == "object" ? static_cast<CDV_VrimObject*>(new CDV_VrimObjectShape())
                                              : static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroup());
      // A nested container of another kind keeps its children as a clipping group does.
      if (name == "object_group" && object->m_nKind == kVrimKindClippingGroup)
      {
        // Nothing has been read into the first item yet, so it can be swapped for the other class
        // before ReadObject fills it.
        delete item;
        item = new CDV_VrimObjectGroupClipping();
      }
      ReadObject(item, child);
      m_context.MatchPendingSelection(item);
      object->AddChild(item);
    }
    else if (VrimJurnReadVersionChild(*this, object, name, child))
    {
    }
    else if (VrimJurnReadEffectChild(*this, object, name, child))
    {
    }
    else if (IsObjectElement(name))
    {
      // Children of a container written by this writer carry their own element names.
      if (CDV_VrimObject* item = ReadObjectElement(CDV_String(name.c_str()), child))
      {
        m_context.MatchPendingSelection(item);
        object->AddChild(item);
      }
    }
  });
  // A container keeps its matrix as read (its children carry their own); other objects bake it
  // into their outline.
  if (!dynamic_cast<CDV_VrimObjectGroup_Base*>(object))
    object->SetMatrix(object->GetMatrix(), 0);
  // Comes after SetMatrix, so that the stones are rebuilt from the outline with the matrix already
  // applied.
  FinishShapeRead(object);
  return true;
}

// ---------------------------------------------------------------------------------------------
// "group"

void CDV_VrimJurnV6::WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& w)
{
  // Such a group leaves nothing in the file, neither its own element nor its children, because the
  // return comes before the first write.
  if (group->Rare().m_nKindExtra != 0)
    return;
  w.WriteString("<group ");
  WriteObjectAttributes(group, w);
  CloseStartTag(w);
  WriteTransform(group, w);
  WriteCutMaterialPreset(group, w);
  WriteTemplateBinding(group, w);
  WriteGleamrunFile(group, w);
  VrimJurnWriteChildObjects(*this, group, w);
  w.WriteString("</group>\n");
}

// "shape" and "group" directly inside a container (files without the "objects" wrapper).
static bool ReadBareChild(CDV_VrimJurnV6& jurn, CDV_VrimObject* parent, const std::string& name,
                          const CDV_XmlNode& child)
{
  CDV_VrimObject* item = nullptr;
  if (name == "shape")
    item = new CDV_VrimObjectShape();
  else if (name == "group")
    item = new CDV_VrimObjectGroup();
  // The name is neither of the two: the parent is left as it was and the readers drop the element.
  if (!item)
    return false;
  jurn.ReadObject(item, child);
  jurn.GetContext().MatchPendingSelection(item);
  parent->AddChild(item);
  return true;
}

bool CDV_VrimJurnV6::ReadGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
  CDV_XmlAttributeList list;
  if (node.GetAttributes(list))
    ReadObjectAttributes(group, node, list);
  // A group takes only the three effect names listed here. A "lattice" inside a group therefore
  // reaches ReadBareChild, which refuses it. Children from "objects" and bare ones are added to
  // the same group in the order of the file.
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "transform")
      ReadTransform(group, child);
    else if (name == "objects")
      ReadObjects(group, child);
    else if (VrimJurnReadVersionChild(*this, group, name, child))
      return;
    else if (name == "cmpreset" || name == "template_dsrc" || name == "gleamrun_file")
      VrimJurnReadEffectChild(*this, group, name, child);
    else
      ReadBareChild(*this, group, name, child);
  });
  return true;
}

// ---------------------------------------------------------------------------------------------
// "group_folder"

void CDV_VrimJurnV6::WriteFolder(CDV_VrimObject* folder, CDV_XmlWriter& w)
{
  w.WriteString("<group_folder ");
  WriteObjectAttributes(folder, w);
  CloseStartTag(w);
  // A folder's element holds only its attributes, its children and "gleamrun_file"; no transform
  // is written, and ReadFolder looks for none.
  VrimJurnWriteChildObjects(*this, folder, w);
  WriteGleamrunFile(folder, w);
  w.WriteString("</group_folder>\n");
}

bool CDV_VrimJurnV6::ReadFolder(CDV_VrimObject* folder, const CDV_XmlNode& node)
{
  CDV_XmlAttributeList list;
  if (node.GetAttributes(list))
    ReadObjectAttributes(folder, node, list);
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "objects")
      ReadObjects(folder, child);
    else if (name == "gleamrun_file")
      ReadGleamrunFile(folder, child);
    else
      ReadBareChild(*this, folder, name, child);
  });
  // Runs once after the loop, when the children from "objects" and the bare ones are all in the
  // folder.
  folder->RebuildFills();
  return true;
}

// ---------------------------------------------------------------------------------------------
// "group_canvas"

void CDV_VrimJurnV6::WriteCanvasGroup(CDV_VrimObject* canvas, CDV_XmlWriter& w)
{
  w.WriteString("<group_canvas ");
  WriteObjectAttributes(canvas, w);
  // The attribute is started before the class is tested, so an object that is not a
  // CDV_VrimObjectCanvas still gets "srcpath", with no text from here.
  Next(w, "srcpath");
  if (auto* c = dynamic_cast<CDV_VrimObjectCanvas*>(canvas))
    w.WriteEscapedText(c->GetTemplatePath().GetPathString().c_str(), true);
  CloseStartTag(w);
  WriteTransform(canvas, w);
  VrimJurnWriteChildObjects(*this, canvas, w);
  w.WriteString("</group_canvas>\n");
}

bool CDV_VrimJurnV6::ReadCanvasGroup(CDV_VrimObject* canvas, const CDV_XmlNode& node)
{
  CDV_XmlAttributeList list;
  if (node.GetAttributes(list))
  {
    ReadObjectAttributes(canvas, node, list);
    std::string path;
    // The path is set only when the attribute is there and the object really is a canvas;
    // otherwise the canvas keeps the path it was made with.
    if (GetText(list, "srcpath", path))
      if (auto* c = dynamic_cast<CDV_VrimObjectCanvas*>(canvas))
        c->SetTemplatePath(CDV_Path(path.c_str()));
  }
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "transform")
      ReadTransform(canvas, child);
    else if (name == "objects")
      ReadObjects(canvas, child);
    else
      ReadBareChild(*this, canvas, name, child);
  });
  return true;
}

// ---------------------------------------------------------------------------------------------
// "shape_rhinestone"

void CDV_VrimJurnV6::WriteRhinestoneObject(CDV_VrimObject* object, CDV_XmlWriter& w)
{
  CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  w.WriteString("<shape_rhinestone ");
  WriteObjectAttributes(object, w);
  const bool stonePathFill = hooks.getStonePathFill ? hooks.getStonePathFill(object) : false;
  // Written only when true, while "single" is always written. ReadRhinestoneObject starts from
  // false, which is what a missing attribute then means.
  if (stonePathFill)
  {
    Next(w, "stone_path_fill");
    w.WriteString("true");
  }
  Next(w, "single");
  w.WriteBool(hooks.getSingleStone ? hooks.getSingleStone(object) : false);
  CloseStartTag(w);
  // This changes the object's own settings and must come before WriteRhinestone, which writes
  // them. Exactly one of the two flags is true: a stone path fill passes false and true, any other
  // object true and false.
  if (object->Rare().m_pRhinestoneSettings && hooks.setRhinestoneOutlineFill)
    hooks.setRhinestoneOutlineFill(*object->Rare().m_pRhinestoneSettings, !stonePathFill, stonePathFill);
  WriteTransform(object, w);
  WritePathList(object, w);
  WriteRhinestone(object->Rare().m_pRhinestoneSettings, w);
  WriteCutMaterialPreset(object, w);
  WriteTemplateBinding(object, w);
  w.WriteString("</shape_rhinestone>\n");
}

bool CDV_VrimJurnV6::ReadRhinestoneObject(CDV_VrimObject* object, const CDV_XmlNode& node)
{
  CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  CDV_XmlAttributeList list;
  // Declared outside the attribute block because the callback below captures it: the attribute is
  // read first and used when the "rhinestone" child turns up.
  bool stonePathFill = false;
  if (node.GetAttributes(list))
  {
    ReadObjectAttributes(object, node, list);
    GetBool(list, "stone_path_fill", stonePathFill);
    bool single = false;
    if (GetBool(list, "single", single) && single && hooks.setSingleStone)
      hooks.setSingleStone(object, true);
  }
  ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
    if (name == "path_list")
    {
      ReadPathList(object, child);
    }
    else if (name == "transform")
    {
      ReadTransform(object, child);
    }
    else if (name == "rhinestone")
    {
      CDV_VrimRhinestoneSettings* record =
          hooks.newRhinestone ? hooks.newRhinestone() : new CDV_VrimRhinestoneSettings();
      if (record && ReadRhinestone(record, child))
      {
        // The settings go to the object first and the stone path fill is switched on after them,
        // so that the hook finds an object that already has its rhinestone fill.
        object->SetRhinestoneFill(record, false);
        if (stonePathFill && hooks.setStonePathFill)
          hooks.setStonePathFill(object);
      }
      delete record;
    }
    else if (name == "template_dsrc" || name == "cmpreset")
    {
      // Of the shared children only these two are passed on here; "rhinestone" has its own branch
      // because of the stone path fill, and other effect names are ignored.
      VrimJurnReadEffectChild(*this, object, name, child);
    }
  });
  FinishShapeRead(object);
  return true;
}
