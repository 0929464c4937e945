#pragma once
// Layer titles as drawing applications write them into ids.

#include <string>
#include <string_view>

namespace lumetra::svg {

// An id as Illustrator-style exporters write layer names: "_" for a space,
// "_xHH_" for any other character (its code point in hex), and a "_N_" suffix
// that only keeps ids unique. "Wheel_x28_type_x3A__a_x29__x3B__1_" gives "Wheel(type:a);".
std::string decodeLayerId(std::string_view id);

}  // namespace lumetra::svg
