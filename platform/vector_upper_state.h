#pragma once
// The upper halves of the processor's wide vector registers. The C library's wide routines (the
// copies, fills and compares of memory) leave them in use, and on some processors every later
// instruction of the older scalar encoding, which our numeric code is compiled to, then pays for
// merging with them: a long loop of such instructions runs a fifth slower and more. A hot loop that
// follows calls into the library clears them first.
//
// It lives here, not in kernel/, because it asks the processor what it has and issues one of its
// instructions: neither is standard C++.

namespace platform {

// Clears the upper halves where the processor has wide vector registers; does nothing elsewhere.
void ClearVectorUpperState();

}  // namespace platform
