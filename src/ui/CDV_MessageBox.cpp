/*
 * Shows message boxes and reports which button was pressed. The Show calls collect the variable
 * arguments, ShowArgs formats them, and ShowText has a CDVNS_Error send the request to the desktop
 * services, turn the pressed button's index into an answer code and hand it to Deliver.
 * GetAlertLayout decides which button has which index and GetAlertAnswerCode gives each index its
 * meaning, so a change to one needs a look at the other. Formats loaded by id go through
 * LoadMessageFormat first, which compares the arguments a translation reads with those of the base
 * text.
 */
#include "ui/CDV_MessageBox.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <new>
#include <utility>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiTypes.h"

namespace {

// The localised text of a button's string id; the English word when no table has the id.
std::string LocalisedText(int stringId)
{
  CDV_String text;
  if (text.LoadString(stringId))
    return text.GetBuffer();
  // Only these four ids have a fallback word; for any other id the caption is empty.
  switch (stringId) {
    case kDV_StringIdYes: return "Yes";
    case kDV_StringIdNo: return "No";
    case kDV_StringIdOK: return "OK";
    case kDV_StringIdCancel: return "Cancel";
    default: return std::string();
  }
}

// The text of a custom button where its flag is set, else the standard text.
std::string ButtonText(const CDV_AlertRequest& request, int index, const std::string& standard)
{
  // The index runs from 0 to 2, the entries CDVNS_Error::MessageBox fills in. A set flag with an
  // empty text gives an empty caption, not the standard one.
  return request.customButton[index] ? request.buttonText[index] : standard;
}

// Every "%" doubled: the text then formats to itself.
std::string EscapePercents(const std::string& text)
{
  std::string escaped;
  escaped.reserve(text.size() + 8);
  // "50% off" becomes "50%% off", which the formatting routine prints as "50% off" again without
  // reading an argument.
  for (char c : text) {
    escaped += c;
    if (c == '%')
      escaped += '%';
  }
  return escaped;
}

// The base strings table, read again when its file changes.
struct BaseTableCache
{
  // Guards all the fields below.
  std::mutex mutex;
  std::string path;
  int64_t modified = -1;
  // No real file has this size, so the first lookup always reads the table.
  int64_t size = -1;
  std::vector<std::pair<std::string, std::string>> entries;
};

// The text of an id in the base strings table alone.
bool LookupBaseText(int stringId, std::string& text)
{
  static BaseTableCache* cache = new BaseTableCache;  // never destroyed: boxes may show at exit
  const std::string folder = GetResourceFolderPath();
  if (folder.empty())
    return false;
  const std::string path = folder + "/" + kDV_BaseLocalizationFolder + "/" + kDV_StringsFileName;
  struct stat info = {};
  // A missing file is reported as not found and leaves the cached entries alone.
  if (stat(path.c_str(), &info) != 0)
    return false;
  // The time is kept in nanoseconds, so two edits within one second can still differ: 2 s and 5 ns
  // give 2000000005.
  const int64_t modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  const int64_t size = static_cast<int64_t>(info.st_size);

  // The lock covers the search as well as the reload, because another thread could clear the
  // entries in the middle of the loop.
  std::lock_guard<std::mutex> lock(cache->mutex);
  // Time and size are both compared, so an edit that keeps one of them still shows in the other.
  // The stamps are stored before parsing, so a table with a syntax error is not parsed again until
  // it changes.
  if (cache->path != path || cache->modified != modified || cache->size != size) {
    cache->entries.clear();
    cache->path = path;
    cache->modified = modified;
    cache->size = size;
    ParseStringsFile(path, cache->entries);  // a syntax error keeps the entries before it
  }
  // Keys are compared as decimal text: id 42 finds "42" but not "042".
  const std::string key = std::to_string(stringId);
  // The last entry of a key wins, as in the program's own lookup.
  for (auto it = cache->entries.rbegin(); it != cache->entries.rend(); ++it) {
    if (it->first == key) {
      text = it->second;
      return true;
    }
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The alert table
// ---------------------------------------------------------------------------------------------

CDV_AlertLayout GetAlertLayout(const CDV_AlertRequest& request)
{
  // The first flag that matches, in the order tested here, picks the buttons. A case that sets no
  // returnButton or escapeButton keeps the defaults of CDV_AlertLayout.
  const uint64_t style = request.style;
  CDV_AlertLayout layout;
  if ((style & kDV_MessageBoxOK) != 0) {
    layout.buttons = {LocalisedText(kDV_StringIdOK)};
  } else if ((style & kDV_MessageBoxOKCancel) != 0) {
    // Only this case and the Yes, Cancel, No case use the custom captions of the request.
    layout.buttons = {ButtonText(request, 0, LocalisedText(kDV_StringIdOK)),
                      ButtonText(request, 1, LocalisedText(kDV_StringIdCancel))};
    layout.escapeButton = 1;
  } else if ((style & kDV_MessageBoxRetryCancel) != 0) {
    layout.buttons = {"Retry", LocalisedText(kDV_StringIdCancel)};
    layout.escapeButton = 1;
  } else if ((style & kDV_MessageBoxNoYes) != 0) {
    // No has index 0 and Yes index 1. With the escape flag, Return presses Yes and Escape presses
    // No.
    layout.buttons = {LocalisedText(kDV_StringIdNo), LocalisedText(kDV_StringIdYes)};
    if ((style & kDV_MessageBoxEscapeIsFirst) != 0) {
      layout.returnButton = 1;
      layout.escapeButton = 0;
    }
  } else if ((style & kDV_MessageBoxYesCancelNo) != 0) {
    // Cancel sits in the middle, so the second custom caption belongs to Cancel and the third to
    // No.
    layout.buttons = {ButtonText(request, 0, LocalisedText(kDV_StringIdYes)),
                      ButtonText(request, 1, LocalisedText(kDV_StringIdCancel)),
                      ButtonText(request, 2, LocalisedText(kDV_StringIdNo))};
    layout.escapeButton = 1;
  } else if ((style & kDV_MessageBoxSaveCancelDontSave) != 0) {
    layout.buttons = {"Save", "Cancel", "Don't Save"};
    layout.escapeButton = 1;
  } else if ((style & kDV_MessageBoxRetryIgnoreAbort) != 0) {
    // GetAlertAnswerCode maps these three to kDV_EndOK, kDV_EndCancel and kDV_EndNo, in that
    // order.
    layout.buttons = {"Retry", "Ignore", "Abort"};
  } else {
    // The system's default single button.
    layout.buttons = {LocalisedText(kDV_StringIdOK)};
  }

  // If several look flags are set, the first one tested wins; with none set, the look is Warning.
  if ((style & kDV_MessageBoxCritical) != 0)
    layout.look = CDV_AlertLook::Critical;
  else if ((style & kDV_MessageBoxWarning) != 0)
    layout.look = CDV_AlertLook::Warning;
  else if ((style & kDV_MessageBoxQuestion) != 0)
    layout.look = CDV_AlertLook::Question;
  else if ((style & kDV_MessageBoxInformational) != 0)
    layout.look = CDV_AlertLook::Informational;
  else
    layout.look = CDV_AlertLook::Warning;
  return layout;
}

// Turns a button index counted from 0 into the code callers compare with. An index without a case
// of its own, a negative one included, answers kDV_EndOK.
int64_t GetAlertAnswerCode(uint64_t style, int buttonIndex)
{
  // The flags are tested in this order (not in the order that chooses the buttons).
  if ((style & kDV_MessageBoxNoYes) != 0)
    return buttonIndex == 0 ? kDV_EndNo : kDV_EndOK;
  // Both styles place their buttons alike: index 0 agrees, 1 cancels and 2 declines, so "Don't
  // Save" answers kDV_EndNo.
  if ((style & (kDV_MessageBoxYesCancelNo | kDV_MessageBoxSaveCancelDontSave)) != 0)
    return buttonIndex == 1 ? kDV_EndCancel : buttonIndex == 2 ? kDV_EndNo : kDV_EndOK;
  if ((style & kDV_MessageBoxRetryCancel) != 0)
    return buttonIndex == 1 ? kDV_EndCancel : kDV_EndOK;
  if ((style & kDV_MessageBoxRetryIgnoreAbort) != 0)
    return buttonIndex == 1 ? kDV_EndCancel : buttonIndex == 2 ? kDV_EndNo : kDV_EndOK;
  if ((style & kDV_MessageBoxOKCancel) != 0)
    return buttonIndex == 1 ? kDV_EndCancel : kDV_EndOK;
  return kDV_EndOK;
}

// ---------------------------------------------------------------------------------------------
// Formatting
// ---------------------------------------------------------------------------------------------

bool FormatMessageText(std::string& text, const char* format, va_list args)
{
  text.clear();
  if (format == nullptr)
    return false;
  // Growing the string can throw; running out of memory is reported as false with an empty text.
  try {
    std::string buffer(256, '\0');
    for (;;) {
      // The formatting routine uses up the list it is given, so each pass works on a fresh copy
      // and `args` can serve a second pass.
      va_list copy;
      va_copy(copy, args);
      const int needed = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
      va_end(copy);
      if (needed < 0)
        return false;  // an error of the formatting routine: nothing to show
      // The returned length leaves out the terminating null, hence the strict comparison: 255
      // characters fit in 256 bytes, 256 do not.
      if (static_cast<size_t>(needed) < buffer.size()) {
        buffer.resize(static_cast<size_t>(needed));
        text = std::move(buffer);
        return true;
      }
      // The size doubles until it exceeds the needed length: for 600 characters it goes from 256
      // to 512 to 1024, and the next pass fits.
      size_t size = buffer.size();
      while (size <= static_cast<size_t>(needed))
        size *= 2;
      buffer.assign(size, '\0');
    }
  } catch (const std::bad_alloc&) {
    text.clear();
    return false;
  }
}

// Writes one letter for each argument the format reads, in reading order, so that two formats can
// be compared as strings. "%-*s: %5.2lf" gives "isd": the star, the string and the double. After a
// false answer `kinds` may hold a partial list and must not be used.
bool GetFormatArgumentKinds(const char* format, std::string& kinds)
{
  kinds.clear();
  if (format == nullptr)
    return false;
  // A width or a precision: '*' takes an int argument; digits are passed over.
  auto skipCount = [&kinds](const char*& q) {
    if (*q == '*') {
      // The star's letter is added before that of the conversion, because its int comes first in
      // the argument list.
      kinds += 'i';
      ++q;
      return;
    }
    while (*q >= '0' && *q <= '9')
      ++q;
  };
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%')
      continue;
    ++p;
    if (*p == '%')
      continue;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0' || *p == '\'')
      ++p;
    skipCount(p);  // width
    // In "%1$s" the digit was passed over as a width and the "$" gives it away. Such arguments may
    // be read in any order, which a list in reading order cannot express.
    if (*p == '$')
      return false;  // a numbered argument
    if (*p == '.') {
      ++p;
      skipCount(p);  // precision
    }
    if (*p == '$')
      return false;
    // Length: the integer arguments of hh, h and none are read as int; the others as 64 bits.
    enum class Length { None, Long, Wide64, LongDouble };
    Length length = Length::None;
    // The doubled letters are tested before the single ones; otherwise the second "h" of "%hhd"
    // would be taken for the conversion and refused.
    if (p[0] == 'h' && p[1] == 'h') {
      p += 2;
    } else if (*p == 'h') {
      ++p;
    } else if (p[0] == 'l' && p[1] == 'l') {
      length = Length::Wide64;
      p += 2;
    } else if (*p == 'l') {
      length = Length::Long;
      ++p;
    } else if (*p == 'q' || *p == 'j' || *p == 'z' || *p == 't') {
      length = Length::Wide64;
      ++p;
    } else if (*p == 'L') {
      length = Length::LongDouble;
      ++p;
    }
    // A format that ends inside a conversion, such as "100%", arrives here at the terminating null
    // and is refused before the loop could step past it.
    switch (*p) {
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        // Sign and number base make no difference to how the argument is passed, so "%d" and "%x"
        // both give 'i', while "%ld" and "%lld" both give 'l'.
        kinds += length == Length::None ? 'i' : 'l';
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == Length::Wide64)
          return false;
        // An "l" changes nothing for floating-point values: "%f" and "%lf" both give 'd'.
        kinds += length == Length::LongDouble ? 'D' : 'd';
        break;
      case 'c':
      case 'C':
        kinds += 'i';  // a character (wide or not) is passed as an int-sized value
        break;
      case 's':
        // "%ls" reads a wide string just as "%S" does, so both get the same letter, distinct from
        // a plain "%s".
        kinds += length == Length::Long ? 'S' : 's';
        break;
      case 'S':
        kinds += 'S';
        break;
      case 'p':
        kinds += 'p';
        break;
      case 'm':
        break;  // the text of errno; reads no argument
      default:
        return false;  // "%n", an unknown conversion, or the end of the text
    }
  }
  return true;
}

// Picks a format whose arguments agree with the base text, since reading arguments of the wrong
// kind is undefined behaviour. If the base is "%s of %d" (kinds "sd") and the translation "%d /
// %s" ("ds"), the base text is used. If no usable format is left, the text is escaped and shown
// literally. False, with an empty format, when neither table has the id.
bool LoadMessageFormat(int stringId, std::string& format)
{
  format.clear();
  std::string localised;
  std::string base;
  const bool haveLocalised = LookupLocalizedString(stringId, localised);
  const bool haveBase = LookupBaseText(stringId, base);
  if (!haveLocalised && !haveBase)
    return false;

  std::string baseKinds;
  std::string localisedKinds;
  // When the text is missing, the check is skipped and its kinds stay empty, so the valid flags
  // have to be tested before the kinds are compared.
  const bool baseValid = haveBase && GetFormatArgumentKinds(base.c_str(), baseKinds);
  const bool localisedValid = haveLocalised && GetFormatArgumentKinds(localised.c_str(), localisedKinds);
  if (localisedValid && baseValid && localisedKinds == baseKinds)
    format = localised;
  else if (baseValid)
    format = base;
  else if (localisedValid && localisedKinds.empty())
    format = localised;  // reads no argument: safe whatever the caller passes
  else
    format = EscapePercents(haveLocalised ? localised : base);
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDV_MessageBoxContext and CDVNS_Error
// ---------------------------------------------------------------------------------------------

void CDV_MessageBoxContext::Init(void* data, int64_t value1, int64_t value2)
{
  // Clearing the answer keeps a context that is used again from showing the previous result.
  m_nAnswer = 0;
  m_pData = data;
  m_nValue1 = value1;
  m_nValue2 = value2;
}

// Button indexes start at 0, so -1 stands for no button pressed yet.
CDVNS_Error::CDVNS_Error() : m_nPressed(-1) {}

CDVNS_Error::~CDVNS_Error() = default;

// The box is optional: without one the request keeps its default owner and captions. Null texts
// are replaced by empty ones. The raw index stays in m_nPressed, while the caller gets the answer
// code for the style.
int64_t CDVNS_Error::MessageBox(const CDV_MessageBox* box, uint64_t style, const char* title, const char* message)
{
  CDV_AlertRequest request;
  request.style = style;
  request.title = title != nullptr ? title : "";
  request.message = message != nullptr ? message : "";
  if (box != nullptr) {
    request.owner = box->m_hParent;
    request.customButton[0] = box->m_bCustomButton1 != 0;
    request.customButton[1] = box->m_bCustomButton2 != 0;
    request.customButton[2] = box->m_bCustomButton3 != 0;
    request.buttonText[0] = box->m_Button1Text.GetBuffer();
    request.buttonText[1] = box->m_Button2Text.GetBuffer();
    request.buttonText[2] = box->m_Button3Text.GetBuffer();
  }
  m_nPressed = GetDesktopServices().MessageBox(request);
  return GetAlertAnswerCode(style, m_nPressed);
}

// ---------------------------------------------------------------------------------------------
// CDV_MessageBox
// ---------------------------------------------------------------------------------------------

CDV_MessageBox::CDV_MessageBox(void* owner, uint64_t style, Handler* handler, CDV_MessageBoxContext* context)
    : m_pfnCallback(nullptr),
      m_pUserData(nullptr),
      m_nAnswer(0),
      m_hParent(owner),
      m_nStyle(style),
      m_bCustomButton1(0),
      m_bCustomButton3(0),
      m_bCustomButton2(0),
      m_pContext(context)
{
  m_Handlers.RemoveAllHandlers(true);
  if (handler != nullptr)
    m_Handlers.AddHandler(handler);
}

CDV_MessageBox::~CDV_MessageBox() = default;

// Undoes the cast in Deliver: the pointer carries the number itself and must not be dereferenced.
// This holds only for a box without a context; with one, handlers receive the context pointer
// instead.
int64_t CDV_MessageBox::AnswerFromHandlerArgument(void* argument)
{
  return static_cast<int64_t>(reinterpret_cast<intptr_t>(argument));
}

// Exactly one route is taken: the callback if set, else the handlers with the context, else the
// handlers with the answer packed into the pointer. With a callback set, neither the context nor
// the handlers hear of the answer.
void CDV_MessageBox::Deliver(int64_t answer)
{
  m_nAnswer = answer;
  if (m_pfnCallback != nullptr) {
    m_pfnCallback(answer, m_pUserData);
  } else if (m_pContext != nullptr) {
    // Stored before firing, because the handlers read the answer from the context.
    m_pContext->m_nAnswer = answer;
    m_Handlers.Fire(m_pContext);
  } else {
    m_Handlers.Fire(reinterpret_cast<void*>(static_cast<intptr_t>(answer)));
  }
  // A handler may have deleted the box: nothing here touches it any more.
}

bool CDV_MessageBox::ShowText(const char* title, const char* message)
{
  // Each showing gets a new alert object, which replaces the one from the showing before.
  m_pAlert = std::make_unique<CDVNS_Error>();
  const int64_t answer = m_pAlert->MessageBox(this, m_nStyle, title, message);
  Deliver(answer);
  // A constant is returned because the box, and its members with it, may be gone after Deliver.
  return true;
}

bool CDV_MessageBox::ShowArgs(const char* title, const char* format, va_list args)
{
  std::string message;
  // If formatting fails, the raw format is shown as plain text, with its conversions visible.
  if (!FormatMessageText(message, format, args))
    message = format != nullptr ? format : "";  // shown as written
  return ShowText(title, message.c_str());
}

bool CDV_MessageBox::Show(const char* title, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  // Only locals are used after this call, since a handler may have deleted the box.
  const bool shown = ShowArgs(title, format, args);
  va_end(args);
  return shown;
}

bool CDV_MessageBox::ShowId(int titleId, int formatId, ...)
{
  CDV_String title(titleId);
  std::string format;
  // The result can be ignored: an unknown id leaves the format empty, and the box then appears
  // with an empty message.
  LoadMessageFormat(formatId, format);
  va_list args;
  va_start(args, formatId);
  const bool shown = ShowArgs(title.GetBuffer(), format.c_str(), args);
  va_end(args);
  return shown;
}

// ---------------------------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------------------------

namespace {

// The box lives on the stack with no callback, handler or context, so the user's answer is dropped
// and true says nothing about the button pressed.
bool ShowStyledId(void* owner, uint64_t style, int titleId, int formatId, va_list args)
{
  CDV_MessageBox box(owner, style, nullptr, nullptr);
  CDV_String title(titleId);
  std::string format;
  LoadMessageFormat(formatId, format);
  box.ShowArgs(title.GetBuffer(), format.c_str(), args);
  return true;
}

// Like ShowStyledId, but the title and format are used as given, without a table lookup or a check
// of the argument kinds.
bool ShowStyled(void* owner, uint64_t style, const char* title, const char* format, va_list args)
{
  CDV_MessageBox box(owner, style, nullptr, nullptr);
  box.ShowArgs(title, format, args);
  return true;
}

}  // namespace

// The arguments must match the kinds the base text of `formatId` reads, since that is what
// translations are compared with.
bool ShowMessageBoxId(void* owner, int titleId, int formatId, ...)
{
  va_list args;
  va_start(args, formatId);
  ShowStyledId(owner, kDV_MessageBoxErrorStyle, titleId, formatId, args);
  va_end(args);
  return true;
}

// The format goes straight to the formatting routine, so a literal percent sign has to be written
// "%%".
bool ShowMessageBox(void* owner, const char* title, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  ShowStyled(owner, kDV_MessageBoxErrorStyle, title, format, args);
  va_end(args);
  return true;
}

// Differs from ShowMessageBoxId only in the style, and so in buttons and look.
bool ShowInfoMessageBoxId(void* owner, int titleId, int formatId, ...)
{
  va_list args;
  va_start(args, formatId);
  ShowStyledId(owner, kDV_MessageBoxInfoStyle, titleId, formatId, args);
  va_end(args);
  return true;
}

bool ShowInfoMessageBox(void* owner, const char* title, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  ShowStyled(owner, kDV_MessageBoxInfoStyle, title, format, args);
  va_end(args);
  return true;
}

bool ShowErrorCode(void* owner, int errorNumber)
{
  // The longest int, "-2147483648", needs 17 bytes here with the prefix and the terminating null.
  char title[32];
  std::snprintf(title, sizeof title, "Err: %d", errorNumber);
  CDV_MessageBox box(owner, kDV_MessageBoxErrorStyle, nullptr, nullptr);
  box.Show(title, "Type: %d", errorNumber);
  return true;
}

// Shows nothing: the text is looked up, formatted and dropped. The record is deleted here, so it
// must come from `new` and the caller must not use it afterwards; null is allowed.
bool DiscardMessageId(CDV_MessageRecord* record, int titleId, int formatId, ...)
{
  (void)titleId;
  std::string format;
  LoadMessageFormat(formatId, format);
  std::string message;
  va_list args;
  va_start(args, formatId);
  FormatMessageText(message, format.c_str(), args);
  va_end(args);
  delete record;
  return true;
}

// Takes over the record as DiscardMessageId does. It is deleted even when the format is null and
// formatting fails.
bool DiscardMessage(CDV_MessageRecord* record, const char* title, const char* format, ...)
{
  (void)title;
  std::string message;
  va_list args;
  va_start(args, format);
  FormatMessageText(message, format, args);
  va_end(args);
  delete record;
  return true;
}
