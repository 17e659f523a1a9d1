// The reader of Brother PES files (a header walk up to the PEC section) and bare PEC files.
// The geometry comes from the PEC section alone: colour indices into a fixed 65-colour palette
// and a stream of 7-bit and 12-bit relative moves. Stitch types: 8 sewn, 4 trim, 5 jump,
// 6 colour change, 7 end.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_String.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"

class CDV_FileBrotherPesReader;

class CDV_FileBrotherPes_Block
{
public:
    virtual ~CDV_FileBrotherPes_Block() = default;
    virtual bool Read(CDV_FileBrotherPesReader& context);
};

class CDV_FileBrotherPes_StitchGroup
{
public:
    virtual ~CDV_FileBrotherPes_StitchGroup() = default;
    // Whether the last 32-bit value read is 0xFFFF.
    virtual bool Read(CDV_FileBrotherPesReader& context);

    int m_Values1[4] = {};
    float m_Floats[6] = {};
    int m_Values2[4] = {};
    int m_nValue3 = 0;
    int64_t m_nLast = 0;
};

class CDV_FileBrotherPes_CEmbOne : public CDV_FileBrotherPes_Block
{
public:
    bool Read(CDV_FileBrotherPesReader& context) override;

    int m_Values[4] = {};
    CDV_FileBrotherPes_StitchGroup m_Group;
};

class CDV_FileBrotherPes_CSewSeg : public CDV_FileBrotherPes_Block
{
public:
    bool Read(CDV_FileBrotherPesReader& context) override;
};

class CDV_FileBrotherPes_PecCodeBlock : public CDV_FileBrotherPes_Block
{
public:
    // Decodes the PEC section at the reader's position; false when it does not start with "LA:".
    bool Read(CDV_FileBrotherPesReader& context) override;

    std::vector<uint8_t> m_ColorIndices;
    std::vector<std::unique_ptr<CDV_FileEmbroideryColorBlock>> m_Blocks;
};

// The colour of a PEC palette index as 0xFFBBGGRR; 0 for an index of 65 or more.
uint32_t GetPecPaletteColor(int64_t index);

class CDV_FileBrotherPesReader : public CDV_FileEmbroideryCallbacks
{
public:
    CDV_FileBrotherPesReader() { Init(); }
    ~CDV_FileBrotherPesReader() { Free(); }
    CDV_FileBrotherPesReader(const CDV_FileBrotherPesReader&) = delete;
    CDV_FileBrotherPesReader& operator=(const CDV_FileBrotherPesReader&) = delete;

    void Init();
    void Free();

    // True when the file was recognised and emitted. False when it cannot be opened (status 2),
    // is too large (status 3), has a wrong magic, no 0xFF 0xFF pair within 500 tries, or a PEC
    // offset outside the file.
    bool Read(const CDV_Path& path);
    // The PEC block's colour blocks through the callbacks (sewn type 8, no repeated last point);
    // true, and nothing emitted, without a PEC block.
    bool EmitPattern();

    CDV_String m_Version;
    int64_t m_nPecOffset = 0;
    std::unique_ptr<CDV_FileBrotherPes_CEmbOne> m_pEmbOne;
    std::unique_ptr<CDV_FileBrotherPes_CSewSeg> m_pSewSeg;
    std::unique_ptr<CDV_FileBrotherPes_PecCodeBlock> m_pPecBlock;
    CDV_BitReaderLittleEndian m_Reader;
    int m_nStatus = kDV_EmbroideryStatusOk;
};
