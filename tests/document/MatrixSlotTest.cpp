// The matrices of an object that stay the identity for most objects: they read as the identity
// and take no storage until changed; changed ones keep their values, copies included.
#include <gtest/gtest.h>

#include <memory>

#include "ObjectTestShapes.h"
#include "document/internal/objects/CDV_VrimMatrixSlot.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_Matrix3x3.h"

namespace matrix_slot_test {

using vrimtest::NewRect;

const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

void ExpectValues(const double* m, const double (&want)[9])
{
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m[i], want[i]) << "element " << i;
}

TEST(MatrixSlot, ReadsAsIdentityUntilChanged)
{
    CDV_VrimMatrixSlot slot;
    EXPECT_FALSE(slot.HasStorage());
    ExpectValues(slot, kIdentity);
    EXPECT_FALSE(slot.HasStorage());

    double* values = slot.Edit();
    EXPECT_TRUE(slot.HasStorage());
    ExpectValues(values, kIdentity);
    values[6] = 3;
    values[7] = -2;
    ExpectValues(slot.Get(), {1, 0, 0, 0, 1, 0, 3, -2, 1});
    EXPECT_EQ(slot.Edit(), values);  // the same storage on later changes

    slot.Reset();
    EXPECT_FALSE(slot.HasStorage());
    ExpectValues(slot, kIdentity);
}

TEST(MatrixSlot, CopiesHoldTheirOwnValues)
{
    CDV_VrimMatrixSlot a;
    a.Edit()[0] = 2;
    CDV_VrimMatrixSlot b(a);
    a.Edit()[0] = 5;
    ExpectValues(b, {2, 0, 0, 0, 1, 0, 0, 0, 1});
    ExpectValues(a, {5, 0, 0, 0, 1, 0, 0, 0, 1});

    CDV_VrimMatrixSlot plain;
    b = plain;
    EXPECT_FALSE(b.HasStorage());
    ExpectValues(b, kIdentity);
    plain = a;
    ExpectValues(plain, {5, 0, 0, 0, 1, 0, 0, 0, 1});
}

// Storing the identity makes no storage; other values do, and storage once made keeps its place
// when the identity is stored again.
TEST(MatrixSlot, StoringTheIdentityMakesNoStorage)
{
    CDV_VrimMatrixSlot slot;
    slot.Set(kIdentity);
    slot.SetIdentity();
    EXPECT_FALSE(slot.HasStorage());

    const double moved[9] = {1, 0, 0, 0, 1, 0, 4, 5, 1};
    slot.Set(moved);
    ASSERT_TRUE(slot.HasStorage());
    ExpectValues(slot, moved);
    const double* held = slot.Get();
    slot.SetIdentity();
    EXPECT_EQ(slot.Get(), held);
    ExpectValues(slot, kIdentity);
    slot.Set(moved);
    EXPECT_EQ(slot.Get(), held);
    double sum = 0.0;
    for (double v : slot)
        sum += v;
    EXPECT_EQ(sum, 12.0);
}

// A new shape, and one moved and baked, hold none of the further matrices; a drag's saved state
// holds the transform it saved.
TEST(MatrixSlot, ShapesTakeStorageOnlyForWhatTheyUse)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    const auto none = [&o] {
        for (const CDV_VrimMatrixSlot* m : {&o->m_mtxBase, &o->m_mtxPre, &o->m_mtxAux, &o->m_mtxPost,
                                            &o->m_mtxSaved, &o->m_mtxExtent})
            if (m->HasStorage())
                return false;
        return true;
    };
    EXPECT_TRUE(none());
    EXPECT_FALSE(o->m_mtxTransform.HasStorage());
    o->Translate(4, 3, 0);
    o->CommitTransform(2);
    EXPECT_TRUE(none());

    o->Translate(4, 2, 0);
    o->SaveTransformState();
    EXPECT_TRUE(o->m_mtxSaved.HasStorage());
    EXPECT_FALSE(IsIdentityMatrix(o->m_mtxTransform));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(o->m_mtxSaved[i], o->m_mtxTransform[i]) << "element " << i;
}

}  // namespace matrix_slot_test
