// Entering the language operators into the systemdict operator table.
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_DeviceOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_FileOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_FontOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_HalftoneOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_IllustratorOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_ResourceOperators.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/internal/CDV_PostscriptVM_PatternOperators.h"

#include <utility>

void InstallPostscriptLanguageOperators()
{
#define DV_ENTRY(text, Name) {text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name>}
  static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
      DV_ENTRY("clear", Clear),
      DV_ENTRY("cleartomark", ClearToMark),
      DV_ENTRY("copy", Copy),
      DV_ENTRY("count", Count),
      DV_ENTRY("counttomark", CountToMark),
      DV_ENTRY("dup", Dup),
      DV_ENTRY("exch", Exch),
      DV_ENTRY("gcheck", GCheck),
      DV_ENTRY("index", Index),
      DV_ENTRY("mark", Mark),
      DV_ENTRY("pop", Pop),
      DV_ENTRY("roll", Roll),
      DV_ENTRY("abs", Abs),
      DV_ENTRY("add", Add),
      DV_ENTRY("atan", Atan),
      DV_ENTRY("ceiling", Ceiling),
      DV_ENTRY("cos", Cos),
      DV_ENTRY("div", Div),
      DV_ENTRY("exp", Exp),
      DV_ENTRY("floor", Floor),
      DV_ENTRY("idiv", IDiv),
      DV_ENTRY("ln", Ln),
      DV_ENTRY("log", Log),
      DV_ENTRY("mod", Mod),
      DV_ENTRY("mul", Mul),
      DV_ENTRY("neg", Neg),
      DV_ENTRY("rand", Rand),
      DV_ENTRY("round", Round),
      DV_ENTRY("rrand", Rrand),
      DV_ENTRY("sin", Sin),
      DV_ENTRY("sqrt", Sqrt),
      DV_ENTRY("srand", Srand),
      DV_ENTRY("sub", Sub),
      DV_ENTRY("truncate", Truncate),
      DV_ENTRY(".min", Min),
      DV_ENTRY(".max", Max),
      DV_ENTRY("min", Min),
      DV_ENTRY("max", Max),
      DV_ENTRY("getinterval", GetInterval),
      DV_ENTRY("putinterval", PutInterval),
      DV_ENTRY("begin", Begin),
      DV_ENTRY("currentdict", CurrentDict),
      DV_ENTRY("countdictstack", CountDictStack),
      DV_ENTRY("def", Def),
      DV_ENTRY("dict", Dict),
      DV_ENTRY("dictstack", DictStack),
      DV_ENTRY("end", End),
      DV_ENTRY("$error", ErrorDict),
      DV_ENTRY("errordict", ErrorDict),
      DV_ENTRY("forall", ForAll),
      DV_ENTRY("internaldict", InternalDict),
      DV_ENTRY("globaldict", GlobalDict),
      DV_ENTRY("shareddict", GlobalDict),
      DV_ENTRY("get", Get),
      DV_ENTRY("known", Known),
      DV_ENTRY("length", Length),
      DV_ENTRY("load", Load),
      DV_ENTRY("maxlength", MaxLength),
      DV_ENTRY("put", Put),
      DV_ENTRY("store", Store),
      DV_ENTRY("systemdict", SystemDict),
      DV_ENTRY("userdict", UserDict),
      DV_ENTRY("where", Where),
      DV_ENTRY("statusdict", StatusDict),
      DV_ENTRY("setuserparams", SetUserParams),
      DV_ENTRY("SharedFontDirectory", GlobalFontDirectory),
      DV_ENTRY("GlobalFontDirectory", GlobalFontDirectory),
      DV_ENTRY("setpagedevice", SetPageDevice),
      DV_ENTRY("currentpagedevice", CurrentPageDevice),
      DV_ENTRY("currentsystemparams", CurrentSystemParams),
      DV_ENTRY("undef", Undef),
      DV_ENTRY("exec", Exec),
      DV_ENTRY("if", If),
      DV_ENTRY("ifelse", IfElse),
      DV_ENTRY("for", For),
      DV_ENTRY("repeat", Repeat),
      DV_ENTRY("loop", Loop),
      DV_ENTRY("exit", Exit),
      DV_ENTRY("stop", Stop),
      DV_ENTRY("break", Stop),
      DV_ENTRY("stopped", Stopped),
      DV_ENTRY("countexecstack", CountExecStack),
      DV_ENTRY("execstack", ExecStack),
      DV_ENTRY("quit", Quit),
      DV_ENTRY("start", Start),
      DV_ENTRY("type", Type),
      DV_ENTRY("cvlit", Cvlit),
      DV_ENTRY("cvx", Cvx),
      DV_ENTRY("xcheck", XCheck),
      DV_ENTRY("executeonly", ExecuteOnly),
      DV_ENTRY("noaccess", NoAccess),
      DV_ENTRY("readonly", ReadOnly),
      DV_ENTRY("rcheck", RCheck),
      DV_ENTRY("wcheck", WCheck),
      DV_ENTRY("cvi", Cvi),
      DV_ENTRY("cvn", Cvn),
      DV_ENTRY("cvr", Cvr),
      DV_ENTRY("cvrs", Cvrs),
      DV_ENTRY("cvs", Cvs),
      DV_ENTRY("and", And),
      DV_ENTRY("bitshift", BitShift),
      DV_ENTRY("eq", Eq),
      DV_ENTRY("false", False),
      DV_ENTRY("ge", Ge),
      DV_ENTRY("gt", Gt),
      DV_ENTRY("le", Le),
      DV_ENTRY("lt", Lt),
      DV_ENTRY("ne", Ne),
      DV_ENTRY("not", Not),
      DV_ENTRY("or", Or),
      DV_ENTRY("true", True),
      DV_ENTRY("xor", Xor),
      DV_ENTRY("save", Save),
      DV_ENTRY("restore", Restore),
      DV_ENTRY("vmstatus", VmStatus),
      DV_ENTRY("currentglobal", CurrentGlobal),
      DV_ENTRY("setglobal", SetGlobal),
  };
#undef DV_ENTRY
    for (const auto& [name, factory] : kEntries)
        RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);

    // Further operator families.
    InstallPostscriptFileOperators();
    InstallPostscriptResourceOperators();
    InstallPostscriptHalftoneOperators();
    InstallPostscriptDeviceOperators();
    InstallPostscriptIllustratorOperators();
    InstallPostscriptPatternOperators();
    InstallPostscriptFontOperators();
}
