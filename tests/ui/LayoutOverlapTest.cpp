// Every window layout among the program's resources, laid out offscreen through the program's own
// layout loader at the application's default font and at 1.25 times its size: no two visible
// controls side by side may share a pixel, no control may reach outside the control holding it,
// and every label's text (and the text of check boxes, radio buttons, push buttons and group
// boxes) must fit its frame.
//
// Controls count as side by side when the same control of the layout holds them (a control
// inside another is not an overlap). A group box lying beneath a control that it wholly holds
// frames that control. Only the shown page of a tab or stacked view counts, and every page is
// shown in turn. Controls a layout hides are left out of the overlaps (the code shows them in
// place of others) but their texts must fit too. Two dynamic properties of a layout file tell
// the test what the code does with it:
// - "alternate": controls that the code shows one at a time at the same place while both are
//   visible in the layout, as a text naming the set and the choice ("help:text", "help:html");
//   controls of one set with different choices are never compared;
// - "stepper": an edit field that the code gives spin arrows beside its right edge; the arrows
//   need room there like any control;
// - "background": a view that paints the background beneath the controls it wholly holds (it
//   frames them as a group box does).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "support/TestSupport.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"
#include "ui/native/CDVNS_VrimAutotraceViews.h"
#include "ui/native/CDVNS_VrimBatchFcmNSView.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimFoldingCardNSView.h"
#include "ui/native/CDVNS_VrimFontViews.h"
#include "ui/native/CDVNS_VrimGradientViews.h"
#include "ui/native/CDVNS_VrimImageFxPreview.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_VrimObjectPathPreview.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimObjectPreviewScrollable.h"
#include "ui/native/CDVNS_VrimScanCutViews.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"
#include "ui/native/CDVNS_VrimTileViews.h"
#include "ui/native/CDVNS_VrimWeedPreview.h"
#include "ui/native/CDVNS_WebCameraView.h"

namespace layout_overlap_test {

namespace {

// The dynamic property that marks controls shown one at a time at the same place.
constexpr const char* kAlternateProperty = "alternate";

// The dynamic property that marks edit fields that the code gives spin arrows.
constexpr const char* kStepperProperty = "stepper";

// The dynamic property that marks a view painting the background beneath other controls.
constexpr const char* kBackgroundProperty = "background";

// Where the code puts the spin arrows of a field: 3 pixels right of it, centred on it, at their
// natural size.
QRect StepperFrameBeside(const QRect& field)
{
  const QSize size = CDVNS_EditNSStepper().sizeHint();
  return QRect(field.right() + 3, field.top() + (field.height() - size.height()) / 2, size.width(), size.height());
}

// Registers the custom view classes the window layer's views bring, as the program does at
// start-up, so that promoted views are built as in the program.
void RegisterProgramViewClasses()
{
  RegisterAutotraceWindowPeers("CDVNS_VrimAutotraceWindowController");
  RegisterBatchFcmPeers();
  RegisterBladeMoverViewPeers();
  RegisterCutListPeers();
  RegisterFoldingCardPreviewPeers();
  RegisterFontViewPeers();
  RegisterGradientViewPeers();
  RegisterLibraryThumbViews();
  RegisterMyLibraryViewClasses();
  RegisterImageFxPreviewPeers();
  RegisterMatViewClasses();
  RegisterToolViewClasses("CDVNS_VrimToolsPanelViewController", "CDVNS_VrimToolExtrasWindowController");
  RegisterObjectPathPreviewPeers();
  RegisterObjectPreviewPeers();
  RegisterObjectPreviewScrollablePeers();
  RegisterScanCutViewPeers();
  InstallStyleWindowControllers();
  RegisterTileViewPeers();
  RegisterWeedPreviewPeers();
  RegisterWebCameraViewPeers();
}

// The object names of the widgets a layout file declares (the loaded tree also holds the inner
// parts of Qt's own widgets, which are none of the layout's business).
QSet<QString> DeclaredWidgetNames(const QString& path)
{
  QSet<QString> names;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return names;
  QXmlStreamReader reader(&file);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("widget"))
      names.insert(reader.attributes().value(QLatin1String("name")).toString());
  }
  return names;
}

// "'cOut'" for a control with a tag, else empty.
std::string TagText(const QWidget* widget)
{
  const QVariant tag = widget->property("tag");
  if (!tag.isValid())
    return std::string();
  char letters[5];
  DV_FourCCToText(tag.toLongLong(), letters);
  return std::string(" '") + letters + "'";
}

std::string Describe(const QWidget* widget, const QRect& frame)
{
  std::ostringstream out;
  out << widget->metaObject()->className() << " \"" << widget->objectName().toStdString() << "\""
      << TagText(widget) << " at (" << frame.x() << ", " << frame.y() << ") " << frame.width() << " x "
      << frame.height();
  return out.str();
}

// A single-line text as a button shows it: without its mnemonic marks.
QString ShownText(QString text)
{
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// The size a control needs to show its text whole at its font; a word-wrapped label needs the
// height its frame's width asks for.
struct TextNeed
{
  QString text;
  QSize size;
  bool heightOnly = false;  // word-wrapped: only the height is bounded
};

std::optional<TextNeed> TextNeedOf(QWidget* widget)
{
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().isEmpty())
      return std::nullopt;
    if (label->wordWrap())
      return TextNeed{label->text(), QSize(label->width(), label->heightForWidth(label->width())), true};
    return TextNeed{label->text(), label->sizeHint(), false};
  }
  if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
    auto* button = static_cast<QAbstractButton*>(widget);
    if (button->text().isEmpty())
      return std::nullopt;
    // Its indicator and text side by side; the style's margins above and below the text may
    // fall outside the frame.
    return TextNeed{button->text(), QSize(button->sizeHint().width(), QFontMetrics(button->font()).height()), false};
  }
  if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QToolButton*>(widget) != nullptr) {
    auto* button = static_cast<QAbstractButton*>(widget);
    const QString text = ShownText(button->text());
    if (text.isEmpty())
      return std::nullopt;
    // The text with the style's margin around a button's contents, without the least width the
    // style gives a button.
    QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QFontMetrics metrics(button->font());
    int width = metrics.horizontalAdvance(text) + margin;
    if (!button->icon().isNull())
      width += button->iconSize().width() + 4;
    return TextNeed{text, QSize(width, metrics.height()), false};
  }
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    if (box->title().isEmpty())
      return std::nullopt;
    const QFontMetrics metrics(box->font());
    return TextNeed{box->title(), QSize(metrics.horizontalAdvance(ShownText(box->title())) + 16, 0), false};
  }
  return std::nullopt;
}

// Lays out what is pending: every layout of the tree, then the events posted meanwhile.
void Settle(QWidget* root)
{
  for (int pass = 0; pass < 2; ++pass) {
    if (QLayout* layout = root->layout())
      layout->activate();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
      if (QLayout* layout = widget->layout())
        layout->activate();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Checks one loaded layout; the problems found, one line each.
class LayoutChecker
{
public:
  explicit LayoutChecker(QSet<QString> declared) : m_declared(std::move(declared)) {}

  std::vector<std::string> Check(QWidget* root)
  {
    m_problems.clear();
    Settle(root);
    CheckContainer(root);
    return m_problems;
  }

private:
  bool IsDeclared(const QWidget* widget) const { return m_declared.contains(widget->objectName()); }

  // The nearest declared widget holding `widget`, or null.
  const QWidget* DeclaredParentOf(const QWidget* widget) const
  {
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
      if (IsDeclared(parent))
        return parent;
    }
    return nullptr;
  }

  static bool AreAlternates(const QWidget* a, const QWidget* b)
  {
    const QString first = a->property(kAlternateProperty).toString();
    const QString second = b->property(kAlternateProperty).toString();
    if (first.isEmpty() || second.isEmpty() || first == second)
      return false;
    const QString firstSet = first.section(QLatin1Char(':'), 0, 0);
    return !firstSet.isEmpty() && firstSet == second.section(QLatin1Char(':'), 0, 0);
  }

  void CheckText(QWidget* widget, const QRect& frame)
  {
    const std::optional<TextNeed> need = TextNeedOf(widget);
    if (!need)
      return;
    const bool tooWide = !need->heightOnly && need->size.width() > frame.width();
    const bool tooHigh = need->size.height() > frame.height();
    if (!tooWide && !tooHigh)
      return;
    std::ostringstream out;
    out << Describe(widget, frame) << ": its text \"" << need->text.toStdString() << "\" needs "
        << need->size.width() << " x " << need->size.height();
    m_problems.push_back(out.str());
  }

  // The pages of a tab or stacked view, each checked while shown. (A tab view shows its pages
  // through a stacked view of its own.)
  bool CheckPages(QWidget* container)
  {
    auto* stack = qobject_cast<QStackedWidget*>(container);
    if (stack == nullptr && qobject_cast<QTabWidget*>(container) != nullptr)
      stack = container->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (stack == nullptr)
      return false;
    const int current = stack->currentIndex();
    for (int index = 0; index < stack->count(); ++index) {
      stack->setCurrentIndex(index);
      Settle(container->window());
      CheckContainer(stack->widget(index));
    }
    stack->setCurrentIndex(current);
    return true;
  }

  // A group box (or a background view) beneath a control that it wholly holds draws its frame
  // around that control.
  static bool Frames(const QWidget* box, const QRect& boxFrame, const QWidget* control, const QRect& controlFrame)
  {
    const bool framing = qobject_cast<const QGroupBox*>(box) != nullptr || box->property(kBackgroundProperty).toBool();
    if (!framing || !boxFrame.contains(controlFrame) ||
        box->parentWidget() != control->parentWidget())
      return false;
    const QObjectList& stacking = box->parentWidget()->children();
    return stacking.indexOf(box) < stacking.indexOf(control);
  }

  // The spin arrows the code puts beside a field marked "stepper" keep clear of the field's
  // neighbours and stay inside its container.
  void CheckStepper(QWidget* container, const std::vector<QWidget*>& shown, const std::vector<QRect>& frames, size_t field)
  {
    const QRect arrows = StepperFrameBeside(frames[field]);
    const std::string owner = "the spin arrows at (" + std::to_string(arrows.x()) + ", " + std::to_string(arrows.y()) +
                              ") of " + Describe(shown[field], frames[field]);
    if (qobject_cast<QAbstractScrollArea*>(container) == nullptr && !container->rect().contains(arrows))
      m_problems.push_back(owner + " reach outside " + Describe(container, QRect(QPoint(0, 0), container->size())));
    for (size_t other = 0; other < shown.size(); ++other) {
      if (other == field || !arrows.intersects(frames[other]) || AreAlternates(shown[field], shown[other]) ||
          Frames(shown[other], frames[other], shown[field], arrows))
        continue;
      m_problems.push_back(owner + " overlap " + Describe(shown[other], frames[other]));
    }
  }

  void CheckContainer(QWidget* container)
  {
    if (CheckPages(container))
      return;
    std::vector<QWidget*> held;
    for (QWidget* widget : container->findChildren<QWidget*>()) {
      if (IsDeclared(widget) && DeclaredParentOf(widget) == container)
        held.push_back(widget);
    }
    // A scroll view's document may be larger than the view.
    const bool scrolls = qobject_cast<QAbstractScrollArea*>(container) != nullptr;
    std::vector<QWidget*> shown;
    std::vector<QRect> frames;
    for (QWidget* widget : held) {
      const QRect frame(widget->mapTo(container, QPoint(0, 0)), widget->size());
      const bool visible = widget->isVisibleTo(container);
      // Hidden controls' texts too, where they keep the frame the layout gives them: the code
      // shows them. (A managed layout sizes a control only once it is shown.)
      if (visible || widget->parentWidget()->layout() == nullptr)
        CheckText(widget, frame);
      if (!visible)
        continue;
      if (!scrolls && !container->rect().contains(frame))
        m_problems.push_back(Describe(widget, frame) + " reaches outside " +
                             Describe(container, QRect(QPoint(0, 0), container->size())));
      shown.push_back(widget);
      frames.push_back(frame);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]->property(kStepperProperty).toBool())
        CheckStepper(container, shown, frames, i);
      for (size_t j = i + 1; j < shown.size(); ++j) {
        if (!frames[i].intersects(frames[j]) || AreAlternates(shown[i], shown[j]) ||
            Frames(shown[i], frames[i], shown[j], frames[j]) || Frames(shown[j], frames[j], shown[i], frames[i]))
          continue;
        m_problems.push_back(Describe(shown[i], frames[i]) + " overlaps " + Describe(shown[j], frames[j]));
      }
    }
    for (QWidget* widget : held)
      CheckContainer(widget);
  }

  QSet<QString> m_declared;
  std::vector<std::string> m_problems;
};

// The application's font at a scale, for the life of the object.
class ScopedApplicationFont
{
public:
  explicit ScopedApplicationFont(int percent) : m_saved(QApplication::font())
  {
    QFont font = DefaultFont();
    if (font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else
      font.setPixelSize(font.pixelSize() * percent / 100);
    QApplication::setFont(font);
  }
  ~ScopedApplicationFont() { QApplication::setFont(m_saved); }
  ScopedApplicationFont(const ScopedApplicationFont&) = delete;
  ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

  // The font the application started with.
  static QFont DefaultFont()
  {
    static const QFont font = QApplication::font();
    return font;
  }

private:
  QFont m_saved;
};

// Loads a layout file as the program does, shows it offscreen and checks it.
struct LayoutResult
{
  std::string error;  // empty when the layout loaded
  std::vector<std::string> problems;
};

LayoutResult CheckLayoutFile(const QString& path, int percent)
{
  LayoutResult result;
  ScopedApplicationFont font(percent);
  QString error;
  std::unique_ptr<QWidget> root(LoadLayoutFile(path, nullptr, &error));
  if (root == nullptr) {
    result.error = "does not load: " + error.toStdString();
    return result;
  }
  root->setAttribute(Qt::WA_DontShowOnScreen);
  root->show();
  result.problems = LayoutChecker(DeclaredWidgetNames(path)).Check(root.get());
  // With VRIM_SCREENSHOT_DIR set, the laid-out window is kept as a picture to look at.
  const char* pictures = std::getenv("VRIM_SCREENSHOT_DIR");
  if (pictures != nullptr && pictures[0] != '\0') {
    QDir().mkpath(QString::fromUtf8(pictures));
    root->grab().save(QString::fromUtf8(pictures) + QLatin1Char('/') +
                      QFileInfo(path).completeBaseName() + QStringLiteral("-%1.png").arg(percent));
  }
  return result;
}

QString LayoutFolder()
{
  return QString::fromStdString(GetDefaultResourceModule().m_folder);
}

// The layout files of the resources, found when the tests are listed.
std::vector<std::string> LayoutFileNames()
{
  std::vector<std::string> names;
  const QStringList files = QDir(LayoutFolder()).entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name);
  for (const QString& file : files)
    names.push_back(file.toStdString());
  return names;
}

class LayoutOverlap : public ::testing::TestWithParam<std::tuple<std::string, int>>
{
protected:
  static void SetUpTestSuite()
  {
    ScopedApplicationFont::DefaultFont();
    RegisterProgramViewClasses();
  }
};

TEST_P(LayoutOverlap, ControlsKeepApartAndTextsFit)
{
  const auto& [file, percent] = GetParam();
  const LayoutResult result = CheckLayoutFile(LayoutFolder() + QLatin1Char('/') + QString::fromStdString(file), percent);
  ASSERT_EQ(result.error, "") << file;
  std::ostringstream out;
  for (const std::string& problem : result.problems)
    out << "\n  " << problem;
  EXPECT_TRUE(result.problems.empty()) << file << " at " << percent << "% of the default font ("
                                       << ScopedApplicationFont::DefaultFont().pointSizeF() << " pt):" << out.str();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::string, int>>& info)
{
  std::string name = std::get<0>(info.param);
  name = name.substr(0, name.rfind('.'));
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  }
  return name + "_" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Resources, LayoutOverlap,
                         ::testing::Combine(::testing::ValuesIn(LayoutFileNames()), ::testing::Values(100, 125)),
                         CaseName);

// The checker itself, over layouts written here.
class LayoutOverlapChecker : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { ScopedApplicationFont::DefaultFont(); }

  LayoutResult Check(const std::string& text, int percent = 100)
  {
    const std::string path = m_folder.File("Layout.ui");
    EXPECT_TRUE(vrimtest::WriteBytes(path, text));
    return CheckLayoutFile(QString::fromStdString(path), percent);
  }

  vrimtest::TempDir m_folder;
};

// The text of a layout of absolutely placed widgets; `inner` goes inside the root widget.
std::string Layout(const std::string& inner)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Test</class>\n"
         " <widget class=\"QWidget\" name=\"Test\">\n"
         "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>\n" +
         inner + " </widget>\n</ui>\n";
}

std::string Widget(const std::string& className, const std::string& name, int x, int y, int width, int height,
                   const std::string& extra = std::string(), const std::string& children = std::string())
{
  std::ostringstream out;
  out << "  <widget class=\"" << className << "\" name=\"" << name << "\"><property name=\"geometry\"><rect><x>" << x
      << "</x><y>" << y << "</y><width>" << width << "</width><height>" << height << "</height></rect></property>"
      << extra << children << "</widget>\n";
  return out.str();
}

std::string Text(const std::string& text)
{
  return "<property name=\"text\"><string>" + text + "</string></property>";
}

const std::string kHidden = "<property name=\"visible\"><bool>false</bool></property>";

std::string Alternate(const std::string& value)
{
  return "<property name=\"alternate\" stdset=\"0\"><string>" + value + "</string></property>";
}

// The one problem found in a layout, else what went otherwise.
std::string OnlyProblem(const LayoutResult& result)
{
  if (!result.error.empty())
    return result.error;
  if (result.problems.size() != 1)
    return std::to_string(result.problems.size()) + " problems";
  return result.problems[0];
}

TEST_F(LayoutOverlapChecker, ReportsOverlappingSiblingsWithNamesTagsAndFrames)
{
  const LayoutResult result =
      Check(Layout(Widget("QCheckBox", "m_checkOutline", 12, 12, 200, 22,
                          "<property name=\"tag\" stdset=\"0\"><number>" + std::to_string(uitest::TagOf("cOut")) +
                              "</number></property>" + Text("Outline")) +
                   Widget("QLineEdit", "m_editAngle", 150, 20, 60, 24)));
  EXPECT_EQ(OnlyProblem(result),
            "QCheckBox \"m_checkOutline\" 'cOut' at (12, 12) 200 x 22 overlaps QLineEdit \"m_editAngle\" at (150, 20) 60 x 24");
}

TEST_F(LayoutOverlapChecker, ReportsTextsWiderThanTheirFrames)
{
  const std::string text = "Row spacing between the rows:";
  const LayoutResult result = Check(Layout(Widget("QLabel", "lbl_rows", 12, 12, 40, 20, Text(text)) +
                                           Widget("QCheckBox", "m_check", 12, 40, 40, 22, Text(text)) +
                                           Widget("QPushButton", "m_button", 12, 70, 40, 28, Text(text)) +
                                           Widget("QLabel", "lbl_fits", 12, 110, 380, 20, Text("Rows:"))));
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.problems.size(), 3u);
  EXPECT_EQ(result.problems[0].rfind("QLabel \"lbl_rows\" at (12, 12) 40 x 20: its text \"" + text + "\" needs ", 0), 0u)
      << result.problems[0];
  EXPECT_EQ(result.problems[1].rfind("QCheckBox \"m_check\"", 0), 0u) << result.problems[1];
  EXPECT_EQ(result.problems[2].rfind("QPushButton \"m_button\"", 0), 0u) << result.problems[2];
}

TEST_F(LayoutOverlapChecker, ALargerFontMakesATightLabelTooNarrow)
{
  // Exactly as wide as its text at the default font.
  QLabel probe(QStringLiteral("Row spacing:"));
  const int width = probe.sizeHint().width();
  const std::string layout = Layout(Widget("QLabel", "lbl_rowsp", 12, 12, width, 30, Text("Row spacing:")));
  EXPECT_TRUE(Check(layout, 100).problems.empty());
  EXPECT_EQ(Check(layout, 125).problems.size(), 1u);
}

TEST_F(LayoutOverlapChecker, WordWrappedLabelsAreBoundedByTheirHeight)
{
  const std::string wrap = "<property name=\"wordWrap\"><bool>true</bool></property>";
  const std::string text = "A long hint that takes several lines in a narrow frame of its window";
  EXPECT_TRUE(Check(Layout(Widget("QLabel", "lbl_hint", 12, 12, 120, 200, wrap + Text(text)))).problems.empty());
  const LayoutResult result = Check(Layout(Widget("QLabel", "lbl_hint", 12, 12, 120, 20, wrap + Text(text))));
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("lbl_hint"), std::string::npos);
}

TEST_F(LayoutOverlapChecker, ControlsInsideOthersHiddenControlsAndAlternatesAreNoOverlap)
{
  const LayoutResult result = Check(Layout(
      // A box and the controls inside it.
      Widget("QGroupBox", "m_box", 10, 10, 380, 100, "",
             Widget("QLineEdit", "m_editInside", 10, 30, 100, 24) + Widget("QLineEdit", "m_editNext", 120, 30, 100, 24)) +
      // A control the layout hides under a shown one.
      Widget("QLineEdit", "m_editShown", 10, 120, 100, 24) + Widget("QLineEdit", "m_editHidden", 10, 120, 100, 24, kHidden) +
      // Two controls of one set the code shows one at a time.
      Widget("QLineEdit", "m_editGrid", 10, 160, 100, 24, Alternate("fill:grid")) +
      Widget("QLineEdit", "m_editRay", 10, 160, 100, 24, Alternate("fill:ray"))));
  ASSERT_EQ(result.error, "");
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();

  // Controls of one choice, or of different sets, are compared.
  const LayoutResult same = Check(Layout(Widget("QLineEdit", "m_editA", 10, 160, 100, 24, Alternate("fill:grid")) +
                                         Widget("QLineEdit", "m_editB", 10, 160, 100, 24, Alternate("fill:grid")) +
                                         Widget("QLineEdit", "m_editC", 10, 160, 100, 24, Alternate("size:ray"))));
  EXPECT_EQ(same.problems.size(), 3u);
  // Controls inside a box overlap each other like any others.
  const LayoutResult inside = Check(Layout(Widget(
      "QGroupBox", "m_box", 10, 10, 380, 100, "",
      Widget("QLineEdit", "m_editInside", 10, 30, 100, 24) + Widget("QLineEdit", "m_editNext", 100, 30, 100, 24))));
  ASSERT_EQ(inside.problems.size(), 1u);
  EXPECT_NE(inside.problems[0].find("m_editNext"), std::string::npos);
}

TEST_F(LayoutOverlapChecker, ABackgroundViewBeneathControlsFramesThem)
{
  const std::string background = "<property name=\"background\" stdset=\"0\"><bool>true</bool></property>";
  // Beneath the controls it holds, a marked view frames them.
  EXPECT_TRUE(Check(Layout(Widget("QWidget", "m_back", 0, 0, 400, 300, background) +
                           Widget("QLineEdit", "m_editName", 20, 20, 100, 24)))
                  .problems.empty());
  // Unmarked, or above the control, it overlaps it.
  EXPECT_EQ(Check(Layout(Widget("QWidget", "m_back", 0, 0, 400, 300) + Widget("QLineEdit", "m_editName", 20, 20, 100, 24)))
                .problems.size(),
            1u);
  EXPECT_EQ(Check(Layout(Widget("QLineEdit", "m_editName", 20, 20, 100, 24) +
                         Widget("QWidget", "m_back", 0, 0, 400, 300, background)))
                .problems.size(),
            1u);
}

TEST_F(LayoutOverlapChecker, EveryPageOfATabViewIsCheckedAlone)
{
  auto page = [](const std::string& name, const std::string& inner) {
    return "<widget class=\"QWidget\" name=\"" + name + "\"><attribute name=\"title\"><string>" + name +
           "</string></attribute>" + inner + "</widget>";
  };
  // The pages' controls share a place; only the second page's two controls overlap.
  const std::string tabs =
      Widget("QTabWidget", "m_tabs", 10, 10, 380, 280, "",
             page("pageOne", Widget("QLineEdit", "m_editOne", 10, 10, 100, 24)) +
                 page("pageTwo", Widget("QLineEdit", "m_editTwo", 10, 10, 100, 24) +
                                     Widget("QLineEdit", "m_editThree", 50, 10, 100, 24)));
  EXPECT_EQ(OnlyProblem(Check(Layout(tabs))),
            "QLineEdit \"m_editTwo\" at (10, 10) 100 x 24 overlaps QLineEdit \"m_editThree\" at (50, 10) 100 x 24");
}

TEST_F(LayoutOverlapChecker, SpinArrowsOfMarkedFieldsNeedRoomBesideThem)
{
  const std::string stepper = "<property name=\"stepper\" stdset=\"0\"><bool>true</bool></property>";
  // A unit right beside a field: room enough without arrows, too little with them.
  const std::string unit = Widget("QLabel", "lbl_mm", 86, 14, 30, 20, Text("mm"));
  EXPECT_TRUE(Check(Layout(Widget("QLineEdit", "m_editSize", 12, 12, 70, 24) + unit)).problems.empty());
  const LayoutResult crowded = Check(Layout(Widget("QLineEdit", "m_editSize", 12, 12, 70, 24, stepper) + unit));
  const QRect arrows = StepperFrameBeside(QRect(12, 12, 70, 24));
  EXPECT_EQ(OnlyProblem(crowded), "the spin arrows at (" + std::to_string(arrows.x()) + ", " + std::to_string(arrows.y()) +
                                     ") of QLineEdit \"m_editSize\" at (12, 12) 70 x 24 overlap QLabel \"lbl_mm\" at (86, 14) 30 x 20");
  // Arrows past the window's edge.
  const std::string edge = OnlyProblem(Check(Layout(Widget("QLineEdit", "m_editSize", 310, 12, 80, 24, stepper))));
  EXPECT_NE(edge.find("reach outside QWidget \"Test\""), std::string::npos) << edge;
}

TEST_F(LayoutOverlapChecker, TheArrowsFrameIsWhereTheCodePutsThem)
{
  uitest::LayoutFolder folder;
  uitest::InstallTestWindowLayout(folder);
  uitest::TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), uitest::kTestWindowClass, nullptr, 1));
  ASSERT_TRUE(dialog.m_Edit.AttachSpinArrows(0, 100, 5));
  QWidget* field = AsWidget(dialog.m_Edit.GetNativeView());
  QWidget* arrows = AsWidget(dialog.m_Edit.GetLittleArrows()->GetNativeView());
  ASSERT_NE(field, nullptr);
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(arrows->geometry(), StepperFrameBeside(field->geometry()));
}

TEST_F(LayoutOverlapChecker, FindsTheProgramLayouts)
{
  const std::vector<std::string> names = LayoutFileNames();
  EXPECT_GT(names.size(), 100u);
  EXPECT_NE(std::find(names.begin(), names.end(), "CDVNS_VrimRhinestoneWindowController2.ui"), names.end());
}

}  // namespace

}  // namespace layout_overlap_test
