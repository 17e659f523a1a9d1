// Working copies with fewer nodes: an object's outlines refitted through the polygon kernel.
#pragma once

class CDV_VrimObject;
class CDV_VrimObjectLivarot;

// A new shape (owned by the caller) whose outlines are the source's, read from the points'
// untransformed positions, flattened and refitted within the threshold (path units; 0 or less
// stands for 0.01). A cubic that has collapsed onto its start is dropped. The copy takes the
// source's two id lists and the identity transform, so a rotated or scaled source yields an
// unrotated, unscaled copy. Null for a null source.
CDV_VrimObjectLivarot* MakeSimplifiedCopy(CDV_VrimObject* source, double threshold);
