// A problem that stops reading a JSON document: where it is and what is wrong.
#pragma once
#include <stdexcept>
#include <string>

namespace lumetra::json {

struct ErrorLocation {
  std::string file;
  int line = 0;         // from 1; 0 when the problem is not a syntax error
  int column = 0;       // from 1, in characters
  std::string pointer;  // JSON pointer of the offending value; empty for syntax errors
};

class ImportError : public std::runtime_error {
 public:
  ImportError(ErrorLocation location, const std::string& message);

  const ErrorLocation& location() const { return location_; }
  const std::string& message() const { return message_; }

 private:
  ErrorLocation location_;
  std::string message_;
};

}  // namespace lumetra::json
