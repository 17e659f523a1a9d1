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

// What a viewer reads differently from the PDF library in a file, found in one pass over its
// bytes.
struct SDV_PdfViewerReading
{
  // PDF numbers have no exponent, and viewers read "6.0e2" as the number 6.0 followed by the
  // keyword "e2": `viewer` is then a copy of the bytes in which every such number inside an
  // array or dictionary (outside streams, strings and comments) reads the same to the library:
  // the rest of the number is blanked, and inside an array replaced by an empty string "()", an
  // element that is no number as the keyword is none (viewers drop a keyword where a dictionary
  // key belongs). A whole number beyond the 64-bit range there (which the library refuses, with
  // the object that holds it) becomes the largest one it reads. Every offset stays where it was.
  bool m_bNumbersRewritten = false;
  // A stream whose direct Length is missing, no whole number, or ends before its "endstream":
  // viewers read its data up to the "endstream", as qpdf's repair does.
  bool m_bStreamLengthsWrong = false;
};
SDV_PdfViewerReading ReadPdfAsViewers(const std::string& bytes, std::string& viewer);
