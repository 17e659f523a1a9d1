// The values nearly every object leaves at their defaults (data source binding, layer colour,
// source file, saved transform state, cut stand-ins) read as the defaults and take no storage
// until set; set values are kept and copied.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPen.h"

namespace object_rare_fields_test {

using vrimtest::NewRect;

TEST(ObjectRareFields, NewShapeHoldsNone)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    EXPECT_EQ(o->m_pRare, nullptr);
    EXPECT_FALSE(o->m_clrLayer.HasStorage());
    EXPECT_FALSE(o->m_pathSource.HasStorage());
    EXPECT_FALSE(o->m_clrFill.HasStorage());
    EXPECT_FALSE(o->m_clrStroke.HasStorage());
    EXPECT_FALSE(o->m_mtxTransform.HasStorage());
    // Id lists: 0 is never stored, so adding it makes no list; a removed id leaves none behind.
    o->AddIdA(0, true);
    o->AddIdB(0, false);
    o->RemoveIdA(3);
    EXPECT_FALSE(o->m_vecIdListA.HasStorage());
    EXPECT_FALSE(o->m_vecIdListB.HasStorage());
    EXPECT_FALSE(o->HasIdListA());
    o->AddIdA(3, true);
    o->AddIdA(3, true);
    EXPECT_EQ(o->m_vecIdListA.Get(), std::vector<uint32_t>{3});
    o->RemoveIdA(3);
    EXPECT_FALSE(o->HasIdListA());
    EXPECT_FALSE(o->m_vecIdListB.HasStorage());
    CDV_Color fill;
    o->GetFillColor(fill);
    EXPECT_EQ(fill.ToARGB(), 0xFF888888u);

    double width = 0.0;
    EXPECT_EQ(o->GetDataSourceWidth(width), 0);
    EXPECT_EQ(width, 3.0);
    uint8_t use = 9;
    EXPECT_EQ(o->GetDataSourceUse(use), 0);
    EXPECT_EQ(use, 0);
    EXPECT_EQ(o->GetWeldStandIn(), nullptr);
    EXPECT_EQ(o->GetCroppedCopy(), nullptr);
    EXPECT_EQ(o->m_clrLayer->fRed, 0.0);
    EXPECT_EQ(o->m_clrLayer->fAlpha, 1.0);
    EXPECT_TRUE(o->m_pathSource->IsEmpty());

    // A refused width and the default layer colour store nothing.
    EXPECT_FALSE(o->SetDataSourceWidth(0.0));
    CDV_Color black;
    black.SetFromRgbValue(0);
    o->SetLayerColorRecursive(black);
    EXPECT_EQ(o->m_pRare, nullptr);
    EXPECT_FALSE(o->m_clrLayer.HasStorage());
}

TEST(ObjectRareFields, SetValuesAreKeptAndCopied)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    EXPECT_TRUE(o->SetDataSourceWidth(2.5));
    o->SetDataSourceUse(1);
    ASSERT_NE(o->m_pRare, nullptr);
    double width = 0.0;
    o->GetDataSourceWidth(width);
    EXPECT_EQ(width, 2.5);
    double height = 0.0;
    o->GetDataSourceHeight(height);
    EXPECT_EQ(height, 3.0);  // the others keep their defaults

    CDV_Color red;
    red.SetFromRgbValue(0x0000FF);
    o->SetLayerColorRecursive(red);
    o->m_pathSource = CDV_Path("/tmp/rare/source.eps");
    EXPECT_TRUE(o->m_clrLayer.HasStorage());

    CDV_Color blue;
    blue.SetFromRgbValue(0xFF0000);
    o->SetFillColor(blue);
    EXPECT_TRUE(o->m_clrFill.HasStorage());
    EXPECT_FALSE(o->m_clrStroke.HasStorage());

    std::unique_ptr<CDV_VrimObject> copy(o->Clone(1, -1));
    ASSERT_TRUE(copy);
    CDV_Color copied;
    copy->GetFillColor(copied);
    EXPECT_EQ(copied.ToARGB(), 0xFFFF0000u);
    EXPECT_NE(&copy->m_clrFill.Get(), &o->m_clrFill.Get());
    copy->GetDataSourceWidth(width);
    EXPECT_EQ(width, 2.5);
    uint8_t use = 0;
    copy->GetDataSourceUse(use);
    EXPECT_EQ(use, 1);
    EXPECT_EQ(copy->m_clrLayer->fRed, 1.0);
    EXPECT_EQ(copy->m_pathSource->GetPathString(), "/tmp/rare/source.eps");

    // The copy has its own records.
    o->SetDataSourceWidth(7.0);
    copy->GetDataSourceWidth(width);
    EXPECT_EQ(width, 2.5);
}

// Clearing a link or an attachment that was never set, and releasing the content, make no
// record; a link set once keeps its record while it reads back.
TEST(ObjectRareFields, ClearedLinksMakeNoRecord)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    o->SetFillOwner(nullptr);
    o->SetToolDataOverride(nullptr);
    o->SetStrokePen(nullptr);
    o->SetExtension(nullptr);
    o->SetCutMaterialPreset(nullptr);
    o->ClearPaths();
    o->ReleaseContent();
    EXPECT_EQ(o->m_pRare, nullptr);
    EXPECT_EQ(o->Rare().m_pStyleOutline, nullptr);
    EXPECT_EQ(o->GetCutToolData(), nullptr);

    std::unique_ptr<CDV_VrimObject> owner(NewRect(0, 0, 1, 1));
    o->SetFillOwner(owner.get());
    ASSERT_NE(o->m_pRare, nullptr);
    EXPECT_EQ(o->Rare().m_pFillOwner, owner.get());
    o->SetFillOwner(nullptr);
    EXPECT_EQ(o->Rare().m_pFillOwner, nullptr);
}

// An extension that counts its deletions.
struct CountedExtension : CDV_VrimObjectExtension
{
    explicit CountedExtension(int* deleted) : m_pDeleted(deleted) {}
    ~CountedExtension() override { ++*m_pDeleted; }
    CDV_VrimObjectExtension* Copy() const override { return new CountedExtension(m_pDeleted); }
    int* m_pDeleted;
};

// Owned attachments kept in the record go with their object, once; a copy gets its own pen.
TEST(ObjectRareFields, OwnedAttachmentsAreDeletedOnceAndCopied)
{
    int deleted = 0;
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    o->SetExtension(new CountedExtension(&deleted));
    o->SetExtension(new CountedExtension(&deleted));
    EXPECT_EQ(deleted, 1);  // the first one, replaced

    CDV_VrimPen pen;
    CDV_Color red;
    red.SetFromRgbValue(0x0000FF);
    pen.Set(red, "red pen");
    o->SetStrokeType(1);
    o->SetStrokePen(&pen);
    o->m_nStrokeType = 2;
    CDV_VrimPen* held = nullptr;
    o->GetStrokePen(held);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &pen);
    EXPECT_EQ(held->m_clrPen.fRed, 1.0);

    std::unique_ptr<CDV_VrimObject> copy(o->Clone(1, -1));
    ASSERT_TRUE(copy);
    CDV_VrimPen* copied = nullptr;
    copy->GetStrokePen(copied);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, held);
    EXPECT_EQ(copied->m_clrPen.fRed, 1.0);
    EXPECT_EQ(copy->GetExtension(), nullptr);

    o.reset();
    EXPECT_EQ(deleted, 2);
}

}  // namespace object_rare_fields_test
