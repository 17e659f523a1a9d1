// The tables through which operator classes make themselves known to the built-in dictionaries.
// The operator sources register a factory per name at start-up; until a name is registered the
// dictionary that would hold it leaves it undefined.
#pragma once

#include <string>
#include <vector>

class CDV_PostscriptVM_Object;

// Makes a new operator instance (one reference, owned by the caller).
using CDV_PostscriptVM_OperatorFactory = CDV_PostscriptVM_Object* (*)();

enum class CDV_PostscriptVM_OperatorTable
{
    kSystem,            // systemdict's names
    kIllustrator,       // "systemai_dict"
    kHalftone,          // "HalftoneType", "Frequency", "Angle", "SpotFunction"
    kResourceCategory,  // "DefineResource", "UndefineResource", "FindResource", "ResourceStatus", "ResourceForAll"
};

// Enters (or replaces) the factory for a name. Thread-safe.
void RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable table, const std::string& name,
                                CDV_PostscriptVM_OperatorFactory factory);
// The factory registered for the name, or null.
CDV_PostscriptVM_OperatorFactory FindPostscriptOperator(CDV_PostscriptVM_OperatorTable table,
                                                        const std::string& name);
// Removes every registration of a table (tests).
void UnregisterPostscriptOperators(CDV_PostscriptVM_OperatorTable table);
// Names registered in a table, in byte order.
std::vector<std::string> RegisteredPostscriptOperators(CDV_PostscriptVM_OperatorTable table);

// The 286 names of systemdict in registration order.
const std::vector<std::string>& PostscriptSystemOperatorNames();
// Further operators of the language that an interpreter's systemdict holds beside those
// (painting rectangles, selecting fonts, the standard encodings, reading the current file):
// entered when the dictionary stack of a run is made, from the same system table.
const std::vector<std::string>& PostscriptSystemExtensionNames();
