#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// What a routine is waiting for; made by the functions below.
struct Wait {
    enum class Moment { Update, FixedStep, EndOfFrame };

    Moment At = Moment::Update;
    double GameTime = 0;
    int Frame = 0;  ///< The first frame in which the routine may go on.
};

Wait NextFrame();
/// Game time; never ends in the frame in which it began.
Wait WaitForSeconds(float seconds);
Wait WaitForFixedUpdate();
Wait WaitForEndOfFrame();

/// Waits until a condition holds, which is tested at once and then once a frame.
/// Give a lambda a name before waiting on it when it captures anything that has a destructor: GCC 12 destroys the
/// captures of a lambda written inside a `co_await` twice.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}

    std::function<bool()> Condition;
};

/// Work that waits and resumes across frames: a function that returns `Routine` and uses `co_await` on the waits above.
/// It does nothing until `Component::StartRoutine` runs it. Take parameters by value, since the caller is long gone
/// when the routine resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;
        std::function<bool()> Condition;

        /// Suspends unless there is nothing to wait for.
        struct Pause : std::suspend_always {
            bool IsOver = false;
            bool await_ready() const noexcept { return IsOver; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Pause await_transform(const Wait& wait);
        Pause await_transform(const WaitUntil& wait);
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs on to the next wait, if the present one ends at this moment.
    void ResumeIfDue(Wait::Moment moment);
    bool IsDone() const { return _handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace engine
