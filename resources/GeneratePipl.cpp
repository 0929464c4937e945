// Writes the property list bytes that Lumetra.rc embeds: generate-pipl OUTPUT.
#include <fstream>
#include <iostream>

#include "resources/Pipl.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: generate-pipl OUTPUT\n";
    return 2;
  }
  const auto bytes = lumetra::resources::piplBytes();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
