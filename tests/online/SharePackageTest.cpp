/*
 * Builds share packages from a small project on disk and checks the package name, its single
 * member and the inputs that are refused. The fixture writes a one-page project and fills the
 * notes that describe it; each test then changes one note at a time and calls BuildSharePackage
 * with the work folder.
 */
#include "online/internal/CDV_VrimSharePackage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Zip.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "support/TestSupport.h"

namespace share_package_test {

using vrimtest::TempDir;

class SharePackageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir.Path() / "work");
        std::filesystem::create_directories(m_dir.Path() / "help");
        SetSharePackageHelpFolderForTesting(CDV_Path(m_dir.File("help")));
        InstallJurnVersions2To4();
        CDV_VrimDocument document(nullptr);
        document.AddPage(new CDV_VrimPage(&document));
        CDV_VrimJurnWriter writer;
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs without a project file.
        ASSERT_TRUE(writer.Write(CDV_Path(m_dir.File("project.jurn4")), &document, 4));
        m_notes.SetProjectFile(CDV_Path(m_dir.File("project.jurn4")));
        m_notes.SetTitle("My Owl");
        m_notes.SetCategory("Animals");
    }
    // The help folder is set through a free function and outlives the fixture, so it is reset
    // before the temporary folder goes.
    void TearDown() override { SetSharePackageHelpFolderForTesting(CDV_Path()); }

    TempDir m_dir;
    CDV_VrimProjectNotes m_notes;
};

TEST_F(SharePackageFixture, PackageHoldsOneContentFileNamedAfterTheTitle)
{
    m_notes.SetHelpKind(1);
    m_notes.SetHelpText("Cut it.");
    ASSERT_TRUE(BuildSharePackage(m_notes, CDV_Path(m_dir.File("work"))));
    std::string name = m_notes.uploadPackage.GetFileName();
    // The five-digit number, 10000 to 99999, differs between packages, so the name is matched by
    // pattern.
    EXPECT_TRUE(std::regex_match(name, std::regex("0_UploadProject_[1-9][0-9]{4}\\.jurnz"))) << name;
    CDV_ZipFileList members;
    ASSERT_TRUE(ZipListFiles(m_notes.uploadPackage, members));
    ASSERT_EQ(members.GetNameCount(), 1u);
    // The member takes its name from the title, not from project.jurn4.
    EXPECT_EQ(std::string(members.GetName(0)->GetBuffer()), "My Owl.vrimjurn");
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "work" / "My Owl.vrimjurn"));
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "help" / "index.html"));
}

TEST_F(SharePackageFixture, RefusedInputs)
{
    m_notes.SetCutType(2);
    EXPECT_FALSE(BuildSharePackage(m_notes, CDV_Path(m_dir.File("work"))));
    // The accepted cut type is put back first, so that the next refusal can only come from the
    // title.
    m_notes.SetCutType(0);
    m_notes.SetTitle("..");
    EXPECT_FALSE(BuildSharePackage(m_notes, CDV_Path(m_dir.File("work"))));
    // The folder part of the title is dropped: "../Owl" becomes Owl.vrimjurn inside work, and
    // nothing appears one level up.
    m_notes.SetTitle("../Owl");
    ASSERT_TRUE(BuildSharePackage(m_notes, CDV_Path(m_dir.File("work"))));
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "work" / "Owl.vrimjurn"));
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "Owl.vrimjurn"));
    // The title was accepted just above, which leaves the missing project file as the reason for
    // this refusal.
    m_notes.SetProjectFile(CDV_Path(m_dir.File("missing.jurn4")));
    EXPECT_FALSE(BuildSharePackage(m_notes, CDV_Path(m_dir.File("work"))));
}

}  // namespace share_package_test
