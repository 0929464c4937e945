/*
 * Builds the property list in memory, with numbers stored low byte first on any machine. A
 * PiplWriter collects the bytes in the order of the calls, so call order is the file layout.
 * Values are first built as separate byte vectors, because a property states its length before its
 * data. piplBytes writes a ten-byte header and then four properties, and generate-pipl saves the
 * result.
 */
#include "resources/Pipl.h"

#include <cstring>
#include <string_view>

namespace lumetra::resources {
namespace {

// Append-only byte buffer. Nothing is aligned or patched afterwards, so a length has to be known
// before it is written.
class PiplWriter {
 public:
  // Shifts instead of copying memory, so the result does not depend on the machine's byte order: 1
  // becomes 01 00.
  void u16(std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
  }
  // A four-character code as its 32-bit value, so its characters land in reverse order.
  void code(std::string_view fourChars) {
    // The first character ends up in the highest byte, which u32 writes last. "SPEA" becomes
    // 0x53504541 and is stored as 41 45 50 53, which reads "AEPS". Exactly four characters are
    // expected: a fifth would push the first one out.
    std::uint32_t value = 0;
    for (char c : fourChars)
      value = (value << 8) | static_cast<unsigned char>(c);
    u32(value);
  }
  void property(std::string_view key, const std::vector<std::uint8_t>& data) {
    code("ADBE");
    code(key);
    u32(0);
    // Rounds up to a multiple of four: 11 bytes become 12, 15 become 16, and 4 stay 4.
    const size_t padded = (data.size() + 3) / 4 * 4;
    // The stated length includes the zero padding, so a reader can step from one property to the
    // next by this number alone.
    u32(static_cast<std::uint32_t>(padded));
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.insert(bytes.end(), padded - data.size(), 0);
  }

  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> codeData(std::string_view fourChars) {
  PiplWriter writer;
  writer.code(fourChars);
  return writer.bytes;
}

// Adds the terminating zero, which counts as data: "PluginMain" gives 11 bytes before padding.
std::vector<std::uint8_t> textData(std::string_view text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return data;
}

}  // namespace

// The result is 110 bytes: 10 of header, then 20, 20, 28 and 32 for the properties, each being 16
// bytes of key and length fields plus its padded data.
std::vector<std::uint8_t> piplBytes() {
  PiplWriter pipl;
  pipl.u16(1);
  pipl.u32(0);
  pipl.u32(4);
  pipl.property("kind", codeData("SPEA"));
  // A writer of its own, so the number gets the same byte order as the rest while property() can
  // still measure it.
  PiplWriter version;
  version.u32(2);
  pipl.property("ivrs", version.bytes);
  // Must stay equal to the name of the function exported in PluginMain.cpp, which is how that
  // entry point is named to the host.
  pipl.property("wx86", textData("PluginMain"));
  pipl.property("pinm", textData("TextFileFormat"));
  return pipl.bytes;
}

}  // namespace lumetra::resources
