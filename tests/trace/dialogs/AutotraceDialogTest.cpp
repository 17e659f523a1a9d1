// The trace window over its shipped layout: validation of the typed values, the opening values,
// the continue-tracing flow, Cancel, and the window's refusal to end while its worker runs.
#include <gtest/gtest.h>
#include <png.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "trace/AutotraceTestFakes.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_VrimAutotraceViews.h"
#include "ui/native/CDVNS_VrimCutLists.h"

namespace autotrace_dialog_test {

namespace {

using autotracetest::FakeHost;
using autotracetest::FakeTracer;

// Runs the worker's task at once on the test thread and records what the window asked.
class ScriptedDialog : public CDV_VrimAutotrace4Dialog
{
public:
  using CDV_VrimAutotrace4Dialog::CDV_VrimAutotrace4Dialog;

  // Does the whole life of a worker before returning: m_DuringWork, DoWork, m_AfterWork, then
  // OnWorkDone. A click that starts work therefore returns with the result taken over, and the
  // tests can check it on the next line.
  bool StartWorker(CDV_DialogWorkerThreadParams* params) override
  {
    delete params->m_pProgress;
    // The pointer is cleared because params is still handed to DoWork and OnWorkDone, which must
    // not meet the deleted object.
    params->m_pProgress = nullptr;
    if (m_DuringWork)
      m_DuringWork();
    DoWork(params);
    // At this point the worker has produced its result but the window has not accepted it, which
    // lets a test see what each side holds in between.
    if (m_AfterWork)
      m_AfterWork();
    OnWorkDone(params);
    return true;
  }

  // These accessors hand out the window's edit fields, so a test can set a text and then call
  // OnEditEnd or ControlsToData itself.
  CDV_ControlEditBox& Detail() { return m_editDespeckle; }
  CDV_ControlEditBox& DoubleLines() { return m_editRemoveDoubleLines; }
  CDV_ControlEditBox& Distance() { return m_Distance; }
  CDV_ControlEditBox& Level() { return m_editBrightness; }

  // Every message the window wanted to show, as title id and text id in order. An empty list at
  // the end proves that nothing was refused.
  std::vector<std::pair<int, int>> m_Messages;
  // Answers to the continue question, used from the front, one for each time it is asked.
  std::deque<int64_t> m_Answers;
  int m_nAsked = 0;
  std::function<void()> m_DuringWork;
  std::function<void()> m_AfterWork;  // the worker has returned, its completion has not run

protected:
  // Recording the ids in place of opening a message box keeps the test from waiting for a user.
  void ShowTraceMessage(int titleId, int textId) override { m_Messages.emplace_back(titleId, textId); }
  int64_t AskContinueTracing() override
  {
    ++m_nAsked;
    // Taking the front of an empty deque is undefined, so a test that queued no answer, or too
    // few, gets Cancel.
    if (m_Answers.empty())
      return kDV_EndCancel;
    const int64_t answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
  }
};

using uitest::Click;
using uitest::Find;
using uitest::IsNotHiddenOrFail;

// Writes a 24-bit picture whose pixel (x, y) is colour(x, y) (0x00BBGGRR).
bool WritePicture(const std::string& path, int64_t width, int64_t height,
                  const std::function<uint32_t(int64_t, int64_t)>& colour)
{
  std::vector<uint8_t> pixels;
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      // The lowest byte goes first, so the pixel is stored as red, green, blue: 0x0000FF is red
      // and 0xFF0000 is blue.
      pixels.push_back(uint8_t(c & 0xFF));
      pixels.push_back(uint8_t((c >> 8) & 0xFF));
      pixels.push_back(uint8_t((c >> 16) & 0xFF));
    }
  return WritePngFile(width, height, 24, pixels.data(), CDV_Path(path));
}

std::string TextOf(const char* tag)
{
  // Reading the Qt property by name serves labels, buttons and line edits alike, without a cast
  // for each. The tag must exist in the layout, as the result of Find is used directly.
  return Find(tag)->property("text").toString().toStdString();
}

// Picks an entry of a drop list as the user does.
bool Choose(const char* tag, int index)
{
  auto* combo = qobject_cast<QComboBox*>(Find(tag));
  if (combo == nullptr || index >= combo->count())
    return false;
  combo->setCurrentIndex(index);
  // Setting the index from code does not emit activated, which Qt keeps for the user's own choice,
  // so it is emitted by hand. It is sent even if the entry was already current.
  emit combo->activated(index);
  return true;
}

bool Slide(const char* tag, int value)
{
  auto* slider = qobject_cast<QAbstractSlider*>(Find(tag));
  if (slider == nullptr)
    return false;
  // QAbstractSlider limits the value to its range and signals only a change, so a test must pick a
  // value within the range that differs from the current one.
  slider->setValue(value);
  return true;
}

// An image object of a picture 30 x 15 pixels at 150 dpi: red on the left half, blue on the
// right half, placed at (1, 2) inches.
CDV_VrimObjectImage* NewHalvesImage()
{
  CDV_Image picture;
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 30; ++x) {
      // Columns 0 to 14 are red and 15 to 29 blue, so the centre column 30 / 2 = 15 is the first
      // blue one.
      const bool left = x < 15;
      pixels.insert(pixels.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255)});
    }
  picture.Create32(30, 15, 24, pixels.data());
  // The resolution is set before the image object takes the picture. At 150 dpi the 30 x 15 pixels
  // measure 0.2 x 0.1 inch.
  picture.m_nResolutionX = picture.m_nResolutionY = 150;
  auto* image = new CDV_VrimObjectImage();
  image->SetFromImage(picture, 1 | 8);
  image->SetPosition(1.0, 2.0);
  // The caller owns the returned object; the tests put it into a unique_ptr and lend the host a
  // plain pointer.
  return image;
}

class AutotraceDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The peers are registered before a test opens the window from its layout.
    RegisterAutotraceWindowPeers(kDV_AutotraceLayoutName);
    RegisterCutListPeers();  // the scroll views' peers, as at start-up
    m_picture = m_dir.File("picture.png");
    ASSERT_TRUE(WritePicture(m_picture, 4, 4, [](int64_t, int64_t) { return 0u; }));
  }
  void TearDown() override { uitest::Flush(); }

  // Runs the window; a picture is loaded first unless the test loads its own.
  int64_t Run(const std::function<void()>& action)
  {
    // Opens the window, runs the action inside it and returns the code it ended with. Each action
    // closes the window itself, with "not!" for Cancel or "ok  " for OK. An ASSERT within an
    // action leaves only that lambda, so tests copy values out and check them after the run.
    return uitest::RunDoModal(m_dialog, kDV_AutotraceLayoutName, [&] {
      if (m_bLoad) {
        // Loading takes two calls: LoadSourceImage reads the picture, and OnSourceLoaded then
        // brings the window's controls up to date.
        EXPECT_TRUE(m_dialog.LoadSourceImage(CDV_Path(m_picture)));
        m_dialog.OnSourceLoaded();
      }
      action();
    });
  }

  vrimtest::TempDir m_dir;
  std::string m_picture;
  bool m_bLoad = true;
  FakeHost m_host;
  FakeTracer m_tracer;
  // The window keeps the addresses of the host and the tracer, so it is declared after them and
  // destroyed before them.
  ScriptedDialog m_dialog{&m_host, &m_tracer};
};

TEST_F(AutotraceDialogTest, DetailAboveHundredIsRefusedAndZeroMeansSpeckleHundred)
{
  const int64_t code = Run([&] {
    m_dialog.Detail().SetText("150", false);
    m_dialog.OnEditEnd(&m_dialog.Detail());
    // The refused 150 leaves the stored value at 2.
    EXPECT_EQ(m_host.m_Options.turdSize, 2);
    ASSERT_TRUE(Click("bAup"));  // the update reads the fields first and stops
    EXPECT_EQ(m_tracer.m_nSingle, 0);
    m_dialog.Detail().SetText("0", false);
    m_dialog.OnEditEnd(&m_dialog.Detail());
    EXPECT_EQ(m_host.m_Options.turdSize, 100);
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  // One refusal comes from leaving the field and one from the update button, which reads the same
  // 150 again. The 0 is accepted without a message.
  EXPECT_EQ(m_dialog.m_Messages, (std::vector<std::pair<int, int>>{{10001, 3018}, {10001, 3018}}));
}

TEST_F(AutotraceDialogTest, OpeningValuesShowTheBlackLevelOnTheFullByteScale)
{
  m_host.m_Options.threshold = 0.8;
  std::string shown;
  Run([&] {
    m_dialog.Level().SetText("12", false);
    ASSERT_TRUE(Click("bDef"));
    shown = qobject_cast<QLineEdit*>(Find("eAub"))->text().toStdString();
    ASSERT_TRUE(Click("not!"));
  });
  // The black level is kept as a fraction and shown in bytes: 0.8 x 255 = 204. The typed 12 is
  // gone after the click.
  EXPECT_EQ(shown, "204");
}

TEST_F(AutotraceDialogTest, ContinueAnsweredOkKeepsTheWindowAndAddsASecondTrace)
{
  m_host.m_bContinue = true;
  // The first OK keeps the window open for another trace; the Cancel after the second trace means
  // no more tracing, and the window ends with OK and places what it has.
  m_dialog.m_Answers = {kDV_EndOK, kDV_EndCancel};
  bool imageButtonAfterFirst = true;
  const int64_t code = Run([&] {
    ASSERT_TRUE(Click("ok  "));
    EXPECT_EQ(m_dialog.GetTraceCount(), 1);
    // A trace that is continued is only collected; placing waits until the window ends.
    EXPECT_TRUE(m_host.m_placed.empty());
    imageButtonAfterFirst = Find("bAui")->isEnabled();
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(imageButtonAfterFirst);
  EXPECT_EQ(m_tracer.m_nSingle, 2);
  EXPECT_EQ(m_dialog.m_nAsked, 2);
  ASSERT_EQ(m_host.m_placed.size(), 1u);
  CDV_VrimObject* placed = m_host.m_placed[0];
  EXPECT_TRUE(placed->IsContainerKind());
  // Both traces arrive as the two children of one container, placed in a single call.
  EXPECT_EQ(placed->GetChildCount(), 2);
  EXPECT_EQ(m_host.m_placedFlags[0], 0x12u);
  EXPECT_TRUE(m_host.m_bContinue);
}

TEST_F(AutotraceDialogTest, CancelAfterContinuingAddsNothing)
{
  m_host.m_bContinue = true;
  m_dialog.m_Answers = {kDV_EndOK};
  const int64_t code = Run([&] {
    ASSERT_TRUE(Click("ok  "));
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  // The collected trace is still counted after Cancel, but it never reaches the host.
  EXPECT_EQ(m_dialog.GetTraceCount(), 1);
  EXPECT_TRUE(m_host.m_placed.empty());
}

TEST_F(AutotraceDialogTest, NeitherCancelNorClosingEndsTheWindowWhileTheWorkerRuns)
{
  bool workingSeen = false;
  m_dialog.m_DuringWork = [&] {
    // The hook runs inside StartWorker, so both marks must already be set when the window starts
    // its worker.
    workingSeen = m_dialog.IsWorking() && m_dialog.EditState().m_bBusy;
    // Cancel and closing are sent straight to the window, since the disabled button cannot be
    // clicked. Had either been obeyed, the run would return Cancel and not OK.
    m_dialog.OnCommand(kDV_EndCancel, nullptr);
    m_dialog.OnClose();
    EXPECT_FALSE(Find("not!")->isEnabled());
  };
  const int64_t code = Run([&] { ASSERT_TRUE(Click("ok  ")); });
  EXPECT_TRUE(workingSeen);
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_EQ(m_host.m_placed.size(), 1u);
  EXPECT_FALSE(m_dialog.IsWorking());
  EXPECT_FALSE(m_dialog.EditState().m_bBusy);
}

TEST_F(AutotraceDialogTest, PreviewTraceShowsTheResultAndPlacesNothing)
{
  const int64_t code = Run([&] {
    ASSERT_TRUE(Click("bAup"));
    // A preview trace leaves runFlag true; after StartSaveSvg it is false.
    EXPECT_TRUE(m_host.m_Options.runFlag);
    EXPECT_EQ(qobject_cast<QWidget*>(Find("sNod"))->property("text").toString().toStdString(), "4");
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_tracer.m_nSingle, 1);
  EXPECT_TRUE(m_host.m_placed.empty());
}

TEST_F(AutotraceDialogTest, AOneBitPictureOpenedInTheWindowIsTracedFromItsBits)
{
  // The same 4 x 4 black picture as a PNG of one bit a pixel (grey 0 black).
  const std::string bits = m_dir.File("bits.png");
  {
    // The file is written through libpng directly because WritePicture makes only 24-bit pictures.
    FILE* file = std::fopen(bits.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, 4, 4, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four pixels of one bit fit into one byte, so a single zero byte is a whole black row.
    uint8_t row[1] = {0};
    for (int y = 0; y < 4; ++y)
      png_write_row(png, row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing the file flushes it, which must happen before the window reads the picture.
    std::fclose(file);
  }
  m_bLoad = false;
  for (const std::string& picture : {m_picture, bits})
  {
    const int64_t code = Run([&] {
      ASSERT_TRUE(m_dialog.LoadSourceImage(CDV_Path(picture)));
      m_dialog.OnSourceLoaded();
      ASSERT_TRUE(Click("bAup"));
      ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
  }
  // The 24-bit picture is traced from its bytes, the 1-bit one from its bits.
  EXPECT_EQ(m_tracer.m_Bits, (std::vector<bool>{false, true}));
}

TEST_F(AutotraceDialogTest, SavingWritesTheAccumulatedResultAndKeepsTheWindowOpen)
{
  m_dialog.SetSourcePath(CDV_Path("/pictures/cat.png"));
  const int64_t code = Run([&] {
    EXPECT_TRUE(m_dialog.StartSaveSvg(CDV_Path("/out/cat.png.svg")));
    ASSERT_EQ(m_host.m_Written.size(), 1u);
    // The host is handed the collected result itself, not a copy: the two pointers are equal.
    EXPECT_EQ(m_host.m_Written[0].first, m_dialog.GetAccumulated());
    EXPECT_EQ(m_host.m_Written[0].second, "/out/cat.png.svg");
    EXPECT_FALSE(m_host.m_Options.runFlag);
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(m_host.m_placed.empty());
}

TEST_F(AutotraceDialogTest, ControllerHandsOutTheViewsByTag)
{
  bool previewFound = false, paletteFound = false, tracking = false, firstActivationOnce = false;
  Run([&] {
    auto* controller = qobject_cast<CDVNS_VrimAutotraceWindowController*>(uitest::ModalController());
    // The cast gives null for another kind of controller, and the lines below use the pointer, so
    // the test stops here in that case.
    ASSERT_NE(controller, nullptr);
    QWidget* preview = controller->GetNativeControl(uitest::TagOf("uPrv"));
    previewFound = qobject_cast<CDVNS_VrimAutotracePreviewNSView*>(preview) != nullptr;
    paletteFound =
        qobject_cast<CDVNS_VrimAutotracePaletteNSView*>(controller->GetNativeControl(uitest::TagOf("uPlv"))) != nullptr;
    // Moves without a pressed button reach the preview too.
    tracking = preview != nullptr && preview->hasMouseTracking();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(uitest::ModalWindow(), &activate);
    // Opening the window may have activated it already, so the count is taken after one activation
    // and the next must add exactly one.
    const int32_t afterFirst = controller->GetBecomeKeyCount();
    QCoreApplication::sendEvent(uitest::ModalWindow(), &activate);
    firstActivationOnce = controller->GetBecomeKeyCount() == afterFirst + 1;
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(previewFound);
  EXPECT_TRUE(paletteFound);
  EXPECT_TRUE(tracking);
  EXPECT_TRUE(firstActivationOnce);
}

TEST_F(AutotraceDialogTest, SelectedImageIsDrawnAtItsOwnResolutionAndTracedOnFirstActivation)
{
  std::unique_ptr<CDV_VrimObjectImage> image(NewHalvesImage());
  m_host.m_pSelected = image.get();
  // No file is loaded: the window takes the host's selected image as its source when it opens.
  m_bLoad = false;
  std::string label, size, file;
  bool inPrivateRoot = false, pendingBefore = false, pendingAfter = true, modeEnabled = false;
  int tracesBefore = -1, tracesAfter = -1;
  Run([&] {
    label = TextOf("sAui");
    size = TextOf("sSiz");
    file = m_dialog.GetSourcePath().GetFileName();
    inPrivateRoot = IsInsidePrivateTempRoot(m_dialog.GetSourcePath().GetPathString());
    modeEnabled = Find("mMod")->isEnabled();
    // The first trace of a selection waits for the window to become active. Until then it is only
    // marked as pending and the tracer has not been called.
    pendingBefore = m_dialog.IsTracePending();
    tracesBefore = m_tracer.m_nSingle;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(uitest::ModalWindow(), &activate);
    tracesAfter = m_tracer.m_nSingle;
    pendingAfter = m_dialog.IsTracePending();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(label, "(selection)");
  // The drawing keeps the picture's own 150 dpi. Drawn at 96 dpi, its width of 0.2 inch would give
  // only about 19 pixels.
  EXPECT_EQ(size, "(30 x 15)");
  EXPECT_EQ(file, "trace_selection.png");
  EXPECT_TRUE(inPrivateRoot);
  EXPECT_TRUE(modeEnabled);
  EXPECT_EQ(m_dialog.GetSourceKind(), 2);
  EXPECT_EQ(m_dialog.GetTracedImageObject(), image.get());
  // The centre pixel (15, 7) lies in the blue half.
  EXPECT_EQ(m_host.m_Options.pickedColour, 0xFFFF0000u);
  EXPECT_TRUE(pendingBefore);
  EXPECT_EQ(tracesBefore, 0);
  EXPECT_EQ(tracesAfter, 1);
  EXPECT_FALSE(pendingAfter);
}

TEST_F(AutotraceDialogTest, SettingsStayDisabledUntilAPictureIsChosen)
{
  m_bLoad = false;
  CDV_String prompt;
  // The prompt is read from the string table, so the comparison below follows a change of its
  // wording.
  ASSERT_TRUE(prompt.LoadString(kDV_StringIdTraceNoImage));
  Run([&] {
    EXPECT_FALSE(Find("mMod")->isEnabled());
    EXPECT_FALSE(Find("lAub")->isEnabled());
    EXPECT_FALSE(Find("bAup")->isEnabled());
    EXPECT_EQ(TextOf("sAui"), prompt.GetBuffer());
    EXPECT_EQ(TextOf("sSiz"), "");
    // The same open window now receives a picture, and the controls that were disabled above must
    // come alive without reopening it.
    ASSERT_TRUE(m_dialog.LoadSourceImage(CDV_Path(m_picture)));
    m_dialog.OnSourceLoaded();
    EXPECT_TRUE(Find("mMod")->isEnabled());
    EXPECT_TRUE(Find("lAub")->isEnabled());
    EXPECT_EQ(TextOf("sAui"), "picture.png");
    EXPECT_EQ(TextOf("sSiz"), "(4 x 4)");
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(m_dialog.GetSourceKind(), 1);
}

TEST_F(AutotraceDialogTest, UnreadablePictureShowsTheLoadMessage)
{
  m_bLoad = false;
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("broken.png"), "not a picture"));
  Run([&] {
    EXPECT_FALSE(m_dialog.LoadSourceImage(CDV_Path(m_dir.File("broken.png"))));
    // The completion is called after a failed load as well. The single message expected at the end
    // covers both calls.
    m_dialog.OnSourceLoaded();
    EXPECT_FALSE(Find("mMod")->isEnabled());
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(m_dialog.IsLoadFailed());
  EXPECT_EQ(m_dialog.m_Messages, (std::vector<std::pair<int, int>>{{3022, 3023}}));
}

TEST_F(AutotraceDialogTest, BackgroundButtonNeedsABackgroundAndMarksThePlacedResult)
{
  m_bLoad = false;
  bool hiddenWithoutSource = false;
  Run([&] {
    hiddenWithoutSource = !IsNotHiddenOrFail("bBkg");
    // The button is hidden here, so its command is sent directly; the window must refuse it with a
    // message and keep its source unmarked.
    m_dialog.OnCommand(uitest::TagOf("bBkg"), nullptr);
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(hiddenWithoutSource);
  EXPECT_EQ(m_dialog.m_Messages, (std::vector<std::pair<int, int>>{{10000, 3211}}));
  EXPECT_FALSE(m_dialog.IsSourceBackground());
}

TEST_F(AutotraceDialogTest, TracedBackgroundIsPlacedWithTheBackgroundMark)
{
  std::unique_ptr<CDV_VrimObjectImage> image(NewHalvesImage());
  m_host.m_pBackground = image.get();
  m_host.m_bBackgroundSource = true;
  m_bLoad = false;
  bool shown = false;
  std::string label;
  const int64_t code = Run([&] {
    shown = IsNotHiddenOrFail("bBkg");
    ASSERT_TRUE(Click("bBkg"));
    label = TextOf("sAui");
    // Choosing the background already traces it once as a preview, before OK is pressed.
    EXPECT_EQ(m_tracer.m_nSingle, 1);  // the preview trace of the new picture
    EXPECT_TRUE(m_host.m_Options.runFlag);
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(shown);
  EXPECT_EQ(label, "(selection)");
  EXPECT_TRUE(m_dialog.IsSourceBackground());
  ASSERT_EQ(m_host.m_placed.size(), 1u);
  EXPECT_EQ(m_host.m_placedFlags[0], 0x12u);
  // The user tag 1 on the placed object is the mark that it came from the background.
  EXPECT_EQ(m_host.m_placed[0]->Rare().m_nUserTag, 1);
  EXPECT_TRUE(m_dialog.m_Messages.empty());
}

TEST_F(AutotraceDialogTest, ResampleListScalesThePictureAndKeepsTheCropInPlace)
{
  ASSERT_TRUE(WritePicture(m_picture, 10, 8, [](int64_t, int64_t) { return 0u; }));
  std::vector<int64_t> tripled, back;
  int64_t width = 0, height = 0, workingWidth = 0, workingHeight = 0;
  Run([&] {
    CDV_VrimAutotrace4EditState& edit = m_dialog.EditState();
    // The crop is set in pixels of the 10 x 8 picture; at three times the size each edge must be
    // multiplied too, giving 6, 6, 18, 12 in 30 x 24.
    edit.m_nCropLeft = 2, edit.m_nCropTop = 2, edit.m_nCropRight = 6, edit.m_nCropBottom = 4;
    ASSERT_TRUE(Choose("mSmp", 2));  // "x 3.0"
    width = m_dialog.GetPrepare().m_Source.GetWidth();
    height = m_dialog.GetPrepare().m_Source.GetHeight();
    workingWidth = m_dialog.GetPrepare().m_Working.GetWidth();
    workingHeight = m_dialog.GetPrepare().m_Working.GetHeight();
    tripled = {edit.m_nCropLeft, edit.m_nCropTop, edit.m_nCropRight, edit.m_nCropBottom};
    // Going back to the first entry must give the exact starting crop, so repeated changes of the
    // list do not shift it.
    ASSERT_TRUE(Choose("mSmp", 0));
    back = {edit.m_nCropLeft, edit.m_nCropTop, edit.m_nCropRight, edit.m_nCropBottom};
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(width, 30);
  EXPECT_EQ(height, 24);
  EXPECT_EQ(workingWidth, 30);
  EXPECT_EQ(workingHeight, 24);
  EXPECT_EQ(tripled, (std::vector<int64_t>{6, 6, 18, 12}));
  EXPECT_EQ(back, (std::vector<int64_t>{2, 2, 6, 4}));
  EXPECT_EQ(m_host.m_Options.resamplePercent, 100);
}

TEST_F(AutotraceDialogTest, LevelSliderSetsTheBlackLevelAndPreparesAtOnce)
{
  ASSERT_TRUE(WritePicture(m_picture, 4, 4, [](int64_t, int64_t) { return 0x646464u; }));  // grey 100
  std::string shown;
  int low = -1, high = -1;
  Run([&] {
    ASSERT_TRUE(Slide("lAub", 90));
    shown = TextOf("eAub");
    // Grey 100 lies above the level 90 and turns white; at 120 below, it lies under the level and
    // turns black. The working picture is read right after the slider moves, without the update
    // button.
    low = m_dialog.GetPrepare().m_Working.GetPixelPtr(1, 1)[0];
    ASSERT_TRUE(Slide("lAub", 120));
    high = m_dialog.GetPrepare().m_Working.GetPixelPtr(1, 1)[0];
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(shown, "90");
  EXPECT_EQ(low, 255);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(m_host.m_Options.GetThreshold255(), 120);
  // Moving the slider prepared the picture itself, so nothing is left waiting to be prepared.
  EXPECT_FALSE(m_dialog.IsDirty());
}

TEST_F(AutotraceDialogTest, PickingTakesTheClickedColourAndEndsPicking)
{
  m_host.m_Options.traceMode = 2;
  std::string hover;
  bool hintWhilePicking = false, levelWhilePicking = true, imageButtonWhilePicking = true;
  bool hintAfter = true, levelAfter = false, colourButtonShown = false;
  int32_t previewMode = -1;
  Run([&] {
    colourButtonShown = IsNotHiddenOrFail("bCol");
    ASSERT_TRUE(Click("bCol"));
    hintWhilePicking = IsNotHiddenOrFail("sChc");
    levelWhilePicking = IsNotHiddenOrFail("lAub");
    imageButtonWhilePicking = Find("bAui")->isEnabled();
    EXPECT_EQ(m_dialog.GetPreviewControl().GetMode(), kVrimTracePreviewPickColor);
    // Calling an empty std::function throws, so the test first makes sure that picking has
    // installed its hover handler.
    ASSERT_TRUE(m_dialog.EditState().m_OnColorHover);
    m_dialog.EditState().m_OnColorHover(0xFF00FF00u);
    hover = TextOf("sRgb");
    // The picked value is stored as it comes, with its alpha byte, and the same call ends picking:
    // the hint goes, the level slider returns and the preview is back to normal.
    m_dialog.EditState().m_OnColorPicked(0xFF123456u);
    hintAfter = IsNotHiddenOrFail("sChc");
    levelAfter = IsNotHiddenOrFail("lAub");
    previewMode = m_dialog.GetPreviewControl().GetMode();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(colourButtonShown);
  EXPECT_TRUE(hintWhilePicking);
  EXPECT_FALSE(levelWhilePicking);
  EXPECT_FALSE(imageButtonWhilePicking);
  EXPECT_EQ(hover, "R: 0; G: 255; B: 0");
  EXPECT_EQ(m_host.m_Options.pickedColour, 0xFF123456u);
  EXPECT_FALSE(hintAfter);
  EXPECT_TRUE(levelAfter);
  EXPECT_EQ(previewMode, kVrimTracePreviewNormal);
}

struct UnitCase
{
  int64_t unit;
  const char* shown;   // 0.1 in
  const char* typed;
  // The value the options must hold after typing: 5.08 at 25.4 to the inch is 0.2, and 1.27 at
  // 2.54 to the inch is 0.5.
  double stored;       // inches
};

class AutotraceUnitTest : public AutotraceDialogTest, public ::testing::WithParamInterface<UnitCase>
{
};

TEST_P(AutotraceUnitTest, OffsetDistanceIsShownAndReadInTheDocumentUnit)
{
  const UnitCase& c = GetParam();
  m_host.m_nUnit = c.unit;
  m_host.m_Options.auxDistance = 0.1;
  std::string shown;
  Run([&] {
    shown = TextOf("eShs");
    m_dialog.Distance().SetText(c.typed, false);
    // Reading the controls converts the typed text from the document's unit back to inches, the
    // unit in which the options keep the distance.
    ASSERT_TRUE(m_dialog.ControlsToData());
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(shown, c.shown);
  EXPECT_NEAR(m_host.m_Options.auxDistance, c.stored, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Units, AutotraceUnitTest,
                         ::testing::Values(UnitCase{1, "0.100", "0.25", 0.25}, UnitCase{2, "2.540", "5.08", 0.2},
                                           UnitCase{3, "0.254", "1.27", 0.5}));

TEST_F(AutotraceDialogTest, OutOfDateHintFollowsThePreviewAndTheDoubleLineField)
{
  // Each flag starts at the opposite of what is expected, so a run that stops early fails the
  // checks at the end.
  bool afterLoad = true, afterTrace = true, afterEdit = false;
  Run([&] {
    afterLoad = IsNotHiddenOrFail("sAup");
    ASSERT_TRUE(Click("bAup"));
    afterTrace = IsNotHiddenOrFail("sAup");
    m_dialog.DoubleLines().SetText("5", false);
    // The text is set from code, so the end of editing is reported by hand; that is what makes the
    // hint appear.
    m_dialog.OnEditEnd(&m_dialog.DoubleLines());
    afterEdit = IsNotHiddenOrFail("sAup");
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_FALSE(afterLoad);
  EXPECT_FALSE(afterTrace);
  EXPECT_TRUE(afterEdit);
}

TEST_F(AutotraceDialogTest, FilterBoxesStoreTheirFlagsAndPrepareAgain)
{
  Run([&] {
    ASSERT_TRUE(Click("cDsp"));
    EXPECT_TRUE(m_host.m_Options.medianFilter);
    EXPECT_FALSE(m_dialog.IsDirty());
    // The filter has been applied to the picture, but the last trace was made without it, so the
    // hint that the preview is out of date appears although nothing is dirty.
    EXPECT_TRUE(IsNotHiddenOrFail("sAup"));
    ASSERT_TRUE(Click("cAlc"));
    EXPECT_TRUE(m_host.m_Options.useAlpha);
    ASSERT_TRUE(Click("not!"));
  });
}

// The filter, output and corner controls of the window reach the trace options when the preview
// is updated.
TEST_F(AutotraceDialogTest, OutputAndFilterControlsReachTheOptionsOnUpdate)
{
  const struct
  {
    const char* tag;
    // A pointer to member lets one loop read a different flag of the options for each box.
    bool CDV_TraceOptions::*flag;
  } boxes[] = {{"cHpf", &CDV_TraceOptions::highPassA}, {"cLpf", &CDV_TraceOptions::highPassB},
               {"cImg", &CDV_TraceOptions::groupWithSource}, {"cBlk", &CDV_TraceOptions::extraFlag2},
               {"cAub", &CDV_TraceOptions::extraFlag3}};
  const struct
  {
    const char* tag;
    const char* typed;
    int64_t stored;
    // A plain function pointer is enough, as the lambdas capture nothing. It also allows a getter
    // such as GetCornerPercent, which a pointer to a data member could not name.
    int64_t (*read)(const CDV_TraceOptions&);
  } fields[] = {
      {"eHpf", "7", 7, [](const CDV_TraceOptions& o) { return o.highPassLevel; }},
      {"eLpf", "9", 9, [](const CDV_TraceOptions& o) { return o.secondLevel; }},
      {"eRdb", "250", 100, [](const CDV_TraceOptions& o) { return o.doubleLineTolerance; }},
      {"eAuc", "50", 50, [](const CDV_TraceOptions& o) { return o.GetCornerPercent(); }},
  };
  Run([&] {
    for (const auto& box : boxes) {
      // The earlier state is read first, so the check holds whether a flag starts on or off.
      const bool before = m_host.m_Options.*box.flag;
      ASSERT_TRUE(Click(box.tag)) << box.tag;
      ASSERT_TRUE(Click("bAup"));
      EXPECT_EQ(m_host.m_Options.*box.flag, !before) << box.tag;
    }
    for (const auto& field : fields) {
      auto* edit = qobject_cast<QLineEdit*>(Find(field.tag));
      ASSERT_NE(edit, nullptr) << field.tag;
      // Setting the text from code does not count as the user's editing, so the value reaches the
      // options through the update button. The typed 250 for the double lines is stored as 100,
      // its upper limit.
      edit->setText(field.typed);
      ASSERT_TRUE(Click("bAup"));
      EXPECT_EQ(field.read(m_host.m_Options), field.stored) << field.tag;
    }
    ASSERT_TRUE(Click("not!"));
  });
}

TEST_F(AutotraceDialogTest, ModeListPreparesColourLayersAndTracesTheOtherModes)
{
  // The odd starting value cannot be mistaken for the expected 0, so the check also proves that
  // the hook ran.
  size_t paletteBeforeCompletion = 99;
  m_dialog.m_AfterWork = [&] { paletteBeforeCompletion = m_dialog.GetTracePaletteCount(); };
  Run([&] {
    EXPECT_TRUE(IsNotHiddenOrFail("bMsk"));
    EXPECT_FALSE(IsNotHiddenOrFail("uPls"));
    EXPECT_FALSE(IsNotHiddenOrFail("uPlv"));
    ASSERT_TRUE(Choose("mMod", 1));
    // The hook is removed here because the later mode changes start the worker again and would
    // overwrite the recorded count.
    m_dialog.m_AfterWork = nullptr;
    // The palette control is shown the new colours only once the worker's result is taken over.
    EXPECT_EQ(paletteBeforeCompletion, 0u);
    EXPECT_GT(m_dialog.GetTracePaletteCount(), 0u);
    EXPECT_EQ(m_host.m_Options.traceMode, 1);
    // Mode 1 only prepares its colour layers and calls no tracer, while mode 2 below traces once
    // as soon as it is chosen.
    EXPECT_EQ(m_tracer.m_nSingle, 0);
    EXPECT_TRUE(m_dialog.HasTracePalette());
    EXPECT_TRUE(IsNotHiddenOrFail("uPls"));
    EXPECT_FALSE(IsNotHiddenOrFail("bMsk"));
    ASSERT_TRUE(Choose("mMod", 2));
    EXPECT_EQ(m_host.m_Options.traceMode, 2);
    EXPECT_EQ(m_tracer.m_nSingle, 1);
    EXPECT_FALSE(IsNotHiddenOrFail("uPls"));
    EXPECT_EQ(TextOf("bMsk"), "Apply Mask");
    ASSERT_TRUE(Choose("mMod", 4));
    EXPECT_EQ(TextOf("bMsk"), "Update Foreground");
    ASSERT_TRUE(Click("not!"));
  });
}

TEST_F(AutotraceDialogTest, PreviewZoomAndUpdateControlsCarryTheirTooltips)
{
  std::vector<std::string> tips;
  Run([&] {
    // The order of these tags must match the order of the expected texts below.
    for (const char* tag : {"uPrv", "bZmi", "bZmo", "bZmf", "bAup", "bAus"})
      tips.push_back(Find(tag)->toolTip().toStdString());
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(tips, (std::vector<std::string>{
                      "The picture to trace. Drag the frame or its handles to crop; in Draw Mask mode, paint the mask.",
                      "Zoom in", "Zoom out", "Fit the picture into the view",
                      "Trace the picture again with the current settings", "Save the trace as an SVG file"}));
}

TEST_F(AutotraceDialogTest, RefusedValuesAndLoadFailuresHaveTheirTexts)
{
  // The validation title names what went wrong with a typed value, whatever the field.
  const std::pair<int, const char*> texts[] = {{10001, "Invalid value"},
                                               {3022, "Picture not loaded"},
                                               {3023, "The picture could not be read."},
                                               {3211, "This page has no background picture to trace."}};
  for (const auto& [id, text] : texts) {
    CDV_String loaded;
    ASSERT_TRUE(loaded.LoadString(id)) << id;
    // The contents of the two C strings are compared, not their addresses.
    EXPECT_STREQ(loaded.GetBuffer(), text) << id;
  }
}

TEST_F(AutotraceDialogTest, MaskButtonRerunsTheCutOutFromThePaintedMask)
{
  // A dark square on a light ground; the crop leaves the top left corner out of the cut-out.
  ASSERT_TRUE(WritePicture(m_picture, 40, 30, [](int64_t x, int64_t y) {
    return x >= 18 && x < 32 && y >= 14 && y < 26 ? 0x202020u : 0xE0E0E0u;
  }));
  int before = -1, after = -1, label = -1;
  uint8_t initialised = 0;
  Run([&] {
    CDV_VrimAutotrace4EditState& edit = m_dialog.EditState();
    // The crop starts at (10, 10), so the pixel (5, 5) used below lies outside it, while the dark
    // square from (18, 14) to (32, 26) lies fully inside.
    edit.m_nCropLeft = 10, edit.m_nCropTop = 10, edit.m_nCropRight = 40, edit.m_nCropBottom = 30;
    ASSERT_TRUE(Choose("mMod", 4));
    CDV_VrimAutotrace4Prepare& prepare = m_dialog.GetPrepare();
    before = prepare.m_Working.GetPixelPtr(5, 5)[0];
    ASSERT_TRUE(Choose("mEdt", 2));  // draw mask, foreground
    // A stroke: the press (in the view's corner, off the picture) takes the overlay's pixels.
    m_dialog.GetPreviewControl().OnMouseDown(0, 0, 0);
    // The stamp is given in picture pixels, so the test needs no conversion from the view's zoom
    // and position.
    m_dialog.GetPreviewControl().StampBrush(5, 5);
    m_dialog.GetPreviewControl().OnMouseUp(0, 0, 0);
    // The foreground brush writes label 1 into the mask at once; the working picture changes only
    // when the button runs the cut-out again.
    label = prepare.m_Mask.at<uint8_t>(5, 5);
    ASSERT_TRUE(Click("bMsk"));
    after = prepare.m_Working.GetPixelPtr(5, 5)[0];
    initialised = prepare.m_bModelInitialised;
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(before, 255);
  EXPECT_EQ(label, 1);
  // The light pixel was white as background; painted as foreground it comes out black, so the
  // working picture shows the cut-out's shape and not the source colours.
  EXPECT_EQ(after, 0);
  EXPECT_EQ(initialised, 1);
}

TEST_F(AutotraceDialogTest, BrushLetsGoOfTheLabelsOfAPreviousPicture)
{
  ASSERT_TRUE(WritePicture(m_picture, 40, 30, [](int64_t x, int64_t) { return x < 20 ? 0x202020u : 0xE0E0E0u; }));
  const std::string second = m_dir.File("second.png");
  ASSERT_TRUE(WritePicture(second, 8, 6, [](int64_t, int64_t) { return 0u; }));
  const uint8_t* labels = nullptr;
  // A dummy address that is never read through: only a load that really clears the buffer can turn
  // it into null.
  const uint8_t* afterLoad = reinterpret_cast<const uint8_t*>(1);
  int64_t rowBytes = -1;
  Run([&] {
    ASSERT_TRUE(Choose("mMod", 4));
    // This address is kept just to show that a buffer was set; after the next load it must not be
    // read.
    labels = m_dialog.EditState().m_pMaskBuffer;
    rowBytes = m_dialog.EditState().m_nMaskBufferRowBytes;
    ASSERT_TRUE(m_dialog.LoadSourceImage(CDV_Path(second)));
    m_dialog.OnSourceLoaded();
    afterLoad = m_dialog.EditState().m_pMaskBuffer;
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_NE(labels, nullptr);
  // The mask has one byte for each pixel, so a row of the 40 pixel wide picture takes 40 bytes.
  EXPECT_EQ(rowBytes, 40);
  EXPECT_EQ(afterLoad, nullptr);
}

TEST_F(AutotraceDialogTest, WorkerLeavesTheWindowsCropAloneUntilItsResultIsTakenOver)
{
  ASSERT_TRUE(WritePicture(m_picture, 10, 8, [](int64_t x, int64_t) { return x < 5 ? 0x0000FFu : 0xFF0000u; }));
  m_host.m_Options.traceMode = 1;  // prepared on the worker
  std::vector<int64_t> windowDuring, inForceDuring, windowAfter;
  Run([&] {
    CDV_VrimAutotrace4EditState& edit = m_dialog.EditState();
    edit.m_nCropLeft = 2, edit.m_nCropTop = 2, edit.m_nCropRight = 6, edit.m_nCropBottom = 4;
    // The hook refers to edit, a local of this lambda, so it must be cleared before the lambda
    // ends.
    m_dialog.m_AfterWork = [&] {
      windowDuring = {edit.m_nCropLeft, edit.m_nCropTop, edit.m_nCropRight, edit.m_nCropBottom};
      // After the worker has doubled the picture, the crop in force is already 4, 4, 12, 8, while
      // the window's own crop still reads 2, 2, 6, 4 until the completion copies it over.
      const CDV_TraceCropRect crop = m_dialog.GetCropInForce();
      inForceDuring = {crop.left, crop.top, crop.right, crop.bottom};
    };
    ASSERT_TRUE(Choose("mSmp", 1));  // "x 2.0"
    m_dialog.m_AfterWork = nullptr;
    windowAfter = {edit.m_nCropLeft, edit.m_nCropTop, edit.m_nCropRight, edit.m_nCropBottom};
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(windowDuring, (std::vector<int64_t>{2, 2, 6, 4}));
  EXPECT_EQ(inForceDuring, (std::vector<int64_t>{4, 4, 12, 8}));
  EXPECT_EQ(windowAfter, (std::vector<int64_t>{4, 4, 12, 8}));
}

TEST_F(AutotraceDialogTest, DrawingOfTheSelectionIsRemovedWithTheWindow)
{
  std::unique_ptr<CDV_VrimObjectImage> image(NewHalvesImage());
  m_host.m_pSelected = image.get();
  std::string drawing;
  bool existed = false;
  {
    // A local window in its own block is destroyed before the checks below; the fixture's m_dialog
    // would live until the test is over.
    ScriptedDialog dialog(&m_host, &m_tracer);
    uitest::RunDoModal(dialog, kDV_AutotraceLayoutName, [&] {
      drawing = dialog.GetSourcePath().GetPathString();
      existed = std::filesystem::exists(drawing);
      ASSERT_TRUE(Click("not!"));
    });
  }
  uitest::Flush();
  // Without this check the test would also pass if the drawing had never been written.
  EXPECT_TRUE(existed);
  EXPECT_FALSE(std::filesystem::exists(drawing));
  // The folder made for the drawing has to go as well, not only the file.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(drawing).parent_path()));
}

TEST_F(AutotraceDialogTest, LevelSliderSetsTheColourCountAndTheToleranceOfTheirModes)
{
  struct Case
  {
    int32_t mode;
    int slider;
  };
  for (const Case c : {Case{1, 7}, Case{2, 30}}) {
    SCOPED_TRACE(c.mode);
    // Each case has its own host and window, so the options changed in one mode cannot reach the
    // other.
    FakeHost host;
    host.m_Options.traceMode = c.mode;
    ScriptedDialog dialog(&host, &m_tracer);
    uitest::RunDoModal(dialog, kDV_AutotraceLayoutName, [&] {
      ASSERT_TRUE(dialog.LoadSourceImage(CDV_Path(m_picture)));
      dialog.OnSourceLoaded();
      ASSERT_TRUE(Slide("lAub", c.slider));
      EXPECT_EQ(TextOf("eAub"), std::to_string(c.slider));
      ASSERT_TRUE(Click("not!"));
    });
    uitest::Flush();
    if (c.mode == 1)
      EXPECT_EQ(host.m_Options.GetColourCount(), 7);
    else
      EXPECT_DOUBLE_EQ(host.m_Options.colourTolerance, 30.0);
    // In these two modes the slider must leave the black level alone, although it is the same
    // control that sets it in the level test above.
    EXPECT_DOUBLE_EQ(host.m_Options.threshold, 0.5);
  }
}

}  // namespace

}  // namespace autotrace_dialog_test
