// Bundles of content files: the directory layout, loading members of the bundle's kind, and
// what Save leaves of the members' own files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "DigiTestBytes.h"
#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "support/TestSupport.h"

namespace digi_bundle_test {

using digitest::U16At;
using digitest::U32At;
using vrimtest::NewRectShape;

namespace {

// A canvas content file with one rectangle, saved under the name.
std::string WriteCanvas(const vrimtest::TempDir& dir, const std::string& name, double width)
{
    CDV_VrimDigiCanvas file;
    auto* tag = new CDV_VrimDigiFile_TagContentsCanvas();
    EXPECT_TRUE(tag->SetObject(NewRectShape(0, 0, width, 20)));
    file.SetContents(tag);
    const std::string path = dir.File(name);
    EXPECT_TRUE(file.SaveToFile(CDV_Path(path), 0, nullptr));
    return path;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    const std::string s = vrimtest::ReadBytes(path);
    return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

TEST(DigiBundle, ThreeCanvasesLayOutTheDirectoryAndLoadBack)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiBundleCanvas bundle(2);
    std::vector<std::string> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(WriteCanvas(dir, "m" + std::to_string(i) + ".vrimmat", 10.0 + i));
        ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(members.back())));
    }
    EXPECT_FALSE(bundle.AddMemberPath(CDV_Path(dir.File("missing.vrimmat"))));
    const std::string target = dir.File("set.vrimbnd");
    ASSERT_TRUE(bundle.Save(CDV_Path(target), 0));

    const std::vector<uint8_t> b = FileBytes(target);
    ASSERT_GT(b.size(), 57u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 5), "BVRIM");
    EXPECT_EQ(U16At(b, 5), 1);
    EXPECT_EQ(U16At(b, 7), 0);
    EXPECT_EQ(b[13], 2);           // kind code
    EXPECT_EQ(U16At(b, 26), 31);   // D
    EXPECT_EQ(U16At(b, 28), 3);    // n
    uint32_t expected = 57;
    for (int i = 0; i < 3; ++i) {
        const size_t e = 30 + 9 * i;
        const uint32_t length = static_cast<uint32_t>(FileBytes(members[i]).size());
        EXPECT_EQ(b[e], kDigiKindCanvas);
        EXPECT_EQ(U32At(b, e + 1), expected);
        EXPECT_EQ(U32At(b, e + 5), length);
        EXPECT_EQ(std::vector<uint8_t>(b.begin() + expected, b.begin() + expected + length), FileBytes(members[i]));
        expected += length;
    }
    EXPECT_EQ(b.size(), expected);
    // The members given by path are still there.
    for (const std::string& m : members)
        EXPECT_TRUE(std::filesystem::exists(m)) << m;

    CDV_VrimDigiBundleCanvas back(0);
    ASSERT_TRUE(back.Load(CDV_Path(target), 0));
    EXPECT_EQ(back.m_nKind, 2);
    EXPECT_EQ(back.m_nDirectoryPosition, 26);
    EXPECT_EQ(back.m_nDirectoryLength, 31);
    ASSERT_EQ(back.GetMemberCount(), 3);
    for (int i = 0; i < 3; ++i) {
        CDV_VrimDigiBundleMember* m = back.GetMember(i);
        ASSERT_NE(m->GetFile(), nullptr);
        ASSERT_NE(m->GetFile()->GetContents(), nullptr);
        EXPECT_EQ(m->GetFile()->GetContents()->GetType(), kDigiTagCanvas);
    }
    EXPECT_EQ(back.GetMember(1)->m_nOffset, back.GetMember(0)->m_nOffset + back.GetMember(0)->m_nLength);
    std::unique_ptr<CDV_VrimDigiFile> taken(back.GetMember(0)->TakeFile());
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(back.GetMember(0)->GetFile(), nullptr);
}

TEST(DigiBundle, MemberOfAnotherSignatureFailsTheLoad)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiFile design;
    auto* tag = new CDV_VrimDigiFile_TagContents();
    ASSERT_TRUE(tag->SetObject(NewRectShape(0, 0, 5, 5)));
    design.SetContents(tag);
    ASSERT_TRUE(design.SaveToFile(CDV_Path(dir.File("d.vrim")), 0, nullptr));
    const std::string canvas = WriteCanvas(dir, "c.vrimmat", 8);

    CDV_VrimDigiBundleCanvas mixed(2);
    ASSERT_TRUE(mixed.AddMemberPath(CDV_Path(canvas)));
    ASSERT_TRUE(mixed.AddMemberPath(CDV_Path(dir.File("d.vrim"))));
    ASSERT_TRUE(mixed.Save(CDV_Path(dir.File("mixed.vrimbnd")), 0));
    const std::vector<uint8_t> b = FileBytes(dir.File("mixed.vrimbnd"));
    EXPECT_EQ(b[30], kDigiKindCanvas);
    // Neither a canvas nor a pattern: the previous member's kind.
    EXPECT_EQ(b[39], kDigiKindCanvas);

    CDV_VrimDigiBundleCanvas canvases(2);
    EXPECT_FALSE(canvases.Load(CDV_Path(dir.File("mixed.vrimbnd")), 0));
    EXPECT_EQ(canvases.GetMemberCount(), 1);  // the member before the failing one stays
}

TEST(DigiBundle, CanvasReadAsMonogramTextPassesTheSignatureButHasNoContents)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiBundleCanvas bundle(2);
    ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(WriteCanvas(dir, "c.vrimmat", 8))));
    ASSERT_TRUE(bundle.Save(CDV_Path(dir.File("b.vrimbnd")), 0));
    CDV_VrimDigiBundleMonogramText texts(2);
    ASSERT_TRUE(texts.Load(CDV_Path(dir.File("b.vrimbnd")), 0));
    ASSERT_EQ(texts.GetMemberCount(), 1);
    EXPECT_EQ(texts.GetMember(0)->GetFile()->GetContents(), nullptr);
    EXPECT_NE(texts.GetMember(0)->GetFile()->GetCanvas(), nullptr);
}

TEST(DigiBundle, NotABundleLeavesTheMembers)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiBundleCanvas bundle(2);
    ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(WriteCanvas(dir, "c.vrimmat", 8))));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("x.vrimbnd"), std::string("XVRIM") + std::string(40, '\0')));
    EXPECT_FALSE(bundle.Load(CDV_Path(dir.File("x.vrimbnd")), 0));
    EXPECT_FALSE(bundle.Load(CDV_Path(dir.File("none.vrimbnd")), 0));
    EXPECT_EQ(bundle.GetMemberCount(), 1);
}

TEST(DigiBundle, DirectoryShorterThanItsCountIsRefused)
{
    vrimtest::TempDir dir;
    digitest::Bytes b;
    b.raw(std::string("BVRIM")).u16(1).u16(0).u32(0).u8(2).u32(0).u32(0).u32(0);
    b.u16(4).u16(500).fill(20, 0);
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("short.vrimbnd"), std::string(b.b.begin(), b.b.end())));
    CDV_VrimDigiBundleCanvas bundle(2);
    EXPECT_FALSE(bundle.Load(CDV_Path(dir.File("short.vrimbnd")), 0));
    EXPECT_EQ(bundle.GetMemberCount(), 0);
}

TEST(DigiBundle, EmptyBundleLoadsAndMemberObjectsAreWrittenInline)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiBundleCanvas empty(2);
    ASSERT_TRUE(empty.Save(CDV_Path(dir.File("e.vrimbnd")), 0));
    EXPECT_EQ(FileBytes(dir.File("e.vrimbnd")).size(), 30u);
    CDV_VrimDigiBundleCanvas back(2);
    EXPECT_TRUE(back.Load(CDV_Path(dir.File("e.vrimbnd")), 0));
    EXPECT_EQ(back.GetMemberCount(), 0);

    auto* canvas = new CDV_VrimDigiCanvas();
    auto* tag = new CDV_VrimDigiFile_TagContentsCanvas();
    ASSERT_TRUE(tag->SetObject(NewRectShape(0, 0, 5, 5)));
    canvas->SetContents(tag);
    CDV_VrimDigiBundleCanvas objects(2);
    ASSERT_TRUE(objects.AddMemberFile(canvas));
    ASSERT_TRUE(objects.Save(CDV_Path(dir.File("o.vrimbnd")), 0));
    CDV_VrimDigiBundleCanvas loaded(2);
    ASSERT_TRUE(loaded.Load(CDV_Path(dir.File("o.vrimbnd")), 0));
    ASSERT_EQ(loaded.GetMemberCount(), 1);
    EXPECT_EQ(loaded.GetMember(0)->m_nOffset, 39u);
    EXPECT_NE(loaded.GetMember(0)->GetFile()->GetContents(), nullptr);
    // Nothing but the bundle is left in the folder.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        entries += e.path().filename().string().find(".vrimbnd") == std::string::npos;
    EXPECT_EQ(entries, 0);
}

}  // namespace digi_bundle_test
