/*
 * Reads, writes and runs method bindings kept in content. Reading resolves the target component
 * first, then looks up the action by method name on it, and the action's argument kind decides how
 * the argument is parsed. Invoke can thus use the stored action pointer without a lookup. Writing
 * stores the names and the argument but not that pointer, which the next read finds again.
 */
#include "engine/ui/PersistentCall.hpp"

#include "engine/core/Component.hpp"

namespace zapt {

void PersistentCall::Invoke() const {
  if (Component* c = target.get(); c && action) action->call(*c, argument);
}

namespace {

// The kind comes from the action, not from the JSON value. Each case returns a local of the exact
// type, so the variant holds the alternative that the action expects.
ActionArgument readArgument(const Json& j, ArgumentKind kind, ReadContext& ctx) {
  switch (kind) {
    case ArgumentKind::None:
      ctx.fail("the method takes no argument");
    case ArgumentKind::Int: {
      int v = 0;
      FieldCodec<int>::read(j, v, ctx);
      return v;
    }
    case ArgumentKind::Float: {
      float v = 0;
      FieldCodec<float>::read(j, v, ctx);
      return v;
    }
    case ArgumentKind::Bool: {
      bool v = false;
      FieldCodec<bool>::read(j, v, ctx);
      return v;
    }
    case ArgumentKind::String: {
      std::string v;
      FieldCodec<std::string>::read(j, v, ctx);
      return v;
    }
  }
  return {};
}

Json writeArgument(const ActionArgument& a) {
  return std::visit(
      [](const auto& v) -> Json {
        // The visitor has to compile for every alternative, hence the null for an empty argument;
        // write() leaves the key out before it gets that far.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
          return nullptr;
        } else {
          return v;
        }
      },
      a);
}

}  // namespace

void FieldCodec<PersistentCall>::read(const Json& j, PersistentCall& v, ReadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string()) {
    ctx.fail("expected {\"target\": {\"object\": ..., \"component\": ...}, \"method\": \"name\"}, got " +
             ContentError::excerpt(j));
  }
  for (const auto& [key, value] : j.items()) {
    // A misspelt key is reported here instead of being silently ignored.
    if (key != "target" && key != "method" && key != "argument")
      ctx.fail("unknown key \"" + key + "\" in " + ContentError::excerpt(j));
  }
  // The call is built aside and moved into v only after the last check. The checks count on fail()
  // not returning, as the lines after them dereference target and action.
  PersistentCall call;
  call.target = ObjectRefCodec::readComponent(j["target"], ctx);
  if (!call.target) ctx.fail("a binding needs a target component, got " + ContentError::excerpt(j));
  call.method = j["method"].get<std::string>();
  call.action = ActionRegistry::find(*call.target, call.method);
  if (!call.action) {
    ctx.fail(std::string(call.target->typeName()) + " has no action \"" + call.method +
             "\" that content can call");
  }
  // Presence must match the action both ways: an argument for a method that takes none fails, and
  // so does a missing one for a method that needs it.
  if (j.contains("argument")) {
    call.argument = readArgument(j["argument"], call.action->argument, ctx);
  } else if (call.action->argument != ArgumentKind::None) {
    ctx.fail("the method \"" + call.method + "\" needs an \"argument\"");
  }
  v = std::move(call);
}

Json FieldCodec<PersistentCall>::write(const PersistentCall& v) {
  Json j{{"target", ObjectRefCodec::writeComponent(v.target.get())}, {"method", v.method}};
  // The key is left out for a method without an argument, because read() rejects any "argument"
  // there, even null.
  if (!std::holds_alternative<std::monostate>(v.argument)) j["argument"] = writeArgument(v.argument);
  return j;
}

}  // namespace zapt
