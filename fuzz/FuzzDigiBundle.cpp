// Content bundles arrive from the online store and from shared libraries. The first byte chooses
// the bundle kind and the load options; the rest is the bundle file. A bundle that loads is
// saved again into a private folder, and every member's pattern, font and project tags are
// asked for their thumbnails and data at the member's offset.
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentJurn.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "image/CDV_Image.h"

namespace {

CDV_VrimDigiBundle* NewBundleOfKind(int which)
{
    switch (which % 4) {
    case 1:
        return new CDV_VrimDigiBundleCanvas(2);
    case 2:
        return new CDV_VrimDigiBundleMonogramText(2);
    case 3:
        return new CDV_VrimDigiBundleMonogramFrame(2);
    default:
        return new CDV_VrimDigiBundle(2);
    }
}

const uint32_t kOptions[] = {0x00, 0x04, 0x14, 0x20};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    UsePrivateFuzzTempRoot("digibundle");
    InstallGroupingHooks();
    InstallPatternObjectHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t choice = data[0];
    FuzzInputFile input(data + 1, size - 1);
    if (input.Path().empty())
        return 0;
    const CDV_Path path(input.Path());
    std::unique_ptr<CDV_VrimDigiBundle> bundle(NewBundleOfKind(choice));
    const uint32_t options = kOptions[(choice >> 2) % (sizeof kOptions / sizeof kOptions[0])];
    const bool loaded = bundle->Load(path, options);
    for (int64_t i = 0; i < bundle->GetMemberCount(); ++i) {
        CDV_VrimDigiBundleMember* member = bundle->GetMember(i);
        CDV_VrimDigiFile* file = member->GetFile();
        if (!file)
            continue;
        const int64_t start = static_cast<int64_t>(member->m_nOffset);
        if (auto* pattern = dynamic_cast<CDV_VrimDigiFile_TagContentPattern*>(file->GetPattern())) {
            delete pattern->LoadThumbnail(path, start);
            delete pattern->DecodeImageData();
        }
        if (auto* font = dynamic_cast<CDV_VrimDigiFile_TagContentFont*>(file->GetFont()))
            delete font->LoadThumbnail(path, start);
        if (auto* project = dynamic_cast<CDV_VrimDigiFile_TagContentJurn*>(file->GetProject())) {
            CDV_Path out;
            if (project->ExtractProject(path, start, out))
                out.DeleteFile();
        }
    }
    if (loaded && (choice & 0x80)) {
        const std::string copy = UsePrivateFuzzTempRoot("digibundle") + "/again.vrimbnd";
        bundle->Save(CDV_Path(copy), 0);
        std::error_code error;
        std::filesystem::remove(copy, error);
    }
    return 0;
}
