// The kit's exception: a failing host result code travelling up to the message boundary.
#pragma once
#include <stdexcept>

#include "host/ResultCodes.h"

namespace ai {

class Error : public std::runtime_error {
 public:
  explicit Error(AIErr code) : std::runtime_error("host error " + resultCodeText(code)), code_(code) {}
  AIErr code() const { return code_; }
  operator AIErr() const { return code_; }

 private:
  AIErr code_;
};

}  // namespace ai

// Turns a failing result code of a host operation into an ai::Error.
inline void check(AIErr result) {
  if (result != kNoErr) throw ai::Error(result);
}
