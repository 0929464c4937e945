/*
 * Turns nodes of a parsed JSON tree into checked C++ values, stopping with an ImportError at the
 * first one that does not fit. Each Value points at its node and at a shared ReadContext and
 * carries its own JSON pointer, which child() extends by one token per step down, so a failure
 * names the exact place. Accessors check the type, then the range, then convert. object() hands
 * back an Object, which adds lookups of optional and required members. Tree and context are not
 * owned and must outlive the Values made from them.
 */
#include "app/json/JsonValue.h"

#include <algorithm>

#include "app/json/ImportError.h"

namespace lumetra::json {
namespace {

// RFC 6901: '~' and '/' in a key are escaped so the pointer stays unambiguous.
std::string escapePointerToken(std::string_view key) {
  std::string token;
  // A single pass, so the '~' of an inserted "~1" is not escaped again: "a/b~c" becomes "a~1b~0c".
  for (char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

// The strict handler would throw on invalid UTF-8 and displace the error message being built.
std::string shown(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Value::fail(const std::string& problem) const {
  // Line and column 0 mark a problem that is not a syntax error, so the message shows the pointer
  // instead of a text position.
  throw ImportError({context_->file, 0, 0, pointer_}, problem);
}

void Value::expect(bool isRightType, const char* expected) const {
  if (!isRightType) fail(std::string("expected ") + expected + ", found " + json_->type_name());
}

double Value::number(double min, double max) const {
  expect(json_->is_number(), "a number");
  const double value = json_->get<double>();
  // Negated so that a NaN, for which both comparisons are false, is refused too.
  if (!(value >= min && value <= max)) {
    fail("must be between " + shown(Json(min)) + " and " + shown(Json(max)) + ", found " + shown(*json_));
  }
  return value;
}

void Value::expectInteger() const {
  // 3.0 parses as a floating-point number and is refused here with its value shown; anything that
  // is not a number gets the type message below.
  if (json_->is_number() && !json_->is_number_integer()) fail("expected an integer, found " + shown(*json_));
  expect(json_->is_number_integer(), "an integer");
}

int Value::integer(int min, int max) const {
  expectInteger();
  // Compared as the widest type the parser produces, so huge values cannot wrap into range.
  const bool isInRange = json_->is_number_unsigned()
                             ? json_->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::max(max, 0))
                             : json_->get<std::int64_t>() >= min && json_->get<std::int64_t>() <= max;
  if (!isInRange) {
    fail("must be an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", found " + shown(*json_));
  }
  // The range check has already confined the value to what an int holds, so neither conversion
  // loses anything.
  return static_cast<int>(json_->get<std::int64_t>());
}

int Value::index(std::size_t count, const char* what) const {
  expectInteger();
  const bool isInRange =
      json_->is_number_unsigned()
          ? json_->get<std::uint64_t>() < count
          : json_->get<std::int64_t>() >= 0 && static_cast<std::uint64_t>(json_->get<std::int64_t>()) < count;
  if (!isInRange) {
    // With count 0, count - 1 would wrap round, hence the separate wording; for three entries the
    // text ends in "valid: 0 to 2".
    fail(std::string(what) + " " + shown(*json_) + " does not exist (" +
         (count == 0 ? std::string("the document has none") : "valid: 0 to " + std::to_string(count - 1)) + ")");
  }
  return static_cast<int>(json_->get<std::int64_t>());
}

bool Value::boolean() const {
  expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

std::string Value::string() const {
  expect(json_->is_string(), "a string");
  return json_->get<std::string>();
}

model::Point Value::point() const {
  // numbers() refuses any other length, which keeps the fixed subscripts here and in matrix() in
  // bounds.
  const std::vector<double> xy = numbers(2);
  return {xy[0], xy[1]};
}

model::Matrix Value::matrix() const {
  const std::vector<double> m = numbers(6);
  return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

std::vector<Value> Value::elements() const {
  expect(json_->is_array(), "an array");
  std::vector<Value> elements;
  elements.reserve(json_->size());
  for (std::size_t i = 0; i < json_->size(); ++i)
    elements.push_back(child(i));
  return elements;
}

std::vector<double> Value::numbers(std::size_t count, double min, double max) const {
  expect(json_->is_array(), "an array");
  // Checked before any element, so a wrong length is reported at the array and a bad element at
  // its own pointer, such as "/matrix/2".
  if (json_->size() != count) {
    fail("expected " + std::to_string(count) + " numbers, found " + std::to_string(json_->size()));
  }
  std::vector<double> numbers;
  for (std::size_t i = 0; i < count; ++i)
    numbers.push_back(child(i).number(min, max));
  return numbers;
}

Object Value::object(std::initializer_list<std::string_view> knownKeys) const {
  expect(json_->is_object(), "an object");
  for (const auto& [key, member] : json_->items()) {
    if (std::find(knownKeys.begin(), knownKeys.end(), key) == knownKeys.end()) {
      // Reading goes on after the warning. A stray "widht" in the object at "/a/0" is reported at
      // "/a/0/widht".
      context_->warn(pointer_ + "/" + escapePointerToken(key), "unknown key, ignored");
    }
  }
  return Object(*this);
}

std::vector<std::pair<std::string, Value>> Value::members() const {
  expect(json_->is_object(), "an object");
  std::vector<std::pair<std::string, Value>> members;
  for (const auto& [key, member] : json_->items())
    members.emplace_back(key, child(key));
  return members;
}

Value Value::child(std::string_view key) const {
  // at() throws the library's own exception, not ImportError, for an absent key, so check for the
  // key first, as find() and require() do.
  return {json_->at(std::string(key)), pointer_ + "/" + escapePointerToken(key), *context_};
}

Value Value::child(std::size_t index) const {
  return {json_->at(index), pointer_ + "/" + std::to_string(index), *context_};
}

std::optional<Value> Object::find(std::string_view key) const {
  // A member set to null counts as present: it does not select the default, and the typed
  // accessors refuse it.
  if (!value_.json().contains(std::string(key))) return std::nullopt;
  return value_.child(key);
}

Value Object::require(std::string_view key) const {
  // Reported at the enclosing object, since the absent member has no pointer of its own.
  if (!value_.json().contains(std::string(key))) value_.fail("missing required field '" + std::string(key) + "'");
  return value_.child(key);
}

void Object::read(std::string_view key, bool& target) const {
  if (auto member = find(key)) target = member->boolean();
}

void Object::read(std::string_view key, std::string& target) const {
  if (auto member = find(key)) target = member->string();
}

void Object::read(std::string_view key, double& target, double min, double max) const {
  if (auto member = find(key)) target = member->number(min, max);
}

void Object::read(std::string_view key, model::Point& target) const {
  if (auto member = find(key)) target = member->point();
}

void Object::read(std::string_view key, model::Matrix& target) const {
  if (auto member = find(key)) target = member->matrix();
}

}  // namespace lumetra::json
