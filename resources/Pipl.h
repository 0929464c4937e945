// The host's plug-in property list that the Windows library carries as resource "PIPL" 16000.
#pragma once
#include <cstdint>
#include <vector>

namespace lumetra::resources {

std::vector<std::uint8_t> piplBytes();

}  // namespace lumetra::resources
