#pragma once

#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Runs job(0) … job(count - 1) with up to `inFlight` of them at a time, on the calling thread
// and on helpers from `pool`, and hands every outcome to `take` on the calling thread in index
// order. Helpers run at most `ahead` jobs beyond the outcome taken last, so memory stays
// bounded however slow `take` is. The calling thread never waits for a helper that has not
// started, so passes queued behind each other in one pool cannot block each other.
// Returns false when `cancelled` said so; either way, no helper runs a job once it returns.
template <typename Outcome>
bool runInOrder(QThreadPool &pool, int count, int inFlight, int ahead, const std::function<bool()> &cancelled,
                const std::function<Outcome(int)> &job, const std::function<void(int, Outcome &&)> &take)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::optional<Outcome>> slots;
        int next = 0;    // the next job to start
        int taken = 0;   // outcomes handed on so far
        int helpers = 0; // helpers inside a job loop
        bool closed = false;
    };
    auto shared = std::make_shared<Shared>();
    shared->slots.resize(std::size_t(ahead));
    const auto slot = [&](int index) -> std::optional<Outcome> & { return shared->slots[std::size_t(index % ahead)]; };

    // A helper takes the next job while there is room; one that starts after the run closed
    // leaves at once, since `job` may be gone by then.
    const auto helper = [shared, count, ahead, &job, &cancelled] {
        std::unique_lock lock(shared->mutex);
        if (shared->closed)
            return;
        ++shared->helpers;
        for (;;) {
            shared->changed.wait(lock, [&] {
                return shared->closed || shared->next >= count || shared->next < shared->taken + ahead;
            });
            if (shared->closed || shared->next >= count)
                break;
            const int index = shared->next++;
            lock.unlock();
            std::optional<Outcome> outcome;
            if (!cancelled())
                outcome = job(index);
            lock.lock();
            if (!outcome) {
                shared->closed = true;
                break;
            }
            shared->slots[std::size_t(index % ahead)] = std::move(outcome);
            shared->changed.notify_all();
        }
        --shared->helpers;
        shared->changed.notify_all();
    };
    for (int started = 1; started < inFlight && started < count; ++started)
        pool.start(helper);

    std::unique_lock lock(shared->mutex);
    while (shared->taken < count && !shared->closed) {
        if (cancelled()) {
            shared->closed = true;
            break;
        }
        if (std::optional<Outcome> &ready = slot(shared->taken); ready) {
            Outcome outcome = std::move(*ready);
            ready.reset();
            const int index = shared->taken++;
            shared->changed.notify_all();
            lock.unlock();
            take(index, std::move(outcome));
            lock.lock();
        } else if (shared->next < count && shared->next < shared->taken + ahead) {
            const int index = shared->next++;
            lock.unlock();
            Outcome outcome = job(index);
            lock.lock();
            slot(index) = std::move(outcome);
        } else {
            // The outcome due next is being worked out by a helper.
            shared->changed.wait(lock);
        }
    }
    const bool complete = shared->taken == count;
    shared->closed = true;
    shared->changed.notify_all();
    shared->changed.wait(lock, [&] { return shared->helpers == 0; });
    return complete;
}
