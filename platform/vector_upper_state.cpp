#include "platform/vector_upper_state.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

bool HasWideVectors() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx");
}

// Compiled for processors with AVX, and called only on them; never inlined into a caller compiled
// without it.
__attribute__((target("avx"))) void ZeroUpperHalves() { _mm256_zeroupper(); }

}  // namespace

void ClearVectorUpperState() {
  static const bool wide = HasWideVectors();
  if (wide) ZeroUpperHalves();
}

#else

void ClearVectorUpperState() {}

#endif

}  // namespace platform
