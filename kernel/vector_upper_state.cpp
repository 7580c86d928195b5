/*
 * Clears the upper halves of the vector registers with vzeroupper, only on x86-64 GCC-style builds
 * whose processor reports AVX; the processor check runs once per process.
 */
#include "kernel/vector_upper_state.h"

namespace kernel {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

bool HasWideVectors() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx");
}

}  // namespace

void ClearVectorUpperState() {
  static const bool wide = HasWideVectors();
  if (wide) {
    __asm__ __volatile__("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                         "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
  }
}

#else

void ClearVectorUpperState() {}

#endif

}  // namespace kernel
