// The bits of one trivially copyable value read as another of the same size.
// Some C++ libraries we build with lack std::bit_cast; this does the same.
#pragma once

#include <cstring>
#include <type_traits>

namespace orben {

template <typename To, typename From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace orben
