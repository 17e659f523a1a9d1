// The file and filter operators. The interpreter reads only the stream its host hands it: no
// operator here opens, writes, deletes or renames a file or starts a process. A file object
// carries bytes only when the image reader gives it inline image data; every other file answers
// end of file. `filter` records the ASCII85 and run-length decoders on such a file.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(File);
DV_POSTSCRIPT_OPERATOR(CloseFile);
DV_POSTSCRIPT_OPERATOR(Read);
DV_POSTSCRIPT_OPERATOR(Write);
DV_POSTSCRIPT_OPERATOR(ReadHexString);
DV_POSTSCRIPT_OPERATOR(WriteHexString);
DV_POSTSCRIPT_OPERATOR(ReadString);
DV_POSTSCRIPT_OPERATOR(WriteString);
DV_POSTSCRIPT_OPERATOR(ReadLine);
DV_POSTSCRIPT_OPERATOR(BytesAvailable);
DV_POSTSCRIPT_OPERATOR(Flush);
DV_POSTSCRIPT_OPERATOR(FlushFile);
// file status: false (no file is open for the program to read past the data it was given);
// string status: false (no file of that name).
DV_POSTSCRIPT_OPERATOR(Status);
DV_POSTSCRIPT_OPERATOR(ResetFile);
DV_POSTSCRIPT_OPERATOR(Run);
DV_POSTSCRIPT_OPERATOR(CurrentFile);
DV_POSTSCRIPT_OPERATOR(Print);
DV_POSTSCRIPT_OPERATOR(Equal);
DV_POSTSCRIPT_OPERATOR(Stack);
DV_POSTSCRIPT_OPERATOR(EqualEqual);
DV_POSTSCRIPT_OPERATOR(PStack);
DV_POSTSCRIPT_OPERATOR(Echo);
DV_POSTSCRIPT_OPERATOR(Filter);
DV_POSTSCRIPT_OPERATOR(FilePosition);

// Enters the file and filter operators into the systemdict operator table.
void InstallPostscriptFileOperators();
