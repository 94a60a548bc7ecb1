#pragma once
#include <functional>

namespace zapt {

// Class-wide fields are plain `inline static` members. Each class lists them once with
// ZAPT_CLASS_WIDE(Cls::a, Cls::b) in its .cpp; the list remembers their initial values, so a fresh
// application start (and every test) can put them back.
class ClassWideReset {
 public:
  template <class... T>
  explicit ClassWideReset(T&... fields) {
    (remember(fields), ...);
  }

  // Restores every registered class-wide field of the program to its initial value.
  static void resetAll();

 private:
  template <class T>
  static void remember(T& field) {
    add([&field, initial = T(field)] { field = initial; });
  }
  static void add(std::function<void()> reset);
};

}  // namespace zapt

#define ZAPT_CONCAT_INNER(a, b) a##b
#define ZAPT_CONCAT(a, b) ZAPT_CONCAT_INNER(a, b)
#define ZAPT_CLASS_WIDE(...) \
  static const ::zapt::ClassWideReset ZAPT_CONCAT(zapt_class_wide_, __LINE__) { __VA_ARGS__ }
