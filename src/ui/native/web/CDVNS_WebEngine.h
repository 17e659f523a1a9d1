// The online store's web view peer. Registering it lets the page view load web addresses; a
// program built without the web engine registers nothing and answers false.
#pragma once

bool RegisterWebEngineControlPeer();
