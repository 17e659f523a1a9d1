// The picture folder of one import. While an object of this class lives on a thread, the
// pictures that image objects store on that thread go to a fresh folder of its own inside the
// program's private temporary folder ("import-XXXXXX", mode 0700), so that no import ever
// writes over the pictures of another, whatever the pictures are called. Other threads keep
// the usual assets folder. The folder stays when the object goes: the image objects made
// meanwhile name files inside it.
#pragma once

#include <string>

class CDV_ImportPictureFolder
{
public:
    CDV_ImportPictureFolder();
    ~CDV_ImportPictureFolder();
    CDV_ImportPictureFolder(const CDV_ImportPictureFolder&) = delete;
    CDV_ImportPictureFolder& operator=(const CDV_ImportPictureFolder&) = delete;

    // False when the folder could not be made (pictures then go to the usual assets folder).
    bool IsValid() const { return !m_strPath.empty(); }
    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
    const std::string* m_pOuter = nullptr;   // the folder in force before this one on the thread
};

// The picture folder of the import running on this thread; null outside an import.
const std::string* GetThreadImportPictureFolder();
