// Damaged PDF files that PoDoFo refuses but viewers show (a cross-reference table that is
// missing, broken or points to the wrong offsets, a file cut short) are read by qpdf's library,
// which rebuilds what it can, and written again in memory for PoDoFo to read. Nothing is ever
// written beside the user's file.
#pragma once

#include <string>

// The document of `bytes` as qpdf recovers it: a classic cross-reference table, no object
// streams, not encrypted (a document that opens with the empty password is decrypted). False,
// and `repaired` empty, when qpdf cannot read it either or it needs a password.
bool RepairPdfInMemory(const std::string& bytes, std::string& repaired);
