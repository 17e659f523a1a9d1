// A new user's first session, driven through the real main window with the keys and menus a user
// reaches for: a new project, a shape drawn with the pen, an SVG imported, both selected and
// welded (one undo step) and the weld undone with Ctrl+Z, a new page, Ctrl+S, the project closed
// and opened again, and a first cut saved to a plot file through the cutter manager and the cut
// settings window.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppLaunchFixture.h"
#include "PlotOutlines.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace user_journey_test {

namespace {

// A one-inch square, 2 x 2 inches of paper.
const char* const kSquareSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"2in\" viewBox=\"0 0 2 2\">"
    "<rect x=\"0.5\" y=\"0.5\" width=\"1\" height=\"1\"/></svg>";

// One pen-up move and the pen-down moves after it: an outline of the plot stream.
using Outline = apptest::PlotOutline;
using apptest::PlotOutlinesOf;

class UserJourney : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldPanels);
    LaunchFixture::TearDown();
  }

  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  int64_t Objects() { return Page() ? Page()->GetRoot()->GetChildCount() : -1; }
  int64_t UndoSteps()
  {
    CDV_VrimDocument* document = Workspace()->GetDocument();
    return document && document->m_pUndoManager ? document->m_pUndoManager->GetCount() : -1;
  }
  // A key pressed in the main window, the mat holding the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QMainWindow* window = m_delegate->window();
    if (!window->isActiveWindow())
    {
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QWidget* mat = MatView();
    ASSERT_NE(mat, nullptr);
    mat->setFocus();
    QTest::keyClick(mat, key, modifiers);
    uitest::Flush();
  }
  // An object's bounds in inches.
  static CDV_Box2d Inches(CDV_VrimObject* object)
  {
    CDV_Box2d box = object->GetBounds();
    const double unit = GetUnitsPerInch();
    box.minX /= unit, box.maxX /= unit, box.minY /= unit, box.maxY /= unit;
    return box;
  }
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
};

// The objects below `o` that hold no others (what the import's groups hold), and the first of
// them whose fill is a pattern.
int64_t CountBelow(CDV_VrimObject* o, CDV_VrimObject*& patterned)
{
  int64_t n = 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
  {
    CDV_VrimObject* c = o->GetChild(i);
    int type = 0;
    c->GetFillType(type);
    if (type == 2 && !patterned)
      patterned = c;
    n += c->GetChildCount() == 0 ? 1 : CountBelow(c, patterned);
  }
  return n;
}

TEST_F(UserJourney, AnImportedPageOfMillimetreTilesIsOnePatternFilledObjectThatSavesAndReopens)
{
  // A letter page filled with 1 mm tiles placed by a second pattern that turns them (as drawing
  // programs write patterns): File > Import gives one object, its fill the pattern on a turned
  // grid, and the project keeps it.
  vrimtest::TempDir dir;
  const std::string svg = dir.File("tiles.svg");
  std::ofstream(svg)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8.5in\" "
         "height=\"11in\" viewBox=\"0 0 215.9 279.4\"><defs><pattern id=\"mm\" patternUnits=\"userSpaceOnUse\" "
         "width=\"1\" height=\"1\"><rect width=\"0.5\" height=\"0.5\" fill=\"#c33\"/><circle cx=\"0.75\" "
         "cy=\"0.75\" r=\"0.2\" fill=\"#33c\"/></pattern><pattern id=\"placed\" xlink:href=\"#mm\" "
         "patternTransform=\"rotate(30)\"/></defs><rect width=\"215.9\" height=\"279.4\" fill=\"url(#placed)\"/>"
         "</svg>";
  const std::string project = dir.File("tiles.jurn6");

  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  ASSERT_NE(Workspace()->GetWelcomeWindow(), nullptr);
  NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
  uitest::Flush();
  m_panels.answers.push_back(svg);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 1; }));
  CDV_VrimObject* patterned = nullptr;
  EXPECT_EQ(CountBelow(Page()->GetRoot(), patterned), 1);
  ASSERT_NE(patterned, nullptr);
  const CDV_VrimPatternFill* fill = nullptr;
  ASSERT_FALSE(patterned->GetPatternFillInto(fill));
  ASSERT_NE(fill, nullptr);
  EXPECT_NEAR(fill->m_dWidth, 1 / 25.4, 1e-6);
  EXPECT_NEAR(fill->m_dRotate, 30, 1e-6);

  // Saved, closed and opened again: still the one object with its turned pattern.
  m_panels.answers.push_back(project);
  Press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] {
    return std::filesystem::exists(project) && !Workspace()->IsDocumentModified(Workspace()->GetDocument());
  }));
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }));
  m_panels.answers.push_back(project);
  Press(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() != nullptr && Objects() == 1; }));
  patterned = nullptr;
  EXPECT_EQ(CountBelow(Page()->GetRoot(), patterned), 1);
  ASSERT_NE(patterned, nullptr);
  fill = nullptr;
  ASSERT_FALSE(patterned->GetPatternFillInto(fill));
  ASSERT_NE(fill, nullptr);
  EXPECT_NEAR(fill->m_dWidth, 1 / 25.4, 1e-6);
  EXPECT_NEAR(fill->m_dRotate, 30, 1e-6);
}

TEST_F(UserJourney, DrawImportWeldUndoNewPageSaveReopenAndCutToAPlotFile)
{
  vrimtest::TempDir dir;
  const std::string svg = dir.File("square.svg");
  std::ofstream(svg) << kSquareSvg;
  const std::string project = dir.File("journey.jurn6");

  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  ASSERT_NE(Workspace()->GetWelcomeWindow(), nullptr);
  NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
  uitest::Flush();
  ASSERT_NE(Workspace()->GetDocument(), nullptr);
  EXPECT_EQ(Objects(), 0);

  // File > Import: the square lands on the page.
  m_panels.answers.push_back(svg);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 1; }));
  const CDV_Box2d square = Inches(Page()->GetRoot()->GetChild(0));
  EXPECT_NEAR((square.maxX - square.minX), 1.0, 1e-6);
  EXPECT_NEAR((square.maxY - square.minY), 1.0, 1e-6);

  // The pen: a square over the imported one's lower right quarter, closed on its first corner.
  Press(Qt::Key_P);
  const double left = square.minX + 0.5, top = square.minY + 0.5;
  const std::vector<std::pair<double, double>> corners = {
      {left, top}, {left + 1, top}, {left + 1, top + 1}, {left, top + 1}, {left, top}};
  for (const auto& [x, y] : corners)
    ClickAt(x, y);
  Press(Qt::Key_V);
  ASSERT_EQ(Objects(), 2);

  // Ctrl+A selects both; Path > Weld makes one shape in one undo step; Ctrl+Z gives both back.
  Press(Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetSelection()->GetObjects().size(), 2u);
  const int64_t steps = UndoSteps();
  ASSERT_TRUE(Choose("mNun"));
  EXPECT_EQ(Objects(), 1);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Objects(), 2);

  // Page > New Page asks for the page's name and colour; OK adds the second page and shows it.
  WhenShown("CDVNS_VrimPageWindowController", [] { uitest::Click("ok  "); });
  ASSERT_TRUE(Choose("mPgn"));
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), 2);
  EXPECT_EQ(Objects(), 0);

  // Ctrl+S on a new project asks where to save it, offering the project's name.
  m_panels.answers.push_back(project);
  Press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return std::filesystem::exists(project) && !Workspace()->IsDocumentModified(Workspace()->GetDocument()); }));
  ASSERT_FALSE(m_panels.requests.empty());
  EXPECT_EQ(m_panels.requests.back().m_strName, "Untitled-1.jurn6");

  // Ctrl+W closes it (nothing to ask: it is saved), Ctrl+O opens it again with its shapes.
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }));
  m_panels.answers.push_back(project);
  Press(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() != nullptr; }));
  CDV_VrimDocument* reopened = Workspace()->GetDocument();
  ASSERT_EQ(reopened->GetPageCount(), 2);
  reopened->SetCurrentPageIndex(0);
  ASSERT_EQ(Objects(), 2);
  const CDV_Box2d pen = Inches(Page()->GetRoot()->GetChild(1));

  // Cut: without a cutter the cutter manager opens; AM.CO.ZA's generic HP-GL model is added.
  WhenShown("CDVNS_VrimCutterManagerWindowController", [] {
    EXPECT_TRUE(ChooseEntry("mCmp", "AM.CO.ZA"));
    EXPECT_TRUE(ChooseEntry("mMod", "AM-Generic HPGL"));
    uitest::Click("bAdd");
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(Choose("zUvo"));
  uitest::Flush();
  // Cut again: the cut settings window, Save to File, the file's name; the plotter file is written
  // and a message names it and its folder, as the README's first cut quotes it at its sixth step
  // (with the file and the folder in its angle brackets).
  std::vector<std::string> messages;
  ASSERT_TRUE(CutToPlotFile([&] { return Choose("zUvo"); }, dir.Str(), "journey.plt", &messages));
  ASSERT_EQ(messages.size(), 1u);
  const std::string readme = vrimtest::ReadBytes(std::string(VRIM_DOCS_DIR) + "/../README.md");
  const size_t step = readme.find("\n6. ");
  const size_t quote = readme.find("**Save**, and \"", step);
  const size_t quoteEnd = readme.find(".\"", quote);
  ASSERT_TRUE(step != std::string::npos && quote != std::string::npos && quoteEnd != std::string::npos) << readme;
  std::string quoted;
  for (char c : readme.substr(quote + 15, quoteEnd + 1 - (quote + 15)))
    if (!std::isspace(static_cast<unsigned char>(c)) || (!quoted.empty() && quoted.back() != ' '))
      quoted += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
  std::string pattern;
  for (size_t at = 0; at < quoted.size(); ++at)
  {
    if (quoted[at] == '<')
    {
      const size_t close = quoted.find('>', at);
      pattern += "[^\"]+";
      at = close;
      continue;
    }
    if (std::string("\\^$.|?*+()[]{}").find(quoted[at]) != std::string::npos)
      pattern += '\\';
    pattern += quoted[at];
  }
  EXPECT_TRUE(std::regex_match(messages.front(), std::regex(pattern))) << messages.front() << "\n" << quoted;
  EXPECT_NE(messages.front().find("\"journey.plt\""), std::string::npos) << messages.front();

  // The stream: the header, one closed outline per shape of the first page, the way home.
  const std::string stream = vrimtest::ReadBytes(dir.File("journey.plt"));
  ASSERT_EQ(stream.rfind("IN;PA;SP1;", 0), 0u) << stream;
  EXPECT_EQ(stream.substr(stream.size() - std::string("PU0,0;!PG;@;@").size()), "PU0,0;!PG;@;@") << stream;
  const std::vector<Outline> outlines = PlotOutlinesOf(stream);
  ASSERT_EQ(outlines.size(), 2u) << stream;
  // Each outline comes back to its start (then runs on by the overcut) and spans its shape's size
  // at 1000 units an inch, grown by the blade offset on either side (the model's 0.3 mm, 12
  // units). The cutter may turn the design a quarter, so the spans are compared as a pair.
  const long kOffsetReach = 2 * 12;
  const std::vector<std::pair<double, double>> sizes = {{(square.maxX - square.minX), (square.maxY - square.minY)}, {(pen.maxX - pen.minX), (pen.maxY - pen.minY)}};
  std::multiset<std::pair<long, long>> expected, seen;
  for (const auto& [w, h] : sizes)
    expected.insert(std::minmax(std::lround(w * 1000) + kOffsetReach, std::lround(h * 1000) + kOffsetReach));
  for (const Outline& outline : outlines)
  {
    EXPECT_NE(std::find(outline.points.begin() + 1, outline.points.end(), outline.points.front()), outline.points.end()) << stream;
    long minX = outline.points[0].first, maxX = minX, minY = outline.points[0].second, maxY = minY;
    for (const auto& [x, y] : outline.points)
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    seen.insert(std::minmax(maxX - minX, maxY - minY));
  }
  // Both ends of a span are taken to the plotter's grid apart, so a span may differ from its
  // rounded size by one unit (the shapes lie where the view's pixels put them).
  ASSERT_EQ(seen.size(), expected.size()) << stream;
  for (auto s = seen.begin(), e = expected.begin(); s != seen.end(); ++s, ++e)
  {
    EXPECT_LE(std::labs(s->first - e->first), 1) << stream;
    EXPECT_LE(std::labs(s->second - e->second), 1) << stream;
  }
}

}  // namespace

}  // namespace user_journey_test
