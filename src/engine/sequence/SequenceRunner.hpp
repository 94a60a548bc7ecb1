#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/sequence/Sequence.hpp"

namespace zapt {

class Component;
class GameObject;

using SequenceId = std::uint64_t;

// One running sequence: its owner, the innermost coroutine now suspended and what it waits for.
class SequenceRecord {
 public:
  SequenceId id = 0;
  Component* owner = nullptr;
  Ref<Component> ownerRef;
  Sequence::Handle root;
  Sequence::Handle current;
  Wait wait;
  std::uint64_t waitFrame = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// Keeps every running sequence and resumes each when its wait is over.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  SequenceId start(Component& owner, Sequence sequence);
  void stop(SequenceId id);
  void stopAll(const Component& owner);
  // Stops the sequences of every component of the object and of its children.
  void stopAllUnder(const GameObject& object);
  void stopEverything();

  // Frame step 4: resumes frame waits, game-time waits and conditions that now hold.
  void resumeFrameWaits();
  // After drawing: resumes the sequences waiting for the end of the frame.
  void resumeEndOfFrame();

  bool isRunning(SequenceId id) const;
  size_t count() const { return records_.size(); }

  // Set by the awaitables as a sequence suspends.
  static void suspend(SequenceRecord& record, Wait wait);

 private:
  void resume(SequenceRecord& record);
  void resumeWhere(bool endOfFrame);
  void kill(SequenceRecord& record);
  void sweep();

  std::vector<std::unique_ptr<SequenceRecord>> records_;
  SequenceId nextId_ = 1;
};

}  // namespace zapt
