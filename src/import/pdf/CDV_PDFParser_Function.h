// PDF function dictionaries (keyed by FunctionType): exponential (2) and stitching (3)
// functions evaluate as PDF defines them; sampled functions (0) read Domain and Range and pass
// their inputs through; PostScript calculator functions (4) run their program once, at the
// input 1, through a small calculator that knows only the type-4 operators, with an operation
// and a depth budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;

class CDV_PDFParser_Function
{
public:
  static constexpr int kMaxPairs = 32;

  virtual ~CDV_PDFParser_Function();
  virtual int GetFunctionType() const = 0;
  // Empties `outputs` and fills it (the PostScript function leaves it untouched).
  virtual void Evaluate(const double* inputs, std::vector<double>& outputs) = 0;
  // Reads Domain and Range. True.
  virtual bool Load(PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects);

  // The function the dictionary describes, or null. `context` is stored, not used.
  static CDV_PDFParser_Function* Create(PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects,
                                        PdfPageInterpreter* context);

  PdfPageInterpreter* m_pContext = nullptr;
  int32_t m_nInputs = 0;
  int32_t m_nOutputs = 0;
  double m_domain[kMaxPairs][2] = {};
  double m_range[kMaxPairs][2] = {};
  bool m_bHasRange = false;
  int m_nCreateDepth = 0;  // nesting of stitching functions being created

protected:
  double ClipInput(double x) const;
};

class CDV_PDFParser_FunctionSampled : public CDV_PDFParser_Function
{
public:
  int GetFunctionType() const override { return 0; }
  void Evaluate(const double* inputs, std::vector<double>& outputs) override;
};

class CDV_PDFParser_FunctionExponential : public CDV_PDFParser_Function
{
public:
  int GetFunctionType() const override { return 2; }
  void Evaluate(const double* inputs, std::vector<double>& outputs) override;
  bool Load(PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects) override;

  double m_C0[kMaxPairs] = {0.0};
  double m_C1[kMaxPairs] = {1.0};
  double m_dN = 1.0;
};

class CDV_PDFParser_FunctionStitching : public CDV_PDFParser_Function
{
public:
  ~CDV_PDFParser_FunctionStitching() override;
  int GetFunctionType() const override { return 3; }
  void Evaluate(const double* inputs, std::vector<double>& outputs) override;
  bool Load(PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects) override;

  int32_t m_nK = 0;
  std::vector<CDV_PDFParser_Function*> m_vecFunctions;  // owned; entries may be null
  std::vector<double> m_vecBounds;                      // k + 1
  std::vector<double> m_vecEncode;                      // 2k
  std::vector<double> m_vecScale;                       // k
};

class CDV_PDFParser_FunctionPostscript : public CDV_PDFParser_Function
{
public:
  static constexpr int kMaxOperations = 10000;
  static constexpr int kMaxDepth = 100;

  int GetFunctionType() const override { return 4; }
  void Evaluate(const double* inputs, std::vector<double>& outputs) override;
  // Runs the program text once with the operand 1 and appends what is left on the stack to
  // the results. False for a null text or a program that fails (results unchanged).
  bool LoadProgram(PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects, const char* text, size_t length);

  std::vector<double> m_vecResults;
};

class CDV_PDFParser_FunctionIdentity : public CDV_PDFParser_Function
{
public:
  CDV_PDFParser_FunctionIdentity();
  int GetFunctionType() const override { return -1; }
  void Evaluate(const double* inputs, std::vector<double>& outputs) override;
};

// Runs a calculator program (its braces removed) with the operand 1 and leaves the stack, bottom
// first, in `results`; false when the program fails. The built-in calculator (type-4 operators
// only, 10,000 operations, nesting 100) serves unless another runner is installed; an empty
// function restores it.
using FDV_PdfCalculatorRunner = std::function<bool(const std::string& program, std::vector<double>& results)>;
void SetPdfCalculatorRunner(FDV_PdfCalculatorRunner runner);
// The built-in calculator.
bool RunPdfCalculator(const std::string& program, std::vector<double>& results);
