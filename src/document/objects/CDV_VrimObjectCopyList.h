// CDV_VrimObjectCopyList: detached copies of selected objects, kept for pasting into a page.
//
// The list owns its copies (the destructor and every refill delete them). Each copy already
// carries the transforms of the groups its original sat in, so that pasted as a top-level object
// it lands where the original was seen. The list also keeps the size and the position (inches)
// of the selection it was filled from, and a paste counter that numbers the pasted names: 0 for
// a new list, 1 after a fill, one more after every paste.
#pragma once

#include <cstdint>
#include <vector>

class CDV_UndoAction;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSelection;

class CDV_VrimObjectCopyList
{
public:
    CDV_VrimObjectCopyList() = default;
    ~CDV_VrimObjectCopyList();
    CDV_VrimObjectCopyList(const CDV_VrimObjectCopyList&) = delete;
    CDV_VrimObjectCopyList& operator=(const CDV_VrimObjectCopyList&) = delete;

    // Empties the list, then copies every listed object of the selection from the last to the
    // first (geometry and all attributes), each with the transforms of its original's enclosing
    // groups applied, and records the selection's size and position; the counter becomes 1.
    // False, with nothing changed, for a null selection.
    bool FillFromSelection(CDV_VrimSelection* selection);
    // Empties the page's selection, then adds a fresh copy of every listed object to the page as
    // a top-level object (an add-layer item in the action when one is given), its effects
    // rebuilt and " (n)" appended to its name (n the counter), and selects it; the counter then
    // goes up by 1. With offset the stored position moves by 0.25 inch on both axes and every
    // copy is moved by the distance between the stored position and the position the list was
    // filled from, so the copies keep their places relative to each other and successive offset
    // pastes step down and to the right. False for a null page, and when a copy could not be
    // added (the others are still pasted). `addFlags` are the page's add flags for every copy
    // (the edit commands' paste gives each copy the next layer colour).
    bool PasteIntoPage(CDV_VrimPage* page, bool offset, CDV_UndoAction* action, int addFlags = 0);
    // Deletes the copies; the records and the counter stay.
    void Clear();

    int64_t GetCount() const { return static_cast<int64_t>(m_vecObjects.size()); }
    // The copy at the index (still owned by the list); null outside the list.
    CDV_VrimObject* GetObject(int64_t index) const;
    int32_t GetPasteCounter() const { return m_nPasteCounter; }
    // Inches.
    void GetSize(double& width, double& height) const
    {
        width = m_dWidth;
        height = m_dHeight;
    }
    void GetPosition(double& x, double& y) const
    {
        x = m_dX;
        y = m_dY;
    }

private:
    std::vector<CDV_VrimObject*> m_vecObjects;  // owned
    double m_dWidth = 0.0;  // inches, of the selection filled from
    double m_dHeight = 0.0;
    double m_dX = 0.0;  // the stored position (inches); offset pastes move it
    double m_dY = 0.0;
    double m_dFilledX = 0.0;  // the selection's position at the fill (inches)
    double m_dFilledY = 0.0;
    int32_t m_nPasteCounter = 0;
};
