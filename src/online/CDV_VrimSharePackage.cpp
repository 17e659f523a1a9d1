#include "online/internal/CDV_VrimSharePackage.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_Zip.h"
#include "online/CDV_VrimOnlineNames.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentJurn.h"

namespace
{
CDV_Path& HelpFolderOverride()
{
    static CDV_Path folder;
    return folder;
}
}  // namespace

CDV_Path GetSharePackageHelpFolder()
{
    if (!HelpFolderOverride().IsEmpty())
        return HelpFolderOverride();
    CDV_Path folder;
    std::string base;
    if (GetProgramTempFolder(base))
        folder.SetChildPath("_exu", CDV_Path(base));
    return folder;
}

void SetSharePackageHelpFolderForTesting(const CDV_Path& folder) { HelpFolderOverride() = folder; }

bool BuildSharePackage(CDV_VrimProjectNotes& notes, const CDV_Path& folder)
{
    if (notes.cutType == 2 || notes.cutType == 3)
        return false;
    std::string title;
    if (!SanitizeOnlineFileName(notes.title.c_str(), title))
        return false;
    CDV_VrimDigiFile file;
    if (notes.cutType == 0 || notes.cutType == 1 || notes.cutType == 4)
        file.SetKind(notes.cutType);
    auto price = [](int64_t cents) { return static_cast<uint16_t>(cents < 1 ? 0 : cents); };
    file.SetPrice(price(notes.prices[0]));
    file.SetPriceCommercial(price(notes.prices[1]));
    file.SetPriceCommercialPlus(price(notes.prices[2]));
    file.SetPriceCommercialUnlimited(price(notes.prices[3]));
    file.SetFlags(notes.prices[1] > 0 || notes.prices[2] > 0 || notes.prices[3] > 0 ? kDigiItemPrices : 0);

    auto header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle(notes.title.c_str());
    header->SetArtist(notes.author.c_str());
    header->SetCategory(notes.category.c_str());
    header->SetDescription(notes.description.c_str());
    for (const std::string& keyword : notes.keywords)
        if (!keyword.empty())
            header->AddKeyword(new CDV_String(keyword.c_str()));
    file.SetHeader(header);

    if (notes.helpKind == 1 && !notes.helpText.empty())
    {
        CDV_Path helpFolder = GetSharePackageHelpFolder();
        helpFolder.CreateFolderIfMissing();
        notes.WriteHelpPage(helpFolder);
        CDV_Path page;
        page.SetChildPath("index.html", helpFolder);
        auto tag = new CDV_VrimDigiFile_TagInstructions();
        tag->AddFile(page);
        file.SetInstructions(tag);
    }
    else if (notes.helpKind == 2 && !notes.helpFiles.empty())
    {
        auto tag = new CDV_VrimDigiFile_TagInstructions();
        for (const std::string& help : notes.helpFiles)
            tag->AddFile(CDV_Path(help));
        file.SetInstructions(tag);
    }

    auto project = new CDV_VrimDigiFile_TagContentJurn();
    if (!project->SetProjectFile(notes.projectFile))
    {
        delete project;
        return false;
    }
    file.SetProject(project);

    auto preview = new CDV_VrimDigiFile_TagPreview();
    for (const CDV_VrimProjectImage& image : notes.images)
    {
        auto entry = new CDV_VrimDigiPreviewItem();
        entry->m_source = image;
        entry->m_nFlags = image.m_nRequired ? 1 : 0;
        if (image.m_nClickKind == 1)
        {
            entry->m_nKind = 1;
            entry->m_strLink = image.m_strLink.c_str();
            entry->m_nVideoWidth = static_cast<uint16_t>(image.m_nWidth);
            entry->m_nVideoHeight = static_cast<uint16_t>(image.m_nHeight);
            if (image.m_nLinkKind == 1)
                entry->m_nFlags |= 2;
        }
        preview->AddItem(entry);
    }
    file.SetPreview(preview);

    CDV_Path content;
    content.SetChildPath((title + ".vrimjurn").c_str(), folder);
    if (!file.SaveToFile(content, 0, nullptr))
        return false;

    int64_t number = RandomInRange(99999, 10000);
    CDV_Path package;
    package.SetChildPath(("0_UploadProject_" + std::to_string(number) + ".jurnz").c_str(), folder);
    if (package.FileExists())
        package.DeleteFile();
    notes.uploadPackage = package;
    std::vector<CDV_Path*> members{&content};
    return ZipFiles(members, package);
}
