#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace zapt {

class SequenceRecord;

// A timed sequence: a coroutine that runs a component's steps with waits in between.
//   Sequence Boss::entrance() { co_await WaitForSeconds(2); roar(); co_await NextFrame(); ... }
// Start one with Component::StartSequence; a sequence may co_await another, which then runs to
// its end before the caller goes on.
class Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return Finish{}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    SequenceRecord* record = nullptr;
    std::coroutine_handle<promise_type> caller;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  ~Sequence();

  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it as a nested step of the awaiting one.
  struct Nested {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const;
  };
  Nested operator co_await() const& noexcept { return Nested{handle_}; }

 private:
  struct Finish {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended sequence waits for.
struct Wait {
  enum class Kind { NextFrame, Seconds, Until, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double until = 0;                 // game time for Seconds
  std::function<bool()> condition;  // for Until
};

// The awaitables. Every wait resumes on a later frame, even a wait of zero seconds.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
// Waits in game time, so it stands still while the time scale is 0.
WaitAwaiter WaitForSeconds(double seconds);
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);
// Resumes after this frame's LateUpdate and drawing.
WaitAwaiter EndOfFrame();

}  // namespace zapt
