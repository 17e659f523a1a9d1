// The importers of embroidery machine files: PES and PEC, JEF, DST, EXP, SEW, VIP, HUS and XXX.
// Each reads its file into a folder named after the file, with one stroked shape per thread
// colour block and one subpath per run of sewn stitches, at true size (stitches are 0.1 mm;
// 96 document units to the inch whatever the resolution). Every format but PES is mirrored top
// to bottom (their y grows upwards).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_String.h"
#include "import/CDV_VrimObjectImporter.h"

class CDV_VrimObjectGroupFolder;
class CDV_VrimObjectShape;
struct CDV_FileEmbroideryCallbacks;
class CDV_FileEmbroideryReader;

// What the eight share: the six operations the readers' callbacks reach, and the import frame.
class CDV_VrimObjectImporterEmbroidery : public CDV_VrimObjectImporter
{
public:
    CDV_VrimObjectImporterEmbroidery();
    ~CDV_VrimObjectImporterEmbroidery() override;

    // The folder of the file (the caller owns it), or null when the file cannot be read or the
    // format's reader rejects it. The flags are not used.
    CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;

    // Starts a new run: the next point opens a subpath. The point is not used.
    virtual void BeginPath(double x, double y);
    // A point in inches, scaled by 96: the first of a run moves, the others draw lines.
    virtual void AddPoint(double x, double y);
    virtual void EndPath();
    // Drops the current shape when it has no subpath, then appends a new shape to the folder.
    virtual void NewBlock();
    // Ends the open subpath (closed when its ends meet within 0.5 units) and sets the stroke.
    virtual void EndBlock();
    // The stroke colour of the current shape from a 0x00BBGGRR value (the top byte ignored).
    virtual void SetBlockColor(uint32_t color);

    static constexpr double kStrokeWidth = 0.8;
    static constexpr double kStrokeMiter = 0.1;

    std::vector<CDV_VrimObjectGroupFolder*> m_Folders;  // made by this importer
    CDV_VrimObjectGroupFolder* m_pFolder = nullptr;
    CDV_VrimObjectShape* m_pShape = nullptr;
    CDV_String m_FileName;
    int64_t m_nPointCount = 0;

protected:
    // Fills the callback block with this importer and the six forwarding functions.
    void InitCallbacks(CDV_FileEmbroideryCallbacks& callbacks);
    // Runs one read operation of a reader context with this importer's callbacks.
    bool RunReader(bool (CDV_FileEmbroideryReader::*read)(const CDV_Path&), const CDV_Path& path);
    // Runs the format's reader; true when it read and emitted the file.
    virtual bool ReadFile(const CDV_Path& path) = 0;
    // Whether the folder is mirrored top to bottom.
    virtual bool IsMirrored() const { return true; }
};

class CDV_VrimObjectImporterPes : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
    bool IsMirrored() const override { return false; }
};

class CDV_VrimObjectImporterJef : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

class CDV_VrimObjectImporterDst : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

class CDV_VrimObjectImporterExp : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

class CDV_VrimObjectImporterSew : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

class CDV_VrimObjectImporterVip : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

class CDV_VrimObjectImporterHus : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

class CDV_VrimObjectImporterXxx : public CDV_VrimObjectImporterEmbroidery
{
protected:
    bool ReadFile(const CDV_Path& path) override;
};

// Registers the eight importers under their kinds ("pes", "jef", "dst", "exp", "sew", "vip",
// "hus", "xxx"); the import frame reaches them through the filters "*.pes" (".pec" files too),
// "*.jef", "*.dst", "*.exp", "*.sew", "*.vip", "*.hus" and "*.xxx".
void RegisterEmbroideryImporters();
