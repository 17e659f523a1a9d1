// Helpers of the vector importers for the object trees they build: bounds refreshed once for a
// whole tree and matrices baked into its leaves, without the per-change upkeep of the parents'
// bounds (so that a drawing of N objects costs N steps).
#pragma once

#include <array>
#include <cstdint>

class CDV_VrimObject;
class CDV_VrimObjectRange;

// A 3 x 3 matrix of row vectors: (a b 0) (c d 0) (e f 1).
using CDV_ImportMatrix = std::array<double, 9>;

// a·b: a applies first.
CDV_ImportMatrix MultiplyImportMatrices(const CDV_ImportMatrix& a, const CDV_ImportMatrix& b);
// Whether every entry is a finite number.
bool IsFiniteImportMatrix(const CDV_ImportMatrix& m);

// Every cached rectangle of the tree from its points, leaves first; each child is taken out of
// its container meanwhile so that it does not refresh the container's union.
void RefreshImportedBounds(CDV_VrimObject* root);
// CDV_VrimObjectRange::LeaveOutChildren followed by RefreshImportedBounds, in one walk: the
// objects out of the range are deleted (and the containers they empty), the others measured; the
// count of objects left out is answered.
int64_t LeaveOutOfRangeAndRefreshBounds(CDV_VrimObject* root, const CDV_VrimObjectRange& range);
// Lists the child in the container at the index (at the end for an index outside the list)
// without touching any bounds: an import refreshes them once for the whole tree.
void AttachImportedChild(CDV_VrimObject* parent, CDV_VrimObject* child, int64_t index);
// Takes the child out of its container's list (bounds untouched); nothing without a container.
void DetachImportedChild(CDV_VrimObject* child);
// The matrix (3 x 3, row vectors) baked into one object: a picture keeps it as its transform
// (its frame follows), any other object's points take it.
void BakeImportedMatrix(CDV_VrimObject* object, const double matrix[9]);
// The same for every leaf of the tree (containers of an import carry no matrix of their own).
void BakeImportedTree(CDV_VrimObject* root, const double matrix[9]);
// BakeImportedTree followed by RefreshImportedBounds, in one walk: each leaf is measured as
// soon as its points have moved, and a shape's points move without the boxes the refresh
// recomputes anyway. `boxesCurrent`: the tree's boxes were current before the bake, so that a
// clipped group moved by a matrix that only scales and moves takes its old boxes moved instead
// of being measured through its clip again.
void BakeAndRefreshImportedTree(CDV_VrimObject* root, const double matrix[9], bool boxesCurrent = false);
// The same, and the gradient fills of the objects follow the matrix (the bake moves the points
// of the paths only): for a tree whose gradients were placed in the file's coordinates.
void BakeImportedTreeWithGradients(CDV_VrimObject* root, const double matrix[9]);
