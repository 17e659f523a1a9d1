#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/fills/CDV_VrimGradientPresets.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "support/TestSupport.h"

namespace gradient_presets_test {

namespace {

class GradientPresets : public ::testing::Test
{
protected:
    void TearDown() override { DeleteAllGradientPresetSets(); }

    static std::string Names(const CDV_VrimGradientPresetSet* set)
    {
        std::string out;
        for (const CDV_VrimGradient* g : set->m_vPresets)
            out += std::string(out.empty() ? "" : "|") + g->m_strName.GetBuffer();
        return out;
    }
};

const char kGrad[] = "<xml><gradient name=\"%s\" type=\"radial\"><stop offset=\"0\" color=\"255\"/>"
                     "<stop offset=\"1\" color=\"0\"/></gradient></xml>";

std::string GradText(const std::string& name)
{
    std::string text = kGrad;
    text.replace(text.find("%s"), 2, name);
    return text;
}

TEST_F(GradientPresets, FreshInstallListsTheTwoBuiltIns)
{
    vrimtest::TempDir dir;
    ResetAppFoldersForTesting();
    CDV_VrimAppFolders* folders = new CDV_VrimAppFolders;
    folders->GetFolder(kDV_AppFolderGradients).SetPath(dir.File("Gradients"));
    RegisterAppFolders(folders, nullptr);
    InstallGradientPresets();
    CDV_VrimGradientPresetSet* set = FindGradientPresetSet(nullptr);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Names(set), "BW Linear|BW Radial");
    EXPECT_EQ(set->m_pCurrent, set->m_vPresets[0]);
    EXPECT_EQ(set->m_vPresets[0]->m_nKind, 0);
    EXPECT_EQ(set->m_vPresets[1]->m_nKind, 1);
    EXPECT_EQ(set->m_vPresets[1]->m_bBuiltIn, 1);
    EXPECT_EQ(set->m_vPresets[1]->m_vStops.size(), 2u);
    // A second start-up call changes nothing.
    InstallGradientPresets();
    EXPECT_EQ(FindGradientPresetSet(nullptr), set);
    EXPECT_EQ(set->m_vPresets.size(), 2u);
    ResetAppFoldersForTesting();
}

TEST_F(GradientPresets, FolderLoadKeepsGradExtensionAnyCase)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.GRAD"), GradText("Upper")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("b.grad.bak"), GradText("Backup")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("c.grad"), GradText("Lower")));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("d.grad"), "<xml></xml>"));
    CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(nullptr);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(CreateGradientPresetSet(nullptr), nullptr);
    ResetGradientPresets(set);
    EXPECT_TRUE(LoadGradientPresetFolder(set, CDV_Path(dir.Str())));
    EXPECT_EQ(Names(set), "BW Linear|BW Radial|Upper|Lower");
    EXPECT_EQ(set->m_vPresets[2]->m_bBuiltIn, 0);
    EXPECT_EQ(set->m_vPresets[2]->m_nKind, 1);
}

TEST_F(GradientPresets, NamesAreCheckedAgainstUserPresetsOnly)
{
    CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(nullptr);
    ResetGradientPresets(set);
    EXPECT_EQ(CheckGradientPresetName(set, ""), 3156);
    EXPECT_EQ(CheckGradientPresetName(set, "BW Linear"), 0);
    CDV_VrimGradient* user = CDV_VrimGradient::Create(false);
    user->SetName("BW Linear");
    AppendGradientPreset(set, user);
    EXPECT_EQ(CheckGradientPresetName(set, "bw linear"), 3157);
    EXPECT_FALSE(AppendGradientPreset(set, nullptr));
}

TEST_F(GradientPresets, RemovingTheCurrentPresetClearsIt)
{
    CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(nullptr);
    ResetGradientPresets(set);
    const int64_t id = set->m_vPresets[0]->m_nId;
    EXPECT_TRUE(RemoveGradientPresetById(set, id));
    EXPECT_EQ(set->m_pCurrent, nullptr);
    EXPECT_EQ(Names(set), "BW Radial");
    EXPECT_FALSE(RemoveGradientPresetById(set, id));
    EXPECT_TRUE(DeleteGradientPresetSet(nullptr));
    EXPECT_FALSE(DeleteGradientPresetSet(nullptr));
}

struct FileNameCase
{
    const char* name;
    const char* file;
};

class GradientPresetFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(GradientPresetFileNames, StayInsideTheFolder)
{
    EXPECT_EQ(GradientPresetFileName(GetParam().name), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Names, GradientPresetFileNames,
                         ::testing::Values(FileNameCase{"Sunset 1.5", "Sunset 1.5.grad"},
                                           FileNameCase{"a/../b", "a_.._b.grad"},
                                           FileNameCase{"../up", "_up.grad"},
                                           FileNameCase{".hidden", "hidden.grad"},
                                           FileNameCase{"tab\there", "tabhere.grad"},
                                           FileNameCase{"...", "Gradient.grad"}));

TEST_F(GradientPresets, AddedPresetsSaveUniqueFilesAndReloadByFullName)
{
    vrimtest::TempDir dir;
    const CDV_Path folder(dir.Str());
    CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(nullptr);
    ResetGradientPresets(set);
    CDV_VrimGradient* radial = set->m_vPresets[1];
    CDV_VrimGradient* a = AddGradientPreset(set, *radial, "Sunset 1.5", folder);
    CDV_VrimGradient* b = AddGradientPreset(set, *radial, "a/../b", folder);
    CDV_VrimGradient* c = AddGradientPreset(set, *radial, "a/../b", folder);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a->m_nId, radial->m_nId);
    EXPECT_EQ(a->m_bBuiltIn, 0);
    EXPECT_EQ(a->m_nKind, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.File("Sunset 1.5.grad")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("a_.._b.grad")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("a_.._b 2.grad")));
    EXPECT_EQ(c->m_pathFile.GetPathString(), dir.File("a_.._b 2.grad"));

    CDV_VrimGradientPresetSet* next = CreateGradientPresetSet(&folder);
    LoadGradientPresetFolder(next, folder);
    EXPECT_EQ(Names(next), "Sunset 1.5|a/../b|a/../b");
}

TEST_F(GradientPresets, RemovalDeletesOnlyTheUserFileInTheFolder)
{
    vrimtest::TempDir dir;
    const CDV_Path folder(dir.File("Gradients"));
    std::filesystem::create_directories(dir.File("Gradients"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("outside.grad"), GradText("Out")));
    CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(nullptr);
    ResetGradientPresets(set);
    EXPECT_FALSE(RemoveGradientPreset(set, set->m_vPresets[0], folder));

    CDV_VrimGradient* outside = CDV_VrimGradient::Create(false);
    ASSERT_TRUE(outside->LoadFile(CDV_Path(dir.File("outside.grad"))));
    AppendGradientPreset(set, outside);
    EXPECT_FALSE(RemoveGradientPreset(set, outside, folder));
    EXPECT_TRUE(std::filesystem::exists(dir.File("outside.grad")));

    CDV_VrimGradient* user = AddGradientPreset(set, *set->m_vPresets[0], "Mine", folder);
    std::filesystem::remove(dir.File("Gradients/Mine.grad"));
    EXPECT_FALSE(RemoveGradientPreset(set, user, folder));
    EXPECT_EQ(set->m_vPresets.size(), 4u);
    ASSERT_TRUE(user->SaveFile());
    EXPECT_TRUE(RemoveGradientPreset(set, user, folder));
    EXPECT_FALSE(std::filesystem::exists(dir.File("Gradients/Mine.grad")));
    EXPECT_EQ(set->m_vPresets.size(), 3u);
}

}  // namespace

}  // namespace gradient_presets_test
