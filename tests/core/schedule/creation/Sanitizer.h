#pragma once

// The random tests run fewer cases when built with AddressSanitizer, which makes them many times
// slower.

namespace rundora::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MitSanitizerS = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool MitSanitizerS = true;
#else
inline constexpr bool MitSanitizerS = false;
#endif
#else
inline constexpr bool MitSanitizerS = false;
#endif

} // namespace rundora::test
