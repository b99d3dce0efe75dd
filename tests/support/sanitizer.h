// Whether this build runs under AddressSanitizer: its shadow memory and the quarantine of freed
// blocks count in the process's resident size, so memory ceilings only hold without it.
#pragma once

namespace kemora::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace kemora::test
