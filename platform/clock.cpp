// The real clock (milliseconds since the first reading, monotonic) and the
// switch that lets tests put a virtual one in its place.
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace plat {

namespace {

class SteadyClock : public Clock {
public:
    std::int64_t Millisecs() override {
        auto d = std::chrono::steady_clock::now() - start_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    }
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

SteadyClock& Real_Clock() {
    static SteadyClock clock;
    return clock;
}

std::shared_ptr<Clock>& Replacement() {
    static std::shared_ptr<Clock> clock;
    return clock;
}

}  // namespace

Clock& Current_Clock() {
    if (auto& c = Replacement()) return *c;
    return Real_Clock();
}

void Use_Clock(std::shared_ptr<Clock> clock) { Replacement() = std::move(clock); }

bool Real_Clock_In_Use() { return !Replacement(); }

}  // namespace plat
