// A rarely used part of an object, allocated on first write, so the common object stays small:
// a large drawing has tens of thousands of paths and almost none of them is an image or carries
// filter markup.
#pragma once
#include <memory>
#include <utility>

namespace lumetra::model {

template <typename T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  Lazy(Lazy&&) noexcept = default;
  Lazy& operator=(const Lazy& other) {
    value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  Lazy& operator=(Lazy&&) noexcept = default;
  Lazy& operator=(T value) {
    value_ = std::make_unique<T>(std::move(value));
    return *this;
  }

  T& operator*() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }
  const T& operator*() const {
    static const T unset{};
    return value_ ? *value_ : unset;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  bool operator==(const Lazy& other) const { return **this == *other; }

 private:
  std::unique_ptr<T> value_;
};

}  // namespace lumetra::model
