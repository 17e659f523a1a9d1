// Pens, pen sets, pen-set lists and their files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace pen_set_test {

namespace {

const char kHeader[] = "<xml version=\"1.0\" encoding=\"UTF-8\">\n";

std::string PenFile(const std::string& setName, const std::string& pens)
{
    return std::string(kHeader) + "<pen_set name=\"" + setName + "\" lock=\"false\" >\n" + pens + "</pen_set>\n\n</xml>\n";
}

CDV_Color Rgb(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

// A set with pens of the given packed colours, named P0, P1, ...
CDV_VrimPenSet* MakeSet(const char* name, std::initializer_list<uint32_t> colours)
{
    CDV_VrimPenSet* set = new CDV_VrimPenSet();
    set->SetName(name);
    int i = 0;
    for (uint32_t c : colours) {
        CDV_VrimPen* pen = new CDV_VrimPen();
        pen->Set(Rgb(c), ("P" + std::to_string(i++)).c_str());
        set->AddPen(pen);
    }
    return set;
}

}  // namespace

TEST(PenSet, PenChannelsAreReducedToTheirLowByte)
{
    struct Case {
        const char* attributes;
        uint32_t packed;  // 0x00BBGGRR
    };
    const Case cases[] = {
        {"r=\"1\" g=\"300\" b=\"3\"", 0x03'2C'01},
        {"r=\"255\" g=\"0\"", 0x00'00'FF},
        {"b=\"256\" g=\"511\"", 0x00'FF'00},
    };
    vrimtest::TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.File("one.pens");
        ASSERT_TRUE(vrimtest::WriteBytes(path, PenFile("S", std::string("<pen ") + c.attributes + " name=\"x\" />\n")));
        CDV_VrimPenSet set;
        ASSERT_TRUE(set.LoadFile(CDV_Path(path)));
        ASSERT_EQ(set.GetPenCount(), 1) << c.attributes;
        CDV_Color colour = set.GetPen(0)->m_clrPen;
        EXPECT_EQ(colour.ToARGB(), 0xFF000000u | c.packed) << c.attributes;
        EXPECT_STREQ(set.GetPen(0)->m_strName.GetBuffer(), "x");
        EXPECT_STREQ(set.GetPen(0)->m_strSetName.GetBuffer(), "S");
        EXPECT_EQ(set.GetPen(0)->m_nSetId, set.m_nSetId);
    }
}

TEST(PenSet, LoadFolderTakesPensFilesInAnyCase)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.pens"), PenFile("A", "<pen r=\"1\" g=\"2\" b=\"3\" name=\"a1\" />\n")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("B.PENS"), PenFile("B", "<pen r=\"4\" g=\"5\" b=\"6\" name=\"b1\" />\n")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("c.pen"), PenFile("C", "<pen r=\"7\" g=\"8\" b=\"9\" name=\"c1\" />\n")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("broken.pens"), "<xml><pen_set"));
    CDV_VrimPenSetList list(nullptr);
    EXPECT_TRUE(list.LoadFolder(CDV_Path(dir.Str())));
    ASSERT_EQ(list.m_vecSets.size(), 2u);
    // Listing order is by name: "B.PENS" sorts before "a.pens".
    EXPECT_STREQ(list.m_vecSets[0]->m_strName.GetBuffer(), "B");
    EXPECT_STREQ(list.m_vecSets[1]->m_strName.GetBuffer(), "A");
    EXPECT_EQ(list.m_pDefaultSet, nullptr);
    // A missing folder loads nothing and still answers true.
    EXPECT_TRUE(list.LoadFolder(CDV_Path(dir.File("missing"))));
    EXPECT_EQ(list.m_vecSets.size(), 2u);
}

TEST(PenSet, TheLaterStandardSetBecomesTheDefault)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("1.pens"), PenFile("Standard", "<pen r=\"1\" g=\"0\" b=\"0\" name=\"first\" />\n")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("2.pens"), PenFile("Standard", "<pen r=\"2\" g=\"0\" b=\"0\" name=\"second\" />\n")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("3.pens"), PenFile("standard", "<pen r=\"3\" g=\"0\" b=\"0\" name=\"third\" />\n")));
    CDV_VrimPenSetList list(nullptr);
    list.LoadFolder(CDV_Path(dir.Str()));
    ASSERT_EQ(list.m_vecSets.size(), 3u);
    EXPECT_EQ(list.m_pDefaultSet, list.m_vecSets[1]);
    EXPECT_STREQ(list.GetFirstPen()->m_strName.GetBuffer(), "second");
}

TEST(PenSet, TheListsNearestPenComesFromTheDefaultSet)
{
    CDV_VrimPenSetList list(nullptr);
    list.AddSet(MakeSet("Other", {0x0000FF}));
    CDV_VrimPenSet* standard = MakeSet("Standard", {0x00FF00, 0xFF0000});
    list.AddSet(standard);
    list.m_pDefaultSet = standard;
    int64_t distance = 0;
    CDV_VrimPen* pen = list.FindNearestPen(Rgb(0x0000FF), &distance);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen, standard->GetPen(0));  // ties keep the earlier pen
    EXPECT_EQ(distance, 510);
    // Without a default set the exact match of any set wins.
    list.m_pDefaultSet = nullptr;
    pen = list.FindNearestPen(Rgb(0x0000FF), &distance);
    EXPECT_EQ(pen, list.m_vecSets[0]->GetPen(0));
    EXPECT_EQ(distance, 0);
    // An empty list reports 999999, an empty set 9999999.
    CDV_VrimPenSetList empty(nullptr);
    EXPECT_EQ(empty.FindNearestPen(Rgb(0), &distance), nullptr);
    EXPECT_EQ(distance, 999999);
    CDV_VrimPenSet none;
    EXPECT_EQ(none.FindNearestPen(Rgb(0), &distance), nullptr);
    EXPECT_EQ(distance, 9999999);
}

TEST(PenSet, SavedFileHasTheElementHeaderAndEscapedNames)
{
    vrimtest::TempDir dir;
    std::unique_ptr<CDV_VrimPenSet> set(MakeSet("A & <B>", {0x030201}));
    set->GetPen(0)->SetName("\"Red\" 'pen'");
    set->m_bLocked = 1;
    const CDV_Path path(dir.File("saved.pens"));
    ASSERT_TRUE(set->SaveFile(&path));
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("saved.pens")),
              std::string(kHeader) +
                  "<pen_set name=\"A &amp; &lt;B&gt;\" lock=\"true\" >\n"
                  "<pen r=\"1\" g=\"2\" b=\"3\" name=\"&quot;Red&quot; &apos;pen&apos;\" />\n"
                  "</pen_set>\n\n</xml>\n");
    CDV_VrimPenSet back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_STREQ(back.m_strName.GetBuffer(), "A & <B>");
    EXPECT_EQ(back.m_bLocked, 1);
    ASSERT_EQ(back.GetPenCount(), 1);
    EXPECT_STREQ(back.GetPen(0)->m_strName.GetBuffer(), "\"Red\" 'pen'");
    // A save that cannot be written fails and leaves the old file as it was.
    const CDV_Path bad(dir.File("no/such/folder/x.pens"));
    EXPECT_FALSE(set->SaveFile(&bad));
}

TEST(PenSet, BasicWithRedIsSixLinesAndReadsBack)
{
    vrimtest::TempDir dir;
    CDV_VrimPenSet set;
    set.SetName("Basic");
    auto* red = new CDV_VrimPen();
    red->Set(Rgb(0x0000FF), "Red");
    set.AddPen(red);
    const CDV_Path path(dir.File("Basic.pens"));
    ASSERT_TRUE(set.SaveFile(&path));
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("Basic.pens")),
              "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
              "<pen_set name=\"Basic\" lock=\"false\" >\n"
              "<pen r=\"255\" g=\"0\" b=\"0\" name=\"Red\" />\n"
              "</pen_set>\n"
              "\n"
              "</xml>\n");
    CDV_VrimPenSet back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_STREQ(back.m_strName.GetBuffer(), "Basic");
    EXPECT_EQ(back.m_bLocked, 0);
    ASSERT_EQ(back.GetPenCount(), 1);
    EXPECT_STREQ(back.GetPen(0)->m_strName.GetBuffer(), "Red");
    EXPECT_EQ(back.GetPen(0)->m_clrPen.ToARGB(), 0xFF0000FFu);
}

TEST(PenSet, NamesAndLookups)
{
    std::unique_ptr<CDV_VrimPenSet> set(MakeSet("S", {0x0000FF, 0x00FF00}));
    set->GetPen(0)->SetName("Red");
    EXPECT_FALSE(set->IsNameFree("RED"));
    EXPECT_TRUE(set->IsNameFree("Blue"));
    EXPECT_EQ(set->FindPen(Rgb(0x0000FF), "RED"), nullptr);
    EXPECT_EQ(set->FindPen(Rgb(0x0000FF), "Red"), set->GetPen(0));
    EXPECT_EQ(set->GetPen(-1), nullptr);
    EXPECT_EQ(set->GetPen(2), nullptr);
    EXPECT_EQ(set->IndexOf(set->GetPen(1)), 1);
    EXPECT_EQ(set->IndexOf(nullptr), -1);
    EXPECT_FALSE(set->AddPen(nullptr));
    EXPECT_TRUE(set->RemovePen(set->GetPen(0)->m_nPenId));
    EXPECT_FALSE(set->RemovePen(-5));
    EXPECT_EQ(set->GetPenCount(), 1);
}

TEST(PenSet, ListFindPenAsksOnlyTheFirstSetOfThatName)
{
    CDV_VrimPenSetList list(nullptr);
    list.AddSet(MakeSet("S", {0x0000FF}));
    list.AddSet(MakeSet("S", {0x00FF00}));
    EXPECT_EQ(list.FindPen(Rgb(0x0000FF), "P0", "S"), list.m_vecSets[0]->GetPen(0));
    EXPECT_EQ(list.FindPen(Rgb(0x00FF00), "P0", "S"), nullptr);
    EXPECT_EQ(list.FindPen(Rgb(0x0000FF), "P0", "s"), nullptr);
}

TEST(PenSet, RemovingASetMakesTheFirstRemainingOneTheDefault)
{
    CDV_VrimPenSetList list(nullptr);
    list.AddSet(MakeSet("A", {1}));
    list.AddSet(MakeSet("B", {2}));
    list.AddSet(MakeSet("C", {3}));
    list.m_pDefaultSet = list.m_vecSets[2];
    EXPECT_TRUE(list.RemoveSet(list.m_vecSets[1]->m_nSetId));
    EXPECT_EQ(list.m_pDefaultSet, list.m_vecSets[0]);
    EXPECT_FALSE(list.RemoveSet(-1));
    int64_t index = -1;
    EXPECT_EQ(list.FindSetById(list.m_vecSets[1]->m_nSetId, &index), list.m_vecSets[1]);
    EXPECT_EQ(index, 1);
    list.RemoveSet(list.m_vecSets[0]->m_nSetId);
    list.RemoveSet(list.m_vecSets[0]->m_nSetId);
    EXPECT_EQ(list.m_pDefaultSet, nullptr);
    EXPECT_EQ(list.GetFirstPen(), nullptr);
}

TEST(PenSet, AddOtherPenMakesAnOtherSetAndHandsBackTheIds)
{
    CDV_VrimPenSetList list(nullptr);
    CDV_VrimPen pen;
    pen.Set(Rgb(0x123456), "Mine");
    const int64_t oldId = pen.m_nPenId;
    EXPECT_TRUE(list.AddOtherPen(pen));
    ASSERT_EQ(list.m_vecSets.size(), 1u);
    CDV_VrimPenSet* other = list.m_vecSets[0];
    EXPECT_STREQ(other->m_strName.GetBuffer(), "<Other>");
    EXPECT_EQ(list.m_pDefaultSet, other);
    ASSERT_EQ(other->GetPenCount(), 1);
    EXPECT_NE(pen.m_nPenId, oldId);
    EXPECT_EQ(pen.m_nPenId, other->GetPen(0)->m_nPenId);
    EXPECT_EQ(pen.m_nSetId, other->m_nSetId);
    EXPECT_STREQ(other->GetPen(0)->m_strName.GetBuffer(), "Mine");
    EXPECT_STREQ(other->GetPen(0)->m_strSetName.GetBuffer(), "<Other>");
}

TEST(PenSet, PenEqualityIgnoresTheSetId)
{
    CDV_VrimPen a;
    a.Set(Rgb(0x010203), "A");
    CDV_VrimPen b(a);
    b.m_nSetId = a.m_nSetId + 7;
    EXPECT_TRUE(a == b);
    b.m_strSetName.Assign("other");
    EXPECT_TRUE(a != b);
    CDV_VrimPen c;
    c = a;
    c.SetName("a");
    EXPECT_TRUE(a != c);
}

TEST(PenSet, RegistryKeepsOneListPerOwner)
{
    int owner = 0;
    CDV_VrimPenSetList* list = CreatePenSetList(&owner);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(CreatePenSetList(&owner), nullptr);
    EXPECT_EQ(FindPenSetByOwner(&owner), list);
    EXPECT_TRUE(DestroyPenSetList(&owner));
    EXPECT_FALSE(DestroyPenSetList(&owner));
    EXPECT_EQ(FindPenSetByOwner(&owner), nullptr);
}

TEST(PenSet, TheBuiltInPensFolderHoldsTheStandardSet)
{
    CDV_Path folder;
    ASSERT_TRUE(folder.SetToBundleResource("Pens"));
    CDV_VrimPenSetList list(nullptr);
    list.LoadFolder(folder);
    ASSERT_NE(list.m_pDefaultSet, nullptr);
    EXPECT_STREQ(list.m_pDefaultSet->m_strName.GetBuffer(), "Standard");
    EXPECT_EQ(list.m_pDefaultSet->m_bLocked, 1);
    ASSERT_NE(list.GetFirstPen(), nullptr);
    EXPECT_STREQ(list.GetFirstPen()->m_strName.GetBuffer(), "Black");
    int64_t distance = 0;
    CDV_VrimPen* red = list.FindNearestPen(Rgb(0x0000F0), &distance);
    ASSERT_NE(red, nullptr);
    EXPECT_STREQ(red->m_strName.GetBuffer(), "Red");
    EXPECT_EQ(distance, 15);
}

}  // namespace pen_set_test
