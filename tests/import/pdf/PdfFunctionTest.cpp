// PDF functions: exponential, stitching, sampled, the type-4 calculator and their limits.
#include <gtest/gtest.h>

#include <memory>

#include "PdfTestFiles.h"
#include "import/pdf/CDV_PDFParser_Function.h"

namespace pdf_function_test {

namespace {

using Values = std::vector<double>;

std::unique_ptr<CDV_PDFParser_Function> Make(pdftest::Loaded& doc, int n)
{
  return std::unique_ptr<CDV_PDFParser_Function>(CDV_PDFParser_Function::Create(doc.Object(n), doc.Objects(), nullptr));
}

Values Eval(CDV_PDFParser_Function& f, double x)
{
  Values out;
  f.Evaluate(&x, out);
  return out;
}

void ExpectNear(const Values& got, const Values& want)
{
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

TEST(PdfFunction, TypesThatMakeNoFunction)
{
  pdftest::Loaded doc(pdftest::Objects({{2, "<< /FunctionType 1 >>"},
                                        {3, "<< /FunctionType 2.0 /Domain [0 1] >>"},
                                        {4, "<< /Domain [0 1] >>"},
                                        {5, "<< /FunctionType 7 >>"}}));
  for (int n : {2, 3, 4, 5})
    EXPECT_EQ(Make(doc, n), nullptr) << n;
  EXPECT_EQ(CDV_PDFParser_Function::Create(nullptr, doc.Objects(), nullptr), nullptr);
}

TEST(PdfFunction, ExponentialTable)
{
  pdftest::Loaded doc(pdftest::Objects(
      {{2, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0] /C1 [1 0.5 0] /N 1 >>"},
       {3, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0] /C1 [1 0.5 0] /N 1 /Range [0 1 0 0.2 0 1] >>"},
       {4, "<< /FunctionType 2 /Domain [0 1 0 1 7] /N 2 >>"}}));
  auto f = Make(doc, 2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetFunctionType(), 2);
  ExpectNear(Eval(*f, 0.5), {0.5, 0.25, 0});
  ExpectNear(Eval(*f, 2), {1, 0.5, 0});
  ExpectNear(Eval(*f, -1), {0, 0, 0});
  auto ranged = Make(doc, 3);
  ASSERT_NE(ranged, nullptr);
  ExpectNear(Eval(*ranged, 1), {1, 0.2, 0});
  // Five Domain numbers give two inputs; without C0 and C1 the PDF defaults 0 and 1 hold.
  auto plain = Make(doc, 4);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->m_nInputs, 2);
  ExpectNear(Eval(*plain, 0.5), {0.25});
}

TEST(PdfFunction, LongArraysKeepThirtyTwoPairs)
{
  std::string domain = "[";
  for (int i = 0; i < 80; ++i)
    domain += " 0 1";
  domain += "]";
  pdftest::Loaded doc(pdftest::Objects({{2, "<< /FunctionType 2 /Domain " + domain + " /Range " + domain +
                                                " /C0 " + domain + " /C1 " + domain + " /N 1 >>"}}));
  auto f = Make(doc, 2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->m_nInputs, 32);
  EXPECT_EQ(f->m_nOutputs, 32);
  EXPECT_EQ(Eval(*f, 0.5).size(), 32u);
}

TEST(PdfFunction, Stitching)
{
  pdftest::Loaded doc(pdftest::Objects(
      {{2, "<< /FunctionType 3 /Domain [0 1] /Functions [10 0 R 11 0 R] /Bounds [0.5] /Encode [0 1 0 1] >>"},
       {3, "<< /FunctionType 3 /Domain [0 1] /Functions [10 0 R 11 0 R 10 0 R] /Bounds [0.5] /Encode [0 1 0 1 0 1] >>"},
       {4, "<< /FunctionType 3 /Domain [0 1] /Functions [<< /FunctionType 2 /N 1 >> 11 0 R] /Bounds [0.5] "
           "/Encode [0 1 0 1] >>"},
       {5, "<< /FunctionType 3 /Domain [0 1] /Functions [5 0 R] /Encode [0 1] >>"},
       {6, "<< /FunctionType 3 /Domain [0 1] /Functions [] >>"},
       {10, "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >>"},
       {11, "<< /FunctionType 2 /Domain [0 1] /C0 [10] /C1 [20] /N 1 >>"}}));
  auto f = Make(doc, 2);
  ASSERT_NE(f, nullptr);
  // x 0.4 is t 0.8 in the first function; x 0.5 belongs to the second, at t 0.
  ExpectNear(Eval(*f, 0.4), {0.8});
  ExpectNear(Eval(*f, 0.5), {10});
  ExpectNear(Eval(*f, 1), {20});
  // Three functions with one bound: refused.
  EXPECT_EQ(Make(doc, 3), nullptr);
  // A direct dictionary leaves a missing function: no output there.
  auto missing = Make(doc, 4);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(static_cast<CDV_PDFParser_FunctionStitching*>(missing.get())->m_vecFunctions[0], nullptr);
  EXPECT_TRUE(Eval(*missing, 0.2).empty());
  ExpectNear(Eval(*missing, 0.75), {15});
  // A function that stitches itself ends; no functions at all give no output.
  auto self = Make(doc, 5);
  ASSERT_NE(self, nullptr);
  auto none = Make(doc, 6);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(Eval(*none, 0.5).empty());
}

TEST(PdfFunction, SampledAndIdentityPassTheInputThrough)
{
  pdftest::Loaded doc(pdftest::Objects({{2, "<< /FunctionType 0 /Domain [0 1] /Range [0 0.1] /Size [2] >>"}}));
  auto f = Make(doc, 2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetFunctionType(), 0);
  ExpectNear(Eval(*f, 0.3), {0.3});
  CDV_PDFParser_FunctionIdentity identity;
  EXPECT_EQ(identity.GetFunctionType(), -1);
  EXPECT_EQ(identity.m_nInputs, 32);
  ExpectNear(Eval(identity, 0.7), {0.7});
}

TEST(PdfFunction, CalculatorRunsOnceAtOne)
{
  const struct
  {
    const char* program;
    bool ok;
    Values results;
  } cases[] = {
      {"{0.5 mul dup dup 0}", true, {0.5, 0.5, 0.5, 0}},
      {"{pop 0 0 0 1}", true, {0, 0, 0, 1}},
      {"", true, {1}},
      {"{dup 0.5 gt {pop 2} {pop 3} ifelse}", true, {2}},
      {"{dup 2 gt {pop 9} if 4 add}", true, {5}},
      {"{3 exch 1 index sub 2 1 roll}", true, {-2, 3}},
      {"{5 2 idiv 7 3 mod 1 2 bitshift}", true, {1, 2, 1, 4}},
      {"{true not false or}", true, {1, 0}},
      // Numbers past the 64-bit range are clamped for the whole-number operators.
      {"{pop 1e30 1 and}", true, {1}},
      {"{pop -9223372036854775808 -1 idiv}", true, {9223372036854775807.0}},
      // No loops, no dictionaries, no unknown operators.
      {"{{} loop}", false, {}},
      {"{/a {a} def a}", false, {}},
      {"{pop pop}", false, {}},
      {"{1 0 div}", false, {}},
      // A count or position that is not a number (infinity minus infinity) fails.
      {"{pop 1e308 10 mul dup sub copy}", false, {}},
      {"{pop 1e308 10 mul dup sub index}", false, {}},
  };
  for (const auto& c : cases)
  {
    CDV_PDFParser_FunctionPostscript f;
    const std::string text = c.program;
    EXPECT_EQ(f.LoadProgram(nullptr, nullptr, text.data(), text.size()), c.ok) << c.program;
    ExpectNear(f.m_vecResults, c.results);
  }
  CDV_PDFParser_FunctionPostscript f;
  EXPECT_FALSE(f.LoadProgram(nullptr, nullptr, nullptr, 0));
  // Evaluate leaves the outputs alone.
  Values outputs = {7, 8};
  const double x = 0.5;
  f.Evaluate(&x, outputs);
  ExpectNear(outputs, {7, 8});
}

TEST(PdfFunction, AnInstalledRunnerTakesThePrograms)
{
  std::string seen;
  SetPdfCalculatorRunner([&](const std::string& program, std::vector<double>& results) {
    seen = program;
    results = {0.25, 0.75};
    return true;
  });
  CDV_PDFParser_FunctionPostscript f;
  const std::string text = "{2 mul}";
  EXPECT_TRUE(f.LoadProgram(nullptr, nullptr, text.data(), text.size()));
  SetPdfCalculatorRunner(nullptr);
  EXPECT_EQ(seen, "2 mul");
  ExpectNear(f.m_vecResults, {0.25, 0.75});
  CDV_PDFParser_FunctionPostscript g;
  EXPECT_TRUE(g.LoadProgram(nullptr, nullptr, text.data(), text.size()));
  ExpectNear(g.m_vecResults, {2});
}

TEST(PdfFunction, CalculatorBudgets)
{
  // 10,001 operations, and nesting past 100.
  std::string many = "{";
  for (int i = 0; i < 5001; ++i)
    many += "dup pop ";
  many += "}";
  CDV_PDFParser_FunctionPostscript f;
  EXPECT_FALSE(f.LoadProgram(nullptr, nullptr, many.data(), many.size()));
  std::string deep = "{" + std::string(150, '{') + std::string(150, '}') + "}";
  CDV_PDFParser_FunctionPostscript g;
  EXPECT_FALSE(g.LoadProgram(nullptr, nullptr, deep.data(), deep.size()));
  std::string fine;
  for (int i = 0; i < 4000; ++i)
    fine += "dup pop ";
  CDV_PDFParser_FunctionPostscript h;
  EXPECT_TRUE(h.LoadProgram(nullptr, nullptr, fine.data(), fine.size()));
  ExpectNear(h.m_vecResults, {1});
}

}  // namespace

}  // namespace pdf_function_test
