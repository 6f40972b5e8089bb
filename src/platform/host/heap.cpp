#include "platform/host/heap.h"

#include <malloc.h>

namespace plumora {

void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int keptBytes = 32 << 20;  // The highest threshold that glibc allows.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, keptBytes);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
#endif
}

}  // namespace plumora
