// Binary object records of the content files and the design library: the entry points that
// read and write one record with its kind byte, the factory of objects by kind, and the limits
// that keep the readers within the data they are given.
#pragma once

#include <cstdint>

class CDV_BitReader;
class CDV_BitStream;
class CDV_VrimObject;

// Records nest at most this deep (a record and its children count one level each).
constexpr int kVrimRecordMaxDepth = 64;
// The smallest number of bytes an object record (with its kind byte), a subpath and a point take;
// counts read from a record are refused when the data left cannot hold that many.
constexpr int64_t kVrimRecordMinObjectBytes = 141;
constexpr int64_t kVrimRecordMinSubpathBytes = 4;
constexpr int64_t kVrimRecordPointBytes = 18;
constexpr int64_t kVrimLibraryPointBytes = 20;
constexpr int64_t kVrimLibraryMinObjectBytes = 34;
constexpr int64_t kVrimPlainPointBytes = 12;

// A new empty object for a record's kind byte: the object hooks' factory first; then ordinary
// groups for 1 and for the container kinds that have no class here (8, 16, 17, 19, 22), a path
// object for 10, a dash object for 21 and shapes for the plain kinds. Null for kinds whose record
// has another layout (13 image and pattern, 11 rhinestone and lattice, 20 pierce) when the factory
// does not know them.
CDV_VrimObject* NewObjectForRecordKind(int kind);

// Writes the kind byte (the low byte of the kind) and the object's record.
void WriteObjectRecord(CDV_VrimObject* object, CDV_BitStream& stream, uint32_t key);
// Reads a kind byte and the record that follows into a new object (the caller owns it); null
// when the record cannot be read whole.
CDV_VrimObject* ReadObjectRecord(CDV_BitReader& reader, uint32_t key);

// A random 32-bit word for a record's R1 and R2 (a generator seeded once per process).
uint32_t NextRecordRandom();

// Counts the nesting of the record being read on this thread while it lives; ok is false when
// the record lies deeper than kVrimRecordMaxDepth.
class CDV_VrimRecordDepth
{
public:
    CDV_VrimRecordDepth();
    ~CDV_VrimRecordDepth();
    CDV_VrimRecordDepth(const CDV_VrimRecordDepth&) = delete;
    CDV_VrimRecordDepth& operator=(const CDV_VrimRecordDepth&) = delete;
    bool ok;
};

// Reads the own part of a library shape record into the object (header, em size and em factors,
// the scrambled points, not yet scaled) and hands out its child count; false as the readers.
bool ReadLibraryShapeOwnPart(CDV_VrimObject* object, CDV_BitReader& reader, uint32_t key, uint32_t* children);
