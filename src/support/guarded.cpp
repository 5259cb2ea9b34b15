#include "support/guarded.h"

#include <cassert>

namespace oxel {

#ifdef NDEBUG

void RankedMutex::lock() { mutex_.lock(); }
void RankedMutex::unlock() { mutex_.unlock(); }

#else

namespace {

/// One bit for each rank that this thread holds.
thread_local std::uint64_t held_ranks = 0;

std::uint64_t bit_of(LockRank rank) { return std::uint64_t{1} << std::to_underlying(rank); }

}  // namespace

void RankedMutex::lock() {
  assert(held_ranks < bit_of(rank_) && "areas must be locked in the order of LockRank");
  mutex_.lock();
  held_ranks |= bit_of(rank_);
}

void RankedMutex::unlock() {
  held_ranks &= ~bit_of(rank_);
  mutex_.unlock();
}

#endif

}  // namespace oxel
