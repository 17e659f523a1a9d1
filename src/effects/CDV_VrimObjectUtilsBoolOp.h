// CDV_VrimObjectUtilsBoolOp: the boolean operations on objects (union, intersection, exclusion,
// front minus back, back minus front, and a front object cut out of several others one by one).
//
// The arithmetic is Clipper's (CDV_ClipperShapes.h); this utility decides which objects take
// part and which one lies in front, fuses objects of several parts into one cutter, builds the
// results (one shape, a folder or a group of shapes), names them, gives them an appearance and
// puts them in place of the inputs.
//
// Front and back: of two objects the one with the larger order number lies in front (the page
// renumbers its objects first); with equal numbers the first accepted object is the front. The
// accuracy arguments are accepted and not used. The caller owns a returned object unless flag
// 0x1 put it into the document.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

// Flag bits of the operations.
constexpr int kBoolOpReplace = 0x1;  // the result replaces the inputs in the document
constexpr int kBoolOpSimplify = 0x2;  // every result is refitted with curves (accuracy 0.1)
constexpr int kBoolOpCutLines = 0x8;  // back minus front and cut: open outline pieces (kind 5)
constexpr int kBoolOpGroup = 0x10;  // results in a group instead of a folder
constexpr int kBoolOpFirstName = 0x20;  // union: the first input's display name
constexpr int kBoolOpCopySingle = 0x40;  // union of one leaf: a plain shape copy of it
constexpr int kBoolOpFrontAppearance = 0x80;  // intersection: appearance of the front cutter
constexpr int kBoolOpWorkingList = 0x100;  // union: leaves collected with selector 0xFFFE
constexpr int kBoolOpUnwrapSingle = 0x200;  // intersection: a container of one child gives it up

class CDV_VrimObjectUtilsBoolOp : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsBoolOp() = default;
    ~CDV_VrimObjectUtilsBoolOp() override = default;

    // The object whose place the result takes: the anchor the operation chose.
    CDV_VrimObject* GetReferenceObject() override;

    // The union of every leaf of the inputs, named "<Union>", with the appearance of the rear-most
    // leaf; status 2 and null without a leaf; null with a single leaf (unless flag 0x40).
    CDV_VrimObject* Union(int flags, double accuracy);
    // Exactly two accepted objects (else status 3): each leaf of the back one intersected with the
    // front one, collected in a folder (group with 0x10) "<Intersection>".
    CDV_VrimObject* Intersect(int flags, double accuracy);
    // Exactly two: the parts covered by exactly one of them, "<Exclude>".
    CDV_VrimObject* Exclude(int flags, double accuracy);
    // Exactly two: each leaf of the front one minus the back one, in a folder "<F-B>".
    CDV_VrimObject* SubtractBackFromFront(int flags, double accuracy);
    // Exactly two: each leaf of the back one minus the front one (or its outline outside the front
    // one with 0x8), in a folder (group with 0x10) "<B-F>".
    CDV_VrimObject* SubtractFrontFromBack(int flags, double accuracy);
    // At least two: the front one of the first two accepted objects cuts every other accepted
    // object separately; each target is replaced by its pieces (flag 0x1) or they are collected in
    // a returned folder.
    CDV_VrimObject* CutWithFront(int flags, double accuracy);
    // As CutWithFront with intersections.
    CDV_VrimObject* IntersectEachWithFront(int flags);
    // The union of the leaves of one object; null without two leaves.
    CDV_VrimObject* UnionOfObject(CDV_VrimObject* object);
    // The one shape a container (a group, a folder, a text) stands for when it cuts or clips
    // others: the union of what its leaves paint, each leaf drawn with a line and no fill by the
    // outline of that line (as Stroke to Path makes it), every other leaf by its area. A new
    // shape without a parent; null for an object without children or when nothing results.
    static CDV_VrimObject* PaintedOutlineOf(CDV_VrimObject* container);
    // What one leaf paints when it cuts others: a leaf drawn with a line and no fill the outline
    // of that line (put into `made`; null when none results), any other leaf itself.
    static CDV_VrimObject* PaintedAreaOf(CDV_VrimObject* leaf, std::unique_ptr<CDV_VrimObject>& made);

    CDV_VrimObject* m_pAnchor = nullptr;  // set by the operations

private:
    // The front and the back of the two accepted objects.
    void GetFrontAndBack(CDV_VrimObject*& front, CDV_VrimObject*& back) const;
    // The combined cutter of an object; `made` receives it when it was made here.
    CDV_VrimObject* CombinedCutter(CDV_VrimObject* object, CDV_VrimObject*& made);
    // The front and the back when exactly two objects were accepted, or two were offered of
    // which folders gave more (each offered object then stands as one); else status 3 and false.
    bool GetTwoObjects(CDV_VrimObject*& front, CDV_VrimObject*& back);
    // The two-object container forms: each leaf of `target` (the anchor) combined with the
    // combined cutter of `other`; kept pieces are refitted with 0x2 and collected in a container
    // that flag 0x1 puts in place of the inputs. Null without a leaf.
    struct LeafForm;
    CDV_VrimObject* CombineLeaves(CDV_VrimObject* target, CDV_VrimObject* other, const LeafForm& form, int flags);
    CDV_VrimObject* EachWithFront(int flags, bool cut);
};
