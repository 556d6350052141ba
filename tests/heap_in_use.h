// The heap in use, for the window tests that repeat one action hundreds of times and check that
// it leaves nothing behind.
#pragma once

#include <malloc.h>

#include <cstddef>

// GCC says AddressSanitizer is on with a macro, Clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TINTBOOK_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINTBOOK_ADDRESS_SANITIZER
#endif
#endif

#ifdef TINTBOOK_ADDRESS_SANITIZER
// AddressSanitizer's own count of the heap in use; GCC ships its library without the header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tintbook::testing {

// In use on the heap, in bytes: AddressSanitizer's own count where it takes the place of malloc.
inline long long HeapInUse() {
#ifdef TINTBOOK_ADDRESS_SANITIZER
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
#endif
}

}  // namespace tintbook::testing
