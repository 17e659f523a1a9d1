// The text object: construction, copying, the glyph list, typing, deleting, the cursor and the
// chosen range. The line layout is in CDV_VrimObjectGroupTextLayout.cpp, the property setters
// in CDV_VrimObjectGroupTextSetters.cpp.
#include "text/CDV_VrimObjectGroupText.h"

#include <algorithm>
#include <cmath>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "geometry/CDV_Matrix3x3.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/internal/CDV_VrimTextLineLayout.h"

namespace {

constexpr double kUnitsPerInch = 96.0;
// Transform flag that stores the product as the object's own transform.
constexpr int kStoreTransform = 4;
// Transform flag that leaves the parent's bounds alone.
constexpr int kNoParentRefresh = 0x20;
// Characters of a display name taken from the text.
constexpr int kNameLength = 8;
// The smallest move (inches) a glyph is given.
constexpr double kNoMove = 1e-9;
// The style value of a group whose members differ.
constexpr int32_t kMixedStyle = 4;

// The replacement a display name makes of a character code.
char16_t NameCharacter(char16_t code)
{
  // Space, the tilde (126) and everything beyond ASCII become underscores: "a~é" gives "a__".
  return code <= 32 || code > 125 ? u'_' : code;
}

std::string ToUtf8(const std::u16string& text)
{
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
  {
    uint32_t c = text[i];
    // Two surrogate units are joined into one code point before encoding: D83D DE00 gives 0x10000
    // + 0xF400 + 0x200 = 0x1F600. The extra ++i passes over the second unit, which would otherwise
    // be encoded again.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
    {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80)
    {
      out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
      // U+00E9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
      // U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
      // U+1F600 becomes F0 9F 98 80.
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

CDV_VrimObjectGlyph* TextAsGlyph(CDV_VrimObject* object)
{
  return VrimGlyphOf(object);
}

}  // namespace

// Both the kind field and the C++ type must match. Null input and objects of another kind give
// null, so callers can pass a child straight in and test the result once.
CDV_VrimObjectGlyph* VrimGlyphOf(CDV_VrimObject* object)
{
  return object && object->m_nKind == kVrimKindGlyph ? dynamic_cast<CDV_VrimObjectGlyph*>(object) : nullptr;
}

const CDV_VrimObjectGlyph* VrimGlyphOf(const CDV_VrimObject* object)
{
  return object && object->m_nKind == kVrimKindGlyph ? dynamic_cast<const CDV_VrimObjectGlyph*>(object) : nullptr;
}

CDV_VrimObjectGroupText* VrimTextOf(CDV_VrimObject* object)
{
  return object && object->m_nKind == kVrimKindText ? dynamic_cast<CDV_VrimObjectGroupText*>(object) : nullptr;
}

const CDV_VrimObjectGroupText* VrimTextOf(const CDV_VrimObject* object)
{
  return object && object->m_nKind == kVrimKindText ? dynamic_cast<const CDV_VrimObjectGroupText*>(object) : nullptr;
}

CDV_VrimObjectGroupText::CDV_VrimObjectGroupText()
{
  // VrimTextOf looks at this field before the type, so a text without it would not be recognised.
  m_nKind = kVrimKindText;
}

CDV_VrimObjectGroupText::~CDV_VrimObjectGroupText() = default;

// ---------------------------------------------------------------------------------------------
// Object overrides

CDV_VrimObject* CDV_VrimObjectGroupText::NewInstance()
{
  return new CDV_VrimObjectGroupText();
}

// Assigns the fields directly, without laying the target out. The wrap flag goes through its
// setter, which turns it into 0 when the target's layout is not straight.
void CDV_VrimObjectGroupText::CopyTextFieldsTo(CDV_VrimObjectGroupText* target) const
{
  target->m_dOriginX = m_dOriginX;
  target->m_dOriginY = m_dOriginY;
  target->m_Justification = m_Justification;
  target->m_nAlignment = m_nAlignment;
  target->m_dLineSpacing = m_dLineSpacing;
  target->m_bShapeRuns = m_bShapeRuns;
  target->m_dLetterSpacing = m_dLetterSpacing;
  target->SetDataSourceWrapText(m_bWrapText);
}

// Builds the copy in a fixed order: fields, attributes, geometry, then glyphs. The caller owns the
// result. No line layout is run here; the glyphs bring their own state from their clones.
CDV_VrimObject* CDV_VrimObjectGroupText::Clone(int cloneFlags, int attributeFlags)
{
  auto* copy = dynamic_cast<CDV_VrimObjectGroupText*>(NewInstance());
  if (!copy)
    return nullptr;
  if (cloneFlags & kVrimCloneKeepId)
    copy->m_nId = m_nId;
  CopyTextFieldsTo(copy);
  copy->m_bSelectionShown = 0;
  CopyAttributesTo(copy, attributeFlags);
  // This has to come before the glyphs, because InsertGlyph settles each one under the copy's
  // transform.
  if (cloneFlags & kVrimCloneGeometry)
  {
    copy->m_mtxTransform.Set(m_mtxTransform);
    copy->m_rcBounds = m_rcBounds;
    copy->m_rcControlBounds = m_rcControlBounds;
  }
  // InsertGlyph places a glyph at the cursor and moves the cursor past it, so the copies follow
  // one another in the original order.
  for (CDV_VrimObject* child : m_vecChildren)
    if (CDV_VrimObjectGlyph* glyph = TextAsGlyph(child ? child->Clone(cloneFlags, attributeFlags) : nullptr))
      copy->InsertGlyph(glyph);
  // The insertions left the cursor at the end; the copy starts with an empty range at its
  // beginning.
  copy->m_nCursor = copy->m_nAnchor = 0;
  return copy;
}

void CDV_VrimObjectGroupText::CopyAttributesTo(CDV_VrimObject* target, int flags)
{
  CDV_VrimObjectGroup::CopyAttributesTo(target, flags);
  // The group part is copied for whatever target is given. The text part needs another text, so
  // copying onto itself ends with the base call.
  if (auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(target); text && text != this)
  {
    text->SetJustification(m_Justification);
    text->SetAlignment(m_nAlignment);
    text->SetLineSpacing(m_dLineSpacing);
  }
}

void CDV_VrimObjectGroupText::UpdateNameFromContent()
{
  // "Hello World" gives the name "Hello_Wo".
  SetName(MakeNameFromText(kNameLength, true).c_str());
}

// A child that is not a glyph is refused with false. A glyph is typed, not appended: it lands at
// the cursor, replaces the chosen range and records no undo.
bool CDV_VrimObjectGroupText::AddChild(CDV_VrimObject* child)
{
  CDV_VrimObjectGlyph* glyph = TextAsGlyph(child);
  return glyph && TypeGlyph(glyph, nullptr);
}

void CDV_VrimObjectGroupText::RemoveAllChildren(bool deleteChildren)
{
  std::vector<CDV_VrimObject*> children;
  // The list is emptied first, so the text no longer refers to a child while that child is
  // detached or deleted.
  children.swap(m_vecChildren);
  for (CDV_VrimObject* child : children)
  {
    if (!child)
      continue;
    if (deleteChildren)
    {
      child->SetParent(nullptr);
      delete child;
    }
    else
    {
      // A child that is kept takes over the transform gathered from this text as its own, since it
      // can't inherit it once the parent is gone. It is not deleted here, so the caller has to
      // hold on to it.
      double M[9];
      SetIdentityMatrix(M);
      GetAncestorMatrix(this, M);
      child->Transform(M, kStoreTransform);
      child->SetParent(nullptr);
    }
  }
  // The old positions and bounds refer to glyphs that have left.
  m_nCursor = m_nAnchor = 0;
  m_rcBounds = CDV_Box2d();
  m_rcControlBounds = CDV_Box2d();
  Invalidate();
}

void CDV_VrimObjectGroupText::SetSelected(bool selected, bool withChildren)
{
  CDV_VrimObjectGroup::SetSelected(selected, withChildren);
  // Deselecting drops the chosen range; m_bSelectionShown keeps its value.
  if (!selected)
    m_nCursor = m_nAnchor = 0;
}

int CDV_VrimObjectGroupText::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                                  const CDV_Color* strokeColor)
{
  // Drawn before the glyphs, so the highlight lies beneath them.
  DrawSelection(ctx);
  // The glyphs take drawing flag 0x100 as 0x40.
  const uint32_t passed = (flags & 0x100) ? (flags | 0x40) : (flags & ~0x40u);
  // An incoming 0x40 counts for nothing by itself: 0x40 is passed on as 0, and 0x100 as 0x140.
  return CDV_VrimObjectGroup::Draw(ctx, passed, fillColor, strokeColor);
}

bool CDV_VrimObjectGroupText::WriteSvg(CDV_SvgWriter* writer, CDV_SvgSink* sink, const CDV_SvgWriteOptions* options)
{
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  // The hook is optional; without one the mode is 0 and the glyphs are written even for a welded
  // text.
  const int mode = hooks.getSvgWriteMode ? hooks.getSvgWriteMode(options) : 0;
  // A welded text is written by its weld result.
  if (mode == 1 && m_bWeld)
    return true;
  for (CDV_VrimObject* child : m_vecChildren)
    if (child)
      child->WriteSvg(writer, sink, options);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Template attributes: the text's own, as a plain object keeps them

// A group's template attributes are its members'; a text's are its own, so these calls pass the
// group over on purpose.
// NOLINTBEGIN(bugprone-parent-virtual-call)
int CDV_VrimObjectGroupText::GetDataSource(CDV_VrimTemplateDataSource*& out)
{
  // The class name in the call matters in this whole block: an unqualified call would come back to
  // the same override and recurse without end.
  return CDV_VrimObject::GetDataSource(out);
}

bool CDV_VrimObjectGroupText::SetDataSource(CDV_VrimTemplateDataSource* source)
{
  return CDV_VrimObject::SetDataSource(source);
}

int CDV_VrimObjectGroupText::GetDataSourceUse(uint8_t& out)
{
  return CDV_VrimObject::GetDataSourceUse(out);
}

void CDV_VrimObjectGroupText::SetDataSourceUse(uint8_t use)
{
  CDV_VrimObject::SetDataSourceUse(use);
}

int CDV_VrimObjectGroupText::GetDataSourceUseSize(uint8_t& out)
{
  return CDV_VrimObject::GetDataSourceUseSize(out);
}

void CDV_VrimObjectGroupText::SetDataSourceUseSize(uint8_t use)
{
  CDV_VrimObject::SetDataSourceUseSize(use);
}

int CDV_VrimObjectGroupText::GetDataSourceWidthType(int& out)
{
  return CDV_VrimObject::GetDataSourceWidthType(out);
}

bool CDV_VrimObjectGroupText::SetDataSourceWidthType(int rule)
{
  return CDV_VrimObject::SetDataSourceWidthType(rule);
}

int CDV_VrimObjectGroupText::GetDataSourceWidth(double& out)
{
  return CDV_VrimObject::GetDataSourceWidth(out);
}

bool CDV_VrimObjectGroupText::SetDataSourceWidth(double width)
{
  return CDV_VrimObject::SetDataSourceWidth(width);
}

int CDV_VrimObjectGroupText::GetDataSourceHeightType(int& out)
{
  return CDV_VrimObject::GetDataSourceHeightType(out);
}

bool CDV_VrimObjectGroupText::SetDataSourceHeightType(int rule)
{
  return CDV_VrimObject::SetDataSourceHeightType(rule);
}

int CDV_VrimObjectGroupText::GetDataSourceHeight(double& out)
{
  return CDV_VrimObject::GetDataSourceHeight(out);
}

bool CDV_VrimObjectGroupText::SetDataSourceHeight(double height)
{
  return CDV_VrimObject::SetDataSourceHeight(height);
}
// NOLINTEND(bugprone-parent-virtual-call)

int CDV_VrimObjectGroupText::GetDataSourceWrapText(uint8_t& out)
{
  // Reads as 0 for a layout that is not straight, whatever is stored.
  out = m_nLayoutKind == kVrimTextLayoutStraight ? m_bWrapText : 0;
  return 0;
}

void CDV_VrimObjectGroupText::SetDataSourceWrapText(uint8_t wrap)
{
  // Storing under another layout writes 0, so an earlier wrap setting does not come back when the
  // layout turns straight again.
  m_bWrapText = m_nLayoutKind == kVrimTextLayoutStraight ? wrap : 0;
}

// ---------------------------------------------------------------------------------------------
// Glyph list helpers

CDV_VrimObjectGlyph* CDV_VrimObjectGroupText::GetGlyphAt(int64_t index) const
{
  // An index outside the list gives null, so callers may ask for count − 1 of an empty text and
  // test the result.
  if (index < 0 || index >= GetChildCount())
    return nullptr;
  return TextAsGlyph(m_vecChildren[static_cast<size_t>(index)]);
}

std::vector<CDV_VrimObjectGlyph*> CDV_VrimObjectGroupText::Glyphs(int64_t first, int64_t end) const
{
  std::vector<CDV_VrimObjectGlyph*> out;
  // The end is clamped against the already clamped start, so a reversed or distant range comes out
  // empty: 5 to 2 in a text of four glyphs becomes 4 to 4.
  first = std::clamp<int64_t>(first, 0, GetChildCount());
  end = std::clamp<int64_t>(end, first, GetChildCount());
  for (int64_t i = first; i < end; ++i)
    if (CDV_VrimObjectGlyph* glyph = GetGlyphAt(i))
      out.push_back(glyph);
  return out;
}

// Gives the upper end of the comparison used by the up and down cursor moves: one point of the
// glyph's left edge, in the text's own coordinates. Without a glyph or box it starts from 0, 0.
void CDV_VrimObjectGroupText::GetCellCorner(CDV_VrimObjectGlyph* glyph, double* x, double* y) const
{
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (glyph && glyph->GetHiliteBox())
    glyph->GetHiliteBox()->GetLeftEdge(&x1, &y1, &x2, &y2);
  // The highlight box lies under the text's transform. Undoing that lets the cursor moves compare
  // x along the line even when the text is rotated.
  if (!IsIdentityMatrix(m_mtxTransform))
  {
    double inverse[9];
    InverseOf(inverse, m_mtxTransform);
    TransformPoint(inverse, x1, y1);
  }
  *x = x1;
  *y = y1;
}

// Shows the glyph under the text's transform without storing the product in the glyph. The flag
// leaves the parent's bounds alone, so the caller has to bring them up to date.
void CDV_VrimObjectGroupText::SettleGlyph(CDV_VrimObjectGlyph* glyph)
{
  if (glyph)
    glyph->Transform(m_mtxTransform, kNoParentRefresh);
}

void CDV_VrimObjectGroupText::MoveGlyph(CDV_VrimObjectGlyph* glyph, double dx, double dy)
{
  // Moves below a billionth of an inch are rounding, not layout.
  if (!glyph || (std::fabs(dx) < kNoMove && std::fabs(dy) < kNoMove))
    return;
  // One rebuild of the points: the move goes into the glyph's own transform, then the glyph
  // shows under the text's.
  glyph->Invalidate();
  // The move comes in inches and the transform is in units of 1/96 inch: 0.5 becomes 48.
  TranslateAfter(glyph->m_mtxTransform.Edit(), dx * kUnitsPerInch, dy * kUnitsPerInch);
  SettleGlyph(glyph);
}

void CDV_VrimObjectGroupText::SettleAll()
{
  for (CDV_VrimObject* child : m_vecChildren)
    SettleGlyph(TextAsGlyph(child));
  // The bounds are gathered once, after the last glyph has moved, because SettleGlyph does not
  // refresh them.
  RecomputeBoundsFromChildren();
  RefreshParentBounds();
}

// Takes the glyph out of the list and hands it to the caller. Cursor, line numbers and bounds are
// not adjusted here.
CDV_VrimObjectGlyph* CDV_VrimObjectGroupText::DetachGlyphAt(int64_t index)
{
  if (index < 0 || index >= GetChildCount())
    return nullptr;
  CDV_VrimObject* child = m_vecChildren[static_cast<size_t>(index)];
  m_vecChildren.erase(m_vecChildren.begin() + index);
  if (child)
    child->SetParent(nullptr);
  return TextAsGlyph(child);
}

// Nothing leaves the text here: the range is merely collected, so indexes stay valid until
// DisposeRemoved detaches the glyphs.
void CDV_VrimObjectGroupText::RemoveRange(int64_t first, int64_t end, std::vector<CDV_VrimObjectGlyph*>& removed)
{
  first = std::clamp<int64_t>(first, 0, GetChildCount());
  end = std::clamp<int64_t>(end, first, GetChildCount());
  for (int64_t i = first; i < end; ++i)
    removed.push_back(GetGlyphAt(i));
}

void CDV_VrimObjectGroupText::DisposeRemoved(std::vector<CDV_VrimObjectGlyph*>& removed, CDV_UndoAction* action)
{
  // The delete items are made while the glyphs still sit in the text (they record their index).
  std::vector<CDV_UndoActionItem_Vrim_DeleteGlyph*> items;
  if (action)
    for (CDV_VrimObjectGlyph* glyph : removed)
      if (glyph)
        items.push_back(new CDV_UndoActionItem_Vrim_DeleteGlyph(glyph));
  // The position is looked up afresh for each glyph, as every detachment shortens the list.
  // Without an action the glyph is deleted; with one it stays alive for the delete item made from
  // it.
  for (auto it = removed.rbegin(); it != removed.rend(); ++it)
  {
    CDV_VrimObjectGlyph* glyph = *it;
    const int64_t index = IndexOfChild(glyph);
    if (index >= 0)
      DetachGlyphAt(index);
    if (!action)
      delete glyph;
  }
  // The items are added last glyph first, the order in which the glyphs were detached.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    action->AddItem(*it);
  // Leaves the caller no pointers to deleted glyphs. DeleteText therefore takes its count before
  // calling.
  removed.clear();
}

// Lines count from 1, and a line break belongs to the line it ends: "ab", a break and "c" give 1,
// 1, 1, 2. Whatever changes the list has to call this before using GetLine.
void CDV_VrimObjectGroupText::RenumberLines()
{
  int64_t line = 1;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    CDV_VrimObjectGlyph* glyph = TextAsGlyph(child);
    if (!glyph)
      continue;
    glyph->SetLine(line);
    if (glyph->IsLineBreak())
      ++line;
  }
}

// ---------------------------------------------------------------------------------------------
// Typing and deleting

bool CDV_VrimObjectGroupText::InsertGlyph(CDV_VrimObjectGlyph* glyph)
{
  // The plain insertion used by Clone: it deletes the chosen range and places the glyph, but does
  // not renumber lines, reflow or record undo. PutGlyph does those.
  if (!glyph)
    return false;
  int64_t start = 0, end = 0;
  GetSelectionRange(&start, &end);
  std::vector<CDV_VrimObjectGlyph*> removed;
  RemoveRange(start, end, removed);
  DisposeRemoved(removed, nullptr);
  InsertChild(glyph, start);
  // With cursor 2 and anchor 5, glyphs 2 to 4 go, the new one takes index 2 and the cursor becomes
  // 3.
  m_nCursor = m_nAnchor = start + 1;
  // The insertion grew the bounds by the glyph; under a transform of the text its points move.
  if (!IsIdentityMatrix(m_mtxTransform))
  {
    SettleGlyph(glyph);
    RecomputeBoundsFromChildren();
  }
  return true;
}

bool CDV_VrimObjectGroupText::TypeGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action)
{
  // A glyph fresh from its parameters takes its requested size before it is placed, so that
  // its line is laid out once.
  if (glyph && glyph->m_dFontSize == 1.0 && glyph->m_dRequestedSize != 1.0 && glyph->m_dRequestedSize > 0.0)
    glyph->SetFontSize(false, 0, glyph->m_dRequestedSize);
  return PutGlyph(glyph, action);
}

// Unlike TypeGlyph, this leaves the font size alone and records no undo. It still inserts at the
// cursor and replaces the chosen range, so the cursor must be set first.
bool CDV_VrimObjectGroupText::RestoreGlyph(CDV_VrimObjectGlyph* glyph)
{
  return PutGlyph(glyph, nullptr);
}

bool CDV_VrimObjectGroupText::PutGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action)
{
  if (!glyph)
    return false;
  CDV_VrimParentBoundsBatch batch;
  // The glyph takes the text's id lists, cut action, weld flag and style.
  for (uint32_t id : m_vecIdListA.Get())
    glyph->AddIdA(id, true);
  for (uint32_t id : m_vecIdListB.Get())
    glyph->AddIdB(id, true);
  if (glyph->m_nCutDrawType != m_nCutDrawType)
    glyph->SetCutDrawType(m_nCutDrawType);
  if (glyph->m_bWeld != m_bWeld)
    glyph->SetWeld(m_bWeld);
  // A text with mixed styles has no single style to hand on, so the glyph keeps its own.
  if (m_nStyle != kMixedStyle && glyph->m_nStyle != m_nStyle)
    glyph->SetStyle(m_nStyle, true);

  CDV_VrimTextLineMetrics first;
  // Read before the range is removed, because the removal may take the glyphs this baseline is
  // measured from. Reflow receives it below, or 0 when there was no first line.
  const bool hadFirstLine = GetLineMetrics(1, first);
  int64_t start = 0, end = 0;
  GetSelectionRange(&start, &end);
  std::vector<CDV_VrimObjectGlyph*> removed;
  RemoveRange(start, end, removed);
  DisposeRemoved(removed, action);

  InsertChild(glyph, start);
  SettleGlyph(glyph);
  m_nCursor = m_nAnchor = start + 1;
  // Must precede GetLine below, since the inserted or removed glyphs may have shifted the line
  // numbers, and m_nChangedLine has to be set when Reflow starts.
  RenumberLines();
  Invalidate();
  m_nChangedLine = glyph->GetLine();
  // The metrics are in inches and Reflow takes units: a baseline of 0.5 is passed as 48.
  Reflow(hadFirstLine ? first.m_dBaseline * kUnitsPerInch : 0.0);
  UpdateEmptyCaret();
  return true;
}

// Removes the chosen range, or one glyph next to the cursor when the range is empty, and returns
// how many were taken. 0 means there was nothing to delete in that direction.
int64_t CDV_VrimObjectGroupText::DeleteText(int flags, CDV_UndoAction* action)
{
  const int64_t count = GetChildCount();
  if (count == 0)
    return 0;
  CDV_VrimParentBoundsBatch batch;
  // Saved while a glyph still exists: if the deletion empties the text, UpdateEmptyCaret returns
  // early and GetCaretRect falls back on this edge.
  if (CDV_VrimObjectGlyph* firstGlyph = GetGlyphAt(0))
    firstGlyph->GetCaretEdge(true, &m_rcEmptyCaret[0], &m_rcEmptyCaret[1], &m_rcEmptyCaret[2], &m_rcEmptyCaret[3]);

  CDV_VrimTextLineMetrics first;
  const bool hadFirstLine = GetLineMetrics(1, first);
  int64_t start = 0, end = 0;
  GetSelectionRange(&start, &end);
  int64_t removedCount = 0;
  std::vector<CDV_VrimObjectGlyph*> removed;
  // A chosen range takes precedence over the direction flag; backward and forward then do the
  // same.
  if (end > start)
  {
    RemoveRange(start, end, removed);
    m_nCursor = m_nAnchor = start;
  }
  else if (flags & kVrimDeleteBackward)
  {
    if (start == 0)
      return 0;
    // With the cursor at 3, glyph 2 goes and the cursor becomes 2. Deleting forward takes glyph 3
    // and leaves the cursor at 3.
    RemoveRange(start - 1, start, removed);
    m_nCursor = m_nAnchor = start - 1;
  }
  else
  {
    if (start >= count)
      return 0;
    RemoveRange(start, start + 1, removed);
    m_nCursor = m_nAnchor = start;
  }
  removedCount = static_cast<int64_t>(removed.size());
  DisposeRemoved(removed, action);
  RenumberLines();
  // Takes the glyph now at the cursor, or the one before it at the end of the text. In an emptied
  // text the index is −1, the lookup gives null and m_nChangedLine keeps its value.
  if (CDV_VrimObjectGlyph* at = GetGlyphAt(m_nCursor < GetChildCount() ? m_nCursor : m_nCursor - 1))
    m_nChangedLine = at->GetLine();
  Reflow(hadFirstLine ? first.m_dBaseline * kUnitsPerInch : 0.0);
  UpdateEmptyCaret();
  Invalidate();
  return removedCount;
}

// Keeps m_rcEmptyCaret ready for the two places where no glyph can supply a caret: an empty text,
// and the new line after a final line break.
void CDV_VrimObjectGroupText::UpdateEmptyCaret()
{
  const int64_t count = GetChildCount();
  CDV_VrimObjectGlyph* last = GetGlyphAt(count - 1);
  CDV_VrimObjectGlyph* first = GetGlyphAt(0);
  // An empty text keeps the edge saved earlier.
  if (!last || !first)
    return;
  double fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
  first->GetCaretEdge(true, &fx1, &fy1, &fx2, &fy2);
  // Elements 0 and 2 are the x values and 1 and 3 the y values. A single character changes just
  // the x values.
  if (count == 1 && !last->IsLineBreak())
  {
    m_rcEmptyCaret[0] = fx1;
    m_rcEmptyCaret[2] = fx2;
  }
  // The caret goes under the first glyph's leading edge, one line below the break. If the break's
  // edge starts at y = 10 and the line height is 16, it runs from 26 to 42.
  if (last->IsLineBreak())
  {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    last->GetCaretEdge(true, &x1, &y1, &x2, &y2);
    const double height = last->GetLineHeight(false) * kUnitsPerInch;
    m_rcEmptyCaret[0] = fx1;
    m_rcEmptyCaret[2] = fx1;
    m_rcEmptyCaret[1] = std::min(y1, y2) + height;
    m_rcEmptyCaret[3] = m_rcEmptyCaret[1] + height;
  }
}

// ---------------------------------------------------------------------------------------------
// Cursor and chosen range

void CDV_VrimObjectGroupText::GetSelectionRange(int64_t* start, int64_t* end)
{
  // The range is half open and independent of which end the cursor is on. The stored values may
  // lie outside the list, so they are clamped here: cursor 5 and anchor 2 in a text of four glyphs
  // give 2 to 4.
  const int64_t count = GetChildCount();
  const int64_t a = std::clamp<int64_t>(m_nCursor, 0, count);
  const int64_t b = std::clamp<int64_t>(m_nAnchor, 0, count);
  if (start)
    *start = std::min(a, b);
  if (end)
    *end = std::max(a, b);
}

void CDV_VrimObjectGroupText::SetSelection(int64_t cursor, int64_t anchor)
{
  const int64_t count = GetChildCount();
  // Stored as given; the methods that use the cursor clamp it. A negative or too large anchor
  // means the end, so 0 and −1 choose the whole text.
  m_nCursor = cursor;
  m_nAnchor = anchor < 0 || anchor > count ? count : anchor;
}

int64_t CDV_VrimObjectGroupText::SetCursor(int64_t index)
{
  m_nCursor = m_nAnchor = std::clamp<int64_t>(index, 0, GetChildCount());
  return m_nCursor;
}

int64_t CDV_VrimObjectGroupText::SelectAll()
{
  m_nCursor = 0;
  m_nAnchor = GetChildCount();
  m_bSelectionShown = 1;
  return m_nAnchor;
}

void CDV_VrimObjectGroupText::MoveCursor(int direction)
{
  const int64_t count = GetChildCount();
  int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
  // A direction of 0 also moves back. The step starts from the cursor and drops the range, whereas
  // MoveCaret first collapses to an end of the range.
  if (direction < 1)
  {
    if (cursor > 0)
      --cursor;
  }
  else if (cursor < count)
  {
    ++cursor;
  }
  m_nCursor = m_nAnchor = cursor;
}

void CDV_VrimObjectGroupText::MoveCursorUp(int flag)
{
  const int64_t count = GetChildCount();
  CDV_VrimObjectGlyph* last = GetGlyphAt(count - 1);
  if (flag || !last || last->GetLine() == 1)
  {
    m_nCursor = m_nAnchor = 0;
    return;
  }
  // At the end of the text there is no glyph at the cursor, so the last one serves as the
  // reference.
  int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
  if (cursor >= count)
    cursor = count - 1;
  CDV_VrimObjectGlyph* reference = GetGlyphAt(cursor);
  if (!reference || reference->GetLine() == 1)
  {
    m_nCursor = m_nAnchor = 0;
    return;
  }
  double rx = 0, ry = 0;
  GetCellCorner(reference, &rx, &ry);
  const int64_t previousLine = reference->GetLine() - 1;
  int64_t target = 0;
  // Searching backwards makes the first match the nearest one: with corners at 0, 10 and 20 and a
  // reference at 14, the glyph at 10 is taken. Without a match the target stays 0.
  for (int64_t i = cursor - 1; i >= 0; --i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    if (!glyph || glyph->GetLine() != previousLine)
      continue;
    double x = 0, y = 0;
    GetCellCorner(glyph, &x, &y);
    if (x <= rx)
    {
      target = i;
      break;
    }
  }
  m_nCursor = m_nAnchor = target;
}

void CDV_VrimObjectGroupText::MoveCursorDown(int flag)
{
  const int64_t count = GetChildCount();
  CDV_VrimObjectGlyph* last = GetGlyphAt(count - 1);
  if (flag || !last || last->GetLine() == 1)
  {
    m_nCursor = m_nAnchor = count;
    return;
  }
  const int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
  CDV_VrimObjectGlyph* reference = GetGlyphAt(cursor < count ? cursor : count - 1);
  double rx = 0, ry = 0;
  GetCellCorner(reference, &rx, &ry);
  const int64_t nextLine = reference->GetLine() + 1;
  // Searching forwards finds the first glyph at or after the current x: with corners at 0, 10 and
  // 20 and a reference at 14, the one at 20. If the next line has none, the cursor goes to the end
  // of the text.
  int64_t target = count;
  for (int64_t i = cursor; i < count; ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    if (!glyph || glyph->GetLine() != nextLine)
      continue;
    double x = 0, y = 0;
    GetCellCorner(glyph, &x, &y);
    if (x >= rx)
    {
      target = i;
      break;
    }
  }
  m_nCursor = m_nAnchor = target;
}

// Computes a target from the clamped cursor, then writes cursor and anchor together at the end. An
// unknown value of how returns before that and leaves the range and its display as they were.
void CDV_VrimObjectGroupText::MoveCaret(int how, bool extend)
{
  const int64_t count = GetChildCount();
  const int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
  const int64_t anchor = std::clamp<int64_t>(m_nAnchor, 0, count);
  // Space and the control codes 9 to 13, tab and line ends among them, separate words. An entry
  // without a glyph counts as blank as well.
  const auto blank = [this](int64_t i) {
    const CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    const uint32_t code = glyph ? glyph->GetCharacter() : 32;
    return code == 32 || (code >= 9 && code <= 13);
  };
  // The line the caret stands on: that of the character before it (the next one after a line
  // break), of the first character at the start.
  const auto caretLine = [&](int64_t i) -> int64_t {
    if (i > 0)
    {
      const CDV_VrimObjectGlyph* before = GetGlyphAt(i - 1);
      return before->IsLineBreak() ? before->GetLine() + 1 : before->GetLine();
    }
    return count > 0 ? GetGlyphAt(0)->GetLine() : 1;
  };
  int64_t target = cursor;
  switch (how)
  {
    // Without extend, a chosen range collapses to one of its ends instead of stepping: with cursor
    // 5 and anchor 2, case 0 gives 2 and case 1 gives 5.
    case 0: target = (!extend && cursor != anchor) ? std::min(cursor, anchor) : std::max<int64_t>(0, cursor - 1); break;
    case 1: target = (!extend && cursor != anchor) ? std::max(cursor, anchor) : std::min(count, cursor + 1); break;
    case 2:
    case 3:
      // The up and down moves work on the members and overwrite the anchor too. The local copy
      // taken above is what lets an extended range keep its anchor.
      m_nCursor = cursor;
      if (how == 2)
        MoveCursorUp(0);
      else
        MoveCursorDown(0);
      target = m_nCursor;
      break;
    case 4:
      // Blanks are passed first, then the word, which ends at the start of a word: in "ab cd " the
      // move from 6 passes 5 and stops at 3.
      while (target > 0 && blank(target - 1))
        --target;
      while (target > 0 && !blank(target - 1))
        --target;
      break;
    case 5:
      // The mirrored order stops at the end of a word: in "ab cd " the move from 2 passes the
      // blank and stops at 5.
      while (target < count && blank(target))
        ++target;
      while (target < count && !blank(target))
        ++target;
      break;
    case 6: {
      // Stops behind a line break or where the line number changes, so lines without a break
      // between them are told apart too.
      const int64_t line = caretLine(cursor);
      while (target > 0 && !GetGlyphAt(target - 1)->IsLineBreak() && GetGlyphAt(target - 1)->GetLine() == line)
        --target;
      break;
    }
    case 7: {
      // Stops in front of the line break; stepping over it would put the caret on the next line.
      const int64_t line = caretLine(cursor);
      while (target < count && !GetGlyphAt(target)->IsLineBreak() && GetGlyphAt(target)->GetLine() == line)
        ++target;
      break;
    }
    case 8: target = 0; break;
    case 9: target = count; break;
    default: return;
  }
  m_nCursor = target;
  m_nAnchor = extend ? anchor : target;
  m_bSelectionShown = 1;
}

CDV_VrimObjectGlyph* CDV_VrimObjectGroupText::HitTest(double x, double y)
{
  return GlyphAtPoint(x, y);
}

// The first hit in list order wins where glyphs overlap. Unlike ClickAt and DragTo, this leaves
// the cursor and the range alone.
CDV_VrimObjectGlyph* CDV_VrimObjectGroupText::GlyphAtPoint(double x, double y)
{
  for (CDV_VrimObject* child : m_vecChildren)
    if (CDV_VrimObjectGlyph* glyph = TextAsGlyph(child); glyph && glyph->HitSide(x, y) != 0)
      return glyph;
  return nullptr;
}

CDV_VrimObjectGlyph* CDV_VrimObjectGroupText::ClickAt(double x, double y)
{
  m_bSelectionShown = 1;
  for (int64_t i = 0; i < GetChildCount(); ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    const int side = glyph ? glyph->HitSide(x, y) : 0;
    if (side == 0)
      continue;
    // A negative side puts the caret before the glyph, a positive one after it; both ends are set,
    // which starts a new empty range. A miss keeps the old range.
    m_nCursor = m_nAnchor = side < 0 ? i : i + 1;
    return glyph;
  }
  return nullptr;
}

CDV_VrimObjectGlyph* CDV_VrimObjectGroupText::DragTo(double x, double y)
{
  for (int64_t i = 0; i < GetChildCount(); ++i)
  {
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
    const int side = glyph ? glyph->HitSide(x, y) : 0;
    if (side == 0)
      continue;
    // Only the anchor moves, the cursor stays where ClickAt put it. A click before glyph 2 and a
    // drag to the far side of glyph 4 give the range 2 to 5.
    m_nAnchor = side < 0 ? i : i + 1;
    return glyph;
  }
  return nullptr;
}

// Picks the glyph edge the caret stands on: the leading edge of the first glyph at the start,
// otherwise the trailing edge of the glyph before the cursor. An empty text uses the stored
// rectangle.
void CDV_VrimObjectGroupText::GetCaretRect(double* x1, double* y1, double* x2, double* y2)
{
  const int64_t count = GetChildCount();
  const int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
  auto empty = [&]() {
    *x1 = m_rcEmptyCaret[0];
    *y1 = m_rcEmptyCaret[1];
    *x2 = m_rcEmptyCaret[2];
    *y2 = m_rcEmptyCaret[3];
  };
  if (count == 0)
  {
    empty();
    return;
  }
  if (cursor == 0)
  {
    GetGlyphAt(0)->GetCaretEdge(true, x1, y1, x2, y2);
    return;
  }
  CDV_VrimObjectGlyph* before = GetGlyphAt(cursor - 1);
  if (!before->IsLineBreak())
  {
    before->GetCaretEdge(false, x1, y1, x2, y2);
    return;
  }
  // After a line break the caret belongs to the next line, so the following glyph supplies the
  // edge. When the break ends the text, the rectangle prepared by UpdateEmptyCaret is used.
  if (CDV_VrimObjectGlyph* at = GetGlyphAt(cursor))
    at->GetCaretEdge(true, x1, y1, x2, y2);
  else
    empty();
}

void CDV_VrimObjectGroupText::DrawSelection(CDV_DrawContext* ctx)
{
  int64_t start = 0, end = 0;
  GetSelectionRange(&start, &end);
  if (!m_bSelectionShown || start == end)
    return;
  for (CDV_VrimObjectGlyph* glyph : Glyphs(start, end))
    glyph->DrawHighlight(ctx, 0);
}

// Stores the origin only; the glyphs are not moved here.
void CDV_VrimObjectGroupText::SetOrigin(double x, double y)
{
  m_dOriginX = x;
  m_dOriginY = y;
}

void CDV_VrimObjectGroupText::TransformGlyphs(const double M[9], bool keep)
{
  // With keep, M becomes the transform that later SettleGlyph calls apply. Without it the glyphs
  // take M now, but the next settling uses the old transform.
  if (keep)
    m_mtxTransform.Set(M);
  for (CDV_VrimObject* child : m_vecChildren)
    if (child)
      child->Transform(M, kNoParentRefresh);
  // The glyphs were transformed with the parent's bounds left alone, so they are brought up to
  // date once here.
  RecomputeBoundsFromChildren();
  RefreshParentBounds();
}

// Adds up the glyphs of the whole text, so with several lines this is the sum over them, not the
// width of the longest.
double CDV_VrimObjectGroupText::GetTotalAdvance()
{
  double sum = 0.0;
  for (CDV_VrimObject* child : m_vecChildren)
    if (CDV_VrimObjectGlyph* glyph = TextAsGlyph(child))
      sum += glyph->m_dAdvanceWidth;
  return sum;
}

// ---------------------------------------------------------------------------------------------
// Characters and names

std::u16string CDV_VrimObjectGroupText::GetSelectedText()
{
  int64_t start = 0, end = 0;
  GetSelectionRange(&start, &end);
  std::u16string out;
  for (CDV_VrimObjectGlyph* glyph : Glyphs(start, end))
    out += static_cast<char16_t>(glyph->GetCharacter());
  return out;
}

std::string CDV_VrimObjectGroupText::MakeNameFromText(int count, bool replace)
{
  std::u16string characters;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    // A count of 0 or less sets no limit. The limit counts characters before the conversion, so
    // the result can be longer in bytes: three euro signs without replacement give nine.
    if (count > 0 && static_cast<int>(characters.size()) >= count)
      break;
    if (CDV_VrimObjectGlyph* glyph = TextAsGlyph(child))
    {
      const char16_t code = static_cast<char16_t>(glyph->GetCharacter());
      characters += replace ? NameCharacter(code) : code;
    }
  }
  return ToUtf8(characters);
}
