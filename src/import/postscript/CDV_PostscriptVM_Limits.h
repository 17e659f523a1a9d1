// The fixed limits that keep a PostScript program from outside within bounds.
#pragma once

#include <cstdint>

// The error code that ends a run when a limit is reached (the run also logs which one).
constexpr int64_t kPostscriptErrorLimit = 13;

// Limits of one interpreter run; every record starts with these defaults and may lower them.
struct CDV_PostscriptVM_Limits
{
    int64_t m_nMaxExecutedObjects = 50000000;     // objects executed per run
    int64_t m_nMaxSeconds = 60;                   // wall-clock seconds per run
    int64_t m_nMaxExecutionDepth = 250;           // nested procedure executions
    int64_t m_nMaxSectionDepth = 64;              // nested document-structuring sections
    int64_t m_nMaxOperandStack = 100000;          // objects on the operand stack
    int64_t m_nMaxDictStack = 1000;               // dictionaries on the dictionary stack
    int64_t m_nMaxGStateDepth = 1000;             // gsave depth
    int64_t m_nMaxStringLength = 16 * 1024 * 1024;   // bytes of one string
    int64_t m_nMaxArrayLength = 1000000;          // elements of one array made with a length
    int64_t m_nMaxLiveObjects = 10000000;         // objects alive at once on the running thread
    int64_t m_nMaxLiveBytes = 512 * 1024 * 1024;  // string and dictionary-key bytes alive at once
    int64_t m_nMaxLineLength = 16 * 1024 * 1024;  // bytes of one scanned line
    int64_t m_nMaxProcedureDepth = 200;           // nesting of "{" while scanning
    int64_t m_nMaxPathPoints = 10000000;          // points of one current path
};

// The caps the string and array constructors apply (the default limits above).
constexpr int64_t kPostscriptMaxStringLength = 16 * 1024 * 1024;
constexpr int64_t kPostscriptMaxArrayLength = 1000000;
// Beyond this many string bytes alive on a thread, new strings are made empty (and say so).
constexpr int64_t kPostscriptMaxLiveBytes = 512 * 1024 * 1024;
