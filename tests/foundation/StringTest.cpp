/*
 * Tests the basic behaviour of the string class and of the holder for system strings:
 * construction, assignment, comparison, formatting, appending and UTF-8 repair. Many checks look
 * at the buffer as well as the text, because capacity, reuse and overlap with the string's own
 * content are part of what callers can see. Null input is tried in nearly every group, and the
 * answer differs: some calls empty the string, others leave it alone.
 */
#include "foundation/CDV_String.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>

namespace string_test {

namespace {

// Turns bytes into readable pairs, so C3 A9 gives "C3 A9 " and a failed comparison of non-ASCII
// text can be read. The loop variable is unsigned because a negative char would index outside the
// digits.
std::string Hex(const std::string& bytes)
{
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes)
  {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  return out;
}

// Calls FormatArgs with a null format (no compiler check can see it through the list).
bool FormatWithNullFormat(CDV_String* s, ...)
{
  va_list args;
  va_start(args, s);
  const char* noFormat = nullptr;
  bool ok = s->FormatArgs(noFormat, args);
  va_end(args);
  return ok;
}

}  // namespace

TEST(CDV_String, DefaultIsEmptyAndAllocatesNothingUntilItHoldsText)
{
  CDV_String s;
  EXPECT_STREQ(s.GetBuffer(), "");
  EXPECT_EQ(s.GetLength(), 0u);
  EXPECT_EQ(s.GetCapacity(), 0u);
  CDV_String copy(s);
  // Copying an empty string must not allocate either.
  EXPECT_EQ(copy.GetCapacity(), 0u);
  s.Empty();
  s.Trim();
  EXPECT_EQ(s.Tokenize(" "), nullptr);
  EXPECT_TRUE(s.Append("x"));
  EXPECT_STREQ(s.GetBuffer(), "x");
  // The capacity includes the terminating zero: one character needs two bytes.
  EXPECT_EQ(s.GetCapacity(), 2u);
  // The shared empty text was never written.
  EXPECT_STREQ(CDV_String().GetBuffer(), "");
}

TEST(CDV_String, ConstructFromText)
{
  CDV_String a("héllo");
  EXPECT_STREQ(a.GetBuffer(), "héllo");
  EXPECT_EQ(a.GetLength(), 6u);  // bytes, not characters

  // The cast selects the constructor for narrow text, since there is one for wide text as well.
  CDV_String b(static_cast<const char*>(nullptr));
  EXPECT_STREQ(b.GetBuffer(), "");
}

// Null empties the string but answers false, while an empty text gives the same content and
// answers true. The result is the only way to tell them apart.
TEST(CDV_String, AssignNullCountsAsEmptyAndAnswersFalse)
{
  CDV_String s("old");
  EXPECT_FALSE(s.Assign(static_cast<const char*>(nullptr)));
  EXPECT_STREQ(s.GetBuffer(), "");
  EXPECT_TRUE(s.Assign(""));
  EXPECT_TRUE(s.Assign("new"));
  EXPECT_STREQ(s.GetBuffer(), "new");
}

TEST(CDV_String, AssignGrowsOnlyWhenTooSmall)
{
  CDV_String s;
  ASSERT_TRUE(s.Assign("0123456789"));
  // Ten characters and the terminating zero.
  EXPECT_EQ(s.GetCapacity(), 11u);
  const char* before = s.GetBuffer();
  ASSERT_TRUE(s.Assign("abc"));
  EXPECT_STREQ(s.GetBuffer(), "abc");
  EXPECT_EQ(s.GetCapacity(), 11u);
  EXPECT_EQ(s.GetBuffer(), before);  // same buffer, no reallocation
  ASSERT_TRUE(s.Assign("0123456789ABCDEF"));
  EXPECT_STREQ(s.GetBuffer(), "0123456789ABCDEF");
  // Sixteen characters need at least 17 bytes. The check leaves room for a buffer that grows by
  // more than it must.
  EXPECT_GE(s.GetCapacity(), 17u);
}

TEST(CDV_String, AssignFromItsOwnText)
{
  CDV_String s("abcdef");
  // The source lies inside the buffer being written, so the old text must stay readable until it
  // has been copied and the copy must cope with overlap.
  ASSERT_TRUE(s.Assign(s.GetBuffer() + 2));
  EXPECT_STREQ(s.GetBuffer(), "cdef");
  ASSERT_TRUE(s.Assign(s.GetBuffer(), 2));
  EXPECT_STREQ(s.GetBuffer(), "cd");
  s = s;  // self-assignment keeps the text
  EXPECT_STREQ(s.GetBuffer(), "cd");
}

TEST(CDV_String, AssignCountedBytes)
{
  CDV_String s;
  EXPECT_TRUE(s.Assign("abcdef", 3));
  EXPECT_STREQ(s.GetBuffer(), "abc");
  // Null with a count of zero is a valid empty text. Null with a count above zero is an error, yet
  // it empties the string too.
  EXPECT_TRUE(s.Assign(nullptr, 0));
  EXPECT_STREQ(s.GetBuffer(), "");
  s.Assign("x");
  EXPECT_FALSE(s.Assign(nullptr, 4));
  EXPECT_STREQ(s.GetBuffer(), "");
}

// Changing the source after a copy or an assignment must not show in the others, so no two strings
// may share one buffer.
TEST(CDV_String, CopiesAreIndependent)
{
  CDV_String a("first");
  CDV_String b(a);
  CDV_String c;
  c = a;
  a.Assign("changed");
  EXPECT_STREQ(b.GetBuffer(), "first");
  EXPECT_STREQ(c.GetBuffer(), "first");

  CDV_String moved(std::move(b));
  EXPECT_STREQ(moved.GetBuffer(), "first");
  EXPECT_STREQ(b.GetBuffer(), "");  // NOLINT: a moved-from string stays usable and empty
  b.Assign("again");
  EXPECT_STREQ(b.GetBuffer(), "again");
}

// Emptying only clears the text. The unchanged capacity lets the next assignment reuse the buffer.
TEST(CDV_String, EmptyKeepsBuffer)
{
  CDV_String s("some text");
  size_t capacity = s.GetCapacity();
  s.Empty();
  EXPECT_STREQ(s.GetBuffer(), "");
  EXPECT_EQ(s.GetLength(), 0u);
  EXPECT_EQ(s.GetCapacity(), capacity);
}

// Two texts and the expected answer. The flag is an int because values other than 0 and 1 are
// tested as well.
struct EqualCase
{
  const char* a;
  const char* b;
  int caseSensitive;
  bool equal;
};

TEST(CDV_String, IsEqualAndIsEqualCString)
{
  // The pair "@[" and "`{" differs only by 0x20 in each character, just as upper and lower case
  // letters do. It catches folding that changes this bit without checking for a letter first.
  const EqualCase cases[] = {
      {"ABC", "abc", 0, true},
      {"ABC", "abc", 1, false},
      {"abc", "abc", 1, true},
      {"abc", "abc", 7, true},   // any non-zero flag compares exactly
      {"abc", "ABC", 7, false},
      {"abc", "abcd", 0, false},
      {"abcd", "abc", 0, false},
      {"", "", 1, true},
      {"", nullptr, 1, true},    // null counts as empty
      {"a", nullptr, 0, false},
      {"@[", "`{", 0, false},    // neighbours of the letter ranges are not letters
      {"\xC3\x84" "B", "\xC3\xA4" "b", 0, false},  // only ASCII letters fold: Ä != ä
      {"\xC3\x84" "B", "\xC3\x84" "b", 0, true},
  };
  for (const EqualCase& c : cases)
  {
    SCOPED_TRACE(std::string(c.a) + " / " + (c.b ? c.b : "(null)") + " flag " +
                 std::to_string(c.caseSensitive));
    CDV_String a(c.a);
    EXPECT_EQ(a.IsEqualCString(c.b, c.caseSensitive), c.equal);
    // A null second text becomes an empty string here, so IsEqual must agree with what
    // IsEqualCString answers for null.
    CDV_String b(c.b);
    EXPECT_EQ(a.IsEqual(b, c.caseSensitive), c.equal);
    // Compared both ways round, so a shorter text must differ from a longer one whichever comes
    // first.
    EXPECT_EQ(b.IsEqual(a, c.caseSensitive), c.equal);
  }
}

// Each call discards the previous result, and an empty result is still a success.
TEST(CDV_String, FormatReplacesTheText)
{
  CDV_String s("previous text");
  ASSERT_TRUE(s.Format("%04d-%02d-%02d", 2024, 1, 5));
  EXPECT_STREQ(s.GetBuffer(), "2024-01-05");
  ASSERT_TRUE(s.Format("%d Nest %x", 3, 255));
  EXPECT_STREQ(s.GetBuffer(), "3 Nest ff");
  ASSERT_TRUE(s.Format("%s", ""));
  EXPECT_STREQ(s.GetBuffer(), "");
}

TEST(CDV_String, FormatOfLongResultsIsIntact)
{
  // Lengths around 512 and far above it would show a result cut at a fixed buffer size. The format
  // adds four characters, so a body of 511 gives 515.
  for (size_t length : {511u, 512u, 513u, 10000u, 100000u})
  {
    SCOPED_TRACE(length);
    std::string body;
    // The repeating alphabet makes lost or shifted pieces visible, which a single repeated letter
    // would hide.
    for (size_t i = 0; i < length; ++i)
      body += static_cast<char>('a' + i % 26);
    CDV_String s;
    ASSERT_TRUE(s.Format("[%s]%d", body.c_str(), 42));
    std::string expected = "[" + body + "]42";
    ASSERT_EQ(s.GetLength(), expected.size());
    EXPECT_EQ(std::string(s.GetBuffer()), expected);
  }
}

TEST(CDV_String, FormatThatCannotBeAppliedKeepsTheText)
{
  // A wide character with no form in the C locale makes vsnprintf fail; the call must answer
  // false at once (never loop growing a buffer) and leave the text alone.
  std::string oldLocale = std::setlocale(LC_ALL, nullptr);
  // The old locale's name was copied into a std::string first, because this call may overwrite the
  // text that setlocale returned.
  std::setlocale(LC_ALL, "C");
  CDV_String s("kept");
  wchar_t wide[] = {0x100, 0};
  EXPECT_FALSE(s.Format("%ls", wide));
  EXPECT_STREQ(s.GetBuffer(), "kept");
  EXPECT_FALSE(FormatWithNullFormat(&s, 1));
  EXPECT_STREQ(s.GetBuffer(), "kept");
  // The locale belongs to the whole process. The checks above do not end the test when they fail,
  // so this line is still reached.
  std::setlocale(LC_ALL, oldLocale.c_str());
}

TEST(CDV_String, MakeLowerChangesOnlyAsciiLetters)
{
  const std::pair<const char*, const char*> cases[] = {
      {"\xC3\x84" "BC", "\xC3\x84" "bc"},       // "ÄBC" -> "Äbc": the UTF-8 bytes stay
      {"MiXeD 123 Z@[`{", "mixed 123 z@[`{"},
      {"\xC4\xB0I", "\xC4\xB0i"},               // dotted capital I stays, plain I folds
      {"", ""},
  };
  for (const auto& c : cases)
  {
    CDV_String s(c.first);
    s.MakeLower();
    // Compared as hex because a changed byte inside a UTF-8 sequence would be hard to read in a
    // failure message.
    EXPECT_EQ(Hex(s.GetBuffer()), Hex(c.second));
  }
}

TEST(CDV_String, AppendAndAppendString)
{
  CDV_String s("ab");
  EXPECT_TRUE(s.Append("cd"));
  EXPECT_STREQ(s.GetBuffer(), "abcd");
  // Appending null fails and keeps the text, whereas assigning null empties it.
  EXPECT_FALSE(s.Append(nullptr));
  EXPECT_STREQ(s.GetBuffer(), "abcd");
  CDV_String tail("-end");
  EXPECT_TRUE(s.AppendString(tail));
  EXPECT_STREQ(s.GetBuffer(), "abcd-end");
  // Source and target are the same buffer, which may have to grow during the call, so the source
  // must not be lost when it moves.
  EXPECT_TRUE(s.AppendString(s));  // appending itself doubles the text
  EXPECT_STREQ(s.GetBuffer(), "abcd-endabcd-end");
  // The text is 16 characters long at this point, and offset 12 is the start of its last "-end".
  EXPECT_TRUE(s.Append(s.GetBuffer() + 12));  // a piece of its own text
  EXPECT_STREQ(s.GetBuffer(), "abcd-endabcd-end-end");

  CDV_String many;
  std::string expected;
  // A thousand small appends force the buffer to grow repeatedly, and each growth must carry over
  // all earlier text.
  for (int i = 0; i < 1000; ++i)
  {
    many.Append("xyz");
    expected += "xyz";
  }
  EXPECT_EQ(std::string(many.GetBuffer()), expected);
}

TEST(CDV_String, CreateValidUtf8Copy)
{
  // One broken sequence gives one replacement character, not one for each byte: the three bytes ED
  // A0 80 become a single EF BF BD.
  const std::pair<const char*, const char*> cases[] = {
      {"a\xC3(", "a\xEF\xBF\xBD("},          // cut sequence in the middle
      {"ab\xE2\x82", "ab\xEF\xBF\xBD"},      // cut sequence at the end
      {"\xFFx", "\xEF\xBF\xBDx"},            // byte that never occurs in UTF-8
      {"\xED\xA0\x80", "\xEF\xBF\xBD"},      // encoded surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD"},  // beyond U+10FFFF
      {"h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"", ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(Hex(c.first));
    CDV_String s(c.first);
    // The copy is allocated with new[] and belongs to the caller, hence the array form of
    // unique_ptr.
    std::unique_ptr<char[]> copy(s.CreateValidUtf8Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Hex(copy.get()), Hex(c.second));
    EXPECT_STREQ(s.GetBuffer(), c.first);  // the string itself is not changed

    std::unique_ptr<char[]> fromText(CDV_String::CreateValidUtf8Copy(c.first));
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ(Hex(fromText.get()), Hex(c.second));
  }
  // Null gives null, not an empty copy, so callers that may pass null must check the result.
  EXPECT_EQ(CDV_String::CreateValidUtf8Copy(nullptr), nullptr);
}

TEST(CDV_String, MakeValidUtf8KeepsCountedBytes)
{
  // The count carries the text past the zero byte. The three good bytes stay and the cut C3
  // becomes three bytes, which makes six.
  EXPECT_EQ(Hex(MakeValidUtf8("a\0b\xC3", 4)), Hex(std::string("a\0b\xEF\xBF\xBD", 6)));
  EXPECT_EQ(MakeValidUtf8(nullptr, 3), "");
}

TEST(CDV_String, AssignCFString)
{
  CDV_String s("old");
  // A null system string empties the old text and answers false, as Assign does.
  EXPECT_FALSE(s.AssignCFString(nullptr, GetDefaultStringEncoding()));
  EXPECT_STREQ(s.GetBuffer(), "");

  CDV_SystemString text = "gr\xC3\xBC\xC3\x9F";
  EXPECT_TRUE(s.AssignCFString(&text, GetDefaultStringEncoding()));
  EXPECT_STREQ(s.GetBuffer(), "gr\xC3\xBC\xC3\x9F");

  CDV_SystemString broken = "x\xC3";
  // Broken input is repaired and still counts as success. The encoding may be left out.
  EXPECT_TRUE(s.AssignCFString(&broken));
  EXPECT_EQ(Hex(s.GetBuffer()), Hex("x\xEF\xBF\xBD"));
}

TEST(CDV_String, DefaultEncodingIsUtf8)
{
  // Checked against the number itself, so the function and the constant cannot change together
  // unnoticed.
  EXPECT_EQ(GetDefaultStringEncoding(), 0x08000100u);
  EXPECT_EQ(kDV_StringEncodingUTF8, 0x08000100u);
}

TEST(CDV_CFString, HoldsTextOrNone)
{
  CDV_CFString none;
  EXPECT_FALSE(none.HoldsString());
  // "None" shows as a null pointer here but as an empty text in GetUtf8, so GetUtf8 alone cannot
  // tell no string from an empty one.
  EXPECT_EQ(none.GetSystemString(), nullptr);
  EXPECT_EQ(none.GetUtf8(), "");

  CDV_CFString fromNull(nullptr);
  EXPECT_FALSE(fromNull.HoldsString());

  CDV_CFString held("caf\xC3\xA9");
  ASSERT_TRUE(held.HoldsString());
  ASSERT_NE(held.GetSystemString(), nullptr);
  EXPECT_EQ(*held.GetSystemString(), "caf\xC3\xA9");
  EXPECT_EQ(held.GetUtf8(), "caf\xC3\xA9");

  CDV_CFString empty("");
  EXPECT_TRUE(empty.HoldsString());  // an empty text is still a string
  EXPECT_EQ(empty.GetUtf8(), "");

  // After the release the holder behaves like one that never held a string.
  held.Release();
  EXPECT_FALSE(held.HoldsString());
  EXPECT_EQ(held.GetUtf8(), "");
}

}  // namespace string_test
