/*
 * Maps a static method's class path, name and signature to an integer handle, then runs the
 * function behind that handle. Callers look a method up first and pass the handle to callStatic;
 * index_ leads from key to handle, and the handle is a position in methods_. Slots are emptied,
 * not erased, so handles stay valid. Lookups and calls share one time-stamped log.
 */
#include "hearth/services/HostRegistry.h"

#include "hearth/base/Assert.h"
#include "hearth/base/GameClock.h"

namespace hearth {
namespace {
HostRegistry* gInstance = nullptr;
}

HostRegistry* HostRegistry::getInstance() {
    if (!gInstance)
        gInstance = new HostRegistry();
    return gInstance;
}

void HostRegistry::destroyInstance() {
    // Handles belong to the deleted instance; the next getInstance() starts with no methods and an
    // empty log.
    delete gInstance;
    gInstance = nullptr;
}

void HostRegistry::registerStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature, Function fn) {
    HEARTH_ASSERT(fn, "registering a host method without a function");
    const Key key{classPath, name, signature};
    if (const auto it = index_.find(key); it != index_.end()) {
        // Replacing in place keeps the handle, so one from an earlier lookup reaches the new
        // function, even after an unregister.
        methods_[it->second].fn = std::move(fn);
        return;
    }
    // The size before the push is the new index: with two methods stored, the third gets handle 2.
    index_.emplace(key, static_cast<HostMethodHandle>(methods_.size()));
    methods_.push_back(Method{classPath, name, signature, std::move(fn)});
}

void HostRegistry::unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                          const std::string& signature) {
    if (const auto it = index_.find(Key{classPath, name, signature}); it != index_.end()) {
        // Erasing the slot would shift later methods down and make their handles run the wrong
        // function.
        methods_[it->second].fn = nullptr;
    }
}

std::optional<HostMethodHandle> HostRegistry::lookupStaticMethod(const std::string& classPath,
                                                                 const std::string& name,
                                                                 const std::string& signature) {
    std::optional<HostMethodHandle> handle;
    // An emptied slot counts as not found, though its key remains in index_.
    if (const auto it = index_.find(Key{classPath, name, signature});
        it != index_.end() && methods_[it->second].fn) {
        handle = it->second;
    }
    recordLookup(classPath, name, signature, handle.has_value());
    return handle;
}

HostValue HostRegistry::callStatic(HostMethodHandle method, const std::vector<HostValue>& args) {
    HEARTH_ASSERT(method < methods_.size(), "host call with a handle this registry never gave");
    // Copy: the function may register methods and so move methods_.
    const Method m = methods_[method];
    HEARTH_ASSERT(m.fn, "host call to a method that was unregistered after its lookup");
    // Logged before the function runs, so host calls it makes in turn follow this one.
    recordCall(m.classPath, m.name, m.signature, args);
    return m.fn(args);
}

void HostRegistry::recordLookup(const std::string& classPath, const std::string& name,
                                const std::string& signature, bool found) {
    records_.push_back(HostCallRecord{
        GameClock::now(), HostCallRecord::Kind::Lookup, classPath, name, signature, {}, found});
}

void HostRegistry::recordCall(const std::string& classPath, const std::string& name,
                              const std::string& signature, const std::vector<HostValue>& args) {
    records_.push_back(HostCallRecord{GameClock::now(), HostCallRecord::Kind::Call, classPath, name,
                                      signature, args, true});
}

std::vector<HostCallRecord> HostRegistry::calls(const std::string& method) const {
    std::vector<HostCallRecord> out;
    for (const HostCallRecord& r : records_) {
        // Only the name is compared, so overloads and same-named methods of other classes come
        // back together.
        if (r.kind == HostCallRecord::Kind::Call && (method.empty() || r.method == method)) {
            out.push_back(r);
        }
    }
    return out;
}

}  // namespace hearth
