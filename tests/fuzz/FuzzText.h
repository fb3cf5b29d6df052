#pragma once

#include <cstddef>
#include <cstdint>

// Runs arbitrary bytes as an automation script against a small engine with two scenes; the
// runner may refuse any line but must never crash. `dump` lines are dropped, since they write
// the file their line names.
int FuzzScriptBytes(const uint8_t* data, size_t size);
// Reads arbitrary bytes as a scenario file against the shipped content; refusing is fine,
// anything else escaping is a fault.
int FuzzScenarioBytes(const uint8_t* data, size_t size);
// Puts arbitrary bytes as one record into an otherwise empty content folder (the first byte
// picks the kind) and runs the content check over it: every fault must be a problem line.
int FuzzContentBytes(const uint8_t* data, size_t size);
