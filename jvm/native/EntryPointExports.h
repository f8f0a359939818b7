/// The native library's JNI face: the library-load hook and the host activity's native entry
/// points (initScaleVal ... saveShareCallback), exported under the JNI names of the host class
/// path over native_entry::, each handing its work to the engine thread. What a phone's host
/// would load as it is. The functions here serve whoever runs the engine; any thread.
#pragma once

#include <jni.h>

#include <nlohmann/json.hpp>

namespace jni_exports {

/// The VM that loaded the library (null before JNI_OnLoad).
JavaVM* javaVm();
/// Whether an engine runs to take the entry points' work. Outside a run the entries that need
/// the engine are dropped with a line on standard error; the two getters always answer.
void setEngineRunning(bool running);
bool engineRunning();
/// Per entry point called so far: how often on the engine thread and how often on others.
nlohmann::json callCounts();

}  // namespace jni_exports
