#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateHook.hpp"
#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

// One field of a state hook, read from the hook's entry in a controller file.
struct HookField {
  std::string name;
  std::function<void(StateHook&, const Json&, ReadContext&)> read;
};

struct StateHookType {
  std::string name;
  std::function<std::unique_ptr<StateHook>()> create;
  std::vector<HookField> fields;

  const HookField* field(std::string_view fieldName) const;
};

class StateHookRegistry {
 public:
  static void add(StateHookType type);
  static const StateHookType* find(std::string_view name);
};

// FIELD(member) inside ZAPT_STATE_HOOK picks this overload: the same spelling as for components.
template <class C, class M>
requires std::derived_from<C, StateHook> HookField fieldOf(const char* name, M C::*member) {
  return HookField{name, [member](StateHook& hook, const Json& j, ReadContext& ctx) {
                     FieldCodec<M>::read(j, static_cast<C&>(hook).*member, ctx);
                   }};
}

template <class T>
struct StateHookRegistration {
  StateHookRegistration(const char* name, std::vector<HookField> fields) {
    StateHookRegistry::add(
        StateHookType{shortTypeName(name), [] { return std::make_unique<T>(); }, std::move(fields)});
  }
};

}  // namespace zapt

// At the bottom of a hook's .cpp: ZAPT_STATE_HOOK(muerteAidle); or ZAPT_STATE_HOOK(Fade, FIELD(delay));
#define ZAPT_STATE_HOOK(Cls, ...)                                                                    \
  static const ::zapt::StateHookRegistration<Cls> ZAPT_CONCAT(zapt_state_hook_, __LINE__)(#Cls, [] { \
    using Self [[maybe_unused]] = Cls;                                                               \
    return std::vector<::zapt::HookField>{__VA_ARGS__};                                              \
  }())
