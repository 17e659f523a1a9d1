/*
 * Checks the object layer of the PostScript interpreter: how a token's text becomes a number or a
 * name, how a structured comment gets its kind number, and how reference counts decide when an
 * object goes away. An object starts with one reference, held by its maker, and is destroyed when
 * Release drops the last one. Many tests hand that reference to an ObjectRef; the ones that check
 * counts keep raw pointers and balance the references by hand. Where LiveObjectCount is compared
 * before and after, an object left behind or freed too often shows up as a difference.
 */
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_Object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace postscript_object_test {

namespace
{
// Gives up one reference instead of deleting, so an object that has other holders outlives its
// ObjectRef. unique_ptr does not call its deleter for a null pointer, so an empty ObjectRef is
// fine.
struct ReleaseObject
{
    void operator()(CDV_PostscriptVM_Object* object) const { Release(object); }
};
using ObjectRef = std::unique_ptr<CDV_PostscriptVM_Object, ReleaseObject>;

// Feeds single tokens to MakeNumberOrName and checks that text which is not a number as a whole
// turns into a name, not into the number it starts with.
TEST(PostscriptObject, NumberTokens)
{
    struct Case
    {
        const char* text;
        int32_t kind;
        // Compared only in integer rows, as realValue is only in real rows; elsewhere the zero is
        // filler.
        int64_t intValue;
        double realValue;
    };
    // A radix number is worked out digit by digit: 16#FF is 15*16+15 = 255 and 8#777 is 7*64+7*8+7
    // = 511. A missing digit (16#), a digit outside the base (16#FG) or a base that is too large
    // (99#1) makes the token a name. A decimal integer too big for 64 bits stops at the largest
    // int64_t.
    const Case cases[] = {
        {"16#FF", kPostscriptKindInteger, 255, 0},
        {"16#ff", kPostscriptKindInteger, 255, 0},
        {"8#17", kPostscriptKindInteger, 15, 0},
        {"8#777", kPostscriptKindInteger, 511, 0},
        {"-42", kPostscriptKindInteger, -42, 0},
        {"99999999999999999999", kPostscriptKindInteger, std::numeric_limits<int64_t>::max(), 0},
        {"1e3", kPostscriptKindReal, 0, 1000.0},
        {"-2.5", kPostscriptKindReal, 0, -2.5},
        {".5", kPostscriptKindReal, 0, 0.5},
        {"12abc", kPostscriptKindName, 0, 0},
        {"1.5.2", kPostscriptKindName, 0, 0},
        {"16#", kPostscriptKindName, 0, 0},
        {"16#FG", kPostscriptKindName, 0, 0},
        {"99#1", kPostscriptKindName, 0, 0},
        {"moveto", kPostscriptKindName, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ObjectRef object(MakeNumberOrName(c.text));
        ASSERT_TRUE(object);
        EXPECT_EQ(object->m_nKind, c.kind);
        if (c.kind == kPostscriptKindInteger)
        {
            EXPECT_EQ(object->GetInt(), c.intValue);
        }
        if (c.kind == kPostscriptKindReal)
        {
            EXPECT_DOUBLE_EQ(object->GetReal(), c.realValue);
        }
        if (c.kind == kPostscriptKindName)
        {
            // A name made from a bare token is executable; a literal one would need a leading
            // slash, which the scanner deals with.
            EXPECT_TRUE(object->IsExecutable());
            EXPECT_EQ(object->GetText(), c.text);
        }
    }
    // Kept out of the table because NaN is unequal even to itself, so EXPECT_DOUBLE_EQ could not
    // pass.
    ObjectRef nan(MakeNumberOrName("nan"));
    ASSERT_EQ(nan->m_nKind, kPostscriptKindReal);
    EXPECT_TRUE(std::isnan(nan->GetReal()));
    // The two parsers return null for text they cannot take whole, so there is nothing to release
    // here.
    EXPECT_EQ(ParseInteger(""), nullptr);
    EXPECT_EQ(ParseReal("1x"), nullptr);
}

// Plain decimal tokens give exactly what the C conversions give: the same kind and the same
// bits, signed zeros, long and many-digit forms included.
TEST(PostscriptObject, PlainNumberTokensMatchTheConversionsBitForBit)
{
    // Includes values at the edge of double precision: 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so a shortcut that rounds differently from the C conversion would show.
    std::vector<std::string> texts = {"0",      "-0",    "+7",      "-0.0",        "0.",       "-.5",
                                      "1.",     ".000001234",       "4785.945",    "-2248.391", "0.708661",
                                      "123456789012345678", "1234567890123456789", "9007199254740993.",
                                      "900719925474099.3", "0.1234567890123456789", "1.0000000000000000000000001",
                                      "+.25",   "-",     ".",       "+",           "-.",       "1..2"};
    // The fixed seed yields the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i)
    {
        std::string text = (random() % 3 == 0) ? "-" : "";
        // Up to 7 digits before the dot and up to 8 after it. Both runs may be empty, which also
        // produces "", "-" and "."; without a dot the runs join into one integer of up to 15
        // digits.
        const int whole = static_cast<int>(random() % 8), part = static_cast<int>(random() % 9);
        for (int k = 0; k < whole; ++k)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 4 != 0)
            text += '.';
        for (int k = 0; k < part; ++k)
            text += static_cast<char>('0' + random() % 10);
        texts.push_back(text);
    }
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        ObjectRef made(MakeNumberOrName(text));
        ASSERT_TRUE(made);
        ObjectRef integer(ParseInteger(text));
        // The real parser is asked only when the integer parser refuses, so the branches below
        // follow the order integer, real, name.
        ObjectRef real(integer ? nullptr : ParseReal(text));
        if (integer)
        {
            ASSERT_EQ(made->m_nKind, kPostscriptKindInteger);
            EXPECT_EQ(made->GetInt(), integer->GetInt());
        }
        else if (real)
        {
            ASSERT_EQ(made->m_nKind, kPostscriptKindReal);
            const double a = made->GetReal(), b = real->GetReal();
            // Compares bytes because == treats 0.0 and -0.0 as equal and EXPECT_DOUBLE_EQ allows a
            // few units of rounding.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a << " " << b;
        }
        else
        {
            EXPECT_EQ(made->m_nKind, kPostscriptKindName);
        }
    }
}

TEST(PostscriptObject, StructuredCommentKinds)
{
    // Kind 1 is what a comment gets when it matches none of the more specific forms. Near misses
    // matter: %AI8_EndLayer needs its trailing "--" to be 22, and %AI5BeginLayer lacks the
    // underscore. Text after the colon does not change the kind, as the two %%BeginResource rows
    // show.
    const std::pair<const char*, int32_t> cases[] = {
        {"%%BeginProlog", 3},        {"%%EndProlog", 4},         {"%%BeginResource: procset x", 5},
        {"%%BeginResource:", 5},     {"%%EndResource", 6},       {"%%BeginSetup", 7},
        {"%%EndSetup", 8},           {"%%Page:", 9},             {"%%PageTrailer", 10},
        {"%%BeginPageSetup", 11},    {"%%EndPageSetup", 12},     {"%%Trailer", 13},
        {"%%BeginDefaults", 14},     {"%%EndDefaults", 15},      {"%%IncludeResource:", 16},
        {"%%BeginBinary:", 17},      {"%%EndBinary", 18},        {"%%EOF", 19},
        {"%%EndComments", 2},        {"%%PageBoundingBox:", 1},  {"%%BoundingBox:", 1},
        {"%AI", 1},                  {"%AI5_BeginLayer", 21},    {"%AI8_EndLayer--", 22},
        {"%AI8_EndLayer", 1},        {"%AI5_Note", 23},          {"%AI5_File", 24},
        {"%AI5_BeginRaster", 25},    {"%AI5_EndRaster", 26},     {"%AI5_Begin_NonPrinting", 27},
        {"%AI5_End_NonPrinting--", 28}, {"%AI5_BeginPalette", 29}, {"%AI5_EndPalette", 30},
        {"%AI5BeginLayer", 1},       {"%AI5_Other", 1},          {"%AIx_BeginLayer", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        ObjectRef comment(new CDV_PostscriptVM_Object_CommentStructured(c.first));
        EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_CommentStructured*>(comment.get())->m_nCommentKind, c.second);
        EXPECT_EQ(comment->m_nKind, kPostscriptKindCommentStructured);
        EXPECT_EQ(comment->GetText(), c.first);
    }
    // The digits between "%AI" and the underscore become the version, here two of them, and what
    // follows the underscore becomes the suffix.
    auto* ai = new CDV_PostscriptVM_Object_CommentStructured("%AI24_BeginLayer");
    EXPECT_EQ(ai->m_nAiVersion, 24);
    EXPECT_EQ(ai->m_AiSuffix, "BeginLayer");
    ai->Release();
}

TEST(PostscriptObject, CommentArgumentsAreOwnedAndIndexed)
{
    auto* comment = new CDV_PostscriptVM_Object_CommentStructured("%%BoundingBox:");
    auto* first = new CDV_PostscriptVM_Object_Int(7);
    first->Retain();  // keep one to watch
    // AddArgument takes over the maker's reference without adding one: new gives 1, Retain makes
    // 2, and the count is still 2 afterwards.
    EXPECT_TRUE(comment->AddArgument(first));
    EXPECT_FALSE(comment->AddArgument(nullptr));
    EXPECT_EQ(comment->GetArgument(0), first);
    EXPECT_EQ(comment->GetArgument(1), nullptr);
    EXPECT_EQ(comment->GetArgument(-1), nullptr);
    EXPECT_EQ(first->m_nRefCount, 2);
    // A clone is a separate comment that starts without arguments, whereas Duplicate below returns
    // the same object with one more reference, hence the two Release calls.
    ObjectRef clone(comment->Clone());
    EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_CommentStructured*>(clone.get())->GetArgumentCount(), 0);
    comment->ClearArguments();
    EXPECT_EQ(first->m_nRefCount, 1);
    EXPECT_EQ(comment->Duplicate(), comment);
    EXPECT_EQ(comment->m_nRefCount, 2);
    comment->Release();
    comment->Release();
    first->Release();
}

TEST(PostscriptObject, DuplicateCopiesSimpleAndSharesComposite)
{
    ObjectRef number(new CDV_PostscriptVM_Object_Int(5));
    // Set so that the copy can be seen not to inherit it: Duplicate gives the new number unlimited
    // access.
    number->m_nAccess = kPostscriptAccessReadOnly;
    ObjectRef copy(number->Duplicate());
    ASSERT_NE(copy.get(), number.get());
    copy->SetInt(9);
    EXPECT_EQ(number->GetInt(), 5);
    EXPECT_EQ(copy->GetInt(), 9);
    EXPECT_EQ(copy->m_nAccess, kPostscriptAccessUnlimited);

    ObjectRef name(new CDV_PostscriptVM_Object_Name("x", true));
    ObjectRef nameCopy(name->Duplicate());
    EXPECT_TRUE(nameCopy->IsExecutable());
    EXPECT_EQ(nameCopy->GetText(), "x");

    // An array is shared, not copied, so Duplicate costs one reference that must be released
    // through either pointer.
    ObjectRef array(new CDV_PostscriptVM_Object_Array(2));
    CDV_PostscriptVM_Object* shared = array->Duplicate();
    EXPECT_EQ(shared, array.get());
    EXPECT_EQ(array->m_nRefCount, 2);
    shared->Release();
    EXPECT_EQ(array->m_nRefCount, 1);
}

TEST(PostscriptObject, NumberConversions)
{
    // Conversion to integer cuts towards zero, so -2.7 gives -2 and not -3.
    ObjectRef real(new CDV_PostscriptVM_Object_Real(-2.7));
    EXPECT_EQ(real->GetInt(), -2);
    // Far outside the int64_t range, where a plain C++ cast is undefined; the result is held at
    // the maximum.
    ObjectRef huge(new CDV_PostscriptVM_Object_Real(1e300));
    EXPECT_EQ(huge->GetInt(), std::numeric_limits<int64_t>::max());
    ObjectRef integer(new CDV_PostscriptVM_Object_Int(3));
    // Setting a real on an integer object leaves its value alone, while SetInt on a real converts
    // and stores.
    integer->SetReal(8.5);
    EXPECT_EQ(integer->GetInt(), 3);
    EXPECT_DOUBLE_EQ(integer->GetReal(), 3.0);
    real->SetInt(4);
    EXPECT_DOUBLE_EQ(real->GetReal(), 4.0);
    ObjectRef boolean(new CDV_PostscriptVM_Object_Boolean(true));
    EXPECT_EQ(boolean->GetInt(), 1);
    EXPECT_EQ(boolean->GetText(), "");
    EXPECT_EQ(integer->GetText(), "");
    ObjectRef null(new CDV_PostscriptVM_Object_Null());
    EXPECT_EQ(null->GetInt(), 0);
    EXPECT_DOUBLE_EQ(null->GetReal(), 0.0);
    EXPECT_EQ(null->GetLength(), 0);
}

TEST(PostscriptObject, KindsAndTypeNames)
{
    EXPECT_STREQ(PostscriptKindTypeName(3), "integertype");
    EXPECT_STREQ(PostscriptKindTypeName(9), "arraytype");
    EXPECT_STREQ(PostscriptKindTypeName(15), "stringtype");
    // A kind without a type name yields an empty string, not null, so the result can be used as
    // text directly.
    EXPECT_STREQ(PostscriptKindTypeName(17), "");
    ObjectRef mark(new CDV_PostscriptVM_Object_Mark("["));
    ObjectRef string(new CDV_PostscriptVM_Object_String("ab"));
    EXPECT_TRUE(IsSimpleKind(mark.get()));
    EXPECT_FALSE(IsCompositeKind(mark.get()));
    EXPECT_TRUE(IsCompositeKind(string.get()));
    EXPECT_FALSE(IsSimpleKind(nullptr));
}

TEST(PostscriptObject, LiveObjectsAreCounted)
{
    const int64_t before = CDV_PostscriptVM_Object::LiveObjectCount();
    auto* array = new CDV_PostscriptVM_Object_Array(3);
    // The array itself and one object for each of its three slots make 4.
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before + 4);
    array->Release();
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before);
}

TEST(PostscriptObject, DeeplyNestedObjectsAreReleasedWithoutDeepCalls)
{
    const int64_t before = CDV_PostscriptVM_Object::LiveObjectCount();
    CDV_PostscriptVM_Object* chain = new CDV_PostscriptVM_Object_Null();
    // Builds a million arrays, each holding the previous one. If releasing an array called itself
    // for its element, this depth could exhaust the call stack.
    for (int i = 0; i < 1000000; ++i)
    {
        auto* array = new CDV_PostscriptVM_Object_Array();
        // The array takes over the reference to the inner chain, so releasing the outermost array
        // is enough to free all 1000001 objects, the innermost null included.
        array->AppendElement(chain);
        chain = array;
    }
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before + 1000001);
    chain->Release();
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before);
}

TEST(PostscriptObject, CellsReleaseTheirObjectWithTheLastHolder)
{
    auto* number = new CDV_PostscriptVM_Object_Int(1);
    number->Retain();
    // The cell takes one of the number's two references. Cells count their own holders, so the
    // number's count drops only when the last holder of the cell lets go.
    CDV_PostscriptVM_ElementCell* cell = MakeCell(number);
    RetainCell(cell);
    ReleaseCell(cell);
    EXPECT_EQ(number->m_nRefCount, 2);
    ReleaseCell(cell);
    EXPECT_EQ(number->m_nRefCount, 1);
    number->Release();
}
}  // namespace

namespace
{
TEST(PostscriptObject, EntryRecordsOwnTheirEntries)
{
    const int64_t before = CDV_PostscriptVM_Object::LiveObjectCount();
    auto* shading = new CDV_PostscriptVM_Object_ShadingType();
    shading->SetText("sh");
    // The entry list owns the objects put into it; the count at the end returns to its start
    // without releasing them here.
    shading->m_Entries.push_back({"Coords", {new CDV_PostscriptVM_Object_Int(1), new CDV_PostscriptVM_Object_Int(2)}});
    shading->m_pFunction = new CDV_PostscriptVM_Object_ShadingFunctionType();
    shading->m_pFunction->m_Entries.push_back({"C0", {new CDV_PostscriptVM_Object_Real(0.5)}});
    EXPECT_EQ(shading->m_nKind, kPostscriptKindShadingType);
    // Duplicate adds a reference inside the check, and the Release below returns it, so shading is
    // still alive for Clone.
    EXPECT_EQ(shading->Duplicate(), shading);
    shading->Release();
    CDV_PostscriptVM_Object* clone = shading->Clone();
    EXPECT_EQ(clone->m_nKind, kPostscriptKindShadingType);
    EXPECT_EQ(clone->GetText(), "sh");
    // The clone keeps kind and text but not the entries, so the two records never own the same
    // objects.
    EXPECT_TRUE(static_cast<CDV_PostscriptVM_Object_ShadingType*>(clone)->m_Entries.empty());
    clone->Release();
    shading->Release();
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before);

    auto* pattern = new CDV_PostscriptVM_Object_PatternType();
    EXPECT_EQ(pattern->m_nKind, kPostscriptKindPatternType);
    // A pattern record runs without an interpreter and reports success.
    EXPECT_TRUE(pattern->Execute(nullptr));
    CDV_PostscriptVM_Object* patternClone = pattern->Clone();
    EXPECT_EQ(patternClone->m_nKind, kPostscriptKindPatternType);
    patternClone->Release();
    pattern->Release();
}
}  // namespace

}  // namespace postscript_object_test
