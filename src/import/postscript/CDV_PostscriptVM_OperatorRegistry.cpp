#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <map>
#include <mutex>

namespace {
struct Registry
{
  std::mutex m_Mutex;
  std::map<std::string, CDV_PostscriptVM_OperatorFactory> m_Tables[4];
};

Registry& TheRegistry()
{
  static Registry registry;
  return registry;
}

size_t TableIndex(CDV_PostscriptVM_OperatorTable table)
{
  return static_cast<size_t>(table) & 3u;
}
}  // namespace

void RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable table, const std::string& name,
                                CDV_PostscriptVM_OperatorFactory factory)
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.m_Mutex);
  if (factory)
    registry.m_Tables[TableIndex(table)][name] = factory;
  else
    registry.m_Tables[TableIndex(table)].erase(name);
}

CDV_PostscriptVM_OperatorFactory FindPostscriptOperator(CDV_PostscriptVM_OperatorTable table, const std::string& name)
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.m_Mutex);
  const auto& entries = registry.m_Tables[TableIndex(table)];
  auto found = entries.find(name);
  return found == entries.end() ? nullptr : found->second;
}

void UnregisterPostscriptOperators(CDV_PostscriptVM_OperatorTable table)
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.m_Mutex);
  registry.m_Tables[TableIndex(table)].clear();
}

std::vector<std::string> RegisteredPostscriptOperators(CDV_PostscriptVM_OperatorTable table)
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.m_Mutex);
  std::vector<std::string> names;
  for (const auto& entry : registry.m_Tables[TableIndex(table)])
    names.push_back(entry.first);
  return names;
}

const std::vector<std::string>& PostscriptSystemExtensionNames()
{
  static const std::vector<std::string> kNames = {"rectfill", "rectstroke", "rectclip", "selectfont", "setcharwidth",
                                                  "ISOLatin1Encoding", "status", "findcmykcustomcolor",
                                                  "setcustomcolor",
                                                  // Ghostscript's, which its example programs use.
                                                  ".min", ".max", "min", "max", "QUIET", "=string", "=only", "==only"};
  return kNames;
}

const std::vector<std::string>& PostscriptSystemOperatorNames()
{
  static const std::vector<std::string> kNames = {
      "clear",
      "cleartomark",
      "copy",
      "count",
      "counttomark",
      "dup",
      "exch",
      "gcheck",
      "index",
      "mark",
      "pop",
      "roll",
      "abs",
      "add",
      "atan",
      "ceiling",
      "cos",
      "div",
      "exp",
      "floor",
      "idiv",
      "ln",
      "log",
      "mod",
      "mul",
      "neg",
      "rand",
      "round",
      "rrand",
      "sin",
      "sqrt",
      "srand",
      "sub",
      "truncate",
      "array",
      "getinterval",
      "putinterval",
      "aload",
      "astore",
      "setpacking",
      "currentpacking",
      "begin",
      "currentdict",
      "countdictstack",
      "def",
      "dict",
      "dictstack",
      "end",
      "$error",
      "errordict",
      "forall",
      "internaldict",
      "globaldict",
      "shareddict",
      "get",
      "known",
      "length",
      "load",
      "maxlength",
      "put",
      "store",
      "systemdict",
      "userdict",
      "where",
      "statusdict",
      "setuserparams",
      "SharedFontDirectory",
      "GlobalFontDirectory",
      "setpagedevice",
      "currentpagedevice",
      "currentsystemparams",
      "undef",
      "string",
      "anchorsearch",
      "search",
      "token",
      "exec",
      "if",
      "ifelse",
      "for",
      "repeat",
      "loop",
      "exit",
      "stop",
      "break",
      "stopped",
      "countexecstack",
      "execstack",
      "quit",
      "start",
      "type",
      "cvlit",
      "cvx",
      "xcheck",
      "executeonly",
      "noaccess",
      "readonly",
      "rcheck",
      "wcheck",
      "cvi",
      "cvn",
      "cvr",
      "cvrs",
      "cvs",
      "and",
      "bitshift",
      "eq",
      "false",
      "ge",
      "gt",
      "le",
      "lt",
      "ne",
      "not",
      "or",
      "true",
      "xor",
      "save",
      "restore",
      "vmstatus",
      "bind",
      "null",
      "usertime",
      "version",
      "gstate",
      "currentgstate",
      "setgstate",
      "gsave",
      "grestore",
      "grestoreall",
      "initgraphics",
      "setlinewidth",
      "currentlinewidth",
      "setlinecap",
      "currentlinecap",
      "setlinejoin",
      "currentlinejoin",
      "setmiterlimit",
      "currentmiterlimit",
      "setdash",
      "currentdash",
      "setflat",
      "currentflat",
      "setgray",
      "currentgray",
      "sethsbcolor",
      "currenthsbcolor",
      "setrgbcolor",
      "currentrgbcolor",
      "setscreen",
      "currentscreen",
      "settransfer",
      "currenttransfer",
      "setcmykcolor",
      "currentcmykcolor",
      "setcolor",
      "currentcolor",
      "setcolorspace",
      "currentcolorspace",
      "setstrokeadjust",
      "currentstrokeadjust",
      "currentcolortransfer",
      "setcolortransfer",
      "setcolorscreen",
      "currentcolorscreen",
      "sethalftone",
      "currenthalftone",
      "currentblackgeneration",
      "currentundercolorremoval",
      "makepattern",
      "setpattern",
      "execform",
      "stroke",
      "fill",
      "ufill",
      "ueofill",
      "shfill",
      "ineofill",
      "infill",
      "eofill",
      "colorimage",
      "image",
      "imagemask",
      "erasepage",
      "matrix",
      "initmatrix",
      "identmatrix",
      "defaultmatrix",
      "currentmatrix",
      "setmatrix",
      "translate",
      "scale",
      "rotate",
      "concat",
      "concatmatrix",
      "transform",
      "dtransform",
      "itransform",
      "idtransform",
      "invertmatrix",
      "newpath",
      "arc",
      "arcn",
      "arct",
      "arcto",
      "closepath",
      "currentpoint",
      "curveto",
      "flattenpath",
      "lineto",
      "moveto",
      "reversepath",
      "rcurveto",
      "rmoveto",
      "rlineto",
      "strokepath",
      "clippath",
      "pathbbox",
      "pathforall",
      "initclip",
      "clip",
      "eoclip",
      "setoverprint",
      "languagelevel",
      "currentglobal",
      "setglobal",
      "annotatepage",
      "findresource",
      "defineresource",
      "undefineresource",
      "resourceforall",
      "resourcestatus",
      "definefont",
      "findfont",
      "scalefont",
      "makefont",
      "setfont",
      "currentfont",
      "show",
      "ashow",
      "widthshow",
      "awidthshow",
      "kshow",
      "stringwidth",
      "FontDirectory",
      "StandardEncoding",
      "cachestatus",
      "setcachelimit",
      "setcacheparams",
      "setcachedevice",
      "setcachedevice2",
      "charpath",
      "xshow",
      "xyshow",
      "yshow",
      "cshow",
      "file",
      "closefile",
      "read",
      "write",
      "readhexstring",
      "writehexstring",
      "readstring",
      "writestring",
      "readline",
      "bytesavailable",
      "flush",
      "flushfile",
      "resetfile",
      "run",
      "currentfile",
      "print",
      "=",
      "stack",
      "==",
      "pstack",
      "echo",
      "filter",
      "fileposition",
      "showpage",
      "copypage",
      "banddevice",
      "framedevice",
      "nulldevice",
      "renderbands",
      "fontmatrixkludge",
  };
  return kNames;
}
