#pragma once
// A callable handed down a call, never kept past it: a reference to any
// object that can be called as R(Args...), which neither owns nor copies it
// and allocates nothing. What it refers to must outlive every call through
// it: a lambda passed as an argument lives for the whole call it is passed
// to; one that is stored must be a named object.

#include <memory>
#include <type_traits>
#include <utility>

namespace q2g {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    // Empty: calls nothing; see operator bool.
    FunctionRef() = default;

    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<R, Callable&, Args...>) FunctionRef(Callable&& callable)
    noexcept
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<Callable>*>(object))(
                  std::forward<Args>(args)...);
          }) {}

    // A reference that calls kFunction(object, args...), for a function kept
    // with the object it works on, as a source with the file it reads.
    template <auto kFunction, class Object>
    static FunctionRef bound(Object& object) noexcept {
        FunctionRef ref;
        ref.object_ = const_cast<void*>(static_cast<const void*>(std::addressof(object)));
        ref.call_ = [](void* bound, Args... args) -> R {
            return kFunction(*static_cast<Object*>(bound), std::forward<Args>(args)...);
        };
        return ref;
    }

    explicit operator bool() const { return call_ != nullptr; }
    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_ = nullptr;
    R (*call_)(void* object, Args... args) = nullptr;
};

}  // namespace q2g
