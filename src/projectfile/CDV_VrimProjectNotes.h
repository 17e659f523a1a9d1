// The notes of a project: title, author, category, keywords and description, contact fields,
// the project id, cut type and prices, up to four preview images (each may stand for a video),
// the instructions (none, a text or a set of HTML files) and, during a share upload, the
// project file and the upload package. The project files keep them in "project_notes" and
// "project_help".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_FileNameComponent.h"
#include "foundation/CDV_Path.h"

class CDV_VrimDocument;

// Longest title of a shared project in bytes.
constexpr size_t kProjectNotesMaxTitleBytes = 30;
// Longest help file name kept in the help-files block, in bytes (cut at a character boundary).
constexpr size_t kHelpFilesMaxNameBytes = 255;

// The address of the video service's embed pages (a setting ending in "/embed/").
void SetVideoEmbedAddress(const char* address);
const char* GetVideoEmbedAddress();
// Whether a video link fits its kind: 1 an embed link of the video service, 0 a direct HTTP or
// HTTPS link to a video file (".mp4", ".mov", ".mpg", ".mpeg4", ".mpg4", ".avi").
bool IsValidVideoLinkForKind(const char* link, int32_t linkKind);


// A preview image of the notes: the image file and how it shows.
class CDV_VrimProjectImage : public CDV_Path
{
public:
    // True when the file is an image the program reads; it becomes the entry's file and its
    // name the list text.
    bool LoadFromFile(const CDV_Path& path);
    static bool IsValidVideoLink(const char* link, int32_t linkKind) { return IsValidVideoLinkForKind(link, linkKind); }

    int32_t m_nClickKind = 0;   // 0 image, 1 video
    int32_t m_nLinkKind = 1;    // 0 direct link, 1 video service
    std::string m_strLink;
    std::string m_strListText;
    int64_t m_nWidth = 320;
    int64_t m_nHeight = 240;
    uint8_t m_nRequired = 0;
};

// Decides whether a file is an image the program reads (the image importers fill it at
// start-up; unset, the PNG, JPEG, GIF, BMP and TIFF signatures are accepted).
using FDV_ProjectImageProbe = bool (*)(const CDV_Path& path);
void SetProjectImageProbe(FDV_ProjectImageProbe probe);

// The help-files block: u16 count, u32 length of the entries, then per file a u8 name length,
// the name, a u32 size and the bytes (little-endian). A file that cannot be read is stored
// with size 0; names are cut to 255 bytes at a character boundary.
void WriteHelpFiles(const std::vector<std::string>& files, std::vector<uint8_t>& out);
// One file of a help-files block: its stored name and bytes.
struct CDV_VrimHelpFileEntry
{
    std::string name;
    std::vector<uint8_t> data;
};
// Reads the entries of a block; the count and the sizes are believed only as far as the bytes
// present reach. False when the block is cut short.
bool ParseHelpFiles(const std::vector<uint8_t>& block, std::vector<CDV_VrimHelpFileEntry>& files);

class CDV_VrimProjectNotes
{
public:
    // Everything emptied, including the required image.
    void Clear() { *this = CDV_VrimProjectNotes(); }
    // Empties the notes for a new project; the required image stays.
    void ClearPublishInfo();

    void SetCutType(int value) { cutType = value; }
    void SetTitle(const std::string& text) { title = text; }
    void SetAuthor(const std::string& text) { author = text; }
    void SetCategory(const std::string& text) { category = text; }
    void SetKeyword1(const std::string& text) { keywords[0] = text; }
    void SetKeyword2(const std::string& text) { keywords[1] = text; }
    void SetKeyword3(const std::string& text) { keywords[2] = text; }
    void SetKeyword4(const std::string& text) { keywords[3] = text; }
    void SetDescription(const std::string& text) { description = text; }
    void SetId(uint64_t id) { projectId = id; }
    void SetPrice(int64_t cents) { prices[0] = cents; }
    void SetPriceCommercial(int64_t cents) { prices[1] = cents; }
    void SetPriceCommercialPlus(int64_t cents) { prices[2] = cents; }
    void SetPriceCommercialUnlimited(int64_t cents) { prices[3] = cents; }
    void SetHelpKind(int kind) { helpKind = kind; }
    void SetHelpText(const std::string& text) { helpText = text; }
    void SetProjectFile(const CDV_Path& path) { projectFile = path; }

    // True when the title, notes, email, website or author is set.
    bool HasContent() const;

    // ---- Preview images ----
    // Draws the document's first page into a 240 x 240 PNG file; false when it cannot.
    bool RenderPreview(CDV_VrimDocument* document, const CDV_Path& png) const;
    CDV_VrimProjectImage* GetImage(int64_t index);
    int64_t GetImageCount() const { return static_cast<int64_t>(images.size()); }
    bool AddImage(const CDV_Path& path);
    bool SetRequiredImage(const CDV_Path& path);
    bool RemoveImage(int64_t index);
    bool MoveImageUp(int64_t index);
    bool MoveImageDown(int64_t index);
    // Deletes every entry that is not required; of several required ones only the last stays.
    void RemoveOptionalImages();

    // ---- Help files ----
    void AddHelpFile(const CDV_Path& path) { helpFiles.push_back(path.GetPathString()); }
    bool RemoveHelpFile(int64_t index);
    void ClearHelpFiles() { helpFiles.clear(); }
    // Writes the instructions into the folder (the page "index.html" for text help, copies of
    // the files for HTML help); false for no help or when the page cannot be written.
    bool WriteHelpPage(const CDV_Path& folder) const;
    // Writes the files of a help-files block into the folder under their plain names and
    // lists them as the help files; false when the block is damaged (the files before stay).
    bool ExtractHelpFiles(const std::vector<uint8_t>& block, const CDV_Path& folder);

    // 0 valid, 1 no title, 2 title over 30 bytes, 3 no category; the code is kept.
    bool Validate();

    std::string title, author, email, website, notes, category, description;
    std::string keywords[4];
    uint64_t projectId = 0;
    int cutType = 0;   // 0 cut, 1 print2cut, 2 pattern, 3 font, 4 draw
    int helpKind = 0;  // 0 none, 1 text, 2 html
    std::string helpText;
    std::vector<uint8_t> helpPackage;    // the help-files block as the project file keeps it
    std::vector<std::string> helpFiles;  // the HTML help files, "index.html" among them
    int64_t validationCode = 0;
    CDV_Path projectFile;
    int64_t prices[4] = {0, 0, 0, 0};  // price and the three commercial prices, in cents
    std::vector<CDV_VrimProjectImage> images;
    CDV_Path uploadPackage;
};
