// Object copying: clones, attribute groups and handing attributes over.
#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/CDV_VrimPen.h"
#include "ObjectTestShapes.h"

namespace object_copy_test {

using vrimtest::NewRectShape;

// Checks copying on standalone shapes and groups, with no page or document involved. Attributes
// travel by several routes: CopyAttributesTo with flags, Clone with one set of flags for the clone
// and one for the attributes, the export of tool and preset, and a style record as a go-between.
// Each test gives the source values that differ from a fresh object's, so what arrives, and what
// stays behind, can be told from the defaults.
TEST(ObjectCopy, CopyAttributesWithNoFlagsStillCopiesTheAlwaysGroup)
{
    std::unique_ptr<CDV_VrimObjectShape> source(NewRectShape(0, 0, 10, 10));
    source->m_nCutDrawType = 3;
    source->m_bWeld = 1;
    source->m_nTool = 2;
    source->m_nClip = 1;
    source->m_nFillRule = 1;
    source->SetRare(&CDV_VrimObjectRareFields::m_nCompositeMode, 1);
    source->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, 77);
    source->m_pathSource = CDV_Path("/tmp/source.svg");
    source->m_clrFill.Edit().SetFromRgbValue(0x123456);
    source->SetName("Source");
    std::unique_ptr<CDV_VrimObjectShape> target(CDV_VrimObjectShape::Create());
    // Held as a separate value, so the later comparison is against the colour from before the
    // copy.
    const CDV_Color before = target->m_clrFill;
    source->CopyAttributesTo(target.get(), 0);
    EXPECT_EQ(target->m_nCutDrawType, 3);
    EXPECT_EQ(target->m_bWeld, 1);
    EXPECT_EQ(target->m_nTool, 2);
    EXPECT_EQ(target->m_nClip, 1);
    EXPECT_EQ(target->m_nFillRule, 1);
    EXPECT_EQ(target->Rare().m_nCompositeMode, 1);
    EXPECT_EQ(target->Rare().m_nUserTag, 77);
    EXPECT_STREQ(target->m_pathSource->GetPathString().c_str(), "/tmp/source.svg");
    EXPECT_EQ(target->m_clrFill, before);
    EXPECT_TRUE(target->m_strName.GetLength() == 0);
    // Same source and target, now with two flags set: the fill and the name arrive, so their
    // absence above was due to the flags and not to the source.
    source->CopyAttributesTo(target.get(), kVrimCopyFill | kVrimCopyNames);
    EXPECT_EQ(target->m_clrFill.Get(), source->m_clrFill.Get());
    EXPECT_STREQ(target->m_strName.GetBuffer(), "Source");
}

TEST(ObjectCopy, StrokePenOnlyForAPenStroke)
{
    std::unique_ptr<CDV_VrimObjectShape> source(NewRectShape(0, 0, 10, 10));
    CDV_VrimPen pen;
    // The source really has a pen, so the null at the end comes from the stroke type set below and
    // not from a missing pen.
    source->SetRare(&CDV_VrimObjectRareFields::m_pStrokePen, new CDV_VrimPen(pen));
    source->m_nStrokeType = 1;
    std::unique_ptr<CDV_VrimObjectShape> target(CDV_VrimObjectShape::Create());
    source->CopyAttributesTo(target.get(), kVrimCopyStroke);
    CDV_VrimPen* out = nullptr;
    target->GetStrokePen(out);
    EXPECT_EQ(out, nullptr);
}

TEST(ObjectCopy, CloneKeepsIdAndGeometryOnRequest)
{
    std::unique_ptr<CDV_VrimObjectShape> source(NewRectShape(0, 0, 10, 20));
    source->AddIdA(5, true);
    // Without flags the clone has no paths and gets a new id, yet id list A still comes across.
    std::unique_ptr<CDV_VrimObject> bare(source->Clone(0, 0));
    EXPECT_EQ(bare->m_nKind, kVrimKindShape);
    EXPECT_EQ(bare->GetOwnPathList().GetSubpathCount(), 0);
    EXPECT_EQ(bare->m_vecIdListA.Get(), source->m_vecIdListA.Get());
    EXPECT_NE(bare->m_nId, source->m_nId);
    // Keeping the id means two live objects share it, so a lookup by id could not tell them apart
    // if both were on one page.
    std::unique_ptr<CDV_VrimObject> full(source->Clone(kVrimCloneGeometry | kVrimCloneKeepId, 0));
    EXPECT_EQ(full->m_nId, source->m_nId);
    EXPECT_EQ(full->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_DOUBLE_EQ(full->GetBoundsInternal().maxY, 20);
    EXPECT_EQ(full->GetParent(), nullptr);
}

TEST(ObjectCopy, GroupCloneCopiesTheChildren)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    g->AddChild(NewRectShape(0, 0, 10, 10));
    g->AddChild(NewRectShape(20, 0, 10, 10));
    g->m_nClip = 2;
    g->SetName("G");
    // The first argument reaches the children, whose paths are copied too; the second asks for the
    // name. The clip value needs no flag, just as in CopyAttributesTo.
    std::unique_ptr<CDV_VrimObject> copy(g->Clone(kVrimCloneGeometry, kVrimCopyNames));
    ASSERT_EQ(copy->GetChildCount(), 2);
    EXPECT_TRUE(copy->IsGroup());
    EXPECT_EQ(copy->m_nClip, 2);
    EXPECT_STREQ(copy->m_strName.GetBuffer(), "G");
    EXPECT_EQ(copy->GetChild(1)->GetOwnPathList().GetSubpathCount(), 1);
    // The children must point to the new group. A parent still naming g would tie the copy to the
    // original's lifetime.
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.get());
}

TEST(ObjectCopy, ToolAndPresetFromTheFirstChild)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    g->m_nTool = 5;
    std::unique_ptr<CDV_VrimObjectShape> target(CDV_VrimObjectShape::Create());
    g->ExportToolAndPreset(target.get());
    EXPECT_EQ(target->m_nTool, 5);  // an empty group hands over its own
    CDV_VrimObject* child = NewRectShape(0, 0, 10, 10);
    CDV_VrimCutMaterialPreset preset("Vinyl", 3, 4, 0);
    child->SetCutMaterialPreset(&preset);
    child->m_nTool = 1;
    g->AddChild(child);
    g->ExportToolAndPreset(target.get());
    // The group's own tool is still 5, so the 1 can only come from the child: once there is a
    // child, its values win over the group's.
    EXPECT_EQ(target->m_nTool, 1);
    ASSERT_NE(target->GetCutMaterialPreset(), nullptr);
    EXPECT_STREQ(target->GetCutMaterialPreset()->m_strName.GetBuffer(), "Vinyl");
}

TEST(ObjectCopy, NewShapeFromPathsCopiesTheGeometryOnly)
{
    std::unique_ptr<CDV_VrimObjectShape> source(NewRectShape(0, 0, 10, 10));
    source->m_nCutDrawType = 2;
    std::unique_ptr<CDV_VrimObject> shape(source->NewShapeCopy(false, 4));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nKind, kVrimKindShape);
    EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
    // The cut draw type stays at 0 although the source has 2. CopyAttributesTo hands it over even
    // without flags, so this route skips that step altogether.
    EXPECT_EQ(shape->m_nCutDrawType, 0);
}

TEST(ObjectCopy, StyleRecordRoundTrip)
{
    std::unique_ptr<CDV_VrimObjectShape> source(NewRectShape(0, 0, 10, 10));
    source->m_clrFill.Edit().SetFromRgbValue(0x010203);
    // Fill and stroke get different colours so that mixing up the two on the way through the
    // record would be noticed.
    source->m_clrStroke.Edit().SetFromRgbValue(0x040506);
    source->m_dStrokeWidth = 3;
    CDV_VrimObjectStyle style;
    source->StoreObjectStyle(style, 3);
    EXPECT_EQ(style.m_clrFill, source->m_clrFill.Get());
    // The record does carry the width of 3, so the 1.0 on the target at the end is its own
    // default, left alone when the style is applied.
    EXPECT_DOUBLE_EQ(style.m_dStrokeWidth, 3);
    std::unique_ptr<CDV_VrimObjectShape> target(CDV_VrimObjectShape::Create());
    target->ApplyObjectStyle(style, 3);
    EXPECT_EQ(target->m_clrFill.Get(), source->m_clrFill.Get());
    EXPECT_EQ(target->m_clrStroke.Get(), source->m_clrStroke.Get());
    EXPECT_DOUBLE_EQ(target->m_dStrokeWidth, 1.0);  // the width is not part of ApplyObjectStyle
}

}  // namespace object_copy_test
