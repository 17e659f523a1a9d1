// The folder, the clipping group and the canvas.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "foundation/CDV_BitStream.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_Matrix3x3.h"
#include "ui/CDV_DrawContext.h"

namespace folder_test {

namespace {

// Positions and sizes are given in document units and scaled by g_dUnitsPerInch, so at 96 a left
// edge of 1.0 lies at 96 in path coordinates. The rectangle is returned as a raw pointer for the
// caller to place in a container.
CDV_VrimObject* NamedRect(const char* name, double left = 0.0, double top = 0.0, double w = 1.0, double h = 1.0)
{
    CDV_VrimObjectShape* o = new CDV_VrimObjectShape();
    const double k = g_dUnitsPerInch;
    o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
    o->SetName(name);
    return o;
}

// Children are added in list order, which Layout later shows. Nested calls build a whole tree in
// one expression, the inner folders first.
CDV_VrimObjectGroupFolder* NamedFolder(const char* name, std::vector<CDV_VrimObject*> children)
{
    CDV_VrimObjectGroupFolder* f = new CDV_VrimObjectGroupFolder();
    f->SetName(name);
    for (CDV_VrimObject* c : children)
        f->AddChild(c);
    return f;
}

// The names of the children, each followed by its own children in brackets.
std::string Layout(CDV_VrimObject* o)
{
    std::string s;
    for (CDV_VrimObject* c : o->m_vecChildren) {
        if (!s.empty())
            s += " ";
        s += c->m_strName.GetBuffer();
        // The brackets appear even for an empty folder, so "E1[]" cannot be mistaken for a leaf
        // called E1. Children of other containers are not listed unless Layout is called on that
        // container directly.
        if (c->IsFolderKind())
            s += "[" + Layout(c) + "]";
    }
    return s;
}

}  // namespace

TEST(Folder, FlattenMovesEveryLeafUpInDepthFirstOrder)
{
    // Each row builds its own tree and states its layout before and after, so a badly built tree
    // shows up as such and not as a flattening error. The last row ends empty because folders
    // without leaves vanish too.
    struct Case {
        const char* what;
        std::function<CDV_VrimObjectGroupFolder*()> make;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"nested", [] {
             return NamedFolder("F", {NamedRect("A"),
                                      NamedFolder("F1", {NamedRect("B"), NamedFolder("F2", {NamedRect("C")})}),
                                      NamedRect("D")});
         },
         "A F1[B F2[C]] D", "A B C D"},
        {"no sub-folders", [] { return NamedFolder("F", {NamedRect("A"), NamedRect("B"), NamedRect("C")}); },
         "A B C", "A B C"},
        {"only empty folders", [] { return NamedFolder("F", {NamedFolder("E1", {NamedFolder("E2", {})})}); },
         "E1[E2[]]", ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimObjectGroupFolder> f(c.make());
        EXPECT_EQ(Layout(f.get()), c.before) << c.what;
        // The call succeeds even when there is nothing to flatten, as in the second row.
        EXPECT_TRUE(f->FlattenFolder(0));
        EXPECT_EQ(Layout(f.get()), c.after) << c.what;
        // A leaf lifted out of a sub-folder must also name the new container as its parent; the
        // layout alone would not show a stale parent link.
        for (CDV_VrimObject* child : f->m_vecChildren)
            EXPECT_EQ(child->GetParent(), f.get());
    }
}

TEST(Folder, MoveLeavesIntoAnotherContainerLeavesTheEmptiedFoldersBehind)
{
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(
        NamedFolder("F", {NamedRect("A"), NamedFolder("F1", {NamedRect("B")}), NamedRect("C")}));
    CDV_VrimObjectGroupFolder target;
    EXPECT_TRUE(f->MoveLeavesInto(&target));
    EXPECT_EQ(Layout(&target), "A B C");
    // Unlike flattening, this moves only the leaves: F1 stays in the source, now without children.
    EXPECT_EQ(Layout(f.get()), "F1[]");
    EXPECT_FALSE(f->MoveLeavesInto(nullptr));
}

TEST(Folder, RemoveEmptyFoldersKeepsFoldersThatHoldALeaf)
{
    // E1 holds E2, which holds E3, so E1 and E2 are not childless at first. They count as empty
    // because no leaf lies at any depth below them, so the entire chain goes in one call.
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(NamedFolder(
        "F", {NamedFolder("E1", {NamedFolder("E2", {NamedFolder("E3", {})})}), NamedFolder("K", {NamedRect("A")}),
              NamedRect("B")}));
    EXPECT_TRUE(f->RemoveEmptyFolders());
    EXPECT_EQ(Layout(f.get()), "K[A] B");
}

TEST(Folder, ConvertToGroupTakesTheChildrenInOrder)
{
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(NamedFolder("F", {NamedRect("A"), NamedRect("B")}));
    // The caller owns the new group and still owns the folder, which survives without children.
    // The children are moved, not copied.
    std::unique_ptr<CDV_VrimObject> group(f->ConvertToGroup());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    EXPECT_EQ(Layout(group.get()), "A B");
    EXPECT_EQ(f->GetChildCount(), 0);

    CDV_VrimObjectGroupFolder empty;
    // An empty folder still gives a group, not null.
    std::unique_ptr<CDV_VrimObject> emptyGroup(empty.ConvertToGroup());
    ASSERT_TRUE(emptyGroup);
    EXPECT_EQ(emptyGroup->GetChildCount(), 0);
}

TEST(Folder, TransformsGoToTheChildrenAndTheFolderKeepsIdentity)
{
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(NamedFolder("F", {NamedRect("A", 1.0, 2.0)}));
    double T[9];
    SetIdentityMatrix(T);
    // Element 6 is the horizontal translation. A starts with its left edge at 1 * 96, so after the
    // move its bounds begin at 2 * 96 = 192.
    T[6] = 96.0;  // one document unit to the right
    f->Transform(T, 4);
    EXPECT_TRUE(IsIdentityMatrix(f->GetMatrix()));
    CDV_VrimObject* a = f->GetChild(0);
    EXPECT_DOUBLE_EQ(a->GetMatrix()[6], 96.0);
    EXPECT_DOUBLE_EQ(a->GetBounds().minX, 2.0 * 96.0);

    f->ApplyMatrix(T, 0);
    EXPECT_TRUE(IsIdentityMatrix(f->GetMatrix()));
    // Even setting the matrix outright leaves the folder at identity. A matrix kept here would
    // move the children a second time on top of their own.
    f->SetMatrix(T, 4);
    EXPECT_TRUE(IsIdentityMatrix(f->GetMatrix()));
}

TEST(Folder, CountFolderLeavesLooksThroughNestedFolders)
{
    CDV_VrimObject* last = nullptr;
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(
        NamedFolder("F", {NamedRect("A"), NamedFolder("F1", {NamedRect("B"), NamedRect("C")}), NamedRect("D"),
                          NamedFolder("F2", {NamedRect("E")})}));
    // All five leaves are counted, B, C and E inside their sub-folders, but the leaf reported is
    // D, the last one directly in F, and not E, which comes last in depth-first order.
    EXPECT_EQ(CountFolderLeaves(f.get(), &last), 5);
    ASSERT_TRUE(last);
    EXPECT_STREQ(last->m_strName.GetBuffer(), "D");
    CDV_VrimObjectGroupFolder empty;
    // With no leaf found the output is set to null, so D from the call above does not linger.
    EXPECT_EQ(CountFolderLeaves(&empty, &last), 0);
    EXPECT_EQ(last, nullptr);
}

TEST(Folder, CloneCopiesChildrenAndStateButNoTransform)
{
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(NamedFolder("F", {NamedRect("A"), NamedRect("B")}));
    // The matrix is written directly because SetMatrix leaves a folder's matrix alone. Only this
    // way is there a transform for the clone to leave out.
    f->m_mtxTransform.Edit()[6] = 5.0;
    f->SetVisible(false);
    std::unique_ptr<CDV_VrimObject> copy(f->Clone(0x2, 0x110));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nKind, kVrimKindFolder);
    // With these flags the copy keeps the source's id, so the id does not tell the two apart; the
    // children are nonetheless separate objects.
    EXPECT_EQ(copy->m_nId, f->m_nId);
    EXPECT_STREQ(copy->m_strName.GetBuffer(), "F");
    EXPECT_FALSE(copy->IsVisible());
    EXPECT_EQ(Layout(copy.get()), "A B");
    EXPECT_TRUE(IsIdentityMatrix(copy->GetMatrix()));
    EXPECT_NE(copy->GetChild(0), f->GetChild(0));
}

namespace {

// The value is carried over by Copy, so a test can tell a true copy from a newly made default
// while the addresses show that the instances differ.
struct Tagged : public CDV_VrimObjectExtension
{
    explicit Tagged(int v) : value(v) {}
    CDV_VrimObjectExtension* Copy() const override { return new Tagged(value); }
    int value;
};

}  // namespace

TEST(Folder, SetExtensionGivesEveryChildItsOwnCopy)
{
    std::unique_ptr<CDV_VrimObjectGroupFolder> f(NamedFolder("F", {NamedRect("A"), NamedRect("B")}));
    f->SetExtension(new Tagged(7));
    // The folder keeps nothing for itself and passes the extension down. A child's extension can
    // therefore be replaced without touching its sibling's, and setting null on the folder clears
    // the children.
    EXPECT_EQ(f->GetExtension(), nullptr);
    ASSERT_TRUE(f->GetChild(0)->GetExtension());
    ASSERT_TRUE(f->GetChild(1)->GetExtension());
    EXPECT_NE(f->GetChild(0)->GetExtension(), f->GetChild(1)->GetExtension());
    EXPECT_EQ(static_cast<Tagged*>(f->GetChild(1)->GetExtension())->value, 7);
    f->SetExtension(nullptr);
    EXPECT_EQ(f->GetChild(0)->GetExtension(), nullptr);
}

namespace {

// The pixel (x, y) of an ARGB32 surface as 0xAARRGGBB.
uint32_t PixelAt(CDV_DrawContext& ctx, int x, int y)
{
    // Cairo may still hold pending drawing, so the surface is flushed before its memory is read
    // directly.
    ctx.Flush();
    cairo_surface_t* surface = ctx.GetSurface();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows are stride bytes apart, which can be more than width * 4, so y is multiplied by the
    // stride and only x by the four bytes of a pixel.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

CDV_VrimObject* FilledRect(const char* name, double size, int standardColor)
{
    CDV_VrimObject* o = NamedRect(name, 0.0, 0.0, size, size);
    CDV_Color color;
    color.SetStandardColor(standardColor);
    o->SetFillColor(color);
    // Without a stroke, the sampled pixels can only show the fill colour.
    o->SetStrokeType(0);
    return o;
}

}  // namespace

TEST(ClippingGroup, ClipsTheLaterSiblingsAndPaintsNothingItself)
{
    CDV_VrimObjectGroup parent;
    CDV_VrimObjectGroupClipping* clip = new CDV_VrimObjectGroupClipping();
    clip->AddChild(FilledRect("clip", 1.0, kDV_StandardBlue));
    // The clipping group is added before the red square because it acts on the siblings that
    // follow it.
    parent.AddChild(clip);
    parent.AddChild(FilledRect("big", 2.0, kDV_StandardRed));
    EXPECT_EQ(clip->m_nKind, kVrimKindClippingGroup);
    EXPECT_TRUE(clip->IsGroup());
    EXPECT_EQ(parent.GetClippingChild(), clip);

    const uint32_t drawFlags = kVrimDrawStroke | kVrimDrawFill | 0x4;
    const uint32_t white = 0xFFFFFFFFu, red = 0xFFFF0000u;
    {
        // Alone, the clipping group only adds its outline to the current path.
        CDV_DrawContext ctx;
        ASSERT_TRUE(ctx.Create(200, 200, 1));
        ctx.FillAll(0xFFFFFFu);
        // The group holds a blue square over this pixel, so white proves that its content is not
        // painted.
        clip->Draw(&ctx, drawFlags, nullptr, nullptr);
        EXPECT_EQ(PixelAt(ctx, 48, 48), white);
    }
    {
        // In its parent it clips the red square to its own one-unit square.
        CDV_DrawContext ctx;
        ASSERT_TRUE(ctx.Create(200, 200, 1));
        ctx.FillAll(0xFFFFFFu);
        parent.Draw(&ctx, drawFlags, nullptr, nullptr);
        // One unit is 96 pixels here. Pixel 48 lies in both squares and turns red; pixel 150 is
        // inside the red square, which reaches 192, but outside the clip, which ends at 96, and
        // stays white.
        EXPECT_EQ(PixelAt(ctx, 48, 48), red);
        EXPECT_EQ(PixelAt(ctx, 150, 150), white);
    }
}

TEST(Canvas, ApplyingSettingsTwiceRotatesOnce)
{
    CDV_VrimObjectCanvas canvas;
    canvas.AddChild(NamedRect("A", 0.0, 0.0, 4.0, 4.0));
    CDV_VrimCanvasSettings record;
    record.m_dX = 1.0;
    record.m_dY = 2.0;
    record.m_dWidth = 2.0;
    record.m_dHeight = 1.0;
    record.m_dAngle = 90.0;
    record.m_bUseFillColor = false;
    // A quarter turn makes the 2 by 1 canvas 1 by 2. If the second round added its angle to the
    // first, the total would be 180 degrees and the size 2 by 1 again, so the angle in the record
    // is absolute.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(canvas.ApplyCanvasSettings(record));
        double w = 0.0, h = 0.0;
        canvas.GetSize(&w, &h);
        EXPECT_NEAR(w, 1.0, 1e-9) << round;
        EXPECT_NEAR(h, 2.0, 1e-9) << round;
        EXPECT_DOUBLE_EQ(canvas.GetAppliedRotation(), 90.0);
    }
    int fillType = -1;
    canvas.GetFillType(fillType);
    EXPECT_EQ(fillType, 0);

    // Going back to 0 has to undo the earlier quarter turn, which the canvas can do because it
    // remembers the rotation it has applied.
    record.m_dAngle = 0.0;
    record.m_bUseFillColor = true;
    record.m_FillColor.SetStandardColor(kDV_StandardBlue);
    canvas.ApplyCanvasSettings(record);
    double w = 0.0, h = 0.0;
    canvas.GetSize(&w, &h);
    EXPECT_NEAR(w, 2.0, 1e-9);
    EXPECT_NEAR(h, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(canvas.GetAppliedRotation(), 0.0);
    canvas.GetFillType(fillType);
    EXPECT_EQ(fillType, 1);
    CDV_Color fill;
    canvas.GetFillColor(fill);
    EXPECT_EQ(fill, record.m_FillColor);
    EXPECT_EQ(canvas.m_nKind, kVrimKindCanvas);
}

TEST(Folder, InstalledHooksMakeTheContainerKindsOfRecordsAndCommands)
{
    // Both hook tables are global, so copies are kept and written back at the end for the tests
    // that follow.
    const CDV_VrimObjectHooks savedObject = GetObjectHooks();
    const CDV_VrimDocumentHooks savedDocument = GetDocumentHooks();
    // Clearing the entry first ensures that the creator used below is the one InstallGroupingHooks
    // puts in.
    GetObjectHooks().newObjectOfKind = nullptr;
    InstallGroupingHooks();

    std::unique_ptr<CDV_VrimObjectGroupFolder> f(NamedFolder("F", {}));
    CDV_VrimObjectCanvas* canvas = new CDV_VrimObjectCanvas();
    canvas->AddChild(NamedRect("A"));
    f->AddChild(canvas);
    CDV_VrimObjectGroupClipping* clip = new CDV_VrimObjectGroupClipping();
    clip->AddChild(NamedRect("B"));
    f->AddChild(clip);
    f->AddChild(NamedFolder("G", {NamedRect("C")}));
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(f.get(), stream, 0x1234u);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(stream.GetBuffer(), stream.GetByteSize(), 0));
    // Reading uses the same 0x1234 as writing, and the bit order of the reader matches that of the
    // stream.
    std::unique_ptr<CDV_VrimObject> back(ReadObjectRecord(reader, 0x1234u));
    ASSERT_TRUE(back);
    // The casts check the real class of each object. A plain object carrying the right kind number
    // would not pass.
    EXPECT_TRUE(dynamic_cast<CDV_VrimObjectGroupFolder*>(back.get()));
    ASSERT_EQ(back->GetChildCount(), 3);
    EXPECT_TRUE(dynamic_cast<CDV_VrimObjectCanvas*>(back->GetChild(0)));
    EXPECT_TRUE(dynamic_cast<CDV_VrimObjectGroupClipping*>(back->GetChild(1)));
    EXPECT_TRUE(dynamic_cast<CDV_VrimObjectGroupFolder*>(back->GetChild(2)));
    EXPECT_EQ(Layout(back->GetChild(0)), "A");
    EXPECT_EQ(Layout(back->GetChild(1)), "B");
    EXPECT_EQ(Layout(back->GetChild(2)), "C");
    // Nothing may be left over: the reader has to consume exactly what the writer produced, nested
    // children included.
    EXPECT_EQ(reader.GetRemaining(), 0);

    std::unique_ptr<CDV_VrimObject> tp(GetObjectHooks().newObjectOfKind(kVrimKindTextOnPath));
    EXPECT_TRUE(dynamic_cast<CDV_VrimObjectGroupPath*>(tp.get()));
    // A shape is no container, so this hook answers null for it.
    EXPECT_EQ(GetObjectHooks().newObjectOfKind(kVrimKindShape), nullptr);
    std::unique_ptr<CDV_VrimObject> folder(GetDocumentHooks().newFolder());
    EXPECT_TRUE(dynamic_cast<CDV_VrimObjectGroupFolder*>(folder.get()));

    GetObjectHooks() = savedObject;
    GetDocumentHooks() = savedDocument;
}

}  // namespace folder_test
