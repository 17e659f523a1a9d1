// Fakes for the undo tests: an element reader and writer that writes pages and objects in a
// trivial form and records its calls, a recovery saver that counts, and a scope that installs
// them with the real selection and undo hooks inside a private cache folder.
#pragma once

#include <string>
#include <vector>

#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"

namespace vrimtest {

struct FakeUndoIOState
{
    std::vector<std::string> calls;
    bool failWrites = false;
    int recoverySaves = 0;
    int lastRecoveryFlags = -1;
};

inline FakeUndoIOState& UndoIOState()
{
    static FakeUndoIOState state;
    return state;
}

inline std::string ElementName(const CDV_XmlNode& node)
{
    CDV_String name;
    node.GetName(name);
    return name.GetBuffer() ? name.GetBuffer() : "";
}

inline int64_t IdOf(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    CDV_XmlNode id;
    if (!node.GetAttributes(list) || !list.GetAttribute("id", id))
        return -1;
    return id.GetIntValue(-1);
}

// Pages as <page id="N"> with a <shape id="K" /> per top-level object; objects as shapes.
class FakeUndoIO : public CDV_UndoElementIO
{
public:
    // Leaves as <shape id="N" sw="..." />; objects with children as <group id="N"> around them.
    static void WriteShape(CDV_XmlWriter& writer, CDV_VrimObject* object)
    {
        const char* name = object->m_vecChildren.empty() ? "shape" : "group";
        writer.WriteString("<").WriteString(name).WriteString(" id=\"").WriteInt64(object->m_nId).WriteString("\"");
        if (object->m_dStrokeWidth != 1.0)
            writer.WriteString(" sw=\"").WriteDouble(object->m_dStrokeWidth).WriteString("\"");
        if (object->m_vecChildren.empty()) {
            writer.WriteString(" />\n");
            return;
        }
        writer.WriteString(">\n");
        for (CDV_VrimObject* child : object->m_vecChildren)
            WriteShape(writer, child);
        writer.WriteString("</").WriteString(name).WriteString(">\n");
    }
    static CDV_VrimObject* NewForName(const std::string& name)
    {
        if (name == "group")
            return new CDV_VrimObjectGroup();
        if (name == "shape")
            return CDV_VrimObjectShape::Create();
        return nullptr;
    }
    bool WritePage(CDV_XmlWriter& writer, CDV_VrimPage* page) override
    {
        UndoIOState().calls.push_back("WritePage " + std::to_string(page->GetId()));
        writer.WriteString("<page id=\"").WriteInt64(page->GetId()).WriteString("\">\n");
        for (CDV_VrimObject* child : page->GetRoot()->m_vecChildren)
            writer.WriteString("<shape id=\"").WriteInt64(child->m_nId).WriteString("\" />\n");
        writer.WriteString("</page>\n");
        return !UndoIOState().failWrites;
    }
    bool ReadPage(const CDV_XmlNode& element, CDV_VrimPage* page) override
    {
        UndoIOState().calls.push_back("ReadPage");
        page->SetId(IdOf(element));
        CDV_XmlNodeList children;
        element.GetChildren(children);
        for (int i = 0; i < children.GetCount(); ++i) {
            CDV_XmlNode child;
            if (!children.GetItem(i, child) || !child.IsElement())
                continue;
            CDV_VrimObject* object = ReadObjectElement(child, page);
            if (!object)
                return false;
            page->GetRoot()->AddChild(object);
            object->SetPageRecursive(page);
        }
        return true;
    }
    bool WriteObject(CDV_XmlWriter& writer, CDV_VrimObject* object) override
    {
        UndoIOState().calls.push_back("WriteObject " + std::to_string(object->m_nId));
        WriteShape(writer, object);
        return !UndoIOState().failWrites;
    }
    CDV_VrimObject* ReadObjectElement(const CDV_XmlNode& element, CDV_VrimPage*) override
    {
        CDV_VrimObject* object = NewForName(ElementName(element));
        if (!object)
            return nullptr;
        ReadObject(element, object);
        return object;
    }
    void WriteLayerAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object) override
    {
        writer.WriteString(" visible=\"").WriteBool(object->m_bVisible != 0).WriteString("\"");
    }
    void ReadLayerAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object) override
    {
        CDV_XmlNode node;
        if (attributes.GetAttribute("visible", node))
            object->m_bVisible = node.GetBoolValue(false) ? 1 : 0;
    }
    // Objects read into existing ones take their id and stroke width; the common attributes are
    // the fill colour's red and the stroke width; the fill elements a "cmpreset" marker.
    bool ReadObject(const CDV_XmlNode& element, CDV_VrimObject* object) override
    {
        object->m_nId = IdOf(element);
        CDV_XmlAttributeList list;
        CDV_XmlNode node;
        if (element.GetAttributes(list) && list.GetAttribute("sw", node))
            object->m_dStrokeWidth = node.GetDoubleValue(0.0);
        CDV_XmlNodeList children;
        element.GetChildren(children);
        for (int i = 0; i < children.GetCount(); ++i) {
            CDV_XmlNode child;
            if (!children.GetItem(i, child) || !child.IsElement())
                continue;
            CDV_VrimObject* made = NewForName(ElementName(child));
            if (!made)
                continue;
            ReadObject(child, made);
            if (!object->AddChild(made))
                delete made;
        }
        return true;
    }
    void WriteObjectAttributes(CDV_XmlWriter& writer, CDV_VrimObject* object) override
    {
        writer.WriteString(" sw=\"").WriteDouble(object->m_dStrokeWidth).WriteString("\"");
        writer.WriteString(" fill=\"").WriteInt64(object->m_nFillType).WriteString("\"");
    }
    void ReadObjectAttributes(const CDV_XmlAttributeList& attributes, CDV_VrimObject* object) override
    {
        CDV_XmlNode node;
        if (attributes.GetAttribute("sw", node))
            object->m_dStrokeWidth = node.GetDoubleValue(0.0);
        if (attributes.GetAttribute("fill", node))
            object->m_nFillType = static_cast<int32_t>(node.GetIntValue(0));
    }
    void WriteFillElements(CDV_XmlWriter& writer, CDV_VrimObject*) override
    {
        UndoIOState().calls.push_back("WriteFillElements");
    }
    void ReadFillElement(const CDV_XmlNode& element, CDV_VrimObject*) override
    {
        UndoIOState().calls.push_back("ReadFillElement " + ElementName(element));
    }
    // Glyphs as <glyph id="N" />.
    bool WriteGlyph(CDV_XmlWriter& writer, CDV_VrimObject* glyph) override
    {
        writer.WriteString("<glyph id=\"").WriteInt64(glyph->m_nId).WriteString("\" />\n");
        return !UndoIOState().failWrites;
    }
    CDV_VrimObject* ReadGlyph(const CDV_XmlNode& element) override
    {
        auto* glyph = new CDV_VrimObject();
        glyph->m_nKind = kVrimKindGlyph;
        glyph->m_nId = IdOf(element);
        return glyph;
    }
};

// Installs the fakes and the real selection and undo hooks inside a private cache folder.
class ScopedUndoFakes
{
public:
    ScopedUndoFakes()
        : m_env("XDG_CACHE_HOME", m_dir.Str()), m_documentHooks(GetDocumentHooks()), m_objectHooks(GetObjectHooks())
    {
        UndoIOState() = FakeUndoIOState();
        InstallSelectionHooks();
        InstallUndoHooks();
        SetUndoElementIOFactory([](CDV_VrimDocument*, bool) { return new FakeUndoIO(); });
        SetUndoRecoverySaver([](CDV_VrimDocument*, int flags) {
            ++UndoIOState().recoverySaves;
            UndoIOState().lastRecoveryFlags = flags;
        });
        g_nUndoRecoveryCounter = 0;
    }
    ~ScopedUndoFakes()
    {
        SetUndoElementIOFactory(nullptr);
        SetUndoRecoverySaver(nullptr);
        GetDocumentHooks() = m_documentHooks;
        GetObjectHooks() = m_objectHooks;
    }
    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    ScopedEnv m_env;
    CDV_VrimDocumentHooks m_documentHooks;
    CDV_VrimObjectHooks m_objectHooks;
};

inline CDV_UndoManager_Vrim* ManagerOf(CDV_VrimDocument& document)
{
    return document.m_pUndoManager;
}

// Reads a whole file as text.
inline std::string FileText(const CDV_Path& path)
{
    return ReadBytes(path.GetPathString());
}

}  // namespace vrimtest
