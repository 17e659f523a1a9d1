// Message boxes: the style table, the answer delivery, the message formatting and the localised
// format check. Alerts go to a scripted presenter (the headless desktop services) unless a test
// drives a real alert.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "support/TestSupport.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"

namespace message_box_test {

namespace {

// Each constant packs exactly four characters, so the two spaces that end "ok  " are part of the
// code. A comparison against a shorter text would not match.
constexpr int64_t kOK = DV_FourCC("ok  ");
constexpr int64_t kCancel = DV_FourCC("not!");
constexpr int64_t kNo = DV_FourCC("No!!");

// Answers alerts with a set button index and records them.
class ScriptedAlerts : public ::testing::Test
{
protected:
  // The current services are remembered before the scripted ones go in, so TearDown can put back
  // whatever was installed before this test.
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
  }
  // m_services is a member of the fixture and dies with it. The global services must point
  // elsewhere by then, or the next alert would go to a destroyed object.
  void TearDown() override { SetDesktopServices(m_pPrevious); }

  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
};

// Records what a message box's handlers were told.
class RecordingHandler : public TDV_EventHandler<void*>
{
public:
  // The handler only borrows the log, so the vector must outlive every call of Invoke. The tests
  // declare it before the message box for that reason.
  explicit RecordingHandler(std::vector<void*>* log) : m_pLog(log) {}
  void Invoke(void* argument) override { m_pLog->push_back(argument); }

private:
  std::vector<void*>* m_pLog;
};

// Sets the style alone and leaves every other field at its default, so a layout built from the
// result depends on nothing but the style bits.
CDV_AlertRequest RequestOfStyle(uint64_t style)
{
  CDV_AlertRequest request;
  request.style = style;
  return request;
}

// ---------------------------------------------------------------------------------------------
// The style table
// ---------------------------------------------------------------------------------------------

struct StyleRow
{
  uint64_t style;
  std::vector<std::string> buttons;
  // returnButton and escapeButton are indexes into buttons, not answer codes; -1 means that the
  // key presses no button.
  int returnButton;
  int escapeButton;
  // Runs parallel to buttons: answers[i] is the code expected when the button at buttons[i] is
  // pressed.
  std::vector<int64_t> answers;  // by button index
  CDV_AlertLook look;
};

// Runs each style through the two functions that read it separately, GetAlertLayout for what is
// shown and GetAlertAnswerCode for what is answered, so that titles and codes cannot drift apart
// unnoticed.
TEST(MessageBoxTable, ButtonsKeysAnswersAndLookFollowTheStyle)
{
  // Rows combine one button flag with look flags. 0x0340 is 0x0040 with 0x0200 and 0x0100 and
  // comes out Critical, so 0x0100 outranks 0x0200. 0x0A02 holds 0x0800 and 0x0200 and stays a
  // Warning, while 0x0C02 holds 0x0800 and 0x0400 and becomes a Question. With no look flag, as in
  // 0x0002, the look is Warning. Adding 0x2000 to the No/Yes pair moves Return to button 1 and
  // gives Escape button 0.
  const std::vector<StyleRow> rows = {
      {0x0000, {"OK"}, 0, -1, {kOK}, CDV_AlertLook::Warning},
      {0x0401, {"OK"}, 0, -1, {kOK}, CDV_AlertLook::Informational},
      {0x0002, {"OK", "Cancel"}, 0, 1, {kOK, kCancel}, CDV_AlertLook::Warning},
      {0x0104, {"Retry", "Cancel"}, 0, 1, {kOK, kCancel}, CDV_AlertLook::Critical},
      {0x0008, {"No", "Yes"}, 0, -1, {kNo, kOK}, CDV_AlertLook::Warning},
      {0x2208, {"No", "Yes"}, 1, 0, {kNo, kOK}, CDV_AlertLook::Warning},
      {0x0210, {"Yes", "Cancel", "No"}, 0, 1, {kOK, kCancel, kNo}, CDV_AlertLook::Warning},
      {0x0020, {"Save", "Cancel", "Don't Save"}, 0, 1, {kOK, kCancel, kNo}, CDV_AlertLook::Warning},
      {0x0340, {"Retry", "Ignore", "Abort"}, 0, -1, {kOK, kCancel, kNo}, CDV_AlertLook::Critical},
      // A question's look: below the warning's, above the informational one.
      {0x2808, {"No", "Yes"}, 1, 0, {kNo, kOK}, CDV_AlertLook::Question},
      {0x0810, {"Yes", "Cancel", "No"}, 0, 1, {kOK, kCancel, kNo}, CDV_AlertLook::Question},
      {0x0C02, {"OK", "Cancel"}, 0, 1, {kOK, kCancel}, CDV_AlertLook::Question},
      {0x0A02, {"OK", "Cancel"}, 0, 1, {kOK, kCancel}, CDV_AlertLook::Warning},
  };
  for (const StyleRow& row : rows) {
    // Adds the style to every failure below, since the row is otherwise unknown. It prints in
    // decimal: 0x2208 appears as 8712.
    SCOPED_TRACE(row.style);
    const CDV_AlertLayout layout = GetAlertLayout(RequestOfStyle(row.style));
    EXPECT_EQ(layout.buttons, row.buttons);
    EXPECT_EQ(layout.returnButton, row.returnButton);
    EXPECT_EQ(layout.escapeButton, row.escapeButton);
    EXPECT_EQ(layout.look, row.look);
    // Indexes over the expected answers, which every row lists in the order of its buttons; the
    // index is also streamed so a failure names the button.
    for (size_t index = 0; index < row.answers.size(); ++index)
      EXPECT_EQ(GetAlertAnswerCode(row.style, static_cast<int>(index)), row.answers[index]) << index;
    // No button pressed, or one the table does not cover: "ok  ".
    EXPECT_EQ(GetAlertAnswerCode(row.style, -1), kOK);
    // No row has more than three buttons, so 7 lies past the end of all of them.
    EXPECT_EQ(GetAlertAnswerCode(row.style, 7), kOK);
  }
}

TEST(MessageBoxTable, SeveralButtonFlagsTakeButtonsAndAnswersFromDifferentFlags)
{
  // 0x0004 chooses the buttons, 0x0008 the answers.
  const CDV_AlertLayout layout = GetAlertLayout(RequestOfStyle(0x000C));
  EXPECT_EQ(layout.buttons, (std::vector<std::string>{"Retry", "Cancel"}));
  // The titles and the codes disagree here: index 0 is titled "Retry" but answers as the "No" of a
  // No/Yes box, and index 1, "Cancel", answers "ok  ". A change to the order in which either
  // function tests the flags shows up in this test.
  EXPECT_EQ(GetAlertAnswerCode(0x000C, 0), kNo);
  EXPECT_EQ(GetAlertAnswerCode(0x000C, 1), kOK);
}

TEST(MessageBoxTable, CustomTextsReplaceOnlyWhereTheirFlagIsSet)
{
  // customButton decides whether a text is taken and buttonText only supplies it. Slot 1 is
  // flagged with no text and gives an empty title; slot 0 has a text but no flag and keeps "OK".
  CDV_AlertRequest request = RequestOfStyle(0x0002);
  request.customButton[1] = true;  // an empty second title
  request.buttonText[0] = "Ignored";
  EXPECT_EQ(GetAlertLayout(request).buttons, (std::vector<std::string>{"OK", ""}));

  // The same request is reused, so the earlier settings still count. Slot 0 now gets its flag and
  // shows the text that was passed over before, and slot 1 is still flagged and empty.
  request.style = 0x0010;
  request.customButton[0] = true;
  request.customButton[2] = true;
  request.buttonText[2] = "Discard";
  EXPECT_EQ(GetAlertLayout(request).buttons, (std::vector<std::string>{"Ignored", "", "Discard"}));

  // The fixed rows take no custom texts.
  request.style = 0x0020;
  // All three flags are still set at this point, so the fixed titles prove that this style ignores
  // them.
  EXPECT_EQ(GetAlertLayout(request).buttons, (std::vector<std::string>{"Save", "Cancel", "Don't Save"}));
}

// ---------------------------------------------------------------------------------------------
// Showing and delivering
// ---------------------------------------------------------------------------------------------

TEST_F(ScriptedAlerts, NoYesBoxAnswersByThePressedButton)
{
  // The button indexes are taken from the layout of the box's own style instead of being written
  // out, so the test follows the Return and Escape assignment: button 1, "Yes", and button 0,
  // "No".
  CDV_MessageBox box(nullptr, 0x0008 | 0x2000, nullptr, nullptr);
  const CDV_AlertLayout layout = GetAlertLayout(RequestOfStyle(box.m_nStyle));

  // Sets the index that the scripted services report as pressed; the box turns it into an answer
  // code by its style.
  m_services.SetAlertAnswer(layout.returnButton);
  EXPECT_TRUE(box.Show("Replace", "Replace %s?", "a.svg"));
  EXPECT_EQ(box.m_nAnswer, kOK);

  m_services.SetAlertAnswer(layout.escapeButton);
  EXPECT_TRUE(box.Show("Replace", "Replace %s?", "a.svg"));
  EXPECT_EQ(box.m_nAnswer, kNo);

  // Both alerts are checked after the second Show, so this also proves that the services keep the
  // requests in the order shown. The size is asserted first because the lines below index into the
  // vector.
  const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].style, 0x2008u);
  EXPECT_EQ(alerts[0].title, "Replace");
  EXPECT_EQ(alerts[0].message, "Replace a.svg?");
}

TEST_F(ScriptedAlerts, LongMessageIsShownWhole)
{
  // The length is chosen to reach a round total: 291 characters, one space and the eight digits of
  // "%08d" make 300.
  const std::string tail(291, 'x');
  CDV_MessageBox box(nullptr, 0x0001, nullptr, nullptr);
  EXPECT_TRUE(box.Show("Title", "%s %08d", tail.c_str(), 42));
  const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].message.size(), 300u);
  EXPECT_EQ(alerts[0].message, tail + " 00000042");
}

TEST_F(ScriptedAlerts, ContextReceivesTheCodeAndHandlersTheContext)
{
  std::vector<void*> told;
  CDV_MessageBoxContext context;
  context.Init(&told, 5, 6);
  CDV_MessageBox box(nullptr, 0x0002, new RecordingHandler(&told), &context);
  // Button 1 of an OK/Cancel box is "Cancel", so the code "not!" is expected both in the box and
  // in the context.
  m_services.SetAlertAnswer(1);
  EXPECT_TRUE(box.Show("Delete", "Delete %d objects?", 3));
  EXPECT_EQ(box.m_nAnswer, kCancel);
  EXPECT_EQ(context.m_nAnswer, kCancel);
  EXPECT_EQ(context.m_nValue1, 5);
  ASSERT_EQ(told.size(), 1u);
  // With a context present the handler's argument is the address of the context, not the code. A
  // handler reads the answer from m_nAnswer, which is why the context has to be filled by the
  // delivery too.
  EXPECT_EQ(told[0], &context);
}

// Without a context the void* argument carries the answer code itself and points to nothing. It
// must be turned back with AnswerFromHandlerArgument and never dereferenced.
TEST_F(ScriptedAlerts, WithoutContextHandlersAreToldTheCode)
{
  std::vector<void*> told;
  CDV_MessageBox box(nullptr, 0x0010, new RecordingHandler(&told), nullptr);
  // Index 2 is the third button of the Yes/Cancel/No row, hence the code "No!!".
  m_services.SetAlertAnswer(2);
  box.Show("Save", "Save changes?");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(CDV_MessageBox::AnswerFromHandlerArgument(told[0]), kNo);
}

// The callback is a plain function pointer and cannot capture locals, so it leaves what it was
// told in these two globals for the test to read.
int64_t g_callbackAnswer = 0;
void* g_callbackData = nullptr;
void RecordAnswer(int64_t answer, void* userData)
{
  g_callbackAnswer = answer;
  g_callbackData = userData;
}

// Sets up all three ways of delivery at once and checks that only the callback is served: the
// context keeps the 0 from Init and the handler's log stays empty.
TEST_F(ScriptedAlerts, CallbackTakesPrecedenceOverContextAndHandlers)
{
  std::vector<void*> told;
  CDV_MessageBoxContext context;
  context.Init(nullptr, 0, 0);
  CDV_MessageBox box(nullptr, 0x0008, new RecordingHandler(&told), &context);
  int data = 0;
  box.m_pfnCallback = RecordAnswer;
  // The address of a local is enough here, since the test only checks that the same pointer comes
  // back and never reads through it.
  box.m_pUserData = &data;
  m_services.SetAlertAnswer(0);
  box.Show("Question", "Really?");
  EXPECT_EQ(g_callbackAnswer, kNo);
  EXPECT_EQ(g_callbackData, &data);
  EXPECT_EQ(context.m_nAnswer, 0);
  EXPECT_TRUE(told.empty());
}

TEST_F(ScriptedAlerts, ConstructorReplacesOldHandlersAndCustomTextsReachTheAlert)
{
  std::vector<void*> told;
  CDV_MessageBox box(nullptr, 0x0002, new RecordingHandler(&told), nullptr);
  // One handler went in through the constructor and exactly one is registered, so nothing else has
  // been added to the list before the box is shown.
  EXPECT_EQ(box.m_Handlers.GetHandlerCount(), 1u);
  box.m_bCustomButton2 = 1;  // an empty second title
  box.m_bCustomButton1 = 1;
  box.m_Button1Text = "Keep";
  box.Show("T", "M");
  const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  // The layout is rebuilt from the recorded request, which shows that Show copied both flags and
  // the text into it. Slot 2 is flagged without a text and so gives an empty title.
  EXPECT_EQ(GetAlertLayout(alerts[0]).buttons, (std::vector<std::string>{"Keep", ""}));
  EXPECT_NE(box.m_pAlert, nullptr);
}

// Three free functions end in the same kind of alert. All report true even though the scripted
// answer is -1, so their result does not tell whether a button was pressed.
TEST_F(ScriptedAlerts, ShowMessageBoxIdShowsOneButtonCriticalBox)
{
  m_services.SetAlertAnswer(-1);  // closed without a button
  EXPECT_TRUE(ShowMessageBoxId(nullptr, 10026, 10027));
  EXPECT_TRUE(ShowMessageBox(nullptr, "Error", "Code %d", 12));
  EXPECT_TRUE(ShowErrorCode(nullptr, -7));
  const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
  ASSERT_EQ(alerts.size(), 3u);
  for (const CDV_AlertRequest& alert : alerts) {
    // 257 is 0x0101, the single OK button of 0x0001 with the critical look of 0x0100.
    EXPECT_EQ(alert.style, 257u);
    EXPECT_EQ(GetAlertLayout(alert).buttons.size(), 1u);
    EXPECT_EQ(GetAlertLayout(alert).look, CDV_AlertLook::Critical);
  }
  // The two ids are the title and the message, in that order, and are resolved to their texts
  // before the alert is made.
  EXPECT_EQ(alerts[0].title, "OK");
  EXPECT_EQ(alerts[0].message, "Cancel");
  EXPECT_EQ(alerts[1].message, "Code 12");
  EXPECT_EQ(alerts[2].title, "Err: -7");
  EXPECT_EQ(alerts[2].message, "Type: -7");
}

TEST_F(ScriptedAlerts, DiscardShowsNothingAndDeletesTheRecord)
{
  // The record is handed over with a block attached. The test neither deletes it nor touches it
  // again, because the call ends its life.
  auto* record = new CDV_MessageRecord;
  record->m_pBlock.reset(new uint8_t[16]);
  EXPECT_TRUE(DiscardMessage(record, "T", "%d", 1));
  EXPECT_TRUE(DiscardMessageId(new CDV_MessageRecord, 10026, 10027));
  // A null record is accepted and the result is still true.
  EXPECT_TRUE(DiscardMessage(nullptr, "T", "x"));
  EXPECT_TRUE(m_services.GetAlerts().empty());
}

// ---------------------------------------------------------------------------------------------
// Formatting
// ---------------------------------------------------------------------------------------------

bool FormatInto(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Bridges a variable argument list to the va_list that FormatMessageText expects. Each call starts
// a fresh list, since a list that has been read cannot be used again.
bool FormatInto(std::string& text, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  // The result is held in a variable so that va_end runs before the return on success and on
  // failure alike.
  const bool ok = FormatMessageText(text, format, args);
  va_end(args);
  return ok;
}

TEST(MessageBoxFormat, BufferGrowsUntilTheTextFits)
{
  std::string text;
  // The result has 5003 characters, 5000 from the string and three from "|77", so a first buffer
  // of modest size cannot hold it.
  ASSERT_TRUE(FormatInto(text, "%s|%d", std::string(5000, 'a').c_str(), 77));
  EXPECT_EQ(text, std::string(5000, 'a') + "|77");
  // An empty result counts as success and replaces the earlier text, so the return value and not
  // the length tells whether formatting worked.
  ASSERT_TRUE(FormatInto(text, "%s", ""));
  EXPECT_EQ(text, "");
}

TEST_F(ScriptedAlerts, FormattingErrorShowsTheFormatAsWritten)
{
  // A wide character that no multibyte encoding can hold makes the formatting routine fail.
  const wchar_t bad[] = {static_cast<wchar_t>(-1), 0};
  // Starts with some content so that the failing call can be seen to clear it.
  std::string text = "old";
  EXPECT_FALSE(FormatInto(text, "%ls", bad));
  EXPECT_EQ(text, "");

  CDV_MessageBox box(nullptr, 0x0001, nullptr, nullptr);
  // Show does not give up when formatting fails: it still reports true and puts the raw format in
  // the alert, directive included.
  EXPECT_TRUE(box.Show("T", "Name: %ls", bad));
  const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].message, "Name: %ls");
}

TEST(MessageBoxFormat, ArgumentKindsOfFormats)
{
  struct Row
  {
    const char* format;
    bool valid;
    // Holds one letter per argument read, in order. "%*.*s" gives "iis", an int each for width and
    // precision and then the string. Characters and "%hhx" count as "i" because they are passed as
    // int, "%lld", "%zu" and "%lu" as "l", "%Lg" as "D" and "%ls" as "S". "%%" and "%m" read no
    // argument and add nothing.
    const char* kinds;
  };
  const std::vector<Row> rows = {
      {"plain 100%% text", true, ""},
      {"%d of %s", true, "is"},
      {"%-08.3f %Lg %lld %zu %hhx %lu", true, "dDllil"},
      {"%*.*s %c %lc %ls %p %m", true, "iisiiSp"},
      {"%n", false, ""},
      {"%1$s", false, ""},
      {"%.*2$d", false, ""},
      {"%k", false, ""},
      {"ends with %", false, ""},
      {"%llf", false, ""},
  };
  for (const Row& row : rows) {
    // Reset for every row, so a valid format without arguments must actively empty the string. For
    // an invalid format the content is left unchecked.
    std::string kinds = "junk";
    EXPECT_EQ(GetFormatArgumentKinds(row.format, kinds), row.valid) << row.format;
    if (row.valid) {
      EXPECT_EQ(kinds, row.kinds) << row.format;
    }
  }
}

// A resources folder with base texts and one language, made by the test.
class LocalisedFormats : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Saved before the first assertion that can fail: GoogleTest runs TearDown even after a failed
    // SetUp, and TearDown passes this name on.
    m_previousLanguage = GetInterfaceLanguage();
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("Base.lproj/Localizable.strings"),
                                     "\"900\" = \"Copied %d of %s\";\n"
                                     "\"901\" = \"Copied %d of %s\";\n"
                                     "\"902\" = \"Copied %d of %s\";\n"
                                     "\"903\" = \"Copied %d of %s\";\n"
                                     "\"904\" = \"Bad %n\";\n"
                                     "\"906\" = \"No arguments\";\n"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("xx.lproj/Localizable.strings"),
                                     "\"900\" = \"%d von %s kopiert\";\n"    // same kinds: used
                                     "\"901\" = \"%s von %d kopiert\";\n"    // swapped: base used
                                     "\"902\" = \"%2$s: %1$d\";\n"           // numbered: base used
                                     "\"903\" = \"%d von %s%n\";\n"          // %n: base used
                                     "\"904\" = \"%d schlecht\";\n"          // no valid base
                                     "\"905\" = \"Nur %s hier\";\n"          // no base at all
                                     "\"906\" = \"Keine Argumente\";\n"));
    SetResourceFolderPath(m_dir.Str());
    ASSERT_TRUE(SetInterfaceLanguage("xx"));
  }
  void TearDown() override
  {
    SetResourceFolderPath("");
    SetInterfaceLanguage(m_previousLanguage.c_str());
    // Comes last, so that the strings are read again with the folder and the language already put
    // back.
    ReloadLocalizedStrings();
  }

  vrimtest::TempDir m_dir;
  std::string m_previousLanguage;
};

TEST_F(LocalisedFormats, TranslationIsUsedOnlyWhenItReadsTheSameArguments)
{
  struct Row
  {
    int id;
    const char* expected;
  };
  // Id 901 has the kinds "si" against the base's "is", so a swap alone is enough to reject it. Ids
  // 904 and 905 have no usable base to compare with; their translation is kept, but its percent
  // signs are doubled so that formatting prints them and reads no argument. Id 906 reads no
  // arguments in either text and passes.
  const std::vector<Row> rows = {
      {900, "%d von %s kopiert"}, {901, "Copied %d of %s"}, {902, "Copied %d of %s"},
      {903, "Copied %d of %s"},   {904, "%%d schlecht"},    {905, "Nur %%s hier"},
      {906, "Keine Argumente"},
  };
  for (const Row& row : rows) {
    std::string format;
    EXPECT_TRUE(LoadMessageFormat(row.id, format)) << row.id;
    EXPECT_EQ(format, row.expected) << row.id;
  }
  std::string format = "junk";
  // An id found in neither table fails and empties the output, so a caller never goes on with the
  // text of an earlier call.
  EXPECT_FALSE(LoadMessageFormat(999, format));
  EXPECT_EQ(format, "");
}

TEST_F(LocalisedFormats, ShowIdFormatsWithTheCheckedFormat)
{
  CDV_HeadlessDesktopServices services;
  // This fixture does not install scripted services, so the test does it itself and has to keep
  // the old ones to restore.
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&services);
  CDV_MessageBox box(nullptr, 0x0001, nullptr, nullptr);
  box.ShowId(906, 901, 3, "a.svg");  // the translation swaps the arguments: the base text is used
  box.ShowId(906, 900, 4, "b.svg");
  box.ShowId(906, 905, "c.svg");     // unchecked: shown as written
  // Restored before the assertions below, since a failing ASSERT_EQ returns at once and would
  // leave the global pointing at a destroyed local.
  SetDesktopServices(previous);
  const std::vector<CDV_AlertRequest> alerts = services.GetAlerts();
  ASSERT_EQ(alerts.size(), 3u);
  EXPECT_EQ(alerts[0].title, "Keine Argumente");
  EXPECT_EQ(alerts[0].message, "Copied 3 of a.svg");
  EXPECT_EQ(alerts[1].message, "4 von b.svg kopiert");
  // The format held "%%s", which prints as "%s"; the argument "c.svg" is passed but never read.
  EXPECT_EQ(alerts[2].message, "Nur %s hier");
}

// ---------------------------------------------------------------------------------------------
// A real alert, driven by keys
// ---------------------------------------------------------------------------------------------

// Shows a No/Yes box whose Escape presses the first button, presses `key` in the alert once it is
// up, and answers the box's answer.
int64_t AnswerOfKey(int key, QString* informativeText = nullptr)
{
  CDV_MessageBox box(nullptr, 0x0008 | 0x2000, nullptr, nullptr);
  // Counts timer ticks in both phases, waiting for the alert and waiting for it to close. 2000
  // ticks of 5 ms make about ten seconds.
  int tries = 0;
  QTimer timer;
  timer.setInterval(5);
  // Show blocks until the alert is closed, so the key has to come from a timer that fires inside
  // the alert's own event loop. While the alert stays open, each tick sends the key again.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (alert == nullptr) {
      if (++tries > 2000)
        timer.stop();
      return;
    }
    if (tries++ > 2000) {
      alert->done(-1);  // the key did nothing: end anyway, the answer then shows it
      return;
    }
    // Read before the key is sent, because the key is expected to close the alert.
    if (informativeText != nullptr)
      *informativeText = alert->informativeText();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers at once and does not take the event over, so the events can live on the
    // stack. The press and the release both go out, as from a real keyboard.
    QApplication::sendEvent(alert, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(alert, &release);
  });
  timer.start();
  box.Show("Overwrite", "The file %s exists. Replace it?", "cut.svg");
  timer.stop();
  // Read after Show has returned, when the answer has been delivered to the box.
  return box.m_nAnswer;
}

TEST(MessageBoxAlert, ReturnAnswersYesAndEscapeAnswersNo)
{
  QString shown;
  EXPECT_EQ(AnswerOfKey(Qt::Key_Return, &shown), kOK);
  EXPECT_EQ(shown, QStringLiteral("The file cut.svg exists. Replace it?"));
  EXPECT_EQ(AnswerOfKey(Qt::Key_Escape), kNo);
}

TEST(MessageBoxAlert, TitledWithTheProgramsNameAndCentredOverTheActiveWindow)
{
  QWidget main;
  main.setGeometry(300, 200, 800, 500);
  main.show();
  main.activateWindow();
  QCoreApplication::processEvents();
  // Precondition of the parent and position checks: without an active window they would have
  // nothing to compare with.
  ASSERT_EQ(QApplication::activeWindow(), &main);
  QString title;
  QWidget* parent = nullptr;
  QPoint centre;
  QTimer timer;
  timer.setInterval(5);
  int tries = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box that exists but is not yet visible may not have its final place, so the timer waits
    // for visibility before it reads the geometry.
    if (alert == nullptr || !alert->isVisible()) {
      if (++tries > 2000)
        timer.stop();
      return;
    }
    timer.stop();
    // Everything is copied into locals while the alert is alive; the checks run after Show has
    // returned and do not touch it again.
    title = alert->windowTitle();
    parent = alert->parentWidget();
    centre = alert->frameGeometry().center();
    // Ends the alert without a button, which lets the blocked Show return.
    alert->done(-1);
  });
  timer.start();
  CDV_MessageBox box(nullptr, 0x0008, nullptr, nullptr);
  box.Show("Cut", "The cutter is not connected.");
  timer.stop();
  // The "Cut" given to Show is not the window title.
  EXPECT_EQ(title, QStringLiteral("Vrim"));
  EXPECT_EQ(parent, &main);
  // Qt centres a box over the window it belongs to (within the frame's few pixels).
  const QPoint mainCentre = main.frameGeometry().center();
  EXPECT_LE(std::abs(centre.x() - mainCentre.x()), 4) << centre.x();
  EXPECT_LE(std::abs(centre.y() - mainCentre.y()), 4) << centre.y();
}

}  // namespace

}  // namespace message_box_test
