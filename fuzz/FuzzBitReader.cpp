// Content files and binary object records are read through the bit reader.
#include "foundation/CDV_BitStream.h"

#include "foundation/CDV_String.h"

// The input is both script and data: one byte picks one of eleven reads, which then takes its
// lengths and contents from the same stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenMemory(data, size, kDV_BitReaderCopy))
        return 0;
    // The step limit ends the run even if a skip by a distance from the input brings the end no
    // nearer.
    for (int i = 0; i < 4096 && reader.GetRemaining() > 0; ++i) {
        switch (reader.ReadByte() % 11) {
        case 0: reader.ReadInt16(); break;
        case 1: reader.ReadInt32(); break;
        case 2: reader.ReadDouble(); break;
        case 3: { CDV_String s; reader.ReadString16(s); break; }
        case 4: { CDV_String s; reader.ReadString8(s); break; }
        case 5: {
            int64_t count = 0;
            delete[] reader.ReadBlock(reader.ReadInt32(), &count, true);
            break;
        }
        // Widths run from 0 to 69, so counts above 64 bits are tried too.
        case 6: reader.ReadBits(reader.PeekByte() % 70, reader.PeekByte() & 1); break;
        case 7: reader.SkipBits(reader.ReadInt16()); break;
        case 8: { CDV_String s; reader.ReadStringI32X(s, reader.ReadByte()); break; }
        case 9: { double m[9]; reader.ReadMatrix(m); break; }
        case 10: {
            CDV_BitReaderLittleEndian range;
            if (range.OpenRange(reader, reader.ReadInt16())) {
                CDV_String s;
                range.ReadChars(s, range.ReadByte());
                // Here the remainder stops at 64, the full width of a 64-bit value.
                range.ReadBits(range.ReadByte() % 65);
            }
            break;
        }
        }
    }
    return 0;
}
