// The design content files the library benchmarks read: a header with texts and a small
// rounded rectangle.
#pragma once

#include <cstdint>
#include <string>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Point.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"

namespace vrimbench {

// Design number `n` ("Design n", content id `contentId`) written to `file`.
inline bool SaveBenchDesign(const std::string& file, int n, uint32_t contentId = 0)
{
    CDV_VrimDigiFile digi;
    digi.GetContext().m_nContentId = contentId;
    auto* header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle(CDV_String(("Design " + std::to_string(n)).c_str()));
    header->SetArtist(CDV_String("Studio"));
    header->SetCategory(CDV_String("Flowers"));
    header->AddKeyword(new CDV_String("rose"));
    digi.SetHeader(header);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{0, 0, 10.5, 8.25}, 2.0, 2.0);
    shape->RecomputeBoundsFromPaths();
    auto* contents = new CDV_VrimDigiFile_TagContents();
    contents->SetObject(shape);
    digi.SetContents(contents);
    return digi.SaveToFile(CDV_Path(file), 0, nullptr);
}

}  // namespace vrimbench
