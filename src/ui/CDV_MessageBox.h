// Message boxes: the modal alerts through which the program reports errors and asks simple
// questions.
//
// A `CDV_MessageBox` carries the owner window, a style word that chooses the buttons and the
// alert's look, optional replacement texts for the buttons, and the ways the answer comes back (a
// callback, a context record, or an event of handlers). The Show operations format a printf-style
// message, show the box modally through the desktop services' alert (CDV_Platform.h, which tests
// replace by a scripted one) and deliver the answer code of the pressed button.
//
// The table from style words to buttons, keys and answer codes lives here
// (GetAlertLayout, GetAlertAnswerCode), so that the window layer's alert only shows what it is
// given and the logic can be tested without a window.
//
// Main thread only.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "foundation/TDV_Event.h"

struct CDV_AlertRequest;

// ---------------------------------------------------------------------------------------------
// Style flags
// ---------------------------------------------------------------------------------------------

// Buttons: the first of these flags that is set (in this order) decides them; with none the box
// has one acknowledging button.
inline constexpr uint64_t kDV_MessageBoxOK = 0x0001;                // OK
inline constexpr uint64_t kDV_MessageBoxOKCancel = 0x0002;          // OK (or custom 1); Cancel (or custom 2)
inline constexpr uint64_t kDV_MessageBoxRetryCancel = 0x0004;       // "Retry"; Cancel
inline constexpr uint64_t kDV_MessageBoxNoYes = 0x0008;             // No; Yes
inline constexpr uint64_t kDV_MessageBoxYesCancelNo = 0x0010;       // Yes; Cancel; No (each may be custom)
inline constexpr uint64_t kDV_MessageBoxSaveCancelDontSave = 0x0020;  // "Save"; "Cancel"; "Don't Save"
inline constexpr uint64_t kDV_MessageBoxRetryIgnoreAbort = 0x0040;  // "Retry"; "Ignore"; "Abort"
// Looks by the kind of message: critical (an error), else warning, else question (a choice the
// user is asked to make), else informational; with none of them, warning.
inline constexpr uint64_t kDV_MessageBoxCritical = 0x0100;
inline constexpr uint64_t kDV_MessageBoxWarning = 0x0200;
inline constexpr uint64_t kDV_MessageBoxInformational = 0x0400;
inline constexpr uint64_t kDV_MessageBoxQuestion = 0x0800;
// With kDV_MessageBoxNoYes: the first button (No) answers to Escape, the second (Yes) to Return.
inline constexpr uint64_t kDV_MessageBoxEscapeIsFirst = 0x2000;

// The style of the boxes that ShowMessageBoxId and ShowMessageBox create: one acknowledging
// button and the critical look (257).
inline constexpr uint64_t kDV_MessageBoxErrorStyle = kDV_MessageBoxOK | kDV_MessageBoxCritical;
// The style of the boxes that ShowInfoMessageBoxId and ShowInfoMessageBox create: one
// acknowledging button and the informational look (1025), for what is no error (a hint, a result,
// a word on what to do next).
inline constexpr uint64_t kDV_MessageBoxInfoStyle = kDV_MessageBoxOK | kDV_MessageBoxInformational;

// String ids of the button texts: the affirmative answer, the negative answer, the
// acknowledging button and the cancelling answer.
inline constexpr int kDV_StringIdYes = 10024;
inline constexpr int kDV_StringIdNo = 10025;
inline constexpr int kDV_StringIdOK = 10026;
inline constexpr int kDV_StringIdCancel = 10027;

// ---------------------------------------------------------------------------------------------
// The alert table
// ---------------------------------------------------------------------------------------------

enum class CDV_AlertLook
{
  Critical,
  Warning,
  Informational,
  Question,
};

// What an alert shows: its buttons from first to last, which of them Return and Escape press
// (-1: none), and its look. Return presses the first button, except in style 0x0008 with 0x2000
// (the second); Escape presses the cancelling button of styles 0x0002, 0x0004, 0x0010 and 0x0020
// and the first button of style 0x0008 with 0x2000. A button text whose string id no table has
// is the English word.
struct CDV_AlertLayout
{
  std::vector<std::string> buttons;
  int returnButton = 0;
  int escapeButton = -1;
  CDV_AlertLook look = CDV_AlertLook::Warning;
};

// The layout of an alert from the request's style word and custom button texts (button n of the
// request's custom texts replaces the n-th button where the table allows it).
CDV_AlertLayout GetAlertLayout(const CDV_AlertRequest& request);

// The answer code of the button at `buttonIndex` (0 = the first) for a style word; a style without
// a button flag, and any index the table does not cover (such as -1, no button), gives "ok  ".
int64_t GetAlertAnswerCode(uint64_t style, int buttonIndex);

// ---------------------------------------------------------------------------------------------
// Formatting
// ---------------------------------------------------------------------------------------------

// Formats a message into `text`: a buffer that starts at 256 bytes is doubled until the whole text
// fits. False (and `text` empty) when the formatting routine reports an error.
bool FormatMessageText(std::string& text, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

// The kinds of the arguments a printf format reads, one letter each, in order: 'i' an int-sized
// value (integers without a length or with hh or h, characters, a '*' width or precision), 'l' a
// 64-bit integer (l, ll, q, j, z, t), 'd' a double, 'D' a long double, 's' a text, 'S' a wide text,
// 'p' a pointer. False for a format a message must not use: an unknown or incomplete conversion,
// "%n", or numbered arguments ("%1$s").
bool GetFormatArgumentKinds(const char* format, std::string& kinds);

// The message format of a localised string id, safe to format with the arguments that the base
// text of the id expects: the language's text when its conversions read the same argument kinds
// as the base text, else the base text. A text whose conversions cannot be checked is returned
// with every "%" doubled, so that it shows as written. False (and `format` empty) when neither
// table has the id.
bool LoadMessageFormat(int stringId, std::string& format);

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------

class CDV_MessageBox;

// The record that receives the answer of a box that has no callback.
struct CDV_MessageBoxContext
{
  // Answer 0 and the caller's three values.
  void Init(void* data, int64_t value1, int64_t value2);

  int64_t m_nAnswer = 0;
  void* m_pData = nullptr;
  int64_t m_nValue1 = 0;
  int64_t m_nValue2 = 0;
};

// The native alert of one showing.
class CDVNS_Error
{
public:
  CDVNS_Error();
  ~CDVNS_Error();

  // Shows the box modally through the desktop services' alert: the title as the main text, the
  // message as the informative text, buttons and look from the style word and the box's custom
  // texts. Answers the answer code of the pressed button.
  int64_t MessageBox(const CDV_MessageBox* box, uint64_t style, const char* title, const char* message);

  // The index of the button that was pressed (-1 when none was), after MessageBox.
  int GetPressedButton() const { return m_nPressed; }

private:
  int m_nPressed;
};

using CDV_MessageBoxCallback = void (*)(int64_t answer, void* userData);

class CDV_MessageBox
{
public:
  using Handler = TDV_EventHandler<void*>;

  // No callback, no custom texts, no alert yet; the event's old handlers are deleted and
  // `handler` (owned from now on), when not null, is added.
  CDV_MessageBox(void* owner, uint64_t style, Handler* handler, CDV_MessageBoxContext* context);
  ~CDV_MessageBox();
  CDV_MessageBox(const CDV_MessageBox&) = delete;
  CDV_MessageBox& operator=(const CDV_MessageBox&) = delete;

  // Shows the box with the localised title and message format of two string ids and the
  // arguments; true.
  bool ShowId(int titleId, int formatId, ...);
  // Shows the box with a title and a message format; true.
  bool Show(const char* title, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool ShowArgs(const char* title, const char* format, va_list args) __attribute__((format(printf, 3, 0)));

  // Delivers an answer as a showing does: stores it, then the callback, else the context and the
  // handlers (told the context), else the handlers (told the code).
  void Deliver(int64_t answer);

  // The handlers are told the code cast to a pointer; this gives it back.
  static int64_t AnswerFromHandlerArgument(void* argument);

  CDV_MessageBoxCallback m_pfnCallback;
  void* m_pUserData;
  int64_t m_nAnswer;
  void* m_hParent;
  uint64_t m_nStyle;
  uint8_t m_bCustomButton1;
  uint8_t m_bCustomButton3;
  uint8_t m_bCustomButton2;
  CDV_String m_Button1Text;
  CDV_String m_Button3Text;
  CDV_String m_Button2Text;
  std::unique_ptr<CDVNS_Error> m_pAlert;
  CDV_MessageBoxContext* m_pContext;
  TDV_Event<void*> m_Handlers;

private:
  // Shows an already formatted message.
  bool ShowText(const char* title, const char* message);
};

// A box of style 257 (one acknowledging button, critical look) with the localised title and
// message format of two string ids; true whichever way it was closed.
bool ShowMessageBoxId(void* owner, int titleId, int formatId, ...);
// The same with texts.
bool ShowMessageBox(void* owner, const char* title, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The same with the informational look (style 1025): for a message that reports no error, such as
// a hint on what to do first or the result of a command.
bool ShowInfoMessageBoxId(void* owner, int titleId, int formatId, ...);
bool ShowInfoMessageBox(void* owner, const char* title, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A box titled "Err: <number>" with the message "Type: <number>"; true.
bool ShowErrorCode(void* owner, int errorNumber);

// A record that a message is discarded with: a pointer, two values, a text and an owned block.
struct CDV_MessageRecord
{
  void* m_pData = nullptr;
  int64_t m_nValue1 = 0;
  int64_t m_nValue2 = 0;
  CDV_String m_Text;
  std::unique_ptr<uint8_t[]> m_pBlock;
};

// Format the message, show nothing, then delete the record (null: nothing to delete); true.
bool DiscardMessageId(CDV_MessageRecord* record, int titleId, int formatId, ...);
bool DiscardMessage(CDV_MessageRecord* record, const char* title, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
