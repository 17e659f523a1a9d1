/*
 * Lays out and edits the cartridge objects that make up a design: groups that stand their children
 * side by side, outline shapes, glyphs and the selection frames around them. Reading an element
 * fills the contours in em-box units first and applies the stored size, position, flip and angle
 * afterwards; Update then turns the designed positions into display positions. The layout code
 * reads the display factor from the shared environment, so a new factor shows only after the point
 * factors are reset and the points laid out again. The shadow code runs the designed outline
 * through the polygon kernel and back into contours, and the object model can call it only once
 * InstallDuvuviShadowOutline has registered it.
 */
#include "document/objects/CDV_DuvuviObjectGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_XmlReader.h"
#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace {

constexpr double kGroupDegreesToRadians = 0.017453292519943295;
// The margin of the selection frame's handles around the object, inches.
constexpr double kHandleMargin = 0.2;
// The offset outline: first tolerance, its step, the number of tries and the miter limit.
constexpr double kOffsetTolerance = 0.5;
constexpr double kOffsetToleranceStep = 0.1;
// With a start of 0.5 and steps of 0.1, a hundred tries take the tolerance up to 10.4 before the
// offset is given up.
constexpr int kOffsetTries = 100;
constexpr double kOffsetMiterLimit = 160.0;
// This is the smallest step; an extent above 10000 units raises it, so an extent of 25000 gives
// 2.5.
constexpr double kSimplifyTolerance = 1.0;
// The most steps the simplified outline takes across its extent.
constexpr double kMaxFlattenSteps = 10000.0;

double UnitsPerInch()
{
  return GetDuvuviEnvironment().displayFactor;
}

// A node without a name gives an empty string, which matches none of the element names compared
// below, so such a node is simply skipped.
std::string NameOf(const CDV_XmlNode& node)
{
  CDV_String name;
  if (!node.GetName(name) || !name.GetBuffer())
    return std::string();
  return name.GetBuffer();
}

// The placement an element gives: the object's own values unless the element has them.
struct SDV_Placement
{
  double x = 0, y = 0, w = 0, h = 0, angle = 0;
  bool flip = false;
};

// Width, height and position fall back to the object's own values, but angle and flip fall back to
// 0 and false. The caller gets the filled attribute list back for further reading, and has to
// apply the returned placement itself once the outline is loaded.
SDV_Placement ReadPlacement(const CDV_XmlNode& node, CDV_DuvuviObject& object, CDV_XmlAttributeList& attrs)
{
  SDV_Placement at;
  at.x = object.GetX();
  at.y = object.GetY();
  at.w = object.GetWidth();
  at.h = object.GetHeight();
  if (!node.GetAttributes(attrs))
    return at;
  CDV_XmlNode value;
  if (attrs.GetAttribute("x", value))
    at.x = value.GetDoubleValue(at.x);
  if (attrs.GetAttribute("y", value))
    at.y = value.GetDoubleValue(at.y);
  if (attrs.GetAttribute("w", value))
    at.w = value.GetDoubleValue(at.w);
  if (attrs.GetAttribute("h", value))
    at.h = value.GetDoubleValue(at.h);
  // Slant and skew go straight into the object instead of the result, without a new layout; the
  // Update calls that follow in the readers pick them up.
  if (attrs.GetAttribute("slant", value))
    object.m_dSlant = value.GetDoubleValue(object.m_dSlant);
  if (attrs.GetAttribute("skew", value))
    object.m_dSkew = value.GetDoubleValue(object.m_dSkew);
  if (attrs.GetAttribute("angle", value))
    at.angle = value.GetDoubleValue(0.0);
  if (attrs.GetAttribute("flip", value))
    at.flip = value.GetBoolValue(false);
  return at;
}

double AttributeDouble(const CDV_XmlAttributeList& attrs, const char* name, double fallback)
{
  CDV_XmlNode value;
  return attrs.GetAttribute(name, value) ? value.GetDoubleValue(fallback) : fallback;
}

// Reads the "outlines" children; false when they bring more points than an object may hold.
bool ReadOutlineChildren(const CDV_XmlNode& node, CDV_DuvuviObject& object, bool& found)
{
  found = false;
  CDV_XmlNodeList children;
  node.GetChildren(children);
  for (int i = 0; i < children.GetCount(); ++i) {
    CDV_XmlNode child;
    if (!children.GetItem(i, child) || NameOf(child) != "outlines")
      continue;
    object.ReadOutlines(child);
    found = true;
    // The limit is checked after each element, so the points already read stay in the object. A
    // caller that gets false has to drop the object.
    if (object.GetPointCount() > kDV_DuvuviMaxPoints)
      return false;
  }
  return true;
}

// The transform of the contours applied to one point (as the base lays its points out).
void PlacePoint(CDV_DuvuviPoint& p, const CDV_DuvuviObject& o, double x, double y, double w, double h,
                double pivotX, double pivotY)
{
  const double f = UnitsPerInch();
  // The base size is the designed size in ems, so the whole designed width comes out as w inches.
  // With 56 units per inch and w = 2, the far edge of an unturned outline lies 112 units from x *
  // f.
  const double sx = o.m_dPointFactor * w / o.m_dBaseWidth;
  const double sy = o.m_dPointFactor * h / o.m_dBaseHeight;
  // The angle drives x and the skew drives y. Equal values give a plain turn, different values
  // slant the outline.
  const double theta = o.m_dAngle * kGroupDegreesToRadians;
  const double kappa = o.m_dSkew * kGroupDegreesToRadians;
  const double dx = p.ox - pivotX, dy = p.oy - pivotY;
  // The offset from the pivot is scaled and turned, then the scaled pivot is added back. The pivot
  // itself therefore lands on x * f + pivotX * sx at every angle.
  p.x = static_cast<float>(dx * sx * std::cos(theta) - dy * sy * std::sin(theta) + x * f + pivotX * sx);
  p.y = static_cast<float>(dx * sx * std::sin(kappa) + dy * sy * std::cos(kappa) + y * f + pivotY * sy);
}

// The frame takes the owner's placement and lays its points out again.
void PlaceSelectionBox(CDV_DuvuviObject* box, const CDV_DuvuviObject& owner)
{
  if (!box)
    return;
  // Writing the fields directly leaves the change counter alone and lays the frame out once, in
  // the closing Update, instead of once per setter.
  box->m_dX = owner.m_dX;
  box->m_dY = owner.m_dY;
  box->m_dWidth = owner.m_dWidth;
  box->m_dHeight = owner.m_dHeight;
  box->m_dAngle = owner.m_dAngle;
  box->Update();
}

// Mirrors every designed point about x = width / 2.
void MirrorContours(std::vector<CDV_DuvuviContour*>& contours, double width)
{
  // Mirroring twice restores the design, so the same call serves for flipping and flipping back:
  // with width 100, 30 becomes 70 and then 30 again.
  for (CDV_DuvuviContour* c : contours)
    for (CDV_DuvuviPoint* p : c->points)
      p->ox = static_cast<float>(width - p->ox);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Selection box
// ---------------------------------------------------------------------------------------------

CDV_DuvuviObjectSelectionBox::CDV_DuvuviObjectSelectionBox()
{
  m_nKind = kDV_DuvuviKindSelectionBox;
  // The size has to be set before MakeFrame, which reads it to design the frame; at 1 by 1 the
  // frame covers exactly one em square.
  m_dWidth = m_dHeight = 1.0;
  m_dRefWidth = m_dRefHeight = 1.0;
  ResetPointFactor();
  MakeFrame();
}

// Designs the frame as nine points that run round the rectangle: even indexes are corners, odd
// ones the middles of the sides, and the ninth repeats the first to close the contour. Each point
// is also copied into a handle, because contour and handles are laid out at different sizes later.
// Every call adds another contour, so it belongs in the constructor only.
void CDV_DuvuviObjectSelectionBox::MakeFrame()
{
  const float hx = static_cast<float>(m_dWidth * kDV_DuvuviGlyphEm * 0.5);
  const float hy = static_cast<float>(m_dHeight * kDV_DuvuviGlyphEm * 0.5);
  const float xs[9] = {0, hx, 2 * hx, 2 * hx, 2 * hx, hx, 0, 0, 0};
  const float ys[9] = {0, 0, 0, hy, 2 * hy, 2 * hy, 2 * hy, hy, 0};
  auto* contour = new CDV_DuvuviContour;
  for (int i = 0; i < 9; ++i) {
    auto* p = new CDV_DuvuviPoint;
    p->Init(xs[i], ys[i], kDV_DuvuviPointLine);
    contour->AddPoint(p);
    m_aHandles[i].Init(xs[i], ys[i], kDV_DuvuviPointLine);
  }
  // The ninth handle only closes the outline, so just the first eight are offered as handles.
  for (int i = 0; i < 8; ++i)
    m_apHandles[i] = &m_aHandles[i];
  m_vecContours.push_back(contour);
}

void CDV_DuvuviObjectSelectionBox::ResetPointFactor()
{
  m_dPointFactor = UnitsPerInch() / kDV_DuvuviGlyphEm;
}

// Takes display units and cuts them to whole numbers, then tests the frame's contour. The margin
// in which the handles lie is not part of the hit area.
CDV_DuvuviObject* CDV_DuvuviObjectSelectionBox::HitTest(double x, double y)
{
  return HitTestOutline(static_cast<int64_t>(x), static_cast<int64_t>(y)) ? this : nullptr;
}

void CDV_DuvuviObjectSelectionBox::GetPointBounds(double* xmin, double* ymin, double* xmax, double* ymax) const
{
  *xmin = *ymin = 1e300;
  *xmax = *ymax = -1e300;
  for (const CDV_DuvuviPoint& p : m_aHandles) {
    *xmin = std::min(*xmin, static_cast<double>(p.x));
    *ymin = std::min(*ymin, static_cast<double>(p.y));
    *xmax = std::max(*xmax, static_cast<double>(p.x));
    *ymax = std::max(*ymax, static_cast<double>(p.y));
  }
}

void CDV_DuvuviObjectSelectionBox::Update()
{
  // The pivot is the middle of the designed frame. Moving the handles' origin out by the margin
  // and widening by twice the margin keeps that middle in place, since x - 0.2 + (w + 0.4) / 2
  // equals x + w / 2, so handles and contour turn about the same point.
  const double pivotX = m_dBaseWidth * kDV_DuvuviGlyphEm / 2, pivotY = m_dBaseHeight * kDV_DuvuviGlyphEm / 2;
  RecomputePoints(pivotX, pivotY);
  for (CDV_DuvuviPoint& p : m_aHandles)
    PlacePoint(p, *this, m_dX - kHandleMargin, m_dY - kHandleMargin, m_dWidth + 2 * kHandleMargin,
               m_dHeight + 2 * kHandleMargin, pivotX, pivotY);
  // A group hands its frame only a size, so the group's own angle and skew reach the handles here,
  // as a second turn about the group's centre. Frames without a parent already have the owner's
  // angle and stop at this point.
  if (!m_pParent)
    return;
  const double f = UnitsPerInch();
  const double theta = m_pParent->m_dAngle * kGroupDegreesToRadians, kappa = m_pParent->m_dSkew * kGroupDegreesToRadians;
  const double cx = m_pParent->GetWidth() * f / 2, cy = m_pParent->GetHeight() * f / 2;
  for (CDV_DuvuviPoint& p : m_aHandles) {
    // Both offsets are taken before p.x is overwritten, because the new y still needs the unturned
    // x.
    const double x = p.x - cx, y = p.y - cy;
    p.x = static_cast<float>(x * std::cos(theta) - y * std::sin(theta) + cx);
    p.y = static_cast<float>(x * std::sin(kappa) + y * std::cos(kappa) + cy);
  }
}

// ---------------------------------------------------------------------------------------------
// Group
// ---------------------------------------------------------------------------------------------

CDV_DuvuviObject* NewDuvuviObjectGroup()
{
  // The caller owns the new group.
  return new CDV_DuvuviObjectGroup();
}

CDV_DuvuviObjectGroup::CDV_DuvuviObjectGroup()
{
  m_nKind = kDV_DuvuviKindGroup;
  m_pSelectionBox = new CDV_DuvuviObjectSelectionBox();
  // The parent link is what lets the frame's Update follow the angle, skew and size of the group.
  m_pSelectionBox->SetParent(this);
}

CDV_DuvuviObjectGroup::~CDV_DuvuviObjectGroup()
{
  // In a destructor the virtual call reaches this class's own version, so the children are freed
  // here while the list still exists.
  ClearContours();
}

// A group's content is its children, which it owns; they are deleted here. Pointers to them
// obtained earlier, for example from HitTest, are invalid afterwards.
void CDV_DuvuviObjectGroup::ClearContours()
{
  for (CDV_DuvuviObject* child : m_vChildren)
    delete child;
  m_vChildren.clear();
}

void CDV_DuvuviObjectGroup::FitSelectionBox()
{
  if (!m_pSelectionBox)
    return;
  m_pSelectionBox->SetWidth(GetWidth());
  m_pSelectionBox->SetHeight(GetHeight());
  m_pSelectionBox->Update();
}

// Takes ownership of the child and puts it at the right end of the row, whatever x it had before.
// Callers that need another position must set it after this call, as Clone and ReadXml do. Null is
// ignored.
void CDV_DuvuviObjectGroup::AddChild(CDV_DuvuviObject* child)
{
  if (!child)
    return;
  CountChange();
  // This has to come before the push_back, because GetWidth sums the children in the list. After
  // children 1 and 2 inches wide, the new one starts at x = 3.
  child->SetX(GetWidth());
  m_vChildren.push_back(child);
  // The reference size is taken with the new child included, so a later proportional resize keeps
  // the ratio of the whole row.
  m_dRefWidth = GetWidth();
  m_dRefHeight = GetHeight();
  child->SetParent(this);
  child->SetWeld(m_bWeld != 0);
  // The children turn about the group's centre, which moves with its width; without a turn
  // the others stay where they are and only the new child is laid out.
  if (m_dAngle != 0.0 || m_dSkew != 0.0) {
    for (CDV_DuvuviObject* c : m_vChildren)
      c->Update();
  }
  else
    child->Update();
  FitSelectionBox();
}

CDV_DuvuviObject* CDV_DuvuviObjectGroup::Clone()
{
  auto* copy = new CDV_DuvuviObjectGroup();
  for (CDV_DuvuviObject* child : m_vChildren) {
    CDV_DuvuviObject* made = child->Clone();
    copy->AddChild(made);
    // CopyLayout has to follow AddChild, which has just overwritten the x of the copied child with
    // the end of the row.
    if (made)
      made->CopyLayout(*child);
  }
  copy->SetHeight(GetHeight());
  copy->m_nIndependentSkew = m_nIndependentSkew;
  copy->SetAngle(m_dAngle);
  copy->SetSkew(m_dSkew);
  copy->Update();
  return copy;
}

bool CDV_DuvuviObjectGroup::ExportToDocument(CDV_VrimObject* container, int64_t tag)
{
  m_nExportTag = tag;
  if (!container)
    return false;
  // The new group stays owned here until the container has accepted it, so a refusal deletes it.
  // The children's own results are ignored: a child that cannot be exported does not stop the
  // others.
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  for (CDV_DuvuviObject* child : m_vChildren)
    child->ExportToDocument(group.get(), tag);
  if (!container->AddChild(group.get()))
    return false;
  group.release();
  return true;
}

// The width is always the sum of the children's widths; m_dWidth is not consulted, and neither
// gaps nor overlaps between the children count. An empty group is 0 wide.
double CDV_DuvuviObjectGroup::GetWidth() const
{
  double sum = 0.0;
  for (const CDV_DuvuviObject* child : m_vChildren)
    sum += child->GetWidth();
  return sum;
}

// Zero, negative and not-a-number widths are ignored but still answered with true. With the aspect
// ratio kept, the height follows the reference size: from 4 by 2, a width of 6 gives a height of 6
// * 2 / 4 = 3, and 6 by 3 becomes the new reference.
bool CDV_DuvuviObjectGroup::SetWidth(double w)
{
  if (!(w > 0.0))
    return true;
  GrowWidth(w - GetWidth());
  // The width is read back instead of using w, because GrowWidth may have refused the change, as
  // it does for a group without children.
  if (m_bKeepAspectRatio == 1 && m_dRefWidth > 0.0)
    GrowHeight(GetWidth() * m_dRefHeight / m_dRefWidth - GetHeight());
  m_dRefWidth = GetWidth();
  m_dRefHeight = GetHeight();
  return true;
}

// The counterpart of SetWidth: from a reference of 4 by 2, a height of 3 gives a width of 3 * 4 /
// 2 = 6 when the aspect ratio is kept.
bool CDV_DuvuviObjectGroup::SetHeight(double h)
{
  if (!(h > 0.0))
    return true;
  GrowHeight(h - GetHeight());
  if (m_bKeepAspectRatio == 1 && m_dRefHeight > 0.0)
    GrowWidth(GetHeight() * m_dRefWidth / m_dRefHeight - GetWidth());
  m_dRefWidth = GetWidth();
  m_dRefHeight = GetHeight();
  return true;
}

// Spreads the change evenly over the children and closes up the row. A change that would leave no
// width is not applied.
void CDV_DuvuviObjectGroup::GrowWidth(double d)
{
  if (d != 0.0)
    CountChange();
  if (GetWidth() + d <= 0.0 || m_vChildren.empty())
    return;
  const double step = d / static_cast<double>(m_vChildren.size());
  for (size_t k = 0; k < m_vChildren.size(); ++k) {
    CDV_DuvuviObject* child = m_vChildren[k];
    child->GrowWidth(step);
    // Child k moves by the growth of the k children to its left. Three children 1 inch wide at 0,
    // 1 and 2 that grow by 0.6 in total become 1.2 wide at 0, 1.2 and 2.4.
    child->SetX(child->GetX() + static_cast<double>(k) * step);
  }
  FitSelectionBox();
}

// The children stand side by side and share the height, so each one grows by the full amount,
// unlike the width, which is divided among them.
void CDV_DuvuviObjectGroup::GrowHeight(double d)
{
  if (d != 0.0)
    CountChange();
  if (GetHeight() + d <= 0.0)
    return;
  m_dHeight += d;
  for (CDV_DuvuviObject* child : m_vChildren)
    child->GrowHeight(d);
  FitSelectionBox();
}

// Starts the bounds afresh, so the values passed in are lost. Without children the minimum stays
// 99999 and the maximum 0, which a caller can recognise because the minimum exceeds the maximum.
void CDV_DuvuviObjectGroup::AccumulateBounds(double* minx, double* miny, double* maxx, double* maxy) const
{
  *minx = *miny = 99999.0;
  *maxx = *maxy = 0.0;
  for (const CDV_DuvuviObject* child : m_vChildren)
    child->AccumulateBounds(minx, miny, maxx, maxy);
}

// The group's frame is a quick rejection; inside it the first child in row order whose frame is
// hit wins. A hit that meets no child's frame selects the group itself.
CDV_DuvuviObject* CDV_DuvuviObjectGroup::HitTest(double x, double y)
{
  if (!m_pSelectionBox || !m_pSelectionBox->HitTest(x, y))
    return nullptr;
  for (CDV_DuvuviObject* child : m_vChildren)
    if (child->m_pSelectionBox && child->m_pSelectionBox->HitTest(x, y))
      return child;
  return this;
}

bool CDV_DuvuviObjectGroup::ContainsPoint(double x, double y)
{
  const double f = UnitsPerInch();
  const double ux = x * f, uy = y * f;
  // The bounds are compared in display units relative to the group's own position: a point at x =
  // 3 with the group at x = 1 is tested as 2 * 56 = 112. Points exactly on the bounds go on to the
  // children.
  const double lx = ux - m_dX * f, ly = uy - m_dY * f;
  if (lx < m_XMin || lx > m_XMax || ly < m_YMin || ly > m_YMax)
    return false;
  for (CDV_DuvuviObject* child : m_vChildren)
    if (child->ContainsPoint(ux, uy))
      return true;
  return false;
}

bool CDV_DuvuviObjectGroup::SetAngle(double a)
{
  CDV_DuvuviObject::SetAngle(a);
  // The children keep their own angles, but their laid-out points depend on the turn of the group,
  // so each has to be laid out again.
  for (CDV_DuvuviObject* child : m_vChildren)
    child->Update();
  if (m_pSelectionBox)
    m_pSelectionBox->Update();
  return true;
}

bool CDV_DuvuviObjectGroup::SetSkew(double a)
{
  CDV_DuvuviObject::SetSkew(a);
  for (CDV_DuvuviObject* child : m_vChildren)
    child->Update();
  if (m_pSelectionBox)
    m_pSelectionBox->Update();
  return true;
}

// Each child is mirrored in place; the order and positions in the row do not change. Only the
// children present now are reached, so a child added later does not take over the flip.
void CDV_DuvuviObjectGroup::SetFlip(bool flip)
{
  if ((m_bFlip != 0) == flip)
    return;
  m_bFlip = flip ? 1 : 0;
  CountChange();
  for (CDV_DuvuviObject* child : m_vChildren)
    child->SetFlip(flip);
}

// Together with AddChild, which passes the current flag to a new child, this keeps the group and
// its children at the same value.
void CDV_DuvuviObjectGroup::SetWeld(bool weld)
{
  if ((m_bWeld != 0) == weld)
    return;
  m_bWeld = weld ? 1 : 0;
  CountChange();
  for (CDV_DuvuviObject* child : m_vChildren)
    child->SetWeld(weld);
}

// Answers the style all children share, or the mixed style as soon as one differs from the first.
// The group's stored style counts only while it has no children.
int32_t CDV_DuvuviObjectGroup::GetStyle() const
{
  if (m_vChildren.empty())
    return m_nStyle;
  const int32_t first = m_vChildren.front()->GetStyle();
  for (const CDV_DuvuviObject* child : m_vChildren)
    if (child->GetStyle() != first) {
      m_nMixedStyle = kDV_DuvuviStyleMixed;
      return kDV_DuvuviStyleMixed;
    }
  m_nMixedStyle = first;
  return first;
}

void CDV_DuvuviObjectGroup::SetStyle(int32_t style)
{
  // Mixed is an answer of GetStyle, not a style a child could take on, so setting it changes
  // nothing.
  if (style == kDV_DuvuviStyleMixed)
    return;
  if (style != m_nStyle) {
    m_nStyle = style;
    CountChange();
  }
  // The children are set even when the group's stored style is already this one, because a single
  // child may have been given another style since.
  for (CDV_DuvuviObject* child : m_vChildren)
    child->SetStyle(style);
}

bool CDV_DuvuviObjectGroup::SetShadowSize(double s)
{
  // Limits the size to 0 through 10: 12 becomes 10 and -3 becomes 0. The negated comparison also
  // turns not-a-number into 0.
  s = !(s > 0.0) ? 0.0 : std::min(s, 10.0);
  if (s != m_dShadowSize) {
    m_dShadowSize = s;
    CountChange();
  }
  for (CDV_DuvuviObject* child : m_vChildren)
    child->SetShadowSize(s);
  return true;
}

bool CDV_DuvuviObjectGroup::ReadXml(const CDV_XmlNode& node)
{
  CDV_XmlAttributeList attrs;
  const SDV_Placement at = ReadPlacement(node, *this, attrs);
  ReadCommonAttributes(node);
  struct SDV_ChildPlacement
  {
    double x, y, w, h;
  };
  // Remembers the size and position each child was read with, because AddChild and the group's own
  // resizing below change them.
  std::vector<SDV_ChildPlacement> placements;
  CDV_XmlNodeList children;
  node.GetChildren(children);
  for (int i = 0; i < children.GetCount(); ++i) {
    if (static_cast<int64_t>(m_vChildren.size()) >= kDV_DuvuviMaxChildren)
      break;
    CDV_XmlNode element;
    if (!children.GetItem(i, element))
      continue;
    const std::string name = NameOf(element);
    std::unique_ptr<CDV_DuvuviObject> child;
    // Other elements, nested groups among them, are skipped without failing the read.
    if (name == "shape" || name == "shape_svg")
      child = std::make_unique<CDV_DuvuviObjectShapeSvg>();
    else if (name == "glyph")
      child = std::make_unique<CDV_DuvuviObjectGlyph>();
    else
      continue;
    // A child that cannot be read is deleted by its owner pointer, and reading goes on with the
    // next element.
    if (!child->ReadXml(element))
      continue;
    // The placement has to be recorded before AddChild, which replaces x with the end of the row.
    placements.push_back({child->GetX(), child->GetY(), child->GetWidth(), child->GetHeight()});
    AddChild(child.release());
  }
  // A new group without a stored width has taken 0 from the empty row, which SetWidth ignores, so
  // the children are not squeezed.
  SetWidth(at.w);
  SetHeight(at.h);
  SetX(at.x);
  SetY(at.y);
  // The flip comes after the children are added because SetFlip passes it on only to those already
  // in the list.
  SetFlip(at.flip);
  SetAngle(at.angle);
  // Puts back the stored placements that the resizing has stretched. Children and placements are
  // paired by index, which requires a group that was empty before the read.
  for (size_t i = 0; i < m_vChildren.size() && i < placements.size(); ++i) {
    CDV_DuvuviObject* child = m_vChildren[i];
    child->SetWidth(placements[i].w);
    child->SetHeight(placements[i].h);
    child->SetX(placements[i].x);
    child->SetY(placements[i].y);
  }
  // A group in which no child could be read counts as a failed read.
  return !m_vChildren.empty();
}

void CDV_DuvuviObjectGroup::OnSizeChanged()
{
  for (CDV_DuvuviObject* child : m_vChildren)
    child->OnSizeChanged();
}

void CDV_DuvuviObjectGroup::OnZoomChanged()
{
  CDV_DuvuviObject::OnZoomChanged();
  for (CDV_DuvuviObject* child : m_vChildren)
    child->OnZoomChanged();
}

void CDV_DuvuviObjectGroup::Dump(FILE* file)
{
  if (!file)
    return;
  std::fputs("Group Dump\n", file);
  for (CDV_DuvuviObject* child : m_vChildren)
    child->Dump(file);
}

void CDV_DuvuviObjectGroup::CheckOutsideMat(std::vector<CDV_DuvuviObject*>& out, double xmin, double xmax,
                                            double ymin, double ymax)
{
  // The group itself is not reported, only the objects its children add to the list.
  for (CDV_DuvuviObject* child : m_vChildren)
    child->CheckOutsideMat(out, xmin, xmax, ymin, ymax);
}

// ---------------------------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------------------------

CDV_DuvuviObjectShape::CDV_DuvuviObjectShape()
{
  m_nKind = kDV_DuvuviKindShape;
  m_pSelectionBox = new CDV_DuvuviObjectSelectionBox();
  // Without a parent the frame's Update stops before the second turn; the angle copied from the
  // shape by PlaceSelectionBox is the only one applied.
  m_pSelectionBox->SetParent(nullptr);
}

// A plain shape keeps its contours on this call; CDV_DuvuviObjectShapeSvg goes to the base version
// instead.
void CDV_DuvuviObjectShape::ClearContours() {}

CDV_DuvuviObjectShapeSvg::CDV_DuvuviObjectShapeSvg()
{
  m_nKind = kDV_DuvuviKindShapeSvg;
}

void CDV_DuvuviObjectShapeSvg::ClearContours()
{
  CDV_DuvuviObject::ClearContours();
}

void CDV_DuvuviObjectShapeSvg::ResetPointFactor()
{
  m_dPointFactor = UnitsPerInch() / m_dNaturalSize;
}

CDV_DuvuviObject* CDV_DuvuviObjectShapeSvg::Clone()
{
  auto* copy = new CDV_DuvuviObjectShapeSvg();
  copy->CopyContoursFrom(*this);
  copy->m_dEmWidth = m_dEmWidth;
  copy->m_dEmHeight = m_dEmHeight;
  copy->m_dNaturalSize = m_dNaturalSize;
  // The check avoids a division by zero for a shape without an outline. An em box of 200 by 100
  // gives a base size of 2 by 1 and, at 56 units per inch, a point factor of 0.56.
  if (m_dEmWidth > 0.0 && m_dEmHeight > 0.0) {
    copy->m_dBaseWidth = m_dEmWidth / m_dEmHeight;
    copy->m_dBaseHeight = 1.0;
    copy->m_dWidth = GetDuvuviEnvironment().defaultHeight * copy->m_dBaseWidth;
    copy->m_dPointFactor = UnitsPerInch() / m_dEmHeight;
  }
  copy->m_strName = m_strName;
  copy->m_strLibraryName = m_strLibraryName;
  copy->Update();
  return copy;
}

bool CDV_DuvuviObjectShapeSvg::ReadXml(const CDV_XmlNode& node)
{
  ReadCommonAttributes(node);
  CDV_XmlAttributeList attrs;
  // The placement is taken before the outlines are read, because the loop replaces the width with
  // the natural one; SetSize below brings the stored size back.
  const SDV_Placement at = ReadPlacement(node, *this, attrs);
  CDV_XmlNodeList children;
  node.GetChildren(children);
  for (int i = 0; i < children.GetCount(); ++i) {
    CDV_XmlNode child;
    if (!children.GetItem(i, child) || NameOf(child) != "outlines")
      continue;
    ReadOutlines(child);
    // An em box without a usable size would scale the outline by infinity.
    if (!(m_dEmWidth > 0.0 && m_dEmHeight > 0.0 && std::isfinite(m_dEmWidth) && std::isfinite(m_dEmHeight)) ||
        GetPointCount() > kDV_DuvuviMaxPoints)
      return false;
    m_strSourcePath.clear();
    m_strLibraryName = CDV_String();
    m_dBaseWidth = m_dEmWidth / m_dEmHeight;
    m_dBaseHeight = 1.0;
    m_dNaturalSize = std::max(m_dEmWidth, m_dEmHeight);
    m_dWidth = GetDuvuviEnvironment().defaultHeight * m_dBaseWidth;
    m_dPointFactor = UnitsPerInch() / m_dEmHeight;
    // The reference size holds the natural proportions of the outline, for later proportional
    // resizing.
    m_dRefWidth = m_dBaseWidth;
    m_dRefHeight = 1.0;
    Update();
  }
  SetSize(at.w, at.h);
  SetX(at.x);
  SetY(at.y);
  SetFlip(at.flip);
  SetAngle(at.angle);
  SetStyle(m_nStyle);
  return true;
}

void CDV_DuvuviObjectShapeSvg::Update()
{
  PlaceSelectionBox(m_pSelectionBox, *this);
  RecomputePoints(m_dBaseWidth * 0.5 * m_dNaturalSize, m_dBaseHeight * 0.5 * m_dNaturalSize);
}

// Mirrors the designed points themselves, and those of the shadow outline so that it matches
// without being rebuilt. It must run exactly once per change of the flag, since a second call
// would undo the first.
void CDV_DuvuviObjectShapeSvg::OnFlipChanged()
{
  MirrorContours(m_vecContours, m_dEmWidth);
  if (m_pShadowOutline)
    MirrorContours(m_pShadowOutline->m_vecContours, m_dEmWidth);
  Update();
}

// ---------------------------------------------------------------------------------------------
// Glyph
// ---------------------------------------------------------------------------------------------

CDV_DuvuviObjectGlyph::CDV_DuvuviObjectGlyph()
{
  m_nKind = kDV_DuvuviKindGlyph;
  m_dEmWidth = m_dEmHeight = kDV_DuvuviGlyphEm;
  ResetPointFactor();
  m_pSelectionBox = new CDV_DuvuviObjectSelectionBox();
}

void CDV_DuvuviObjectGlyph::ResetPointFactor()
{
  m_dPointFactor = UnitsPerInch() / kDV_DuvuviGlyphEm;
}

CDV_DuvuviObject* CDV_DuvuviObjectGlyph::Clone()
{
  auto* copy = new CDV_DuvuviObjectGlyph();
  copy->CopyContoursFrom(*this);
  copy->m_strFontName = m_strFontName;
  copy->m_bBold = m_bBold;
  copy->m_bItalic = m_bItalic;
  copy->m_nCode = m_nCode;
  copy->m_dAscent = m_dAscent;
  copy->m_dDescent = m_dDescent;
  copy->m_dLeading = m_dLeading;
  copy->m_dLeftBearing = m_dLeftBearing;
  copy->m_dRightBearing = m_dRightBearing;
  copy->m_dAdvanceWidth = m_dAdvanceWidth;
  copy->m_dEmWidth = m_dEmWidth;
  copy->m_dEmHeight = m_dEmHeight;
  copy->m_dBaseWidth = m_dBaseWidth;
  copy->m_dBaseHeight = m_dBaseHeight;
  // The width is derived from the default height first, so that the points can be laid out;
  // CopyLayout at the end works on a finished glyph.
  copy->m_dWidth = GetDuvuviEnvironment().defaultHeight * m_dBaseWidth;
  copy->m_strName = m_strName;
  copy->m_strLibraryName = m_strLibraryName;
  copy->Update();
  copy->CopyLayout(*this);
  return copy;
}

bool CDV_DuvuviObjectGlyph::ReadXml(const CDV_XmlNode& node)
{
  ReadCommonAttributes(node);
  CDV_XmlAttributeList attrs;
  const SDV_Placement at = ReadPlacement(node, *this, attrs);
  CDV_XmlNode value;
  if (attrs.GetAttribute("libname", value))
    m_strLibraryName = CDV_String(value.GetStdStringValue().c_str());
  if (attrs.GetAttribute("id", value))
    m_nCode = static_cast<uint32_t>(std::min<uint64_t>(value.GetUIntValue(0), 0xFFFFFFFFu));
  m_dAscent = AttributeDouble(attrs, "ascent", m_dAscent);
  m_dDescent = AttributeDouble(attrs, "descent", m_dDescent);
  m_dLeading = AttributeDouble(attrs, "leading", m_dLeading);
  m_dLeftBearing = AttributeDouble(attrs, "lsb", m_dLeftBearing);
  m_dRightBearing = AttributeDouble(attrs, "rsb", m_dRightBearing);
  m_dAdvanceWidth = AttributeDouble(attrs, "advance_width", m_dAdvanceWidth);
  bool found = false;
  if (!ReadOutlineChildren(node, *this, found))
    return false;
  // A letter without a usable advance keeps a square em box (no division by nothing).
  const bool usable = m_dAdvanceWidth > 0.0 && std::isfinite(m_dAdvanceWidth);
  // The base width is the advance in ems: an advance of half an em gives 0.5, and with a default
  // height of 1 a width of 0.5 inches.
  m_dBaseWidth = usable ? m_dAdvanceWidth / kDV_DuvuviGlyphEm : 1.0;
  m_dWidth = GetDuvuviEnvironment().defaultHeight * m_dBaseWidth;
  m_dRefWidth = m_dWidth;
  m_dRefHeight = m_dHeight;
  Update();
  SetSize(at.w, at.h);
  SetX(at.x);
  SetY(at.y);
  SetFlip(at.flip);
  SetAngle(at.angle);
  SetStyle(m_nStyle);
  return true;
}

void CDV_DuvuviObjectGlyph::Update()
{
  // The base width times the em is the advance, so the glyph turns about the middle of its advance
  // box and not about the middle of its ink.
  RecomputePoints(m_dBaseWidth * kDV_DuvuviGlyphEm / 2, m_dBaseHeight * kDV_DuvuviGlyphEm / 2);
  PlaceSelectionBox(m_pSelectionBox, *this);
}

void CDV_DuvuviObjectGlyph::OnFlipChanged()
{
  // Mirroring within the advance swaps the empty space left and right of the letter and keeps the
  // letter inside its own box.
  MirrorContours(m_vecContours, m_dAdvanceWidth);
  if (m_pShadowOutline)
    MirrorContours(m_pShadowOutline->m_vecContours, m_dAdvanceWidth);
  Update();
}

void CDV_DuvuviObjectGlyph::Dump(FILE* file)
{
  if (!file)
    return;
  std::fprintf(file, "Dump Glyph: %c\n", static_cast<int>(m_nCode));
  std::fprintf(file, "m_XMin = %f;\n", static_cast<double>(m_XMin));
  std::fprintf(file, "m_XMax = %f;\n", static_cast<double>(m_XMax));
  std::fprintf(file, "m_YMin = %f;\n", static_cast<double>(m_YMin));
  std::fprintf(file, "m_YMax = %f;\n", static_cast<double>(m_YMax));
  std::fprintf(file, "Ascent: %f, Descent: %f, Leading: %f, Adv: %f\n", m_dAscent, m_dDescent, m_dLeading,
               m_dAdvanceWidth);
  static const char* const kTypes[] = {"POINT_TYPE::LINE_POINT));\n", "POINT_TYPE::CURVE_POINT));\n",
                                       "POINT_TYPE::CURVE_CONTROL_POINT));\n"};
  for (const CDV_DuvuviContour* c : m_vecContours) {
    std::fputs("Contour\n", file);
    for (const CDV_DuvuviPoint* p : c->points) {
      std::fprintf(file, "path->push_back( new POINT_TYPE(%f, %f, ", static_cast<double>(p->x),
                   static_cast<double>(p->y));
      // A type outside 0 to 2 is written as a line point, which keeps the index within the table.
      std::fputs(p->type >= 0 && p->type <= 2 ? kTypes[p->type] : kTypes[0], file);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Offset outlines
// ---------------------------------------------------------------------------------------------

CDV_DuvuviObjectLivarot::CDV_DuvuviObjectLivarot()
{
  m_nKind = kDV_DuvuviKindLivarot;
}

CDV_DuvuviObjectLivarot::~CDV_DuvuviObjectLivarot()
{
  delete m_pPath;
  delete m_pShape;
}

// Feeds the designed positions to the kernel, so the offset is measured in em-box units and does
// not depend on the object's size, place or angle. Returns false when no contour could be used;
// the caller then has nothing to grow.
bool CDV_DuvuviObjectLivarot::BuildFromObject(const CDV_DuvuviObject& source)
{
  delete m_pPath;
  m_pPath = new LivarotPath();
  const bool blackout =
      source.m_nStyle == kDV_DuvuviStyleBlackout || source.m_nStyle == kDV_DuvuviStyleShadowBlackout;
  bool any = false;
  for (const CDV_DuvuviContour* c : source.m_vecContours) {
    // The blackout styles leave out the inner contours, so the grown outline has no holes.
    if (blackout && c->type == kDV_DuvuviContourInterior)
      continue;
    const std::vector<CDV_DuvuviPoint*>& pts = c->points;
    const size_t n = pts.size();
    if (n == 0)
      continue;
    // A contour with a coordinate beyond the number range (a damaged design) has no outline to
    // grow: the kernel's sweep would not end on it.
    if (std::any_of(pts.begin(), pts.end(), [](const CDV_DuvuviPoint* p) {
          return !std::isfinite(static_cast<double>(p->ox)) || !std::isfinite(static_cast<double>(p->oy));
        }))
      continue;
    any = true;
    m_pPath->MoveTo(pts[0]->ox, pts[0]->oy);
    size_t i = 0;
    while (i + 1 < n) {
      const CDV_DuvuviPoint& start = *pts[i];
      if (start.type == kDV_DuvuviPointCurve) {
        // A curve needs two control points and an end after its start; a contour that breaks off
        // earlier ends at the last complete segment.
        if (i + 3 >= n)
          break;
        const CDV_DuvuviPoint &c1 = *pts[i + 1], &c2 = *pts[i + 2], &end = *pts[i + 3];
        // The kernel wants the tangents at both ends instead of control points. For a cubic curve
        // they are three times the distance to the neighbouring control point: a start at 0 and a
        // control point at 10 give 30.
        m_pPath->CurveTo(end.ox, end.oy, 3.0 * (c1.ox - start.ox), 3.0 * (c1.oy - start.oy), 3.0 * (end.ox - c2.ox),
                         3.0 * (end.oy - c2.oy));
        // The step lands on the curve's end point, which is also the start of the next segment and
        // holds that segment's type.
        i += 3;
      }
      else {
        m_pPath->LineTo(pts[i + 1]->ox, pts[i + 1]->oy);
        i += 1;
      }
    }
  }
  if (any)
    m_pPath->CloseSubpath();
  return any;
}

// The shape returned stays owned by this object and is valid until the next call or its
// destruction. Null means that no tolerance produced an outline.
Shape* CDV_DuvuviObjectLivarot::BuildOffsetShape(double distance)
{
  delete m_pShape;
  m_pShape = nullptr;
  // An endless distance (from an em box beyond the number range) grows no outline: the kernel's
  // sweep would not end on the shape it gives.
  if (!m_pPath || !std::isfinite(distance))
    return nullptr;
  double tolerance = kOffsetTolerance;
  // An empty result is tried again with the path flattened more coarsely; the first result that
  // has points is kept.
  for (int attempt = 0; attempt < kOffsetTries; ++attempt, tolerance += kOffsetToleranceStep) {
    m_pPath->Flatten(tolerance);
    auto raw = std::make_unique<Shape>();
    m_pPath->AddToShape(raw.get(), 0, false, true, false);
    auto clean = std::make_unique<Shape>();
    // The parity rule makes an inner contour a hole whatever direction it was drawn in, so the
    // stored contour types are not needed here.
    clean->BuildClean(raw.get(), kFillParity, false);
    auto offset = std::make_unique<Shape>();
    offset->BuildOffset(clean.get(), kJoinBevel, distance, kOffsetMiterLimit);
    auto result = std::make_unique<Shape>();
    // Growing can make edges cross or overlap; this second pass resolves them into a plain
    // outline.
    result->BuildClean(offset.get(), kFillSigned, false);
    if (result->PointCount() > 0) {
      m_pShape = result.release();
      return m_pShape;
    }
  }
  return nullptr;
}

// Turns the kernel's polygon back into lines and curves. The contours are added to those already
// present, so it is meant for a fresh object.
bool CDV_DuvuviObjectLivarot::BuildFromShape(Shape* shape)
{
  if (!shape)
    return false;
  LivarotPath path;
  shape->ToPath(&path);
  // Even steps of the simplifying tolerance, but never more than kMaxFlattenSteps across the
  // outline's extent: a shadow grown from a huge em box or shadow size stays a few thousand
  // points instead of one point for every unit of its length.
  double low = 0.0, high = 0.0;
  // The range starts at 0 and covers x and y together, so it measures the distance from the origin
  // as well: an outline between 20000 and 30000 has an extent of 30000 and a step of 3.
  for (int i = 0; i < path.CommandCount(); ++i) {
    const PathCommand& cmd = path.Command(i);
    low = std::min({low, cmd.x, cmd.y});
    high = std::max({high, cmd.x, cmd.y});
  }
  const double extent = high - low;
  if (!std::isfinite(extent))
    return false;
  const double step = std::max(kSimplifyTolerance, extent / kMaxFlattenSteps);
  path.FlattenEvenly(step);
  path.RefitCurves(step);
  ReadPathIntoContours(path);
  return true;
}

void CDV_DuvuviObjectLivarot::ReadPathIntoContours(const LivarotPath& path)
{
  CDV_DuvuviContour* contour = nullptr;
  bool fresh = false;
  double startX = 0, startY = 0, curX = 0, curY = 0;
  // Each point widens the bounds of its contour and those of the whole object.
  auto append = [&](double x, double y, int64_t type) {
    auto* p = new CDV_DuvuviPoint;
    p->Init(static_cast<float>(x), static_cast<float>(y), type);
    contour->AddPoint(p);
    AddToBounds(p->x, p->y);
  };
  // A segment's type is stored on the point it starts from. The first segment of a contour
  // therefore adds the start point itself; a later one changes the type of the previous end point,
  // so a line to (10, 0) followed by a curve leaves (10, 0) marked as a curve point.
  auto segmentStart = [&](int64_t type) {
    if (fresh)
      append(curX, curY, type);
    else if (!contour->points.empty())
      contour->points.back()->type = type;
    fresh = false;
  };
  auto finish = [&] {
    if (!contour)
      return;
    // An open contour gets a closing line, so that its last point repeats the first; one that
    // already ends exactly at its start is left as it is.
    if (!fresh && (curX != startX || curY != startY)) {
      segmentStart(kDV_DuvuviPointLine);
      append(startX, startY, kDV_DuvuviPointLine);
    }
    // A move that nothing was drawn from has added no points, and its contour is dropped.
    if (contour->points.empty())
      delete contour;
    else
      m_vecContours.push_back(contour);
    // Clearing the pointer makes a further call harmless, as happens when a close is followed by a
    // move or by the end of the path.
    contour = nullptr;
  };
  for (int i = 0; i < path.CommandCount(); ++i) {
    const PathCommand& cmd = path.Command(i);
    switch (cmd.Kind()) {
    case kPathMoveTo:
      finish();
      contour = new CDV_DuvuviContour;
      fresh = true;
      startX = curX = cmd.x;
      startY = curY = cmd.y;
      break;
    case kPathLineTo:
      // Segments that come before a move, or after a close without a new move, belong to no
      // contour and are ignored.
      if (!contour)
        break;
      segmentStart(kDV_DuvuviPointLine);
      append(cmd.x, cmd.y, kDV_DuvuviPointLine);
      curX = cmd.x, curY = cmd.y;
      break;
    case kPathCurveTo:
      if (!contour)
        break;
      segmentStart(kDV_DuvuviPointCurve);
      // Reverses the conversion in BuildFromObject: a third of each tangent leads from the end
      // point to its control point, so a start at 0 with a tangent of 30 gives a control point at
      // 10.
      append(curX + cmd.startDx / 3.0, curY + cmd.startDy / 3.0, kDV_DuvuviPointControl);
      append(cmd.x - cmd.endDx / 3.0, cmd.y - cmd.endDy / 3.0, kDV_DuvuviPointControl);
      append(cmd.x, cmd.y, kDV_DuvuviPointCurve);
      curX = cmd.x, curY = cmd.y;
      break;
    case kPathCloseSubpath:
      finish();
      break;
    default:
      break;
    }
  }
  // The last contour is stored here when the path ends without a close.
  finish();
}

// The grown shape belongs to the local builder, so it is converted while the builder still exists.
// An object is returned even when nothing could be grown; it then has no contours. The caller owns
// it.
CDV_DuvuviObject* BuildDuvuviShadowOutline(const CDV_DuvuviObject& source, double offset)
{
  auto outline = std::make_unique<CDV_DuvuviObjectLivarot>();
  CDV_DuvuviObjectLivarot builder;
  if (builder.BuildFromObject(source))
    if (Shape* grown = builder.BuildOffsetShape(offset))
      outline->BuildFromShape(grown);
  // The outline stays in the source's em-box units, so it takes over the same em size.
  outline->m_dEmWidth = source.m_dEmWidth;
  outline->m_dEmHeight = source.m_dEmHeight;
  return outline.release();
}

void InstallDuvuviShadowOutline()
{
  SetDuvuviShadowOutlineBuilder(&BuildDuvuviShadowOutline);
}
