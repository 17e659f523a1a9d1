// The Tamber catalogue: the traits records of the Vantor 1, Vantor 2 and third Vantor codes (118,
// 119 and 120), which no family of the supported list carries: their cut runs, cut modes, mat
// turn, preview frame and origin, settings windows and the Vantor 1's not-found message.
#pragma once

// Registers the three codes' traits records; false when a code holds another record.
bool RegisterTamberCatalogue();
