#ifndef TETRAEDER_FP_BIT_CAST_H
#define TETRAEDER_FP_BIT_CAST_H

// std::bit_cast, the one way the program reads and writes a number's bits.
// Standard libraries that know C++20 but lack it (the one of Debian 12's
// emscripten) get it from the compiler's builtin, which is what the
// standard libraries that have it call too; constexpr like the original.

#include <bit>
#include <type_traits>

#ifndef __cpp_lib_bit_cast
namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif

#endif  // TETRAEDER_FP_BIT_CAST_H
