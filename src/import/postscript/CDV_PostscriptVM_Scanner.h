// The PostScript scanner: turns the lines of a PostScript, EPS or Illustrator file into
// interpreter objects, one token per call, and reads the document header before a run. It reads
// its stream in blocks, ahead of the line it hands out: while a stream is attached, nothing else
// should read from it.
#pragma once

#include "import/postscript/internal/CDV_PostscriptVM_DocumentHeader.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct CDV_PostscriptVM;
class CDV_PostscriptVM_Object;

// NextToken flags.
enum : int
{
    kScanAsName = 1,        // the token is a name, never a number
    kScanBinarySection = 2, // read a binary data section
};

class CDV_PostscriptVM_Scanner
{
public:
    CDV_PostscriptVM_Scanner();
    ~CDV_PostscriptVM_Scanner();
    CDV_PostscriptVM_Scanner(const CDV_PostscriptVM_Scanner&) = delete;
    CDV_PostscriptVM_Scanner& operator=(const CDV_PostscriptVM_Scanner&) = delete;

    // Empty state. The owner (may be null) serves "//name" lookups, header error codes and
    // limit reports; runningFlag (may be null) is cleared when "%%EOF" is read.
    void Init(CDV_PostscriptVM* owner, bool* runningFlag = nullptr);
    // Drops the line buffer, a pushed-back token and the stream.
    void Free();
    // Takes the stream (not owned) and clears the end-of-file flag; false for null.
    bool Attach(FILE* stream);
    void SetLimits(const CDV_PostscriptVM_Limits& limits);

    // The next token (the caller owns one reference) or null: end of file (AtEndOfFile),
    // malformed text, or a limit (LimitReached).
    CDV_PostscriptVM_Object* NextToken(int flags = 0);
    // Base-85 text of the input up to its end marker "~>" (the marker's "~" is kept, the
    // following white space skipped); false at the end of the input or at a limit.
    bool ReadAscii85Text(std::vector<uint8_t>& text);
    // Data of the program text after the current token, for the current file of image data:
    // up to `count` bytes of hexadecimal digit pairs (white space skipped; ">" ends the data
    // and is consumed, setting `ended`), the next `count` bytes as they stand (each line with
    // its "\n"), or the text through an end marker (">" for hexadecimal, "~>" for base-85
    // data). Each answers how much it read; reading stops at the end of the file or a limit.
    size_t ReadHexBytes(size_t count, std::vector<uint8_t>& out, bool& ended);
    size_t ReadRawBytes(size_t count, std::vector<uint8_t>& out);
    size_t ReadTextThrough(const std::string& marker, std::vector<uint8_t>& out);
    // The same under the record's name (mode 0 or 2).
    CDV_PostscriptVM_Object* ReadObject(int mode = 0) { return NextToken(mode); }
    // Hands the token out first at the next call (taking over its reference; one at most).
    void PushBack(CDV_PostscriptVM_Object* token);

    // The next line (with its "\n") or null at the end of the file or at the line limit.
    const char* ReadLine();
    void SkipSpace();
    // Moves the cursor on by n bytes, or empties the line when fewer are left.
    void Advance(int64_t n);

    // True when the signature occurs anywhere; the stream is then just after its line.
    static bool FindPostScriptHeader(FILE* stream);
    static bool FindPdfHeader(FILE* stream);
    // True when the stream begins with "%!", the mark of every PostScript program (with or
    // without the "PS-Adobe" of the document conventions); the stream is then just after the
    // first line.
    static bool FindProgramHeader(FILE* stream);
    // True for a program without a signature line, as Ghostscript runs one: its first
    // character after blanks begins a comment (not a PDF file's "%PDF-") or a definition ("/");
    // the stream is then at its start.
    static bool FindHeaderlessProgram(FILE* stream);
    // Checks the signature ("%!" at the start, or "%!PS-Adobe" anywhere) and reads the header
    // comments, up to "%%EndComments" or the first token that is no comment, which the run then
    // starts with; error code 11 (12 for PDF) on the owner when the file is no PostScript.
    bool ReadEpsHeader(CDV_PostscriptVM_DocumentHeader* header, CDV_PostscriptVM* interpreter);
    bool ReadDocumentHeader(CDV_PostscriptVM_DocumentHeader* header, CDV_PostscriptVM* interpreter)
    {
        return ReadEpsHeader(header, interpreter);
    }

    bool AtEndOfFile() const { return m_bEndOfFile; }
    // The name of the limit that stopped the scan, or null.
    const char* LimitReached() const { return m_pLimitName; }
    bool SawEofComment() const { return m_bSawEofComment; }
    int64_t LineCount() const { return m_nLineCount; }
    int64_t BytesLeft() const { return static_cast<int64_t>(m_Line.size()) - m_nCursor; }

private:
    CDV_PostscriptVM_Object* ReadRegular(int flags);
    CDV_PostscriptVM_Object* ReadComment();
    CDV_PostscriptVM_Object* ReadDscComment();
    CDV_PostscriptVM_Object* ReadAiComment();
    void ReadCommentArguments(CDV_PostscriptVM_Object* comment);
    CDV_PostscriptVM_Object* ReadString();
    bool CollectString(std::string& text);
    CDV_PostscriptVM_Object* ReadNameToken();
    CDV_PostscriptVM_Object* ReadHexString();
    CDV_PostscriptVM_Object* ReadAscii85();
    CDV_PostscriptVM_Object* ReadAngleQuestion();
    CDV_PostscriptVM_Object* ReadProcedure();
    CDV_PostscriptVM_Object* ReadBinarySection();
    // Makes sure the cursor has a byte, reading lines as needed; false at the end of file.
    bool EnsureByte();
    bool FailAtLimit(const char* name);
    // False (and the limit reached) when the objects made since Attach pass the live-object cap.
    bool WithinObjectLimit();
    // The next byte of the stream (through the read-ahead buffer), or EOF.
    int NextStreamByte();
    void DropReadAhead();
    bool Grown(size_t size);
    // The string, or null (the limit reached) when it could not hold all its bytes.
    CDV_PostscriptVM_Object* Whole(CDV_PostscriptVM_Object* string);

    CDV_PostscriptVM* m_pOwner = nullptr;
    bool* m_pRunningFlag = nullptr;
    FILE* m_pFile = nullptr;
    // Bytes read ahead from the stream in blocks.
    std::string m_ReadAhead;
    size_t m_nReadAheadPosition = 0;
    std::string m_Line;
    int64_t m_nCursor = 0;
    int64_t m_nLineCount = 0;
    int64_t m_nProcedureDepth = 0;
    int64_t m_nLiveObjectsAtAttach = 0;
    CDV_PostscriptVM_Object* m_pPushedBack = nullptr;
    bool m_bEndOfFile = false;
    bool m_bSawEofComment = false;
    const char* m_pLimitName = nullptr;
    CDV_PostscriptVM_Limits m_Limits;
};
