// Reads interpreter objects from a PostScript stream, one token per call.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Object.h"

#include <cstdio>
#include <string>

struct CDV_PostscriptVM;
struct CDV_PostscriptVM_DocumentHeader;

class CDV_PostscriptVM_Scanner
{
public:
    void Init(CDV_PostscriptVM* owner);
    void Free();
    bool Attach(FILE* file);
    // Flag 1: a name, never a number; flag 2: a binary section.
    CDV_PostscriptVM_Object* NextToken(int flags);
    bool ReadEpsHeader(CDV_PostscriptVM_DocumentHeader* header, CDV_PostscriptVM* vm);
    bool IsAtEnd() const { return m_bEndOfFile; }

private:
    bool ReadLine();
    int Peek();
    CDV_PostscriptVM_Object* ReadToken(int flags, int depth);

    CDV_PostscriptVM* m_pOwner = nullptr;
    FILE* m_pFile = nullptr;
    std::string m_Line;
    size_t m_nPos = 0;
    bool m_bEndOfFile = false;
};
