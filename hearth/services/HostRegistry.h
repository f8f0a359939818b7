/// The in-process host runtime: static methods registered as functions by class path, name
/// and signature (the desktop host and tests fill it). Records every lookup and call with its
/// game time, its own and those of another runtime (the JVM's), which dumps read. Process-wide,
/// main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "hearth/services/HostRuntime.h"

namespace hearth {

struct HostCallRecord {
    enum class Kind { Lookup, Call };
    double time = 0.0;  ///< game seconds
    Kind kind = Kind::Lookup;
    std::string classPath, method, signature;
    std::vector<HostValue> args;  ///< calls only
    bool found = false;           ///< lookups: whether the method exists; calls: always true
};

class HostRegistry : public HostRuntime {
public:
    using Function = std::function<HostValue(const std::vector<HostValue>& args)>;

    static HostRegistry* getInstance();
    static void destroyInstance();

    /// Registers (or replaces) a static method.
    void registerStaticMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature, Function fn);
    /// Later lookups of the method fail, as if the host never had it.
    void unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature);

    std::optional<HostMethodHandle> lookupStaticMethod(const std::string& classPath,
                                                       const std::string& name,
                                                       const std::string& signature) override;
    HostValue callStatic(HostMethodHandle method, const std::vector<HostValue>& args) override;

    /// A lookup or a call that another runtime answered, recorded as this registry records its
    /// own, so that dumps read alike whichever runtime is behind JniHelper.
    void recordLookup(const std::string& classPath, const std::string& name,
                      const std::string& signature, bool found);
    void recordCall(const std::string& classPath, const std::string& name,
                    const std::string& signature, const std::vector<HostValue>& args);

    const std::vector<HostCallRecord>& records() const { return records_; }
    /// Only the calls, optionally only those of one method name.
    std::vector<HostCallRecord> calls(const std::string& method = {}) const;
    void clearRecords() { records_.clear(); }

private:
    struct Method {
        std::string classPath, name, signature;
        Function fn;  // empty once unregistered
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    std::vector<Method> methods_;  // a handle is an index here, stable for the registry's life
    std::map<Key, HostMethodHandle> index_;
    std::vector<HostCallRecord> records_;
};

}  // namespace hearth
