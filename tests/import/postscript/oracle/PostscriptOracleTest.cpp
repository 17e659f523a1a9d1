// Our operand stack after a program against what Ghostscript's "pstack" prints for it. Reals
// are compared with a tolerance (Ghostscript keeps single-precision reals). The table holds only
// programs whose results the interpreter shares with a full PostScript implementation; where our
// interpreter documents another answer (exit finishing its pass, bitshift modulo 64, eq of two
// booleans, cvs returning the whole string, reals from cvs printed with "%f", type answering
// literal names), the program is
// left out here and tested on its own.
#include "PostscriptRunSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace postscript_oracle_test {

namespace {

bool HaveGhostscript()
{
    return access("/usr/bin/gs", X_OK) == 0;
}

// Runs gs without a shell and answers what it printed.
std::string RunGhostscript(const std::string& program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "";
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const std::string code = program + " pstack quit";
        execl("/usr/bin/gs", "gs", "-q", "-dNODISPLAY", "-dSAFER", "-dBATCH", "-c", code.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return out;
}

// pstack prints the top first, one object a line; answers them bottom first.
std::vector<std::string> GhostscriptStack(const std::string& output)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < output.size())
    {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        if (end > start)
            lines.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return {lines.rbegin(), lines.rend()};
}

// Splits an object's text into brackets and words.
std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string word;
    for (char c : text)
    {
        if (c == ' ' || c == '[' || c == ']' || c == '{' || c == '}')
        {
            if (!word.empty())
                tokens.push_back(word);
            word.clear();
            if (c != ' ')
                tokens.emplace_back(1, c);
        }
        else
        {
            word += c;
        }
    }
    if (!word.empty())
        tokens.push_back(word);
    return tokens;
}

bool SameToken(const std::string& ours, const std::string& theirs)
{
    if (ours == theirs)
        return true;
    char* endOurs = nullptr;
    char* endTheirs = nullptr;
    const double a = std::strtod(ours.c_str(), &endOurs);
    const double b = std::strtod(theirs.c_str(), &endTheirs);
    if (*endOurs || *endTheirs || ours.empty() || theirs.empty())
        return false;
    // A real on both sides (or neither): integers must agree exactly above.
    const bool realOurs = ours.find_first_of(".e") != std::string::npos;
    const bool realTheirs = theirs.find_first_of(".e") != std::string::npos;
    return realOurs == realTheirs && std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

class PostscriptOracleTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PostscriptOracleTest, StackAgreesWithGhostscript)
{
    if (!HaveGhostscript())
        GTEST_SKIP() << "gs is not installed";
    const std::string program = GetParam();
    const std::vector<std::string> theirs = GhostscriptStack(RunGhostscript(program));
    PostscriptRunner runner;
    runner.RunProgram(program);
    const int64_t n = runner.Vm().m_OperandStack.Count();
    ASSERT_EQ(static_cast<size_t>(n), theirs.size()) << program << "\nours:   " << runner.Stack();
    for (int64_t i = 0; i < n; ++i)
    {
        const std::vector<std::string> a = Tokens(ShowPostscriptObject(runner.Vm().m_OperandStack.At(i)));
        const std::vector<std::string> b = Tokens(theirs[static_cast<size_t>(i)]);
        ASSERT_EQ(a.size(), b.size()) << program << " at " << i;
        for (size_t t = 0; t < a.size(); ++t)
            EXPECT_TRUE(SameToken(a[t], b[t])) << program << ": ours " << a[t] << ", gs " << b[t];
    }
}

const char* const kPrograms[] = {
    // Operator objects run themselves, whatever their names now mean.
    "1 2 systemdict /add get /add { pop pop 99 } def exec",
    "[ 1 2 /add load ] cvx /add { pop pop 0 } def exec",
    "/add load /add 5 def 4 6 3 -1 roll exec",
    "1 2 3 3 1 roll",
    "1 2 3 3 -1 roll",
    "1 2 3 4 5 5 -2 roll",
    "1 2 3 4 5 5 7 roll",
    "1 2 3 2 copy",
    "1 2 3 0 copy",
    "[1 2] [0 0 0] copy",
    "(ab) (xyz) copy",
    "1 2 3 1 index",
    "1 2 exch dup",
    "1 2 3 count",
    "mark 1 2 counttomark",
    "0 1 3 {} for",
    "3 -1 0 {} for",
    "0 1 -1 {} for",
    "0 0.5 1 {} for",
    "0 1 5 { dup 2 eq { exit } if } for",
    "3 { 1 } repeat",
    "0 { 1 } repeat",
    "/n 0 def { /n n 1 add def n 5 eq { exit } if } loop n",
    "{ stop } stopped",
    "{ 1 } stopped",
    "{ 1 2 add } stopped",
    "true { 1 } { 2 } ifelse false { 1 } { 2 } ifelse",
    "2 3 add 2 3.0 add 7 2 div 6 7 mul 9 4 sub",
    "7 2 idiv -7 2 idiv",
    "-7 2 mod 7 -2 mod",
    "-2.5 round 2.5 round 2.4 round",
    "-2.7 truncate -2.5 abs -3 abs 5 neg",
    "2.1 floor -2.1 ceiling",
    "1 1 atan 0 -1 atan -1 0 atan 1 0 atan",
    "30 sin 0 cos 90 cos",
    "16 sqrt 2 10 exp 100 log",
    "1 1.0 eq (abc) /abc eq 1 (a) eq 1 2 ne",
    "(b) (a) gt (a) (b) lt 2 2.0 ge 1 2 le",
    "8 -2 bitshift -8 -1 bitshift 1 6 bitshift",
    "5 not true not 12 10 and 12 10 or 12 10 xor",
    "true false and true false or true false xor",
    "12 (xx) cvs 255 16 (xx) cvrs 8 8 (xx) cvrs",
    "(3) cvi -2.9 cvi 3 cvr (abc) cvn",
    "[1 2 3] {} forall (ab) {} forall",
    "(abc) 1 2 getinterval [1 2 3] 0 2 getinterval",
    "/s (abcde) def s 1 (XY) putinterval s",
    "[1 2 3] length (abcd) length",
    "[1 2 3] 1 get (A) 0 get",
    "<< /b 2 /a 1 >> /a get",
    "/d 1 dict def d begin /a 1 def /b 2 def /c 3 def end d length",
    // Paths, colours and matrices (the identity set first: Ghostscript's device flips y).
    "[1 0 0 1 0 0] setmatrix 100 200 translate 2 2 scale 1 1 transform",
    "[1 0 0 1 0 0] setmatrix 2 2 scale 100 200 translate 1 1 transform",
    "[1 0 0 1 0 0] setmatrix 100 200 translate 2 2 scale 1 1 itransform",
    "[1 0 0 1 0 0] setmatrix 10 10 translate 3 4 dtransform",
    "[1 0 0 1 0 0] setmatrix 10 10 translate 2 4 scale 30 40 idtransform",
    "[1 0 0 1 0 0] setmatrix 10 20 translate 3 rotate matrix currentmatrix",
    "[1 0 0 1 0 0] setmatrix [2 0 0 2 5 5] concat 1 1 transform",
    "10 20 matrix translate 3 4 matrix scale",
    "[1 0 0 1 5 5] [2 0 0 2 0 0] matrix concatmatrix",
    "[2 0 0 4 6 8] matrix invertmatrix",
    "7 8 [1 2 3 4 5 6] itransform 7 8 [1 2 3 4 5 6] idtransform",
    "1 0 0 setrgbcolor currenthsbcolor",
    "0 1 1 sethsbcolor currentrgbcolor",
    "0.5 0.25 1 sethsbcolor currentrgbcolor",
    "0.2 0.4 0.6 setrgbcolor currenthsbcolor",
    "1 0 0 setrgbcolor currentcmykcolor",
    "0 0 0 0.5 setcmykcolor currentgray",
    "0.25 setgray gsave 0.75 setgray grestore currentgray",
    "3 setlinewidth 5 setmiterlimit currentlinewidth currentmiterlimit",
    "5 5 moveto 1 2 rmoveto currentpoint",
    "0 0 moveto 1 1 2 2 3 4 rcurveto currentpoint",
    "10 20 moveto 0 0 5 0 360 arc currentpoint",
    "0 0 moveto 20 30 10 90 180 arcn currentpoint",
    "0 0 moveto 100 0 100 100 50 arcto",
    "0 0 moveto 0 100 100 100 20 arcto",
    "10 20 infill",
    // Arrays, strings and resources
    "3 array aload",
    "1 2 3 3 array astore aload",
    "(abcbc) (bc) search",
    "(abc) (x) search",
    "(abc) () search",
    "(abc) (ab) anchorsearch",
    "(abc) (bc) anchorsearch",
    "5 string length",
    "currentpacking",
    "/MyProcs << /a 5 >> /ProcSet defineresource pop /MyProcs /ProcSet findresource /a get",
    "/Helvetica findfont 12 scalefont setfont 1",
    // Ghostscript's generator, seeded alike, draws alike (its example programs paint by it).
    "rand rrand rand",
    "5 srand rand rand rrand",
    "0 srand rand -3 srand rand 2147483647 srand rand 2147483648 srand rrand",
    // Ghostscript's own operators that its example programs use.
    "2 3.5 .max 2 3.5 .min 7 3 .max 1 2 max 4 3 min",
    "=string length QUIET",
    // The box of the current path in user space.
    "[1 0 0 1 0 0] setmatrix 0 0 moveto 300 0 lineto 300 200 lineto closepath pathbbox",
    "[1 0 0 1 0 0] setmatrix 10 20 translate 2 4 scale 90 rotate 0 0 moveto 5 5 lineto 10 -2 lineto pathbbox",
    // A program's definitions go into userdict: a value put there by name is the one its name reads.
    "/y 250 def userdict /y 100 put y currentdict userdict eq",
    "/y 250 def /nl { userdict /y y 60 sub put y } def nl nl",
};
INSTANTIATE_TEST_SUITE_P(Programs, PostscriptOracleTest, ::testing::ValuesIn(kPrograms));

// ---------------------------------------------------------------------------------------------
// The current path against Ghostscript's pathforall (identity matrix at both ends): one segment
// a line, "M x y", "L x y", "C x1 y1 x2 y2 x3 y3" or "Z". Ghostscript keeps path coordinates in
// fixed point, so numbers agree within 0.01.

const char* const kPathForAll =
    " [1 0 0 1 0 0] setmatrix"
    " {(M ) print exch =only ( ) print =} {(L ) print exch =only ( ) print =}"
    " {(C ) print 6 -1 1 {-1 roll =only ( ) print} for () =} {(Z) =} pathforall";

std::vector<std::vector<double>> ParseSegments(const std::string& text, std::string& letters)
{
    std::vector<std::vector<double>> segments;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || std::string("MLCZ").find(line[0]) == std::string::npos)
            continue;
        letters += line[0];
        std::vector<double> numbers;
        const char* p = line.c_str() + 1;
        char* next = nullptr;
        for (double v = std::strtod(p, &next); next != p; v = std::strtod(p, &next))
        {
            numbers.push_back(v);
            p = next;
        }
        segments.push_back(numbers);
    }
    return segments;
}

void AddNumbers(std::string& out, std::initializer_list<double> values)
{
    for (double v : values)
        out += " " + std::to_string(v);
}

// Our path, as the fill callback receives it, in the same notation. closepath's closing line
// is folded into the "Z" that follows it, as Ghostscript shows it.
void RecordSegments(CDV_PostscriptVM_Path* path, void* user)
{
    std::string& out = *static_cast<std::string*>(user);
    for (const auto& sub : path->GetSubPaths())
    {
        const auto& points = sub->points;
        size_t count = points.size();
        if (sub->closed && count > 1)
            --count;
        out += "M";
        AddNumbers(out, {points[0].x, points[0].y});
        out += "\n";
        for (size_t i = 1; i < count; ++i)
        {
            if (points[i].control && i + 2 < points.size())
            {
                out += "C";
                AddNumbers(out, {points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                                 points[i + 2].y});
                i += 2;
            }
            else
            {
                out += "L";
                AddNumbers(out, {points[i].x, points[i].y});
            }
            out += "\n";
        }
        if (sub->closed)
            out += "Z\n";
    }
}

class PostscriptPathOracleTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PostscriptPathOracleTest, PathAgreesWithGhostscript)
{
    if (!HaveGhostscript())
        GTEST_SKIP() << "gs is not installed";
    const std::string program = std::string("[1 0 0 1 0 0] setmatrix ") + GetParam();
    std::string theirLetters, ourLetters, ours;
    const auto theirs = ParseSegments(RunGhostscript(program + kPathForAll), theirLetters);
    PostscriptRunner runner;
    runner.Vm().m_pfnFillPath = &RecordSegments;
    runner.Vm().m_pUserData = &ours;
    ASSERT_TRUE(runner.RunProgram(program + " fill"));
    const auto mine = ParseSegments(ours, ourLetters);
    ASSERT_EQ(ourLetters, theirLetters) << program << "\nours:\n" << ours;
    for (size_t i = 0; i < mine.size(); ++i)
    {
        ASSERT_EQ(mine[i].size(), theirs[i].size()) << program << " segment " << i;
        for (size_t k = 0; k < mine[i].size(); ++k)
            EXPECT_NEAR(mine[i][k], theirs[i][k], 0.01) << program << " segment " << i << " value " << k;
    }
}

const char* const kPathPrograms[] = {
    "10 20 moveto 30 40 lineto 5 5 rlineto closepath",
    "10 20 translate 2 3 scale 1 1 moveto 4 0 rlineto 1 2 3 4 5 6 curveto 1 1 2 2 3 3 rcurveto",
    "30 rotate 0 0 moveto 100 0 lineto 100 100 lineto closepath 5 5 moveto 6 6 lineto",
    "0 0 50 0 360 arc closepath",
    "0 0 moveto 100 50 30 0 135 arc",
    "10 0 moveto 0 0 20 90 -45 arcn",
    "0 0 moveto 100 0 100 100 20 arcto pop pop pop pop 100 100 lineto",
    "0 0 moveto 0 100 100 100 10 arct",
    "2 1 scale 50 50 25 0 270 arc closepath",
    "0 0 10 360 0 arc 0 0 10 0 360 arcn 20 0 moveto 0 0 10 30 -20 arc 0 0 10 -20 30 arcn",
    "0 0 10 0 900 arc 0 0 10 45 -400 arcn",
};
INSTANTIATE_TEST_SUITE_P(Paths, PostscriptPathOracleTest, ::testing::ValuesIn(kPathPrograms));

}  // namespace

}  // namespace postscript_oracle_test
