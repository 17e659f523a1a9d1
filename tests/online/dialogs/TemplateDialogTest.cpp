// The template window over its layouts: the list of data sources, the section of each kind,
// adding, updating, removing, saving and loading sources, and the refresh of the properties
// panel through the host hook.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TemplateWindowTestSupport.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDataSourceFileList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateDialog.h"
#include "online/CDV_VrimTemplateHost.h"
#include "online/CDV_VrimTemplateInstall.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace template_dialog_test {

namespace
{

using template_window_test_support::Choose;
using template_window_test_support::Click;
using template_window_test_support::Enabled;
using template_window_test_support::Find;
using template_window_test_support::Items;
using template_window_test_support::PanelScript;
using template_window_test_support::ScriptedPanel;
using template_window_test_support::Type;

std::vector<std::string> Names(CDV_VrimTemplateDataSourceList* list)
{
    std::vector<std::string> names;
    for (CDV_VrimTemplateDataSource* source : list->m_vecSources)
        names.push_back(source->GetName().GetBuffer());
    return names;
}

class TemplateWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pPreviousServices = &GetDesktopServices();
        SetDesktopServices(&m_services);
        InstallTemplateDataSources();
        DeclareTemplateWindowControllers();
        m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_panel); });
        m_oldHooks = GetTemplateHostHooks();
        GetTemplateHostHooks().refreshDataSourceChoices = [this](CDV_VrimWorkspaceUI*) { ++m_refreshes; };
        m_document = std::make_unique<CDV_VrimDocument>(nullptr);
        m_page = new CDV_VrimPage(m_document.get());
        m_document->AddPage(m_page);
        m_list = VrimTemplateSourcesOf(m_document.get());
        ASSERT_NE(m_list, nullptr);
    }
    void TearDown() override
    {
        m_document.reset();
        GetTemplateHostHooks() = m_oldHooks;
        SetFilePanelFactory(m_oldFactory);
        ForgetNativeControllerClass(kVrimTemplateWindowController);
        for (const char* name : {kVrimTemplateSectionCodeView, kVrimTemplateSectionCsvView,
                                 kVrimTemplateSectionDateView, kVrimTemplateSectionTextView})
            ForgetNativeControllerClass(name);
        uitest::Flush();
        SetDesktopServices(m_pPreviousServices);
    }
    int64_t Run(CDV_VrimTemplateDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kVrimTemplateWindowController, [&] {
            action();
            if (!dialog.IsEnded())
                dialog.EndDialog(kDV_EndCancel);
        });
    }
    CDV_VrimTemplateDataSourceCode* AddCode(const char* name, const char* code)
    {
        auto* source = new CDV_VrimTemplateDataSourceCode;
        source->SetName(name);
        source->SetCode(code);
        EXPECT_TRUE(m_list->Add(source, false));
        return source;
    }
    std::vector<std::string> AlertMessages() const
    {
        std::vector<std::string> messages;
        for (const CDV_AlertRequest& alert : m_services.GetAlerts())
            messages.push_back(alert.message);
        return messages;
    }
    std::string WriteFile(const char* name, const std::string& bytes)
    {
        const std::string path = m_dir.Str() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    CDV_HeadlessDesktopServices m_services;
    CDV_DesktopServices* m_pPreviousServices = nullptr;
    PanelScript m_panel;
    CDV_FilePanelFactory m_oldFactory;
    CDV_VrimTemplateHostHooks m_oldHooks;
    int m_refreshes = 0;
    std::unique_ptr<CDV_VrimDocument> m_document;
    CDV_VrimPage* m_page = nullptr;
    CDV_VrimTemplateDataSourceList* m_list = nullptr;
    vrimtest::TempDir m_dir;
};

TEST_F(TemplateWindow, OpensOnTheCsvSectionWithNothingSelected)
{
    struct Case
    {
        bool withSource;
        bool removeAll;
    };
    for (const Case& row : {Case{false, false}, Case{true, true}})
    {
        if (row.withSource)
            AddCode("Serial", "A001");
        CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
        bool remove = true, update = true, removeAll = !row.removeAll;
        int type = -1;
        std::vector<std::string> kinds, separators;
        std::string hint;
        Run(dialog, [&] {
            hint = dialog.m_controlHelp.GetCurrentFile();
            remove = Enabled("bRem");
            update = Enabled("bUpd");
            removeAll = Enabled("bRma");
            if (auto* combo = Find<QComboBox>("mDty"))
                type = combo->currentIndex();
            kinds = Items("mDty");
            separators = Items("mSep");
        });
        EXPECT_FALSE(remove);
        EXPECT_FALSE(update);
        EXPECT_EQ(removeAll, row.removeAll);
        EXPECT_EQ(type, 1);
        EXPECT_EQ(kinds, (std::vector<std::string>{"Code", "CSV", "Date", "Text"}));
        EXPECT_EQ(separators, (std::vector<std::string>{"<tab>", ", (comma)", "; (semi-colon)", "(Custom)"}));
        EXPECT_EQ(dialog.GetSectionIndex(), 1);
        EXPECT_EQ(dialog.GetCurrentSection(), dialog.GetSection(kVrimSourceCsv));
        EXPECT_EQ(dialog.m_lvDataSource.GetItemCount(), row.withSource ? 1 : 0);
        EXPECT_EQ(hint, dialog.GetHintFolder().GetPathString() + "/index.html");
        EXPECT_EQ(dialog.GetHintFolder().GetFileName(), "Templates");
    }
}

TEST_F(TemplateWindow, TheFourSectionViewsAreLoadedAtOpeningAndOnlyTheShownOneSitsInTheBox)
{
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    std::vector<bool> loaded, inBox;
    std::string sourceBox, sectionBox;
    bool dateInBoxAfterSwitch = false, csvInBoxAfterSwitch = true;
    Run(dialog, [&] {
        QWidget* box = AsWidget(dialog.m_SectionView2.GetNativeView());
        QWidget* frame = AsWidget(dialog.m_DataSourceBox.GetNativeView());
        sourceBox = frame ? frame->objectName().toStdString() : "";
        sectionBox = box ? box->objectName().toStdString() : "";
        auto viewOf = [](CDV_VrimTemplateSectionUI* section) -> QWidget* {
            CDVNS_ControllerBase* controller = section ? section->GetNativeControllerOf() : nullptr;
            return controller ? controller->GetRootView() : nullptr;
        };
        // A shown section sits in the window over the section box, at its size.
        auto sitsInBox = [&](CDV_VrimTemplateSectionUI* section) {
            QWidget* view = viewOf(section);
            QWidget* window = box ? box->window() : nullptr;
            return view != nullptr && window != nullptr && window->isAncestorOf(view) && view->isVisibleTo(window) &&
                   view->size() == QSize(574, 214) &&
                   view->mapTo(window, QPoint(0, 0)) == box->mapTo(window, QPoint(0, 0));
        };
        for (int32_t kind : {kVrimSourceCode, kVrimSourceCsv, kVrimSourceDate, kVrimSourceText})
        {
            loaded.push_back(viewOf(dialog.GetSection(kind)) != nullptr);
            inBox.push_back(sitsInBox(dialog.GetSection(kind)));
        }
        dialog.ShowDataSourceSection(2);
        if (QWidget* window = box ? box->window() : nullptr)
        {
            vrimtest::TempDir fallback;
            window->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/template-date-section.png"));
        }
        dateInBoxAfterSwitch = sitsInBox(dialog.GetSection(kVrimSourceDate));
        csvInBoxAfterSwitch = sitsInBox(dialog.GetSection(kVrimSourceCsv));
    });
    EXPECT_EQ(sourceBox, "m_DataSourceBox");
    EXPECT_EQ(sectionBox, "m_SectionView2");
    EXPECT_EQ(loaded, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(inBox, (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(dateInBoxAfterSwitch);
    EXPECT_FALSE(csvInBoxAfterSwitch);
}

TEST_F(TemplateWindow, AddingACodeSortsItInAndRefusesBadNames)
{
    AddCode("Mid", "M1");
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    std::string sample;
    Run(dialog, [&] {
        ASSERT_TRUE(Choose("mDty", 0));
        Type("eTxt", "TAG100");
        ASSERT_TRUE(Click("bAdd"));  // no name
        Type("eDnm", "mid");
        ASSERT_TRUE(Click("bAdd"));  // used, letter case aside
        Type("eDnm", "Alpha");
        Type("eTxt", "");
        ASSERT_TRUE(Click("bAdd"));  // the code section refuses an empty code, silently
        Type("eTxt", "TAG100");
        ASSERT_TRUE(Click("bAdd"));
        sample = dialog.m_lvDataSource.GetItemText(0, 3);
    });
    EXPECT_EQ(AlertMessages(), (std::vector<std::string>{"Please enter a name for the data source.",
                                                         "This name is already used by another data source."}));
    ASSERT_EQ(Names(m_list), (std::vector<std::string>{"Alpha", "Mid"}));
    auto* added = dynamic_cast<CDV_VrimTemplateDataSourceCode*>(m_list->m_vecSources[0]);
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->m_code.GetBuffer(), "TAG100");
    EXPECT_EQ(dialog.GetSelectedSource(), added);
    EXPECT_EQ(dialog.m_lvDataSource.GetSelectedRows(), (std::vector<int64_t>{0}));
    EXPECT_EQ(dialog.m_lvDataSource.GetItemText(0, 1), "Code");
    EXPECT_EQ(dialog.m_lvDataSource.GetItemText(0, 2), "TAG100");
    EXPECT_EQ(sample, "TAG100");
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(m_refreshes, 0);  // the window ended without its OK code
}

TEST_F(TemplateWindow, UpdateRenamesOnlyToAFreeNameAndFollowsTheType)
{
    CDV_VrimTemplateDataSourceCode* source = AddCode("Serial", "A1");
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    bool updateAfterOtherType = true, updateBack = false;
    std::string shownName;
    Run(dialog, [&] {
        dialog.m_lvDataSource.OnUserSelection({0});
        shownName = Find<QLineEdit>("eDnm")->text().toStdString();
        ASSERT_TRUE(Choose("mDty", 2));
        updateAfterOtherType = Enabled("bUpd");
        ASSERT_TRUE(Choose("mDty", 0));
        updateBack = Enabled("bUpd");
        Type("eTxt", "B7");
        Type("eDnm", "SERIAL");
        ASSERT_TRUE(Click("bUpd"));  // a change of letter case alone is refused
        Type("eDnm", "Serial");
        ASSERT_TRUE(Click("bUpd"));
    });
    EXPECT_EQ(shownName, "Serial");
    EXPECT_FALSE(updateAfterOtherType);
    EXPECT_TRUE(updateBack);
    EXPECT_EQ(AlertMessages(), (std::vector<std::string>{"This name is already used by another data source."}));
    ASSERT_EQ(m_list->m_vecSources.size(), 1u);
    EXPECT_EQ(m_list->m_vecSources[0], source);
    EXPECT_STREQ(source->GetName().GetBuffer(), "Serial");
    EXPECT_STREQ(source->m_code.GetBuffer(), "B7");
    EXPECT_EQ(m_refreshes, 1);
}

TEST_F(TemplateWindow, RemovingASourceDropsTheBindingsOfItsObjects)
{
    AddCode("First", "1");
    CDV_VrimTemplateDataSourceCode* second = AddCode("Second", "2");
    auto* bound = new CDV_VrimObjectGroupText;
    ASSERT_TRUE(m_page->AddObject(bound, 0, nullptr));
    ASSERT_TRUE(bound->SetDataSource(second));
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    bool removeAfter = true;
    Run(dialog, [&] {
        dialog.m_lvDataSource.OnUserSelection({1});
        ASSERT_TRUE(Click("bRem"));
        removeAfter = Enabled("bRem");
        dialog.OnCommand(kDV_EndOK);
    });
    EXPECT_EQ(Names(m_list), (std::vector<std::string>{"First"}));
    CDV_VrimTemplateDataSource* left = second;
    bound->GetDataSource(left);
    EXPECT_EQ(left, nullptr);
    EXPECT_FALSE(removeAfter);
    EXPECT_EQ(dialog.GetSelectedSource(), nullptr);
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
    EXPECT_EQ(m_refreshes, 2);  // the removal, then the end of a changed window
}

TEST_F(TemplateWindow, RemoveAllEmptiesTheListAndEveryBinding)
{
    CDV_VrimTemplateDataSourceCode* first = AddCode("First", "1");
    AddCode("Second", "2");
    auto* bound = new CDV_VrimObjectGroupText;
    ASSERT_TRUE(m_page->AddObject(bound, 0, nullptr));
    ASSERT_TRUE(bound->SetDataSource(first));
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    bool removeAllAfter = true;
    Run(dialog, [&] {
        ASSERT_TRUE(Click("bRma"));
        removeAllAfter = Enabled("bRma");
    });
    EXPECT_TRUE(m_list->m_vecSources.empty());
    CDV_VrimTemplateDataSource* left = first;
    bound->GetDataSource(left);
    EXPECT_EQ(left, nullptr);
    EXPECT_FALSE(removeAllAfter);
    EXPECT_EQ(dialog.m_lvDataSource.GetItemCount(), 0);
    EXPECT_EQ(m_refreshes, 1);
}

TEST_F(TemplateWindow, TheDateSectionOffersTheDaysOfTheMonth)
{
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    size_t february = 0, may = 0;
    int aprilDay = -1;
    std::string sample;
    Run(dialog, [&] {
        ASSERT_TRUE(Choose("mDty", 2));
        ASSERT_TRUE(Choose("mTim", 0));
        Type("eDyr", "2024");
        ASSERT_TRUE(Choose("mDMn", 1));
        february = Items("mDDy").size();
        ASSERT_TRUE(Choose("mDMn", 4));
        may = Items("mDDy").size();
        ASSERT_TRUE(Choose("mDDy", 30));
        ASSERT_TRUE(Choose("mDMn", 3));
        aprilDay = Find<QComboBox>("mDDy")->currentIndex();
        ASSERT_TRUE(Choose("mDat", 6));
        sample = Find<QLabel>("mDsm")->text().toStdString();
    });
    EXPECT_EQ(february, 29u);
    EXPECT_EQ(may, 31u);
    EXPECT_EQ(aprilDay, 29);
    EXPECT_EQ(sample, "April 30, 2024");
    auto* section = dynamic_cast<CDV_VrimTemplateSectionUI_Date*>(dialog.GetSection(kVrimSourceDate));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetWorking().m_fixedDate.GetMonth(), 4);
    EXPECT_EQ(section->GetWorking().m_fixedDate.GetDay(), 30);
    EXPECT_EQ(section->GetWorking().m_nStart, 0);
}

TEST_F(TemplateWindow, NowFillsTodayAndLocksTheFixedDate)
{
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    std::string year, sample;
    int month = -1, day = -1;
    bool yearEnabled = true, customYearEnabled = false;
    Run(dialog, [&] {
        ASSERT_TRUE(Choose("mDty", 2));
        ASSERT_TRUE(Choose("mTim", 0));
        customYearEnabled = Enabled("eDyr");
        Type("eDyr", "1999");
        ASSERT_TRUE(Choose("mDat", 1));
        ASSERT_TRUE(Choose("mTim", 1));
        yearEnabled = Enabled("eDyr");
        year = Find<QLineEdit>("eDyr")->text().toStdString();
        month = Find<QComboBox>("mDMn")->currentIndex();
        day = Find<QComboBox>("mDDy")->currentIndex();
        sample = Find<QLabel>("mDsm")->text().toStdString();
    });
    const CDV_DateTime today;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%04lld-%02lld-%02lld", static_cast<long long>(today.GetYear()),
                  static_cast<long long>(today.GetMonth()), static_cast<long long>(today.GetDay()));
    EXPECT_TRUE(customYearEnabled);
    EXPECT_FALSE(yearEnabled);
    EXPECT_EQ(year, std::to_string(today.GetYear()));
    EXPECT_EQ(month, today.GetMonth() - 1);
    EXPECT_EQ(day, today.GetDay() - 1);
    EXPECT_EQ(sample, expected);
}

TEST_F(TemplateWindow, TheTabEntrySplitsAtTabsAndAListedFileIsRegisteredOnce)
{
    const std::string path = WriteFile("names.csv", "a\tb\tc\nd\te\tf\n");
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    std::string label, listed;
    bool chooseAfter = false;
    Run(dialog, [&] {
        ASSERT_TRUE(Choose("mSep", 0));
        m_panel.answers = {path};
        ASSERT_TRUE(Click("bChf"));
        label = Find<QLabel>("sFnm")->text().toStdString();
        Type("eDnm", "Names");
        ASSERT_TRUE(Click("bAdd"));
        // A second source on the same file, chosen anew, shares the listed entry.
        ASSERT_TRUE(Choose("mChf", 0));
        m_panel.answers = {path};
        ASSERT_TRUE(Click("bChf"));
        chooseAfter = Enabled("bChf");
        Type("eDnm", "More");
        ASSERT_TRUE(Click("bAdd"));
        listed = Items("mChf").back();
    });
    EXPECT_EQ(label, "names.csv (2 rows, 3 col)");
    ASSERT_EQ(Names(m_list), (std::vector<std::string>{"More", "Names"}));
    ASSERT_NE(m_list->m_pCsvFiles, nullptr);
    ASSERT_EQ(m_list->m_pCsvFiles->m_vecFiles.size(), 1u);
    EXPECT_EQ(m_list->m_vecSources[0]->m_pCsvFile, m_list->m_pCsvFiles->m_vecFiles[0]);
    EXPECT_EQ(m_list->m_vecSources[1]->m_pCsvFile, m_list->m_pCsvFiles->m_vecFiles[0]);
    auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(m_list->m_vecSources[1]);
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->m_nSeparatorKind, 3);
    EXPECT_TRUE(chooseAfter);  // the newly chosen entry was not listed yet
    EXPECT_EQ(listed, "names.csv");
}

TEST_F(TemplateWindow, ACustomSeparatorIsOfferedAndUsed)
{
    const std::string path = WriteFile("bars.csv", "a|b|c\n");
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    bool visibleAtFirst = true, shownForCustom = false;
    std::string label;
    Run(dialog, [&] {
        visibleAtFirst = Find<QLineEdit>("eSep")->isVisible();
        ASSERT_TRUE(Choose("mSep", 3));
        shownForCustom = Find<QLineEdit>("eSep")->isVisible();
        Type("eSep", "|");
        dialog.GetCurrentSection()->OnEditEnd(DV_FourCC("eSep"));
        m_panel.answers = {path};
        ASSERT_TRUE(Click("bChf"));
        label = Find<QLabel>("sFnm")->text().toStdString();
        Type("eDnm", "Bars");
        ASSERT_TRUE(Click("bAdd"));
    });
    EXPECT_FALSE(visibleAtFirst);
    EXPECT_TRUE(shownForCustom);
    EXPECT_EQ(label, "bars.csv (1 rows, 3 col)");
    ASSERT_EQ(m_list->m_vecSources.size(), 1u);
    auto* csv = dynamic_cast<CDV_VrimTemplateDataSourceCsv*>(m_list->m_vecSources[0]);
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->m_nSeparatorKind, 0);
    EXPECT_STREQ(csv->m_customSeparator.GetBuffer(), "|");
}

TEST_F(TemplateWindow, TheCsvSectionRefusesWithoutAFileAndViewsTheWholeFile)
{
    const std::string path = WriteFile("grid.csv", "1,2,3\n4,5\n6,7,8\n9,10,11\n");
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    std::vector<std::string> titles, shortRow;
    int64_t rows = 0;
    Run(dialog, [&] {
        Type("eDnm", "Grid");
        ASSERT_TRUE(Click("bAdd"));  // no file chosen: nothing happens
        m_panel.answers = {path};
        ASSERT_TRUE(Click("bChf"));
        ASSERT_TRUE(Click("bVwd"));
        auto* section = dynamic_cast<CDV_VrimTemplateSectionUI_Csv*>(dialog.GetCurrentSection());
        ASSERT_NE(section, nullptr);
        const CDV_ControlListView& list = section->m_lvCsvDataSource;
        for (int64_t i = 0; i < list.GetColumnCount(); ++i)
            titles.push_back(list.GetColumn(i)->m_strTitle);
        rows = list.GetItemCount();
        for (int64_t i = 0; i < list.GetColumnCount(); ++i)
            shortRow.push_back(list.GetItemText(1, i));
    });
    EXPECT_TRUE(m_list->m_vecSources.empty());
    EXPECT_TRUE(AlertMessages().empty());
    EXPECT_EQ(titles, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(shortRow, (std::vector<std::string>{"2", "4", "5", ""}));
}

TEST_F(TemplateWindow, SavedSourcesLoadBackAndAnUnreadableFileIsReported)
{
    AddCode("Serial", "A&<\"1");
    const std::string saved = m_dir.Str() + "/out.datasource";
    const std::string bad = WriteFile("bad.datasource", "not a data-sources file");
    CDV_VrimTemplateDialog dialog(nullptr, m_document.get());
    int64_t rowsAfterLoad = -1;
    Run(dialog, [&] {
        m_panel.answers = {saved};
        dialog.OnCommand(DV_FourCC("bSav"));
        dialog.OnCommand(DV_FourCC("bRma"));
        m_panel.answers = {bad};
        dialog.OnCommand(DV_FourCC("bLod"));
        m_panel.answers = {saved};
        dialog.OnCommand(DV_FourCC("bLod"));
        rowsAfterLoad = dialog.m_lvDataSource.GetItemCount();
    });
    ASSERT_EQ(m_panel.requests.size(), 3u);
    EXPECT_EQ(m_panel.requests[0].m_vFormats.front().m_vExtensions.front(), "datasource");
    EXPECT_EQ(AlertMessages(), (std::vector<std::string>{"The file could not be read: it is damaged or of another kind."}));
    EXPECT_EQ(rowsAfterLoad, 1);
    ASSERT_EQ(Names(m_list), (std::vector<std::string>{"Serial"}));
    auto* code = dynamic_cast<CDV_VrimTemplateDataSourceCode*>(m_list->m_vecSources[0]);
    ASSERT_NE(code, nullptr);
    EXPECT_STREQ(code->m_code.GetBuffer(), "A&<\"1");
}

TEST(TemplateKinds, NamesAndTypeListIndexes)
{
    struct Row
    {
        int32_t kind;
        const char* name;
        int64_t index;
    };
    for (const Row& row : {Row{0, "Custom", 4}, Row{1, "Code", 0}, Row{2, "CSV", 1}, Row{3, "Date", 2},
                           Row{4, "Text", 3}, Row{9, "?", 0}})
    {
        EXPECT_STREQ(VrimTemplateKindName(row.kind), row.name);
        EXPECT_EQ(VrimTemplateKindIndex(row.kind), row.index);
    }
    EXPECT_EQ(VrimTemplateIndexKind(0), 1);
    EXPECT_EQ(VrimTemplateIndexKind(3), 4);
    EXPECT_EQ(VrimTemplateIndexKind(4), 0);
    EXPECT_EQ(VrimCsvSeparatorKindOfEntry(0), 3);
    EXPECT_EQ(VrimCsvSeparatorKindOfEntry(1), 1);
    EXPECT_EQ(VrimCsvSeparatorKindOfEntry(2), 2);
    EXPECT_EQ(VrimCsvSeparatorKindOfEntry(3), 0);
    EXPECT_EQ(VrimCsvSeparatorEntryOfKind(3), 0);
    EXPECT_EQ(VrimCsvSeparatorEntryOfKind(0), 3);
}

}  // namespace

}  // namespace template_dialog_test
