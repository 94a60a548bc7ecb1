/*
 * Starts coroutines, checks their waits on each pass and resumes those that are due. start() runs
 * a sequence up to its first wait; after that resumeFrameWaits() and resumeEndOfFrame() drive it.
 * Ending one takes two steps: kill() marks the record and destroys the coroutine, and sweep() then
 * drops the record from the list.
 */
#include "engine/sequence/SequenceRunner.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

// The end time is fixed when this is called: 1.5 seconds asked for at 12.0 gives until = 13.5.
WaitAwaiter WaitForSeconds(double seconds) { return {Wait{Wait::Kind::Seconds, Time::time() + seconds, {}}}; }

SequenceRunner::~SequenceRunner() { stopEverything(); }

void SequenceRunner::suspend(SequenceRecord& record, Wait wait) {
  record.wait = std::move(wait);
  record.waitFrame = Time::frameCount();
}

SequenceId SequenceRunner::start(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  if (!handle) return 0;
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Write("Sequence not started: " + owner.gameObject().name() + " is inactive");
    handle.destroy();
    return 0;
  }
  auto record = std::make_unique<SequenceRecord>();
  record->id = nextId_++;
  record->owner = &owner;
  record->ownerRef = &owner;
  record->root = handle;
  record->current = handle;
  handle.promise().record = record.get();
  SequenceRecord& started = *record;
  records_.push_back(std::move(record));
  // Runs to the first wait before returning, so a sequence without waits is already over when its
  // id comes back. The reference survives growth of the list, since records_ holds pointers.
  resume(started);
  return started.id;
}

void SequenceRunner::resume(SequenceRecord& record) {
  record.running = true;
  record.current.resume();
  record.running = false;
  // Copied first, because kill() destroys the promise that holds it.
  std::exception_ptr error = record.root.promise().error;
  if (record.finished || record.stopped) kill(record);
  if (error) std::rethrow_exception(error);
}

void SequenceRunner::kill(SequenceRecord& record) {
  record.stopped = true;
  // A sequence that stops itself gets here with running set; resume() sees stopped afterwards and
  // calls kill() again.
  if (record.running || !record.root) return;  // destroyed once it suspends
  record.root.destroy();
  record.root = {};
  record.current = {};
}

void SequenceRunner::stop(SequenceId id) {
  for (auto& r : records_) {
    if (r->id == id) kill(*r);
  }
}

void SequenceRunner::stopAll(const Component& owner) {
  for (auto& r : records_) {
    if (r->owner == &owner) kill(*r);
  }
}

void SequenceRunner::stopAllUnder(const GameObject& object) {
  for (auto& r : records_) {
    if (r->stopped) continue;
    Component* owner = r->ownerRef.get();
    // Sequences whose owner is gone are stopped too, as they have no object left to compare.
    if (!owner || owner->gameObject().isUnder(object)) kill(*r);
  }
}

void SequenceRunner::stopEverything() {
  for (auto& r : records_) kill(*r);
  sweep();
}

bool SequenceRunner::isRunning(SequenceId id) const {
  return std::any_of(records_.begin(), records_.end(),
                     [id](const auto& r) { return r->id == id && !r->stopped; });
}

namespace {
bool due(const SequenceRecord& r, bool endOfFrame) {
  if (r.stopped || r.running) return false;
  // Tested before the frame check, so a wait begun earlier in this frame can end in this frame.
  if (endOfFrame) return r.wait.kind == Wait::Kind::EndOfFrame;
  // A wait set in frame 10 is turned down while the count is 10 and can pass from 11 on, even for
  // zero seconds.
  if (r.waitFrame >= Time::frameCount()) return false;
  switch (r.wait.kind) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::Seconds:
      return GameTime::reached(Time::time(), r.wait.until);
    case Wait::Kind::Until:
      return r.wait.condition();
    case Wait::Kind::EndOfFrame:
      return false;
  }
  return false;
}
}  // namespace

void SequenceRunner::resumeWhere(bool endOfFrame) {
  // Sequences started while this pass runs wait for a later pass.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceRecord& r = *records_[i];
    // kill() sets stopped, so due() then turns the record down and a dead owner's sequence takes
    // no further step.
    if (!r.stopped && !r.ownerRef) kill(r);
    if (due(r, endOfFrame)) resume(r);
  }
  sweep();
}

void SequenceRunner::resumeFrameWaits() { resumeWhere(false); }
void SequenceRunner::resumeEndOfFrame() { resumeWhere(true); }

void SequenceRunner::sweep() {
  std::erase_if(records_, [](const auto& r) { return r->stopped && !r->running && !r->root; });
}

}  // namespace zapt
