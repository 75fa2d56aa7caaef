// Owning types for system resources: each closes its resource exactly once, with the
// function that fits it, when it goes out of scope. Nothing is closed by hand.
#pragma once

#include <utility>
#include <windows.h>

namespace durud {

// Owns one value described by Traits: its empty value, when it holds a resource and how it
// is closed. Movable, not copyable.
template <typename Traits> class UniqueResource {
  public:
    using Value = typename Traits::Value;

    UniqueResource() = default;
    explicit UniqueResource(Value value) : value_(value) {}
    ~UniqueResource() { Reset(); }
    UniqueResource(UniqueResource&& other) noexcept : value_(other.Detach()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other)
            Reset(other.Detach());
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;

    Value Get() const { return value_; }
    explicit operator bool() const { return Traits::Holds(value_); }
    // Closes what is held and takes `value` instead.
    void Reset(Value value = Traits::kEmpty) {
        const Value old = std::exchange(value_, value);
        if (Traits::Holds(old))
            Traits::Close(old);
    }
    // Gives up ownership without closing.
    [[nodiscard]] Value Detach() { return std::exchange(value_, Traits::kEmpty); }
    // For a call that hands out a new resource through a pointer: what was held is closed.
    Value* Receive() {
        Reset();
        return &value_;
    }

  private:
    Value value_ = Traits::kEmpty;
};

// A kernel object: process, thread, file, event. CreateFileW's failure value is empty too.
struct KernelHandleTraits {
    using Value = HANDLE;
    static constexpr Value kEmpty = nullptr;
    static bool Holds(Value value) { return value != nullptr && value != INVALID_HANDLE_VALUE; }
    static void Close(Value value) { CloseHandle(value); }
};
using UniqueHandle = UniqueResource<KernelHandleTraits>;

// A thread-pool wait (RegisterWaitForSingleObject). Closing it returns only once a callback
// already running has finished, so none outlives its owner.
struct WaitHandleTraits {
    using Value = HANDLE;
    static constexpr Value kEmpty = nullptr;
    static bool Holds(Value value) { return value != nullptr; }
    static void Close(Value value) { UnregisterWaitEx(value, INVALID_HANDLE_VALUE); }
};
using UniqueWait = UniqueResource<WaitHandleTraits>;

// A library loaded with LoadLibrary(Ex)W.
struct ModuleTraits {
    using Value = HMODULE;
    static constexpr Value kEmpty = nullptr;
    static bool Holds(Value value) { return value != nullptr; }
    static void Close(Value value) { FreeLibrary(value); }
};
using UniqueModule = UniqueResource<ModuleTraits>;

// A COM interface pointer: one reference, released once.
template <typename Interface> struct ComTraits {
    using Value = Interface*;
    static constexpr Value kEmpty = nullptr;
    static bool Holds(Value value) { return value != nullptr; }
    static void Close(Value value) { value->Release(); }
};
template <typename Interface> class ComPtr : public UniqueResource<ComTraits<Interface>> {
  public:
    using UniqueResource<ComTraits<Interface>>::UniqueResource;
    Interface* operator->() const { return this->Get(); }
    // For creation calls that hand out the pointer as void**.
    void** ReceiveVoid() { return reinterpret_cast<void**>(this->Receive()); }
};

} // namespace durud
