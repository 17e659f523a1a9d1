// Helpers of the vector importers for the object trees they build: bounds refreshed once for a
// whole tree and matrices baked into its leaves, without the per-change upkeep of the parents'
// bounds (so that a drawing of N objects costs N steps).
#pragma once

class CDV_VrimObject;

// Every cached rectangle of the tree from its points, leaves first; each child is taken out of
// its container meanwhile so that it does not refresh the container's union.
void RefreshImportedBounds(CDV_VrimObject* root);
// The matrix (3 x 3, row vectors) baked into one object: a picture keeps it as its transform
// (its frame follows), any other object's points take it.
void BakeImportedMatrix(CDV_VrimObject* object, const double matrix[9]);
// The same for every leaf of the tree (containers of an import carry no matrix of their own).
void BakeImportedTree(CDV_VrimObject* root, const double matrix[9]);
