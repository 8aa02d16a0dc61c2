#include "platform/core/StackTrace.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace {

constexpr size_t longestName = 160;

struct Frames {
    std::array<void*, 24> addresses{};
    int count = 0;

    [[gnu::always_inline]] void Capture() { count = backtrace(addresses.data(), static_cast<int>(addresses.size())); }
};

struct Throw {
    const void* exception = nullptr;
    const std::type_info* type = nullptr;
    Frames frames;
};

thread_local Throw lastThrow;

/// A function that is private to its file has no name here; llvm-symbolizer finds it from the offset.
std::string NameOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return fmt::format("{}", address);
    if (!info.dli_sname) {
        const std::string_view file = info.dli_fname;
        const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
        return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1), offset);
    }
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
    return std::string(name ? name.get() : info.dli_sname).substr(0, longestName);
}

std::string TextOf(const Frames& frames) {
    std::string text;
    // The first frame is the capture itself. The others are return addresses, which lie just behind their calls.
    for (int i = 1; i < frames.count; ++i) text += NameOf(static_cast<char*>(frames.addresses[i]) - 1) + '\n';
    return text;
}

/// False for an exception thrown inside a library, which the linker does not lead past us.
bool IsHandlingLastThrow() {
    try {
        if (const auto current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::exception& exception) {
        return dynamic_cast<const void*>(&exception) == lastThrow.exception && typeid(exception) == *lastThrow.type;
    } catch (...) {
    }
    return false;
}

}  // namespace

// The linker sends every throw of ours through here (--wrap), since the stack is unwound by the time it is caught.
extern "C" [[noreturn]] void __real___cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    lastThrow.exception = exception;
    lastThrow.type = type;
    lastThrow.frames.Capture();
    __real___cxa_throw(exception, type, destroy);
}

std::string StackTrace::Here() {
    Frames frames;
    frames.Capture();
    return TextOf(frames);
}

std::string StackTrace::OfCurrentException() {
    return IsHandlingLastThrow() ? TextOf(lastThrow.frames) : Here();
}
