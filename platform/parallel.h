#pragma once

#include <functional>

class QThreadPool;

// Work spread over a pool's threads and the calling one.
namespace parallel {

// Runs `work(0)` to `work(count - 1)`, each once, on up to three threads of
// `pool` and on the calling thread, and returns once every one has run. The
// calling thread takes whatever no helper has begun, so the work ends even
// while every thread of the pool is busy elsewhere; a helper that comes
// late finds nothing left and touches nothing of the caller's.
void forIndices(int count, const std::function<void(int)>& work, QThreadPool& pool);

// Runs `task` on a thread of `pool`, as QThreadPool::start does, handing it
// over so that a thread checker sees what the task reads written before.
// Whatever the task hands back goes through a promise or a lock of its own.
void start(QThreadPool& pool, std::function<void()> task, int priority = 0);

} // namespace parallel
