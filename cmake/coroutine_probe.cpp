// Configure-time check: a lambda passed by value to a coroutine inside a co_await expression must be
// destroyed exactly once. GCC 12 destroys such a temporary twice, which releases a captured
// shared_ptr twice and frees what others still hold; the program awaits calls like that throughout.
// Exits 0 when the compiler gets it right.
#include <coroutine>
#include <exception>

namespace {

int live = 0;

struct Counted {
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

struct Task {
    struct promise_type {
        std::coroutine_handle<> waiter;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                const std::coroutine_handle<> w = h.promise().waiter;
                return w ? w : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    explicit Task(std::coroutine_handle<promise_type> handle) : h(handle) {}
    Task(Task&& other) noexcept : h(other.h) { other.h = {}; }
    ~Task() {
        if (h) h.destroy();
    }
    bool await_ready() { return h.done(); }
    void await_suspend(std::coroutine_handle<> w) { h.promise().waiter = w; }
    void await_resume() {}
    std::coroutine_handle<promise_type> h;
};

std::coroutine_handle<> parked;
struct Park {
    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> h) { parked = h; }
    void await_resume() {}
};

template <class F>
Task callee(F f) {
    co_await Park{};
    f();
}

Task caller() {
    Counted c;
    co_await callee([c] { (void)c; });
}

}  // namespace

int main() {
    {
        Task t = caller();
        parked.resume();
    }
    return live == 0 ? 0 : 1;
}
