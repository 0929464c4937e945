// Typed access to one value of the tree, failing with the value's JSON pointer and what is wrong.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/json/JsonText.h"
#include "app/json/ReadContext.h"
#include "app/model/Geometry.h"

namespace lumetra::json {

class Object;

class Value {
 public:
  Value(const Json& json, std::string pointer, ReadContext& context)
      : json_(&json), pointer_(std::move(pointer)), context_(&context) {}

  const Json& json() const { return *json_; }
  const std::string& pointer() const { return pointer_; }
  ReadContext& context() const { return *context_; }
  [[noreturn]] void fail(const std::string& problem) const;

  double number(double min = -maxMagnitude, double max = maxMagnitude) const;
  int integer(int min, int max) const;
  // An index into one of the document's lists; what names the list's elements, e.g. "gradient".
  int index(std::size_t count, const char* what) const;
  bool boolean() const;
  std::string string() const;
  model::Point point() const;
  model::Matrix matrix() const;

  std::vector<Value> elements() const;
  // An array of exactly count numbers, each in min..max.
  std::vector<double> numbers(std::size_t count, double min = -maxMagnitude, double max = maxMagnitude) const;
  // An object whose members outside knownKeys are reported as warnings.
  Object object(std::initializer_list<std::string_view> knownKeys) const;
  // Any object's members in file order.
  std::vector<std::pair<std::string, Value>> members() const;

  Value child(std::string_view key) const;
  Value child(std::size_t index) const;

 private:
  void expect(bool isRightType, const char* expected) const;
  void expectInteger() const;

  const Json* json_;
  std::string pointer_;
  ReadContext* context_;
};

class Object {
 public:
  explicit Object(Value value) : value_(std::move(value)) {}

  const Value& value() const { return value_; }
  std::optional<Value> find(std::string_view key) const;
  Value require(std::string_view key) const;

  // Optional members: the target keeps its default when the key is absent.
  void read(std::string_view key, bool& target) const;
  void read(std::string_view key, std::string& target) const;
  void read(std::string_view key, double& target, double min = -maxMagnitude, double max = maxMagnitude) const;
  void read(std::string_view key, model::Point& target) const;
  void read(std::string_view key, model::Matrix& target) const;

 private:
  Value value_;
};

}  // namespace lumetra::json
