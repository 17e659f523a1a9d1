/*
 * Cuts objects down to a rectangle in two ways. Cropping leaves the source alone and returns a new
 * shape, made either by one intersection with the rectangle or by four successive cuts along its
 * sides. Chopping edits the document: it gathers the leaves of the inputs, sorts them by bounds,
 * intersects those that reach into the rectangle and finally deletes the rest. The helpers for the
 * rectangle shape and the intersection serve both.
 */
#include "effects/CDV_VrimObjectUtilsCrop.h"

#include <memory>

#include "document/CDV_ShapeRectClip.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"

namespace {

// Attribute copy flags of a clipped glyph.
constexpr int kGlyphAttributeFlags = 275;

CDV_VrimObjectShape* NewRectShape(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

bool IsEmptyShape(CDV_VrimObject* object)
{
    // Null and a shape without subpaths both count as empty, so a failed cut and a cut that leaves
    // nothing are handled alike.
    return !object || object->GetOwnPathList().GetSubpathCount() == 0;
}

// The intersection of an object with the rectangle shape, or null when it is empty. With
// `refit` the pieces are refitted with curves.
CDV_VrimObject* Intersect(CDV_VrimObject* object, CDV_VrimObject* rect, bool refit)
{
    CDV_VrimObject* result = ClipperCombineOutlines(object, rect, kClipperCombineIntersect, refit);
    // An empty result is freed here, so callers need to test for null alone and own what they get.
    if (IsEmptyShape(result)) {
        delete result;
        return nullptr;
    }
    return result;
}

bool BoundsOutside(const CDV_Box2d& b, double left, double top, double right, double bottom)
{
    // The comparisons are strict: with right = 10, an object whose minX is 10 still counts as
    // reaching in, and the intersection then decides.
    return b.minX > right || b.maxX < left || b.minY > bottom || b.maxY < top;
}

}  // namespace

// ---------------------------------------------------------------- crop

void CDV_VrimObjectUtilsCrop::CollectCropLeaves(const std::vector<CDV_VrimObject*>& objects,
                                                std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* object : objects) {
        if (!object)
            continue;
        // A text is kept whole although it has children, because Chop cuts its glyphs together and
        // puts one group in its place.
        if (object->IsText() || object->GetChildCount() == 0)
            out.push_back(object);
        else
            CollectCropLeaves(object->m_vecChildren, out);
    }
}

CDV_VrimObjectShape* CDV_VrimObjectUtilsCrop::CutAtLine(CDV_VrimObject* source, int side, double x0, double y0,
                                                       double x1, double y1)
{
    return ClipShapeToSide(source, side, x0, y0, x1, y1);
}

CDV_VrimObject* CDV_VrimObjectUtilsCrop::CropObject(CDV_VrimObject* object, int flags, double left, double top,
                                                    double right, double bottom)
{
    // The rectangle and the mode are recorded even when the object is null.
    m_rcLast[0] = left;
    m_rcLast[1] = top;
    m_rcLast[2] = right;
    m_rcLast[3] = bottom;
    m_nLastMode = (flags & kVrimCropArea) ? 1 : 0;
    if (!object)
        return nullptr;
    CDV_VrimObject* result = nullptr;
    if (flags & kVrimCropArea) {
        const CDV_Box2d& b = object->GetBounds();
        // An object wholly within the rectangle, touching edges included, needs no clipping: its
        // paths are copied, which also spares them the refitting with curves.
        if (b.minX >= left && b.minY >= top && b.maxX <= right && b.maxY <= bottom) {
            result = object->NewShapeFromPaths(0, 0xFFFF);
        } else {
            std::unique_ptr<CDV_VrimObject> rect(NewRectShape(left, top, right, bottom));
            result = Intersect(object, rect.get(), true);
        }
    } else {
        // Each cut works on the result of the one before, and the intermediate shape is freed once
        // the next exists. The chain stops as soon as a cut returns null.
        CDV_VrimObject* step = CutAtLine(object, 1, left, top, left, bottom);
        const struct
        {
            int side;
            double x0, y0, x1, y1;
        } sides[] = {{4, right, top, right, bottom}, {2, left, top, right, top}, {5, left, bottom, right, bottom}};
        for (const auto& s : sides) {
            if (!step)
                break;
            CDV_VrimObject* next = CutAtLine(step, s.side, s.x0, s.y0, s.x1, s.y1);
            delete step;
            step = next;
        }
        result = step;
        if (IsEmptyShape(result)) {
            delete result;
            result = nullptr;
        }
    }
    if (result) {
        // A container lends the look of its first child, while the user tag comes from the
        // container itself.
        CDV_VrimObject* style = (object->GetChildCount() > 0) ? object->m_vecChildren[0] : object;
        style->ExportAppearance(result);
        result->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, object->Rare().m_nUserTag);
    }
    return result;
}

CDV_VrimObject* CDV_VrimObjectUtilsCrop::CropObjectToRect(CDV_VrimObject* object, int flags, int64_t left, int64_t top,
                                                          int64_t right, int64_t bottom)
{
    return CropObject(object, flags, static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                      static_cast<double>(bottom));
}

CDV_VrimObject* CropToRect(CDV_VrimObject* object, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    CDV_VrimObjectUtilsCrop crop;
    return crop.CropObjectToRect(object, kVrimCropArea, left, top, right, bottom);
}

// ---------------------------------------------------------------- chop

int64_t CDV_VrimObjectUtilsChop::Chop(const double rectInches[4])
{
    std::vector<CDV_VrimObject*> leaves;
    CDV_VrimObjectUtilsCrop::CollectCropLeaves(m_Inputs, leaves);
    // The rectangle arrives in inches and the bounds are in document units, so it is scaled before
    // any comparison.
    const double u = GetUnitsPerInch();
    const double left = rectInches[0] * u, top = rectInches[1] * u, right = rectInches[2] * u,
                 bottom = rectInches[3] * u;
    std::vector<CDV_VrimObject*> inside, outside;
    // A first sorting by bounds alone; a leaf put inside may still move to the outside list when
    // its intersection turns out empty.
    for (CDV_VrimObject* leaf : leaves)
        (BoundsOutside(leaf->GetBounds(), left, top, right, bottom) ? outside : inside).push_back(leaf);
    if (inside.empty())
        return 0;   // nothing reaches in: the objects stay as they are

    std::unique_ptr<CDV_VrimObject> rect(NewRectShape(left, top, right, bottom));
    // The containers' rectangles are gathered once at the end, not after every cut piece: a page
    // of thousands of objects would otherwise be unioned once per object.
    CDV_VrimParentBoundsBatch batch;
    BakeTopLevelTransforms(inside);
    int64_t count = 0;
    for (CDV_VrimObject* leaf : inside) {
        if (leaf->IsText()) {
            auto* group = new CDV_VrimObjectGroup();
            for (CDV_VrimObject* glyph : leaf->m_vecChildren) {
                if (BoundsOutside(glyph->GetBounds(), left, top, right, bottom))
                    continue;
                if (CDV_VrimObject* piece = Intersect(glyph, rect.get(), false)) {
                    // Each glyph passes on its own attributes, so glyphs styled differently within
                    // one text keep their looks.
                    glyph->CopyAttributesTo(piece, kGlyphAttributeFlags);
                    group->AddChild(piece);
                }
            }
            CDV_VrimObject* parent = leaf->GetParent();
            // Without a parent there is no place for the group, so the text is left as it is and
            // not counted.
            if (!parent) {
                delete group;
                continue;
            }
            ++count;
            // The index is taken while the text is still in its parent. The group goes in at that
            // position and only then is the text deleted, which keeps the stacking order.
            const int64_t index = parent->IndexOfChild(leaf);
            parent->InsertChild(group, index);
            DeleteDocumentObject(leaf);
            continue;
        }
        CDV_VrimObject* piece = Intersect(leaf, rect.get(), false);
        if (!piece) {
            // Its bounds reach in but its outline does not: it lies outside.
            outside.push_back(leaf);
            continue;
        }
        ++count;
        // The leaf itself survives and just its outline is exchanged, so its place in the
        // container and its attributes need no copying. The bounds must be recomputed afterwards,
        // as they still describe the old outline.
        CDV_VrimPathList& list = leaf->GetOwnPathList();
        list.Clear();
        list.AppendCopy(&piece->GetOwnPathList(), 0);
        leaf->RecomputeBoundsFromPaths();
        leaf->Invalidate();
        delete piece;
    }
    // Leaves outside are deleted only if something was cut. An L-shaped object that merely
    // surrounds a corner of the rectangle reaches in by its bounds, yet gives no piece; if it is
    // the sole candidate, the count stays 0 and nothing is removed.
    if (count == 0)
        return 0;
    // Removed together, per container.
    DeleteDocumentObjects(outside);
    return count;
}

int64_t ChopToRect(CDV_VrimObjectUtilsChop& chop, double left, double top, double right, double bottom)
{
    // The order left, top, right, bottom is the one Chop reads, and the values are inches here
    // too.
    const double rect[4] = {left, top, right, bottom};
    return chop.Chop(rect);
}
