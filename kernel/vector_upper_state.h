#pragma once
// The upper halves of the processor's wide vector registers. The C library's wide routines (the
// copies, fills and compares of memory) leave them in use, and on some processors every later
// instruction of the older scalar encoding, which our numeric code is compiled to, then pays for
// merging with them: a long loop of such instructions runs a fifth slower and more. A hot loop that
// follows calls into the library clears them first.

namespace kernel {

// Clears the upper halves where the processor has wide vector registers; does nothing elsewhere.
void ClearVectorUpperState();

}  // namespace kernel
