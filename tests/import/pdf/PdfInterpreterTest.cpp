// The page-content interpreter: operands, the operator table and its limits.
#include <gtest/gtest.h>

#include <podofo/podofo.h>

#include <string>
#include <vector>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"

namespace pdf_interpreter_test {

namespace {

// Every callback writes one line.
struct Log
{
  // Kept in call order, so a comparison with an expected list checks both the calls and their
  // sequence.
  std::vector<std::string> lines;
};

// %g drops trailing zeros, so 3.0 is logged as "3" and an expected line reads like the numbers in
// the content.
std::string Num(double v)
{
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The cast holds only while m_pUser points at a Log. A test with other user data has to set its
// own callbacks instead of calling Install.
void Add(void* u, std::string line)
{
  static_cast<Log*>(u)->lines.push_back(std::move(line));
}

// The sink keeps a bare pointer to the log, so the log must live as long as content runs through
// this interpreter.
void Install(PdfPageInterpreter& in, Log& log)
{
  PdfInterpreterSink& k = in.m_sink;
  k.m_pUser = &log;
  k.OnMoveTo = [](void* u, double x, double y) { Add(u, "m " + Num(x) + " " + Num(y)); };
  k.OnLineTo = [](void* u, double x, double y) { Add(u, "l " + Num(x) + " " + Num(y)); };
  k.OnCurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
    Add(u, "c " + Num(a) + " " + Num(b) + " " + Num(c) + " " + Num(d) + " " + Num(e) + " " + Num(f));
  };
  k.OnRectangle = [](void* u, double x, double y, double w, double h) {
    Add(u, "re " + Num(x) + " " + Num(y) + " " + Num(w) + " " + Num(h));
  };
  k.OnClosePath = [](void* u) { Add(u, "h"); };
  k.OnStroke = [](void* u) { Add(u, "S"); };
  // No fill rule is passed here, so W and W* leave the same line.
  k.OnClip = [](void* u) { Add(u, "W"); };
  // eo is 0 for f and F and 1 for f*, the even-odd rule; the two paint-and-stroke callbacks below
  // use it the same way.
  k.OnFill = [](void* u, int eo) { Add(u, "f " + std::to_string(eo)); };
  k.OnEndPath = [](void* u) { Add(u, "n"); };
  k.OnFillStroke = [](void* u, int eo) { Add(u, "B " + std::to_string(eo)); };
  k.OnCloseFillStroke = [](void* u, int eo) { Add(u, "b " + std::to_string(eo)); };
  // Lengths arrive as whole numbers: [3.7 2.2] is logged as "d 3 2". An empty array gives n = 0
  // and a bare "d", which means a solid line.
  k.OnDash = [](void* u, const int64_t* l, int64_t n) {
    std::string s = "d";
    for (int64_t i = 0; i < n; ++i)
      s += " " + std::to_string(l[i]);
    Add(u, s);
  };
  k.OnLineWidth = [](void* u, double w) { Add(u, "w " + Num(w)); };
  k.OnLineCap = [](void* u, int64_t v) { Add(u, "J " + std::to_string(v)); };
  k.OnLineJoin = [](void* u, int64_t v) { Add(u, "j " + std::to_string(v)); };
  k.OnMiterLimit = [](void* u, double v) { Add(u, "M " + Num(v)); };
  // Colours arrive as RGB whatever operator set them: 0 0 0 1 K is logged as "RG 0 0 0", and 0.5 g
  // as three equal parts.
  k.OnStrokeColor = [](void* u, double r, double g, double b) { Add(u, "RG " + Num(r) + " " + Num(g) + " " + Num(b)); };
  k.OnFillColor = [](void* u, double r, double g, double b) { Add(u, "rg " + Num(r) + " " + Num(g) + " " + Num(b)); };
  k.OnConcatMatrix = [](void* u, double a, double b, double c, double d, double e, double f) {
    Add(u, "cm " + Num(a) + " " + Num(b) + " " + Num(c) + " " + Num(d) + " " + Num(e) + " " + Num(f));
  };
  k.OnSaveState = [](void* u) { Add(u, "q"); };
  k.OnRestoreState = [](void* u) { Add(u, "Q"); };
}

// Expects the content to run without a false return, so tests of content that breaks off call
// RunPdfContentBytes themselves.
std::vector<std::string> RunContent(const std::string& content, PdfOffsetRecord offsets = {})
{
  PdfPageInterpreter in;
  Log log;
  Install(in, log);
  EXPECT_TRUE(RunPdfContentBytes(in, content, offsets));
  return log.lines;
}

using Lines = std::vector<std::string>;

TEST(PdfInterpreter, OperatorTable)
{
  // Operators take their operands from the end of the list: ten numbers before m give "m 9 10".
  // For v the current point serves as first control point (7 8 comes back in the curve), for y the
  // end point doubles as the second (5 6 appears twice).
  const struct
  {
    const char* content;
    Lines expected;
  } cases[] = {
      {"1 2 m 3 4 l h S", {"m 1 2", "l 3 4", "h", "S"}},
      {"1 2 m 3 4 l s", {"m 1 2", "l 3 4", "h", "S"}},
      {"1 2 3 4 5 6 7 8 9 10 m", {"m 9 10"}},
      {"0 0 m 1 2 3 4 5 6 c", {"m 0 0", "c 1 2 3 4 5 6"}},
      {"7 8 m 3 4 5 6 v", {"m 7 8", "c 7 8 3 4 5 6"}},
      {"7 8 m 1 2 5 6 y", {"m 7 8", "c 1 2 5 6 5 6"}},
      {"1 2 3 4 re f F f*", {"re 1 2 3 4", "f 0", "f 0", "f 1"}},
      {"B B* b b* n", {"B 0", "B 1", "b 0", "b 1", "n"}},
      {"W W* n", {"W", "W", "n"}},
      {"[3.7 2.2] 0 d", {"d 3 2"}},
      {"[] 0 d", {"d"}},
      {"2.5 w 1 J 2 j 4 M", {"w 2.5", "J 1", "j 2", "M 4"}},
      {"1 0 0 1 0 0 RG 0.5 g 0 0 1 rg", {"RG 1 0 0", "rg 0.5 0.5 0.5", "rg 0 0 1"}},
      {"0 0 0 0 k 0 0 0 1 K", {"rg 1 1 1", "RG 0 0 0"}},
      {"q 2 0 0 2 10 20 cm Q", {"q", "cm 2 0 0 2 10 20", "Q"}},
      // Marked content changes nothing; the move still takes its own operands.
      {"/Tag <</MCID 0>> BDC 5 6 m EMC", {"m 5 6"}},
      {"0.5 i /Perceptual ri 1 1 m", {"m 1 1"}},
      // An inline image is silent.
      {"BI /W 1 /H 1 /CS /G /BPC 8 ID \x80 EI 3 3 m", {"m 3 3"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RunContent(c.content), c.expected) << c.content;
}

// As viewers read content: an operator that finds too few operands ends the stream; a number
// ends at a letter ("6.0e2" is 6.0 and the keyword "e2"), and that rest of a number, when it is no
// operator, drops the operands gathered so far; an operator it spells ("4.0re") runs. Any other
// unknown keyword leaves the operands where they are.
TEST(PdfInterpreter, ContentAsViewersReadIt)
{
  // In the third case 4.0e1 splits into 4.0 and e1, and e1 drops the 4.0. Only 40 200 120 are left
  // for re, which needs four, so the stream ends before f and the second move.
  const struct
  {
    const char* content;
    bool whole;  // the stream ran to its end
    Lines expected;
  } cases[] = {
      {"5 m 1 1 l", false, {}},
      {"1 2 3 re 1 2 l", false, {}},
      {"1 0 0 rg 4.0e1 40 200 120 re f 5 5 m", false, {"rg 1 0 0"}},
      {"7 8 1.5e1 m 3 4 l", false, {}},
      {"1 2 3 4 5 2.5e1 6 re", false, {}},
      {"-2.5e+1 3 4 m 1E-3 w 5 6 l", false, {"m 3 4"}},
      {"1e1 0 0 1 rg 1 2 3 4.0re", true, {"rg 0 0 1", "re 1 2 3 4"}},
      {"1 2 foo m", true, {"m 1 2"}},
  };
  for (const auto& c : cases)
  {
    // A new interpreter and log for each case, so operands left by a broken stream can't reach the
    // next one.
    PdfPageInterpreter in;
    Log log;
    Install(in, log);
    EXPECT_EQ(RunPdfContentBytes(in, c.content, {}), c.whole) << c.content;
    EXPECT_EQ(log.lines, c.expected) << c.content;
  }
}

TEST(PdfInterpreter, CellOffsetsShiftEveryPoint)
{
  PdfOffsetRecord offsets;
  offsets.m_dX = 100;
  offsets.m_dY = 200;
  // Only points shift: the rectangle moves to 101 201 but keeps its size of 2 by 2. The first
  // control point of v is the current point 105 206, which already holds the offset and must not
  // get it twice.
  EXPECT_EQ(RunContent("1 2 m 3 4 l 1 2 3 4 5 6 c 1 1 2 2 v 0 0 5 5 y 1 1 2 2 re", offsets),
            (Lines{"m 101 202", "l 103 204", "c 101 202 103 204 105 206", "c 105 206 101 201 102 202",
                   "c 100 200 105 205 105 205", "re 101 201 2 2"}));
}

TEST(PdfInterpreter, OperandsStayWhereTheTableSaysSo)
{
  // sc with one operand reports the colour and keeps the operand: a following g finds it.
  EXPECT_EQ(RunContent("/DeviceGray cs 0.25 sc g"), (Lines{"rg 0.25 0.25 0.25", "rg 0.25 0.25 0.25"}));
  // gs leaves its name on the stack (an unknown name is ignored): g then meets the name.
  PdfPageInterpreter in;
  Log log;
  Install(in, log);
  // The name lies on top of 0.5 where g wants a number, so this throws instead of returning false
  // as too few operands would.
  EXPECT_THROW(RunPdfContentBytes(in, "0.5 /GS0 gs g", {}), PoDoFo::PdfError);
  // m takes just the two numbers on top, so the name beneath does no harm. The single line logged
  // also shows that the run before reported nothing.
  EXPECT_TRUE(RunPdfContentBytes(in, "0.5 /GS0 gs 1 1 m", {}));
  EXPECT_EQ(log.lines, (Lines{"m 1 1"}));
}

TEST(PdfInterpreter, ColourSpacesFollowSaveAndRestore)
{
  PdfPageInterpreter in;
  Log log;
  Install(in, log);
  EXPECT_TRUE(RunPdfContentBytes(in, "/DeviceRGB cs q /DeviceGray cs Q", {}));
  // Asserted, not just expected, because the next line dereferences it.
  ASSERT_NE(in.m_pColorStates->Current()->m_pFillSpace, nullptr);
  // The space set before q must be back after Q, not the gray one set in between.
  EXPECT_EQ(in.m_pColorStates->Current()->m_pFillSpace->m_nDeviceKind, 2);
  // q and Q balance, so only the base state remains.
  EXPECT_EQ(in.m_pColorStates->m_vecStates.size(), 1u);
}

TEST(PdfInterpreter, WrongOperandTypeEndsTheStream)
{
  PdfPageInterpreter in;
  Log log;
  Install(in, log);
  // l finds a string where its x should be. The exception leaves the run at once, so 5 5 m is
  // never reached.
  EXPECT_THROW(RunPdfContentBytes(in, "1 2 m (x) 3 l 5 5 m", {}), PoDoFo::PdfError);
  EXPECT_EQ(log.lines, (Lines{"m 1 2"}));
  // Frames must be removed on the way out of an exception too, or a later run would start on top
  // of a stale one.
  EXPECT_TRUE(in.m_vecFrames.empty());
}

TEST(PdfInterpreter, OperatorBudgetEndsThePage)
{
  PdfPageInterpreter in;
  Log log;
  Install(in, log);
  in.m_limits.m_nMaxOperators = 3;
  std::string content;
  for (int i = 0; i < 10; ++i)
    content += std::to_string(i) + " 0 m ";
  // Running out of budget still returns true; only m_bStopped tells a cut page from a finished
  // one. Of the ten moves, the first three are logged.
  EXPECT_TRUE(RunPdfContentBytes(in, content, {}));
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_TRUE(in.m_bStopped);
}

TEST(PdfInterpreter, OperandsWithoutOperatorsAreBounded)
{
  PdfPageInterpreter in;
  size_t seen = 0;
  // The callback can't capture anything, so the interpreter and the result both travel through the
  // user pointer.
  struct Probe
  {
    PdfPageInterpreter* in;
    size_t* seen;
  } probe{&in, &seen};
  in.m_sink.m_pUser = &probe;
  in.m_sink.OnMoveTo = [](void* u, double, double) {
    auto* p = static_cast<Probe*>(u);
    *p->seen = p->in->m_vecFrames.back()->m_Operands.size();
  };
  std::string content;
  for (int i = 0; i < 70000; ++i)
    content += "7 ";
  EXPECT_TRUE(RunPdfContentBytes(in, content + "5 6 m", {}));
  // 70000 numbers are held to 65536, and m has already taken its two when the callback looks,
  // which leaves 65534. Reaching the limit doesn't end the stream.
  EXPECT_EQ(seen, 65536u - 2);
}

TEST(PdfInterpreter, CancelFlagEndsThePage)
{
  PdfPageInterpreter in;
  Log log;
  Install(in, log);
  // Set before the run starts. The interpreter gets only a pointer, so the flag must outlive the
  // run.
  std::atomic<bool> cancel{true};
  in.m_limits.m_pCancel = &cancel;
  std::string content;
  for (int i = 0; i < 5000; ++i)
    content += "1 1 m ";
  EXPECT_TRUE(RunPdfContentBytes(in, content, {}));
  // Just fewer than all 5000 moves is required, so the test leaves open how soon the flag is
  // noticed.
  EXPECT_LT(log.lines.size(), 5000u);
  EXPECT_TRUE(in.m_bStopped);
}

TEST(PdfInterpreter, NestingGuard)
{
  PdfPageInterpreter in;
  in.m_limits.m_nMaxDepth = 2;
  int a = 0, b = 0, c = 0;
  // These are addresses of plain ints, so the guard may compare the pointers but must never read
  // through them.
  auto* pa = reinterpret_cast<const PoDoFo::PdfObject*>(&a);
  EXPECT_TRUE(in.EnterNested(pa));
  EXPECT_FALSE(in.EnterNested(pa));  // already in progress
  EXPECT_TRUE(in.EnterNested(reinterpret_cast<const PoDoFo::PdfObject*>(&b)));
  EXPECT_FALSE(in.EnterNested(reinterpret_cast<const PoDoFo::PdfObject*>(&c)));  // depth
  // Leaving frees both the entry for this object and one level of depth. The refused calls must
  // not have used up a level, or entering again would fail.
  in.LeaveNested(pa);
  EXPECT_TRUE(in.EnterNested(pa));
}

}  // namespace

}  // namespace pdf_interpreter_test
