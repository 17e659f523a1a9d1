// The import shapes window over its shipped layout with a recording item collection, a scripted
// file panel and recorded message boxes: adding, selecting, categories, titles, removing, and the
// confirmation with its replace question and the write on the worker.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "import/library/CDV_VrimImportShapesDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace import_shapes_dialog_test {

namespace {

// What the recording collection holds; it outlives the window that owns the collection.
struct FakeState
{
  int64_t m_nMode = 0;
  SDV_PublishItemFields m_Bundle;
  std::vector<SDV_PublishItemFields> m_Items;
  std::vector<std::string> m_Made;
  std::vector<int64_t> m_Cleared;
  std::vector<int64_t> m_Selected;
  std::vector<int64_t> m_Finished;
  int64_t m_nProblem = 0;
  int64_t m_nWriteProblem = 0;
  std::string m_strAuthor;
  int m_nWrites = 0;
  int64_t m_nWriteMode = 0;
  std::vector<int64_t> m_WriteReplace;
  std::thread::id m_WriteThread;
};

// A collection that keeps its items in memory and records the calls that change it.
class FakeItems : public CDV_VrimPublishItems
{
public:
  explicit FakeItems(FakeState* state) : m_p(state) {}
  int64_t GetMode() const override { return m_p->m_nMode; }
  SDV_PublishItemFields GetBundleFields() const override { return m_p->m_Bundle; }
  int64_t GetItemCount() const override { return static_cast<int64_t>(m_p->m_Items.size()); }
  bool GetItemFields(int64_t index, SDV_PublishItemFields& out) const override
  {
    if (index < 0 || index >= GetItemCount())
      return false;
    out = m_p->m_Items[static_cast<size_t>(index)];
    return true;
  }
  int64_t MakeItemFromFile(const std::string& path) override
  {
    m_p->m_Made.push_back(path);
    if (path.size() > 4 && path.substr(path.size() - 4) == ".bad")
      return -1;
    SDV_PublishItemFields item;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    item.m_strTitle = name.substr(0, name.find('.'));
    item.m_strSourceFile = path;
    item.m_strCategory = "Animals";
    m_p->m_Items.push_back(item);
    return GetItemCount() - 1;
  }
  void ClearItemFlags(int64_t index) override { m_p->m_Cleared.push_back(index); }
  void SelectItems(const std::vector<int64_t>& indices) override { m_p->m_Selected = indices; }
  void SetTitle(const std::string& title) override
  {
    if (m_p->m_Selected.size() == 1)
      m_p->m_Items[static_cast<size_t>(m_p->m_Selected[0])].m_strTitle = title;
  }
  void SetCategory(const std::string& category) override
  {
    for (int64_t i : m_p->m_Selected)
      m_p->m_Items[static_cast<size_t>(i)].m_strCategory = category;
  }
  void SetKeyword(int number, const std::string& keyword) override
  {
    for (int64_t i : m_p->m_Selected)
      m_p->m_Items[static_cast<size_t>(i)].m_strKeywords[number - 1] = keyword;
  }
  void SetDescription(const std::string& description) override
  {
    for (int64_t i : m_p->m_Selected)
      m_p->m_Items[static_cast<size_t>(i)].m_strDescription = description;
  }
  void RemoveItems(const std::vector<int64_t>& indices) override
  {
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
      m_p->m_Items.erase(m_p->m_Items.begin() + *it);
  }
  void RemoveAllItems() override { m_p->m_Items.clear(); }
  void Finish(int64_t option) override { m_p->m_Finished.push_back(option); }
  int64_t Check() override { return m_p->m_nProblem; }
  std::string GetTargetFile(int64_t index, const std::string& folder) override
  {
    return folder + "/" + m_p->m_Items[static_cast<size_t>(index)].m_strTitle + ".svg";
  }
  void SetAuthor(const std::string& author) override { m_p->m_strAuthor = author; }
  bool Write(const std::string& folder, int64_t mode, const std::vector<int64_t>& replace,
             CDV_VrimPublishProgressSink* progress, int64_t& problem) override
  {
    m_p->m_WriteThread = std::this_thread::get_id();
    m_p->m_nWriteMode = mode;
    m_p->m_WriteReplace = replace;
    ++m_p->m_nWrites;
    if (m_p->m_nWriteProblem) {
      problem = m_p->m_nWriteProblem;
      return false;
    }
    for (const SDV_PublishItemFields& item : m_p->m_Items)
      vrimtest::WriteBytes(folder + "/" + item.m_strTitle + ".svg", "<svg/>");
    return true;
  }

private:
  FakeState* m_p;
};

// A progress window that starts the work and waits until it is told that the work is finished.
class FakeProgress : public CDV_VrimPublishProgressSink
{
public:
  void SetStatusId(int id) override
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Statuses.push_back(id);
  }
  void SetFinished() override
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bFinished = true;
    m_Done.notify_all();
  }
  void Run(CDV_VrimImportShapesProgressDialog& progress)
  {
    ++m_nRuns;
    if (!m_bStart)
      return;
    progress.OnWindowInitialised(this);
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_bFinished; });
  }

  std::mutex m_Mutex;
  std::condition_variable m_Done;
  bool m_bFinished = false;
  bool m_bStart = true;
  int m_nRuns = 0;
  std::vector<int> m_Statuses;
};

class ScriptedPanel : public CDV_FilePanel
{
public:
  ScriptedPanel(std::deque<std::vector<std::string>>* answers, std::vector<CDV_FilePanelRequest>* requests)
      : m_pAnswers(answers), m_pRequests(requests)
  {
  }
  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
  {
    m_pRequests->push_back(request);
    if (m_pAnswers->empty())
      return false;
    answer.m_vPaths = m_pAnswers->front();
    m_pAnswers->pop_front();
    answer.m_bConfirmed = !answer.m_vPaths.empty();
    return answer.m_bConfirmed;
  }

private:
  std::deque<std::vector<std::string>>* m_pAnswers;
  std::vector<CDV_FilePanelRequest>* m_pRequests;
};

using uitest::Click;
using uitest::Find;

std::string Text(int64_t tag)
{
  if (auto* edit = Find<QLineEdit>(tag))
    return edit->text().toStdString();
  if (auto* label = Find<QLabel>(tag))
    return label->text().toStdString();
  return "<missing>";
}

class ImportShapesDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareImportShapesWindow();
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_answers, &m_requests); });
    CDV_VrimImportShapesServices& services = GetImportShapesServices();
    services.makeCollection = [this] { return std::make_unique<FakeItems>(&m_state); };
    services.getCategories = [] { return std::vector<std::string>{"Animals", "Flowers", "Holidays"}; };
    services.getLibraryFolder = [this] { return m_library.Str(); };
    services.runReplaceWindow = [this](void*, CDV_VrimPublishItems&, const std::vector<int64_t>& existing) {
      m_ReplaceAsked.push_back(existing);
      return m_bReplaceAnswer;
    };
    services.runProgressWindow = [this](void*, CDV_VrimImportShapesProgressDialog& progress) { m_progress.Run(progress); };
  }
  void TearDown() override
  {
    GetImportShapesServices() = CDV_VrimImportShapesServices();
    SetFilePanelFactory(m_oldFactory);
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass(kDV_ImportShapesLayout);
    uitest::Flush();
  }

  int64_t Run(const std::function<void(CDV_VrimImportShapesDialog&)>& action)
  {
    CDV_VrimImportShapesDialog dialog(nullptr);
    return uitest::RunDoModal(dialog, kDV_ImportShapesLayout, [&] {
      action(dialog);
      if (!dialog.IsEnded())
        Click(kDV_EndCancel);
    });
  }

  std::vector<std::string> Alerts() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }

  // Selects rows of the list as the user does.
  static void SelectRows(const std::vector<int>& rows)
  {
    auto* tree = Find<QTreeView>(kDV_ImportShapesListTag);
    ASSERT_NE(tree, nullptr);
    tree->selectionModel()->clearSelection();
    for (int row : rows)
      tree->selectionModel()->select(tree->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  vrimtest::TempDir m_dir;
  vrimtest::TempDir m_library;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  CDV_FilePanelFactory m_oldFactory;
  std::deque<std::vector<std::string>> m_answers;
  std::vector<CDV_FilePanelRequest> m_requests;
  FakeState m_state;
  FakeState* m_pItems = &m_state;
  FakeProgress m_progress;
  bool m_bReplaceAnswer = false;
  std::vector<std::vector<int64_t>> m_ReplaceAsked;
};

TEST_F(ImportShapesDialogTest, AddingThreeFilesSelectsTheLast)
{
  m_answers.push_back({m_dir.File("c.svg"), m_dir.File("a.svg"), m_dir.File("x.bad"), m_dir.File("b.pdf")});
  std::vector<std::string> columns;
  std::string title, source;
  bool removeBefore = true, removeAfter = false, removeAllAfter = false;
  std::vector<int64_t> rows;
  const int64_t code = Run([&](CDV_VrimImportShapesDialog& dialog) {
    removeBefore = Find<QAbstractButton>(kDV_ImportShapesRemoveTag)->isEnabled();
    ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
    for (int64_t c = 0; c < dialog.m_FileList.GetColumnCount(); ++c)
      columns.push_back(dialog.m_FileList.GetColumn(c)->m_strTitle + "/" +
                        std::to_string(dialog.m_FileList.GetColumn(c)->m_nWidth));
    title = Text(kDV_ImportShapesTitleTag);
    source = Text(kDV_ImportShapesSourceTag);
    rows = dialog.m_FileList.GetSelectedRows();
    removeAfter = Find<QAbstractButton>(kDV_ImportShapesRemoveTag)->isEnabled();
    removeAllAfter = Find<QAbstractButton>(kDV_ImportShapesRemoveAllTag)->isEnabled();
    auto* tree = Find<QTreeView>(kDV_ImportShapesListTag);
    ASSERT_EQ(tree->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(tree->selectionModel()->selectedRows()[0].row(), 2);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_TRUE(m_requests[0].m_bMultipleSelection);
  ASSERT_EQ(m_requests[0].m_vFormats.size(), 7u);
  EXPECT_EQ(MakeFileNameFilter(m_requests[0].m_vFormats[0]), "All Readable Files (*.svg *.svgz *.eps *.pdf *.ai)");
  const char* const singles[] = {"svg", "svgz", "pdf", "eps", "ai"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(m_requests[0].m_vFormats[static_cast<size_t>(i + 1)].m_vExtensions, std::vector<std::string>{singles[i]});
  EXPECT_TRUE(m_requests[0].m_vFormats[6].m_bAnyType);
  EXPECT_EQ(columns, (std::vector<std::string>{"Name/280", "Type/120", "Category/280"}));
  // Made in name order; the unreadable file is skipped.
  EXPECT_EQ(m_pItems->m_Made, (std::vector<std::string>{m_dir.File("a.svg"), m_dir.File("b.pdf"), m_dir.File("c.svg"),
                                                         m_dir.File("x.bad")}));
  EXPECT_EQ(m_pItems->m_Cleared, (std::vector<int64_t>{0, 1, 2}));
  EXPECT_EQ(rows, std::vector<int64_t>{2});
  EXPECT_EQ(title, "c");
  EXPECT_EQ(source, "c.svg");
  EXPECT_FALSE(removeBefore);
  EXPECT_TRUE(removeAfter);
  EXPECT_TRUE(removeAllAfter);
}

TEST_F(ImportShapesDialogTest, EmptyTitleOnOkShowsTheMessageAndKeepsTheWindowOpen)
{
  m_answers.push_back({m_dir.File("a.svg")});
  const int64_t code = Run([&](CDV_VrimImportShapesDialog&) {
    ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
    Find<QLineEdit>(kDV_ImportShapesTitleTag)->setText("");
    ASSERT_TRUE(Click(kDV_EndOK));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  std::string title;
  ASSERT_TRUE(LookupLocalizedString(10001, title));
  EXPECT_EQ(Alerts(), std::vector<std::string>{title + "|Please enter a title for the design."});
  EXPECT_EQ(m_progress.m_nRuns, 0);
  EXPECT_EQ(m_pItems->m_nWrites, 0);
  EXPECT_EQ(m_pItems->m_Items[0].m_strTitle, "a");
}

TEST_F(ImportShapesDialogTest, TwoSelectedItemsTakeTheChosenCategory)
{
  m_answers.push_back({m_dir.File("a.svg"), m_dir.File("b.svg"), m_dir.File("c.svg")});
  std::string source, categoryCell0, categoryCell1, keyword;
  bool titleEnabled = true;
  Run([&](CDV_VrimImportShapesDialog& dialog) {
    ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
    // A keyword typed for the last item is stored when the selection changes.
    Find<QLineEdit>(kDV_ImportShapesKeywordTags[0])->setText("star");
    SelectRows({0, 1});
    ASSERT_EQ(dialog.GetSelection(), (std::vector<int64_t>{0, 1}));
    auto* combo = Find<QComboBox>(kDV_ImportShapesCategoryTag);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    source = Text(kDV_ImportShapesSourceTag);
    titleEnabled = Find<QLineEdit>(kDV_ImportShapesTitleTag)->isEnabled();
    categoryCell0 = dialog.m_FileList.GetItemText(0, 2);
    categoryCell1 = dialog.m_FileList.GetItemText(1, 2);
  });
  EXPECT_EQ(source, "<Multiple Items>");
  EXPECT_FALSE(titleEnabled);
  EXPECT_EQ(m_pItems->m_Items[0].m_strCategory, "Holidays");
  EXPECT_EQ(m_pItems->m_Items[1].m_strCategory, "Holidays");
  EXPECT_EQ(m_pItems->m_Items[2].m_strCategory, "Animals");
  EXPECT_EQ(m_pItems->m_Items[2].m_strKeywords[0], "star");
  EXPECT_EQ(m_pItems->m_Items[0].m_strKeywords[0], "");
  EXPECT_EQ(categoryCell0, "Holidays");
  EXPECT_EQ(categoryCell1, "Holidays");
}

TEST_F(ImportShapesDialogTest, RemoveAsksFirstAndNeedsASelection)
{
  m_answers.push_back({m_dir.File("a.svg"), m_dir.File("b.svg")});
  std::vector<std::string> titlesAfter;
  int64_t selectedAfter = -1;
  Run([&](CDV_VrimImportShapesDialog& dialog) {
    // Nothing in the list yet: nothing asked, nothing removed.
    ASSERT_TRUE(dialog.OnCommand(kDV_ImportShapesRemoveTag, nullptr));
    ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
    ASSERT_TRUE(Click(kDV_ImportShapesRemoveTag));
    for (const SDV_PublishItemFields& item : m_pItems->m_Items)
      titlesAfter.push_back(item.m_strTitle);
    selectedAfter = dialog.GetSelection().empty() ? -1 : dialog.GetSelection()[0];
  });
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Remove|Are you sure you want to Remove 1 Files"});
  EXPECT_EQ(titlesAfter, std::vector<std::string>{"a"});
  EXPECT_EQ(selectedAfter, 0);
}

TEST_F(ImportShapesDialogTest, CancelledReplaceWritesNothing)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_library.File("b.svg"), "old"));
  m_answers.push_back({m_dir.File("a.svg"), m_dir.File("b.svg")});
  const int64_t code = Run([&](CDV_VrimImportShapesDialog&) {
    ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
    ASSERT_TRUE(Click(kDV_EndOK));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_ReplaceAsked, std::vector<std::vector<int64_t>>{{1}});
  EXPECT_EQ(m_progress.m_nRuns, 0);
  EXPECT_EQ(m_pItems->m_nWrites, 0);
  EXPECT_EQ(vrimtest::ReadBytes(m_library.File("b.svg")), "old");
  EXPECT_FALSE(std::filesystem::exists(m_library.File("a.svg")));
}

TEST_F(ImportShapesDialogTest, ConfirmedReplaceWritesOnTheWorkerAndEndsWithOk)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_library.File("b.svg"), "old"));
  m_bReplaceAnswer = true;
  m_answers.push_back({m_dir.File("a.svg"), m_dir.File("b.svg")});
  const int64_t code = Run([&](CDV_VrimImportShapesDialog&) {
    ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
    ASSERT_TRUE(Click(kDV_EndOK));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(m_pItems->m_Finished, std::vector<int64_t>{1});
  EXPECT_EQ(m_pItems->m_strAuthor, "Me");
  EXPECT_EQ(m_pItems->m_nWrites, 1);
  EXPECT_EQ(m_pItems->m_nWriteMode, 48);
  EXPECT_EQ(m_pItems->m_WriteReplace, std::vector<int64_t>{1});
  EXPECT_NE(m_pItems->m_WriteThread, std::this_thread::get_id());
  EXPECT_EQ(m_progress.m_Statuses, std::vector<int>{1083});
  EXPECT_EQ(vrimtest::ReadBytes(m_library.File("b.svg")), "<svg/>");
}

TEST_F(ImportShapesDialogTest, FailuresKeepTheWindowOpen)
{
  struct Case
  {
    int64_t checkProblem;
    int64_t writeProblem;
    bool startWorker;
    std::string message;  // empty: no message
  };
  const Case cases[] = {
      {3, 0, true, "Please choose a category for the design."},
      {7, 0, true, "The design could not be prepared for the library."},
      {0, 4, true, "Please enter at least one keyword for the design."},
      {0, 0, false, ""},  // the progress window closed without starting the write
  };
  for (const Case& c : cases) {
    m_state = FakeState();
    m_answers.push_back({m_dir.File("a.svg")});
    m_progress.m_bStart = c.startWorker;
    const size_t alertsBefore = m_alerts.GetAlerts().size();
    const int64_t code = Run([&](CDV_VrimImportShapesDialog&) {
      ASSERT_TRUE(Click(kDV_ImportShapesAddTag));
      m_pItems->m_nProblem = c.checkProblem;
      m_pItems->m_nWriteProblem = c.writeProblem;
      ASSERT_TRUE(Click(kDV_EndOK));
    });
    EXPECT_EQ(code, kDV_EndCancel) << c.message;
    const std::vector<CDV_AlertRequest> alerts = m_alerts.GetAlerts();
    if (c.message.empty()) {
      EXPECT_EQ(alerts.size(), alertsBefore);
    }
    else {
      ASSERT_EQ(alerts.size(), alertsBefore + 1);
      EXPECT_EQ(alerts.back().message, c.message);
    }
  }
  // With no item at all the confirmation asks for one.
  m_state = FakeState();
  const int64_t code = Run([&](CDV_VrimImportShapesDialog&) { ASSERT_TRUE(Click(kDV_EndOK)); });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_alerts.GetAlerts().back().title + "|" + m_alerts.GetAlerts().back().message,
            "Vrim|Please add at least one design file.");
}

}  // namespace

}  // namespace import_shapes_dialog_test
