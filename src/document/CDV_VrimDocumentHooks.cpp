/*
 * Hands every caller the same mutable hook table, whose entries start empty.
 */
#include "document/CDV_VrimDocumentHooks.h"

CDV_VrimDocumentHooks& GetDocumentHooks()
{
    // Built on the first call, so even static initialisers elsewhere can fill it.
    static CDV_VrimDocumentHooks hooks;
    return hooks;
}
