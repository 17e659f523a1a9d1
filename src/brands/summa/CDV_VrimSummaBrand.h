// The Summa brand's parts, registered with the libraries below by family code.
#pragma once

// Registers the Summa family (126) with the cutter catalogue and its traits record under its
// code. False when one of them could not register.
bool RegisterSummaBrand();
