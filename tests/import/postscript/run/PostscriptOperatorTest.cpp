// Stack, collection, control, arithmetic, relational, dictionary and conversion operators run
// through the interpreter: each program's operand stack, run answer and error code.
#include "PostscriptRunSupport.h"

#include <gtest/gtest.h>

namespace postscript_operator_test {

namespace {

struct ProgramCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

std::ostream& operator<<(std::ostream& out, const ProgramCase& c)
{
    return out << c.program;
}

class PostscriptProgramTest : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(PostscriptProgramTest, LeavesTheStack)
{
    const ProgramCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

const ProgramCase kStackCases[] = {
    {"1 2 3 3 1 roll", "3 1 2", true, 0},
    {"1 2 3 3 -1 roll", "2 3 1", true, 0},
    {"1 2 3 5 1 roll", "1 2 3", true, 0},
    {"1 2 3 0 1 roll", "1 2 3", true, 0},
    {"1 2 3 3 7 roll", "3 1 2", true, 0},
    {"1 2 3 3 9223372036854775807 roll", "3 1 2", true, 0},
    {"1 2 3 3 -9223372036854775807 roll", "2 3 1", true, 0},
    {"1 2 3 3.9 1.2 roll", "3 1 2", true, 0},
    {"1 2 /x 1 roll", "1 2", false, 2},
    {"mark 1 2 counttomark", "-mark- 1 2 2", true, 0},
    {"1 2 counttomark", "1 2 2", true, 0},
    {"1 2 cleartomark", "", true, 0},
    {"1 mark 2 3 cleartomark", "1", true, 0},
    {"1 2 clear count", "0", true, 0},
    {"5 dup", "5 5", true, 0},
    {"dup", "", false, 3},
    {"1 2 exch", "2 1", true, 0},
    {"1 exch", "", false, 3},
    {"1 2 3 1 index", "1 2 3 2", true, 0},
    {"1 2 3 1.7 index", "1 2 3 2", true, 0},
    {"1 2 3 7 index", "1 2 3", true, 0},
    {"1 2 3 -1 index", "1 2 3", true, 0},
    {"1 (a) index", "1", false, 2},
    {"1 gcheck [1] gcheck", "true true", true, 0},
    {"mark", "-mark-", true, 0},
    {"1 pop 2", "2", true, 0},
    {"pop 1 2", "", true, 0},
    {"1 2 2 copy", "1 2 1 2", true, 0},
    {"1 2 5 copy", "1 2", true, 0},
    {"1 2 2.0 copy 7", "1", true, 0},
    {"[1 2] [0 0 0] copy", "[1 2]", true, 0},
    {"(ab) (xyz) copy", "(ab)", true, 0},
    {"[1 2 3] 1 get", "2", true, 0},
    {"[1 2] 5 get", "", false, 6},
    {"[1 2] 2.9 get", "", false, 6},
    {"[1 2] 1.9 get", "2", true, 0},
    {"(A) 0 get", "65", true, 0},
    {"(A) 1 get", "", false, 6},
    {"<< >> /z get 3 get", "null", true, 0},
    {"<< /a 1 >> /b get", "null", true, 0},
    {"<< /a 1 >> (a) get", "1", true, 0},
    {"/userdict /x get", "null", true, 0},
    {"5 0 get", "", false, 2},
    {"/s (abc) def s 0 300 put s", "(,bc)", true, 0},
    {"/a [1 2] def a 1 (x) put a", "[1 (x)]", true, 0},
    {"[1 2] 2 0 put", "", false, 6},
    {"<< >> /z get 1 2 put 3", "3", true, 0},
    {"5 0 1 put", "", false, 2},
    {"/d 1 dict def d /k 7 put d /k get", "7", true, 0},
    {"/d 4 dict def d 5 (a) put d 12 (b) put d 5 get d 12 get d length", "(a) (b) 2", true, 0},
    {"<< 3 (x) 30 (y) >> dup 4 known exch 3 get", "false (x)", true, 0},
    {"/d 2 dict def d begin 7 (p) def 8 (q) def end d 7 get d 8 get", "(p) (q)", true, 0},
    {"[1 2 3] length (abcd) length 5 length /abc length", "3 4 0 0", true, 0},
    {"(abc) 0 3 getinterval", "(abc)", true, 0},
    {"(abc) 1 3 getinterval", "", false, 6},
    {"[1 2 3] 3 0 getinterval", "[]", true, 0},
    {"[1 2 3] 1 2 getinterval", "[2 3]", true, 0},
    {"5 0 1 getinterval", "", false, 2},
    {"/s (abc) def s 1 2 getinterval 0 88 put s", "(aXc)", true, 0},
    {"/s (abcde) def s 1 (XY) putinterval s", "(aXYde)", true, 0},
    {"/a [1 2 3] def a 1 [8 9] putinterval a", "[1 8 9]", true, 0},
    {"[1 2 3] {} forall", "1 2 3", true, 0},
    {"<< /b 2 /a 1 >> {} forall", "/a 1 /b 2", true, 0},
    {"(ab) {} forall", "97 98", true, 0},
    {"[1 2 3] { dup 2 eq { exit } if } forall", "1 2 3", true, 9},
    {"5 {} forall 7", "7", true, 0},
    {"[1] 5 forall", "[1]", false, 2},
};
INSTANTIATE_TEST_SUITE_P(StackAndCollections, PostscriptProgramTest, ::testing::ValuesIn(kStackCases));

const ProgramCase kControlCases[] = {
    {"0 1 3 {} for", "0 1 2 3", true, 0},
    {"3 -1 0 {} for", "3 2 1 0", true, 0},
    {"0 1 -1 {} for", "", true, 0},
    {"0 0.5 1 {} for", "0.0 0.5 1.0", true, 0},
    {"0 1 5 { dup 2 eq { exit } if } for", "0 1 2", true, 9},
    {"4294967297 1 3 {} for", "1 2 3", true, 0},
    {"3 { 1 } repeat", "1 1 1", true, 0},
    {"2.7 { 1 } repeat", "1 1", true, 0},
    {"0 { 1 } repeat", "", true, 0},
    {"-1 { 1 } repeat", "", true, 0},
    {"4294967298 { 1 } repeat", "1 1", true, 0},
    {"{ exit 5 } loop", "5", true, 9},
    {"{ { exit } loop 7 } loop", "7", true, 9},
    {"{ stop } stopped", "true", true, 10},
    {"{ 1 } stopped", "1 false", true, 0},
    {"{ 1 2 add } stopped", "3 false", true, 0},
    {"{ 1 /x add } stopped", "1 true", true, 2},
    {"5 stopped", "5 false", true, 0},
    {"true { 1 } { 2 } ifelse", "1", true, 0},
    {"false { 1 } { 2 } ifelse", "2", true, 0},
    {"1 { 2 } if", "", false, 2},
    {"true 5 if", "true", false, 2},
    {"true { 3 } if false { 4 } if", "3", true, 0},
    {"{ 1 2 add } exec", "3", true, 0},
    {"/f { 4 } def /f cvx exec", "4", true, 0},
    {"/nothere cvx exec", "nothere", true, 0},
    {"7 exec", "7", true, 0},
    {"(AB) cvx exec (C) cvx exec", "65 66 67", true, 0},
    {"[ 1 2 /add load ] cvx exec", "3", true, 0},
    // An operator object runs itself, whatever its name means on the dictionary stack now.
    {"currenthalftone /Frequency get exec", "1", true, 0},
    {"1 2 systemdict /add get /add { pop pop 99 } def exec", "3", true, 0},
    {"[ 1 2 /add load ] cvx /add { pop pop 0 } def exec", "3", true, 0},
    {"/add load /add 5 def 4 6 3 -1 roll exec", "10", true, 0},
    {"1 countexecstack execstack start 2", "1 2", true, 0},
    {"1 quit 2", "1", false, 8},
    {"1 stop 2", "1", false, 10},
    {"1 break 2", "1", false, 10},
    {"exit 1", "1", true, 9},
};
INSTANTIATE_TEST_SUITE_P(Control, PostscriptProgramTest, ::testing::ValuesIn(kControlCases));

const ProgramCase kArithmeticCases[] = {
    {"2 3 add", "5", true, 0},
    {"2 3.0 add", "5.0", true, 0},
    {"9223372036854775807 1 add", "-9223372036854775808", true, 0},
    {"-9223372036854775808 1 sub", "9223372036854775807", true, 0},
    {"4611686018427387904 4 mul", "0", true, 0},
    {"6 7 mul 1.5 2 mul", "42 3.0", true, 0},
    {"7 2 div", "3.5", true, 0},
    {"1 0 div", "inf", true, 0},
    {"7 2 idiv -7 2 idiv 7.9 2 idiv", "3 -3 3", true, 0},
    {"-7 2 mod 7 -2 mod", "-1 1", true, 0},
    {"5 0 idiv 5 0 mod", "0 0", true, 0},
    {"-9223372036854775808 -1 idiv", "-9223372036854775808", true, 0},
    {"-9223372036854775808 -1 mod", "0", true, 0},
    {"-2.5 abs -3 abs -9223372036854775808 abs", "2.5 3 -9223372036854775808", true, 0},
    {"5 neg -2.5 neg -9223372036854775808 neg", "-5 2.5 -9223372036854775808", true, 0},
    {"3 ceiling 2.1 floor -2.1 ceiling", "3.0 2.0 -2.0", true, 0},
    {"-2.5 round 2.5 round -3 round", "-2.0 3.0 -3", true, 0},
    {"-2.7 truncate 5 truncate", "-2.0 5", true, 0},
    {"1e300 truncate -1e300 truncate", "9.223372037e+18 -9.223372037e+18", true, 0},
    {"16 sqrt -1 sqrt", "4.0 nan", true, 0},
    {"2 10 exp 100 log 1 ln", "1024.0 2.0 0.0", true, 0},
    {"0 cos 90 sin", "1.0 1.0", true, 0},
    {"1 1 atan 0 -1 atan -1 0 atan 0 0 atan", "45.0 180.0 270.0 0.0", true, 0},
    {"/x 1 add", "", false, 2},
    {"1 add", "", false, 3},
    {"(a) neg", "", false, 2},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, PostscriptProgramTest, ::testing::ValuesIn(kArithmeticCases));

const ProgramCase kRelationalCases[] = {
    {"1 1.0 eq (abc) /abc eq true true eq 1 (a) eq", "true true false false", true, 0},
    {"1 2 ne 2 2 ne", "true false", true, 0},
    {"(b) (a) gt (a) (b) lt 2 2.0 ge 1 2 le", "true true true true", true, 0},
    {"1 (a) lt", "", false, 2},
    {"true 1 and", "1", true, 0},
    {"1 true and", "", false, 2},
    {"true false or true true xor 12 10 and 12 10 or 12 10 xor", "true false 8 14 6", true, 0},
    {"5 not true not", "-6 false", true, 0},
    {"5.0 not", "", false, 2},
    {"1 70 bitshift 8 -2 bitshift -8 -1 bitshift", "64 2 -4", true, 0},
    {"true false", "true false", true, 0},
    {"save restore 1", "1", true, 0},
    {"1 restore", "", false, 2},
    {"vmstatus", "0 0 1", true, 0},
    {"currentglobal true setglobal currentglobal", "false true", true, 0},
    {"1 setglobal", "", false, 2},
};
INSTANTIATE_TEST_SUITE_P(Relational, PostscriptProgramTest, ::testing::ValuesIn(kRelationalCases));

const ProgramCase kDictionaryCases[] = {
    {"/d 1 dict def d begin /a 1 def /b 2 def /c 3 def end d maxlength d length", "3 3", true, 0},
    // A program's definitions go into userdict (Illustrator's names stand below it).
    {"/a 1 def /a 2 def currentdict /a get currentdict length currentdict userdict eq", "2 1 true", true, 0},
    {"/k 1 def 5 dict begin /k 2 store currentdict /k known end userdict /k get", "false 2", true, 0},
    {"/k cvx 1 def", "", false, 2},
    {"5 1 def 6 2 def 5 load 6 load", "1 2", true, 0},
    {"(s) 1 def", "", false, 2},
    {"end", "", false, 3},
    {"5 dict begin end countdictstack end", "4", false, 3},
    {"countdictstack", "4", true, 0},
    {"/def where { systemdict eq } { false } ifelse /zzz where", "true false", true, 0},
    {"<< >> /z get /a known << /a 1 >> /a known", "false true", true, 0},
    {"5 /a known", "", false, 2},
    {"/a 1 def currentdict /a undef currentdict /a known", "true", true, 0},
    {"/nothere load", "", false, 7},
    {"/add load type", "/operatortype", true, 0},
    {"[0 0] dictstack", "", true, 0},
    {"[0 0 0 0 0] dictstack length", "4", true, 0},
    {"[0 0 0 0 0] dup dictstack pop 4 get", "0", true, 0},
    {"systemdict userdict errordict $error globaldict shareddict statusdict length pop pop pop pop pop pop pop", "",
     true, 0},
    {"0 internaldict type", "/dicttype", true, 0},
    {"5 begin", "", false, 2},
    {"{ 1 dict } begin currentdict length", "0", true, 0},
    {"currentpagedevice length currentsystemparams length", "0 0", true, 0},
    {"<< >> setpagedevice << >> setuserparams 1 setpagedevice", "", false, 2},
    {"GlobalFontDirectory SharedFontDirectory eq", "true", true, 0},
    {"/x 3 store userdict /x get systemdict /x get", "3 null", true, 0},
    {"/x 1 def userdict /x 3 put x", "3", true, 0},
};
INSTANTIATE_TEST_SUITE_P(Dictionaries, PostscriptProgramTest, ::testing::ValuesIn(kDictionaryCases));

const ProgramCase kConversionCases[] = {
    {"{1} type (a) type 1 type 1.0 type /a type << >> /z get type mark type", "/arraytype /stringtype /integertype /realtype /nametype /nulltype /marktype", true, 0},
    {"true type << >> type save type", "/booleantype /dicttype /savetype", true, 0},
    {"12 (xxxxx) cvs length", "5", true, 0},
    {"12 (xxxxx) cvs", "(12xxx)", true, 0},
    {"0.5 (x) cvs", "(0.500000)", true, 0},
    {"<< >> (x) cvs {1} (x) cvs", "(-nostringval-) (-nostringval-)", true, 0},
    {"/abcdefghijkl (wxyz) cvs length", "12", true, 0},
    {"true (xxxx) cvs /add load (xxxxx) cvs", "(true) (addxx)", true, 0},
    {"4294967301 (x) cvs", "(5)", true, 0},
    {"1e70 (x) cvs length", "78", true, 0},
    {"255 16 (xx) cvrs -1 16 (xxxxxxxx) cvrs 8 8 (xx) cvrs 5 2 (x) cvrs 2.5 10 (x) cvrs", "(FF) (FFFFFFFF) (10) (5) (2.500000)", true, 0},
    {"-1 8 (x) cvrs", "(1777777777777777777777)", true, 0},
    {"(3.7) cvi (abc) cvi -2.9 cvi 3 cvr", "3 0 -2 3.0", true, 0},
    {"1e300 cvi", "9223372036854775807", true, 0},
    {"/a cvi", "", false, 2},
    {"(abc) cvn (abc) cvx cvn 5 cvn", "/abc abc /", true, 0},
    {"/a cvx {1} cvlit 5 cvx xcheck", "a [1] false", true, 0},
    {"(a) readonly rcheck (a) rcheck (a) wcheck", "true false true", true, 0},
    {"(a) executeonly xcheck (a) noaccess wcheck", "true false", true, 0},
    {"1 5 cvs", "1", false, 2},
    {"1 5 (x) cvs", "1 (5)", true, 0},
};
INSTANTIATE_TEST_SUITE_P(Conversions, PostscriptProgramTest, ::testing::ValuesIn(kConversionCases));

TEST(PostscriptRandom, TheSameSeedRepeatsTheSequence)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram("5 srand rand rand 5 srand rand rand 6 srand rand"));
    std::istringstream values(runner.Stack());
    int64_t a, b, c, d, e;
    values >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
    EXPECT_NE(a, e);
    EXPECT_NE(a, b);
    for (int64_t v : {a, b, c, d, e})
    {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 2147483647);
    }
}

TEST(PostscriptRandom, EachRecordHasItsOwnGenerator)
{
    PostscriptRunner first, second;
    ASSERT_TRUE(first.RunProgram("7 srand rand"));
    // Another record seeding and drawing in between does not move the first one's sequence.
    ASSERT_TRUE(second.RunProgram("7 srand rand rand rand"));
    PostscriptRunner third;
    ASSERT_TRUE(third.RunProgram("7 srand rand"));
    EXPECT_EQ(first.Stack(), third.Stack());
}

}  // namespace

}  // namespace postscript_operator_test
