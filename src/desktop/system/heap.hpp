#pragma once

#include <malloc.h>

// The GNU C library holds on to freed memory unless it is told otherwise.

namespace glyph::desktop {

/// Left alone, it would learn from the first decoded picture to keep blocks of that size.
inline void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, 512 << 10);
    ::mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
}

inline void returnFreePages() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace glyph::desktop
