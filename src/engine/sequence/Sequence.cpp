/*
 * Passes control between nested coroutines and records where each one stopped. Awaiting a child
 * points the record's current at it and jumps straight into it; when the child ends, Finish points
 * current back at the caller and resumes that. A wait is stored in the record instead, and control
 * returns to whoever called resume().
 */
#include "engine/sequence/Sequence.hpp"

#include "engine/sequence/SequenceRunner.hpp"

namespace zapt {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::Nested::await_suspend(Handle caller) noexcept {
  auto& promise = child.promise();
  promise.caller = caller;
  promise.record = caller.promise().record;
  if (promise.record) promise.record->current = child;
  return child;
}

void Sequence::Nested::await_resume() const {
  // Rethrows the child's exception inside the caller, which may catch it or let it travel on
  // towards the root.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Sequence::Finish::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.caller) {
    if (promise.record) promise.record->current = promise.caller;
    return promise.caller;
  }
  if (promise.record) promise.record->finished = true;
  // The root has no caller, so control goes back to resume().
  return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
  if (SequenceRecord* record = h.promise().record) SequenceRunner::suspend(*record, wait);
}

WaitAwaiter NextFrame() { return {Wait{Wait::Kind::NextFrame, 0, {}}}; }

WaitAwaiter EndOfFrame() { return {Wait{Wait::Kind::EndOfFrame, 0, {}}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace zapt
