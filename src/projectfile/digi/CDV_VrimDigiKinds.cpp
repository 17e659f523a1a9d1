#include "projectfile/digi/CDV_VrimDigiKinds.h"

#include "foundation/CDV_BitStream.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"

bool CDV_VrimDigiFileExactSignature::CheckSignature(CDV_BitReader& reader)
{
    for (int i = 0; i < 5; ++i)
        if (reader.ReadByte() != static_cast<uint8_t>(m_pszSignature[i]))
            return false;
    return true;
}

void CDV_VrimDigiFileExactSignature::WriteSignature(CDV_BitStream& stream)
{
    stream.WriteBytes(m_pszSignature, 5);
}

void CDV_VrimDigiCanvas::SetContents(CDV_VrimDigiFile_TagContents* tag)
{
    SetKindContents(m_pCanvas, tag);
}

void CDV_VrimDigiMonogramFrame::SetContents(CDV_VrimDigiFile_TagContents* tag)
{
    SetKindContents(m_pMonogramFrame, tag);
}

void CDV_VrimDigiMonogramText::SetContents(CDV_VrimDigiFile_TagContents* tag)
{
    SetKindContents(m_pMonogramText, tag);
}
