/*
 * Holds the process-wide callables through which the undo code reaches libraries above the
 * document model; the setters store them and the two New functions call them, giving null when
 * none is set. Each static sits inside a function and is built on first use, so a setter may run
 * even during another file's static initialisation.
 */
#include "document/undo/CDV_UndoFile.h"

#include <utility>

namespace {

UndoElementIOFactory& Factory()
{
    static UndoElementIOFactory factory;
    return factory;
}

UndoRecoverySaver& Saver()
{
    static UndoRecoverySaver saver;
    return saver;
}

UndoRecoveryRecordFactory& RecordFactory()
{
    static UndoRecoveryRecordFactory factory;
    return factory;
}

}  // namespace

void SetUndoElementIOFactory(UndoElementIOFactory factory)
{
    Factory() = std::move(factory);
}

CDV_UndoElementIO* NewUndoElementIO(CDV_VrimDocument* document, bool forWriting)
{
    if (!Factory())
        return nullptr;
    // The write flags are replaced, while the read value is added to any read flags the factory
    // has set.
    CDV_UndoElementIO* io = Factory()(document, forWriting);
    if (io) {
        io->m_pDocument = document;
        if (forWriting)
            io->m_nWriteFlags = kUndoFileWriteFlags;
        else
            io->m_nReadFlags |= kUndoFileReadValue;
    }
    return io;
}

void SetUndoRecoverySaver(UndoRecoverySaver saver)
{
    Saver() = std::move(saver);
}

const UndoRecoverySaver& GetUndoRecoverySaver()
{
    return Saver();
}

CDV_UndoTextOperations& GetUndoTextOperations()
{
    static CDV_UndoTextOperations operations;
    return operations;
}

void SetUndoRecoveryRecordFactory(UndoRecoveryRecordFactory factory)
{
    RecordFactory() = std::move(factory);
}

CDV_UndoRecoveryRecord* NewUndoRecoveryRecord()
{
    return RecordFactory() ? RecordFactory()() : nullptr;
}
