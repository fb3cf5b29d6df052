#pragma once

namespace gh {

// Keeps the memory a save or a load gives back for the next one instead of returning it to
// the system at once: otherwise every save of a few hundred kilobytes faults its pages in
// afresh, which takes longer than the encoding itself. Blocks of several megabytes still
// come from and go back to the system. Called once at the start of the process.
void KeepFreedMemory();

}  // namespace gh
