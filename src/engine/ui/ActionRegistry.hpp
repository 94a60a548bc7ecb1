#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ClassWide.hpp"

namespace zapt {

class Component;

// The fixed argument a content binding passes to its method, if the method takes one.
using ActionArgument = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgumentKind { None, Int, Float, Bool, String };

// A component method that content may bind a button to, by name.
struct Action {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const ActionArgument&)> call;
};

// The methods of each component type that scene content may call, registered at the bottom of the
// component's .cpp: ZAPT_ACTIONS(Controller, ACTION(Shoot), ACTION(pushRight), ACTION(MoveRight));
// A method takes no argument or one int, float, bool or string.
class ActionRegistry {
 public:
  static void add(const std::string& componentType, std::vector<Action> actions);
  // The action of that name of the target's type or one of its registered base types.
  static const Action* find(const Component& target, std::string_view method);
};

template <class C>
Action actionOf(const char* name, void (C::*m)()) {
  return {name, ArgumentKind::None, [m](Component& c, const ActionArgument&) { (static_cast<C&>(c).*m)(); }};
}
template <class C>
Action actionOf(const char* name, void (C::*m)(int)) {
  return {name, ArgumentKind::Int,
          [m](Component& c, const ActionArgument& a) { (static_cast<C&>(c).*m)(std::get<int>(a)); }};
}
template <class C>
Action actionOf(const char* name, void (C::*m)(float)) {
  return {name, ArgumentKind::Float,
          [m](Component& c, const ActionArgument& a) { (static_cast<C&>(c).*m)(std::get<float>(a)); }};
}
template <class C>
Action actionOf(const char* name, void (C::*m)(bool)) {
  return {name, ArgumentKind::Bool,
          [m](Component& c, const ActionArgument& a) { (static_cast<C&>(c).*m)(std::get<bool>(a)); }};
}
template <class C>
Action actionOf(const char* name, void (C::*m)(const std::string&)) {
  return {name, ArgumentKind::String,
          [m](Component& c, const ActionArgument& a) { (static_cast<C&>(c).*m)(std::get<std::string>(a)); }};
}
template <class C>
Action actionOf(const char* name, void (C::*m)(std::string)) {
  return {name, ArgumentKind::String,
          [m](Component& c, const ActionArgument& a) { (static_cast<C&>(c).*m)(std::get<std::string>(a)); }};
}

struct ActionRegistration {
  ActionRegistration(const char* componentType, std::vector<Action> actions);
};

}  // namespace zapt

#define ACTION(method) ::zapt::actionOf(#method, &Self::method)
#define ZAPT_ACTIONS(Cls, ...)                                                            \
  static const ::zapt::ActionRegistration ZAPT_CONCAT(zapt_actions_, __LINE__)(#Cls, [] { \
    using Self [[maybe_unused]] = Cls;                                                    \
    return std::vector<::zapt::Action>{__VA_ARGS__};                                      \
  }())
