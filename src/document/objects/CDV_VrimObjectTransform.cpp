// Object transforms: every point keeps a base position and the object a transform T; the
// current positions are always recomputed from the base positions through T (or a product of
// matrices), never from the previous current positions. Baking makes the current positions the
// new base positions and resets the matrices.
#include <cmath>
#include <string>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace {

// Pi / 180, so 90 degrees become about 1.5708 radians for std::cos and std::sin.
const double kDegreesToRadians = 0.017453292519943295;

// Points are row vectors: the shift sits in the third row, at indices 6 and 7, and in a product
// the left matrix acts first.
void Translation(double M[9], double dx, double dy)
{
  SetIdentityMatrix(M);
  M[6] = dx;
  M[7] = dy;
}

void Scaling(double M[9], double sx, double sy)
{
  SetIdentityMatrix(M);
  M[0] = sx;
  M[4] = sy;
}

}  // namespace

// m_mtxSaved is not touched, so a later RestoreTransformState still puts back the matrix saved
// before the reset.
void CDV_VrimObject::ResetMatrices(CDV_VrimObject* object)
{
  object->m_mtxTransform.SetIdentity();
  object->m_mtxBase.Reset();
  object->m_mtxPre.Reset();
  object->m_mtxAux.Reset();
  object->m_mtxPost.Reset();
}

// ---------------------------------------------------------------------------------------------
// Mirroring

void CDV_VrimObject::FlipHorizontal(int aboutAxis, double axisX, double /*axisY*/)
{
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
  GetPosition(&x, &y);
  GetSize(&w, &h);
  // Without an axis the box keeps its place. With one, the old right edge becomes the new left
  // edge: x = 1, w = 2 and an axis at 5 give 5 - 3 + 5 = 7, so 1..3 becomes 7..9.
  if (aboutAxis != 0)
    x = axisX - (x + w) + axisX;
  // The negative width carries the mirroring. The position is set after it, so that x and y decide
  // where the box ends up.
  SetSize(-w, h);
  SetPosition(x, y);
  Invalidate();
}

void CDV_VrimObject::FlipVertical(int aboutAxis, double /*axisX*/, double axisY)
{
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
  GetPosition(&x, &y);
  GetSize(&w, &h);
  // The old bottom edge becomes the new top edge: y = 2, h = 4 and an axis at 10 give 10 - 6 + 10
  // = 14.
  if (aboutAxis != 0)
    y = axisY - (y + h) + axisY;
  SetSize(w, -h);
  SetPosition(x, y);
  Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Committing and replacing the transform

void CDV_VrimObject::CommitTopLevelTransform(int flags)
{
  // Climbs to the ancestor directly below the root and commits there, so a nested object is
  // committed together with its whole group. An object without a parent, or directly below the
  // root, commits itself.
  if (m_pParent && m_pParent->m_nKind != kVrimKindRoot)
  {
    CDV_VrimObject* a = m_pParent;
    while (a->m_pParent && a->m_pParent->m_nKind != kVrimKindRoot)
      a = a->m_pParent;
    a->CommitTransform(flags);
    return;
  }
  CommitTransform(flags);
}

void CDV_VrimObject::CommitTransform(int flags)
{
  // With N as the identity the product in ApplyMatrix is T itself, so the flags alone decide what
  // happens to it.
  double I[9];
  SetIdentityMatrix(I);
  ApplyMatrix(I, flags);
}

// Flag 2 bakes: the result becomes the new base and the matrices are reset. Without it T·N is
// stored as the new T. Flag 1 leaves the points alone in both cases, so 2 and 1 together just drop
// the matrices.
void CDV_VrimObject::ApplyMatrix(const double N[9], int flags)
{
  if (!IsIdentityMatrix(N))
    Invalidate();
  double S[9];
  MultiplyMatrix(m_mtxTransform, N, S);
  if (flags & 2)
  {
    if (!(flags & 1))
    {
      // Flag 8 takes the positions shown now as the base before S is applied, so S acts on top of
      // them rather than on the old base.
      if (flags & 8)
        m_pathList.BakePositions();
      if (flags & 16)
        m_pathList.ApplyMatrixToPoints(S);
      else
        m_pathList.ApplyMatrix(S);
      m_pathList.BakePositions();
      if (Rare().m_pStyleOutline)
        Rare().m_pStyleOutline->GetOwnPathList().BakePositions();
    }
    // S is now contained in the base positions. If T stayed, the next recomputation would apply it
    // twice: base 1 with a shift of 10 is baked to 11 and would then show at 21.
    ResetMatrices(this);
  }
  else
  {
    if (!(flags & 1))
    {
      m_pathList.ApplyMatrix(S);
      if (Rare().m_pStyleOutline)
        Rare().m_pStyleOutline->GetOwnPathList().ApplyMatrix(S);
    }
    m_mtxTransform.Set(S);
  }
  if (m_pGradient)
    m_pGradient->BakeTransform();
}

// N replaces the transform instead of being multiplied onto it. Flag 4 stores it as T; flag 1
// returns before points and bounds are touched.
void CDV_VrimObject::SetMatrix(const double N[9], int flags)
{
  if (flags & 4)
    m_mtxTransform.Set(N);
  if (flags & 1)
    return;
  CDV_VrimPathList* L = GetPathList(4);
  m_pathList.ApplyMatrix(N);
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->Transform(N, 0);
  SetBoundsFromPathList(L);
}

// ---------------------------------------------------------------------------------------------
// The ordinary transforms

void CDV_VrimObject::Translate(int flags, double dx, double dy)
{
  if (dx != 0.0 || dy != 0.0)
    Invalidate();
  double M[9];
  Translation(M, g_dUnitsPerInch * dx, g_dUnitsPerInch * dy);
  Transform(M, flags);
}

// The factors act about the coordinate origin, so the place changes with the size: a point at x =
// 3 scaled by 2 lands at 6.
void CDV_VrimObject::Scale(int flags, double sx, double sy)
{
  if (sx != 1.0 || sy != 1.0)
    Invalidate();
  double M[9];
  Scaling(M, sx, sy);
  Transform(M, flags);
}

void CDV_VrimObject::Rotate(int flags, double angleX, double angleY)
{
  if (angleX != 0.0 || angleY != 0.0)
    Invalidate();
  const double cx = m_ptRotationCenter.x * g_dUnitsPerInch;
  const double cy = m_ptRotationCenter.y * g_dUnitsPerInch;
  const double ax = angleX * kDegreesToRadians, ay = angleY * kDegreesToRadians;
  double R[9];
  SetIdentityMatrix(R);
  // Each axis has its own angle: equal angles give a plain rotation, different ones also skew.
  // With both at 90 degrees the point (1, 0) goes to (0, -1).
  R[0] = std::cos(ax);
  R[1] = -std::sin(ay);
  R[3] = std::sin(ax);
  R[4] = std::cos(ay);
  double M[9], A[9], B[9];
  // The rotation center is moved to the origin, R is applied, and the center is moved back; the
  // order of the products matters, since the left factor acts first.
  Translation(A, -cx, -cy);
  MultiplyMatrix(A, R, B);
  Translation(A, cx, cy);
  MultiplyMatrix(B, A, M);
  Transform(M, flags);
}

// The points are recomputed from their base through T·N. Without flag 4 this is a preview: with T
// a shift of 10 and N one of 5 they show at 15, T stays at 10, and the next call starts from 10
// again, so steps of a drag do not add up.
void CDV_VrimObject::Transform(const double N[9], int flags)
{
  if (!IsIdentityMatrix(N))
    Invalidate();
  CDV_VrimPathList* L = GetPathList(4);
  double S[9];
  MultiplyMatrix(m_mtxTransform, N, S);
  if (flags & 4)
    m_mtxTransform.Set(S);
  m_pathList.ApplyMatrix(S);
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->GetOwnPathList().ApplyMatrix(S);
  if (L)
  {
    m_rcControlBounds = L->m_rcControlBounds;
    m_rcBounds = L->m_rcBounds;
  }
  // The rhinestone object gets N, not S, because its own Transform multiplies N onto its own
  // matrix.
  if (Rare().m_pRhinestoneObject)
    Rare().m_pRhinestoneObject->Transform(N, flags);
  if (!(flags & 0x20))
    RefreshParentBounds();
  if (m_pGradient)
    m_pGradient->Transform(N, flags);
}

void CDV_VrimObject::TransformChildren(const double N[9], int flags)
{
  const int kNoParentRefresh = 0x20;
  for (size_t i = 0; i < m_vecChildren.size(); ++i)
  {
    VrimFetchWithPointsAhead(m_vecChildren, i);
    // Flag 0x20 keeps each child from refreshing this container's bounds; one union after the loop
    // replaces those refreshes.
    m_vecChildren[i]->Transform(N, flags | kNoParentRefresh);
  }
  if (m_vecChildren.empty())
    return;
  CDV_Box2d control, exact;
  UnionOfChildren(control, exact, false);
  m_rcControlBounds = control;
  m_rcBounds = exact;
  if (!(flags & kNoParentRefresh))
    RefreshParentBounds();
}

// Recomputes the points from the base through the stored T, which also discards a preview made by
// Transform without flag 4.
void CDV_VrimObject::ReapplyTransform(int flags)
{
  double I[9];
  SetIdentityMatrix(I);
  Transform(I, flags);
}

void CDV_VrimObject::TranslateFull(int flags, double dx, double dy)
{
  if (dx != 0.0 || dy != 0.0)
    Invalidate();
  GetPathList(4);
  double M[9];
  Translation(M, g_dUnitsPerInch * dx, g_dUnitsPerInch * dy);
  TransformFull(M, flags);
}

void CDV_VrimObject::StretchFull(int flags, double sx, double sy)
{
  if (sx != 1.0 || sy != 1.0)
    Invalidate();
  GetPathList(4);
  double M[9];
  Scaling(M, sx, sy);
  TransformFull(M, flags);
}

// A point passes through base, pre, T, N and post in that order, so N takes effect before the post
// matrix.
void CDV_VrimObject::TransformFull(const double N[9], int flags)
{
  if (!IsIdentityMatrix(N))
    Invalidate();
  double S[9], B[9], T1[9], T2[9], P[9];
  MultiplyMatrix(m_mtxTransform, N, S);
  GetBaseMatrix(m_mtxBase, B);
  MultiplyMatrix(B, m_mtxPre, T1);
  MultiplyMatrix(T1, S, T2);
  MultiplyMatrix(T2, m_mtxPost, P);
  // Just T·N is stored. Storing P would count the base, pre and post matrices again on the next
  // call.
  if (flags & 4)
    m_mtxTransform.Set(S);
  if (flags & 1)
    return;
  CDV_VrimPathList* L = GetPathList(4);
  m_pathList.ApplyMatrix(P);
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->GetOwnPathList().ApplyMatrix(P);
  if (L)
  {
    m_rcControlBounds = L->m_rcControlBounds;
    m_rcBounds = L->m_rcBounds;
  }
  RefreshParentBounds();
}

void CDV_VrimObject::ApplyPerspective(const double H[9], int flags)
{
  Invalidate();
  CDV_VrimPathList* L = GetPathList(4);
  if (!L)
    return;
  // The perspective is not recorded in T. Flag 0x10 makes the distorted positions the new base, so
  // that later transforms start from them.
  L->ApplyPerspective(H);
  if (flags & 0x10)
    L->BakePositions();
  m_rcControlBounds = L->m_rcControlBounds;
  m_rcBounds = L->m_rcBounds;
  RefreshParentBounds();
}

void CDV_VrimObject::GetBaseMatrix(const double src[9], double out[9])
{
  CopyMatrix(src, out);
}

// ---------------------------------------------------------------------------------------------
// Live dragging

void CDV_VrimObject::SaveTransformState()
{
  // The state is saved down the whole subtree and must be taken before RestoreTransformState,
  // which writes back whatever was saved last.
  CopyMatrix(m_mtxTransform, m_mtxSaved.Edit());
  EditRare().m_dSavedStrokeWidth = m_dStrokeWidth;
  EditRare().m_ptSavedCenter = m_ptRotationCenter;
  for (CDV_VrimObject* child : m_vecChildren)
    child->SaveTransformState();
  if (m_pGradient)
    m_pGradient->SaveOriginal();
  if (Rare().m_pRhinestoneObject)
    Rare().m_pRhinestoneObject->SaveTransformState();
}

void CDV_VrimObject::RestoreTransformState()
{
  RestoreStrokeWidth();
  m_ptRotationCenter = Rare().m_ptSavedCenter;
  double saved[9];
  CopyMatrix(m_mtxSaved, saved);
  // Flag 4 makes the saved matrix T again rather than multiplying it on: saved at a shift of 10
  // and dragged to 15, the object returns to 10. The saved copy stays, so it can be restored
  // repeatedly.
  SetMatrix(saved, 4 | 0x20);
  UpdateBounds();
  if (m_pGradient)
    m_pGradient->RestoreOriginal();
  if (Rare().m_pRhinestoneObject)
    Rare().m_pRhinestoneObject->RestoreTransformState();
}

void CDV_VrimObject::RestoreStrokeWidth()
{
  m_dStrokeWidth = Rare().m_dSavedStrokeWidth;
  for (CDV_VrimObject* child : m_vecChildren)
    child->RestoreStrokeWidth();
}

// ---------------------------------------------------------------------------------------------
// Containers and children

void CDV_VrimObject::DistributeTransform()
{
  if (m_vecChildren.empty())
  {
    // Called before the matrix is reset below, so an override can still read T here.
    OnTransformDistributed();
  }
  else
  {
    // Each child's points show T_child·T without storing it; containers pass it further
    // down, leaves keep their own transform and are told.
    double T[9];
    CopyMatrix(m_mtxTransform, T);
    for (CDV_VrimObject* child : m_vecChildren)
    {
      child->Transform(T, 1);
      if (child->m_vecChildren.empty())
        child->OnTransformDistributed();
      else
        child->DistributeTransform();
    }
  }
  m_mtxTransform.SetIdentity();
  ReservedHookE();
}

// Moves the transform of a container down into the leaves, which store it; other kinds keep
// theirs.
void CDV_VrimObject::FlattenTransform()
{
  if (!IsContainerKind())
    return;
  double T[9];
  CopyMatrix(m_mtxTransform, T);
  for (CDV_VrimObject* child : m_vecChildren)
    child->AcceptParentTransform(T);
  m_mtxTransform.SetIdentity();
}

// What IsContainerKind rejects takes P into its own T as a whole. This includes a text-on-path
// group (kind 17), although it has children.
void CDV_VrimObject::AcceptParentTransform(const double P[9])
{
  if (!IsContainerKind())
  {
    Transform(P, 4 | 0x20);
    return;
  }
  double V[9];
  // The container's own matrix comes before its parent's. For shifts of 1 in the leaf, 2 here and
  // 3 in the parent, V is 5 and the leaf ends with 6.
  MultiplyMatrix(m_mtxTransform, P, V);
  for (CDV_VrimObject* child : m_vecChildren)
    child->AcceptParentTransform(V);
  m_mtxTransform.SetIdentity();
}

void CDV_VrimObject::ApplyMatrixOf(CDV_VrimObject* object, bool withAncestors)
{
  for (CDV_VrimObject* o = object; o; o = o->m_pParent)
  {
    double T[9];
    CopyMatrix(o->m_mtxTransform, T);
    Transform(T, 1);
    if (!withAncestors)
      break;
  }
}

void CDV_VrimObject::RefreshTopLevelTransform()
{
  // Unlike CommitTopLevelTransform, nothing happens for an object that is itself at the top level.
  if (!m_pParent || m_pParent->m_nKind == kVrimKindRoot)
    return;
  CDV_VrimObject* a = m_pParent;
  while (a->m_pParent && a->m_pParent->m_nKind != kVrimKindRoot)
    a = a->m_pParent;
  double I[9];
  SetIdentityMatrix(I);
  a->Transform(I, 0);
}

// The positions as they currently stand become the base; N is not applied to this object's own
// points but handed down in V. Flags 2 and 4, for the own list and the style outline, count just
// when flag 1 is not set.
void CDV_VrimObject::BakeTransform(const double N[9], int flags)
{
  double V[9];
  // Computed before ResetMatrices clears T, since the children need the product.
  MultiplyMatrix(m_mtxTransform, N, V);
  CDV_VrimPathList* L = GetPathList(0xFFFF);
  if (flags & 1)
  {
    if (L)
      L->BakePositions();
  }
  else
  {
    if (flags & 2)
      m_pathList.BakePositions();
    if ((flags & 4) && Rare().m_pStyleOutline)
      Rare().m_pStyleOutline->GetOwnPathList().BakePositions();
  }
  for (CDV_VrimObject* child : m_vecChildren)
    child->BakeTransform(V, flags);
  ResetMatrices(this);
}

// T goes straight into the base positions and is itself left unchanged, so a second call, or a
// point listed twice, moves again: base 2 with a shift of 10 gives 12, then 22.
void CDV_VrimObject::TransformPointLists(const std::vector<std::vector<CDV_VrimPathPoint*>>& lists)
{
  for (const std::vector<CDV_VrimPathPoint*>& list : lists)
    for (CDV_VrimPathPoint* p : list)
    {
      if (!p)
        continue;
      double x = p->m_dBaseX, y = p->m_dBaseY;
      TransformPoint(m_mtxTransform, x, y);
      p->m_dX = p->m_dBaseX = x;
      p->m_dY = p->m_dBaseY = y;
      OnPointTransformed(x, y);
    }
}

void CDV_VrimObject::ResetTransformsRecursive(CDV_VrimObject* object)
{
  if (!object)
    return;
  for (CDV_VrimObject* child : object->m_vecChildren)
    ResetTransformsRecursive(child);
  object->m_mtxTransform.SetIdentity();
  // The shown positions become the base, so resetting T does not move the points on the next
  // recomputation.
  object->m_pathList.BakePositions();
}

// M is multiplied, not initialized: the caller sets it to the identity first, as RemoveChild does.
// A null object leaves it unchanged.
void CDV_VrimObject::GetAncestorMatrix(const CDV_VrimObject* object, double M[9])
{
  if (!object)
    return;
  GetAncestorMatrix(object->m_pParent, M);
  PostMultiply(M, object->m_mtxTransform);
}

void CDV_VrimObject::GetWorldMatrix(double M[9]) const
{
  // Starts with the own transform and goes outward, so the parent's acts later: a scale of 2
  // inside a shift of 10 takes x = 3 to 16.
  CopyMatrix(m_mtxTransform, M);
  for (const CDV_VrimObject* a = m_pParent; a; a = a->m_pParent)
    PostMultiply(M, a->m_mtxTransform);
}

// ---------------------------------------------------------------------------------------------
// Bounds after transforms

void CDV_VrimObject::UpdateBounds()
{
  // Downward first, then upward: the parent's union reads this object's rectangles, which must be
  // current by then.
  RecomputeBoundsFromChildren();
  UpdateParentBounds();
}

void CDV_VrimObject::RecomputeBoundsFromChildren()
{
  // A leaf keeps the rectangles of its own geometry.
  if (m_vecChildren.empty())
    return;
  CDV_VrimParentBoundsBatch::SettleOwnBounds(this);
  // The children come first because UniteChildBounds reads their rectangles without descending
  // further.
  for (CDV_VrimObject* child : m_vecChildren)
    child->RecomputeBoundsFromChildren();
  UniteChildBounds();
}

void CDV_VrimObject::UniteChildBounds()
{
  if (m_vecChildren.empty())
    return;
  CDV_VrimParentBoundsBatch::SettleOwnBounds(this);
  CDV_Box2d control, exact;
  UnionOfChildren(control, exact, true);
  m_rcControlBounds = control;
  m_rcBounds = exact;
}

void CDV_VrimObject::UpdateParentBounds()
{
  CDV_VrimObject* parent = m_pParent;
  // When a batch takes the parent over, the climb ends here and the batch does the union later.
  if (!parent || CDV_VrimParentBoundsBatch::Defer(parent, true))
    return;
  CDV_Box2d control, exact;
  parent->UnionOfChildren(control, exact, true);
  parent->m_rcControlBounds = control;
  parent->m_rcBounds = exact;
  // Climbs until there is no parent, with a full union over all siblings at each level.
  parent->UpdateParentBounds();
}

// ---------------------------------------------------------------------------------------------
// Debugging output

void CDV_VrimObject::DumpMatrix(const CDV_Path& location)
{
  // The shift appears in the last row. Two decimals hide small differences: a scale of 1.004 is
  // written as 1.00.
  const double* m = m_mtxTransform;
  std::string text = FormatCLocale("Matrix: %.2f, %.2f, %.2f\n", m[0], m[1], m[2]);
  text += FormatCLocale("\t%.2f, %.2f, %.2f\n", m[3], m[4], m[5]);
  text += FormatCLocale("\t%.2f, %.2f, %.2f\n", m[6], m[7], m[8]);
  CDV_Path file(location);
  file.WriteFile(text.data(), text.size(), true);
}
