#pragma once
// A callable handed down a call: a reference to any object that can be
// called as R(Args...), which neither owns nor copies it and allocates
// nothing, and never outlives what it refers to. Most live for one call; a
// few are kept for a whole conversion (a Window's source, the WriteBuffer's
// sink, RecordCount's progress), each made from an object that outlives the
// conversion. Only a named callable binds: a temporary, which may be gone
// before the first call wherever the reference is kept, does not compile.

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
             std::is_invocable_r_v<R, Callable&, Args...>) FunctionRef(Callable& callable)
    noexcept
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<Callable*>(object))(std::forward<Args>(args)...);
          }) {}

    // A temporary would be gone before the first call, wherever the
    // reference is kept: the callable must be a named object.
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             !std::is_lvalue_reference_v<Callable>) FunctionRef(Callable&&)
    = delete;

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
