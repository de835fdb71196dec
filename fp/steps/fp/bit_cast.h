#ifndef TETRAEDER_FP_BIT_CAST_H
#define TETRAEDER_FP_BIT_CAST_H

// bit_cast, the one way the program reads and writes a number's bits: the
// standard library's where it has one; where a standard library knows
// C++20 but lacks it (the one of Debian 12's emscripten), the compiler's
// builtin, which is what the standard libraries that have it call too,
// constexpr like the original. It lives in the program's namespace, since
// nothing may be added to namespace std.

#include <bit>
#include <type_traits>

namespace tetraeder {

#ifdef __cpp_lib_bit_cast
using std::bit_cast;
#else
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

}  // namespace tetraeder

#endif  // TETRAEDER_FP_BIT_CAST_H
