/// The seam behind JniHelper: whatever runs the host activity's static methods. Today the
/// in-process HostRegistry; on a device a JVM-backed runtime would implement the same two
/// calls. Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hearth {

/// An argument or result crossing to the host; monostate is void (or a null string).
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;
using HostMethodHandle = std::uint32_t;

class HostRuntime {
public:
    virtual ~HostRuntime() = default;

    /// Finds a static method by JNI class path ("com/example/Activity"), name and signature
    /// ("(Ljava/lang/String;)V"); nullopt when the host has no such method.
    virtual std::optional<HostMethodHandle> lookupStaticMethod(const std::string& classPath,
                                                               const std::string& name,
                                                               const std::string& signature) = 0;
    virtual HostValue callStatic(HostMethodHandle method, const std::vector<HostValue>& args) = 0;
};

}  // namespace hearth
