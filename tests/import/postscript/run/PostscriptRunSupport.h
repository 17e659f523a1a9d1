// Runs PostScript program text on a fresh interpreter record and shows the operand stack the
// way a PostScript printer's "==" shows objects, bottom first and separated by spaces.
#pragma once

#include "import/postscript/CDV_PostscriptVM.h"

#include <string>

// A record with the language operators installed, initialised and destroyed with the object.
class PostscriptRunner
{
public:
    PostscriptRunner();
    ~PostscriptRunner();
    PostscriptRunner(const PostscriptRunner&) = delete;
    PostscriptRunner& operator=(const PostscriptRunner&) = delete;

    // Runs the text without reading a document header (or with it when header is true).
    bool RunProgram(const std::string& text, bool header = false);
    // The operand stack, bottom first.
    std::string Stack();
    int64_t Error() const { return m_Vm.m_nErrorCode; }
    CDV_PostscriptVM& Vm() { return m_Vm; }

private:
    CDV_PostscriptVM m_Vm;
};

// One object as "==" shows it: 3, 3.5, 1000.0, /name, name, (text), [1 2], {1 add}, -mark-.
std::string ShowPostscriptObject(CDV_PostscriptVM_Object* object, int depth = 0);

// A number as "%g" prints it.
std::string ShowPostscriptNumber(double value);
// Subpaths as "(x,y x,y* … z)": "*" marks control points, "z" a closed subpath.
std::string DescribePostscriptPath(const CDV_PostscriptVM_Path& path);
