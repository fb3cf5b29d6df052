#pragma once

#include <cstddef>
#include <cstdint>

// Decodes arbitrary bytes the way the game decodes a save file; aborts only when a decoded
// stream does not survive being written and read again.
int FuzzSaveBytes(const uint8_t* data, size_t size);
