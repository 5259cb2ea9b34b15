#pragma once

#include <cstdint>
#include <mutex>
#include <utility>

namespace oxel {

/// The areas of the application state, in the order in which a thread that needs several must lock them.
enum class LockRank : std::uint8_t {
  SphereSession,
  GraphCache,
  Policy,
  ModelResidency,
  OpenLoops,
  NorthStarGoals,
  RelationshipCadence,
  ConnectionConfig,
  Llm,
  Keystore,
  UiSurface,
  Edition,
  HouseholdMerchants,
  EvidenceAnchors,
  Geo,
  EntropyRouter,
  Demos,
  Habits,
  ReasoningBenchmark,
  DataBenchmark,
  BenchmarkSuite,
  IfevalBenchmark,
  Verbalizer,
  ManagerSuite,
  Legal,
  CodeIntel,
};

/// A mutex with a place in the lock order. Debug builds abort when a thread locks out of order, whether or not that
/// run would have deadlocked.
class RankedMutex {
 public:
  explicit RankedMutex(LockRank rank) : rank_(rank) {}

  void lock();
  void unlock();

 private:
  std::mutex mutex_;
  [[maybe_unused]] const LockRank rank_;
};

/// Access to a guarded value for as long as this object lives.
template <class T>
class [[nodiscard]] Locked {
 public:
  Locked(RankedMutex& mutex, T& value) : lock_(mutex), value_(&value) {}

  T& operator*() const { return *value_; }
  T* operator->() const { return value_; }

 private:
  std::unique_lock<RankedMutex> lock_;
  T* value_;
};

/// What a feature is handed: a value, or one member of it, that can only be reached through its lock. Cheap to copy;
/// must not outlive the `Guarded` it came from.
template <class T>
class GuardedView {
 public:
  GuardedView(RankedMutex& mutex, T& value) : mutex_(&mutex), value_(&value) {}

  Locked<T> lock() const { return {*mutex_, *value_}; }
  /// A snapshot; the lock is released on return.
  T copy() const { return *lock(); }

  /// One member, under the same lock.
  template <class Member, class Owner>
  GuardedView<Member> view(Member Owner::*member) const {
    return {*mutex_, value_->*member};
  }

 private:
  RankedMutex* mutex_;
  T* value_;
};

/// Owns a value and the lock that guards it. Converts to its `GuardedView`.
template <class T>
class Guarded : public GuardedView<T> {
 public:
  explicit Guarded(LockRank rank, T value = {})
      : GuardedView<T>(owned_mutex_, owned_value_), owned_mutex_(rank), owned_value_(std::move(value)) {}

 private:
  RankedMutex owned_mutex_;
  T owned_value_;
};

}  // namespace oxel
