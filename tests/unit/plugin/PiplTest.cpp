/*
 * Pins the plug-in's property list byte for byte, both as piplBytes returns it and as the
 * committed resource file holds it. One expected array serves both comparisons, so a change to the
 * list has to reach the code, the file and this array together.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "resources/Pipl.h"

namespace {

TEST(Pipl, BytesAreTheHostsPropertyListAndTheCommittedFileMatches) {
  const std::vector<std::uint8_t> expected = {
      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // version 1, 0, four properties
      'E',  'B',  'D',  'A',  'd',  'n',  'i',  'k',  0,    0,    0,   0,   4,   0,   0,   0,   'A', 'E', 'P', 'S',
      'E',  'B',  'D',  'A',  's',  'r',  'v',  'i',  0,    0,    0,   0,   4,   0,   0,   0,   2,   0,   0,   0,
      'E',  'B',  'D',  'A',  '6',  '8',  'x',  'w',  0,    0,    0,   0,   12,  0,   0,   0,   'P', 'l', 'u', 'g',
      'i',  'n',  'M',  'a',  'i',  'n',  0,    0,    'E',  'B',  'D', 'A', 'm', 'n', 'i', 'p', 0,   0,   0,   0,
      16,   0,    0,    0,    'T',  'e',  'x',  't',  'F',  'i',  'l', 'e', 'F', 'o', 'r', 'm', 'a', 't', 0,   0,
  };
  EXPECT_EQ(lumetra::resources::piplBytes(), expected);
  // Binary mode keeps line-end translation from altering bytes. A file that cannot be opened reads
  // as empty and fails the comparison.
  std::ifstream committed(LUMETRA_SOURCE_DIR "/resources/Lumetra.pipl", std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(committed)), {});
  EXPECT_EQ(file, expected);
}

}  // namespace
