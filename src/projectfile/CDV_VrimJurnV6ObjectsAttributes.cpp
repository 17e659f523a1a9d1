// Version 6: the common attribute set of every object element and the naming attributes.

#include <cstring>
#include <string>

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectNames.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace {
// The position of a word is the stored value, so "pattern" stands for fill type 2 and reordering a
// table changes what files mean. The closing null ends the search in FindTableWord; the writer
// passes the word count without it (4 here), so a new word needs that count raised too.
const char* const kFillTypes[] = {"none", "color", "pattern", "gradient", nullptr};
const char* const kStrokeTypes[] = {"none", "color", "pen", nullptr};
const char* const kCaps[] = {"b", "r", "s", nullptr};
const char* const kJoins[] = {"m", "r", "b", nullptr};
const char* const kRotateTypes[] = {"angle", "skew", "mixed", nullptr};
const char* const kClips[] = {"n", "p", "m", nullptr};
// Dash and gap names alternate in the order of m_dLengths. There is no closing null, so this table
// is only for indexing, not for FindTableWord, and kVrimDashLengthCount must not exceed its ten
// entries.
const char* const kDashNames[] = {"stroke_d1", "stroke_g1", "stroke_d2", "stroke_g2", "stroke_d3",
                                  "stroke_g3", "stroke_d4", "stroke_g4", "stroke_d5", "stroke_g5"};

// Names longer than 127 bytes are written empty.
void WriteName(CDV_XmlWriter& w, const CDV_String& name)
{
  // ReadLayerAttributes applies the same limit, so the two must change together. The caller has
  // already opened the quote, so a name of 128 bytes still leaves a well-formed empty attribute.
  if (name.GetLength() <= 127)
    w.WriteEscapedString(name, 1);
}

// The components of a colour in its model, then (caller) the packed form.
void WriteColorComponents(CDV_XmlWriter& w, const char* prefix, const CDV_Color& colour)
{
  // Every model other than CMYK is written as "rgb". The last component's value is left with its
  // quote open, which the caller's next attribute closes.
  const bool cmyk = colour.nColorMode == kDV_ColorModelCMYK;
  std::string base(prefix);
  Next(w, (base + "_t").c_str());
  w.WriteString(cmyk ? "cmyk" : "rgb");
  if (cmyk)
  {
    Next(w, (base + "_c").c_str());
    w.WriteDouble(colour.fCyan);
    Next(w, (base + "_m").c_str());
    w.WriteDouble(colour.fMagenta);
    Next(w, (base + "_y").c_str());
    w.WriteDouble(colour.fYellow);
    Next(w, (base + "_k").c_str());
    w.WriteDouble(colour.fBlack);
  }
  else
  {
    Next(w, (base + "_r").c_str());
    w.WriteDouble(colour.fRed);
    Next(w, (base + "_g").c_str());
    w.WriteDouble(colour.fGreen);
    Next(w, (base + "_b").c_str());
    w.WriteDouble(colour.fBlue);
  }
}

// The conversion runs on a copy, so the object's own colour and its model stay as they were.
uint32_t Packed(const CDV_Color& colour)
{
  CDV_Color copy;
  copy.Assign(colour);
  return copy.ToARGB();
}

// The text of an attribute where the document keeps it (valid while `node` is), without a
// copy; null when the element has no such attribute.
const char* FindText(const CDV_XmlAttributeList& list, const char* name, CDV_XmlNode& node)
{
  // Callers reuse one node for many lookups, so a returned text must be used up before the next
  // lookup with the same node.
  return list.GetAttribute(name, node) ? node.GetValueChars() : nullptr;
}

// FindWord for a text read in place.
int FindTableWord(const char* const* table, const char* word)
{
  // The comparison is exact, including case, and the table must end in null. A word outside the
  // table gives -1, which callers take as "keep the present value".
  for (int i = 0; table[i]; ++i)
    if (std::strcmp(word, table[i]) == 0)
      return i;
  return -1;
}

// Step 4 (and 7) of the reader: the component form when the model is named, else the packed
// form. A missing component keeps the colour's value.
void ReadColour(const CDV_XmlAttributeList& list, const char* prefix, CDV_Color& colour)
{
  // The component names are made in place: the prefix, "_" and the component's letter.
  char name[32];
  // The buffer must hold the prefix, "_", one letter and the end: "stroke_color" has 12 characters
  // and needs 15 of the 32 bytes. A prefix over 29 characters leaves the colour unchanged.
  const size_t length = std::strlen(prefix);
  if (length + 3 > sizeof name)
    return;
  std::memcpy(name, prefix, length);
  name[length] = '_';
  name[length + 2] = '\0';
  // Each call overwrites the letter in the same buffer and returns that buffer, so a name is good
  // only until the next call and two of them can't be held at once.
  const auto part = [&](char letter) {
    name[length + 1] = letter;
    return name;
  };
  CDV_XmlNode node;
  if (const char* model = FindText(list, part('t'), node))
  {
    if (std::strcmp(model, "cmyk") == 0)
    {
      // The model is switched before the defaults are taken, so a component missing from the file
      // falls back to what the colour holds under the new model.
      colour.SetModel(kDV_ColorModelCMYK);
      double c = colour.fCyan, m = colour.fMagenta, y = colour.fYellow, k = colour.fBlack;
      GetDouble(list, part('c'), c);
      GetDouble(list, part('m'), m);
      GetDouble(list, part('y'), y);
      GetDouble(list, part('k'), k);
      colour.SetCMYK(c, m, y, k);
    }
    else
    {
      // Any model word but "cmyk" is read as RGB, matching the writer, which knows only these two
      // words.
      colour.SetModel(kDV_ColorModelRGB);
      double r = colour.fRed, g = colour.fGreen, b = colour.fBlue;
      GetDouble(list, part('r'), r);
      GetDouble(list, part('g'), g);
      GetDouble(list, part('b'), b);
      colour.SetRGBComponents(r, g, b);
    }
    // The packed value is skipped once a model is named; reading it as well would replace the
    // components just set.
    return;
  }
  // The packed value sits under the bare prefix, for example "fill_color". If that is absent too,
  // the colour is left alone.
  if (list.GetAttribute(prefix, node))
    colour.SetFromRgbValue(static_cast<uint32_t>(node.GetUIntValue(0)));
}

// Field is a template parameter so that members of different integer types can be passed directly.
// An absent attribute or unknown word leaves the field as it is: "gradient" sets a fill type to 3,
// while "Gradient" changes nothing.
template <class Field>
void ReadEnum(const CDV_XmlAttributeList& list, const char* name, const char* const* table, Field& field)
{
  CDV_XmlNode node;
  const char* word = FindText(list, name, node);
  if (!word)
    return;
  const int value = FindTableWord(table, word);
  if (value >= 0)
    field = value;
}
}  // namespace

// Expects the value before it to be still open: after `weld="1` it adds `" tool="`. A chain
// therefore starts with a hand-written first attribute, and whoever ends it must write the last
// quote.
void CDV_VrimJurnChainAttribute(CDV_XmlWriter& writer, const char* name)
{
  writer.WriteString("\" ").WriteString(name).WriteString("=\"");
}

// ---------------------------------------------------------------------------------------------
// Naming attributes

void CDV_VrimJurnV6::WriteLayerAttributes(CDV_VrimObject* object, CDV_XmlWriter& w)
{
  // No value is open at this point, so the first attribute brings its own space and quote instead
  // of going through Next. The last one, "expanded", is left open for the caller to close.
  w.WriteString(" name=\"");
  WriteName(w, object->m_strName);
  Next(w, "library");
  WriteName(w, object->m_strSourceName);
  Next(w, "layer_color");
  w.WriteUInt32(Packed(object->m_clrLayer));
  Next(w, "visible");
  w.WriteBool(object->m_bVisible != 0);
  Next(w, "locked");
  w.WriteBool(object->m_bLocked != 0);
  Next(w, "expanded");
  w.WriteBool(object->m_bExpanded != 0);
}

// Every attribute is optional: whatever is missing leaves the object's present value, and the
// result is true in all cases.
bool CDV_VrimJurnV6::ReadLayerAttributes(CDV_VrimObject* object, const CDV_XmlNode&, const CDV_XmlAttributeList& list)
{
  CDV_XmlNode node;
  const char* text = FindText(list, "name", node);
  // A text of 128 bytes or more is ignored rather than cut, so the object keeps the name it had.
  if (text && std::strlen(text) < 128)
    object->SetName(text);
  text = FindText(list, "library", node);
  if (text && std::strlen(text) < 128)
    object->SetSourceName(text);
  if (list.GetAttribute("layer_color", node))
  {
    CDV_Color layer;
    layer.SetFromRgbValue(static_cast<uint32_t>(node.GetUIntValue(0)));
    object->m_clrLayer = layer;
  }
  // One flag serves all three lookups, so it may be used only where GetBool reports that it found
  // the attribute.
  bool flag = false;
  if (GetBool(list, "visible", flag))
    object->m_bVisible = flag ? 1 : 0;
  if (GetBool(list, "locked", flag))
    object->m_bLocked = flag ? 1 : 0;
  if (GetBool(list, "expanded", flag))
    object->m_bExpanded = flag ? 1 : 0;
  return true;
}

// ---------------------------------------------------------------------------------------------
// The common attribute set

void CDV_VrimJurnV6::WriteObjectAttributes(CDV_VrimObject* o, CDV_XmlWriter& w)
{
  // The writer is shared between format versions: the number selects the layout, and passing this
  // object lets its own WriteLayerAttributes be called.
  VrimJurnWriteObjectAttributes(*this, o, w, 6);
}

bool CDV_VrimJurnV6::ReadObjectAttributes(CDV_VrimObject* o, const CDV_XmlNode& element,
                                          const CDV_XmlAttributeList& list)
{
  return VrimJurnReadObjectAttributes(*this, o, element, list, 6);
}

// Adds to a start tag that is already open. Each Next closes the value before it, and the last
// value, "pc_group", stays open, so the caller must write its closing quote and the end of the
// tag.
void VrimJurnWriteObjectAttributes(CDV_VrimJurn& jurn, CDV_VrimObject* o, CDV_XmlWriter& w, int version)
{
  // The id closes its own quote because WriteLayerAttributes starts with a fresh ` name="` and
  // would otherwise run into the open value.
  w.WriteString(" id=\"").WriteInt64(o->m_nId).WriteString("\"");
  jurn.WriteLayerAttributes(o, w);

  Next(w, "fill_type");
  w.WriteString(WordOf(kFillTypes, 4, o->m_nFillType));
  WriteColorComponents(w, "fill_color", o->m_clrFill);
  Next(w, "fill_color");
  w.WriteUInt32(Packed(o->m_clrFill));
  Next(w, "fill_alpha");
  w.WriteDouble(o->m_dFillAlpha);

  Next(w, "stroke_type");
  w.WriteString(WordOf(kStrokeTypes, 3, o->m_nStrokeType));
  Next(w, "stroke_color");
  w.WriteUInt32(Packed(o->m_clrStroke));
  WriteColorComponents(w, "stroke_color", o->m_clrStroke);
  Next(w, "stroke_alpha");
  w.WriteDouble(o->m_dStrokeAlpha);
  Next(w, "stroke_width");
  w.WriteDouble(o->m_dStrokeWidth);
  Next(w, "stroke_miter");
  w.WriteDouble(o->m_dStrokeMiter);
  Next(w, "stroke_cap");
  w.WriteString(WordOf(kCaps, 3, o->m_nStrokeCap));
  Next(w, "stroke_join");
  w.WriteString(WordOf(kJoins, 3, o->m_nStrokeJoin));
  // Writes nothing for an object without a pen; the value of "stroke_join" then simply stays open
  // until "cutdraw_type" closes it.
  VrimJurnWriteStrokePen(o, w);
  Next(w, "cutdraw_type");
  // Version 5 has no word for action 9.
  const char* action = (version == 5 && o->m_nCutDrawType == 9) ? nullptr : GetCutActionName(o->m_nCutDrawType);
  // The attribute name is already out, so a value without a word is written as an empty text. The
  // style and shadow type below do the same.
  w.WriteString(action ? action : "");
  Next(w, "style");
  const char* style = GetStyleName(o->m_nStyle);
  w.WriteString(style ? style : "");
  Next(w, "shadow_type");
  const char* shadow = GetShadowTypeName(o->m_nShadowType);
  w.WriteString(shadow ? shadow : "");
  Next(w, "shadow_size");
  w.WriteDouble(o->m_dShadowSize);
  Next(w, "keep_aspect_ratio");
  w.WriteBool(o->m_bKeepAspectRatio != 0);
  Next(w, "selected");
  w.WriteBool(o->m_bSelected != 0);
  Next(w, "weld");
  w.WriteBool(o->m_bWeld != 0);
  Next(w, "tool");
  w.WriteInt64(o->m_nTool);
  Next(w, "perm_group");
  w.WriteBool(o->m_bPermGroup != 0);
  Next(w, "path_object");
  w.WriteBool(o->Rare().m_pPathObject != nullptr);
  Next(w, "rotate_type");
  w.WriteString(WordOf(kRotateTypes, 3, o->Rare().m_nRotateType));
  // This changes the object itself, not just the output, and has to come before the next test,
  // which decides whether the dash attributes are written.
  if (version == 5 && o->Rare().m_pCustomStroke && o->Rare().m_pCustomStroke->m_nCount <= 0)
    o->SetCustomStroke(nullptr, false);  // version 5 drops a pattern without lengths
  if (CDV_VrimLineStyle* dash = o->Rare().m_pCustomStroke)
  {
    Next(w, "stroke_sz");
    w.WriteInt64(dash->m_nCount);
    Next(w, "stroke_custom");
    w.WriteBool(dash->m_bCustom != 0);
    // All ten lengths of a pattern of nine or ten are written, so that no dash is lost.
    const int written = dash->m_nCount > 8 ? kVrimDashLengthCount : 8;
    // A pattern of 4 lengths still writes eight attributes, "stroke_d1" to "stroke_g4"; one of 9
    // goes on to "stroke_g5".
    for (int i = 0; i < written; ++i)
    {
      Next(w, kDashNames[i]);
      w.WriteDouble(dash->m_dLengths[i]);
    }
  }
  Next(w, "clip");
  w.WriteString(WordOf(kClips, 3, o->m_nClip));
  Next(w, "pc_group");
  w.WriteBool(o->IsPrintCutGroup());
}

// The pen named by the three stroke-pen attributes (all present): set, or removed when no pen set
// holds it. Nothing happens when one of the three is missing.
void VrimJurnWriteStrokePen(CDV_VrimObject* o, CDV_XmlWriter& w)
{
  // The pen is stored by colour, name and set name, the three keys the reader searches with. They
  // are written together or not at all, since the reader ignores an incomplete group.
  if (!o->Rare().m_pStrokePen)
    return;
  Next(w, "stroke_pen_color");
  w.WriteUInt32(Packed(o->Rare().m_pStrokePen->m_clrPen));
  Next(w, "stroke_pen_name");
  w.WriteEscapedString(o->Rare().m_pStrokePen->m_strName, 1);
  Next(w, "stroke_pen_set_name");
  w.WriteEscapedString(o->Rare().m_pStrokePen->m_strSetName, 1);
}

void VrimJurnReadStrokePen(CDV_VrimObject* o, const CDV_XmlAttributeList& list)
{
  std::string penName, setName;
  CDV_XmlNode penColour;
  if (!list.GetAttribute("stroke_pen_color", penColour) || !GetText(list, "stroke_pen_name", penName) ||
      !GetText(list, "stroke_pen_set_name", setName))
    return;
  CDV_Color colour;
  colour.SetFromRgbValue(static_cast<uint32_t>(penColour.GetUIntValue(0)));
  CDV_VrimPen* pen = nullptr;
  // Having no pen set list counts as not finding the pen: the pointer stays null and the call
  // below takes the object's pen away.
  if (CDV_VrimPenSetList* sets = FindPenSetByOwner(nullptr))
    pen = sets->FindPen(colour, penName.c_str(), setName.c_str());
  o->SetStrokePen(pen);
}

// Returns whether "stroke_sz" was present, not whether a pattern was set. A count of 0 or less
// gives true yet leaves the object's dash pattern untouched.
bool VrimJurnReadLineDash(CDV_VrimObject* o, const CDV_XmlAttributeList& list)
{
  int64_t count = 0;
  const bool hasCount = GetInt(list, "stroke_sz", count);
  if (hasCount && count > 0)
  {
    // The record belongs to this function until the registry takes it, so each branch below either
    // adds it or deletes it. The count from the file only decides that a pattern is read; it is
    // not copied into the record here.
    auto* record = new CDV_VrimLineStyle();
    bool custom = false;
    GetBool(list, "stroke_custom", custom);
    record->m_bCustom = custom ? 1 : 0;
    // All lengths are looked up whatever the count says; a missing one keeps the value the new
    // record started with.
    for (int i = 0; i < kVrimDashLengthCount; ++i)
      GetDouble(list, kDashNames[i], record->m_dLengths[i]);
    // Must run after the lengths are filled in and before FindEqual, so that the comparison sees
    // the normalized pattern.
    record->NormalizeDashPattern();
    CDV_VrimLineStyle* use = nullptr;
    // A registry is created only for a custom pattern, which needs a place to live. A pattern that
    // is not custom can only be matched against a list that already exists.
    CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
    if (!registry && custom)
      registry = CreateLineStyleList(nullptr);
    if (registry)
      use = registry->FindEqual(*record);
    // An equal entry is shared and the new record freed, so reading many objects with the same
    // dash adds it once. A custom pattern without an equal is added; one that is not custom is
    // dropped.
    if (use)
    {
      delete record;
    }
    else if (custom && registry)
    {
      registry->Add(record);
      use = record;
    }
    else
    {
      delete record;
    }
    // Here the pointer is either an entry of the registry or null, never the deleted record. Null
    // replaces whatever pattern the object had before.
    o->SetCustomStroke(use, false);
  }
  return hasCount;
}

// Reads over the object's present state: most missing attributes and unknown words keep the old
// value, and the result is always true. Version 5 differs in when the stroke pen is read and in
// refusing cut action 9.
bool VrimJurnReadObjectAttributes(CDV_VrimJurn& jurn, CDV_VrimObject* o, const CDV_XmlNode& element,
                                  const CDV_XmlAttributeList& list, int version)
{
  CDV_VrimJurnContext& context = jurn.GetContext();
  int64_t id = 0;
  if (GetInt(list, "id", id))
  {
    o->m_nId = id;
    // Keeps the running maximum over all objects read through this context: ids 4, 9 and 6 leave
    // 9, provided it started lower.
    if (id > context.m_nHighestObjectId)
      context.m_nHighestObjectId = id;
  }
  jurn.ReadLayerAttributes(o, element, list);

  // Independent attributes are read in the order they are written, so that each lookup finds
  // its attribute right behind the one before.
  ReadEnum(list, "fill_type", kFillTypes, o->m_nFillType);
  // The local starts from the object's colour, so components missing from the file survive the
  // assignment back. The stroke colour is handled the same way.
  CDV_Color fillColour = o->m_clrFill;
  ReadColour(list, "fill_color", fillColour);
  o->m_clrFill = fillColour;
  GetDouble(list, "fill_alpha", o->m_dFillAlpha);

  CDV_XmlNode node;
  const char* word = FindText(list, "stroke_type", node);
  if (word)
  {
    const int type = FindTableWord(kStrokeTypes, word);
    if (type >= 0)
    {
      o->m_nStrokeType = type;
      // Type 2 is "pen"; other types ignore the pen attributes here. The pen is set before
      // "stroke_color" is read, so a colour in the file is applied after it, the reverse of
      // version 5.
      if (type == 2 && version != 5)
        VrimJurnReadStrokePen(o, list);
    }
  }
  CDV_Color strokeColour = o->m_clrStroke;
  ReadColour(list, "stroke_color", strokeColour);
  o->m_clrStroke = strokeColour;
  GetDouble(list, "stroke_alpha", o->m_dStrokeAlpha);
  GetDouble(list, "stroke_width", o->m_dStrokeWidth);
  GetDouble(list, "stroke_miter", o->m_dStrokeMiter);
  ReadEnum(list, "stroke_cap", kCaps, o->m_nStrokeCap);
  ReadEnum(list, "stroke_join", kJoins, o->m_nStrokeJoin);

  if (version == 5)
    VrimJurnReadStrokePen(o, list);  // whatever the stroke type; the pen's colour wins
  word = FindText(list, "cutdraw_type", node);
  if (word)
  {
    const int action = ParseCutActionName(word);
    // A negative result means an unknown word and keeps the present action. Action 9 is refused
    // for version 5, just as the writer gives it no word there.
    if (action >= 0 && !(version == 5 && action == 9))
      o->m_nCutDrawType = action;
  }
  word = FindText(list, "style", node);
  if (word)
  {
    const int style = ParseStyleName(word);
    if (style >= 0)
      o->m_nStyle = style;
  }
  word = FindText(list, "shadow_type", node);
  if (word)
  {
    const int type = ParseShadowTypeName(word);
    if (type >= 0)
      o->m_nShadowType = type;
  }
  GetDouble(list, "shadow_size", o->m_dShadowSize);
  bool flag = false;
  if (GetBool(list, "keep_aspect_ratio", flag))
    o->m_bKeepAspectRatio = flag ? 1 : 0;
  // Only the presence of the attribute counts: even a true value clears the flag.
  if (list.GetAttribute("selected", node))
    o->m_bSelected = 0;  // the page's selection list restores it
  if (GetBool(list, "weld", flag))
    o->m_bWeld = flag ? 1 : 0;
  GetInt(list, "tool", o->m_nTool);
  if (GetBool(list, "perm_group", flag))
    o->m_bPermGroup = flag ? 1 : 0;
  // The rotate type is read into a local and stored through SetRare, as Rare() serves only for
  // reading here. Without the attribute the same value is stored back.
  int32_t rotateType = o->Rare().m_nRotateType;
  ReadEnum(list, "rotate_type", kRotateTypes, rotateType);
  o->SetRare(&CDV_VrimObjectRareFields::m_nRotateType, rotateType);

  // The start length of a text on a path is read only when "stroke_sz" is present, even with a
  // count of 0. It is reset first, so a missing "start_length" then gives 0 instead of the old
  // value.
  const bool hasCount = VrimJurnReadLineDash(o, list);
  if (hasCount && o->m_nKind == kVrimKindTextOnPath)
  {
    if (auto* group = dynamic_cast<CDV_VrimObjectGroupPath*>(o))
    {
      group->m_dStartLength = 0.0;
      GetDouble(list, "start_length", group->m_dStartLength);
    }
  }
  word = FindText(list, "clip", node);
  if (word)
  {
    // An unknown word skips SetClip altogether, so the object keeps its clip mode; "n", "p" and
    // "m" give 0, 1 and 2.
    const int clip = FindTableWord(kClips, word);
    if (clip >= 0)
      o->SetClip(clip);
  }
  if (GetBool(list, "pc_group", flag))
    o->SetPrintCutGroup(flag);
  return true;
}
