/*
 * Works the line style editing dialog over a registry of built-in styles whose folder is a
 * temporary directory. Each test opens the dialog on one style, sets a length field and reports
 * the edit with OnEditEnd, which carries the number into the dialog's working copy. The Add and
 * Replace commands then bring that copy into the registry, as a new custom style or over the style
 * being edited.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/CDV_VrimEditLineStyleDialog.h"
#include "support/TestSupport.h"

namespace edit_line_style_dialog_test {

namespace {

class EditLineStyleDialog : public ::testing::Test
{
protected:
    EditLineStyleDialog() : registry(nullptr)
    {
        registry.AddDefaults();
        registry.SetFolder(CDV_Path(dir.Str()));
    }

    // Declared before the registry, so the directory is still there while the registry is
    // destroyed.
    vrimtest::TempDir dir;
    CDV_VrimLineStyleList registry;
};

TEST_F(EditLineStyleDialog, FieldsShowTheStyleAndReplaceIsOffForBuiltIns)
{
    CDV_VrimLineStyle* builtIn = registry.GetStyle(2);  // 6 on, 3 off
    CDV_VrimEditLineStyleDialog dialog(&registry, builtIn);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetField(0).GetIntValue(), 6);
    EXPECT_EQ(dialog.GetField(1).GetIntValue(), 3);
    EXPECT_EQ(dialog.GetField(2).GetIntValue(), 0);
    EXPECT_FALSE(dialog.GetReplaceButton().IsEnabled());
    // The addresses are compared: the preview points at the working copy itself, so an edit needs
    // no second copy to reach it.
    EXPECT_EQ(dialog.GetPreview().GetLineStyle(), &dialog.GetWorkingCopy());
    // Dash 1 edited to 0: the preview turns solid.
    dialog.GetField(0).SetInt(0, false);
    dialog.OnEditEnd(0);
    EXPECT_EQ(dialog.GetWorkingCopy().m_nCount, 0);
}

TEST_F(EditLineStyleDialog, AddSavesACustomCopyAndLeavesTheBuiltInAlone)
{
    CDV_VrimLineStyle* builtIn = registry.GetStyle(1);  // 6 on, 6 off
    CDV_VrimEditLineStyleDialog dialog(&registry, builtIn);
    dialog.OnInitDialog();
    dialog.GetField(0).SetInt(4, false);
    dialog.OnEditEnd(0);
    EXPECT_EQ(dialog.OnCommand(kVrimLineStyleTagAdd, nullptr), 1);
    EXPECT_EQ(dialog.GetEndCode(), 0x6F6B2020);
    // Six built-in styles and the added one make 7, which puts the new style at index 6.
    ASSERT_EQ(registry.GetCount(), 7);
    CDV_VrimLineStyle* added = registry.GetStyle(6);
    EXPECT_EQ(dialog.GetEditedStyle(), added);
    EXPECT_EQ(added->m_bCustom, 1);
    EXPECT_EQ(added->m_nCount, 2);
    EXPECT_EQ(added->m_dLengths[0], 4.0);
    EXPECT_EQ(added->m_dLengths[1], 6.0);
    // The edit to 4 went to the working copy only, so the built-in style still has its 6.
    EXPECT_EQ(builtIn->m_dLengths[0], 6.0);
    EXPECT_EQ(builtIn->m_bCustom, 0);
    // The custom style has to be on disk by the time OnCommand returns.
    const std::string file = vrimtest::ReadBytes(dir.File("custom_strokes.xml"));
    EXPECT_NE(file.find("p0=\"4\""), std::string::npos) << file;
}

TEST_F(EditLineStyleDialog, ReplaceCopiesIntoTheCustomStyle)
{
    double lengths[kVrimDashLengthCount] = {2, 2};
    CDV_VrimLineStyle* custom = new CDV_VrimLineStyle;
    custom->SetLineDashPattern(lengths);
    custom->m_bCustom = 1;
    registry.Add(custom);
    CDV_VrimEditLineStyleDialog dialog(&registry, custom);
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.GetReplaceButton().IsEnabled());
    dialog.GetField(1).SetInt(9, false);
    dialog.OnEditEnd(1);
    dialog.OnCommand(kVrimLineStyleTagReplace, nullptr);
    EXPECT_EQ(dialog.GetEndCode(), 0x6F6B2020);
    // Read through the old pointer: Replace writes into the existing object, and the count stays
    // at 7.
    EXPECT_EQ(custom->m_dLengths[1], 9.0);
    EXPECT_EQ(custom->m_bCustom, 1);
    EXPECT_EQ(registry.GetCount(), 7);
}

}  // namespace

}  // namespace edit_line_style_dialog_test
