// Graphtec GSD design files: the document record that keeps what the reader has read, its page
// records, the header check that every file begins with, and the reader record of one import.
//
// A GSD file starts with the 16-byte signature "GRAPHTEC PRT&CUT", then 28 little-endian 32-bit
// words that are read and dropped, then the records of the first page from byte 128. The page's
// records are turned into shapes by the record reader the importer installs in the reader record.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_String.h"

class CDV_Path;
class CDV_FileGraphtecGsd_Document;
class CDV_FileGraphtecGsd_Reader;

// The signature every GSD file begins with (no terminator in the file).
inline constexpr char kDV_GsdSignature[] = "GRAPHTEC PRT&CUT";
constexpr int kDV_GsdSignatureLength = 16;
constexpr int kDV_GsdHeaderWords = 28;

// Reader status.
constexpr int kDV_GsdStatusOk = 0;
constexpr int kDV_GsdStatusCannotOpen = 2;
constexpr int kDV_GsdStatusNotGsd = 3;
constexpr int kDV_GsdStatusTooLarge = 4;

// Larger files are refused before they are read into memory.
constexpr int64_t kDV_GsdMaxFileBytes = int64_t{64} << 20;

// One page of a GSD document: a back-reference to its document, its shape slots, the two value
// stacks of the record reader, a name and the two scale factors.
class CDV_FileGraphtecGsd_Page
{
public:
    explicit CDV_FileGraphtecGsd_Page(CDV_FileGraphtecGsd_Document* document);
    virtual ~CDV_FileGraphtecGsd_Page() = default;

    // Sets both scale factors to 1.0 and hands the page to the reader record's page-record
    // callback (when the importer installed one), which reads records from the reader's
    // position. Always true.
    virtual bool ReadRecords(CDV_FileGraphtecGsd_Reader& reader);

    CDV_FileGraphtecGsd_Document* m_pDocument;
    std::vector<void*> m_Shapes;           // filled by the record reader
    std::vector<int64_t> m_IntegerStack;
    std::vector<double> m_RealStack;
    CDV_String m_Name;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
};

class CDV_FileGraphtecGsd_Document
{
public:
    CDV_FileGraphtecGsd_Document() { Init(); }
    ~CDV_FileGraphtecGsd_Document() { Release(); }
    CDV_FileGraphtecGsd_Document(const CDV_FileGraphtecGsd_Document&) = delete;
    CDV_FileGraphtecGsd_Document& operator=(const CDV_FileGraphtecGsd_Document&) = delete;

    // No pages, no current page, empty name, count 0.
    void Init();
    // Deletes the page records and empties the page list and the name.
    void Release();
    // Checks the signature byte by byte from the reader's position and stops at the first byte
    // that differs (false, no page). Otherwise drops the 28 header words, appends a new page
    // (made by the reader record), makes it current, lets it read its records and answers true.
    bool ReadHeader(CDV_FileGraphtecGsd_Reader& reader);

    std::vector<CDV_FileGraphtecGsd_Page*> m_Pages;  // owned, in file order
    CDV_FileGraphtecGsd_Page* m_pCurrentPage = nullptr;
    CDV_String m_Name;
    uint32_t m_nCount = 0;
};

// The reader record of one GSD import: the importer's user data and callbacks, the document
// record, the byte reader and the status.
class CDV_FileGraphtecGsd_Reader
{
public:
    // Reads the records of a page from the reader's position; installed by the importer.
    using PageRecordsFn = bool (*)(void* userData, CDV_FileGraphtecGsd_Page& page,
                                   CDV_FileGraphtecGsd_Reader& reader);

    CDV_FileGraphtecGsd_Reader() = default;
    virtual ~CDV_FileGraphtecGsd_Reader() = default;
    CDV_FileGraphtecGsd_Reader(const CDV_FileGraphtecGsd_Reader&) = delete;
    CDV_FileGraphtecGsd_Reader& operator=(const CDV_FileGraphtecGsd_Reader&) = delete;

    // Reads the whole file into memory, parses it and closes it again. False with status 2 when
    // the file cannot be opened, status 4 when it is larger than kDV_GsdMaxFileBytes, status 3
    // when it does not begin with the signature; true (status 0) otherwise.
    bool OpenAndParse(const CDV_Path& path);
    // A new page of the document (the importer may make its own kind).
    virtual CDV_FileGraphtecGsd_Page* CreatePage(CDV_FileGraphtecGsd_Document& document);

    void* m_pUserData = nullptr;
    PageRecordsFn m_pfnReadPageRecords = nullptr;
    CDV_FileGraphtecGsd_Document m_Document;
    CDV_BitReaderLittleEndian m_Reader;
    int m_nStatus = kDV_GsdStatusOk;
};

// The names the importer side uses for the same records.
using CDV_GsdDocument = CDV_FileGraphtecGsd_Document;
using CDV_GsdReader = CDV_FileGraphtecGsd_Reader;
