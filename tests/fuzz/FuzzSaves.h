#pragma once

#include <cstddef>
#include <cstdint>

// Decodes arbitrary bytes the way the game and the save dump decode a save file; aborts only
// when a decoded stream or a loaded save does not survive being written and read again.
int FuzzSaveBytes(const uint8_t* data, size_t size);
