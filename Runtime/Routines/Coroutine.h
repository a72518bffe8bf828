#pragma once

// The web build's standard library still has coroutines under std::experimental only.
#if __has_include(<coroutine>)
#include <coroutine>
namespace pigment {
namespace coro = std;
}
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace pigment {
namespace coro = std::experimental;
}
#endif
