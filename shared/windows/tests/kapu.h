#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace windows::testing {

// A drawing held at a gate until the test opens it. Should the test never
// open it (a paint that waits for the drawing never returns to let it),
// a guard opens it after a long while, so that the test fails and does not
// hang.
class Kapu {
public:
    void belép()
    {
        std::unique_lock lock(m_);
        bent_ = true;
        változott_.notify_all();
        változott_.wait(lock, [this] { return nyitva_; });
    }
    void várja_a_rajzot()
    {
        std::unique_lock lock(m_);
        változott_.wait(lock, [this] { return bent_; });
    }
    // False when no drawing came to the gate in `mennyi`.
    bool várja_a_rajzot(std::chrono::seconds mennyi)
    {
        std::unique_lock lock(m_);
        return változott_.wait_for(lock, mennyi, [this] { return bent_; });
    }
    void nyit()
    {
        const std::lock_guard lock(m_);
        nyitva_ = true;
        változott_.notify_all();
    }
    // Opens the gate unless the test has in `mennyi`; true when it had to.
    bool őrzés(std::chrono::seconds mennyi)
    {
        std::unique_lock lock(m_);
        if (változott_.wait_for(lock, mennyi, [this] { return nyitva_; }))
            return false;
        nyitva_ = true;
        változott_.notify_all();
        return true;
    }

private:
    std::mutex m_;
    std::condition_variable változott_;
    bool bent_ = false, nyitva_ = false;
};

} // namespace windows::testing
