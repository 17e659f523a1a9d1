// The element reader and writer of the undo files over the version-6 project-file object.
#pragma once

#include <memory>

#include "document/undo/CDV_UndoFile.h"

class CDV_VrimJurnV6;

// One undo file's reader or writer: every call goes to the element members of its own
// version-6 project-file object, whose context takes the document, the action being replayed
// and the write and read values of this object before each call.
class CDV_VrimJurnUndoIO : public CDV_UndoElementIO
{
public:
    CDV_VrimJurnUndoIO();
    ~CDV_VrimJurnUndoIO() override;

    bool WritePage(CDV_XmlWriter& writer, CDV_VrimPage* page) override;
    bool ReadPage(const CDV_XmlNode& element, CDV_VrimPage* page) override;
    bool WriteObject(CDV_XmlWriter& writer, CDV_VrimObject* object) override;
    CDV_VrimObject* ReadObjectElement(const CDV_XmlNode& element, CDV_VrimPage* page) override;
    void WriteLayerAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object) override;
    void ReadLayerAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object) override;
    bool ReadObject(const CDV_XmlNode& element, CDV_VrimObject* object) override;
    void WriteObjectAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object) override;
    void ReadObjectAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object) override;
    void WriteFillElements(CDV_XmlWriter& writer, CDV_VrimObject* object) override;
    void ReadFillElement(const CDV_XmlNode& element, CDV_VrimObject* object) override;
    bool WriteGlyph(CDV_XmlWriter& writer, CDV_VrimObject* glyph) override;
    CDV_VrimObject* ReadGlyph(const CDV_XmlNode& element) override;

    CDV_VrimJurnV6& GetJurn() { return *m_pJurn; }

private:
    // Hands this object's state to the project-file object's context.
    void SyncContext();

    std::unique_ptr<CDV_VrimJurnV6> m_pJurn;
};

// Installs the factory that gives the undo files their version-6 reader and writer.
void InstallJurnUndoIO();
