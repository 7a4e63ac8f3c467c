#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace lanehold {

template <class Signature>
class FunctionRef;

/// A callback that is only called during the call it is passed to. It refers to the caller's function object and so,
/// unlike `std::function`, never allocates; it must not be stored.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Args...>) FunctionRef(Callable&& callable)
        : callable_(const_cast<std::remove_cvref_t<Callable>*>(std::addressof(callable))),
          call_([](void* target, Args... args) {
              auto& function = *static_cast<std::remove_reference_t<Callable>*>(target);
              return static_cast<Result>(function(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;
    Result (*call_)(void*, Args...);
};

}  // namespace lanehold
